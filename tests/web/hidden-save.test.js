'use strict';
// A phone player who wins and at once switches to another app: the page is hidden, gets no more
// frames and may be closed by the phone, so the win must be saved and stored as the page hides,
// not at the next periodic save.
const assert = require('node:assert/strict');
const test = require('node:test');
const { withPage, swipe } = require('./lib');
const { snapshot, waitFor, button, text, canvasCentre, waitForRunToEnd, describe } = require('./lib/game');
const { solveLevel } = require('./lib/levels');
const { siteServer } = require('./lib/site');

const playing = (s) => button(s, 'SettingsButton') && text(s, 'Loading') === undefined && s.player && s;

function setHidden(page, hidden) {
  return page.evaluate((on) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => on });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (on ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

test('a win is stored as the page hides right after it', { timeout: 120000 }, async (t) => {
  const { server, done } = siteServer();
  t.after(done);
  await withPage({ name: 'hidden-save', server, timeoutMs: 110000 }, async ({ page, url }) => {
    await page.goto(`${url}?consent=accept`, { waitUntil: 'load' });
    await waitFor(page, 'level 1', playing, { timeoutMs: 45000 });
    const from = await canvasCentre(page);
    for (const move of solveLevel(1)) {
      const start = (await snapshot(page)).player;
      await swipe(page, from, move);
      await waitForRunToEnd(page, start);
    }
    await waitFor(page, 'the win popup', (s) => button(s, 'Continue', { interactable: false }));
    await setHidden(page, true);
    await page.waitForFunction(() => Module._lawnslide_persistent_folder_idle() === 1, { timeout: 10000 });
    await page.reload({ waitUntil: 'load' });
    const shot = await waitFor(page, 'a level after the reload', playing, { timeoutMs: 45000 });
    assert.equal(text(shot, 'Caption'), 'Level 2', describe(shot));
  });
});
