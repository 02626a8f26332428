// Screenshots of the web page to look at: at 100% zoom with the explanations beside it, at 200%
// zoom, and with a deep tree at natural size and shrunk; the page in English at both zooms, with
// its menus and windows (*.en.png); practice on a phone in both languages (page-question,
// page-wrong, page-series-end). Not a test: a person looks at them.
//
//   node web/tests/screenshots.mjs [build-web/kronolis.html] [folder, default build-web/screenshots]

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { chromium } from 'playwright-core';

const page = path.resolve(process.argv[2] ?? 'build-web/kronolis.html');
const folder = path.resolve(process.argv[3] ?? path.join(path.dirname(page), 'screenshots'));
const examples = fileURLToPath(new URL('../../data/examples/', import.meta.url));
fs.mkdirSync(folder, { recursive: true });

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking'],
});

async function open(viewport, scale, locale = 'ru-RU', touch = false) {
  const device = touch ? { hasTouch: true, isMobile: true } : {};
  // Each step's own picture, not a frame on its way to it.
  const context = await browser.newContext({ viewport, deviceScaleFactor: scale, locale, reducedMotion: 'reduce', ...device });
  const tab = await context.newPage();
  await tab.goto(pathToFileURL(page).href);
  await tab.evaluate(() => window.kronolis.ready);
  return tab;
}

let tab;

async function load(tab, file) {
  const loads = await tab.evaluate(() => window.kronolis.loads);
  const chooser = tab.waitForEvent('filechooser');
  await tab.locator('#Button2').click();
  await (await chooser).setFiles(file);
  await tab.waitForFunction((before) => window.kronolis.loads > before, loads);
}

async function find(tab, key, steps) {
  await tab.locator('#RadioGroup1 input[value="2"]').check();
  await tab.locator('#Edit1').pressSequentially(String(key));
  for (let i = 0; i < steps; i++) await tab.locator('#Button3').click();
}

async function shoot(tab, name, fullPage = true) {
  const file = path.join(folder, name);
  await tab.screenshot({ path: file, fullPage });
  console.log(file);
}

// Taps the picture's point (x, y), the view and the page scrolled first to bring it in reach.
async function tapPicture(tab, x, y) {
  const at = await tab.evaluate(([px, py]) => {
    const view = document.getElementById('ScrollBox1');
    const box = () => document.getElementById('PaintBox1').getBoundingClientRect();
    const p = window.kronolis.picture();
    const { frame } = p;
    const client = () => ({ x: box().left + ((px - frame.x) * box().width) / frame.width, y: box().top + ((py - frame.y) * box().height) / frame.height });
    const shown = view.getBoundingClientRect();
    if (client().x < shown.left + 20 || client().x > shown.right - 20) view.scrollLeft += client().x - (shown.left + shown.right) / 2;
    if (client().y < 60 || client().y > innerHeight - 120) window.scrollBy(0, client().y - innerHeight / 2);
    return client();
  }, [x, y]);
  await tab.touchscreen.tap(at.x, at.y);
}

async function tapNode(tab, key) {
  const p = await tab.evaluate(() => window.kronolis.picture());
  for (let i = 0; i < p.nodes.length; i += 6) if (p.nodes[i] === key) await tapPicture(tab, p.nodes[i + 2], p.nodes[i + 3]);
}

// Practice on a phone: inserting 35 into 50 30 70 20 40, the question with the two empty places
// of 40 dashed, then the wrong one tapped, marked and told why; and the scores at the end of a
// series answered by the keyboard, root first each time, so with mistakes.
for (const locale of ['ru-RU', 'en-US']) {
  const suffix = locale === 'en-US' ? '.en' : '.ru';
  tab = await open({ width: 375, height: 667 }, 2, locale, true);
  await tab.locator('#N1').click();
  await tab.locator('#N12').click();
  await tab.locator('#KeyList').fill('50 30 70 20 40');
  await tab.locator('#TreeFromList button[value="create"]').click();
  await tab.locator('#N22').click();
  await tab.locator('#N23').click();
  await tab.locator('#RadioGroup1 input[value="0"]').check();
  await tab.locator('#Edit1').fill('35');
  await tab.locator('#Button3').click();
  for (const key of [50, 30, 40]) await tapNode(tab, key);
  await tab.evaluate(() => window.scrollTo(0, 0));
  await shoot(tab, `page-question${suffix}.png`);
  const places = await tab.evaluate(() => window.kronolis.picture().openPlaces);
  await tapPicture(tab, places[2], places[3]);
  await tab.evaluate(() => window.scrollTo(0, 0));
  await shoot(tab, `page-wrong${suffix}.png`);
  await tab.locator('#N22').click();
  await tab.locator('#N24').click();
  await tab.locator('#SeriesSeed').fill('123456');
  await tab.locator('#Series button[value="start"]').click();
  for (let guard = 0; guard < 500 && (await tab.locator('#TaskScores > li').count()) === 0; guard++) {
    if (await tab.locator('#Question').textContent()) {
      await tab.locator('#ScrollBox1').focus();
      await tab.keyboard.press('ArrowDown');
      await tab.keyboard.press('Enter');
    } else {
      await tab.locator('#Button3').click();
    }
  }
  await tab.evaluate(() => window.scrollTo(0, 0));
  await shoot(tab, `page-series-end${suffix}.png`);
  await tab.context().close();
}

// 100%: a tree of four levels half-way through a search, the explanations beside the window.
tab = await open({ width: 1380, height: 720 }, 1);
await load(tab, path.join(examples, 'delete-two-children.btf'));
await tab.locator('#N7').click();
await tab.locator('#N8').click();
await find(tab, 45, 3);
await shoot(tab, 'page-100.png');
await tab.context().close();

// 200% zoom on a 1366 x 768 screen: half the CSS pixels, each two device pixels wide.
tab = await open({ width: 683, height: 384 }, 2);
await load(tab, path.join(examples, 'delete-two-children.btf'));
await find(tab, 45, 3);
await tab.locator('#Button5').click(); // the slider and its caption show
await shoot(tab, 'page-200.png');
await tab.context().close();

// A deep tree of twelve levels: key-order columns, the view following the step's node.
tab = await open({ width: 1000, height: 720 }, 1);
await load(tab, path.join(examples, 'deep-twelve-levels.btf'));
await find(tab, 20, 11);
await shoot(tab, 'deep-natural.png');
await tab.context().close();

// The chain of the 197 keys a tree file allows, 5940 x 13820: the view at the node looked at,
// and the whole picture shrunk to 825 pixels wide.
const chain = path.join(folder, 'chain.btf');
fs.writeFileSync(chain, Array.from({ length: 197 }, (_, i) => i - 98).join('\n'));
tab = await open({ width: 1000, height: 720 }, 1);
await load(tab, chain);
await find(tab, 40, 139);
await shoot(tab, 'chain-natural.png');
await tab.locator('#CheckBox1').check();
await shoot(tab, 'chain-shrunk.png');
await tab.context().close();
fs.rmSync(chain);

// Half-way through the level-order walk, chosen from the menu «Действие», with its queue in the
// explanations, in both languages; the menu open over the page.
for (const locale of ['ru-RU', 'en-US']) {
  const suffix = locale === 'en-US' ? '.en' : '';
  tab = await open({ width: 1380, height: 720 }, 1, locale);
  await load(tab, path.join(examples, 'full-three-levels.btf'));
  await tab.locator('#N7').click();
  await tab.locator('#N8').click();
  await tab.locator('#N21').click();
  await tab.locator('#NOperation6').click();
  for (let i = 0; i < 4; i++) await tab.locator('#Button3').click();
  await shoot(tab, `level-order${suffix}.png`);
  await tab.locator('#N21').click();
  await shoot(tab, `menu-action${suffix}.png`, false);
  await tab.context().close();
}

// The page in English: the same two views, then each menu and window over the page. At 200%
// a window taller than the view scrolls inside: the shot shows what the view shows.
for (const [zoom, viewport, scale] of [['100', { width: 1380, height: 720 }, 1], ['200', { width: 683, height: 384 }, 2]]) {
  tab = await open(viewport, scale, 'en-US');
  await load(tab, path.join(examples, 'delete-two-children.btf'));
  await tab.locator('#N7').click();
  await tab.locator('#N8').click();
  await find(tab, 44, 8); // past the end: the result message shows
  await tab.locator('#Button5').click(); // the slider and its caption show
  await shoot(tab, `page-${zoom}.en.png`);
  await tab.locator('#Button5').click();
  const views = [
    ['menu-file', '#N1'], ['menu-view', '#N7'], ['menu-action', '#N21'], ['menu-help', '#N2'],
    ['help', '#N2', '#N3'], ['about', '#N2', '#N4'], ['save-picture', '#N1', '#N11'],
  ];
  for (const [name, ...clicks] of views) {
    for (const id of clicks) await tab.locator(id).click();
    await shoot(tab, `${name}-${zoom}.en.png`, false);
    await tab.keyboard.press('Escape');
  }
  await tab.context().close();
}

await browser.close();
