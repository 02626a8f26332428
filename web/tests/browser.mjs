// What the browser tests share: Debian's Chromium (or Firefox ESR), headless, driven by Playwright; the page
// opened as a user opens it; and reading it as a user sees it: controls by their role and
// name, the picture by the colours of the canvas's pixels.

import { after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

let chromium;
let firefox;
try {
  ({ chromium, firefox } = await import('playwright-core'));
} catch (error) {
  console.error('playwright-core is missing: run npm ci in web/tests (make web-test does)');
  throw error;
}

// run.mjs names the page; a test file run alone takes it as its argument.
export const pagePath = path.resolve(process.env.KRONOLIS_PAGE ?? process.argv[2] ?? 'build-web/kronolis.html');
export const dataDir = fileURLToPath(new URL('../../data', import.meta.url));
const browserPath = process.env.CHROMIUM ?? '/usr/bin/chromium';

// BROWSER=firefox runs the tests in Debian's Firefox ESR, driven over WebDriver BiDi; FIREFOX
// names another binary. What only Chromium's DevTools protocol can do is skipped there.
export const inFirefox = process.env.BROWSER === 'firefox';
const firefoxPath = process.env.FIREFOX ?? '/usr/bin/firefox-esr';

// The network is closed here: without these Chromium waits on connections it cannot make.
const browserArgs = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// The long runs, deep trees and soaks of a whole table or of every state: QUICK=1 leaves them
// out of a quick loop; `make test` (and so CI) runs them all.
export function long(options = {}) {
  return { ...options, skip: options.skip || (process.env.QUICK ? 'a long run, left out of the quick loop' : false) };
}

export const Colour = {
  plain: [192, 192, 192],
  visited: [255, 0, 0],
  target: [25, 177, 0],
  white: [255, 255, 255],
};
export const kindColour = { 1: Colour.plain, 2: Colour.visited, 3: Colour.target };

let launched;
let scratchDir;

// One browser for the test file's process (run.mjs runs a few files at once).
async function browser() {
  // Firefox over BiDi takes no emulated media: the whole browser asks for less motion (openPage).
  launched ??= inFirefox
    ? firefox.launch({ channel: 'moz-firefox', executablePath: firefoxPath, timeout: 60_000,
      firefoxUserPrefs: { 'ui.prefersReducedMotion': 1 } })
    : chromium.launch({ executablePath: browserPath, args: browserArgs, timeout: 60_000 });
  return launched;
}

after(async () => {
  if (launched) await (await launched).close();
  if (scratchDir) fs.rmSync(scratchDir, { recursive: true, force: true });
});

// The tabs that tests have left as they found them, each in a context of its own, to be used
// again: a new context and tab cost a second or more, a page opened in a used tab a fraction of
// that. A tab goes back to the pool only when nothing of its test can reach the next: the test
// used no other tab, changed nothing of the context or the tab beyond what the page itself
// does (an init script, permissions, going offline, a DevTools session: any of them, and the
// context is closed), and left stored data on one origin only, the one its tab shows at the
// end, which is cleared; the tab then shows about:blank, with no key or button held.
const idleTabs = [];
const Changes = {
  context: ['addInitScript', 'addCookies', 'exposeBinding', 'exposeFunction', 'grantPermissions', 'newCDPSession',
    'route', 'routeFromHAR', 'setExtraHTTPHeaders', 'setGeolocation', 'setHTTPCredentials', 'setOffline'],
  page: ['addInitScript', 'emulateMedia', 'exposeBinding', 'exposeFunction', 'route', 'routeFromHAR',
    'setExtraHTTPHeaders'],
};

async function newTab(kind, viewport) {
  const context = await (await browser()).newContext({ viewport, acceptDownloads: true, ...kind });
  const tab = { kind: JSON.stringify(kind), context, page: await context.newPage(), changed: false, allowed: () => true };
  // The page's own rule of what it may ask for, the test's page telling where it is from.
  await tab.page.route('**/*', (route) =>
    tab.allowed(route.request().url()) ? route.continue() : route.abort('blockedbyclient'));
  for (const [object, methods] of [[context, Changes.context], [tab.page, Changes.page]]) {
    for (const name of methods) {
      const method = object[name].bind(object);
      object[name] = (...args) => {
        tab.changed = true;
        return method(...args);
      };
    }
  }
  return tab;
}

async function tabFor(kind, viewport) {
  const at = idleTabs.findIndex((tab) => tab.kind === JSON.stringify(kind));
  if (at < 0) return newTab(kind, viewport);
  const [tab] = idleTabs.splice(at, 1);
  const size = tab.page.viewportSize();
  if (size.width !== viewport.width || size.height !== viewport.height) await tab.page.setViewportSize(viewport);
  return tab;
}

// The origin whose stored data a document of the address has: null for none of its own.
function originOf(address) {
  const url = new URL(address);
  if (url.protocol === 'file:') return 'file:';
  return url.origin === 'null' ? null : url.origin;
}

async function giveBack(tab, origins, listeners) {
  const { context, page } = tab;
  for (const [event, listener] of Object.entries(listeners)) page.off(event, listener);
  try {
    const shown = originOf(page.url());
    const elsewhere = [...origins].some((origin) => origin !== shown);
    if (tab.changed || context.pages().length !== 1 || page.isClosed() || elsewhere) throw new Error('not reusable');
    await page.evaluate(() => {
      localStorage.clear();
      sessionStorage.clear();
    });
    await page.goto('about:blank');
    for (const key of ['Control', 'Shift', 'Alt', 'Meta']) await page.keyboard.up(key);
    await page.mouse.up();
    await page.mouse.move(0, 0);
    idleTabs.push(tab);
  } catch {
    await context.close().catch(() => {});
  }
}

// A folder for the files a test makes, removed after the run.
export function scratch(name) {
  scratchDir ??= fs.mkdtempSync(path.join(os.tmpdir(), 'kronolis-web-tests-'));
  return path.join(scratchDir, name);
}

// A tree file holding the text, in the scratch folder.
export function treeFile(name, text) {
  const file = scratch(name);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, text);
  return file;
}

// Serves the folder on a free loopback port.
export async function serve(folder) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(folder, path.normalize(name));
    if (!file.startsWith(folder + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  after(() => new Promise((resolve) => server.close(resolve)));
  return `http://127.0.0.1:${server.address().port}/`;
}

// Opens the page in a tab of its own and waits until its first picture shows. Requests to anywhere but the page's
// own place (and the data: and blob: URLs of its embedded core and its downloads), script
// errors and console errors are collected in `problems`; a test ends by checking it is empty.
// The browser's language is Russian unless `locale` says otherwise (Chromium's own default
// here is English, which the page would follow). With `ready: false` it does not wait for the
// core to start. With `touch` the screen is a touch screen (and in Chromium a phone's). The
// browser asks for less motion, so that each step's picture shows at once, as the tests read it,
// unless `motion` lets the picture glide from step to step (in Chromium; Firefox asks for less
// motion in every tab).
export async function openPage({ url = pathToFileURL(pagePath).href, scale = 1,
  viewport = { width: 1400, height: 900 }, locale = 'ru-RU', beforeLoad, ready = true, touch = false,
  motion = false } = {}) {
  const device = touch ? { hasTouch: true, ...(inFirefox ? {} : { isMobile: true }) } : {};
  const reducedMotion = motion ? 'no-preference' : 'reduce';
  const tab = await tabFor({ deviceScaleFactor: scale, locale, reducedMotion, ...device }, viewport);
  const { page, context } = tab;
  const problems = [];
  const own = url.startsWith('file:') ? 'file:' : new URL(url).origin + '/';
  tab.allowed = (requested) => [own, 'data:', 'blob:'].some((prefix) => requested.startsWith(prefix));
  const origins = new Set(); // where the test's documents come from, each with its stored data
  const listeners = {
    pageerror: (error) => problems.push(`page error: ${error.message}`),
    console: (message) => {
      if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
    },
    request: (request) => {
      if (!tab.allowed(request.url())) problems.push(`request outside the page: ${request.url()}`);
    },
    framenavigated: (frame) => {
      const origin = originOf(frame.url());
      if (origin) origins.add(origin);
    },
  };
  for (const [event, listener] of Object.entries(listeners)) page.on(event, listener);
  after(() => giveBack(tab, origins, listeners));
  if (beforeLoad) await beforeLoad(page);
  await page.goto(url, { waitUntil: 'load' });
  if (ready) await page.evaluate(() => window.kronolis.ready);
  return { page, problems, context };
}

// The page's address once it ends in `end`: the page writes the lesson's link there a moment
// after the lesson changes, not within the step.
export async function addressEndingWith(page, end) {
  await page.waitForFunction((wanted) => location.href.endsWith(wanted), end);
  return page.evaluate(() => location.href);
}

// The controls, found as a screen reader finds them: by role and name.
export function controls(page) {
  const button = (name) => page.getByRole('button', { name, exact: true });
  return {
    create: button('Создать'),
    load: button('Загрузить'),
    next: button('Далее'),
    back: button('Назад'),
    auto: page.locator('#Button5'),
    action: (name) => page.getByRole('radio', { name, exact: true }),
    key: page.getByRole('textbox', { name: 'Значение элемента' }),
    shrink: page.getByRole('checkbox', { name: 'Сжимать рисунок до размеров экрана' }),
    pace: page.getByRole('slider', { name: 'Время между шагами' }),
    walkLine: page.getByRole('textbox', { name: 'Результат инфиксного обхода' }),
    result: page.getByRole('status').first(),
    errorBox: page.getByRole('alertdialog'),
    menu: (name) =>
      page.getByRole('menuitem', { name, exact: true })
        .or(page.getByRole('menuitemcheckbox', { name, exact: true }))
        .or(page.getByRole('menuitemradio', { name, exact: true })),
  };
}

// The picture of the step shown, as the core laid it out: its size, the node the step looks
// at, and its nodes with their keys, kinds and centres.
export async function picture(page) {
  const p = await page.evaluate(() => window.kronolis.picture());
  const nodes = [];
  for (let i = 0; i < p.nodes.length; i += 6)
    nodes.push({ key: p.nodes[i], kind: p.nodes[i + 1], x: p.nodes[i + 2], y: p.nodes[i + 3] });
  return { width: p.width, height: p.height, focus: p.focus, nodes };
}

// The colour of the picture's pixel (x, y) (picture coordinates) as the canvas shows it, or
// null when it is not in view. The canvas covers the visible part of the picture only, at the
// device's pixel ratio; the scales map the part of the picture the view shows (its frame: the
// whole picture, or on a phone and in the presentation view the tree's drawing) to the page.
export async function colourAt(page, x, y) {
  return page.evaluate(([px, py]) => {
    const canvas = document.getElementById('Picture');
    const box = document.getElementById('PaintBox1').getBoundingClientRect();
    const shown = canvas.getBoundingClientRect();
    const { frame } = window.kronolis.picture();
    const scaleX = box.width / frame.width;
    const scaleY = box.height / frame.height;
    const ratio = canvas.width / shown.width;
    const cx = Math.floor(((px - frame.x + 0.5) * scaleX - (shown.left - box.left)) * ratio);
    const cy = Math.floor(((py - frame.y + 0.5) * scaleY - (shown.top - box.top)) * ratio);
    if (cx < 0 || cy < 0 || cx >= canvas.width || cy >= canvas.height) return null;
    return Array.from(canvas.getContext('2d').getImageData(cx, cy, 1, 1).data.slice(0, 3));
  }, [x, y]);
}

// A node's colour: read on the centre's row halfway to the circle's left edge, inside the
// circle and clear of the key's text, which starts 5 pixels left of the centre.
export function nodeColour(page, node) {
  return colourAt(page, node.x - 8, node.y);
}

// Every node's colour on the canvas matches its kind in the layout; with `inView`, only the
// nodes the view shows (at least one).
export async function assertColoursMatchKinds(page, message = '', { inView = false } = {}) {
  const p = await picture(page);
  let seen = 0;
  for (const node of p.nodes) {
    const colour = await nodeColour(page, node);
    if (inView && colour === null) continue;
    assert.deepEqual(colour, kindColour[node.kind], `${message} node ${node.key}`);
    seen++;
  }
  assert.ok(seen > 0, `${message}: no node in view`);
  return p;
}

// The keys of the nodes of each colour, read from the canvas at the nodes of the picture.
export async function keysByColour(page) {
  const p = await picture(page);
  const byColour = { plain: [], visited: [], target: [] };
  for (const node of p.nodes) {
    const colour = await nodeColour(page, node);
    const name = Object.keys(Colour).find((c) => String(Colour[c]) === String(colour)) ?? String(colour);
    (byColour[name] ??= []).push(node.key);
  }
  return byColour;
}

// Chooses the file in the file chooser, as "Загрузить" ("Load") opens it, and waits until the
// page has read it (or failed to), unless `wait` is false. Playwright over BiDi hears of a
// page's first file dialog only: in Firefox the file is given straight to the chooser's hidden
// input.
export async function loadFile(page, file, { wait = true } = {}) {
  const loads = await page.evaluate(() => window.kronolis.loads);
  if (inFirefox) {
    await page.locator('#OpenDialog1').setInputFiles(file);
  } else {
    const chooser = page.waitForEvent('filechooser');
    await page.locator('#Button2').click();
    await (await chooser).setFiles(file);
  }
  if (wait) await page.waitForFunction((before) => window.kronolis.loads > before, loads);
}

// The name and bytes of the file that `save` makes the page download. Playwright over BiDi
// misses the downloads of a page opened from disk: in Firefox the click on the link the page
// makes is caught, and the blob it names read back (a page from disk may not fetch it).
export async function downloaded(page, save) {
  if (inFirefox) {
    await page.evaluate(() => {
      const blobs = new Map();
      const makeUrl = URL.createObjectURL;
      URL.createObjectURL = (blob) => {
        const url = makeUrl(blob);
        blobs.set(url, blob);
        return url;
      };
      window.caughtDownload = new Promise((resolve) => {
        const catchLink = (event) => {
          const link = event.target.closest('a[download]');
          if (!link) return;
          event.preventDefault();
          document.removeEventListener('click', catchLink, true);
          URL.createObjectURL = makeUrl;
          blobs.get(link.href).arrayBuffer()
            .then((buffer) => resolve({ name: link.download, bytes: Array.from(new Uint8Array(buffer)) }));
        };
        document.addEventListener('click', catchLink, true);
      });
    });
    await save();
    const { name, bytes } = await page.evaluate(() => window.caughtDownload);
    return { name, bytes: Buffer.from(bytes) };
  }
  const download = page.waitForEvent('download');
  await save();
  const file = await (await download).path();
  return { name: (await download).suggestedFilename(), bytes: fs.readFileSync(file) };
}

// Puts the text into the focused field at once, as a paste, a drop or an input method gives
// it. Playwright over BiDi would type it key by key: in Firefox the editor inserts it.
export async function insertText(page, text) {
  if (inFirefox) await page.evaluate((t) => document.execCommand('insertText', false, t), text);
  else await page.keyboard.insertText(text);
}

// The error box's text, and closes it with its button.
export async function closeErrorBox(page) {
  const box = controls(page).errorBox;
  await box.waitFor();
  const text = await box.locator('#ErrorBoxText').textContent();
  await box.getByRole('button', { name: 'OK' }).click();
  await box.waitFor({ state: 'hidden' });
  return text;
}

// The state of the step controls, as seen.
export async function stepControls(page) {
  return page.evaluate(() => {
    const byId = (id) => document.getElementById(id);
    const radios = Array.from(document.querySelectorAll('#RadioGroup1 input'));
    return {
      actionChoice: !radios[0].disabled,
      chosen: radios.findIndex((r) => r.checked),
      key: byId('Edit1').disabled ? null : byId('Edit1').value,
      next: !byId('Button3').disabled,
      back: !byId('Button4').disabled,
      auto: byId('Button5').disabled ? null : byId('Button5').textContent,
      slider: !byId('TrackBar1').hidden,
      paceCaption: byId('Label1').textContent,
      result: byId('Label2').textContent,
      walkLine: byId('Edit2').disabled ? null : byId('Edit2').value,
    };
  });
}

// The state after a tree was created or loaded: an action to choose, nothing else to do.
export const NewTreeControls = {
  actionChoice: true,
  chosen: -1,
  key: null,
  next: false,
  back: false,
  auto: null,
  slider: false,
  paceCaption: '',
  result: '',
  walkLine: null,
};

// What screen readers are told: each text that comes into a live region of the page, as it
// comes, from the moment this is called.
export async function listenToLiveRegions(page) {
  await page.evaluate(() => {
    window.heard = [];
    const live = '[aria-live]:not([aria-live="off"]), [role="status"], [role="log"], [role="alert"]';
    new MutationObserver((records) => {
      for (const record of records) {
        const target = record.target.nodeType === Node.ELEMENT_NODE ? record.target : record.target.parentElement;
        const region = target?.closest(live);
        if (!region) continue;
        if (record.type === 'characterData') window.heard.push(region.textContent);
        for (const node of record.addedNodes) if (node.textContent) window.heard.push(node.textContent);
      }
    }).observe(document.body, { subtree: true, childList: true, characterData: true });
  });
  return () => page.evaluate(() => window.heard.splice(0));
}

// A menu's item chosen by clicks; a tree made from a list of keys by «Создать из списка…».
export async function menuItem(page, menu, item) {
  const c = controls(page);
  await c.menu(menu).click();
  await c.menu(item).click();
}

export async function createFromList(page, text) {
  await menuItem(page, 'Файл', 'Создать из списка…');
  const dialog = page.getByRole('dialog', { name: 'Создать из списка' });
  await dialog.getByRole('textbox').fill(text);
  await dialog.getByRole('button', { name: 'Создать', exact: true }).click();
  await dialog.waitFor({ state: 'hidden' });
}

// Answers with the key's node by the keyboard: the key typed on the picture, then Enter.
export async function answerByKeys(page, key) {
  await page.locator('#ScrollBox1').focus();
  await page.keyboard.type(String(key));
  await page.keyboard.press('Enter');
}
