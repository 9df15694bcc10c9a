'use strict';
// What a first visit costs and what the page says while it loads: the first frame comes before
// the sounds (fetched after it), the whole visit stays under its byte budget at the socket, a
// reload with the service worker in control moves almost nothing, and a failed download, a
// browser without WebGL 2 or a start that fails each leave a lasting notice.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const test = require('node:test');
const { withPage, frames } = require('./lib');
const { acceptConsent } = require('./lib/game');
const { siteServer, SITE } = require('./lib/site');

const VISIT_BYTES = 4.5e6;
const RELOAD_BYTES = 10e3;

async function firstFrame(page) {
  await page.waitForFunction(() => performance.getEntriesByName('lawnslide-first-frame').length > 0, { timeout: 30000 });
  return page.evaluate(() => performance.getEntriesByName('lawnslide-first-frame')[0].startTime);
}

// Until the page's background files are in and its worker has installed from them.
async function settled(page) {
  await page.evaluate(() => Module.lawnslideBackground);
  await page.evaluate(() => navigator.serviceWorker.ready);
}

test('the first frame comes before the sounds; a visit and a reload stay within their bytes', { timeout: 120000 }, async () => {
  const { server, done } = siteServer();
  try {
    await withPage({ name: 'loading-bytes', server, countWire: true }, async ({ page, url, wire }) => {
      await page.goto(url);
      const shown = await firstFrame(page);
      await acceptConsent(page);
      await settled(page);
      const sounds = await page.evaluate(() =>
        performance.getEntriesByType('resource').filter((r) => /\/sounds\//.test(r.name)).map((r) => ({ name: r.name, start: r.fetchStart })),
      );
      assert.ok(sounds.some((s) => s.name.endsWith('.ogg')), 'the music was fetched');
      for (const s of sounds) assert.ok(s.start >= shown, `${s.name} was asked for before the first frame`);
      const files = await page.evaluate(() => Module.lawnslideBackgroundFiles);
      assert.deepEqual(files.failed, []);
      assert.equal(files.arrived, files.wanted);
      // The worker's install took what the browser had: the visit moved each file once.
      assert.ok(wire.received() <= VISIT_BYTES, `the first visit moved ${wire.received()} bytes`);

      wire.reset();
      await page.reload();
      assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'the worker has the page');
      await firstFrame(page);
      await page.evaluate(() => Module.lawnslideBackground);
      await frames(page, 30);
      assert.ok(wire.received() < RELOAD_BYTES, `the reload moved ${wire.received()} bytes`);
    });
  } finally {
    done();
  }
});

// The notice and its state a few frames after it showed.
async function lastingNotice(page, pattern) {
  await page.waitForFunction((p) => new RegExp(p).test(document.getElementById('status-text').textContent), { timeout: 30000 }, pattern.source);
  await frames(page, 30).catch(() => {}); // a page that never started has no game frames, only the browser's
  return page.evaluate(() => ({
    text: document.getElementById('status-text').textContent,
    shown: !document.getElementById('status').hidden,
    retry: !document.getElementById('retry').hidden,
  }));
}

test('a failed download says so and offers a retry that works', { timeout: 120000 }, async () => {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'lawnslide-site-'));
  try {
    fs.cpSync(SITE, copy, { recursive: true });
    fs.renameSync(path.join(copy, 'lawnslide.data'), path.join(copy, 'held-back.data'));
    await withPage({ name: 'loading-failed', folder: copy, failOnProblems: false }, async ({ page, url }) => {
      await page.goto(url);
      const notice = await lastingNotice(page, /could not be downloaded/);
      assert.match(notice.text, /lawnslide\.data: 404/);
      assert.ok(notice.shown && notice.retry, JSON.stringify(notice));
      fs.renameSync(path.join(copy, 'held-back.data'), path.join(copy, 'lawnslide.data'));
      await Promise.all([page.waitForNavigation(), page.click('#retry')]);
      await firstFrame(page);
    });
  } finally {
    fs.rmSync(copy, { recursive: true, force: true });
  }
});

test('without WebGL 2, or when the game cannot start, the page says so and keeps saying it', { timeout: 120000 }, async () => {
  await withPage({ name: 'loading-no-webgl', folder: SITE }, async ({ page, url }) => {
    await page.evaluateOnNewDocument(() => delete window.WebGL2RenderingContext);
    await page.goto(url);
    const notice = await lastingNotice(page, /needs WebGL 2/);
    assert.ok(notice.shown && !notice.retry, JSON.stringify(notice));
    const asked = await page.evaluate(() => performance.getEntriesByType('resource').map((r) => r.name));
    assert.ok(!asked.some((name) => /lawnslide\.(js|wasm|data)$/.test(name)), `downloads started: ${asked}`);
  });
  // The API is there but no context can be made (a blocklisted GPU): the game's own start fails.
  await withPage({ name: 'loading-no-context', folder: SITE, failOnProblems: false }, async ({ page, url }) => {
    await page.evaluateOnNewDocument(() => {
      const real = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind === 'webgl2' ? null : real.call(this, kind, ...rest);
      };
    });
    await page.goto(url);
    const notice = await lastingNotice(page, /cannot start|stopped/);
    assert.ok(notice.shown, JSON.stringify(notice));
  });
});
