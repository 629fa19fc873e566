// cNameProcessor: finding two persons in one full name and splitting their words.
#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "NameText.h"
#include "NameWordRanges.h"
#include "cNameProcessor.h"

namespace proclib {

using wordranges::cWordRanges;
using wordranges::phraseAt;

namespace {

const char kDualSeparators[] = "!@#$%^*()_=+:;<> ";

std::string bare(std::string word) {
  while (!word.empty() && word.back() == ',') word.pop_back();
  return word;
}

// IsInitial of the word without its trailing commas.
bool bareInitial(const std::string& word) {
  size_t length = word.size();
  while (length && word[length - 1] == ',') --length;
  unsigned char first = length ? static_cast<unsigned char>(word[0]) : 0;
  bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z') || first >= 0xC0;
  return letter && (length == 1 || (length == 2 && word[1] == '.'));
}

bool holdsConjunction(const std::string& text) {
  for (char c : text)
    if (c == '&' || c == '+') return true;
  return false;
}

// A blank on both sides of every '&' and '+', so that each stands as a word of its own.
std::string spacedConjunctions(const std::string& text) {
  std::string spaced;
  spaced.reserve(text.size() + 8);
  for (char c : text) {
    if (c == '&' || c == '+') {
      if (!spaced.empty() && spaced.back() != ' ') spaced += ' ';
      spaced += c;
      spaced += ' ';
      continue;
    }
    spaced += c;
  }
  return spaced;
}

void append(std::string& text, const std::string& word) {
  if (word.empty()) return;
  if (!text.empty()) text += ' ';
  text += word;
}

}  // namespace

int cNameProcessor::AskPhraseAt(cNameLookup& table, std::vector<KnownPhrase>& known, const Words& words, size_t i) {
  if (&words != m_pPhraseWords || i >= known.size()) return phraseAt(table, words, i);
  KnownPhrase& phrase = known[i];
  phrase.length = phraseAt(table, words, i);
  if (phrase.length) phrase.row = table.GetCurrentRow();
  return phrase.length;
}

bool cNameProcessor::BareIn(const Words& words, size_t i, int bit) {
  const std::string& word = words[i];
  size_t length = word.size();
  while (length && word[length - 1] == ',') --length;
  if (&words != m_pPhraseWords || i >= m_bareWords.size()) return InTable(word.data(), length, bit);
  KnownWord& known = m_bareWords[i];
  if (!(known.asked & bit)) {
    known.asked |= uint8_t(bit);
    if (InTable(word.data(), length, bit)) known.found |= uint8_t(bit);
  }
  return (known.found & bit) != 0;
}

void cNameProcessor::Classify(const Words& words, int mode, std::string* classes, std::vector<int>* counts) {
  classes->clear();
  counts->clear();
  counts->reserve(std::min(words.size(), size_t(kMaxGroups)));
  auto add = [&](char letter, int wordCount) {
    if (!classes->empty() && classes->back() == letter) {
      counts->back() += wordCount;
      return;
    }
    if (int(classes->size()) >= kMaxGroups) return;
    classes->push_back(letter);
    counts->push_back(wordCount);
  };
  for (size_t i = 0; i < words.size();) {
    int length = DualAt(words, i);
    if (length) {
      add('&', length);
      i += size_t(length);
      continue;
    }
    char last = classes->empty() ? '\0' : classes->back();
    // The three tables asked in this order, of the word without its trailing commas.
    size_t bareLength = words[i].size();
    while (bareLength && words[i][bareLength - 1] == ',') --bareLength;
    WordFacts& facts = FactsOf(words[i].data(), bareLength, kInPrefix);
    if (!(facts.asked & kInFirst)) Ask(facts, kInFirst);
    if (!(facts.asked & kInLast)) Ask(facts, kInLast);
    bool prefix = (facts.found & kInPrefix) != 0, first = (facts.found & kInFirst) != 0,
         lastName = (facts.found & kInLast) != 0;
    bool initial = bareInitial(words[i]);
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
  // Inverse order: "SMITH J SMITH" style repeats of the first word belong to its group.
  if (mode == kInverseOrder && !classes->empty() && (*classes)[0] == '?' && words.size() > 1 &&
      IsInitial(bare(words[1]))) {
    for (size_t i = 2; i < words.size(); ++i)
      if (bare(words[i]) == bare(words[0])) {
        ++(*counts)[0];
        break;
      }
  }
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

// The words of a full name for the split: the separators part them, and every '&' stands as a
// word of its own.
void DualWordsOf(const std::string& fullName, std::vector<std::string>& words) {
  const std::array<bool, 256>& separator = dualSeparatorTable();
  words.clear();
  const char* text = fullName.c_str();
  size_t size = strnlen(text, fullName.size());
  // The list keeps its room from name to name, so it seldom grows here.
  for (size_t i = 0; i < size;) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (separator[c]) {
      ++i;
      continue;
    }
    size_t end = i + 1;
    if (c != '&')
      while (end < size && !separator[static_cast<unsigned char>(text[end])] && text[end] != '&') ++end;
    words.emplace_back(text + i, end - i);
    i = end;
  }
}

}  // namespace

bool cNameProcessor::SurelyOnePerson(const std::string& fullName) {
  // The words as the split below takes them apart (separators made blanks); a '&' stands as a
  // word of its own there, which this shortcut leaves to the full split.
  const std::array<bool, 256>& separator = dualSeparatorTable();
  const char* name = fullName.data();
  size_t length = std::min(fullName.size(), size_t(kTextSize - 1));
  if (std::memchr(name, '&', length)) return false;
  // Most names hold no word that begins as some indicator does: PhraseAt finds nothing there.
  bool mayIndicate = false;
  for (size_t i = 0; i < length && !mayIndicate;) {
    while (i < length && separator[static_cast<unsigned char>(name[i])]) ++i;
    if (i == length) break;
    mayIndicate = m_dualIndicator->MayBeginKey(name + i);
    while (i < length && !separator[static_cast<unsigned char>(name[i])]) ++i;
  }
  if (!mayIndicate && !m_bPrefixesJoin) return true;
  char text[kTextSize];
  cWordRanges words;
  size_t start = length;  // of the word being read; length when between words
  for (size_t i = 0; i < length; ++i) {
    bool isSeparator = separator[static_cast<unsigned char>(name[i])];
    text[i] = isSeparator ? ' ' : name[i];
    if (!isSeparator && start == length) start = i;
    if (isSeparator && start != length) {
      words.Add(text + start, i - start);
      start = length;
    }
  }
  text[length] = '\0';
  if (start != length) words.Add(text + start, length - start);
  // The same tables asked in the same order as the split: no indicator at all, and, when a
  // title can turn into one, no such title.
  if (mayIndicate)
    for (size_t i = 0; i < words.Count(); ++i)
      if (phraseAt(*m_dualIndicator, words, i)) return false;
  if (!m_bPrefixesJoin) return true;
  for (size_t i = 0; i < words.Count(); ++i)
    if (phraseAt(*m_prefix, words, i) && m_prefixReplaced[size_t(m_prefix->GetCurrentRow())]) return false;
  return true;
}

bool cNameProcessor::SplitDualName(const std::string& fullName, std::string* first, std::string* second, int* mask1,
                                   int* mask2) {
  if (fullName.size() < size_t(kTextSize) && SurelyOnePerson(fullName)) {
    m_bDualFlag = false;
    return false;
  }
  // The word lists keep their room from name to name.
  Words& words = m_splitWords;
  DualWordsOf(fullName, words);

  // Indicators that mean nothing for the split ("ET AL") are dropped.
  // Each word's indicator answer, kept for the split below when the words stay as they are.
  std::vector<KnownPhrase>& indicatorAt = m_dualPhrases;
  indicatorAt.assign(words.size(), KnownPhrase{-1, 0});
  bool dropped = false, joined = false;
  for (size_t i = 0; i < words.size();) {
    int length = phraseAt(*m_dualIndicator, words, i);
    indicatorAt[i] = KnownPhrase{length, length ? m_dualIndicator->GetCurrentRow() : 0};
    if (length && m_indicatorIgnored[size_t(m_dualIndicator->GetCurrentRow())]) {
      i += size_t(length);
      dropped = true;
      continue;
    }
    joined = joined || length > 0;
    ++i;
  }
  // The kept words are the words themselves unless some were dropped; words is rebuilt from a
  // list of their own only when a title is replaced below.
  Words* keptWords = &words;
  if (dropped) {
    Words& kept = m_keptWords;
    kept.clear();
    for (size_t i = 0; i < words.size();) {
      const KnownPhrase& known = indicatorAt[i];
      if (known.length && m_indicatorIgnored[size_t(known.row)]) {
        i += size_t(known.length);
        continue;
      }
      kept.push_back(std::move(words[i++]));
    }
    keptWords = &kept;
    *first = JoinWords(kept);
  }
  if (!joined && !m_bPrefixesJoin) {
    m_bDualFlag = false;
    return false;  // no join, and no title that turns into one: one person
  }
  // Titles with a two-person form ("MR&MRS") are replaced by it; the words are rebuilt only from
  // the first such title on.
  bool replaced = false;
  for (size_t i = 0; i < keptWords->size();) {
    int length = phraseAt(*m_prefix, *keptWords, i);
    std::string replacement =
        length && m_prefixReplaced[size_t(m_prefix->GetCurrentRow())] ? ColumnOf(*m_prefix, 3) : std::string();
    if (!replacement.empty()) {
      if (!replaced) {
        if (keptWords == &words) {
          m_keptWords.swap(words);  // read on from there while words is rebuilt
          keptWords = &m_keptWords;
        }
        words.assign(keptWords->begin(), keptWords->begin() + long(i));
      }
      replaced = true;
      for (const std::string& w : SplitWords(holdsConjunction(replacement) ? spacedConjunctions(replacement) : replacement))
        words.push_back(w);
      i += size_t(length);
      continue;
    }
    if (replaced) words.push_back((*keptWords)[i]);
    ++i;
  }
  if (!replaced && keptWords != &words) words.swap(*keptWords);
  // From here on the words stay as they are.
  struct KnownPhrasesOf {
    cNameProcessor& processor;
    KnownPhrasesOf(cNameProcessor& p, const Words& words, bool indicatorsKnown) : processor(p) {
      processor.m_pPhraseWords = &words;
      if (!indicatorsKnown) processor.m_dualPhrases.assign(words.size(), KnownPhrase{-1, 0});
      processor.m_suffixPhrases.assign(words.size(), KnownPhrase{-1, 0});
      processor.m_bareWords.assign(words.size(), KnownWord{0, 0});
    }
    ~KnownPhrasesOf() { processor.m_pPhraseWords = nullptr; }
  } knownPhrases(*this, words, !replaced && !dropped);
  // Words neither dropped nor replaced were all tried for an indicator above.
  bool indicator = false;
  if (replaced || dropped || joined)
    for (size_t i = 0; i < words.size() && !indicator; ++i) indicator = DualAt(words, i) > 0;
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
  for (const Attempt& attempt : attempts) {
    if (!attempt.mask) continue;
    std::string& classes = m_classes;
    std::vector<int>& counts = m_groupCounts;
    Classify(words, attempt.mode, &classes, &counts);
    int code = 0, matched = 0;
    if (!m_patterns->Find(classes.c_str(), counts.data(), attempt.mask, &code, &matched)) continue;
    m_pattern.assign(classes, 0, cDualPatternTable::kPatternWidth);
    m_nPatternIndex = m_patterns->GetMatchIndex();
    m_nSplitCode = code;
    m_bDualFlag = false;
    // A code that names no split leaves the name to be read as one person.
    if (!SplitByCode(words, code, first, second, mask1, mask2)) {
      m_nSplitCode = 0;
      *first = JoinWords(words);
      second->clear();
      return false;
    }
    return true;
  }
  if (!b) return false;
  m_bDualFlag = true;
  std::string& classes = m_classes;
  std::vector<int>& counts = m_groupCounts;
  Classify(words, b, &classes, &counts);
  m_pattern.assign(classes, 0, cDualPatternTable::kPatternWidth);
  int indicators = 0;
  for (char c : classes) indicators += c == '&';
  int code = indicators == 1 ? 1 : (indicators == 2 ? 3 : 0);
  if (!code) return false;
  m_nSplitCode = code;
  return SplitByCode(words, code, first, second, mask1, mask2);
}

bool cNameProcessor::SplitByCode(const Words& words, int code, std::string* first, std::string* second, int* mask1,
                                 int* mask2) {
  if (code <= 0 || code >= 14) return false;
  size_t n = words.size();
  std::vector<int>& indicatorLength = m_indicatorLengths;
  indicatorLength.assign(n, 0);
  size_t firstIndicator = n, lastIndicator = n, secondIndicator = n;
  for (size_t i = 0; i < n;) {
    int length = DualAt(words, i);
    if (!length) {
      ++i;
      continue;
    }
    indicatorLength[i] = length;
    if (firstIndicator == n)
      firstIndicator = i;
    else if (secondIndicator == n)
      secondIndicator = i;
    lastIndicator = i;
    i += size_t(length);
  }
  if (firstIndicator == n) return false;
  size_t lastIndicatorEnd = lastIndicator + size_t(indicatorLength[lastIndicator]);

  // Where the shared last name starts (codes 1 to 5 and 13).
  size_t boundary = n;
  if (n > 0) {
    size_t b = n - 1;
    while (b > lastIndicatorEnd + 1 &&
           (BareIn(words, b, kInSuffix) || (bareInitial(words[b]) && !BareIn(words, b, kInLast))))
      --b;
    while (b > lastIndicatorEnd + 1 && BareIn(words, b - 1, kInLNPrefix)) --b;
    boundary = b;
  }
  auto isClosing = [&](size_t i) {
    return i >= boundary && !bareInitial(words[i]) && !BareIn(words, i, kInLNPrefix);
  };
  auto sharedSuffix = [&](size_t i, int* length) {
    *length = SuffixAt(words, i);
    return *length && !m_suffixPersonal[size_t(m_suffix->GetCurrentRow())];
  };

  first->clear();
  second->clear();
  int fullMask = kDefinitelyFull;
  switch (code) {
    case 1:
    case 6:
    case 9: {
      for (size_t i = 0; i < n; ++i) {
        if (i >= firstIndicator && i < firstIndicator + size_t(indicatorLength[firstIndicator])) continue;
        if (indicatorLength[i]) {
          i += size_t(indicatorLength[i]) - 1;
          continue;
        }
        append(i < firstIndicator ? *first : *second, words[i]);
      }
      int mask = code == 6 ? kDefinitelyInverse : (code == 9 ? kProbablyFull : kDefinitelyFull);
      if (code == 1 && (m_nPrimaryMask == kMixedFirstName || m_nPrimaryMask == kMixedLastName || first->empty()))
        mask = m_nPrimaryMask;
      *mask1 = *mask2 = mask;
      return true;
    }
    case 7:
    case 8: {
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
        if (!PassesLastNameRatio(bare(words[e]))) break;
        ++e;
      }
      if (e < 1) e = 1;
      std::string shared;
      for (size_t i = 0; i < e && i < n; ++i) {
        int length = 0;
        if (SuffixAt(words, i) && !sharedSuffix(i, &length)) continue;
        append(shared, words[i]);
      }
      *first = shared;
      *second = shared;
      for (size_t i = e; i < n; ++i) {
        if (indicatorLength[i] && i == firstIndicator) {
          i += size_t(indicatorLength[i]) - 1;
          continue;
        }
        append(i < firstIndicator ? *first : *second, words[i]);
      }
      *mask1 = *mask2 = kDefinitelyInverse;
      return true;
    }
    case 10: {
      bool afterName = false;
      for (size_t i = 0; i < n; ++i) {
        if (indicatorLength[i]) {
          i += size_t(indicatorLength[i]) - 1;
          continue;
        }
        if (i < firstIndicator) {
          append(*first, words[i]);
        } else if (i > secondIndicator && secondIndicator < n) {
          append(*second, words[i]);
        } else if (!afterName && BareIn(words, i, kInPrefix)) {
          append(*second, words[i]);
        } else {
          afterName = true;
          append(*first, words[i]);
        }
      }
      *mask1 = *mask2 = kProbablyFull;
      return true;
    }
    case 12: {
      size_t b = firstIndicator;
      int length = 0;
      if (b > 1 && SuffixAt(words, b - 1)) --b;
      while (b > 1 && PassesLastNameRatio(bare(words[b - 1]))) --b;
      while (b > 1 && BareIn(words, b - 1, kInLNPrefix)) --b;
      std::string shared;
      for (size_t i = 0; i < n; ++i) {
        if (indicatorLength[i]) {
          i += size_t(indicatorLength[i]) - 1;
          continue;
        }
        if (i < firstIndicator && SuffixAt(words, i) && i >= b) {
          append(*first, words[i]);
          if (sharedSuffix(i, &length)) append(shared, words[i]);
          continue;
        }
        if (i < b) {
          append(*first, words[i]);
        } else if (i < firstIndicator) {
          append(*first, words[i]);
          append(shared, words[i]);
        } else {
          append(*second, words[i]);
        }
      }
      append(*second, shared);
      *mask1 = *mask2 = fullMask;
      return true;
    }
    default:
      break;
  }

  // Codes 2, 3, 4, 5, 11 and 13: a walk whose state advances at each indicator.
  int state = 0;
  bool closed = false, firstOtherTaken = false, advanced = false;
  for (size_t i = 0; i < n; ++i) {
    if (indicatorLength[i]) {
      ++state;
      i += size_t(indicatorLength[i]) - 1;
      continue;
    }
    const std::string& word = words[i];
    int suffixLength = 0;
    bool suffixShared = sharedSuffix(i, &suffixLength);
    auto toBoth = [&]() {
      append(*first, word);
      append(*second, word);
    };
    if (state == 0) {
      append(*first, word);
      continue;
    }
    if (closed) {
      if ((suffixLength && suffixShared) || (code != 3 && code != 13 && bareInitial(word)) ||
          ((code == 3 || code == 13) && !bareInitial(word)))
        toBoth();
      continue;
    }
    switch (code) {
      case 2:
        if (i < boundary) append(*second, word);
        else toBoth();
        break;
      case 4:
      case 11:
        if (!advanced && BareIn(words, i, kInPrefix)) {
          append(*second, word);
        } else {
          advanced = true;
          toBoth();
        }
        break;
      case 5:
        if (i < boundary && (BareIn(words, i, kInPrefix) || bareInitial(word) || PassesFirstNameRatio(bare(word)))) {
          append(*second, word);
        } else if (i < boundary) {
          if (!bareInitial(word) && (!suffixLength || suffixShared)) toBoth();
        } else {
          append(*second, word);
          bool held = false;
          std::string w = bare(word);
          for (const std::string& have : SplitWords(*first)) held = held || SameNoCase(bare(have), w);
          if (!held) append(*first, word);
        }
        break;
      default:  // 3 and 13: two indicators
        if (state == 1) {
          if (BareIn(words, i, kInPrefix)) append(*second, word);
          else if (!firstOtherTaken) append(*first, word), firstOtherTaken = true;
        } else if (i < boundary) {
          if (code == 13 ? !suffixLength : true) {
            append(*second, word);
            if (i > 0 && BareIn(words, i - 1, kInLNPrefix)) append(*first, word);
          }
        } else {
          toBoth();
        }
        break;
    }
    if (isClosing(i)) closed = true;
  }
  *mask1 = *mask2 = code == 10 ? kProbablyFull : fullMask;
  return !first->empty() || !second->empty();
}

}  // namespace proclib
