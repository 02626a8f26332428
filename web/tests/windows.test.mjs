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

describe('the menus and the settings kept, as the main window has them', () => {
  // Each menu as a user and a screen reader meet it: its items in order, "-" for a separator,
  // each as `name role shortcut`; the operations' items of «Действие» as one "operations".
  const menusShown = (page) =>
    page.evaluate(() =>
      Array.from(document.querySelectorAll('#MainMenu1 > .menu > button'), (button) => {
        const rows = [];
        for (const child of document.getElementById(button.getAttribute('aria-controls')).children) {
          if (child.getAttribute('role') === 'separator') rows.push('-');
          else if (child.id.startsWith('NOperation')) rows.at(-1) !== 'operations' && rows.push('operations');
          else {
            const shown = child.querySelector('.shortcut')?.textContent ?? '';
            rows.push([child.id, child.getAttribute('role'), shown, child.getAttribute('aria-keyshortcuts') ?? ''].join(' ').trim());
          }
        }
        // The separators between the operations' groups are the action choice's.
        const items = rows.join(' | ').replace(/operations( \| - \| operations)+/, 'operations');
        return `${button.id} ${button.firstChild.textContent}: ${items}`;
      }),
    );
  // The desktop window's menus without its items a page has no use for: «Адрес страницы для
  // ссылок…» (a page's links are made on its own address) and «Выход».
  const Menus = {
    ru: [
      'N1 Файл: N12 menuitem | N13 menuitem | N5 menuitem | N10 menuitem | N11 menuitem | - | N14 menuitem | N26 menuitem | N15 menuitem | N16 menuitem | N25 menuitem',
      'N17 Правка: N18 menuitem Ctrl+Z Control+Z | N19 menuitem Ctrl+Shift+Z Control+Shift+Z',
      'N7 Вид: N8 menuitemcheckbox | N9 menuitemcheckbox | N20 menuitemcheckbox | NSmoothTransitions menuitemcheckbox | - | N28 menuitem',
      'N21 Действие: operations | - | NDeleteByPredecessor menuitemradio | NDeleteBySuccessor menuitemradio',
      'N22 Режим: N23 menuitemcheckbox Ctrl+T Control+T | N24 menuitem',
      'N2 Справка: N3 menuitem | N4 menuitem',
    ],
    en: ['N1 File:', 'N17 Edit:', 'N7 View:', 'N21 Action:', 'N22 Mode:', 'N2 Help:'],
  };

  test('the menu bar: the menus, their items in order and groups, kinds and shortcuts; its captions follow the language', async () => {
    const { page, problems } = await openPage();
    assert.deepEqual(await menusShown(page), Menus.ru);
    await page.locator('#Languages [data-language="en"]').click();
    const english = await menusShown(page);
    assert.deepEqual(english.map((menu) => menu.slice(0, menu.indexOf(':') + 1)), Menus.en);
    assert.deepEqual(english.map((menu) => menu.slice(menu.indexOf(':'))), Menus.ru.map((menu) => menu.slice(menu.indexOf(':'))));
    const c = controls(page);
    await c.menu('File').click();
    for (const name of ['Save tree…', 'Save picture…', 'Copy lesson link']) assert.equal(await c.menu(name).isVisible(), true, name);
    await page.keyboard.press('Escape');
    await c.menu('Mode').click();
    assert.equal(await page.getByRole('menuitemcheckbox', { name: 'Practice', exact: true }).isVisible(), true);
    assert.deepEqual(problems, []);
  });

  // What a visit shows of each setting: the states of the menu items and the panel, and the
  // picture's zoom (its size over the picture's own).
  const settingsShown = (page) =>
    page.evaluate(() => {
      const checked = (id) => document.getElementById(id).getAttribute('aria-checked') === 'true';
      const { width } = window.kronolis.picture();
      return {
        explanations: checked('N8') && !document.getElementById('Explanations').hidden,
        shapeMarks: checked('N9'),
        subtreeBounds: checked('N20'),
        deleteBySuccessor: checked('NDeleteBySuccessor') && !checked('NDeleteByPredecessor'),
        zoom: Math.round((document.getElementById('PaintBox1').offsetWidth / width) * 100) / 100,
        language: document.documentElement.lang,
      };
    });
  const visits = [
    { name: 'a first visit: each off, the zoom 1', stored: {},
      shown: { explanations: false, shapeMarks: false, subtreeBounds: false, deleteBySuccessor: false, zoom: 1, language: 'ru' } },
    { name: 'a visit after one that set each', stored: { explanations: '1', shapeMarks: '1', subtreeBounds: '1', deleteBySuccessor: '1', zoom: '2', language: 'en' },
      shown: { explanations: true, shapeMarks: true, subtreeBounds: true, deleteBySuccessor: true, zoom: 2, language: 'en' } },
    { name: 'a visit after one that set each off', stored: { explanations: '0', shapeMarks: '0', subtreeBounds: '0', deleteBySuccessor: '0', zoom: '1', language: 'ru' },
      shown: { explanations: false, shapeMarks: false, subtreeBounds: false, deleteBySuccessor: false, zoom: 1, language: 'ru' } },
  ];
  for (const visit of visits) {
    test(`the settings kept between visits, under the keys earlier visits stored them by: ${visit.name}`, async () => {
      const { page, problems } = await openPage({
        viewport: { width: 1366, height: 768 },
        beforeLoad: (p) =>
          p.context().addInitScript((stored) => {
            if (location.protocol !== 'file:') return; // not the blank document before the page
            for (const [name, value] of Object.entries(stored)) localStorage.setItem(`kronolis.${name}`, value);
          }, visit.stored),
      });
      assert.deepEqual(await settingsShown(page), visit.shown);
      assert.deepEqual(problems, []);
    });
  }
});
