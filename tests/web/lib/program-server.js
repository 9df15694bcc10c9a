'use strict';
// Runs a server program (lawnslide-server) for a browser test: the caller passes its command line,
// which must make it listen on 127.0.0.1 at a free port; it is ready once it prints
// "listening on http://HOST:PORT". It never outlives the test process.
const { spawn } = require('node:child_process');

const READY = /listening on (http:\/\/127\.0\.0\.1:\d+)/;

function startProgramServer(command, args, { startTimeoutMs = 15000 } = {}) {
  const child = spawn(command, args, { stdio: ['ignore', 'pipe', 'pipe'] });
  const killOnExit = () => child.kill('SIGKILL');
  process.once('exit', killOnExit);
  let output = '';
  return new Promise((resolve, reject) => {
    const fail = (why) => {
      clearTimeout(timer);
      process.removeListener('exit', killOnExit);
      child.kill('SIGKILL');
      reject(new Error(`${command}: ${why}\n${output}`));
    };
    const timer = setTimeout(() => fail(`not listening after ${startTimeoutMs} ms`), startTimeoutMs);
    const read = (chunk) => {
      output += chunk;
      const found = READY.exec(output);
      if (!found) return;
      clearTimeout(timer);
      resolve({ url: found[1] + '/', output: () => output, close: () => stop(child, killOnExit) });
    };
    child.stdout.setEncoding('utf8').on('data', read);
    child.stderr.setEncoding('utf8').on('data', (chunk) => (output += chunk));
    child.once('error', (error) => fail(error.message));
    child.once('exit', (code, signal) => fail(`exited (${signal || code}) before it listened`));
  });
}

function stop(child, killOnExit) {
  process.removeListener('exit', killOnExit);
  if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  return new Promise((done) => {
    const hard = setTimeout(() => child.kill('SIGKILL'), 3000);
    child.once('exit', () => {
      clearTimeout(hard);
      done();
    });
    child.kill('SIGTERM');
  });
}

module.exports = { startProgramServer };
