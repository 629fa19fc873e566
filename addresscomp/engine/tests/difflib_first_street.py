"""The peer of the suggestion search on its held-out set: Python's difflib.get_close_matches over
the street names of each failed address's ZIP (of its city's ZIPs when the ZIP has none), as a
user would do it. Writes, for each line of suggestions.tsv, 1 when difflib's first street is the
street the address was made from, else 0, then a last line: the seconds the matching took.

usage: difflib_first_street.py SET_FOLDER OUTPUT
"""
import difflib
import sys
import time


def street_of(line):
    words = line.split(" ")
    return " ".join(words[1:]) if words and words[0][:1].isdigit() else line


def main():
    folder, output = sys.argv[1], sys.argv[2]
    streets = {}
    with open(folder + "/streets.txt", encoding="cp1252") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 6 or fields[5] != "S":
                continue
            text = " ".join(part for part in (fields[2], fields[1], fields[3]) if part)
            streets.setdefault(fields[0], set()).add(text)
    zips_of_city = {}
    with open(folder + "/zips.txt", encoding="cp1252") as f:
        for line in f:
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) > 2:
                zips_of_city.setdefault((fields[1].upper(), fields[2].upper()), []).append(fields[0])
    rows = []
    with open(folder + "/suggestions.tsv", encoding="cp1252") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) >= 8:
                rows.append(fields)
    answers = []
    started = time.perf_counter()
    for kind, line, city, state, zip_code, source, source_zip, addon in rows:
        names = sorted(streets.get(zip_code, ()))
        if not names:
            for other in zips_of_city.get((city.upper(), state.upper()), []):
                names.extend(sorted(streets.get(other, ())))
        first = difflib.get_close_matches(street_of(line), names, n=1)
        answers.append("1" if first and first[0] == street_of(source) else "0")
    elapsed = time.perf_counter() - started
    with open(output, "w") as out:
        out.write("\n".join(answers) + "\n%.6f\n" % elapsed)


if __name__ == "__main__":
    main()
