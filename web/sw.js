// The offline copy of one build: cached whole on install, served from the
// cache first, replaced by the next build's worker (the cache is named after
// the build). Requests to other origins are never touched.
'use strict';
const BUILD = '@GRIDIRON_BUILD@';
const CACHE = 'gridiron-' + BUILD;
const FILES = ['./', 'index.html', 'page.js', 'page.css', 'manifest.webmanifest', 'icon-48.png', 'icon-192.png', 'icon-512.png',
               'gridiron.js', 'gridiron.wasm', 'gridiron.data'];

self.addEventListener('install', (event) => {
  // Fresh copies, never the HTTP cache's: the files must be this build's.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('gridiron-') && k !== CACHE)
                                    .map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's address may carry a query (?scene=NAME); it is the same page.
  const navigate = request.mode === 'navigate';
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(navigate ? './' : request, { ignoreSearch: navigate }).then((hit) => hit || fetch(request))));
});
