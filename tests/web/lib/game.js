'use strict';
// Reading and driving the running game in a page through its test hook (window.lawnslideTest,
// frontend/web/TestHooks.h): which buttons and texts are up, where the mower is, and waiting,
// frame by frame, until something holds.
const { frames, tap } = require('./touch');
const { decodePng } = require('./png');

const CANVAS = '#game';

function snapshot(page) {
  return page.evaluate(() => (window.lawnslideTest ? window.lawnslideTest.snapshot() : null));
}

// What a failure message shows of a snapshot: its buttons and texts, briefly.
function describe(shot) {
  if (!shot) return 'no snapshot (the game has not started)';
  const buttons = shot.buttons.map((b) => `${b.name}${b.interactable ? '' : '(off)'}@${b.order}`).join(' ');
  const texts = shot.texts.map((t) => JSON.stringify(t.text)).filter((t) => t !== '""').slice(0, 12).join(' ');
  return `frame ${shot.frame}; buttons: ${buttons || 'none'}; texts: ${texts || 'none'}`;
}

// Steps animation frames until `test(snapshot)` returns something truthy, and returns that; fails
// naming `what` after `timeoutMs`.
async function waitFor(page, what, test, { timeoutMs = 30000 } = {}) {
  const until = Date.now() + timeoutMs;
  let shot = null;
  for (;;) {
    shot = await snapshot(page);
    const found = shot && test(shot);
    if (found) return found;
    if (Date.now() > until) throw new Error(`waited ${timeoutMs} ms for ${what}; last seen: ${describe(shot)}`);
    await frames(page, 2);
  }
}

function button(shot, name, { interactable = true } = {}) {
  return shot.buttons.find((b) => b.name === name && (!interactable || b.interactable));
}

function text(shot, name) {
  const found = shot.texts.find((t) => t.name === name);
  return found ? found.text : undefined;
}

function centre(rect) {
  return { x: rect.left + rect.width / 2, y: rect.top + rect.height / 2 };
}

// Taps the named button once it is up and interactable.
async function tapButton(page, name, options) {
  const found = await waitFor(page, `button "${name}"`, (s) => button(s, name), options);
  await tap(page, centre(found.page));
}

// Answers the first-start consent dialog as a player would: the age group, then Accept.
async function acceptConsent(page, { timeoutMs = 45000 } = {}) {
  // Accept stays off until an age group is picked.
  await waitFor(page, 'the consent dialog', (s) => button(s, 'Accept', { interactable: false }), { timeoutMs });
  await tapButton(page, 'Age16OrOver');
  await tapButton(page, 'Accept');
  await waitFor(page, 'the consent dialog to close', (s) => !button(s, 'Accept', { interactable: false }));
}

function captionLevel(shot) {
  const found = /(\d+)\s*$/.exec(text(shot, 'Caption') || '');
  return found ? Number(found[1]) : 0;
}

// The field shows `number`, the loading screen has gone (it takes the touches while it fades), no
// popup asks for a press, and the mower is there.
function levelUp(number) {
  return (shot) =>
    captionLevel(shot) === number &&
    text(shot, 'Loading') === undefined &&
    !button(shot, 'Continue', { interactable: false }) &&
    !button(shot, 'Close', { interactable: false }) &&
    shot.player
      ? shot
      : null;
}

// The middle of the canvas in page pixels: where a swipe on the field starts.
async function canvasCentre(page) {
  const box = await (await page.$(CANVAS)).boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

async function canvasPixels(page) {
  return decodePng(await (await page.$(CANVAS)).screenshot({ type: 'png' }));
}

function samePlace(a, b) {
  return a && b && ['x', 'y', 'z'].every((k) => Math.abs(a[k] - b[k]) < 1e-3);
}

// Waits until the mower has left `from` and then stayed put for `still` snapshots in a row.
async function waitForRunToEnd(page, from, { still = 4, timeoutMs = 15000 } = {}) {
  let last = null, calm = 0;
  return waitFor(
    page,
    'the mower to run and stop',
    (shot) => {
      const at = shot.player;
      calm = samePlace(at, last) ? calm + 1 : 0;
      last = at;
      return at && !samePlace(at, from) && calm >= still ? at : null;
    },
    { timeoutMs },
  );
}

module.exports = {
  CANVAS, snapshot, describe, waitFor, button, text, centre, tapButton, acceptConsent, canvasCentre, canvasPixels,
  waitForRunToEnd, captionLevel, levelUp,
};
