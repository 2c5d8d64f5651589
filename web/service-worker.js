// The page's service worker: keeps every file of one build of the page in a cache named by that build,
// serves the page from it (so it plays offline), and lets a new build take over only at a load of the
// page, whole, never as a mix of two builds in one page.
'use strict';

const build = '@CABLORA_BUILD@';
const cacheName = 'cablora-' + build;
// Every file of the build, with the SHA-256 of its contents.
const precached = {
@CABLORA_PRECACHED@
};

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// One file into the cache, only as this build has it: a server that holds another build by now fails
// the install, and the browser tries again with that build's worker.
async function keep(cache, url) {
  // Checked with the server, so another build's copy in the browser's HTTP cache is never taken, but
  // one the page has just downloaded is (304 Not Modified) rather than downloaded twice.
  const response = await fetch(new Request(url, { cache: 'no-cache' }));
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  const contents = await response.clone().arrayBuffer();
  if (hex(await crypto.subtle.digest('SHA-256', contents)) !== precached[url]) {
    throw new Error(`${url} is not the file of build ${build}`);
  }
  await cache.put(url, response);
}

// Everything of the build is in the cache before this worker may take over; a cache left incomplete goes.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName)
    .then((cache) => Promise.all(Object.keys(precached).map((url) => keep(cache, url))))
    .catch(async (error) => {
      await caches.delete(cacheName);
      throw error;
    }));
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
