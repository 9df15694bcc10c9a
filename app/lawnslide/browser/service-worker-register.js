// Offline play after the first visit: the site's service worker (service-worker.js beside the
// page). Browsers allow one only in a secure context (https, or http on localhost); elsewhere,
// such as a phone reaching a computer over plain http, the game still plays, online only.
(function () {
  if (typeof navigator === "undefined" || !("serviceWorker" in navigator) || !self.isSecureContext) return;
  function register() {
    navigator.serviceWorker.register("service-worker.js").catch(function (e) {
      console.warn("lawnslide: offline play is not available: " + e);
    });
  }
  if (document.readyState === "complete") register();
  else window.addEventListener("load", register);
})();
