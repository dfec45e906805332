// The browser's storage for the high-score list (WebBackend.cpp decides what goes there and
// merges): one IndexedDB record, handed to the program as the file /speicher/HISCORE.LST of its
// memory file system. The record keeps the shape the page stored before (database "/speicher",
// store "FILE_DATA", key "/speicher/HISCORE.LST", {timestamp, mode, contents}), so a list kept
// by an earlier version of the page is read. Lists that the program could not read and moved
// aside are records of the same shape beside it, each under its path in the program's file
// system, which the program's message names; they are laid down there again at every start. Saves
// hold a lock across the browser's pages (Web Locks) and tell the other pages (BroadcastChannel).
// Handed to Emscripten as a JavaScript library by web/CMakeLists.txt; the functions that wait are
// named in its ASYNCIFY_IMPORTS.
mergeInto(LibraryManager.library, {
  $Ablage__deps: ['$FS'],
  $Ablage: {
    DATENBANK: '/speicher',
    LAGER: 'FILE_DATA',
    SCHLUESSEL: '/speicher/HISCORE.LST',
    DATEI: '/speicher/HISCORE.LST',
    SPERRE: 'mahjong-bestenliste',
    // A regular file, read and written by everyone, as the page's file system makes it.
    MODUS: 0x81B6,  // 0o100666
    db: null,
    kanal: null,
    anderswo: false,
    freigabe: null,

    // Resolves within three seconds or rejects: a browser that never answers is no storage.
    frist: (versprechen) => Promise.race([
      versprechen,
      new Promise((_, nein) => setTimeout(() => nein(new Error('keine Antwort')), 3000))
    ]),

    anfrage: (a) => new Promise((gut, schlecht) => {
      a.onsuccess = () => gut(a.result);
      a.onerror = () => schlecht(a.error);
    }),

    oeffne: async () => {
      if (Ablage.db)
        return Ablage.db;
      // The page may have opened the database while the program was still on its way
      // (web/index.html); without the store it is opened afresh here.
      const frueh = Module.mahjongDbFrueh;
      Module.mahjongDbFrueh = null;
      const vorab = frueh ? await frueh.catch(() => null) : null;
      if (vorab && vorab.objectStoreNames.contains(Ablage.LAGER)) {
        vorab.onversionchange = () => {
          vorab.close();
          Ablage.db = null;
        };
        Ablage.db = vorab;
        return vorab;
      }
      if (vorab)
        vorab.close();
      const auf = (version) => new Promise((gut, schlecht) => {
        const a =
            version ? indexedDB.open(Ablage.DATENBANK, version) : indexedDB.open(Ablage.DATENBANK);
        a.onupgradeneeded = () => {
          const db = a.result;
          if (!db.objectStoreNames.contains(Ablage.LAGER))
            db.createObjectStore(Ablage.LAGER).createIndex('timestamp', 'timestamp', {
              unique: false
            });
        };
        a.onsuccess = () => gut(a.result);
        a.onerror = () => schlecht(a.error);
        a.onblocked = () => schlecht(new Error('blockiert'));
      });
      let db = await auf(0);
      if (!db.objectStoreNames.contains(Ablage.LAGER)) {
        const v = db.version + 1;
        db.close();
        db = await auf(v);
      }
      db.onversionchange = () => {
        db.close();
        Ablage.db = null;
      };
      Ablage.db = db;
      return db;
    },

    // The record as stored: {zustand: 0 none, 1 a file, 2 something else}, and the bytes of the
    // list it holds where those can be read (for 2: a list kept as a Blob, or a file's bytes
    // under a wrong mode; a directory holds none).
    lies: async () => {
      const db = await Ablage.oeffne();
      // The first read may have begun with the page, beside the program's download.
      const frueh = Module.mahjongSatzFrueh;
      Module.mahjongSatzFrueh = null;
      const vorab = frueh ? await frueh.catch(() => null) : null;
      const r = vorab ? vorab.satz :
                        await Ablage.anfrage(db.transaction(Ablage.LAGER, 'readonly')
                                                 .objectStore(Ablage.LAGER)
                                                 .get(Ablage.SCHLUESSEL));
      if (r === undefined)
        return {zustand: 0, bytes: null};
      const inhalt = r && r.contents;
      let bytes = null;
      if (inhalt instanceof Uint8Array) {
        bytes = inhalt;
      } else if (ArrayBuffer.isView(inhalt)) {
        bytes = new Uint8Array(inhalt.buffer, inhalt.byteOffset, inhalt.byteLength);
      } else if (inhalt instanceof ArrayBuffer) {
        bytes = new Uint8Array(inhalt);
      } else if (typeof Blob !== 'undefined' && inhalt instanceof Blob) {
        try {
          bytes = new Uint8Array(await inhalt.arrayBuffer());
        } catch (e) {
          bytes = null;
        }
      }
      const datei = r && typeof r.mode === 'number' && (r.mode & 0xF000) === 0x8000 &&
          inhalt instanceof Uint8Array;
      return {zustand: datei ? 1 : 2, bytes: bytes};
    },

    // Stores the bytes as the list's record, and with it the lists moved aside: the files
    // named in neu stored under their paths, the records named in weg removed. One
    // transaction: the storage holds all of it or none.
    schreibe: async (bytes, neu = [], weg = []) => {
      const beiseite = neu.map((pfad) => [pfad, FS.readFile(pfad)]);
      const db = await Ablage.oeffne();
      const t = db.transaction(Ablage.LAGER, 'readwrite');
      const lager = t.objectStore(Ablage.LAGER);
      const satz = (inhalt) => ({timestamp: new Date(), mode: Ablage.MODUS, contents: inhalt});
      lager.put(satz(new Uint8Array(bytes)), Ablage.SCHLUESSEL);
      for (const [pfad, inhalt] of beiseite)
        lager.put(satz(inhalt), pfad);
      for (const pfad of weg)
        lager.delete(pfad);
      await new Promise((gut, schlecht) => {
        t.oncomplete = () => gut();
        t.onerror = () => schlecht(t.error);
        t.onabort = () => schlecht(t.error || new Error('abgebrochen'));
      });
    },

    // The lists moved aside whose paths begin with praefix, laid down as files where they were;
    // a record that holds no bytes is left out.
    legeBeiseite: async (praefix) => {
      const db = await Ablage.oeffne();
      const bereich = IDBKeyRange.bound(praefix, praefix + '\uffff');
      const lager = db.transaction(Ablage.LAGER, 'readonly').objectStore(Ablage.LAGER);
      const [schluessel, saetze] = await Promise.all(
          [Ablage.anfrage(lager.getAllKeys(bereich)), Ablage.anfrage(lager.getAll(bereich))]);
      saetze.forEach((r, i) => {
        const inhalt = r && r.contents;
        if (typeof schluessel[i] === 'string' && ArrayBuffer.isView(inhalt))
          FS.writeFile(
              schluessel[i], new Uint8Array(inhalt.buffer, inhalt.byteOffset, inhalt.byteLength));
      });
    },

    // Paths given by the program one a line, as a list.
    pfade: (zeiger) => (zeiger ? UTF8ToString(zeiger).split('\n').filter(Boolean) : []),

    // The list for the program: /speicher/HISCORE.LST holds the bytes, or is gone.
    lege: (bytes) => {
      try {
        FS.unlink(Ablage.DATEI);
      } catch (e) {
      }
      if (bytes)
        FS.writeFile(Ablage.DATEI, bytes);
    },

    // Runs f holding the lock across pages; without Web Locks (an older browser) f runs alone.
    mitSperre: (f) => (navigator.locks ? navigator.locks.request(Ablage.SPERRE, f) : f()),
  },

  // Opens the storage and lays the stored list down as /speicher/HISCORE.LST, and the lists
  // moved aside whose paths begin with beiseite where they were: 1, 2 when the stored record
  // was no readable file and has been replaced (by the list it held where that could be read,
  // else by the shipped list at leer), or 0 when the browser gives no storage (private mode,
  // blocked, or no answer within three seconds).
  JsSpeicherOeffne__deps: ['$Asyncify', '$FS', '$Ablage'],
  JsSpeicherOeffne__sig: 'iii',
  JsSpeicherOeffne: function(leer, beiseite) {
    const leerPfad = UTF8ToString(leer);
    const praefix = UTF8ToString(beiseite);
    return Asyncify.handleAsync(async () => {
      if (typeof indexedDB === 'undefined' || !indexedDB) {
        console.warn('Mahjong: kein Speicher im Browser');
        return 0;
      }
      try {
        FS.mkdir('/speicher');
      } catch (e) {
      }
      try {
        // A read needs no lock: the record is the old or the new list. Only a repair writes,
        // and it reads again under the lock first.
        const erst = await Ablage.frist(Ablage.lies());
        let ergebnis = 1;
        if (erst.zustand !== 2) {
          Ablage.lege(erst.bytes);
        } else {
          ergebnis = await Ablage.frist(Ablage.mitSperre(async () => {
            const {zustand, bytes} = await Ablage.lies();
            if (zustand !== 2) {
              Ablage.lege(bytes);
              return 1;
            }
            const ersatz = bytes || FS.readFile(leerPfad);
            await Ablage.schreibe(ersatz);
            Ablage.lege(ersatz);
            return 2;
          }));
        }
        // Without them the list still plays; they stay stored all the same.
        try {
          await Ablage.frist(Ablage.legeBeiseite(praefix));
        } catch (e) {
          console.warn('Mahjong: beiseite gelegte Listen nicht lesbar: ' + e);
        }
        if (typeof BroadcastChannel === 'function') {
          Ablage.kanal = new BroadcastChannel(Ablage.SPERRE);
          Ablage.kanal.onmessage = () => {
            Ablage.anderswo = true;
          };
        }
        return ergebnis;
      } catch (e) {
        console.warn('Mahjong: kein Speicher im Browser: ' + e);
        return 0;
      }
    });
  },

  // Takes the lock across pages, held until JsEntsperre: 1, or 0 when another page held it
  // for five seconds.
  JsSperre__deps: ['$Asyncify', '$Ablage'],
  JsSperre__sig: 'i',
  JsSperre: function() {
    return Asyncify.handleAsync(async () => {
      if (!navigator.locks)
        return 1;
      const abbruch = new AbortController();
      const uhr = setTimeout(() => abbruch.abort(), 5000);
      try {
        await new Promise((gehalten, nicht) => {
          navigator.locks
              .request(
                  Ablage.SPERRE, {signal: abbruch.signal},
                  () => {
                    gehalten();
                    return new Promise((frei) => {
                      Ablage.freigabe = frei;
                    });
                  })
              .catch(nicht);
        });
        return 1;
      } catch (e) {
        console.warn('Mahjong: Bestenliste gesperrt: ' + e);
        return 0;
      } finally {
        clearTimeout(uhr);
      }
    });
  },

  // Gives the lock back; with geaendert the other pages learn that the stored list changed.
  JsEntsperre__deps: ['$Ablage'],
  JsEntsperre__sig: 'vi',
  JsEntsperre: function(geaendert) {
    if (Ablage.freigabe) {
      Ablage.freigabe();
      Ablage.freigabe = null;
    }
    if (geaendert && Ablage.kanal)
      Ablage.kanal.postMessage('geaendert');
  },

  // Reads the stored record again into /speicher/HISCORE.LST: 0 none stored, 1 a list, 2 a
  // record that is no file (the bytes it held, if any could be read, are laid down), -1 when
  // the storage did not answer.
  JsSpeicherLies__deps: ['$Asyncify', '$Ablage'],
  JsSpeicherLies__sig: 'i',
  JsSpeicherLies: function() {
    return Asyncify.handleAsync(async () => {
      try {
        const {zustand, bytes} = await Ablage.frist(Ablage.lies());
        Ablage.lege(bytes);
        return zustand;
      } catch (e) {
        console.warn('Mahjong: Bestenliste nicht lesbar: ' + e);
        return -1;
      }
    });
  },

  // Stores /speicher/HISCORE.LST, with it the lists moved aside at the paths in neu and without
  // the records at the paths in weg (paths one a line): 1, or 0 when that failed.
  JsSpeicherSchreibe__deps: ['$Asyncify', '$FS', '$Ablage'],
  JsSpeicherSchreibe__sig: 'iii',
  JsSpeicherSchreibe: function(neu, weg) {
    const neuePfade = Ablage.pfade(neu), altePfade = Ablage.pfade(weg);
    return Asyncify.handleAsync(async () => {
      try {
        await Ablage.frist(Ablage.schreibe(FS.readFile(Ablage.DATEI), neuePfade, altePfade));
        Module.mahjongGesichert = (Module.mahjongGesichert || 0) + 1;
        return 1;
      } catch (e) {
        console.warn('Mahjong: Speichern im Browser misslungen: ' + e);
        return 0;
      }
    });
  },

  // 1 once when another page has stored a list since the last call.
  JsListeAnderswoGeaendert__deps: ['$Ablage'],
  JsListeAnderswoGeaendert__sig: 'i',
  JsListeAnderswoGeaendert: function() {
    const ja = Ablage.anderswo;
    Ablage.anderswo = false;
    return ja ? 1 : 0;
  },
});
