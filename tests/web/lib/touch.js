'use strict';
// Real touch input for browser tests (puppeteer's touchscreen: the DevTools protocol's touch
// events, which the page receives as touch pointer events), with an animation frame between
// steps so the game sees each one in its own frame.

// Resolves after the page has drawn `count` more animation frames.
function frames(page, count = 1) {
  return page.evaluate(
    (n) =>
      new Promise((done) => {
        const step = () => (--n <= 0 ? done() : requestAnimationFrame(step));
        requestAnimationFrame(step);
      }),
    count,
  );
}

async function tap(page, { x, y }) {
  const touch = await page.touchscreen.touchStart(x, y);
  await frames(page, 2);
  await touch.end();
  await frames(page, 2);
}

// Screen directions in page terms: y grows down the page.
const DIRECTIONS = {
  Left: { x: -1, y: 0 },
  Right: { x: 1, y: 0 },
  Top: { x: 0, y: -1 },
  Down: { x: 0, y: 1 },
};

// A flick from `from` towards a direction name (Left, Right, Top, Down), `distance` CSS pixels
// long in `steps` moves.
async function swipe(page, from, direction, { distance = 120, steps = 6 } = {}) {
  const d = DIRECTIONS[direction];
  if (!d) throw new Error(`no swipe direction "${direction}"`);
  const touch = await page.touchscreen.touchStart(from.x, from.y);
  await frames(page, 1);
  for (let i = 1; i <= steps; i++) {
    await touch.move(from.x + (d.x * distance * i) / steps, from.y + (d.y * distance * i) / steps);
    await frames(page, 1);
  }
  await touch.end();
  await frames(page, 1);
}

module.exports = { frames, tap, swipe, DIRECTIONS };
