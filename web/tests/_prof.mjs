import { chromium } from 'playwright-core';
import http from 'node:http';
import fs from 'node:fs';
const html = fs.readFileSync(process.env.PAGE || 'build-web/kronolis.html');
const server = http.createServer((q, r) => r.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(html));
await new Promise((res) => server.listen(0, '127.0.0.1', res));
const url = `http://127.0.0.1:${server.address().port}/k.html`;
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
const context = await browser.newContext({ viewport: { width: 1400, height: 900 } });
await context.addInitScript(() => {
  const t = (window.__t = {});
  const is = WebAssembly.instantiateStreaming;
  WebAssembly.instantiateStreaming = function (...a) {
    t.instStart = performance.now();
    return is.apply(this, a).then((r) => { t.instEnd = performance.now(); return r; });
  };
  document.addEventListener('DOMContentLoaded', () => (t.dcl = performance.now()));
  const ce = document.createElement;
});
const rows = [];
for (let i = 0; i < 8; i++) {
  const page = await context.newPage();
  await page.goto(url, { waitUntil: 'load' });
  const r = await page.evaluate(async () => {
    const first = (await window.kronolis.ready).firstPicture;
    const nav = performance.getEntriesByType('navigation')[0];
    const texts = await TextsStarted.then(() => performance.now());
    const marks = Object.fromEntries(performance.getEntriesByType('mark').map((m) => [m.name, m.startTime]));
    return { ...marks, responseEnd: nav.responseEnd, domInteractive: nav.domInteractive, dcl: window.__t.dcl, instStart: window.__t.instStart, instEnd: window.__t.instEnd, first, load: nav.loadEventEnd };
  });
  rows.push(r);
  await page.close();
}
for (const k of Object.keys(rows[0])) {
  const v = rows.map((r) => r[k]).sort((a, b) => a - b);
  console.log(k.padEnd(14), v[v.length >> 1].toFixed(1));
}
await browser.close(); server.close();
