'use strict';
// Quit in the settings, in a page: the game saves and stops, and since a page cannot close its own
// tab, the player is told how to play on instead of being left with a frozen field.
const assert = require('node:assert/strict');
const test = require('node:test');
const { withPage, frames } = require('./lib');
const { snapshot, waitFor, button, text, tapButton } = require('./lib/game');
const { siteServer } = require('./lib/site');

test('Quit saves, stops the game and says how to play on', { timeout: 120000 }, async (t) => {
  const { server, done } = siteServer();
  t.after(done);
  await withPage({ name: 'quit', server, timeoutMs: 110000 }, async ({ page, url }) => {
    await page.goto(`${url}?consent=accept&open=settings`, { waitUntil: 'load' });
    // The loading screen takes the touches while it fades.
    await waitFor(page, 'the settings', (s) => button(s, 'Quit') && text(s, 'Loading') === undefined, { timeoutMs: 45000 });
    await tapButton(page, 'Quit');
    await page.waitForFunction(() => !document.getElementById('status').hidden, { timeout: 10000 });
    const shown = await page.evaluate(() => ({
      text: document.getElementById('status-text').textContent,
      canvas: getComputedStyle(document.getElementById('game')).visibility,
    }));
    assert.match(shown.text, /saved and closed\. Reload the page/);
    assert.equal(shown.canvas, 'hidden');
    // The loop has stopped: no more game frames, and the save has reached IndexedDB.
    const frame = (await snapshot(page)).frame;
    await frames(page, 10);
    assert.equal((await snapshot(page)).frame, frame);
    await page.waitForFunction(() => Module._lawnslide_persistent_folder_idle() === 1, { timeout: 30000 });
  });
});
