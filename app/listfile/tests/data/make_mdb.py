"""Writes a small Access (Jet4, .mdb) database to the path named on the command line.

The file is built from the MDB format notes Debian ships with libmdb3 (HACKING.md): a database
definition page, a page of page-usage maps, the catalogue table MSysObjects (its definition on
page 2, as readers expect) and two user tables, each with one definition page and one data page.
No indexes; long values only within their rows. Texts are stored as plain UCS-2.

Customers  CustomerId (long), Name (text), Joined (date/time), Active (yes/no), Visits (integer),
           Balance (double)
Orders     OrderNo (long), Customer (text), Placed (date/time), Paid (yes/no), Note (memo),
           Items (byte), Weight (single), Total (currency)

Row 4 of Customers holds nulls wherever a column can; row 5 a date before 1900, which the MDB
Tools driver cannot give (it answers day 0 of January 1900). Orders' first note is longer
than 255 characters.

Run under /usr/bin/python3; no modules outside the standard library.
"""
import datetime
import struct
import sys

PAGE = 4096

# Column types of the table definitions.
BOOL, BYTE, INT, LONGINT, MONEY, SINGLE, DOUBLE = 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07
DATETIME, TEXT, OLE, MEMO = 0x08, 0x0A, 0x0B, 0x0C
VARIABLE = (TEXT, OLE, MEMO)
FIXED_SIZE = {BOOL: 0, BYTE: 1, INT: 2, LONGINT: 4, MONEY: 8, SINGLE: 4, DOUBLE: 8, DATETIME: 8}

# Column flags: fixed length, may be null.
FLAG_FIXED, FLAG_NULLABLE = 0x01, 0x02

# The database definition page is masked from offset 0x18 for 128 bytes (Jet4) with RC4 under
# this 4-byte key.
HEADER_KEY = bytes([0xC7, 0xDA, 0x39, 0x6B])
HEADER_MASKED = (0x18, 128)

CUSTOMERS = (
    "Customers",
    [("CustomerId", LONGINT), ("Name", TEXT), ("Joined", DATETIME), ("Active", BOOL), ("Visits", INT),
     ("Balance", DOUBLE)],
    [
        [1, "Anna Berg", datetime.datetime(2019, 1, 25), True, 12, 2.5],
        [2, "Bj\u00f6rn Ek", datetime.datetime(2019, 1, 25, 13, 45, 30), False, -3, -1234.75],
        [3, "Caf\u00e9 \u20ac Dahl", datetime.datetime(1999, 12, 31), True, 0, 0.0],
        [4, None, None, False, None, None],
        [5, "Eva Falk", datetime.datetime(1850, 6, 1, 6, 0, 0), True, 32767, 1e20],
    ],
)
ORDERS = (
    "Orders",
    [("OrderNo", LONGINT), ("Customer", TEXT), ("Placed", DATETIME), ("Paid", BOOL), ("Note", MEMO),
     ("Items", BYTE), ("Weight", SINGLE), ("Total", MONEY)],
    [
        [1001, "Anna Berg", datetime.datetime(2020, 2, 29, 9, 30, 0), True, "Leave at the door, " * 20,
         200, 1.5, 123456789.1234],
        [1002, "Carl Dahl", datetime.datetime(2021, 7, 4), False, None, 0, -2.25, -5.5],
    ],
)

# The catalogue: one row per object. A table's Id is the page of its definition.
CATALOGUE_COLUMNS = [
    ("Id", LONGINT), ("ParentId", LONGINT), ("Name", TEXT), ("Type", INT),
    ("DateCreate", DATETIME), ("DateUpdate", DATETIME), ("Flags", LONGINT), ("LvProp", OLE),
]
TYPE_TABLE = 1
FLAGS_SYSTEM = 0x80000002 - (1 << 32)  # stored as a signed long


def rc4(key, data):
    state = list(range(256))
    j = 0
    for i in range(256):
        j = (j + state[i] + key[i % len(key)]) & 0xFF
        state[i], state[j] = state[j], state[i]
    out = bytearray()
    i = j = 0
    for byte in data:
        i = (i + 1) & 0xFF
        j = (j + state[i]) & 0xFF
        state[i], state[j] = state[j], state[i]
        out.append(byte ^ state[(state[i] + state[j]) & 0xFF])
    return bytes(out)


def ole_date(value):
    """Days since 1899-12-30; before that day the time is a positive fraction of a negative day."""
    delta = value - datetime.datetime(1899, 12, 30)
    days = delta.days
    fraction = delta.seconds / 86400.0
    return days - fraction if days < 0 else days + fraction


def ucs2(text):
    return text.encode("utf-16-le")


def database_page(created):
    page = bytearray(PAGE)
    page[0:4] = b"\x00\x01\x00\x00"
    page[4:20] = b"Standard Jet DB\x00"
    page[0x14] = 0x01  # Jet4
    struct.pack_into("<H", page, 0x3C, 1252)  # code page
    struct.pack_into("<I", page, 0x3E, 0)  # database key: not encrypted
    struct.pack_into("<I", page, 0x6E, 0x409)  # collating order: General
    struct.pack_into("<d", page, 0x72, ole_date(created))
    start, length = HEADER_MASKED
    page[start:start + length] = rc4(HEADER_KEY, bytes(page[start:start + length]))
    return bytes(page)


def data_page(owner, rows):
    """A data page: rows stored from the end of the page towards its header."""
    page = bytearray(PAGE)
    header = 14 + 2 * len(rows)
    end = PAGE
    offsets = []
    for row in rows:
        end -= len(row)
        page[end:end + len(row)] = row
        offsets.append(end)
    if end < header:
        raise ValueError("rows do not fit on one page")
    page[0] = 0x01
    page[1] = 0x01
    struct.pack_into("<HIIH", page, 2, end - header, owner, 0, len(rows))
    for index, offset in enumerate(offsets):
        struct.pack_into("<H", page, 14 + 2 * index, offset)
    return bytes(page)


def usage_map(pages):
    """A page-usage map stored within its row: type 0, first page 0, one bit per page."""
    bitmap = bytearray(64)
    for number in pages:
        bitmap[number // 8] |= 1 << (number % 8)
    return b"\x00" + struct.pack("<I", 0) + bytes(bitmap)


def row_bytes(columns, values):
    """A Jet4 row: column count, fixed columns, variable columns, then the offset table read
    backwards from the row's end, the variable column count and the null mask."""
    fixed = bytearray()
    variable = []
    present = []
    for (name, kind), value in zip(columns, values):
        present.append(value is not None if kind != BOOL else bool(value))
        if kind == MEMO and value is not None:
            # A long value kept in the row: its length (3 bytes), the in-row flag 0x80, then
            # 8 bytes no page pointer needs, then the text itself.
            text = ucs2(value)
            variable.append(struct.pack("<I", len(text) | 0x80 << 24) + bytes(8) + text)
        elif kind in VARIABLE:
            variable.append(b"" if value is None else ucs2(value))
        elif kind == BOOL:
            continue
        elif value is None:
            fixed += bytes(FIXED_SIZE[kind])
        elif kind == INT:
            fixed += struct.pack("<h", value)
        elif kind == LONGINT:
            fixed += struct.pack("<i", value)
        elif kind == BYTE:
            fixed += struct.pack("<B", value)
        elif kind == MONEY:
            fixed += struct.pack("<q", round(value * 10000))  # ten-thousandths
        elif kind == SINGLE:
            fixed += struct.pack("<f", value)
        elif kind == DOUBLE:
            fixed += struct.pack("<d", value)
        elif kind == DATETIME:
            fixed += struct.pack("<d", ole_date(value))
    row = bytearray(struct.pack("<H", len(columns)))
    row += fixed
    starts = []
    for value in variable:
        starts.append(len(row))
        row += value
    eod = len(row)
    row += struct.pack("<H", eod)
    for start in reversed(starts):
        row += struct.pack("<H", start)
    row += struct.pack("<H", len(variable))
    mask = bytearray((len(columns) + 7) // 8)
    for number, bit in enumerate(present):
        if bit:
            mask[number // 8] |= 1 << (number % 8)
    row += mask
    return bytes(row)


def table_definition(columns, row_count, system, used_pages, free_pages):
    block = bytearray()
    variable_count = sum(1 for _, kind in columns if kind in VARIABLE)
    block += struct.pack("<I", 0)  # length, filled in below
    block += struct.pack("<I", 0)
    block += struct.pack("<I", row_count)
    block += struct.pack("<I", 0)  # next autonumber
    block += struct.pack("<B3x", 0x01)
    block += struct.pack("<I", 0)
    block += bytes(8)
    block += struct.pack("<B", 0x53 if system else 0x4E)
    block += struct.pack("<HHH", len(columns), variable_count, len(columns))
    block += struct.pack("<II", 0, 0)  # no indexes
    block += struct.pack("<II", used_pages, free_pages)
    fixed_offset = 0
    variable_number = 0
    for number, (name, kind) in enumerate(columns):
        if kind in VARIABLE:
            flags, offset_v, offset_f, length = FLAG_NULLABLE, variable_number, 0, 100 if kind == TEXT else 0
            misc = 0x409 if kind == TEXT else 0
            variable_number += 1
        else:
            flags, offset_v, offset_f, length = FLAG_FIXED | FLAG_NULLABLE, 0, fixed_offset, FIXED_SIZE[kind]
            misc = 0
            fixed_offset += FIXED_SIZE[kind]
        if kind == BOOL:
            length = 1
        block += struct.pack("<BIHHHHHBBIHH", kind, 0, number, offset_v, number, misc, 0, flags, 0, 0, offset_f, length)
    for name, _ in columns:
        encoded = ucs2(name)
        block += struct.pack("<H", len(encoded)) + encoded
    block += b"\xff\xff"
    page = bytearray(PAGE)
    page[0] = 0x02
    page[1] = 0x01
    page[8:8 + len(block)] = block
    struct.pack_into("<I", page, 8, len(block))
    struct.pack_into("<H", page, 2, PAGE - 8 - len(block) - 8)
    return bytes(page)


def build():
    created = datetime.datetime(2024, 3, 1, 12, 0, 0)
    tables = [CUSTOMERS, ORDERS]
    # Pages: 0 definition, 1 usage maps, 2/3 catalogue, then a definition and a data page a table.
    catalogue_rows = [[2, 0, "MSysObjects", TYPE_TABLE, created, created, FLAGS_SYSTEM, None]]
    for index, (name, _, _) in enumerate(tables):
        catalogue_rows.append([4 + 2 * index, 0, name, TYPE_TABLE, created, created, 0, None])
    all_tables = [("MSysObjects", CATALOGUE_COLUMNS, catalogue_rows, True)]
    all_tables += [(name, columns, rows, False) for name, columns, rows in tables]
    page_count = 2 + 2 * len(all_tables)
    maps = [usage_map(range(page_count))]
    pages = [None, None]
    for index, (name, columns, rows, system) in enumerate(all_tables):
        definition = 2 + 2 * index
        used_row = len(maps)
        maps.append(usage_map([definition + 1]))
        maps.append(usage_map([definition + 1]))
        pages.append(table_definition(columns, len(rows), system, (1 << 8) | used_row, (1 << 8) | (used_row + 1)))
        pages.append(data_page(definition, [row_bytes(columns, row) for row in rows]))
    pages[0] = database_page(created)
    pages[1] = data_page(0, maps)
    return b"".join(pages)


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as out:
        out.write(build())
