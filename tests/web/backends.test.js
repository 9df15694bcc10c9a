'use strict';
// The back-end round trip between the desktop and the browser. Stored values (the save and the
// other prefs, Crypt values, device ids, Base64) written by the browser's crypto back end
// decipher with the desktop's code, what the desktop wrote deciphers in the browser, and both
// write the very same bytes; case mapping and decimal marks answer alike on both.
const assert = require('node:assert/strict');
const { execFileSync, spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const test = require('node:test');
const { withPage, ROOT } = require('./lib');

const BUILD = path.resolve(ROOT, process.env.LAWNSLIDE_BUILD_DIR || 'build/dev');
const WEB_BUILD = path.resolve(ROOT, process.env.LAWNSLIDE_WEB_BUILD_DIR || 'build/wasm');
const DESKTOP = path.join(BUILD, 'tests/web/backends/lawnslide-backend-answers');
const PAGE_FOLDER = path.join(WEB_BUILD, 'tests/web/backends');

function needBuilt() {
  assert.ok(fs.existsSync(DESKTOP), `${DESKTOP} is missing: ./do build makes it`);
  const module = path.join(PAGE_FOLDER, 'backend-answers.js');
  assert.ok(fs.existsSync(module), `${module} is missing: the web build's target backend-answers makes it`);
}

function desktopWrite() {
  return execFileSync(DESKTOP, ['write'], { encoding: 'utf8' });
}

// The browser's half with `desktopWritten` handed to the page, whose navigator.language is
// `language` when given; resolves to { written, faults, userLocale, navigatorLanguage }.
async function browserHalf(name, desktopWritten, language) {
  return withPage({ name, folder: PAGE_FOLDER }, async ({ page, url }) => {
    await page.evaluateOnNewDocument(
      (text, tag) => {
        window.lawnslideDesktopWritten = text;
        if (tag) Object.defineProperty(Navigator.prototype, 'language', { get: () => tag });
      },
      desktopWritten,
      language,
    );
    await page.goto(url + 'roundtrip.html');
    await page.waitForFunction(() => window.lawnslideRoundTrip !== undefined, { timeout: 30000 });
    return page.evaluate(() => ({ ...window.lawnslideRoundTrip, navigatorLanguage: navigator.language }));
  });
}

// The desktop's verdict on what the browser wrote: its exit status and what it said.
function desktopCheck(written) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'lawnslide-backends-'));
  try {
    const file = path.join(folder, 'browser.json');
    fs.writeFileSync(file, JSON.stringify(written));
    const run = spawnSync(DESKTOP, ['check', file], { encoding: 'utf8' });
    return { status: run.status, said: run.stdout + run.stderr };
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

test('stored values and text answers cross between the desktop and the browser, byte for byte', { timeout: 120000 }, async () => {
  needBuilt();
  const desktopText = desktopWrite();
  const browser = await browserHalf('backends', desktopText);
  assert.deepEqual(browser.faults, [], 'the browser deciphers and answers as the desktop does');
  const verdict = desktopCheck(browser.written);
  assert.equal(verdict.status, 0, `the desktop deciphers what the browser wrote:\n${verdict.said}`);
  assert.deepEqual(browser.written, JSON.parse(desktopText), 'both write the same bytes');
});

test("the browser's locale is its language, in the desktop's form", { timeout: 120000 }, async () => {
  needBuilt();
  const browser = await browserHalf('backends-locale', desktopWrite(), 'pt-BR');
  assert.equal(browser.navigatorLanguage, 'pt-BR');
  assert.equal(browser.userLocale, 'pt_BR');
});

test('a damaged stored value or a differing answer is caught on either side', { timeout: 120000 }, async () => {
  needBuilt();
  const damaged = JSON.parse(desktopWrite());
  // In CBC a bit flipped in the last block but one flips the same bit of the last plain block:
  // here its final padding byte, which then no longer checks out.
  const save = Buffer.from(damaged.stored.prefs[0].value, 'base64');
  save[save.length - 9] ^= 0x10;
  damaged.stored.prefs[0].value = save.toString('base64');
  damaged.stored.crypt[1] = 'not base64!';
  damaged.texts.cases[0][0] = 'ISTANBUL IŞIK'; // the neutral rules, not Turkish ones

  const verdict = desktopCheck(damaged);
  assert.equal(verdict.status, 1, verdict.said);
  const browser = await browserHalf('backends-damaged', JSON.stringify(damaged));
  for (const said of [verdict.said.trim().split('\n'), browser.faults]) {
    const text = said.join('\n');
    assert.equal(said.length, 3, text);
    assert.match(text, /pref SavedData: padding is wrong/);
    assert.match(text, /Crypt value 1: .*Base64/);
    assert.match(text, /case of "istanbul IŞIK" in "tr"/);
  }
});
