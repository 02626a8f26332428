// Benchmarks of the web page in headless Chromium and Firefox ESR, printed as bench/run-all
// prints the desktop's: the page's figure, the floor measured in the same run, their ratio, the
// goal and whether it is met. Rows are appended to KRONOLIS_BENCH_SUMMARY when it is set.
//
//   node web/tests/bench.mjs [build-web/kronolis.html]
//
// Chromium's times are CPU times where its own metrics give them (CDP Performance, in thread
// ticks), as the desktop's benchmarks take them, because the machine is shared; Firefox has no
// such metrics, so its rows, and the rows that time one event in the page, are wall times of the
// page's own clock. All are medians of several runs in which the page and its floor take turns,
// so that both meet the same load. The pages are served over HTTP from 127.0.0.1.

import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import { chromium, firefox } from 'playwright-core';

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
// `count` keys of -98..98 in a random order that is the same on every run.
const shuffled = (count) => {
  const keys = range(-98, 98);
  let state = 12345;
  for (let i = keys.length - 1; i > 0; i--) {
    state = (state * 1103515245 + 12345) % 2147483648;
    const j = state % (i + 1);
    [keys[i], keys[j]] = [keys[j], keys[i]];
  }
  return keys.slice(0, count);
};

const browsers = {
  Chromium: await chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update'],
  }),
  // Firefox rounds its clock to the millisecond unless told not to.
  Firefox: await firefox.launch({
    channel: 'moz-firefox',
    executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
    firefoxUserPrefs: { 'privacy.reduceTimerPrecision': false },
  }),
};
const contexts = {};
for (const [name, browser] of Object.entries(browsers)) {
  // A step with its own picture drawn, not the first frame of its way there.
  contexts[name] = await browser.newContext({ viewport: { width: 1400, height: 900 }, locale: 'ru-RU', reducedMotion: 'reduce' });
}
const context = contexts.Chromium;

// ---- Open to the first picture -------------------------------------------------------------

// The floor: a blank page with the same canvas, painted white once and shown.
fs.copyFileSync(pagePath, path.join(scratch, 'kronolis.html'));
fs.writeFileSync(path.join(scratch, 'blank.html'), `<!doctype html><meta charset="utf-8"><title>blank</title>
<canvas id="c" style="width:822px;height:449px"></canvas>
<script>
  const c = document.getElementById('c');
  c.width = 822; c.height = 449;
  const g = c.getContext('2d');
  g.fillStyle = '#fff'; g.fillRect(0, 0, c.width, c.height);
  window.shown = new Promise((resolve) => requestAnimationFrame(() => resolve(performance.now())));
</script>`);
const server = http.createServer((request, response) => {
  const name = path.basename(new URL(request.url, 'http://localhost').pathname);
  const file = path.join(scratch, name);
  if (!name.endsWith('.html') || !fs.existsSync(file)) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(fs.readFileSync(file));
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const served = (name) => `http://127.0.0.1:${server.address().port}/${name}`;
const pageUrl = served('kronolis.html');

// The wall time from the page's start to its first picture on the screen (the page ready, its
// controls usable), and in Chromium the CPU time of its renderer process over it (Chromium
// counts it in steps of 10 ms).
async function openTime(context, url, shown) {
  const page = await context.newPage();
  const cdp = context === contexts.Chromium ? await context.newCDPSession(page) : null;
  await cdp?.send('Performance.enable', { timeDomain: 'threadTicks' });
  await page.goto(url, { waitUntil: 'load' });
  const wall = await page.evaluate(shown);
  const metrics = cdp && (await cdp.send('Performance.getMetrics')).metrics;
  await page.close();
  return { cpu: metrics ? 1000 * metrics.find((m) => m.name === 'ProcessTime').value : NaN, wall };
}

const opening = {};
for (const name of Object.keys(contexts)) {
  opening[name] = { page: [], floor: [] };
  for (let run = 0; run < 15; run++) {
    opening[name].page.push(await openTime(contexts[name], pageUrl, () => window.kronolis.ready.then((r) => r.firstPicture)));
    opening[name].floor.push(await openTime(contexts[name], served('blank.html'), () => window.shown));
  }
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
  await page.goto(pageUrl);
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
async function tapTimes(context, keys, find, taps = 40) {
  const page = await context.newPage();
  await page.goto(pageUrl);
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

const randomKeys = shuffled(100);
const taps = {};
for (const name of Object.keys(contexts)) taps[name] = await tapTimes(contexts[name], randomKeys, randomKeys.at(-1));

// ---- The file's size -----------------------------------------------------------------------

// The wasm as the page holds it: gzip-compressed as base64 (or, in older pages, as a data: URL).
const html = fs.readFileSync(pagePath);
const wasmText = (/id="CoreWasm">([A-Za-z0-9+/=\s]+)</.exec(html.toString('latin1')) ??
  /data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/.exec(html.toString('latin1')))?.[1] ?? '';

for (const browser of Object.values(browsers)) await browser.close();
server.close();

// ---- The rows ------------------------------------------------------------------------------

function number(value, unit) {
  if (value === undefined || Number.isNaN(value)) return '-';
  const text = value >= 1 ? value.toFixed(value >= 100 ? 0 : value >= 10 ? 1 : 2) : value.toPrecision(3);
  return unit ? `${text} ${unit}` : text;
}
const widths = [40, 34, 11, 11, 8, 12, 0];
const line = (cells) =>
  cells.map((cell, i) => (i + 1 < cells.length ? cell + ' '.repeat(Math.max(1, widths[i] - [...cell].length)) : cell)).join('');

const stepRow = (shape, times, goal) => ({
  what: 'Chromium: one step (Далее/Назад)', shape,
  program: median(times.program), floor: median(times.floor), unit: 'ms',
  goal: `<= ${goal} ms`, met: (p) => p <= goal,
});
const frameRow = (shape, times) => ({
  what: 'Chromium: one step with its frame', shape,
  program: median(times.framed), floor: median(times.framedFloor), unit: 'ms',
  goal: '<= 16 ms', met: (p) => p <= 16,
});
const openRows = (name) => [
  ...(name === 'Chromium' ? [{
    what: `${name}: open to first picture, CPU`,
    shape: 'against a blank page, same canvas',
    program: median(opening[name].page.map((o) => o.cpu)), floor: median(opening[name].floor.map((o) => o.cpu)), unit: 'ms',
    goal: 'ratio <= 2', met: (p, f) => p / f <= 2,
  }] : []),
  {
    what: `${name}: open to first picture, wall`,
    shape: 'against a blank page, same canvas',
    program: median(opening[name].page.map((o) => o.wall)), floor: median(opening[name].floor.map((o) => o.wall)), unit: 'ms',
    goal: 'ratio <= 2', met: (p, f) => p / f <= 2,
  },
];
const tapRows = (name) => [
  {
    what: `${name}: tap to verdict (practice)`, shape: 'random tree, 100 keys',
    program: median(taps[name].work), floor: median(taps[name].floor), unit: 'ms',
    goal: '<= 16 ms', met: (p) => p <= 16,
  },
  {
    what: `${name}: tap to verdict on screen`, shape: 'random tree, 100 keys, next frame',
    program: median(taps[name].frame), floor: median(taps[name].floor), unit: 'ms',
    goal: 'report', met: null,
  },
];
const rows = [
  ...openRows('Chromium'),
  ...openRows('Firefox'),
  stepRow('8 levels, 197 keys', eightLevels, 2),
  stepRow('197 chain, view follows', chain, 16),
  stepRow('197 chain, shrunk view', chainShrunk, 16),
  frameRow('8 levels, 197 keys', eightLevels),
  frameRow('197 chain, view follows', chain),
  ...tapRows('Chromium'),
  ...tapRows('Firefox'),
  {
    what: 'web page file size',
    shape: `against its wasm (page gzip ${number(zlib.gzipSync(html, { level: 9 }).length / 1000, 'KB')})`,
    program: html.length / 1000, floor: wasmText.length / 1000, unit: 'KB',
    goal: '<= 350 KB', met: (p) => p <= 350,
  },
];

const header = line(['what', 'shape', 'program', 'floor', 'ratio', 'goal', 'met']);
const table = rows.map((r) =>
  line([r.what, r.shape, number(r.program, r.unit), number(r.floor, r.unit), number(r.program / r.floor),
    r.goal, !r.met ? 'report only' : r.met(r.program, r.floor) ? 'yes' : 'NO']),
);
console.log(`\n${header}\n${table.join('\n')}`);
console.log(`(open: ${opening.Chromium.page.length} runs each over HTTP; ` +
  `steps (Chromium, CPU) a batch, 8 levels and chain: ${20 * (eightLevels.steps - 2)} and ${20 * (chain.steps - 2)} back to back, ` +
  `${2 * (eightLevels.steps - 2)} and ${2 * (chain.steps - 2)} one a frame; taps: wall times, ${taps.Chromium.work.length} taps)`);
const summary = process.env.KRONOLIS_BENCH_SUMMARY;
if (summary) {
  const empty = !fs.existsSync(summary) || fs.statSync(summary).size === 0;
  fs.appendFileSync(summary, (empty ? header + '\n' : '') + table.join('\n') + '\n');
}
