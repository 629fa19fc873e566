"""Labels the clean addresses of a synthetic national set for the address check and writes the
delivery-point tables that make each label true (DATA-FORMATS.md of the coder: dph.hs[acfxv]
with 10-byte SHA-1 prefixes of "ZIP+4|PRIMARY[|SECONDARY]", and dph.dte with the data date).

Every fourth clean address is taken. By its place among those: a CMRA (AS10), in the AS16 or the
AS17 table, not deliverable (left out of dph.hsa: AE10), else confirmed (AS01); a high-rise
apartment is confirmed, or its apartment left out (AE08); each high-rise also gives a line
without its apartment (AE09). Every clean PO box of truth-forms.tsv is confirmed (AS20).

usage: label_held_out.py SET_FOLDER OUTPUT_FOLDER
output labels.tsv: label, line, ZIP, expected code, expected address key ("" when none is known)
"""
import hashlib
import os
import struct
import sys


def key(zip_code, addon, primary, secondary=""):
    text = "%05d%04d|%s" % (int(zip_code), int(addon), primary.replace(" ", "").upper())
    if secondary:
        text += "|" + secondary.replace(" ", "").upper()
    return hashlib.sha1(text.encode("cp1252")).digest()[:10]


def table(keys, version=None):
    records = b"".join(sorted(set(keys)))
    offset = 48 if version is not None else 16
    header = b"VKDP" + struct.pack(">HHII", 1, 0, len(set(keys)), offset)
    if version is not None:
        header += version.encode("ascii").ljust(32, b"\0")
    return header + records


def main():
    set_folder, output = sys.argv[1], sys.argv[2]
    with open(os.path.join(set_folder, "header.txt"), encoding="latin-1") as header:
        year, month, day = header.read().split()[1].split("-")
    tables = {name: [] for name in ("hsa", "hsc", "hsf", "hsx", "hsv")}
    labels = []
    towers = set()
    clean = []
    with open(os.path.join(set_folder, "truth.tsv"), encoding="latin-1") as truth:
        for row in truth:
            kind, line, zip_code, addon, point = row.rstrip("\n").split("\t")
            if kind == "clean":
                clean.append((line, zip_code, addon, point))
    for index, (line, zip_code, addon, point) in enumerate(clean[::4]):
        words = line.split()
        address_key = zip_code + addon + point
        if " APT " in line:
            primary, apartment = words[0], words[-1]
            tables["hsa"].append(key(zip_code, addon, primary))
            first = int(addon) - int(apartment) + 1
            towers.add((" ".join(words[:-2]), zip_code, first, primary))
            if index % 2:
                labels.append(("secondary wrong", line, zip_code, "AE08", address_key))
            else:
                tables["hsa"].append(key(zip_code, addon, primary, apartment))
                labels.append(("confirmed", line, zip_code, "AS01", address_key))
            continue
        primary = words[0]
        place = index % 10
        if place != 7:
            tables["hsa"].append(key(zip_code, addon, primary))
        if place == 3:
            tables["hsc"].append(key(zip_code, addon, primary))
            labels.append(("CMRA", line, zip_code, "AS10", address_key))
        elif place == 5:
            tables["hsv"].append(key(zip_code, addon, primary))
            labels.append(("AS16 table", line, zip_code, "AS16", address_key))
        elif place == 6:
            tables["hsx"].append(key(zip_code, addon, primary))
            labels.append(("AS17 table", line, zip_code, "AS17", address_key))
        elif place == 7:
            labels.append(("not deliverable", line, zip_code, "AE10", address_key))
        else:
            labels.append(("confirmed", line, zip_code, "AS01", address_key))
    for line, zip_code, first, primary in sorted(towers):
        for addon in range(first, first + 20):
            tables["hsa"].append(key(zip_code, addon, primary))
        labels.append(("secondary missing", line, zip_code, "AE09", ""))
    # Every clean PO box of the set, its point in dph.hsa.
    with open(os.path.join(set_folder, "truth-forms.tsv"), encoding="latin-1") as forms:
        for row in forms:
            fields = row.rstrip("\n").split("\t")
            if len(fields) >= 6 and fields[0] == "clean" and fields[5] == "box":
                line, zip_code, addon, point = fields[1:5]
                tables["hsa"].append(key(zip_code, addon, line.split()[-1]))
                labels.append(("PO box", line, zip_code, "AS20", zip_code + addon + point))
    os.makedirs(output, exist_ok=True)
    for name, keys in tables.items():
        with open(os.path.join(output, "dph." + name), "wb") as out:
            out.write(table(keys, "DPV held out" if name == "hsa" else None))
    block = bytearray(b" " * 4184)
    block[80:88] = ("%s%s%s" % (day, month, year)).encode("ascii")
    with open(os.path.join(output, "dph.dte"), "wb") as out:
        out.write(bytes(block))
    with open(os.path.join(output, "labels.tsv"), "w", encoding="latin-1") as out:
        for label in labels:
            out.write("\t".join(label) + "\n")


if __name__ == "__main__":
    main()
