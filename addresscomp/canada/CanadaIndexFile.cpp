/*
 * Looks up keys in a sorted block index and collects the matching entries in index order. The
 * search bisects over block starts, where front coding restarts and an entry can be read alone,
 * steps back to a block that begins below the key, then reads entry by entry until one sorts above
 * it. Each read checks an entry, expands its key and splits it into parts for the comparator. The
 * previous-key buffer carries state from one read to the next, so front-coded entries of a block
 * must be read in order.
 */
#include "CanadaIndexFile.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

namespace {

int Sign(int value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

// For the key parts "ON", "*", "MAIN", the entry "ON", "OTTAWA", "PARK" is above in its third part
// but returns -1, because "ON", "TORONTO", "MAIN" may still follow. With no wildcard or prefix
// passed, the first differing part decides.
int CompareParts(const IndexMatch& entry, const IndexMatch& key, bool bisecting, bool prefixMode) {
  bool pastWildcard = false;
  for (int i = 0; i < kIndexKeyParts; ++i) {
    const char* part = key.parts[i];
    bool wildcard = prefixMode ? std::strcmp(part, "*") == 0 : part[0] == '*';
    if (wildcard) {
      // Entries that match up to a wildcard are reported as above, which drives the bisection left
      // towards the first of them.
      if (bisecting) return 1;
      pastWildcard = true;
      continue;
    }
    size_t length = std::strlen(part);
    bool prefixPart = prefixMode && length > 1 && part[length - 1] == '*';
    int order = prefixPart ? Sign(strncasecmp(entry.parts[i], part, length - 1)) : Sign(strcasecmp(entry.parts[i], part));
    if (order != 0) return pastWildcard && order > 0 ? -1 : order;
    // Entries that share a prefix are ordered by the rest of that part before any later part,
    // so a matched prefix is passed like a wildcard: later parts out of order do not end the scan.
    if (prefixPart) {
      if (bisecting) return 1;
      pastWildcard = true;
    }
  }
  return 0;
}

void SetError(char* errorText, size_t errorSize, const char* format, const char* name, long long offset,
              const char* reason) {
  if (errorText && errorSize > 0) std::snprintf(errorText, errorSize, format, name, offset, reason);
}

}  // namespace

int IndexCompareExact(const IndexMatch& entry, const IndexMatch& key, bool bisecting) {
  return CompareParts(entry, key, bisecting, false);
}

int IndexComparePrefix(const IndexMatch& entry, const IndexMatch& key, bool bisecting) {
  return CompareParts(entry, key, bisecting, true);
}

// With "MAIN" as the previous key, the stored key "2PLE" shares 2 characters and has total 2 + 4 -
// 1 = 5, giving "MAPLE". The key is built in a local buffer, so a refusal leaves previousKey
// unchanged too.
bool TableExpandKey(const unsigned char* storedKey, int storedLength, char* out, char* previousKey,
                    int previousLimit) {
  if (storedLength < 1) return false;
  int shared = storedKey[0] - '0';
  int previousLength = int(std::strlen(previousKey));
  if (shared < 0 || shared > previousLimit || shared > previousLength) return false;
  int total = shared + storedLength - 1;
  if (total > kIndexLongestKey) return false;
  char expanded[kIndexLongestKey + 1];
  std::memcpy(expanded, previousKey, size_t(shared));
  std::memcpy(expanded + shared, storedKey + 1, size_t(storedLength - 1));
  expanded[total] = '\0';
  // A key byte 0 would cut the key short and break the order; it does not occur in valid data.
  if (int(std::strlen(expanded)) != total) return false;
  std::memcpy(out, expanded, size_t(total) + 1);
  int kept = total < previousLimit ? total : previousLimit;
  std::memcpy(previousKey, expanded, size_t(kept));
  previousKey[kept] = '\0';
  return true;
}

// The fourth part takes all remaining text, separators included. Parts the key lacks stay empty,
// and longer ones are cut to 35 characters.
void IndexSplitKey(IndexMatch* match, const char* key, char separator) {
  for (auto& part : match->parts) part[0] = '\0';
  const char* cursor = key;
  for (int i = 0; i < kIndexKeyParts && cursor; ++i) {
    const char* end = i < kIndexKeyParts - 1 ? std::strchr(cursor, separator) : nullptr;
    size_t length = end ? size_t(end - cursor) : std::strlen(cursor);
    if (length > kIndexPartLength) length = kIndexPartLength;
    std::memcpy(match->parts[i], cursor, length);
    match->parts[i][length] = '\0';
    cursor = end ? end + 1 : nullptr;
  }
}

int IndexReadEntry(int blockSize, SubfileHandle* handle, IndexMatch* out, int64_t offset, bool frontCoded,
                   char* previousKey, const char** fault) {
  *fault = "";
  *out = IndexMatch();
  // In a 128-byte block, offset 124 leaves 4 bytes and counts as padding; offset 123 leaves 5,
  // enough for the shortest entry.
  if (blockSize - offset % blockSize <= 4) {
    out->endOfBlock = true;
    return 0;
  }
  if (ContainerSeek(handle, offset, 0) != 0) {
    std::fputs("seeking index position\n", stderr);
    return -1;
  }
  unsigned char bytes[kIndexEntryReadSize];
  size_t count = ContainerRead(bytes, 1, sizeof(bytes), handle);
  // Tested before the record number is built, so these bytes are padding and never record 657930.
  if (count >= 3 && bytes[0] == '\n' && bytes[1] == '\n' && bytes[2] == '\n') {
    out->endOfBlock = true;
    return 0;
  }
  // The shortest entry, a key wholly shared with the previous one, is 5 bytes; at the end of the
  // index fewer may be left for it than a full read.
  if (count < 5) {
    // Reading nothing at all leaves fault empty, which the search takes as the end of the data and
    // not as a bad entry.
    if (count > 0) *fault = "entry cut short by the end of the index";
    return -1;
  }
  int keyLength = bytes[3];
  int64_t roomInBlock = blockSize - offset % blockSize;
  if (keyLength < 1) {
    *fault = "empty key";
    return -1;
  }
  if (keyLength + 4 > roomInBlock) {
    *fault = "entry crosses its block";
    return -1;
  }
  if (size_t(keyLength) + 4 > count) {
    *fault = "entry longer than the bytes read";
    return -1;
  }
  out->recordNumber = (uint32_t(bytes[0]) << 16) | (uint32_t(bytes[1]) << 8) | bytes[2];
  if (out->recordNumber == 0) {
    *fault = "record number 0";
    return -1;
  }
  out->entrySize = keyLength + 4;
  out->entryPosition = offset;
  char key[kIndexLongestKey + 1];
  if (frontCoded) {
    if (!TableExpandKey(bytes + 4, keyLength, key, previousKey, kIndexPreviousKeyLength)) {
      *fault = "key breaks its front coding";
      return -1;
    }
  } else {
    // Keys stored whole are cut to 36 characters and leave previousKey alone.
    int length = keyLength < kIndexPreviousKeyLength ? keyLength : kIndexPreviousKeyLength;
    std::memcpy(key, bytes + 4, size_t(length));
    key[length] = '\0';
  }
  IndexSplitKey(out, key, kIndexPartSeparator);
  return 0;
}

bool IndexSearch(SubfileHandle* handle, const IndexMatch& key, bool frontCoded, int blockSize,
                 IndexComparator compare, std::vector<IndexMatch>* matches, char* errorText, size_t errorSize) {
  matches->clear();
  matches->reserve(10);
  if (errorText && errorSize) errorText[0] = '\0';
  const char* name = handle && handle->subfileName[0] ? handle->subfileName : "(index)";
  if (!handle || blockSize <= 4 || ContainerSeek(handle, 0, 2) != 0) {
    std::fputs("seeking end of index\n", stderr);
    SetError(errorText, errorSize, "seeking end of index %s%lld%s", name, 0, "");
    return false;
  }
  const int64_t size = ContainerTell(handle);
  ContainerRewind(handle);

  char previousKey[kIndexPreviousKeyLength + 1];
  IndexMatch entry;
  const char* fault = "";
  auto failed = [&](int64_t offset) {
    SetError(errorText, errorSize, "bad entry in index %s at offset %lld: %s", name, (long long)offset, fault);
    return false;
  };

  int64_t mid = 0;
  int lastOrder = 0;
  if (blockSize < size) {
    int64_t low = 0, high = size;
    do {
      // Rounds down to a block start: for 1280 bytes the first probe is at 640, and if that block
      // is above the key the next is 320 rounded down to 256.
      mid = (low + high) / 2 / blockSize * blockSize;
      if (mid == low) break;
      previousKey[0] = '\0';
      if (IndexReadEntry(blockSize, handle, &entry, mid, frontCoded, previousKey, &fault) != 0) {
        if (*fault) return failed(mid);
        break;
      }
      // A block that starts with padding counts as below the key, which moves the search right.
      lastOrder = entry.endOfBlock ? -1 : compare(entry, key, true);
      if (lastOrder > 0)
        high = mid;
      else if (lastOrder < 0)
        low = mid;
      else
        break;
    } while (low + blockSize < high);
  }

  int64_t scanStart = mid;
  // Matching entries may fill several blocks and the probe can land on any of them, so this steps
  // back to a block that starts below the key; the matches may begin late in that block. If there
  // is none, the scan starts at 0.
  if (lastOrder >= 0) {
    scanStart = 0;
    for (int64_t block = mid - blockSize; block >= 0; block -= blockSize) {
      previousKey[0] = '\0';
      if (IndexReadEntry(blockSize, handle, &entry, block, frontCoded, previousKey, &fault) != 0) {
        if (*fault) return failed(block);
        scanStart = block;
        break;
      }
      if (!entry.endOfBlock && compare(entry, key, true) < 0) {
        scanStart = block;
        break;
      }
    }
  }

  int64_t offset = scanStart;
  while (offset < size) {
    if (offset % blockSize == 0) previousKey[0] = '\0';
    if (IndexReadEntry(blockSize, handle, &entry, offset, frontCoded, previousKey, &fault) != 0) {
      if (*fault) return failed(offset);
      break;
    }
    if (entry.endOfBlock) {
      offset = (offset / blockSize + 1) * blockSize;
      continue;
    }
    int order = compare(entry, key, false);
    // The entries are sorted, so nothing after this one can match.
    if (order > 0) break;
    if (order == 0) matches->push_back(entry);
    offset += entry.entrySize;
  }
  return true;
}
