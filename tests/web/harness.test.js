'use strict';
// The browser test kit itself: touch reaches the page as touch pointers, every kind of console
// fault fails a test and leaves evidence, a hung test ends, and the file server stays in its folder.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const test = require('node:test');
const zlib = require('node:zlib');
const { withPage, tap, swipe, decodePng, changedShare, serveFolder } = require('./lib');

const FIXTURES = path.join(__dirname, 'fixtures');
const ARTIFACTS = path.join(require('./lib').DEFAULT_ARTIFACTS, 'harness');

async function canvasPixels(page) {
  return decodePng(await (await page.$('#pad')).screenshot({ type: 'png' }));
}

test('taps and swipes reach the page as touch pointers and change its pixels', { timeout: 90000 }, async () => {
  await withPage({ name: 'touch', folder: FIXTURES, artifacts: ARTIFACTS }, async ({ page, url }) => {
    await page.goto(url + 'touch.html');
    const before = await canvasPixels(page);
    await tap(page, { x: 100, y: 200 });
    await swipe(page, { x: 200, y: 400 }, 'Right', { distance: 90, steps: 3 });
    const events = await page.evaluate(() => window.events);
    assert.ok(events.every((e) => e.pointerType === 'touch'), JSON.stringify(events));
    assert.deepEqual(events[0], { type: 'pointerdown', pointerType: 'touch', x: 100, y: 200 });
    assert.deepEqual(events.filter((e) => e.type === 'pointerdown').map((e) => [e.x, e.y]), [[100, 200], [200, 400]]);
    const moves = events.filter((e) => e.type === 'pointermove');
    assert.deepEqual(moves.at(-1), { type: 'pointermove', pointerType: 'touch', x: 290, y: 400 });
    assert.equal(events.filter((e) => e.type === 'pointerup').length, 2);
    assert.ok(changedShare(before, await canvasPixels(page)) > 0.001, 'the painted squares show');
  });
});

test('every console error, warning, page error and failed request fails the test', { timeout: 120000 }, async (t) => {
  const faults = [
    { fault: 'error', says: /\[console error\] an error for the harness/ },
    { fault: 'warn', says: /\[console warn\] a warning for the harness/ },
    { fault: 'throw', says: /\[pageerror error\] Error: thrown for the harness/ },
    { fault: 'missing', says: /\[response error\] 404 .*missing-file\.js/ },
  ];
  for (const { fault, says } of faults) {
    await t.test(fault, async () => {
      const name = `fault-${fault}`;
      await assert.rejects(
        withPage({ name, folder: FIXTURES, artifacts: ARTIFACTS }, async ({ page, url }) => {
          await page.goto(`${url}noisy.html?fault=${fault}`, { waitUntil: 'networkidle0' });
        }),
        says,
      );
      assert.ok(fs.existsSync(path.join(ARTIFACTS, `${name}-failure.png`)), 'a screenshot of the failure');
      assert.match(fs.readFileSync(path.join(ARTIFACTS, `${name}-console.txt`), 'utf8'), says);
    });
  }
  await t.test('a plain log is no fault', async () => {
    const said = await withPage({ name: 'fault-none', folder: FIXTURES, artifacts: ARTIFACTS }, async (c) => {
      await c.page.goto(`${c.url}noisy.html?fault=log`, { waitUntil: 'networkidle0' });
      return c.record.text();
    });
    assert.match(said, /plain news, no fault/);
  });
});

test('a test that hangs is stopped at its time-out and its browser is gone', { timeout: 60000 }, async () => {
  let browser;
  const started = Date.now();
  await assert.rejects(
    withPage({ name: 'hang', folder: FIXTURES, artifacts: ARTIFACTS, timeoutMs: 6000 }, (c) => {
      browser = c.browser;
      return new Promise(() => {});
    }),
    /timed out after 6000 ms/,
  );
  assert.ok(Date.now() - started < 30000);
  assert.ok(browser, 'the body ran');
  assert.equal(browser.connected, false);
  assert.ok(fs.existsSync(path.join(ARTIFACTS, 'hang-failure.png')));
});

// Sends the path as written: a URL object would resolve the ".." segments before they left.
function get(port, rawPath, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get({ host: '127.0.0.1', port, path: rawPath, headers }, (r) => {
      const parts = [];
      r.on('data', (p) => parts.push(p)).on('end', () => resolve({ status: r.statusCode, headers: r.headers, body: Buffer.concat(parts) }));
    }).on('error', reject);
  });
}

test('the file server answers inside its folder only, gzip when asked', async () => {
  const server = await serveFolder(FIXTURES);
  try {
    const outside = ['/../harness.test.js', '/%2e%2e/harness.test.js', '/..%2fharness.test.js', '/fixtures/../../do',
      '/touch.html%00', '/%zz', '/', 'touch.html'];
    for (const p of outside) assert.ok([400, 404].includes((await get(server.port, p)).status), p);
    assert.equal((await get(server.port, '/touch.html?x=1')).status, 200);
    const page = await get(server.port, '/touch.html', { 'Accept-Encoding': 'gzip, br' });
    assert.equal(page.status, 200);
    assert.equal(page.headers['content-encoding'], 'gzip');
    assert.equal(page.headers['content-type'], 'text/html; charset=utf-8');
    assert.equal(zlib.gunzipSync(page.body).toString(), fs.readFileSync(path.join(FIXTURES, 'touch.html'), 'utf8'));
    const plain = await get(server.port, '/touch.html');
    assert.equal(plain.headers['content-encoding'], undefined);
    assert.equal(plain.body.length, fs.statSync(path.join(FIXTURES, 'touch.html')).size);
    assert.deepEqual(server.sent.at(-1), { path: '/touch.html', raw: plain.body.length, encoded: plain.body.length, gzip: false });
  } finally {
    await server.close();
  }
});

test('a server program is ready once it says where it listens, and its failures are named', async (t) => {
  const { startProgramServer } = require('./lib/program-server');
  const node = process.execPath;
  const cases = [
    { name: 'exits first', script: 'console.error("no port"); process.exit(3)', fails: /exited \(3\) before it listened[\s\S]*no port/ },
    { name: 'stays silent', script: 'setTimeout(() => {}, 60000)', fails: /not listening after 1500 ms/ },
  ];
  for (const c of cases) {
    await t.test(c.name, () => assert.rejects(startProgramServer(node, ['-e', c.script], { startTimeoutMs: 1500 }), c.fails));
  }
  await t.test('says its address', async () => {
    const script = 'console.log("lawnslide-server listening on http://127.0.0.1:4321 (site)"); setInterval(() => {}, 1000)';
    const server = await startProgramServer(node, ['-e', script]);
    assert.equal(server.url, 'http://127.0.0.1:4321/');
    await server.close();
  });
});
