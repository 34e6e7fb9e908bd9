// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// The page's service worker: it keeps the page's files, so that the page
// opens and calculates without a connection. The build writes in the
// version, a digest of the files, and their list. A new build is a new
// worker: on the next visit it fetches the new files and drops the old ones.
const VERSION = "rolvia-@VERSION@";
const FILES = @FILES@;

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(VERSION)
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(names.filter((n) => n.startsWith("rolvia-") && n !== VERSION).map((n) => caches.delete(n))),
      ),
  );
});

// The page itself, under whichever name it is asked for, and its files from
// this version's cache; anything else from the network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const scope = new URL(self.registration.scope);
  const url = new URL(request.url);
  if (url.origin !== scope.origin) return;
  const page = request.mode === "navigate" && (url.pathname === scope.pathname || url.pathname === `${scope.pathname}index.html`);
  event.respondWith(
    caches
      .open(VERSION)
      .then((cache) => cache.match(page ? "./" : request, { ignoreSearch: page }))
      .then((kept) => kept || fetch(request)),
  );
});
