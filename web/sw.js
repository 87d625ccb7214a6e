// Keeps the game's files so it starts without a network after the first visit. The
// cache is named after the build; a new build installs a new cache and drops the old.
const CACHE = "buzzwork-@BUILD_ID@";
const FILES = ["./", "index.html", "index.js", "index.wasm", "manifest.webmanifest", "icon-192.png", "icon-512.png"];

self.addEventListener("install", (event) => {
    event.waitUntil(
        caches.open(CACHE)
            .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" }))))
            .then(() => self.skipWaiting()),
    );
});

self.addEventListener("activate", (event) => {
    event.waitUntil(
        caches.keys()
            .then((names) => Promise.all(names.filter((name) => name.startsWith("buzzwork-") && name !== CACHE)
                .map((name) => caches.delete(name))))
            .then(() => self.clients.claim()),
    );
});

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
    // Pages open the cached game whatever the query; files come from the cache first.
    const lookup = request.mode === "navigate" ? caches.match("index.html", { cacheName: CACHE })
                                               : caches.match(request, { cacheName: CACHE, ignoreSearch: true });
    event.respondWith(lookup.then((cached) => cached || fetch(request)));
});
