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
