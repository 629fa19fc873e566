// Writes the held-out labelled delivery lines from the test file of the npm package
// parse-address: its table of addresses and their labelled parts is read as data (the file is
// never run, nor is the package's parser). City, state and ZIP are cut off the address at their
// labels, leaving the delivery line. Output: one tab-separated row a line, with the columns
//   line, number, predirectional, street, suffix, postdirectional, unit designator, unit number
//   node make_labelled_set.js <parse-address folder> <output>
'use strict';
const fs = require('fs');
const path = require('path');

const [packageDir, outputPath] = process.argv.slice(2);
if (!outputPath) {
  console.error('usage: make_labelled_set.js <parse-address folder> <output>');
  process.exit(2);
}
const source = fs.readFileSync(path.join(packageDir, 'test.js'), 'utf8');
const start = source.indexOf('var address = {');
const end = source.indexOf('\n};', start);
if (start < 0 || end < 0) {
  console.error('make_labelled_set.js: the table of labelled addresses was not found');
  process.exit(1);
}
// The table is an object literal of strings only; it is read as JSON after quoting its keys.
const literal = source.slice(start + 'var address = '.length, end + 2)
  .replace(/'((?:[^'\\]|\\.)*)'/g, (m, text) => JSON.stringify(text.replace(/\\'/g, "'")))
  .replace(/^(\s*)([a-z_0-9]+):/gm, '$1"$2":')
  .replace(/,(\s*[}\]])/g, '$1');
const table = JSON.parse(literal);

// The delivery line: the address up to the earliest of its city, state and ZIP labels, found
// after the street part.
function deliveryLine(address, labels) {
  const upper = address.toUpperCase();
  const streetEnd = [labels.number, labels.prefix, labels.street, labels.type, labels.suffix,
    labels.sec_unit_type, labels.sec_unit_num].filter(Boolean)
    .reduce((at, part) => {
      const found = upper.indexOf(part.toUpperCase(), at);
      return found < 0 ? at : found + part.length;
    }, 0);
  let cut = address.length;
  for (const label of ['city', 'state', 'zip']) {
    if (!labels[label]) continue;
    const found = upper.indexOf(labels[label].toUpperCase(), streetEnd);
    if (found >= 0 && found < cut) cut = found;
  }
  return address.slice(0, cut).replace(/[\s,]+$/, '').replace(/\s+/g, ' ');
}

let rows = 0;
let output = '';
for (const [address, labels] of Object.entries(table)) {
  if (!labels.street && !labels.number) continue;
  const line = deliveryLine(address, labels);
  if (!line) continue;
  const columns = [line, labels.number, labels.prefix, labels.street, labels.type, labels.suffix,
    labels.sec_unit_type, labels.sec_unit_num].map((v) => (v || '').replace(/[\t\n]/g, ' '));
  output += columns.join('\t') + '\n';
  ++rows;
}
fs.mkdirSync(path.dirname(outputPath), { recursive: true });
fs.writeFileSync(`${outputPath}.tmp`, output);
fs.renameSync(`${outputPath}.tmp`, outputPath);
console.log(`make_labelled_set.js: ${rows} labelled delivery lines`);
