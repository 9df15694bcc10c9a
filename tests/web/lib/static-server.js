'use strict';
// Serves one folder over HTTP on 127.0.0.1 at a free port, for browser tests and the web figures.
// It compresses what a web server would (gzip, for clients that ask), never answers outside the
// folder, and counts the bytes it sends so a test can say what a visit transferred.
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const zlib = require('node:zlib');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.txt': 'text/plain; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.wav': 'audio/wav',
  '.ogg': 'audio/ogg',
  '.ttf': 'font/ttf',
  '.zip': 'application/zip',
};
// Formats that are compressed already: gzip would only cost time.
const PACKED = new Set(['.png', '.ogg', '.zip', '.ico']);

function contentType(file) {
  return TYPES[path.extname(file).toLowerCase()] || 'application/octet-stream';
}

// The file a URL path names inside root, or null when it names nothing there (a "..", a NUL, a
// symbolic link out of the folder, a folder without index.html).
function resolveInside(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath.split('?')[0]);
  } catch {
    return null;
  }
  if (decoded.includes('\0') || !decoded.startsWith('/')) return null;
  let file = path.resolve(root, '.' + path.posix.normalize(decoded));
  try {
    if (fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
    file = fs.realpathSync(file);
    if (!fs.statSync(file).isFile()) return null;
  } catch {
    return null;
  }
  return file === root || file.startsWith(root + path.sep) ? file : null;
}

function wantsGzip(request, file) {
  return /\bgzip\b/.test(request.headers['accept-encoding'] || '') && !PACKED.has(path.extname(file).toLowerCase());
}

function answer(root, request, response, sent) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  const file = resolveInside(root, request.url);
  if (!file) {
    response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    return;
  }
  let body = fs.readFileSync(file);
  const raw = body.length;
  const headers = { 'Content-Type': contentType(file), 'Cache-Control': 'no-cache' };
  if (wantsGzip(request, file)) {
    body = zlib.gzipSync(body, { level: 6 });
    headers['Content-Encoding'] = 'gzip';
    headers.Vary = 'Accept-Encoding';
  }
  headers['Content-Length'] = body.length;
  response.writeHead(200, headers);
  response.end(request.method === 'HEAD' ? undefined : body);
  sent.push({ path: request.url, raw, encoded: body.length, gzip: 'Content-Encoding' in headers });
}

// Starts the server; resolves to { url, port, sent, close() }. `sent` lists every file answered.
function serveFolder(folder) {
  const root = fs.realpathSync(folder);
  const sent = [];
  const server = http.createServer((request, response) => answer(root, request, response, sent));
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({
        url: `http://127.0.0.1:${port}/`,
        port,
        sent,
        close: () =>
          new Promise((done) => {
            server.closeAllConnections();
            server.close(() => done());
          }),
      });
    });
  });
}

module.exports = { serveFolder, resolveInside, contentType };
