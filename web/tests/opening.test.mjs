// Opening the page: from disk, from a saved copy and over HTTP, with nothing fetched; its start
// state; its controls named for screen readers; its texts inside their controls at 100% and
// 200% zoom.

import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import {
  Colour, NewTreeControls, colourAt, inFirefox, openPage, pagePath, scratch, serve, stepControls,
} from './browser.mjs';

// Before any tree exists even the choice of action is off.
const StartControls = { ...NewTreeControls, actionChoice: false };

describe('the page opens', () => {
  const ways = [
    { name: 'from disk', url: async () => pathToFileURL(pagePath).href },
    {
      // Where a person might save it: a folder name with a space and Cyrillic letters.
      name: 'from a saved copy',
      url: async () => {
        const copy = scratch(path.join('Мои страницы', 'Кронолис #1.html'));
        fs.mkdirSync(path.dirname(copy), { recursive: true });
        fs.copyFileSync(pagePath, copy);
        return pathToFileURL(copy).href;
      },
    },
    { name: 'over HTTP', url: async () => (await serve(path.dirname(pagePath))) + path.basename(pagePath) },
  ];
  for (const way of ways) {
    test(`${way.name}: the window's start state, a white picture, nothing fetched`, async () => {
      const { page, problems } = await openPage({ url: await way.url() });
      assert.equal(await page.title(), 'Кронолис');
      assert.deepEqual(await stepControls(page), StartControls);
      assert.equal(await page.locator('#Button5').textContent(), 'Авто');
      const box = await page.locator('#PaintBox1').boundingBox();
      assert.deepEqual([box.width, box.height], [822, 449]);
      for (const [x, y] of [[0, 0], [821, 448], [411, 30]])
        assert.deepEqual(await colourAt(page, x, y), Colour.white, `pixel ${x}, ${y}`);
      // 822 wide in a view 829 wide: no scroll bars.
      const scrolls = await page.locator('#ScrollBox1').evaluate((e) => [e.scrollWidth > e.clientWidth, e.scrollHeight > e.clientHeight]);
      assert.deepEqual(scrolls, [false, false]);
      assert.deepEqual(problems, []);
    });
  }
});

// The roles a screen reader announces as controls; each must have a name to read.
const ControlRoles = new Set(['button', 'checkbox', 'radio', 'radiogroup', 'textbox', 'slider',
  'menuitem', 'menuitemcheckbox', 'menubar', 'img', 'region', 'dialog', 'alertdialog', 'status']);

describe('usable by everyone', () => {
  const chromiumTree = inFirefox && 'the accessibility tree is read through Chromium\'s DevTools protocol';
  test('every control, menu item and window has a name a screen reader reads', { skip: chromiumTree }, async () => {
    const { page, problems } = await openPage();
    // The slider and the menus show their items only when in use: show them all for once.
    await page.evaluate(() => {
      document.getElementById('TrackBar1').hidden = false;
      for (const menu of document.querySelectorAll('.menu-items')) menu.hidden = false;
      for (const dialog of document.querySelectorAll('dialog')) dialog.show();
    });
    const cdp = await page.context().newCDPSession(page);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const unnamed = [];
    let named = 0;
    for (const node of nodes) {
      const role = node.role?.value;
      if (!ControlRoles.has(role) || node.ignored) continue;
      if (role === 'status') continue; // a live region, named by what it says
      if (!node.name?.value?.trim()) unnamed.push(role);
      else named++;
    }
    assert.deepEqual(unnamed, []);
    assert.ok(named >= 25, `only ${named} named controls found`);
    assert.deepEqual(problems, []);
  });

  // Each caption fits the box it is drawn in, and the boxes of a group lie inside it.
  const textsFit = (page) =>
    page.evaluate(() => {
      const overflowing = [];
      const inside = (inner, outer) =>
        inner.left >= outer.left - 0.5 && inner.right <= outer.right + 0.5 &&
        inner.top >= outer.top - 0.5 && inner.bottom <= outer.bottom + 0.5;
      for (const element of document.querySelectorAll('#Form1 button, #MainMenu1 button')) {
        if (element.scrollWidth > element.clientWidth + 1 || element.scrollHeight > element.clientHeight + 1)
          overflowing.push(element.id || element.textContent);
      }
      for (const group of document.querySelectorAll('#Form1 .group')) {
        const outer = group.getBoundingClientRect();
        for (const part of group.children) {
          if (part.hidden || part.classList.contains('for-readers') || part.tagName === 'DATALIST') continue;
          if (!inside(part.getBoundingClientRect(), outer)) overflowing.push(part.id || part.textContent);
        }
      }
      const form = document.getElementById('Form1').getBoundingClientRect();
      for (const part of document.getElementById('Form1').children) {
        const box = part.getBoundingClientRect();
        if ((box.width || box.height) && !inside(box, form)) overflowing.push(part.id);
      }
      return overflowing;
    });

  const zooms = [
    // A desktop window: the page as the window, the explanations beside it.
    { name: '100%', scale: 1, viewport: { width: 1400, height: 900 } },
    // 200% zoom on a 1366 x 768 screen: the page has half the CSS pixels, each two wide.
    { name: '200%', scale: 2, viewport: { width: 683, height: 384 } },
  ];
  for (const zoom of zooms) {
    test(`at ${zoom.name} zoom the texts fit, nothing scrolls sideways and the picture is crisp`, async () => {
      const { page, problems } = await openPage({ scale: zoom.scale, viewport: zoom.viewport });
      await page.getByRole('button', { name: 'Создать', exact: true }).click();
      await page.locator('#Button5').isDisabled();
      // The slider and its caption, shown while stepping is automatic, must fit too.
      await page.getByRole('radio', { name: 'Инфиксный обход' }).check();
      await page.locator('#Button5').click();
      assert.deepEqual(await textsFit(page), []);
      const sideways = await page.evaluate(() => document.documentElement.scrollWidth > window.innerWidth);
      assert.equal(sideways, false);
      // The canvas's backing store has the device's pixels: CSS size times the ratio.
      const sizes = await page.locator('#Picture').evaluate((c) => [c.width, c.height, c.clientWidth, c.clientHeight]);
      assert.deepEqual(sizes.slice(0, 2), [sizes[2] * zoom.scale, sizes[3] * zoom.scale]);
      assert.deepEqual(problems, []);
    });
  }
});
