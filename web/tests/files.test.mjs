// Tree files: chosen in the file chooser or dropped on the page, read as the desktop reads
// them, with the same error texts in the error box; a load that fails changes no tree.

import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';

import {
  NewTreeControls, closeErrorBox, controls, dataDir, keysByColour, loadFile, openPage, picture,
  stepControls, treeFile,
} from './browser.mjs';

const threeLevels = path.join(dataDir, 'examples/full-three-levels.btf'); // 50 30 70 20 40 60 80

describe('loading a tree file', () => {
  const good = [
    { name: 'the example file', file: () => threeLevels, keys: [50, 30, 20, 40, 70, 60, 80] },
    { name: 'keys out of range skipped, repeats once, hexadecimal', text: '5 -99 3 99 5 $8 150\r\n', keys: [5, 3, 8] },
    { name: 'an empty file gives an empty tree', text: '', keys: [] },
    {
      // The page reads a file in parts of 1 MiB: a key split between two parts is one key.
      name: 'a key across the parts the page reads',
      text: '7' + ' '.repeat((1 << 20) - 3) + '-45 12',
      keys: [7, -45, 12],
    },
  ];
  for (const row of good) {
    test(`${row.name}: the tree unmarked, the controls of a new tree`, async () => {
      const { page, problems } = await openPage();
      const c = controls(page);
      // Something to replace: a run stepping automatically, which the load stops.
      await c.create.click();
      await c.action('Найти').check();
      await c.key.pressSequentially('1');
      await c.auto.click();
      await loadFile(page, row.file ? row.file() : treeFile(`good-${good.indexOf(row)}.btf`, row.text));
      assert.deepEqual(await keysByColour(page), { plain: row.keys, visited: [], target: [] });
      // A result message shown by the stopped run stays until an action is chosen.
      const { result, ...state } = await stepControls(page);
      assert.deepEqual({ ...state, result: '' }, NewTreeControls);
      assert.ok(['', 'Искомый элемент не найден'].includes(result), result);
      assert.equal(await c.auto.textContent(), 'Авто');
      assert.deepEqual(problems, []);
    });
  }

  test('a file dropped on the page loads as a chosen one', async () => {
    const { page, problems } = await openPage();
    const dropped = await page.evaluateHandle(() => {
      const data = new DataTransfer();
      data.items.add(new File(['5 3 8 4'], 'dropped.btf'));
      return data;
    });
    await page.dispatchEvent('#ScrollBox1', 'dragenter', { dataTransfer: dropped });
    await page.dispatchEvent('#ScrollBox1', 'dragover', { dataTransfer: dropped });
    await page.dispatchEvent('#ScrollBox1', 'drop', { dataTransfer: dropped });
    await page.waitForFunction(() => window.kronolis.picture().nodes.length === 4 * 6);
    assert.deepEqual(await keysByColour(page), { plain: [5, 3, 4, 8], visited: [], target: [] });
    assert.deepEqual(await stepControls(page), NewTreeControls);
    assert.equal(page.url().replace(/#.*$/, '').endsWith('.html'), true, 'the page stays');
    assert.deepEqual(problems, []);
  });

  // The browser could not read the chosen file: every read of it fails as the browser says.
  const failReads = (name) => (page) =>
    page.evaluate((errorName) => {
      Blob.prototype.arrayBuffer = () => Promise.reject(new DOMException('cannot read', errorName));
    }, name);

  const failures = [
    { name: 'a token that is not a number', text: '5 abc 7', message: 'Invalid numeric input.' },
    { name: 'a decimal number beyond 32 bits', text: '1 2147483648', message: 'Invalid numeric input.' },
    { name: 'a file the browser no longer finds', text: '1 2', fail: 'NotFoundError', message: 'File not found.' },
    { name: 'a file the browser may not read', text: '1 2', fail: 'SecurityError', message: 'File access denied.' },
    // A browser gives no error number: the desktop's "I/O error <n>" comes without one.
    { name: 'a file the browser cannot read', text: '1 2', fail: 'NotReadableError', message: 'I/O error.' },
  ];
  for (const row of failures) {
    test(`${row.name}: "${row.message}"; tree, picture and history stay, the controls reset`, async () => {
      const { page, problems } = await openPage();
      const c = controls(page);
      await loadFile(page, threeLevels);
      await c.action('Найти').check();
      await c.key.pressSequentially('40');
      await c.next.click();
      await c.next.click();
      const shown = await picture(page);
      const marks = await keysByColour(page);
      if (row.fail) await failReads(row.fail)(page);
      await loadFile(page, treeFile(`bad-${failures.indexOf(row)}.btf`, row.text));
      assert.equal(await closeErrorBox(page), row.message);
      assert.deepEqual(await picture(page), shown);
      assert.deepEqual(await keysByColour(page), marks);
      assert.deepEqual(await stepControls(page), NewTreeControls);
      // Choosing an action draws the live tree: still the one loaded before.
      await c.action('Найти').check();
      assert.deepEqual(await keysByColour(page), { plain: [50, 30, 20, 40, 70, 60, 80], visited: [], target: [] });
      assert.deepEqual(problems, []);
    });
  }
});

// A large file, as the page reads it: in parts of 1 MiB, each only when the test lets it, so
// that the user's doings fall while it loads.
describe('a tree file while it loads', () => {
  // 5 3 8 over and over (a key repeated adds nothing): 12 parts of 1 MiB and a bit.
  const largeFile = () => treeFile('large.btf', '5 3 8\n'.repeat(Math.ceil((12 << 20) / 6)));

  // Chooses the file in the file chooser and waits until the busy sign shows; the page reads
  // nothing of it until letRead lets it.
  async function startLoading(page, file) {
    await page.evaluate(() => {
      const read = Blob.prototype.arrayBuffer;
      window.heldReads = [];
      Blob.prototype.arrayBuffer = function () {
        const bytes = read.call(this);
        return new Promise((resolve) => window.heldReads.push(() => resolve(bytes)));
      };
    });
    await loadFile(page, file, { wait: false });
    await page.locator('#Loading').waitFor();
  }

  // Lets the page read the next `parts` parts as it asks for them, all of them when not given,
  // until the load has ended.
  async function letRead(page, parts = Infinity) {
    for (let part = 0; part < parts; part++) {
      await page.waitForFunction(() => window.heldReads.length > 0 || document.getElementById('Loading').hidden,
        null, { polling: 10 });
      const read = await page.evaluate(() => {
        const next = window.heldReads.shift();
        if (next) next();
        return Boolean(next);
      });
      if (!read) return;
    }
  }

  const busySign = (page) =>
    page.evaluate(() => {
      const sign = document.getElementById('Loading');
      return {
        shown: !sign.hidden && sign.getBoundingClientRect().height > 0,
        text: document.getElementById('LoadingText').textContent,
        read: Number(document.getElementById('LoadingProgress').value),
        create: !document.getElementById('Button1').disabled,
        load: !document.getElementById('Button2').disabled,
        loadItem: document.getElementById('N5').getAttribute('aria-disabled') !== 'true',
      };
    });
  const notBusy = async (page) => {
    const { text, read, ...sign } = await busySign(page);
    return sign;
  };
  const NotBusy = { shown: false, create: true, load: true, loadItem: true };
  const loads = (page) => page.evaluate(() => window.kronolis.loads);

  test('shows the file\'s name and how much is read, «Создать» and «Загрузить» disabled', async () => {
    const { page, problems } = await openPage();
    const c = controls(page);
    await loadFile(page, threeLevels);
    await startLoading(page, largeFile());
    await letRead(page, 3);
    await page.waitForFunction(() => Number(document.getElementById('LoadingProgress').value) > 0.2);
    const sign = await busySign(page);
    assert.deepEqual({ ...sign, read: Math.round(sign.read * 12) }, {
      shown: true, text: 'Загружается файл «large.btf»…', read: 3, create: false, load: false, loadItem: false,
    });
    assert.equal(await page.getByRole('status').filter({ hasText: 'large.btf' }).count(), 1, 'read out');
    await page.getByRole('button', { name: 'English' }).click();
    assert.equal(await page.locator('#LoadingText').textContent(), 'Loading the file “large.btf”…');
    await page.getByRole('button', { name: 'Русский' }).click();
    // Until it has read the whole file, the tree is the one loaded before.
    assert.deepEqual(await keysByColour(page), { plain: [50, 30, 20, 40, 70, 60, 80], visited: [], target: [] });
    await letRead(page);
    await page.waitForFunction(() => window.kronolis.loads === 2);
    assert.deepEqual(await notBusy(page), NotBusy);
    assert.deepEqual(await keysByColour(page), { plain: [5, 3, 8], visited: [], target: [] });
    assert.deepEqual(await stepControls(page), NewTreeControls);
    assert.equal(await c.errorBox.isVisible(), false);
    assert.deepEqual(problems, []);
  });

  test('a tree the user changes while it loads stays; the user is told the file was not loaded', async () => {
    const { page, problems } = await openPage();
    const c = controls(page);
    await c.create.click();
    await c.action('Добавить').check();
    await c.key.pressSequentially('42');
    await startLoading(page, largeFile());
    await letRead(page, 2);
    assert.equal(await c.create.isDisabled(), true, 'no new tree while the file loads');
    await c.next.click(); // 42 goes into the empty tree: the tree changes
    assert.equal(await closeErrorBox(page),
      'Файл «large.btf» не загружен: дерево изменилось, пока файл читался. Загрузите его снова, если он нужен.');
    assert.deepEqual(await notBusy(page), NotBusy);
    assert.equal(await loads(page), 1);
    await letRead(page); // the part the page had asked for comes, and is dropped
    await c.action('Найти').check(); // draws the live tree, nothing marked
    assert.deepEqual(await keysByColour(page), { plain: [42], visited: [], target: [] });
    assert.equal(await loads(page), 1);
    assert.deepEqual(problems, []);
  });

  test('stepping through a search while it loads does not stop it', async () => {
    const { page, problems } = await openPage();
    const c = controls(page);
    await loadFile(page, threeLevels);
    await c.action('Найти').check();
    await c.key.pressSequentially('40');
    await startLoading(page, largeFile());
    await letRead(page, 1);
    await c.next.click();
    await c.next.click();
    assert.deepEqual(await keysByColour(page), { plain: [50, 20, 40, 70, 60, 80], visited: [30], target: [] });
    await letRead(page);
    await page.waitForFunction(() => window.kronolis.loads === 2);
    assert.deepEqual(await keysByColour(page), { plain: [5, 3, 8], visited: [], target: [] });
    assert.equal(await c.errorBox.isVisible(), false);
    assert.deepEqual(problems, []);
  });

  const drop = async (page, files) => {
    const dropped = await page.evaluateHandle((all) => {
      const data = new DataTransfer();
      for (const [name, text] of all) data.items.add(new File([text], name));
      return data;
    }, files);
    await page.dispatchEvent('#ScrollBox1', 'dragenter', { dataTransfer: dropped });
    await page.dispatchEvent('#ScrollBox1', 'dragover', { dataTransfer: dropped });
    await page.dispatchEvent('#ScrollBox1', 'drop', { dataTransfer: dropped });
  };

  test('a file dropped while another loads is not loaded; the user is told', async () => {
    const { page, problems } = await openPage();
    await startLoading(page, largeFile());
    await letRead(page, 1);
    await drop(page, [['other.btf', '1 2']]);
    assert.equal(await closeErrorBox(page),
      'Файл «large.btf» ещё загружается: другой файл можно загрузить, когда он загрузится.');
    await letRead(page);
    await page.waitForFunction(() => window.kronolis.loads === 1);
    assert.deepEqual(await keysByColour(page), { plain: [5, 3, 8], visited: [], target: [] });
    assert.deepEqual(await notBusy(page), NotBusy);
    assert.deepEqual(problems, []);
  });

  test('two files dropped at once: the first loads, and the user is told the other was not', async () => {
    const { page, problems } = await openPage();
    await drop(page, [['first.btf', '5 3 8 4'], ['second.btf', '1 2']]);
    assert.equal(await closeErrorBox(page),
      'Перетащено несколько файлов: загружается только первый, «first.btf», остальные пропущены.');
    await page.waitForFunction(() => window.kronolis.loads === 1);
    assert.deepEqual(await keysByColour(page), { plain: [5, 3, 4, 8], visited: [], target: [] });
    assert.deepEqual(problems, []);
  });
});
