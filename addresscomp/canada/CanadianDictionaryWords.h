// CanadianDictionaryWords: what the Canadian dictionary says of a word or phrase (whether it is a
// key, its class letter, option flags and columns), and the standardising of a text by it. The
// dictionary is the caller's copy and must outlive the object; each look-up moves its cursor.
#pragma once

#include <cstdint>
#include <string>

#include "cDictionary.h"

class CanadianDictionaryWords {
 public:
  explicit CanadianDictionaryWords(cDictionary* dictionary) : m_pDictionary(dictionary) {}

  bool Lookup(const std::string& text);  // the whole text is a key; its row becomes current
  char ClassOf(const std::string& text);  // '\0' for no key
  uint32_t FlagsOf(const std::string& text);
  std::string ColumnOf(const std::string& text, int column);
  // Each longest dictionary phrase (of the given classes, every class when null) by its column
  // in capitals (empty when the row has no such column); other words stay.
  std::string Standardize(const std::string& text, int column, const char* classes = nullptr);

 private:
  cDictionary* m_pDictionary;
};
