'use strict';
// The other engines the game must play in, beside Chromium: Firefox (puppeteer over WebDriver
// BiDi) and WebKit (WebKitGTK's own WebDriver), both on a display (lib/xvfb.js). Each is found on
// PATH or from a setting; `openEngine` hands back a page the helpers of lib/game.js can drive.
const fs = require('node:fs');
const path = require('node:path');
const puppeteer = require('puppeteer-core');
const { watchPage, onPath } = require('./browser');
const { openWebKit } = require('./webdriver');

// WebKitGTK's MiniBrowser lives in its library folder, not on PATH.
function miniBrowser() {
  if (process.env.LAWNSLIDE_WEBKIT_BROWSER) return process.env.LAWNSLIDE_WEBKIT_BROWSER;
  for (const root of ['/usr/lib', '/usr/libexec', '/usr/local/libexec'].filter((r) => fs.existsSync(r))) {
    const triplets = ['', ...fs.readdirSync(root, { withFileTypes: true }).filter((d) => d.isDirectory()).map((d) => d.name)];
    for (const sub of triplets) {
      const folder = path.join(root, sub);
      if (!fs.existsSync(folder)) continue;
      for (const entry of fs.readdirSync(folder).filter((e) => e.startsWith('webkit2gtk-')).sort().reverse()) {
        const file = path.join(folder, entry, 'MiniBrowser');
        if (fs.existsSync(file)) return file;
      }
    }
  }
  return null;
}

const ENGINES = {
  firefox: {
    find: () => process.env.LAWNSLIDE_FIREFOX || onPath(['firefox-esr', 'firefox']),
    missing: 'no Firefox: install firefox-esr (./do packages web) or set LAWNSLIDE_FIREFOX',
  },
  webkit: {
    find: () => {
      const driver = process.env.LAWNSLIDE_WEBKIT_DRIVER || onPath(['WebKitWebDriver']);
      const browser = driver && miniBrowser();
      return driver && browser ? { driver, browser } : null;
    },
    missing: 'no WebKitGTK: install webkit2gtk-driver (./do packages web) or set LAWNSLIDE_WEBKIT_DRIVER and LAWNSLIDE_WEBKIT_BROWSER',
  },
};

// Firefox turns touch events off on a desktop without a touch screen; the tests' phone has one.
// No sound server on the test machines: a stand-in audio device lets an AudioContext run.
const FIREFOX_PREFS = { 'dom.w3c_touch_events.enabled': 1, 'media.cubeb.force_mock_context': true };

async function openFirefox(executablePath, { env, width, height }) {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath,
    headless: false, // on the display it is given, as a player's
    env,
    extraPrefsFirefox: FIREFOX_PREFS,
    defaultViewport: { width, height, deviceScaleFactor: 1, hasTouch: true },
    protocolTimeout: 60000,
  });
  const page = await browser.newPage();
  const record = watchPage(page, browser);
  return {
    page,
    problems: async () => record.problems().map((p) => `[${p.kind} ${p.type}] ${p.text}`),
    close: () => browser.close(),
  };
}

// { page, problems(), close() } for engine `name` (a key of ENGINES), found as `found` said.
async function openEngine(name, found, { env, width = 390, height = 844 }) {
  if (name === 'firefox') return openFirefox(found, { env, width, height });
  const { page, close } = await openWebKit({ ...found, env, width, height });
  return { page, problems: () => page.problems(), close };
}

module.exports = { ENGINES, openEngine };
