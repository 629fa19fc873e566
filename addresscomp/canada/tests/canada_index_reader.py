#!/usr/bin/python3
"""A second reader of Canadian data containers, written from DATA-FORMATS.md.

    canada_index_reader.py <container> <index subfile> <exact|prefix> <keys file>

Decodes every entry of the index (checking the layout as it goes) and prints, for each line of
the keys file (parts separated by '/', missing parts '*'), the record numbers of the matching
entries in index order, separated by blanks. Exit status 1 with a message when the container or
the index breaks the layout.
"""
import sys

BLOCK = 128


def fail(message):
    sys.stderr.write("canada_index_reader: %s\n" % message)
    sys.exit(1)


def directory(data):
    entries = {}
    at = 0
    while at < len(data):
        end = data.find(b"\n", at)
        if end < 0:
            fail("the directory does not end")
        line = data[at:end]
        at = end + 1
        if line.startswith(b"-----"):
            return entries, at
        if len(line) > 199:
            fail("a directory line over 199 characters")
        start, length, name = line.split(b" ", 2)
        entries[name.decode("latin-1")] = (int(start), int(length))
    fail("no end of the directory")


def decode_index(index):
    entries = []
    for block_start in range(0, len(index), BLOCK):
        block = index[block_start:block_start + BLOCK]
        at = 0
        previous = b""
        while at < len(block):
            if len(block) - at <= 4 and len(block) == BLOCK:
                break
            if block[at:at + 3] == b"\n\n\n":
                break
            if len(block) - at < 5:
                fail("a cut entry at %d" % (block_start + at))
            record = int.from_bytes(block[at:at + 3], "big")
            length = block[at + 3]
            if record < 1 or length < 1 or at + 4 + length > len(block) or length + 4 > 100:
                fail("a bad entry at %d" % (block_start + at))
            stored = block[at + 4:at + 4 + length]
            shared = stored[0] - 0x30
            if shared < 0 or shared > 36 or shared > len(previous):
                fail("a bad front code at %d" % (block_start + at))
            key = previous[:shared] + stored[1:]
            if len(key) > 143:
                fail("a key over 143 characters at %d" % (block_start + at))
            previous = key[:36]
            parts = key.split(b"\x1c", 3)
            entries.append((record, [p[:35] for p in parts] + [b""] * (4 - len(parts))))
            at += 4 + length
    return entries


def fold(text):
    return bytes(c + 32 if 65 <= c <= 90 else c for c in text)


def part_matches(entry_part, key_part, prefix):
    if prefix:
        if key_part == b"*":
            return True
        if len(key_part) > 1 and key_part.endswith(b"*"):
            stem = key_part[:-1]
            return fold(entry_part[:len(stem)]) == fold(stem)
    elif key_part.startswith(b"*"):
        return True
    return fold(entry_part) == fold(key_part)


def main():
    container, index_name, mode, keys_file = sys.argv[1:5]
    data = open(container, "rb").read()
    entries, directory_end = directory(data)
    if index_name not in entries:
        fail("no subfile %s" % index_name)
    start, length = entries[index_name]
    if start < directory_end or start + length > len(data):
        fail("the subfile %s lies outside the file" % index_name)
    decoded = decode_index(data[start:start + length])
    prefix = mode == "prefix"
    out = []
    for line in open(keys_file, "rb").read().split(b"\n"):
        if not line:
            continue
        parts = line.split(b"/", 3)
        parts = [p[:35] for p in parts] + [b"*"] * (4 - len(parts))
        parts = [parts[0]] + [p if p else b"*" for p in parts[1:]]
        found = [str(record) for record, entry in decoded
                 if all(part_matches(entry[i], parts[i], prefix) for i in range(4))]
        out.append(" ".join(found))
    sys.stdout.write("\n".join(out) + "\n")


main()
