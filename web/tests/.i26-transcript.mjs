import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
const page = path.resolve('build-web/kronolis.html');
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox', '--disable-gpu'] });
async function run(locale, keys, action, key) {
  const context = await browser.newContext({ viewport: { width: 1380, height: 800 }, locale });
  const tab = await context.newPage();
  await tab.goto(pathToFileURL(page).href);
  await tab.evaluate(() => window.kronolis.ready);
  const file = `/tmp/i26/${keys.join('-')}.btf`;
  fs.writeFileSync(file, keys.join(' '));
  const loads = await tab.evaluate(() => window.kronolis.loads);
  const chooser = tab.waitForEvent('filechooser');
  await tab.locator('#Button2').click();
  await (await chooser).setFiles(file);
  await tab.waitForFunction((b) => window.kronolis.loads > b, loads);
  await tab.locator('#N7').click();
  await tab.locator('#N8').click();
  await tab.locator(`#RadioGroup1 input[value="${action}"]`).check();
  await tab.locator('#Edit1').pressSequentially(key);
  const out = [];
  for (let i = 0; i < 12; i++) {
    await tab.locator('#Button3').click();
    const s = await tab.evaluate(() => ({
      p: document.getElementById('Progress').textContent,
      line: (Array.from(document.querySelectorAll('#Code li')).find((l) => l.getAttribute('aria-current') === 'step') || { textContent: '' }).textContent.trim(),
      s: document.getElementById('Sentence').textContent,
      i: document.getElementById('Interval').textContent,
      r: document.getElementById('Result').textContent,
    }));
    out.push(`${s.p} | ${s.line}\n    ${s.s}\n    ${s.i}${s.r ? `\n    => ${s.r}` : ''}`);
    if (s.r) break;
  }
  await context.close();
  return out.join('\n');
}
for (const locale of ['ru-RU', 'en-US']) {
  console.log(`=== ${locale}: delete 50 in 50 30 20 40 35 38 70 60`);
  console.log(await run(locale, [50, 30, 20, 40, 35, 38, 70, 60], 1, '50'));
  console.log(`=== ${locale}: find 35 in 50 30 70 20 40`);
  console.log(await run(locale, [50, 30, 70, 20, 40], 2, '35'));
}
await browser.close();
