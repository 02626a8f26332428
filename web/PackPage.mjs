// Puts the page together from its shell, the linked core and its texts: the core's runtime
// script and its wasm, each gzip-compressed as base64, in place of "{{{ SCRIPT }}}" and
// "{{{ WASM }}}"; and the help texts and the English texts, as one JSON object
// {help: {ru, en}, english}, gzip-compressed as base64 in place of "{{{ TEXTS }}}". The page
// inflates them when it starts (start-core.js, texts.js). Compressed, they take about a third
// of the room they would as they are. The core's tables, which the page reads as it starts,
// before its core, go in as they are, in place of "{{{ TABLES }}}".
//
//   node PackPage.mjs shell.html core.js core.wasm help-text.json help-text.en.json \
//        english-texts.json page-tables.json kronolis.html

import fs from 'node:fs';
import zlib from 'node:zlib';

const [shellFile, scriptFile, wasmFile, helpFile, helpEnFile, englishFile, tablesFile, outFile] = process.argv.slice(2);
if (!outFile) {
  console.error('usage: node PackPage.mjs shell.html core.js core.wasm help-text.json help-text.en.json english-texts.json page-tables.json kronolis.html');
  process.exit(2);
}

const compressed = (bytes) => zlib.gzipSync(bytes, { level: zlib.constants.Z_BEST_COMPRESSION }).toString('base64');
const json = (file) => JSON.parse(fs.readFileSync(file, 'utf8'));
const texts = { help: { ru: json(helpFile), en: json(helpEnFile) }, english: json(englishFile) };
const script = fs.readFileSync(scriptFile, 'utf8').trim();
const tables = fs.readFileSync(tablesFile, 'utf8').trim(); // its strings escape "<": it stands in <script> as it is
JSON.parse(tables);

let page = fs.readFileSync(shellFile, 'utf8');
for (const [marker, text] of [
  ['{{{ SCRIPT }}}', compressed(Buffer.from(script, 'utf8'))],
  ['{{{ WASM }}}', compressed(fs.readFileSync(wasmFile))],
  ['{{{ TEXTS }}}', compressed(Buffer.from(JSON.stringify(texts), 'utf8'))],
  ['{{{ TABLES }}}', tables],
]) {
  const at = page.indexOf(marker);
  if (at === -1 || page.indexOf(marker, at + 1) !== -1) throw new Error(`${shellFile} needs "${marker}" once`);
  page = page.slice(0, at) + text + page.slice(at + marker.length);
}
fs.writeFileSync(outFile, page);
