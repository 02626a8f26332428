// Build tool, run under node: the program's English texts, kept for the desktop in a Qt Linguist
// file (translations/kronolis_en.ts), as one JSON object for the page,
// {context: {Russian source: English text}}, on one line and safe inside an HTML element.
// The page looks its own captions up in it, and hands it to the core for the explanations and
// the result messages: one set of texts for both front ends.
//
//   node TranslationTable.mjs <kronolis_en.ts> <out.json>
//
// Translations are taken as lrelease compiles them by default: an unfinished one when it has
// text, none that is empty, obsolete or vanished. A message with plural forms gives their list.

import fs from 'node:fs';
import { pathToFileURL } from 'node:url';

const Entities = { lt: '<', gt: '>', amp: '&', quot: '"', apos: "'" };

function decode(text) {
  return text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, name) => {
    if (name.startsWith('#x')) return String.fromCodePoint(parseInt(name.slice(2), 16));
    if (name.startsWith('#')) return String.fromCodePoint(parseInt(name.slice(1), 10));
    if (name in Entities) return Entities[name];
    throw new Error(`unknown entity ${whole}`);
  });
}

// The element's attributes and raw inner text, or undefined when the part holds no such element.
function element(part, name) {
  const match = new RegExp(`<${name}(\\s[^>]*)?(/>|>([\\s\\S]*?)</${name}>)`).exec(part);
  if (!match) return undefined;
  return { attributes: match[1] ?? '', inner: match[3] ?? '' };
}

function textOf(inner) {
  let text = '';
  for (const piece of inner.split(/(<!\[CDATA\[[\s\S]*?\]\]>)/)) {
    if (piece.startsWith('<![CDATA[')) text += piece.slice(9, -3);
    else if (/[<>]/.test(piece)) throw new Error(`markup inside a text: ${piece.trim().slice(0, 60)}`);
    else text += decode(piece);
  }
  return text;
}

// The table of a .ts file's text. Throws when the file is not one.
export function translationTable(ts) {
  // As an XML reader does: line ends as line feeds, comments dropped.
  const xml = ts.replace(/\r\n?/g, '\n').replace(/<!--[\s\S]*?-->/g, '');
  if (!/<TS[\s>]/.test(xml)) throw new Error('not a Qt Linguist file: no <TS> element');
  const table = {};
  for (const [, body] of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = element(body.replace(/<message[\s\S]*?<\/message>/g, ''), 'name');
    if (name === undefined) throw new Error('a context without a name');
    const context = textOf(name.inner);
    const texts = (table[context] ??= {});
    for (const [, attributes, message] of body.matchAll(/<message(\s[^>]*)?>([\s\S]*?)<\/message>/g)) {
      const source = element(message, 'source');
      const translation = element(message, 'translation');
      if (source === undefined || translation === undefined)
        throw new Error(`a message of ${context} without its source or translation`);
      if (/type="(obsolete|vanished)"/.test(translation.attributes)) continue;
      let english;
      if (/numerus="yes"/.test(attributes ?? '')) {
        english = [...translation.inner.matchAll(/<numerusform[^>]*>([\s\S]*?)<\/numerusform>/g)].map((m) => textOf(m[1]));
        if (english.length === 0 || english.includes('')) continue;
      } else {
        english = textOf(translation.inner);
        if (english === '') continue;
      }
      texts[textOf(source.inner)] = english;
    }
  }
  return table;
}

// JSON on one line whose text cannot end the HTML element it stands in, nor start a line.
export function jsonForPage(value) {
  return JSON.stringify(value).replace(/[<>&]/g, (c) => `\\u${c.charCodeAt(0).toString(16).padStart(4, '0')}`);
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [input, output] = process.argv.slice(2);
  if (!input || !output) {
    console.error('usage: node TranslationTable.mjs <file.ts> <out.json>');
    process.exit(2);
  }
  try {
    fs.writeFileSync(output, jsonForPage(translationTable(fs.readFileSync(input, 'utf8'))) + '\n');
  } catch (error) {
    console.error(`TranslationTable: ${input}: ${error.message}`);
    process.exit(1);
  }
}
