// Measures the browser build in headless Chromium (make web-bench): load to the title screen,
// the bytes the page transfers (as served and gzip-compressed), a press on the board to the
// changed canvas, and the work done while idle. Prints one line per figure.
// Aufruf: node messung.mjs BUILD_WEB
import { join, resolve } from 'node:path';
import { starteBrowser, starteServer, warteAufBilder } from './seite.mjs';

const WEB = resolve(process.argv[2] || 'build-web');
const LAEUFE = 10;
const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (w) => [...w].sort((a, b) => a - b)[Math.floor(w.length / 2)];
const mb = (b) => (b / 1e6).toFixed(2) + ' MB';

const server = await starteServer(join(WEB, 'seite'));
const browser = await starteBrowser();
const ergebnis = [];
try {
  // --- Load to the title: navigation start to the first frame on the canvas. The first run
  // starts with an empty cache; the median is over the runs after it.
  const ladezeiten = [], arbeit = [];
  let uebertragen = [];
  for (let i = 0; i < LAEUFE; ++i) {
    const seite = await browser.kontext.newPage();
    // The page's main-thread work up to the title, which a busy machine does not stretch.
    const cdp = await browser.kontext.newCDPSession(seite);
    await cdp.send('Performance.enable');
    await seite.goto(server.adresse);
    await warteAufBilder(seite, 1);
    ladezeiten.push(await seite.evaluate(() => Module.mahjongErstesBild));
    const m = (await cdp.send('Performance.getMetrics')).metrics;
    arbeit.push(m.find((x) => x.name === 'TaskDuration').value * 1000);
    if (i === 0) {
      // What went over the wire (encoded) and what it unpacked to, per file of the first load.
      uebertragen = await seite.evaluate(() => [...performance.getEntriesByType('navigation'),
                                                ...performance.getEntriesByType('resource')]
        .map((e) => [new URL(e.name).pathname, e.encodedBodySize, e.decodedBodySize]));
    }
    await pause(300);
    await seite.close();
  }
  const erste = ladezeiten.shift();
  arbeit.shift();
  ergebnis.push(`load to title: first ${erste.toFixed(0)} ms, then median ${median(ladezeiten).toFixed(0)} ms ` +
                `(${Math.min(...ladezeiten).toFixed(0)}-${Math.max(...ladezeiten).toFixed(0)} ms, ${LAEUFE - 1} runs); ` +
                `main-thread work by then: median ${median(arbeit).toFixed(0)} ms`);

  // --- Transferred bytes: gzip-compressed as web/server.py sends them, and unpacked.
  const summe = (k) => uebertragen.reduce((s, e) => s + e[k], 0);
  ergebnis.push(`transferred: ${mb(summe(1))} compressed, ${mb(summe(2))} unpacked (` +
                uebertragen.map(([p, e, d]) => `${p} ${mb(e)}/${mb(d)}`).join(', ') + ')');

  // --- A press on the board to the changed canvas: layout 1, a free tile marked and unmarked
  // in turn; from the mouse event's time stamp to the end of the frame's putImageData.
  const seite = await browser.kontext.newPage();
  await seite.goto(server.adresse + '?tageszeit=36000000');
  await warteAufBilder(seite, 1);
  const box = await seite.locator('#leinwand').boundingBox();
  const klicke = async (x, y) => { await seite.mouse.click(box.x + x + 0.5, box.y + y + 0.5); await pause(400); };
  await klicke(500, 430);
  await klicke(112, 112);
  await seite.evaluate(() => {
    window.eingaben = [];
    for (const art of ['mousedown', 'mouseup']) {
      document.addEventListener(art, (e) => { window.eingaben.push(e.timeStamp); }, { capture: true });
    }
  });
  const druck = [];
  for (let i = 0; i < 20; ++i) {
    const vorher = await seite.evaluate(() => Module.mahjongBilder);
    await seite.mouse.move(box.x + 100.5, box.y + 440.5);
    await seite.mouse.down();
    await seite.mouse.up();
    await seite.waitForFunction((n) => Module.mahjongBilder > n, vorher);
    // From the input event that the frame answers: the latest one before it.
    druck.push(await seite.evaluate(() => {
      const bild = Module.mahjongLetztesBild;
      const davor = window.eingaben.filter((t) => t <= bild);
      window.eingaben = [];
      return bild - Math.max(...davor);
    }));
    await pause(100);
  }
  ergebnis.push(`press on the board to the changed canvas: median ${median(druck).toFixed(2)} ms, ` +
                `max ${Math.max(...druck).toFixed(2)} ms (20 presses, marks and unmarks in turn)`);

  // --- Idle: the board and the title for 5 s each, nothing pressed: frames, animation-frame
  // callbacks and the page's script time.
  const cdp = await browser.kontext.newCDPSession(seite);
  await cdp.send('Performance.enable');
  const skriptzeit = async () => {
    const m = (await cdp.send('Performance.getMetrics')).metrics;
    return m.find((x) => x.name === 'ScriptDuration').value * 1000;
  };
  await seite.evaluate(() => {
    window.rafAufrufe = 0;
    const raf = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (f) => { ++window.rafAufrufe; return raf(f); };
  });
  for (const [wo, vorbereiten] of [['board', null], ['title', () => klicke(570, 26)]]) {
    if (vorbereiten) await vorbereiten();
    await pause(500);
    const b0 = await seite.evaluate(() => Module.mahjongBilder);
    const s0 = await skriptzeit();
    await pause(5000);
    const s1 = await skriptzeit();
    const [b1, raf] = await seite.evaluate(() => [Module.mahjongBilder, window.rafAufrufe]);
    ergebnis.push(`idle 5 s on the ${wo}: ${b1 - b0} frames, ${raf} animation-frame callbacks, ` +
                  `script ${(s1 - s0).toFixed(1)} ms`);
  }
  await seite.close();
} finally {
  await browser.beende();
  server.beende();
}
for (const z of ergebnis) console.log(z);
