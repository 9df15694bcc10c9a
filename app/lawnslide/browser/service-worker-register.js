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
  // After the page's own downloads, the first screen's and the background's: the worker's install
  // then finds every file in the browser's cache instead of competing for the network.
  var loaded = new Promise(function (resolve) {
    if (document.readyState === "complete") resolve();
    else window.addEventListener("load", resolve);
  });
  Promise.all([loaded, Module.lawnslideBackground]).then(register);
})();
