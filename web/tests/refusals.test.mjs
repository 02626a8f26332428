// Nothing stale, nothing frozen, every refusal says what it keeps: lists read as the core's
// tests read them, a paste of megabytes, practice after a change of the tree, and lesson links
// as tools and address bars write them.

import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { closeErrorBox, controls, inFirefox, long, openPage, pagePath, picture, stepControls } from './browser.mjs';

const preOrder = async (page) => (await picture(page)).nodes.map((node) => node.key);

async function menuItem(page, menu, item) {
  const c = controls(page);
  await c.menu(menu).click();
  await c.menu(item).click();
}

async function openListDialog(page) {
  await menuItem(page, 'Файл', 'Создать из списка…');
  const dialog = page.getByRole('dialog', { name: 'Создать из списка' });
  await dialog.waitFor();
  return dialog;
}

async function createFromList(page, text) {
  const dialog = await openListDialog(page);
  await dialog.getByRole('textbox').fill(text);
  await dialog.getByRole('button', { name: 'Создать', exact: true }).click();
  return dialog;
}

// The rows of tests/data/key-lists.txt, which the core's tests read too.
function keyLists() {
  const file = fileURLToPath(new URL('../../tests/data/key-lists.txt', import.meta.url));
  const unescaped = (text) =>
    text.replace(/\\(n|t|u[0-9a-fA-F]{4})/g, (_, e) =>
      e === 'n' ? '\n' : e === 't' ? '\t' : String.fromCharCode(parseInt(e.slice(1), 16)));
  return fs
    .readFileSync(file, 'utf8')
    .split('\n')
    .filter((line) => line && !line.startsWith('#'))
    .map((line) => {
      const [name, text, outcome] = line.split('\t');
      return { name, text: unescaped(text), outcome };
    });
}

// The pre-order of the search tree the keys make, inserted in their order.
function preOrderOf(keys) {
  const root = { key: null };
  for (const key of keys) {
    let node = root;
    while (node.key !== null) node = key < node.key ? (node.left ??= { key: null }) : (node.right ??= { key: null });
    node.key = key;
  }
  const out = [];
  const walk = (node) => {
    if (!node || node.key === null) return;
    out.push(node.key);
    walk(node.left);
    walk(node.right);
  };
  walk(root);
  return out;
}

describe('a list of keys', () => {
  test('each list of the table gives the core\'s keys or its message, the tree kept on a refusal', long(), async () => {
    const { page, problems } = await openPage();
    await createFromList(page, '1 2');
    let tree = [1, 2];
    for (const row of keyLists()) {
      const dialog = await createFromList(page, row.text);
      if (row.outcome.startsWith('! ')) {
        assert.equal(await closeErrorBox(page), row.outcome.slice(2), row.name);
        assert.equal(await dialog.isVisible(), true, row.name);
        await dialog.getByRole('button', { name: 'Отмена' }).click();
      } else {
        tree = preOrderOf(row.outcome.split(' ').map(Number));
      }
      await dialog.waitFor({ state: 'hidden' });
      assert.deepEqual(await preOrder(page), tree, row.name);
    }
    assert.deepEqual(problems, []);
  });

  // Firefox hands a listener no data of a paste event the page made itself, as the test does.
  const syntheticPasteEmpty = inFirefox && 'Firefox gives a paste made by a script no data';
  test('a paste of 10 MB is read a part at a time and shown as its keys; a faulty one is refused', long({ skip: syntheticPasteEmpty }), async (t) => {
    const { page, problems } = await openPage();
    // The longest tasks of the main thread, where the browser tells them (Chromium).
    await page.evaluate(() => {
      window.longTasks = [];
      if (PerformanceObserver.supportedEntryTypes.includes('longtask'))
        new PerformanceObserver((list) => window.longTasks.push(...list.getEntries())).observe({ entryTypes: ['longtask'] });
    });
    const dialog = await openListDialog(page);
    const field = dialog.getByRole('textbox');
    const note = dialog.locator('#ListNote');
    await field.fill('7 ');
    // One number a line, as a spreadsheet's column gives them.
    await page.evaluate(() => {
      // -500..499, a thousand lines, again and again: made without leaving millions of little
      // strings for the collector to sweep while the page reads.
      const block = Array.from({ length: 1000 }, (_, i) => `${i - 500}\n`).join('');
      window.column = block.repeat(Math.ceil(10_000_000 / block.length));
      window.head = window.column.slice(0, window.column.indexOf('\n', 30000) + 1); // whole lines
    });
    await page.evaluate(() => {
      const field = document.getElementById('KeyList');
      field.focus();
      field.setSelectionRange(2, 2);
      const data = new DataTransfer();
      data.setData('text/plain', window.head + '\n12 oops 5');
      field.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    });
    const line = (await page.evaluate(() => window.head.split('\n').length)) + 1;
    assert.equal(await closeErrorBox(page), `Строка ${line}: «oops»\u00a0— не число. Список не вставлен.`);
    assert.equal(await field.inputValue(), '7 ', 'the list as it was');

    await page.evaluate(() => {
      const field = document.getElementById('KeyList');
      field.setSelectionRange(field.value.length, field.value.length);
      const data = new DataTransfer();
      data.setData('text/plain', window.column);
      field.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
      window.pasted = performance.now(); // the page's own work from here on
    });
    // The page answers while it reads: the paste has handed the main thread back.
    assert.equal(await note.textContent(), 'Список читается…');
    await page.waitForFunction(() => document.getElementById('ListNote').textContent.startsWith('Длинный'), null, {
      timeout: 60000,
    });
    assert.match(await note.textContent(), /^Длинный список сокращён до ключей, которые войдут в дерево: 197 из \d+ чисел$/);
    const shown = await field.inputValue();
    assert.ok(shown.length < 1000 && shown.startsWith('7 -98 -97 -96'), shown.slice(0, 80));
    await dialog.getByRole('button', { name: 'Создать', exact: true }).click();
    await dialog.waitFor({ state: 'hidden' });
    const keys = [7];
    for (let key = -98; key <= 98; key++) if (key !== 7) keys.push(key);
    assert.deepEqual(await preOrder(page), preOrderOf(keys));
    const longest = await page.evaluate(() =>
      Math.max(0, ...window.longTasks.filter((task) => task.startTime >= window.pasted).map((task) => task.duration)));
    // Wall time, which a loaded machine stretches: told, not judged (the benchmarks judge speed).
    t.diagnostic(`the longest task while the paste was read: ${Math.round(longest)} ms`);
    assert.deepEqual(problems, []);
  });
});

describe('practice after a change of the tree', () => {
  // Where the picture's point (x, y) shows on the screen.
  const onScreen = (page, x, y) =>
    page.evaluate(([px, py]) => {
      const box = document.getElementById('PaintBox1').getBoundingClientRect();
      const p = window.kronolis.picture();
      return { x: box.left + (px * box.width) / p.width, y: box.top + (py * box.height) / p.height };
    }, [x, y]);
  const clickNode = async (page, key) => {
    const node = (await picture(page)).nodes.find((n) => n.key === key);
    if (!node) return;
    const at = await onScreen(page, node.x, node.y);
    await page.mouse.click(at.x, at.y);
  };
  const shownText = (page, id) => page.locator('#' + id).textContent();

  const states = {
    question: async () => {},
    verdict: async (page) => clickNode(page, 30), // wrong: a find starts at the root
    series: async (page) => {
      await menuItem(page, 'Режим', 'Задания…');
      const dialog = page.getByRole('dialog', { name: 'Задания' });
      await dialog.getByRole('spinbutton').fill('123456');
      await dialog.getByRole('button', { name: 'Начать' }).click();
      await dialog.waitFor({ state: 'hidden' });
      await page.waitForFunction(() => document.getElementById('Task').textContent !== '');
      await clickNode(page, -86); // wrong: the walk starts at the root, -33
    },
  };
  const changes = {
    '«Создать»': (page) => controls(page).create.click(),
    list: async (page) => {
      const dialog = await createFromList(page, '50 10000');
      await dialog.waitFor({ state: 'hidden' });
    },
    undo: (page) => menuItem(page, 'Правка', 'Отменить'),
  };
  for (const [stateName, reach] of Object.entries(states)) {
    for (const [changeName, change] of Object.entries(changes)) {
      test(`${stateName}, then ${changeName}: no question is left to answer, the score stays`, async () => {
        const { page, problems } = await openPage();
        const c = controls(page);
        const dialog = await createFromList(page, '50 30 70 20 40');
        await dialog.waitFor({ state: 'hidden' });
        await menuItem(page, 'Режим', 'Тренировка');
        await c.action('Найти').check();
        await c.key.pressSequentially('40');
        await c.next.click();
        await reach(page);
        assert.notEqual((await shownText(page, 'Question')) + (await shownText(page, 'Verdict')), '');
        const score = await shownText(page, 'Score');
        await change(page);
        assert.equal(await shownText(page, 'Question'), '');
        assert.equal(await shownText(page, 'Verdict'), '');
        for (const key of [50, 30, 70]) await clickNode(page, key);
        assert.equal(await shownText(page, 'Verdict'), '');
        assert.ok(['', score].includes(await shownText(page, 'Score')));
        assert.ok(!(await page.locator('#StepSentence').textContent()).includes('?'), 'no question announced');
        assert.deepEqual(problems, []);
      });
    }
  }
});

describe('a lesson link', () => {
  const pageUrl = pathToFileURL(pagePath).href;

  test('written by tools: percent-encoded, with a "&" too many, it opens the same lesson', async () => {
    for (const fragment of ['tree=50%2C30%2C70&op=find&key=70&step=1', 'tree=50,30,70&op=find&key=70&step=1&']) {
      const { page, problems } = await openPage({ url: `${pageUrl}#${fragment}` });
      assert.deepEqual(await preOrder(page), [50, 30, 70], fragment);
      assert.equal(await page.locator('#Progress').textContent(), '');
      assert.equal((await stepControls(page)).key, '70');
      assert.deepEqual(problems, []);
    }
  });

  const refused = [
    { fragment: 'tree=%EF%BC%95%EF%BC%90', why: '«５０» не ключ от -99 до 99' },
    { fragment: 'tree=%3Cimg%20src%3Dx%3E', why: '«<img src=x>» не ключ от -99 до 99' },
    { fragment: 'tree=1&lang=de', why: 'языка «de» нет' },
  ];
  for (const row of refused) {
    test(`#${row.fragment} with the page: refused as the user wrote it, the link left in the address`, async () => {
      const { page, problems } = await openPage({ url: `${pageUrl}#${row.fragment}` });
      assert.equal(await closeErrorBox(page), `Ссылка на урок не открыта: ${row.why}. Страница открыта как новая.`);
      assert.equal((await stepControls(page)).actionChoice, false, 'a new page');
      assert.ok(page.url().endsWith('#' + row.fragment), `the address keeps the link to put right: ${page.url()}`);
      // The first change of the lesson writes its own link.
      const dialog = await createFromList(page, '5 3');
      await dialog.waitFor({ state: 'hidden' });
      await page.waitForFunction(() => location.hash.startsWith('#tree=5,3'));
      assert.deepEqual(problems, []);
    });
  }

  test('refused while a lesson is open: the lesson is kept and says so; the address shows the link', async () => {
    const { page, problems } = await openPage();
    const dialog = await createFromList(page, '1 2');
    await dialog.waitFor({ state: 'hidden' });
    await page.evaluate(() => {
      location.hash = 'tree=1,1';
    });
    assert.equal(await closeErrorBox(page), 'Ссылка на урок не открыта: ключ 1 в дереве дважды. Урок не изменён.');
    assert.deepEqual(await preOrder(page), [1, 2]);
    assert.ok(page.url().endsWith('#tree=1,1'), page.url());
    assert.deepEqual(problems, []);
  });

  test('back to the address without a lesson: the page is new again, and undo brings the lesson back', async () => {
    const { page, problems } = await openPage();
    await page.evaluate(() => {
      location.hash = 'tree=7,3,9';
    });
    await page.waitForFunction(() => window.kronolis.picture().nodes.length > 0);
    await page.goBack();
    await page.waitForFunction(() => window.kronolis.picture().nodes.length === 0);
    assert.equal((await stepControls(page)).actionChoice, false, 'as a new page');
    assert.ok(!page.url().includes('#'), page.url());
    await page.keyboard.press('Control+z');
    assert.deepEqual(await preOrder(page), [7, 3, 9]);
    assert.deepEqual(problems, []);
  });

  test('a link without the explanations leaves them open for the student using them', async () => {
    const { page, problems } = await openPage();
    await menuItem(page, 'Вид', 'Пояснения');
    await page.evaluate(() => {
      location.hash = 'tree=7,3,9&op=find&key=9&step=1';
    });
    await page.waitForFunction(() => window.kronolis.picture().nodes.length > 0);
    assert.equal(await page.locator('#Explanations').isVisible(), true);
    assert.deepEqual(problems, []);
  });
});
