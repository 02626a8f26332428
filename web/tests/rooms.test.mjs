// The page where teaching happens: a phone in one hand, a tablet, a projector at the back of a
// hall, a screen reader. In practice the marked node, the question and the verdict share one
// screen; a phone's view fits the tree with its keys at natural size at least and leaves an
// upright swipe to the page; the presentation view fills the screen with keys read from the
// back of a hall; the zoom's keys keep the marked node and the root in sight and are
// remembered; the picture is a tree of items for screen readers, the focus ring's place its
// active descendant.

import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';

import {
  addressEndingWith, answerByKeys, controls, createFromList, inFirefox, listenToLiveRegions, long, menuItem, openPage, picture,
} from './browser.mjs';

const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const Phone = { name: 'a phone by touch, 375 x 667', viewport: { width: 375, height: 667 }, touch: true };
const Tablet = { name: 'a tablet, 768 x 1024', viewport: { width: 768, height: 1024 } };
const Projector = { name: 'a projector, 1920 x 1080', viewport: { width: 1920, height: 1080 } };
const SevenKeys = '50 30 70 20 40 60 80';
const range = (first, last) => Array.from({ length: last - first + 1 }, (_, i) => first + i);
const balanced = (keys) => {
  if (keys.length === 0) return [];
  const middle = keys.length >> 1;
  return [keys[middle], ...balanced(keys.slice(0, middle)), ...balanced(keys.slice(middle + 1))];
};

async function createRandom(page, count, seed) {
  await menuItem(page, 'Файл', 'Случайное дерево…');
  const dialog = page.locator('#RandomTree');
  await dialog.locator('#KeyCount').fill(String(count));
  await dialog.locator('#Seed').fill(String(seed));
  await dialog.locator('button[value="create"]').click();
  await dialog.waitFor({ state: 'hidden' });
}

// «Режим → Задания…» with the seed typed and «Начать».
async function startSeries(page, seed) {
  await menuItem(page, 'Режим', 'Задания…');
  const dialog = page.getByRole('dialog', { name: 'Задания' });
  await dialog.getByRole('spinbutton').fill(String(seed));
  // The window hides at once; the series starts, and the keyboard goes to the picture, when its
  // close event comes a moment later.
  const closed = page.evaluate(() => new Promise((resolve) => {
    document.getElementById('Series').addEventListener('close', () => setTimeout(resolve), { once: true });
  }));
  await dialog.getByRole('button', { name: 'Начать' }).click();
  await closed;
}

// The first task of series 123456: the level-order walk of -33 -86 50 6 -66 63, whose nodes
// it visits in this order.
const FirstTaskVisits = [-33, -86, 50, -66, 6, 63];

// Where the picture's point (x, y) (its own pixels) is on the screen, as the view shows it now.
const onScreen = (page, x, y) =>
  page.evaluate(([px, py]) => {
    const box = document.getElementById('PaintBox1').getBoundingClientRect();
    const { frame } = window.kronolis.picture();
    return { x: box.left + ((px - frame.x) * box.width) / frame.width, y: box.top + ((py - frame.y) * box.height) / frame.height };
  }, [x, y]);

// Whether the circle of the node lies wholly inside the viewport and inside the picture's view,
// nothing over its centre.
async function nodeSeen(page, key) {
  const node = (await picture(page)).nodes.find((n) => n.key === key);
  const at = await onScreen(page, node.x, node.y);
  return page.evaluate(({ x, y }) => {
    const view = document.getElementById('ScrollBox1').getBoundingClientRect();
    const scale = document.getElementById('PaintBox1').offsetWidth / window.kronolis.picture().frame.width;
    const r = 15 * scale;
    const inside = (box) => x - r >= box.left && y - r >= box.top && x + r <= box.right && y + r <= box.bottom;
    const screen = { left: 0, top: 0, right: innerWidth, bottom: innerHeight };
    return { x, y, inView: inside(view) && inside(screen), onTop: document.elementFromPoint(x, y)?.id === 'Picture' };
  }, at);
}

// The shown element holding the text, wholly inside the viewport with nothing over it; null when
// no shown element holds it.
const textSeen = (page, selectors, text) =>
  page.evaluate(([list, wanted]) => {
    for (const element of document.querySelectorAll(list)) {
      const box = element.getBoundingClientRect();
      if (!element.textContent.includes(wanted) || box.width === 0 || box.height === 0) continue;
      const middle = document.elementFromPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2);
      return { id: element.id, top: box.top, bottom: box.bottom,
        inView: box.top >= 0 && box.left >= 0 && box.bottom <= innerHeight && box.right <= innerWidth,
        onTop: element.contains(middle), fontSize: parseFloat(getComputedStyle(element).fontSize) };
    }
    return null;
  }, [selectors, text]);
const Verdicts = '#CaptionVerdict, #Verdict';
const Questions = '#CaptionText, #Question';

// The height of the dark ink (the key's digits) inside the circle around the picture's point,
// in the page's pixels, read from the canvas.
async function inkHeight(page, x, y) {
  const at = await onScreen(page, x, y);
  return page.evaluate(({ cx, cy }) => {
    const canvas = document.getElementById('Picture');
    const shown = canvas.getBoundingClientRect();
    const ratio = canvas.width / shown.width;
    const scale = document.getElementById('PaintBox1').offsetWidth / window.kronolis.picture().frame.width;
    const half = Math.floor(10 * scale * ratio); // inside the circle of radius 15, clear of its rim
    const left = Math.round((cx - shown.left) * ratio) - half;
    const top = Math.round((cy - shown.top) * ratio) - half;
    const data = canvas.getContext('2d').getImageData(left, top, 2 * half, 2 * half).data;
    let first = -1;
    let last = -1;
    for (let row = 0; row < 2 * half; row++) {
      for (let column = 0; column < 2 * half; column++) {
        const i = 4 * (row * 2 * half + column);
        if (Math.max(data[i], data[i + 1], data[i + 2]) < 170) { // the black of the key, smoothed edges too, not a fill
          if (first < 0) first = row;
          last = row;
          break;
        }
      }
    }
    return first < 0 ? 0 : (last - first + 1) / ratio;
  }, { cx: at.x, cy: at.y });
}

describe('practice on one screen', () => {
  for (const screen of [Phone, Tablet, Projector]) {
    test(`${screen.name}: after a wrong answer the marked node, the question and the verdict are all in view, no scrolling`, async () => {
      const { page, problems } = await openPage({ viewport: screen.viewport, touch: screen.touch });
      await startSeries(page, 123456);
      // The first node the walk visits is -33: -86 is wrong, answered by a tap (Playwright's
      // taps reach Firefox's page as no pointer) or by the keys.
      if (screen.touch && !inFirefox) {
        const node = await nodeSeen(page, -86);
        assert.ok(node.inView && node.onTop, `-86 to tap: ${JSON.stringify(node)}`);
        await page.touchscreen.tap(node.x, node.y);
      } else {
        await answerByKeys(page, -86);
      }
      await page.waitForFunction(() => window.kronolis.picture().answerMarks.length > 0);
      const scrolled = await page.evaluate(() => scrollY);
      const marked = await nodeSeen(page, -86);
      assert.ok(marked.inView && marked.onTop, `the marked node: ${JSON.stringify(marked)}`);
      const verdict = await textSeen(page, Verdicts, 'Нет: обход в ширину');
      assert.ok(verdict?.inView && verdict.onTop, `the verdict: ${JSON.stringify(verdict)}`);
      const question = await textSeen(page, Questions, 'Какой узел обход посетит следующим?');
      assert.ok(question?.inView && question.onTop, `the question: ${JSON.stringify(question)}`);
      assert.equal(await page.evaluate(() => scrollY), scrolled, 'nothing scrolled the page');
      if (screen === Phone && process.env.SHOTS) await page.screenshot({ path: `${process.env.SHOTS}/practice-375.png` });
      assert.deepEqual(problems, []);
    });
  }
});

describe('a phone', () => {
  // A finger's upright swipe on the picture's middle, as Chromium's DevTools protocol makes one.
  async function swipeUp(page, distance) {
    const box = await page.locator('#ScrollBox1').boundingBox();
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Input.synthesizeScrollGesture', {
      x: box.x + box.width / 2, y: box.y + box.height / 2, yDistance: -distance, gestureSourceType: 'touch', speed: 800,
    });
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  }

  test('an upright swipe on the picture scrolls the page; zoomed in, it moves the picture', { skip: inFirefox && 'touches are sent through Chromium\'s DevTools protocol' }, async () => {
    const { page, problems } = await openPage({ viewport: Phone.viewport, touch: true, scale: 2 });
    await createFromList(page, SevenKeys);
    await page.locator('#RadioGroup1 input[value="2"]').check();
    await page.locator('#Edit1').fill('60');
    await controls(page).next.click();
    // The explanations below the picture: a page longer than the screen.
    await menuItem(page, 'Вид', 'Пояснения');
    await page.evaluate(() => window.scrollTo(0, 0));
    await swipeUp(page, 150);
    const scrolled = await page.evaluate(() => scrollY);
    assert.ok(scrolled > 60, `the page scrolled by ${scrolled}`);

    await page.evaluate(() => window.scrollTo(0, 0));
    await page.locator('#ScrollBox1').focus();
    for (let i = 0; i < 4; i++) await page.keyboard.press('Control+Equal');
    const before = await page.locator('#ScrollBox1').evaluate((e) => e.scrollTop);
    await swipeUp(page, 100);
    const after = await page.locator('#ScrollBox1').evaluate((e) => e.scrollTop);
    assert.ok(after > before + 60, `zoomed in, the picture moved from ${before} to ${after}`);
    assert.deepEqual(problems, []);
  });

  const trees = [
    { name: 'two keys', make: (page) => createFromList(page, '50 30'), fits: true },
    { name: 'the seven keys', make: (page) => createFromList(page, SevenKeys) },
    { name: 'a random tree of 15 keys', make: (page) => createRandom(page, 15, 4242) },
    { name: '43 keys on 9 levels', make: (page) => createFromList(page, [1, 2, 3, ...balanced(range(4, 43))].join(' ')) },
  ];
  for (const tree of trees) {
    test(`${tree.name}: the default view keeps the keys at 11 px at least, the root in view, and pans beyond`, async () => {
      const { page, problems } = await openPage({ viewport: Phone.viewport, touch: true });
      await tree.make(page);
      const view = await page.evaluate(() => {
        const box = document.getElementById('ScrollBox1');
        const paint = document.getElementById('PaintBox1');
        const { frame } = window.kronolis.picture();
        return { scale: paint.offsetWidth / frame.width, wider: box.scrollWidth > box.clientWidth,
          fits: paint.offsetWidth <= box.clientWidth && paint.offsetHeight <= box.clientHeight };
      });
      assert.ok(11 * view.scale >= 11 - 0.1, `keys at ${11 * view.scale} px`);
      if (tree.fits) assert.ok(view.fits, 'the whole tree in view');
      else assert.ok(view.wider, 'wider than the view, to pan');
      const p = await picture(page);
      const root = await nodeSeen(page, p.nodes[0].key);
      assert.ok(root.inView, `the root ${p.nodes[0].key}: ${JSON.stringify(root)}`);
      // Its digits read from the canvas: 11-px type, its digits 7 px or more.
      assert.ok((await inkHeight(page, p.nodes[0].x, p.nodes[0].y)) >= 7, 'the root\'s digits drawn');
      assert.deepEqual(problems, []);
    });
  }

  test('a lesson link opens folded, the picture near the top; the folded row opens the controls', async () => {
    const { page, problems } = await openPage({ viewport: Phone.viewport, touch: true });
    await createFromList(page, SevenKeys);
    await page.locator('#RadioGroup1 input[value="2"]').check();
    await page.locator('#Edit1').fill('60');
    await controls(page).next.click();
    const link = await addressEndingWith(page, '&op=find&key=60&step=1&lang=ru');
    const { page: opened, problems: more } = await openPage({ url: link, viewport: Phone.viewport, touch: true });
    const fold = opened.getByRole('button', { name: /Дерево и действие/ });
    assert.equal(await fold.getAttribute('aria-expanded'), 'false');
    assert.match(await opened.locator('#FoldSummary').textContent(), /Найти.*60/);
    const top = (await opened.locator('#ScrollBox1').boundingBox()).y;
    assert.ok(top < 200, `the picture starts at ${top}`);
    await fold.click();
    assert.ok(await opened.locator('#Edit1').isVisible(), 'the key field shown');
    assert.deepEqual([...problems, ...more], []);
  });
});

// «Вид → Показ на весь экран», and the screen settled: the browser's full screen granted (or
// refused), the view laid out for its size. The window is brought to the front first, as the
// hall's window is: Firefox holds a request for full screen from a window behind others until it
// comes forward.
async function present(page) {
  await page.bringToFront();
  await menuItem(page, 'Вид', 'Показ на весь экран');
  await page.evaluate(() => new Promise((resolve) => {
    const settled = () => requestAnimationFrame(() => requestAnimationFrame(resolve));
    if (document.fullscreenElement || !document.fullscreenEnabled) settled();
    else {
      document.addEventListener('fullscreenchange', settled, { once: true });
      document.addEventListener('fullscreenerror', settled, { once: true });
    }
  }));
  assert.ok(await page.evaluate(() => document.body.classList.contains('presenting')), 'presenting');
}

describe('the presentation view', () => {
  test('1920 x 1080: the whole screen, key digits 3% of its height, the caption in large type; Space, ←, A and Esc', async () => {
    const { page, problems } = await openPage({ viewport: Projector.viewport });
    const c = controls(page);
    await createFromList(page, SevenKeys);
    await c.action('Найти').check();
    await c.key.fill('60');
    await c.next.click();
    await present(page);
    // The screen as the presentation has it: the browser's full screen may be another size than
    // the window's (Firefox takes its own screen's).
    const screen = await page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
    const share = 0.03 * screen.height;
    const view = await page.locator('#ScrollBox1').boundingBox();
    assert.ok(view.width >= screen.width - 1 && view.y <= 0.5 && view.height >= screen.height * 0.6, `the picture at ${JSON.stringify(view)}`);
    // The digits of every node in view, read from the canvas.
    const p = await picture(page);
    let measured = 0;
    for (const node of p.nodes) {
      if (!(await nodeSeen(page, node.key)).inView) continue;
      const ink = await inkHeight(page, node.x, node.y);
      // Whole rows of pixels: a digit exactly as high as asked may light one row less.
      assert.ok(ink >= share - 1, `the digits of ${node.key}: ${ink} px of ${share} asked`);
      measured++;
    }
    // Seven keys at that size are wider than the screen: the view follows the step's node.
    assert.ok(measured >= 2, `${measured} nodes in view`);
    assert.ok((await nodeSeen(page, p.nodes[p.focus].key)).inView, 'the step\'s node in view');
    const progress = await textSeen(page, '#CaptionProgress', 'Шаг 1 из 4');
    assert.ok(progress?.inView && progress.fontSize >= share, JSON.stringify(progress));
    const code = await textSeen(page, '#CaptionCode', 'Найти');
    assert.ok(code?.inView && code.fontSize >= share, JSON.stringify(code));
    const sentence = await textSeen(page, '#CaptionText', 'Ищем 60');
    assert.ok(sentence?.inView && sentence.fontSize >= share, JSON.stringify(sentence));
    if (process.env.SHOTS) await page.screenshot({ path: `${process.env.SHOTS}/presentation-1920.png` });

    const step = () => page.locator('#CaptionProgress').textContent();
    await page.keyboard.press('Space');
    assert.equal(await step(), 'Шаг 2 из 4');
    await page.keyboard.press('ArrowRight');
    assert.equal(await step(), 'Шаг 3 из 4');
    await page.keyboard.press('ArrowLeft');
    assert.equal(await step(), 'Шаг 2 из 4');
    await page.keyboard.press('KeyA');
    await page.waitForFunction(() => document.getElementById('CaptionProgress').textContent === 'Шаг 4 из 4');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.body.classList.contains('presenting'));
    assert.equal(await page.evaluate(() => document.fullscreenElement), null);
    assert.ok(await page.locator('#Button1').isVisible(), 'the window\'s controls back');
    assert.deepEqual(problems, []);
  });

  test('practice: the question and the verdict in the same large type, answered by the keys, the marked node in view', async () => {
    const { page, problems } = await openPage({ viewport: Projector.viewport });
    await startSeries(page, 123456);
    await present(page);
    const share = await page.evaluate(() => 0.03 * innerHeight);
    await answerByKeys(page, -86);
    await page.waitForFunction(() => window.kronolis.picture().answerMarks.length > 0);
    const marked = await nodeSeen(page, -86);
    assert.ok(marked.inView && marked.onTop, JSON.stringify(marked));
    const verdict = await textSeen(page, '#CaptionVerdict', 'Нет: обход в ширину');
    assert.ok(verdict?.inView && verdict.fontSize >= share, JSON.stringify(verdict));
    const question = await textSeen(page, '#CaptionText', 'Какой узел обход посетит следующим?');
    assert.ok(question?.inView && question.fontSize >= share, JSON.stringify(question));
    await answerByKeys(page, -86); // the wrong answer's step went to -33; -86 comes next
    assert.match(await page.locator('#CaptionVerdict').textContent(), /^Верно!/);
    assert.deepEqual(problems, []);
  });
});

describe('the zoom', () => {
  const sizes = (page) => page.evaluate(() => {
    const paint = document.getElementById('PaintBox1');
    const canvas = document.getElementById('Picture');
    return { size: [paint.offsetWidth, paint.offsetHeight], backing: [canvas.width, canvas.height], css: [canvas.clientWidth, canvas.clientHeight] };
  });

  test('Ctrl+= and Ctrl+− step it, Ctrl+0 ends it, crisp, the marked node in view; kept for the next visit', async () => {
    const { page, problems } = await openPage({ viewport: { width: 1366, height: 768 }, scale: 2 });
    const c = controls(page);
    await createFromList(page, SevenKeys);
    await c.action('Найти').check();
    await c.key.fill('80');
    for (let i = 0; i < 3; i++) await c.next.click();
    const natural = (await sizes(page)).size;
    await page.locator('#ScrollBox1').focus();
    const rows = [['Control+Equal', 1.25], ['Control+Equal', 1.5625], ['Control+Equal', 1.953125], ['Control+Minus', 1.5625], ['Control+0', 1], ['Control+Equal', 1.25]];
    for (const [key, zoom] of rows) {
      await page.keyboard.press(key);
      const now = await sizes(page);
      assert.deepEqual(now.size, natural.map((n) => Math.floor(n * zoom)), `after ${key}`);
      assert.deepEqual(now.backing, now.css.map((n) => n * 2), `crisp after ${key}`);
      assert.ok((await nodeSeen(page, 80)).inView, `80 in view after ${key}`);
    }
    // The page opened again without the lesson's link (whose view is its own).
    await page.goto(page.url().split(/[?#]/)[0]);
    await page.evaluate(() => window.kronolis.ready);
    await createFromList(page, SevenKeys);
    assert.deepEqual((await sizes(page)).size, natural.map((n) => Math.floor(n * 1.25)), 'the zoom kept');
    assert.deepEqual(problems, []);
  });

  for (const screen of [Phone, Projector]) {
    test(`${screen.name}: a random tree of 15 keys opens with its root in view, which zooming in keeps`, async () => {
      const { page, problems } = await openPage({ viewport: screen.viewport, touch: screen.touch });
      for (const seed of [1, 4242, 777]) {
        await createRandom(page, 15, seed);
        const root = (await picture(page)).nodes[0].key;
        assert.ok((await nodeSeen(page, root)).inView, `seed ${seed}: the root ${root} at the start`);
        await page.locator('#ScrollBox1').focus();
        for (let i = 0; i < 3; i++) {
          await page.keyboard.press('Control+Equal');
          assert.ok((await nodeSeen(page, root)).inView, `seed ${seed}: the root ${root} after ${i + 1} steps in`);
        }
        await page.keyboard.press('Control+0');
      }
      assert.deepEqual(problems, []);
    });
  }
});

describe('the tree as a screen reader reads it', () => {
  test('a tree of the seven keys with their places and marks, each item over its circle', async (t) => {
    const { page, problems } = await openPage({ viewport: { width: 1366, height: 768 } });
    const c = controls(page);
    await createFromList(page, SevenKeys);
    await c.action('Найти').check();
    await c.key.fill('60');
    for (let i = 0; i < 2; i++) await c.next.click();
    const tree = page.getByRole('tree', { name: 'Рисунок дерева' });
    const items = await tree.getByRole('treeitem').allTextContents();
    t.diagnostic(`the tree's items: ${JSON.stringify(items)}`);
    assert.deepEqual(items.map((item) => Number(item.split(',')[0])), [50, 30, 20, 40, 70, 60, 80]);
    assert.equal(items[0], '50, корень');
    assert.equal(items[1], '30, левый потомок 50');
    assert.match(items[4], /^70, правый потомок 50, посещён/);
    // Each item over its node's circle, where a finger exploring the screen finds it.
    const p = await picture(page);
    for (const [i, node] of [50, 30, 20, 40, 70, 60, 80].entries()) {
      const box = await tree.getByRole('treeitem').nth(i).boundingBox();
      const { x, y } = p.nodes.find((n) => n.key === node);
      const at = await onScreen(page, x, y);
      assert.ok(Math.abs(box.x + box.width / 2 - at.x) <= 1.5 && Math.abs(box.y + box.height / 2 - at.y) <= 1.5,
        `the item of ${node} at ${JSON.stringify(box)}, its circle at ${JSON.stringify(at)}`);
    }
    if (!inFirefox) {
      // The browser's own accessibility tree, as a screen reader gets it.
      const cdp = await page.context().newCDPSession(page);
      const { nodes } = await cdp.send('Accessibility.getFullAXTree');
      const named = (role) => nodes.filter((n) => n.role?.value === role).map((n) => n.name?.value);
      assert.deepEqual(named('tree'), ['Рисунок дерева']);
      assert.deepEqual(named('treeitem').map((name) => Number(name.split(',')[0])), [50, 30, 20, 40, 70, 60, 80]);
    }

    assert.deepEqual(problems, []);
  });

  test('a series\' first task by the keyboard alone, from the menu bar to the next task: each verdict heard, the ring\'s place the active descendant', async (t) => {
    const { page, problems } = await openPage({ viewport: { width: 1366, height: 768 } });
    // «Режим → Задания…» from the menu bar, the seed typed; then the ring moved by the arrows,
    // and answers by the keys.
    const heard = await listenToLiveRegions(page);
    const focused = () => page.evaluate(() => document.activeElement?.id);
    const pressUntil = async (key, id) => {
      for (let i = 0; i < 12 && (await focused()) !== id; i++) await page.keyboard.press(key);
      assert.equal(await focused(), id, `${key} to ${id}`);
    };
    // The page's window has the keyboard, as when the user has just opened it.
    await page.bringToFront();
    await page.evaluate(() => window.focus());
    await pressUntil('Tab', 'N1');
    await pressUntil('ArrowRight', 'N22');
    await page.keyboard.press('ArrowDown');
    await pressUntil('ArrowDown', 'N24');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('123456');
    await page.keyboard.press('Enter');
    await page.getByRole('dialog', { name: 'Задания' }).waitFor({ state: 'hidden' });
    assert.equal(await focused(), 'ScrollBox1', 'the picture keeps the keyboard');
    const active = () => page.locator('#ScrollBox1').evaluate((view) =>
      document.getElementById(view.getAttribute('aria-activedescendant'))?.textContent ?? '');
    const rings = [];
    for (const key of ['ArrowDown', 'ArrowRight', 'ArrowUp']) {
      await page.keyboard.press(key);
      rings.push(await active());
    }
    assert.ok(rings.every((ring) => /в рамке|^-?\d+,/.test(ring)), JSON.stringify(rings));
    assert.notEqual(rings[0], rings[1], 'the ring moved');
    const typeAnswer = async (key) => {
      await page.keyboard.type(String(key));
      await page.keyboard.press('Enter');
    };
    await typeAnswer(50); // wrong: -33 first, which the step then shows
    for (const key of FirstTaskVisits.slice(1)) await typeAnswer(key);
    assert.equal(await focused(), 'ScrollBox1');
    const said = await heard();
    t.diagnostic(`the ring's places: ${JSON.stringify(rings)}`);
    t.diagnostic(`heard: ${JSON.stringify(said)}`);
    assert.match(said[0], /^Задание 1 из \d+: выполните обход дерева в ширину/);
    assert.ok(said.some((s) => s.startsWith('Нет:')), 'the wrong answer heard');
    for (let step = 2; step <= FirstTaskVisits.length; step++)
      assert.ok(said.some((s) => s.startsWith('Верно!') && s.includes(` Шаг ${step} из 6`)), `the verdict of step ${step} heard`);
    // One Enter after the task's last answer starts the next, heard as it starts.
    await page.keyboard.press('Enter');
    const next = await heard();
    t.diagnostic(`heard after Enter: ${JSON.stringify(next)}`);
    assert.match(next[0], /^Задание 2 из 10: /);
    assert.deepEqual(problems, []);
  });
});

describe('answers from the tree\'s items', () => {
  test('a screen reader activates items, an empty place among them: insert 35 into 50 30 70 20 40, every answer right', async () => {
    const { page, problems } = await openPage({ viewport: { width: 1366, height: 768 } });
    const c = controls(page);
    await createFromList(page, '50 30 70 20 40');
    await menuItem(page, 'Режим', 'Тренировка');
    await c.action('Добавить').check();
    await c.key.fill('35');
    await c.next.click();
    const tree = page.getByRole('tree', { name: 'Рисунок дерева' });
    // A screen reader's activation is a click on the item itself, which no eye sees.
    const activate = (name) => tree.getByRole('treeitem', { name, exact: true }).dispatchEvent('click');
    for (const name of ['50, корень', '30, левый потомок 50', '40, правый потомок 30']) {
      await activate(name);
      assert.match(await page.locator('#Verdict').textContent(), /^Верно!/, name);
    }
    const places = await tree.getByRole('treeitem', { name: /^пустое место/ }).allTextContents();
    assert.deepEqual(places, ['пустое место: левый потомок 40', 'пустое место: правый потомок 40']);
    await activate('пустое место: левый потомок 40');
    assert.match(await page.locator('#Verdict').textContent(), /^Верно!/);
    assert.match(await page.locator('#Score').textContent(), /4 из 4$/);
    assert.deepEqual(await picture(page).then((p) => p.nodes.map((n) => n.key)), [50, 30, 20, 40, 35, 70]);
    assert.deepEqual(problems, []);
  });
});

describe('axe finds no fault in the new layouts', () => {
  const faults = (page) =>
    page.evaluate(async () => {
      const { violations } = await window.axe.run(document, { resultTypes: ['violations'] });
      return violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    });
  for (const screen of [Phone, Tablet, Projector]) {
    test(`${screen.name}: practice with its question and verdict, the controls folded and opened, the presentation view`, long(), async () => {
      const { page, problems } = await openPage({ viewport: screen.viewport, touch: screen.touch });
      await page.addScriptTag({ content: axeSource });
      await startSeries(page, 123456);
      await answerByKeys(page, -86);
      await page.waitForFunction(() => window.kronolis.picture().answerMarks.length > 0);
      assert.deepEqual(await faults(page), [], 'a verdict');
      if (screen === Phone) {
        await page.getByRole('button', { name: /Дерево и действие/ }).click();
        assert.deepEqual(await faults(page), [], 'the controls opened');
      }
      await menuItem(page, 'Вид', 'Показ на весь экран');
      assert.deepEqual(await faults(page), [], 'the presentation view');
      assert.deepEqual(problems, []);
    });
  }
});
