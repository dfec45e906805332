// Shared by the browser tests and measurements: serves a build-web directory with Python's
// built-in server and opens it in Debian's Chromium through playwright-core.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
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

// The program's 640x480 frame as RGB bytes (the canvas on the page shows it enlarged).
export async function leinwandRgb(seite) {
  const b64 = await seite.evaluate(() => {
    const d = Module.mahjongQuelle.getContext('2d').getImageData(0, 0, 640, 480).data;
    const rgb = new Uint8Array(640 * 480 * 3);
    for (let i = 0, j = 0; i < d.length; i += 4, j += 3) {
      rgb[j] = d[i]; rgb[j + 1] = d[i + 1]; rgb[j + 2] = d[i + 2];
    }
    let s = '';
    for (let i = 0; i < rgb.length; i += 0x8000) s += String.fromCharCode(...rgb.subarray(i, i + 0x8000));
    return btoa(s);
  });
  return Buffer.from(b64, 'base64');
}
