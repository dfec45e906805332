// The page's service worker: keeps the program and its data after the first visit, so the game
// starts and plays without a network. web/seite.py writes the build's key and the list of its
// files (each with its SHA-256) in at build time. The files' names carry their content, so a
// page only ever asks for the files of its own build; the page itself comes from the network
// first, so the next visit after a new build takes that build's page and files, and the new
// worker then keeps only them.
'use strict';
const SCHLUESSEL = "/*SCHLUESSEL*/";
const VORRAT = /*VORRAT*/[];
const NAME = 'mahjong-' + SCHLUESSEL;
const SEITE = new URL('./', self.location).href;
// A network that answers nothing is given this long before the kept page is used.
const NETZ_MS = 4000;

const base64 = (puffer) => btoa(String.fromCharCode(...new Uint8Array(puffer)));

// Every file checked against its digest: a host caught between two builds makes the install
// fail (the old worker stays, the next visit tries again) instead of keeping a mix. A file named
// by its content may come from the browser's cache (the page has just fetched it); the page
// itself comes past every cache, as a revalidation by a time of a second could answer with the
// last build's.
async function fuelle() {
  const cache = await caches.open(NAME);
  await Promise.all(VORRAT.map(async ({ url, sha256 }) => {
    const adresse = new URL(url, SEITE).href;
    const antwort = await fetch(adresse, { cache: url === './' ? 'no-store' : 'default' });
    if (!antwort.ok) throw new Error(url + ': ' + antwort.status);
    const inhalt = await antwort.arrayBuffer();
    if (base64(await crypto.subtle.digest('SHA-256', inhalt)) !== sha256) {
      throw new Error(url + ': nicht der Inhalt dieses Standes');
    }
    const kopf = new Headers();
    kopf.set('Content-Type', antwort.headers.get('Content-Type') || 'application/octet-stream');
    await cache.put(adresse, new Response(inhalt, { headers: kopf }));
  }));
}

self.addEventListener('install', (e) => {
  e.waitUntil(fuelle().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  e.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('mahjong-') && name !== NAME) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The page decides which build runs: it comes from the network past every cache (a host's
// times of a second may make two builds look alike to a revalidation).
async function seite(anfrage) {
  try {
    const antwort = await Promise.race([
      fetch(anfrage.url, { cache: 'no-store', credentials: 'same-origin' }),
      new Promise((_, nein) => setTimeout(() => nein(new Error('keine Antwort')), NETZ_MS)),
    ]);
    if (antwort.ok) return antwort;
    throw new Error(String(antwort.status));
  } catch (f) {
    const cache = await caches.open(NAME);
    const gehalten = await cache.match(SEITE);
    if (gehalten) return gehalten;
    throw f;
  }
}

self.addEventListener('fetch', (e) => {
  const anfrage = e.request;
  if (anfrage.method !== 'GET' || !anfrage.url.startsWith(SEITE)) return;
  if (anfrage.mode === 'navigate') {
    e.respondWith(seite(anfrage));
    return;
  }
  e.respondWith(caches.match(anfrage).then((gehalten) => gehalten || fetch(anfrage)));
});
