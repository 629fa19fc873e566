"""Writes the workbooks the ADO list tests open, into the folder named on the command line.

lists.xlsx     openpyxl: sheet "Customers" (text, whole and decimal numbers, dates, logicals,
               empty cells), sheet "Orders", sheet "Header Only" (a header row and nothing else)
patched.xlsx   lists.xlsx with its first sheet rewritten by hand: inline strings, rich-text runs
               (inline and shared), error cells, and the workbook in the 1904 date system
lists.xls      xlwt: the "Customers" values of lists.xlsx
gap.xlsx       lists.xlsx without the element of its empty row 5 (the row exists only as a gap)
wide.xlsx      openpyxl: 300 text columns (their offsets pass 65,535) and one row, the first
               value 300 characters long
Run under /usr/bin/python3 (Debian's python3-openpyxl and python3-xlwt).
"""
import datetime
import os
import sys
import zipfile

import openpyxl
import xlwt

HEADER = ["Name", "Zip", "Amount", "Joined", "Active", "Note"]
ROWS = [
    ["Anna Berg", 12345, 2.5, datetime.datetime(2019, 1, 25), True, "first"],
    ["Bj\u00f6rn Ek", 2134, 1234.75, datetime.datetime(2019, 1, 25, 13, 45, 0), False, None],
    ["Carl Dahl", 98101, 0, datetime.datetime(1999, 12, 31), True, "caf\u00e9"],
    [None, None, None, None, None, None],
    ["Eva Falk", 501, -3.25, datetime.datetime(2020, 2, 29), False, "last"],
]


def write_xlsx(path):
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Customers"
    sheet.append(HEADER)
    for row in ROWS:
        sheet.append(row)
    sheet["A2"].font = openpyxl.styles.Font(bold=True)
    orders = book.create_sheet("Orders")
    orders.append(["Order", "Customer"])
    orders.append([1, "Anna Berg"])
    orders.append([2, "Carl Dahl"])
    only = book.create_sheet("Header Only")
    only.append(["A", "B"])
    book.save(path)


def patch_xlsx(source, target):
    """The first sheet with inline strings, rich text and an error cell; the 1904 system."""
    sheet = (
        '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
        '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
        '<sheetData>'
        '<row r="1"><c r="A1" t="inlineStr"><is><t>Name</t></is></c><c r="B1" t="inlineStr"><is><t>Born</t></is></c>'
        '<c r="C1" t="inlineStr"><is><t>Check</t></is></c></row>'
        '<row r="2"><c r="A2" t="inlineStr"><is><r><t>Ri</t></r><r><rPr><b/></rPr><t xml:space="preserve">ch </t></r>'
        '<r><t>Text</t></r><rPh sb="0" eb="1"><t>IGNORED</t></rPh></is></c>'
        '<c r="B2" s="1"><v>0</v></c><c r="C2" t="e"><v>#N/A</v></c></row>'
        '<row r="3"><c r="A3" t="inlineStr"><is><t>Line_x000D_Break</t></is></c><c r="B3" s="1"><v>41661</v></c>'
        '<c r="C3" t="e"><v>#DIV/0!</v></c></row>'
        '<row r="4"><c r="A4" t="s"><v>0</v></c><c r="B4" s="1"><v>1</v></c><c r="C4" t="s"><v>1</v></c></row>'
        '</sheetData></worksheet>')
    with zipfile.ZipFile(source) as old, zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as new:
        for item in old.infolist():
            data = old.read(item.filename)
            if item.filename == "xl/worksheets/sheet1.xml":
                data = sheet.encode()
            elif item.filename == "xl/workbook.xml":
                text = data.decode()
                if "<workbookPr" in text:
                    text = text.replace("<workbookPr", '<workbookPr date1904="1"', 1)
                else:
                    text = text.replace("<sheets>", '<workbookPr date1904="1"/><sheets>', 1)
                data = text.encode()
            elif item.filename == "xl/styles.xml":
                text = data.decode()
                # style 1 shows a date
                import re
                text = re.sub(r'<cellXfs count="\d+">', '<cellXfs count="2"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/>'
                              '<xf numFmtId="14" fontId="0" fillId="0" borderId="0" applyNumberFormat="1"/><!--', text, 1)
                text = text.replace("</cellXfs>", "--></cellXfs>", 1)
                data = text.encode()
            if item.filename == "xl/_rels/workbook.xml.rels":
                data = data.decode().replace("</Relationships>",
                    '<Relationship Id="rIdS" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" '
                    'Target="sharedStrings.xml"/></Relationships>').encode()
            elif item.filename == "[Content_Types].xml":
                data = data.decode().replace("</Types>",
                    '<Override PartName="/xl/sharedStrings.xml" '
                    'ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/></Types>').encode()
            new.writestr(item, data)
        new.writestr("xl/sharedStrings.xml",
                     '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                     '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="2" uniqueCount="2">'
                     '<si><r><t>Shared </t></r><r><rPr><i/></rPr><t>Runs</t></r></si><si><t>Plain</t></si></sst>')


def write_wide(path):
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Wide"
    sheet.append(["C%d" % i for i in range(300)])
    sheet.append(["x" * 300] + ["v%d" % i for i in range(1, 300)])
    book.save(path)


def write_xls(path):
    book = xlwt.Workbook()
    sheet = book.add_sheet("Customers")
    date_style = xlwt.easyxf(num_format_str="MM/DD/YYYY")
    time_style = xlwt.easyxf(num_format_str="MM/DD/YYYY hh:mm:ss")
    for column, name in enumerate(HEADER):
        sheet.write(0, column, name)
    for r, row in enumerate(ROWS, start=1):
        for column, value in enumerate(row):
            if value is None:
                continue
            if isinstance(value, datetime.datetime):
                sheet.write(r, column, value, time_style if value.hour else date_style)
            else:
                sheet.write(r, column, value)
    book.add_sheet("Empty")
    book.save(path)


if __name__ == "__main__":
    folder = sys.argv[1]
    write_xlsx(os.path.join(folder, "lists.xlsx"))
    patch_xlsx(os.path.join(folder, "lists.xlsx"), os.path.join(folder, "patched.xlsx"))
    write_xls(os.path.join(folder, "lists.xls"))
    write_wide(os.path.join(folder, "wide.xlsx"))
    with zipfile.ZipFile(os.path.join(folder, "lists.xlsx")) as old, \
            zipfile.ZipFile(os.path.join(folder, "gap.xlsx"), "w", zipfile.ZIP_DEFLATED) as new:
        for item in old.infolist():
            data = old.read(item.filename)
            if item.filename == "xl/worksheets/sheet1.xml":
                assert b'<row r="5"></row>' in data
                data = data.replace(b'<row r="5"></row>', b"")
            new.writestr(item, data)
