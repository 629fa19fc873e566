// cNameDualSplitter: finding two persons in one full name and splitting their words.
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "NameRow.h"
#include "NameTables.h"
#include "NameText.h"
#include "NameWordRanges.h"
#include "cNameDualSplitter.h"
#include "cNameDualWords.h"

namespace namecomp {

using wordranges::cWordRanges;
using wordranges::phraseAt;

namespace {

const char kDualSeparators[] = "!@#$%^*()_=+:;<> ";

// A person's text made word by word, one blank between, in room the caller sizes (enough for
// every word it may take): on the stack for a usual name.
class cPersonText {
 public:
  explicit cPersonText(size_t room) : m_room(room + 1) {}
  cPersonText(const cPersonText&) = delete;
  cPersonText& operator=(const cPersonText&) = delete;
  void Append(const char* word, size_t length) {
    if (!length) return;
    char* text = m_room.data();
    if (m_length) text[m_length++] = ' ';
    std::memcpy(text + m_length, word, length);
    m_length += length;
  }
  void Append(cPersonText& other) { Append(other.m_room.data(), other.m_length); }
  bool Empty() const { return m_length == 0; }
  // Whether one of its words is the word, without trailing commas either, ignoring case.
  bool HoldsNoCase(const char* word, size_t length) {
    std::string bareWord(word, length), have;
    const char* text = m_room.data();
    for (size_t i = 0; i < m_length;) {
      size_t end = i;
      while (end < m_length && text[end] != ' ') ++end;
      size_t bare = end;
      while (bare > i && text[bare - 1] == ',') --bare;
      have.assign(text + i, bare - i);
      if (SameNoCase(have, bareWord)) return true;
      i = end + 1;
    }
    return false;
  }
  void CopyTo(std::string* text) { text->assign(m_room.data(), m_length); }

 private:
  wordranges::cWorkText m_room;
  size_t m_length = 0;
};

// The words without their trailing commas into *bare; false (and *bare left empty) when no word
// has one.
bool bareWordsOf(const cWordRanges& words, cWordRanges* bare) {
  bool any = false;
  for (size_t i = 0; i < words.Count() && !any; ++i) any = words.Length(i) && words.Text(i)[words.Length(i) - 1] == ',';
  if (!any) return false;
  for (size_t i = 0; i < words.Count(); ++i) {
    size_t length = words.Length(i);
    while (length && words.Text(i)[length - 1] == ',') --length;
    bare->Add(words.Text(i), length);
  }
  return true;
}

// The words joined by single blanks, as JoinWords joins them.
void joinInto(const cWordRanges& words, std::string* text) {
  size_t length = 0;
  for (size_t i = 0; i < words.Count(); ++i) length += words.Length(i) + 1;
  cPersonText joined(length);
  for (size_t i = 0; i < words.Count(); ++i) joined.Append(words.Text(i), words.Length(i));
  joined.CopyTo(text);
}

}  // namespace

cNameDualSplitter::cNameDualSplitter(cNameWordTables& tables, cNameOrderScorer& scorer, const char* dataPath)
    : m_tables(tables), m_scorer(scorer) {
  m_patterns = std::make_unique<cDualPatternTable>(NameDatabasePath(dataPath).c_str(),
                                                   NameConfigPath(dataPath).c_str(), "DualPattern");
  cNameLookup& prefixes = m_tables.Prefix();
  for (int row = 0; row < prefixes.GetRowCount() && !m_bPrefixesJoin; ++row) {
    const cLookup& table = prefixes;
    std::string key(reinterpret_cast<const char*>(table.GetRow(row)), size_t(table.GetColumnWidth(1)));
    std::string form = table.GetColumnCount() >= 3
                           ? std::string(reinterpret_cast<const char*>(table.GetRow(row)) + table.GetColumnWidth(1) +
                                             table.GetColumnWidth(2),
                                         size_t(table.GetColumnWidth(3)))
                           : std::string();
    auto joins = [&](const std::string& text) {
      std::vector<std::string> words = SplitWords(text);
      for (size_t i = 0; i < words.size(); ++i)
        if (PhraseAt(m_tables.DualIndicator(), words, i)) return true;
      return false;
    };
    m_bPrefixesJoin = joins(form) && !joins(key);
  }
  // Read as the split reads a found row, once for every row.
  auto rowsWithColumn = [](cNameLookup& table, int n, std::vector<bool>& filled) {
    int current = table.GetCurrentRow();
    filled.assign(size_t(std::max(0, table.GetRowCount())), false);
    for (int row = 0; row < table.GetRowCount(); ++row) {
      table.SelectRow(row);
      filled[size_t(row)] = !ColumnOf(table, n).empty();
    }
    table.SelectRow(current);
  };
  rowsWithColumn(m_tables.Prefix(), 3, m_prefixReplaced);
  rowsWithColumn(m_tables.DualIndicator(), 2, m_indicatorIgnored);
  rowsWithColumn(m_tables.Suffix(), 4, m_suffixPersonal);
}

void cNameDualSplitter::Reset() {
  m_nSplitCode = kNoSplit;
  m_nPatternIndex = 0;
  m_pattern.clear();
  m_bDualFlag = false;
}

cNameWordTables::WordFacts& cNameDualSplitter::FindBareFacts(DualWords& words, size_t i, int bit) {
  DualWords::Word& word = words.At(i);
  cNameWordTables::WordFacts& facts = m_tables.FactsOf(words.Text(i), word.bareLength, bit);
  word.facts = int32_t(m_tables.LastFacts());  // the entry FactsOf answered
  return facts;
}

inline __attribute__((always_inline)) cNameWordTables::WordFacts& cNameDualSplitter::BareFacts(DualWords& words, size_t i,
                                                                                            int bit) {
  int32_t entry = words.At(i).facts;
  if (entry < 0) return FindBareFacts(words, i, bit);
  m_tables.SetLastFacts(size_t(entry));
  cNameWordTables::WordFacts& facts = m_tables.Facts(size_t(entry));
  if (!(facts.asked & bit)) m_tables.Ask(facts, bit);
  return facts;
}

int cNameDualSplitter::PhraseThroughCache(cNameLookup& table, int bit, DualWords& words, size_t i) {
  const cWordRanges& ranges = words.Ranges();
  // The word alone, when it has no trailing commas, is asked through the word entries: the other
  // steps asking it of the same table find the answer there. A found word's row becomes the
  // current row, as the search leaves it.
  auto findWord = [&](size_t n) {
    if (words.BareLength(n) != ranges.Length(n)) return table.Find(ranges.Text(n), ranges.Length(n));
    cNameWordTables::WordFacts& facts = BareFacts(words, n, bit);
    if (!(facts.found & bit)) return false;
    table.SelectRow(cNameWordTables::RowOf(facts, bit));
    return true;
  };
  return PhraseAtWords(
      table, ranges.Count(), i, [&](size_t n) { return std::make_pair(ranges.Text(n), ranges.Length(n)); }, findWord);
}

int cNameDualSplitter::AskPhraseAt(cNameLookup& table, DualWords& words, size_t i, bool suffix) {
  DualWords::Phrase& known = suffix ? words.At(i).suffix : words.At(i).dual;
  known.length = suffix ? PhraseThroughCache(table, kInSuffix, words, i) : phraseAt(table, words.Ranges(), i);
  if (known.length) known.row = table.GetCurrentRow();
  return known.length;
}

inline __attribute__((always_inline)) int cNameDualSplitter::KnownPhraseAt(cNameLookup& table, DualWords& words, size_t i,
                                                                         bool suffix) {
  if (i >= words.Count()) return 0;
  const DualWords::Phrase& known = suffix ? words.At(i).suffix : words.At(i).dual;
  if (known.length < 0) return AskPhraseAt(table, words, i, suffix);
  if (known.length) table.SelectRow(known.row);  // a miss leaves the row alone
  return known.length;
}

size_t cNameDualSplitter::Classify(DualWords& words, int mode, char* classes, int* counts) {
  size_t groups = 0;
  auto add = [&](char letter, int wordCount) {
    if (groups && classes[groups - 1] == letter) {
      counts[groups - 1] += wordCount;
      return;
    }
    if (groups >= size_t(kMaxGroups)) return;
    classes[groups] = letter;
    counts[groups++] = wordCount;
  };
  size_t n = words.Count();
  for (size_t i = 0; i < n;) {
    int length = DualAt(words, i);
    if (length) {
      add('&', length);
      i += size_t(length);
      continue;
    }
    char last = groups ? classes[groups - 1] : '\0';
    // The three tables asked in this order, of the word without its trailing commas.
    cNameWordTables::WordFacts& facts = BareFacts(words, i, kInPrefix);
    if (!(facts.asked & kInFirst)) m_tables.Ask(facts, kInFirst);
    if (!(facts.asked & kInLast)) m_tables.Ask(facts, kInLast);
    bool prefix = (facts.found & kInPrefix) != 0, first = (facts.found & kInFirst) != 0,
         lastName = (facts.found & kInLast) != 0;
    bool initial = words.BareInitial(i);
    int suffixLength = (!prefix && !first && !lastName && !initial) ? SuffixAt(words, i) : 0;
    if (suffixLength) {
      add('?', suffixLength);
      i += size_t(suffixLength);
      continue;
    }
    if (initial) {
      if (last != '?') add(last == 'F' || last == '\0' ? 'F' : '?', 1);
      ++i;
      continue;
    }
    if (prefix && !first && !lastName) {
      add('P', 1);
    } else if (first && last != 'F' && ((mode == kFullOrder && last != '?') || (mode == kInverseOrder && i > 0))) {
      add('F', 1);
    } else {
      add('?', 1);
    }
    ++i;
  }
  classes[groups] = '\0';
  // Inverse order: "SMITH J SMITH" style repeats of the first word belong to its group.
  if (mode == kInverseOrder && groups && classes[0] == '?' && n > 1 && words.BareInitial(1)) {
    for (size_t i = 2; i < n; ++i)
      if (words.SameBare(i, 0)) {
        ++counts[0];
        break;
      }
  }
  return groups;
}

namespace {

const std::array<bool, 256>& dualSeparatorTable() {
  static const auto separator = [] {
    std::array<bool, 256> table{};
    for (const char* c = kDualSeparators; *c; ++c) table[static_cast<unsigned char>(*c)] = true;
    return table;
  }();
  return separator;
}

// The separators and the NUL: where a word of a NUL-ended text may end.
const std::array<bool, 256>& dualWordEndTable() {
  static const auto wordEnd = [] {
    std::array<bool, 256> table = dualSeparatorTable();
    table[0] = true;
    return table;
  }();
  return wordEnd;
}

// The words of a full name for the split: the separators part them, and every '&' stands as a
// word of its own.
template <typename WordList>
void dualWordsOf(const char* text, size_t size, WordList& words) {
  const std::array<bool, 256>& separator = dualSeparatorTable();
  for (size_t i = 0; i < size;) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (separator[c]) {
      ++i;
      continue;
    }
    size_t end = i + 1;
    if (c != '&')
      while (end < size && !separator[static_cast<unsigned char>(text[end])] && text[end] != '&') ++end;
    words.Add(text + i, end - i);
    i = end;
  }
}

}  // namespace

bool cNameDualSplitter::SurelyOnePerson(const std::string& fullName) {
  // The words as the split below takes them apart; a '&' stands as a word of its own there,
  // which this shortcut leaves to the full split. The words are read up to the text's closing
  // NUL (a NUL before it belongs to a word, as in the split).
  size_t length = fullName.size();
  if (length >= size_t(kTextSize)) return false;
  const char* name = fullName.c_str();
  if (std::memchr(name, '&', length)) return false;
  const std::array<bool, 256>& separator = dualSeparatorTable();
  const std::array<bool, 256>& wordEnd = dualWordEndTable();
  const char* end = name + length;
  // The end of the word that starts at c.
  auto wordAfter = [&](const char* c) {
    for (;;) {
      while (!wordEnd[static_cast<unsigned char>(*c)]) ++c;
      if (c >= end || *c != '\0') return c;
      ++c;
    }
  };
  // Most names hold no word that begins as some indicator does: PhraseAt finds nothing there.
  bool mayIndicate = false;
  for (const char* c = name; !mayIndicate;) {
    while (separator[static_cast<unsigned char>(*c)]) ++c;
    if (c >= end) break;
    mayIndicate = m_tables.DualIndicator().MayBeginKey(c);
    c = wordAfter(c);
  }
  if (!mayIndicate && !m_bPrefixesJoin) return true;
  cWordRanges words;
  for (const char* c = name;;) {
    while (separator[static_cast<unsigned char>(*c)]) ++c;
    if (c >= end) break;
    const char* start = c;
    c = wordAfter(c);
    words.Add(start, size_t(c - start));
  }
  // The same tables asked in the same order as the split: no indicator at all, and, when a
  // title can turn into one, no such title.
  if (mayIndicate) {
    for (size_t i = 0; i < words.Count(); ++i)
      if (phraseAt(m_tables.DualIndicator(), words, i)) return false;
    // A dropped phrase is found without its trailing commas too, as the split finds it.
    cWordRanges bare;
    if (bareWordsOf(words, &bare))
      for (size_t i = 0; i < bare.Count(); ++i)
        if (phraseAt(m_tables.DualIndicator(), bare, i)) return false;
  }
  if (!m_bPrefixesJoin) return true;
  for (size_t i = 0; i < words.Count(); ++i)
    if (phraseAt(m_tables.Prefix(), words, i) && m_prefixReplaced[size_t(m_tables.Prefix().GetCurrentRow())]) return false;
  return true;
}

bool cNameDualSplitter::Split(const std::string& fullName, int primaryMask, std::string* first, std::string* second,
                              int* mask1, int* mask2) {
  m_nPrimaryMask = primaryMask;
  if (fullName.size() < size_t(kTextSize) && SurelyOnePerson(fullName)) {
    m_bDualFlag = false;
    return false;
  }
  // The words are ranges of a copy of the name, which *first may be.
  size_t size = strnlen(fullName.c_str(), fullName.size());
  wordranges::cWorkText nameText(size + 1);
  std::memcpy(nameText.data(), fullName.data(), size);
  DualWords source;
  dualWordsOf(nameText.data(), size, source);

  // Indicators that mean nothing for the split ("ET AL") are dropped.
  // Each word's indicator answer is kept for the split below when the words stay as they are.
  bool dropped = false, joined = false;
  // The words without their trailing commas, made when some word has one: a phrase that means
  // nothing is dropped with its comma ("ET AL, JOHN SMITH").
  cWordRanges bare;
  bool bareMade = false, anyBare = false;
  for (size_t i = 0; i < source.Count();) {
    cNameLookup& indicators = m_tables.DualIndicator();
    int length = phraseAt(indicators, source.Ranges(), i);
    if (!length) {
      if (!bareMade) anyBare = bareWordsOf(source.Ranges(), &bare), bareMade = true;
      int bareLength = anyBare ? phraseAt(indicators, bare, i) : 0;
      if (bareLength && m_indicatorIgnored[size_t(indicators.GetCurrentRow())]) length = bareLength;
    }
    source.At(i).dual = DualWords::Phrase{length, length ? indicators.GetCurrentRow() : 0};
    if (length && m_indicatorIgnored[size_t(indicators.GetCurrentRow())]) {
      i += size_t(length);
      dropped = true;
      continue;
    }
    joined = joined || length > 0;
    ++i;
  }
  // The kept words are the words themselves unless some were dropped.
  DualWords kept;
  DualWords* keptWords = &source;
  if (dropped) {
    for (size_t i = 0; i < source.Count();) {
      const DualWords::Phrase& known = source.At(i).dual;
      if (known.length && m_indicatorIgnored[size_t(known.row)]) {
        i += size_t(known.length);
        continue;
      }
      kept.Add(source.Text(i), source.Length(i));
      ++i;
    }
    keptWords = &kept;
    joinInto(kept.Ranges(), first);
  }
  if (!joined && !m_bPrefixesJoin) {
    m_bDualFlag = false;
    return false;  // no join, and no title that turns into one: one person
  }
  // Titles with a two-person form ("MR&MRS") are replaced by its words, each '&' and '+' a word
  // of its own; the form's words stay where they are in the table's row.
  DualWords rebuilt;
  bool replaced = false;
  for (size_t i = 0; i < keptWords->Count();) {
    int length = PhraseThroughCache(m_tables.Prefix(), kInPrefix, *keptWords, i);
    TextRange replacement =
        length && m_prefixReplaced[size_t(m_tables.Prefix().GetCurrentRow())] ? ColumnRange(m_tables.Prefix(), 3) : TextRange{"", 0};
    if (!replacement.Empty()) {
      if (!replaced)
        for (size_t k = 0; k < i; ++k) rebuilt.Add(keptWords->Text(k), keptWords->Length(k));
      replaced = true;
      const char* form = replacement.text;
      for (size_t c = 0; c < replacement.length;) {
        if (form[c] == ' ') {
          ++c;
          continue;
        }
        size_t end = c + 1;
        if (form[c] != '&' && form[c] != '+')
          while (end < replacement.length && form[end] != ' ' && form[end] != '&' && form[end] != '+') ++end;
        rebuilt.Add(form + c, end - c);
        c = end;
      }
      i += size_t(length);
      continue;
    }
    if (replaced) rebuilt.Add(keptWords->Text(i), keptWords->Length(i));
    ++i;
  }
  // From here on the words stay as they are; words neither dropped nor replaced were all tried
  // for an indicator above.
  DualWords& words = replaced ? rebuilt : *keptWords;
  bool indicator = false;
  if (replaced || dropped || joined)
    for (size_t i = 0; i < words.Count() && !indicator; ++i) indicator = DualAt(words, i) > 0;
  if (!indicator) {
    m_bDualFlag = false;
    return false;
  }

  int b = ScoreDualOrder(words);
  int d = b == kFullOrder ? kInverseOrder : (b == kInverseOrder ? kFullOrder : 15);
  m_pattern.clear();
  m_nPatternIndex = 0;
  struct Attempt {
    int mode, mask;
  } attempts[] = {{b, b}, {d, d}, {kFullOrder, 15}};
  char classes[kMaxGroups + 1];
  int counts[kMaxGroups];
  auto keepPattern = [&](size_t groups) {
    m_pattern.assign(classes, std::min(groups, size_t(cDualPatternTable::kPatternWidth)));
  };
  for (const Attempt& attempt : attempts) {
    if (!attempt.mask) continue;
    size_t groups = Classify(words, attempt.mode, classes, counts);
    int code = 0, matched = 0;
    if (!m_patterns->Find(classes, counts, attempt.mask, &code, &matched)) continue;
    keepPattern(groups);
    m_nPatternIndex = m_patterns->GetMatchIndex();
    m_nSplitCode = code;
    m_bDualFlag = false;
    // A code that names no split leaves the name to be read as one person.
    if (!SplitByCode(words, code, first, second, mask1, mask2)) {
      m_nSplitCode = kNoSplit;
      joinInto(words.Ranges(), first);
      second->clear();
      return false;
    }
    return true;
  }
  if (!b) return false;
  m_bDualFlag = true;
  size_t groups = Classify(words, b, classes, counts);
  keepPattern(groups);
  int indicators = 0;
  for (size_t g = 0; g < groups; ++g) indicators += classes[g] == '&';
  int code = indicators == 1 ? kOwnWords : (indicators == 2 ? kTwoJoins : kNoSplit);
  if (!code) return false;
  m_nSplitCode = code;
  return SplitByCode(words, code, first, second, mask1, mask2);
}

bool cNameDualSplitter::SplitByCode(DualWords& words, int code, std::string* firstText, std::string* secondText,
                                 int* mask1, int* mask2) {
  if (code <= kNoSplit || code >= kSplitCodeEnd) return false;
  size_t n = words.Count();
  size_t firstIndicator = n, lastIndicator = n, secondIndicator = n;
  for (size_t i = 0; i < n;) {
    int length = DualAt(words, i);
    words.At(i).indicatorLength = length;
    if (!length) {
      ++i;
      continue;
    }
    if (firstIndicator == n)
      firstIndicator = i;
    else if (secondIndicator == n)
      secondIndicator = i;
    lastIndicator = i;
    // The words of a join of several start none.
    for (size_t k = i + 1; k < i + size_t(length) && k < n; ++k) words.At(k).indicatorLength = 0;
    i += size_t(length);
  }
  if (firstIndicator == n) return false;
  auto indicatorLength = [&](size_t i) { return words.At(i).indicatorLength; };
  size_t lastIndicatorEnd = lastIndicator + size_t(indicatorLength(lastIndicator));

  // Where the shared last name starts (the walk's codes read it).
  size_t boundary = n;
  if (n > 0) {
    size_t b = n - 1;
    while (b > lastIndicatorEnd + 1 &&
           (BareIn(words, b, kInSuffix) || (words.BareInitial(b) && !BareIn(words, b, kInLast))))
      --b;
    while (b > lastIndicatorEnd + 1 && BareIn(words, b - 1, kInLNPrefix)) --b;
    boundary = b;
  }
  auto isClosing = [&](size_t i) {
    return i >= boundary && !words.BareInitial(i) && !BareIn(words, i, kInLNPrefix);
  };
  auto sharedSuffix = [&](size_t i, int* length) {
    *length = SuffixAt(words, i);
    return *length && !m_suffixPersonal[size_t(m_tables.Suffix().GetCurrentRow())];
  };
  auto bareText = [&](size_t i) { return std::string(words.Text(i), words.BareLength(i)); };

  // Neither person's text is longer than all the words together.
  cPersonText first(words.TextLength()), second(words.TextLength());
  auto append = [&](cPersonText& text, size_t i) { text.Append(words.Text(i), words.Length(i)); };
  auto done = [&](int mask, bool split) {
    first.CopyTo(firstText);
    second.CopyTo(secondText);
    *mask1 = *mask2 = mask;
    return split;
  };
  int fullMask = kDefinitelyFull;
  switch (code) {
    case kOwnWords:
    case kOwnWordsInverse:
    case kOwnWordsProbablyFull: {
      for (size_t i = 0; i < n; ++i) {
        if (i >= firstIndicator && i < firstIndicator + size_t(indicatorLength(firstIndicator))) continue;
        if (indicatorLength(i)) {
          i += size_t(indicatorLength(i)) - 1;
          continue;
        }
        append(i < firstIndicator ? first : second, i);
      }
      int mask = code == kOwnWordsInverse        ? kDefinitelyInverse
                 : code == kOwnWordsProbablyFull ? kProbablyFull
                                                 : kDefinitelyFull;
      if (code == kOwnWords && (m_nPrimaryMask == kMixedFirstName || m_nPrimaryMask == kMixedLastName || first.Empty()))
        mask = m_nPrimaryMask;
      return done(mask, true);
    }
    case kLeadingSurname:
    case kLeadingSurnameToo: {
      // The shared surname leads: its particles, the surname, then suffixes and further surnames.
      size_t e = 0;
      while (e < firstIndicator && BareIn(words, e, kInLNPrefix)) ++e;
      if (e < firstIndicator) ++e;
      while (e < firstIndicator) {
        int length = SuffixAt(words, e);
        if (length) {
          e += size_t(length);
          continue;
        }
        if (!m_tables.PassesLastNameRatio(bareText(e))) break;
        ++e;
      }
      if (e < 1) e = 1;
      cPersonText shared(words.TextLength());
      for (size_t i = 0; i < e && i < n; ++i) {
        int length = 0;
        if (SuffixAt(words, i) && !sharedSuffix(i, &length)) continue;
        append(shared, i);
      }
      first.Append(shared);
      second.Append(shared);
      for (size_t i = e; i < n; ++i) {
        if (indicatorLength(i) && i == firstIndicator) {
          i += size_t(indicatorLength(i)) - 1;
          continue;
        }
        append(i < firstIndicator ? first : second, i);
      }
      return done(kDefinitelyInverse, true);
    }
    case kTitlesAndSecondJoin: {
      bool afterName = false;
      for (size_t i = 0; i < n; ++i) {
        if (indicatorLength(i)) {
          i += size_t(indicatorLength(i)) - 1;
          continue;
        }
        if (i < firstIndicator) {
          append(first, i);
        } else if (i > secondIndicator && secondIndicator < n) {
          append(second, i);
        } else if (!afterName && BareIn(words, i, kInPrefix)) {
          append(second, i);
        } else {
          afterName = true;
          append(first, i);
        }
      }
      return done(kProbablyFull, true);
    }
    case kSurnameBeforeJoin: {
      size_t b = firstIndicator;
      int length = 0;
      if (b > 1 && SuffixAt(words, b - 1)) --b;
      while (b > 1 && m_tables.PassesLastNameRatio(bareText(b - 1))) --b;
      while (b > 1 && BareIn(words, b - 1, kInLNPrefix)) --b;
      cPersonText shared(words.TextLength());
      for (size_t i = 0; i < n; ++i) {
        if (indicatorLength(i)) {
          i += size_t(indicatorLength(i)) - 1;
          continue;
        }
        if (i < firstIndicator && SuffixAt(words, i) && i >= b) {
          append(first, i);
          if (sharedSuffix(i, &length)) append(shared, i);
          continue;
        }
        if (i < b) {
          append(first, i);
        } else if (i < firstIndicator) {
          append(first, i);
          append(shared, i);
        } else {
          append(second, i);
        }
      }
      second.Append(shared);
      return done(fullMask, true);
    }
    default:
      break;
  }

  // The other codes: a walk whose state advances at each indicator.
  int state = 0;
  bool closed = false, firstOtherTaken = false, advanced = false;
  for (size_t i = 0; i < n; ++i) {
    if (indicatorLength(i)) {
      ++state;
      i += size_t(indicatorLength(i)) - 1;
      continue;
    }
    bool initial = words.BareInitial(i);
    // The suffix at the word, asked only where the rules read it.
    int suffixLength = -1;
    bool suffixShared = false;
    auto suffixAt = [&]() {
      if (suffixLength < 0) suffixShared = sharedSuffix(i, &suffixLength);
      return suffixLength;
    };
    auto toBoth = [&]() {
      append(first, i);
      append(second, i);
    };
    if (state == 0) {
      append(first, i);
      continue;
    }
    if (closed) {
      if ((suffixAt() && suffixShared) || (code != kTwoJoins && code != kTwoJoinsNoSuffix && initial) ||
          ((code == kTwoJoins || code == kTwoJoinsNoSuffix) && !initial))
        toBoth();
      continue;
    }
    switch (code) {
      case kSharedSurname:
        if (i < boundary) append(second, i);
        else toBoth();
        break;
      case kTitlesThenShared:
      case kTitlesThenSharedToo:
        if (!advanced && BareIn(words, i, kInPrefix)) {
          append(second, i);
        } else {
          advanced = true;
          toBoth();
        }
        break;
      case kSurnameUnlessHeld:
        if (i < boundary && (BareIn(words, i, kInPrefix) || initial || m_tables.PassesFirstNameRatio(bareText(i)))) {
          append(second, i);
        } else if (i < boundary) {
          if (!initial && (!suffixAt() || suffixShared)) toBoth();
        } else {
          append(second, i);
          if (!first.HoldsNoCase(words.Text(i), words.BareLength(i))) append(first, i);
        }
        break;
      default:  // kTwoJoins and kTwoJoinsNoSuffix: two indicators
        if (state == 1) {
          if (BareIn(words, i, kInPrefix)) append(second, i);
          else if (!firstOtherTaken) append(first, i), firstOtherTaken = true;
        } else if (i < boundary) {
          if (code == kTwoJoinsNoSuffix ? !suffixAt() : true) {
            append(second, i);
            if (i > 0 && BareIn(words, i - 1, kInLNPrefix)) append(first, i);
          }
        } else {
          toBoth();
        }
        break;
    }
    if (isClosing(i)) closed = true;
  }
  return done(code == kTitlesAndSecondJoin ? kProbablyFull : fullMask, !first.Empty() || !second.Empty());
}

}  // namespace namecomp
