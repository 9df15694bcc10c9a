'use strict';
// Debian's headless Chromium through puppeteer-core, and a record of everything a page says.
const fs = require('node:fs');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

// The first of `names` found in a folder of PATH, or null.
function onPath(names) {
  for (const folder of (process.env.PATH || '').split(path.delimiter).filter(Boolean)) {
    const found = names.map((name) => path.join(folder, name)).find((file) => fs.existsSync(file));
    if (found) return found;
  }
  return null;
}

const CHROMIUM = process.env.LAWNSLIDE_CHROMIUM || onPath(['chromium', 'chromium-browser']) || '/usr/bin/chromium';

// A phone held upright, and a desktop window; both take touch input.
const PHONE = { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
const DESKTOP = { width: 1280, height: 800, deviceScaleFactor: 1, isMobile: false, hasTouch: true };

// Chromium's sandbox cannot start as root (as the tests run in CI); anyone else keeps it.
const AS_ROOT = process.getuid?.() === 0;

const ARGS = [
  ...(AS_ROOT ? ['--no-sandbox'] : []),
  '--no-first-run',
  '--no-default-browser-check',
  '--disable-dev-shm-usage',
  '--disable-background-timer-throttling',
  '--disable-renderer-backgrounding',
  // No GPU on these machines: WebGL 2 on the software rasteriser, chosen outright so Chromium
  // does not warn about falling back to it.
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
  '--ignore-gpu-blocklist',
  '--lang=en-US', // the texts a test reads are English
];

async function launchBrowser({ viewport = PHONE, args = [] } = {}) {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: [...ARGS, ...args],
    defaultViewport: viewport,
    protocolTimeout: 60000,
  });
}

// Messages that fail a test: console errors, warnings and failed assertions, uncaught errors,
// failed requests and HTTP errors, in pages and in service workers alike.
const FAILING_TYPES = new Set(['error', 'warn', 'warning', 'assert']);

class PageRecord {
  constructor() {
    this.entries = []; // { kind, type, text }
  }

  add(kind, type, text) {
    this.entries.push({ kind, type, text });
  }

  problems() {
    return this.entries.filter((e) => e.kind !== 'console' || FAILING_TYPES.has(e.type));
  }

  text() {
    return this.entries.map((e) => `[${e.kind} ${e.type}] ${e.text}`).join('\n');
  }
}

function where(message) {
  const at = message.location();
  return at && at.url ? ` (${at.url}:${at.lineNumber ?? '?'})` : '';
}

function watchConsole(source, record, label) {
  source.on('console', (m) => record.add('console', m.type(), `${label}${m.text()}${where(m)}`));
}

// Starts recording a page (and the service workers its browser starts) into a PageRecord.
function watchPage(page, browser) {
  const record = new PageRecord();
  watchConsole(page, record, '');
  page.on('pageerror', (e) => record.add('pageerror', 'error', e && e.stack ? e.stack : String(e)));
  page.on('error', (e) => record.add('crash', 'error', String(e)));
  page.on('requestfailed', (r) => {
    const why = r.failure() ? r.failure().errorText : 'failed';
    // A reload or navigation cancels what is still loading; that is no fault of the page.
    if (why === 'net::ERR_ABORTED') record.add('console', 'info', `aborted: ${r.url()}`);
    else record.add('request', 'error', `${r.url()}: ${why}`);
  });
  page.on('response', (r) => {
    if (r.status() >= 400) record.add('response', 'error', `${r.status()} ${r.url()}`);
  });
  browser.on('targetcreated', async (target) => {
    if (target.type() !== 'service_worker') return;
    const worker = await target.worker().catch(() => null);
    if (worker) watchConsole(worker, record, '[service worker] ');
  });
  return record;
}

module.exports = { launchBrowser, watchPage, PageRecord, PHONE, DESKTOP, CHROMIUM, AS_ROOT, onPath };
