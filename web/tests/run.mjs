// Browser tests of the web page: Debian's Chromium, headless, driven by Playwright, opens the
// built page as a user does and uses it by its controls, reading the canvas's pixels.
//
//   node web/tests/run.mjs [build-web/kronolis.html]
//   node --test-name-pattern=<pattern> web/tests/run.mjs [page]     (some of the tests)
//   QUICK=1 node web/tests/run.mjs [page]                           (the quick loop)
//
// Exits non-zero when a test fails. CHROMIUM names another browser binary; BROWSER=firefox runs
// the tests in Firefox ESR (FIREFOX names its binary). The test files run WORKERS at a time
// (3 unless set), each in a node process of its own with a browser of its own, since a test
// spends most of its time waiting on its browser. QUICK=1 leaves out the long runs (deep trees,
// soaks: browser.mjs's `long`); `make test` runs them all.

import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const folder = path.dirname(fileURLToPath(import.meta.url));
// The longest files first (their size tells), so that no long one starts last.
const files = fs
  .readdirSync(folder)
  .filter((name) => name.endsWith('.test.mjs'))
  .map((name) => path.join(folder, name))
  .sort((a, b) => fs.statSync(b).size - fs.statSync(a).size);
const workers = Math.max(1, Number(process.env.WORKERS) || 3);

// The page goes to the test files' processes by the environment: their arguments are node's.
// A test that hangs fails after ten minutes, well beyond the longest run, and the others go on.
const child = spawn(
  process.execPath,
  [...process.execArgv, '--test', `--test-concurrency=${workers}`, '--test-timeout=600000', ...files],
  {
    stdio: 'inherit',
    env: { ...process.env, KRONOLIS_PAGE: path.resolve(process.argv[2] ?? 'build-web/kronolis.html') },
  },
);
child.on('exit', (code, signal) => process.exit(signal ? 1 : code));
