'use strict';
// A page in WebKitGTK driven through its WebDriver (WebKitWebDriver, the W3C protocol over HTTP),
// with the few calls the game's tests make of a puppeteer page: evaluate, touchscreen, $, goto,
// reload. WebKitGTK has no touch events on a desktop, so the "touchscreen" presses and drags the
// mouse: the game takes a mouse drag as it takes a finger's.
const { spawn } = require('node:child_process');
const net = require('node:net');

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer().once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

class WebDriverClient {
  constructor(base) {
    this.base = base;
  }

  async call(method, path, body) {
    const answer = await fetch(this.base + path, {
      method,
      headers: { 'content-type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const { value } = await answer.json();
    if (!answer.ok) throw new Error(`WebDriver ${method} ${path}: ${value && value.message ? value.message : answer.status}`);
    return value;
  }
}

// Runs `fn` (a function's source) with `args` in the page and hands back its (awaited) value, or
// rethrows what it threw.
const EVALUATE = `const done = arguments[arguments.length - 1];
const args = Array.prototype.slice.call(arguments, 0, -1);
Promise.resolve().then(() => (FN).apply(null, args)).then(
  (value) => done({ value: value === undefined ? null : value }),
  (error) => done({ error: String(error && error.stack ? error.stack : error) }));`;

// Console errors and warnings and uncaught errors, kept in the page until the test asks: WebDriver
// has no console to listen to. Installed after each load (whatever a page says before its load
// event is not seen; the game starts later).
function watchProblems() {
  if (window.lawnslideProblems) return;
  const seen = (window.lawnslideProblems = []);
  for (const type of ['error', 'warn']) {
    const original = console[type].bind(console);
    console[type] = (...parts) => {
      seen.push(`[console ${type}] ${parts.map(String).join(' ')}`);
      original(...parts);
    };
  }
  addEventListener('error', (e) => seen.push(`[pageerror] ${e.message} (${e.filename}:${e.lineno})`));
  addEventListener('unhandledrejection', (e) => seen.push(`[pageerror] ${e.reason && e.reason.stack ? e.reason.stack : e.reason}`));
}

class WebDriverPage {
  constructor(client, session) {
    this.client = client;
    this.path = `/session/${session}`;
    this.earlier = []; // what pages before a reload or a navigation said
    this.touchscreen = { touchStart: (x, y) => this.press(x, y) };
  }

  call(method, what, body) {
    return this.client.call(method, this.path + what, body);
  }

  async evaluate(fn, ...args) {
    const script = EVALUATE.replace('FN', typeof fn === 'function' ? fn.toString() : `() => (${fn})`);
    const answer = await this.call('POST', '/execute/async', { script, args });
    if (answer.error) throw new Error(`in the page: ${answer.error}`);
    return answer.value;
  }

  // What the page said so far; a reload or a navigation would take it with the page.
  async keepProblems() {
    this.earlier.push(...(await this.evaluate(() => window.lawnslideProblems || [])));
  }

  async goto(url) {
    await this.keepProblems();
    await this.call('POST', '/url', { url });
    await this.evaluate(watchProblems);
  }

  async reload() {
    await this.keepProblems();
    await this.call('POST', '/refresh', {});
    await this.evaluate(watchProblems);
  }

  async problems() {
    return [...this.earlier, ...(await this.evaluate(() => window.lawnslideProblems || []))];
  }

  pointer(steps) {
    const actions = [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: steps }];
    return this.call('POST', '/actions', { actions });
  }

  // A press at (x, y) that moves and lets go as a puppeteer touch does.
  async press(x, y) {
    const at = (px, py) => ({ type: 'pointerMove', origin: 'viewport', x: Math.round(px), y: Math.round(py), duration: 0 });
    await this.pointer([at(x, y), { type: 'pointerDown', button: 0 }]);
    return {
      move: (nx, ny) => this.pointer([at(nx, ny)]),
      end: () => this.pointer([{ type: 'pointerUp', button: 0 }]),
    };
  }

  async $(selector) {
    const found = await this.call('POST', '/element', { using: 'css selector', value: selector });
    const element = `/element/${Object.values(found)[0]}`;
    return {
      boundingBox: async () => {
        const r = await this.call('GET', `${element}/rect`);
        return { x: r.x, y: r.y, width: r.width, height: r.height };
      },
      screenshot: async () => Buffer.from(await this.call('GET', `${element}/screenshot`), 'base64'),
    };
  }
}

// Starts WebKitWebDriver on a free port and a browser session in `browser` (MiniBrowser); resolves
// to { page, close }.
async function openWebKit({ driver, browser, env, width = 390, height = 844 }) {
  const port = await freePort();
  const child = spawn(driver, [`--port=${port}`, '--host=127.0.0.1'], { env, stdio: ['ignore', 'ignore', 'pipe'] });
  const killOnExit = () => child.kill('SIGKILL');
  process.once('exit', killOnExit);
  const client = new WebDriverClient(`http://127.0.0.1:${port}`);
  const close = async (session) => {
    if (session) await client.call('DELETE', `/session/${session}`).catch(() => {});
    process.removeListener('exit', killOnExit);
    child.kill('SIGKILL');
  };
  try {
    await waitForDriver(client);
    const options = { binary: browser, args: ['--automation'] };
    const { sessionId } = await client.call('POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': options } },
    });
    const page = new WebDriverPage(client, sessionId);
    await page.call('POST', '/window/rect', { width, height });
    return { page, close: () => close(sessionId) };
  } catch (error) {
    await close();
    throw error;
  }
}

async function waitForDriver(client, { timeoutMs = 10000 } = {}) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const ready = await client.call('GET', '/status').then((s) => s.ready, () => false);
    if (ready) return;
    if (Date.now() > until) throw new Error(`WebKitWebDriver did not answer within ${timeoutMs} ms`);
    await new Promise((done) => setTimeout(done, 50));
  }
}

module.exports = { openWebKit, WebDriverPage };
