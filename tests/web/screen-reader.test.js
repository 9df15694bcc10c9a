'use strict';
// A player with a screen reader: the canvas is only pixels, so the game mirrors its open window
// as labelled DOM elements. This reads the consent dialog through the browser's accessibility
// tree (what a screen reader reads), answers it by pressing those elements, wins level 1 and
// hears the win and the next level in the live region.
const assert = require('node:assert/strict');
const test = require('node:test');
const { withPage, swipe } = require('./lib');
const { snapshot, waitFor, button, text, canvasCentre, waitForRunToEnd } = require('./lib/game');
const { frames } = require('./lib/touch');
const { solveLevel } = require('./lib/levels');
const { siteServer } = require('./lib/site');

// The field is up and the loading screen (which takes the touches while it fades) has gone.
const playing = (s) =>
  button(s, 'SettingsButton') && text(s, 'Loading') === undefined && !button(s, 'Accept', { interactable: false }) && s.player && s;

function property(node, name) {
  const found = (node.properties || []).find((p) => p.name === name);
  return found ? found.value.value : undefined;
}

// The tree as a screen reader gets it: nodes that are not ignored, by role and name.
async function readTree(cdp) {
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  return nodes
    .filter((n) => !n.ignored)
    .map((n) => ({
      role: n.role && n.role.value,
      name: (n.name && n.name.value) || '',
      disabled: property(n, 'disabled') === true,
      focused: property(n, 'focused') === true,
      live: property(n, 'live'),
      backendNodeId: n.backendDOMNodeId,
    }));
}

// Reads the tree each frame or two until `test(tree)` holds, and returns what it returned.
async function waitForTree(page, cdp, what, check, timeoutMs = 30000) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const tree = await readTree(cdp);
    const found = check(tree);
    if (found) return found;
    if (Date.now() > until) {
      const seen = tree.filter((n) => n.name).map((n) => `${n.role}:${JSON.stringify(n.name)}`).join(' ');
      throw new Error(`waited ${timeoutMs} ms for ${what}; the tree holds: ${seen}`);
    }
    await frames(page, 2);
  }
}

const named = (tree, role, prefix) => tree.find((n) => n.role === role && n.name.startsWith(prefix));

// A click on the tree node's own element, as a screen reader's "activate" sends it.
async function press(cdp, node) {
  const { object } = await cdp.send('DOM.resolveNode', { backendNodeId: node.backendNodeId });
  await cdp.send('Runtime.callFunctionOn', { objectId: object.objectId, functionDeclaration: 'function () { this.click(); }' });
}

const news = (page) => page.evaluate(() => document.getElementById('lawnslide-news').textContent);

test('the consent dialog is read and answered through the accessibility tree', { timeout: 150000 }, async (t) => {
  const { server, done } = siteServer();
  t.after(done);
  await withPage({ name: 'screen-reader', server, timeoutMs: 140000 }, async ({ page, url }) => {
    await page.goto(url, { waitUntil: 'load' });
    const cdp = await page.createCDPSession();
    await cdp.send('Accessibility.enable');
    await cdp.send('DOM.enable');

    const dialog = await waitForTree(page, cdp, 'the consent dialog', (tree) => {
      const d = tree.find((n) => n.role === 'dialog');
      return d && named(tree, 'button', 'Accept') && { dialog: d, tree };
    });
    assert.equal(dialog.dialog.name, 'Your privacy');
    const accept = named(dialog.tree, 'button', 'Accept');
    assert.ok(accept.disabled, 'Accept waits for an age');
    for (const label of ['Under 16', '16 or older', 'Decline', 'Privacy policy'])
      assert.ok(named(dialog.tree, 'button', label), `a button named ${label}`);
    // The dialog's body is there to read, and the focus sits inside it as the game's does.
    assert.ok(dialog.tree.some((n) => n.name.length > 40), 'the consent text is in the tree');
    assert.ok(dialog.tree.some((n) => n.role === 'button' && n.focused), 'a dialog button has the focus');

    // The focus follows the game's focus ring: Tab in the game moves it to the next button.
    const before = dialog.tree.find((n) => n.focused).name;
    await page.keyboard.press('Tab');
    await waitForTree(page, cdp, 'the focus to move on', (tree) => tree.some((n) => n.focused && n.role === 'button' && n.name !== before));

    // Pressing the waiting Accept stores nothing and says why; the dialog stays.
    await press(cdp, accept);
    await waitForTree(page, cdp, 'the reason', (tree) => tree.some((n) => n.name === 'Choose your age first'));
    await press(cdp, named(await readTree(cdp), 'button', '16 or older'));
    const ready = await waitForTree(page, cdp, 'Accept to be ready', (tree) => {
      const a = named(tree, 'button', 'Accept');
      return a && !a.disabled && a;
    });
    await press(cdp, ready);
    await waitForTree(page, cdp, 'the dialog to close', (tree) => !tree.some((n) => n.role === 'dialog'));

    // The game goes on: level 1 is announced, played and won, and the win is heard.
    await waitFor(page, 'level 1', playing, { timeoutMs: 30000 });
    const live = await waitForTree(page, cdp, 'the live region', (tree) => tree.find((n) => n.live === 'polite' && n.name !== undefined));
    assert.ok(live);
    await page.waitForFunction(() => document.getElementById('lawnslide-news').textContent === 'Level 1', { timeout: 10000 });
    const from = await canvasCentre(page);
    for (const move of solveLevel(1)) {
      const start = (await snapshot(page)).player;
      await swipe(page, from, move);
      await waitForRunToEnd(page, start);
    }
    await page.waitForFunction(() => document.getElementById('lawnslide-news').textContent === 'Well done!', { timeout: 10000 });
    // On through the tree alone: Continue on the win popup, and the ad's close once it may be.
    const until = Date.now() + 60000;
    while ((await news(page)) !== 'Level 2') {
      const tree = await readTree(cdp);
      const next = [named(tree, 'button', 'CONTINUE'), named(tree, 'button', 'X')].find((b) => b && !b.disabled);
      if (next) await press(cdp, next);
      await frames(page, 4);
      if (Date.now() > until) throw new Error(`level 2 was not announced; the live region says ${await news(page)}`);
    }
    assert.equal(await news(page), 'Level 2');
  });
});
