#!/usr/bin/env node
// Writes AddressTables.cpp: the built-in rows of the US address parser's tables, from the
// project's own rows in tables/ and the pinned npm data packages street-types and states-us.
//
//   node make_address_tables.js <street-types folder> <states-us folder> <tables folder> <output>
//
// Every row is checked against the limits of the table that reads it, so a row that would not
// load fails the build instead of being dropped at run time.
'use strict';

const fs = require('fs');
const path = require('path');

const [streetTypesDir, statesDir, tablesDir, outputPath] = process.argv.slice(2);
if (!outputPath) {
  console.error('usage: make_address_tables.js <street-types dir> <states-us dir> <tables dir> <output>');
  process.exit(2);
}

function fail(message) {
  console.error(`make_address_tables.js: ${message}`);
  process.exit(1);
}

// Rows of one tables/ file: comment lines (";") and empty lines dropped, order kept.
function readRows(name) {
  const file = path.join(tablesDir, name);
  return fs.readFileSync(file, 'latin1').split(/\r\n|\r|\n/).map((line, index) => {
    if (/[^\x20-\x7e]/.test(line)) fail(`${name}:${index + 1}: only printable ASCII belongs in the row files`);
    return line;
  }).filter((line) => line !== '' && !line.startsWith(';'));
}

const key = (row) => row.split(',')[0];

// --- street-types: USPS suffixes with every spelling and the standard abbreviation.
const suffixes = require(path.resolve(streetTypesDir)).map((entry) => ({
  name: entry.suffix.trim(),
  standard: entry.standardAbbr.trim(),
  spellings: entry.abbrs.map((spelling) => spelling.trim()),
}));
// --- states-us: state, district and territory codes with their names.
const states = require(path.resolve(statesDir)).states.map((state) => ({
  code: state.abbreviation.trim().toUpperCase(),
  name: state.name.trim().toUpperCase(),
}));

function unique(rows) {
  const seen = new Set();
  return rows.filter((row) => (seen.has(row) ? false : (seen.add(row), true)));
}

// Dictionary: a row per suffix spelling and per suffix full name, then the project's rows. A
// spelling is one key: listed under several suffixes (PARK under PARK and PARKS), it belongs to
// the suffix it spells out in full, else to the first that lists it. A full name the package
// lists only through its abbreviations (PLACE, HEIGHTS) is a key of its own all the same. A
// project row with the key and the short form of a spelling row takes that row's place (it
// changes the flags only).
function dictionaryRows() {
  const owner = new Map();
  for (const suffix of suffixes)
    for (const spelling of [suffix.name, ...suffix.spellings])
      if (!owner.has(spelling) || spelling === suffix.name) owner.set(spelling, suffix);
  const rows = unique(suffixes.flatMap((suffix) =>
    [...suffix.spellings, suffix.name].filter((spelling) => owner.get(spelling) === suffix)
      .map((spelling) => `${spelling},${suffix.name},${suffix.standard},00000008`)));
  for (const own of readRows('dictionary.txt')) {
    const [ownKey, , ownShort] = own.split(',');
    const at = rows.findIndex((row) => {
      const [rowKey, , rowShort] = row.split(',');
      return rowKey === ownKey && rowShort === ownShort;
    });
    if (at >= 0) rows[at] = own;
    else rows.push(own);
  }
  for (const row of rows) {
    const columns = row.split(',');
    if (columns.length < 3 || columns.length > 5) fail(`Dictionary row "${row}" needs 3 to 5 columns`);
    if (columns[0] !== columns[0].toUpperCase()) fail(`Dictionary key "${columns[0]}" is not in capitals`);
  }
  return rows;
}

// AlternateNames: the project's rows, each suffix's standard abbreviation and full word, and
// each state code's name; a key that occurs in more than one source gathers all alternatives.
function alternateNameRows() {
  const names = new Map();
  const add = (name, alternatives) => {
    if (!names.has(name)) names.set(name, []);
    const list = names.get(name);
    for (const alternative of alternatives)
      if (alternative !== name && !list.includes(alternative)) list.push(alternative);
  };
  for (const row of readRows('alternate-names.txt')) {
    const [name, ...alternatives] = row.split(',');
    add(name, alternatives);
  }
  for (const suffix of suffixes) {
    add(suffix.standard, [suffix.name]);
    add(suffix.name, [suffix.standard]);
  }
  for (const state of states) add(state.code, [state.name]);
  const rows = [];
  for (const [name, alternatives] of names) {
    if (alternatives.length === 0) continue;
    if (alternatives.length > 16) fail(`AlternateNames "${name}" has more than 16 alternatives`);
    rows.push([name, ...alternatives].join(','));
  }
  return rows;
}

// Casing: the project's rows, then the state codes kept in capitals.
function casingRows() {
  const rows = readRows('casing.txt');
  for (const state of states) rows.push(`${state.code},${state.code}`);
  const forms = new Map();
  for (const row of rows) {
    const [word, form] = row.split(',');
    if (forms.has(word) && forms.get(word) !== form) fail(`Casing has "${word}" as "${forms.get(word)}" and "${form}"`);
    forms.set(word, form);
  }
  return unique(rows);
}

function patternRows(name, maxColumns) {
  const rows = readRows(name);
  for (const row of rows) {
    const columns = row.split(',');
    if (columns.length < 2 || columns.length > maxColumns) fail(`${name}: "${row}" needs 2 to ${maxColumns} columns`);
    const [pattern, roles] = columns;
    if (pattern.length > 9 || roles.length > 9) fail(`${name}: "${row}" has more than 9 classes or roles`);
    if (pattern.length !== roles.length) fail(`${name}: "${row}" needs one role per class`);
    for (const flags of columns.slice(2)) if (!/^[0-9A-F]{1,16}$/.test(flags)) fail(`${name}: "${row}" has a bad flag word`);
  }
  return rows;
}

function regionRows() {
  const rows = readRows('regions.txt');
  for (const row of rows) {
    const [flags, low, high = ''] = row.split(',');
    if (!/^[0-9A-F]{1,16}$/.test(flags) || !low || low.length > 9 || high.length > 9) fail(`Regions: bad row "${row}"`);
  }
  return rows;
}

function keywordRows(name) {
  const rows = readRows(name);
  for (let i = 0; i < rows.length; ++i) {
    if (rows[i].length < 5) fail(`${name}: "${rows[i]}" needs a four-character suffix and ZIP codes or "*"`);
    if (i > 0 && rows[i - 1].slice(0, 4) >= rows[i].slice(0, 4)) fail(`${name}: rows must be sorted by suffix`);
  }
  return rows;
}

function zipRows() {
  const rows = readRows('directional-zips.txt');
  for (let i = 0; i < rows.length; ++i) {
    if (!/^[0-9]{5}$/.test(rows[i])) fail(`directional-zips.txt: "${rows[i]}" is not a five-digit ZIP`);
    if (i > 0 && rows[i - 1] >= rows[i]) fail('directional-zips.txt: ZIPs must be in ascending order');
  }
  return rows;
}

const literal = (text) => `"${text.replace(/\\/g, '\\\\').replace(/"/g, '\\"')}"`;

const tables = [
  ['kCasingRows', casingRows()],
  ['kDictionaryRows', dictionaryRows()],
  ['kPreParseRows', readRows('preparse.txt')],
  ['kAlternateNameRows', alternateNameRows()],
  ['kStreetPatternRows', patternRows('street-patterns.txt', 4)],
  ['kSecondaryPatternRows', patternRows('secondary-patterns.txt', 2)],
  ['kRegionRows', regionRows()],
  ['kSuffixKeywordRowsA', keywordRows('keywords-a.txt')],
  ['kSuffixKeywordRowsB', keywordRows('keywords-b.txt')],
  ['kDirectionalZipRows', zipRows()],
  ['kStateRows', states.map((state) => `${state.code},${state.name}`)],
];

let output = '// Generated by make_address_tables.js from tables/ and the npm packages street-types and\n' +
  '// states-us. Do not edit: change the row files or the script.\n#include "AddressTables.h"\n';
for (const [name, rows] of tables) {
  output += `\nconst char* const ${name}[] = {\n`;
  for (const row of rows) output += `    ${literal(row)},\n`;
  output += '    nullptr,\n};\n';
}
fs.mkdirSync(path.dirname(outputPath), { recursive: true });
const temporary = `${outputPath}.tmp`;
fs.writeFileSync(temporary, output);
fs.renameSync(temporary, outputPath);
