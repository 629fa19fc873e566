#!/usr/bin/env node
// Writes held-out inputs for the Canadian address check from the text tables of the generated
// container (make_canada_container.js): for sampled street and lock-box records, the clean
// address and one perturbed copy, each labelled with its record and the outcome the perturbation
// must give. Its seed is its own, so the inputs share no draw with the data or other sets.
//
//   node make_canada_check_inputs.js <canada text folder> <parser dictionary> <output file> [<most records>]
//
// Street names that are words of the address grammar (a type, a box or route word of the
// parser's dictionary, a direction) read as those words, so no input is made from them.
//
// Output, one input a line, tab-separated, texts in Windows-1252 (Latin-1 range):
//   label  address  suite  municipality  province  postal code  table  record
//   result  classification  street name  municipality  province  postal code
// The last four are the parts a valid or corrected result must hold (empty for unmatched).
'use strict';

const fs = require('fs');
const path = require('path');

const [textDir, dictionaryFile, outFile, mostText] = process.argv.slice(2);
if (!outFile) {
  console.error('usage: make_canada_check_inputs.js <canada text folder> <parser dictionary> <output file> [<most>]');
  process.exit(2);
}
const most = mostText ? Number(mostText) : 3000;
const { pick, chance, number } = require('./seeded_random.js')(0x0c4ec57a);

function readTable(file) {
  const lines = fs.readFileSync(path.join(textDir, file), 'utf8').split('\n').filter((l) => l.length);
  const fields = lines[1].split('\t');
  return lines.slice(2).map((line) => Object.fromEntries(line.split('\t').map((v, i) => [fields[i], v])));
}

const grammarWords = new Set(['NORTH', 'SOUTH', 'EAST', 'WEST', 'NORD', 'SUD', 'EST', 'OUEST']);
for (const line of fs.readFileSync(dictionaryFile, 'latin1').split('\n')) {
  if (line && !line.startsWith(';')) grammarWords.add(line.split(',')[0].replace(/^"|"$/g, ''));
}
const streets = readTable('street-address.txt');
const boxes = readTable('lockbox-address.txt');
const postalCodes = [...new Set(streets.map((s) => s['Postal Code']))];
const namesOfCode = new Map();
for (const s of streets) {
  if (!namesOfCode.has(s['Postal Code'])) namesOfCode.set(s['Postal Code'], new Set());
  namesOfCode.get(s['Postal Code']).add(s['Street Name']);
}

// The generated container gives every record of a municipality its postal code, where Canada
// Post gives receivers, government offices and general delivery codes of their own. Records of
// those types take any address of their code (a receiver in its code scores above every
// street), so inputs are drawn only from codes that hold none of them.
const sharedCodes = new Set();
for (const file of ['lvr-street.txt', 'govt-street.txt', 'lvr-lockbox.txt', 'govt-lockbox.txt', 'gd-name.txt',
  'general-delivery.txt']) {
  for (const record of readTable(file)) sharedCodes.add(record['Postal Code']);
}

// Streets whose name and postal code no other street record shares, so that no tie can hide
// the record the input was made from.
const byNameAndCode = new Map();
for (const s of streets) {
  const key = `${s['Street Name']}/${s['Postal Code']}`;
  byNameAndCode.set(key, (byNameAndCode.get(key) || 0) + 1);
}
const municipalities = new Map();
for (const s of streets) {
  const key = `${s['Municipality Name']}/${s['Province Code']}`;
  municipalities.set(key, (municipalities.get(key) || 0) + 1);
}
const englishFor = { RUE: 'ST', BOUL: 'BLVD', AV: 'AVE' };

const out = [];
function emit(label, line, suite, record, city, province, code, table, index, result, classes, parts) {
  out.push([label, line, suite, city, province, code, table, index, result, classes,
    ...(parts ? [record['Street Name'] || '', record['Municipality Name'], record['Province Code'],
      record['Postal Code']] : ['', '', '', ''])].join('\t'));
}

// An address outside its record's range is unmatched, except in a rural code (second
// character '0'), where the last line alone is taken as right ("Q", questionable rural).
function outsideLabel(code, unmatched) {
  return code[1] === '0' ? [1, 'VQ', true] : [4, unmatched, false];
}

// The civic number as written: the range's low number with its suffix.
function civicOf(s) {
  const suffix = s['SA Number Suffix From Code'];
  if (suffix === '2') return `${s['SA From Number']} 1/2`;
  return s['SA From Number'] + suffix;
}

// One letter of the name replaced by a neighbour letter.
function oneLetterOff(name) {
  const at = [...name].map((c, i) => (/[A-Z]/.test(c) && i > 0 && i < name.length - 1 ? i : -1)).filter((i) => i >= 0);
  if (name.length < 6 || !at.length) return '';
  const i = pick(at);
  const c = name[i] === 'Z' ? 'Y' : String.fromCharCode(name.charCodeAt(i) + 1);
  return name.slice(0, i) + c + name.slice(i + 1);
}

const sampledStreets = streets.map((s, i) => [s, i]).filter(([s]) => !sharedCodes.has(s['Postal Code']) &&
  byNameAndCode.get(`${s['Street Name']}/${s['Postal Code']}`) === 1 &&
  municipalities.get(`${s['Municipality Name']}/${s['Province Code']}`) >= 1 &&
  !/[^A-Z ]/.test(s['Street Name']) && !s['Street Name'].split(' ').some((w) => grammarWords.has(w)));
let n = 0;
for (const [s, index] of sampledStreets) {
  if (n++ >= most) break;
  if (!chance(0.5)) continue;
  const city = s['Municipality Name'], province = s['Province Code'], code = s['Postal Code'];
  const low = s['Suite From Number'].trim(), high = s['Suite To Number'].trim();
  const suite = low && high ? low : '';
  const street = [s['Street Name'], s['Street Type Code'], s['Street Direction Code']].filter((w) => w).join(' ');
  const french = englishFor[s['Street Type Code']] !== undefined || ['CH', 'RANG', 'MONTEE'].includes(s['Street Type Code']);
  const civic = civicOf(s);
  const lineOf = (civicText, streetText) => (suite ? `${suite}-` : '') + `${civicText} ${streetText}`;
  const frenchLine = (type) => `${type} ${s['Street Name']}` + (s['Street Direction Code'] ? ` ${s['Street Direction Code']}` : '');
  const clean = french ? lineOf(civic, frenchLine(s['Street Type Code'])) : lineOf(civic, street);
  emit('clean', clean, '', s, city, province, code, 'street', index, 1, 'V', true);

  const choices = ['no-postal-code', 'postal-code-replaced', 'province-left-out', 'civic-outside-range'];
  if (oneLetterOff(city)) choices.push('municipality-one-letter-off');
  if (!french && !s['Street Direction Code']) choices.push('type-left-out');
  if (low && high && Number(high) < 99) choices.push('suite-outside-range');
  if (englishFor[s['Street Type Code']]) choices.push('english-type');
  const choice = pick(choices);
  switch (choice) {
    case 'no-postal-code':
      emit(choice, clean, '', s, city, province, '', 'street', index, 3, 'C64M', true);
      break;
    case 'postal-code-replaced': {
      let other = pick(postalCodes);
      while (other === code || other[1] === '0' || other[0] === code[0] || sharedCodes.has(other) ||
        namesOfCode.get(other).has(s['Street Name'])) {
        other = pick(postalCodes);
      }
      emit(choice, clean, '', s, city, province, other, 'street', index, 3, 'C64I', true);
      break;
    }
    case 'province-left-out':
      emit(choice, clean, '', s, city, '', code, 'street', index, 3, 'C62M', true);
      break;
    case 'municipality-one-letter-off':
      emit(choice, clean, '', s, oneLetterOff(city), province, code, 'street', index, 3, 'C60T', true);
      break;
    case 'type-left-out':
      emit(choice, lineOf(civic, s['Street Name']), '', s, city, province, code, 'street', index, 3, 'C14M', true);
      break;
    case 'civic-outside-range': {
      const outside = Number(s['SA To Number']) + 2;
      emit(choice, lineOf(String(outside), french ? frenchLine(s['Street Type Code']) : street), '', s, city, province,
        code, 'street', index, ...outsideLabel(code, 'N11I'));
      break;
    }
    case 'suite-outside-range':
      emit(choice, `${Number(high) + 1}-${civic} ${street}`, '', s, city, province, code, 'street', index,
        ...outsideLabel(code, 'N17I'));
      break;
    case 'english-type':
      emit(choice, lineOf(civic, `${s['Street Name']} ${englishFor[s['Street Type Code']]}` +
        (s['Street Direction Code'] ? ` ${s['Street Direction Code']}` : '')), '', s, city, province, code, 'street',
        index, 1, 'V', true);
      break;
  }
}

// Lock boxes of a plain post office or a French "CP", without a station name.
let m = 0;
boxes.forEach((b, index) => {
  const type = b['Delivery Installation Type Description'];
  if (b['Delivery Installation Qualifier Name'] || !['PO', 'CP'].includes(type) || sharedCodes.has(b['Postal Code']) ||
    m++ >= most / 4) {
    return;
  }
  const word = type === 'CP' ? 'CP' : 'PO BOX';
  const city = b['Municipality Name'], province = b['Province Code'], code = b['Postal Code'];
  emit('clean-box', `${word} ${b['Lockbox Bag From Number']}`, '', b, city, province, code, 'lockbox', index, 1, 'V',
    true);
  emit('box-outside-range', `${word} ${Number(b['Lockbox Bag To Number']) + 1}`, '', b, city, province, code,
    'lockbox', index, ...outsideLabel(code, 'N34I'));
});

fs.writeFileSync(outFile, Buffer.from(out.join('\n') + '\n', 'latin1'));
