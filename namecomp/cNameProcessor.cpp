// cNameProcessor: construction, the parse of one full name and the four word orders.
#include "cNameProcessor.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "NameTables.h"
#include "NameText.h"
#include "StrFunctions.h"
#include "cCharTables.h"

namespace proclib {

namespace {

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
      m_bitmap{0, 0, 0},
      m_nPatternIndex(0),
      m_nSplitCode(0),
      m_nameType{0, 0},
      m_bScoringDone(false),
      m_bDualFlag(false) {
  m_pszSeparators = kNameSeparators;
  LoadNameTables(dataPath);
  m_prefix = OpenNameTable(dataPath, kPrefixTable);
  m_firstName = OpenNameTable(dataPath, kFirstNameTable);
  m_lnPrefix = OpenNameTable(dataPath, kLNPrefixTable);
  m_lastName = OpenNameTable(dataPath, kLastNameTable);
  m_suffix = OpenNameTable(dataPath, kSuffixTable);
  m_dualIndicator = OpenNameTable(dataPath, kDualIndicatorTable);
  m_patterns = std::make_unique<cDualPatternTable>(NameDatabasePath(dataPath).c_str(),
                                                   NameConfigPath(dataPath).c_str(), "DualPattern");
  if (primaryHint >= 1 && primaryHint <= 9) m_nPrimaryMask = 1 << (primaryHint - 1);
  m_bOIsLNPrefix = IsLNPrefix("O");
  m_bYIsLNPrefix = IsLNPrefix("Y");
  m_bPrefixesJoin = false;
  for (int row = 0; row < m_prefix->GetRowCount() && !m_bPrefixesJoin; ++row) {
    const cLookup& table = *m_prefix;
    std::string key(reinterpret_cast<const char*>(table.GetRow(row)), size_t(table.GetColumnWidth(1)));
    std::string form = table.GetColumnCount() >= 3
                           ? std::string(reinterpret_cast<const char*>(table.GetRow(row)) + table.GetColumnWidth(1) +
                                             table.GetColumnWidth(2),
                                         size_t(table.GetColumnWidth(3)))
                           : std::string();
    auto joins = [&](const std::string& text) {
      Words words = SplitWords(text);
      for (size_t i = 0; i < words.size(); ++i)
        if (PhraseAt(*m_dualIndicator, words, i)) return true;
      return false;
    };
    m_bPrefixesJoin = joins(form) && !joins(key);
  }
  // Read as the split reads a found title's row.
  int current = m_prefix->GetCurrentRow();
  m_prefixReplaced.assign(size_t(std::max(0, m_prefix->GetRowCount())), false);
  for (int row = 0; row < m_prefix->GetRowCount(); ++row) {
    m_prefix->SelectRow(row);
    m_prefixReplaced[size_t(row)] = !ColumnOf(*m_prefix, 3).empty();
  }
  m_prefix->SelectRow(current);
}

void cNameProcessor::SetCharTables(cCharTables* tables) {
  cProcessor::SetCharTables(tables);
  for (cLookup* table : {m_prefix.get(), m_firstName.get(), m_lnPrefix.get(), m_lastName.get(), m_suffix.get(),
                         m_dualIndicator.get()})
    table->SetKeyTables(tables);
}

void cNameProcessor::Normalize(char* text, const char* separators) {
  StrReplaceChars(text, separators ? separators : m_pszSeparators, ' ');
  StrTrimRight(text);
  StrTrimLeft(text);
  // Blanks never double, and a hyphen binds the words on both sides of it.
  char* out = text;
  for (const char* in = text; *in; ++in) {
    if (*in == ' ' && (in[1] == ' ' || in[1] == '-')) continue;
    if (*in == ' ' && out > text && out[-1] == '-') continue;
    *out++ = *in;
  }
  *out = '\0';
}

int cNameProcessor::MaskToType(int mask) {
  if (mask & 0xF) return kFullOrder;
  if (mask & 0x70) return kInverseOrder;
  if (mask == kMixedFirstName) return kFirstNamesOnly;
  if (mask == kMixedLastName) return kLastNameOnly;
  return kFullOrder;
}

cNameLookup* cNameProcessor::TableOf(int bit) {
  switch (bit) {
    case kInPrefix: return m_prefix.get();
    case kInFirst: return m_firstName.get();
    case kInLast: return m_lastName.get();
    case kInSuffix: return m_suffix.get();
    case kInLNPrefix: return m_lnPrefix.get();
    default: return m_dualIndicator.get();
  }
}

namespace {

// A name's few words differ mostly in length and in their first and last characters.
inline uint32_t wordHash(const char* w, size_t length) {
  if (!length) return 0;
  return uint32_t(length) * 31u + static_cast<unsigned char>(w[0]) * 7u + static_cast<unsigned char>(w[length - 1]);
}

inline bool sameBytes(const char* a, const char* b, size_t length) {
  for (size_t i = 0; i < length; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace

void cNameProcessor::ForgetFacts() {
  m_nFacts = 0;
  m_nLastFacts = 0;
  if (m_factSlots.empty()) m_factSlots.resize(64);
  std::fill(m_factSlots.begin(), m_factSlots.end(), 0u);
}

cNameProcessor::WordFacts& cNameProcessor::FactsOf(const char* w, size_t length, int bit) {
  auto same = [&](const WordFacts& known) {
    return known.word.size() == length && sameBytes(known.word.data(), w, length);
  };
  // The rules ask of one word several times in a row: the word asked last is tried first.
  WordFacts* facts = nullptr;
  if (m_nLastFacts < m_nFacts && same(m_facts[m_nLastFacts])) {
    facts = &m_facts[m_nLastFacts];
  } else {
    if (m_factSlots.empty()) ForgetFacts();
    uint32_t mask = uint32_t(m_factSlots.size() - 1);
    uint32_t slot = wordHash(w, length) & mask;
    for (; m_factSlots[slot]; slot = (slot + 1) & mask)
      if (same(m_facts[m_factSlots[slot] - 1])) {
        m_nLastFacts = m_factSlots[slot] - 1;
        facts = &m_facts[m_nLastFacts];
        break;
      }
    if (!facts) {
      if (m_nFacts == m_facts.size()) m_facts.emplace_back();
      facts = &m_facts[m_nFacts];
      facts->word.assign(w, length);
      facts->asked = facts->found = 0;
      std::fill(std::begin(facts->rows), std::end(facts->rows), 0);
      facts->ratioState = kRatioUnknown;
      facts->ratio = 0.0;
      m_nLastFacts = m_nFacts++;
      m_factSlots[slot] = uint32_t(m_nFacts);
      // At most half the slots in use: grow and place every entry again.
      if (m_nFacts * 2 > m_factSlots.size()) {
        m_factSlots.assign(m_factSlots.size() * 2, 0u);
        mask = uint32_t(m_factSlots.size() - 1);
        for (size_t e = 0; e < m_nFacts; ++e) {
          uint32_t s = wordHash(m_facts[e].word.data(), m_facts[e].word.size()) & mask;
          while (m_factSlots[s]) s = (s + 1) & mask;
          m_factSlots[s] = uint32_t(e + 1);
        }
      }
    }
  }
  if (!(facts->asked & bit)) {
    cNameLookup* table = TableOf(bit);
    facts->asked |= uint8_t(bit);
    if (table->Find(facts->word.c_str())) {
      facts->found |= uint8_t(bit);
      facts->rows[__builtin_ctz(unsigned(bit))] = table->GetCurrentRow();
    }
  }
  return *facts;
}

bool cNameProcessor::InTable(const std::string& w, int bit) { return (FactsOf(w, bit).found & bit) != 0; }

bool cNameProcessor::Select(const std::string& w, int bit) {
  WordFacts& facts = FactsOf(w, bit);
  if (!(facts.found & bit)) return false;
  TableOf(bit)->SelectRow(facts.rows[__builtin_ctz(unsigned(bit))]);
  return true;
}

bool cNameProcessor::IsApostropheName(const std::string& letter, const std::string& next) {
  return m_lastName->Find((letter + next).c_str()) && !ColumnOf(*m_lastName, 3).empty();
}

bool cNameProcessor::Ratio(const std::string& w, double* ratio) {
  bool first = Select(w, kInFirst);
  bool last = Select(w, kInLast);
  // The word's rows are the tables' current rows now, as they would be after reading them.
  WordFacts& facts = FactsOf(w, kInLast);
  if (facts.ratioState == kRatioUnknown) {
    std::string text;
    if (first) text = ColumnOf(*m_firstName, 6);
    if (text.empty() && last) text = ColumnOf(*m_lastName, 5);
    if (text.empty()) {
      if (first && !last) text = "0.00";
      else if (last && !first) text = "9999.99";
    }
    facts.ratioState = text.empty() ? kNoRatio : kHasRatio;
    if (!text.empty()) facts.ratio = ReadDecimal(text);
  }
  if (facts.ratioState == kNoRatio) return false;
  *ratio = facts.ratio;
  return true;
}

bool cNameProcessor::PassesLastNameRatio(const std::string& w) {
  double ratio;
  return Ratio(w, &ratio) && ratio >= 1.5;
}

bool cNameProcessor::PassesFirstNameRatio(const std::string& w) {
  double ratio;
  return Ratio(w, &ratio) && ratio <= 0.667;
}

bool cNameProcessor::IsConjunction(const std::string& w) {
  return w == "&" || w == "+" || SameNoCase(w, "OR") || SameNoCase(w, "AND");
}

bool cNameProcessor::IsExcludedSuffix(const std::string& w) {
  return SameNoCase(w, "MS") || SameNoCase(w, "MS.") || SameNoCase(w, "ED") || SameNoCase(w, "MA");
}

int cNameProcessor::ParseName(const char* fullName) {
  for (Person& person : m_parts)
    for (std::string& part : person.parts) part.clear();
  m_nSplitCode = 0;
  m_nPatternIndex = 0;
  m_nameType[0] = m_nameType[1] = 0;
  m_profile.clear();
  m_pattern.clear();
  m_message.clear();
  m_messageKind = kNoMessage;
  std::memset(m_bitmap, 0, sizeof m_bitmap);
  m_bScoringDone = false;
  m_bDualFlag = false;
  ForgetFacts();

  std::string name(fullName, strnlen(fullName, kTextSize - 1));
  std::string firstText = name, secondText;
  int mask1 = 0, mask2 = 0;
  bool two = (m_nOptions & kDualDetection) && SplitDualName(name, &firstText, &secondText, &mask1, &mask2);
  if (two) {
    m_nameType[0] = MaskToType(mask1);
    m_nameType[1] = MaskToType(mask2);
  } else {
    int mask = m_nPrimaryMask;
    if (mask & 0x3E)
      m_nameType[0] = MaskToType(ScoreNameOrder(UpperText(m_pCharTables, firstText), mask));
    else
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
  auto anyWordIn = [&](const std::string& part, int bit) {
    cWordSpans words(part.c_str());
    for (size_t i = 0; i < words.Count(); ++i)
      if (InTable(words.Text(i), words.Length(i), bit)) return true;
    return false;
  };
  if (anyWordIn(m_parts[0].parts[kFirstName], kInFirst)) result |= kFirstNameHit;
  if (anyWordIn(m_parts[0].parts[kLastName], kInLast)) result |= kLastNameHit;
  if (anyWordIn(m_parts[1].parts[kFirstName], kInFirst)) result |= kFirstName2Hit;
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
  if (i >= words.size()) return i;
  *first = words[i++];
  // "J EDGAR": an initial takes the given name after it; "JOHN AND MARY": a conjunction joins.
  if (IsInitial(*first) && i < words.size() && !IsInitial(words[i])) appendWord(*first, words[i++]);
  while (i + 1 < words.size() && IsConjunction(words[i])) {
    appendWord(*first, words[i++]);
    appendWord(*first, words[i++]);
  }
  return i;
}

void cNameProcessor::ParseFullOrder(const std::string& text, Person* person) {
  std::string& prefix = person->parts[kPrefix];
  std::string& first = person->parts[kFirstName];
  std::string& middle = person->parts[kMiddleName];
  std::string& last = person->parts[kLastName];
  std::string& suffix = person->parts[kSuffix];
  Words words = SplitWords(normalized(*this, text, nullptr));

  // Suffix phrases anywhere, except the words that only look like one.
  std::vector<bool> isSuffixWord(words.size(), false);
  for (size_t i = 0; i < words.size();) {
    int length = IsExcludedSuffix(words[i]) ? 0 : PhraseAt(*m_suffix, words, i);
    if (!length) {
      ++i;
      continue;
    }
    size_t end = i + size_t(length);
    bool initials = true, nameKeys = true;
    for (size_t k = i; k < end; ++k) {
      initials = initials && IsInitial(words[k]);
      nameKeys = nameKeys && (IsFirst(words[k]) || IsLast(words[k]));
    }
    bool nameFollows = false;
    for (size_t k = end; k < words.size() && !nameFollows; ++k) nameFollows = PhraseAt(*m_suffix, words, k) == 0;
    bool givenBack = nameFollows && (initials || nameKeys);
    if (!givenBack)
      for (size_t k = i; k < end; ++k) isSuffixWord[k] = true;
    i = end;
  }
  Words rest;
  rest.reserve(words.size());
  for (size_t i = 0; i < words.size(); ++i) {
    if (isSuffixWord[i])
      appendWord(suffix, words[i]);
    else
      rest.push_back(words[i]);
  }
  if (rest.empty()) return;

  // Last name, with the particles before it.
  last = rest.back();
  rest.pop_back();
  while (!rest.empty()) {
    const std::string& w = rest.back();
    bool particle = IsLNPrefix(w);
    bool letter = (SameNoCase(w, "O") && !m_bOIsLNPrefix) || (SameNoCase(w, "Y") && !m_bYIsLNPrefix);
    if (letter && rest.size() > 1 && IsApostropheName(UpperText(m_pCharTables, w), UpperText(m_pCharTables, firstWordOf(last))))
      particle = true;
    else if (letter)
      particle = false;
    if (!particle) break;
    prependWord(last, w);
    rest.pop_back();
  }

  size_t i = 0;
  while (i < rest.size()) {
    if (IsConjunction(rest[i]) || SameNoCase(rest[i], "SR") || SameNoCase(rest[i], "SR.")) break;
    int length = PhraseAt(*m_prefix, rest, i);
    if (!length) break;
    for (int k = 0; k < length; ++k) appendWord(prefix, rest[i + size_t(k)]);
    i += size_t(length);
  }

  i = TakeFirstName(rest, i, &first);

  switch (m_nMiddleNameLogic) {
    case 2:  // every word up to the last name
      for (; i < rest.size(); ++i) {
        if (IsSuffix(rest[i]) && !IsFirst(rest[i]))
          appendWord(suffix, rest[i]);
        else
          appendWord(middle, rest[i]);
      }
      break;
    case 1: {  // hyphenated last names: two words for the last name first
      size_t end = rest.size();
      while (end > i && SplitWords(last).size() < 2) prependWord(last, rest[--end]);
      for (size_t k = i; k < end; ++k) appendWord(middle, rest[k]);
      break;
    }
    default: {
      // Given names and initials are middle names; the words left join the last name.
      while (i < rest.size() && (IsFirst(rest[i]) || IsInitial(rest[i])) && !(IsSuffix(rest[i]) && !IsFirst(rest[i])))
        appendWord(middle, rest[i++]);
      std::string joined;
      for (; i < rest.size(); ++i) {
        if (IsSuffix(rest[i]) && !IsFirst(rest[i]) && !IsLast(rest[i]))
          appendWord(suffix, rest[i]);
        else
          appendWord(joined, rest[i]);
      }
      if (!joined.empty()) last = joined + " " + last;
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
  if (middle.empty() && IsInitial(suffix) && !SameNoCase(WithoutPeriods(suffix), "V")) {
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
  Words words = SplitWords(normalized(*this, text, kInverseSeparators));
  if (words.empty()) return;
  size_t n = words.size(), i = 0;

  last = words[i++];
  if ((SameNoCase(last, "O") || SameNoCase(last, "Y")) && i < n) appendWord(last, words[i++]);
  while (i < n && n >= 3 && IsLNPrefix(lastWordOf(last)) && !PassesLastNameRatio(lastWordOf(last)))
    appendWord(last, words[i++]);

  for (;;) {
    int length = i < n && !IsExcludedSuffix(words[i]) ? PhraseAt(*m_suffix, words, i) : 0;
    if (length) {
      bool firstNames = false;
      for (int k = 0; k < length; ++k) firstNames = firstNames || IsFirst(words[i + size_t(k)]);
      if (firstNames) length = 0;
    }
    if (!length && i < n && IsConjunction(words[i]) && !IsFirst(words[i])) length = 1;
    if (!length) break;
    for (int k = 0; k < length; ++k) appendWord(suffix, words[i++]);
  }
  for (;;) {
    int length = i < n ? PhraseAt(*m_prefix, words, i) : 0;
    if (!length && i < n && IsConjunction(words[i])) length = 1;
    if (!length) break;
    for (int k = 0; k < length; ++k) appendWord(prefix, words[i++]);
  }
  i = TakeFirstName(words, i, &first);
  for (; i < n;) {
    int length = PhraseAt(*m_suffix, words, i);
    bool nameWord = IsFirst(words[i]) || IsLast(words[i]);
    if (length && !nameWord && !IsExcludedSuffix(words[i])) {
      for (int k = 0; k < length; ++k) appendWord(suffix, words[i++]);
      continue;
    }
    appendWord(middle, words[i++]);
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
    bool letter = (SameNoCase(w, "O") && !m_bOIsLNPrefix) || (SameNoCase(w, "Y") && !m_bYIsLNPrefix);
    if (letter && end - 1 > 0 &&
        !IsApostropheName(UpperText(m_pCharTables, w), UpperText(m_pCharTables, firstWordOf(last))))
      break;  // the letter and the words before it are dropped
    prependWord(last, w);
    --end;
  }
}

}  // namespace proclib
