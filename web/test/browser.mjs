// The browser build in headless Chromium (make web-test, part of make test): the whole road of a
// game with the list kept across a reload, the canvas against the desktop's headless frames,
// a missing picture and a browser without storage. Each case gets a fresh browser profile.
// Aufruf: node browser.mjs BUILD_WEB BUILD [FALL...]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { leinwandRgb, starteBrowser, starteServer, warteAufBilder } from './seite.mjs';

const [webArg = 'build-web', hostArg = 'build', ...nurFaelle] = process.argv.slice(2);
const WEB = resolve(webArg);
const HOST = resolve(hostArg);
const QUELLE = resolve(fileURLToPath(import.meta.url), '../../..');
const BILDPY = join(QUELLE, 'tests/xvfb/bild.py');
const DATEN = join(HOST, 'bin');
const ARBEIT = mkdtempSync(join(tmpdir(), 'mahjong-web-'));
// The fixed time of day of every deal (ms since midnight), on the page and on the desktop.
const TAGESZEIT = 36000000;

class Fehlschlag extends Error {}
const pruefe = (bed, text) => { if (!bed) throw new Fehlschlag(text); };
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// The canvas as a PPM file for the picture checks that the desktop's window tests use.
async function schnappe(seite, name) {
  const rgb = await leinwandRgb(seite);
  const datei = join(ARBEIT, name + '.ppm');
  writeFileSync(datei, Buffer.concat([Buffer.from('P6\n640 480\n255\n'), rgb]));
  return datei;
}
// The board grid and the hot spots from the screen definitions, as the window tests take them.
const FORMULARE = Object.fromEntries(
  execFileSync(join(HOST, 'tools/formulare'), { encoding: 'utf8' }).split('\n')
    .map((z) => z.match(/^([A-Z0-9_]+)="?([^"]*)"?$/)).filter(Boolean).map((m) => [m[1], m[2]]));
const bild = (...args) => execFileSync('python3', [BILDPY, ...args.map(String)],
                                      { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'],
                                        env: { ...process.env, ...FORMULARE } });
const bildGelingt = (...args) => {
  try { bild(...args); return true; } catch { return false; }
};

const bilder = (seite) => seite.evaluate(() => Module.mahjongBilder || 0);

// Waits until the program has shown a new frame and then holds still for a moment.
async function warteRuhig(seite, vorher) {
  await seite.waitForFunction((n) => (Module.mahjongBilder || 0) > n, vorher, { timeout: 10000 });
  for (let n = await bilder(seite); ; ) {
    await pause(150);
    const m = await bilder(seite);
    if (m === n) return;
    n = m;
  }
}

async function druecke(seite, x, y) {
  const box = await seite.locator('#leinwand').boundingBox();
  await seite.mouse.click(box.x + (x + 0.5) * box.width / 640, box.y + (y + 0.5) * box.height / 480);
}

// A click that must change the screen; its frame is kept as <name>.ppm.
async function schritt(seite, name, x, y) {
  const n = await bilder(seite);
  await druecke(seite, x, y);
  await warteRuhig(seite, n);
  return schnappe(seite, name);
}

// A click that must change nothing on the screen.
async function bleibt(seite, name, vorher, x, y) {
  await druecke(seite, x, y);
  await pause(300);
  const datei = await schnappe(seite, name);
  pruefe(readFileSync(datei).equals(readFileSync(vorher)), `${name}: the screen changed`);
  return datei;
}

async function oeffne(kontext, anhang = '') {
  const seite = await kontext.newPage();
  seite.on('pageerror', (f) => console.error('  page error: ' + f.message));
  if (process.env.MAHJONG_KONSOLE) seite.on('console', (m) => console.error('  console: ' + m.text()));
  await seite.goto(`${server.adresse}?tageszeit=${TAGESZEIT}${anhang}`);
  await warteAufBilder(seite, 1);
  await pause(200);
  return seite;
}

async function fehlerText(seite) {
  await seite.waitForSelector('#fehlerbox[open]', { timeout: 10000 });
  return seite.locator('#fehlertext').textContent();
}

// Pixels that differ between two RGB frames outside the given rectangles.
function unterschiede(a, b, aussparen) {
  let n = 0;
  for (let y = 0; y < 480; ++y) {
    for (let x = 0; x < 640; ++x) {
      if (aussparen.some(([l, o, w, h]) => x >= l && x < l + w && y >= o && y < o + h)) continue;
      const i = 3 * (y * 640 + x);
      if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++n;
    }
  }
  return n;
}

// Title -> chooser -> layout 1, and what the board offers, read from its faces.
async function brett(seite) {
  const titel = await schnappe(seite, 'titel');
  const auswahl = await schritt(seite, 'auswahl', 500, 430);
  pruefe(!readFileSync(auswahl).equals(readFileSync(titel)), 'no chooser');
  const datei = await schritt(seite, 'brett', 112, 112);
  const zuege = bild('brett', datei, 0, 0, join(DATEN, 'steine1.bmp'), join(DATEN, 'level1.txt'));
  const zeile = (art) => {
    const z = zuege.split('\n').find((l) => l.startsWith(art + ' '));
    pruefe(z, `no "${art}" on the board: ${zuege}`);
    return z.split(' ').slice(1).map(Number);
  };
  return { titel, datei, paar: zeile('paar'), unpassend: zeile('unpassend'), blockiert: zeile('blockiert') };
}

// The canvas on the page: its box, and whether the turning hint shows.
const leinwandLage = (seite) => seite.evaluate(() => {
  const r = document.getElementById('leinwand').getBoundingClientRect();
  return { x: r.x, y: r.y, breite: r.width, hoehe: r.height, innenB: innerWidth, innenH: innerHeight,
           drehen: !document.getElementById('drehen').hidden };
});

// The canvas fills at least 90 % of the page's limiting side, aspect kept, centred.
function pruefeGefuellt(lage, wo) {
  const anteil = Math.max(lage.breite / lage.innenB, lage.hoehe / lage.innenH);
  pruefe(anteil >= 0.9, `${wo}: the canvas covers ${(anteil * 100).toFixed(1)} % of the limiting side`);
  pruefe(Math.abs(lage.breite * 480 - lage.hoehe * 640) <= 640, `${wo}: aspect not kept: ${lage.breite}x${lage.hoehe}`);
  pruefe(Math.abs(lage.x * 2 + lage.breite - lage.innenB) <= 2 && Math.abs(lage.y * 2 + lage.hoehe - lage.innenH) <= 2,
         `${wo}: not centred: ${JSON.stringify(lage)}`);
}

// A free tile on layout 1 marked by a press (or a tap) at its centre: the red frame around it.
async function markiereFrei(seite, tippe) {
  const lage = await brett(seite);
  const [ux1, uy1] = lage.unpassend;
  const n = await bilder(seite);
  if (tippe) {
    const box = await seite.locator('#leinwand').boundingBox();
    await seite.touchscreen.tap(box.x + (ux1 + 0.5) * box.width / 640, box.y + (uy1 + 0.5) * box.height / 480);
  } else {
    await druecke(seite, ux1, uy1);
  }
  await warteRuhig(seite, n);
  const marke = await schnappe(seite, 'marke');
  pruefe(bildGelingt('rahmen', lage.datei, marke, 0, 0, ux1 - 20, uy1 - 25), 'no red frame on the tile pressed');
}

const faelle = {
  // Title, chooser, layout 1, a refused blocked tile, a mark, a refused pick, a matched pair
  // with its animation, help and back, the end with points, a name with an umlaut on the
  // on-screen keyboard, OK, the list; after a reload the list still holds the entry, and T on
  // the title opens the name entry.
  async spielweg(kontext) {
    const seite = await oeffne(kontext);
    const lage = await brett(seite);
    const titel = lage.titel, brett1 = lage.datei;
    pruefe(bildGelingt('gleich', titel, 0, 0, join(DATEN, 'titelbild.bmp'), 0, 0, 0, 0, 640, 480),
           'the title screen does not show titelbild.bmp');
    pruefe(bildGelingt('gleich', brett1, 0, 0, join(DATEN, 'hg1.bmp'), 0, 0, 0, 470, 12, 10),
           'the board background is not hg1.bmp');
    const [px1, py1, px2, py2, z1, s1, z2, s2] = lage.paar;
    const [ux1, uy1, ux2, uy2] = lage.unpassend;
    const [bx, by] = lage.blockiert;

    await bleibt(seite, 'blockiert', brett1, bx, by);
    const marke = await schritt(seite, 'marke', ux1, uy1);
    pruefe(bildGelingt('rahmen', brett1, marke, 0, 0, ux1 - 20, uy1 - 25), 'no red frame on the mark');
    await bleibt(seite, 'zweiter', marke, ux2, uy2);
    const ohne = await schritt(seite, 'ohne', ux2, uy2);
    pruefe(readFileSync(ohne).equals(readFileSync(brett1)), 'the mark did not go after the refused pick');

    await schritt(seite, 'paar1', px1, py1);
    await druecke(seite, px2, py2);
    const anfang = Date.now();
    const ax1 = s1 * 40 + 43, ay1 = z1 * 50 + 50, ax2 = s2 * 40 + 43, ay2 = z2 * 50 + 50;
    // Frames are taken while it plays and checked afterwards: the check is slower than a frame.
    const laufend = [];
    for (let i = 0; Date.now() - anfang < 1100; ++i) laufend.push(await schnappe(seite, 'anim' + i));
    const gesehen = laufend.some((datei) => bildGelingt('kaesten', datei, 0, 0, ax1, ay1, ax2, ay2));
    pruefe(gesehen, 'no animation boxes seen');
    await pause(Math.max(0, 1600 - (Date.now() - anfang)));
    const nachher = await schnappe(seite, 'nachher');
    pruefe(bildGelingt('kaesten', nachher, 0, 0, ax1, ay1, ax2, ay2, 'weg'), 'the animation boxes stayed');

    const hilfe = await schritt(seite, 'hilfe', 384 + 50, 6 + 20);
    pruefe(bildGelingt('gleich', hilfe, 0, 0, join(DATEN, 'sand.bmp'), 0, 0, 0, 470, 12, 10),
           'the help screen does not show sand.bmp');
    const zurueck = await schritt(seite, 'zurueck', 268 + 40, 412 + 30);
    pruefe(readFileSync(zurueck).equals(readFileSync(nachher)), 'the board changed behind the help screen');

    const eingabe = await schritt(seite, 'eingabe', 520 + 50, 6 + 20);
    pruefe(bildGelingt('gleich', eingabe, 0, 0, join(DATEN, 'hseingabe.bmp'), 0, 0, 0, 0, 640, 100),
           'the name entry screen does not show hseingabe.bmp');
    for (const [x, y] of [[236, 223], [132, 223], [108, 290], [236, 223], [546, 223]]) {
      await schritt(seite, 'taste', x, y);  // T E S T Ü
    }
    const name = await schnappe(seite, 'name');
    const rot = Number(bild('farbe', name, 0, 0, '255,0,0', 112, 176, 416, 24));
    pruefe(rot > 30, `no red name in the label (${rot} pixels)`);
    const liste = await schritt(seite, 'liste', 536 + 30, 400 + 30);
    // Row 1's name: from the name column to 5 pixels before the scores.
    const links = Number(FORMULARE.HS_SPALTE_NAME), oben = Number(FORMULARE.HS_ZEILEN_OBEN);
    const breite = Number(FORMULARE.HS_SPALTE_PUNKTE) - 5 - links;
    const weiss = Number(bild('weiss', liste, 0, 0, join(DATEN, 'hs.bmp'), links, oben, breite, 25));
    pruefe(weiss > 20, `no white name text in row 1 of the list (${weiss} pixels)`);
    await seite.waitForFunction(() => Module.mahjongGesichert >= 1, null, { timeout: 10000 });

    await seite.reload();
    await warteAufBilder(seite, 1);
    await pause(200);
    // The list restored from the browser's storage holds the name (Windows-1252) and points.
    const zeilen = await seite.evaluate(() =>
      Array.from(Module.FS.readFile('/spiel/HISCORE.LST')).map((b) => String.fromCharCode(b)).join('')
        .split('\r\n'));
    pruefe(zeilen[0] === 'TEST\xDC', `name on rank 1: ${JSON.stringify(zeilen[0])}`);
    pruefe(Number(zeilen[1]) >= 100, `points on rank 1: ${zeilen[1]}`);
    pruefe(zeilen.length === 31, `lines in HISCORE.LST: ${zeilen.length - 1}`);
    const liste2 = await schritt(seite, 'liste2', 87 + 200, 272 + 30);
    pruefe(readFileSync(liste2).equals(readFileSync(liste)), 'the list after the reload differs');
    // Back on the title, the key T opens the name entry, as on the desktop.
    await schritt(seite, 'titel2', 536 + 40, 400 + 30);
    const n = await bilder(seite);
    await seite.keyboard.press('t');
    await warteRuhig(seite, n);
    pruefe(bildGelingt('gleich', await schnappe(seite, 'taste_t'), 0, 0, join(DATEN, 'hseingabe.bmp'),
                       0, 0, 0, 0, 640, 100), 'the key T did not open the name entry');
    await seite.close();
  },

  // The title and a dealt board equal the desktop's headless frames of the same deal, except
  // in the text labels' cells; the canvas scaled by two.
  async bildvergleich(kontext) {
    execFileSync(join(HOST, 'tools/web_referenz'), [DATEN + '/', String(TAGESZEIT), ARBEIT + '/'],
                 { env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
    const referenz = (name) => ({
      rgb: readFileSync(join(ARBEIT, name + '.rgb')),
      text: readFileSync(join(ARBEIT, name + '.text'), 'utf8').split('\n').filter(Boolean)
        .map((z) => z.split(' ').map(Number)),
    });
    const seite = await oeffne(kontext);
    // On a larger window the canvas grows to fit (here exactly twice), and presses still land
    // on the frame's pixels.
    await seite.setViewportSize({ width: 1280, height: 960 });
    await seite.waitForFunction(() => document.getElementById('leinwand').getBoundingClientRect().width === 1280);
    const box = await seite.locator('#leinwand').boundingBox();
    pruefe(box.width === 1280 && box.height === 960, `canvas at ${box.width}x${box.height}, not 1280x960`);
    for (const [name, x, y] of [['titel'], ['auswahl', 500, 430], ['brett', 112, 112]]) {
      if (x !== undefined) await schritt(seite, name, x, y);
      if (name === 'auswahl') continue;
      const r = referenz(name);
      const n = unterschiede(await leinwandRgb(seite), r.rgb, r.text);
      pruefe(n === 0, `${name}: ${n} pixels differ from the desktop's frame`);
    }
    await seite.close();
  },

  // A picture missing from the served data: the German error dialog, OK, the game goes on.
  async bildfehlt(kontext) {
    await kontext.route(/\/daten\/hg1\.[0-9a-f]+\.webp$/, (route) => route.fulfill({ status: 404 }));
    const seite = await oeffne(kontext);
    const n = await bilder(seite);
    await druecke(seite, 500, 430);
    await warteRuhig(seite, n);
    await druecke(seite, 112, 112);
    const text = await fehlerText(seite);
    pruefe(/^Datei \/spiel\/hg1\.bmp kann nicht geöffnet werden$/.test(text), `error text: ${text}`);
    const m = await bilder(seite);
    await seite.click('#fehlerok');
    await seite.waitForSelector('#fehlerbox:not([open])', { state: 'attached' });
    await warteRuhig(seite, m - 1);
    // The board is dealt and answers: the end plaque leads on to the name entry or the title.
    const brett = await schnappe(seite, 'brett_ohne_hg');
    const weiter = await schritt(seite, 'weiter', 520 + 50, 6 + 20);
    pruefe(!readFileSync(weiter).equals(readFileSync(brett)), 'the game did not go on');
    await seite.close();
  },

  // A browser that gives no storage: the save of the list fails with the platform's German
  // error at once, and the game goes on.
  async ohnespeicher(kontext) {
    await kontext.addInitScript(() => {
      Object.defineProperty(window, 'indexedDB', { get: () => undefined });
    });
    const seite = await oeffne(kontext);
    const [px1, py1, px2, py2] = (await brett(seite)).paar;
    await schritt(seite, 'paar1', px1, py1);
    await schritt(seite, 'paar2', px2, py2);
    await pause(1600);
    await schritt(seite, 'eingabe', 520 + 50, 6 + 20);
    await schritt(seite, 'taste', 236, 223);
    await druecke(seite, 536 + 30, 400 + 30);
    const text = await fehlerText(seite);
    pruefe(text === 'Zugriff verweigert', `error text: ${text}`);
    await seite.click('#fehlerok');
    await seite.waitForSelector('#fehlerbox:not([open])', { state: 'attached' });
    await pause(300);
    await pause(300);
    const nachher = await schnappe(seite, 'nach_fehler');
    const weiter = await schritt(seite, 'weiter', 536 + 30, 400 + 30);
    pruefe(!readFileSync(weiter).equals(readFileSync(nachher)), 'the game did not go on');
    await seite.close();
  },

  // A maximised desktop browser and a laptop's: the canvas fits the page, and a press on a
  // tile marks it.
  async passend(kontext) {
    const seite = await oeffne(kontext);
    for (const [breite, hoehe] of [[1920, 947], [1366, 657]]) {
      await seite.setViewportSize({ width: breite, height: hoehe });
      await seite.waitForFunction((b) => document.getElementById('leinwand').getBoundingClientRect().width > b,
                                  breite / 2);
      const lage = await leinwandLage(seite);
      pruefeGefuellt(lage, `${breite}x${hoehe}`);
      pruefe(!lage.drehen, `${breite}x${hoehe}: the turning hint shows`);
    }
    await markiereFrei(seite, false);
    await seite.close();
  },

  // A phone held sideways (844x390, three device pixels each, touch): the canvas fills the
  // height, a tap marks a tile; held upright it asks to be turned, the game behind it going on.
  handy: Object.assign(async (kontext) => {
    const seite = await oeffne(kontext);
    const quer = await leinwandLage(seite);
    pruefeGefuellt(quer, '844x390');
    pruefe(!quer.drehen, 'held sideways: the turning hint shows');
    await markiereFrei(seite, true);
    await seite.setViewportSize({ width: 390, height: 844 });
    await seite.waitForFunction(() => !document.getElementById('drehen').hidden);
    const hoch = await leinwandLage(seite);
    pruefe(hoch.breite > 0 && hoch.breite <= 390, `held upright: the canvas is ${hoch.breite} wide`);
    pruefe(await seite.locator('#drehen').isVisible(), 'held upright: no turning hint');
    await seite.setViewportSize({ width: 844, height: 390 });
    await seite.waitForFunction(() => document.getElementById('drehen').hidden);
    await seite.close();
  }, { geraet: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true } }),
};

const server = await starteServer(join(WEB, 'seite'));
let fehler = 0;
try {
  for (const [name, fall] of Object.entries(faelle)) {
    if (nurFaelle.length && !nurFaelle.includes(name)) continue;
    const browser = await starteBrowser(fall.geraet);
    try {
      await fall(browser.kontext);
      console.log(`ok   ${name}`);
    } catch (f) {
      ++fehler;
      console.log(`FAIL ${name}: ${f instanceof Fehlschlag ? f.message : f.stack}`);
    } finally {
      await browser.beende();
    }
  }
} finally {
  server.beende();
}
if (fehler) {
  console.log(`kept for inspection: ${ARBEIT}`);
} else {
  rmSync(ARBEIT, { recursive: true, force: true });
}
process.exit(fehler ? 1 : 0);
