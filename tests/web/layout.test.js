'use strict';
// The page's shape on a phone: upright, the field fills the width and most of the height and every
// button is at least 44 CSS px a side (a finger's size); held sideways, where the upright field
// would fill a quarter of the screen, a notice asks to turn the phone and takes every touch. A
// desktop window of that shape plays as it is.
const assert = require('node:assert/strict');
const test = require('node:test');
const { withPage, PHONE, DESKTOP } = require('./lib');
const { waitFor, acceptConsent } = require('./lib/game');
const { siteServer } = require('./lib/site');

const FINGER = 44;

function turnNotice(page) {
  return page.evaluate(() => {
    const notice = document.getElementById('turn');
    const box = notice.getBoundingClientRect();
    const hit = document.elementFromPoint(innerWidth / 2, innerHeight / 2);
    return { shown: getComputedStyle(notice).display !== 'none', covers: box.width >= innerWidth && box.height >= innerHeight, takesTouches: notice.contains(hit) };
  });
}

function smallButtons(shot) {
  return shot.buttons.filter((b) => b.interactable && (b.page.width < FINGER || b.page.height < FINGER)).map((b) => `${b.name} ${b.page.width.toFixed(0)}x${b.page.height.toFixed(0)}`);
}

test('upright the field fills the phone and every button takes a finger', { timeout: 120000 }, async () => {
  const { server, done } = siteServer();
  try {
    await withPage({ name: 'layout-upright', server, viewport: PHONE }, async ({ page, url }) => {
      await page.goto(url);
      const consent = await waitFor(page, 'the consent dialog', (s) => (s.buttons.some((b) => b.name === 'Accept') ? s : null));
      assert.ok((consent.screen.width * consent.screen.height) / (PHONE.width * PHONE.height) >= 0.8, JSON.stringify(consent.screen));
      assert.deepEqual(smallButtons(consent), []);
      assert.equal((await turnNotice(page)).shown, false);
      await acceptConsent(page);
      const field = await waitFor(page, 'the level', (s) => (s.player && !s.buttons.some((b) => b.name === 'Accept') ? s : null));
      assert.deepEqual(smallButtons(field), []);
    });
  } finally {
    done();
  }
});

test('held sideways a phone is asked to turn; a desktop window of that shape plays', { timeout: 120000 }, async () => {
  const { server, done } = siteServer();
  try {
    await withPage({ name: 'layout-sideways', server, viewport: { ...PHONE, width: 844, height: 390 } }, async ({ page, url }) => {
      await page.goto(url);
      await waitFor(page, 'the consent dialog', (s) => (s.buttons.length ? s : null));
      assert.deepEqual(await turnNotice(page), { shown: true, covers: true, takesTouches: true });
      // Turned upright, the game is there as it was.
      await page.setViewport(PHONE);
      assert.equal((await turnNotice(page)).shown, false);
    });
    await withPage({ name: 'layout-desktop', server, viewport: DESKTOP }, async ({ page, url }) => {
      await page.goto(url);
      await waitFor(page, 'the consent dialog', (s) => (s.buttons.length ? s : null));
      assert.equal((await turnNotice(page)).shown, false);
    });
  } finally {
    done();
  }
});
