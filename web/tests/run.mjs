// Browser tests of the web page: Debian's Chromium, headless, driven by Playwright, opens the
// built page from disk and from a local HTTP server, calls into the compiled core through the
// page and reads the canvas back.
//
//   node web/tests/run.mjs build-web/kronolis.html
//
// Exits non-zero when a test fails. CHROMIUM names another browser binary.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch (error) {
  console.error(`playwright-core is missing: run npm ci in ${import.meta.dirname ?? 'web/tests'} (make web-test does)`);
  throw error;
}

const pagePath = path.resolve(process.argv[2] ?? 'build-web/kronolis.html');
const browserPath = process.env.CHROMIUM ?? '/usr/bin/chromium';

// The network is closed here: without these Chromium waits on connections it cannot make.
const browserArgs = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// Serves the page's folder on a free loopback port; nothing else is reachable.
function startServer(folder) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(folder, path.normalize(name));
    if (!file.startsWith(folder + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const type = file.endsWith('.html') ? 'text/html; charset=utf-8' : 'application/octet-stream';
    response.writeHead(200, { 'Content-Type': type });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => resolve(server));
  });
}

// Opens the page at the URL and waits until the core has loaded and the picture is drawn.
// Any request to elsewhere, script error or console error fails the test.
async function openPage(context, url, allowedPrefix) {
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  // Requests to anywhere but the page's own origin are recorded, and stopped before they leave
  // the browser.
  await page.route('**/*', (route) => {
    const requested = route.request().url();
    return requested.startsWith(allowedPrefix) ? route.continue() : route.abort('blockedbyclient');
  });
  page.on('request', (request) => {
    const requested = request.url();
    if (!requested.startsWith(allowedPrefix) && !requested.startsWith('data:'))
      problems.push(`request outside the page: ${requested}`);
  });
  await page.goto(url, { waitUntil: 'load' });
  const report = await page.evaluate(() => window.kronolis.ready);
  return { page, report, problems };
}

async function pixel(page, x, y) {
  return page.evaluate(([px, py]) => {
    const g = document.getElementById('picture').getContext('2d');
    return Array.from(g.getImageData(px, py, 1, 1).data);
  }, [x, y]);
}

const RED = [255, 0, 0, 255];
const GREEN = [0, 255, 0, 255];
const WHITE = [255, 255, 255, 255];

let context;
let server;
let userDataDir;
let copiesDir;

before(async () => {
  assert.ok(fs.existsSync(pagePath), `no page at ${pagePath}: build it with make web`);
  userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'kronolis-chromium-'));
  // A persistent context is the way Playwright takes a user data folder of our own.
  context = await chromium.launchPersistentContext(userDataDir, {
    executablePath: browserPath,
    headless: true,
    args: browserArgs,
    timeout: 60_000,
  });
  server = await startServer(path.dirname(pagePath));
  copiesDir = fs.mkdtempSync(path.join(os.tmpdir(), 'kronolis-copies-'));
  savedCopy = path.join(copiesDir, 'Мои страницы', 'Кронолис #1.html');
  fs.mkdirSync(path.dirname(savedCopy));
  fs.copyFileSync(pagePath, savedCopy);
});

after(async () => {
  await context?.close();
  await new Promise((resolve) => (server ? server.close(resolve) : resolve()));
  for (const folder of [userDataDir, copiesDir])
    if (folder) fs.rmSync(folder, { recursive: true, force: true });
});

// A copy of the page where a person might save it: a folder name with a space and Cyrillic.
let savedCopy;

const ways = [
  { name: 'from disk', url: () => pathToFileURL(pagePath).href, prefix: () => 'file://' },
  { name: 'from a saved copy', url: () => pathToFileURL(savedCopy).href, prefix: () => 'file://' },
  {
    name: 'over HTTP',
    url: () => `http://127.0.0.1:${server.address().port}/${path.basename(pagePath)}`,
    prefix: () => `http://127.0.0.1:${server.address().port}/`,
  },
];

for (const way of ways) {
  describe(`the page opened ${way.name}`, () => {
    let opened;

    before(async () => {
      opened = await openPage(context, way.url(), way.prefix());
    });

    after(async () => {
      await opened?.page.close();
    });

    test('loads the core and shows its answers without errors or outside requests', async () => {
      assert.deepEqual(opened.report, {
        add: 42,
        greeting: 'Кронолис, мир',
        keys: [1, 2, 3, 4, 5],
        chainLevels: 3,
      });
      assert.deepEqual(opened.problems, []);
      const shown = await opened.page.textContent('#status');
      assert.deepEqual(JSON.parse(shown), opened.report);
    });

    test('calls into the core: numbers, strings and arrays cross in both directions', async () => {
      const answers = await opened.page.evaluate(() => {
        const probe = new window.kronolis.core.Probe(-7);
        try {
          const keys = probe.keys(-2, 2);
          return {
            add: probe.add(7),
            bitWidths: [0, 1, 255, 256, -1].map((v) => probe.bitWidth(v)),
            greeting: probe.greet('Ёж 🌳'),
            unnamed: probe.greet('!Ёж'),
            keys,
            keysIsArray: Array.isArray(keys),
            noKeys: probe.keys(3, 2),
            sum: probe.sumKeys(1, 100),
            chainLevels: [0, 1, 1000].map((n) => probe.chainLevels(n)),
            mebibytes: probe.keepMebibytes(64),
          };
        } finally {
          probe.delete();
        }
      });
      assert.deepEqual(answers, {
        add: 0,
        bitWidths: [0, 1, 8, 9, 32],
        greeting: 'Кронолис, Ёж 🌳',
        unnamed: 'без имени',
        keys: [-2, -1, 0, 1, 2],
        keysIsArray: true,
        noKeys: [],
        sum: 5050,
        chainLevels: [0, 1, 1000],
        mebibytes: 64,
      });
    });

    test('draws the picture from the core\'s answers: squares end where the answers say', async () => {
      // Five keys make a 20-pixel red square at the top left; three levels a 24-pixel green
      // square at the bottom right of the 64-pixel canvas.
      const cases = [
        { at: [0, 0], colour: RED },
        { at: [19, 19], colour: RED },
        { at: [20, 20], colour: WHITE },
        { at: [39, 39], colour: WHITE },
        { at: [40, 40], colour: GREEN },
        { at: [63, 63], colour: GREEN },
        { at: [63, 0], colour: WHITE },
      ];
      for (const { at, colour } of cases)
        assert.deepEqual(await pixel(opened.page, ...at), colour, `pixel at ${at}`);
    });
  });
}
