// The menus, the help and about windows, the explanations panel, and the keyboard alone.

import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';

import { controls, dataDir, loadFile, openPage } from './browser.mjs';

const threeLevels = path.join(dataDir, 'examples/full-three-levels.btf'); // 50 30 70 20 40 60 80

// The help file's lines, decoded here independently of the page's build: Windows-1251, lines
// ended by CR LF or LF, no empty line after the last line end.
function helpLines() {
  const text = new TextDecoder('windows-1251').decode(fs.readFileSync(path.join(dataDir, 'Readme.txt')));
  const lines = text.split(/\r?\n/);
  if (lines.at(-1) === '') lines.pop();
  return lines;
}

describe('the help and about windows', () => {
  test('"Справка → Помощь" shows data/Readme.txt, line for line; "OK" and Escape close it', async () => {
    const { page, problems } = await openPage();
    const c = controls(page);
    await c.menu('Справка').click();
    await c.menu('Помощь').click();
    const help = page.getByRole('dialog', { name: 'Помощь' });
    await help.waitFor();
    assert.equal(await help.getByRole('textbox', { name: 'Текст справки' }).inputValue(), helpLines().join('\n'));
    // Its button, "OK" in Latin letters, comes first.
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'OK');
    await page.keyboard.press('Escape');
    await help.waitFor({ state: 'hidden' });
    await c.menu('Справка').click();
    await c.menu('Помощь').click();
    await help.getByRole('button', { name: 'OK', exact: true }).click();
    await help.waitFor({ state: 'hidden' });
    assert.deepEqual(problems, []);
  });

  test('"Справка → О программе": the title in bold with its blank, "ОК" in Cyrillic letters', async () => {
    const { page, problems } = await openPage();
    const c = controls(page);
    await c.menu('Справка').click();
    await c.menu('О программе').click();
    const about = page.getByRole('dialog', { name: 'О программе' });
    await about.waitFor();
    const title = about.locator('#StaticText1');
    assert.equal(await title.textContent(), 'Кронолис ');
    assert.equal(await title.evaluate((e) => getComputedStyle(e).fontWeight), '700');
    await about.getByRole('button', { name: 'ОК', exact: true }).click();
    await about.waitFor({ state: 'hidden' });
    assert.deepEqual(problems, []);
  });
});

describe('the explanations panel', () => {
  test('follows every step: the step number, the line carried out, the sentence, read aloud, the interval', async () => {
    const { page, context, problems } = await openPage();
    const c = controls(page);
    await loadFile(page, threeLevels);
    await c.menu('Вид').click();
    await c.menu('Пояснения').click();
    const panel = page.getByRole('complementary', { name: 'Пояснения' });
    await panel.waitFor();
    await c.action('Найти').check();
    await c.key.pressSequentially('40');
    const shown = () =>
      page.evaluate(() => ({
        progress: document.getElementById('Progress').textContent,
        line: Array.from(document.querySelectorAll('#Code li')).findIndex((l) => l.getAttribute('aria-current') === 'step'),
        sentence: document.getElementById('Sentence').textContent,
        result: document.getElementById('Result').textContent,
        spoken: document.getElementById('StepSentence').textContent,
        interval: document.getElementById('Interval').textContent,
      }));
    const steps = [];
    for (let i = 0; i < 4; i++) {
      await c.next.click();
      steps.push(await shown());
    }
    const numbers = steps.map((s) => Number(/Шаг (\d+) из (\d+)/.exec(s.progress)?.[1]));
    assert.deepEqual(numbers, numbers.map((_, i) => numbers[0] + i), `step numbers ${numbers}`);
    for (const s of steps) {
      assert.notEqual(s.sentence, '');
      // With the last step, the run's result is read out too.
      assert.equal(s.spoken, s.result ? `${s.sentence}. ${s.result}` : s.sentence);
      assert.ok(s.line >= 0, `no line marked at ${s.progress}`);
    }
    // The comparisons with 50 and with 30 go different ways: different sentences and lines.
    assert.notEqual(steps[0].sentence, steps[1].sentence);
    assert.ok(steps[0].sentence.includes('50') && steps[1].sentence.includes('30'));
    assert.notEqual(steps[0].line, steps[1].line);
    // Each subtree on the way holds a narrower interval of keys.
    assert.deepEqual(steps.map((s) => s.interval), [
      'Поддерево узла 50: ключи из интервала (−∞; +∞)',
      'Поддерево узла 30: ключи из интервала (−∞; 50)',
      'Поддерево узла 40: ключи из интервала (30; 50)',
      'Поддерево узла 40: ключи из интервала (30; 50)',
    ]);
    await c.back.click();
    assert.deepEqual(await shown(), steps[2]);
    assert.equal(await page.locator('#StepSentence').getAttribute('aria-live'), 'polite');

    // The panel is remembered: it opens with the page next time.
    const again = await context.newPage();
    await again.goto(page.url());
    await again.evaluate(() => window.kronolis.ready);
    assert.equal(await again.getByRole('complementary', { name: 'Пояснения' }).isVisible(), true);
    assert.deepEqual(problems, []);
  });
});

describe('the keyboard alone', () => {
  test('Tab visits the controls as the eye reads them; a step is run with keys only', async () => {
    const { page, problems } = await openPage();
    const focusedId = () =>
      page.evaluate(() => {
        const e = document.activeElement;
        return e.type === 'radio' ? `radio ${e.value}` : e.id;
      });
    const tabOrder = async (count) => {
      const ids = [];
      for (let i = 0; i < count; i++) {
        await page.keyboard.press('Tab');
        ids.push(await focusedId());
      }
      return ids;
    };
    // At start only the menu, "Создать", "Загрузить", the check box and the picture take it.
    assert.deepEqual(await tabOrder(5), ['N1', 'Button1', 'Button2', 'CheckBox1', 'ScrollBox1']);
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focusedId(), 'Button1');
    await page.keyboard.press('Enter'); // "Создать"
    // The action choice; arrows choose within it.
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    assert.equal(await focusedId(), 'radio 0');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focusedId(), 'radio 1');
    await page.keyboard.press('Space');
    await page.keyboard.press('Tab');
    assert.equal(await focusedId(), 'Edit1');
    await page.keyboard.type('7');
    // Shift+Tab back over the step buttons, which the keyboard meets as they stand: «Назад»,
    // «Авто», «Далее», just before the action choice.
    const back = [];
    for (let i = 0; i < 4; i++) {
      await page.keyboard.press('Shift+Tab');
      back.push(await focusedId());
    }
    assert.deepEqual(back, ['radio 1', 'Button3', 'Button5', 'Button4']);
    const boxes = await page.evaluate(() => ['Button4', 'Button5', 'Button3'].map((id) => document.getElementById(id).getBoundingClientRect().left));
    assert.ok(boxes[0] < boxes[1] && boxes[1] < boxes[2], `left to right: ${boxes}`);
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    assert.equal(await focusedId(), 'Button3');
    await page.keyboard.press('Enter'); // deleting 7 from an empty tree: its one step
    await page.keyboard.press('Enter');
    assert.equal(await page.locator('#Label2').textContent(), 'Удаляемый элемент в дереве не содержится');
    assert.deepEqual(problems, []);
  });

  test('the menu bar: arrows move between menus and items, Escape closes, Enter chooses', async () => {
    const { page, problems } = await openPage();
    await page.keyboard.press('Tab');
    // An item's caption, without the shortcut written beside it.
    const focused = () => page.evaluate(() => document.activeElement.firstChild.textContent);
    assert.equal(await focused(), 'Файл');
    await page.keyboard.press('ArrowRight');
    assert.equal(await focused(), 'Правка');
    await page.keyboard.press('ArrowDown'); // an item not to be done yet is still reached
    assert.equal(await focused(), 'Отменить');
    await page.keyboard.press('ArrowRight');
    assert.equal(await focused(), 'Пояснения');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(), 'Метки не только цветом');
    await page.keyboard.press('ArrowRight');
    assert.equal(await focused(), 'Добавить');
    await page.keyboard.press('ArrowUp'); // past the separator, to the last item
    assert.equal(await focused(), 'Удалять с заменой на преемника');
    await page.keyboard.press('ArrowRight');
    assert.equal(await focused(), 'Тренировка');
    await page.keyboard.press('ArrowRight');
    assert.equal(await focused(), 'Помощь');
    await page.keyboard.press('Escape');
    assert.equal(await focused(), 'Справка');
    assert.equal(await page.locator('#N2Items').isVisible(), false);
    await page.keyboard.press('Enter');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter'); // "О программе"
    await page.getByRole('dialog', { name: 'О программе' }).waitFor();
    await page.keyboard.press('Enter'); // its "ОК" has the focus
    await page.getByRole('dialog', { name: 'О программе' }).waitFor({ state: 'hidden' });
    assert.equal(await focused(), 'Справка');
    assert.deepEqual(problems, []);
  });
});
