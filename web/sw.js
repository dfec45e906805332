// The page's service worker: keeps the program and its data after the first visit, so the game
// starts and plays without a network. web/seite.py writes the build's key and the list of its
// files (each with its SHA-256) in at build time. The files' names carry their content, so a
// page only ever asks for the files of its own build; the page itself comes from the network
// first, so the next visit after a new build takes that build's page and files. A tab still
// running an older build keeps that build's files until it is closed: it fetches the help's
// pictures only when they are first shown, long after the host may have dropped them, and a
// reload would end the game in it. Each page tells the worker which build it runs; a build's
// files go once no open page runs it.
'use strict';
const SCHLUESSEL = "/*SCHLUESSEL*/";
const VORRAT = /*VORRAT*/[];
const NAME = 'mahjong-' + SCHLUESSEL;
const SEITE = new URL('./', self.location).href;
// Beside a build's files its cache holds one empty entry per page that runs the build, under
// this path and the page's client id. No page asks for such an address.
const MARKE = SEITE + '.seite/';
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

// Where the browser can route by itself (static routing), every request but the page's own goes
// to the caches without the worker: a worker that is not running would first have to start, and
// its answer from the caches took about three times as long. The routes do what the fetch
// handler below does: a file from any build's cache, else from the network. A browser that
// refuses the routes keeps the handler for all of it.
const WEGE = [
  {condition: {requestMode: 'navigate'}, source: 'fetch-event'},
  {condition: {requestMethod: 'GET'}, source: 'cache'},
];

self.addEventListener('install', (e) => {
  let wege = Promise.resolve();
  try {
    if (typeof e.addRoutes === 'function')
      wege = Promise.resolve(e.addRoutes(WEGE)).catch(() => {});
  } catch (f) {
  }
  e.waitUntil(Promise.all([fuelle(), wege]).then(() => self.skipWaiting()));
});

// Drops the caches of builds that no open page runs, and the marks of pages that are gone. At
// activation a cache without any mark goes too (its pages, if any are open, never named their
// build); at other times such a cache is left alone, as it may be the one that a newer worker
// is filling.
async function raeumeAuf(aktivierung) {
  const offen = new Set((await self.clients.matchAll({ type: 'window', includeUncontrolled: true }))
                        .map((c) => c.id));
  for (const name of await caches.keys()) {
    if (!name.startsWith('mahjong-')) continue;
    const cache = await caches.open(name);
    const marken = (await cache.keys()).filter((r) => r.url.startsWith(MARKE));
    const lebend = marken.filter((r) => offen.has(decodeURIComponent(r.url.slice(MARKE.length))));
    if (name !== NAME && lebend.length === 0 && (aktivierung || marken.length > 0)) {
      await caches.delete(name);
      continue;
    }
    await Promise.all(marken.filter((r) => !lebend.includes(r)).map((r) => cache.delete(r)));
  }
}

self.addEventListener('activate', (e) => {
  e.waitUntil((async () => {
    await raeumeAuf(true);
    await self.clients.claim();
  })());
});

// A page names its build ({mahjongStand: key}) once a worker is active for it; the mark goes
// into that build's cache, whichever worker receives it.
self.addEventListener('message', (e) => {
  const stand = e.data && e.data.mahjongStand;
  const seite = e.source && e.source.id;
  if (typeof stand !== 'string' || !/^[0-9a-f]{16}$/.test(stand) || !seite) return;
  e.waitUntil(caches.open('mahjong-' + stand)
                .then((cache) => cache.put(MARKE + encodeURIComponent(seite), new Response(''))));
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

// A file is looked for in every build's cache: a page of an older build, taken over by this
// worker, finds its own files there.
self.addEventListener('fetch', (e) => {
  const anfrage = e.request;
  if (anfrage.method !== 'GET' || !anfrage.url.startsWith(SEITE)) return;
  if (anfrage.mode === 'navigate') {
    // A visit is the moment to let go of what closed pages held, unless a newer worker is
    // on its way.
    const r = self.registration;
    if (!r.installing && !r.waiting) e.waitUntil(raeumeAuf(false).catch(() => {}));
    e.respondWith(seite(anfrage));
    return;
  }
  e.respondWith(caches.match(anfrage).then((gehalten) => gehalten || fetch(anfrage)));
});
