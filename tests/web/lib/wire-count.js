'use strict';
// A TCP relay in front of a test server that counts every byte the server sends to the browser,
// headers and all: what a first visit really moves, the page and its service worker together,
// whatever the browser's own logs see or miss.
const net = require('node:net');

// Resolves to { url, received(), reset(), close() } for a relay on 127.0.0.1 at a free port in
// front of `target` (an http://127.0.0.1:PORT/ address).
function countingRelay(target) {
  const { hostname, port } = new URL(target);
  let bytes = 0;
  const sockets = new Set();
  const relay = net.createServer((client) => {
    const upstream = net.connect(Number(port), hostname);
    for (const s of [client, upstream]) {
      sockets.add(s);
      s.on('close', () => sockets.delete(s));
      s.on('error', () => (s === client ? upstream : client).destroy());
    }
    upstream.on('data', (chunk) => (bytes += chunk.length));
    client.pipe(upstream);
    upstream.pipe(client);
  });
  return new Promise((resolve, reject) => {
    relay.once('error', reject);
    relay.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${relay.address().port}/`,
        received: () => bytes,
        reset: () => (bytes = 0),
        close: () =>
          new Promise((done) => {
            for (const s of sockets) s.destroy();
            relay.close(() => done());
          }),
      });
    });
  });
}

module.exports = { countingRelay };
