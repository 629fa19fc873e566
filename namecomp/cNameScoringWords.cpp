// cNameProcessor::ScoringWords (see cNameScoringWords.h).
#include "cNameScoringWords.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "NameText.h"

namespace proclib {

namespace {

// A work buffer on the stack when it is short (name table texts are).
class cScoringBuffer {
 public:
  explicit cScoringBuffer(size_t size) : m_data(m_small) {
    if (size > sizeof m_small) {
      m_large.resize(size);
      m_data = m_large.data();
    }
  }
  cScoringBuffer(const cScoringBuffer&) = delete;
  cScoringBuffer& operator=(const cScoringBuffer&) = delete;
  char* data() { return m_data; }

 private:
  char m_small[128];
  std::vector<char> m_large;
  char* m_data;
};

// Column n of a row of the table without its blank padding on either side, as ColumnOf reads
// it when the row is the current one (a NUL ends it).
void rowColumn(const cLookup& table, int32_t row, int n, const char** text, size_t* length) {
  size_t width = size_t(std::max(0, table.GetColumnWidth(n)));
  size_t offset = 0;
  for (int k = 1; k < n; ++k) offset += size_t(table.GetColumnWidth(k));
  const char* start = reinterpret_cast<const char*>(table.GetRow(row)) + offset;
  const char* end = start;
  while (end < start + width && *end) ++end;
  while (start < end && *start == ' ') ++start;
  while (end > start && end[-1] == ' ') --end;
  *text = start;
  *length = size_t(end - start);
}

// ReadInteger of a column's text, read in place.
long readInteger(const char* text, size_t length) {
  if (length && length <= 18) {
    long value = 0;
    size_t i = 0;
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
    if (i == length) return value;
  }
  cScoringBuffer copy(length + 1);
  std::memcpy(copy.data(), text, length);
  copy.data()[length] = '\0';
  return std::atol(copy.data());
}

// ReadDecimal of a column's text, read in place: plain digits with one period at most are
// divided by their power of ten (both exact, so the quotient is rounded once, as the C library
// rounds the decimal); anything else goes to std::atof.
double readDecimal(const char* text, size_t length) {
  static const double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  int64_t digits = 0;
  int count = 0, decimals = 0;
  bool period = false, plain = length > 0;
  for (size_t i = 0; i < length && plain; ++i) {
    char c = text[i];
    if (c == '.' && !period) {
      period = true;
      continue;
    }
    plain = c >= '0' && c <= '9' && count < 15;
    digits = digits * 10 + (c - '0');
    ++count;
    decimals += period;
  }
  if (plain && count) return double(digits) / kPowers[decimals];
  cScoringBuffer copy(length + 1);
  std::memcpy(copy.data(), text, length);
  copy.data()[length] = '\0';
  return std::atof(copy.data());
}

}  // namespace

cNameProcessor::ScoringWords::Word::Word(const char* characters, size_t length) : text(characters, length) {
  // One letter, alone or with a period (IsInitial).
  unsigned char first = length ? static_cast<unsigned char>(characters[0]) : 0;
  bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') || first >= 0xC0;
  initial = letter && (length == 1 || (length == 2 && characters[1] == '.'));
}

cNameProcessor::ScoringWords::~ScoringWords() {
  Word* inlineWords = reinterpret_cast<Word*>(m_inline);
  for (size_t i = 0; i < m_inlineUsed; ++i) inlineWords[i].~Word();
}

void cNameProcessor::ScoringWords::Push(Word* word) {
  if (m_count == kInlineWords) {
    m_longItems.assign(m_shortItems, m_shortItems + kInlineWords);
    m_items = nullptr;
  }
  if (m_count >= kInlineWords) {
    m_longItems.push_back(word);
    m_items = m_longItems.data();
  } else {
    m_shortItems[m_count] = word;
  }
  ++m_count;
}

void cNameProcessor::ScoringWords::Add(const char* text, size_t length) {
  Word* word;
  if (m_inlineUsed < kInlineWords) {
    word = new (reinterpret_cast<Word*>(m_inline) + m_inlineUsed) Word(text, length);
    ++m_inlineUsed;
  } else {
    m_more.push_back(std::make_unique<Word>(text, length));
    word = m_more.back().get();
  }
  Push(word);
}

void cNameProcessor::ScoringWords::AddKnown(const ScoringWords& other, size_t i) { Push(other.m_items[i]); }

void cNameProcessor::ScoringWords::Ask(Word& word, int bit) {
  word.asked = uint8_t(word.asked | bit);
  // The word's row in the two big tables is kept for the frequency and the ratio columns.
  if (bit == kInFirst || bit == kInLast) {
    if (!m_processor.Select(word.text, bit)) return;
    bool first = bit == kInFirst;
    word.rows[first ? 0 : 1] = (first ? m_processor.m_firstName : m_processor.m_lastName)->GetCurrentRow();
  } else if (!m_processor.TableOf(bit)->MayBeginKey(word.text.c_str()) || !m_processor.InTable(word.text, bit)) {
    // A word no key of a small table begins as is settled without the processor's cache.
    return;
  }
  word.found = uint8_t(word.found | bit);
}

int cNameProcessor::ScoringWords::PhraseAt(int bit, size_t i) {
  if (i >= m_count) return 0;
  int32_t& known = m_items[i]->phrase[bit == kInSuffix ? 1 : 0];
  if (known >= 0) return known;
  cNameLookup& table = bit == kInSuffix ? *m_processor.m_suffix : *m_processor.m_prefix;
  // As PhraseAt over a list of words, with the one-word phrase asked through In (which finds
  // nothing either where no key begins as the word does): the longest run that fits the key
  // column first, then one word shorter at a time.
  auto longestPhrase = [&]() -> int {
    int longest = std::max(1, int(table.GetKeyWordMaximum()));
    int k = std::min(longest, int(m_count - i));
    if (k == 1) return In(i, bit) ? 1 : 0;
    const std::string& start = Text(i);
    if (!table.MayBeginKey(start.c_str())) return 0;
    if (!table.MayStartPhrase(start.data(), start.size())) return In(i, bit) ? 1 : 0;
    size_t width = size_t(std::max(0, table.GetColumnWidth(1)));
    size_t fits = 0, length = 0;
    for (size_t n = 0; n < size_t(k); ++n) {
      size_t next = length + (n ? 1 : 0) + Text(i + n).size();
      if (next > width) break;
      length = next;
      ++fits;
    }
    if (!fits) return 0;
    cScoringBuffer buffer(length + 1);
    char* phrase = buffer.data();
    size_t used = 0;
    for (size_t n = 0; n < fits; ++n) {
      if (n) phrase[used++] = ' ';
      std::memcpy(phrase + used, Text(i + n).data(), Text(i + n).size());
      used += Text(i + n).size();
    }
    for (size_t n = fits; n > 1; --n) {
      phrase[used] = '\0';
      if (table.Find(phrase)) return int(n);
      used -= Text(i + n - 1).size() + 1;
    }
    return In(i, bit) ? 1 : 0;
  };
  known = longestPhrase();
  return known;
}

bool cNameProcessor::ScoringWords::Ratio(size_t i, double* ratio) {
  Word& word = *m_items[i];
  if (word.ratioKnown == kRatioNotRead) {
    // The given-name table's ratio column, else the surname table's; a word in one table only
    // and without a ratio there is all given name or all surname.
    bool first = In(i, kInFirst), last = In(i, kInLast);
    const char* text = nullptr;
    size_t length = 0;
    if (first) rowColumn(*m_processor.m_firstName, word.rows[0], 6, &text, &length);
    if (!length && last) rowColumn(*m_processor.m_lastName, word.rows[1], 5, &text, &length);
    if (!length) {
      if (first && !last) text = "0.00", length = 4;
      else if (last && !first) text = "9999.99", length = 7;
    }
    word.ratioKnown = length ? kRatioRead : kRatioMissing;
    if (length) word.ratio = readDecimal(text, length);
  }
  if (word.ratioKnown == kRatioMissing) return false;
  *ratio = word.ratio;
  return true;
}

bool cNameProcessor::ScoringWords::Frequency(size_t i, int bit, long* frequency) {
  if (!In(i, bit)) return false;
  const char* text;
  size_t length;
  bool first = bit == kInFirst;
  const cLookup& table = first ? *m_processor.m_firstName : *m_processor.m_lastName;
  rowColumn(table, m_items[i]->rows[first ? 0 : 1], first ? 4 : 2, &text, &length);
  *frequency = readInteger(text, length);
  return true;
}

}  // namespace proclib
