'use strict';
// The built site served as `./do serve` serves it: lawnslide-server with --site, so the page and
// the endpoints it asks (time, prices, analytics) answer from one origin, on a free port.
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { ROOT } = require('./harness');

const SITE = path.resolve(ROOT, process.env.LAWNSLIDE_WEB_SITE || 'build/web');

function serverProgram() {
  return path.resolve(ROOT, process.env.LAWNSLIDE_BUILD_DIR || 'build/dev', 'app', 'lawnslide-server');
}

// { server, done }: `server` for withPage's options; `done()` removes the server's scratch folder
// (where the analytics events it accepts are written).
function siteServer(site = SITE) {
  if (!fs.existsSync(path.join(site, 'index.html'))) throw new Error(`no web build in ${site} (./do web makes it)`);
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'lawnslide-site-'));
  const args = ['--port', '0', '--site', site, '--analytics-events', path.join(scratch, 'analytics-events.jsonl')];
  return { server: { command: serverProgram(), args }, done: () => fs.rmSync(scratch, { recursive: true, force: true }) };
}

module.exports = { siteServer, SITE };
