// The page's service worker: keeps every file of one build of the page in a cache named by that build,
// serves the page from it (so it plays offline), and lets a new build take over only at a load of the
// page, whole, never as a mix of two builds in one page.
'use strict';

const build = '@CABLORA_BUILD@';
const cacheName = 'cablora-' + build;
const precached = [@CABLORA_PRECACHED@];

// Everything of the build is in the cache before this worker may take over. Each file is checked with
// the server, so another build's copy in the browser's HTTP cache is never taken, but one the page has
// just downloaded is (the server answers 304 Not Modified) rather than downloaded twice.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) =>
    cache.addAll(precached.map((url) => new Request(url, { cache: 'no-cache' })))));
});

// The caches of earlier builds go once this one serves the pages.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith('cablora-') && name !== cacheName).map((name) => caches.delete(name)))));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

// A waiting new build takes over at a load of the page when no other tab holds the old one: the load
// is answered with an immediate reload, which the new build then serves from the start.
async function newBuildTakesOver(event) {
  const waiting = self.registration.waiting;
  if (!waiting || event.request.mode !== 'navigate') return false;
  const tabs = await self.clients.matchAll({ type: 'window' });
  if (tabs.length > 1) return false;
  waiting.postMessage('take over');
  return true;
}

// Cache first for everything of the build; every address of the page itself (with or without
// ?screen=) is its index.html. Anything else goes to the network.
async function answer(event) {
  if (await newBuildTakesOver(event)) {
    return new Response('', { headers: { 'Refresh': '0', 'Content-Type': 'text/html' } });
  }
  const cache = await caches.open(cacheName);
  const cached = await cache.match(event.request.mode === 'navigate' ? './index.html' : event.request);
  return cached || fetch(event.request);
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET' || new URL(event.request.url).origin !== self.location.origin) return;
  event.respondWith(answer(event));
});
