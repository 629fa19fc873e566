// cNameLookup: a processor's view of one name table (a non-owning copy of the shared table, or
// of the table it loaded for itself) that finds keys through a hash index instead of bisection.
//
// The big tables (about 70,000 given names and 90,000 surnames) are searched by bisection with a
// cache miss at nearly every probe, and the rules of one name search them dozens of times. The
// tables never change after loading, so one index per table serves every view of it; Find gives
// the answer cLookup::Find gives (same key folding, same period rule).
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ProcLibNames.h"
#include "cLookup.h"

namespace namecomp {

// Rows by key: open addressing over the key column, built once for a table's rows.
//
// Two tables asked of the same words (the given names and the surnames: most words of a name
// are asked of both, one right after the other) can share one set of slots, each slot holding
// a key's row in either table: the second search then reads the slot the first one brought into
// cache. Each table keeps its own index object; only the slots and row copies are shared.
class cKeyIndex {
 public:
  // Bytes a key given to Find must have free after it (Find overwrites them).
  enum { kHashPadding = 8 };
  explicit cKeyIndex(const cLookup& table);
  // The indexes of two tables over shared slots, the first table's then the second's; null for
  // both when they cannot share (a table without rows or key column, or a second table of more
  // rows than a slot's word 1 holds): each then gets an index of its own.
  static std::pair<std::shared_ptr<const cKeyIndex>, std::shared_ptr<const cKeyIndex>> Joint(const cLookup& first,
                                                                                              const cLookup& second);
  // The first row whose key column equals the key of length characters padded with blanks, or
  // -1; length is at most the key column's width and kHashPadding bytes after the key's text
  // are the index's to write.
  int32_t Find(const cLookup& table, char* key, size_t length) const {
    assert(length <= size_t(std::max(0, table.GetColumnWidth(1))));
    while (length > 0 && key[length - 1] == ' ') --length;
    std::memset(key + length, 0, kHashPadding);
    return FindTrimmed(table, key, length);
  }
  // The same for a key without trailing blanks whose kHashPadding bytes after its text are
  // zeros.
  int32_t FindTrimmed(const cLookup& table, const char* key, size_t length) const {
    assert(!length || key[length - 1] != ' ');
    assert(PaddedWithZeros(key, length));
    // A row whose trimmed key is the key begins with the same character and has its length.
    if ((length && !(m_lengths[static_cast<unsigned char>(key[0])] & LengthBit(length)))) return -1;
    if (length > 8) return FindLong(table, key, length);
    return FindShort(Head(key), length);
  }
  // FindTrimmed of a key of 1 to 8 characters given as the low bytes of head (zeros above): a
  // key that short is its characters and its length, and the row itself is not read.
  int32_t FindHead(uint64_t head, size_t length) const {
    assert(length >= 1 && length <= 8 && (length == 8 || (head >> (8 * length)) == 0));
    if (!(m_lengths[head & 0xFF] & LengthBit(length))) return -1;
    return FindShort(head, length);
  }
  // Whether some key holds more than one word and its first word is the folded word (the
  // word's characters mapped through upper).
  bool StartsPhrase(const char* word, size_t length, const unsigned char* upper) const {
    // Most words begin no phrase: their first character and length tell.
    if (length && !(m_phraseStartLengths[upper[static_cast<unsigned char>(word[0])]] & LengthBit(length))) return false;
    return StartsPhraseAmong(word, length, upper);
  }
  // The copy of the rows of the table of count rows of width bytes that views of it read, or
  // null (the table's own rows are read).
  const unsigned char* Rows(int32_t count, int32_t width) const {
    return count == m_nRowCount && width == m_nRowWidth ? m_pRows : nullptr;
  }
  // Whether some key begins with the character (a blank key begins with a blank).
  bool AnyKeyStartsWith(unsigned char c) const { return m_lengths[c] != 0; }

 private:
  // A slot names a key by its first eight characters and its length, and gives its row in the
  // tables sharing the slots: word 0 is row + 1 in the first table (0: not there); word 1 is
  // row + 1 in the second table, shifted past a low byte holding the key's length + 1 (at
  // most 255; longer keys are told apart by their rows). Word 1 is 0 only in an empty slot.
  struct Slot {
    uint64_t head;  // the key's first eight characters, zeros after a shorter key
    uint32_t words[2];
  };
  enum { kLengthBits = 8, kLengthMask = 0xFF, kMaxLengthByte = 0xFF };
  static uint32_t LengthByte(size_t length) {
    static_assert(kMaxLengthByte == kLengthMask, "the length byte is the low byte of word 1");
    return length < kMaxLengthByte ? uint32_t(length) + 1 : uint32_t(kMaxLengthByte);
  }
  // This table's row + 1 in the slot (0: not there).
  uint32_t OwnRow(const Slot& slot) const { return slot.words[m_nOwnWord] >> m_nOwnShift; }
  int32_t FindShort(uint64_t head, size_t length) const {
    // The hash of the key's one group of eight characters, as Hash makes it.
    uint64_t hash = ((0x9E3779B97F4A7C15ull ^ length) ^ head) * 0xFF51AFD7ED558CCDull;
    hash ^= hash >> 32;
    uint32_t lengthByte = uint32_t(length) + 1;
    for (uint32_t slot = uint32_t(hash ^ (hash >> 17)) & m_mask;; slot = (slot + 1) & m_mask) {
      const Slot& candidate = m_slots[slot];
      if (!candidate.words[1]) return -1;
      if (candidate.head == head && (candidate.words[1] & kLengthMask) == lengthByte) return int32_t(OwnRow(candidate)) - 1;
    }
  }
  static uint64_t Head(const char* key) {
    uint64_t head;
    std::memcpy(&head, key, 8);
    return head;
  }
  // Over the key without its trailing blanks, so that a padded key and its unpadded text agree;
  // the kHashPadding bytes after them are zeros. Eight characters at a time (the zeros complete
  // the last eight): the keys are short and asked for dozens of times a name. The empty key is
  // one group of zeros, as FindShort hashes it.
  static uint32_t Hash(const char* key, size_t length) {
    uint64_t hash = 0x9E3779B97F4A7C15ull ^ length;
    size_t i = 0;
    do {
      uint64_t chunk;
      std::memcpy(&chunk, key + i, 8);
      hash = (hash ^ chunk) * 0xFF51AFD7ED558CCDull;
      hash ^= hash >> 32;
      i += 8;
    } while (i < length);
    return uint32_t(hash ^ (hash >> 17));
  }
  static size_t TrimmedLength(const char* key, size_t width);
  // Whether the kHashPadding bytes after the key's text are zeros.
  static bool PaddedWithZeros(const char* key, size_t length) {
    for (size_t i = 0; i < kHashPadding; ++i)
      if (key[length + i]) return false;
    return true;
  }
  // StartsPhrase by comparing the word with each first word.
  bool StartsPhraseAmong(const char* word, size_t length, const unsigned char* upper) const;
  // FindTrimmed of a key of more than eight characters.
  int32_t FindLong(const cLookup& table, const char* key, size_t length) const;
  // The big tables' slots and rows are read at random, a cache miss and, in small pages, a
  // page-table miss nearly every time: they are kept in memory of their own, asked for in huge
  // pages.
  struct FreeMemory {
    void operator()(void* memory) const;
  };
  // What the indexes sharing slots share: the slots and each table's copy of its rows (null
  // for a small table alone, whose own rows are read).
  struct SharedSlots {
    std::unique_ptr<Slot[], FreeMemory> slots;
    uint32_t mask = 0;
    std::unique_ptr<unsigned char[], FreeMemory> rows[2];
    int32_t rowWidths[2] = {}, keyWidths[2] = {};
  };
  struct Building;
  cKeyIndex() = default;
  // Notes the table's keys in this index's length and phrase tables.
  void NoteKeys(const cLookup& table);
  std::shared_ptr<SharedSlots> m_shared;
  const Slot* m_slots = nullptr;
  uint32_t m_mask = 0;
  // Which table of the shared slots this index is (see Slot), and so the other's rows.
  uint32_t m_nOwnWord = 0, m_nOwnShift = 0;
  const unsigned char* m_pRows = nullptr;  // the copy of this table's rows, or null
  int32_t m_nRowCount = 0, m_nRowWidth = 0;
  std::vector<std::string> m_phraseStarts;  // first words of the keys of several words
  uint64_t m_phraseStartLengths[256] = {};  // their lengths by their first character, as m_lengths
  // By a key's first character, the lengths of the keys without their trailing blanks (bit n
  // for length n, bit 63 for 63 and more): most words asked of a small table are settled here.
  uint64_t m_lengths[256] = {};
  static uint64_t LengthBit(size_t length) { return uint64_t(1) << (length < 63 ? length : 63); }
};

class cNameLookup : public cLookup {
 public:
  // Shares the rows and the index of the table; owned, when given, is kept alive as long as the
  // view. A null index is built here.
  cNameLookup(const cLookup& table, std::shared_ptr<const cKeyIndex> index, std::unique_ptr<cLookup> owned = nullptr);

  // The key's row as cLookup::Find finds it (same key folding, same period rule).
  bool Find(const char* key) { return key && Find(key, std::strlen(key)); }
  // Find of the key's length characters (none of them NUL), which need not end in a NUL: a
  // word of a longer text is asked without being copied.
  bool Find(const char* key, size_t length);
  // False when no key begins as the text does (no key begins with its first kept character),
  // so that neither the text nor a phrase starting with it is found.
  bool MayBeginKey(const char* text) {
    if (m_pKeyMapTables != m_pKeyTables) BuildKeyMap();
    return m_mayBegin[static_cast<unsigned char>(text[0])];
  }
  // False when no key of several words begins with the word, so that a phrase starting with
  // it is never found (true when the key tables keep that from being known).
  bool MayStartPhrase(const char* word, size_t length) {
    if (!m_bWordwiseKnown || m_pWordwiseTables != m_pKeyTables) DecideWordwise();
    return !m_bWordwise || m_index->StartsPhrase(word, length, m_pWordwiseUpper);
  }
  // Makes a row found before the current row again, as Find would.
  void SelectRow(int row) { m_nCurrentRow = row; }

 private:
  std::unique_ptr<cLookup> m_owned;
  std::shared_ptr<const cKeyIndex> m_index;
  // The key column's width; 0 when the table has no rows or no key column (nothing is found).
  size_t m_nKeyWidth = 0;
  std::vector<char> m_key;  // key width + kHashPadding
  // Whether the key tables (m_pWordwiseTables when known) fold a phrase as its words one by
  // one, blanks kept.
  const cCharTables* m_pWordwiseTables = nullptr;
  bool m_bWordwiseKnown = false, m_bWordwise = false;
  const unsigned char* m_pWordwiseUpper = nullptr;  // the capitals Find folds with
  void DecideWordwise();
  // What Find makes of each key character: bit 8 set when kept, the low byte its folded form;
  // built for the key tables m_pKeyMapTables (a tables pointer no table has until built).
  void BuildKeyMap();
  uint16_t m_keyMap[256];
  // By a text's first character, MayBeginKey's answer, worked out with the key map.
  bool m_mayBegin[256];
  const cCharTables* m_pKeyMapTables;
  // What the key map does to the characters 1 to 127, so that eight of them are mapped at once:
  // keeps each as it is, keeps each with a-z made capitals, or neither (one by one).
  enum AsciiMap : uint8_t { kAsciiOneByOne, kAsciiSame, kAsciiCapitals };
  AsciiMap m_asciiMap = kAsciiOneByOne;
  // The key's characters through the key map into m_key; the count kept.
  size_t MapKey(const unsigned char* key, size_t length);
  // Whether the key of used characters in m_key (with kHashPadding bytes free after it) is
  // there, by the period rule, its row then the current row.
  bool FindWork(size_t used);
  bool FindWorkInline(size_t used);  // the same, inline in FindWork
  // The key of length characters in m_key, its trailing blanks left out, is there: its row is
  // then the current row.
  bool SearchWork(size_t length);
  bool SearchWorkInline(size_t length);
  // Whether the key's first character rules out every key (MayBeginKey's test).
  bool FirstRulesOut(unsigned char c) const { return !m_mayBegin[c]; }
  // Find of what the quick way in Find leaves: keys longer than eight characters, or holding
  // characters mapped one by one, or ending in a blank or a period, and the rare cases.
  bool FindOther(const char* key, size_t length);
};

}  // namespace namecomp
