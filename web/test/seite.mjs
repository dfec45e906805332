// Shared by the browser tests and measurements: serves a build-web directory with Python's
// built-in server and opens it in Debian's Chromium through playwright-core.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { inflateSync } from 'node:zlib';
import { chromium } from 'playwright-core';

const freierPort = () => new Promise((fertig, fehler) => {
  const s = createServer();
  s.listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => fertig(port)); });
  s.on('error', fehler);
});

// The page's server (web/server.py, Python's http.server) on 127.0.0.1; resolves once it answers.
// schlicht: Python's plain http.server instead, as a static host without the gzip twins and
// cache rules would serve the page.
export async function starteServer(verzeichnis, { schlicht = false } = {}) {
  const port = await freierPort();
  const args = schlicht
    ? ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', verzeichnis]
    : [join(dirname(fileURLToPath(import.meta.url)), '../server.py'), verzeichnis, String(port)];
  const prozess = spawn('python3', args, { stdio: 'ignore' });
  const adresse = `http://127.0.0.1:${port}/`;
  for (let i = 0; i < 100; ++i) {
    try { await fetch(adresse); return { adresse, beende: () => prozess.kill() }; } catch { }
    await new Promise((r) => setTimeout(r, 50));
  }
  prozess.kill();
  throw new Error('Server antwortet nicht');
}

// Chromium with a fresh profile; nothing is fetched from outside.
export async function starteBrowser(geraet = {}) {
  const profil = mkdtempSync(join(tmpdir(), 'mahjong-chromium-'));
  const browser = await chromium.launchPersistentContext(profil, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    viewport: { width: 800, height: 600 },
    ...geraet,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  return {
    kontext: browser,
    beende: async () => { await browser.close(); rmSync(profil, { recursive: true, force: true }); },
  };
}

// Waits until the program has presented at least n frames since the page loaded.
export async function warteAufBilder(seite, n = 1) {
  await seite.waitForFunction((m) => (window.Module && Module.mahjongBilder) >= m, n,
                              { timeout: 20000 });
}

// The program's 640x480 frame as RGB bytes, as it last showed it (the canvas on the page holds
// it scaled to the canvas's device pixels).
export async function leinwandRgb(seite) {
  const b64 = await seite.evaluate(() => {
    const rgb = Module.mahjongBild();
    let s = '';
    for (let i = 0; i < rgb.length; i += 0x8000) s += String.fromCharCode(...rgb.subarray(i, i + 0x8000));
    return btoa(s);
  });
  return Buffer.from(b64, 'base64');
}

// A PNG as Chromium writes its screenshots (8 bits a channel, RGB or RGBA, not interlaced):
// { breite, hoehe, rgb } with three bytes a pixel.
export function lesePng(png) {
  let pos = 8, breite = 0, hoehe = 0, kanaele = 0;
  const idat = [];
  while (pos < png.length) {
    const laenge = png.readUInt32BE(pos), art = png.toString('latin1', pos + 4, pos + 8);
    const daten = png.subarray(pos + 8, pos + 8 + laenge);
    if (art === 'IHDR') {
      breite = daten.readUInt32BE(0);
      hoehe = daten.readUInt32BE(4);
      if (daten[8] !== 8 || daten[12] !== 0 || (daten[9] !== 2 && daten[9] !== 6))
        throw new Error('PNG: only 8-bit RGB/RGBA, not interlaced');
      kanaele = daten[9] === 6 ? 4 : 3;
    } else if (art === 'IDAT') {
      idat.push(daten);
    }
    pos += 12 + laenge;
  }
  const roh = inflateSync(Buffer.concat(idat));
  const zeile = breite * kanaele;
  const pixel = Buffer.alloc(zeile * hoehe);
  for (let y = 0; y < hoehe; ++y) {
    const filter = roh[y * (zeile + 1)];
    const q = roh.subarray(y * (zeile + 1) + 1, (y + 1) * (zeile + 1));
    const z = pixel.subarray(y * zeile, (y + 1) * zeile);
    const oben = y > 0 ? pixel.subarray((y - 1) * zeile, y * zeile) : Buffer.alloc(zeile);
    for (let i = 0; i < zeile; ++i) {
      const a = i >= kanaele ? z[i - kanaele] : 0, b = oben[i], c = i >= kanaele ? oben[i - kanaele] : 0;
      let v = q[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      z[i] = v & 255;
    }
  }
  const rgb = Buffer.alloc(breite * hoehe * 3);
  for (let i = 0, j = 0; i < pixel.length; i += kanaele, j += 3) {
    rgb[j] = pixel[i];
    rgb[j + 1] = pixel[i + 1];
    rgb[j + 2] = pixel[i + 2];
  }
  return { breite, hoehe, rgb };
}
