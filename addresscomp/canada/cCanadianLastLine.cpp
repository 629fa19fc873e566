// cCanadianLastLine (see cCanadianLastLine.h).
#include "cCanadianLastLine.h"

#include <cstring>
#include <string>
#include <vector>

#include "CanadianParserTables.h"
#include "CanadianText.h"

using CanadianText::CopyCut;
using CanadianText::IsDigit;
using CanadianText::IsLetter;

namespace {

const char kProvinceCodes[] = "ABBCMBNBNLNSNTNUONPEQCSKYT";
const char kStateCodes[] =
    "AAABAEAKALAPARAZBCCACOCTDCDEFLGAGUHIIAIDILINKSKYLALBLIMAMBMDMEMIMNMOMSMTNBNCNDNENLNHNJNMNSNTNVNY"
    "OHOKONORPAPEPQPRQBQCRISCSDSKTNTXUTVAVIVTWAWIWVWYYT";
static_assert(sizeof kStateCodes == 73 * 2 + 1, "73 state and province codes");
// Parse drops a character missing from this list. Each piece ends after its last hex escape
// because a following a or 1 is a hex digit and would be read as part of that escape.
const char kKeptCharacters[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC0\xC2\xC7\xC8\xC9\xCA\xCB\xCE\xCF\xD4\xD9\xDB\xDC"
    "abcdefghijklmnopqrstuvwxyz\xE0\xE2\xE7\xE8\xE9\xEA\xEB\xEE\xEF\xF4\xF9\xFB\xFC"
    "1234567890&-'./ ";
// Runs parallel to kFoldTo: the byte at position n here becomes the letter at position n there, so
// both must change together. Lower-case accented letters also fold to capitals.
const char kFoldFrom[] = "\xC0\xC2\xC7\xC8\xC9\xCA\xCB\xCE\xCF\xD4\xD9\xDB\xDC\xE0\xE2\xE7\xE8\xE9\xEA\xEB\xEE\xEF\xF4\xF9\xFB\xFC";
const char kFoldTo[] = "AACEEEEIIOUUUAACEEEEIIOUUU";

// Steps by two so that a match cannot straddle two codes: "ABBC" holds AB and BC, but BB is
// refused.
bool inPairs(const char* list, char a, char b) {
  for (const char* p = list; p[0] && p[1]; p += 2)
    if (p[0] == a && p[1] == b) return true;
  return false;
}

// D of a postal code: a digit, or the letters I and O that writers put for 1 and 0.
bool isCodeDigit(char c) { return IsDigit(static_cast<unsigned char>(c)) || c == 'I' || c == 'O'; }
bool isLetterChar(char c) { return IsLetter(static_cast<unsigned char>(c)); }
bool endsWord(char c) { return c == '\0' || c == ' '; }

}  // namespace

cCanadianLastLine::cCanadianLastLine()
    : m_szLine(), m_szMunicipality(), m_szProvince(), m_szPostalCode(), m_szCountry(), m_bAbbreviatedProvince(0) {}

cCanadianLastLine::~cCanadianLastLine() = default;

int cCanadianLastLine::Initialize(const char* folder) {
  const CanadianLastLineTables* shared = SharedCanadianLastLineTables(folder);
  if (!shared) return 0;
  m_pProvinces = std::make_unique<cDictionary>(shared->provinces);
  m_pCommonCities = std::make_unique<cDictionary>(shared->commonCities);
  Clear();
  return 1;
}

// The input line stays, which Parse relies on: it clears the parts first and reads m_szLine
// afterwards.
void cCanadianLastLine::Clear() {
  m_szMunicipality[0] = m_szProvince[0] = m_szPostalCode[0] = m_szCountry[0] = '\0';
}

// Null counts as empty text. The parts of an earlier Parse stay readable until the next Parse or
// Clear.
void cCanadianLastLine::SetLine(const char* text) { CopyCut(m_szLine, sizeof m_szLine, text ? text : ""); }
void cCanadianLastLine::SetProvince(const char* text) {
  CopyCut(m_szProvince, sizeof m_szProvince, text ? text : "");
}
void cCanadianLastLine::SetPostalCode(const char* text) {
  CopyCut(m_szPostalCode, sizeof m_szPostalCode, text ? text : "");
}

bool cCanadianLastLine::IsPostalCode(const char* w) {
  size_t length = std::strlen(w);
  bool shape = false;
  // Six characters is the closed form, K1A0B1; seven allows one separator that is neither letter
  // nor digit, as in K1A-0B1.
  if (length == 6)
    shape = isLetterChar(w[0]) && isCodeDigit(w[1]) && isLetterChar(w[2]) && isCodeDigit(w[3]) &&
            isLetterChar(w[4]) && isCodeDigit(w[5]);
  else if (length == 7)
    shape = isLetterChar(w[0]) && isCodeDigit(w[1]) && isLetterChar(w[2]) && !isLetterChar(w[3]) &&
            !IsDigit(static_cast<unsigned char>(w[3])) && isCodeDigit(w[4]) && isLetterChar(w[5]) && isCodeDigit(w[6]);
  if (!shape) return false;
  for (const char* p = w; *p; ++p)
    if (IsDigit(static_cast<unsigned char>(*p))) return true;
  return false;
}

bool cCanadianLastLine::IsSplitPostalCode(const char* a, const char* b) {
  return std::strlen(a) == 3 && std::strlen(b) == 3 && isLetterChar(a[0]) && isCodeDigit(a[1]) &&
         isLetterChar(a[2]) && isCodeDigit(b[0]) && isLetterChar(b[1]) && isCodeDigit(b[2]);
}

bool cCanadianLastLine::IsStateCode(const char* text, char* code) {
  char a, b;
  // The tests run left to right and stop at the first failure, so a short text is not read past
  // its terminator. Only the first word has to be the code; the second form accepts it spaced out,
  // as in "O N".
  if (isLetterChar(text[0]) && isLetterChar(text[1]) && endsWord(text[2])) {
    a = text[0], b = text[1];
  } else if (isLetterChar(text[0]) && text[1] == ' ' && isLetterChar(text[2]) && endsWord(text[3])) {
    a = text[0], b = text[2];
  } else {
    return false;
  }
  if (!inPairs(kStateCodes, a, b)) return false;
  if (code) code[0] = a, code[1] = b, code[2] = '\0';
  return true;
}

bool cCanadianLastLine::IsCountryWord(const char* word, bool strict) {
  // CA is also in the state list, so strict mode leaves it there for the province search instead
  // of taking it as the country.
  return std::strcmp(word, "CANADA") == 0 || std::strcmp(word, "CAN") == 0 ||
         (!strict && std::strcmp(word, "CA") == 0);
}

void cCanadianLastLine::FixPostalCodeDigits(char* text) {
  // Covers the second to sixth characters and stops early at the terminator; the first letter is
  // not touched. KIA0BI becomes K1A0B1, while an all-digit code passes unchanged.
  for (size_t i = 1; i < 6 && text[0] && text[i]; ++i) {
    if (text[i] == 'I') text[i] = '1';
    else if (text[i] == 'O') text[i] = '0';
  }
}

// Tries a plain code, then a code spaced or dotted, then the province table. The abbreviation flag
// is reset here and describes the latest call, so read it before calling again. On failure code
// and isNL keep what the caller put there.
bool cCanadianLastLine::FindProvince(const char* text, bool strict, char* code, bool* isNL) {
  m_bAbbreviatedProvince = 0;
  auto found = [&](char a, char b) {
    if (code) code[0] = a, code[1] = b, code[2] = '\0';
    if (isNL) *isNL = a == 'N' && b == 'L';
    return true;
  };
  if (isLetterChar(text[0]) && isLetterChar(text[1]) && endsWord(text[2]) && inPairs(kProvinceCodes, text[0], text[1]))
    return found(text[0], text[1]);
  char work[kTextSize];
  // Periods become blanks, so "O.N." turns into "O N " and matches as ON.
  CopyCut(work, sizeof work, text);
  for (char* p = work; *p; ++p)
    if (*p == '.') *p = ' ';
  if (isLetterChar(work[0]) && work[1] == ' ' && isLetterChar(work[2]) && endsWord(work[3]) &&
      inPairs(kProvinceCodes, work[0], work[2]))
    return found(work[0], work[2]);
  // Starts again from the original text, because the table lookup must see the periods that the
  // previous step blanked.
  CopyCut(work, sizeof work, text);
  CanadianText::Trim(work);
  for (char* p = work; *p; ++p) {
    const char* at = *p ? std::strchr(kFoldFrom, *p) : nullptr;
    if (at) *p = kFoldTo[at - kFoldFrom];
    if (*p == '-') *p = ' ';
  }
  // Without Initialize there is no table, and just the two code forms above can succeed.
  if (!m_pProvinces || !m_pProvinces->FindLeadingPhrase(work, nullptr)) return false;
  char column[kTextSize];
  m_bAbbreviatedProvince = std::strcmp(m_pProvinces->GetColumn(3, column), "X") == 0;
  char key[kTextSize];
  m_pProvinces->GetColumn(1, key);
  // Column 1 is the matched key, column 2 the province code, and an X in column 3 marks an
  // abbreviation. Strict mode refuses a two-character abbreviation but still accepts longer ones.
  if (strict && m_bAbbreviatedProvince && std::strlen(key) == 2) return false;
  m_pProvinces->GetColumn(2, column);
  return found(column[0], column[1]);
}

// Takes the line apart in a fixed order: country words, postal code, province, and what is left in
// front is the municipality. Each step works on the words the previous one left, so the order
// matters.
bool cCanadianLastLine::Parse(bool strict) {
  Clear();
  char work[kTextSize];
  size_t n = 0;
  for (const char* p = m_szLine; *p && n + 1 < sizeof work; ++p) {
    // A comma becomes a blank rather than vanishing, so "OTTAWA,ON" still gives two words.
    char c = *p == ',' ? ' ' : *p;
    if (std::strchr(kKeptCharacters, c)) work[n++] = c;
  }
  work[n] = '\0';
  CanadianText::Trim(work);

  std::vector<std::string> words;
  for (const std::string& word : CanadianText::SplitBlanks(work)) {
    // Periods at the ends are ignored just for the country test, so "CANADA." counts; other words
    // keep theirs for the province search.
    std::string bare = word;
    while (!bare.empty() && bare.back() == '.') bare.pop_back();
    while (!bare.empty() && bare.front() == '.') bare.erase(0, 1);
    if (IsCountryWord(bare.c_str(), strict)) CopyCut(m_szCountry, sizeof m_szCountry, bare.c_str());
    else words.push_back(word);
  }

  size_t end = words.size();
  // Searches from the right. In OTTAWA ON K1A 0B1, "0B1" alone fails, then "K1A" joins its
  // neighbour as K1A0B1 and end becomes 2, leaving OTTAWA ON. Whatever follows the code is cut off
  // with it. Plain numbers of five or nine digits are taken as well.
  for (size_t i = words.size(); i-- > 0;) {
    const std::string& word = words[i];
    bool digits = CanadianText::IsAllDigits(word.c_str(), word.size());
    if (IsPostalCode(word.c_str()) || (digits && (word.size() == 5 || word.size() == 9))) {
      CopyCut(m_szPostalCode, sizeof m_szPostalCode, word.c_str());
    } else if (i + 1 < words.size() && IsSplitPostalCode(word.c_str(), words[i + 1].c_str())) {
      CopyCut(m_szPostalCode, sizeof m_szPostalCode, (word + words[i + 1]).c_str());
    } else {
      continue;
    }
    end = i;
    break;
  }
  words.resize(end);

  // A country or postal code already found backs up a doubtful abbreviation, so strictness applies
  // only when both are absent.
  bool strictProvince = strict && !m_szCountry[0] && !m_szPostalCode[0];
  size_t provinceAt = words.size();
  // Tests the text from word i to the end, moving left, until a province starts at word i. If none
  // does, provinceAt stays at the word count and every word goes to the municipality.
  for (size_t i = words.size(); i-- > 0;) {
    std::string rest = CanadianText::JoinWords(words, i, words.size());
    char code[3] = "";
    bool isNL = false;
    if (IsStateCode(rest.c_str(), code)) {
      isNL = std::strcmp(code, "NL") == 0;
    } else if (!FindProvince(rest.c_str(), strictProvince, code, &isNL)) {
      continue;
    }
    CopyCut(m_szProvince, sizeof m_szProvince, code);
    provinceAt = i;
    // An NL match does not end the search; a match further left replaces it. This lets a longer
    // name such as NEWFOUNDLAND AND LABRADOR be taken whole even if its last word matches by
    // itself.
    if (!isNL) break;
  }
  CopyCut(m_szMunicipality, sizeof m_szMunicipality, CanadianText::JoinWords(words, 0, provinceAt).c_str());
  CanadianText::TrimRight(m_szMunicipality);
  FixPostalCodeDigits(m_szPostalCode);

  // A city name standing alone can still supply its province from the common-city table; the
  // municipality text is left as written.
  if (!m_szProvince[0] && !m_szPostalCode[0] && m_szMunicipality[0] && m_pCommonCities &&
      m_pCommonCities->FindLeadingPhrase(m_szMunicipality, nullptr)) {
    char column[kTextSize];
    CopyCut(m_szProvince, sizeof m_szProvince, m_pCommonCities->GetColumn(2, column));
  }
  if (m_szMunicipality[0] && m_szProvince[0]) return true;
  return m_szPostalCode[0] != '\0';
}

bool cCanadianLastLine::LooksCanadian() {
  // The postal code is judged first, and the province counts only when the code's form settles
  // nothing. Unlike IsPostalCode, no real digit is demanded here.
  const char* code = m_szPostalCode;
  size_t length = std::strlen(code);
  if (length == 6 && isLetterChar(code[0]) && isCodeDigit(code[1]) && isLetterChar(code[2]) && isCodeDigit(code[3]) &&
      isLetterChar(code[4]) && isCodeDigit(code[5]))
    return true;
  if (length == 7 && isLetterChar(code[0]) && isCodeDigit(code[1]) && isLetterChar(code[2]) &&
      !isLetterChar(code[3]) && !IsDigit(static_cast<unsigned char>(code[3])) && isCodeDigit(code[4]) &&
      isLetterChar(code[5]) && isCodeDigit(code[6]))
    return true;
  // Five leading digits at these lengths mean a United States ZIP code, plain or as 12345-6789,
  // whatever the province says.
  if ((length == 5 || length == 9 || length == 10) && CanadianText::IsAllDigits(code, 5)) return false;
  // FindProvince must run first, since it sets the flag tested after it.
  return FindProvince(m_szProvince, true) && !m_bAbbreviatedProvince;
}
