// The page on every screen: a phone, a tablet, a laptop, a projector. Nothing scrolls
// sideways, every control is in reach and large enough to hit, the step buttons stay together,
// the shrunk picture shows the whole tree and the explanations are in sight where there is room;
// the picture moves and zooms by pointer, pinch, wheel and keys; axe finds no serious fault.

import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';

import { closeErrorBox, inFirefox, loadFile, long, openPage, picture, treeFile } from './browser.mjs';

const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const range = (first, last) => Array.from({ length: last - first + 1 }, (_, i) => first + i);
const balanced = (keys) => {
  if (keys.length === 0) return [];
  const middle = keys.length >> 1;
  return [keys[middle], ...balanced(keys.slice(0, middle)), ...balanced(keys.slice(middle + 1))];
};
// 43 keys on 9 levels: a picture of 1320 x 660, larger than most views.
const nineLevels = () => treeFile('nine-levels.btf', [1, 2, 3, ...balanced(range(4, 43))].join(' '));

// A lesson half done: the tree loaded, the explanations open, deleting 20 at its third step.
async function midRun(page) {
  await loadFile(page, nineLevels());
  await page.locator('#N7').click();
  await page.locator('#N8').click();
  await page.locator('#RadioGroup1 input[value="1"]').check();
  await page.locator('#Edit1').fill('20');
  for (let i = 0; i < 3; i++) await page.locator('#Button3').click();
  // On a phone the run folded the tree's and the action's controls into one row: opened again.
  if ((await page.locator('#Fold').getAttribute('aria-expanded')) === 'false') await page.locator('#Fold').click();
}

// What does not fit the screen: the page wider than it; each control (a radio or check box by
// its label) smaller than the target, 44 px on a touch screen and 24 otherwise, or out of the
// page's width; the step buttons not on one row.
const misfits = (page) =>
  page.evaluate(() => {
    const target = matchMedia('(pointer: coarse)').matches ? 44 : 24;
    const found = [];
    if (document.documentElement.scrollWidth > innerWidth) found.push(`page ${document.documentElement.scrollWidth} wide`);
    const controls = document.querySelectorAll('#Page button, #Page input, #Page select, #Page [tabindex="0"]');
    for (const control of controls) {
      const box = (control.type === 'radio' || control.type === 'checkbox' ? control.closest('label') : control).getBoundingClientRect();
      if (box.width === 0 && box.height === 0) continue; // hidden, or in a closed menu
      const name = control.id || control.textContent || control.value;
      if (box.width < target - 0.5 || box.height < target - 0.5) found.push(`${name} ${box.width} x ${box.height}`);
      if (box.left < -0.5 || box.right > innerWidth + 0.5) found.push(`${name} out of the page`);
    }
    const rows = ['Button4', 'Button5', 'Button3'].map((id) => document.getElementById(id).getBoundingClientRect());
    if (rows.some((r) => Math.abs(r.top - rows[0].top) > 0.5) || !(rows[0].left < rows[1].left && rows[1].left < rows[2].left))
      found.push('«Назад», «Авто», «Далее» not together in order');
    return found;
  });

// What does not fit in the open window: the window out of the screen, or a control in it
// smaller than the target or out of the window's width.
const windowMisfits = (page) =>
  page.evaluate(() => {
    const target = matchMedia('(pointer: coarse)').matches ? 44 : 24;
    const dialog = document.querySelector('dialog[open]');
    const found = [];
    const frame = dialog.getBoundingClientRect();
    if (frame.left < 0 || frame.top < 0 || frame.right > innerWidth || frame.bottom > innerHeight)
      found.push(`${dialog.id} at ${frame.left}, ${frame.top} to ${frame.right}, ${frame.bottom}`);
    if (dialog.scrollWidth > dialog.clientWidth) found.push(`${dialog.id} scrolls sideways`);
    for (const control of dialog.querySelectorAll('button, input, select, textarea')) {
      const box = (control.type === 'radio' ? control.closest('label') : control).getBoundingClientRect();
      const name = control.id || control.textContent || control.value;
      if (box.width < target - 0.5 || box.height < target - 0.5) found.push(`${name} ${box.width} x ${box.height}`);
      if (box.left < frame.left - 0.5 || box.right > frame.right + 0.5) found.push(`${name} out of the window`);
    }
    return found;
  });

// The box of the element in the viewport's pixels, and whether it lies wholly in the viewport.
const placed = (page, selector) =>
  page.locator(selector).evaluate((e) => {
    const r = e.getBoundingClientRect();
    return { top: r.top, bottom: r.bottom, left: r.left, right: r.right,
      inView: r.top >= -0.5 && r.left >= -0.5 && r.bottom <= innerHeight + 0.5 && r.right <= innerWidth + 0.5 };
  });

describe('every screen', () => {
  const screens = [
    { name: 'a small phone, 320 x 568', viewport: { width: 320, height: 568 }, phone: true },
    { name: 'a phone by touch, 375 x 667 at scale 2', viewport: { width: 375, height: 667 }, scale: 2, touch: true, phone: true },
    { name: 'a tablet, 768 x 1024', viewport: { width: 768, height: 1024 } },
    { name: 'a laptop, 1024 x 768', viewport: { width: 1024, height: 768 }, explanationsInView: true },
    { name: 'a laptop, 1366 x 768', viewport: { width: 1366, height: 768 }, explanationsInView: true },
    { name: 'a projector, 1920 x 1080 at 100%', viewport: { width: 1920, height: 1080 }, explanationsInView: true },
    { name: 'a projector, 1920 x 1080 at 200%', viewport: { width: 960, height: 540 }, scale: 2, explanationsInView: true },
  ];
  for (const screen of screens) {
    test(`${screen.name}: no sideways scrolling, controls in reach and large enough, the whole tree shrunk in view`, async () => {
      const { page, problems } = await openPage({ viewport: screen.viewport, scale: screen.scale, touch: screen.touch });
      assert.deepEqual(await misfits(page), [], 'at the start');
      await midRun(page);
      assert.deepEqual(await misfits(page), [], 'mid-run');
      if (screen.explanationsInView) {
        await page.evaluate(() => window.scrollTo(0, 0));
        assert.ok((await placed(page, '#Explanations')).inView, 'the explanations in view');
        assert.ok((await placed(page, '#ScrollBox1')).inView, 'the picture in view');
      }
      if (screen.phone) {
        // In reach of a thumb: the step buttons at the bottom of the screen, wherever it scrolls.
        assert.ok((await placed(page, '#Button3')).bottom > screen.viewport.height - 60, '«Далее» at the bottom');
      }
      // Each menu's items inside the screen, large enough.
      for (const menu of ['#N1', '#N17', '#N7', '#N22', '#N2']) {
        await page.locator(menu).click();
        const items = await page.locator(`#${await page.locator(menu).getAttribute('aria-controls')} > button`).evaluateAll((buttons) =>
          buttons.map((b) => b.getBoundingClientRect()).map((r) => [r.left, r.right, r.height]));
        const target = await page.evaluate(() => (matchMedia('(pointer: coarse)').matches ? 44 : 24));
        for (const [left, right, height] of items) {
          assert.ok(left >= 0 && right <= screen.viewport.width + 0.5, `${menu}: an item at ${left}..${right}`);
          assert.ok(height >= target - 0.5, `${menu}: an item ${height} high`);
        }
        await page.keyboard.press('Escape');
      }
      // Each window inside the screen, its controls large enough.
      await page.evaluate(() => { navigator.clipboard.writeText = () => Promise.reject(new Error('refused')); });
      for (const [menu, item] of [['#N1', '#N12'], ['#N1', '#N13'], ['#N1', '#N16'], ['#N1', '#N14'], ['#N1', '#N11'], ['#N2', '#N3'], ['#N2', '#N4'], ['#N22', '#N24']]) {
        await page.locator(menu).click();
        await page.locator(item).click();
        await page.locator('dialog[open]').waitFor();
        assert.deepEqual(await windowMisfits(page), [], `the window of ${item}`);
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => !document.querySelector('dialog[open]'));
      }
      // Shrunk, the whole picture fits its view: as wide or as high as the view, no scroll bar.
      await page.locator('#CheckBox1').check();
      const fit = await page.evaluate(() => {
        const box = document.getElementById('ScrollBox1');
        const paint = document.getElementById('PaintBox1');
        return { view: [box.clientWidth, box.clientHeight], shown: [paint.offsetWidth, paint.offsetHeight],
          scrolls: box.scrollWidth > box.clientWidth || box.scrollHeight > box.clientHeight };
      });
      assert.equal(fit.scrolls, false, JSON.stringify(fit));
      assert.ok(fit.shown[0] >= fit.view[0] - 1 || fit.shown[1] >= fit.view[1] - 1, JSON.stringify(fit));
      assert.deepEqual(problems, []);
    });
  }
});

describe('moving and zooming the picture', () => {
  const view = (page) =>
    page.evaluate(() => {
      const box = document.getElementById('ScrollBox1');
      const paint = document.getElementById('PaintBox1');
      const canvas = document.getElementById('Picture');
      return { left: box.scrollLeft, top: box.scrollTop, width: paint.offsetWidth, height: paint.offsetHeight,
        backing: [canvas.width, canvas.height], shownCanvas: [canvas.clientWidth, canvas.clientHeight] };
    });

  test('drag moves it; +, − and 0 zoom it with the focus on it, crisp; Ctrl+wheel zooms; the view follows the step', async () => {
    const { page, problems } = await openPage({ viewport: { width: 1024, height: 768 }, scale: 2 });
    await loadFile(page, nineLevels());
    const box = await page.locator('#ScrollBox1').boundingBox();
    const middle = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    await page.mouse.move(middle.x, middle.y);
    await page.mouse.down();
    await page.mouse.move(middle.x - 120, middle.y - 70, { steps: 4 });
    await page.mouse.up();
    const dragged = await view(page);
    assert.ok(Math.abs(dragged.left - 120) <= 2 && Math.abs(dragged.top - 70) <= 2, JSON.stringify(dragged));

    await page.locator('#ScrollBox1').focus();
    const natural = await view(page);
    assert.deepEqual([natural.width, natural.height], [1320, 660]);
    const rows = [
      { key: '+', size: [1650, 825] },
      { key: '+', size: [2062, 1031] },
      { key: '-', size: [1650, 825] },
      { key: '0', size: [1320, 660] },
      { key: '-', size: [1056, 528] },
    ];
    for (const row of rows) {
      await page.keyboard.press(row.key);
      const v = await view(page);
      assert.deepEqual([v.width, v.height], row.size, `after ${row.key}`);
      assert.deepEqual(v.backing, [v.shownCanvas[0] * 2, v.shownCanvas[1] * 2], `the canvas at the pixel ratio after ${row.key}`);
    }
    await page.keyboard.press('0');

    await page.mouse.move(middle.x, middle.y);
    await page.keyboard.down('Control');
    await page.mouse.wheel(0, -200);
    await page.keyboard.up('Control');
    await page.waitForFunction(() => document.getElementById('PaintBox1').offsetWidth > 1320);

    // Zoomed in fourfold, each step of finding 43 keeps its node in view.
    await page.locator('#ScrollBox1').focus();
    for (let i = 0; i < 4; i++) await page.keyboard.press('+');
    await page.locator('#RadioGroup1 input[value="2"]').check();
    await page.locator('#Edit1').fill('43');
    for (let step = 0; step < 8; step++) {
      await page.locator('#Button3').click();
      const p = await picture(page);
      const v = await view(page);
      const client = await page.locator('#ScrollBox1').evaluate((e) => [e.clientWidth, e.clientHeight]);
      const node = p.nodes[p.focus];
      const x = (node.x * v.width) / p.width - v.left;
      const y = (node.y * v.height) / p.height - v.top;
      assert.ok(x > 0 && y > 0 && x < client[0] && y < client[1], `step ${step}: node ${node.key} at ${x}, ${y}`);
    }
    assert.deepEqual(problems, []);
  });

  test('two fingers pinching apart zoom it in, together zoom it out', { skip: inFirefox && 'touches are sent through Chromium\'s DevTools protocol' }, async () => {
    const { page, problems } = await openPage({ viewport: { width: 375, height: 667 }, scale: 2, touch: true });
    await loadFile(page, nineLevels());
    // The fingers go on the middle of the part of the picture in view, above the step buttons
    // and the step's caption that stay at the screen's foot.
    const box = await page.locator('#ScrollBox1').boundingBox();
    const foot = Math.min((await page.locator('.steps').boundingBox()).y, (await page.locator('#StepCaption').boundingBox()).y);
    const cx = box.x + box.width / 2;
    const cy = (box.y + Math.min(box.y + box.height, foot)) / 2;
    const cdp = await page.context().newCDPSession(page);
    const pinch = async (from, to) => {
      const points = (d) => [{ x: cx - d, y: cy, id: 1 }, { x: cx + d, y: cy, id: 2 }];
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points(from) });
      for (let i = 1; i <= 5; i++)
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: points(from + ((to - from) * i) / 5) });
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    };
    const width = () => page.locator('#PaintBox1').evaluate((e) => e.offsetWidth);
    await pinch(30, 90);
    assert.ok((await width()) > 1320 * 2.5, `pinched apart: ${await width()}`);
    await pinch(90, 30);
    assert.ok(Math.abs((await width()) - 1320) < 20, `pinched together: ${await width()}`);
    assert.deepEqual(problems, []);
  });
});

// axe-core, put into the page by the test alone: no fault of serious or critical impact, and
// the page's landmarks and heading, in each state and window, in both languages.
describe('axe finds no serious fault', () => {
  const Landmarks = ['region', 'page-has-heading-one', 'landmark-one-main', 'landmark-unique'];
  const faults = (page) =>
    page.evaluate(async () => {
      const { violations } = await window.axe.run(document, { resultTypes: ['violations'] });
      return violations
        .filter((v) => ['serious', 'critical'].includes(v.impact) || window.landmarkRules.includes(v.id))
        .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    });
  const rows = [
    { language: 'ru', locale: 'ru-RU', viewport: { width: 1366, height: 768 } },
    { language: 'en', locale: 'en-US', viewport: { width: 1366, height: 768 } },
    { language: 'ru', locale: 'ru-RU', viewport: { width: 375, height: 667 }, scale: 2, touch: true },
  ];
  for (const row of rows) {
    test(`${row.language} at ${row.viewport.width} x ${row.viewport.height}: the start, mid-run, the end, each menu and window`, long(), async () => {
      const { page, problems } = await openPage({ locale: row.locale, viewport: row.viewport, scale: row.scale, touch: row.touch });
      await page.addScriptTag({ content: axeSource });
      await page.evaluate((rules) => { window.landmarkRules = rules; }, Landmarks);
      const check = async (state) => assert.deepEqual(await faults(page), [], state);
      await check('the start');
      await midRun(page);
      await check('mid-run');
      await page.locator('#Button5').click();
      await check('stepping automatically');
      await page.locator('#Button5').click();
      for (const menu of ['#N1', '#N17', '#N7', '#N22', '#N2']) {
        await page.locator(menu).click();
        await check(`menu ${menu}`);
        await page.keyboard.press('Escape');
      }
      // The link's window shows where the clipboard refuses the link.
      await page.evaluate(() => { navigator.clipboard.writeText = () => Promise.reject(new Error('refused')); });
      const windows = [['#N2', '#N3'], ['#N2', '#N4'], ['#N1', '#N11'], ['#N1', '#N12'], ['#N1', '#N13'], ['#N1', '#N16'], ['#N1', '#N14'], ['#N22', '#N24']];
      for (const [menu, item] of windows) {
        await page.locator(menu).click();
        await page.locator(item).click();
        await page.locator('dialog[open]').waitFor();
        await check(`the window of ${item}`);
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => !document.querySelector('dialog[open]'));
      }
      await page.locator('#Edit1').fill('ab');
      await page.locator('#Button3').click();
      await page.locator('#ErrorBox').waitFor();
      await check('the error box');
      await closeErrorBox(page);
      // Practice: a question, then the verdict on an answer given by the keyboard.
      await page.locator('#N22').click();
      await page.locator('#N23').click();
      await page.locator('#Edit1').fill('20');
      await page.locator('#Button3').click();
      await page.locator('#Question:not(:empty)').waitFor();
      await check('a question in practice');
      await page.locator('#ScrollBox1').focus();
      await page.keyboard.press('ArrowDown');
      await check('the focus ring');
      await page.keyboard.press('Enter');
      await page.locator('#Verdict:not(:empty)').waitFor();
      await check('a verdict');
      assert.deepEqual(problems, []);
    });
  }
});

// The end of a run is announced where screen readers hear it, as the panel shows it.
test('the end of an insert is announced in the status region', async () => {
  const { page, problems } = await openPage();
  await page.locator('#Button1').click();
  await page.locator('#RadioGroup1 input[value="0"]').check();
  await page.locator('#Edit1').fill('5');
  await page.locator('#Button3').click();
  const spoken = await page.locator('#StepSentence').evaluate((e) => ({ text: e.textContent, role: e.getAttribute('role') }));
  const result = await page.evaluate(() => {
    document.getElementById('N8').click();
    return document.getElementById('Result').textContent;
  });
  assert.notEqual(result, '');
  assert.equal(spoken.role, 'status');
  assert.ok(spoken.text.endsWith(result), `${spoken.text} / ${result}`);
  assert.deepEqual(problems, []);
});
