// CanadianDictionaryWords (see CanadianDictionaryWords.h).
#include "CanadianDictionaryWords.h"

#include <cstring>
#include <vector>

#include "CanadianText.h"

// Answers questions about a word by first placing the dictionary's cursor on its row and then
// reading columns of that row. Each query does its own look-up, so none depends on an earlier
// call. Without a dictionary, or for an empty text, everything counts as unknown.
bool CanadianDictionaryWords::Lookup(const std::string& text) {
  return m_pDictionary && !text.empty() && m_pDictionary->FindExact(text.c_str(), int(text.size()));
}

char CanadianDictionaryWords::ClassOf(const std::string& text) {
  if (!Lookup(text)) return '\0';
  char column[cDictionary::kEntrySize];
  return m_pDictionary->GetColumn(4, column)[0];
}

uint32_t CanadianDictionaryWords::FlagsOf(const std::string& text) {
  return Lookup(text) ? m_pDictionary->GetColumnHex(5) : 0;
}

std::string CanadianDictionaryWords::ColumnOf(const std::string& text, int column) {
  if (!Lookup(text)) return std::string();
  char value[cDictionary::kEntrySize];
  return m_pDictionary->GetColumn(column, value);
}

std::string CanadianDictionaryWords::Standardize(const std::string& text, int column, const char* classes) {
  std::vector<std::string> words = CanadianText::SplitBlanks(text);
  std::string out;
  auto append = [&out](const std::string& word) {
    if (!word.empty()) out += (out.empty() ? "" : " ") + word;
  };
  for (size_t i = 0; i < words.size();) {
    size_t best = 0;
    // The longest run of words is tried first and shrinks from the right. If its class is refused,
    // only its first word is copied; shorter keys at the same place are not tried.
    for (size_t k = words.size(); k > i && !best; --k)
      if (Lookup(CanadianText::JoinWords(words, i, k))) best = k - i;
    if (best) {
      std::string phrase = CanadianText::JoinWords(words, i, i + best);
      char wordClass = ClassOf(phrase);
      // strchr would also find the terminator, so without the wordClass test a key with no class
      // would match every list.
      if (!classes || (wordClass && std::strchr(classes, wordClass))) {
        append(CanadianText::UpperCased(ColumnOf(phrase, column)));
        i += best;
        continue;
      }
    }
    append(words[i]);
    ++i;
  }
  return out;
}
