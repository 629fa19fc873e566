#!/usr/bin/env node
// Writes CanadaTables.cpp: the built-in rows of the Canadian parsers' thirteen tables. The rows
// in tables/ are written by hand; the number words, ordinal words, numerals, directions and the
// misspellings list are generated here from their rules.
//
//   node make_canada_tables.js <tables folder> <output>
//
// Row files are ASCII; an accented letter is written \xHH (its Windows-1252 byte). Every key is
// checked to be unique within its table and every pattern row against the pattern limits, so a
// row that would not load fails the build instead of being dropped at run time.
'use strict';

const fs = require('fs');
const path = require('path');

const [tablesDir, outputPath] = process.argv.slice(2);
if (!outputPath) {
  console.error('usage: make_canada_tables.js <tables dir> <output>');
  process.exit(2);
}

function fail(message) {
  console.error(`make_canada_tables.js: ${message}`);
  process.exit(1);
}

// Rows of one tables/ file, as Windows-1252 byte strings (one JS character per byte).
function readRows(name) {
  const file = path.join(tablesDir, name);
  return fs.readFileSync(file, 'latin1').split(/\r\n|\r|\n/).map((line, index) => {
    if (/[^\x20-\x7e]/.test(line)) fail(`${name}:${index + 1}: only printable ASCII belongs in the row files`);
    return line.replace(/\\x([0-9A-Fa-f]{2})/g, (_, hex) => String.fromCharCode(parseInt(hex, 16)));
  }).filter((line) => line !== '' && !line.startsWith(';'));
}

const key = (row) => row.split(',')[0];
const E_ACUTE = '\xC9';
const E_GRAVE = '\xC8';
const noAccents = (text) => text.replace(/[\xC8\xC9]/g, 'E');

// Every spelling of a phrase: with blanks, joined, each with and without its accents.
function spellings(phrase) {
  const blanks = phrase.replace(/-/g, ' ');
  const joined = blanks.replace(/ /g, '');
  return [...new Set([blanks, joined, noAccents(blanks), noAccents(joined)])];
}

// --- Spelled numbers 0 to 99.
const EN_UNITS = ['ZERO', 'ONE', 'TWO', 'THREE', 'FOUR', 'FIVE', 'SIX', 'SEVEN', 'EIGHT', 'NINE', 'TEN', 'ELEVEN',
  'TWELVE', 'THIRTEEN', 'FOURTEEN', 'FIFTEEN', 'SIXTEEN', 'SEVENTEEN', 'EIGHTEEN', 'NINETEEN'];
const EN_TENS = ['', '', 'TWENTY', 'THIRTY', 'FORTY', 'FIFTY', 'SIXTY', 'SEVENTY', 'EIGHTY', 'NINETY'];
const FR_UNITS = [`Z${E_ACUTE}RO`, 'UN', 'DEUX', 'TROIS', 'QUATRE', 'CINQ', 'SIX', 'SEPT', 'HUIT', 'NEUF', 'DIX',
  'ONZE', 'DOUZE', 'TREIZE', 'QUATORZE', 'QUINZE', 'SEIZE', 'DIX-SEPT', 'DIX-HUIT', 'DIX-NEUF'];
const FR_TENS = ['', '', 'VINGT', 'TRENTE', 'QUARANTE', 'CINQUANTE', 'SOIXANTE'];

function english(n) {
  if (n < 20) return EN_UNITS[n];
  return EN_TENS[Math.floor(n / 10)] + (n % 10 ? `-${EN_UNITS[n % 10]}` : '');
}
function french(n) {
  if (n < 20) return FR_UNITS[n];
  if (n < 70) {
    const tens = FR_TENS[Math.floor(n / 10)];
    const unit = n % 10;
    return unit === 0 ? tens : unit === 1 ? `${tens} ET UN` : `${tens}-${FR_UNITS[unit]}`;
  }
  if (n < 80) return n === 71 ? 'SOIXANTE ET ONZE' : `SOIXANTE-${FR_UNITS[n - 60]}`;
  return n === 80 ? 'QUATRE-VINGTS' : `QUATRE-VINGT-${FR_UNITS[n - 80]}`;
}
function englishEnding(n) {
  if (n % 100 >= 11 && n % 100 <= 13) return 'th';
  return ['th', 'st', 'nd', 'rd'][n % 10] || 'th';
}
const frenchEnding = (n) => (n === 1 ? 'er' : 'e');

const EN_ORDINAL_WORDS = { ONE: 'FIRST', TWO: 'SECOND', THREE: 'THIRD', FIVE: 'FIFTH', EIGHT: 'EIGHTH', NINE: 'NINTH',
  TWELVE: 'TWELFTH' };
function englishOrdinal(n) {
  const words = english(n).split('-');
  const last = words.pop();
  const ordinal = EN_ORDINAL_WORDS[last] || (last.endsWith('Y') ? `${last.slice(0, -1)}IETH` : `${last}TH`);
  return [...words, ordinal].join('-');
}
function frenchOrdinal(n) {
  if (n === 1) return 'PREMIER';
  const cardinal = french(n);
  const cut = Math.max(cardinal.lastIndexOf(' '), cardinal.lastIndexOf('-')) + 1;
  const head = cardinal.slice(0, cut);
  let last = cardinal.slice(cut);
  if (last === 'CINQ') last = 'CINQU';
  else if (last === 'NEUF') last = 'NEUV';
  else if (last === 'VINGTS') last = 'VINGT';
  else if (last.endsWith('E')) last = last.slice(0, -1);
  return `${head}${last}I${E_GRAVE}ME`;
}

function numberRows(spell) {
  const rows = [];
  for (let n = 0; n <= 99; ++n)
    for (const word of spell(n))
      for (const form of spellings(word)) rows.push(`${form},${n},${englishEnding(n)},${frenchEnding(n)}`);
  return uniqueByKey(rows);
}
function uniqueByKey(rows) {
  const seen = new Set();
  return rows.filter((row) => (seen.has(key(row)) ? false : (seen.add(key(row)), true)));
}

const ordinalRows = numberRows((n) => [english(n), french(n)]);
const cardinalRows = numberRows((n) => [englishOrdinal(n), frenchOrdinal(n)]);
const numericRows = [];
for (let n = 0; n <= 20; ++n)
  numericRows.push(`${n},${english(n)},${englishOrdinal(n)},${noAccents(french(n))},${noAccents(frenchOrdinal(n))}`
    .replace(/-/g, ' '));

// --- Directions: the letter codes, spaced codes, English and French words and compounds, and
// the misspelled variants (flag 0x400000). The standard form is the one- or two-letter code.
function directionRows() {
  const rows = [];
  const add = (word, long, code, flags) => rows.push(`${word},${long},${code},D${flags ? `,${flags}` : ''}`);
  const codes = { E: 'East', N: 'North', O: 'Ouest', S: 'South', W: 'West', NE: 'Northeast', NO: 'Nord-Ouest',
    NW: 'Northwest', SE: 'Southeast', SO: 'Sud-Ouest', SW: 'Southwest' };
  for (const [code, long] of Object.entries(codes)) {
    add(code, long, code);
    if (code.length === 2) add(`${code[0]} ${code[1]}`, long, code);
  }
  const words = { EAST: ['East', 'E'], EST: ['Est', 'E'], NORD: ['Nord', 'N'], NORTH: ['North', 'N'],
    OUEST: ['Ouest', 'O'], SUD: ['Sud', 'S'], SOUTH: ['South', 'S'], WEST: ['West', 'W'] };
  for (const [word, [long, code]] of Object.entries(words)) add(word, long, code);
  const compounds = [['NORTH', 'EAST', 'Northeast', 'NE'], ['NORTH', 'WEST', 'Northwest', 'NW'],
    ['SOUTH', 'EAST', 'Southeast', 'SE'], ['SOUTH', 'WEST', 'Southwest', 'SW'], ['NORD', 'EST', 'Nord-Est', 'NE'],
    ['NORD', 'OUEST', 'Nord-Ouest', 'NO'], ['SUD', 'EST', 'Sud-Est', 'SE'], ['SUD', 'OUEST', 'Sud-Ouest', 'SO']];
  for (const [first, second, long, code] of compounds) {
    add(`${first}${second}`, long, code);
    add(`${first} ${second}`, long, code);
  }
  const misspelled = { NRTH: ['North', 'N'], OEUST: ['Ouest', 'O'], STH: ['South', 'S'], WST: ['West', 'W'],
    SWEST: ['Southwest', 'SW'] };
  for (const [word, [long, code]] of Object.entries(misspelled)) add(word, long, code, '00400000');
  return rows;
}

const dictionaryRows = [...readRows('dictionary.txt'), ...directionRows()];

// --- Misspellings: the full forms of the street types, suite words and directions, one word each.
const misspellingRows = [...new Set(dictionaryRows
  .map((row) => row.split(','))
  .filter((columns) => ['S', 'C', 'D'].includes(columns[3]))
  .map((columns) => columns[1].toUpperCase().replace(/[\xE0-\xFE]/g, (c) => String.fromCharCode(c.charCodeAt(0) - 32)))
  .filter((word) => /^[A-Z]{3,}$/.test(word)))].sort();

// --- Checks.
function checkUnique(name, rows) {
  const seen = new Set();
  for (const row of rows) {
    if (seen.has(key(row))) fail(`${name}: the key "${key(row)}" occurs twice`);
    seen.add(key(row));
  }
}
function checkPatterns(name, rows) {
  for (const row of rows) {
    const [pattern, roles] = row.split(',');
    if (!pattern || pattern.length > 9 || !roles || roles.length !== pattern.length)
      fail(`${name}: the pattern row "${row}" needs a class pattern of at most 9 letters and a role per letter`);
  }
}
function checkClasses(rows) {
  for (const row of rows) if (!(row.split(',')[3] || '').match(/^.$/)) fail(`CanDictionary: "${row}" has no class`);
}

const tables = [
  ['kCanProvinceRows', 'CanProvinces', readRows('provinces.txt')],
  ['kCanCommonCityRows', 'CanCommonCities', readRows('common-cities.txt')],
  ['kCanDictionaryRows', 'CanDictionary', dictionaryRows],
  ['kCanMisspellingRows', 'CanMisspellings', misspellingRows],
  ['kCanStreetPattern1Rows', 'CanStreetPatterns1', readRows('street-patterns-1.txt')],
  ['kCanStreetPattern2Rows', 'CanStreetPatterns2', readRows('street-patterns-2.txt')],
  ['kCanStreetPattern3Rows', 'CanStreetPatterns3', readRows('street-patterns-3.txt')],
  ['kCanCardinalEndingRows', 'CanCardinalEndings', readRows('cardinal-endings.txt')],
  ['kCanOrdinalRows', 'CanOrdinals', ordinalRows],
  ['kCanCardinalRows', 'CanCardinals', cardinalRows],
  ['kCanNumericRows', 'CanNumerics', numericRows],
  ['kCanNameSubstitutionRows', 'CanNameSubstitutions', readRows('name-substitutions.txt')],
  ['kCanCasingRows', 'CanCasings', readRows('casings.txt')],
];
for (const [, name, rows] of tables) {
  if (name.startsWith('CanStreetPatterns')) checkPatterns(name, rows);
  else checkUnique(name, rows);
}
checkClasses(dictionaryRows);

// Non-ASCII bytes as three-digit octal escapes, which never run into the next character.
const literal = (row) => `"${row.replace(/[\\"]/g, '\\$&').replace(/[^\x20-\x7e]/g,
  (c) => `\\${c.charCodeAt(0).toString(8).padStart(3, '0')}`)}"`;

let out = '// Generated by make_canada_tables.js from tables/; do not edit.\n#include "CanadaTables.h"\n\n';
for (const [symbol, name, rows] of tables) {
  out += `// ${name}: ${rows.length} rows.\nconst char* const ${symbol}[] = {\n`;
  for (const row of rows) out += `    ${literal(row)},\n`;
  out += '    nullptr};\n\n';
}
fs.writeFileSync(outputPath, out, 'latin1');
