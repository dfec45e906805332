// The browser's cues (WebBackend.cpp plays them): Web Audio, each cue decoded once, a new cue
// cutting the last one short, a short beep for a missing file. Handed to Emscripten as a
// JavaScript library by web/CMakeLists.txt.
mergeInto(LibraryManager.library, {
  // Browsers hold sound back until the first click anyway, and opening the audio device takes
  // long: the context is made just after the first press or key, never on the program's way,
  // and cues before it stay silent. Nothing waits for it.
  JsKlangAn__deps: ['$FS'],
  JsKlangAn__sig: 'v',
  JsKlangAn: function() {
    let ktx = null, laufend = null, nummer = 0;
    const puffer = new Map();
    const K = window.AudioContext || window.webkitAudioContext;
    const kontext = () => {
      if (ktx && ktx.state === 'suspended')
        ktx.resume().catch(() => {});
      return ktx;
    };
    const oeffne = () => {
      removeEventListener('mousedown', oeffne, true);
      removeEventListener('keyup', oeffne, true);
      setTimeout(() => {
        if (K && !ktx) {
          try {
            ktx = new K();
          } catch (e) {
          }
        }
      }, 0);
    };
    addEventListener('mousedown', oeffne, true);
    addEventListener('keyup', oeffne, true);
    const halte = () => {
      if (laufend) {
        try {
          laufend.stop();
        } catch (e) {
        }
      }
    };
    const spiele = (k, b) => {
      halte();
      const q = k.createBufferSource();
      q.buffer = b;
      q.connect(k.destination);
      q.start();
      laufend = q;
    };
    const piep = (k) => {
      halte();
      const o = k.createOscillator(), g = k.createGain();
      o.frequency.value = 880;
      g.gain.value = 0.1;
      o.connect(g).connect(k.destination);
      o.start();
      o.stop(k.currentTime + 0.08);
      laufend = o;
    };
    Module.mahjongKlang = (pfad) => {
      const k = kontext();
      if (!k)
        return;
      const meine = ++nummer;
      if (puffer.has(pfad)) {
        const b = puffer.get(pfad);
        b ? spiele(k, b) : piep(k);
        return;
      }
      let daten;
      try {
        daten = FS.readFile(pfad);
      } catch (e) {
        puffer.set(pfad, null);
        piep(k);
        return;
      }
      const gelesen = (b) => {
        puffer.set(pfad, b);
        if (meine === nummer)
          b ? spiele(k, b) : piep(k);
      };
      k.decodeAudioData(daten.slice().buffer).then(gelesen, () => gelesen(null));
    };
  },

  // Plays the file at pfad (a path in the page's file system).
  JsSpiele__sig: 'vi',
  JsSpiele: function(pfad) { Module.mahjongKlang(UTF8ToString(pfad)); },
});
