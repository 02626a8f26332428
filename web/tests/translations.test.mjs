// The page's English table, made from a Qt Linguist file when the page is built: each text as
// lrelease would compile it, and a table that can stand inside the page's HTML.

import { describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { jsonForPage, translationTable } from '../TranslationTable.mjs';

const ts = (contexts) => `<?xml version="1.0" encoding="utf-8"?>\r\n<!DOCTYPE TS>\r\n<TS version="2.1" language="en_GB">\r\n${contexts}</TS>\r\n`;
const message = (source, translation, attributes = '') =>
  `<message${attributes}>\r\n  <location filename="x.cpp" line="1"/>\r\n  <source>${source}</source>\r\n  ${translation}\r\n</message>\r\n`;

describe('the English table from a .ts file', () => {
  test('each text by its context and source, decoded; left out where lrelease leaves it out', () => {
    const file = ts(`<context>
    <name>TForm1</name>
    ${message('Помощь', '<translation>Help</translation>')}
    ${message('ключ &lt; ключа &amp; &quot;так&quot;', '<translation>key &lt; key &amp; &#x201C;so&#8221;</translation>')}
    ${message('  два\r\n  отступа', '<translation>  two\r\n  indents</translation>')}
    ${message('<![CDATA[a <b>]]>', '<translation><![CDATA[x <y>]]></translation>')}
    ${message('Начато', '<translation type="unfinished">Begun</translation>')}
    ${message('Пусто', '<translation type="unfinished"></translation>')}
    ${message('Пусто2', '<translation type="unfinished"/>')}
    ${message('Старое', '<translation type="obsolete">Old</translation>')}
    ${message('Ушло', '<translation type="vanished">Gone</translation>')}
    <!-- <message><source>В комментарии</source><translation>Commented</translation></message> -->
    ${message('%n ключ', '<translation><numerusform>%n key</numerusform><numerusform>%n keys</numerusform></translation>', ' numerus="yes"')}
</context>
<context>
    <name>TForm3</name>
    ${message('Помощь', '<translation>Help window</translation>')}
</context>
`);
    assert.deepEqual(translationTable(file), {
      TForm1: {
        'Помощь': 'Help',
        'ключ < ключа & "так"': 'key < key & “so”',
        '  два\n  отступа': '  two\n  indents',
        'a <b>': 'x <y>',
        'Начато': 'Begun',
        '%n ключ': ['%n key', '%n keys'],
      },
      TForm3: { 'Помощь': 'Help window' },
    });
  });

  const broken = [
    { name: 'not a Linguist file', text: '<html><body>Помощь</body></html>', error: /no <TS> element/ },
    { name: 'a message without its translation', text: ts(`<context><name>A</name>${message('Да', '')}</context>`), error: /without its source or translation/ },
    { name: 'markup inside a text', text: ts(`<context><name>A</name>${message('Да', '<translation>Yes <b>now</b></translation>')}</context>`), error: /markup inside a text/ },
    { name: 'an unknown entity', text: ts(`<context><name>A</name>${message('Да', '<translation>&nbsp;Yes</translation>')}</context>`), error: /unknown entity &nbsp;/ },
  ];
  for (const row of broken) {
    test(`${row.name}: the build stops`, () => {
      assert.throws(() => translationTable(row.text), row.error);
    });
  }

  test('the JSON stands on one line inside an HTML element and reads back the same', () => {
    const table = { A: { 'x </script> & y': 'line\nbreak <!-- -->', '#0': '#1' } };
    const json = jsonForPage(table);
    assert.doesNotMatch(json, /[<>&\n]/);
    assert.deepEqual(JSON.parse(json), table);
  });
});
