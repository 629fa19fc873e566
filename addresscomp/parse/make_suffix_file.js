// Writes the street-suffix file "duZari.sfx" from the npm package street-types: for every USPS
// suffix, each spelling that the parser's built-in suffix rows (SuffixRows.cpp) do not hold, as
// a row "KEY = SPELLING". The key is the suffix's standard abbreviation when that is a built-in
// suffix, else its full name (HARBORS is HRBS in the built-in rows, so HBRS is keyed HARBORS).
//   node make_suffix_file.js <street-types folder> <SuffixRows.cpp> <output>
'use strict';
const fs = require('fs');
const path = require('path');

const [streetTypesDir, suffixRowsPath, outputPath] = process.argv.slice(2);
if (!outputPath) {
  console.error('usage: make_suffix_file.js <street-types dir> <SuffixRows.cpp> <output>');
  process.exit(2);
}
const builtIn = new Set();
for (const row of fs.readFileSync(suffixRowsPath, 'latin1').matchAll(/\{\d+, 1, "([A-Z]+)", "([A-Z]+)"\}/g)) {
  builtIn.add(row[1]);
  builtIn.add(row[2]);
}
if (builtIn.size < 200) {
  console.error(`make_suffix_file.js: only ${builtIn.size} built-in suffix words found in ${suffixRowsPath}`);
  process.exit(1);
}

const rows = [];
for (const entry of require(path.resolve(streetTypesDir))) {
  const name = entry.suffix.trim().toUpperCase();
  const standard = entry.standardAbbr.trim().toUpperCase();
  const key = builtIn.has(standard) ? standard : name;
  if (!builtIn.has(key)) continue;
  for (const spelling of new Set(entry.abbrs.map((s) => s.trim().toUpperCase()))) {
    if (!builtIn.has(spelling)) rows.push(`${key} = ${spelling}`);
  }
}
const output = '; Street-suffix spellings from USPS Publication 28 (npm street-types). Generated: do not edit.\n' +
  rows.join('\n') + '\n';
fs.mkdirSync(path.dirname(outputPath), { recursive: true });
fs.writeFileSync(`${outputPath}.tmp`, output);
fs.renameSync(`${outputPath}.tmp`, outputPath);
