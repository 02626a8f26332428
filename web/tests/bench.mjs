// Benchmarks of the web page in headless Chromium, printed as bench/run-all prints the
// desktop's: the page's figure, the floor measured in the same run, their ratio, the goal and
// whether it is met. Rows are appended to KRONOLIS_BENCH_SUMMARY when it is set.
//
//   node web/tests/bench.mjs [build-web/kronolis.html]
//
// Times are CPU times, as the desktop's benchmarks take them, because the machine is shared:
// from Chromium's own metrics (CDP Performance, in thread ticks), medians of several runs in
// which the page and its floor take turns, so that both meet the same load.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { pathToFileURL } from 'node:url';

import { chromium } from 'playwright-core';

const pagePath = path.resolve(process.argv[2] ?? 'build-web/kronolis.html');
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'kronolis-web-bench-'));
process.on('exit', () => fs.rmSync(scratch, { recursive: true, force: true }));

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const n = sorted.length;
  return n % 2 ? sorted[n >> 1] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
};
const range = (first, last) => Array.from({ length: last - first + 1 }, (_, i) => first + i);
// The keys in the order that gives a tree of the fewest levels: each middle key first.
const balanced = (keys) => {
  if (keys.length === 0) return [];
  const middle = keys.length >> 1;
  return [keys[middle], ...balanced(keys.slice(0, middle)), ...balanced(keys.slice(middle + 1))];
};

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update'],
});
const context = await browser.newContext({ viewport: { width: 1400, height: 900 }, locale: 'ru-RU' });

// ---- Open to the first picture -------------------------------------------------------------

// The floor: a blank page with the same canvas, painted white once and shown.
const blankPage = path.join(scratch, 'blank.html');
fs.writeFileSync(blankPage, `<!doctype html><meta charset="utf-8"><title>blank</title>
<canvas id="c" style="width:822px;height:449px"></canvas>
<script>
  const c = document.getElementById('c');
  c.width = 822; c.height = 449;
  const g = c.getContext('2d');
  g.fillStyle = '#fff'; g.fillRect(0, 0, c.width, c.height);
  window.shown = new Promise((resolve) => requestAnimationFrame(() => resolve(performance.now())));
</script>`);

// The CPU time of the page's renderer process from its start to the first picture on the
// screen (Chromium counts it in steps of 10 ms), and the wall time for the console.
async function openTime(url, shown) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable', { timeDomain: 'threadTicks' });
  await page.goto(url, { waitUntil: 'load' });
  const wall = await page.evaluate(shown);
  const { metrics } = await cdp.send('Performance.getMetrics');
  await page.close();
  return { cpu: 1000 * metrics.find((m) => m.name === 'ProcessTime').value, wall };
}

const opening = { page: [], floor: [] };
for (let run = 0; run < 15; run++) {
  opening.page.push(await openTime(pathToFileURL(pagePath).href, () => window.kronolis.ready.then((r) => r.firstPicture)));
  opening.floor.push(await openTime(pathToFileURL(blankPage).href, () => window.shown));
}

// ---- One step ------------------------------------------------------------------------------

// Opens the page with the tree and runs a search for the key to its last step. Then steps
// back to the second step and forward to the last again and again, and takes the main
// thread's CPU time for the whole batch over its steps. Two ways: the steps' own work back to
// back (the click: the core's step, the controls, the canvas drawn and read back so that its
// drawing is done), against a fill of the view's canvas read back the same way; and one step
// a frame with the frame's rendering, against frames that only fill the canvas.
async function stepTimes(keys, find, { shrink = false, batches = 5 } = {}) {
  const page = await context.newPage();
  await page.goto(pathToFileURL(pagePath).href);
  await page.evaluate(() => window.kronolis.ready);
  const file = path.join(scratch, `tree-${keys.length}-${find}.btf`);
  fs.writeFileSync(file, keys.join(' '));
  const chooser = page.waitForEvent('filechooser');
  await page.locator('#Button2').click();
  await (await chooser).setFiles(file);
  await page.waitForFunction(() => window.kronolis.loads > 0);
  if (shrink) await page.locator('#CheckBox1').check();
  await page.getByRole('radio', { name: 'Найти' }).check();
  await page.locator('#Edit1').pressSequentially(String(find));
  // The run's first step prepares it: that is not a step's time. Then to its last step.
  const count = await page.evaluate(() => {
    const next = document.getElementById('Button3');
    let steps = 1;
    for (let previous = ''; ; steps++) {
      next.click();
      const now = JSON.stringify(window.kronolis.picture());
      if (now === previous) return steps - 1;
      previous = now;
    }
  });
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable', { timeDomain: 'threadTicks' });
  const threadTime = async () =>
    (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'ThreadTime').value;
  const batch = async (floor, framed) => {
    const before = await threadTime();
    const clicks = await page.evaluate(async ([steps, fill, framed]) => {
      const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
      const canvas = document.getElementById('Picture');
      const g = canvas.getContext('2d');
      let clicks = 0;
      for (let round = 0; round < (framed ? 1 : 10); round++) {
        for (const id of ['Button4', 'Button3']) {
          const button = document.getElementById(id);
          for (let i = 0; i < steps - 2; i++, clicks++) {
            if (framed) await frame();
            if (fill) {
              g.setTransform(1, 0, 0, 1, 0, 0);
              g.fillStyle = '#ffffff';
              g.fillRect(0, 0, canvas.width, canvas.height);
            } else {
              button.click();
            }
            if (!framed) g.getImageData(0, 0, 1, 1);
          }
        }
      }
      if (framed) await frame();
      return clicks;
    }, [count, floor, framed]);
    return (1000 * ((await threadTime()) - before)) / clicks;
  };
  const times = { program: [], floor: [], framed: [], framedFloor: [], steps: count };
  for (let i = 0; i < batches; i++) {
    times.program.push(await batch(false, false));
    times.floor.push(await batch(true, false));
    times.framed.push(await batch(false, true));
    times.framedFloor.push(await batch(true, true));
  }
  await page.close();
  return times;
}

const eightLevels = await stepTimes(balanced(range(-98, 98)), 98);
const chain = await stepTimes(range(-98, 98), 98, { batches: 3 });
const chainShrunk = await stepTimes(range(-98, 98), 98, { batches: 3, shrink: true });

// ---- A tap in practice ----------------------------------------------------------------------

// Practice on the tree, a search for the key: the first question asked, the root is tapped with
// the mouse, the answer's verdict shows, «Назад» asks again, and so on. The time from the tap's
// pointerup to the verdict written in the explanations and the canvas repainted (read back, so
// that its drawing is done), and on to the next frame; against, as the floor, a fill of the
// view's canvas read back the same way. Wall times (the page's clock), medians.
async function tapTimes(keys, find, taps = 40) {
  const page = await context.newPage();
  await page.goto(pathToFileURL(pagePath).href);
  await page.evaluate(() => window.kronolis.ready);
  const file = path.join(scratch, `tap-${keys.length}-${find}.btf`);
  fs.writeFileSync(file, keys.join(' '));
  const chooser = page.waitForEvent('filechooser');
  await page.locator('#Button2').click();
  await (await chooser).setFiles(file);
  await page.waitForFunction(() => window.kronolis.loads > 0);
  await page.locator('#N22').click();
  await page.locator('#N23').click();
  await page.getByRole('radio', { name: 'Найти' }).check();
  await page.locator('#Edit1').pressSequentially(String(find));
  await page.locator('#Button3').click();
  // The root brought into the middle of the view.
  const at = await page.evaluate(() => {
    const p = window.kronolis.picture();
    const view = document.getElementById('ScrollBox1');
    const shown = view.getBoundingClientRect();
    const box = () => document.getElementById('PaintBox1').getBoundingClientRect();
    view.scrollLeft += box().left + p.nodes[2] - (shown.left + shown.right) / 2;
    view.scrollTop += box().top + p.nodes[3] - (shown.top + shown.bottom) / 2;
    return { x: box().left + p.nodes[2], y: box().top + p.nodes[3] };
  });
  const times = { work: [], frame: [], floor: [] };
  for (let tap = 0; tap < taps; tap++) {
    await page.evaluate(() => {
      window.tapped = new Promise((resolve) => {
        let start = 0;
        document.addEventListener('pointerup', () => (start = performance.now()), { capture: true, once: true });
        window.addEventListener(
          'pointerup',
          () => {
            const verdict = document.getElementById('Verdict').textContent;
            document.getElementById('Picture').getContext('2d').getImageData(0, 0, 1, 1);
            const work = performance.now() - start;
            requestAnimationFrame(() => setTimeout(() => resolve({ work, frame: performance.now() - start, verdict })));
          },
          { once: true },
        );
      });
    });
    await page.mouse.click(at.x, at.y);
    const { work, frame, verdict } = await page.evaluate(() => window.tapped);
    if (!verdict) throw new Error('the tap gave no verdict');
    times.work.push(work);
    times.frame.push(frame);
    times.floor.push(
      await page.evaluate(() => {
        const canvas = document.getElementById('Picture');
        const g = canvas.getContext('2d');
        const start = performance.now();
        g.setTransform(1, 0, 0, 1, 0, 0);
        g.fillStyle = '#ffffff';
        g.fillRect(0, 0, canvas.width, canvas.height);
        g.getImageData(0, 0, 1, 1);
        return performance.now() - start;
      }),
    );
    await page.locator('#Button4').click(); // «Назад»: the question again
  }
  await page.close();
  return times;
}

const tapsEightLevels = await tapTimes(balanced(range(-98, 98)), 98);

// ---- The file's size -----------------------------------------------------------------------

const html = fs.readFileSync(pagePath);
const wasmBase64 = /data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/.exec(html.toString('latin1'))?.[1] ?? '';
const wasmBytes = Buffer.from(wasmBase64, 'base64').length;

await browser.close();

// ---- The rows ------------------------------------------------------------------------------

function number(value, unit) {
  if (value === undefined || Number.isNaN(value)) return '-';
  const text = value >= 1 ? value.toFixed(value >= 100 ? 0 : value >= 10 ? 1 : 2) : value.toPrecision(3);
  return unit ? `${text} ${unit}` : text;
}
const widths = [38, 30, 11, 11, 8, 22, 0];
const line = (cells) =>
  cells.map((cell, i) => (i + 1 < cells.length ? cell + ' '.repeat(Math.max(1, widths[i] - [...cell].length)) : cell)).join('');

const stepRow = (shape, times, goal) => ({
  what: 'web page, one step (Далее/Назад)', shape,
  program: median(times.program), floor: median(times.floor), unit: 'ms',
  goal: `<= ${goal} ms`, met: (p) => p <= goal,
});
const frameRow = (shape, times) => ({
  what: 'web page, one step with its frame', shape,
  program: median(times.framed), floor: median(times.framedFloor), unit: 'ms',
  goal: 'report', met: null,
});
const rows = [
  {
    what: 'web page open to first picture',
    shape: 'against a blank page, same canvas',
    program: median(opening.page.map((o) => o.cpu)), floor: median(opening.floor.map((o) => o.cpu)), unit: 'ms',
    goal: 'ratio <= 2', met: (p, f) => p / f <= 2,
  },
  stepRow('8 levels, 197 keys', eightLevels, 2),
  stepRow('197 chain, view follows', chain, 16),
  stepRow('197 chain, shrunk view', chainShrunk, 16),
  frameRow('8 levels, 197 keys', eightLevels),
  frameRow('197 chain, view follows', chain),
  {
    what: 'web page, tap to verdict (practice)', shape: '8 levels, 197 keys',
    program: median(tapsEightLevels.work), floor: median(tapsEightLevels.floor), unit: 'ms',
    goal: 'report', met: null,
  },
  {
    what: 'web page, tap to verdict on screen', shape: '8 levels, 197 keys, next frame',
    program: median(tapsEightLevels.frame), floor: median(tapsEightLevels.floor), unit: 'ms',
    goal: 'report', met: null,
  },
  {
    what: 'web page file size',
    shape: `against its wasm (gzip ${number(zlib.gzipSync(html, { level: 9 }).length / 1000, 'KB')})`,
    program: html.length / 1000, floor: wasmBytes / 1000, unit: 'KB',
    goal: '<= 400 KB', met: (p) => p <= 400,
  },
];

const header = line(['what', 'shape', 'program', 'floor', 'ratio', 'goal', 'met']);
const table = rows.map((r) =>
  line([r.what, r.shape, number(r.program, r.unit), number(r.floor, r.unit), number(r.program / r.floor),
    r.goal, !r.met ? 'report only' : r.met(r.program, r.floor) ? 'yes' : 'NO']),
);
console.log(`\n${header}\n${table.join('\n')}`);
console.log(`(CPU times; open: ${opening.page.length} runs each, wall time to the first picture ` +
  `${number(median(opening.page.map((o) => o.wall)), 'ms')} against ${number(median(opening.floor.map((o) => o.wall)), 'ms')}; ` +
  `steps a batch, 8 levels and chain: ${20 * (eightLevels.steps - 2)} and ${20 * (chain.steps - 2)} back to back, ` +
  `${2 * (eightLevels.steps - 2)} and ${2 * (chain.steps - 2)} one a frame; taps: wall times, ${tapsEightLevels.work.length} taps)`);
const summary = process.env.KRONOLIS_BENCH_SUMMARY;
if (summary) {
  const empty = !fs.existsSync(summary) || fs.statSync(summary).size === 0;
  fs.appendFileSync(summary, (empty ? header + '\n' : '') + table.join('\n') + '\n');
}
