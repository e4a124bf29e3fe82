// Keeps every file of this version for offline play; a new version replaces the old set.
// The Chinese and Japanese faces (LATER) are kept once fetched, and the page asks for them
// all in the background after its first frame, so a player who goes offline later can still
// switch to either language.
'use strict';
var VERSION = /*PZ_VERSION*/'';
var FILES = /*PZ_FILES*/[];
var LATER = /*PZ_LATER*/[];
var CACHE = 'puzzlora-' + VERSION;

function isLater(url) {
  var u = new URL(url);
  return LATER.some(function (f) { return u.pathname === new URL(f, self.registration.scope).pathname; });
}

// One face into the cache, unless it is there already.
function keep(c, f) {
  return c.match(f).then(function (hit) { return hit || c.add(f); });
}

self.addEventListener('install', function (e) {
  e.waitUntil(caches.open(CACHE).then(function (c) { return c.addAll(FILES); }).then(function () {
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', function (e) {
  e.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (k) { return k.indexOf('puzzlora-') === 0 && k !== CACHE; })
      .map(function (k) { return caches.delete(k); }));
  }).then(function () { return self.clients.claim(); }));
});

// Our own files from the cache first; anything else (or a file of another version) from the
// network.
self.addEventListener('fetch', function (e) {
  if (e.request.method !== 'GET') return;
  e.respondWith(caches.open(CACHE).then(function (c) {
    return c.match(e.request, { ignoreSearch: true }).then(function (hit) {
      if (hit) return hit;
      return fetch(e.request).then(function (r) {
        if (r.ok && isLater(e.request.url)) c.put(e.request, r.clone());
        return r;
      });
    });
  }));
});

self.addEventListener('message', function (e) {
  if (!e.data || e.data.type !== 'precache') return;
  e.waitUntil(caches.open(CACHE).then(function (c) {
    return Promise.all(LATER.map(function (f) { return keep(c, f); }));
  }).then(function () {
    if (e.source) e.source.postMessage({ type: 'precached', files: LATER.length });
  }, function (err) {
    if (e.source) e.source.postMessage({ type: 'precache-failed', error: String(err) });
  }));
});

self.addEventListener('notificationclick', function (e) {
  e.notification.close();
  e.waitUntil(self.clients.matchAll({ type: 'window' }).then(function (list) {
    if (list.length) return list[0].focus();
    return self.clients.openWindow('./');
  }));
});
