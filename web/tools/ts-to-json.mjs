// Turns a Qt translation source (.ts) into the page's text table: for each
// context ("Core", "Window") the German source texts and their translations,
// as JSON on standard output. Unfinished translations are left out, so the
// page shows those texts in German, as the desktop does.
//
//   node web/tools/ts-to-json.mjs resources/translations/zelkotra_en.ts > zelkotra_en.json
import { readFileSync } from 'node:fs';

const xml = readFileSync(process.argv[2], 'utf8');
const unescape = (s) =>
  s.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'")
    .replace(/&#x([0-9a-fA-F]+);/g, (_, h) => String.fromCodePoint(parseInt(h, 16)))
    .replace(/&#([0-9]+);/g, (_, d) => String.fromCodePoint(Number(d)))
    .replace(/&amp;/g, '&');

const table = {};
for (const context of xml.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
  const name = unescape(/<name>([\s\S]*?)<\/name>/.exec(context[1])[1]);
  const texts = (table[name] = {});
  for (const message of context[1].matchAll(/<message>([\s\S]*?)<\/message>/g)) {
    const source = /<source>([\s\S]*?)<\/source>/.exec(message[1]);
    const translation = /<translation(\s[^>]*)?>([\s\S]*?)<\/translation>/.exec(message[1]);
    if (!source || !translation || /type="(unfinished|obsolete|vanished)"/.test(translation[1] || '')) continue;
    texts[unescape(source[1])] = unescape(translation[2]);
  }
}
if (!table.Core || !table.Window) {
  console.error('ts-to-json: no "Core" or "Window" context in ' + process.argv[2]);
  process.exit(1);
}
process.stdout.write(JSON.stringify(table, null, 1) + '\n');
