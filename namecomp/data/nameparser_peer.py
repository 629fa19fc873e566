#!/usr/bin/python3
"""The peer of the name-parsing benchmark: python-nameparser over the benchmark's labelled names.
Prints its rate (names per second, timed inside Python without its start-up) and its accuracy
per field, in the form bench/namecomp.cpp reads: "rate <names/s>" then "<field> <right> <total>"."""
import csv
import sys
import time

try:
    from nameparser import HumanName
except ImportError:
    sys.exit("python3-nameparser is needed (Debian package python3-nameparser)")


def plain(text):
    return " ".join(text.replace(".", " ").replace(",", " ").upper().split())


def main(path):
    with open(path, encoding="latin-1", newline="") as f:
        rows = list(csv.reader(f, delimiter="\t"))
    names = [row[1] for row in rows]
    start = time.perf_counter()
    parsed = [HumanName(name) for name in names]
    elapsed = time.perf_counter() - start
    print("rate %.0f" % (len(names) / elapsed))
    fields = ["prefix", "first", "middle", "last", "suffix"]
    right = dict.fromkeys(fields, 0)
    for row, name in zip(rows, parsed):
        got = [name.title, name.first, name.middle, name.last, name.suffix]
        for field, want, have in zip(fields, row[2:7], got):
            right[field] += plain(want) == plain(have)
    for field in fields:
        print("%s %d %d" % (field, right[field], len(rows)))


if __name__ == "__main__":
    main(sys.argv[1])
