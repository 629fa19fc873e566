"""Writes damaged and crafted workbooks from lists.xlsx and lists.xls into a folder.

Usage: make_damaged_workbooks.py <folder holding lists.xlsx and lists.xls>
Run under /usr/bin/python3.
"""
import os
import struct
import sys
import zipfile

folder = sys.argv[1]
source = os.path.join(folder, "lists.xlsx")
original = open(source, "rb").read()
SHEET = "xl/worksheets/sheet1.xml"


def out(name, data):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def rewritten(name, change):
    """lists.xlsx with change(part name, bytes) applied to every part."""
    with zipfile.ZipFile(source) as old, zipfile.ZipFile(os.path.join(folder, name), "w", zipfile.ZIP_DEFLATED) as new:
        for item in old.infolist():
            new.writestr(item, change(item.filename, old.read(item.filename)))


def sheet_text(replace):
    return lambda part, data: replace(data.decode()).encode() if part == SHEET else data


def declare_size(name, size, sheet=None):
    """A package whose sheet states `size` uncompressed bytes in both of its headers."""
    path = os.path.join(folder, name)
    with zipfile.ZipFile(source) as old, zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as new:
        for item in old.infolist():
            data = old.read(item.filename)
            if item.filename == SHEET and sheet is not None:
                data = sheet
            new.writestr(item, data)
    data = bytearray(open(path, "rb").read())
    with zipfile.ZipFile(path) as package:
        local = package.getinfo(SHEET).header_offset
    struct.pack_into("<I", data, local + 22, size)
    at = data.find(b"PK\x01\x02")
    while at >= 0:
        length = struct.unpack_from("<H", data, at + 28)[0]
        if data[at + 46: at + 46 + length] == SHEET.encode():
            struct.pack_into("<I", data, at + 24, size)
        at = data.find(b"PK\x01\x02", at + 4)
    out(name, bytes(data))


out("truncated.xlsx", original[: len(original) // 2])
out("garbage.xlsx", b"this is not a workbook\n" * 40)
rewritten("bracket.xlsx", lambda part, data: data.replace(b'name="Orders"', b'name="Ord]ers"') if part == "xl/workbook.xml" else data)
rewritten("malformed.xlsx", sheet_text(lambda t: t.replace("</row>", "</rowx>", 1)))
rewritten("shared_range.xlsx", sheet_text(lambda t: t.replace('<c r="F2" t="inlineStr"><is><t>first</t></is></c>', '<c r="F2" t="s"><v>7</v></c>')))
rewritten("column_limit.xlsx", sheet_text(lambda t: t.replace('r="F2"', 'r="XFE2"')))
rewritten("row_limit.xlsx", sheet_text(lambda t: t.replace('<row r="6">', '<row r="1048577">').replace('r="A6"', 'r="A1048577"')))
padding = ("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Name</t></is></c></row>" + " " * (20 << 20))
big_sheet = ('<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>' + padding +
             '</sheetData></worksheet>').encode()
declare_size("inflates_past_its_size.xlsx", 4000, big_sheet)
declare_size("states_too_much.xlsx", 0xFFFFFF00)
xls = open(os.path.join(folder, "lists.xls"), "rb").read()
out("truncated.xls", xls[:1500])
out("garbage.xls", bytes((i * 37) % 256 for i in range(6000)))
out("a;b'c\"d=e.xlsx", original)
