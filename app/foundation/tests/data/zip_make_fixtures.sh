#!/bin/sh
# Makes the zip_*.zip fixtures of the archive reader tests with Info-ZIP zip and Python's
# zipfile. The contents are generated, so the tests can rebuild the expected bytes:
#   hello.txt       "Hello, Vantrel!\n" 100 times
#   data/list.dbf   the numbers 1 to 5000, one a line
# Every file's modification time is 2021-03-04 05:06:08 UTC; zip runs with TZ=UTC, so the
# MS-DOS times in the archives hold those same clock fields.
set -eu
out=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export TZ=UTC
mkdir -p data/empty
i=0; while [ $i -lt 100 ]; do printf 'Hello, Vantrel!\n'; i=$((i + 1)); done > hello.txt
seq 1 5000 > data/list.dbf
touch -d '2021-03-04 05:06:08 UTC' hello.txt data/list.dbf data/empty data
rm -f "$out"/zip_*.zip
zip -q -0 "$out/zip_stored.zip" hello.txt data/list.dbf
zip -q -9 "$out/zip_deflated.zip" hello.txt data/list.dbf
zip -q -P secret "$out/zip_password.zip" hello.txt data/list.dbf
zip -q -0 -P secret "$out/zip_password_stored.zip" hello.txt data/list.dbf
zip -q -r "$out/zip_folders.zip" data hello.txt
zip -q -X "$out/zip_no_extended_time.zip" hello.txt data/list.dbf
/usr/bin/python3 - "$out" <<'PY'
import sys, zipfile
out = sys.argv[1]
when = (2021, 3, 4, 5, 6, 8)
def item(name, data, system=3, attributes=0o100644 << 16):
    info = zipfile.ZipInfo(name, when)
    info.create_system = system
    info.external_attr = attributes
    info.compress_type = zipfile.ZIP_DEFLATED
    return info, data
# Names that would climb out of the destination, beside one harmless item.
with zipfile.ZipFile(out + "/zip_hostile_names.zip", "w") as archive:
    for name in ["good.txt", "../evil.txt", "/abs.txt", "c:evil.txt", "sub\\..\\..\\evil.txt",
                 "a/../../evil.txt", "D:\\..\\x\\..\\data\\list.dbf"]:
        archive.writestr(*item(name, b"not for extraction\n"))
# Unix modes and MS-DOS attributes.
with zipfile.ZipFile(out + "/zip_modes.zip", "w") as archive:
    archive.writestr(*item("rw.txt", b"rw\n", 3, 0o100644 << 16))
    archive.writestr(*item("ro.txt", b"ro\n", 3, 0o100444 << 16))
    archive.writestr(*item("hidden_system.txt", b"hs\n", 0, 0x02 | 0x04 | 0x20))
# An item whose local header names another method than its directory entry.
data = bytearray(open(out + "/zip_deflated.zip", "rb").read())
assert data[0:4] == b"PK\x03\x04" and data[8] == 8
data[8] = 0
open(out + "/zip_corrupt_local_header.zip", "wb").write(bytes(data))
PY
