#!/usr/bin/python3
"""The peer of the name-parsing benchmark: python-nameparser over a file of labelled names (lines
starting with '#' are comments; each line is UTF-8 where it is well-formed UTF-8, else
Windows-1252). Prints its rate (names per second, timed inside Python without its start-up) as
"rate <names/s>", then for each name its title, first, middle, last and suffix, tab-separated, in
the line's own encoding, for bench/namecomp.cpp to compare with the labels."""
import sys
import time

try:
    from nameparser import HumanName
except ImportError:
    sys.exit("python3-nameparser is needed (Debian package python3-nameparser)")


def decoded(line):
    try:
        return line.decode("utf-8"), "utf-8"
    except UnicodeDecodeError:
        return line.decode("cp1252", "replace"), "cp1252"


def main(path):
    with open(path, "rb") as f:
        lines = [decoded(line.rstrip(b"\n")) for line in f if line.strip() and not line.startswith(b"#")]
    names = [text.split("\t")[1] for text, _ in lines]
    start = time.perf_counter()
    parsed = [HumanName(name) for name in names]
    elapsed = time.perf_counter() - start
    out = sys.stdout.buffer
    out.write(b"rate %.0f\n" % (len(names) / elapsed))
    for (_, encoding), name in zip(lines, parsed):
        parts = [name.title, name.first, name.middle, name.last, name.suffix]
        out.write("\t".join(p.replace("\t", " ") for p in parts).encode(encoding, "replace") + b"\n")


if __name__ == "__main__":
    main(sys.argv[1])
