// cNameProcessor: construction, the parse of one full name and the four word orders.
#include "cNameProcessor.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "NameText.h"
#include "NameWordRanges.h"
#include "StrFunctions.h"
#include "cCharTables.h"

namespace namecomp {

using wordranges::cWordRanges;
using wordranges::cWorkText;
using wordranges::phraseAt;

namespace {

// As assign, for a text that is no part of to: the part's room is kept, and appending to an
// emptied string takes fewer steps than assign's general replace.
void setText(std::string& to, const char* text, size_t length) {
  to.clear();
  to.append(text, length);
}

const char kNameSeparators[] = "!@#$%^*(),_=+:;<> ";
const char kInverseSeparators[] = "!@#$%^&*()_=+,:;<>/\\ ";

std::string normalized(cNameProcessor& processor, const std::string& text, const char* separators) {
  std::string buffer = text;
  processor.Normalize(&buffer[0], separators);
  buffer.resize(std::strlen(buffer.c_str()));
  return buffer;
}

void appendWord(std::string& text, const std::string& word) {
  if (word.empty()) return;
  if (!text.empty()) text += ' ';
  text += word;
}

void prependWord(std::string& text, const std::string& word) {
  if (word.empty()) return;
  text = text.empty() ? word : word + " " + text;
}

void appendWord(std::string& text, const char* word, size_t length) {
  if (!length) return;
  if (!text.empty()) text += ' ';
  text.append(word, length);
}

void prependWord(std::string& text, const char* word, size_t length) {
  if (!length) return;
  if (text.empty()) {
    setText(text, word, length);
    return;
  }
  text.insert(0, 1, ' ');
  text.insert(0, word, length);
}

// IsInitial and SameNoCase against an ASCII literal, on a range of a text.
bool isInitial(const char* word, size_t length) {
  unsigned char first = length ? static_cast<unsigned char>(word[0]) : 0;
  bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') || first >= 0xC0;
  return letter && (length == 1 || (length == 2 && word[1] == '.'));
}

// b is a literal: its length is known where it is written.
template <size_t kSize>
bool sameNoCase(const char* a, size_t length, const char (&b)[kSize]) {
  if (length != kSize - 1) return false;
  for (size_t i = 0; i < length; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

bool isConjunction(const char* w, size_t length) {
  return (length == 1 && (w[0] == '&' || w[0] == '+')) || sameNoCase(w, length, "OR") || sameNoCase(w, length, "AND");
}

bool isExcludedSuffix(const char* w, size_t length) {
  if (length < 2 || length > 3) return false;
  return sameNoCase(w, length, "MS") || sameNoCase(w, length, "MS.") || sameNoCase(w, length, "ED") ||
         sameNoCase(w, length, "MA");
}

size_t wordCount(const std::string& text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++i) count += text[i] != ' ' && (i == 0 || text[i - 1] == ' ');
  return count;
}

const char* textOf(const std::vector<std::string>& words, size_t i) { return words[i].data(); }
size_t lengthOf(const std::vector<std::string>& words, size_t i) { return words[i].size(); }
const char* textOf(const cWordRanges& words, size_t i) { return words.Text(i); }
size_t lengthOf(const cWordRanges& words, size_t i) { return words.Length(i); }

// The given name from word i on; returns the index after it.
template <typename WordList>
size_t takeFirstName(const WordList& words, size_t count, size_t i, std::string* first) {
  if (i >= count) return i;
  setText(*first, textOf(words, i), lengthOf(words, i));
  ++i;
  // "J EDGAR": an initial takes the given name after it; "JOHN AND MARY": a conjunction joins.
  if (isInitial(first->data(), first->size()) && i < count && !isInitial(textOf(words, i), lengthOf(words, i))) {
    appendWord(*first, textOf(words, i), lengthOf(words, i));
    ++i;
  }
  while (i + 1 < count && isConjunction(textOf(words, i), lengthOf(words, i))) {
    appendWord(*first, textOf(words, i), lengthOf(words, i));
    appendWord(*first, textOf(words, i + 1), lengthOf(words, i + 1));
    i += 2;
  }
  return i;
}

std::string firstWordOf(const std::string& text) { return text.substr(0, text.find(' ')); }

std::string restAfterFirstWord(const std::string& text) {
  size_t blank = text.find(' ');
  return blank == std::string::npos ? std::string() : text.substr(blank + 1);
}

std::string lastWordOf(const std::string& text) {
  size_t blank = text.rfind(' ');
  return blank == std::string::npos ? text : text.substr(blank + 1);
}

std::string withoutLastWord(const std::string& text) {
  size_t blank = text.rfind(' ');
  return blank == std::string::npos ? std::string() : text.substr(0, blank);
}

}  // namespace

cNameProcessor::cNameProcessor(const char* dataPath, int options, int primaryHint, int secondaryHint,
                               int middleNameLogic)
    : m_nOptions(options),
      m_nPrimaryMask(kVarying),
      m_nSecondaryHint(secondaryHint),
      m_nMiddleNameLogic(middleNameLogic),
      m_tables(dataPath),
      m_scorer(m_tables),
      m_splitter(m_tables, m_scorer, dataPath),
      m_nameType{0, 0} {
  m_pszSeparators = kNameSeparators;
  if (primaryHint >= 1 && primaryHint <= 9) m_nPrimaryMask = 1 << (primaryHint - 1);
}

void cNameProcessor::SetCharTables(cCharTables* tables) {
  cProcessor::SetCharTables(tables);
  m_tables.SetCharTables(tables);
}

const bool* cNameProcessor::SeparatorTable(const char* separators) {
  for (size_t k = 0; k < 2; ++k) {
    SeparatorSet& set = m_separatorSets[k];
    if (set.source == separators && std::strcmp(set.text.c_str(), separators) == 0) {
      m_nOlderSeparatorSet = 1 - k;
      return set.member;
    }
  }
  SeparatorSet& set = m_separatorSets[m_nOlderSeparatorSet];
  m_nOlderSeparatorSet = 1 - m_nOlderSeparatorSet;
  set.source = separators;
  set.text = separators;
  std::fill(std::begin(set.member), std::end(set.member), false);
  for (const char* c = separators; *c; ++c) set.member[static_cast<unsigned char>(*c)] = true;
  set.member[static_cast<unsigned char>(' ')] = true;  // a blank parts words whatever the separators
  set.member[0] = true;                                // the end of the text ends a word too
  return set.member;
}

namespace {

// The characters that part words, for separators that never change: the parse's own.
struct cBlankTable {
  bool member[256] = {};
  explicit cBlankTable(const char* separators) {
    for (const char* c = separators; *c; ++c) member[static_cast<unsigned char>(*c)] = true;
    member[static_cast<unsigned char>(' ')] = true;
    member[0] = true;
  }
};
const bool* nameBlanks() {
  static const cBlankTable table(kNameSeparators);
  return table.member;
}
const bool* inverseBlanks() {
  static const cBlankTable table(kInverseSeparators);
  return table.member;
}

// Normalize on the table of the characters that part words (the separators and the blank, and
// the text's closing zero). When words is given, it receives the words of the result.
void normalizeText(char* text, const bool* blank, cWordRanges* words) {
  // Read ahead of where the result is written, which never passes it; until the two part, a
  // word is already where it belongs.
  const unsigned char* in = reinterpret_cast<const unsigned char*>(text);
  char* out = text;
  const char* word = nullptr;  // where the word being written starts
  while (*in && blank[*in]) ++in;
  while (*in) {
    if (!word) word = out;
    if (out == reinterpret_cast<const char*>(in)) {
      do ++in;
      while (!blank[*in]);
      out = text + (in - reinterpret_cast<const unsigned char*>(text));
    } else {
      do *out++ = char(*in++);
      while (!blank[*in]);
    }
    const unsigned char* next = in;
    while (*next && blank[*next]) ++next;
    if (!*next) break;  // no blank at the end
    // One blank between two runs, unless a hyphen binds them.
    if (out[-1] != '-' && *next != '-') {
      if (words) words->Add(word, size_t(out - word));
      *out++ = ' ';
      word = nullptr;
    }
    in = next;
  }
  if (words && word) words->Add(word, size_t(out - word));
  *out = '\0';
}

}  // namespace

void cNameProcessor::Normalize(char* text, const char* separators) {
  normalizeText(text, SeparatorTable(separators ? separators : m_pszSeparators), nullptr);
}

const std::string& cNameProcessor::UpperInto(const std::string& text, std::string* upper) const {
  // As UpperText, into a string that keeps its room.
  upper->resize(text.size());
  const unsigned char* from = reinterpret_cast<const unsigned char*>(text.data());
  char* to = &(*upper)[0];
  if (m_pCharTables) {
    const unsigned char* table = m_pCharTables->m_upper;
    for (size_t i = 0; i < text.size(); ++i) to[i] = char(table[from[i]]);
  } else {
    for (size_t i = 0; i < text.size(); ++i) to[i] = char(from[i] >= 'a' && from[i] <= 'z' ? from[i] - 32 : from[i]);
  }
  return *upper;
}

bool cNameProcessor::IsConjunction(const std::string& w) { return isConjunction(w.data(), w.size()); }

int cNameProcessor::ParseName(const char* fullName, size_t length) {
  for (Person& person : m_parts)
    for (std::string& part : person.parts) part.clear();
  m_nameType[0] = m_nameType[1] = 0;
  m_scorer.Reset();
  m_splitter.Reset();
  m_tables.ForgetFacts();
  m_firstNameSearches[0].rows = m_firstNameSearches[1].rows = nullptr;

  // The texts keep their room from name to name.
  std::string& firstText = m_personText[0];
  std::string& secondText = m_personText[1];
  size_t fullLength = length < size_t(kTextSize - 1) ? length : size_t(kTextSize - 1);
  if (fullName >= firstText.data() && fullName <= firstText.data() + firstText.size())
    firstText.assign(fullName, fullLength);  // a text of its own
  else
    setText(firstText, fullName, fullLength);
  secondText.clear();
  int mask1 = 0, mask2 = 0;
  bool two = (m_nOptions & kDualDetection) &&
             m_splitter.Split(firstText, m_nPrimaryMask, &firstText, &secondText, &mask1, &mask2);
  if (two) {
    m_nameType[0] = MaskToType(mask1);
    m_nameType[1] = MaskToType(mask2);
  } else {
    int mask = m_nPrimaryMask;
    if (mask & (kVeryLikelyFull | kProbablyFull | kVarying | kProbablyInverse | kVeryLikelyInverse)) {
      // The capitals are asked as the person's text holds them when the tables cannot tell the
      // two apart: the parse below then finds the answers in the word entries.
      const std::string& upper = UpperInto(firstText, &m_upperText);
      const char* keys = m_tables.TablesCaseBlind() ? firstText.data() : nullptr;
      m_nameType[0] = MaskToType(m_scorer.ScoreNameOrder(upper, mask, keys));
    } else
      m_nameType[0] = MaskToType(mask);
  }

  ParseByType(m_nameType[0], firstText, &m_parts[0]);
  if (two) ParseByType(m_nameType[1], secondText, &m_parts[1]);
  for (Person& person : m_parts)
    for (std::string& part : person.parts)
      if (part.size() > size_t(kTextSize - 1)) part.resize(kTextSize - 1);
  if (m_nOptions & kCommaBeforeSuffix)
    for (Person& person : m_parts)
      if (!person.parts[kSuffix].empty()) person.parts[kSuffix].insert(0, 1, ',');

  int result = two ? kTwoPersons : 0;
  // Whether the table holds one of the part's words; the parse has asked of most of them already.
  // The search of a person's first given word is kept for the gender (keptFor the person).
  auto anyWordIn = [&](const std::string& part, int bit, cWordSearch* keptFor = nullptr) {
    const char* c = part.data();
    const char* stop = c + part.size();
    while (c < stop) {
      if (*c == ' ') {
        ++c;
        continue;
      }
      const char* end = static_cast<const char*>(std::memchr(c, ' ', size_t(stop - c)));
      if (!end) end = stop;
      size_t length = size_t(end - c);
      bool found = InTable(c, length, bit);
      if (keptFor) {
        // InTable answers from the entry FactsOf answered last; should another answer, the
        // search is not kept.
        size_t last = m_tables.LastFacts();
        const cNameWordTables::WordFacts* facts = last < m_tables.FactsCount() ? &m_tables.Facts(last) : nullptr;
        if (facts && (facts->asked & bit) && cNameWordTables::SameWord(*facts, c, length) &&
            m_tables.FirstName().GetRowCount() > 0) {
          keptFor->word = c;
          keptFor->length = length;
          keptFor->row = found ? cNameWordTables::RowOf(*facts, bit) : -1;
          keptFor->rows = m_tables.FirstName().GetRow(0);
        }
        keptFor = nullptr;
      }
      if (found) return true;
      c = end;
    }
    return false;
  };
  if (anyWordIn(m_parts[0].parts[kFirstName], kInFirst, &m_firstNameSearches[0])) result |= kFirstNameHit;
  if (anyWordIn(m_parts[0].parts[kLastName], kInLast)) result |= kLastNameHit;
  if (anyWordIn(m_parts[1].parts[kFirstName], kInFirst, &m_firstNameSearches[1])) result |= kFirstName2Hit;
  if (anyWordIn(m_parts[1].parts[kLastName], kInLast)) result |= kLastName2Hit;
  return result;
}

void cNameProcessor::ParseByType(int type, const std::string& text, Person* person) {
  switch (type) {
    case kInverseOrder: ParseInverseOrder(text, person); break;
    case kFirstNamesOnly: ParseFirstNames(text, person); break;
    case kLastNameOnly: ParseLastNames(text, person); break;
    default: ParseFullOrder(text, person); break;
  }
}

size_t cNameProcessor::TakeFirstName(const Words& words, size_t i, std::string* first) {
  return takeFirstName(words, words.size(), i, first);
}

void cNameProcessor::ParseFullOrder(const std::string& text, Person* person) {
  std::string& prefix = person->parts[kPrefix];
  std::string& first = person->parts[kFirstName];
  std::string& middle = person->parts[kMiddleName];
  std::string& last = person->parts[kLastName];
  std::string& suffix = person->parts[kSuffix];
  // The words as ranges of the normalized text, which stays on the stack for a usual name.
  cWorkText normalizedText(text.size() + 1);
  std::memcpy(normalizedText.data(), text.c_str(), text.size() + 1);
  cWordRanges words;
  normalizeText(normalizedText.data(), m_pszSeparators == kNameSeparators ? nameBlanks() : SeparatorTable(m_pszSeparators),
                &words);
  const size_t n = words.Count();
  auto in = [&](const cWordRanges& list, size_t k, int bit) { return InTable(list.Text(k), list.Length(k), bit); };

  // Suffix phrases anywhere, except the words that only look like one.
  enum { kInlineWords = 32 };
  bool suffixInline[kInlineWords] = {};
  std::vector<bool> suffixMore(n > kInlineWords ? n : 0, false);
  auto isSuffixWord = [&](size_t k) { return n > kInlineWords ? bool(suffixMore[k]) : suffixInline[k]; };
  for (size_t i = 0; i < n;) {
    int length = isExcludedSuffix(words.Text(i), words.Length(i)) ? 0 : phraseAt(m_tables.Suffix(), words, i);
    if (!length) {
      ++i;
      continue;
    }
    size_t end = i + size_t(length);
    bool initials = true, nameKeys = true;
    for (size_t k = i; k < end; ++k) {
      initials = initials && isInitial(words.Text(k), words.Length(k));
      nameKeys = nameKeys && (in(words, k, kInFirst) || in(words, k, kInLast));
    }
    bool nameFollows = false;
    for (size_t k = end; k < n && !nameFollows; ++k) nameFollows = phraseAt(m_tables.Suffix(), words, k) == 0;
    bool givenBack = nameFollows && (initials || nameKeys);
    if (!givenBack)
      for (size_t k = i; k < end; ++k) {
        if (n > kInlineWords) suffixMore[k] = true;
        else suffixInline[k] = true;
      }
    i = end;
  }
  // The other words, by index.
  size_t restInline[kInlineWords];
  std::vector<size_t> restMore(n > kInlineWords ? n : 0);
  size_t* rest = n > kInlineWords ? restMore.data() : restInline;
  size_t restCount = 0;
  for (size_t i = 0; i < n; ++i) {
    if (isSuffixWord(i))
      appendWord(suffix, words.Text(i), words.Length(i));
    else
      rest[restCount++] = i;
  }
  if (!restCount) return;

  // Last name, with the particles before it.
  --restCount;
  setText(last, words.Text(rest[restCount]), words.Length(rest[restCount]));
  while (restCount) {
    const char* w = words.Text(rest[restCount - 1]);
    size_t length = words.Length(rest[restCount - 1]);
    bool particle = InTable(w, length, kInLNPrefix);
    bool letter = (sameNoCase(w, length, "O") && !m_tables.OIsLNPrefix()) || (sameNoCase(w, length, "Y") && !m_tables.YIsLNPrefix());
    if (letter && restCount > 1 &&
        m_tables.IsApostropheName(UpperText(m_pCharTables, std::string(w, length)), UpperText(m_pCharTables, firstWordOf(last))))
      particle = true;
    else if (letter)
      particle = false;
    if (!particle) break;
    prependWord(last, w, length);
    --restCount;
  }

  // The words before the last name as a list of their own, so that no phrase runs into it.
  cWordRanges before;
  for (size_t k = 0; k < restCount; ++k) before.Add(words.Text(rest[k]), words.Length(rest[k]));
  const size_t count = before.Count();
  auto word = [&](size_t k) { return std::make_pair(before.Text(k), before.Length(k)); };

  size_t i = 0;
  while (i < count) {
    if (isConjunction(word(i).first, word(i).second) || sameNoCase(word(i).first, word(i).second, "SR") ||
        sameNoCase(word(i).first, word(i).second, "SR."))
      break;
    int length = phraseAt(m_tables.Prefix(), before, i);
    if (!length) break;
    for (int k = 0; k < length; ++k) appendWord(prefix, word(i + size_t(k)).first, word(i + size_t(k)).second);
    i += size_t(length);
  }

  i = takeFirstName(before, count, i, &first);

  switch (m_nMiddleNameLogic) {
    case 2:  // every word up to the last name
      for (; i < count; ++i) {
        if (in(before, i, kInSuffix) && !in(before, i, kInFirst))
          appendWord(suffix, word(i).first, word(i).second);
        else
          appendWord(middle, word(i).first, word(i).second);
      }
      break;
    case 1: {  // hyphenated last names: two words for the last name first
      size_t end = count;
      while (end > i && wordCount(last) < 2) {
        --end;
        prependWord(last, word(end).first, word(end).second);
      }
      for (size_t k = i; k < end; ++k) appendWord(middle, word(k).first, word(k).second);
      break;
    }
    default: {
      // The words between the given name and the last name are middle names, given names or
      // not ("Daniel Ferraro Ortega"), but for the suffixes among them; a surname of two words
      // is what HyphenatedLast reads.
      for (; i < count; ++i) {
        bool suffixWord = in(before, i, kInSuffix) && !in(before, i, kInFirst) && !in(before, i, kInLast);
        appendWord(suffixWord ? suffix : middle, word(i).first, word(i).second);
      }
      break;
    }
  }

  // Clean-up of the cases the steps above leave half done.
  if (prefix.empty() && first.empty() && SplitWords(last).size() > 1 && IsLNPrefix(firstWordOf(last))) {
    first = firstWordOf(last);
    last = restAfterFirstWord(last);
  }
  if (prefix.empty() && first.empty() && !suffix.empty() && suffix.back() != '.' && !last.empty() &&
      SplitWords(last).size() == 1) {
    Words suffixWords = SplitWords(suffix);
    size_t k = 0;
    while (k + 1 < suffixWords.size() && IsInitial(suffixWords[k])) appendWord(middle, suffixWords[k++]);
    first = last;
    last = suffixWords[k];
    suffix = JoinWords(suffixWords, k + 1);
  }
  if (first.empty()) {
    Words prefixWords = SplitWords(prefix);
    if (prefixWords.size() > 1) {
      first = prefixWords.back();
      prefix = withoutLastWord(prefix);
    } else if (prefixWords.size() == 1 && IsFirst(prefix)) {
      first = prefix;
      prefix.clear();
    } else if (!middle.empty()) {
      first = firstWordOf(middle);
      middle = restAfterFirstWord(middle);
    }
  }
  // The one-letter Roman numerals V and X are generations, not initials.
  if (middle.empty() && IsInitial(suffix) && !SameNoCase(WithoutPeriods(suffix), "V") &&
      !SameNoCase(WithoutPeriods(suffix), "X")) {
    middle = suffix;
    suffix.clear();
  }
  if (IsInitial(last) && middle.empty() && !suffix.empty()) {
    middle = last;
    last = firstWordOf(suffix);
    suffix = restAfterFirstWord(suffix);
  }
}

void cNameProcessor::ParseInverseOrder(const std::string& text, Person* person) {
  std::string& prefix = person->parts[kPrefix];
  std::string& first = person->parts[kFirstName];
  std::string& middle = person->parts[kMiddleName];
  std::string& last = person->parts[kLastName];
  std::string& suffix = person->parts[kSuffix];
  // The words as ranges of the normalized text, which stays on the stack for a usual name.
  cWorkText normalizedText(text.size() + 1);
  std::memcpy(normalizedText.data(), text.c_str(), text.size() + 1);
  cWordRanges words;
  normalizeText(normalizedText.data(), inverseBlanks(), &words);
  const size_t n = words.Count();
  if (!n) return;
  size_t i = 0;
  auto in = [&](size_t k, int bit) { return InTable(words.Text(k), words.Length(k), bit); };
  auto take = [&](std::string& part) {
    appendWord(part, words.Text(i), words.Length(i));
    ++i;
  };

  take(last);
  if ((sameNoCase(last.data(), last.size(), "O") || sameNoCase(last.data(), last.size(), "Y")) && i < n) take(last);
  while (i < n && n >= 3 && IsLNPrefix(lastWordOf(last)) && !PassesLastNameRatio(lastWordOf(last))) take(last);

  for (;;) {
    int length = i < n && !isExcludedSuffix(words.Text(i), words.Length(i)) ? phraseAt(m_tables.Suffix(), words, i) : 0;
    if (length) {
      bool firstNames = false;
      for (int k = 0; k < length; ++k) firstNames = firstNames || in(i + size_t(k), kInFirst);
      if (firstNames) length = 0;
    }
    if (!length && i < n && isConjunction(words.Text(i), words.Length(i)) && !in(i, kInFirst)) length = 1;
    if (!length) break;
    for (int k = 0; k < length; ++k) take(suffix);
  }
  for (;;) {
    int length = i < n ? phraseAt(m_tables.Prefix(), words, i) : 0;
    if (!length && i < n && isConjunction(words.Text(i), words.Length(i))) length = 1;
    if (!length) break;
    for (int k = 0; k < length; ++k) take(prefix);
  }
  i = takeFirstName(words, n, i, &first);
  for (; i < n;) {
    int length = phraseAt(m_tables.Suffix(), words, i);
    bool nameWord = in(i, kInFirst) || in(i, kInLast);
    if (length && !nameWord && !isExcludedSuffix(words.Text(i), words.Length(i))) {
      for (int k = 0; k < length; ++k) take(suffix);
      continue;
    }
    take(middle);
  }

  if (first.empty() && middle.empty() && SplitWords(suffix).size() >= 2) {
    first = firstWordOf(suffix);
    middle = restAfterFirstWord(suffix);
    suffix.clear();
  }
  if (m_nMiddleNameLogic == 0 && prefix.empty() && suffix.empty() && !first.empty() && !middle.empty() &&
      !last.empty()) {
    if (PassesLastNameRatio(first) && !IsLNPrefix(first) && !IsInitial(first) && !IsFirst(first) &&
        PassesLastNameRatio(last) && PassesFirstNameRatio(middle)) {
      appendWord(last, first);
      first = middle;
      middle.clear();
    } else if (!IsLNPrefix(first) && !IsInitial(first) && IsFirst(first) && PassesLastNameRatio(last) &&
               PassesLastNameRatio(middle)) {
      last = middle + " " + last;
      middle.clear();
    }
  }
  if (m_nMiddleNameLogic == 1 && SplitWords(last).size() == 1 && !middle.empty()) {
    prependWord(last, lastWordOf(middle));
    middle = withoutLastWord(middle);
  }
  if (IsLNPrefix(first) && !middle.empty() && !IsInitial(firstWordOf(middle))) {
    appendWord(first, firstWordOf(middle));
    middle = restAfterFirstWord(middle);
  }
  if (prefix.empty() && first.empty() && suffix.empty()) {
    first = last;
    last.clear();
  }
}

void cNameProcessor::ParseFirstNames(const std::string& text, Person* person) {
  Words words = SplitWords(normalized(*this, text, nullptr));
  size_t i = 0, n = words.size();
  while (i < n && (IsPrefix(words[i]) || IsConjunction(words[i]))) appendWord(person->parts[kPrefix], words[i++]);
  i = TakeFirstName(words, i, &person->parts[kFirstName]);
  person->parts[kMiddleName] = JoinWords(words, i);
}

void cNameProcessor::ParseLastNames(const std::string& text, Person* person) {
  Words words = SplitWords(normalized(*this, text, nullptr));
  std::string& last = person->parts[kLastName];
  std::string& suffix = person->parts[kSuffix];
  size_t end = words.size();
  while (end > 0 && (IsSuffix(words[end - 1]) || IsConjunction(words[end - 1]) || IsInitial(words[end - 1])) &&
         end > 1)
    prependWord(suffix, words[--end]);
  if (!end) return;
  last = words[--end];
  while (end > 0) {
    const std::string& w = words[end - 1];
    bool letter = (SameNoCase(w, "O") && !m_tables.OIsLNPrefix()) || (SameNoCase(w, "Y") && !m_tables.YIsLNPrefix());
    if (letter && end - 1 > 0 &&
        !m_tables.IsApostropheName(UpperText(m_pCharTables, w), UpperText(m_pCharTables, firstWordOf(last))))
      break;  // the letter and the words before it are dropped
    prependWord(last, w);
    --end;
  }
}

}  // namespace namecomp
