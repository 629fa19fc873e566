// Sorted indexes of the Canadian data: a subfile of 128-byte blocks of entries, each a 3-byte
// big-endian record number, a key length L and L key bytes; entries never cross a block, and a
// block ends early in padding (4 or fewer bytes left, or three line feeds). Keys are
// front-coded within a block: the first byte is '0' + n, the key is the first n characters of
// the previous key followed by the remaining L - 1 bytes. An expanded key is up to four parts
// separated by 0x1C, ordered part by part without regard to case.
//
// Every entry read is checked before use: L >= 1, the entry inside its block and inside the
// bytes read, n <= 36 and no longer than the previous key (0 at a block start), an expanded key
// of at most 143 characters, a record number of at least 1. A bad entry fails the search with a
// text that names the index and the entry's offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "CanadaContainer.h"

enum {
  kIndexBlockSize = 128,
  kIndexKeyParts = 4,
  kIndexPartLength = 35,
  kIndexPreviousKeyLength = 36,
  kIndexLongestKey = 143,
  kIndexEntryReadSize = 100,
};
constexpr char kIndexPartSeparator = '\x1C';

struct IndexMatch {
  uint32_t recordNumber = 0;
  char parts[kIndexKeyParts][kIndexPartLength + 1] = {};
  int entrySize = 0;
  bool endOfBlock = false;
  int64_t entryPosition = 0;
};

// Negative, zero or positive: the entry below, matching or above the key. A key part that
// begins with '*' (exact) or is "*" (prefix) matches any entry part; in the prefix comparison a
// part ending in '*' matches the entry parts that begin with the rest. Once a wildcard or a
// matched prefix is passed, a later part above the key counts as below, so the scan goes on.
typedef int (*IndexComparator)(const IndexMatch& entry, const IndexMatch& key, bool bisecting);
int IndexCompareExact(const IndexMatch& entry, const IndexMatch& key, bool bisecting);
int IndexComparePrefix(const IndexMatch& entry, const IndexMatch& key, bool bisecting);

// Expands a stored key of `storedLength` bytes against `previousKey` (up to previousLimit
// characters kept) into out (kIndexLongestKey + 1 bytes) and makes it the new previous key.
// False, out untouched, when the stored key breaks the front coding.
bool TableExpandKey(const unsigned char* storedKey, int storedLength, char* out, char* previousKey,
                    int previousLimit);
// Cuts a key text into the four parts of a match at the separator.
void IndexSplitKey(IndexMatch* match, const char* key, char separator);

// 0 or -1; the reason of a -1 in `fault` (a short read at the end of the index leaves it empty).
int IndexReadEntry(int blockSize, SubfileHandle* handle, IndexMatch* out, int64_t offset, bool frontCoded,
                   char* previousKey, const char** fault);

// The matches of `key` in index order. False with errorText set when the index cannot be sized
// or holds a bad entry.
bool IndexSearch(SubfileHandle* handle, const IndexMatch& key, bool frontCoded, int blockSize,
                 IndexComparator compare, std::vector<IndexMatch>* matches, char* errorText, size_t errorSize);
