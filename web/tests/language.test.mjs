// The page's language: Russian, the program's own, or English when the browser's languages put
// English before Russian; the switch between them mid-lesson; every text in English, from the
// desktop's translations, and every caption fitting its control in either language.

import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';

import {
  closeErrorBox, dataDir, downloaded, inFirefox, keysByColour, loadFile, long, openPage, pagePath, picture,
  serve, stepControls,
} from './browser.mjs';

const threeLevels = path.join(dataDir, 'examples/full-three-levels.btf'); // 50 30 70 20 40 60 80
const Locale = { ru: 'ru-RU', en: 'en-US' };

// The browser's languages, most wanted first, as its settings list them: Chromium takes one
// locale per context, a longer list through the DevTools protocol.
const acceptLanguages = (list) => async (page) => {
  const cdp = await page.context().newCDPSession(page);
  const userAgent = await page.evaluate(() => navigator.userAgent);
  await cdp.send('Emulation.setUserAgentOverride', { userAgent, acceptLanguage: list });
};

// Every text the page holds outside its scripts, the names screen readers read, the fields'
// values and the title, when they have Cyrillic letters; the texts in elements marked Russian
// (the switch's own name for Russian) are listed apart.
const cyrillicTexts = (page) =>
  page.evaluate(() => {
    const cyrillic = /[\u0400-\u04ff]/;
    const found = [];
    const markedRussian = [];
    const isRussian = (element) => element.closest('[lang]')?.lang === 'ru';
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node; (node = walker.nextNode()); ) {
      const element = node.parentElement;
      if (element.closest('script, style') || !cyrillic.test(node.data)) continue;
      (isRussian(element) ? markedRussian : found).push(node.data.trim());
    }
    for (const element of document.body.querySelectorAll('*')) {
      for (const attribute of ['aria-label', 'title', 'placeholder', 'alt'])
        if (cyrillic.test(element.getAttribute(attribute) ?? '')) found.push(`${attribute}: ${element.getAttribute(attribute)}`);
      if (/^(INPUT|TEXTAREA)$/.test(element.tagName) && cyrillic.test(element.value))
        found.push(`${element.id}: ${element.value.slice(0, 60)}`);
    }
    if (cyrillic.test(document.title)) found.push(`title: ${document.title}`);
    return { found, markedRussian };
  });

// The visible texts that do not fit: a text outside the box it stands in (a button's, with
// room on either side, a group's, a menu's, a window's, a scrolling list's: a box that scrolls
// down may be taller than it shows, never wider), or running over another control or text of
// the same window. A text's box is its line's, taller than its letters: it may reach 2 pixels
// into a control's box, as the pace caption reaches into the slider's in the window's geometry.
const textsThatDoNotFit = (page) =>
  page.evaluate(() => {
    const Frames = 'button, .group, dialog, .menu-items, #MainMenu1, #Languages, #Code, #Explanations, #Form1';
    const Layers = 'dialog, .menu-items, #Explanations';
    const Controls = 'button, input, textarea, #ScrollBox1';
    const shown = (element) =>
      element.checkVisibility({ visibilityProperty: true }) && !element.closest('.for-readers, datalist, script, style');
    const layerOf = (element) => element.closest(Layers) ?? document.body;
    const overlap = (a, b, by = 0.5) =>
      a.left < b.right - by && b.left < a.right - by && a.top < b.bottom - by && b.top < a.bottom - by;
    const inside = (r, box) =>
      r.left >= box.left - 0.5 && r.right <= box.right + 0.5 && r.top >= box.top - 0.5 && r.bottom <= box.bottom + 0.5;
    const innerBox = (frame) => {
      const r = frame.getBoundingClientRect();
      const left = r.left + frame.clientLeft;
      const top = r.top + frame.clientTop - frame.scrollTop;
      const scrollsDown = /auto|scroll/.test(getComputedStyle(frame).overflowY);
      const room = frame.tagName === 'BUTTON' ? 3 : 0;
      return {
        left: left + room,
        right: left + frame.clientWidth - room,
        top,
        bottom: top + (scrollsDown ? Math.max(frame.scrollHeight, frame.clientHeight) : frame.clientHeight),
      };
    };

    const texts = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node; (node = walker.nextNode()); ) {
      const element = node.parentElement;
      if (!node.data.trim() || !shown(element)) continue;
      const range = document.createRange();
      range.selectNodeContents(node);
      const box = range.getBoundingClientRect();
      if (box.width > 0) texts.push({ element, box, text: node.data.trim().slice(0, 50) });
    }
    const controls = Array.from(document.querySelectorAll(Controls)).filter(shown);
    const problems = [];
    for (const t of texts) {
      const frame = t.element.closest(Frames);
      if (frame && !inside(t.box, innerBox(frame))) problems.push(`"${t.text}" outside its ${frame.id || frame.className || frame.tagName}`);
      const layer = layerOf(t.element);
      for (const control of controls) {
        if (control.contains(t.element) || layerOf(control) !== layer) continue;
        if (overlap(t.box, control.getBoundingClientRect(), 2)) problems.push(`"${t.text}" over ${control.id || control.textContent}`);
      }
      for (const other of texts) {
        if (other === t || other.element.contains(t.element) || t.element.contains(other.element)) continue;
        if (layerOf(other.element) === layer && texts.indexOf(other) > texts.indexOf(t) && overlap(t.box, other.box))
          problems.push(`"${t.text}" over "${other.text}"`);
      }
    }
    return problems;
  });

describe('the language the page chooses', () => {
  const rows = [
    { name: 'English', setUp: { locale: 'en-US' }, language: 'en' },
    { name: 'Russian', setUp: { locale: 'ru-RU' }, language: 'ru' },
    { name: 'German alone', setUp: { locale: 'de-DE' }, language: 'ru' },
    { name: 'German, then English', setUp: { locale: 'de-DE', beforeLoad: acceptLanguages('de-DE,de,en') }, language: 'en', list: true },
    { name: 'Russian, then English', setUp: { locale: 'ru-RU', beforeLoad: acceptLanguages('ru-RU,en-US,en') }, language: 'ru', list: true },
  ];
  for (const row of rows) {
    const skip = row.list && inFirefox && 'a list of languages is set through Chromium\'s DevTools protocol';
    test(`the browser wants ${row.name}: the page speaks ${row.language === 'en' ? 'English' : 'Russian'}`, { skip }, async () => {
      const { page, problems } = await openPage(row.setUp);
      const english = row.language === 'en';
      assert.equal(await page.evaluate(() => document.documentElement.lang), row.language);
      assert.equal(await page.title(), english ? 'Kronolis' : 'Кронолис');
      assert.equal(await page.locator('#Button1').textContent(), english ? 'New' : 'Создать');
      const switchGroup = page.getByRole('navigation', { name: english ? 'Language' : 'Язык' });
      const pressed = switchGroup.locator('[aria-pressed="true"]');
      assert.equal(await pressed.textContent(), english ? 'English' : 'Русский');
      assert.deepEqual(problems, []);
    });
  }
  // The page stays hidden until it knows its language, which needs the core: without one it
  // must still show, in the language chosen last time, with the error.
  test('the core cannot start: the page shows the error box, in the language remembered', async () => {
    const { page, problems } = await openPage({
      beforeLoad: (p) =>
        p.context().addInitScript(() => {
          // Also run in the blank document before the page, where Firefox has no storage.
          if (location.protocol !== 'file:') return;
          localStorage.setItem('kronolis.language', 'en');
          WebAssembly.instantiate = WebAssembly.instantiateStreaming = () => Promise.reject(new Error('no wasm here'));
        }),
      ready: false,
    });
    await page.locator('#ErrorBox').waitFor();
    assert.match(await page.locator('#ErrorBoxText').textContent(), /no wasm here/);
    assert.equal(await page.locator('#Button1').textContent(), 'New');
    assert.equal(await page.locator('#Form1').isVisible(), true);
    assert.ok(problems.length > 0 && problems.every((p) => /no wasm here/.test(p)), problems.join('\n'));
  });
});

// The texts of the page as a user and a screen reader meet them: what it shows, the names
// read out, the fields' contents.
const allTexts = (page) =>
  page.evaluate(() => ({
    shown: document.body.innerText,
    names: Array.from(document.querySelectorAll('[aria-label]'), (e) => e.getAttribute('aria-label')),
    values: Array.from(document.querySelectorAll('input[type="text"], textarea'), (e) => e.value),
    spoken: document.getElementById('StepSentence').textContent,
    title: document.title,
  }));

// The lesson's state apart from its texts: the controls, the picture, the explanation's step.
async function lessonState(page) {
  const { auto, paceCaption, result, ...controls } = await stepControls(page);
  const step = await page.evaluate(() => ({
    numbers: document.getElementById('Progress').textContent.match(/\d+/g),
    line: Array.from(document.querySelectorAll('#Code li')).findIndex((l) => l.getAttribute('aria-current') === 'step'),
    scroll: [document.getElementById('ScrollBox1').scrollLeft, document.getElementById('ScrollBox1').scrollTop],
  }));
  return { controls, step, picture: await picture(page), colours: await keysByColour(page) };
}

describe('the language switch', () => {
  test('English mid-lesson by the keyboard: the step shown, the controls and the picture stay, the texts change; Russian again gives back every text', async () => {
    const { page, problems } = await openPage();
    await loadFile(page, threeLevels);
    await page.locator('#N7').click();
    await page.locator('#N8').click();
    await page.locator('#RadioGroup1 input[value="2"]').check(); // find
    await page.locator('#Edit1').pressSequentially('45');
    await runToTheEnd(page, { english: false });
    assert.equal(await page.locator('#Label2').textContent(), 'Искомый элемент не найден');
    const russian = await allTexts(page);
    const state = await lessonState(page);

    // After the window's controls, Tab reaches the switch: a group a screen reader names.
    await page.locator('#ScrollBox1').focus();
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Русский');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    const english = page.getByRole('navigation', { name: 'Language' }).getByRole('button', { name: 'English' });
    assert.equal(await english.evaluate((e) => e === document.activeElement), true, 'the focus stays on the switch');
    assert.equal(await english.getAttribute('aria-pressed'), 'true');

    assert.deepEqual(await lessonState(page), state);
    assert.equal(await page.locator('#Label2').textContent(), 'The key sought is not in the tree');
    assert.equal(await page.locator('#Progress').textContent(), `Step ${state.step.numbers[0]} of ${state.step.numbers[1]}`);
    assert.equal(await page.locator('#Button5').textContent(), 'Auto');
    assert.deepEqual((await cyrillicTexts(page)).found, []);

    // Stepping goes on from the same step, in English.
    await page.locator('#Button4').click();
    assert.equal(await page.locator('#Label2').textContent(), '');
    assert.match(await page.locator('#Sentence').textContent(), /^Find 45: 45 > 40/);
    await page.locator('#Button3').click();
    await page.locator('#Button3').click();
    assert.equal(await page.locator('#Label2').textContent(), 'The key sought is not in the tree');

    await page.getByRole('button', { name: 'Русский' }).click();
    assert.deepEqual(await allTexts(page), russian);
    assert.deepEqual(await lessonState(page), state);
    assert.deepEqual(problems, []);
  });

  test('switched while stepping automatically: it goes on, at its pace, with the captions of the language', async () => {
    const { page, problems } = await openPage();
    await loadFile(page, threeLevels);
    await page.locator('#RadioGroup1 input[value="3"]').check(); // walk
    await page.locator('#Button5').click();
    await page.locator('#TrackBar1').press('End'); // the slowest pace
    await page.getByRole('button', { name: 'English' }).click();
    assert.deepEqual(
      await page.evaluate(() => ['Button5', 'Label1'].map((id) => document.getElementById(id).textContent)),
      ['By hand', 'Time between steps'],
    );
    assert.equal(await page.locator('#TrackBar1').inputValue(), '1000');
    assert.equal(await page.locator('#Button3').isDisabled(), true);
    // The walk's line grows on the timer.
    await page.waitForFunction(() => document.getElementById('Edit2').value.trim() !== '');
    assert.deepEqual(problems, []);
  });

  const remembering = [
    { name: 'from disk', from: 'ru', to: 'en', url: async () => undefined },
    { name: 'over HTTP', from: 'en', to: 'ru', url: async () => (await serve(path.dirname(pagePath))) + path.basename(pagePath) },
    {
      name: 'with storage refused',
      from: 'ru',
      to: 'en',
      url: async () => undefined,
      refuse: true, // as a browser that keeps no site data: localStorage throws
    },
  ];
  for (const row of remembering) {
    test(`the choice is remembered for the next visit ${row.name}${row.refuse ? ', or simply not' : ''}`, async () => {
      const refuseStorage = () =>
        Object.defineProperty(window, 'localStorage', {
          get() {
            throw new DOMException('The user denied storage', 'SecurityError');
          },
        });
      const { page, context, problems } = await openPage({
        url: await row.url(),
        locale: Locale[row.from],
        beforeLoad: row.refuse ? (p) => p.context().addInitScript(refuseStorage) : undefined,
      });
      await page.locator(`#Languages [data-language="${row.to}"]`).click();
      assert.equal(await page.evaluate(() => document.documentElement.lang), row.to);
      const again = await context.newPage();
      await again.goto(page.url());
      await again.evaluate(() => window.kronolis.ready);
      assert.equal(await again.evaluate(() => document.documentElement.lang), row.refuse ? row.from : row.to);
      assert.deepEqual(problems, []);
    });
  }
});

// Steps the run to its end with the explanations open: each step's sentence, in English
// checked for Russian words; then the press after the last step, which shows the result message.
async function runToTheEnd(page, { english = true } = {}) {
  const sentences = [];
  for (let i = 0; i < 20 && (await page.locator('#Result').textContent()) === ''; i++) {
    await page.locator('#Button3').click();
    sentences.push(await page.locator('#Sentence').textContent());
    if (english) assert.doesNotMatch(await page.locator('#Explanations').innerText(), /[\u0400-\u04ff]/, `step ${i + 2}`);
  }
  await page.locator('#Button3').click();
  return sentences;
}

describe('the core speaks English', () => {
  const runs = [
    { action: 0, key: '40', sentence: 'Insert 40: 40 < 50, so 40 belongs in the left subtree of node 50: go left',
      result: 'An element with this key is already in the tree', message: 'An element with this key is already in the tree' },
    { action: 1, key: '45', sentence: 'Delete 45: 45 > 40, so 45 can only be in the right subtree of node 40, which is empty: 45 is not in the tree, and nothing is deleted',
      result: 'The element to delete is not in the tree', message: 'The element to delete is not in the tree' },
    { action: 1, key: '50', sentence: 'Key 40 moves into the node that held 50, and the old node 40, a leaf, is removed',
      result: 'Key 50 is deleted from the tree', message: '' },
    { action: 2, key: '45', sentence: 'The right subtree of node 40 is empty: 45 is not in the tree, and the search stops',
      result: 'The key sought is not in the tree', message: 'The key sought is not in the tree' },
    { action: 3, sentence: 'The left subtree of node 30 is done: visit node 30 and add its key to the walk',
      result: 'The walk is over: the keys are listed in ascending order', message: '' },
  ];
  for (const run of runs) {
    test(`action ${run.action}${run.key ? ` with ${run.key}` : ''}: every step explained in English, then "${run.result}"`, async () => {
      const { page, problems } = await openPage({ locale: 'en-US' });
      await loadFile(page, threeLevels);
      await page.locator('#N7').click();
      await page.locator('#N8').click();
      await page.locator(`#RadioGroup1 input[value="${run.action}"]`).check();
      if (run.key) {
        assert.equal(await page.locator('#Hint').textContent(), 'Type a key and press “Next”: the operation starts at the root');
        await page.locator('#Edit1').pressSequentially(run.key);
      }
      const sentences = await runToTheEnd(page);
      assert.ok(sentences.includes(run.sentence), sentences.join('\n'));
      assert.equal(await page.locator('#Result').textContent(), run.result);
      assert.equal(await page.locator('#Label2').textContent(), run.message);
      assert.deepEqual(problems, []);
    });
  }
});

// A help file's text, decoded here independently of the page's build: lines ended by CR LF or
// LF, no empty line after the last line end.
function helpText(name, encoding) {
  const lines = new TextDecoder(encoding).decode(fs.readFileSync(path.join(dataDir, name))).split(/\r?\n/);
  if (lines.at(-1) === '') lines.pop();
  return lines.join('\n');
}

describe('the English page', () => {
  test('"Help → Help" shows data/Readme.en.txt; in Russian, data/Readme.txt again', async () => {
    const { page, problems } = await openPage({ locale: 'en-US' });
    // "Help" names both the menu and its item, as in the desktop window.
    const openHelp = async (menu, item) => {
      await page.getByRole('menubar').getByRole('menuitem', { name: menu, exact: true }).first().click();
      await page.getByRole('menu').getByRole('menuitem', { name: item, exact: true }).first().click();
    };
    await openHelp('Help', 'Help');
    const help = page.getByRole('dialog', { name: 'Help' });
    assert.equal(await help.getByRole('textbox', { name: 'Help text' }).inputValue(), helpText('Readme.en.txt', 'utf-8'));
    await help.getByRole('button', { name: 'OK', exact: true }).click();
    await page.getByRole('button', { name: 'Русский' }).click();
    await openHelp('Справка', 'Помощь');
    const russian = page.getByRole('dialog', { name: 'Помощь' }).getByRole('textbox', { name: 'Текст справки' });
    assert.equal(await russian.inputValue(), helpText('Readme.txt', 'windows-1251'));
    assert.deepEqual(problems, []);
  });

  test('every text of the page has its English in the table; a saved tree is named in English', async () => {
    const { page, problems } = await openPage({ locale: 'en-US' });
    // A text, or a text's forms for one thing and for more.
    const missing = await page.evaluate(() => {
      const isEnglish = (english) =>
        typeof english === 'string' || (Array.isArray(english) && english.length === 2 && english.every((e) => typeof e === 'string'));
      return Object.entries(PageTexts)
        .filter(([, [context, russian]]) => context !== null && !isEnglish(EnglishTexts[context]?.[russian]))
        .map(([key]) => key);
    });
    assert.deepEqual(missing, []);
    await page.locator('#Button1').click();
    const saved = await downloaded(page, async () => {
      await page.locator('#N1').click();
      await page.locator('#N10').click();
    });
    assert.equal(saved.name, 'tree.btf');
    assert.deepEqual(problems, []);
  });
});

describe('every caption fits', () => {
  const rows = [
    { language: 'en', zoom: '100%', scale: 1, viewport: { width: 1400, height: 900 } },
    { language: 'en', zoom: '200%', scale: 2, viewport: { width: 683, height: 384 } },
    { language: 'ru', zoom: '100%', scale: 1, viewport: { width: 1400, height: 900 } },
    { language: 'ru', zoom: '200%', scale: 2, viewport: { width: 683, height: 384 } },
  ];
  for (const row of rows) {
    const english = row.language === 'en';
    test(`${english ? 'English' : 'Russian'} at ${row.zoom} zoom: in every state, menu and window${english ? ', not a Russian word but the switch\'s "Русский"' : ''}`, long(), async () => {
      const { page, problems } = await openPage({ locale: Locale[row.language], scale: row.scale, viewport: row.viewport });
      const check = async (state) => {
        assert.deepEqual(await textsThatDoNotFit(page), [], state);
        if (!english) return;
        const { found, markedRussian } = await cyrillicTexts(page);
        assert.deepEqual(found, [], state);
        assert.deepEqual(markedRussian, ['Русский'], state);
      };
      const menu = async (button, item) => {
        await page.locator(button).click();
        await page.locator(item).click();
      };
      await check('at the start');
      await loadFile(page, threeLevels);
      await menu('#N7', '#N8'); // the explanations
      await page.locator('#RadioGroup1 input[value="1"]').check(); // delete, the longest pseudocode
      await page.locator('#Edit1').pressSequentially('50');
      for (let i = 0; i < 3; i++) await page.locator('#Button3').click();
      await check('deleting 50');
      await page.locator('#RadioGroup1 input[value="2"]').check();
      await page.locator('#Edit1').fill('-45');
      await runToTheEnd(page, { english });
      await check('a result shown');
      await page.locator('#Button5').click();
      await check('stepping automatically');
      await page.locator('#Button5').click();
      for (const id of ['#N1', '#N7', '#N22', '#N2']) {
        await page.locator(id).click();
        await check(`menu ${id}`);
        await page.keyboard.press('Escape');
      }
      const windows = [
        { open: ['#N2', '#N3'], close: '#Form3Button1', name: 'help' },
        { open: ['#N2', '#N4'], close: '#Form2Button1', name: 'about' },
        { open: ['#N1', '#N11'], close: '#SavePicture .buttons button[value="cancel"]', name: 'saving the picture' },
        { open: ['#N22', '#N24'], close: '#Series .buttons button[value="cancel"]', name: 'a series of tasks' },
      ];
      for (const window of windows) {
        await menu(...window.open);
        await check(window.name);
        await page.locator(window.close).click();
      }
      await page.locator('#Edit1').fill('ab');
      await page.locator('#Button3').click();
      await page.locator('#ErrorBox').waitFor();
      await check('the error box');
      assert.equal(await closeErrorBox(page), "'ab' is not a valid integer value.");
      // A series of tasks: its task, question, verdict and score.
      await menu('#N22', '#N24');
      await page.locator('#SeriesSeed').fill('123456');
      await page.locator('#Series .buttons button[value="start"]').click();
      await page.locator('#Question:not(:empty)').waitFor(); // the window's close is handled
      await page.locator('#ScrollBox1').focus();
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('Enter');
      await page.locator('#Verdict:not(:empty)').waitFor();
      await check('a wrong answer in a series');
      assert.deepEqual(problems, []);
    });
  }
});
