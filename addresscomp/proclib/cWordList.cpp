// cWordList (see cWordList.h).
#include "cWordList.h"

#include <cstring>

namespace proclib {

namespace {

// Keeps a table of offset and length entries in step with a text it does not own. The constructor
// cuts the line into words once; after that each edit first moves the characters, closing NUL
// included, and then shifts the entries behind the change by the same distance. The line must
// therefore not be changed elsewhere while the list is in use. Entry n - 1 describes word n, and
// an edit whose word numbers are out of range leaves both line and table as they were.
bool isTrailingPunctuation(char c) { return c == ' ' || c == ',' || c == '.'; }

}  // namespace

cWordList::cWordList(char* line) : m_words(std::strlen(line) + 1), m_pLine(line), m_nCount(0) {
  int length = int(std::strlen(line));
  int start = 0;
  auto finishWord = [&](int end) {
    int wordLength = end - start;
    while (wordLength > 0 && isTrailingPunctuation(line[start + wordLength - 1])) --wordLength;
    m_words[m_nCount++] = {start, wordLength};
  };
  for (int i = 0; i < length; ++i) {
    // Only the last blank of a run ends a word; the earlier ones are trimmed off with the
    // punctuation. "MAIN ST., APT" gives offset/length 0/4, 5/2 and 10/3. A leading blank gives an
    // empty first word.
    if (line[i] == ' ' && line[i + 1] != ' ') {
      finishWord(i);
      start = i + 1;
    }
  }
  int lastLength = length - start;
  while (lastLength > 0 && isTrailingPunctuation(line[start + lastLength - 1])) --lastLength;
  if (m_nCount > 0 || lastLength > 0) finishWord(length);
}

void cWordList::WordEntries::resize(size_t count) {
  if (m_pData == m_inline && count <= size_t(kInlineEntries)) {
    if (count > m_nSize) std::memset(m_inline + m_nSize, 0, sizeof(WordEntry) * (count - m_nSize));
    m_nSize = count;
    return;
  }
  // Entries move to the heap once and stay there even if the count falls later. m_pData is fetched
  // again after each heap resize because the vector may have moved its storage.
  if (m_pData == m_inline) m_heap.assign(m_inline, m_inline + m_nSize);
  m_heap.resize(count);
  m_pData = m_heap.data();
  m_nSize = count;
}

cWordList::WordEntries& cWordList::WordEntries::operator=(const WordEntries& other) {
  if (this == &other) return *this;
  // Going back to the in-place array first keeps m_pData from ever pointing into the other
  // object's entries.
  m_heap.clear();
  m_pData = m_inline;
  m_nSize = 0;
  resize(other.m_nSize);
  std::memcpy(m_pData, other.m_pData, sizeof(WordEntry) * other.m_nSize);
  return *this;
}

void cWordList::MakeRoom(int count) {
  if (size_t(count) > m_words.size()) m_words.resize(size_t(count));
}

bool cWordList::GetWord(int n, char* buffer) const { return GetWordAt(n, buffer, nullptr); }

bool cWordList::GetWordAt(int n, char* buffer, int* offsetOut) const {
  if (!IsWord(n)) {
    buffer[0] = '\0';
    return false;
  }
  const WordEntry& word = m_words[n - 1];
  std::memcpy(buffer, m_pLine + word.offset, size_t(word.length));
  buffer[word.length] = '\0';
  if (offsetOut) *offsetOut = word.offset;
  return true;
}

char* cWordList::GetWordText(int n) const { return IsWord(n) ? m_pLine + m_words[n - 1].offset : nullptr; }

int cWordList::GetWordLength(int n) const { return IsWord(n) ? m_words[n - 1].length : 0; }

void cWordList::SplitWord(int n, int position) {
  if (!IsWord(n) || position < 2 || position > m_words[n - 1].length) return;
  MakeRoom(m_nCount + 1);
  // Taken only after MakeRoom, which may move the entries.
  WordEntry& word = m_words[n - 1];
  char* at = m_pLine + word.offset + position - 1;
  std::memmove(at + 1, at, std::strlen(at) + 1);
  *at = ' ';
  // Position counts from 1 and names the first letter of the new word: "MAINST" at offset 0 split
  // at 5 gives 0/4 and 5/2.
  WordEntry rest = {word.offset + position, word.length - position + 1};
  word.length = position - 1;
  // Runs from the end down so that no entry is overwritten before it has moved.
  for (int i = m_nCount - 1; i >= n; --i) {
    m_words[i + 1] = m_words[i];
    m_words[i + 1].offset += 1;
  }
  m_words[n] = rest;
  ++m_nCount;
}

void cWordList::JoinNext(int n) {
  if (!IsWord(n) || !IsWord(n + 1)) return;
  char* gap = m_pLine + m_words[n].offset - 1;
  std::memmove(gap, gap + 1, std::strlen(gap + 1) + 1);
  m_words[n - 1].length += m_words[n].length;
  for (int i = n + 1; i < m_nCount; ++i) {
    m_words[i - 1] = m_words[i];
    m_words[i - 1].offset -= 1;
  }
  --m_nCount;
}

void cWordList::RemoveWords(int n, int k) {
  if (!IsWord(n) || k < 1 || n + k - 1 > m_nCount) return;
  if (n + k <= m_nCount) {
    // Measured from word start to word start, so the blank goes too: removing word 2 of "12 N MAIN
    // ST" shifts by 5 - 3 = 2.
    int shift = m_words[n + k - 1].offset - m_words[n - 1].offset;
    char* to = m_pLine + m_words[n - 1].offset;
    std::memmove(to, to + shift, std::strlen(to + shift) + 1);
    for (int i = n + k - 1; i < m_nCount; ++i) {
      m_words[i - k] = m_words[i];
      m_words[i - k].offset -= shift;
    }
  } else if (n == 1) {
    m_pLine[0] = '\0';
  } else {
    m_pLine[m_words[n - 2].offset + m_words[n - 2].length] = '\0';
  }
  m_nCount -= k;
}

void cWordList::ReplaceWords(int n, const char* text, int k) {
  if (!*text) {
    RemoveWords(n, k);
    return;
  }
  if (!IsWord(n) || k < 1 || n + k - 1 > m_nCount) return;

  int start = m_words[n - 1].offset;
  int spanLength = k - 1;
  for (int i = n - 1; i < n - 1 + k; ++i) spanLength += m_words[i].length;
  int textLength = int(std::strlen(text));
  char* at = m_pLine + start;
  // The text must not lie inside the line, since this move would change it before it is copied.
  std::memmove(at + textLength, at + spanLength, std::strlen(at + spanLength) + 1);
  std::memcpy(at, text, size_t(textLength));

  int addedCount = 1;
  for (const char* p = text; *p; ++p)
    if (*p == ' ') ++addedCount;
  // Negative when the line shrinks. Putting "NORTH" for "N" in "12 N MAIN ST" gives 5 - 1 = 4, so
  // MAIN goes from offset 5 to 9.
  int shift = textLength - spanLength;
  int newCount = m_nCount - k + addedCount;
  MakeRoom(newCount);
  int laterCount = m_nCount - (n - 1 + k);
  std::memmove(m_words.data() + (n - 1 + addedCount), m_words.data() + (n - 1 + k),
               sizeof(WordEntry) * size_t(laterCount));
  for (int i = 0; i < laterCount; ++i) m_words[size_t(n - 1 + addedCount + i)].offset += shift;

  int entry = n - 1;
  int wordStart = 0;
  // Includes the closing NUL, which ends the last new word.
  for (int i = 0; i <= textLength; ++i) {
    if (text[i] == ' ' || text[i] == '\0') {
      m_words[size_t(entry++)] = {start + wordStart, i - wordStart};
      wordStart = i + 1;
    }
  }
  m_nCount = newCount;
}

}  // namespace proclib
