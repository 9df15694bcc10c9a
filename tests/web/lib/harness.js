'use strict';
// One browser test's life: a server on 127.0.0.1 at a free port, headless Chromium with a fixed
// viewport and touch, a record of every console message and page error, and a hard time-out.
// The test fails on any console error or warning; on a failure a screenshot and the console
// record are left in the artifacts folder.
const fs = require('node:fs');
const path = require('node:path');
const { serveFolder } = require('./static-server');
const { startProgramServer } = require('./program-server');
const { launchBrowser, watchPage, PHONE } = require('./browser');
const { countingRelay } = require('./wire-count');

const ROOT = path.resolve(__dirname, '../../..');
const DEFAULT_ARTIFACTS = path.join(ROOT, 'build', 'web-test');

function startServer(options) {
  if (options.server) return startProgramServer(options.server.command, options.server.args);
  if (options.folder) return serveFolder(options.folder);
  throw new Error('withPage needs `folder` (a static folder) or `server` ({ command, args })');
}

// Rejects after `ms` unless `work` settles first; `onTimeout` runs before the rejection.
function deadline(work, ms, onTimeout) {
  let timer;
  const expiry = new Promise((_, reject) => {
    timer = setTimeout(async () => {
      await onTimeout().catch(() => {});
      reject(new Error(`browser test timed out after ${ms} ms`));
    }, ms);
  });
  return Promise.race([work, expiry]).finally(() => clearTimeout(timer));
}

function evidenceBase(name, artifacts) {
  return path.join(artifacts, name.replace(/[^A-Za-z0-9._-]+/g, '-'));
}

// Evidence of an earlier run would pass for this run's.
function clearEvidence(name, artifacts) {
  for (const end of ['-console.txt', '-failure.png', '-failure.txt']) fs.rmSync(evidenceBase(name, artifacts) + end, { force: true });
}

async function keepEvidence(context, name, artifacts) {
  fs.mkdirSync(artifacts, { recursive: true });
  const base = evidenceBase(name, artifacts);
  fs.writeFileSync(`${base}-console.txt`, context.record ? context.record.text() + '\n' : '');
  if (!context.page) return;
  // A hung page may not answer for a screenshot either.
  const shot = context.page.screenshot({ path: `${base}-failure.png` });
  await deadline(shot, 10000, async () => {}).catch((e) =>
    fs.writeFileSync(`${base}-failure.txt`, `no screenshot: ${e.message}\n`),
  );
}

function kill(browser) {
  const child = browser && browser.process();
  if (child && child.exitCode === null) child.kill('SIGKILL');
}

async function closeAll(context) {
  if (context.browser) {
    await deadline(context.browser.close(), 5000, async () => kill(context.browser)).catch(() => kill(context.browser));
  }
  if (context.wire) await context.wire.close();
  if (context.server) await context.server.close();
}

function checkClean(record) {
  const problems = record.problems();
  if (problems.length === 0) return;
  const list = problems.map((p) => `  [${p.kind} ${p.type}] ${p.text}`).join('\n');
  throw new Error(`the page reported ${problems.length} error(s) or warning(s):\n${list}`);
}

async function run(context, options, body) {
  context.server = await startServer(options);
  context.browser = await launchBrowser({ viewport: options.viewport || PHONE, args: options.browserArgs });
  context.page = await context.browser.newPage();
  context.record = watchPage(context.page, context.browser);
  context.url = context.server.url;
  if (options.countWire) {
    context.wire = await countingRelay(context.server.url);
    context.url = context.wire.url;
  }
  const result = await body(context);
  if (options.failOnProblems !== false) checkClean(context.record);
  return result;
}

// Runs `body(context)` with context = { page, browser, server, url, record, wire }. Options: name (for
// the evidence files), folder or server ({ command, args } of a program that prints "listening on
// http://127.0.0.1:PORT"), viewport (PHONE by default), browserArgs, timeoutMs (60 s), artifacts
// (build/web-test), failOnProblems (true; false leaves judging `record.problems()` to the caller,
// as a benchmark that counts them does), countWire (the page goes through a relay whose
// `wire.received()` counts every byte the server sent). Resolves to what `body` returns; rejects on a failure, a
// console error or warning, or the time-out, always after closing the browser and the server.
async function withPage(options, body) {
  const context = {};
  const name = options.name || 'browser-test';
  const timeoutMs = options.timeoutMs || 60000;
  const artifacts = options.artifacts || DEFAULT_ARTIFACTS;
  clearEvidence(name, artifacts);
  try {
    return await deadline(run(context, options, body), timeoutMs, () => keepEvidence(context, name, artifacts));
  } catch (error) {
    if (!/timed out/.test(error.message)) await keepEvidence(context, name, artifacts);
    throw error;
  } finally {
    await closeAll(context);
  }
}

module.exports = { withPage, ROOT, DEFAULT_ARTIFACTS };
