// Setting up a lesson in seconds and handing it out: a tree from a list or at random, undo and
// redo, the lesson's link in the address, the lesson saved as a page, and the printed handout.

import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import {
  addressEndingWith, closeErrorBox, controls, downloaded, inFirefox, loadFile, long, openPage, pagePath,
  picture, scratch, serve, stepControls, treeFile,
} from './browser.mjs';

// The keys of the picture in drawing order: pre-order, which fixes a search tree's shape.
const preOrder = async (page) => (await picture(page)).nodes.map((node) => node.key);

async function menuItem(page, menu, item) {
  const c = controls(page);
  await c.menu(menu).click();
  await c.menu(item).click();
}

// A dialog is hidden as soon as it closes, but the page handles its close event in a later
// task: the function returned settles once the page has handled it.
async function closeHandled(page, id) {
  await page.evaluate((id) => {
    window.closeHandled = new Promise((resolve) =>
      document.getElementById(id).addEventListener('close', () => setTimeout(resolve), { once: true }));
  }, id);
  return () => page.evaluate(() => window.closeHandled);
}

async function createFromList(page, text) {
  await menuItem(page, 'Файл', 'Создать из списка…');
  const dialog = page.getByRole('dialog', { name: 'Создать из списка' });
  await dialog.waitFor();
  await dialog.getByRole('textbox').fill(text);
  await dialog.getByRole('button', { name: 'Создать', exact: true }).click();
  return dialog;
}

async function createAtRandom(page, count, shape, seed) {
  await menuItem(page, 'Файл', 'Случайное дерево…');
  const dialog = page.getByRole('dialog', { name: 'Случайное дерево' });
  await dialog.waitFor();
  await dialog.locator('#KeyCount').fill(String(count));
  await dialog.locator('#Shape').selectOption(String(shape));
  await dialog.locator('#Seed').fill(String(seed));
  const handled = await closeHandled(page, 'RandomTree');
  await dialog.getByRole('button', { name: 'Создать', exact: true }).click();
  await dialog.waitFor({ state: 'hidden' });
  await handled();
}

// The table of random trees the core's tests read too: seed, count, shape, pre-order.
const Shapes = ['random', 'balanced', 'left', 'right', 'zigzag'];
function randomTrees() {
  const file = fileURLToPath(new URL('../../tests/data/random-trees.txt', import.meta.url));
  return fs
    .readFileSync(file, 'utf8')
    .split('\n')
    .filter((line) => line && !line.startsWith('#'))
    .map((line) => {
      const [head, keys] = line.split(':');
      const [seed, count, shape] = head.trim().split(/\s+/);
      return { seed: Number(seed), count: Number(count), shape: Shapes.indexOf(shape), keys: keys.trim().split(/\s+/).map(Number) };
    });
}

describe('a tree from a list or at random', () => {
  test('a list gives the tree its tree file gives, at once, with no run', async () => {
    const { page, problems } = await openPage();
    await createFromList(page, '50, 30 70\n20 40,60 80\n30 150');
    assert.deepEqual(await preOrder(page), [50, 30, 20, 40, 70, 60, 80]);
    const state = await stepControls(page);
    assert.deepEqual([state.actionChoice, state.chosen, state.next], [true, -1, false]);
    await loadFile(page, treeFile('list.btf', '50 30 70 20 40 60 80'));
    assert.deepEqual(await preOrder(page), [50, 30, 20, 40, 70, 60, 80]);
    assert.deepEqual(problems, []);
  });

  test('a list that does not read: the token and its line named, the dialog open with the text', async () => {
    const { page, problems } = await openPage();
    const dialog = await createFromList(page, '8 x 1');
    assert.equal(await closeErrorBox(page), 'Строка 1: «x»\u00a0— не число. Дерево не изменено.');
    assert.equal(await dialog.isVisible(), true);
    assert.equal(await dialog.getByRole('textbox').inputValue(), '8 x 1');
    await dialog.getByRole('textbox').fill('8 1');
    await dialog.getByRole('button', { name: 'Создать', exact: true }).click();
    await dialog.waitFor({ state: 'hidden' });
    assert.deepEqual(await preOrder(page), [8, 1]);
    assert.deepEqual(problems, []);
  });

  test('each seed gives the tree the core\'s tests expect of it', long(), async () => {
    const { page, problems } = await openPage();
    for (const row of randomTrees()) {
      await createAtRandom(page, row.count, row.shape, row.seed);
      assert.deepEqual(await preOrder(page), row.keys, `seed ${row.seed}, ${row.count} keys, ${Shapes[row.shape]}`);
    }
    // The dialog shows the seed used last, and draws another on request.
    await menuItem(page, 'Файл', 'Случайное дерево…');
    const seed = page.locator('#Seed');
    const last = randomTrees().at(-1).seed;
    assert.equal(Number(await seed.inputValue()), last);
    await page.getByRole('button', { name: 'Новое зерно' }).click();
    const fresh = Number(await seed.inputValue());
    assert.ok(Number.isInteger(fresh) && fresh >= 0 && fresh <= 999999, String(fresh));
    await page.keyboard.press('Escape');
    assert.deepEqual(problems, []);
  });
});

describe('undo and redo', () => {
  test('take back a load, a list and a run stepped back, by the menu and by Ctrl+Z', async () => {
    const { page, problems } = await openPage();
    const c = controls(page);
    const undo = page.locator('#N18');
    const redo = page.locator('#N19');
    assert.equal(await undo.getAttribute('aria-disabled'), 'true');
    await loadFile(page, treeFile('undo.btf', '50 30 70'));
    await createFromList(page, '5 3 8');
    await c.action('Добавить').check();
    await c.key.pressSequentially('4');
    for (let press = 0; press < 4; press++) await c.next.click();
    for (let press = 0; press < 3; press++) await c.back.click();
    assert.deepEqual(await preOrder(page), [5, 3, 8], 'the picture before the run');

    await c.back.focus();
    await page.keyboard.press('Control+KeyZ');
    assert.deepEqual(await preOrder(page), [5, 3, 8]);
    assert.equal(await redo.getAttribute('aria-disabled'), 'false');
    const state = await stepControls(page);
    assert.deepEqual([state.chosen, state.key, state.next], [0, '4', true], 'ready for the run again');
    for (let press = 0; press < 4; press++) await c.next.click();
    assert.equal((await stepControls(page)).result, '', 'no duplicate: 4 went in again');
    assert.deepEqual(await preOrder(page), [5, 3, 4, 8]);

    await menuItem(page, 'Правка', 'Отменить');
    await menuItem(page, 'Правка', 'Отменить');
    assert.deepEqual(await preOrder(page), [50, 30, 70]);
    await page.keyboard.press('Control+Shift+KeyZ');
    assert.deepEqual(await preOrder(page), [5, 3, 8]);
    await menuItem(page, 'Правка', 'Повторить');
    assert.deepEqual(await preOrder(page), [5, 3, 4, 8]);
    assert.equal(await redo.getAttribute('aria-disabled'), 'true');

    // In the key field Ctrl+Z is the field's own.
    await c.key.focus();
    await page.keyboard.press('Control+KeyZ');
    assert.deepEqual(await preOrder(page), [5, 3, 4, 8]);
    assert.deepEqual(problems, []);
  });
});

// What a lesson shows: the step's controls, sentence, picture and explanation, and the view.
async function lessonShown(page) {
  return {
    controls: await stepControls(page),
    sentence: await page.locator('#StepSentence').textContent(),
    picture: await picture(page),
    progress: await page.locator('#Progress').textContent(),
    explanations: await page.locator('#Explanations').isVisible(),
    shrunk: await page.locator('#CheckBox1').isChecked(),
    language: await page.evaluate(() => document.documentElement.lang),
  };
}

// "Найти 40" in 50 30 70 20 40, stepped to its second step, shrunk, with the explanations open.
async function midRun(page) {
  const c = controls(page);
  await createFromList(page, '50 30 70 20 40');
  await c.action('Найти').check();
  await c.key.pressSequentially('40');
  await c.next.click();
  await c.next.click();
  await c.shrink.check();
  await menuItem(page, 'Вид', 'Пояснения');
}

describe('the lesson\'s link', () => {
  const ways = [
    { name: 'from disk', url: async () => pathToFileURL(pagePath).href },
    { name: 'over HTTP', url: async () => (await serve(path.dirname(pagePath))) + path.basename(pagePath) },
  ];
  for (const way of ways) {
    test(`${way.name}: a link made mid-run opens a fresh browser at the same step, sentence and picture`, async () => {
      const url = await way.url();
      const { page, problems } = await openPage({ url });
      await midRun(page);
      const link = await addressEndingWith(page, '#tree=50,30,20,40,70&op=find&key=40&step=2&view=shrunk,explanations&lang=ru');
      const made = await lessonShown(page);
      assert.equal(made.progress, 'Шаг 2 из 4');

      const opened = await openPage({ url: link });
      assert.deepEqual(await lessonShown(opened.page), made);
      assert.equal(opened.page.url(), link, 'the address stays the lesson\'s');
      // Stepping on works as in the lesson the link was made of.
      await controls(opened.page).next.click();
      assert.equal(await opened.page.locator('#Progress').textContent(), 'Шаг 3 из 4');
      assert.deepEqual(problems, []);
      assert.deepEqual(opened.problems, []);
    });
  }

  test('a step leaves the address as it is; it follows a moment later, and at once when the page is hidden', async () => {
    const { page, problems } = await openPage();
    const c = controls(page);
    await createFromList(page, '50 30 70 20 40');
    await c.action('Найти').check();
    await c.key.pressSequentially('40');
    await addressEndingWith(page, '#tree=50,30,20,40,70&op=find&key=40&lang=ru');
    // Read within the task of the click: the step is taken, the address not yet written.
    const during = await page.evaluate(() => {
      document.getElementById('Button3').click();
      return location.hash;
    });
    assert.equal(during, '#tree=50,30,20,40,70&op=find&key=40&lang=ru');
    await addressEndingWith(page, '#tree=50,30,20,40,70&op=find&key=40&step=1&lang=ru');
    // Hidden (another tab, the browser closing): the address is written before it goes.
    const hidden = await page.evaluate(() => {
      document.getElementById('Button3').click();
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
      return location.hash;
    });
    assert.equal(hidden, '#tree=50,30,20,40,70&op=find&key=40&step=2&lang=ru');
    assert.deepEqual(problems, []);
  });

  test('a link in English opens the page in English; the fragment follows the language', async () => {
    const { page, problems } = await openPage({ url: pathToFileURL(pagePath).href + '#tree=5,3&op=walk&step=1&lang=en' });
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.equal(await page.locator('#Button3').textContent(), 'Next');
    await page.locator('#Languages [data-language="ru"]').click();
    await addressEndingWith(page, '#tree=5,3&op=walk&step=1&lang=ru');
    assert.deepEqual(problems, []);
  });

  const malformed = [
    { fragment: 'tree=1,1', why: 'ключ 1 в дереве дважды' },
    { fragment: 'tree=5,3&op=sort', why: 'действия «sort» нет' },
    { fragment: 'tree=50,30&op=find&key=30&step=9', why: 'шага «9» нет: у этого прохода шаги 0–3' },
    { fragment: 'tree=500', why: '«500» не ключ от -99 до 99' },
    { fragment: 'hello', why: 'непонятная часть «hello»' },
  ];
  for (const row of malformed) {
    test(`a malformed link (#${row.fragment}) is refused, saying why; the page opens as a new one`, async () => {
      const { page, problems } = await openPage({ url: pathToFileURL(pagePath).href + '#' + row.fragment });
      assert.equal(
        await closeErrorBox(page),
        `Ссылка на урок не открыта: ${row.why}. Страница открыта как новая.`,
      );
      const state = await stepControls(page);
      assert.equal(state.actionChoice, false, 'a new page');
      assert.deepEqual((await picture(page)).nodes, []);
      assert.ok(page.url().endsWith('#' + row.fragment), `the address keeps the link to put right: ${page.url()}`);
      assert.deepEqual(problems, []);
    });
  }

  test('an address changed in an open page opens its lesson, which undo takes back', async () => {
    const { page, problems } = await openPage();
    await createFromList(page, '1 2');
    await page.evaluate(() => {
      location.hash = 'tree=7,3,9&op=find&key=9&step=1';
    });
    await page.waitForFunction(() => window.kronolis.picture().nodes.length === 3 * 6);
    assert.deepEqual(await preOrder(page), [7, 3, 9]);
    await menuItem(page, 'Правка', 'Отменить');
    assert.deepEqual(await preOrder(page), [1, 2]);
    assert.deepEqual(problems, []);
  });

  // The link handed out starts at the run's first step; «Ссылка на этот шаг» at the step shown.
  // Either is confirmed by name, in the menu bar's row, over no control.
  test('«Ссылка на урок» copies the lesson from its first step, or shows it to copy where the browser refuses', async () => {
    const { page, context, problems } = await openPage();
    if (!inFirefox) await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    assert.equal(await page.locator('#N14').getAttribute('aria-disabled'), 'true', 'no lesson yet');
    assert.equal(await page.locator('#N26').getAttribute('aria-disabled'), 'true', 'no lesson yet');
    await midRun(page);
    await addressEndingWith(page, '&step=2&view=shrunk,explanations&lang=ru');
    const start = page.url().replace(/#.*/, '#tree=50,30,20,40,70&op=find&key=40');
    const view = '&view=shrunk,explanations&lang=ru';
    const notice = page.locator('#Notice');
    const dialog = page.getByRole('dialog', { name: 'Ссылка на урок' });
    for (const [item, link, note] of [
      ['Ссылка на урок', `${start}&step=0${view}`, 'Скопирована ссылка на урок «Найти: ключ 40»'],
      ['Ссылка на этот шаг', `${start}&step=2${view}`, 'Скопирована ссылка на шаг 2 из 4 урока «Найти: ключ 40»'],
    ]) {
      await menuItem(page, 'Файл', item);
      await notice.or(dialog).waitFor();
      if (await dialog.isVisible()) {
        assert.equal(await dialog.getByRole('textbox').inputValue(), link);
        await dialog.getByRole('button', { name: 'OK' }).click();
        continue;
      }
      await page.waitForFunction((text) => document.getElementById('Notice').textContent === text, note);
      if (!inFirefox) assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);
      const box = await notice.boundingBox();
      for (const control of await page.locator('button:visible, input:visible, select:visible, canvas:visible').all()) {
        const other = await control.boundingBox();
        const apart = box.x + box.width <= other.x || other.x + other.width <= box.x || box.y + box.height <= other.y || other.y + other.height <= box.y;
        assert.ok(apart, `the note covers ${await control.evaluate((e) => e.id || e.textContent)}`);
      }
    }
    assert.ok(page.url().endsWith(`&step=2${view}`), 'the address stays at the step shown');
    assert.deepEqual(problems, []);
  });
});

describe('the lesson saved as a page', () => {
  test('is the page itself with the lesson in it, and opens at the lesson offline', async () => {
    const { page, problems } = await openPage();
    await midRun(page);
    const saved = await downloaded(page, () => menuItem(page, 'Файл', 'Сохранить урок как страницу…'));
    assert.equal(saved.name, 'поиск-40.html');
    assert.equal(await page.locator('#Notice').textContent(), 'Сохранено: поиск-40.html');
    const text = saved.bytes.toString('utf8');
    // From the run's first step, as a class starts it.
    assert.ok(text.includes('<script type="application/json" id="SavedLesson">"tree=50,30,20,40,70&op=find&key=40&step=0&view=shrunk,explanations&lang=ru"</script>'));
    await controls(page).back.click();
    await controls(page).back.click();
    const made = await lessonShown(page);
    // As large as the page: one self-contained file.
    assert.ok(Math.abs(saved.bytes.length - fs.statSync(pagePath).size) < 20_000, `${saved.bytes.length} bytes`);

    const file = scratch(path.join('Уроки', 'урок поиска.html'));
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, saved.bytes);
    const opened = await openPage({ url: pathToFileURL(file).href, beforeLoad: (p) => p.context().setOffline(true) });
    assert.deepEqual(await lessonShown(opened.page), made);
    // Saved again from there with another key, it holds one lesson: the new one.
    await controls(opened.page).key.fill('20');
    const again = await downloaded(opened.page, () => menuItem(opened.page, 'Файл', 'Сохранить урок как страницу…'));
    const lessons = again.bytes.toString('utf8').match(/id="SavedLesson">"[^"]*"/g);
    assert.deepEqual(lessons, ['id="SavedLesson">"tree=50,30,20,40,70&op=find&key=20&view=shrunk,explanations&lang=ru"']);
    assert.deepEqual(problems, []);
    assert.deepEqual(opened.problems, []);
  });
});

// A printed PDF as a reader sees it, through poppler's tools: each page's words with their
// boxes in points, and a page as pixels.
function pdfWords(pdf) {
  const xml = execFileSync('pdftotext', ['-bbox', pdf, '-'], { encoding: 'utf8' });
  return xml.split('<page ').slice(1).map((part) =>
    Array.from(part.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g),
      (m) => ({ text: m[5], height: Number(m[4]) - Number(m[2]) })));
}

function pdfPage(pdf, number, dpi) {
  const prefix = scratch(`page-${number}`);
  execFileSync('pdftoppm', ['-r', String(dpi), '-f', String(number), '-l', String(number), '-singlefile', pdf, prefix]);
  const bytes = fs.readFileSync(`${prefix}.ppm`);
  // P6, width, height, 255, then RGB bytes.
  const header = bytes.toString('latin1', 0, 40).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  const [width, height, start] = [Number(header[1]), Number(header[2]), header[0].length];
  return { width, height, rgb: (x, y) => Array.from(bytes.subarray(start + 3 * (y * width + x), start + 3 * (y * width + x) + 3)) };
}

// How each node's circle filled exactly in `fill` (at least `least` pixels of radius) is
// outlined, read along the row through its middle going left from its fill: the first run of
// ink (thick for a node the step looks at), the paper after it, and a second run (the target's
// outer ring). As the desktop's tests read the window's PDF.
function circlesFilled(image, fill, least) {
  const same = (x, y) => image.rgb(x, y).every((v, i) => v === fill[i]);
  const grey = (x, y) => { const [r, g, b] = image.rgb(x, y); return (r * 11 + g * 16 + b * 5) / 32; };
  const seen = new Uint8Array(image.width * image.height);
  const circles = [];
  for (let y = 0; y < image.height; y++)
    for (let x = 0; x < image.width; x++) {
      if (seen[y * image.width + x] || !same(x, y)) continue;
      let [left, right, top, bottom] = [x, x, y, y];
      const open = [[x, y]];
      seen[y * image.width + x] = 1;
      while (open.length) {
        const [px, py] = open.pop();
        [left, right, top, bottom] = [Math.min(left, px), Math.max(right, px), Math.min(top, py), Math.max(bottom, py)];
        for (const [nx, ny] of [[px + 1, py], [px - 1, py], [px, py + 1], [px, py - 1]])
          if (nx >= 0 && ny >= 0 && nx < image.width && ny < image.height && !seen[ny * image.width + nx] && same(nx, ny)) {
            seen[ny * image.width + nx] = 1;
            open.push([nx, ny]);
          }
      }
      const radius = Math.floor((right - left + 1) / 2);
      if (radius < least) continue;
      const row = Math.floor((top + bottom) / 2);
      let at = left;
      while (at < right && !same(at, row)) at++;
      const end = Math.max(0, at - radius);
      at--;
      while (at > end && grey(at, row) >= 128 && grey(at, row) <= 200) at--;
      const circle = { radius, ink: 0, gap: 0, secondInk: 0 };
      for (; at > end && grey(at, row) < 128; at--) circle.ink++;
      for (; at > end && grey(at, row) >= 128; at--) circle.gap++;
      for (; at > end && grey(at, row) < 128; at--) circle.secondInk++;
      if (!circle.secondInk) circle.gap = 0;
      circles.push(circle);
    }
  return circles;
}

const Red = [255, 0, 0];
const Green = [25, 177, 0];
const Silver = [192, 192, 192];

// «Раздаточный материал…» answered and printed to a PDF as Chromium prints; the page is the
// lesson again afterwards.
async function printHandout(page, name, { steps = 2, landscape = false, worksheet = false } = {}) {
  await page.evaluate(() => {
    window.print = () => {}; // the browser's print window, which a headless browser cannot show
  });
  const handled = await closeHandled(page, 'HandoutDialog');
  await menuItem(page, 'Файл', 'Раздаточный материал…');
  const dialog = page.getByRole('dialog', { name: 'Раздаточный материал' });
  await dialog.getByLabel(/^Шагов на странице/).selectOption(String(steps));
  await dialog.getByRole('radio', { name: landscape ? 'Альбомная' : 'Книжная' }).check();
  await dialog.getByRole('radio', { name: worksheet ? /^Рабочий лист/ : /^Раздаточный материал/ }).check();
  await dialog.getByRole('button', { name: 'Печать' }).click();
  await handled();
  const pdf = scratch(name);
  await page.pdf({ path: pdf, preferCSSPageSize: true, printBackground: true });
  await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
  assert.equal(await page.locator('#Handout article').count(), 0, 'the page is the lesson again');
  return pdf;
}

const pdfText = (pdf) => execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' }).split('\f').slice(0, -1);
const words = (text) => text.replace(/\s+/g, ' ');

// The keys printed on each page as words: at least `least` a page, none under 10 points high.
function assertLegibleKeys(pdf, keys, least) {
  pdfWords(pdf).forEach((pageWords, n) => {
    const found = pageWords.filter((word) => keys.includes(word.text));
    assert.ok(found.length >= least, `page ${n + 1}: ${found.length} keys`);
    for (const word of found) assert.ok(word.height >= 10, `page ${n + 1}, key ${word.text}: ${word.height} pt`);
  });
}

async function runOf(page, list, action, key) {
  const c = controls(page);
  await createFromList(page, list);
  await c.menu('Действие').click();
  await c.menu(action).click();
  if (key) await c.key.pressSequentially(key);
  await c.next.click();
}

describe('the printed handout', () => {
  const pdfOnlyInChromium = inFirefox && 'Playwright prints to PDF in Chromium only';
  // One step a page before the dialog offered 2 to 4: 7 pages then, 4 now.
  test('a run of 6 steps prints 4 A4 pages, two steps a page', { skip: pdfOnlyInChromium }, async () => {
    const { page, problems } = await openPage();
    const c = controls(page);
    await createFromList(page, '50 30 70 20 40 45 42');
    await c.action('Найти').check();
    await c.key.pressSequentially('42');
    await c.next.click();
    await page.evaluate(() => {
      window.print = () => {}; // the browser's print window, which a headless browser cannot show
    });
    await menuItem(page, 'Файл', 'Раздаточный материал…');
    const dialog = page.getByRole('dialog', { name: 'Раздаточный материал' });
    await dialog.getByRole('button', { name: 'Печать' }).click();
    // The pages are made once the page has handled the dialog's closing.
    await page.locator('#Handout article').nth(3).waitFor({ state: 'attached' });
    assert.equal(await page.locator('#Handout article').count(), 4);
    const pdf = scratch('handout.pdf');
    await page.pdf({ path: pdf, preferCSSPageSize: true, printBackground: true });
    const info = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
    assert.match(info, /Pages:\s+4\n/);
    assert.match(info, /Page size:\s+59\d(\.\d+)? x 84\d(\.\d+)? pts/);
    const pages = pdfText(pdf);
    for (let step = 0; step <= 6; step++) {
      const onPage = pages[Math.floor(step / 2)];
      assert.ok(onPage.includes(`Шаг ${step} из 6`), onPage);
      assert.ok(onPage.includes('Найти: ключ 42'), onPage);
      assert.ok(onPage.includes('45'), 'the picture\'s keys as text');
    }
    assert.ok(words(pages[0]).includes('Дерево перед началом операции'), pages[0]);
    assert.ok(pages[3].includes('▶'), 'the line carried out');
    assert.ok(words(pages[3]).includes('Сравнений ключей: 5'), pages[3]);
    assert.equal(execFileSync('pdfimages', ['-list', pdf], { encoding: 'utf8' }).trim().split('\n').length, 2, 'no raster image');

    // Landscape, and after printing the page is the lesson again.
    await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
    assert.equal(await page.locator('#Handout article').count(), 0);
    const landscape = await printHandout(page, 'landscape.pdf', { landscape: true });
    assert.match(execFileSync('pdfinfo', [landscape], { encoding: 'utf8' }), /Page size:\s+84\d(\.\d+)? x 59\d(\.\d+)? pts/);
    assert.deepEqual(problems, []);
  });

  test('delete 50 and the level-order walk print as class sheets: keys of 10 pt, marks by shape, the walk line and queue', { skip: pdfOnlyInChromium }, async () => {
    const { page, problems } = await openPage();
    await runOf(page, '50 30 20 40 35 38 70 60', 'Удалить', '50');
    const keys = ['20', '30', '35', '38', '40', '50', '60', '70'];
    for (const steps of [2, 3, 4]) {
      const pdf = await printHandout(page, `delete-${steps}.pdf`, { steps });
      const pages = pdfText(pdf);
      assert.equal(pages.length, Math.ceil(5 / steps), `${steps} a page`);
      assertLegibleKeys(pdf, keys, steps === 2 ? 7 : 3);
      assert.ok(words(pages.join(' ')).includes('Ключ 50 удалён из дерева'));
    }
    // The node found, green, has a second ring; the nodes looked at on the way to its
    // predecessor, red, a thick outline where a plain node has a thin one.
    const pdf = await printHandout(page, 'delete.pdf');
    const found = circlesFilled(pdfPage(pdf, 1, 150), Green, 20);
    assert.equal(found.length, 1, 'step 1: 50 found');
    assert.ok(found[0].secondInk > 0 && found[0].gap > 0, JSON.stringify(found));
    const second = pdfPage(pdf, 2, 150);
    const looked = circlesFilled(second, Red, 20);
    assert.equal(looked.length, 4, 'steps 2 and 3: 50 and 30, then 50 and 40');
    const thin = Math.max(...circlesFilled(second, Silver, 20).map((circle) => circle.ink));
    for (const circle of looked) assert.ok(circle.ink >= 2 * thin, `a thick outline: ${circle.ink} against ${thin}`);

    await runOf(page, '50 30 70 20 40 60 80', 'Обход в ширину');
    const walk = await printHandout(page, 'walk.pdf');
    const walkPages = pdfText(walk);
    assert.equal(walkPages.length, 4, '8 steps, two a page');
    assertLegibleKeys(walk, ['20', '30', '40', '50', '60', '70', '80'], 7);
    assert.ok(words(walkPages[3]).includes('Результат обхода в ширину: 50 30 70 20 40 60 80'), walkPages[3]);
    assert.ok(words(walkPages[3]).includes('Очередь пуста'), walkPages[3]);
    assert.ok(words(walkPages[1]).includes('Очередь: 70 20 40'), walkPages[1]);
    assert.deepEqual(problems, []);
  });

  test('the worksheet of delete 50 leaves the marks and sentences blank and ends with the answers', { skip: pdfOnlyInChromium }, async () => {
    const { page, problems } = await openPage();
    await runOf(page, '50 30 20 40 35 38 70 60', 'Удалить', '50');
    const pdf = await printHandout(page, 'worksheet.pdf', { worksheet: true });
    const pages = pdfText(pdf).map(words);
    assert.equal(pages.length, 4, '5 steps on 3 pages, then the answers');
    for (let n = 0; n < 3; n++) {
      assert.ok(pages[n].includes('Удалить: ключ 50 — рабочий лист'), pages[n]);
      assert.ok(pages[n].includes('Что делает шаг:'), pages[n]);
      for (const told of ['Удаляем 50', 'Поддерево узла', 'Ключ 50 удалён']) assert.ok(!pages[n].includes(told), `${told} on page ${n + 1}`);
      const image = pdfPage(pdf, n + 1, 100);
      assert.equal(circlesFilled(image, Red, 3).length + circlesFilled(image, Green, 3).length, 0, `no node marked, page ${n + 1}`);
      assert.ok(circlesFilled(image, Silver, 10).length > 0);
    }
    assert.ok(pages[0].includes('Фамилия, имя:'));
    for (const answer of ['Ответы', 'Шаг 0 из 4', 'Без отметок', 'Шаг 1 из 4', 'Двойное кольцо: 50', 'Удаляем 50: 50 = 50',
      'Поддерево узла 50', 'Толстый контур: 50, 30', 'Толстый контур: 50, 40', 'Ключ 50 удалён из дерева'])
      assert.ok(pages[3].includes(answer), `${answer}\n${pages[3]}`);
    assert.deepEqual(problems, []);
  });

  test('the dialog shows the page as chosen, and every text fits its box', async () => {
    const { page, problems } = await openPage();
    await runOf(page, '50 30 20 40 35 38 70 60', 'Удалить', '50');
    await menuItem(page, 'Файл', 'Раздаточный материал…');
    const dialog = page.getByRole('dialog', { name: 'Раздаточный материал' });
    const cells = () => page.locator('#HandoutPagePicture rect.cell').count();
    const sheet = () => page.locator('#HandoutPagePicture rect.sheet').evaluate((r) => [r.getAttribute('width'), r.getAttribute('height')]);
    assert.equal(await cells(), 2);
    assert.deepEqual(await sheet(), ['210', '297']);
    await dialog.getByLabel(/^Шагов на странице \(2–4\)/).selectOption('4');
    await dialog.getByRole('radio', { name: 'Альбомная' }).check();
    assert.equal(await cells(), 4);
    assert.deepEqual(await sheet(), ['297', '210']);
    await dialog.getByRole('button', { name: 'Отмена' }).click();

    // The pages' texts, as this browser lays them out for print, within their boxes.
    for (const worksheet of [false, true])
      for (const landscape of [false, true])
        for (const steps of [2, 3, 4]) {
          await page.evaluate((choice) => window.kronolis.handout.make(choice), { stepsPerPage: steps, landscape, worksheet });
          await page.emulateMedia({ media: 'print' });
          const overflowing = await page.evaluate(() => Array.from(document.querySelectorAll('#Handout .handout-text'))
            .filter((text) => text.scrollHeight > text.clientHeight + 1 || text.scrollWidth > text.clientWidth + 1)
            .map((text) => text.textContent));
          assert.deepEqual(overflowing, [], `${steps} a page, ${landscape ? 'landscape' : 'portrait'}${worksheet ? ', worksheet' : ''}`);
          await page.emulateMedia({ media: 'screen' });
          await page.evaluate(() => window.kronolis.handout.clear());
        }
    assert.deepEqual(problems, []);
  });
});
