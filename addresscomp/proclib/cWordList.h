// cWordList: an index of the words of a line that stays in the caller's buffer and is edited
// in place (split, join, remove, replace words).
//
// Words are separated by blanks; a word's length leaves out the blanks, commas and periods at
// its end. Words are numbered from 1. The edits assume a line of words separated by single
// blanks without punctuation (a normalised line) and a buffer with room for the growth; the
// list checks the word numbers it is given but not the room in the caller's buffer.
// The entry array starts with one entry per character of the line plus one and grows only if
// edits add more words than that; for a line of a street buffer's length it lives inside the
// list, so taking a line apart allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace proclib {

class cWordList {
 public:
  explicit cWordList(char* line);
  virtual ~cWordList() = default;

  bool GetWord(int n, char* buffer) const;
  bool GetWordAt(int n, char* buffer, int* offsetOut) const;
  char* GetWordText(int n) const;  // into the line; not NUL-terminated at the word's end
  int GetWordLength(int n) const;
  int GetCount() const { return m_nCount; }
  char* GetLine() const { return m_pLine; }

  void SplitWord(int n, int position);
  void JoinNext(int n);
  void RemoveWords(int n, int k);
  void ReplaceWords(int n, const char* text, int k);

 protected:
  struct WordEntry {
    int32_t offset;
    int32_t length;
  };

  // Entries in place for up to kInlineEntries of them, on the heap past that; new entries are
  // zero, as a vector's are.
  class WordEntries {
   public:
    enum { kInlineEntries = 162 };
    explicit WordEntries(size_t count) { resize(count); }
    WordEntries(const WordEntries& other) { *this = other; }
    WordEntries& operator=(const WordEntries& other);
    WordEntry& operator[](size_t i) { return m_pData[i]; }
    const WordEntry& operator[](size_t i) const { return m_pData[i]; }
    WordEntry* data() { return m_pData; }
    size_t size() const { return m_nSize; }
    void resize(size_t count);

   private:
    WordEntry m_inline[kInlineEntries];
    std::vector<WordEntry> m_heap;
    WordEntry* m_pData = m_inline;
    size_t m_nSize = 0;
  };

  bool IsWord(int n) const { return n >= 1 && n <= m_nCount; }
  void MakeRoom(int count);

  WordEntries m_words;
  char* m_pLine;
  int32_t m_nCount;
};

}  // namespace proclib
