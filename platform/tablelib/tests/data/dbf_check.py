"""Independent judge of the table library's files, run under /usr/bin/python3.

  dbf_check.py check <table> <expected> <dbfread|dbf>
      Reads the table with the named module and compares it with the expected text; prints
      the differences and exits 1 when there are any.
  dbf_check.py sorted <table>
      Prints what dbfread reads in the expected text's form, the records sorted (for tables that
      several writers filled in no set order).
  dbf_check.py write <table> <db3|clp|fp|vfp>
      Writes the reference table (WRITTEN_FIELDS, WRITTEN_RECORDS) with the dbf module.
  dbf_check.py append <table>
      Opens the table for writing with the dbf module, which must read every NOTE memo as
      text, and appends APPENDED_RECORD (a text memo) to it.

Expected text, one item a line, fields separated by tabs:
  F <name> <type> <length> <decimals>     one line a field, in order
  R <0|1 deleted> <value>...              one line a record, in order
Values: texts without trailing blanks, numbers with the field's decimals, dates YYYY-MM-DD,
logicals T or F, empty for a null value; backslash, tab and line end escaped as \\ \t \n.
"""
import datetime
import sys

WRITTEN_SPEC = 'NAME C(12); AGE N(3,0); PRICE N(9,2); BORN D; OK L; NOTE M'
WRITTEN_RECORDS = [
    (('Ann Smith', 42, 3.5, datetime.date(2001, 2, 3), True, 'first memo\nsecond line'), False),
    (('Bob \xc9lan', None, None, None, False, ''), True),
    (('Cy', 7, -12.25, datetime.date(1999, 12, 31), None, 'x' * 700), False),
]


def escape(text):
    return text.replace('\\', '\\\\').replace('\t', '\\t').replace('\n', '\\n')


def canonical(value, field_type, decimals):
    if value is None:
        return ''
    if isinstance(value, bytes):
        value = value.decode('cp1252')
    if field_type in 'NF':
        if isinstance(value, str):
            value = value.strip()
            if not value:
                return ''
            value = float(value)
        return '%.*f' % (decimals, float(value))
    if field_type == 'D':
        return '%04d-%02d-%02d' % (value.year, value.month, value.day)
    if field_type == 'L':
        return 'T' if value else 'F'
    return escape(str(value).rstrip(' ') if field_type == 'C' else str(value))


def read_with_dbfread(path):
    import dbfread
    table = dbfread.DBF(path, encoding='cp1252', ignore_missing_memofile=False)
    fields = [(f.name.upper(), f.type, f.length, f.decimal_count) for f in table.fields]
    rows = []
    for deleted, source in ((False, table.records), (True, table.deleted)):
        for record in source:
            rows.append((record, deleted))
    # dbfread lists live and deleted records apart; put them back in file order.
    order = read_deleted_marks(path)
    live = [r for r in rows if not r[1]]
    dead = [r for r in rows if r[1]]
    ordered = [(dead if mark else live).pop(0) for mark in order]
    lines = ['F\t%s\t%s\t%d\t%d' % f for f in fields]
    for record, deleted in ordered:
        values = [canonical(record[f[0]] if f[0] in record else record[f[0].lower()], f[1], f[3]) for f in fields]
        lines.append('R\t%d\t%s' % (deleted, '\t'.join(values)))
    return lines


def read_deleted_marks(path):
    with open(path, 'rb') as handle:
        header = handle.read(32)
        count = int.from_bytes(header[4:8], 'little')
        header_length = int.from_bytes(header[8:10], 'little')
        record_length = int.from_bytes(header[10:12], 'little')
        marks = []
        for n in range(count):
            handle.seek(header_length + n * record_length)
            marks.append(handle.read(1) == b'*')
        return marks


def read_with_dbf(path):
    import dbf
    table = dbf.Table(path, codepage='cp1252')
    table.open(dbf.READ_ONLY)
    try:
        fields = []
        for name in table.field_names:
            info = table.field_info(name)
            fields.append((name.upper(), chr(info[0]), info[1], info[2]))
        lines = ['F\t%s\t%s\t%d\t%d' % f for f in fields]
        for record in table:
            values = [canonical(record[f[0].lower()], f[1], f[3]) for f in fields]
            lines.append('R\t%d\t%s' % (1 if dbf.is_deleted(record) else 0, '\t'.join(values)))
        return lines
    finally:
        table.close()


def check(path, expected_path, module):
    with open(expected_path, encoding='cp1252') as handle:
        expected = [line.rstrip('\n') for line in handle if line.strip()]
    actual = read_with_dbfread(path) if module == 'dbfread' else read_with_dbf(path)
    if actual == expected:
        print('OK')
        return 0
    for n in range(max(len(actual), len(expected))):
        a = actual[n] if n < len(actual) else '<missing>'
        e = expected[n] if n < len(expected) else '<missing>'
        if a != e:
            print('line %d:\n  expected %r\n  actual   %r' % (n + 1, e, a))
    return 1

APPENDED_RECORD = ('Dee', 5, 1.25, datetime.date(2020, 1, 2), True, 'appended by dbf')


def append(path):
    import dbf
    table = dbf.Table(path, codepage='cp1252')
    table.open(dbf.READ_WRITE)
    try:
        for record in table:
            if not isinstance(record['note'], str):
                print('memo read as %s, not text: %r' % (type(record['note']).__name__, record['note']))
                return 1
        table.append(APPENDED_RECORD)
    finally:
        table.close()
    return 0


def write(path, dbf_type):
    import dbf
    table = dbf.Table(path, WRITTEN_SPEC, dbf_type=dbf_type, codepage='cp1252')
    table.open(dbf.READ_WRITE)
    for values, deleted in WRITTEN_RECORDS:
        table.append(values)
        if deleted:
            dbf.delete(table[-1])
    table.close()
    return 0


if __name__ == '__main__':
    if sys.argv[1] == 'check':
        sys.exit(check(sys.argv[2], sys.argv[3], sys.argv[4]))
    if sys.argv[1] == 'append':
        sys.exit(append(sys.argv[2]))
    if sys.argv[1] == 'sorted':
        lines = read_with_dbfread(sys.argv[2])
        print('\n'.join([l for l in lines if l.startswith('F')] + sorted(l for l in lines if l.startswith('R'))))
        sys.exit(0)
    sys.exit(write(sys.argv[2], sys.argv[3]))
