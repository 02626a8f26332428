// Stepping through a run by its controls, with the picture's colours read from the canvas.

import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';

import {
  Colour, NewTreeControls, assertColoursMatchKinds, closeErrorBox, controls, dataDir,
  insertText, keysByColour, loadFile, nodeColour, openPage, picture, stepControls,
} from './browser.mjs';

const threeLevels = path.join(dataDir, 'examples/full-three-levels.btf'); // 50 30 70 20 40 60 80

// The picture of 50 30 70 20 40 60 80: a full tree of three levels, 825 x 449.
const Centres = {
  50: [412, 30], 30: [206, 100], 70: [618, 100],
  20: [103, 170], 40: [309, 170], 60: [515, 170], 80: [721, 170],
};

// Every node's colour on the canvas: the keys given are red or green, all others silver.
async function assertMarks(page, { red = [], green = [] }, when) {
  for (const [key, [x, y]] of Object.entries(Centres)) {
    const expected = red.includes(Number(key)) ? Colour.visited
      : green.includes(Number(key)) ? Colour.target : Colour.plain;
    assert.deepEqual(await nodeColour(page, { x, y }), expected, `${when}: node ${key}`);
  }
}

async function startRun(page, action, key) {
  const c = controls(page);
  await loadFile(page, threeLevels);
  await c.action(action).check();
  if (key !== undefined) await c.key.pressSequentially(key);
  return c;
}

describe('stepping by hand', () => {
  test('find 40 in 50 30 70 20 40 60 80: 50, 30 and 40 red, then 40 green; back to the start', async () => {
    const { page, problems } = await openPage();
    await loadFile(page, threeLevels);
    const p = await picture(page);
    assert.deepEqual([p.width, p.height], [825, 449]);
    assert.deepEqual(Object.fromEntries(p.nodes.map((n) => [n.key, [n.x, n.y]])), Centres);
    await assertMarks(page, {}, 'loaded');
    assert.deepEqual(await stepControls(page), NewTreeControls);

    const c = controls(page);
    await c.action('Найти').check();
    await c.key.pressSequentially('40');
    const forward = [{ red: [50] }, { red: [30] }, { red: [40] }, { green: [40] }];
    for (const [i, marks] of forward.entries()) {
      await c.next.click();
      await assertMarks(page, marks, `step ${i + 2}`);
    }
    // One more "Далее" shows the run's result message: finding 40 leaves none.
    await c.next.click();
    await assertMarks(page, { green: [40] }, 'after the last step');
    assert.equal((await stepControls(page)).result, '');

    for (const [i, marks] of [{ red: [40] }, { red: [30] }, { red: [50] }, {}].entries()) {
      await c.back.click();
      await assertMarks(page, marks, `back ${i + 1}`);
    }
    // The start step is the first: "Назад" goes no further.
    await c.back.click();
    await assertMarks(page, {}, 'back at the start');
    assert.deepEqual(problems, []);
  });

  test('finding a missing key ends with the message under the picture', async () => {
    const { page, problems } = await openPage();
    const c = await startRun(page, 'Найти', '45');
    for (const [i, marks] of [{ red: [50] }, { red: [30] }, { red: [40] }].entries()) {
      await c.next.click();
      await assertMarks(page, marks, `step ${i + 2}`);
      assert.equal((await stepControls(page)).result, '');
    }
    // The message shows with the press after the last step, whichever step that is.
    for (let press = 0; press < 3 && (await stepControls(page)).result === ''; press++)
      await c.next.click();
    assert.equal((await stepControls(page)).result, 'Искомый элемент не найден');
    await c.back.click();
    assert.equal((await stepControls(page)).result, '');
    assert.deepEqual(problems, []);
  });

  test('deleting 50, which has two children: the predecessor walk marks two nodes, 40 takes its place', async () => {
    const { page, problems } = await openPage();
    const c = await startRun(page, 'Удалить', '50');
    const seen = [];
    let before = '';
    for (let press = 0; press < 20; press++) {
      await c.next.click();
      const now = JSON.stringify(await picture(page));
      if (now === before) break; // the last step was shown already
      before = now;
      await assertColoursMatchKinds(page, `step ${press + 2}`);
      seen.push(await keysByColour(page));
    }
    // 50 is found at once, at the root.
    assert.deepEqual(seen[0], { plain: [30, 20, 40, 70, 60, 80], visited: [], target: [50] });
    assert.ok(seen.some((s) => s.visited.length === 2), `no step marks two nodes: ${JSON.stringify(seen)}`);
    const last = await picture(page);
    const root = last.nodes[0];
    assert.deepEqual([root.key, root.x, root.y], [40, 412, 30]);
    assert.deepEqual(last.nodes.map((n) => n.key).sort((a, b) => a - b), [20, 30, 40, 60, 70, 80]);
    assert.equal((await stepControls(page)).result, '');
    assert.deepEqual(problems, []);
  });

  test('the in-order walk lists the keys visited, and "Назад" takes the last one off', async () => {
    const { page, problems } = await openPage();
    const c = await startRun(page, 'Инфиксный обход');
    assert.equal((await stepControls(page)).key, null, 'the key field is off for a walk');
    const keys = [20, 30, 40, 50, 60, 70, 80];
    for (let n = 1; n <= keys.length; n++) {
      await c.next.click();
      assert.equal(await c.walkLine.inputValue(), keys.slice(0, n).map((k) => `${k}  `).join(''));
      const marks = await keysByColour(page);
      assert.deepEqual(marks.visited, [keys[n - 1]]);
    }
    for (let n = keys.length - 1; n >= 0; n--) {
      await c.back.click();
      assert.equal(await c.walkLine.inputValue(), keys.slice(0, n).map((k) => `${k}  `).join(''));
    }
    assert.deepEqual(problems, []);
  });

  test('the menu «Действие» and the radio buttons choose the same operations; the walk line is named after its walk', async () => {
    const { page, problems } = await openPage();
    const c = controls(page);
    await loadFile(page, threeLevels);
    const radiosChecked = () =>
      page.evaluate(() => Array.from(document.querySelectorAll('#RadioGroup1 input'), (r) => r.checked));
    const chosenInMenu = () =>
      page.evaluate(() =>
        Array.from(document.querySelectorAll('#N21Items [id^="NOperation"][aria-checked="true"]'), (item) => item.id));
    const caption = (id) => page.locator(id).textContent();
    const choose = async (name) => {
      await c.menu('Действие').click();
      await c.menu(name).click();
    };

    // A new operation: no radio button, its name over them, its walk's name over the line.
    await choose('Обход в ширину');
    assert.deepEqual(await radiosChecked(), [false, false, false, false]);
    assert.equal(await caption('#RadioGroup1Caption'), 'Обход в ширину');
    assert.deepEqual(await chosenInMenu(), ['NOperation6']);
    assert.equal(await caption('#Label3'), 'Результат обхода в ширину');
    assert.equal(await c.key.isDisabled(), true);
    const levelLine = page.getByRole('textbox', { name: 'Результат обхода в ширину' });
    for (let press = 0; press < 3; press++) await c.next.click();
    assert.equal(await levelLine.inputValue(), '50  30  70  ');
    await c.menu('Вид').click();
    await c.menu('Пояснения').click();
    assert.equal(await caption('#ExplanationsTitle'), 'Пояснения — Обход в ширину');
    assert.equal(await caption('#Queue'), 'Очередь: 20 40 60 80');

    // A radio button: the group's own caption, the menu's item of it checked.
    await c.action('Инфиксный обход').check();
    assert.equal(await caption('#RadioGroup1Caption'), 'Действие');
    assert.deepEqual(await chosenInMenu(), ['NOperation3']);
    assert.equal(await caption('#Label3'), 'Результат инфиксного обхода');
    assert.equal(await c.walkLine.inputValue(), '');

    // One of the four from the menu checks its radio button.
    await choose('Удалить');
    assert.deepEqual(await radiosChecked(), [false, true, false, false]);
    assert.equal(await c.key.isDisabled(), false);

    // Ctrl+Alt+5, typed in the key field: the pre-order walk.
    await c.key.focus();
    await page.keyboard.press('Control+Alt+5');
    assert.deepEqual(await chosenInMenu(), ['NOperation4']);
    assert.deepEqual(await radiosChecked(), [false, false, false, false]);
    assert.equal(await caption('#Label3'), 'Результат прямого обхода');
    assert.equal(await caption('#ExplanationsTitle'), 'Пояснения — Прямой обход');

    // Ctrl+Alt+0, the successor of a key: the key field takes it.
    await page.keyboard.press('Control+Alt+0');
    assert.equal(await caption('#RadioGroup1Caption'), 'Следующий ключ');
    await c.key.pressSequentially('45');
    for (let press = 0; press < 4; press++) await c.next.click();
    await assertMarks(page, { green: [50] }, 'the successor of 45');
    assert.equal(await caption('#Result'), 'Преемник 45: 50');
    assert.deepEqual(problems, []);
  });

  test('«Удалять с заменой на преемника» is remembered; deleting 50 then moves 60 up', async () => {
    const { page, problems } = await openPage();
    const c = controls(page);
    await c.menu('Действие').click();
    assert.equal(await c.menu('Удалять с заменой на предшественника').getAttribute('aria-checked'), 'true');
    await c.menu('Удалять с заменой на преемника').click();
    await page.reload();
    await page.evaluate(() => window.kronolis.ready);
    await c.menu('Действие').click();
    assert.equal(await c.menu('Удалять с заменой на преемника').getAttribute('aria-checked'), 'true');
    await page.keyboard.press('Escape');
    await loadFile(page, path.join(dataDir, 'examples/delete-predecessor-with-left-child.btf'));
    await c.action('Удалить').check();
    await c.key.pressSequentially('50');
    for (let press = 0; press < 6; press++) await c.next.click();
    const keys = (await picture(page)).nodes.map((node) => node.key);
    assert.deepEqual(keys, [60, 30, 20, 40, 35, 38, 70]);
    assert.deepEqual(problems, []);
  });

  test('a key that is not a number stops "Далее" with the error box; nothing is run', async () => {
    const { page, problems } = await openPage();
    const c = await startRun(page, 'Добавить', '4x');
    await c.next.click();
    assert.equal(await closeErrorBox(page), "'4x' is not a valid integer value.");
    await assertMarks(page, {}, 'after the error');
    assert.deepEqual(problems, []);
  });
});

describe('the key field', () => {
  // What the field holds after each way of putting text in, from the text it held.
  const cases = [
    { name: 'typing stops at two characters', from: '', type: '123', holds: '12' },
    { name: 'three when the first is a minus', from: '', type: '-123', holds: '-12' },
    { name: 'a minus later is a character like others', from: '', type: '1-2', holds: '1-' },
    { name: 'an inserted text that keeps the rule is taken whole', from: '', insert: '-12', holds: '-12' },
    { name: 'one that breaks it is not taken at all', from: '', insert: '123', holds: '' },
    { name: 'inserted after text, judged with it', from: '1', insert: '99', holds: '1' },
    { name: 'inserted over a selection', from: '12', select: true, insert: '-99', holds: '-99' },
    { name: 'taking the minus away leaves two characters', from: '-12', home: true, del: true, holds: '12' },
  ];
  for (const row of cases) {
    test(row.name, async () => {
      const { page, problems } = await openPage();
      const c = await startRun(page, 'Найти', row.from);
      if (row.select) await c.key.selectText();
      if (row.home) await c.key.press('Home');
      if (row.del) await c.key.press('Delete');
      if (row.type) await c.key.pressSequentially(row.type);
      if (row.insert) await insertText(page, row.insert);
      assert.equal(await c.key.inputValue(), row.holds);
      // The core has the text the field shows: "Далее" runs with it, or names it in its error.
      await c.next.click();
      const error = (await page.getByRole('alertdialog').isVisible()) ? await closeErrorBox(page) : '';
      assert.equal(error, /^-?[0-9]+$/.test(row.holds) ? '' : `'${row.holds}' is not a valid integer value.`);
      assert.deepEqual(problems, []);
    });
  }

  test('a real paste from the clipboard is taken whole, or not at all', async () => {
    const { page, problems, context } = await openPage();
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    const c = await startRun(page, 'Найти', '');
    for (const [clip, holds] of [['-40', '-40'], ['404', '-40']]) {
      await page.evaluate((text) => navigator.clipboard.writeText(text), clip);
      await c.key.selectText();
      await c.key.press('Control+V');
      assert.equal(await c.key.inputValue(), holds, `pasting ${clip}`);
    }
    assert.deepEqual(problems, []);
  });
});

describe('automatic stepping', () => {
  test('"Авто" steps on the timer to the target, "По шагам" hands the steps back', async () => {
    const { page, problems } = await openPage();
    const c = await startRun(page, 'Найти', '40');
    await c.auto.click();
    assert.deepEqual(await stepControls(page), {
      ...NewTreeControls, chosen: 2, key: '40', auto: 'По шагам', slider: true,
      paceCaption: 'Время между шагами',
    });
    // 100 ms a step: 40 turns green within a second or so.
    await page.waitForFunction(() => {
      const nodes = window.kronolis.picture().nodes;
      return nodes.some((key, i) => i % 6 === 0 && key === 40 && nodes[i + 1] === 3);
    }, null, { timeout: 5000 });
    await assertMarks(page, { green: [40] }, 'reached by the timer');
    await c.auto.click();
    assert.deepEqual(await stepControls(page), {
      ...NewTreeControls, chosen: 2, key: '40', next: true, back: true, auto: 'Авто',
    });
    await c.back.click();
    await assertMarks(page, { red: [40] }, 'one step back by hand');
    assert.deepEqual(problems, []);
  });

  test('the slider sets the time between steps: arrows by 1 ms, page keys by 2, 100 to 1000', async () => {
    const { page, problems } = await openPage();
    const c = await startRun(page, 'Найти', '40');
    await c.auto.click();
    const moves = [['End', 1000], ['PageUp', 1000], ['PageDown', 998], ['ArrowLeft', 997], ['Home', 100], ['ArrowLeft', 100]];
    for (const [key, value] of moves) {
      await c.pace.press(key);
      assert.equal(Number(await c.pace.inputValue()), value, key);
    }
    // At 1000 ms, the first step of a run waits a second. Choosing an action ends automatic
    // stepping and shows the tree unmarked; the pace stays.
    await c.pace.press('End');
    await c.action('Добавить').check();
    await c.action('Найти').check();
    assert.deepEqual(await keysByColour(page), { plain: [50, 30, 20, 40, 70, 60, 80], visited: [], target: [] });
    await c.auto.click();
    assert.equal(Number(await c.pace.inputValue()), 1000);
    const t0 = Date.now();
    await page.waitForFunction(() => window.kronolis.picture().nodes[1] === 2, null, { timeout: 5000 });
    assert.ok(Date.now() - t0 > 700, 'the first step came too soon for 1000 ms');
    assert.deepEqual(problems, []);
  });

  test('a key that is not a number ends automatic stepping before the error shows', async () => {
    const { page, problems } = await openPage();
    const c = await startRun(page, 'Найти', '-');
    await c.auto.click();
    assert.equal(await closeErrorBox(page), "'-' is not a valid integer value.");
    const state = await stepControls(page);
    assert.deepEqual([state.auto, state.slider, state.next], ['Авто', false, true]);
    assert.deepEqual(problems, []);
  });
});
