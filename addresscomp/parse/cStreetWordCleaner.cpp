// cStreetWordCleaner: the street line's words made ready for the patterns (see
// cStreetWordCleaner.h). Every edit goes through the word list over the work line and is made
// only when the line stays within its buffer.
#include "cStreetWordCleaner.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "FieldText.h"
#include "NumberWords.h"
#include "cWordList.h"

using proclib::cWordList;

namespace {

const int kMaxLineLength = StreetPartNames::kBufferSize - 1;

std::string wordAt(const cWordList& words, int n) {
  if (n < 1 || n > words.GetCount()) return std::string();
  return std::string(words.GetWordText(n), size_t(words.GetWordLength(n)));
}

// Word n in the line, valid until the next edit of the line.
std::string_view wordView(const cWordList& words, int n) {
  if (n < 1 || n > words.GetCount()) return std::string_view();
  return std::string_view(words.GetWordText(n), size_t(words.GetWordLength(n)));
}

bool isDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

bool isLetters(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

bool hasDigit(std::string_view s) { return s.find_first_of("0123456789") != std::string_view::npos; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDirectionLetter(std::string_view s) { return s.size() == 1 && std::strchr("NSEW", s[0]); }

// The fraction test of NumberWords.h on a word that need not end at a NUL.
bool isFraction(std::string_view text) {
  size_t slash = text.find('/');
  if (text.empty() || slash == std::string_view::npos) return false;
  for (size_t i = 0; i < slash; ++i)
    if (text[i] < '1' || text[i] > '8') return false;
  if (slash + 1 >= text.size() || text[slash + 1] < '1' || text[slash + 1] > '8') return false;
  if (text.find('/', slash + 1) != std::string_view::npos) return false;
  return text.back() != '/';
}

bool perpendicular(char a, char b) {
  bool aNS = a == 'N' || a == 'S', aEW = a == 'E' || a == 'W';
  bool bNS = b == 'N' || b == 'S', bEW = b == 'E' || b == 'W';
  return (aNS && bEW) || (aEW && bNS);
}

struct PhraseRule {
  const char* key;
  const char* replacement;
};
const PhraseRule kPhraseRules[] = {
    {"-#", "#"},    {"* RT", "STAR RTE"}, {"* RTE", "STAR RTE"}, {"* ROUTE", "STAR RTE"}, {"F M", "FM"},
    {"F-M", "FM"},  {"G D", "GD"},        {"G-D", "GD"},         {"H C", "HC"},           {"H-C", "HC"},
    {"I H", "IH"},  {"I-H", "IH"},        {"M S", "MS"},         {"P M B", "PMB"},        {"P O B", "POB"},
    {"P O", "PO"},  {"R F D", "RFD"},     {"R R", "RR"},         {"U S A", "USA"},        {"U S", "US"},
    {"U.S.", "US"}};

// For each first character, the phrase rules whose key may begin there, one bit per rule in
// table order (a rule of an empty key under every character).
struct PhraseRuleIndex {
  static_assert(sizeof kPhraseRules / sizeof kPhraseRules[0] <= 32, "one bit per phrase rule");
  uint32_t byFirst[256] = {};
  PhraseRuleIndex() {
    int bit = 0;
    for (const PhraseRule& rule : kPhraseRules) {
      for (int c = 0; c < 256; ++c)
        if (!rule.key[0] || (unsigned char)rule.key[0] == c) byFirst[c] |= uint32_t(1) << bit;
      ++bit;
    }
  }
};
const PhraseRuleIndex kPhraseRuleIndex;

const char* const kCareOfStarts[] = {"ATTN", "ATTENTION", "CARE OF", "C/O", "C/0", "C-O", "C-0", "C\\O", "C\\0", "CO:"};
const char* const kSplitPrefixes[] = {"APT", "LOT", "POBOX", "BOX", "RFD", "ROUTE", "RR", "RT", "RTE"};

char classLetter(int type) {
  switch (type & 0x1FFF) {
    case 0x1: return 'X';
    case 0x2: return 'D';
    case 0x8: return 'S';
    case 0x10: return 'B';
    case 0x20: return 'C';
    case 0x40: return 'F';
    case 0x80: return 'G';
    case 0x100: return 'L';
    case 0x200: return '1';
    case 0x400: return '2';
    case 0x1000: return 'P';
    // Unknown words, literal names, and any combination no letter stands for.
    default: return '?';
  }
}

}  // namespace

cStreetWordCleaner::cStreetWordCleaner(cStreetReading& reading)
    : m_reading(reading), m_pDictionary(nullptr), m_pPreParse(nullptr), m_nUrbanizationWordCount(0) {}

void cStreetWordCleaner::Bind(cDictionary* dictionary, cDictionary* preParse) {
  m_pDictionary = dictionary;
  m_pPreParse = preParse;
}

bool cStreetWordCleaner::EditSplit(cWordList& words, int n, int position) {
  if (int(std::strlen(words.GetLine())) + 1 > kMaxLineLength) return false;
  words.SplitWord(n, position);
  assert(int(std::strlen(words.GetLine())) <= kMaxLineLength);
  return true;
}

bool cStreetWordCleaner::EditReplace(cWordList& words, int n, const char* text, int count) {
  if (n < 1 || count < 1 || n + count - 1 > words.GetCount()) return false;
  int start = int(words.GetWordText(n) - words.GetLine());
  int end = int(words.GetWordText(n + count - 1) - words.GetLine()) + words.GetWordLength(n + count - 1);
  int length = int(std::strlen(words.GetLine())) - (end - start) + int(std::strlen(text));
  if (length > kMaxLineLength) return false;
  words.ReplaceWords(n, text, count);
  assert(int(std::strlen(words.GetLine())) <= kMaxLineLength);
  return true;
}

void cStreetWordCleaner::EditJoin(cWordList& words, int n) { words.JoinNext(n); }
void cStreetWordCleaner::EditRemove(cWordList& words, int n, int count) { words.RemoveWords(n, count); }

bool cStreetWordCleaner::PrepareWords(cWordList& words) {
  const char* line = words.GetLine();
  for (const char* start : kCareOfStarts)
    if (std::strncmp(line, start, std::strlen(start)) == 0) return false;

  for (int i = 1; i <= words.GetCount();) {
    std::string w = wordAt(words, i);
    if (m_reading.m_bPuertoRico) {
      const char* text = words.GetWordText(i);
      if ((w == "C/" || (w == "C" && text[1] == '.')) && wordView(words, i - 1) != "H") {
        // "C/" and "C." alike: the period is no part of the word, so the street type replaces
        // the letter alone.
        EditReplace(words, i, "CALLE", 1);
        w = wordAt(words, i);
      } else if (w == "STA") {
        EditReplace(words, i, "SANTA", 1);
        w = wordAt(words, i);
      }
    }
    if (words.GetCount() == 2 && i == 1 &&
        ((std::strncmp(line, "BX", 2) == 0 && (line[2] == ' ' || !line[2])) ||
         (std::strncmp(line, "BIN", 3) == 0 && (line[3] == ' ' || !line[3])))) {
      EditReplace(words, 1, "PO BOX", 1);
      w = wordAt(words, i);
    }
    const char* from = words.GetWordText(i);
    for (uint32_t rules = kPhraseRuleIndex.byFirst[(unsigned char)from[0]]; rules; rules &= rules - 1) {
      const PhraseRule& rule = kPhraseRules[__builtin_ctz(rules)];
      size_t keyLength = std::strlen(rule.key);
      if (std::strncmp(from, rule.key, keyLength) != 0 || (from[keyLength] != ' ' && from[keyLength] != '\0')) continue;
      EditReplace(words, i, rule.replacement, WordCountOf(rule.key));
      w = wordAt(words, i);
      break;
    }
    if (w.size() == 1 && (w == "*" || w == "'")) {
      EditRemove(words, i, 1);
      continue;
    }
    if (w.size() > 1 && w.find('*') != std::string::npos) {
      std::string split = w;
      for (char& c : split)
        if (c == '*') c = ' ';
      EditReplace(words, i, split.c_str(), 1);
    } else if (w.size() > 1 && w[0] == 'O' && w[1] == '\'') {
      std::string joined;
      for (char c : w)
        if (c != '\'') joined += c;
      if (EditReplace(words, i, joined.c_str(), 1)) continue;
    } else if (w.find('\'') != std::string::npos) {
      std::string split = w;
      for (char& c : split)
        if (c == '\'') c = ' ';
      EditReplace(words, i, split.c_str(), 1);
    } else if (!w.empty()) {
      static const struct {
        char glyph;
        const char* text;
      } kFractions[] = {{'\xBC', "1/4"}, {'\xBD', "1/2"}, {'\xBE', "3/4"}};
      for (const auto& fraction : kFractions) {
        if (w.back() != fraction.glyph) continue;
        std::string written = w.size() == 1 ? std::string(fraction.text) : w.substr(0, w.size() - 1) + " " + fraction.text;
        EditReplace(words, i, written.c_str(), 1);
        break;
      }
    }
    ++i;
  }

  JoinGridAddress(words);

  for (int d = 1; d <= words.GetCount();) {
    std::string w = wordAt(words, d);
    std::string_view prev = wordView(words, d - 1), next = wordView(words, d + 1);
    bool hasNext = d + 1 <= words.GetCount();
    auto joinOption30 = [&]() {
      m_reading.MakeApplicable(30);
      if (m_reading.InForce(30)) EditJoin(words, d - 1);
    };
    bool prevDigitsHyphens =
        !prev.empty() && hasDigit(prev) && prev.find_first_not_of("0123456789-") == std::string_view::npos;
    if ((w == "ND" || w == "TH") && isDigits(prev)) {
      joinOption30();
    } else if (w.size() == 1 && isLetter(w[0]) && !isDirectionLetter(w) && prevDigitsHyphens) {
      if (!(m_reading.m_bPuertoRico && (!hasNext || isDigits(next)))) joinOption30();
    } else if (w.size() == 2 && isLetters(w) && isDigits(prev) && hasNext && !isDigits(next) && w != "PO" &&
               !m_pDictionary->HasWord(w.data(), 2, 0x2 | 0x4)) {
      joinOption30();
    } else if (isDigits(w) && d > 1 && isLetters(prev) && prev.size() <= 2) {
      if (d == 2) {
        if (!m_pDictionary->HasWord(prev.data(), int(prev.size()))) {
          EditJoin(words, d - 1);
        } else {
          joinOption30();
        }
      } else if (!(next == "TH" || (!m_reading.m_bPuertoRico && m_pDictionary->HasWord(prev.data(), int(prev.size()), 0x4 | 0x8 | 0x20 | 0x40 | 0x80)))) {
        joinOption30();
      }
    } else if (w.find('#') != std::string::npos) {
      if (w.size() >= 2 && w[0] == '#') {
        if (d > 1 || (words.GetCount() > 2 && hasDigit(next))) EditSplit(words, d, 2);
        else EditReplace(words, d, w.substr(1).c_str(), 1);
      } else if (w == "#" && d == 1) {
        if (!(words.GetCount() >= 4 && hasDigit(wordAt(words, 3)))) {
          EditRemove(words, d, 1);
          continue;
        }
      } else if (w.size() > 1 && w.back() == '#') {
        EditSplit(words, d, int(w.size()));
      } else if (w.size() > 2 && w.find('#') != std::string::npos) {
        EditSplit(words, d, int(w.find('#')) + 1);
      }
    } else if (w.find('-') != std::string::npos) {
      size_t hyphen = w.find('-');
      if (hyphen == 0 || hyphen == w.size() - 1) {
        std::string shorter = w;
        shorter.erase(hyphen, 1);
        if (shorter.empty()) EditRemove(words, d, 1);
        else EditReplace(words, d, shorter.c_str(), 1);
        continue;
      }
      std::string left = w.substr(0, hyphen), right = w.substr(hyphen + 1);
      std::string blanked = left + " " + right, together = left + right;
      int rightWords = 0;
      const number_words::NumberWord* leftCardinal = number_words::FindCardinal(left.data(), int(left.size()));
      if (m_pDictionary->HasWord(left.data(), int(left.size())) || m_pDictionary->HasWord(right.data(), int(right.size()))) {
        m_reading.MakeApplicable(24);
        if (m_reading.InForce(24)) EditReplace(words, d, blanked.c_str(), 1);
      } else if ((isDigits(left) && isLetters(right) && right.size() <= 2) ||
                 (isLetters(left) && left.size() <= 2 && isDigits(right))) {
        m_reading.MakeApplicable(30);
        if (m_reading.InForce(30)) EditReplace(words, d, together.c_str(), 1);
      } else if (isDigits(left) && isLetters(right)) {
        m_reading.MakeApplicable(30);
        if (m_reading.InForce(30)) EditReplace(words, d, blanked.c_str(), 1);
      } else if (leftCardinal && leftCardinal->value >= 20 && leftCardinal->value % 10 == 0 &&
                 (number_words::FindCardinal(right.data(), int(right.size())) ||
                  number_words::FindOrdinal(right.data(), int(right.size())))) {
        EditReplace(words, d, together.c_str(), 1);
      } else if (isLetters(left) && isLetters(right)) {
        m_reading.MakeApplicable(30);
        if (m_reading.InForce(30)) EditReplace(words, d, blanked.c_str(), 1);
      } else if (isDigits(left) && ((right.find('/') != std::string::npos &&
                                     right.find_first_not_of("0123456789/") == std::string::npos) ||
                                    GetNumberKind(right.c_str(), &rightWords) == 2)) {
        EditReplace(words, d, blanked.c_str(), 1);
      }
    } else if (w.find('/') != std::string::npos) {
      size_t slash = w.find('/');
      if (w.find_first_not_of("0123456789/") == std::string::npos && slash >= 2) {
        std::string after = w.substr(slash + 1);
        int n = w[slash - 1] - '0';
        bool split = false;
        if (w.size() > 3 && after.size() == 1) {
          int denominator = after[0] - '0';
          split = (denominator == 2 && n == 1) || (denominator == 3 && n >= 1 && n <= 2) ||
                  (denominator == 4 && n >= 1 && n <= 3) || (denominator == 8 && n >= 1 && n <= 7);
        } else if (w.size() > 4 && after.size() == 2) {
          int before = w[slash - 2] - '0';
          split = n >= 1 && n <= 9 && (after == "10" || (after == "16" && !(before == 1 && n <= 5)));
        }
        if (split) EditSplit(words, d, int(slash));
      } else {
        std::string left = w.substr(0, slash), right = w.substr(slash + 1);
        if ((isLetters(left) && isLetters(right)) || (isLetters(left) && isDigits(right)) ||
            (isDigits(left) && isLetters(right))) {
          std::string blanked = left + " " + right;
          EditReplace(words, d, blanked.c_str(), 1);
        }
      }
    } else if (isDigit(w[0]) && !isDigits(w)) {
      size_t firstOther = w.find_first_not_of("0123456789");
      if (isLetters(w.substr(firstOther))) {
        int ignored = 0;
        bool ordinal = GetNumberKind(w.c_str(), &ignored) == 2 && w.size() - firstOther <= 2;
        if (!ordinal) {
          m_reading.MakeApplicable(31);
          if (m_reading.InForce(31)) {
            std::string head = w.substr(0, firstOther + 2);
            bool ordinalHead = w.size() > firstOther + 2 && GetNumberKind(head.c_str(), &ignored) == 2;
            EditSplit(words, d, int(ordinalHead ? firstOther + 2 : firstOther) + 1);
          }
        }
      }
    } else if (isLetter(w[0]) && hasDigit(w)) {
      bool done = false;
      if (w[0] == 'I' && w.size() > 1 && isDigit(w[1]) && d > 1 && hasDigit(prev)) {
        EditSplit(words, d, 2);
        done = true;
      }
      for (const char* prefix : kSplitPrefixes) {
        size_t length = std::strlen(prefix);
        if (done) break;
        if (w.size() > length && w.compare(0, length, prefix) == 0 && isDigit(w[length])) {
          EditSplit(words, d, int(length) + 1);
          done = true;
        }
      }
      size_t letters = 0;
      while (letters < w.size() && isLetter(w[letters])) ++letters;
      if (!done && isDigits(w.substr(letters)) && (letters > 1 || w[0] == 'C')) {
        m_reading.MakeApplicable(31);
        if (m_reading.InForce(31)) EditSplit(words, d, int(letters) + 1);
      }
    }
    ++d;
  }

  for (int i = 1; i <= words.GetCount(); ++i) {
    std::string_view w = wordView(words, i);
    if (w == "AND" || w == "+") EditReplace(words, i, "&", 1);
  }
  for (int i = 2; i <= words.GetCount();) {
    std::string_view w = wordView(words, i);
    if (w == wordView(words, i - 1) && !w.empty() && !isDigit(w[0])) {
      m_reading.MakeApplicable(13);
      if (m_reading.InForce(13)) {
        EditRemove(words, i, 1);
        continue;
      }
    }
    ++i;
  }
  return true;
}

bool cStreetWordCleaner::JoinGridAddress(cWordList& words) {
  std::string w1 = wordAt(words, 1), w2 = wordAt(words, 2), w3 = wordAt(words, 3), w4 = wordAt(words, 4);
  auto join = [&](int times) {
    for (int i = 0; i < times; ++i) EditJoin(words, 1);
    return true;
  };
  if (isDirectionLetter(w1) && isDigits(w2) && w3.size() == 1 && isLetter(w3[0]) && isDigits(w4) &&
      perpendicular(w1[0], w3[0]))
    return join(3);
  if (isDirectionLetter(w1) && isDigits(w2) && w3.size() > 1 && isDigits(w3.substr(1)) && perpendicular(w1[0], w3[0]))
    return join(2);
  if (w1.size() > 1 && isDirectionLetter(w1.substr(0, 1)) && isDigits(w1.substr(1))) {
    if (w2.size() == 1 && isLetter(w2[0]) && isDigits(w3) && perpendicular(w1[0], w2[0])) return join(2);
    if (w2.size() > 1 && isDigits(w2.substr(1)) && perpendicular(w1[0], w2[0])) return join(1);
  }
  return false;
}

int cStreetWordCleaner::PreparePuertoRicoWords(cWordList& words) {
  for (int i = 1; i + 3 <= words.GetCount(); ++i) {
    std::string w = wordAt(words, i);
    if (w != "BLQ" && w != "BLOQUE") continue;
    int ignored = 0;
    std::string block = wordAt(words, i + 1), sign = wordAt(words, i + 2), house = wordAt(words, i + 3);
    if (GetNumberKind(block.c_str(), &ignored) == 0 || (sign != "#" && sign != "CASA") ||
        GetNumberKind(house.c_str(), &ignored) == 0)
      continue;
    std::string joined = w + " " + block + "-" + house;
    EditReplace(words, i, joined.c_str(), 4);
  }

  m_reading.m_bUrbanizationFromLine = 0;
  if (!m_reading.InForce(23)) return 0;
  int count = words.GetCount();
  if (m_reading.m_nRepeatCounter == 0) {
    int k = 1;
    int wordCount = 0;
    for (;;) {
      if (k >= count - 2 || k >= 5) {
        wordCount = k;
        break;
      }
      std::string candidate = wordAt(words, count - k + 1);
      bool stop = (k != 1 && hasDigit(candidate)) ||
                  (k == 1 && hasDigit(candidate) && m_pDictionary->HasWord(words.GetWordText(count - 1), words.GetWordLength(count - 1))) ||
                  m_pDictionary->HasWord(candidate.data(), int(candidate.size()), 0x2 | 0x20 | 0x40 | 0x80);
      if (stop) {
        wordCount = k - 1;
        break;
      }
      ++k;
    }
    if (count <= 2) wordCount = 0;
    m_nUrbanizationWordCount = wordCount;
  }
  int total = m_nUrbanizationWordCount;
  if (total <= 0) {
    m_reading.MakeInapplicable(23);
    return 0;
  }
  int n = m_reading.m_nRepeatCounter == 0 ? 1 : total - m_reading.m_nRepeatCounter + 1;
  if (n > total || n > count) return 0;
  std::string urbanization;
  for (int i = count - n + 1; i <= count; ++i) urbanization += (urbanization.empty() ? "" : " ") + wordAt(words, i);
  std::snprintf(m_reading.m_szParts[kUrbanization], kBufferSize, "%s", urbanization.c_str());
  EditRemove(words, count - n + 1, n);
  m_reading.m_bUrbanizationFromLine = 1;
  return total - n;
}

void cStreetWordCleaner::CleanPunctuation(char* line) {
  std::string out;
  for (size_t i = 0; line[i]; ++i) {
    char c = line[i], next = line[i + 1];
    if (c == '.') {
      bool betweenDigits = isDigit(next) && (i == 0 || isDigit(line[i - 1]));
      if (betweenDigits || m_reading.InForce(0)) {
        out += c;
      } else if (next && next != ' ') {
        m_reading.MakeApplicable(0);
        out += ' ';
      }
      continue;
    }
    if (c == ',') {
      if (next && next != ' ') out += ' ';
      continue;
    }
    out += c;
  }
  // Blanks left at the ends by removed marks go too.
  while (!out.empty() && out.back() == ' ') out.pop_back();
  CopyCut(line, kBufferSize, out.c_str());
}

int cStreetWordCleaner::GetNumberKind(const char* text, int* wordCount) {
  if (wordCount) *wordCount = 1;
  if (!text) return 0;
  size_t firstLength = std::strcspn(text, " ,");
  if (isLetter(text[0])) {
    // Most words of a line: no digit rule can hold for a word that begins with a letter.
    int length = int(firstLength);
    if (number_words::FindCardinal(text, length)) return 3;
    if (number_words::FindOrdinal(text, length)) return 4;
    for (int i = 1; i < length; ++i)
      if (isDigit(text[i])) return 5;
    if (length == 1 && !std::strchr("NSEW", text[0])) {
      m_reading.MakeApplicable(32);
      if (m_reading.InForce(32)) return 5;
    }
    return 0;
  }
  std::string_view first(text, firstLength), second;
  if (text[firstLength]) {
    const char* rest = text + firstLength + 1;
    second = std::string_view(rest, std::strcspn(rest, " ,"));
  }
  if (first.empty()) return 0;
  if (isDigits(first) && !second.empty() && isFraction(second)) {
    if (wordCount) *wordCount = 2;
    return 6;
  }
  if (isFraction(first)) return 6;
  bool onlyDigitsPeriods = first.find_first_not_of("0123456789.") == std::string_view::npos;
  if (onlyDigitsPeriods && first.size() >= 2 && first.find('.') != std::string_view::npos && hasDigit(first)) return 8;
  bool onlyDigitsHyphens = first.find_first_not_of("0123456789-") == std::string_view::npos;
  if (onlyDigitsHyphens && first.size() >= 3 && first.find('-') != std::string_view::npos && first.front() != '-' &&
      first.back() != '-')
    return 7;
  if (isDigits(first)) return 1;
  if (isDigit(first[0])) {
    size_t n = first.size();
    auto endsWith = [&](const char* end) {
      size_t length = std::strlen(end);
      return n >= length && first.compare(n - length, length, end) == 0;
    };
    if (n >= 3 && (endsWith("ST") || endsWith("ND") || endsWith("RD") || endsWith("TH") || endsWith("RST"))) return 2;
    return 5;
  }
  return 0;
}

bool cStreetWordCleaner::IsSplitKey(const char* text, int length) {
  if (length <= 0 || length >= kBufferSize) return false;
  std::string key(text, size_t(length));
  if (!m_pDictionary->FindExact(key.c_str(), length)) return false;
  char standard[cDictionary::kEntrySize], shortForm[cDictionary::kEntrySize];
  m_pDictionary->GetColumn(2, standard);
  m_pDictionary->GetColumn(3, shortForm);
  return (!std::strchr(standard, ' ') && key == standard) || key == shortForm;
}

int cStreetWordCleaner::FindLeadingWordSplit(const char* word, int length) {
  if (length <= 5) return 0;
  for (int k = length - 3; k >= 4; --k)
    if (IsSplitKey(word, k)) return k;
  return 0;
}

int cStreetWordCleaner::FindTrailingWordSplit(const char* word, int length) {
  if (length < 6) return length > 1 && IsSplitKey(word + 1, length - 1) ? 1 : 0;
  for (int k = 3; k <= length - 3; ++k)
    if (IsSplitKey(word + k, length - k)) return k;
  return 0;
}

int cStreetWordCleaner::FindDesignatorSplit(const char* word, int length) {
  if (length <= 2) return 0;
  for (int k = length - 2; k >= 2; --k)
    if (m_pDictionary->HasWord(word, k, 0x2 | 0x8) && m_pDictionary->HasWord(word + k, length - k, 0x20 | 0x40 | 0x80 | 0x100))
      return k;
  return 0;
}

bool cStreetWordCleaner::FindPreParseReplacement(cWordList& words, int a, int* wordCount) {
  int phraseWords = 0;
  if (!m_pPreParse->FindPhrase(words, a, &phraseWords) || phraseWords < 1) return false;
  uint32_t flags = m_pPreParse->GetColumnHex(3);
  char replacement[cDictionary::kEntrySize];
  m_pPreParse->GetColumn(2, replacement);
  if ((flags & 1) && a != 1) return false;
  if ((flags & 4) && m_reading.m_bPuertoRico) return false;
  if (flags & 2)
    for (int i = 1; i <= words.GetCount(); ++i)
      if (m_pDictionary->HasWord(words.GetWordText(i), words.GetWordLength(i), 0x8)) return false;
  const char* from = words.GetWordText(a);
  size_t length = std::strlen(replacement);
  if (std::strncmp(from, replacement, length) == 0 && (from[length] == ' ' || from[length] == '\0')) return false;
  if (int(std::strlen(words.GetLine()) + length) - words.GetWordLength(a) > kMaxLineLength - 1) return false;
  if (wordCount) *wordCount = phraseWords;
  return true;
}

void cStreetWordCleaner::ClassifyWords(cWordList& words, char* classes, int* counts, uint64_t* lineFlags,
                                     uint64_t* lineMask) {
  std::memset(classes, 0, kMaxClasses + 1);
  std::memset(counts, 0, sizeof(int) * kMaxClasses);
  *lineFlags = 0;
  int classCount = 0;
  int pendingRouteWords = 0;
  int lastReplaced = 0, lastSplit = 0;
  bool suffixClassified = false;
  WordEntry* table = m_reading.m_parsed[0].m_words;
  for (int a = 1; a <= words.GetCount() && classCount < kMaxClasses && a <= cParsedLine::kMaxWords;) {
    const char* text = words.GetWordText(a);
    int length = words.GetWordLength(a);
    int covered = 1;
    int kind = GetNumberKind(text, &covered);
    int type = 0;

    int phraseWords = 0;
    if (FindPreParseReplacement(words, a, &phraseWords)) {
      m_reading.MakeApplicable(35);
      if (m_reading.InForce(35) && a > lastReplaced) {
        char replacement[cDictionary::kEntrySize];
        m_pPreParse->GetColumn(2, replacement);
        if (EditReplace(words, a, replacement, phraseWords)) {
          lastReplaced = a + WordCountOf(replacement) - 1;
          continue;
        }
      }
    }
    char previous = classCount > 0 ? classes[classCount - 1] : '\0';
    std::string next = wordAt(words, a + 1);
    int nextWords = 0;
    int nextKind = next.empty() ? 0 : GetNumberKind(next.c_str(), &nextWords);
    std::string word(text, size_t(length));
    if (kind != 0) {
      type = kind == 2 || kind == 4 ? 0x400 : 0x200;
      covered = kind == 6 && covered == 2 ? 2 : 1;
      if ((kind == 1 || kind == 3 || kind == 5 || kind == 6 || kind == 7) && pendingRouteWords > 0)
        *lineFlags |= 0x20000000ULL;
    } else if ((word == "NO" || word == "NUM" || word == "LT") &&
               (nextKind == 1 || nextKind == 5 || nextKind == 6 || nextKind == 7 || nextKind == 8)) {
      type = 0x100;
    } else if (m_pDictionary->FindPhrase(words, a, &phraseWords) && phraseWords > 0) {
      covered = phraseWords;
      uint64_t classFlags = m_pDictionary->GetColumnFlags(4);
      *lineMask |= m_pDictionary->GetColumnFlags(5);
      type = int(classFlags & 0xFFFFFFFF);
      if (type == 0x18) {
        type = classCount == 0 || previous == 'B' ? 0x10 : 0x8;
      } else if (type == 0x88) {
        bool twoAfterUnit = classCount >= 2 && (classes[classCount - 2] == 'C' || classes[classCount - 2] == 'P');
        type = suffixClassified || classCount == 0 || previous == 'G' || previous == 'D' || twoAfterUnit ? 0x80 : 0x8;
      }
      if (type & 0x4) {
        pendingRouteWords += phraseWords + 1;
        type = (type & ~0x4) | kRouteWord;
      } else if (pendingRouteWords > 0) {
        --pendingRouteWords;
      }
      char standard[cDictionary::kEntrySize], shortForm[cDictionary::kEntrySize], written[cDictionary::kEntrySize];
      m_pDictionary->GetColumn(2, standard);
      m_pDictionary->GetColumn(3, shortForm);
      std::string phrase;
      for (int i = 0; i < phraseWords; ++i) phrase += (i ? " " : "") + wordAt(words, a + i);
      CopyCut(written, sizeof written, phrase.c_str());
      if (std::strcmp(standard, written) != 0 || WordCountOf(standard) != phraseWords) type |= 0x4000;
      if (std::strcmp(shortForm, written) != 0 || WordCountOf(shortForm) != phraseWords) type |= 0x8000;
    } else if (a > lastSplit) {
      int leading = FindLeadingWordSplit(text, length);
      int trailing = FindTrailingWordSplit(text, length);
      int designator = FindDesignatorSplit(text, length);
      if (leading) m_reading.MakeApplicable(27);
      if (trailing) m_reading.MakeApplicable(28);
      if (designator) m_reading.MakeApplicable(29);
      int at = leading && m_reading.InForce(27) ? leading : trailing && m_reading.InForce(28) ? trailing : designator && m_reading.InForce(29) ? designator : 0;
      if (at && EditSplit(words, a, at + 1)) {
        lastSplit = a + 1;
        continue;
      }
    }
    covered = std::min(covered, std::min(words.GetCount() - a + 1, cParsedLine::kMaxWords - a + 1));
    for (int i = 0; i < covered; ++i) {
      WordEntry& entry = table[a - 1 + i];
      entry.offset = int(words.GetWordText(a + i) - words.GetLine());
      entry.length = words.GetWordLength(a + i);
      entry.attributeA = type;
      entry.attributeB = kind;
    }
    char letter = classLetter(type);
    if ((type & 0x1FFF) == 0x8) suffixClassified = true;
    if (classCount > 0 && letter == classes[classCount - 1] && letter != '1' && letter != '2') {
      counts[classCount - 1] += covered;
    } else {
      classes[classCount] = letter;
      counts[classCount] = covered;
      ++classCount;
    }
    a += covered;
  }
  classes[classCount] = '\0';
}
