'use strict';
// The game in headless Chromium, played the way a phone player would: accept the consent dialog
// with taps, win levels 1-3 with touch swipes (the level tool's shortest solutions), see the
// canvas change as the mower runs, reload, and find level 4 - with nothing on the console.
const assert = require('node:assert/strict');
const test = require('node:test');
const { withPage, swipe, tap, frames, changedShare } = require('./lib');
const { snapshot, waitFor, button, centre, acceptConsent, canvasCentre, canvasPixels, waitForRunToEnd, describe, captionLevel, levelUp } =
  require('./lib/game');
const { solveLevel } = require('./lib/levels');
const { siteServer } = require('./lib/site');

const LEVELS_TO_WIN = 3;

async function winLevel(page, number) {
  await waitFor(page, `level ${number}`, levelUp(number));
  const from = await canvasCentre(page);
  for (const move of solveLevel(number)) {
    const before = await canvasPixels(page);
    const start = (await snapshot(page)).player;
    await swipe(page, from, move);
    await waitForRunToEnd(page, start);
    const share = changedShare(before, await canvasPixels(page));
    assert.ok(share > 0.002, `level ${number}, swipe ${move}: only ${(share * 100).toFixed(3)}% of the canvas changed`);
  }
}

// After a win: Continue on the win popup, Close on an interstitial once it can be closed, until
// the next level is up.
async function moveOn(page, next) {
  const until = Date.now() + 60000;
  for (;;) {
    const shot = await snapshot(page);
    if (levelUp(next)(shot)) return;
    const press = button(shot, 'Close') || button(shot, 'Continue');
    if (press) await tap(page, centre(press.page));
    else await frames(page, 2);
    if (Date.now() > until) throw new Error(`level ${next} did not come up after the win; last seen: ${describe(shot)}`);
  }
}

test('a phone player accepts, wins levels 1-3 by touch, reloads and finds level 4', { timeout: 300000 }, async (t) => {
  // Served as ./do serve does: the site and the endpoints the page asks, from one origin.
  const { server, done } = siteServer();
  t.after(done);
  await withPage({ name: 'game', server, timeoutMs: 280000 }, async ({ page, url }) => {
    await page.goto(url, { waitUntil: 'load' });
    await waitFor(page, 'the consent dialog', (s) => button(s, 'Accept', { interactable: false }), { timeoutMs: 45000 });
    // Sound may only start with the player's first touch: before it, no audio context at all.
    assert.equal(await page.evaluate(() => Module.lawnslideAudio && Module.lawnslideAudio.ctx), null);
    await acceptConsent(page);
    assert.equal(await page.evaluate(() => Module.lawnslideAudio.ctx.state), 'running');
    for (let level = 1; level <= LEVELS_TO_WIN; level++) {
      await winLevel(page, level);
      await moveOn(page, level + 1);
    }
    // The win's save reaches IndexedDB in the background; the reload comes once nothing waits.
    await page.waitForFunction(() => Module._lawnslide_persistent_folder_idle() === 1, { timeout: 30000 });
    await page.reload({ waitUntil: 'load' });
    const shot = await waitFor(page, 'a level after the reload', (s) => (captionLevel(s) > 0 ? s : null), { timeoutMs: 45000 });
    assert.equal(captionLevel(shot), LEVELS_TO_WIN + 1, describe(shot));
    assert.equal(button(shot, 'Accept', { interactable: false }), undefined, 'the consent dialog does not ask again');
  });
});
