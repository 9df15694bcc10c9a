#!/usr/bin/env node
'use strict';
// The browser build's goal figures, measured in headless Chromium on this machine:
//   transfer     bytes a first visit fetches as lawnslide-server sends them (gzip; <= 5 MB), the
//                page's and its service worker's requests, as the browser's network log counts them
//   first frame  ms from navigation to performance.mark('lawnslide-first-frame') (<= 1500 ms)
//   fps          game frames a second on the largest level while the mower runs (60), at a phone's
//                390x844 and at a desktop's 1280x800
// and no console error or warning in any run (the harness fails the run on one). Each figure is
// min/median/max over RUNS fresh browsers.
//
// usage: node bench/web-goals.js [RUNS] (default 5; the site from ./do web in build/web, the level
// tool and the server from build/dev or LAWNSLIDE_BUILD_DIR)
const { execFileSync } = require('node:child_process');
const lib = require('../tests/web/lib');
const game = require('../tests/web/lib/game');
const { levelTool, LEVELS_FILE, solveLevel } = require('../tests/web/lib/levels');
const { siteServer, SITE } = require('../tests/web/lib/site');

const FPS_SECONDS = 5;
// Console errors and warnings are counted and shown, not a reason to stop measuring.
const PAGE = { timeoutMs: 120000, failOnProblems: false };

function spread(values, digits = 0) {
  const sorted = [...values].sort((a, b) => a - b);
  const median = sorted.length % 2 ? sorted[(sorted.length - 1) / 2] : (sorted[sorted.length / 2 - 1] + sorted[sorted.length / 2]) / 2;
  const f = (v) => v.toFixed(digits);
  return `${f(sorted[0])} / ${f(median)} / ${f(sorted.at(-1))}`;
}

// The level with the most cells (then the most grass), from the level tool's check.
function largestLevel() {
  const out = execFileSync(levelTool(), ['check', LEVELS_FILE], { encoding: 'utf8' });
  let best = null;
  for (const m of out.matchAll(/level "(\d+)": (\d+)x(\d+), (\d+) grass/g)) {
    const [number, cells, grass] = [Number(m[1]), Number(m[2]) * Number(m[3]), Number(m[4])];
    if (!best || cells > best.cells || (cells === best.cells && grass > best.grass)) best = { number, cells, grass, size: `${m[2]}x${m[3]}` };
  }
  return best;
}

// Counts what the network log of `target`'s session says arrived, per request: bytes as sent
// (compressed, headers included) and the decoded body.
async function countTransfer(session, files) {
  const urls = new Map();
  session.on('Network.responseReceived', (e) => urls.set(e.requestId, e.response.url));
  session.on('Network.dataReceived', (e) => {
    const f = files.get(e.requestId) || { url: urls.get(e.requestId), encoded: 0, raw: 0 };
    f.raw += e.dataLength;
    files.set(e.requestId, f);
  });
  session.on('Network.loadingFinished', (e) => {
    const f = files.get(e.requestId) || { url: urls.get(e.requestId), encoded: 0, raw: 0 };
    f.url = f.url || urls.get(e.requestId);
    f.encoded = e.encodedDataLength;
    files.set(e.requestId, f);
  });
  await session.send('Network.enable');
}

// One fresh browser: the first visit's transfer and first frame.
async function firstVisit(run, where) {
  const files = new Map();
  return lib.withPage({ ...PAGE, ...where, name: `goals-visit-${run}` }, async ({ page, browser, url, record }) => {
    await countTransfer(await page.createCDPSession(), files);
    browser.on('targetcreated', async (target) => {
      if (target.type() === 'service_worker') await countTransfer(await target.createCDPSession(), files).catch(() => {});
    });
    await page.goto(url, { waitUntil: 'networkidle0' });
    const firstFrame = await page.evaluate(() => {
      const mark = performance.getEntriesByName('lawnslide-first-frame')[0];
      return mark ? mark.startTime : null;
    });
    if (firstFrame === null) throw new Error("the page set no performance.mark('lawnslide-first-frame')");
    await game.acceptConsent(page);
    // Three more seconds for the service worker's caching (the page's own retries of an endpoint
    // that fails never let the network go idle).
    await lib.frames(page, 180);
    const all = [...files.values()].map((f) => ({ ...f, path: new URL(f.url || url).pathname }));
    const encoded = all.reduce((sum, f) => sum + f.encoded, 0);
    const raw = all.reduce((sum, f) => sum + f.raw, 0);
    return { firstFrame, encoded, raw, files: all, problems: record.problems() };
  });
}

// Game frames a second over FPS_SECONDS on `level` while the mower keeps running.
async function fpsRun(run, level, server, viewport = lib.PHONE) {
  return lib.withPage({ ...PAGE, server, viewport, name: `goals-fps-${run}` }, async ({ page, url, record }) => {
    await page.goto(`${url}index.html?level=${level.number}`, { waitUntil: 'load' });
    await game.acceptConsent(page);
    await game.waitFor(page, `level ${level.number}`, (s) => (s.player && /\d+$/.test(game.text(s, 'Caption') || '') ? s : null));
    const from = await game.canvasCentre(page);
    const moves = solveLevel(level.number).slice(0, -1); // never the winning swipe: no popup over the field
    // The browser's own animation frames beside the game's: what the display offered.
    await page.evaluate(() => {
      window.lawnslideBenchFrames = 0;
      const count = () => (window.lawnslideBenchFrames++, requestAnimationFrame(count));
      requestAnimationFrame(count);
    });
    const start = await game.snapshot(page);
    const shown = await page.evaluate(() => window.lawnslideBenchFrames);
    const began = Date.now();
    for (let i = 0; Date.now() - began < FPS_SECONDS * 1000; i++) await lib.swipe(page, from, moves[i % moves.length]);
    const end = await game.snapshot(page);
    const offered = (await page.evaluate(() => window.lawnslideBenchFrames)) - shown;
    // Each frame's own work (input, the world, drawing) in ms, as the loop keeps it.
    const steps = await page.evaluate(() => (window.Module && Module.lawnslideStepTimes ? [...Module.lawnslideStepTimes] : []));
    steps.sort((a, b) => a - b);
    return {
      fps: ((end.frame - start.frame) * 1000) / (Date.now() - began),
      displayFps: (offered * 1000) / (Date.now() - began),
      stepMedian: steps.length ? steps[Math.floor(steps.length / 2)] : NaN,
      stepP95: steps.length ? steps[Math.floor(steps.length * 0.95)] : NaN,
      problems: record.problems(),
    };
  });
}

async function main() {
  const runs = Number(process.argv[2] || 5);
  const level = largestLevel();
  const visits = [], fps = [], wide = [];
  const { server, done } = siteServer();
  // Beside ./do serve's server, the test kit's static gzip server: what a plain web host adds.
  const plain = [];
  try {
    for (let run = 1; run <= runs; run++) visits.push(await firstVisit(run, { server }));
    for (let run = 1; run <= runs; run++) plain.push(await firstVisit(run, { folder: SITE }));
    for (let run = 1; run <= runs; run++) fps.push(await fpsRun(run, level, server));
    for (let run = 1; run <= runs; run++) wide.push(await fpsRun(run, level, server, lib.DESKTOP));
  } finally {
    done();
  }
  const mb = (b) => b / 1e6;
  console.log(`browser goals, ${runs} runs each, headless Chromium (software WebGL), min / median / max`);
  console.log(`  transfer, as sent (MB):       ${spread(visits.map((v) => mb(v.encoded)), 3)}   (goal <= 5)`);
  console.log(`  transfer, uncompressed (MB):  ${spread(visits.map((v) => mb(v.raw)), 3)}`);
  console.log(`  first frame (ms):             ${spread(visits.map((v) => v.firstFrame))}   (goal <= 1500)`);
  console.log(`  static gzip server instead of lawnslide-server (its endpoints then fail, so their errors are not counted):`);
  console.log(`    transfer, as sent (MB):     ${spread(plain.map((v) => mb(v.encoded)), 3)}`);
  console.log(`    first frame (ms):           ${spread(plain.map((v) => v.firstFrame))}`);
  console.log(`  fps, level ${level.number} (${level.size}): ${spread(fps.map((f) => f.fps), 1)}   (goal 60)`);
  console.log(`  the browser's frames/s then: ${spread(fps.map((f) => f.displayFps), 1)}   (what the page was offered)`);
  console.log(`  frame work, median (ms):      ${spread(fps.map((f) => f.stepMedian), 2)}   (budget 16.7)`);
  console.log(`  frame work, 95th centile (ms): ${spread(fps.map((f) => f.stepP95), 2)}`);
  console.log(`  the same at 1280x800:  fps ${spread(wide.map((f) => f.fps), 1)}, browser ${spread(wide.map((f) => f.displayFps), 1)}, ` +
    `work median ${spread(wide.map((f) => f.stepMedian), 2)} ms, 95th ${spread(wide.map((f) => f.stepP95), 2)} ms`);
  const runsCounted = [...visits, ...fps, ...wide];
  const problems = runsCounted.flatMap((r) => r.problems);
  console.log(`  console errors or warnings:   ${problems.length} in ${runsCounted.length} runs   (goal 0)`);
  const said = problems.map((p) => `[${p.kind} ${p.type}] ${p.text}`.replace(/127\.0\.0\.1:\d+/g, '127.0.0.1:PORT'));
  for (const text of [...new Set(said)].slice(0, 10)) console.log(`    ${text}`);
  console.log(`  requests of a first visit:    ${spread(visits.map((v) => v.files.length))}`);
  console.log('  largest requests of the first visit (as sent / decoded, kB):');
  for (const f of [...visits[0].files].sort((a, b) => b.encoded - a.encoded).slice(0, 8))
    console.log(`    ${f.path.padEnd(32)} ${(f.encoded / 1e3).toFixed(1).padStart(9)} / ${(f.raw / 1e3).toFixed(1)}`);
}

main().catch((error) => {
  console.error(error.stack || String(error));
  process.exit(1);
});
