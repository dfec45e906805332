// The canvas fitted to the page, the hint to turn a phone held upright, and the Module object
// through which the program and the page talk (the error box, the end of the game). Runs first:
// the canvas's place is reserved before anything has loaded.
//
// The page's scripts (web/seite/*.js) run as one: web/seite.py puts them into the page, in the
// order index.html names them, as one function, so each sees the names of those before it.

const leinwand = document.getElementById('leinwand');
const hinweis = document.getElementById('hinweis');
const box = document.getElementById('fehlerbox');

const drehen = document.getElementById('drehen');

// The frame as large as the page holds it, aspect kept, and sharp: the canvas has exactly
// the device pixels it covers (devicePixelRatio included), so the browser scales nothing;
// the program draws the frame into it with the desktop's area-weighted scaler
// (platform/bild/Skalierung.cpp) and puts only what changed. The place is worked out as the
// desktop fits a frame to its screen (Rahmenziel): the limiting side filled, the other kept
// at 4:3, rounded, centred on whole device pixels. Run at once, so the canvas's place is
// reserved before anything has loaded, and again on every change of the page's size or the
// device's turning.
const passe = () => {
  const dpr = window.devicePixelRatio || 1;
  const fb = Math.max(1, Math.round(innerWidth * dpr)),
        fh = Math.max(1, Math.round(innerHeight * dpr));
  let b, h;
  if (fb * 480 <= fh * 640) {
    b = fb;
    h = Math.max(1, Math.floor((fb * 480 + 320) / 640));
  } else {
    h = fh;
    b = Math.max(1, Math.floor((fh * 640 + 240) / 480));
  }
  if (leinwand.width !== b || leinwand.height !== h) {
    leinwand.width = b;
    leinwand.height = h;
  }
  const s = leinwand.style;
  s.left = Math.floor((fb - b) / 2) / dpr + 'px';
  s.top = Math.floor((fh - h) / 2) / dpr + 'px';
  s.width = b / dpr + 'px';
  s.height = h / dpr + 'px';
  if (module._mahjong_flaeche)
    module._mahjong_flaeche(b, h);
  // Upright on a phone the tiles would be a few millimetres: ask to turn it. The game goes on
  // behind the hint.
  drehen.hidden = !(innerHeight > innerWidth && b / dpr < 600);
};
addEventListener('resize', passe);

// A fresh task of the page's thread, so that the browser's own work (input, painting, the
// network) goes between two steps of a long stretch: the browser's scheduler where it has one,
// which takes the work up again before other waiting tasks; a message to the page itself
// elsewhere (a timer's would be held back 4 ms once timers nest).
const gibFrei = (() => {
  if (typeof scheduler === 'object' && scheduler && typeof scheduler.yield === 'function')
    return () => scheduler.yield();
  const wartend = [];
  const kanal = new MessageChannel();
  kanal.port1.onmessage = () => wartend.shift()();
  return () => new Promise((weiter) => {
           wartend.push(weiter);
           kanal.port2.postMessage(0);
         });
})();
// The longest stretch, in milliseconds, that the start-up holds the page's thread before it
// gives it back: short enough that a phone four times slower than a desktop still answers
// within 50 ms.
const SCHEIBE = 6;

const module = {
  canvas: leinwand,
  passeLeinwand: passe,
  // The error box: modal in the page, resolved by OK (or Escape).
  zeigeFehler: (text) => new Promise((fertig) => {
    document.getElementById('fehlertext').textContent = text;
    box.addEventListener('close', () => fertig(), {once: true});
    box.showModal();
  }),
  mahjongEnde: (text) => {
    hinweis.innerHTML = '';
    hinweis.append((text ? text + ' — ' : '') + 'Das Spiel ist beendet. ');
    const a = document.createElement('a');
    a.href = location.href;
    a.textContent = 'Neu starten';
    hinweis.append(a);
    hinweis.hidden = false;
    leinwand.hidden = true;
  },
  onRuntimeInitialized: () => {
    hinweis.hidden = true;
  },
  // The program's start-up gives the thread back between its steps (JsGibFrei).
  mahjongFrei: gibFrei,
  mahjongScheibe: SCHEIBE,
  // Input waits until the loader has put the rest of the data in place.
  mahjongDatenDa: false,
  print: (t) => console.log(t),
  printErr: (t) => console.warn(t),
};
window.Module = module;
passe();
