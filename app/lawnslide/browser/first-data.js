// The first screen's data (levels, settings, translations, fonts) goes into the page's file system
// before main runs. The page has been downloading lawnslide.data since it was parsed
// (Module.lawnslideFirstData); the build wrote where each file sits in it (Module.lawnslideFirstFiles:
// [path, start, end]).
(function () {
  if (typeof window === "undefined" || !Module.lawnslideFirstFiles) return;
  var data = Module.lawnslideFirstData || fetch("lawnslide.data").then(function (response) {
    if (!response.ok) throw new Error("lawnslide.data: " + response.status + " " + response.statusText);
    return response.arrayBuffer();
  });
  Module.preRun = [].concat(Module.preRun || []);
  Module.preRun.push(function () {
    addRunDependency("lawnslide-first-data");
    data.then(function (buffer) {
      var bytes = new Uint8Array(buffer);
      Module.lawnslideFirstFiles.forEach(function (file) {
        FS.mkdirTree(file[0].slice(0, file[0].lastIndexOf("/")));
        FS.writeFile(file[0], bytes.subarray(file[1], file[2]));
      });
      removeRunDependency("lawnslide-first-data");
    });
  });
})();
