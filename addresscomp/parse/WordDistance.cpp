/*
 * Scores how far apart two words, street names or city names are when one may be misspelled or
 * abbreviated. Names are first brought to a common spelling, through the abbreviation table for
 * streets and the parser's word expansion for cities. They are then reduced to short skeleton
 * keys, and the edit distance of the keys divided by a length gives the score. The city distance
 * checks close keys against the full names again and answers -1 for no match, which callers must
 * test before comparing.
 */
#include "WordDistance.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "AddressTables.h"
#include "SuffixRows.h"
#include "cAddressLineParser.h"

namespace {

// Keys and working copies of names are cut to this length.
enum { kWorkBytes = 100 };

void Copy(char* out, const char* text) { snprintf(out, kWorkBytes, "%s", text); }

bool IsVowel(char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U'; }

// Drops a character equal to the last kept one, unless that one is a digit.
void DropRepeats(char* text) {
  char* out = text;
  for (char* in = text; *in; ++in)
    if (out == text || *in != out[-1] || (out[-1] >= '0' && out[-1] <= '9')) *out++ = *in;
  *out = '\0';
}

bool LeadingDigits(const char* word, char* out) {
  if (!(word[0] >= '0' && word[0] <= '9')) return false;
  size_t n = 0;
  while (n < kWorkBytes - 1 && word[n] >= '0' && word[n] <= '9') ++n;
  memcpy(out, word, n);
  out[n] = '\0';
  return true;
}

// The abbreviation rows: the named rows, every suffix, unit word, directional, ordinal and state
// code, ordered by full word.
const std::vector<std::pair<std::string, std::string>>& AbbreviationRows() {
  // Built once, at the first call, and kept to the end of the program, so row numbers and
  // full-word pointers stay valid.
  static const std::vector<std::pair<std::string, std::string>> rows = [] {
    std::vector<std::pair<std::string, std::string>> r = {
        {"ACAD", "ACADEMY"}, {"ACC", "ACCESSORY"}, {"CNTY", "COUNTY"},     {"LPG", "PROPANE"},
        {"PHONE", "TELEPHONE"}, {"YTH", "YOUTH"},  {"APT", "APARTMENT"},   {"BSMT", "BASEMENT"},
        {"BLDG", "BUILDING"}, {"DEPT", "DEPARTMENT"}, {"FL", "FLOOR"},     {"FRNT", "FRONT"},
        {"HNGR", "HANGER"},  {"LBBY", "LOBBY"},    {"LOWR", "LOWER"},      {"OFC", "OFFICE"},
        {"PH", "PENTHOUSE"}, {"RM", "ROOM"},       {"SPC", "SPACE"},       {"STE", "SUITE"},
        {"UPPR", "UPPER"},   {"E", "EAST"},        {"N", "NORTH"},         {"NE", "NORTHEAST"},
        {"NW", "NORTHWEST"}, {"S", "SOUTH"},       {"SE", "SOUTHEAST"},    {"SW", "SOUTHWEST"},
        {"W", "WEST"},
    };
    static const char* const kOrdinals[] = {"FIRST",      "SECOND",     "THIRD",      "FOURTH",      "FIFTH",
                                            "SIXTH",      "SEVENTH",    "EIGHTH",     "NINTH",       "TENTH",
                                            "ELEVENTH",   "TWELFTH",    "THIRTEENTH", "FOURTEENTH",  "FIFTEENTH",
                                            "SIXTEENTH",  "SEVENTEENTH", "EIGHTEENTH", "NINETEENTH", "TWENTIETH"};
    for (int i = 1; i <= 20; ++i) {
      // 11, 12 and 13 take TH although they end in 1, 2 and 3.
      const char* ending = (i % 10 == 1 && i != 11) ? "ST" : (i % 10 == 2 && i != 12) ? "ND"
                                                           : (i % 10 == 3 && i != 13) ? "RD" : "TH";
      r.emplace_back(std::to_string(i) + ending, kOrdinals[i - 1]);
    }
    for (const SuffixRow& row : kSuffixRows)
      if (strcmp(row.abbreviation, row.fullSpelling) != 0) r.emplace_back(row.abbreviation, row.fullSpelling);
    // A state code that is also a street word (NE, CT) keeps the street word's row.
    const size_t streetRows = r.size();
    for (const char* const* state = kStateRows; *state; ++state) {
      std::string text = *state;
      size_t comma = text.find(',');
      std::string code = text.substr(0, comma);
      if (std::none_of(r.begin(), r.begin() + streetRows, [&](const auto& row) { return row.first == code; }))
        r.emplace_back(code, text.substr(comma + 1));
    }
    // FindWordAbbreviation takes the first row with the abbreviation, so where two rows share one,
    // the full word that sorts first wins.
    std::stable_sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return r;
  }();
  return rows;
}

int CountWords(const char* text) {
  int count = 0;
  for (const char* p = text; *p;) {
    while (*p == ' ') ++p;
    if (!*p) break;
    ++count;
    while (*p && *p != ' ') ++p;
  }
  return count;
}

bool HasWord(const char* text, const char* word, size_t length) {
  for (const char* p = text; *p;) {
    while (*p == ' ') ++p;
    size_t n = strcspn(p, " ");
    if (n && n == length && strncmp(p, word, n) == 0) return true;
    p += n;
  }
  return false;
}

}  // namespace

double WordEditDistance(const char* a, const char* b) {
  int la = int(strlen(a)), lb = int(strlen(b));
  if (la > 1 && a[1] == ' ' && a[0] != b[0]) return 100;
  // With a length gap above 3 the walk is skipped; the longer length divided by either length
  // gives a ratio of at least 1.
  if (la - lb > 3 || lb - la > 3) return std::max(la, lb);
  int i = 0, j = 0, cost = 0;
  auto stepLonger = [&] {
    if (la > lb) ++i;
    else if (lb > la) ++j;
    else ++i, ++j;
  };
  while (i < la && j < lb) {
    if (a[i] == b[j]) {
      ++i, ++j;
      continue;
    }
    ++cost;
    if (i + 2 < la && i + 2 < lb && a[i + 1] == b[i] && b[i + 1] == a[i] &&
        (a[i + 2] == b[i + 1] || a[i + 1] == b[i + 2]))
      stepLonger();
    else if (i + 1 < la && i + 1 < lb && a[i + 1] == b[i] && b[i + 1] == a[i])
      i += 2, j += 2;
    else if (i + 1 < la && i < lb && a[i + 1] == b[i])
      ++i;
    else if (i + 1 < lb && b[i + 1] == a[i])
      ++j;
    else
      stepLonger();
  }
  // What is left of a costs 0.5 a character, what is left of b goes through integer division:
  // MAINS to MAIN gives 0.5, MAIN to MAINS gives 0. The order of the arguments therefore matters.
  return cost + (la - i) * 0.5 + (lb - j) / 2;
}

// Keeps the first character and turns later capitals into one letter per sound class, so SMITH and
// SMYTH both become SMATH. Other characters are copied; out needs kWorkBytes bytes.
void MapLetterClasses(const char* word, char* out) {
  size_t n = 0;
  for (; word[n] && n < kWorkBytes - 1; ++n) {
    char c = word[n];
    if (n == 0 || !(c >= 'A' && c <= 'Z')) {
      out[n] = c;
      continue;
    }
    switch (c) {
      case 'A': case 'E': case 'I': case 'O': case 'U': case 'Y': out[n] = 'A'; break;
      case 'B': case 'F': case 'P': case 'V': out[n] = 'B'; break;
      case 'D': case 'T': out[n] = 'T'; break;
      case 'H': case 'L': case 'R': case 'W': out[n] = c; break;
      case 'M': case 'N': out[n] = 'M'; break;
      default: out[n] = 'C';
    }
  }
  out[n] = '\0';
}

void ReplaceDigraphs(char* text) {
  static const char* const kDigraphs[][2] = {{"CHR", "CR"}, {"PH", "F"}, {"Z", "S"}};
  char work[kWorkBytes];
  size_t n = 0;
  for (const char* p = text; *p && n < kWorkBytes - 1;) {
    bool replaced = false;
    for (const auto& row : kDigraphs) {
      size_t length = strlen(row[0]);
      if (strncmp(p, row[0], length) == 0) {
        for (const char* r = row[1]; *r && n < kWorkBytes - 1; ++r) work[n++] = *r;
        p += length;
        replaced = true;
        break;
      }
    }
    if (!replaced) work[n++] = *p++;
  }
  work[n] = '\0';
  // No replacement is longer than what it replaces, so the result fits back into text.
  strcpy(text, work);
}

// Classes come before the repeat removal so that neighbours of one class merge, and digraphs come
// last: PHILIP goes to PHALAB and then FALAB, the same key as FILIP. A word starting with a digit
// keeps only its leading digits.
int MakeWordSkeleton(const char* word, char* out) {
  if (LeadingDigits(word, out)) return 1;
  MapLetterClasses(word, out);
  DropRepeats(out);
  ReplaceDigraphs(out);
  return 1;
}

// Keeps a leading vowel and the later consonants and digits, dropping blanks and punctuation, so
// EAST MAIN gives ESTMN. Y counts as a consonant, and letters are not merged into sound classes.
int MakeConsonantSkeleton(const char* name, char* out) {
  out[0] = '\0';
  if (!*name || LeadingDigits(name, out)) return 1;
  size_t n = 0;
  const char* p = name;
  if (IsVowel(*p)) out[n++] = *p++;
  for (; *p && n < kWorkBytes - 1; ++p) {
    bool letterOrDigit = (*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9');
    if (letterOrDigit && !IsVowel(*p)) out[n++] = *p;
  }
  out[n] = '\0';
  DropRepeats(out);
  ReplaceDigraphs(out);
  return 1;
}

int FindWordAbbreviation(const char* word) {
  const auto& rows = AbbreviationRows();
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].first == word) return int(i);
  return -1;
}

const char* WordAbbreviationFullWord(int row) { return AbbreviationRows()[row].second.c_str(); }
int WordAbbreviationCount() { return int(AbbreviationRows().size()); }

void ExpandWordAbbreviations(char* text, int size) {
  enum { kLimit = 40 };
  std::string result;
  for (const char* p = text; *p;) {
    while (*p == ' ') ++p;
    size_t n = strcspn(p, " ");
    if (!n) break;
    std::string word(p, n);
    p += n;
    int row = FindWordAbbreviation(word.c_str());
    if (row >= 0) word = WordAbbreviationFullWord(row);
    // A word that would bring the text to 40 characters is skipped, but a shorter one after it may
    // still go in. The first word is also charged for a blank and so may have 38 characters at
    // most.
    if (result.size() + 1 + word.size() < kLimit) result += (result.empty() ? "" : " ") + word;
  }
  snprintf(text, size, "%s", result.c_str());
}

// Compares the expanded names by consonant skeleton, then by shared words when the skeletons are
// not close. Identical texts give -0.02, ahead of the 0 that different spellings with equal
// skeletons get.
double CompareStreetNames(char* a, char* b) {
  if (strcmp(a, b) == 0) return -0.02;
  ExpandWordAbbreviations(a, 40);
  ExpandWordAbbreviations(b, 40);
  char sa[kWorkBytes], sb[kWorkBytes];
  MakeConsonantSkeleton(a, sa);
  MakeConsonantSkeleton(b, sb);
  int la = int(strlen(sa)), lb = int(strlen(sb));
  bool far = false;
  if (la - lb > 3 || lb - la > 3) {
    // The longer skeleton is cut to the shorter one's length: MNSTRT against MN becomes MN and
    // gives 0. A shorter one under 4 characters must be its prefix for that; from 4 on, a longer
    // one of at least twice the length sets far, which accepts only ratios up to 0.3.
    char* longer = la > lb ? sa : sb;
    const char* shorter = la > lb ? sb : sa;
    int ls = std::min(la, lb), ll = std::max(la, lb);
    if (ls < 4) {
      if (strncmp(longer, shorter, ls) == 0) longer[ls] = '\0';
    } else {
      longer[ls] = '\0';
      far = ll >= 2 * ls;
    }
    la = int(strlen(sa)), lb = int(strlen(sb));
  }
  // Two empty skeletons get 100 here, which also avoids a division by zero.
  double d = (lb == 0 && la <= lb) ? 100 : WordEditDistance(sa, sb) / std::max(la, lb);
  if (far && d > 0.3) d = 100;
  double result = d;
  // Skeletons that differ in their first two letters and lie above 0.3 get 1; others up to 0.41
  // are returned at once, and the rest go on to the word count.
  if (sa[0] != sb[0] && (sa[0] == '\0' || sa[1] != sb[1]) && d > 0.3)
    result = 1;
  else if (d <= 0.41)
    return d;
  int wordsA = CountWords(a), wordsB = CountWords(b), matches = 0;
  for (const char* p = b; *p;) {
    while (*p == ' ') ++p;
    size_t n = strcspn(p, " ");
    if (n && HasWord(a, p, n)) ++matches;
    p += n;
  }
  if (!wordsB || !matches || !wordsA) return result;
  // The second value is the unmatched share of a's words: two matches for three words in a give
  // about 0.33, used only when below the skeleton result.
  return std::min(result, 1.0 - double(matches) / wordsA);
}

namespace {

// Directionals and suffixes spelled out word by word; ST stays (SAINT or STREET).
void NormalizeCityName(const cAddressLineParser& words, const char* name, char* out) {
  std::string result;
  for (const char* p = name; *p;) {
    while (*p == ' ') ++p;
    size_t n = strcspn(p, " ");
    if (!n) break;
    char word[cAddressLineParser::kTokenBytes];
    snprintf(word, sizeof word, "%.*s", int(std::min<size_t>(n, cAddressLineParser::kTokenLimit)), p);
    p += n;
    bool saint = !strcmp(word, "ST") || !strcmp(word, "ST.");
    if (!saint) {
      if (!strcmp(word, "NO")) strcpy(word, "NORTH");
      else if (!strcmp(word, "SO")) strcpy(word, "SOUTH");
      else if (!strcmp(word, "FRT")) strcpy(word, "FORT");
      else words.ExpandDirectional(word);
      words.SpellOutSuffix(word);
    }
    if (!result.empty()) result += ' ';
    result += word;
  }
  Copy(out, result.c_str());
}

void RemoveBlanks(char* text) {
  char* out = text;
  for (char* in = text; *in; ++in)
    if (*in != ' ') *out++ = *in;
  *out = '\0';
}

float Ratio(const char* a, const char* b) {
  size_t n = strlen(b);
  return n ? float(WordEditDistance(a, b) / n) : 1.0f;
}

}  // namespace

// Returns -1 for no match, otherwise 0 to 0.5, smaller being closer. Only a is normalized; b is
// compared as it stands.
float CityNameDistance(const char* a, const char* b) {
  if (strlen(a) < 2 || strlen(b) < 2) return -1;
  static const cAddressLineParser words(false);
  char n[kWorkBytes], t[kWorkBytes], u[kWorkBytes], bb[kWorkBytes];
  Copy(bb, b);
  NormalizeCityName(words, a, n);
  Copy(t, n);
  Copy(u, bb);
  bool saint = false;
  if (!strncmp(t, "ST ", 3) && !strncmp(u, "SAINT ", 6)) {
    // t gets the SAINT spelling for the skeleton while n keeps ST; the saint flag then lets the
    // pair pass the tests on the first two letters.
    std::string s = std::string("SAINT") + (t + 2);
    Copy(t, s.c_str());
    saint = true;
  } else if (!strncmp(t, "ST.", 3) && !strncmp(u, "SAINT ", 6)) {
    std::string s = std::string("SAINT") + (t + 3);
    Copy(t, s.c_str());
    if (!strcmp(t, u)) return 0;
  }
  RemoveBlanks(t);
  RemoveBlanks(u);
  char kt[kWorkBytes], ku[kWorkBytes];
  MakeWordSkeleton(t, kt);
  MakeWordSkeleton(u, ku);
  if (strlen(kt) <= 3) {
    Copy(kt, n);
    Copy(ku, bb);
  }
  if (strncmp(kt, ku, 2) != 0 && !saint) return -1;
  const float kSmall = 0.01f;
  if (!strcmp(kt, ku)) {
    // Equal skeletons take 0.01 off the full-name ratio. With n as ST LOUIS and bb as SAINT LOUIS,
    // three edits over 11 characters give 0.27, returned as 0.26.
    float L = Ratio(n, bb);
    if (L > kSmall) L -= kSmall;
    if (L <= 0.5f) return L;
  }
  float L = Ratio(kt, ku);
  // A close skeleton only admits the pair to a second test: the full names must also score 0.5 or
  // less and start alike.
  if (L < 0.28f) {
    L = Ratio(n, bb);
    if (L <= 0.5f && (strncmp(n, bb, 2) == 0 || saint)) return L;
  }
  if (L < 0.26f && strlen(n) == 4 && strlen(bb) == 4) {
    L = float(WordEditDistance(n, bb) / 4);
    if (L <= 0.5f && strncmp(n, bb, 3) == 0) return L;
  }
  static const char* const kPairs[][2] = {{"NY", "NEW YORK"}, {"LA", "LOS ANGELES"}, {"CINTI", "CINCINNATI"}};
  for (const auto& pair : kPairs)
    if ((!strcmp(n, pair[0]) && !strcmp(bb, pair[1])) || (!strcmp(n, pair[1]) && !strcmp(bb, pair[0]))) return 0;
  return -1;
}

// With percent 25, keys of five characters that are one edit apart pass, as 1 / 5 is 0.2.
bool AreWordSkeletonsClose(const char* a, const char* b, int percent) {
  char ka[kWorkBytes], kb[kWorkBytes];
  MakeWordSkeleton(a, ka);
  MakeWordSkeleton(b, kb);
  if (!strcmp(ka, kb)) return true;
  size_t longer = std::max(strlen(ka), strlen(kb));
  return longer && percent / 100.0 >= WordEditDistance(ka, kb) / longer;
}

// Answers 1 for words of at least 4 characters that share the first two and differ little. A
// leading digit, or a street-type word in a, gives 0.
int IsNearMisspelledWord(const char* a, const char* b) {
  char ua[kWorkBytes], ub[kWorkBytes];
  Copy(ua, a);
  Copy(ub, b);
  for (char* c = ua; *c; ++c) *c = char(toupper((unsigned char)*c));
  for (char* c = ub; *c; ++c) *c = char(toupper((unsigned char)*c));
  if (strlen(ua) <= 3 || strlen(ub) <= 3 || strncmp(ua, ub, 2) != 0) return 0;
  if (ua[0] >= '0' && ua[0] <= '9') return 0;
  static const char* const kSuffixWords[] = {"allee", "alley", "ally", "avenue", "boul", "calle", "camino",
                                             "carre", "court", "cres", "crescent", "cross", "crossing", "drive",
                                             "lane", "place", "street", "terr", "terrace", "walk"};
  for (const char* w : kSuffixWords)
    if (strcasecmp(ua, w) == 0) return 0;
  float d = CityNameDistance(ua, ub);
  // -1 means no match but lies below 0.2, so it has to be excluded first.
  return d != -1 && d < 0.2f ? 1 : 0;
}
