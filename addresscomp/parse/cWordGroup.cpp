// cWordGroup and cParsedLine (see cWordGroup.h).
//
// In mode 1 every change rebuilds the own text from the group's words, so the text always is
// the words joined by single blanks and each entry's offset points at its word.
#include "cWordGroup.h"

#include "AddressConfig.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// Holds the words of an address line in groups and moves, copies, joins, replaces and removes them
// there. In mode 0 a group stores only indexes into the line's word table, which several groups
// can share; Detach turns it into mode 1 with its own text and entries. Edits in mode 1 first copy
// the words out as Word values, change that list, and pass it to Rebuild, which writes the text,
// offsets and lengths afresh. Reset has to come before AddLineWord, which needs the table, and
// Room decides how many new words may be added before InsertWords runs.
const char kEmptyText[] = "";

// The words of a text split at single blanks (two blanks give an empty word); none for "".
std::vector<std::string> splitAtBlanks(const char* text) {
  // Callers rely on the empty list: AppendText then changes nothing, and ReplaceWords just removes
  // the span.
  if (!text || !*text) return {};
  return SplitAt(text, ' ');
}

}  // namespace

// Owns its text, so it stays valid while Rebuild overwrites the buffer the word came from.
struct cWordGroup::Word {
  std::string text;
  WordEntry entry;
  int32_t number;
};

cWordGroup::cWordGroup()
    : m_nMode(0), m_pszLineText(nullptr), m_pLineWords(nullptr), m_ownEntries(), m_nWordNumbers(), m_szOwnText(),
      m_nWordCount(0) {}

// Word n counts from 1, both arrays from 0. If m_nWordNumbers[0] is 4, Entry(1) is m_pLineWords[4]
// in mode 0 and m_ownEntries[0] in mode 1.
const WordEntry& cWordGroup::Entry(int n) const {
  assert(IsWord(n));
  assert(m_nMode != 0 || (m_pLineWords && m_nWordNumbers[n - 1] >= 0 && m_nWordNumbers[n - 1] < kMaxWords));
  return m_nMode == 0 ? m_pLineWords[m_nWordNumbers[n - 1]] : m_ownEntries[n - 1];
}

WordEntry& cWordGroup::Entry(int n) {
  assert(IsWord(n));
  assert(m_nMode != 0 || (m_pLineWords && m_nWordNumbers[n - 1] >= 0 && m_nWordNumbers[n - 1] < kMaxWords));
  return m_nMode == 0 ? m_pLineWords[m_nWordNumbers[n - 1]] : m_ownEntries[n - 1];
}

// The pointer leads into the live text and must be used with GetWordLength. In mode 1 the next
// change rewrites that text, so keep a copy (TakeWord) across an edit.
const char* cWordGroup::GetWordText(int n) const {
  if (!IsWord(n)) return kEmptyText;
  const char* text = m_nMode == 0 ? m_pszLineText : m_szOwnText;
  return text ? text + Entry(n).offset : kEmptyText;
}

int cWordGroup::GetWordLength(int n) const { return IsWord(n) ? Entry(n).length : 0; }
int cWordGroup::GetAttributeA(int n) const { return IsWord(n) ? Entry(n).attributeA : 0; }
int cWordGroup::GetAttributeB(int n) const { return IsWord(n) ? Entry(n).attributeB : 0; }

// In mode 0 this writes to the line's table, so other mode 0 groups that refer to the same line
// word see the new value; after Detach it stays within the group.
void cWordGroup::SetAttributeA(int n, int value) {
  if (IsWord(n)) Entry(n).attributeA = value;
}

void cWordGroup::SetAttributeB(int n, int value) {
  if (IsWord(n)) Entry(n).attributeB = value;
}

void cWordGroup::CopyWords(int n, char* buffer, int count, int size) const {
  if (size < 1) return;
  buffer[0] = '\0';
  int used = 0;
  for (int i = n; i < n + count && IsWord(i); ++i) {
    int length = GetWordLength(i);
    // The test on i covers an empty first word, which leaves used at 0 but still needs its blank:
    // "" and "A" give " A".
    int separator = used > 0 || i > n ? 1 : 0;
    // One byte is kept for the NUL. With size 8, "MAIN" and "ST" fill 7 bytes and fit; a further
    // "W" would need 9 and is left out whole.
    if (used + separator + length > size - 1) break;
    if (separator) buffer[used++] = ' ';
    std::memcpy(buffer + used, GetWordText(i), size_t(length));
    used += length;
  }
  buffer[used] = '\0';
}

// Needs a valid n: the word number is read without a check.
cWordGroup::Word cWordGroup::TakeWord(int n) const {
  return Word{std::string(GetWordText(n), size_t(GetWordLength(n))), Entry(n), m_nWordNumbers[n - 1]};
}

// Counts the blank before each added word. With 1020 bytes of own text, "AB" brings it to 1023 and
// fits, while a following "C" would need 1025, so the result is 1. From the back, counting starts
// at the last incoming word, which will stand next to the group's present first word.
int cWordGroup::Room(const Word* incoming, int count, bool fromBack) const {
  int words = m_nWordCount;
  int length = m_nMode == 1 && words > 0 ? int(std::strlen(m_szOwnText)) : 0;
  int fitting = 0;
  for (int k = 0; k < count; ++k) {
    const Word& word = incoming[fromBack ? count - 1 - k : k];
    int grown = length + int(word.text.size()) + (words > 0 ? 1 : 0);
    if (words + 1 > kMaxWords || (m_nMode == 1 && grown > kOwnTextSize - 1)) break;
    length = grown;
    ++words;
    ++fitting;
  }
  return fitting;
}

// The words must be copies outside the group, because the text and entries are overwritten as the
// loop runs. "MAIN" and "ST" become "MAIN ST" with offsets 0 and 5.
void cWordGroup::Rebuild(const Word* words, int count) {
  m_nMode = 1;
  int used = 0;
  m_nWordCount = 0;
  for (int i = 0; i < count && i < kMaxWords; ++i) {
    int length = int(words[i].text.size());
    int separator = i > 0 ? 1 : 0;
    if (used + separator + length > kOwnTextSize - 1) break;
    if (separator) m_szOwnText[used++] = ' ';
    std::memcpy(m_szOwnText + used, words[i].text.data(), size_t(length));
    WordEntry& entry = m_ownEntries[i];
    entry = words[i].entry;
    // The copied entry still has the offset from its old text, so offset and length are set anew;
    // only the attributes carry over.
    entry.offset = used;
    entry.length = length;
    m_nWordNumbers[i] = words[i].number;
    used += length;
    ++m_nWordCount;
  }
  m_szOwnText[used] = '\0';
  assert(m_nWordCount <= kMaxWords && used <= kOwnTextSize - 1);
#ifndef NDEBUG
  for (int i = 0; i < m_nWordCount; ++i)
    assert(m_ownEntries[i].offset + m_ownEntries[i].length <= used &&
           (i == 0 || m_ownEntries[i].offset == m_ownEntries[i - 1].offset + m_ownEntries[i - 1].length + 1));
#endif
}

// The count must already be limited by Room. Otherwise Rebuild would stop at the limit and, with
// an insertion at the front, drop the group's own last words.
void cWordGroup::InsertWords(const Word* incoming, int count, bool atFront) {
  std::vector<Word> words;
  for (int i = 1; i <= m_nWordCount; ++i) words.push_back(TakeWord(i));
  words.insert(atFront ? words.begin() : words.end(), incoming, incoming + count);
  Rebuild(words.data(), int(words.size()));
}

void cWordGroup::AppendText(const char* text) {
  std::vector<std::string> pieces = splitAtBlanks(text);
  if (pieces.empty()) return;
  // Must precede Room, which measures the own text only in mode 1.
  if (m_nMode == 0) Detach();
  std::vector<Word> incoming;
  for (const std::string& piece : pieces) incoming.push_back(Word{piece, WordEntry{0, 0, 0, 0}, 0});
  int fitting = Room(incoming.data(), int(incoming.size()), false);
  InsertWords(incoming.data(), fitting, false);
}

int cWordGroup::TakeFrom(const cWordGroup& other, int count, bool fromBack) {
  // A group cannot take from itself. The 0 also makes a move from itself remove nothing.
  if (&other == this) return 0;
  count = std::min(count, other.m_nWordCount);
  if (count <= 0) return 0;
  int first = fromBack ? other.m_nWordCount - count : 0;  // 0-based index of the first word taken
  // Only indexes are copied here, so both groups must refer to the same line table.
  if (m_nMode == 0 && other.m_nMode == 0) {
    int fitting = std::min(count, kMaxWords - m_nWordCount);
    if (fromBack) {
      // If fewer words fit, the start moves so that the last ones are taken: with 98 own words and
      // 5 wanted from a group of 7, 2 fit and first goes from 2 to 5.
      first = other.m_nWordCount - fitting;
      // The ranges overlap and shift to the right, so the copy must run from the end.
      std::copy_backward(m_nWordNumbers, m_nWordNumbers + m_nWordCount, m_nWordNumbers + m_nWordCount + fitting);
      std::copy(other.m_nWordNumbers + first, other.m_nWordNumbers + other.m_nWordCount, m_nWordNumbers);
    } else {
      std::copy(other.m_nWordNumbers, other.m_nWordNumbers + fitting, m_nWordNumbers + m_nWordCount);
    }
    m_nWordCount += fitting;
    assert(m_nWordCount <= kMaxWords);
    return fitting;
  }
  if (m_nMode == 0) Detach();
  std::vector<Word> incoming;
  for (int i = first + 1; i <= first + count; ++i) incoming.push_back(other.TakeWord(i));
  int fitting = Room(incoming.data(), count, fromBack);
  // From the back, the words that fit are the tail of the list: with 3 of 5 fitting, the first 2
  // are skipped.
  InsertWords(incoming.data() + (fromBack ? count - fitting : 0), fitting, fromBack);
  return fitting;
}

void cWordGroup::MoveFromFront(cWordGroup& other, int count) {
  int taken = TakeFrom(other, count, false);
  // Removes just what was taken, so words that found no room stay in the other group.
  other.RemoveWords(1, taken);
}

void cWordGroup::MoveFromBack(cWordGroup& other, int count) {
  int taken = TakeFrom(other, count, true);
  // With 6 words and 2 taken, removal starts at word 5. With none taken the start lies past the
  // last word and RemoveWords returns at once.
  other.RemoveWords(other.m_nWordCount - taken + 1, taken);
}

void cWordGroup::CopyFromFront(const cWordGroup& other, int count) { TakeFrom(other, count, false); }

void cWordGroup::CopyFromBack(const cWordGroup& other, int count) { TakeFrom(other, count, true); }

void cWordGroup::RemoveWords(int n, int count) {
  if (!IsWord(n) || count <= 0) return;
  count = std::min(count, m_nWordCount - n + 1);
  if (m_nMode == 0) {
    // Closes the gap in the indexes; the line's text and table stay untouched for the other
    // groups.
    std::copy(m_nWordNumbers + n - 1 + count, m_nWordNumbers + m_nWordCount, m_nWordNumbers + n - 1);
    m_nWordCount -= count;
    return;
  }
  std::vector<Word> words;
  for (int i = 1; i <= m_nWordCount; ++i)
    if (i < n || i >= n + count) words.push_back(TakeWord(i));
  Rebuild(words.data(), int(words.size()));
}

void cWordGroup::JoinWithNext(int n) {
  if (!IsWord(n) || !IsWord(n + 1)) return;
  if (m_nMode == 0) {
    // The line's text cannot change: the next word takes the place of word n.
    RemoveWords(n, 1);
    return;
  }
  std::vector<Word> words;
  for (int i = 1; i <= m_nWordCount; ++i) words.push_back(TakeWord(i));
  // Joined without a blank: "MC" and "DONALD" become "MCDONALD". Word n keeps its attributes, and
  // those of the next word are lost.
  words[size_t(n - 1)].text += words[size_t(n)].text;
  words.erase(words.begin() + n);
  Rebuild(words.data(), int(words.size()));
}

void cWordGroup::ReplaceWords(int n, const char* text, int count) {
  if (!IsWord(n) || count <= 0) return;
  if (m_nMode == 0) Detach();
  count = std::min(count, m_nWordCount - n + 1);
  std::vector<std::string> pieces = splitAtBlanks(text);
  // Words of the text that would pass the group's limits are left out; the group's own words
  // after the span are kept.
  auto joinedLength = [&](size_t pieceCount) {
    size_t length = 0, words = 0;
    for (int i = 1; i <= m_nWordCount; ++i)
      if (i < n || i >= n + count) length += size_t(GetWordLength(i)), ++words;
    for (size_t i = 0; i < pieceCount; ++i) length += pieces[i].size(), ++words;
    // The blanks number one less than the words; the test for zero words keeps the unsigned
    // subtraction from wrapping.
    return std::make_pair(words, words > 0 ? length + words - 1 : 0);
  };
  size_t pieceCount = pieces.size();
  // Drops pieces from the end until the whole fits. It ends at zero pieces at the latest, since
  // the remaining own words already fitted.
  while (pieceCount > 0) {
    auto [words, length] = joinedLength(pieceCount);
    if (words <= size_t(kMaxWords) && length <= size_t(kOwnTextSize - 1)) break;
    --pieceCount;
  }
  std::vector<Word> words;
  for (int i = 1; i < n; ++i) words.push_back(TakeWord(i));
  Word first = TakeWord(n);
  for (size_t i = 0; i < pieceCount; ++i) {
    // Piece i inherits the attributes and number of word n + i while the span lasts, and later
    // pieces those of word n. Three pieces for a span of 2 give the third the values of word n.
    Word taken = int(i) < count ? TakeWord(n + int(i)) : first;
    taken.text = pieces[i];
    words.push_back(taken);
  }
  for (int i = n + count; i <= m_nWordCount; ++i) words.push_back(TakeWord(i));
  Rebuild(words.data(), int(words.size()));
}

void cWordGroup::Detach() {
  if (m_nMode == 1) return;
  // Rebuild over the group's own words, written in place: every group of every reading is
  // detached, so no copy of a word is made on the way.
  int used = 0, count = 0;
  for (int i = 0; i < m_nWordCount && i < kMaxWords; ++i) {
    const WordEntry& lineEntry = Entry(i + 1);
    const char* text = GetWordText(i + 1);
    int length = lineEntry.length;
    int separator = i > 0 ? 1 : 0;
    if (used + separator + length > kOwnTextSize - 1) break;
    if (separator) m_szOwnText[used++] = ' ';
    std::memcpy(m_szOwnText + used, text, size_t(length));
    WordEntry& entry = m_ownEntries[i];
    entry = lineEntry;
    entry.offset = used;
    used += length;
    ++count;
  }
  m_szOwnText[used] = '\0';
  // Set only after the loop, because Entry and GetWordText choose their source by the mode and
  // must still read the line.
  m_nMode = 1;
  m_nWordCount = count;
  assert(m_nWordCount <= kMaxWords && used <= kOwnTextSize - 1);
}

void cWordGroup::CopyFrom(const cWordGroup& other) {
  if (this == &other) return;
  m_nMode = other.m_nMode;
  m_pszLineText = other.m_pszLineText;
  m_pLineWords = other.m_pLineWords;
  m_nWordCount = other.m_nWordCount;
  // Just the used part of the arrays is copied; entries beyond the word count have no meaning.
  std::copy(other.m_nWordNumbers, other.m_nWordNumbers + other.m_nWordCount, m_nWordNumbers);
  if (m_nMode == 1) {
    std::copy(other.m_ownEntries, other.m_ownEntries + other.m_nWordCount, m_ownEntries);
    // The own text ends at its NUL; nothing reads past it. Most groups of a reading are empty.
    if (other.m_szOwnText[0] == '\0') {
      m_szOwnText[0] = '\0';
    } else {
      size_t used = strnlen(other.m_szOwnText, kOwnTextSize - 1);
      std::memcpy(m_szOwnText, other.m_szOwnText, used);
      m_szOwnText[used] = '\0';
    }
  }
}

void cWordGroup::Reset(const char* lineText, WordEntry* lineWords) {
  m_nMode = 0;
  m_pszLineText = lineText;
  m_pLineWords = lineWords;
  // Old word numbers may stay in the array, as a count of 0 puts them out of reach.
  m_nWordCount = 0;
  m_szOwnText[0] = '\0';
}

void cWordGroup::AddLineWord(int lineWord) {
  // The range test on lineWord keeps Entry inside the line's table later; a refused word is
  // dropped without notice.
  if (m_nMode != 0 || !m_pLineWords || m_nWordCount >= kMaxWords || lineWord < 0 || lineWord >= kMaxWords) return;
  m_nWordNumbers[m_nWordCount++] = lineWord;
  assert(m_nWordCount <= kMaxWords);
}

void cParsedLine::Clear() {
  // Changes the mode alone. Word counts and numbers remain, so Reset is the call that empties the
  // groups.
  for (cWordGroup& group : m_groups) group.SetMode(0);
}

void cParsedLine::Reset(const char* lineText) {
  // A line that classifies no word (punctuation only, a care-of line) leaves the table empty:
  // no entry is read from an earlier line.
  std::memset(m_words, 0, sizeof m_words);
  // The groups keep a pointer to this object's own table, so they depend on it staying at its
  // address.
  for (cWordGroup& group : m_groups) group.Reset(lineText, m_words);
}

void cParsedLine::DetachAll() {
  for (cWordGroup& group : m_groups) group.Detach();
}

void cParsedLine::CopyGroups(const cParsedLine& other) {
  // A group copied in mode 0 still points at the other object's table, which must outlive that
  // use.
  for (int i = 0; i < kGroupCount; ++i) m_groups[i].CopyFrom(other.m_groups[i]);
}
