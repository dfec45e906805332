// Measures the browser build in headless Chromium (make web-bench): load to the title screen
// with an empty cache and with the page's files kept (the service worker's), the bytes a first
// game transfers, the canvas puts per frame of the match animation, a press on the board to
// the changed canvas, and the work done while idle. Prints one line per figure, with its target
// where it has one.
// Aufruf: node messung.mjs BUILD_WEB BUILD
import { execFileSync } from 'node:child_process';
import { rmSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { starteBrowser, starteServer, warteAufBilder } from './seite.mjs';

const [webArg = 'build-web', hostArg = 'build'] = process.argv.slice(2);
const WEB = resolve(webArg);
const HOST = resolve(hostArg);
const QUELLE = resolve(fileURLToPath(import.meta.url), '../../..');
const LEER = 7, WARM = 9;
const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (w) => [...w].sort((a, b) => a - b)[Math.floor(w.length / 2)];
const mb = (b) => (b / 1e6).toFixed(2) + ' MB';
const ziel = (ok) => (ok ? 'pass' : 'FAIL');
const last = () => execFileSync('cat', ['/proc/loadavg'], { encoding: 'utf8' }).split(' ').slice(0, 3).join(' ');

// The screen definitions' places, as the browser tests read them.
const FORMULARE = Object.fromEntries(
  execFileSync(join(HOST, 'tools', 'formulare'), { encoding: 'utf8' }).split('\n')
    .map((z) => z.match(/^([A-Z0-9_]+)="?([^"]*)"?$/)).filter(Boolean).map((m) => [m[1], m[2]]));
const punkt = (name) => FORMULARE[name].split(' ').map(Number);

async function bisWahr(seite, f) {
  for (const ende = Date.now() + 30000; Date.now() < ende; await pause(200)) {
    if (await seite.evaluate(f)) return;
  }
  throw new Error('timed out');
}
// What the page's thread fetched, from its resource timing: [path, bytes on the wire, bytes
// unpacked]. On a first visit the page's worker fetches the program and the data, which the
// page's timing does not list: those come from the browser's network events, collected over
// the context from before the page's load (the scripts' requests only: a service worker's own,
// and what the browser fetches for itself, such as the manifest's icon, are left out).
const seitenDateien = (seite) => seite.evaluate(() => [...performance.getEntriesByType('navigation'),
                                                     ...performance.getEntriesByType('resource')]
  .map((e) => [new URL(e.name).pathname, e.encodedBodySize, e.decodedBodySize]));
function netzSammler(kontext) {
  const liste = [], offen = [];
  kontext.on('requestfinished', (r) => {
    if (r.resourceType() !== 'fetch' || r.serviceWorker()) return;
    offen.push((async () => {
      const groessen = await r.sizes().catch(() => null);
      const inhalt = await r.response().then((a) => a && a.body()).catch(() => null);
      if (groessen && inhalt) liste.push([new URL(r.url()).pathname, groessen.responseBodySize, inhalt.length]);
    })());
  });
  // The list once every finished request's sizes are in.
  return async () => {
    await pause(200);
    await Promise.all(offen);
    return liste;
  };
}
const mitNetz = (seitenListe, netz) => {
  const da = new Set(seitenListe.map((e) => e[0]));
  return [...seitenListe, ...netz.filter((e) => !da.has(e[0]))];
};
const workerBereit = (seite) => bisWahr(seite, async () => {
  const r = await navigator.serviceWorker.getRegistration();
  return !!(r && r.active && r.active.state === 'activated' && navigator.serviceWorker.controller);
});

const server = await starteServer(join(WEB, 'seite'));
const ergebnis = [`load average at the start: ${last()}`];
try {
  // --- Load to the title with an empty cache: navigation start to the first frame on the
  // canvas, each run in a fresh browser profile.
  const leer = [];
  let uebertragenTitel = 0;
  for (let i = 0; i < LEER; ++i) {
    const browser = await starteBrowser();
    try {
      const netz = netzSammler(browser.kontext);
      const seite = await browser.kontext.newPage();
      await seite.goto(server.adresse);
      await warteAufBilder(seite, 1);
      leer.push(await seite.evaluate(() => Module.mahjongErstesBild));
      if (i === 0) {
        // What the title needs: the page, the program and the files the program reads first.
        const vorne = new Set(await seite.evaluate(() => {
          const inhalt = Module.mahjongInhalt;
          return ['', inhalt.programm.wasm, inhalt.programm.js,
                  ...inhalt.dateien.filter((d) => d.gruppe === 0).map((d) => d.url)];
        }));
        uebertragenTitel = mitNetz(await seitenDateien(seite), await netz())
          .filter((e) => vorne.has(e[0].slice(1)))
          .reduce((s, e) => s + e[1], 0);
      }
    } finally {
      await browser.beende();
    }
  }
  const leerMedian = median(leer);
  ergebnis.push(`load to title, empty cache: median ${leerMedian.toFixed(0)} ms ` +
                `(${Math.min(...leer).toFixed(0)}-${Math.max(...leer).toFixed(0)} ms, ${LEER} fresh profiles); ` +
                `target 600 ms: ${ziel(leerMedian <= 600)}; the title needs ${mb(uebertragenTitel)} of it (page, program, first files)`);

  // --- The same over a line of 20 Mbit/s with 40 ms round trips (Chromium's throttling), where
  // the bytes the title needs decide.
  const langsam = [];
  for (let i = 0; i < 3; ++i) {
    const browser = await starteBrowser();
    try {
      const seite = await browser.kontext.newPage();
      const cdp = await browser.kontext.newCDPSession(seite);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions',
                     { offline: false, latency: 40, downloadThroughput: 20e6 / 8, uploadThroughput: 5e6 / 8 });
      await seite.goto(server.adresse);
      await warteAufBilder(seite, 1);
      langsam.push(await seite.evaluate(() => Module.mahjongErstesBild));
    } finally {
      await browser.beende();
    }
  }
  ergebnis.push(`load to title, empty cache over 20 Mbit/s and 40 ms: median ${median(langsam).toFixed(0)} ms ` +
                `(${Math.min(...langsam).toFixed(0)}-${Math.max(...langsam).toFixed(0)} ms, 3 fresh profiles)`);

  // --- Load to the title with the files kept: one profile, the worker active after the first
  // load, then the median of the loads after it.
  {
    const browser = await starteBrowser();
    try {
      const erste = await browser.kontext.newPage();
      await erste.goto(server.adresse);
      await warteAufBilder(erste, 1);
      await erste.waitForFunction(() => Module.mahjongDatenDa === true);
      await workerBereit(erste);
      await erste.waitForFunction(() => Module.mahjongBehalten !== undefined);
      await erste.evaluate(() => Module.mahjongBehalten);
      await erste.close();
      const warm = [], arbeit = [], schritte = [];
      for (let i = 0; i < WARM; ++i) {
        const seite = await browser.kontext.newPage();
        const cdp = await browser.kontext.newCDPSession(seite);
        await cdp.send('Performance.enable');
        await seite.goto(server.adresse);
        await warteAufBilder(seite, 1);
        warm.push(await seite.evaluate(() => Module.mahjongErstesBild));
        schritte.push(await seite.evaluate(() => ['mahjong-kompiliert', 'mahjong-entpackt', 'mahjong-start']
          .map((n) => performance.getEntriesByName(n)[0].startTime)));
        const m = (await cdp.send('Performance.getMetrics')).metrics;
        arbeit.push(m.find((x) => x.name === 'TaskDuration').value * 1000);
        await pause(300);
        await seite.close();
      }
      const warmMedian = median(warm);
      ergebnis.push(`load to title, files kept by the service worker: median ${warmMedian.toFixed(0)} ms ` +
                    `(${Math.min(...warm).toFixed(0)}-${Math.max(...warm).toFixed(0)} ms, ${WARM} runs); ` +
                    `target 300 ms: ${ziel(warmMedian <= 300)}; main-thread work by then: median ${median(arbeit).toFixed(0)} ms; ` +
                    `program compiled at ${median(schritte.map((x) => x[0])).toFixed(0)} ms, title's files unpacked at ` +
                    `${median(schritte.map((x) => x[1])).toFixed(0)} ms, program started at ${median(schritte.map((x) => x[2])).toFixed(0)} ms`);
    } finally {
      await browser.beende();
    }
  }

  // --- A first game in a fresh profile: title, layout 1, a pair with its animation (the
  // canvas puts counted against the frames they make), "Ende", a name, the list. Every byte
  // the page fetched by then, as it crossed the wire (gzip where web/server.py has a twin).
  const browser = await starteBrowser();
  try {
    const netz = netzSammler(browser.kontext);
    const seite = await browser.kontext.newPage();
    await seite.addInitScript(() => {
      // Each put of the frame, and each distinct frame it leaves on the frame's canvas.
      window.puts = 0;
      window.bilder = 0;
      let zuletzt = '';
      const put = CanvasRenderingContext2D.prototype.putImageData;
      CanvasRenderingContext2D.prototype.putImageData = function (...a) {
        put.apply(this, a);
        if (!window.zaehlen) return;
        ++window.puts;
        const d = this.getImageData(0, 0, this.canvas.width, this.canvas.height).data;
        let h = 0;
        for (let i = 0; i < d.length; i += 4) h = (Math.imul(h, 31) + d[i] + (d[i + 1] << 8) + (d[i + 2] << 16)) | 0;
        if (String(h) !== zuletzt) ++window.bilder;
        zuletzt = String(h);
      };
    });
    await seite.goto(server.adresse + '?tageszeit=36000000');
    await warteAufBilder(seite, 1);
    const box = await seite.locator('#leinwand').boundingBox();
    const lage = (x, y) => [box.x + (x + 0.5) * box.width / 640, box.y + (y + 0.5) * box.height / 480];
    const gezeigt = () => seite.evaluate(() => Module.mahjongBilder || 0);
    // Until the program has shown no new frame for this long.
    const ruhig = async (ms) => {
      for (let n = await gezeigt(); ; ) {
        await pause(ms);
        const m = await gezeigt();
        if (m === n) return;
        n = m;
      }
    };
    // A press that changes the screen: it is done once the program has shown a new frame and
    // then holds still. No fixed pause: on a loaded machine a press waits for the data the
    // title does not need (the program holds it until then), and a frame may come late.
    const schritt = async (x, y, still = 150) => {
      const vorher = await gezeigt();
      await seite.mouse.click(...lage(x, y));
      await seite.waitForFunction((n) => Module.mahjongBilder > n, vorher, { timeout: 30000 });
      await ruhig(still);
    };
    await schritt(500, 430);
    await schritt(...punkt('AUSWAHL_LEVEL1'));
    // A matching pair of layout 1's fixed deal, found the way the browser tests find it.
    const rgb = await seite.evaluate(() => {
      const d = Module.mahjongBild();
      let s = '';
      for (let i = 0; i < d.length; ++i) s += String.fromCharCode(d[i]);
      return btoa(s);
    });
    const ppm = join(WEB, 'messung_brett.ppm');
    writeFileSync(ppm, Buffer.concat([Buffer.from('P6\n640 480\n255\n'), Buffer.from(rgb, 'base64')]));
    const zuege = execFileSync('python3', [join(QUELLE, 'tests/xvfb/bild.py'), 'brett', ppm, '0', '0',
                                            join(HOST, 'bin/steine1.bmp'), join(HOST, 'bin/level1.txt')],
                               { encoding: 'utf8', env: { ...process.env, ...FORMULARE } });
    rmSync(ppm);
    const paar = zuege.split('\n').find((z) => z.startsWith('paar '));
    if (!paar) throw new Error(`no matching pair found on the frame read as the board: ${zuege}`);
    const [x1, y1, x2, y2] = paar.split(' ').slice(1).map(Number);
    await schritt(x1, y1);
    await seite.evaluate(() => { window.zaehlen = true; });
    // The animation lasts 1.26 s; counted until it has shown no frame for half a second.
    const anfang = Date.now();
    await schritt(x2, y2, 500);
    if (Date.now() - anfang < 1800) await ruhig(Math.max(500, 1800 - (Date.now() - anfang)));
    const [puts, bilder] = await seite.evaluate(() => { window.zaehlen = false; return [window.puts, window.bilder]; });
    ergebnis.push(`match animation: ${puts} canvas puts for ${bilder} frames (${(puts / bilder).toFixed(2)} a frame); ` +
                  `target 1: ${ziel(puts === bilder)}`);
    await schritt(...punkt('SPIEL_ENDE'));
    await schritt(...punkt('TASTE_T'));
    await schritt(...punkt('HSEINGABE_OK'));
    const dateien = mitNetz(await seitenDateien(seite), await netz());
    const summe = (k, f = () => true) => dateien.filter(f).reduce((s, e) => s + e[k], 0);
    const art = (p) => (/\.wasm$|mahjong\.[0-9a-f]+\.js$/.test(p) ? 'program'
      : /\.webp$/.test(p) ? 'pictures' : /\.(flac|wav)$/.test(p) ? 'sounds'
        : /\.ttf$/.test(p) ? 'fonts' : 'page and rest');
    const teile = ['program', 'pictures', 'sounds', 'fonts', 'page and rest']
      .map((a) => `${a} ${mb(summe(1, (e) => art(e[0]) === a))}`).join(', ');
    const gesamt = summe(1);
    ergebnis.push(`transferred by a first game (to the list): ${mb(gesamt)} (${teile}); ` +
                  `${mb(summe(2))} unpacked; target 1.5 MB: ${ziel(gesamt < 1.5e6)}`);
    const alles = await seite.evaluate(() => Module.mahjongInhalt.dateien.reduce((s, d) => s + d.bytes, 0));
    ergebnis.push(`the build's data in all: ${mb(alles)} (pictures, sounds, fonts, layouts, list), as served before gzip`);

    // --- A press on the board to the changed canvas: layout 1 again; from the mouse event's
    // time stamp to the end of the frame's put.
    await schritt(...punkt('HS_SCHLIESSEN'));
    await schritt(500, 430);
    await schritt(...punkt('AUSWAHL_LEVEL1'));
    await seite.evaluate(() => {
      window.eingaben = [];
      for (const a of ['mousedown', 'mouseup']) {
        document.addEventListener(a, (e) => { window.eingaben.push(e.timeStamp); }, { capture: true });
      }
    });
    // Two free tiles that do not match: the first press marks one, a press on the other is
    // held as a pending pick, a second press there clears both; the first and the third
    // change the canvas.
    const [u1x, u1y, u2x, u2y] = zuege.split('\n').find((z) => z.startsWith('unpassend ')).split(' ').slice(1).map(Number);
    const drueckeUndMiss = async (x, y) => {
      const vorher = await seite.evaluate(() => Module.mahjongBilder);
      await seite.mouse.move(...lage(x, y));
      await seite.mouse.down();
      await seite.mouse.up();
      await seite.waitForFunction((n) => Module.mahjongBilder > n, vorher);
      return seite.evaluate(() => {
        const bild = Module.mahjongLetztesBild;
        const davor = window.eingaben.filter((t) => t <= bild);
        window.eingaben = [];
        return bild - Math.max(...davor);
      });
    };
    const druck = [];
    for (let i = 0; i < 10; ++i) {
      druck.push(await drueckeUndMiss(u1x, u1y));
      await pause(100);
      // This press changes nothing on the screen: it is waited for by the time.
      await seite.mouse.click(...lage(u2x, u2y));
      await pause(200);
      await seite.evaluate(() => { window.eingaben = []; });
      druck.push(await drueckeUndMiss(u2x, u2y));
      await pause(100);
    }
    ergebnis.push(`press on the board to the changed canvas: median ${median(druck).toFixed(2)} ms, ` +
                  `max ${Math.max(...druck).toFixed(2)} ms (20 presses: a mark, and the press that clears it, in turn)`);

    // --- Idle: the board and the title for 5 s each, nothing pressed.
    const cdp = await browser.kontext.newCDPSession(seite);
    await cdp.send('Performance.enable');
    const skriptzeit = async () => (await cdp.send('Performance.getMetrics')).metrics
      .find((x) => x.name === 'ScriptDuration').value * 1000;
    await seite.evaluate(() => {
      window.rafAufrufe = 0;
      const raf = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (f) => { ++window.rafAufrufe; return raf(f); };
    });
    for (const [wo, vorbereiten] of [['board', null], ['title', () => schritt(...punkt('SPIEL_ENDE'))]]) {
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
  }
} finally {
  server.beende();
}
ergebnis.push(`load average at the end: ${last()}`);
for (const z of ergebnis) console.log(z);
