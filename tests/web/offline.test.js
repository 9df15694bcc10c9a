'use strict';
// The site's manifest and service worker: the browser can install the game; after the first visit
// every file of the build is cached under this build's version, the worker takes the page over on
// the next load, and a load with the network gone still starts the game (only the game's web
// services may fail then); a new build's worker replaces the old cache once no old page is open.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const { withPage, ROOT } = require('./lib');

const SITE = path.join(ROOT, 'build/web');
const SERVER = path.join(ROOT, process.env.LAWNSLIDE_BUILD_DIR || 'build/dev', 'app/lawnslide-server');

function siteFiles() {
  const files = [];
  const walk = (dir) => {
    for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
      if (entry.name.startsWith('.')) continue;
      const full = path.join(dir, entry.name);
      if (entry.isDirectory()) walk(full);
      else files.push(path.relative(SITE, full).split(path.sep).join('/'));
    }
  };
  walk(SITE);
  return files.sort();
}

async function firstFrame(page) {
  await page.waitForFunction(() => performance.getEntriesByName('lawnslide-first-frame').length > 0, {
    timeout: 30000,
  });
}

test('the game installs, and after one visit starts with the network gone', { timeout: 120000 }, async () => {
  assert.ok(fs.existsSync(path.join(SITE, 'service-worker.js')), `${SITE} has no site: ./do web builds it`);
  const files = siteFiles();
  await withPage(
    { name: 'offline', server: { command: SERVER, args: ['--site', SITE, '--port', '0'] }, failOnProblems: false },
    async ({ page, url, record }) => {
      await page.goto(`${url}?consent=accept`);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const cached = await page.evaluate(async () => {
        const names = (await caches.keys()).filter((name) => name.startsWith('lawnslide-'));
        const cache = await caches.open(names[0]);
        const keys = (await cache.keys()).map((request) => new URL(request.url).pathname.slice(1));
        return { names, keys: keys.sort() };
      });
      const version = /const VERSION = "([0-9a-f]+)"/.exec(fs.readFileSync(path.join(SITE, 'service-worker.js'), 'utf8'))[1];
      assert.deepEqual(cached.names, [`lawnslide-${version}`]);
      // Each file once: the site's folder is answered with index.html, not kept twice.
      assert.deepEqual(cached.keys, files.filter((f) => f !== 'service-worker.js'));

      await page.reload();
      assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'the worker took the page over');
      // What the browser needs to offer "add to home screen": the manifest, its icons, the worker.
      const cdp = await page.createCDPSession();
      assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
      assert.deepEqual((await cdp.send('Page.getAppManifest')).errors, []);
      const offlineFrom = record.entries.length;
      await page.setOfflineMode(true);
      await page.reload();
      await firstFrame(page);
      const pixels = await page.screenshot({ encoding: 'base64' });
      assert.ok(pixels.length > 10000, 'the canvas drew the game');
      // Online, nothing may go wrong; offline, only the game's web services may fail to load.
      const failing = new Set(record.problems());
      // (the game's own word that a service's request failed counts as one of those)
      const serviceOffline = (e) =>
        (/ERR_INTERNET_DISCONNECTED/.test(e.text) && !files.some((f) => e.text.includes(`/${f}`))) ||
        (e.type === 'warn' && /\[warning\] \w+ upload failed \(Failed to fetch\)/.test(e.text));
      const problems = record.entries.filter((e, at) => failing.has(e) && (at < offlineFrom || !serviceOffline(e)));
      assert.deepEqual(problems, []);
    }
  );
});

// A new build's worker (another version) installs its own cache and, once no page of the old
// build is open, takes over and deletes the old cache.
test('a new build replaces the old cache once the old pages are gone', { timeout: 120000 }, async () => {
  assert.ok(fs.existsSync(path.join(SITE, 'service-worker.js')), `${SITE} has no site: ./do web builds it`);
  const copy = fs.mkdtempSync(path.join(require('node:os').tmpdir(), 'lawnslide-site-'));
  try {
    fs.cpSync(SITE, copy, { recursive: true });
    const worker = path.join(copy, 'service-worker.js');
    const old = /const VERSION = "([0-9a-f]+)"/.exec(fs.readFileSync(worker, 'utf8'))[1];
    const cacheNames = (page) => page.evaluate(async () => (await caches.keys()).filter((n) => n.startsWith('lawnslide-')));
    await withPage(
      { name: 'new-build', server: { command: SERVER, args: ['--site', copy, '--port', '0'] } },
      async ({ page, browser, url }) => {
        await page.goto(`${url}?consent=accept`);
        await page.evaluate(() => navigator.serviceWorker.ready);
        assert.deepEqual(await cacheNames(page), [`lawnslide-${old}`]);
        await page.reload();  // now the old build's worker controls the page
        fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(old, `${old}0`));
        // The old build's page finds the new worker; it waits while that page is open.
        await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
        await page.waitForFunction(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null);
        assert.deepEqual((await cacheNames(page)).sort(), [`lawnslide-${old}`, `lawnslide-${old}0`].sort());
        await page.goto('about:blank');
        const next = await browser.newPage();
        await next.goto(`${url}?consent=accept`);
        await next.waitForFunction(
          async (want) => JSON.stringify(await caches.keys()) === JSON.stringify([want]),
          { timeout: 30000 },
          `lawnslide-${old}0`
        );
        await next.close();
      }
    );
  } finally {
    fs.rmSync(copy, { recursive: true, force: true });
  }
});
