#!/usr/bin/env node
'use strict';
// A phone player's first visit, timed in headless Chromium throttled as a phone on a slow network:
// DevTools' network conditions on the page and its service worker, the CPU 4x slower, a fresh
// profile each run, 390x844 at pixel ratio 3. For each network, min/median/max over RUNS:
//   first frame   ms from navigation to performance.mark('lawnslide-first-frame')
//   before it     bytes the server had sent by the first frame
//   .wasm, .data  when each had arrived (the page's resource timing)
//   music in      when the last music track had arrived (the background files)
//   first visit   every byte the server sent until the service worker was installed and the
//                 network was quiet, counted by a relay at the socket (headers included)
//   reload        the same for a reload with the worker in control
// and the first run's bytes by file as the browser's network log has them.
//
// usage: node bench/web-phone.js [RUNS] [4g|3g|all] (default 5 all; the site from ./do web in
// build/web, the server from build/dev or LAWNSLIDE_BUILD_DIR)
const lib = require('../tests/web/lib');
const { acceptConsent } = require('../tests/web/lib/game');
const { siteServer } = require('../tests/web/lib/site');

const NETWORKS = {
  '4g': { label: 'slow 4G (1.6 Mbps, 150 ms)', latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 },
  '3g': { label: 'slow 3G (400 kbps, 400 ms)', latency: 400, downloadThroughput: 400e3 / 8, uploadThroughput: 400e3 / 8 },
};
const PHONE3 = { ...lib.PHONE, deviceScaleFactor: 3 };
const CPU_SLOWDOWN = 4;
const QUIET_MS = 3000;

function spread(values, digits = 0) {
  const sorted = values.filter((v) => v !== null && !Number.isNaN(v)).sort((a, b) => a - b);
  if (!sorted.length) return 'n/a';
  const mid = sorted.length % 2 ? sorted[(sorted.length - 1) / 2] : (sorted[sorted.length / 2 - 1] + sorted[sorted.length / 2]) / 2;
  return [sorted[0], mid, sorted.at(-1)].map((v) => v.toFixed(digits)).join(' / ');
}

const pause = (ms) => new Promise((done) => setTimeout(done, ms));

// Throttles a page's or a worker's session and logs each response's bytes as sent into `files`.
async function throttle(session, network, files) {
  const urls = new Map();
  session.on('Network.responseReceived', (e) => urls.set(e.requestId, e.response.url));
  session.on('Network.loadingFinished', (e) => files.push({ url: urls.get(e.requestId) || '?', bytes: e.encodedDataLength }));
  await session.send('Network.enable');
  await session.send('Network.emulateNetworkConditions', { offline: false, ...network, label: undefined });
}

// Waits until the relay has seen no byte for QUIET_MS (the worker's install and the game's first
// requests done).
async function quiet(wire, limitMs = 180000) {
  const began = Date.now();
  let last = wire.received(), since = Date.now();
  while (Date.now() - began < limitMs) {
    await pause(250);
    if (wire.received() !== last) (last = wire.received()), (since = Date.now());
    else if (Date.now() - since >= QUIET_MS) return;
  }
}

async function firstFrame(page) {
  // Asked from here rather than with waitForFunction: a throttled page can take a while to answer.
  const began = Date.now();
  for (;;) {
    const seen = await page.evaluate(() => performance.getEntriesByName('lawnslide-first-frame').length > 0).catch(() => false);
    if (seen) break;
    if (Date.now() - began > 300000) throw new Error('no first frame after 300 s');
    await pause(200);
  }
  return page.evaluate(() => {
    const done = (end) => {
      const hits = performance.getEntriesByType('resource').filter((r) => end.test(new URL(r.name).pathname));
      return hits.length ? Math.max(...hits.map((r) => r.responseEnd)) : null;
    };
    return { at: performance.getEntriesByName('lawnslide-first-frame')[0].startTime, wasm: done(/\.wasm$/), data: done(/lawnslide\.data$/) };
  });
}

async function visit(network, run, server) {
  const files = [];
  return lib.withPage({ server, viewport: PHONE3, countWire: true, failOnProblems: false, timeoutMs: 600000, name: `phone-${run}` },
    async ({ page, browser, url, wire, record }) => {
      browser.on('targetcreated', async (target) => {
        if (target.type() === 'service_worker') await throttle(await target.createCDPSession(), network, files).catch(() => {});
      });
      const session = await page.createCDPSession();
      await throttle(session, network, files);
      await session.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });
      await page.goto(url, { waitUntil: 'domcontentloaded' });
      const first = await firstFrame(page);
      const beforeFrame = wire.received();
      await acceptConsent(page);
      await page.evaluate(() => navigator.serviceWorker && navigator.serviceWorker.ready);
      await quiet(wire);
      const music = await page.evaluate(() => {
        const hits = performance.getEntriesByType('resource').filter((r) => /\.ogg$/.test(r.name));
        return hits.length ? Math.max(...hits.map((r) => r.responseEnd)) : null;
      });
      const visitBytes = wire.received();
      wire.reset();
      await page.reload({ waitUntil: 'domcontentloaded' });
      const again = await firstFrame(page);
      await quiet(wire);
      return { first, beforeFrame, music, visitBytes, reloadBytes: wire.received(), reloadFrame: again.at, files: [...files], problems: record.problems() };
    });
}

function byFile(files) {
  const sums = new Map();
  for (const f of files) {
    const name = new URL(f.url, 'http://x/').pathname;
    const s = sums.get(name) || { bytes: 0, count: 0 };
    s.bytes += f.bytes;
    s.count += 1;
    sums.set(name, s);
  }
  return [...sums.entries()].sort((a, b) => b[1].bytes - a[1].bytes);
}

function report(network, runs) {
  const kb = (b) => b / 1e3, mb = (b) => b / 1e6;
  console.log(`${network.label}, CPU ${CPU_SLOWDOWN}x slower, DPR 3, ${runs.length} fresh browsers (min / median / max):`);
  console.log(`  first frame (ms):            ${spread(runs.map((r) => r.first.at))}`);
  console.log(`  sent before it (MB):         ${spread(runs.map((r) => mb(r.beforeFrame)), 3)}`);
  console.log(`  the .wasm done (ms):         ${spread(runs.map((r) => r.first.wasm))}`);
  console.log(`  lawnslide.data done (ms):    ${spread(runs.map((r) => r.first.data))}`);
  console.log(`  last music track in (ms):    ${spread(runs.map((r) => r.music))}`);
  console.log(`  first visit at the wire (MB): ${spread(runs.map((r) => mb(r.visitBytes)), 3)}`);
  console.log(`  reload, worker in control (kB): ${spread(runs.map((r) => kb(r.reloadBytes)), 1)}; its first frame (ms) ${spread(runs.map((r) => r.reloadFrame))}`);
  console.log(`  requests of the first visit and its reload: ${spread(runs.map((r) => r.files.length))}`);
  const problems = runs.flatMap((r) => r.problems);
  console.log(`  console errors or warnings:  ${problems.length}`);
  for (const text of [...new Set(problems.map((p) => `[${p.kind} ${p.type}] ${p.text}`))].slice(0, 8)) console.log(`    ${text}`);
  console.log('  the first run by file (network log, as sent; count of requests):');
  for (const [name, s] of byFile(runs[0].files)) console.log(`    ${name.padEnd(34)} ${kb(s.bytes).toFixed(1).padStart(9)} kB  x${s.count}`);
}

async function main() {
  const runs = Number(process.argv[2] || 5);
  const which = process.argv[3] || 'all';
  const { server, done } = siteServer();
  try {
    for (const [key, network] of Object.entries(NETWORKS)) {
      if (which !== 'all' && which !== key) continue;
      const results = [];
      for (let run = 1; run <= runs; run++) results.push(await visit(network, run, server));
      report(network, results);
    }
  } finally {
    done();
  }
}

main().catch((error) => {
  console.error(error.stack || String(error));
  process.exit(1);
});
