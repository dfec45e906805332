// The browser build in headless Chromium (make web-test, part of make test): the whole road of a
// game with the list kept across a reload, the canvas against the desktop's headless frames,
// a missing picture and a browser without storage. Each case gets a fresh browser profile.
// Aufruf: node browser.mjs BUILD_WEB BUILD [FALL...]
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { lesePng, leinwandRgb, starteBrowser, starteServer, warteAufBilder } from './seite.mjs';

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
async function brett(seite, vor = '') {
  const titel = await schnappe(seite, vor + 'titel');
  const auswahl = await schritt(seite, vor + 'auswahl', 500, 430);
  pruefe(!readFileSync(auswahl).equals(readFileSync(titel)), 'no chooser');
  const datei = await schritt(seite, vor + 'brett', 112, 112);
  return { titel, datei, ...zuegeAuf(datei) };
}

// What layout 1's board in the frame file offers, read from its faces.
function zuegeAuf(datei) {
  const zuege = bild('brett', datei, 0, 0, join(DATEN, 'steine1.bmp'), join(DATEN, 'level1.txt'));
  const zeile = (art) => {
    const z = zuege.split('\n').find((l) => l.startsWith(art + ' '));
    pruefe(z, `no "${art}" on the board: ${zuege}`);
    return z.split(' ').slice(1).map(Number);
  };
  return { paar: zeile('paar'), unpassend: zeile('unpassend'), blockiert: zeile('blockiert') };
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

// What the player sees equals the desktop's scaler: a screenshot of the page at its device
// pixels against the program's frame scaled by web_referenz --skaliere to the canvas's size,
// within 2 levels a channel; the canvas where the desktop would put the frame on a screen of
// the page's device pixels, black around it. Returns the number of pixels compared.
async function pruefeScharf(seite, wo) {
  const lage = await seite.evaluate(() => {
    const l = document.getElementById('leinwand'), r = l.getBoundingClientRect();
    const dpr = devicePixelRatio;
    return { dpr, x: Math.round(r.left * dpr), y: Math.round(r.top * dpr), b: l.width, h: l.height,
             fb: Math.round(innerWidth * dpr), fh: Math.round(innerHeight * dpr) };
  });
  const platz = bild('platz', lage.fb, lage.fh).trim();
  pruefe(platz === `${lage.x} ${lage.y} ${lage.b} ${lage.h}`,
         `${wo}: the canvas is ${lage.b}x${lage.h} at ${lage.x},${lage.y}, not at ${platz}`);
  const schirm = lesePng(await seite.screenshot());
  pruefe(schirm.breite === lage.fb && schirm.hoehe === lage.fh,
         `${wo}: the screenshot is ${schirm.breite}x${schirm.hoehe}, not ${lage.fb}x${lage.fh}`);
  const soll = execFileSync(join(HOST, 'tools/web_referenz'), ['--skaliere', lage.b, lage.h].map(String),
                            { input: await leinwandRgb(seite), maxBuffer: 1 << 28 });
  let falsch = 0, groesste = 0, beispiel = '';
  for (let y = 0; y < lage.fh; ++y) {
    for (let x = 0; x < lage.fb; ++x) {
      const i = 3 * (y * lage.fb + x);
      const drin = x >= lage.x && x < lage.x + lage.b && y >= lage.y && y < lage.y + lage.h;
      const j = 3 * ((y - lage.y) * lage.b + (x - lage.x));
      for (let k = 0; k < 3; ++k) {
        const d = Math.abs(schirm.rgb[i + k] - (drin ? soll[j + k] : 0));
        groesste = Math.max(groesste, d);
        if (d > 2) {
          if (!falsch) beispiel = `${x},${y}: ${[...schirm.rgb.subarray(i, i + 3)]}`;
          ++falsch;
          break;
        }
      }
    }
  }
  pruefe(falsch === 0, `${wo}: ${falsch} screen pixels differ from the scaled frame by more than 2 levels ` +
                       `(largest ${groesste}; first at ${beispiel})`);
  return lage.b * lage.h;
}

// The page's size set, and the canvas fitted to it and drawn anew.
async function setzeGroesse(seite, breite, hoehe) {
  if (await seite.evaluate(([b, h]) => innerWidth === b && innerHeight === h, [breite, hoehe])) return;
  const n = await bilder(seite);
  await seite.setViewportSize({ width: breite, height: hoehe });
  await seite.waitForFunction(([b, h]) => innerWidth === b && innerHeight === h, [breite, hoehe]);
  await warteRuhig(seite, n);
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


// A 24-bit BMP's pixels as RGB rows top-down, whichever way its rows are stored.
function bmpPixel(d) {
  const anfang = d.readUInt32LE(10), breite = d.readInt32LE(18), roh = d.readInt32LE(22);
  const hoehe = Math.abs(roh), zeile = (breite * 3 + 3) & ~3;
  pruefe(d.toString('latin1', 0, 2) === 'BM' && d.readUInt16LE(28) === 24, 'not a 24-bit BMP');
  const rgb = Buffer.alloc(breite * hoehe * 3);
  for (let y = 0; y < hoehe; ++y) {
    const q = anfang + (roh < 0 ? y : hoehe - 1 - y) * zeile;
    for (let x = 0; x < breite; ++x) {
      rgb[(y * breite + x) * 3] = d[q + x * 3 + 2];
      rgb[(y * breite + x) * 3 + 1] = d[q + x * 3 + 1];
      rgb[(y * breite + x) * 3 + 2] = d[q + x * 3];
    }
  }
  return { breite, hoehe, rgb };
}

// The samples a channel of a PCM wave file holds.
function wavProben(d) {
  let kanaele = 1, bits = 16;
  for (let i = 12; i + 8 <= d.length; i += 8 + d.readUInt32LE(i + 4) + (d.readUInt32LE(i + 4) & 1)) {
    const art = d.toString('latin1', i, i + 4);
    if (art === 'fmt ') { kanaele = d.readUInt16LE(i + 10); bits = d.readUInt16LE(i + 22); }
    if (art === 'data') return d.readUInt32LE(i + 4) / (kanaele * bits / 8);
  }
  return -1;
}

// A hot spot's or key's centre from the screen definitions.
const punkt = (name) => FORMULARE[name].split(' ').map(Number);

// The matching pair taken on layout 1: the animation's boxes show while it plays.
async function nimmPaar(seite, lage, vor = '') {
  const [px1, py1, px2, py2, z1, s1, z2, s2] = lage.paar;
  await schritt(seite, vor + 'paar1', px1, py1);
  await druecke(seite, px2, py2);
  const anfang = Date.now();
  const ax1 = s1 * 40 + 43, ay1 = z1 * 50 + 50, ax2 = s2 * 40 + 43, ay2 = z2 * 50 + 50;
  const laufend = [];
  for (let i = 0; Date.now() - anfang < 1100; ++i) laufend.push(await schnappe(seite, vor + 'anim' + i));
  pruefe(laufend.some((datei) => bildGelingt('kaesten', datei, 0, 0, ax1, ay1, ax2, ay2)),
         'no animation boxes seen: the pair was not taken');
  await pause(Math.max(0, 1600 - (Date.now() - anfang)));
}

// From the title to the name entry with the name typed: layout 1, one pair, "Ende".
async function bisZumNamen(seite, name, vor = '') {
  const [px1, py1, px2, py2] = (await brett(seite, vor)).paar;
  await schritt(seite, vor + 'paar1', px1, py1);
  await schritt(seite, vor + 'paar2', px2, py2);
  await pause(1600);
  await schritt(seite, vor + 'eingabe', ...punkt('SPIEL_ENDE'));
  for (const b of name) await schritt(seite, vor + 'taste', ...punkt('TASTE_' + (b === '\xDC' ? 'UE' : b)));
}

// The list in the page's file system, as lines, and the names of its entries.
const listenZeilen = (seite) => seite.evaluate(() =>
  Array.from(Module.FS.readFile('/spiel/HISCORE.LST')).map((b) => String.fromCharCode(b)).join('')
    .split('\r\n'));
const namen = (zeilen) => zeilen.filter((z, i) => i % 3 === 0 && i + 2 < zeilen.length && z !== '---');
const gleicheMenge = (a, b) => a.length === b.length && [...a].sort().join('|') === [...b].sort().join('|');

// The accessibility tree as a screen reader gets it: the canvas's name, the dialog's
// description.
async function zugaenglich(seite) {
  const cdp = await seite.context().newCDPSession(seite);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const rolle = (r) => nodes.find((n) => n.role && n.role.value === r && !n.ignored);
  const bild = rolle('image') || rolle('img'), dialog = rolle('dialog');
  return { bild: bild && bild.name ? bild.name.value : null,
           dialog: dialog && dialog.description ? dialog.description.value : null };
}

// The page's service worker is active and controls the page, its files kept.
async function warteAufWorker(seite) {
  await bisWahr(seite, async () => {
    const r = await navigator.serviceWorker.getRegistration();
    return !!(r && r.active && r.active.state === 'activated' && navigator.serviceWorker.controller);
  });
}

// The kept title pictures (the cases behalten and behalten_ohne_worker).
async function behalten(kontext, ohneWorker) {
  if (ohneWorker) await kontext.addInitScript(() => { delete window.OffscreenCanvas; });
  const vor = ohneWorker ? 'ohne_worker_' : '';
  const seite = await oeffne(kontext);
  pruefe((await seite.evaluate(() => typeof OffscreenCanvas)) === (ohneWorker ? 'undefined' : 'function'),
         'OffscreenCanvas is not as the case needs it');
  await warteAufWorker(seite);
  await seite.waitForFunction(() => Module.mahjongBehalten !== undefined);
  pruefe(await seite.evaluate(() => Module.mahjongBehalten), 'the title\'s pictures were not kept');
  const vorne = await seite.evaluate(() => Module.mahjongInhalt.dateien
    .filter((d) => d.gruppe === 0 && d.art === 'bild').map((d) => d.pfad));
  pruefe(vorne.includes('/spiel/titelbild.bmp'), `the title's pictures: ${vorne.join(', ')}`);
  const besuch = async (name) => {
    await seite.reload();
    await warteAufBilder(seite, 1);
    await pause(200);
    const titel = await schnappe(seite, name);
    pruefe(bildGelingt('gleich', titel, 0, 0, join(DATEN, 'titelbild.bmp'), 0, 0, 0, 0, 640, 480),
           `${name}: the title screen does not show titelbild.bmp`);
    return seite.evaluate(() => Module.mahjongAusBehalten);
  };
  const aus = await besuch(vor + 'titel_behalten');
  pruefe(gleicheMenge(aus, vorne), `taken as kept: ${aus.join(', ')}; the title's pictures: ${vorne.join(', ')}`);
  // The kept title picture cut short by a byte.
  const gekuerzt = await seite.evaluate(async () => {
    const c = await caches.open('mahjong-' + Module.mahjongInhalt.schluessel);
    const k = (await c.keys()).find((r) => /\/\.bmp\/titelbild\./.test(r.url));
    if (!k) return false;
    const b = await (await c.match(k)).arrayBuffer();
    await c.put(k, new Response(b.slice(0, b.byteLength - 1)));
    return true;
  });
  pruefe(gekuerzt, 'no kept title picture');
  const danach = await besuch(vor + 'titel_behalten_kaputt');
  pruefe(!danach.includes('/spiel/titelbild.bmp'), 'a damaged kept title picture was taken');
  await seite.waitForFunction(() => Module.mahjongBehalten !== undefined);
  pruefe(await seite.evaluate(() => Module.mahjongBehalten), 'the title picture was not kept anew');
  const wieder = await besuch(vor + 'titel_behalten_neu');
  pruefe(wieder.includes('/spiel/titelbild.bmp'), 'the title picture kept anew was not taken');
  await seite.close();
}

// Polls an asynchronous condition on the page (waitForFunction takes no promise) for up to 30 s.
async function bisWahr(seite, f, arg, ms = 30000) {
  for (const ende = Date.now() + ms; Date.now() < ende; await pause(200)) {
    if (await seite.evaluate(f, arg)) return;
  }
  throw new Fehlschlag('timed out: ' + f.toString().slice(0, 120));
}

// A build of the page from the data directory daten, laid out in ARBEIT/name as make web does
// (web/seite.py from the sources, the program of the build under test).
function legeStandAn(name, daten) {
  const ziel = join(ARBEIT, name);
  execFileSync('python3', [join(QUELLE, 'web/seite.py'), '--quelle', join(QUELLE, 'web'),
                           '--programm', WEB, '--daten', daten, '--getragen', join(HOST, 'getragen'),
                           '--schriften', '/usr/share/fonts/truetype/liberation2',
                           '--liste', join(WEB, 'stapel/HISCORE.LST'),
                           '--symbole', join(DATEN, 'symbole/web'), '--cache', join(WEB, 'umgewandelt'),
                           '--ziel', ziel], { stdio: 'ignore' });
  return ziel;
}

// The caches of the page's origin, by name, each with the paths it holds below the page.
const cacheInhalt = (seite) => seite.evaluate(async () => {
  const alle = {};
  for (const name of await caches.keys()) {
    const c = await caches.open(name);
    alle[name] = (await c.keys()).map((r) => new URL(r.url, location.href).href.slice(
      new URL('./', location.href).href.length));
  }
  return alle;
});

// Stores a record of the given kind where the page keeps its list: mode 0, the contents as a
// Blob, a directory; the first two hold the list alt.
const legeKaputt = (seite, art, alt) => seite.evaluate(async ({ art, alt }) => {
  const db = await new Promise((gut, schlecht) => {
    const a = indexedDB.open('/speicher');
    a.onsuccess = () => gut(a.result);
    a.onerror = () => schlecht(a.error);
  });
  const bytes = new Uint8Array([...alt].map((c) => c.charCodeAt(0)));
  const satz = art === 'modus0' ? { timestamp: new Date(), mode: 0, contents: bytes }
    : art === 'blob' ? { timestamp: new Date(), mode: 0x81b6, contents: new Blob([bytes]) }
      : { timestamp: new Date(), mode: 0x41ed };
  await new Promise((gut, schlecht) => {
    const t = db.transaction('FILE_DATA', 'readwrite');
    t.objectStore('FILE_DATA').put(satz, '/speicher/HISCORE.LST');
    t.oncomplete = gut;
    t.onerror = () => schlecht(t.error);
  });
  db.close();
}, { art, alt });

// Stores the text (bytes 0-255) as a regular file's record under the key, as the page stores
// its lists.
const legeDatei = (seite, schluessel, text) => seite.evaluate(async ({ schluessel, text }) => {
  const db = await new Promise((gut, schlecht) => {
    const a = indexedDB.open('/speicher');
    a.onsuccess = () => gut(a.result);
    a.onerror = () => schlecht(a.error);
  });
  const satz = { timestamp: new Date(), mode: 0x81b6, contents: Uint8Array.from(text, (c) => c.charCodeAt(0)) };
  await new Promise((gut, schlecht) => {
    const t = db.transaction('FILE_DATA', 'readwrite');
    t.objectStore('FILE_DATA').put(satz, schluessel);
    t.oncomplete = gut;
    t.onerror = () => schlecht(t.error);
  });
  db.close();
}, { schluessel, text });

// The stored records whose keys begin with praefix: key -> contents as text (null where the
// record is no regular file's).
const saetze = (seite, praefix) => seite.evaluate(async (praefix) => {
  const db = await new Promise((gut, schlecht) => {
    const a = indexedDB.open('/speicher');
    a.onsuccess = () => gut(a.result);
    a.onerror = () => schlecht(a.error);
  });
  const lager = db.transaction('FILE_DATA').objectStore('FILE_DATA');
  const bereich = IDBKeyRange.bound(praefix, praefix + '\uffff');
  const frage = (a) => new Promise((gut) => { a.onsuccess = () => gut(a.result); });
  const [schluessel, werte] = await Promise.all([frage(lager.getAllKeys(bereich)), frage(lager.getAll(bereich))]);
  db.close();
  return Object.fromEntries(schluessel.map((k, i) => [k, (werte[i].mode & 0xf000) === 0x8000 && werte[i].contents instanceof Uint8Array
    ? Array.from(werte[i].contents, (b) => String.fromCharCode(b)).join('') : null]));
}, praefix);

// The files in the program's data directory whose paths begin with praefix: path -> contents.
const dateienMit = (seite, praefix) => seite.evaluate((praefix) => {
  const verz = praefix.slice(0, praefix.lastIndexOf('/') + 1);
  return Object.fromEntries(Module.FS.readdir(verz).map((n) => verz + n).filter((p) => p.startsWith(praefix))
    .map((p) => [p, Array.from(Module.FS.readFile(p), (b) => String.fromCharCode(b)).join('')]));
}, praefix);

// The stored record is a regular file's, its contents bytes.
const satzGut = (seite) => seite.evaluate(async () => {
  const db = await new Promise((gut, schlecht) => {
    const a = indexedDB.open('/speicher');
    a.onsuccess = () => gut(a.result);
    a.onerror = () => schlecht(a.error);
  });
  const r = await new Promise((gut) => {
    const a = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/speicher/HISCORE.LST');
    a.onsuccess = () => gut(a.result);
  });
  db.close();
  return !!r && (r.mode & 0xf000) === 0x8000 && r.contents instanceof Uint8Array;
});

// Today's date as the desktop writes it under a locale whose short date is day.month.year
// (de_DE) or month/day/year (en_US), four-digit years both.
function heute(form) {
  const d = new Date();
  const z = (n) => String(n).padStart(2, '0');
  return form === 'tmj' ? `${z(d.getDate())}.${z(d.getMonth() + 1)}.${d.getFullYear()}`
    : `${z(d.getMonth() + 1)}/${z(d.getDate())}/${d.getFullYear()}`;
}
// Where the program keeps a list it could not read, and such a list: a score that is no number.
const BEISEITE = '/spiel/HISCORE.LST.unlesbar-';
const UNLESBAR = 'ALT\r\nviel\r\n01.01.26\r\n' + '---\r\n0\r\n00.00.00\r\n'.repeat(9);
const REPARATUR = 'Die Bestenliste im Speicher des Browsers war beschädigt und wurde ersetzt';
// A list holding one entry, ALT with 500 points, as an earlier game stored it.
const ALT = 'ALT\r\n500\r\n01.01.26\r\n' + '---\r\n0\r\n00.00.00\r\n'.repeat(9);

// The date of an entry in the page's language, and the canvas's label through the screens.
const sprache = (locale, form) => Object.assign(async (kontext) => {
  const seite = await oeffne(kontext);
  const namen = [];
  const merke = async () => namen.push((await zugaenglich(seite)).bild);
  await merke();
  await schritt(seite, 'auswahl', 500, 430);
  await merke();
  const [px1, py1, px2, py2] = zuegeAuf(await schritt(seite, 'brett', ...punkt('AUSWAHL_LEVEL1'))).paar;
  await merke();
  await schritt(seite, 'paar1', px1, py1);
  await schritt(seite, 'paar2', px2, py2);
  await pause(1600);
  await schritt(seite, 'hilfe', ...punkt('SPIEL_HILFE'));
  await merke();
  await schritt(seite, 'zurueck', 268 + 40, 412 + 30);
  await schritt(seite, 'eingabe', ...punkt('SPIEL_ENDE'));
  await merke();
  await schritt(seite, 'taste', ...punkt('TASTE_T'));
  await schritt(seite, 'liste', ...punkt('HSEINGABE_OK'));
  await merke();
  const soll = ['Mahjong: Titelbild', 'Mahjong: Auswahl des Spielfelds', 'Mahjong: Spielfeld', 'Mahjong: Hilfe',
                'Mahjong: Namenseingabe für die Bestenliste', 'Mahjong: Bestenliste'];
  pruefe(JSON.stringify(namen) === JSON.stringify(soll), `canvas labels: ${JSON.stringify(namen)}`);
  const zeilen = await listenZeilen(seite);
  pruefe(zeilen[0] === 'T' && zeilen[2] === heute(form),
         `${locale}: entry ${JSON.stringify(zeilen.slice(0, 3))}, date not ${heute(form)}`);
  await seite.close();
}, { geraet: { locale } });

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
    // The animation lasts 1.26 s; a busy machine may run the page's timers late, so the boxes
    // have until 5 s to go, looked at from 1.6 s on.
    await pause(Math.max(0, 1600 - (Date.now() - anfang)));
    let nachher = await schnappe(seite, 'nachher');
    while (!bildGelingt('kaesten', nachher, 0, 0, ax1, ay1, ax2, ay2, 'weg') && Date.now() - anfang < 5000) {
      await pause(100);
      nachher = await schnappe(seite, 'nachher');
    }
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

  // Chromium's installability check finds nothing missing; every icon the manifest names
  // loads at its declared size.
  async installierbar(kontext) {
    const seite = await oeffne(kontext);
    await warteAufWorker(seite);
    const cdp = await kontext.newCDPSession(seite);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    pruefe(installabilityErrors.length === 0, `installability: ${JSON.stringify(installabilityErrors)}`);
    const { errors } = await cdp.send('Page.getAppManifest');
    pruefe(errors.length === 0, `manifest: ${JSON.stringify(errors)}`);
    const symbole = await seite.evaluate(async () => {
      const adresse = document.querySelector('link[rel=manifest]').href;
      const m = await (await fetch(adresse)).json();
      return Promise.all(m.icons.map(async (i) => {
        const r = await fetch(new URL(i.src, adresse));
        const b = r.ok ? await createImageBitmap(await r.blob()) : null;
        return { soll: i.sizes, ist: b ? `${b.width}x${b.height}` : String(r.status) };
      }));
    });
    pruefe(symbole.length >= 2 && symbole.every((s) => s.soll === s.ist), `icons: ${JSON.stringify(symbole)}`);
    pruefe(symbole.some((s) => s.soll === '512x512') && symbole.some((s) => s.soll === '192x192'),
           `icons: ${JSON.stringify(symbole)}`);
    await seite.close();
  },

  // Loaded once, then without a network: a reload shows the title, a pair can be taken and
  // the help shows.
  async offline(kontext) {
    const seite = await oeffne(kontext);
    await warteAufWorker(seite);
    await kontext.setOffline(true);
    const ohneNetz = await seite.evaluate(() => fetch('https://127.0.0.1:9/').then(() => false, () => true));
    pruefe(ohneNetz, 'the network is still there');
    await seite.reload();
    await warteAufBilder(seite, 1);
    await pause(200);
    const titel = await schnappe(seite, 'titel_offline');
    pruefe(bildGelingt('gleich', titel, 0, 0, join(DATEN, 'titelbild.bmp'), 0, 0, 0, 0, 640, 480),
           'offline: the title screen does not show titelbild.bmp');
    // Chromium routes the files to the caches itself, past the worker (static routing).
    const wege = await seite.evaluate(() => performance.getEntriesByType('resource')
        .filter((e) => /\.(wasm|webp)$/.test(e.name) && 'workerMatchedSourceType' in e)
        .map((e) => e.workerMatchedSourceType));
    pruefe(wege.length > 0 && wege.every((w) => w === 'cache'), `offline: routes ${wege.join(' ')}`);
    await nimmPaar(seite, await brett(seite));
    // The help's sand, fetched only when asked for, comes from what the worker keeps.
    const hilfe = await schritt(seite, 'hilfe_offline', ...punkt('SPIEL_HILFE'));
    pruefe(bildGelingt('gleich', hilfe, 0, 0, join(DATEN, 'sand.bmp'), 0, 0, 0, 470, 12, 10),
           'offline: the help screen does not show sand.bmp');
    await seite.close();
  },

  // Where the worker keeps the build, the next visit takes the title's pictures as kept,
  // already decoded, and shows the same title; a kept picture that is no BMP of its size is
  // decoded again, and kept anew. The page's worker keeps them, or, in a browser without
  // OffscreenCanvas (no such worker), the page itself.
  behalten: (kontext) => behalten(kontext, false),
  behalten_ohne_worker: (kontext) => behalten(kontext, true),

  // Every picture the page lays into the program's file system has the desktop's pixels, every
  // cue decodes to the desktop's samples, and the program reads nothing before its title that
  // the page brings after it.
  async bilderdaten(kontext) {
    const seite = await kontext.newPage();
    await seite.addInitScript(() => {
      window.vorTitel = new Set();
      const warte = setInterval(() => {
        if (!window.Module || !Module.FS || !Module.FS.open) return;
        clearInterval(warte);
        // Every file the program read bytes of before its first frame.
        const lies = Module.FS.read;
        Module.FS.read = function (strom, ...rest) {
          const n = lies.call(this, strom, ...rest);
          if (n > 0 && !Module.mahjongBilder && strom.path) window.vorTitel.add(strom.path);
          return n;
        };
      }, 0);
    });
    await seite.goto(`${server.adresse}?tageszeit=${TAGESZEIT}`);
    await warteAufBilder(seite, 1);
    await seite.waitForFunction(() => Module.mahjongDatenDa === true);
    const { dateien, vorTitel } = await seite.evaluate(() => ({
      dateien: Module.mahjongInhalt.dateien.map((d) => ({ pfad: d.pfad, gruppe: d.gruppe })),
      vorTitel: [...window.vorTitel],
    }));
    // Group 2 is read at start-up as a stand-in and again once fetched; group 1 must not be.
    const spaeter = new Set(dateien.filter((d) => d.gruppe === 1).map((d) => d.pfad));
    const zuFrueh = vorTitel.filter((p) => spaeter.has(p));
    pruefe(zuFrueh.length === 0, `read before the title but brought later: ${zuFrueh.join(', ')}`);
    // The chooser's thumbnails, asked for before the title and brought after it, show.
    const auswahl = await schritt(seite, 'auswahl_spaet', 500, 430);
    const [al, ao] = FORMULARE.AUSWAHL_LEVEL1_RECHTECK.split(' ').map(Number);
    const rahmen = readFileSync(auswahl).subarray(15), klein = bmpPixel(readFileSync(join(HOST, 'getragen/auswahl1.bmp')));
    let anders = 0;
    for (let y = 0; y < klein.hoehe; ++y) {
      const z = rahmen.subarray(((ao + y) * 640 + al) * 3, ((ao + y) * 640 + al + klein.breite) * 3);
      if (!z.equals(klein.rgb.subarray(y * klein.breite * 3, (y + 1) * klein.breite * 3))) ++anders;
    }
    pruefe(anders === 0, `the chooser does not show auswahl1.bmp: ${anders} rows differ`);
    pruefe(await seite.evaluate(() => Module.mahjongHoleSpaete()), 'the later data did not come');
    // Every cue, whatever coding it travelled in, decodes to as many samples as the desktop's
    // wave file holds.
    const klaenge = await seite.evaluate(async (pfade) => {
      const k = new OfflineAudioContext(1, 1, 44100);
      return Promise.all(pfade.map(async (p) => {
        const b = Module.FS.readFile(p);
        return k.decodeAudioData(b.slice().buffer).then((a) => a.length, (f) => String(f));
      }));
    }, dateien.filter((d) => /\.wav$/i.test(d.pfad)).map((d) => d.pfad));
    const wellen = dateien.filter((d) => /\.wav$/i.test(d.pfad));
    pruefe(wellen.length > 0, 'no cues');
    wellen.forEach((d, i) => {
      const soll = wavProben(readFileSync(join(DATEN, d.pfad.split('/').pop())));
      pruefe(klaenge[i] === soll, `${d.pfad}: ${klaenge[i]} samples decoded, the desktop's file holds ${soll}`);
    });
    for (const { pfad } of dateien.filter((d) => d.pfad.endsWith('.bmp'))) {
      const b64 = await seite.evaluate((p) => {
        const d = Module.FS.readFile(p);
        let s = '';
        for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode(...d.subarray(i, i + 0x8000));
        return btoa(s);
      }, pfad);
      const desktop = join(pfad.startsWith('/getragen/') ? join(HOST, 'getragen') : DATEN, pfad.split('/').pop());
      const ist = bmpPixel(Buffer.from(b64, 'base64')), soll = bmpPixel(readFileSync(desktop));
      pruefe(ist.breite === soll.breite && ist.hoehe === soll.hoehe && ist.rgb.equals(soll.rgb),
             `${pfad}: ${ist.breite}x${ist.hoehe}, pixels differ from the desktop's ${soll.breite}x${soll.hoehe}`);
    }
    await seite.close();
  },

  // A second build with a changed data file, served in place of the first below a path of a
  // plain static host: the next visit takes the new build's files only, and the worker then
  // keeps only those.
  async erneuerung(kontext) {
    const stand = legeStandAn;
    const daten2 = join(ARBEIT, 'daten2');
    cpSync(DATEN, daten2, { recursive: true });
    const level = readFileSync(join(daten2, 'level1.txt'), 'latin1') + '; zweiter Stand\r\n';
    writeFileSync(join(daten2, 'level1.txt'), level, 'latin1');
    const eins = stand('stand1', DATEN), zwei = stand('stand2', daten2);
    // Served from a path below the host's root, by a plain static server.
    mkdirSync(join(ARBEIT, 'spiele'));
    const aktuell = join(ARBEIT, 'spiele', 'mahjong');
    symlinkSync(eins, aktuell);
    const eigener = await starteServer(ARBEIT, { schlicht: true });
    const adresse = eigener.adresse + 'spiele/mahjong/';
    try {
      const seite = await kontext.newPage();
      await seite.goto(adresse);
      await warteAufBilder(seite, 1);
      await warteAufWorker(seite);
      const alt = await seite.evaluate(() => Module.mahjongInhalt.schluessel);
      rmSync(aktuell);
      symlinkSync(zwei, aktuell);
      await seite.goto(adresse);
      await warteAufBilder(seite, 1);
      await seite.waitForFunction(() => Module.mahjongDatenDa === true);
      const neu = await seite.evaluate(() => ({
        schluessel: Module.mahjongInhalt.schluessel,
        urls: [Module.mahjongInhalt.programm.wasm, Module.mahjongInhalt.programm.js,
               ...Module.mahjongInhalt.dateien.map((d) => d.url)],
        geholt: performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname.replace('/spiele/mahjong/', '')),
        level: Array.from(Module.FS.readFile('/spiel/level1.txt')).map((b) => String.fromCharCode(b)).join(''),
      }));
      pruefe(neu.schluessel !== alt, 'the second build has the first one\'s key');
      pruefe(neu.level === level, 'the page reads the first build\'s level1.txt');
      const fremd = neu.geholt.filter((u) => /^(daten\/|mahjong\.)/.test(u) && !neu.urls.includes(u));
      pruefe(fremd.length === 0, `files of another build: ${fremd.join(', ')}`);
      // The new worker takes over and keeps the new build alone.
      await bisWahr(seite, async (s) => {
        const namen = await caches.keys();
        return namen.length === 1 && namen[0] === 'mahjong-' + s;
      }, neu.schluessel);
      const gehalten = await seite.evaluate(async () => {
        const c = await caches.open((await caches.keys())[0]);
        return (await c.keys()).map((r) => new URL(r.url).pathname.replace('/spiele/mahjong/', ''));
      });
      const ueberzaehlig = gehalten.filter((u) => u && /^(daten\/|mahjong\.)/.test(u) && !neu.urls.includes(u));
      pruefe(ueberzaehlig.length === 0, `kept from the first build: ${ueberzaehlig.join(', ')}`);
      await seite.close();
    } finally {
      eigener.beende();
    }
  },

  // A tab left open on a build while a newer one is published and opened in another tab: the
  // new build's worker takes the old tab over too, and the old tab's help, asked for only now,
  // shows its own build's sand, which the host no longer serves. Once that tab is closed, the
  // next visit leaves the new build's files alone in the browser.
  async veraltet(kontext) {
    const daten2 = join(ARBEIT, 'veraltet_daten');
    cpSync(DATEN, daten2, { recursive: true });
    // One pixel of the sand changed, inside the corner that the help's check compares: the
    // second build's sand has another name, and the first build's is gone from the host.
    const sand = readFileSync(join(daten2, 'sand.bmp'));
    const roh = sand.readInt32LE(22), zeile = (sand.readInt32LE(18) * 3 + 3) & ~3;
    sand[sand.readUInt32LE(10) + (roh < 0 ? 475 : Math.abs(roh) - 1 - 475) * zeile + 5 * 3] ^= 0xff;
    writeFileSync(join(daten2, 'sand.bmp'), sand);
    const eins = legeStandAn('veraltet1', DATEN), zwei = legeStandAn('veraltet2', daten2);
    mkdirSync(join(ARBEIT, 'veraltet'));
    const aktuell = join(ARBEIT, 'veraltet', 'mahjong');
    symlinkSync(eins, aktuell);
    const eigener = await starteServer(ARBEIT, { schlicht: true });
    const adresse = `${eigener.adresse}veraltet/mahjong/?tageszeit=${TAGESZEIT}`;
    try {
      const alt = await kontext.newPage();
      await alt.goto(adresse);
      await warteAufBilder(alt, 1);
      await warteAufWorker(alt);
      const k1 = await alt.evaluate(() => Module.mahjongInhalt.schluessel);
      // The page's word to the worker that it runs this build, where the build gives one.
      await bisWahr(alt, async (k) => {
        const c = await caches.open('mahjong-' + k);
        return (await c.keys()).some((r) => r.url.includes('/.seite/'));
      }, k1, 5000).catch(() => {});

      rmSync(aktuell);
      symlinkSync(zwei, aktuell);
      const neu = await kontext.newPage();
      await neu.goto(adresse);
      await warteAufBilder(neu, 1);
      const k2 = await neu.evaluate(() => Module.mahjongInhalt.schluessel);
      pruefe(k2 !== k1, 'the second build has the first one\'s key');
      // The new build's worker is active and controls the old tab as well.
      await bisWahr(alt, (k) => {
        const c = navigator.serviceWorker.controller;
        return !!c && c.scriptURL.endsWith('stand=' + k);
      }, k2);
      const gehalten = await cacheInhalt(alt);
      pruefe(gehalten['mahjong-' + k2], `the new build is not kept: ${Object.keys(gehalten).join(', ')}`);

      await brett(alt, 'alt_');
      const n = await bilder(alt);
      await druecke(alt, ...punkt('SPIEL_HILFE'));
      await alt.waitForFunction((m) => Module.mahjongBilder > m || !!document.querySelector('#fehlerbox[open]'),
                                n, { timeout: 10000 });
      if (await alt.locator('#fehlerbox[open]').count()) {
        throw new Fehlschlag(`the old tab's help: ${await alt.locator('#fehlertext').textContent()}`);
      }
      await warteRuhig(alt, n);
      const hilfe = await schnappe(alt, 'alt_hilfe');
      pruefe(bildGelingt('gleich', hilfe, 0, 0, join(DATEN, 'sand.bmp'), 0, 0, 0, 470, 12, 10),
             'the old tab\'s help does not show its build\'s sand.bmp');

      await alt.close();
      await neu.goto(adresse);
      await warteAufBilder(neu, 1);
      await bisWahr(neu, async (k) => {
        const namen = (await caches.keys()).filter((c) => c.startsWith('mahjong-'));
        return namen.length === 1 && namen[0] === 'mahjong-' + k;
      }, k2);
      await neu.close();
    } finally {
      eigener.beende();
    }
  },

  // Two pages of one browser each finish a game, one after the other and at the same moment:
  // a third page's list holds both entries, and a page shows the other's entry on its next
  // showing of the list.
  async zweitabs(kontext) {
    const a = await oeffne(kontext), b = await oeffne(kontext);
    await bisZumNamen(a, 'T', 'a_');
    await bisZumNamen(b, 'E', 'b_');
    await schritt(a, 'a_liste', ...punkt('HSEINGABE_OK'));
    await a.waitForFunction(() => Module.mahjongGesichert >= 1);
    await schritt(b, 'b_liste', ...punkt('HSEINGABE_OK'));
    await b.waitForFunction(() => Module.mahjongGesichert >= 1);
    pruefe(gleicheMenge(namen(await listenZeilen(b)), ['T', 'E']), 'one after the other: the second page lost the first entry');
    await schritt(a, 'a_titel', ...punkt('HS_SCHLIESSEN'));
    const liste = await schritt(a, 'a_liste2', ...punkt('TITEL_BESTENLISTE'));
    pruefe(gleicheMenge(namen(await listenZeilen(a)), ['T', 'E']), 'the first page does not show the second entry');
    const links = Number(FORMULARE.HS_SPALTE_NAME), breite = Number(FORMULARE.HS_SPALTE_PUNKTE) - 5 - links;
    for (const zeile of [0, 1]) {
      const oben = Number(FORMULARE.HS_ZEILEN_OBEN) + zeile * Number(FORMULARE.HS_ZEILEN_ABSTAND);
      const weiss = Number(bild('weiss', liste, 0, 0, join(DATEN, 'hs.bmp'), links, oben, breite, 25));
      pruefe(weiss > 10, `the first page's list shows no name in row ${zeile + 1}`);
    }
    const c = await oeffne(kontext), d = await oeffne(kontext);
    await bisZumNamen(c, 'S', 'c_');
    await bisZumNamen(d, 'R', 'd_');
    await Promise.all([druecke(c, ...punkt('HSEINGABE_OK')), druecke(d, ...punkt('HSEINGABE_OK'))]);
    await c.waitForFunction(() => Module.mahjongGesichert >= 1);
    await d.waitForFunction(() => Module.mahjongGesichert >= 1);
    const dritte = await oeffne(kontext);
    const alle = namen(await listenZeilen(dritte));
    pruefe(gleicheMenge(alle, ['T', 'E', 'S', 'R']), `the third page's list: ${JSON.stringify(alle)}`);
    for (const s of [a, b, c, d, dritte]) await s.close();
  },

  // A stored record that is no file (mode 0, the contents a Blob, a directory): replaced at
  // the next start with the German message, given as the dialog's description; the next save
  // works, and the list is intact after a reload.
  async kaputt(kontext) {
    for (const [art, erwartet] of [['modus0', ['ALT', 'T']], ['blob', ['ALT', 'T']], ['verzeichnis', ['T']]]) {
      const seite = await oeffne(kontext);
      await legeKaputt(seite, art, ALT);
      await seite.reload();
      const text = await fehlerText(seite);
      pruefe(text === REPARATUR, `${art}: message ${JSON.stringify(text)}`);
      const beschreibung = (await zugaenglich(seite)).dialog;
      pruefe(beschreibung === REPARATUR, `${art}: the dialog's description is ${JSON.stringify(beschreibung)}`);
      await seite.click('#fehlerok');
      await warteAufBilder(seite, 1);
      await pause(200);
      pruefe(await satzGut(seite), `${art}: the record was not replaced`);
      await bisZumNamen(seite, 'T', art + '_');
      await schritt(seite, art + '_liste', ...punkt('HSEINGABE_OK'));
      await seite.waitForFunction(() => Module.mahjongGesichert >= 1);
      pruefe(!(await seite.locator('#fehlerbox[open]').count()), `${art}: an error after the save`);
      await seite.reload();
      await warteAufBilder(seite, 1);
      await pause(300);
      pruefe(!(await seite.locator('#fehlerbox[open]').count()), `${art}: a message at the second start`);
      const liste = namen(await listenZeilen(seite));
      pruefe(gleicheMenge(liste, erwartet), `${art}: the list holds ${JSON.stringify(liste)}`);
      pruefe(await satzGut(seite), `${art}: the stored record is no file`);
      await seite.evaluate(() => new Promise((fertig) => {
        const a = indexedDB.open('/speicher');
        a.onsuccess = () => {
          const t = a.result.transaction('FILE_DATA', 'readwrite');
          t.objectStore('FILE_DATA').delete('/speicher/HISCORE.LST');
          t.oncomplete = () => { a.result.close(); fertig(); };
        };
      }));
      await seite.close();
    }
  },

  // A stored list that the program cannot read, beside three lists kept from earlier: the
  // message names where it is kept; after the next save the browser holds it there byte for
  // byte, the stored lists kept aside being those the program keeps in its directory; after a
  // reload it is laid down there again, and a further save and reload keep it.
  async beiseite(kontext) {
    const seite = await oeffne(kontext);
    const frueher = ['20200101-000000', '20200102-000000', '20200103-000000'].map((z) => BEISEITE + z);
    for (const pfad of frueher) await legeDatei(seite, pfad, 'FRUEHER\r\n' + pfad);
    await legeDatei(seite, '/speicher/HISCORE.LST', UNLESBAR);
    await seite.reload();
    const text = await fehlerText(seite);
    const treffer = text.match(/ als (\/spiel\/HISCORE\.LST\.unlesbar-[0-9-]+) aufbewahrt\.$/);
    pruefe(treffer, `message: ${JSON.stringify(text)}`);
    const pfad = treffer[1];
    const vorher = await dateienMit(seite, BEISEITE);
    pruefe(gleicheMenge(Object.keys(vorher), frueher), `laid down at the start: ${Object.keys(vorher)}`);
    await seite.click('#fehlerok');
    await warteAufBilder(seite, 1);
    await pause(200);
    await bisZumNamen(seite, 'T', 'eins_');
    await schritt(seite, 'eins_liste', ...punkt('HSEINGABE_OK'));
    await seite.waitForFunction(() => Module.mahjongGesichert >= 1);
    const dateien = await dateienMit(seite, BEISEITE), gespeichert = await saetze(seite, BEISEITE);
    pruefe(dateien[pfad] === UNLESBAR, `the program did not keep the list as ${pfad}`);
    pruefe(gleicheMenge(Object.keys(gespeichert), Object.keys(dateien)),
           `stored ${Object.keys(gespeichert)}, kept by the program ${Object.keys(dateien)}`);
    for (const [p, inhalt] of Object.entries(dateien)) pruefe(gespeichert[p] === inhalt, `${p}: stored otherwise`);
    for (const [runde, name] of [['zwei', 'E'], ['drei', null]]) {
      await seite.reload();
      await warteAufBilder(seite, 1);
      await pause(300);
      pruefe(!(await seite.locator('#fehlerbox[open]').count()), `${runde}: a message at the start`);
      pruefe((await saetze(seite, BEISEITE))[pfad] === UNLESBAR, `${runde}: the stored ${pfad} is gone or differs`);
      pruefe((await dateienMit(seite, BEISEITE))[pfad] === UNLESBAR, `${runde}: ${pfad} not laid down`);
      pruefe(namen(await listenZeilen(seite)).includes('T'), `${runde}: the list lost T`);
      if (!name) break;
      await bisZumNamen(seite, name, runde + '_');
      await schritt(seite, runde + '_liste', ...punkt('HSEINGABE_OK'));
      await seite.waitForFunction(() => Module.mahjongGesichert >= 1);
    }
    await seite.close();
  },

  sprache_de: sprache('de-DE', 'tmj'),
  sprache_en: sprache('en-US', 'mtj'),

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

  // The title and a dealt board on a laptop's and a maximised desktop's page: the screen is
  // the frame as the desktop's scaler draws it.
  async scharf(kontext) {
    const seite = await oeffne(kontext);
    for (const [breite, hoehe] of [[1366, 657], [1920, 947]]) {
      await setzeGroesse(seite, breite, hoehe);
      await pruefeScharf(seite, `${breite}x${hoehe} title`);
    }
    await schritt(seite, 'auswahl', 500, 430);
    await schritt(seite, 'brett', 112, 112);
    for (const [breite, hoehe] of [[1920, 947], [1366, 657]]) {
      await setzeGroesse(seite, breite, hoehe);
      await pruefeScharf(seite, `${breite}x${hoehe} board`);
    }
    await seite.close();
  },

  // The same on a phone held sideways at three device pixels per CSS pixel: the canvas has the
  // phone's own pixels, 1560x1170, as sharp as a desktop's screen of that size.
  scharf_handy: Object.assign(async (kontext) => {
    const seite = await oeffne(kontext);
    await pruefeScharf(seite, '844x390@3 title');
    const n = await bilder(seite);
    const box = await seite.locator('#leinwand').boundingBox();
    await seite.touchscreen.tap(box.x + 500.5 * box.width / 640, box.y + 430.5 * box.height / 480);
    await warteRuhig(seite, n);
    const m = await bilder(seite);
    await seite.touchscreen.tap(box.x + 112.5 * box.width / 640, box.y + 112.5 * box.height / 480);
    await warteRuhig(seite, m);
    const pixel = await pruefeScharf(seite, '844x390@3 board');
    pruefe(pixel === 1560 * 1170, `the phone's canvas has ${pixel} pixels, not 1560x1170`);
    await seite.close();
  }, { geraet: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true } }),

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
