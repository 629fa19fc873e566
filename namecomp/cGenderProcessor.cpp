// cGenderProcessor (see cGenderProcessor.h).
#include "cGenderProcessor.h"

#include <cstring>

#include "NameTables.h"
#include "NameText.h"
#include "cCharTables.h"

namespace proclib {

namespace {

// Nine blocks of seven letters, one block per aggression and population, one letter per code.
const char kDecisions[] = "FFNMMMMFFFNMMMFFFFNMMFFNNMMMFFNNNMMFFFNNMMFNNNNMMFNNNNNMFFNNNNM";
static_assert(sizeof kDecisions == 63 + 1, "nine blocks of seven decisions");
// Aggressive decisions for the letter codes, one row of F, N, M per population.
const char kAggressiveLetters[] = "FMMFNMFFM";

int clampSetting(int value) { return value < 1 ? 1 : (value > 3 ? 3 : value); }

}  // namespace

cGenderProcessor::cGenderProcessor(const char* dataPath, int options, int aggression, int population,
                                   const char* male, const char* female, const char* neutral)
    : m_nOptions(options),
      m_nAggression(aggression),
      m_nPopulation(population),
      m_male(male),
      m_female(female),
      m_neutral(neutral),
      m_cGender(' ') {
  LoadNameTables(dataPath);
  m_prefix = OpenNameTable(dataPath, kPrefixTable);
  m_firstName = OpenNameTable(dataPath, kFirstNameTable);
  m_firstNameFix = OpenNameTable(dataPath, kFirstNameFixTable);
  m_suffix = OpenNameTable(dataPath, kSuffixTable);
  m_dualIndicator = OpenNameTable(dataPath, kDualIndicatorTable);
}

void cGenderProcessor::SetCharTables(cCharTables* tables) {
  cProcessor::SetCharTables(tables);
  for (cLookup* table : {m_prefix.get(), m_firstName.get(), m_firstNameFix.get(), m_suffix.get(), m_dualIndicator.get()})
    table->SetKeyTables(tables);
}

char cGenderProcessor::DecideCode(char code) const {
  int aggression = clampSetting(m_nAggression), population = clampSetting(m_nPopulation);
  if (code >= '1' && code <= '7') return kDecisions[7 * (3 * (aggression - 1) + (population - 1)) + (code - '1')];
  if (code == 'F' || code == 'M' || code == 'N') {
    if (aggression != 1) return code;
    int column = code == 'F' ? 0 : (code == 'N' ? 1 : 2);
    return kAggressiveLetters[3 * (population - 1) + column];
  }
  return ' ';
}

char cGenderProcessor::Decide(const std::string& firstName) { return DecideWords(SplitWords(firstName)); }

char cGenderProcessor::DecideWords(const std::vector<std::string>& words) {
  for (std::string word : words) {
    if (m_pCharTables)
      for (char& c : word) c = char(m_pCharTables->m_fold[static_cast<unsigned char>(c)]);
    if (!m_firstName->Find(word.c_str())) continue;
    std::string code = ColumnOf(*m_firstName, 2);
    char letter = DecideCode(code.empty() ? ' ' : code[0]);
    if (letter != ' ') return letter;
  }
  return ' ';
}

char cGenderProcessor::SuffixTitle(char* suffix, char* prefix, bool rewrite) {
  std::string text(suffix);
  size_t lead = 0;
  while (lead < text.size() && (text[lead] == ' ' || text[lead] == ',' || text[lead] == '.')) ++lead;
  std::string leading = text.substr(0, lead);
  std::vector<std::string> words = SplitWords(text.substr(lead));
  std::string title;
  std::vector<std::string> kept;
  for (size_t i = 0; i < words.size();) {
    int length = PhraseAt(*m_suffix, words, i);
    if (!length) {
      kept.push_back(words[i++]);
      continue;
    }
    std::string found = ColumnOf(*m_suffix, 2);
    bool titleOnly = !ColumnOf(*m_suffix, 3).empty();
    if (!found.empty()) {
      if (title.empty() || IsGenericPrefix(title)) title = found;
      if (m_cGender == ' ' && m_prefix->Find(found.c_str())) {
        std::string letter = ColumnOf(*m_prefix, 2);
        if (!letter.empty()) m_cGender = letter[0];
      }
    }
    if (!titleOnly)
      for (int k = 0; k < length; ++k) kept.push_back(words[i + size_t(k)]);
    i += size_t(length);
  }
  if (prefix && !title.empty()) CopyBounded(prefix, title.c_str(), kTextSize);
  if (rewrite) m_rewrittenSuffix = JoinWords(kept).empty() ? std::string() : leading + JoinWords(kept);
  return m_cGender;
}

int cGenderProcessor::CorrectFirstName(const std::string& firstName) {
  return CorrectWords(firstName, SplitWords(firstName));
}

int cGenderProcessor::CorrectWords(const std::string& firstName, const std::vector<std::string>& source) {
  m_corrected = firstName;
  if (!(m_nOptions & kSpellingCorrection)) return 0;
  bool hasCapitals = false, hasSmall = false;
  for (char c : firstName) {
    unsigned char u = static_cast<unsigned char>(c);
    if (m_pCharTables && m_pCharTables->m_upper[u] != u) hasSmall = true;
    if (m_pCharTables && m_pCharTables->m_lower[u] != u) hasCapitals = true;
  }
  std::vector<std::string> words;  // the words with their fixes, once one is fixed
  int result = 0;
  for (size_t w = 0; w < source.size(); ++w) {
    // The small fix table first: it refuses most words at once.
    if (!m_firstNameFix->Find(source[w].c_str()) || !HasColumn(*m_firstName, source[w], 3)) continue;
    std::string fixed = ColumnOf(*m_firstNameFix, 2);
    if (fixed.empty()) continue;
    for (size_t i = 0; i < fixed.size(); ++i) {
      unsigned char u = static_cast<unsigned char>(fixed[i]);
      bool capital = hasCapitals && !hasSmall ? true : (!hasCapitals && hasSmall ? false : i == 0);
      if (m_pCharTables) fixed[i] = char(capital ? m_pCharTables->m_upper[u] : m_pCharTables->m_lower[u]);
    }
    if (words.empty()) words = source;
    words[w] = fixed;
    result = kCorrectedSpelling;
  }
  m_corrected = JoinWords(words.empty() ? source : words);
  return result;
}

int cGenderProcessor::Genderize(char* prefix, const char* firstName, char* suffix) {
  std::string first(firstName);
  m_cGender = ' ';
  m_letterText.clear();
  m_corrected = first;
  std::vector<std::string> firstWords = SplitWords(first);
  bool initialsOnly = true;
  for (const std::string& word : firstWords) initialsOnly = initialsOnly && IsInitial(word);

  if (*prefix && m_prefix->Find(prefix)) {
    std::string letter = ColumnOf(*m_prefix, 2);
    if (!letter.empty()) m_cGender = letter[0];
  }
  char decided = first.empty() ? ' ' : DecideWords(firstWords);
  if (m_cGender == ' ') m_cGender = decided;
  if (m_cGender == ' ' && *suffix) SuffixTitle(suffix, nullptr, false);

  if (*prefix && !(m_nOptions & kDecideWithPrefix)) return CorrectWords(first, firstWords);
  if (!*prefix && (m_nOptions & kTitleFromSuffix) && *suffix) {
    char before = m_cGender;
    m_cGender = ' ';
    m_rewrittenSuffix = suffix;
    char letter = SuffixTitle(suffix, prefix, (m_nOptions & kRewriteSuffix) != 0);
    if (before != ' ') m_cGender = before;
    // A suffix that was nothing but the title it gave is not kept beside it.
    if (m_rewrittenSuffix.empty() && *prefix && WithoutPeriods(suffix) == WithoutPeriods(prefix)) *suffix = '\0';
    if (letter != ' ' && *prefix && prefix[0] != ' ') return CorrectWords(first, firstWords);
  }
  if (first.empty() || initialsOnly) return kNoUsableFirstName;
  for (size_t i = 0; i < firstWords.size(); ++i)
    if (PhraseAt(*m_dualIndicator, firstWords, i)) return kDualIndicator;
  switch (decided) {
    case 'F': m_letterText = m_female; return CorrectWords(first, firstWords);
    case 'M': m_letterText = m_male; return CorrectWords(first, firstWords);
    case 'N': m_letterText = m_neutral; return CorrectWords(first, firstWords) | kNeutralFirstName;
    default: m_letterText = m_neutral; return kUnknownFirstName;
  }
}

}  // namespace proclib
