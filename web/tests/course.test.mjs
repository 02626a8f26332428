// A series for a course site: the package's page, in a frame of a course site's page that
// provides the SCORM 1.2 API (scorm-again, an implementation of the site's side), starts its
// series at once and reports it; left mid-way, it comes back at the same task; anywhere else it
// calls nothing.

import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { controls, downloaded, openPage, pagePath, scratch, serve } from './browser.mjs';

const require = createRequire(import.meta.url);
const scormAgain = fs.readFileSync(require.resolve('scorm-again/scorm12/min'), 'utf8');

// The entries of a .zip whose entries are stored, read from its central directory; each local
// header must agree with it.
function readZip(bytes) {
  const end = bytes.length - 22;
  assert.equal(bytes.readUInt32LE(end), 0x06054b50, 'the end record closes the archive');
  const entries = new Map();
  let at = bytes.readUInt32LE(end + 16);
  for (let i = 0; i < bytes.readUInt16LE(end + 10); i++) {
    assert.equal(bytes.readUInt32LE(at), 0x02014b50);
    assert.equal(bytes.readUInt16LE(at + 10), 0, 'stored');
    const size = bytes.readUInt32LE(at + 20);
    const nameLength = bytes.readUInt16LE(at + 28);
    const name = bytes.toString('utf8', at + 46, at + 46 + nameLength);
    const local = bytes.readUInt32LE(at + 42);
    assert.equal(bytes.readUInt32LE(local), 0x04034b50);
    assert.equal(bytes.toString('latin1', local + 30, local + 30 + nameLength), name);
    const data = local + 30 + nameLength + bytes.readUInt16LE(local + 28);
    entries.set(name, bytes.subarray(data, data + size).toString('utf8'));
    at += 46 + nameLength + bytes.readUInt16LE(at + 30) + bytes.readUInt16LE(at + 32);
  }
  return entries;
}

// «Файл → Сохранить задания для курса…» on the page: the package it downloads, read back.
async function savePackage(series) {
  const { page, problems } = await openPage();
  const c = controls(page);
  await c.menu('Файл').click();
  await c.menu('Сохранить задания для курса…').click();
  const dialog = page.getByRole('dialog', { name: 'Задания для курса' });
  await dialog.getByRole('spinbutton', { name: 'Зерно (0–999999):' }).fill(String(series.seed));
  await dialog.getByRole('spinbutton', { name: 'Заданий (1–30):' }).fill(String(series.tasks));
  await dialog.getByRole('spinbutton', { name: /^Зачёт от/ }).fill(String(series.passMark));
  const saved = await downloaded(page, () => dialog.getByRole('button', { name: 'Сохранить…' }).click());
  assert.deepEqual(problems, []);
  return { name: saved.name, entries: readZip(saved.bytes) };
}

const Series = { seed: 2024, tasks: 3, passMark: 70 };
let packaged = null;
const packagePage = async () => (packaged ??= await savePackage(Series)).entries.get('kronolis.html');

// A course site's page: the API of scorm-again, as a site gives it to a SCO, every call to it
// recorded in `calls`; the site's data kept from an earlier attempt (`#` + JSON) loaded first.
const SitePage = `<!DOCTYPE html>
<html lang="ru"><head><meta charset="utf-8"><title>Курс</title>
<script>${scormAgain.replace(/<\/script/gi, '<\\/script')}</script>
<script>
  window.calls = [];
  const api = new Scorm12API({ logLevel: 5 });
  const kept = location.hash.slice(1);
  if (kept) api.loadFromJSON(JSON.parse(decodeURIComponent(kept)));
  window.API = {};
  for (const name of ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit',
    'LMSGetLastError', 'LMSGetErrorString', 'LMSGetDiagnostic']) {
    window.API[name] = (...args) => {
      const result = api[name](...args);
      calls.push([name, ...args, String(result)]);
      return result;
    };
  }
  window.siteData = () => ({
    raw: api.cmi.core.score.raw,
    status: api.cmi.core.lesson_status,
    // Write-only to a SCO: the site reads what it stores.
    interactions: api.cmi.interactions.childArray.map((i) => [i._id, i._result, i._student_response]),
    suspend: api.cmi.suspend_data,
  });
</script></head>
<body><iframe id="Activity" src="lesson.html" title="Задания" style="width:1300px;height:850px;border:0"></iframe></body></html>`;

async function openSite(series, kept = null) {
  const folder = scratch(`course-${Math.random().toString(36).slice(2)}`);
  fs.mkdirSync(folder, { recursive: true });
  fs.writeFileSync(path.join(folder, 'site.html'), SitePage);
  fs.writeFileSync(path.join(folder, 'lesson.html'), series ? await packagePage() : fs.readFileSync(pagePath));
  const base = await serve(folder);
  const opened = await openPage({ url: base + 'site.html' + (kept ? '#' + encodeURIComponent(JSON.stringify(kept)) : ''), viewport: { width: 1400, height: 950 }, ready: false });
  const frame = opened.page.frameLocator('#Activity');
  const inFrame = opened.page.frames().find((f) => f.url().endsWith('lesson.html'));
  await inFrame.evaluate(() => window.kronolis.ready);
  return { ...opened, frame, inFrame };
}

const calls = (page) => page.evaluate(() => window.calls);
const setValues = (recorded) => recorded.filter(([name]) => name === 'LMSSetValue').map(([, element, value]) => [element, value]);

// Answers every question with the root's place (the arrow to the first place where no focus
// ring is shown yet, else the ring kept on the root, then Enter), and goes on with «Далее» after
// each run, until `tasks` tasks are done or the series ends.
async function answerWithTheRoot(page, inFrame, frame, tasks = Infinity) {
  let done = 0;
  for (let guard = 0; guard < 500; guard++) {
    const state = await inFrame.evaluate(() => ({
      question: document.getElementById('Question').textContent,
      task: document.getElementById('Task').textContent,
      next: !document.getElementById('Button3').disabled,
    }));
    if (/закончена/.test(state.task) || done >= tasks) return state.task;
    if (state.question) {
      await frame.locator('#ScrollBox1').focus();
      if (!(await inFrame.evaluate(() => window.kronolis.picture().focusRing))) await page.keyboard.press('ArrowRight');
      await page.keyboard.press('Enter');
    } else {
      assert.ok(state.next, `«Далее» goes on: ${JSON.stringify(state)}`);
      const before = state.task;
      await frame.locator('#Button3').click();
      if ((await inFrame.locator('#Task').textContent()) !== before) done++;
    }
  }
  assert.fail('the series did not end');
}

describe('a series in a course site', () => {
  test('«Сохранить задания для курса…» downloads the package: the manifest and the page with the series', async () => {
    packaged = await savePackage(Series);
    assert.equal(packaged.name, 'задания-2024.zip');
    assert.deepEqual([...packaged.entries.keys()], ['imsmanifest.xml', 'kronolis.html']);
    const manifest = packaged.entries.get('imsmanifest.xml');
    assert.match(manifest, /<adlcp:masteryscore>70<\/adlcp:masteryscore>/);
    assert.match(manifest, /<title>Кронолис: задания по деревьям поиска \(серия 2024, заданий: 3\)<\/title>/);
    assert.match(manifest, /adlcp:scormtype="sco" href="kronolis.html">\s*<file href="kronolis.html"\/>/);
    const page = packaged.entries.get('kronolis.html');
    assert.ok(page.includes('<script type="application/json" id="CourseSeries">{"seed":2024,"tasks":3,"passMark":70}</script>'));
    assert.ok(page.startsWith('<!DOCTYPE html>') && page.includes('id="CoreScript"'), 'the whole page');
  });

  test('a whole series answered by the root each time: status, score, interactions and suspend data', async () => {
    const { page, problems, frame, inFrame } = await openSite(Series);
    assert.equal(await inFrame.locator('#Task').textContent(), 'Задание 1 из 3: найдите максимум дерева · серия 2024', 'the series starts at once');
    const atStart = await calls(page);
    assert.deepEqual(atStart.map((c) => c[0]).slice(0, 2), ['LMSInitialize', 'LMSGetValue']);
    assert.deepEqual(setValues(atStart), [
      ['cmi.core.lesson_status', 'incomplete'],
      ['cmi.core.score.min', '0'],
      ['cmi.core.score.max', '100'],
    ]);

    const end = await answerWithTheRoot(page, inFrame, frame);
    const [, right, answered] = end.match(/(\d+) из (\d+)/).map(Number);
    const percent = Math.round((100 * right) / answered);
    const reported = setValues(await calls(page));
    const value = (element) => reported.filter(([e]) => e === element).at(-1)?.[1];
    assert.equal(value('cmi.core.score.raw'), String(percent), end);
    assert.equal(value('cmi.core.lesson_status'), percent >= Series.passMark ? 'passed' : 'failed');
    assert.match(value('cmi.suspend_data'), /^\d+\/\d+,\d+\/\d+,\d+\/\d+$/);
    const ids = reported.filter(([e]) => /^cmi\.interactions\.\d+\.id$/.test(e)).map(([e, v]) => `${e}=${v}`);
    assert.equal(ids.length, 3, ids.join(' '));
    ids.forEach((id, n) => assert.match(id, new RegExp(`^cmi\\.interactions\\.${n}\\.id=task${n + 1}-[a-z]+(-?-\\d+)?$`)));
    for (let n = 0; n < 3; n++) {
      assert.match(value(`cmi.interactions.${n}.result`), /^(correct|wrong)$/);
      assert.match(value(`cmi.interactions.${n}.student_response`), /^(-?\d+[LR]?|root)( (-?\d+[LR]?|root))*$/);
    }
    // What the site keeps, as it would show in its gradebook.
    const kept = await page.evaluate(() => window.siteData());
    // This seed's three tasks, each answered by the root: the maximum of its tree at once, the
    // in-order walk once out of seven, the minimum once out of three.
    assert.deepEqual(kept, {
      raw: '27',
      status: 'failed',
      interactions: [
        ['task1-maximum', 'correct', '89'],
        ['task2-walk', 'wrong', '-68 -68 -68 -68 -68 -68 -68'],
        ['task3-minimum', 'wrong', '-12 -12 -12'],
      ],
      suspend: '1/1,1/7,1/3',
    });
    assert.equal(end, 'Серия 2024 закончена: верных ответов 3 из 11');

    // Leaving the page: the time spent, a commit and the end of the attempt.
    await page.evaluate(() => document.getElementById('Activity').remove());
    const last = (await calls(page)).slice(-3).map((c) => c.slice(0, 2).join(' '));
    assert.deepEqual(last, ['LMSSetValue cmi.core.session_time', 'LMSCommit ', 'LMSFinish ']);
    assert.match(setValues(await calls(page)).find(([e]) => e === 'cmi.core.session_time')[1], /^\d{4}:\d\d:\d\d\.\d\d$/);
    // KRONOLIS_COURSE_CALLS names a file to keep the calls in, to show what a site is told.
    if (process.env.KRONOLIS_COURSE_CALLS) fs.writeFileSync(process.env.KRONOLIS_COURSE_CALLS, JSON.stringify(await calls(page), null, 1));
    assert.deepEqual(problems, []);
  });

  test('a series left after its first task comes back at its second with the score kept', async () => {
    const first = await openSite(Series);
    await answerWithTheRoot(first.page, first.inFrame, first.frame, 1);
    assert.equal(await first.inFrame.locator('#Task').textContent(), 'Задание 2 из 3: выполните инфиксный обход дерева · серия 2024');
    await first.page.evaluate(() => document.getElementById('Activity').remove());
    const left = setValues(await calls(first.page));
    const suspend = left.filter(([e]) => e === 'cmi.suspend_data').at(-1)[1];
    assert.match(suspend, /^\d+\/\d+$/);
    assert.deepEqual(left.filter(([e]) => e === 'cmi.core.exit').at(-1), ['cmi.core.exit', 'suspend']);
    assert.deepEqual(first.problems, []);

    const again = await openSite(Series, { suspend_data: suspend, core: { entry: 'resume', lesson_status: 'incomplete' } });
    assert.equal(await again.inFrame.locator('#Task').textContent(), 'Задание 2 из 3: выполните инфиксный обход дерева · серия 2024', 'back at the same task');
    await answerWithTheRoot(again.page, again.inFrame, again.frame);
    const reported = setValues(await calls(again.page));
    assert.equal(reported.filter(([e]) => /\.id$/.test(e)).length, 2, 'the two tasks left');
    assert.ok(reported.find(([e, v]) => e === 'cmi.suspend_data' && v.startsWith(suspend + ',')), 'the first task\'s score is kept');
    assert.deepEqual(again.problems, []);
  });

  test('a page without a series in the frame calls nothing; the package\'s page alone starts its series and calls nothing', async () => {
    const plain = await openSite(null);
    assert.deepEqual(await calls(plain.page), []);
    assert.equal(await plain.inFrame.locator('#Task').textContent(), '');
    assert.deepEqual(plain.problems, []);

    const file = scratch('alone/lesson.html');
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, await packagePage());
    const alone = await openPage({ url: pathToFileURL(file).href });
    assert.equal(await alone.page.locator('#Task').textContent(), 'Задание 1 из 3: найдите максимум дерева · серия 2024');
    assert.deepEqual(alone.problems, []);
  });
});
