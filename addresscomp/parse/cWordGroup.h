// cWordGroup and cParsedLine: the street processor's state while it takes a line apart.
//
// A parsed line holds the line's word table and fifteen word groups, one per address part. A
// group first refers to words of the line by their numbers (mode 0); once its words must
// change it takes a copy of their text and works on its own copy (mode 1), where the words are
// separated by single blanks. Words are numbered from 1. A group holds at most 100 words and
// 1023 bytes of own text: an operation that would pass either limit stops at it, so words that
// do not fit are not taken (a move leaves them in the other group).
#pragma once

#include <cstdint>

struct WordEntry {
  int32_t offset;
  int32_t length;
  int32_t attributeA;
  int32_t attributeB;
};
static_assert(sizeof(WordEntry) == 16, "word entries are four 32-bit values");

class cWordGroup {
 public:
  enum { kMaxWords = 100, kOwnTextSize = 1024 };

  cWordGroup();

  const char* GetWordText(int n) const;  // not terminated at the word's end
  int GetWordLength(int n) const;
  int GetAttributeA(int n) const;
  int GetAttributeB(int n) const;
  void SetAttributeA(int n, int value);
  void SetAttributeB(int n, int value);
  // Words n to n + count - 1 with single blanks, cut at whole words to the buffer's size.
  void CopyWords(int n, char* buffer, int count, int size = kOwnTextSize) const;

  void AppendText(const char* text);
  void MoveFromFront(cWordGroup& other, int count);
  void MoveFromBack(cWordGroup& other, int count);
  void CopyFromFront(const cWordGroup& other, int count);
  void CopyFromBack(const cWordGroup& other, int count);
  void JoinWithNext(int n);
  void ReplaceWords(int n, const char* text, int count);
  void Detach();
  void CopyFrom(const cWordGroup& other);

  // Refers to the line with no words and an empty own text, in mode 0.
  void Reset(const char* lineText, WordEntry* lineWords);
  void SetMode(uint8_t mode) { m_nMode = mode; }
  // Appends a reference to line word `lineWord` (0-based) in mode 0.
  void AddLineWord(int lineWord);

  int GetWordCount() const { return m_nWordCount; }
  int GetMode() const { return m_nMode; }
  int GetWordNumber(int n) const { return IsWord(n) ? m_nWordNumbers[n - 1] : -1; }
  const char* GetOwnText() const { return m_szOwnText; }

 private:
  struct Word;
  bool IsWord(int n) const { return n >= 1 && n <= m_nWordCount; }
  const WordEntry& Entry(int n) const;
  WordEntry& Entry(int n);
  Word TakeWord(int n) const;
  // In mode 1: how many of `incoming` words (from the front, or the back) still fit.
  int Room(const Word* incoming, int count, bool fromBack) const;
  void Rebuild(const Word* words, int count);
  void RemoveWords(int n, int count);
  void InsertWords(const Word* words, int count, bool atFront);
  // Copies up to count words from the front or the back of the other group to the same end of
  // this one; the number that fitted.
  int TakeFrom(const cWordGroup& other, int count, bool fromBack);

  uint8_t m_nMode;
  const char* m_pszLineText;
  WordEntry* m_pLineWords;
  WordEntry m_ownEntries[kMaxWords];
  int32_t m_nWordNumbers[kMaxWords];
  char m_szOwnText[kOwnTextSize];
  int32_t m_nWordCount;
};

class cParsedLine {
 public:
  enum { kGroupCount = 15, kMaxWords = cWordGroup::kMaxWords };

  void Clear();
  // Every group refers to the line with no words, and the word table is emptied (all zero).
  void Reset(const char* lineText);
  void DetachAll();
  void CopyGroups(const cParsedLine& other);

  WordEntry m_words[kMaxWords];
  cWordGroup m_groups[kGroupCount];
};
