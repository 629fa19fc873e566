"""Writes vkRBDI.dat: a 4,000,000-byte index of big-endian signed offsets (slot = ZIP * 10 + first
add-on digit), then each slot's 3-byte entries sorted by (remainder, delivery point), then the
12-byte trailer month, day, year. The file is sparse where the index is zero.

usage: write_rbdi.py PATH ENTRIES YYYY-MM-DD   (ENTRIES: "zip,addon,dp,flag;..."; flag 1 business)
"""
import struct
import sys

SLOTS = 1000000


def main():
    path, entries, date = sys.argv[1], sys.argv[2], sys.argv[3]
    year, month, day = (int(part) for part in date.split("-"))
    slots = {}
    for entry in filter(None, entries.split(";")):
        zip_code, addon, point, flag = entry.split(",")
        slot = int(zip_code) * 10 + int(addon[0])
        remainder = int(addon) % 1000
        slots.setdefault(slot, []).append((remainder, int(point), int(flag)))
    offset = SLOTS * 4
    index = {}
    blocks = []
    for slot in sorted(slots):
        rows = sorted(slots[slot])
        index[slot] = offset
        block = b"".join(bytes([point * 2 + flag, remainder & 0xFF, remainder >> 8]) for remainder, point, flag in rows)
        blocks.append(block)
        offset += len(block)
    with open(path, "wb") as out:
        out.truncate(SLOTS * 4)
        for slot, at in index.items():
            out.seek(slot * 4)
            out.write(struct.pack(">i", at))
        out.seek(SLOTS * 4)
        for block in blocks:
            out.write(block)
        out.write(struct.pack(">iii", month, day, year))


if __name__ == "__main__":
    main()
