'use strict';
// The browser's stand-ins for the desktop's threads and libcurl, in a page of their own
// (tests/web/transport): web requests through fetch keep their caps, time-outs, aborts and the
// world's end, and complete inside a frame; the ad network's jobs run on the main loop in order;
// links open in a new tab cut from the game's page; an ungranted notification stays inert.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const { withPage, ROOT } = require('./lib');

const WEB_BUILD = path.resolve(ROOT, process.env.LAWNSLIDE_WEB_BUILD_DIR || 'build/wasm');
const PAGE_FOLDER = path.join(WEB_BUILD, 'tests/web/transport');
const SERVER = path.join(__dirname, 'transport', 'server.js');

function needBuilt() {
  const module = path.join(PAGE_FOLDER, 'transport-answers.js');
  assert.ok(fs.existsSync(module), `${module} is missing: the web build's target transport-answers makes it`);
}

function withTransportPage(name, body) {
  return withPage({ name, server: { command: process.execPath, args: [SERVER, PAGE_FOLDER] } }, body);
}

async function found(page) {
  await page.waitForFunction(() => window.lawnslideTransport !== undefined, { timeout: 30000 });
  return page.evaluate(() => window.lawnslideTransport);
}

test('web requests in the browser end as on the desktop, inside a frame', { timeout: 120000 }, async () => {
  needBuilt();
  let pageUrl = '';
  const seen = await withTransportPage('transport-requests', async ({ page, url }) => {
    pageUrl = url;
    await page.goto(url);
    return found(page);
  });
  const r = seen.requests;
  const expect = {
    ok: { result: 'Success', code: 200, text: '1640995200\n', error: '' },
    capAnnounced: { result: 'ConnectionError', code: 200, size: 0, error: 'Answer larger than 1000 bytes' },
    capStreamed: { result: 'ConnectionError', code: 200, size: 0, error: 'Answer larger than 1000 bytes' },
    fits: { result: 'Success', size: 100000 },
    post: { result: 'Success', code: 201, text: '{"a":1}' },
    timeout: { result: 'ConnectionError', size: 0, error: 'Request timeout' },
    notWeb: { result: 'ConnectionError', code: 0 },
    abort: { result: 'ConnectionError', error: 'Request aborted' },
  };
  for (const [name, fields] of Object.entries(expect)) {
    for (const [field, value] of Object.entries(fields)) assert.equal(r[name][field], value, `${name}.${field}`);
    assert.equal(r[name].calls, 1, `${name} calls back once`);
  }
  // Completed by the frame hook, never from the browser's own callbacks (the abort completes in
  // its caller, as on the desktop).
  for (const name of Object.keys(expect).filter((n) => n !== 'abort')) assert.ok(r[name].calledInFrame, `${name} in a frame`);
  assert.deepEqual(seen.worldEnd, { done: true, error: 'Request aborted', calls: 0 });
  assert.equal(seen.origin, pageUrl.replace(/\/$/, ''));
});

test('the ad network runs its jobs on the main loop, later and in order', { timeout: 120000 }, async () => {
  needBuilt();
  const seen = await withTransportPage('transport-jobs', async ({ page, url }) => {
    await page.goto(url);
    return found(page);
  });
  assert.deepEqual(seen.jobs, { order: ['first', 'second', 'posted by first'], ranInPost: false, onMainThread: true });
});

test('links open in a tab of their own, notifications stay inert unless granted', { timeout: 120000 }, async () => {
  needBuilt();
  await withTransportPage('transport-links', async ({ page, url, browser }) => {
    await page.goto(url);
    const seen = await found(page);
    assert.equal(seen.refusedLinkOpened, false);
    assert.equal(seen.notificationShown, false);
    const opened = browser.waitForTarget((t) => t.url() === `${url}ok`, { timeout: 10000 });
    await page.click('#open-link');
    const tab = await (await opened).page();
    assert.equal(await tab.evaluate(() => window.opener), null, 'the new tab has no handle on the game');
    assert.equal(await page.evaluate(() => window.lawnslideLinkOpened), true);
  });
});
