#!/bin/sh
# Makes storage_gsf_written.ole (and the fuzz seeds, see the end): a compound file written by another tool (libgsf's `gsf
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

# Seeds of the fuzz target (../fuzz/corpus): deeper storages and a stream past the cut-off.
mkdir -p ../fuzz/corpus "$work/seed/A/B/C"
printf 'one' > "$work/seed/One"
printf 'deep' > "$work/seed/A/B/C/Deep"
/usr/bin/python3 -c "import sys; sys.stdout.buffer.write(bytes(i % 13 for i in range(9000)))" > "$work/seed/A/Wide"
for i in 1 2 3 4 5 6; do printf "s$i" > "$work/seed/A/B/S$i"; done
(cd "$work/seed" && gsf createole ../seed.ole One A)
cp "$work/seed.ole" ../fuzz/corpus/storage_seed_nested.ole
cp storage_gsf_written.ole ../fuzz/corpus/storage_seed_flat.ole
