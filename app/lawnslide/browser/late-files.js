// The files the first screen does without (the sounds and the music) come after it: the game
// names them (Module.lawnslideFetchLater), and once the first frame is up they are fetched one
// after another, written into the page's file system and announced to the game, which fills the
// clips that waited for them. Module.lawnslideBackground settles when all are in or given up.
(function () {
  if (typeof window === "undefined") return;
  var settle;
  Module.lawnslideBackground = new Promise(function (resolve) { settle = resolve; });
  Module.lawnslideBackgroundFiles = { wanted: 0, arrived: 0, failed: [] };

  function firstFrame() {
    return new Promise(function (resolve) {
      if (performance.getEntriesByName("lawnslide-first-frame").length) return resolve();
      new PerformanceObserver(function (list, observer) {
        if (!list.getEntries().some(function (e) { return e.name === "lawnslide-first-frame"; })) return;
        observer.disconnect();
        resolve();
      }).observe({ entryTypes: ["mark"] });
    });
  }

  // A file that fails is tried twice more after a pause; then the game plays on without it.
  function fetchOne(url, path, tries) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error(response.status + " " + response.statusText);
      return response.arrayBuffer();
    }).then(function (bytes) {
      FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
      FS.writeFile(path, new Uint8Array(bytes));
      Module.lawnslideBackgroundFiles.arrived++;
      Module["_lawnslide_late_file_arrived"]();
    }, function (error) {
      if (tries > 1) return new Promise(function (again) { setTimeout(again, 2000); }).then(function () { return fetchOne(url, path, tries - 1); });
      Module.lawnslideBackgroundFiles.failed.push(url);
      console.warn("lawnslide: " + url + " could not be loaded (" + error.message + "): it stays silent");
    });
  }

  // files: [[url, path], ...] in the order wanted.
  Module.lawnslideFetchLater = function (files) {
    Module.lawnslideBackgroundFiles.wanted += files.length;
    firstFrame().then(function () {
      return files.reduce(function (chain, file) {
        return chain.then(function () { return fetchOne(file[0], file[1], 3); });
      }, Promise.resolve());
    }).then(settle, settle);
  };
})();
