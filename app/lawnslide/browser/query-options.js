// The page's query as the game's command line, for the options that make sense in a page:
// ?level=3&lang=German&mute&consent=accept runs as --level 3 --lang German --mute --consent accept.
// Each value stays one argument and the game checks it as it checks its command line; any other
// name is left out (said on the console), so a link cannot reach the desktop-only options
// (folders, screenshots, headless runs).
(function () {
  var valued = ["level", "lang", "consent", "age", "log-level", "open", "scene", "autoplay", "local-port"];
  var flags = ["mute", "time-startup", "sdk-test", "local-services"];
  if (typeof location === "undefined" || Module["arguments"]) return;
  var args = [];
  new URLSearchParams(location.search).forEach(function (value, name) {
    if (valued.indexOf(name) >= 0) {
      args.push("--" + name, value);
    } else if (flags.indexOf(name) >= 0) {
      if (value !== "0" && value !== "false") args.push("--" + name);
    } else {
      console.log("lawnslide: the page option '" + name + "' is not one the game takes; left out");
    }
  });
  Module["arguments"] = args;
})();
