// cGenderProcessor (see cGenderProcessor.h).
#include "cGenderProcessor.h"

#include <cstring>

#include "NameRow.h"
#include "NameTables.h"
#include "NameText.h"
#include "cCharTables.h"

namespace namecomp {

namespace {

// Nine blocks of seven letters, one block per aggression and population, one letter per code.
const char kDecisions[] = "FFNMMMMFFFNMMMFFFFNMMFFNNMMMFFNNNMMFFFNNMMFNNNNMMFNNNNNMFFNNNNM";
// DecideCode's highest index is 7 * (3 * 2 + 2) + 6 = 62, the last letter.
static_assert(sizeof kDecisions == 63 + 1, "nine blocks of seven decisions");
// Aggressive decisions for the letter codes, one row of F, N, M per population.
const char kAggressiveLetters[] = "FMMFNMFFM";

// Keeps the table indexes in range: a setting of 0 counts as 1, and 9 as 3.
int clampSetting(int value) { return value < 1 ? 1 : (value > 3 ? 3 : value); }

// Characters as they are, for a processor without character tables.
const struct Identity {
  unsigned char map[256];
  Identity() {
    for (int c = 0; c < 256; ++c) map[c] = static_cast<unsigned char>(c);
  }
} kIdentity;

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
  m_firstNameCode = cColumn(*m_firstName, 2);
  // The address of the first row identifies the set of rows. DecideWords compares it before it
  // trusts a row number from an earlier search; an empty table gives null, which never qualifies.
  m_firstNameRows = m_firstName->GetRowCount() > 0 ? m_firstName->GetRow(0) : nullptr;
  m_prefixRows = m_prefix->GetRowCount() > 0 ? m_prefix->GetRow(0) : nullptr;
  m_prefixGender = cColumn(*m_prefix, 2);
  BuildFilters();
  BuildDecisions();
}

void cGenderProcessor::BuildFilters() {
  m_prefixFilter.Build(*m_prefix, m_pCharTables);
  m_fixFilter.Build(*m_firstNameFix, m_pCharTables);
  m_suffixFilter.Build(*m_suffix, m_pCharTables);
  m_dualFilter.Build(*m_dualIndicator, m_pCharTables);
  m_firstNameKeys.Build(*m_firstName, m_pCharTables);
}

// The base class stores the tables first, then the lookups receive them, and the filters come last
// because they are built from both. The decisions don't depend on characters and stay as they are.
void cGenderProcessor::SetCharTables(cCharTables* tables) {
  cProcessor::SetCharTables(tables);
  for (cLookup* table : {m_prefix.get(), m_firstName.get(), m_firstNameFix.get(), m_suffix.get(), m_dualIndicator.get()})
    table->SetKeyTables(tables);
  BuildFilters();
}

void cGenderProcessor::BuildDecisions() {
  // Aggression and population are set before this runs, so the decision for each possible code
  // byte can be worked out once and later read by index.
  for (int c = 0; c < 256; ++c) m_decisions[c] = DecideCode(char(c));
}

char cGenderProcessor::DecideCode(char code) const {
  int aggression = clampSetting(m_nAggression), population = clampSetting(m_nPopulation);
  // Aggression 2, population 3 and code '4' give index 7 * (3 * 1 + 2) + 3 = 38, which is 'N'.
  if (code >= '1' && code <= '7') return kDecisions[7 * (3 * (aggression - 1) + (population - 1)) + (code - '1')];
  if (code == 'F' || code == 'M' || code == 'N') {
    // A letter code stands as it is unless aggression is 1. Then an 'N' becomes 'M' for population
    // 1, stays 'N' for 2 and becomes 'F' for 3.
    if (aggression != 1) return code;
    int column = code == 'F' ? 0 : (code == 'N' ? 1 : 2);
    return kAggressiveLetters[3 * (population - 1) + column];
  }
  // A blank means undecided, and callers go on to their next source.
  return ' ';
}

char cGenderProcessor::Decide(const std::string& firstName) { return DecideWords(cWordSpans(firstName.c_str())); }

// The words are tried in order and the first one with a decided code answers; a word that is
// unknown or undecided passes the question to the next.
char cGenderProcessor::DecideWords(const cWordSpans& words, const cWordSearch* firstWordSearched) {
  char others[64];
  const unsigned char* fold = m_pCharTables ? m_pCharTables->m_fold : kIdentity.map;
  for (size_t w = 0; w < words.Count(); ++w) {
    const char* word = words.Text(w);
    size_t length = words.Length(w);
    bool found;
    if (length < sizeof others) {
      // The first word is folded where its search is kept for the casing.
      char* folded = w == 0 ? m_firstWordLookup.key : others;
      for (size_t i = 0; i < length; ++i) folded[i] = char(fold[static_cast<unsigned char>(word[i])]);
      folded[length] = '\0';
      // An earlier row number is usable when the rows are the same and the key has the same length
      // and the same text or table key; otherwise the word is searched again.
      if (w == 0 && firstWordSearched && firstWordSearched->rows && firstWordSearched->rows == m_firstNameRows &&
          firstWordSearched->length == length &&
          (std::memcmp(folded, firstWordSearched->word, length) == 0 ||
           m_firstNameKeys.SameKey(folded, firstWordSearched->word, length))) {
        // The same rows searched for the same key: the earlier answer is this search's.
        found = firstWordSearched->row >= 0;
        // The column read below uses the table's current row, so the reused row must be selected
        // as a search would have done.
        if (found) m_firstName->SelectRow(firstWordSearched->row);
      } else {
        found = FindWord(*m_firstName, folded, length);
      }
      if (w == 0) {
        m_firstWordLookup.length = length;
        // A failed search is kept too, as -1, so the casing can also skip repeating it.
        m_firstWordLookup.row = found ? m_firstName->GetCurrentRow() : -1;
        m_firstWordLookup.rows = m_firstNameRows;
      }
    } else {
      // A word of 64 characters or more doesn't fit the buffer, and its search is not kept for the
      // casing.
      std::string longWord(word, length);
      for (char& c : longWord) c = char(fold[static_cast<unsigned char>(c)]);
      found = m_firstName->Find(longWord.c_str());
    }
    if (!found) continue;
    char code = m_firstNameCode.First(*m_firstName);
    // An empty code is looked up as a blank, whose decision is undecided.
    char letter = m_decisions[static_cast<unsigned char>(code ? code : ' ')];
    if (letter != ' ') return letter;
  }
  return ' ';
}

char cGenderProcessor::SuffixTitle(char* suffix, char* prefix, bool rewrite) {
  std::string text(suffix);
  size_t lead = 0;
  while (lead < text.size() && (text[lead] == ' ' || text[lead] == ',' || text[lead] == '.')) ++lead;
  // Leading blanks, commas and periods are set aside so that a rewritten suffix can begin as the
  // original did.
  std::string leading = text.substr(0, lead);
  std::vector<std::string> words = SplitWords(text.substr(lead));
  std::string title;
  std::vector<std::string> kept;
  for (size_t i = 0; i < words.size();) {
    // The filter spares the phrase search for words that can't begin a suffix phrase.
    int length = m_suffixFilter.MayBeginPhrase(words[i].data(), words[i].size()) ? PhraseAt(*m_suffix, words, i) : 0;
    if (!length) {
      kept.push_back(words[i++]);
      continue;
    }
    std::string found = ColumnOf(*m_suffix, 2);
    // A phrase with something in column 3 is left out of the kept words, so a rewritten suffix no
    // longer shows it.
    bool titleOnly = !ColumnOf(*m_suffix, 3).empty();
    if (!found.empty()) {
      // The first title found stays unless it is a generic one, which a later title may replace.
      if (title.empty() || IsGenericPrefix(title)) title = found;
      // The gender comes from the Prefix table's row for the title, and just while none is known,
      // so an earlier decision is not overridden.
      if (m_cGender == ' ' && m_prefix->Find(found.c_str())) {
        std::string letter = ColumnOf(*m_prefix, 2);
        if (!letter.empty()) m_cGender = letter[0];
      }
    }
    if (!titleOnly)
      for (int k = 0; k < length; ++k) kept.push_back(words[i + size_t(k)]);
    i += size_t(length);
  }
  // The prefix buffer must hold kTextSize bytes. A null prefix asks for the gender alone.
  if (prefix && !title.empty()) CopyBounded(prefix, title.c_str(), kTextSize);
  // When no words are kept the result is empty, not the leading punctuation by itself.
  if (rewrite) m_rewrittenSuffix = JoinWords(kept).empty() ? std::string() : leading + JoinWords(kept);
  return m_cGender;
}

int cGenderProcessor::CorrectFirstName(const std::string& firstName) {
  // Set beforehand because CorrectWords returns early, without touching either member, when
  // correction is off or nothing would change.
  m_corrected = firstName;
  m_correctedIsGiven = false;
  return CorrectWords(firstName.c_str(), firstName.size(), cWordSpans(firstName.c_str()));
}

int cGenderProcessor::CorrectWords(const char* firstName, size_t length, const cWordSpans& source) {
  if (!(m_nOptions & kSpellingCorrection)) return 0;
  // The small fix table first: it refuses most words at once, and a name none of whose words
  // it knows is only its words joined by single blanks.
  bool anyFix = false;
  // Stops at the first word with a fix; the building loop below searches each word again.
  for (size_t w = 0; w < source.Count() && !anyFix; ++w) anyFix = FindWord(*m_firstNameFix, m_fixFilter, source.Text(w), source.Length(w));
  if (!anyFix) {
    // Then the corrected text is the name itself unless its blanks are not single ones.
    bool joined = source.Count() == 0 ? length == 0 : source.Text(0) == firstName;
    // Each word must start one past the end of the one before: in "MARY ANN" the second starts at
    // 0 + 4 + 1 = 5. A double blank would make it 6.
    for (size_t w = 1; w < source.Count() && joined; ++w) joined = source.Text(w) == source.Text(w - 1) + source.Length(w - 1) + 1;
    // Without words this wraps around, so the next line tests the count before using it.
    size_t last = source.Count() - 1;
    // Trailing blanks also make the joined text differ from the name.
    if (joined && source.Count() && source.Text(last) + source.Length(last) != firstName + length) joined = false;
    if (joined) return 0;
  }
  bool hasCapitals = false, hasSmall = false;
  if (m_pCharTables)
    for (size_t i = 0; i < length; ++i) {
      unsigned char u = static_cast<unsigned char>(firstName[i]);
      // A character that raising changes is a small letter, and one that lowering changes is a
      // capital; digits and punctuation set neither flag.
      if (m_pCharTables->m_upper[u] != u) hasSmall = true;
      if (m_pCharTables->m_lower[u] != u) hasCapitals = true;
    }
  // The corrected text is the words joined by single blanks, each by its fix when it has one.
  m_corrected.clear();
  m_correctedIsGiven = false;
  int result = 0;
  for (size_t w = 0; w < source.Count(); ++w) {
    if (w) m_corrected += ' ';
    const char* word = source.Text(w);
    size_t wordLength = source.Length(w);
    TextRange fixed{"", 0};
    // A fix applies when the word is also in the FirstName table with a filled column 3. The
    // searches come first because the column reads use the rows they select.
    if (FindWord(*m_firstNameFix, m_fixFilter, word, wordLength) && FindWord(*m_firstName, word, wordLength) &&
        !ColumnRange(*m_firstName, 3).Empty())
      fixed = ColumnRange(*m_firstNameFix, 2);
    if (fixed.Empty()) {
      m_corrected.append(word, wordLength);
      continue;
    }
    for (size_t i = 0; i < fixed.length; ++i) {
      unsigned char u = static_cast<unsigned char>(fixed.text[i]);
      // The fix follows the case of the whole name: KATHY in a name all in capitals, kathy in one
      // all in small letters, and Kathy in a mixed one. Without character tables its characters
      // are copied unchanged.
      bool capital = hasCapitals && !hasSmall ? true : (!hasCapitals && hasSmall ? false : i == 0);
      m_corrected += m_pCharTables ? char(capital ? m_pCharTables->m_upper[u] : m_pCharTables->m_lower[u]) : char(u);
    }
    result = kCorrectedSpelling;
  }
  return result;
}

// The gender is taken from the prefix, then the first name, then the suffix, each filling it just
// when the ones before left it blank. The returned flags tell how the first name could be used and
// whether its spelling was corrected.
int cGenderProcessor::Genderize(char* prefix, size_t prefixLength, const char* firstName, size_t firstLength,
                                char* suffix, const cWordSearch* firstWordSearched) {
  // Results of the previous name are cleared first; null rows mark the kept searches as absent, so
  // the casing can't take an old answer.
  m_cGender = ' ';
  m_firstWordLookup.rows = nullptr;
  m_prefixLookup.rows = nullptr;
  m_letterText = nullptr;
  m_correctedIsGiven = true;
  m_givenName = firstName;
  cWordSpans firstWords(firstName, firstLength);
  bool initialsOnly = true;
  for (size_t w = 0; w < firstWords.Count() && initialsOnly; ++w)
    initialsOnly = IsInitialWord(firstWords.Text(w), firstWords.Length(w));

  // A prefix without blanks is a word the prefix table's filter can test first; its search is
  // kept for the casing.
  bool prefixFound = false;
  if (prefixLength && std::memchr(prefix, ' ', prefixLength)) {
    // A prefix of several words is searched as a whole, and this search is not kept.
    prefixFound = m_prefix->Find(prefix, prefixLength);
  } else if (prefixLength) {
    prefixFound = FindWord(*m_prefix, m_prefixFilter, prefix, prefixLength);
    if (prefixLength < sizeof m_prefixLookup.key) {
      for (size_t i = 0; i < prefixLength; ++i) m_prefixLookup.key[i] = prefix[i];  // a short word
      m_prefixLookup.key[prefixLength] = '\0';
      m_prefixLookup.length = prefixLength;
      // Kept even when nothing was found, with -1 for the row. A prefix too long for the key
      // buffer leaves rows null.
      m_prefixLookup.row = prefixFound ? m_prefix->GetCurrentRow() : -1;
      m_prefixLookup.rows = m_prefixRows;
    }
  }
  if (prefixFound) {
    char letter = m_prefixGender.First(*m_prefix);
    if (letter) m_cGender = letter;
  }
  // Worked out even when the prefix has given the gender, because the final choice below rests on
  // the first name's own decision and the casing can reuse the search.
  char decided = !firstLength ? ' ' : DecideWords(firstWords, firstWordSearched);
  if (m_cGender == ' ') m_cGender = decided;
  // With a null prefix and no rewriting, the suffix adds a gender and changes no text.
  if (m_cGender == ' ' && *suffix) SuffixTitle(suffix, nullptr, false);

  // An existing prefix ends the work here, apart from spelling correction, unless the options ask
  // for the first name to decide as well.
  if (*prefix && !(m_nOptions & kDecideWithPrefix)) return CorrectName(firstName, firstLength, firstWords);
  if (!*prefix && (m_nOptions & kTitleFromSuffix) && *suffix) {
    char before = m_cGender;
    // Cleared so that the returned letter is the suffix's own. If the first name gave 'F' and the
    // title gives 'M', the letter is 'M' but m_cGender goes back to 'F'.
    m_cGender = ' ';
    // SuffixTitle sets this just when rewriting, so it starts as the unchanged suffix.
    m_rewrittenSuffix = suffix;
    char letter = SuffixTitle(suffix, prefix, (m_nOptions & kRewriteSuffix) != 0);
    if (before != ' ') m_cGender = before;
    // A suffix that was nothing but the title it gave is not kept beside it.
    if (m_rewrittenSuffix.empty() && *prefix && WithoutPeriods(suffix) == WithoutPeriods(prefix)) *suffix = '\0';
    // A title with a gender completes the result; one without falls through to the decision by
    // first name.
    if (letter != ' ' && *prefix && prefix[0] != ' ') return CorrectName(firstName, firstLength, firstWords);
  }
  if (!firstLength || initialsOnly) return kNoUsableFirstName;
  // An indicator phrase may begin at any word of the first name, and finding one returns before a
  // text is chosen or a spelling corrected.
  for (size_t i = 0; i < firstWords.Count(); ++i)
    if (PhraseAtWord(*m_dualIndicator, m_dualFilter, firstWords, i)) return kDualIndicator;
  // Uses the first name's decision, not m_cGender, which may have come from the prefix or suffix.
  switch (decided) {
    case 'F': m_letterText = &m_female; return CorrectName(firstName, firstLength, firstWords);
    case 'M': m_letterText = &m_male; return CorrectName(firstName, firstLength, firstWords);
    // The correction flag and the neutral flag are combined, so a caller must test bits rather
    // than compare the whole value.
    case 'N': m_letterText = &m_neutral; return CorrectName(firstName, firstLength, firstWords) | kNeutralFirstName;
    // An undecided name gets the neutral text but no spelling correction, so the given name
    // stands.
    default: m_letterText = &m_neutral; return kUnknownFirstName;
  }
}

}  // namespace namecomp
