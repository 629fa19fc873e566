// CanadianNames (see CanadianNames.h).
#include "CanadianNames.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CanadianText.h"
#include "CanadianWordReader.h"
#include "StrFunctions.h"

using CanadianText::LowerChar;
using CanadianText::UpperChar;

namespace {

struct Replacement {
  const char* word;
  const char* replacement;  // empty: the word is removed
};

// Sorted by word: searched by bisection.
const Replacement kStreetNameNormalizations[] = {
    {"ALLEE", "ALLEY"},  {"AV", "AVE"},     {"AVENUE", "AVE"},  {"BOUL", "BLVD"},      {"BOULEVARD", "BLVD"},
    {"CREEK", "CR"},     {"DA", ""},        {"DE", ""},         {"DES", ""},           {"DOCTEUR", "DR"},
    {"DOCTOR", "DR"},    {"DU", ""},        {"EAST", "E"},      {"HEIGHTS", "HTS"},    {"HIGHWAY", "HWY"},
    {"LA", ""},          {"MOUNT", "MT"},   {"MOUNTAIN", "MTN"}, {"NORD", "N"},        {"NORTH", "N"},
    {"NUM", "NO"},       {"NUMBER", "NO"},  {"OF", ""},         {"OUEST", "W"},        {"PLACE", "PL"},
    {"POINTE", "PT"},    {"RANG", "RG"},    {"RANGE", "RG"},    {"ROUTE", "RTE"},      {"RT", "RTE"},
    {"SAINT", "ST"},     {"SAINTE", "ST"},  {"SOUTH", "S"},     {"STE", "ST"},         {"SUD", "S"},
    {"THE", ""},         {"WEST", "W"},
};
static_assert(sizeof kStreetNameNormalizations / sizeof kStreetNameNormalizations[0] == 37, "37 normalisations");

const Replacement kMunicipalityVariants[CanadianNames::kMunicipalityVariantCount] = {
    {"CITY OF", ""},  {"DA", ""},           {"DE", ""},          {"DES", ""},        {"DISTRICT OF", ""},
    {"DU", ""},       {"E", "EAST"},        {"ETI", "ETOBICOKE"}, {"LA", ""},        {"MOUNT", "MT"},
    {"MT", "MOUNT"},  {"MUNICIPALITY OF", ""}, {"N", "NORTH"},   {"NIAGRA", "NIAGARA"}, {"OF", ""},
    {"S", "SOUTH"},   {"SAINT", "SAINTE"},  {"SAINT", "ST"},     {"SAINT", "STE"},   {"SAINTE", "SAINT"},
    {"SAINTE", "ST"}, {"SAINTE", "STE"},    {"ST", "SAINT"},     {"ST", "SAINTE"},   {"ST", "STE"},
    {"STE", "SAINT"}, {"STE", "SAINTE"},    {"STE", "ST"},       {"STS", "SAINTS"},  {"STES", "SAINTS"},
    {"THE", ""},      {"TORO", "TORONTO"},  {"W", "WEST"},
};

// French form to English form; the comparison adds RUE to ST.
const Replacement kTypeEquivalences[] = {
    {"ALLEE", "ALLEY"}, {"AV", "AVE"}, {"BOUL", "BLVD"}, {"CER", "CIR"}, {"CERCLE", "CIR"},
    {"PLACE", "PL"},    {"POINTE", "PT"}, {"RANG", "RG"},
};
const Replacement kDirectionEquivalences[] = {{"O", "W"}, {"NO", "NW"}, {"SO", "SW"}};

bool isWordSeparator(char c) { return c == ' ' || c == ',' || c == '.'; }

std::string folded(const std::string& text) {
  char buffer[256];
  CanadianText::CopyCut(buffer, sizeof buffer, text.c_str());
  CanadianText::FoldAccents(buffer);
  return buffer;
}

template <size_t N>
std::string mapped(const Replacement (&table)[N], const char* text) {
  for (const Replacement& row : table)
    if (std::strcmp(row.word, text) == 0) return row.replacement;
  return text;
}

}  // namespace

int CanadianNames::CompareKeyPointer(const void* key, const void* row) {
  return std::strcmp(static_cast<const char*>(key), static_cast<const Replacement*>(row)->word);
}

void CanadianNames::CaseName(char* text, size_t size, const char* keep) {
  std::string in = text, out;
  bool allLower = false, atStart = true;
  size_t i = 0;
  while (i < in.size()) {
    if (isWordSeparator(in[i])) {
      out += in[i++];
      continue;
    }
    size_t end = i;
    while (end < in.size() && !isWordSeparator(in[end])) ++end;
    std::string word = in.substr(i, end - i);
    int used = 1, ending = 0;
    int kind = m_pReader->WordKind(in.c_str() + i, &used, &ending);
    auto lower = [](std::string w) {
      for (char& c : w) c = char(LowerChar(static_cast<unsigned char>(c)));
      return w;
    };
    bool firstWord = out.find_first_not_of(" ,.") == std::string::npos;
    if (allLower) {
      word = lower(word);
    } else if (kind == CanadianWordReader::kOrdinal && used == 2) {
      allLower = true;
    } else if (kind == CanadianWordReader::kOrdinal) {
      if (!(firstWord && ending == 1 && (word.back() == 'E' || word.back() == 'e'))) word = lower(word);
    } else if (kind >= CanadianWordReader::kAlphanumeric || (keep && word == keep)) {
      // alphanumeric, fraction, hyphenated and decimal words stay in capitals
    } else if (m_pCasings && m_pCasings->FindExact(word.c_str(), int(word.size()))) {
      char cased[cDictionary::kEntrySize], mark[cDictionary::kEntrySize];
      m_pCasings->GetColumn(2, cased);
      m_pCasings->GetColumn(3, mark);
      if (std::strcmp(mark, "X") == 0 && atStart) {
        word = lower(word);
        word[0] = char(UpperChar(static_cast<unsigned char>(word[0])));
      } else if (out.size() + std::strlen(cased) + (in.size() - end) < size) {
        word = cased;
      }
    } else {
      bool mc = word.size() > 2 && (word[0] == 'M' || word[0] == 'm') && (word[1] == 'C' || word[1] == 'c');
      bool apostrophe = word.size() > 2 && word[1] == '\'';
      for (size_t k = 0; k < word.size(); ++k) {
        unsigned char c = static_cast<unsigned char>(word[k]);
        bool capital = k == 0 || (k == 2 && (mc || apostrophe)) || (k > 0 && (word[k - 1] == '-' || word[k - 1] == '.'));
        word[k] = char(capital ? UpperChar(c) : LowerChar(c));
      }
    }
    if (kind == CanadianWordReader::kNotNumber) atStart = false;
    out += word;
    i = end;
  }
  CanadianText::CopyCut(text, size, out.c_str());
}

void CanadianNames::RestoreInputSpelling(char* text, size_t size, const char* line1, const char* line2,
                                         uint32_t parseFlags) {
  const char* first = (parseFlags & 0x8000000) ? line2 : line1;
  const char* second = (parseFlags & 0x8000000) ? line1 : line2;
  const char* styleLine = line1[0] ? line1 : line2;
  bool small = false, capital = false;
  for (const char* p = styleLine; *p; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (UpperChar(c) != c) small = true;
    if (LowerChar(c) != c) capital = true;
  }
  auto inputWords = [](const char* line) {
    std::string text = line;
    for (char& c : text)
      if (c == ',') c = ' ';
    return CanadianText::SplitBlanks(text);
  };
  std::vector<std::string> words1 = inputWords(first), words2 = inputWords(second);
  std::string out;
  for (std::string word : CanadianText::SplitBlanks(text)) {
    std::string key = folded(word);
    bool found = false;
    for (const std::vector<std::string>* input : {&words1, &words2}) {
      for (const std::string& typed : *input) {
        if (folded(typed) == key) {
          word = typed;
          found = true;
          break;
        }
      }
      if (found) break;
    }
    if (!found) {
      for (size_t k = 0; k < word.size(); ++k) {
        unsigned char c = static_cast<unsigned char>(word[k]);
        if (capital && !small) word[k] = char(UpperChar(c));
        else if (small && !capital) word[k] = char(LowerChar(c));
        else if (k > 0) word[k] = char(LowerChar(c));
      }
    }
    out += (out.empty() ? "" : " ") + word;
  }
  if (out.size() < size) CanadianText::CopyCut(text, size, out.c_str());
}

void CanadianNames::NormalizeStreetName(char* text, bool* hasNumber, bool removals) {
  std::string clean;
  for (const char* p = text; *p; ++p) {
    if (*p == '\'' || *p == '-') clean += ' ';
    else if (*p != ',' && *p != '.') clean += *p;
  }
  std::vector<std::string> words = CanadianText::SplitBlanks(clean);
  if (hasNumber) {
    size_t blank = clean.find(' ');
    *hasNumber = clean.substr(0, blank).find_first_of("0123456789") != std::string::npos;
    if (!*hasNumber && !words.empty()) {
      std::string start = CanadianText::JoinWords(words);
      *hasNumber = (m_pOrdinalWords && m_pOrdinalWords->FindLeadingPhrase(start.c_str(), nullptr)) ||
                   (m_pNumberWords && m_pNumberWords->FindLeadingPhrase(start.c_str(), nullptr));
    }
  }
  for (size_t i = 0; i < words.size();) {
    const void* row = std::bsearch(words[i].c_str(), kStreetNameNormalizations,
                                   sizeof kStreetNameNormalizations / sizeof kStreetNameNormalizations[0],
                                   sizeof(Replacement), CompareKeyPointer);
    if (row) {
      const char* replacement = static_cast<const Replacement*>(row)->replacement;
      std::vector<std::string> changed = words;
      if (!replacement[0]) {
        if (removals) {
          changed.erase(changed.begin() + long(i));
          if (CanadianText::JoinWords(changed).size() <= kNameLimit) {
            words.swap(changed);
            continue;
          }
        }
      } else {
        changed[i] = replacement;
        if (CanadianText::JoinWords(changed).size() <= kNameLimit) words.swap(changed);
      }
    }
    ++i;
  }
  std::string out = CanadianText::JoinWords(words);
  // The text only shrinks or keeps its length unless the 30-character limit allowed the change.
  if (out.size() <= std::max(std::strlen(text), size_t(kNameLimit))) std::strcpy(text, out.c_str());
}

bool CanadianNames::MunicipalityVariant(int index, const char* name, char* variant, size_t size, bool* usable) {
  *usable = false;
  if (index < 0 || index > kMunicipalityVariantCount) return false;
  std::string text;
  if (index == 0) {
    for (const char* p = name; *p; ++p)
      if (*p != '.' && *p != '-' && *p != '\'') text += *p;
    *usable = text.size() < size;
    if (*usable) CanadianText::CopyCut(variant, size, text.c_str());
    return true;
  }
  for (const char* p = name; *p; ++p) {
    if (*p == '.') continue;
    text += (*p == '-' || *p == '\'') ? ' ' : *p;
  }
  text = CanadianText::JoinWords(CanadianText::SplitBlanks(text));
  const Replacement& row = kMunicipalityVariants[index - 1];
  size_t length = std::strlen(row.word);
  if (text.compare(0, length, row.word) != 0 || (text.size() > length && text[length] != ' ')) return true;
  std::string result;
  if (text.size() == length) result = row.replacement;
  else if (!row.replacement[0]) result = text.substr(length + 1);
  else result = row.replacement + text.substr(length);
  if (result.size() > kNameLimit || result.size() >= size) return true;
  CanadianText::CopyCut(variant, size, result.c_str());
  *usable = true;
  return true;
}

bool CanadianNames::SubstituteName(char* word, size_t size) {
  size_t length = std::strlen(word);
  if (!m_pNameSubstitutions || length == 0) return false;
  if (!FindKey(*m_pNameSubstitutions, word, int(length < 4 ? length : 4))) return false;
  char substitute[cDictionary::kEntrySize];
  m_pNameSubstitutions->GetColumn(2, substitute);
  if (std::strlen(substitute) >= size) return false;
  std::strcpy(word, substitute);
  return true;
}

void CanadianNames::EnglishTypeSpelling(char* type) {
  std::string english = mapped(kTypeEquivalences, type);
  if (english.size() <= std::strlen(type) || english.size() <= 6) std::strcpy(type, english.c_str());
}

bool CanadianNames::TypesEquivalent(const char* a, const char* b) {
  auto english = [](const char* type) {
    std::string text = mapped(kTypeEquivalences, type);
    return text == "RUE" ? std::string("ST") : text;
  };
  std::string x = english(a), y = english(b);
  return x == y || (x == "CR" && (y == "CIR" || y == "CRES"));
}

bool CanadianNames::DirectionsEquivalent(const char* a, const char* b) {
  return mapped(kDirectionEquivalences, a) == mapped(kDirectionEquivalences, b);
}

void CanadianNames::DirectionWordsToLetters(char* text) {
  std::string clean;
  for (const char* p = text; *p; ++p) {
    if (*p == '.') continue;
    clean += (*p == '\'' || *p == '-') ? ' ' : *p;
  }
  std::vector<std::string> words = CanadianText::SplitBlanks(clean);
  for (std::string& word : words)
    if (word == "EAST" || word == "NORTH" || word == "SOUTH" || word == "WEST") word = word.substr(0, 1);
  std::strcpy(text, CanadianText::JoinWords(words).c_str());  // never longer than the text
}

bool CanadianNames::NumbersToDigits(char* text, size_t size) {
  std::vector<std::string> words = CanadianText::SplitBlanks(text), out;
  bool numbers = false;
  for (size_t i = 0; i < words.size();) {
    std::string rest = CanadianText::JoinWords(words, i);
    int used = 1, ending = 0;
    int kind = m_pReader->WordKind(rest.c_str(), &used, &ending);
    if (kind >= CanadianWordReader::kDigits && kind <= CanadianWordReader::kFraction) numbers = true;
    std::string digits;
    if (kind == CanadianWordReader::kOrdinal) {
      for (char c : words[i])
        if (CanadianText::IsDigit(static_cast<unsigned char>(c))) digits += c;
      out.push_back(digits + (digits == "1" ? "ER" : "E"));
    } else if (kind == CanadianWordReader::kOrdinalWord || kind == CanadianWordReader::kNumberWord) {
      cDictionary* table = kind == CanadianWordReader::kOrdinalWord ? m_pOrdinalWords : m_pNumberWords;
      char column[cDictionary::kEntrySize] = "";
      if (table && table->FindLeadingPhrase(rest.c_str(), nullptr)) table->GetColumn(2, column);
      digits = column;
      if (kind == CanadianWordReader::kOrdinalWord) digits += digits == "1" ? "ER" : "E";
      out.push_back(digits);
    } else {
      out.insert(out.end(), words.begin() + long(i), words.begin() + long(i) + used);
    }
    i += size_t(used > 0 ? used : 1);
  }
  std::string result = CanadianText::JoinWords(out);
  if (result.size() < size) std::strcpy(text, result.c_str());
  return numbers;
}

bool CanadianNames::SameDigitsNearLetters(const char* a, const char* b) {
  std::string digitsA, digitsB, lettersA, lettersB;
  auto split = [](const char* text, std::string& digits, std::string& letters) {
    for (const char* p = text; *p; ++p) {
      unsigned char c = static_cast<unsigned char>(*p);
      if (CanadianText::IsDigit(c)) digits += char(c);
      else if (CanadianText::IsLetter(c) || c >= 0xC0) letters += char(c);
    }
  };
  split(a, digitsA, lettersA);
  split(b, digitsB, lettersB);
  if (digitsA != digitsB) return false;
  if (lettersA.size() <= 3 && lettersB.size() <= 3) return false;
  return proclib::StrIsNearMatch(lettersA.c_str(), lettersB.c_str(), 1);
}

int CanadianNames::CompareNumberedNames(const char* a, const char* b) {
  char x[256], y[256];
  CanadianText::CopyCut(x, sizeof x, a);
  CanadianText::CopyCut(y, sizeof y, b);
  if (!NumbersToDigits(x, sizeof x) || !NumbersToDigits(y, sizeof y)) return 0;
  if (std::strcmp(x, y) == 0) return 1;
  size_t lengthX = std::strlen(x), lengthY = std::strlen(y);
  std::string digits;
  for (const char* p = x; *p; ++p)
    if (CanadianText::IsDigit(static_cast<unsigned char>(*p))) digits += *p;
  return (lengthX == lengthY + 1 || lengthX == lengthY + 2) && digits == y ? 2 : 0;
}

std::string CanadianNames::CompactKey(const std::string& name, bool standardize) {
  char text[256];
  CanadianText::CopyCut(text, sizeof text, (standardize ? m_words.Standardize(name, 3) : name).c_str());
  NormalizeStreetName(text, nullptr, true);
  std::string key;
  for (const char* p = text; *p; ++p)
    if (CanadianText::IsDigit(static_cast<unsigned char>(*p)) || CanadianText::IsLetter(static_cast<unsigned char>(*p)))
      key += *p;
  return key;
}

int CanadianNames::CompareNameAndType(const char* name, const char* type, const char* recordName,
                                      const char* recordType) {
  char t[16], rt[16];
  CanadianText::CopyCut(t, sizeof t, type);
  CanadianText::CopyCut(rt, sizeof rt, recordType);
  EnglishTypeSpelling(t);
  EnglishTypeSpelling(rt);
  std::string n = name, rn = recordName;
  std::string recordKey = CompactKey(rn, true), nameKey = CompactKey(n, true);
  if (t[0] && (CompactKey(n + " " + t, true) == recordKey || CompactKey(std::string(t) + " " + n, true) == recordKey))
    return rt[0] ? 1 : 2;
  if (rt[0] && (CompactKey(rn + " " + rt, true) == nameKey || CompactKey(std::string(rt) + " " + rn, true) == nameKey))
    return t[0] ? 1 : 2;
  std::vector<std::string> nameWords = CanadianText::SplitBlanks(n), recordWords = CanadianText::SplitBlanks(rn);
  if (std::strcmp(t, rt) == 0) {
    if (nameWords.size() > 1 && m_words.ClassOf(nameWords.back()) == 'S' &&
        CompactKey(CanadianText::JoinWords(nameWords, 0, nameWords.size() - 1), true) == recordKey)
      return 3;
    if (recordWords.size() > 1 && m_words.ClassOf(recordWords.back()) == 'S' &&
        CompactKey(CanadianText::JoinWords(recordWords, 0, recordWords.size() - 1), true) == nameKey)
      return 3;
  }
  if (!t[0] && rt[0] && nameWords.size() > 1 && m_pDictionary &&
      CanadianText::JoinWords(nameWords, 0, nameWords.size() - 1) == rn) {
    const std::string& last = nameWords.back();
    for (int row = 0; row < m_pDictionary->GetRowCount(); ++row) {
      const char* key = m_pDictionary->GetKey(row);
      if (key[0] != last[0] || !proclib::StrIsNearMatch(last.c_str(), key, 0)) continue;
      m_pDictionary->SetCurrentRow(row);
      char standard[cDictionary::kEntrySize];
      std::string english = CanadianText::UpperCased(m_pDictionary->GetColumn(3, standard));
      if (english.size() < sizeof t) {
        char spelled[16];
        CanadianText::CopyCut(spelled, sizeof spelled, english.c_str());
        EnglishTypeSpelling(spelled);
        if (std::strcmp(spelled, rt) == 0) return 4;
      }
    }
  }
  return 0;
}

int CanadianNames::CompareNameAndDirection(const char* name, const char* type, const char* direction,
                                           const char* recordName, const char* recordType,
                                           const char* recordDirection) {
  std::string n = name, t = type, d = direction, rn = recordName, rt = recordType, rd = recordDirection;
  auto matches = [this](const std::vector<std::string>& texts, const std::string& key) {
    for (const std::string& text : texts)
      if (CompactKey(text, false) == key) return true;
    return false;
  };
  if (!d.empty()) {
    std::vector<std::string> texts = {n + " " + d, d + " " + n};
    if (!t.empty()) texts.insert(texts.end(), {n + " " + t + " " + d, d + " " + n + " " + t});
    if (matches(texts, CompactKey(rn, false))) return rd.empty() ? 2 : 1;
  }
  if (!rd.empty()) {
    std::vector<std::string> texts = {rn + " " + rd, rd + " " + rn};
    if (!rt.empty()) texts.insert(texts.end(), {rn + " " + rt + " " + rd, rd + " " + rn + " " + rt});
    if (matches(texts, CompactKey(n, false))) return d.empty() ? 2 : 1;
  }
  return 0;
}

bool CanadianNames::InstallationNamesSimilar(const char* a, const char* b) {
  auto key = [](const char* text) {
    char buffer[256];
    CanadianText::CopyCut(buffer, sizeof buffer, text);
    DirectionWordsToLetters(buffer);
    std::string out;
    for (const char* p = buffer; *p; ++p)
      if (CanadianText::IsDigit(static_cast<unsigned char>(*p)) || CanadianText::IsLetter(static_cast<unsigned char>(*p)))
        out += *p;
    return out;
  };
  std::string x = key(a), y = key(b);
  return x == y || proclib::StrIsNearMatch(x.c_str(), y.c_str(), 1);
}
