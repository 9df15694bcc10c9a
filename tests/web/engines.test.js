'use strict';
// The game beyond Chromium: in Firefox and in WebKit (WebKitGTK, the engine of every iPhone
// browser), on a display, a first visit asks for consent, takes the player's answer by taps, moves
// the mower with a swipe (and the canvas shows it), and after a reload starts without asking
// again - with nothing on the console. An engine that is not installed is skipped, saying so.
const assert = require('node:assert/strict');
const test = require('node:test');
const { swipe, changedShare } = require('./lib');
const { waitFor, button, acceptConsent, canvasCentre, canvasPixels, waitForRunToEnd, describe, captionLevel, levelUp } =
  require('./lib/game');
const { ENGINES, openEngine } = require('./lib/engines');
const { startXvfb } = require('./lib/xvfb');
const { solveLevel } = require('./lib/levels');
const { siteServer } = require('./lib/site');
const { startProgramServer } = require('./lib/program-server');

async function firstVisitSwipeReload(page, url) {
  await page.goto(url);
  await waitFor(page, 'the consent dialog', (s) => button(s, 'Accept', { interactable: false }), { timeoutMs: 60000 });
  // Sound may only start with the player's first touch: before it, no audio context at all.
  assert.equal(await page.evaluate(() => Module.lawnslideAudio && Module.lawnslideAudio.ctx), null);
  await acceptConsent(page);
  assert.equal(await page.evaluate(() => Module.lawnslideAudio.ctx.state), 'running');
  await waitFor(page, 'level 1', levelUp(1));
  const before = await canvasPixels(page);
  const start = (await waitFor(page, 'the mower', levelUp(1))).player;
  await swipe(page, await canvasCentre(page), solveLevel(1)[0]);
  await waitForRunToEnd(page, start);
  const share = changedShare(before, await canvasPixels(page));
  assert.ok(share > 0.002, `the swipe changed only ${(share * 100).toFixed(3)}% of the canvas`);
  // The answer reaches IndexedDB in the background; the reload comes once nothing waits.
  await waitFor(page, 'the save to be stored', () => page.evaluate(() => Module._lawnslide_persistent_folder_idle() === 1));
  await page.reload();
  const shot = await waitFor(page, 'a level after the reload', (s) => (captionLevel(s) > 0 ? s : null), { timeoutMs: 60000 });
  assert.equal(button(shot, 'Accept', { interactable: false }), undefined, `the consent dialog asks again: ${describe(shot)}`);
}

for (const [name, engine] of Object.entries(ENGINES)) {
  const found = engine.find();
  test(`${name}: a first visit, consent, a swipe and a reload`, { skip: found ? false : engine.missing, timeout: 180000 }, async (t) => {
    const { server, done } = siteServer();
    t.after(done);
    const site = await startProgramServer(server.command, server.args);
    t.after(() => site.close());
    const display = await startXvfb();
    t.after(() => display.close());
    const browser = await openEngine(name, found, { env: display.env });
    t.after(() => browser.close());
    await firstVisitSwipeReload(browser.page, site.url);
    assert.deepEqual(await browser.problems(), []);
  });
}
