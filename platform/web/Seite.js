// The page's side of the browser backend (WebBackend.cpp): the canvas and the input on it,
// sleeping until a deadline or input, the frame, the canvas's label, the data the page brings
// after the title and on the help's first press, the error dialog, the end notice and the time
// of day from the address. Handed to Emscripten as a JavaScript library by web/CMakeLists.txt.
mergeInto(LibraryManager.library, {
  // Lets the page fit the canvas (it tells the program the canvas's size in device pixels,
  // and the program draws the frame scaled to it), and listens to the page's input: presses on
  // the page (the canvas's coordinates, which may lie outside it, as the desktop's margins do),
  // releases anywhere, keys released. The error dialog keeps its own clicks.
  JsStarte__sig: 'vii',
  JsStarte: function(breite, hoehe) {
    const leinwand = Module.canvas;
    // The frame as last shown, unscaled, RGB: for the page's tests.
    Module.mahjongBild = () => {
      const p = Module._mahjong_rahmen();
      return HEAPU8.slice(p, p + breite * hoehe * 3);
    };
    if (Module.passeLeinwand) {
      Module.passeLeinwand();
    } else {
      leinwand.width = breite;
      leinwand.height = hoehe;
    }
    const lage = (e) => {
      const r = leinwand.getBoundingClientRect();
      return [
        Math.floor((e.clientX - r.left) * breite / r.width),
        Math.floor((e.clientY - r.top) * hoehe / r.height),
      ];
    };
    const taste = (b) => (b === 0 ? 0 : b === 2 ? 1 : b === 1 ? 2 : -1);
    const maus = (art) => (e) => {
      const t = taste(e.button);
      if (t < 0 || (e.target.closest && e.target.closest('dialog')))
        return;
      if (e.target === leinwand)
        e.preventDefault();
      const [x, y] = lage(e);
      Module._mahjong_ereignis(art, x, y, t, 0);
    };
    document.addEventListener('mousedown', maus(0));
    document.addEventListener('mouseup', maus(1));
    leinwand.addEventListener('contextmenu', (e) => e.preventDefault());
    window.addEventListener('keyup', (e) => {
      if (document.querySelector('dialog[open]'))
        return;
      Module._mahjong_ereignis(2, 0, 0, 0, e.keyCode | 0);
    });
  },

  // Sleeps until the deadline (ms < 0: none) or until the page wakes the program with input.
  // Asyncify unwinds the program meanwhile: this and every other function here that waits is
  // named in ASYNCIFY_IMPORTS (web/CMakeLists.txt).
  JsWarte__deps: ['$Asyncify'],
  JsWarte__sig: 'vd',
  JsWarte: function(ms) {
    return Asyncify.handleAsync(async () => {
      await new Promise((fertig) => {
        let uhr = 0;
        const wach = () => {
          clearTimeout(uhr);
          Module.mahjongWecker = null;
          fertig();
        };
        Module.mahjongWecker = wach;
        if (ms >= 0)
          uhr = setTimeout(wach, ms);
      });
      // The program holds the thread from here (JsGibFrei).
      Module.mahjongSeit = performance.now();
    });
  },

  // Gives the page's thread back to the browser (its input, painting, the loader's work) when
  // the program has held it for a slice since it last got it back; returns at once before.
  // Waits through Asyncify then.
  JsGibFrei__deps: ['$Asyncify'],
  JsGibFrei__sig: 'v',
  JsGibFrei: function() {
    // Asyncify calls the function again when it takes the program up again: that call must
    // reach handleAsync, whatever the time.
    const seit = Module.mahjongSeit;
    if (Asyncify.state === Asyncify.State.Normal && seit !== undefined &&
        performance.now() - seit < (Module.mahjongScheibe || 6))
      return;
    return Asyncify.handleAsync(async () => {
      await (Module.mahjongFrei ? Module.mahjongFrei() : new Promise((r) => setTimeout(r, 0)));
      Module.mahjongSeit = performance.now();
    });
  },

  // Waits through Asyncify until the loader's promise (web/seite/Lader.js) is kept; the program
  // holds the thread from there.
  $WarteAufLader__deps: ['$Asyncify'],
  $WarteAufLader: function(name) {
    return Asyncify.handleAsync(async () => {
      await Module[name];
      Module.mahjongSeit = performance.now();
    });
  },

  // Until the page has laid the title's pictures into the file system (the loader decodes them
  // while the program starts); the program reads them next.
  JsWarteAufBilder__deps: ['$WarteAufLader'],
  JsWarteAufBilder__sig: 'v',
  JsWarteAufBilder: function() { return WarteAufLader('mahjongBilderDa'); },

  // Until the page has laid the stand-ins of the files that come after the title (where the
  // files are kept, once the title's first frame is painted); the screens made next read them.
  JsWarteAufPlatzhalter__deps: ['$WarteAufLader'],
  JsWarteAufPlatzhalter__sig: 'v',
  JsWarteAufPlatzhalter: function() { return WarteAufLader('mahjongPlatzhalterDa'); },

  JsWecke__sig: 'v',
  JsWecke: function() {
    if (Module.mahjongWecker)
      Module.mahjongWecker();
  },

  // The canvas's pixels, RGBA, breite x hoehe (the frame scaled to the canvas), of which the
  // rectangle (x, y, b, h) changed: only that part is put.
  JsZeige__sig: 'viiiiiii',
  JsZeige: function(rgba, breite, hoehe, x, y, b, h) {
    const leinwand = Module.canvas;
    if (leinwand.width !== breite || leinwand.height !== hoehe) {
      leinwand.width = breite;
      leinwand.height = hoehe;
    }
    if (!Module.mahjongKontext)
      Module.mahjongKontext = leinwand.getContext('2d');
    // A view of the canvas's pixels in the program's memory, new when the memory has grown or
    // the canvas's size changed.
    const r = Module.mahjongRahmen;
    if (!r || r.data.buffer !== HEAPU8.buffer || r.data.byteOffset !== rgba || r.width !== breite ||
        r.height !== hoehe) {
      const pixel = new Uint8ClampedArray(HEAPU8.buffer, rgba, breite * hoehe * 4);
      Module.mahjongRahmen = new ImageData(pixel, breite, hoehe);
    }
    Module.mahjongKontext.putImageData(Module.mahjongRahmen, 0, 0, x, y, b, h);
    // For the page's measurements: when the first and the latest frame stood, and how many.
    Module.mahjongLetztesBild = performance.now();
    if (!Module.mahjongBilder) {
      Module.mahjongErstesBild = Module.mahjongLetztesBild;
      if (Module.ersterBild && Module.ersterBildDa)
        Module.ersterBildDa();
    }
    Module.mahjongBilder = (Module.mahjongBilder || 0) + 1;
  },

  // The screen in front, named for screen readers in the canvas's label.
  JsBildschirm__sig: 'vi',
  JsBildschirm: function(name) { Module.canvas.setAttribute('aria-label', UTF8ToString(name)); },

  // 1 once the page has put all the program's data in place (the page's loader sets it and
  // wakes the program), 0 before.
  JsDatenDa__sig: 'i',
  JsDatenDa: function() { return Module.mahjongDatenDa === false ? 0 : 1; },

  // The size in bytes that the file at pfad will have once the page has brought it (a picture
  // as the BMP the page writes), 0 for a file the page does not know.
  JsErwarteteGroesse__sig: 'ii',
  JsErwarteteGroesse: function(pfad) {
    const p = UTF8ToString(pfad);
    const d = Module.mahjongInhalt && Module.mahjongInhalt.dateien.find((x) => x.pfad === p);
    if (!d)
      return 0;
    return d.art === 'bild' ? 54 + ((d.breite * 3 + 3) & ~3) * d.hoehe : d.bytes;
  },

  // Fetches the data that only later screens show (the page's group 2) and puts it in place:
  // 1 when all of it came, 0 otherwise. Waits through Asyncify.
  JsHoleSpaete__deps: ['$Asyncify'],
  JsHoleSpaete__sig: 'i',
  JsHoleSpaete: function() {
    return Asyncify.handleAsync(async () => {
      if (!Module.mahjongHoleSpaete)
        return 1;
      try {
        return (await Module.mahjongHoleSpaete()) ? 1 : 0;
      } catch (e) {
        console.warn('Mahjong: ' + e);
        return 0;
      }
    });
  },

  // The page's modal dialog; the program waits for its OK.
  JsFehler__deps: ['$Asyncify'],
  JsFehler__sig: 'vi',
  JsFehler: function(text) {
    return Asyncify.handleAsync(async () => {
      const t = UTF8ToString(text);
      if (Module.zeigeFehler) {
        await Module.zeigeFehler(t);
      } else {
        console.error('Mahjong: ' + t);
      }
    });
  },

  // The program has ended: the page says so, with the error that ended it ("" when the player
  // closed the game).
  JsEnde__sig: 'vi',
  JsEnde: function(text) {
    if (Module.mahjongEnde)
      Module.mahjongEnde(UTF8ToString(text));
  },

  // A fixed time of day from the page's address (?tageszeit=ms since midnight), -1 without.
  JsTageszeit__sig: 'i',
  JsTageszeit: function() {
    const t = new URLSearchParams(location.search).get('tageszeit');
    return t !== null && /^[0-9]+$/.test(t) ? Number(t) : -1;
  },
});
