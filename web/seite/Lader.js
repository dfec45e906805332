// The loader: fetches the program and the build's files in their groups, puts them into the
// program's file system, starts the program once what the title needs is there, and registers
// the service worker once everything is. Takes the Module object (Leinwand.js), the early read
// of the stored list (FruehesLesen.js) and the pictures' conversion (Bilder.js).

// The build's files (web/seite.py writes the list in): the program, and each data file with
// its place in the program's file system and its group: 0 for what the program reads before
// its title, 1 for what follows while the title shows, 2 for what the help's first press
// fetches.
const INHALT = /*INHALT*/ null;
module.mahjongInhalt = INHALT;

const holen = (url) => fetch(url).then((r) => {
  if (!r.ok)
    throw new Error(url + ': ' + r.status);
  return r;
});

// A file that does not come is left out: the program then reports it where it reads it.
const roh = (d) => holen(d.url).then((r) => r.arrayBuffer()).catch((f) => {
  console.warn('Mahjong: ' + f.message);
  return null;
});
const fertig = (d, puffer) =>
    (puffer === null      ? null :
         d.art === 'bild' ? alsBmp(puffer) :
                            new Uint8Array(puffer));
// A file as the program reads it (null where it did not come). On a first visit fetched, and a
// picture decoded, in the worker (Bilder.js), so that neither the request nor the bytes take
// the page's thread; where the service worker keeps the files they come quicker fetched here
// and only the pictures go to the worker; all on the page's thread where it has no worker.
const hole = (d) => {
  const hier = () => roh(d).then((p) => fertig(d, p));
  return helfer && !mitWorker ?
      helfer({datei: new URL(d.url, document.baseURI).href, bild: d.art === 'bild'})
          .then((x) => x.bytes, hier) :
      hier();
};
// The data directory may be read-only by then (a browser without storage, WebBackend.cpp):
// the page's own files go in all the same, as the packer's did.
const lege = (d, bytes) => {
  if (bytes === null)
    return;
  const FS = module.FS;
  const vorher = FS.ignorePermissions;
  FS.ignorePermissions = true;
  try {
    const verz = d.pfad.slice(0, d.pfad.lastIndexOf('/'));
    try {
      FS.mkdir(verz);
    } catch (e) {
    }
    FS.writeFile(d.pfad, bytes);
  } finally {
    FS.ignorePermissions = vorher;
  }
};

const gruppe = (g) => INHALT.dateien.filter((d) => d.gruppe === g);
// Until a later file arrives its name is there, so a listing finds it (the tile sets): an
// empty file, and for a picture of group 2 a black one of its size, which the program may
// read at start-up and is read again once the file itself is in place.
const platzhalter = (d) => {
  if (d.art !== 'bild' || d.gruppe !== 2)
    return new Uint8Array(0);
  return leeresBmp(d.breite, d.hoehe).bmp;
};
const entferne = (d) => {
  try {
    module.FS.unlink(d.pfad);
  } catch (e) {
  }
};
// Group 2, fetched when the player first asks for what shows it (JsHoleSpaete): true when
// every file came; one that did not is taken away, so the program reports it.
let spaete = null;
module.mahjongHoleSpaete = () => spaete ||
    (spaete = Promise
                  .all(gruppe(2).map(async (d) => {
                    const bytes = await hole(d);
                    bytes === null ? entferne(d) : lege(d, bytes);
                    return bytes !== null;
                  }))
                  .then((gut) => gut.every(Boolean)));
// On a first visit the page is painted (the canvas placed, or the hint to turn a phone) before
// the program and the title's files are asked for, which then take the network and the
// page's thread; where the service worker keeps the files they are asked for at once. A tab in
// the background, which paints nothing, loads all the same.
const mitWorker = 'serviceWorker' in navigator && !!navigator.serviceWorker.controller;
// Once the browser has painted what stands now: an animation frame and a task after it, or
// 100 ms in a tab in the background.
const nachDemMalen = () => new Promise((weiter) => {
  requestAnimationFrame(() => gibFrei().then(weiter));
  setTimeout(weiter, 100);
});
const gemalt = mitWorker ? Promise.resolve() : nachDemMalen();
// The program is compiled as it streams in: the browser decodes and compiles it beside the
// page's thread, which takes only the bytes as they come (a worker's compiling measured about
// 100 ms later to the title). In Chromium's traces it is compiled anew on every visit, the
// files kept or not, each function on its first call. From the whole file where the stream
// fails (a wrong type, a network that breaks off).
const ausPuffer = () =>
    holen(INHALT.programm.wasm).then((r) => r.arrayBuffer()).then((b) => WebAssembly.compile(b));
const programm =
    gemalt.then(() => WebAssembly.compileStreaming(holen(INHALT.programm.wasm)).catch(ausPuffer));
// Where the service worker keeps this build, the title's pictures are kept beside its files as
// the program reads them (BMP), once decoded: a later visit skips their decoding, the longest
// wait before its title. Each under an address that no page asks for, in the build's cache, so
// that they go with the build's files.
const BEHALTEN = 'mahjong-' + INHALT.schluessel;
const behaltenAdresse = (d) =>
    new URL('.bmp/' + d.url.slice(d.url.lastIndexOf('/') + 1), document.baseURI).href;
// A kept picture, or null where there is none or it is not a BMP of the picture's size (the
// picture is then decoded again and kept anew). Asked of the service worker like every other
// file: the page's own first steps into the cache took about three times as long.
const gehalten = (d) => {
  if (!mitWorker)
    return Promise.resolve(null);
  return fetch(behaltenAdresse(d))
      .then((r) => (r.ok ? r.arrayBuffer() : null))
      .then((p) => (p && bmpPasst(new Uint8Array(p), d.breite, d.hoehe) ? new Uint8Array(p) : null))
      .catch(() => null);
};
const zuBehalten = [];
module.mahjongAusBehalten = [];
const holeVorne = (d) => {
  if (d.art !== 'bild')
    return hole(d);
  return gehalten(d).then((da) => {
    if (da) {
      module.mahjongAusBehalten.push(d.pfad);
      return da;
    }
    return hole(d).then((bytes) => {
      if (bytes !== null)
        zuBehalten.push([d, bytes]);
      return bytes;
    });
  });
};
// Once a worker is active: true when there was something to keep and it is kept. The page's
// worker takes the bytes over (they lie in the program's file system by then), where it has
// one; on the page's thread each picture is a step of its own, through a Blob (a Response made
// of the bytes themselves cost the thread about twice as much).
const behalte = async () => {
  const teile = zuBehalten.splice(0);
  if (!teile.length || typeof caches !== 'object')
    return false;
  const c = helfer ? null : await caches.open(BEHALTEN);
  for (const [d, bytes] of teile) {
    const adresse = behaltenAdresse(d);
    if (helfer) {
      await helfer({behalte: {cache: BEHALTEN, adresse, bytes}}, [bytes.buffer]);
    } else {
      await gibFrei();
      await c.put(
          adresse, new Response(new Blob([bytes]), {headers: {'Content-Type': 'image/bmp'}}));
    }
  }
  return true;
};
const vorne = gruppe(0).map((d) => [d, gemalt.then(() => holeVorne(d))]);
// The rest travels once the title stands, so it takes neither bandwidth nor the page's time
// from what the title needs; the program holds the player's input until it is there
// (Module.mahjongDatenDa).
module.ersterBild = new Promise((r) => {
  module.ersterBildDa = r;
});
// The stand-ins of the files after the title, in slices; the screens made after the title read
// them, and the program waits for them first (JsWarteAufPlatzhalter). A file already in place
// stays. Where the service worker keeps the files they are laid once the title's frame is
// painted: before it they took 10 to 20 ms from the title's way. On a first visit they go before
// the program starts, as the title waits for its pictures' decoding then; laid after the title
// there, they came among its first steps and the files that follow it, and Lighthouse counted some
// 400 ms more of blocking.
const da = (d) => {
  try {
    module.FS.stat(d.pfad);
    return true;
  } catch (e) {
    return false;
  }
};
const legePlatzhalter = () => inScheiben([...gruppe(1), ...gruppe(2)].map((d) => () => {
  if (!da(d))
    lege(d, platzhalter(d));
}));
let platzhalterGelegt;
module.mahjongPlatzhalterDa =
    mitWorker ? module.ersterBild.then(nachDemMalen).then(legePlatzhalter) : new Promise((r) => {
      platzhalterGelegt = r;
    });
// Asked for in slices of the page's thread after the title's frame: some thirty requests at
// once would hold it for tens of milliseconds.
const rest = module.ersterBild.then(async () => {
  const puffer = [];
  await gibFrei();
  await inScheiben(gruppe(1).map((d) => () => puffer.push(hole(d))));
  return Promise.all(puffer);
});
rest.then(async (puffer) => {
      // Each file a step of its own: the title answers the player meanwhile. After the
      // stand-ins, which would otherwise take the place of a file that did not come.
      await module.mahjongPlatzhalterDa;
      const teile = gruppe(1);
      for (let i = 0; i < teile.length; ++i) {
        await gibFrei();
        const bytes = await puffer[i];
        bytes === null ? entferne(teile[i]) : lege(teile[i], bytes);
      }
    })
    .catch((f) => console.warn('Mahjong: ' + f.message))
    .then(() => {
      module.mahjongDatenDa = true;
      if (module.mahjongWecker)
        module.mahjongWecker();
      // The worker keeps this build for play without a network; it fetches the files again
      // itself, which the browser's cache then answers. Its address names the build, so a page
      // of a new build installs the new worker even where a revalidation by the file's time
      // would call the old one current.
      // The page then tells the active worker which build it runs, so that a newer build's
      // worker keeps this build's files (the help's late ones) while this page is open.
      // Then the title's pictures are kept, where they were decoded on this visit.
      module.mahjongBehalten = 'serviceWorker' in navigator ?
          navigator.serviceWorker.register('sw.js?stand=' + INHALT.schluessel)
              .then(() => navigator.serviceWorker.ready)
              .then((r) => {
                r.active.postMessage({mahjongStand: INHALT.schluessel});
                return behalte();
              })
              .catch((f) => {
                console.warn('Mahjong: ' + f.message);
                return false;
              }) :
          Promise.resolve(false);
      // Installed, the game asks that its list and its files be kept when the device runs short
      // of space (in a tab that would be a question to the player, so it is left there).
      if (navigator.storage && navigator.storage.persist &&
          matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches) {
        navigator.storage.persist().catch(() => {});
      }
    });

// Marks for the measurements (web/test/messung.mjs): when the program was compiled, the
// title's pictures unpacked, and the program started.
programm.then(() => performance.mark('mahjong-kompiliert'), () => {});
// Steps run in order, the page's thread given back to the browser whenever they have held it
// for a slice (SCHEIBE, Leinwand.js).
const inScheiben = async (schritte) => {
  let seit = performance.now();
  for (const schritt of schritte) {
    if (performance.now() - seit >= SCHEIBE) {
      await gibFrei();
      seit = performance.now();
    }
    schritt();
  }
};
const scheitert = (f) => {
  hinweis.textContent = 'Das Spiel kann nicht geladen werden: ' + f.message;
};
// The program's JavaScript comes as a script of its own, which the browser compiles beside the
// page's thread while the program and the data travel. It takes the compiled program once that
// is there; its main() waits (a run dependency) until the title's other files are in its file
// system, each file a step of its own, and starts while the pictures are still being decoded:
// its backend waits for them (JsWarteAufBilder, platform/web/Seite.js) before the screens,
// which read them, are made.
module.instantiateWasm = (importe, fertig) => {
  programm
      .then(
          (kompiliert) => WebAssembly.instantiate(kompiliert, importe)
                              .then((instanz) => fertig(instanz, kompiliert)))
      .catch(scheitert);
  return {};
};
module.preRun = [() => {
  module.addRunDependency('mahjong-daten');
  // The title's files that are pictures (true) or not (false), laid down once all have come.
  const legeVorne = async (bilder) => {
    const teile = vorne.filter(([d]) => (d.art === 'bild') === bilder);
    const bytes = await Promise.all(teile.map(([, kommt]) => kommt));
    await inScheiben(teile.map(([d], i) => () => lege(d, bytes[i])));
  };
  legeVorne(false)
      .then(async () => {
        performance.mark('mahjong-start');
        if (!mitWorker) {
          await legePlatzhalter();
          platzhalterGelegt();
        }
        // The program's start-up then begins in a task of its own.
        await gibFrei();
        module.mahjongSeit = performance.now();
        module.removeRunDependency('mahjong-daten');
      })
      .catch(scheitert);
  // Pictures that cannot be decoded leave the program waiting, and the page says why.
  module.mahjongBilderDa =
      legeVorne(true).then(() => performance.mark('mahjong-entpackt')).catch((f) => {
        scheitert(f);
        return new Promise(() => {});
      });
}];
gemalt.then(() => {
  const s = document.createElement('script');
  s.src = INHALT.programm.js;
  s.onerror = () => scheitert(new Error(INHALT.programm.js));
  document.body.append(s);
});
