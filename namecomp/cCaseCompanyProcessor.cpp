// cCaseCompanyProcessor (see cCaseCompanyProcessor.h).
#include "cCaseCompanyProcessor.h"

#include <cstring>
#include <string>

#include "NameTables.h"
#include "NameText.h"
#include "StrFunctions.h"
#include "cCharTables.h"

namespace namecomp {

// Puts a company name into standard form in place, in passes that build on each other: all letters
// are raised to capitals, cased word by word, short words are raised again unless the Acronym
// table lists them, and phrases of the Company table are replaced last. The letter passes change
// characters but not their number, so word offsets stay valid through them; the phrase pass may
// change the length and is bounded by kWorkSize. Character tables must be set first, since without
// them the text is left as it is.
const char cCaseCompanyProcessor::kCompanySeparators[] = " ,-:/\\&";

namespace {

const char* const kSmallWords[] = {"A", "AN", "AND", "BY", "FOR", "IN", "OF", "ON", "OR", "THE", "WITH"};
const char* const kOrdinalEndings[] = {"ST", "ND", "RD", "TH"};

bool isSeparator(char c) { return c == '\0' || std::strchr(cCaseCompanyProcessor::kCompanySeparators, c); }

// Calls visit(start, word) for each word of the text between company separators, in order; the
// word is a copy, so visit may rewrite the text's letters in place.
template <class Visit>
void forEachCompanyWord(char* text, Visit visit) {
  // The length is read once, so visit may change letters but must not lengthen, shorten or move
  // the text.
  size_t length = std::strlen(text);
  for (size_t start = 0; start < length;) {
    if (isSeparator(text[start])) {
      ++start;
      continue;
    }
    // "A-B CO" gives "A" at 0, "B" at 2 and "CO" at 4; runs of separators give no empty words.
    size_t end = start;
    while (end < length && !isSeparator(text[end])) ++end;
    visit(start, std::string(text + start, end - start));
    start = end;
  }
}

}  // namespace

cCaseCompanyProcessor::cCaseCompanyProcessor(const char* dataPath) {
  LoadNameTables(dataPath);
  m_company = OpenNameTable(dataPath, kCompanyTable);
  m_acronym = OpenNameTable(dataPath, kAcronymTable);
}

void cCaseCompanyProcessor::SetCharTables(cCharTables* tables) {
  cProcessor::SetCharTables(tables);
  m_company->SetKeyTables(tables);
  m_acronym->SetKeyTables(tables);
}

void cCaseCompanyProcessor::StandardizeCompany(char* text) {
  if (!m_pCharTables) return;
  // CaseLetters compares words with capitals such as "MC" and "AND", so the whole text is raised
  // first. The unsigned pointer keeps bytes above 127 from becoming negative indexes.
  for (unsigned char* c = reinterpret_cast<unsigned char*>(text); *c; ++c) *c = m_pCharTables->m_upper[*c];
  CaseLetters(text);
  // Follows CaseLetters, which would make these words small again, and precedes the phrases, whose
  // spelling in the table is final.
  CapitaliseAcronyms(text);
  ReplaceCompanyPhrases(text);
}

void cCaseCompanyProcessor::CaseLetters(char* text) const {
  const cCharTables& tables = *m_pCharTables;
  auto isLetter = [&](char c) {
    // Folding before raising lets an accented letter count as a letter when the tables map it to A
    // to Z.
    unsigned char plain = tables.m_upper[tables.m_fold[static_cast<unsigned char>(c)]];
    return plain >= 'A' && plain <= 'Z';
  };
  auto lower = [&](char c) { return char(tables.m_lower[static_cast<unsigned char>(c)]); };
  bool firstWord = true;
  forEachCompanyWord(text, [&](size_t start, const std::string& word) {
    bool small = false;
    // A joining word that opens the name keeps its capital: in this pass "THE BANK OF" becomes
    // "The Bank of".
    if (!firstWord)
      for (const char* w : kSmallWords) small = small || word == w;
    auto beginsWith = [&](const char* prefix) { return word.compare(0, std::strlen(prefix), prefix) == 0; };
    for (size_t i = 0; i < word.size(); ++i) {
      char c = word[i];
      if (!isLetter(c)) continue;
      char& out = text[start + i];
      if (i == 0) {
        if (small) out = lower(c);
        continue;
      }
      char previous = word[i - 1];
      // MCDONALD becomes McDonald: the letter at index 2 stays a capital.
      if (i == 2 && beginsWith("MC")) continue;
      if (previous == '\'' && i >= 2) {
        // O'BRIEN becomes O'Brien and DELL'ARTE becomes Dell'Arte, while the S of JOE'S, at index
        // 4 after no listed beginning, becomes small.
        bool keep = (i == 2 && isLetter(word[0])) || (i == 3 && (beginsWith("DE") || beginsWith("DI") || beginsWith("NI"))) ||
                    (i == 4 && (beginsWith("DEL") || beginsWith("MAC") || beginsWith("NIC"))) ||
                    (i == 5 && beginsWith("DELL"));
        if (!keep) out = lower(c);
        continue;
      }
      if (!isLetter(previous)) {
        if (previous >= '0' && previous <= '9') {
          for (const char* ending : kOrdinalEndings)
            if (word.compare(i, std::string::npos, ending) == 0) {
              out = lower(c);
              text[start + i + 1] = lower(word[i + 1]);
              ++i;
              break;
            }
        }
        continue;
      }
      out = lower(c);
    }
    firstWord = false;
  });
}

void cCaseCompanyProcessor::CapitaliseAcronyms(char* text) {
  const cCharTables& tables = *m_pCharTables;
  forEachCompanyWord(text, [&](size_t start, const std::string& word) {
    size_t counted = word.size();
    // A possessive ending is not counted and keeps its case, so "Ibm's" can become "IBM's".
    if (counted > 2 && word[counted - 2] == '\'' && (word[counted - 1] == 's' || word[counted - 1] == 'S')) counted -= 2;
    std::string stem = word.substr(0, counted);
    if (counted && counted <= 4 && !StrHasDigit(stem.c_str()) && !m_acronym->Find(stem.c_str()))
      for (size_t i = 0; i < counted; ++i) text[start + i] = char(tables.m_upper[static_cast<unsigned char>(text[start + i])]);
  });
}

void cCaseCompanyProcessor::ReplaceCompanyPhrases(char* text) {
  std::vector<std::string> words = SplitWords(text), result;
  bool replaced = false;
  for (size_t i = 0; i < words.size();) {
    int length = PhraseAt(*m_company, words, i);
    // ColumnOf reads the table's current row, so it must directly follow the PhraseAt that found
    // it. A phrase with an empty standard form is treated as not found.
    std::string standard = length ? ColumnOf(*m_company, 2) : std::string();
    if (standard.empty()) {
      result.push_back(words[i++]);
      continue;
    }
    result.push_back(standard);
    replaced = true;
    i += size_t(length);
  }
  // Without a replacement the text is not rebuilt, so its own spacing stays.
  if (replaced) CopyBounded(text, JoinWords(result).c_str(), kWorkSize);
}

}  // namespace namecomp
