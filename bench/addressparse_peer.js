// The peer of bench_addressparse: npm parse-address (pinned in scripts/data-packages) over the
// same lines, on one core in the same run. Reads the lines to parse (one a line, the delivery
// line and its last line joined as a mail piece writes them) and prints, per line, the parts
// the peer found as tab-separated columns (house number, predirectional, street name, suffix,
// postdirectional, unit designator, unit number), then "rate <lines per second>".
//   node addressparse_peer.js <parse-address folder> <lines file>
'use strict';
const fs = require('fs');
const path = require('path');

const [packageDir, linesPath] = process.argv.slice(2);
// The package's own bundle carries its one dependency (XRegExp).
const parser = require(path.resolve(packageDir, 'parse-address.min.js'));
const lines = fs.readFileSync(linesPath, 'latin1').split('\n').filter((line) => line !== '');

const boxWords = /^(p\W*o\W*(box)?|post\W*office\W*box|pob|box)$/i;
function parts(line) {
  const p = parser.parseLocation(line) || {};
  const row = [p.number, p.prefix, p.street, p.type, p.suffix, p.sec_unit_type, p.sec_unit_num].map((v) => v || '');
  // A PO box comes back as a unit: written the way the project's records hold it.
  if (!row[0] && !row[2] && boxWords.test(row[5])) return [row[6], '', 'PO BOX', '', '', '', ''];
  return row;
}
for (const line of lines) console.log(parts(line).join('\t'));

let rounds = 0;
const start = process.hrtime.bigint();
let elapsed = 0;
while (elapsed < 2e9) {
  for (const line of lines) parser.parseLocation(line);
  ++rounds;
  elapsed = Number(process.hrtime.bigint() - start);
}
console.log(`rate ${(rounds * lines.length) / (elapsed / 1e9)}`);
