#!/usr/bin/env node
'use strict';
// The browser build at rest, in headless Chromium on this machine, beside a blank page in the
// same run: the page's main-thread busy share (DevTools' Performance.getMetrics TaskDuration over
// the measured stretch of wall time) and the canvas draws (Module.lawnslideFramesDrawn), on the
// first-start consent dialog left alone, at device pixel ratio 1 and 3. Each figure is
// min/median/max over RUNS fresh browsers, the blank page and the game by turns.
//
// usage: node bench/web-idle.js [RUNS] [SECONDS]  (default 3 runs of 10 s; the site from ./do web
// in build/web, the server from build/dev or LAWNSLIDE_BUILD_DIR)
const lib = require('../tests/web/lib');
const game = require('../tests/web/lib/game');
const { siteServer } = require('../tests/web/lib/site');

function spread(values, digits = 2) {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length % 2 ? sorted[(sorted.length - 1) / 2] : (sorted[sorted.length / 2 - 1] + sorted[sorted.length / 2]) / 2;
  return `${sorted[0].toFixed(digits)} / ${mid.toFixed(digits)} / ${sorted.at(-1).toFixed(digits)}`;
}

// The main thread's busy share of `seconds` of wall time, in %.
async function busyShare(page, seconds) {
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const task = async () => (await session.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const before = await task();
  const start = Date.now();
  await new Promise((done) => setTimeout(done, seconds * 1000));
  const busy = (await task()) - before;
  return (busy / ((Date.now() - start) / 1000)) * 100;
}

function viewport(ratio) {
  return { ...lib.PHONE, deviceScaleFactor: ratio };
}

async function blankRun(ratio, seconds) {
  const blank = `data:text/html,${encodeURIComponent('<!doctype html><title>blank</title><body></body>')}`;
  const browser = await lib.launchBrowser({ viewport: viewport(ratio) });
  try {
    const page = await browser.newPage();
    await page.goto(blank);
    return await busyShare(page, seconds);
  } finally {
    await browser.close();
  }
}

async function gameRun(ratio, seconds) {
  const { server, done } = siteServer();
  try {
    return await lib.withPage({ name: 'web-idle', server, viewport: viewport(ratio), timeoutMs: 120000, failOnProblems: false },
      async ({ page, url }) => {
        await page.goto(url, { waitUntil: 'load' });
        await game.waitFor(page, 'the consent dialog', (s) => game.button(s, 'Age16OrOver'), { timeoutMs: 45000 });
        await lib.frames(page, 60);  // settled
        const drawnBefore = await page.evaluate(() => Module.lawnslideFramesDrawn || 0);
        const busy = await busyShare(page, seconds);
        const draws = (await page.evaluate(() => Module.lawnslideFramesDrawn || 0)) - drawnBefore;
        return { busy, draws };
      });
  } finally {
    done();
  }
}

async function main() {
  const runs = Number(process.argv[2] || 3);
  const seconds = Number(process.argv[3] || 10);
  console.log(`browser at rest, ${runs} runs of ${seconds} s each, blank page and game by turns (min / median / max)`);
  for (const ratio of [1, 3]) {
    const blank = [], busy = [], draws = [], ratios = [];
    for (let i = 0; i < runs; i++) {
      blank.push(await blankRun(ratio, seconds));
      const figure = await gameRun(ratio, seconds);
      busy.push(figure.busy);
      draws.push(figure.draws);
      ratios.push(figure.busy / blank.at(-1));
    }
    console.log(`  pixel ratio ${ratio}: main thread busy, blank page   ${spread(blank)} %`);
    console.log(`  pixel ratio ${ratio}: main thread busy, game at rest ${spread(busy)} %`);
    console.log(`  pixel ratio ${ratio}: game / blank (run by run)      ${spread(ratios)}`);
    console.log(`  pixel ratio ${ratio}: canvas draws while at rest     ${spread(draws, 0)}`);
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
