#!/bin/sh
# Makes storage_gsf_written.ole: a compound file written by another tool (libgsf's `gsf
# createole`, Debian package libgsf-bin), for the test that reads foreign files.
# Contents: a small stream (mini stream), a 5000-byte stream (regular sectors) and a storage
# holding one stream. Run from this folder; the test knows the bytes below.
set -e
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'Hello from another tool' > "$work/Small"
/usr/bin/python3 -c "import sys; sys.stdout.buffer.write(bytes(i % 251 for i in range(5000)))" > "$work/Large"
mkdir "$work/Folder"
printf 'inside a storage' > "$work/Folder/Inner"
(cd "$work" && gsf createole out.ole Small Large Folder)
cp "$work/out.ole" storage_gsf_written.ole
