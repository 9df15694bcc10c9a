'use strict';
// The test server of the browser transport page: the page's files from the folder named on the
// command line, and answers of every kind the transport must handle. Prints
// "listening on http://127.0.0.1:PORT" once it listens on a free port of 127.0.0.1.
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const folder = path.resolve(process.argv[2] || '.');
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

function file(response, name) {
  const where = path.join(folder, path.basename(name));
  if (!fs.existsSync(where)) {
    response.writeHead(404).end();
    return;
  }
  const body = fs.readFileSync(where);
  response.writeHead(200, { 'Content-Type': TYPES[path.extname(where)] || 'application/octet-stream', 'Content-Length': body.length });
  response.end(body);
}

const routes = {
  '/ok': (q, r) => r.writeHead(200, { 'Content-Type': 'text/plain' }).end('1640995200\n'),
  '/big': (q, r) => r.writeHead(200, { 'Content-Type': 'text/plain', 'Content-Length': 100000 }).end('7'.repeat(100000)),
  // No length announced: the cap has to stop it while it arrives.
  '/chunked': (q, r) => {
    r.writeHead(200, { 'Content-Type': 'text/plain' });
    let sent = 0;
    const more = () => {
      if (r.destroyed || sent >= 400) return r.end();
      sent += 1;
      r.write('7'.repeat(4096), more);
    };
    more();
  },
  '/hang': () => {},  // never answers; the client gives up
  '/echo': (q, r) => {
    const parts = [];
    q.on('data', (d) => parts.push(d));
    q.on('end', () => {
      const json = q.headers['content-type'] === 'application/json';
      r.writeHead(json ? 201 : 415, { 'Content-Type': 'application/json' }).end(Buffer.concat(parts));
    });
  },
};

const server = http.createServer((request, response) => {
  const route = routes[request.url.split('?')[0]];
  if (route) route(request, response);
  else file(response, request.url === '/' ? 'transport.html' : request.url.split('?')[0]);
});
server.listen(0, '127.0.0.1', () => console.log(`listening on http://127.0.0.1:${server.address().port}`));
process.on('SIGTERM', () => process.exit(0));
