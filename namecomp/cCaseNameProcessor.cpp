// cCaseNameProcessor (see cCaseNameProcessor.h).
#include "cCaseNameProcessor.h"

#include <cstring>
#include <string>

#include "NameCasing.h"
#include "NameRow.h"
#include "NameTables.h"
#include "NameText.h"
#include "cCharTables.h"

namespace namecomp {

cCaseNameProcessor::cCaseNameProcessor(const char* dataPath) {
  LoadNameTables(dataPath);
  m_prefix = OpenNameTable(dataPath, kPrefixTable);
  m_lnPrefix = OpenNameTable(dataPath, kLNPrefixTable);
  m_lastName = OpenNameTable(dataPath, kLastNameTable);
  m_suffix = OpenNameTable(dataPath, kSuffixTable);
  m_firstName = OpenNameTable(dataPath, kFirstNameTable);
  m_prefixCased = cColumn(*m_prefix, 4);
  m_firstNameCased = cColumn(*m_firstName, 5);
  m_suffixCased = cColumn(*m_suffix, 5);
  m_lnPrefixCased = cColumn(*m_lnPrefix, 2);
  m_lastNameCased = cColumn(*m_lastName, 4);
  BuildFilters();
}

void cCaseNameProcessor::BuildFilters() {
  m_prefixFilter.Build(*m_prefix, m_pCharTables);
  m_lnPrefixFilter.Build(*m_lnPrefix, m_pCharTables);
  m_suffixFilter.Build(*m_suffix, m_pCharTables);
  m_firstNameKeys.Build(*m_firstName, m_pCharTables);
  m_casedLastNames.Build(*m_lastName, m_pCharTables, &m_lastNameCased);
}

void cCaseNameProcessor::SetCharTables(cCharTables* tables) {
  cProcessor::SetCharTables(tables);
  for (cLookup* table : {m_prefix.get(), m_lnPrefix.get(), m_lastName.get(), m_suffix.get(), m_firstName.get()})
    table->SetKeyTables(tables);
  BuildFilters();
  if (tables) m_capitals.Build(*tables);
}

bool cCaseNameProcessor::TakeSearch(const cWordLookup* searched, cNameLookup& table, const cKeyFilter& keys,
                                    const char* word, size_t length, bool* found) {
  if (!searched || !searched->rows || !length || searched->length != length || table.GetRowCount() <= 0 ||
      searched->rows != table.GetRow(0) || !keys.SameKey(word, searched->key, length))
    return false;
  *found = searched->row >= 0;
  if (*found) table.SelectRow(searched->row);
  return true;
}

size_t cCaseNameProcessor::CaseNamePart(char* text, int kind, const cWordLookup* searched) {
  if (!*text) return 0;
  if (!m_pCharTables) return std::strlen(text);
  // The text's length while it is still the one plain word it was (so that it holds no lone
  // "a"), else 0.
  size_t oneWord = 0;
  // Column n of the row of each word the table finds replaces the word; one word the table's
  // filter refuses is settled here.
  auto replace = [&](cNameLookup& table, int n, const cKeyFilter& filter, const cColumn& column) {
    if (oneWord && !filter.MayFindWord(text, oneWord)) return false;
    return ReplaceNameWords(text, kWorkSize, table, n, &filter, oneWord, &column);
  };
  switch (kind) {
    case kPrefixPart: {
      oneWord = CapitalsMixedCaseName(*m_pCharTables, m_capitals, text, 0);
      bool found = false;
      if (TakeSearch(searched, *m_prefix, m_prefixFilter, text, oneWord, &found)) {
        // The prefix was searched before it was cased: the same rows give the same answer.
        if (found && ReplaceFoundWord(text, oneWord, kWorkSize, *m_prefix, m_prefixCased)) oneWord = 0;
        break;
      }
      if (replace(*m_prefix, 4, m_prefixFilter, m_prefixCased)) oneWord = 0;
      break;
    }
    case kFirstPart:
    case kMiddlePart: {
      oneWord = CapitalsMixedCaseName(*m_pCharTables, m_capitals, text, 0);
      bool found = false;
      if (kind == kFirstPart && TakeSearch(searched, *m_firstName, m_firstNameKeys, text, oneWord, &found)) {
        // The word was searched before it was cased: the same rows give the same answer.
        if (found && ReplaceFoundWord(text, oneWord, kWorkSize, *m_firstName, m_firstNameCased)) oneWord = 0;
        break;
      }
      if (replace(*m_firstName, 5, m_firstNameKeys, m_firstNameCased)) oneWord = 0;
      break;
    }
    case kSuffixPart:
      oneWord = CapitalsMixedCaseName(*m_pCharTables, m_capitals, text, 1);
      if (replace(*m_suffix, 5, m_suffixFilter, m_suffixCased)) oneWord = 0;
      break;
    case kLastPart: {
      oneWord = CapitalsMixedCaseName(*m_pCharTables, m_capitals, text, 0);
      if (replace(*m_lnPrefix, 2, m_lnPrefixFilter, m_lnPrefixCased)) oneWord = 0;
      if (oneWord || !std::strchr(text, ' ')) {
        // One word (the usual last name): its row's cased form, when it has one, is the text.
        // A word the casing kept whole is the text, of its length; most are no surname of a
        // cased form.
        if (oneWord && !m_casedLastNames.MayFindWord(text, oneWord)) break;
        if (*text && (oneWord ? m_lastName->Find(text, oneWord) : m_lastName->Find(text))) {
          TextRange cased = m_lastNameCased.Range(*m_lastName);
          if (!cased.Empty()) {
            size_t length = cased.length < size_t(kWorkSize) - 1 ? cased.length : size_t(kWorkSize) - 1;
            std::memcpy(text, cased.text, length);
            text[length] = '\0';
            oneWord = 0;
          }
        }
        break;
      }
      // The longest LastName phrases by their cased form; a row without one keeps the words.
      std::vector<std::string> words;
      {
        std::vector<std::string> source = SplitWords(text);
        words.reserve(source.size());
        for (size_t i = 0; i < source.size();) {
          int length = PhraseAt(*m_lastName, source, i);
          std::string cased = length ? ColumnOf(*m_lastName, 4) : std::string();
          if (cased.empty()) {
            words.push_back(source[i++]);
            continue;
          }
          words.push_back(cased);
          i += size_t(length);
        }
      }
      std::string rebuilt;
      for (size_t i = 0; i < words.size(); ++i) {
        rebuilt += words[i];
        if (i + 1 == words.size()) break;
        bool apostrophe = SameNoCase(words[i], "O") && HasColumn(*m_lastName, "O" + words[i + 1], 3);
        rebuilt += apostrophe ? '\'' : ' ';
      }
      CopyBounded(text, rebuilt.c_str(), kWorkSize);
      break;
    }
    default:
      // Another kind is only put in capitals.
      for (unsigned char* c = reinterpret_cast<unsigned char*>(text); *c; ++c) *c = m_pCharTables->m_upper[*c];
      break;
  }
  // A word "a" alone becomes "A" (the text is rebuilt only then).
  if (oneWord) return oneWord;
  bool lonelyA = false;
  const char* c = text;
  for (; *c && !lonelyA; ++c)
    lonelyA = *c == 'a' && (c == text || c[-1] == ' ') && (c[1] == ' ' || !c[1]);
  if (!lonelyA) return size_t(c - text);  // read up to its end
  std::vector<std::string> words = SplitWords(text);
  bool changed = false;
  for (std::string& word : words)
    if (word == "a") word = "A", changed = true;
  if (changed) CopyBounded(text, JoinWords(words).c_str(), kWorkSize);
  return std::strlen(text);
}

}  // namespace namecomp
