'use strict';
// A screen reader finds the consent dialog on the page, which is one canvas to it: the hidden
// layer carries its title and buttons into the accessibility tree (read as the DevTools protocol
// reads it), a press through the tree answers the dialog, and the live region announces the level.
const test = require('node:test');
const assert = require('node:assert');
const { withPage, frames } = require('./lib');
const { siteServer } = require('./lib/site');

async function axTree(client) {
  const { nodes } = await client.send('Accessibility.getFullAXTree');
  return nodes;
}

function find(nodes, role, name) {
  return nodes.find((n) => n.role && n.role.value === role && n.name && n.name.value === name && !n.ignored);
}

function disabled(node) {
  return (node.properties || []).some((p) => p.name === 'disabled' && p.value.value === true);
}

// Waits, frame by frame, until the tree holds what `pick` looks for.
async function waitFor(page, client, pick, what) {
  for (let i = 0; i < 600; i++) {
    const found = pick(await axTree(client));
    if (found) return found;
    await frames(page, 2);
  }
  throw new Error(`the accessibility tree never showed ${what}`);
}

// Clicks the element behind an accessibility node, as assistive technology activates it.
async function press(client, node) {
  const { object } = await client.send('DOM.resolveNode', { backendNodeId: node.backendDOMNodeId });
  await client.send('Runtime.callFunctionOn', { objectId: object.objectId, functionDeclaration: 'function() { this.click(); }' });
}

test('the consent dialog is read and answered through the accessibility tree', { timeout: 120000 }, async (t) => {
  // The site and the endpoints it asks, from one origin, as ./do serve serves them.
  const { server, done } = siteServer();
  t.after(done);
  await withPage({ name: 'accessibility', server, timeoutMs: 110000 }, async ({ page, url }) => {
    await page.goto(url);
    const client = await page.target().createCDPSession();
    await client.send('Accessibility.enable');
    await client.send('DOM.enable');
    const accept = await waitFor(page, client, (nodes) => find(nodes, 'button', 'Accept'), 'the Accept button');
    const nodes = await axTree(client);
    assert.ok(find(nodes, 'dialog', 'Your privacy'), 'the dialog is named by its title');
    assert.ok(find(nodes, 'button', 'Decline'), 'Decline is there too');
    assert.ok(disabled(accept), 'Accept waits for an age');

    await press(client, find(nodes, 'button', '16 or older'));
    const ready = await waitFor(page, client, (n) => {
      const b = find(n, 'button', 'Accept');
      return b && !disabled(b) ? b : null;
    }, 'Accept becoming pressable');
    await press(client, ready);
    await waitFor(page, client, (n) => !find(n, 'button', 'Accept'), 'the dialog closing');
    await waitFor(page, client, (n) => n.find((x) => x.name && /Level 1/.test(x.name.value || '')), 'the level announced');
    const live = await page.$eval('#lawnslide-a11y [aria-live]', (e) => e.textContent);
    assert.match(live, /Level 1/);
  });
});
