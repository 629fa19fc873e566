// CanadianNames (see CanadianNames.h).
#include "CanadianNames.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CanadianText.h"
#include "CanadianWordReader.h"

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
