'use strict';
// A display for browsers that need one: the tests' own Xvfb on a free display number, unless one
// is already there (DISPLAY set). `env` is the environment a browser should start with.
const { spawn } = require('node:child_process');

function startXvfb({ startTimeoutMs = 10000 } = {}) {
  if (process.env.DISPLAY) return Promise.resolve({ env: { ...process.env }, close: async () => {} });
  // -displayfd: Xvfb picks a free display and writes its number on fd 3 once it accepts clients.
  const child = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
  });
  const killOnExit = () => child.kill('SIGKILL');
  process.once('exit', killOnExit);
  const close = async () => {
    process.removeListener('exit', killOnExit);
    if (child.exitCode !== null || child.signalCode !== null) return;
    await new Promise((done) => {
      child.once('exit', done);
      child.kill('SIGTERM');
    });
  };
  let said = '';
  return new Promise((resolve, reject) => {
    const fail = (why) => {
      clearTimeout(timer);
      close().then(() => reject(new Error(`Xvfb: ${why}\n${said}`)));
    };
    const timer = setTimeout(() => fail(`no display after ${startTimeoutMs} ms`), startTimeoutMs);
    child.stderr.setEncoding('utf8').on('data', (chunk) => (said += chunk));
    child.once('error', (error) => fail(error.message));
    child.once('exit', (code) => fail(`exited (${code})`));
    child.stdio[3].setEncoding('utf8').on('data', (number) => {
      clearTimeout(timer);
      child.removeAllListeners('exit');
      resolve({ env: { ...process.env, DISPLAY: `:${number.trim()}` }, close });
    });
  });
}

module.exports = { startXvfb };
