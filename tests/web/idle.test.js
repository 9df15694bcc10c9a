'use strict';
// A still screen in the page draws nothing: the game keeps stepping every animation frame, but the
// canvas is drawn only when its picture changes (Module.lawnslideFramesDrawn counts the draws). A
// tap, and a resize of the page, each bring their frames and then the screen is still again.
// The first-start consent dialog is the screen: nothing on it moves by itself.
const assert = require('node:assert/strict');
const test = require('node:test');
const { withPage, frames, tap } = require('./lib');
const { snapshot, waitFor, button, centre } = require('./lib/game');
const { siteServer } = require('./lib/site');

const drawn = (page) => page.evaluate(() => Module.lawnslideFramesDrawn || 0);

// Waits until `calm` animation frames in a row draw nothing; returns the count of draws then.
async function stillAgain(page, what, { calm = 30, timeoutMs = 20000 } = {}) {
  const until = Date.now() + timeoutMs;
  for (let last = await drawn(page); ; ) {
    await frames(page, calm);
    const now = await drawn(page);
    if (now === last) return now;
    if (Date.now() > until) throw new Error(`${what}: the canvas was still drawn ${now - last} times in ${calm} frames`);
    last = now;
  }
}

test('a still page draws nothing; a tap and a resize draw and then rest', { timeout: 120000 }, async (t) => {
  const { server, done } = siteServer();
  t.after(done);
  await withPage({ name: 'idle', server, timeoutMs: 110000 }, async ({ page, url }) => {
    await page.goto(url, { waitUntil: 'load' });
    const age = await waitFor(page, 'the consent dialog', (s) => button(s, 'Age16OrOver'), { timeoutMs: 45000 });
    const resting = await stillAgain(page, 'the consent dialog');
    assert.ok(resting > 0, 'the dialog was drawn');

    // The game goes on stepping while nothing is drawn.
    const stepped = (await snapshot(page)).frame;
    await frames(page, 60);
    assert.ok((await snapshot(page)).frame >= stepped + 60, 'the world stepped every animation frame');
    assert.equal(await drawn(page), resting, 'no frame drawn while still');

    await tap(page, centre(age.page));  // picks an age group: the toggle changes
    assert.ok(await drawn(page) > resting, 'the tap was drawn');
    const afterTap = await stillAgain(page, 'after the tap');

    await page.setViewport({ width: 600, height: 900, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    await frames(page, 2);
    assert.ok(await drawn(page) > afterTap, 'the resize was drawn');
    await stillAgain(page, 'after the resize');
  });
});
