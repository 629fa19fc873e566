// cNameLookup: a processor's view of one name table (a non-owning copy of the shared table, or
// of the table it loaded for itself) that finds keys through a hash index instead of bisection.
//
// The big tables (about 70,000 given names and 90,000 surnames) are searched by bisection with a
// cache miss at nearly every probe, and the rules of one name search them dozens of times. The
// tables never change after loading, so one index per table serves every view of it; Find gives
// the answer cLookup::Find gives (same key folding, same period rule).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cLookup.h"

namespace proclib {

// Rows by key: open addressing over the key column, built once for a table's rows.
class cKeyIndex {
 public:
  // Bytes a key given to Find must have free after it (Find overwrites them).
  enum { kHashPadding = 8 };
  explicit cKeyIndex(const cLookup& table);
  // The first row whose key column equals the key of length characters padded with blanks, or
  // -1; length is at most the key column's width and kHashPadding bytes after the key's text
  // are the index's to write.
  int32_t Find(const cLookup& table, char* key, size_t length) const;
  // Whether some key holds more than one word and its first word is the folded word (the
  // word's characters mapped through upper).
  bool StartsPhrase(const char* word, size_t length, const unsigned char* upper) const;
  // Whether some key begins with the character (a blank key begins with a blank).
  bool AnyKeyStartsWith(unsigned char c) const { return m_lengths[c] != 0; }

 private:
  // Over the key without its trailing blanks, so that a padded key and its unpadded text agree;
  // the kHashPadding bytes after them are zeros.
  static uint32_t Hash(const char* key, size_t length);
  static size_t TrimmedLength(const char* key, size_t width);
  struct Slot {
    int32_t row;  // row + 1; 0 is empty
    uint32_t hash;
    uint32_t length;  // of the row's key without its trailing blanks
  };
  std::vector<Slot> m_slots;
  uint32_t m_mask;
  std::vector<std::string> m_phraseStarts;  // first words of the keys of several words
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

  bool Find(const char* key);
  // False when no key begins as the text does (no key begins with its first kept character),
  // so that neither the text nor a phrase starting with it is found.
  bool MayBeginKey(const char* text) {
    if (!m_bKeyMapKnown || m_pKeyMapTables != m_pKeyTables) BuildKeyMap();
    uint16_t first = m_keyMap[static_cast<unsigned char>(text[0])];
    return !text[0] || !(first >> 8) || m_index->AnyKeyStartsWith(static_cast<unsigned char>(first));
  }
  // False when no key of several words begins with the word, so that a phrase starting with
  // it is never found (true when the key tables keep that from being known).
  bool MayStartPhrase(const char* word, size_t length);
  // Makes a row found before the current row again, as Find would.
  void SelectRow(int row) { m_nCurrentRow = row; }

 private:
  std::unique_ptr<cLookup> m_owned;
  std::shared_ptr<const cKeyIndex> m_index;
  std::vector<char> m_key;  // key width + kHashPadding
  // Whether the key tables (m_pWordwiseTables when known) fold a phrase as its words one by
  // one, blanks kept.
  const cCharTables* m_pWordwiseTables = nullptr;
  bool m_bWordwiseKnown = false, m_bWordwise = false;
  // What Find makes of each key character: bit 8 set when kept, the low byte its folded form;
  // built for the key tables m_pKeyMapTables.
  void BuildKeyMap();
  uint16_t m_keyMap[256];
  const cCharTables* m_pKeyMapTables = nullptr;
  bool m_bKeyMapKnown = false;
};

}  // namespace proclib
