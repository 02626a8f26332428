// Practice: the student answers each step by tapping the picture or by the keyboard, is told
// whether it is right and why not, and sees the marks of the answer; a series of tasks from
// its seed, the same as the core's.

import { describe, test } from 'node:test';
import assert from 'node:assert/strict';

import fs from 'node:fs';
import { fileURLToPath } from 'node:url';

import { answerByKeys, controls, createFromList, inFirefox, listenToLiveRegions, menuItem, openPage, picture } from './browser.mjs';

const RightInk = [0, 110, 0];
const WrongInk = [190, 0, 0];

// The keys of the search tree made by inserting the keys in turn, in pre-order.
function preOrderOfInserting(keys) {
  const root = { key: keys[0] };
  for (const key of keys.slice(1)) {
    let node = root;
    for (;;) {
      const side = key < node.key ? 'left' : 'right';
      if (!node[side]) {
        node[side] = { key };
        break;
      }
      node = node[side];
    }
  }
  const out = [];
  const visit = (node) => {
    if (!node) return;
    out.push(node.key);
    visit(node.left);
    visit(node.right);
  };
  visit(root);
  return out;
}

// The practice drawn in the picture: its empty places offered, its focus ring and its marks.
const practiceDrawn = (page) =>
  page.evaluate(() => {
    const p = window.kronolis.picture();
    return { openPlaces: p.openPlaces, focusRing: p.focusRing, answerMarks: p.answerMarks };
  });

// Taps the picture's point (x, y) (its own pixels) with a finger, the view first scrolled to
// bring it to the middle when it is out of sight, as a user would drag it (and the page).
async function tapPicture(page, x, y) {
  const at = await page.evaluate(([px, py]) => {
    const view = document.getElementById('ScrollBox1');
    const box = () => document.getElementById('PaintBox1').getBoundingClientRect();
    const { frame } = window.kronolis.picture();
    const client = () => ({
      x: box().left + ((px - frame.x) * box().width) / frame.width,
      y: box().top + ((py - frame.y) * box().height) / frame.height,
    });
    const shown = view.getBoundingClientRect();
    const c = client();
    if (c.x < shown.left + 20 || c.x > shown.right - 20) view.scrollLeft += c.x - (shown.left + shown.right) / 2;
    if (c.y < shown.top + 20 || c.y > shown.bottom - 20) view.scrollTop += c.y - (shown.top + shown.bottom) / 2;
    // The page too, when the point is out of the window or under the phone's bar of buttons.
    const y = client().y;
    if (y < 60 || y > innerHeight - 120) window.scrollBy(0, y - innerHeight / 2);
    return client();
  }, [x, y]);
  await page.touchscreen.tap(at.x, at.y);
}

async function tapNode(page, key) {
  const node = (await picture(page)).nodes.find((n) => n.key === key);
  await tapPicture(page, node.x, node.y);
}

// The colours of the canvas's pixels in the square of the picture around (x, y), `half` picture
// pixels each way, as "r,g,b" strings.
const coloursAround = (page, x, y, half) =>
  page.evaluate(([px, py, h]) => {
    const canvas = document.getElementById('Picture');
    const box = document.getElementById('PaintBox1').getBoundingClientRect();
    const shown = canvas.getBoundingClientRect();
    const { frame } = window.kronolis.picture();
    const scale = box.width / frame.width;
    const ratio = canvas.width / shown.width;
    const left = Math.floor(((px - frame.x - h) * scale - (shown.left - box.left)) * ratio);
    const top = Math.floor(((py - frame.y - h) * scale - (shown.top - box.top)) * ratio);
    const size = Math.ceil(2 * h * scale * ratio);
    const data = canvas.getContext('2d').getImageData(left, top, size, size).data;
    const colours = new Set();
    for (let i = 0; i < data.length; i += 4) colours.add(`${data[i]},${data[i + 1]},${data[i + 2]}`);
    return Array.from(colours);
  }, [x, y, half]);

// How many of the points around the circle of radius r about (x, y) (picture pixels) are near
// the colour, of how many.
const colourAround = (page, x, y, r, colour) =>
  page.evaluate(([px, py, radius, [red, green, blue]]) => {
    const canvas = document.getElementById('Picture');
    const box = document.getElementById('PaintBox1').getBoundingClientRect();
    const shown = canvas.getBoundingClientRect();
    const { frame } = window.kronolis.picture();
    const scale = box.width / frame.width;
    const ratio = canvas.width / shown.width;
    const g = canvas.getContext('2d');
    let near = 0;
    const points = 120;
    for (let i = 0; i < points; i++) {
      const a = (2 * Math.PI * i) / points;
      const cx = Math.floor(((px - frame.x + radius * Math.cos(a)) * scale - (shown.left - box.left)) * ratio);
      const cy = Math.floor(((py - frame.y + radius * Math.sin(a)) * scale - (shown.top - box.top)) * ratio);
      const [r, g2, b] = g.getImageData(cx, cy, 1, 1).data;
      if (Math.abs(r - red) + Math.abs(g2 - green) + Math.abs(b - blue) < 120) near++;
    }
    return { near, points };
  }, [x, y, r, colour]);

// A node's circle, as the picture draws it.
const NodeRadius = 15;
const FocusInk = [26, 95, 180];

const panelText = (page, id) => page.locator(`#${id}`).textContent();

// «Режим → Задания…» with the seed typed and «Начать».
async function startSeries(page, seed) {
  await menuItem(page, 'Режим', 'Задания…');
  const dialog = page.getByRole('dialog', { name: 'Задания' });
  await dialog.getByRole('spinbutton', { name: 'Зерно (0–999999):' }).fill(String(seed));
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

describe('practice', () => {
  test('a phone: insert 35 into 50 30 70 20 40 answered by tapping, the wrong empty place told why and marked', { skip: inFirefox && 'needs a touch screen' }, async () => {
    const { page, problems } = await openPage({ viewport: { width: 375, height: 667 }, scale: 2, touch: true });
    const c = controls(page);
    await createFromList(page, '50 30 70 20 40');
    await menuItem(page, 'Режим', 'Тренировка');
    assert.equal(await page.locator('#N23').getAttribute('aria-checked'), 'true');
    assert.equal(await page.locator('#Explanations').isVisible(), true, 'practice opens the explanations');
    await c.action('Добавить').check();
    await c.key.fill('35');
    await c.next.click();
    assert.equal(await panelText(page, 'Question'), 'Какой узел поиск рассмотрит следующим?');
    assert.equal(await c.next.isDisabled(), true, '«Далее» waits for the answer');
    for (const [i, key] of [50, 30, 40].entries()) {
      await tapNode(page, key);
      assert.match(await panelText(page, 'Verdict'), /^Верно!/, `tapped ${key}`);
      assert.equal(await panelText(page, 'Score'), `Верных ответов: ${i + 1} из ${i + 1}`);
    }
    // Both empty links of 40, dashed circles: ink on part of the circle, paper between.
    const { openPlaces } = await practiceDrawn(page);
    assert.equal(openPlaces.length, 4, 'two empty places');
    for (const at of [0, 2]) {
      const { near, points } = await colourAround(page, openPlaces[at], openPlaces[at + 1], NodeRadius - 0.5, [0, 0, 0]);
      assert.ok(near > points / 4 && near < (points * 3) / 4, `dashed: ${near} of ${points} in ink`);
    }
    const [leftX, , rightX, rightY] = openPlaces;
    assert.ok(leftX < rightX);
    await tapPicture(page, rightX, rightY);
    const verdict = await panelText(page, 'Verdict');
    assert.match(verdict, /^Нет: .*35 < 40/);
    assert.match(await panelText(page, 'Score'), /3 из 4$/);
    assert.match(await page.locator('#StepSentence').textContent(), /^Нет: .*35 < 40.* Шаг 4 из 4\./, 'read out with its step');
    // The cross where the student tapped, the tick where 35 went.
    const { answerMarks } = await practiceDrawn(page);
    const wrong = answerMarks.find((mark) => !mark.right);
    const right = answerMarks.find((mark) => mark.right);
    assert.ok(wrong && right, JSON.stringify(answerMarks));
    assert.ok(wrong.x > right.x, 'the cross on the right place, the tick on the left one');
    const wrongColours = await coloursAround(page, wrong.x, wrong.y, 4);
    const rightColours = await coloursAround(page, right.x, right.y, 4);
    assert.ok(wrongColours.includes(String(WrongInk)), `cross: ${wrongColours}`);
    assert.ok(!wrongColours.includes(String(RightInk)));
    assert.ok(rightColours.includes(String(RightInk)), `tick: ${rightColours}`);
    assert.ok(!rightColours.includes(String(WrongInk)));
    assert.deepEqual(await picture(page).then((p) => p.nodes.map((n) => n.key)), [50, 30, 20, 40, 35, 70]);
    // Nothing of the page is wider than the phone's screen.
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 375);
    assert.deepEqual(problems, []);
  });

  test('a drag on the picture in practice moves it and answers nothing', { skip: inFirefox && 'needs a touch screen' }, async () => {
    const { page, problems } = await openPage({ viewport: { width: 375, height: 667 }, scale: 2, touch: true });
    const c = controls(page);
    await createFromList(page, '50 30 70 20 40');
    await menuItem(page, 'Режим', 'Тренировка');
    await c.action('Добавить').check();
    await c.key.fill('35');
    await c.next.click();
    const node = (await picture(page)).nodes.find((n) => n.key === 50);
    await tapPicture(page, node.x, node.y);
    const before = await page.locator('#ScrollBox1').evaluate((e) => e.scrollLeft);
    const box = await page.locator('#Picture').boundingBox();
    const cdp = await page.context().newCDPSession(page);
    const touch = (type, x) =>
      cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y: box.y + 60 }] });
    await touch('touchStart', box.x + 300);
    for (let x = 290; x >= 200; x -= 10) await touch('touchMove', box.x + x);
    await touch('touchEnd');
    assert.notEqual(await page.locator('#ScrollBox1').evaluate((e) => e.scrollLeft), before, 'dragged');
    assert.equal(await panelText(page, 'Score'), 'Верных ответов: 1 из 1', 'no answer from the drag');
    assert.deepEqual(problems, []);
  });

  test('series 123456 from «Задания…»: its first task is the level-order walk of -33 -86 50 6 -66 63, answered by keys', async () => {
    const { page, problems } = await openPage();
    const c = controls(page);
    await menuItem(page, 'Режим', 'Задания…');
    const dialog = page.getByRole('dialog', { name: 'Задания' });
    const seed = dialog.getByRole('spinbutton', { name: 'Зерно (0–999999):' });
    const drawn = Number(await seed.inputValue());
    assert.ok(Number.isInteger(drawn) && drawn >= 0 && drawn <= 999999, `a random seed: ${drawn}`);
    await seed.fill('123456');
    await dialog.getByRole('button', { name: 'Начать' }).click();
    await dialog.waitFor({ state: 'hidden' });
    await page.waitForFunction(() => document.getElementById('Task').textContent !== '');
    assert.equal(await panelText(page, 'Task'), 'Задание 1 из 10: выполните обход дерева в ширину · серия 123456');
    assert.equal(await page.locator('#N23').getAttribute('aria-checked'), 'true');
    assert.equal(await page.locator('#Explanations').isVisible(), true);
    assert.match(await panelText(page, 'ExplanationsTitle'), /Обход в ширину/);
    assert.deepEqual((await picture(page)).nodes.map((n) => n.key), [-33, -86, -66, 50, 6, 63], 'inserted -33 -86 50 6 -66 63');
    await page.waitForFunction(() => /series=123456/.test(location.hash)); // the lesson link carries the series
    assert.equal(await panelText(page, 'Question'), 'Какой узел обход посетит следующим?');

    await page.locator('#ScrollBox1').focus();
    await page.keyboard.type('-33');
    const ring = (await practiceDrawn(page)).focusRing;
    const root = (await picture(page)).nodes[0];
    assert.deepEqual([ring.x, ring.y], [root.x, root.y], 'typing -33 takes the ring to the root');
    const { near, points } = await colourAround(page, root.x, root.y, NodeRadius + 4.5, FocusInk);
    assert.ok(near > points / 4 && near < (points * 3) / 4, `a dashed ring in the focus ink: ${near} of ${points}`);
    await page.keyboard.press('Enter');
    assert.match(await panelText(page, 'Verdict'), /^Верно!/);
    await page.keyboard.type('50');
    await page.keyboard.press('Enter');
    assert.match(await panelText(page, 'Verdict'), /^Нет: /, '-86 comes before 50');
    // The arrows: from -86 right across its level to 50.
    await page.keyboard.type('-86');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('Enter');
    assert.match(await panelText(page, 'Verdict'), /^Верно!/);
    assert.equal(await panelText(page, 'Score'), 'Верных ответов: 2 из 3');
    assert.deepEqual(problems, []);
  });

  // The table the core's tests read: the first task of each seed, opened by a series' link.
  test('a seed handed out keeps its first task: tests/data/series.txt', async () => {
    const firsts = fs
      .readFileSync(fileURLToPath(new URL('../../tests/data/series.txt', import.meta.url)), 'utf8')
      .split('\n')
      .filter((line) => line && !line.startsWith('#'))
      .map((line) => {
        const [head, keys] = line.split(':');
        const [seed, task, operation, key] = head.trim().split(/\s+/);
        return { seed, task: Number(task), operation, key, keys: keys.trim().split(/\s+/).map(Number) };
      })
      .filter((row) => row.task === 1);
    assert.ok(firsts.length > 3);
    const { page, problems } = await openPage();
    for (const { seed, operation, key, keys } of firsts) {
      await page.evaluate((fragment) => (location.hash = fragment), `tree=&series=${seed}`);
      // The address follows the task shown: its action and key, and the series.
      const link = await page.waitForFunction((wanted) => {
        const parts = new URLSearchParams(location.hash.slice(1));
        return parts.get('series') === wanted && parts.has('op') && Object.fromEntries(parts);
      }, seed);
      const parts = await link.jsonValue();
      assert.deepEqual([parts.op, parts.key], [operation, key], `series ${seed}`);
      assert.deepEqual((await picture(page)).nodes.map((n) => n.key), preOrderOfInserting(keys), `series ${seed}`);
    }
    assert.deepEqual(problems, []);
  });

  // After a task's last answer, one press goes on to the next task, whichever the student uses.
  for (const { name, touch = false, goOn, toThePicture = false } of [
    { name: 'a click on «Далее»', goOn: (page) => controls(page).next.click() },
    { name: 'Enter on the picture', goOn: (page) => page.keyboard.press('Enter'), toThePicture: true },
    { name: '«Следующее задание» beside the verdict', goOn: (page) => page.getByRole('button', { name: 'Следующее задание' }).click(), toThePicture: true },
    { name: 'a tap on «Далее» on a phone', touch: true, goOn: (page) => controls(page).next.tap() },
  ]) {
    test(`one press after a task's last answer starts the next: ${name}`, { skip: touch && inFirefox && 'needs a touch screen' }, async () => {
      const { page, problems } = await openPage(touch ? { viewport: { width: 375, height: 667 }, scale: 2, touch } : {});
      await startSeries(page, 123456);
      const nextTask = page.locator('#NextTask');
      for (const key of FirstTaskVisits) {
        assert.equal(await nextTask.isVisible(), false, 'the task is not done yet');
        await answerByKeys(page, key);
        assert.match(await panelText(page, 'Verdict'), /^Верно!/, `answered ${key}`);
      }
      assert.equal(await nextTask.isVisible(), true);
      assert.equal(await nextTask.textContent(), 'Следующее задание');
      assert.equal(await controls(page).next.isEnabled(), true);
      assert.equal(await panelText(page, 'Task'), 'Задание 1 из 10: выполните обход дерева в ширину · серия 123456');
      await goOn(page);
      assert.match(await panelText(page, 'Task'), /^Задание 2 из 10: .+ · серия 123456$/);
      assert.notEqual(await panelText(page, 'Question'), '');
      assert.equal(await nextTask.isVisible(), false);
      if (toThePicture) assert.equal(await page.evaluate(() => document.activeElement.id), 'ScrollBox1', 'the next task is answered there');
      assert.deepEqual(problems, []);
    });
  }

  test('a screen reader hears each task as it starts and every verdict with its step, two right ones in a row too', async () => {
    const { page, problems } = await openPage();
    const heard = await listenToLiveRegions(page);
    // Practice switched on from the menu leaves the keyboard on the picture, not on the menu.
    await menuItem(page, 'Режим', 'Тренировка');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'ScrollBox1');
    await startSeries(page, 123456);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'ScrollBox1', 'a series started too');
    const question = 'Какой узел обход посетит следующим?';
    assert.deepEqual(await heard(), [`Задание 1 из 10: выполните обход дерева в ширину. ${question}`]);
    // Two right answers in a row, then a wrong one, then typing a key (which only moves the
    // focus ring) and the rest of the task.
    await answerByKeys(page, -33);
    await answerByKeys(page, -86);
    await answerByKeys(page, 6);
    const three = await heard();
    assert.equal(three.length, 3, three.join(' | '));
    // A right answer is said with why, unless why would name the next answer.
    const steps = /^Верно!.* Шаг 1 из (\d+)\. /.exec(three[0])?.[1];
    assert.ok(steps, three[0]);
    assert.ok(three[0].startsWith('Верно!') && three[0].endsWith(` Шаг 1 из ${steps}. ${question}`), three[0]);
    assert.ok(three[1].startsWith('Верно!') && three[1].endsWith(` Шаг 2 из ${steps}. ${question}`), three[1]);
    assert.ok(three[2].startsWith('Нет: ') && three[2].endsWith(` Шаг 3 из ${steps}. ${question}`), three[2]);
    await page.keyboard.type('-66');
    assert.deepEqual(await heard(), [], 'a focus ring moved is not a verdict');
    for (const key of FirstTaskVisits.slice(3)) await answerByKeys(page, key);
    const rest = await heard();
    assert.equal(rest.length, 3, rest.join(' | '));
    assert.ok(rest.every((text) => /^Верно!.* Шаг /.test(text)), rest.join(' | '));
    await controls(page).next.click();
    const [next, ...more] = await heard();
    assert.match(next, /^Задание 2 из 10: \S/);
    assert.ok(next.endsWith('?'), `the task's first question: ${next}`);
    assert.deepEqual(more, []);
    assert.deepEqual(problems, []);
  });

  test('a verdict names the mistake in the keys, a right answer says why, and the queue waits for the answer', async () => {
    const { page, problems } = await openPage();
    const c = controls(page);
    await createFromList(page, '50 30 20 40 35 38 70 60');
    await menuItem(page, 'Режим', 'Тренировка');
    await c.action('Найти').check();
    await c.key.fill('38');
    await c.next.click();
    for (const key of [50, 30]) await answerByKeys(page, key);
    assert.equal(
      await panelText(page, 'Verdict'),
      'Верно! Ищем 38: 38 < 50, значит, 38 может быть только в левом поддереве узла 50; переходим в него',
    );
    assert.equal(await panelText(page, 'Sentence'), '', 'the step shown would tell the next answer');
    await answerByKeys(page, 40);
    // 38 lies on the way, but the search goes down one level at a time.
    assert.equal(await panelText(page, 'Question'), 'Какой узел поиск рассмотрит следующим, или на каком пустом месте он кончится?');
    await answerByKeys(page, 38);
    assert.equal(
      await panelText(page, 'Verdict'),
      'Нет: поиск спускается на один уровень за шаг: за узлом 40 он рассматривает его потомка 35, а узел 38 лежит глубже',
    );
    // Level order: the queue's first key is the answer, so it shows only once answered.
    await menuItem(page, 'Действие', 'Обход в ширину');
    await c.next.click();
    await answerByKeys(page, 50);
    assert.equal(await panelText(page, 'Question'), 'Какой узел обход посетит следующим?');
    assert.equal(await panelText(page, 'Queue'), '');
    await answerByKeys(page, 20);
    assert.match(await panelText(page, 'Verdict'), /^Нет: так шёл бы обход в глубину/);
    assert.deepEqual(problems, []);
  });

  test('in English: the menu, the question and the verdict', async () => {
    const { page, problems } = await openPage({ locale: 'en-US' });
    await page.locator('#N1').click();
    await page.locator('#N12').click();
    await page.locator('#KeyList').fill('50 30 70 20 40');
    await page.getByRole('dialog').getByRole('button', { name: 'Create', exact: true }).click();
    await page.getByRole('menuitem', { name: 'Mode' }).click();
    await page.getByRole('menuitemcheckbox', { name: 'Practice' }).click();
    await page.locator('#RadioGroup1 input[value="2"]').check();
    await page.locator('#Edit1').fill('60');
    await page.locator('#Button3').click();
    assert.equal(await panelText(page, 'Question'), 'Which node does the search look at next?');
    await page.locator('#ScrollBox1').focus();
    await page.keyboard.type('30');
    await page.keyboard.press('Enter');
    assert.match(await panelText(page, 'Verdict'), /^No: /);
    // Ctrl+T turns practice off where the browser leaves it to the page.
    await page.keyboard.press('Control+t');
    assert.equal(await page.locator('#N23').getAttribute('aria-checked'), 'false');
    assert.deepEqual(problems, []);
  });
});
