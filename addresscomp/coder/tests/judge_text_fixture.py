"""Converts the text fixture with locivex_convert and reads every file back with the reader
written from DATA-FORMATS.md (the national files, the add-on files and the delivery-point
tables, whose keys hashlib computes): every line of the text comes back as its record; a malformed line
is refused with its file and line and leaves the earlier output untouched.

  judge_text_fixture.py <locivex_convert> <text fixture folder> <work folder>
"""
import hashlib
import math
import re
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import coder_files  # noqa: E402

convert, fixture, work = sys.argv[1:4]
shutil.rmtree(work, ignore_errors=True)
out = os.path.join(work, 'data')
os.makedirs(out)
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def lines(name):
    with open(os.path.join(fixture, name), encoding='cp1252') as f:
        return [l.rstrip('\n').split('\t') for l in f if l.strip() and not l.startswith('#')]


run = subprocess.run([convert, fixture, out], capture_output=True, text=True)
check(run.returncode == 0, 'conversion failed: ' + run.stderr)
with open(os.path.join(out, 'duZari.dat'), 'rb') as f:
    original = f.read()
dat = coder_files.read_dat(original)
check(dat['date'] == {'year': 2026, 'month': 11, 'day': 30}, 'date %r' % dat['date'])

counties = {int(f[0]): f for f in lines('counties.txt')}
check([c['fips'] for c in dat['counties']] == sorted(counties), 'county order')
for c in dat['counties']:
    check(c['name'] == counties[c['fips']][1] and int(c['zone']) == int(counties[c['fips']][2] or 0), 'county %r' % c)

expected = sorted(lines('zips.txt'), key=lambda f: int(f[0]))  # stable: a ZIP's lines keep their order
check(len(dat['zips']) == len(expected), 'ZIP count %d' % len(dat['zips']))
city_abbreviation = {}
for f in lines('zips.txt'):
    if f[10] and f[1] not in city_abbreviation:
        city_abbreviation[f[1]] = f[10]
for got, f in zip(dat['zips'], expected):
    fips = int(f[5]) if f[5] else 0
    want = {'zip': int(f[0]), 'city': f[1], 'state': f[2], 'fips': fips,
            'zone': ('%02d' % int(counties[fips][2] or 0)) if fips else '  ',
            'type': f[6] or ' ', 'indicator': f[7] or ' ', 'key': f[8], 'preferred_key': f[9],
            'abbreviation': city_abbreviation.get(f[1], ''), 'finance': int(f[11] or 0),
            'facility': f[12] or ' ', 'automation': f[13] or ' ', 'area_code': int(f[14] or 0)}
    for key, value in want.items():
        check(got[key] == value, 'ZIP %s %s: %r, not %r' % (f[0], key, got[key], value))
    check(math.isclose(got['latitude'], float(f[3]), abs_tol=1e-4), 'ZIP %s latitude' % f[0])
    check(math.isclose(got['longitude'], -float(f[4]), abs_tol=1e-4), 'ZIP %s longitude west positive' % f[0])

phones = sorted(lines('phones.txt'), key=lambda f: (int(f[0]), int(f[1])))
check(len(dat['phones']) == len(phones), 'phone count')
for got, f in zip(dat['phones'], phones):
    want = {'area_code': int(f[0]), 'exchange': int(f[1]), 'state': f[2], 'zip': int(f[3] or 0),
            'code': f[6] or ' ', 'value': int(f[7] or 0)}
    for key, value in want.items():
        check(got[key] == value, 'phone %s/%s %s: %r, not %r' % (f[0], f[1], key, got[key], value))

# The street files: every line of streets.txt is a detail record, in ZIP and street order, and
# each ZIP's street list names its streets sorted, with their records.
with open(os.path.join(out, 'duZari.str'), 'rb') as f:
    streets = coder_files.read_str(f.read())
with open(os.path.join(out, 'duZari.nat'), 'rb') as f:
    details = coder_files.read_nat(f.read())['details']
check(streets['date'] == dat['date'], 'street file date')
suffix_codes = {'ST': 171, 'AVE': 5, 'RD': 150, '': 0}
street_lines = sorted(lines('streets.txt'), key=lambda f: (int(f[0]), f[1]))
check(len(details) == len(street_lines), 'detail count %d' % len(details))
for got, f in zip(details, street_lines):
    want = {'zip': int(f[0]), 'street': f[1], 'pre': f[2], 'suffix_code': suffix_codes[f[3]], 'post': f[4],
            'type': f[5], 'primary_low': f[6], 'primary_high': f[7], 'primary_parity': f[8] or ' ', 'unit': f[9],
            'suite_low': f[10], 'suite_high': f[11], 'suite_parity': f[12] or ' ',
            'plus4_low': int(f[13] or 0), 'plus4_high': int(f[14] or 0), 'route': f[15],
            'county': int(f[16] or 0), 'district': int(f[17] or 0), 'firm': f[18], 'lacs': int(f[19] == 'Y'),
            'alternate': int(f[20] == 'A'), 'key': f[21], 'urbanization': f[22]}
    for key, value in want.items():
        check(got[key] == value, 'detail %s %s %s: %r, not %r' % (f[0], f[1], key, got[key], value))
for z, entries in streets['zips'].items():
    names = [e[0] for e in entries]
    check(names == sorted(names), 'ZIP %d streets sorted' % z)
    for name, first, count in entries:
        check(all(d['zip'] == z and d['street'] == name for d in details[first:first + count]), 'ZIP %d %s records' % (z, name))
check(sum(e[2] for entries in streets['zips'].values() for e in entries) == len(details), 'every record in a street')
check([(c[0], c[1]) for c in streets['cities']] == sorted(set((f[1], f[2]) for f in lines('zips.txt'))), 'city list')
for name in ('duZari.str', 'duZari.nat'):
    with open(os.path.join(out, name), 'rb') as f:
        whole = f.read()
    for cut in range(0, len(whole), 64):
        try:
            (coder_files.read_str if name.endswith('str') else coder_files.read_nat)(whole[:cut])
            failures.append('%s cut at %d was read' % (name, cut))
        except coder_files.Refused:
            pass

# vkELOT.dat: every line of elot.txt, sorted, the order as the sign of the sequence.
with open(os.path.join(out, 'vkELOT.dat'), 'rb') as f:
    elot = coder_files.read_elot(f.read())
want_elot = sorted((int(f[0]), f[1], int(f[2]), int(f[3]), int(f[4]) * (-1 if f[5] == 'D' else 1))
                   for f in lines('elot.txt'))
check(elot == want_elot, 'eLOT records %r' % elot)

# vkSteLink.dat: every line of stelink.txt, the firm as its key (capitals, letters and digits,
# words one blank apart), sorted by ZIP, firm key and primary number.
with open(os.path.join(out, 'vkSteLink.dat'), 'rb') as f:
    suites = coder_files.read_stelink(f.read())


def firm_key(name):
    return ' '.join(re.findall(r'[0-9A-Za-z\u00c0-\u00ff]+', name)).upper()


want_suites = sorted((int(f[0]), int(f[1] or 0), f[2], firm_key(f[3]), f[4], f[5]) for f in lines('stelink.txt'))
want_suites.sort(key=lambda r: (r[0], r[3], r[2]))
check(suites == want_suites, 'SuiteLink records %r' % suites)

# vkLACS.dat: every line of lacs.txt as a record, old keys normalised (capitals, words one
# blank apart; numbers without blanks), sorted by old ZIP, street, primary and secondary; the
# ranges of lacs-ranges.txt sorted.
with open(os.path.join(out, 'vkLACS.dat'), 'rb') as f:
    lacs = coder_files.read_lacs(f.read())
want_ranges = sorted((int(f[0]), int(f[1]), int(f[2])) for f in lines('lacs-ranges.txt'))
check(lacs['ranges'] == want_ranges, 'LACS ranges %r' % lacs['ranges'])
want_lacs = []
for f in lines('lacs.txt'):
    f = f + [''] * (14 - len(f))
    converted = f[4] == 'C'
    want_lacs.append({
        'old_zip': int(f[0]), 'old_street': ' '.join(f[1].split()).upper(), 'old_primary': f[2].replace(' ', '').upper(),
        'old_secondary': f[3].replace(' ', '').upper(), 'kind': f[4], 'new_zip': int(f[5]) if converted else 0,
        'new_addon': int(f[6]) if converted else 0, 'new_primary': f[7], 'new_pre': f[8], 'new_street': f[9],
        'new_suffix': f[10], 'new_post': f[11], 'new_unit': f[12], 'new_unit_number': f[13]})
want_lacs.sort(key=lambda r: (r['old_zip'], r['old_street'].encode('cp1252'), r['old_primary'].encode('cp1252'),
                              r['old_secondary'].encode('cp1252')))
check(lacs['records'] == want_lacs, 'LACS records %r' % lacs['records'])

# dph.hs[acfxv]: the SHA-1 of each line's key text, cut to 10 bytes, sorted, each once; a unit
# of table A also gives its building's key; the version text in dph.hsa.


def dpv_key(z, addon, primary, secondary):
    def part(t):
        return t.replace(' ', '').upper()[:49]
    key = '%05d%04d|%s' % (int(z), int(addon), part(primary))
    if part(secondary):
        key += '|' + part(secondary)
    return hashlib.sha1(key.encode('cp1252')).digest()[:10]


want_dpv = {letter: set() for letter in 'ACFXV'}
want_version = None
for f in lines('dpv.txt'):
    if f[0] == 'version':
        want_version = f[1]
        continue
    want_dpv[f[0]].add(dpv_key(*f[1:5]))
    if f[0] == 'A' and f[4]:
        want_dpv['A'].add(dpv_key(f[1], f[2], f[3], ''))
for letter in 'ACFXV':
    with open(os.path.join(out, 'dph.hs' + letter.lower()), 'rb') as f:
        version, keys = coder_files.read_dpv(f.read(), letter == 'A')
    check(keys == sorted(want_dpv[letter]), 'dph.hs%s keys' % letter.lower())
    if letter == 'A':
        check(version == want_version, 'DPV version %r' % version)

# Malformed lines: refused with file and line, the earlier output kept byte for byte.
cases = [
    ('zips.txt', '1000\tX\tNY\t1\t1\t\t\t\t\t\t\t\t\t\t\n', 'zips.txt:1:'),
    ('zips.txt', '10001\tX\tNY\t1\n', 'zips.txt:1:'),
    ('zips.txt', '10001\tX\tNY\t1,5\t1\t\t\t\t\t\t\t\t\t\t\n', 'zips.txt:1:'),
    ('zips.txt', '10001\tX\tNY\t91\t1\t\t\t\t\t\t\t\t\t\t\n', 'zips.txt:1:'),
    ('zips.txt', '# c\n10001\tX\tNY\t1\t1\t99999\t\t\t\t\t\t\t\t\t\n', 'zips.txt:2:'),
    ('zips.txt', '10001\t' + 'X' * 29 + '\tNY\t1\t1\t\t\t\t\t\t\t\t\t\t\n', 'zips.txt:1:'),
    ('counties.txt', '36061\tA\t5\n36061\tB\t5\n', 'counties.txt:2:'),
    ('counties.txt', '3606\tA\t5\n', 'counties.txt:1:'),
    ('phones.txt', '212\t0\tNY\t\t\t\tL\t\n212\t0\tNY\t\t\t\tL\t\n', 'phones.txt:2:'),
    ('header.txt', 'date\t2026-13-01\n', 'header.txt:1:'),
    ('elot.txt', '10001\tC001\t1001\t1002\t12\tX\n', 'elot.txt:1:'),
    ('stelink.txt', '10001\t\t200\tACME\tSUITE\t5\n', 'stelink.txt:1:'),
    ('elot.txt', '10001\tC001\t1003\t1002\t12\tA\n', 'elot.txt:1:'),
    ('streets.txt', '10001\tMAIN\tNN\tST\t\tS\t1\t9\tB' + '\t' * 14 + '\n', 'streets.txt:1:'),
    ('streets.txt', '10001\tMAIN\t\tSTREETS\t\tS\t1\t9\tB' + '\t' * 14 + '\n', 'streets.txt:1:'),
    ('streets.txt', '10002\tMAIN\t\tST\t\tS\t1\t9\tB' + '\t' * 14 + '\n', 'streets.txt:1:'),
    ('streets.txt', '10001\tmain\t\tST\t\tS\t1\t9\tB' + '\t' * 14 + '\n', 'streets.txt:1:'),
    ('lacs.txt', '10001\tOLD MILL RD\t10\t\tC\t10001\t1001\t150\t\tMAIN\tST\t\t\n', 'lacs.txt:1:'),
    ('lacs.txt', '10001\tOLD MILL RD\t10\t\tQ' + '\t' * 9 + '\n', 'lacs.txt:1:'),
    ('lacs.txt', '10001\tOLD MILL RD\t10\t\tD\t10001' + '\t' * 8 + '\n', 'lacs.txt:1:'),
    ('lacs.txt', '10001\told mill rd\t10\t\tX' + '\t' * 9 + '\n', 'lacs.txt:1:'),
    ('lacs.txt', '10001\tOLD MILL RD\t10\t\tC\t10001\t1001\t150\t\tMAIN\tSTREETS\t\t\t\n', 'lacs.txt:1:'),
    ('lacs.txt', '10001\tOLD  MILL RD\t1 0\t\tX' + '\t' * 9 + '\n10001\tOLD MILL RD\t10\t\tD' + '\t' * 9 + '\n',
     'lacs.txt:2:'),
    ('lacs-ranges.txt', '10001\t2002\t2001\n', 'lacs-ranges.txt:1:'),
    ('dpv.txt', 'Q\t10001\t1001\t150\t\n', 'dpv.txt:1:'),
    ('dpv.txt', 'C\t10001\t1001\t150\t2\n', 'dpv.txt:1:'),
    ('dpv.txt', 'A\t10001\t101\t150\t\n', 'dpv.txt:1:'),
    ('dpv.txt', 'version\tA\nversion\tB\n', 'dpv.txt:2:'),
]
for name, content, where in cases:
    bad = os.path.join(work, 'bad')
    shutil.rmtree(bad, ignore_errors=True)
    shutil.copytree(fixture, bad)
    with open(os.path.join(bad, name), 'w', encoding='cp1252') as f:
        f.write(content)
    run = subprocess.run([convert, bad, out], capture_output=True, text=True)
    check(run.returncode == 1 and where in run.stderr, '%s %r: status %d, %r' % (name, content, run.returncode, run.stderr))
    with open(os.path.join(out, 'duZari.dat'), 'rb') as f:
        check(f.read() == original, '%s %r: the output changed' % (name, content))
    check(sorted(os.listdir(out)) == ['dph.hsa', 'dph.hsc', 'dph.hsf', 'dph.hsv', 'dph.hsx', 'duZari.dat', 'duZari.nat',
                                      'duZari.str', 'vkELOT.dat', 'vkLACS.dat', 'vkSteLink.dat'],
          'left behind: %r' % os.listdir(out))

# The independent reader refuses what the coder's readers refuse: every cut at 64 bytes.
for cut in range(0, len(original), 64):
    try:
        coder_files.read_dat(original[:cut])
        failures.append('a file cut at %d was read' % cut)
    except coder_files.Refused:
        pass

for f in failures:
    print('FAIL:', f)
print('%d ZIP records, %d phone records checked, %d failures' % (len(dat['zips']), len(dat['phones']), len(failures)))
sys.exit(1 if failures else 0)
