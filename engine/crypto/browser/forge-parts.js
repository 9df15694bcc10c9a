// The parts of node-forge the browser's crypto back end calls (DES and Triple-DES, MD5, SHA-256,
// HMAC, Base64 in its util), bundled by esbuild at configure time into the page's `forge`: the
// whole library would be four times the size.
var forge = require("node-forge/lib/forge");
require("node-forge/lib/des");
require("node-forge/lib/hmac");
require("node-forge/lib/md5");
require("node-forge/lib/sha256");
module.exports = forge;
