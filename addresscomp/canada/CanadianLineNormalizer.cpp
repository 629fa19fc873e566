// CanadianLineNormalizer (see CanadianLineNormalizer.h).
#include "CanadianLineNormalizer.h"

#include <cstring>

#include "CanadianText.h"
#include "CanadianWordReader.h"
#include "StrFunctions.h"

namespace {

// Rule steps per line: each rule shortens, splits or joins, so a sound line needs far fewer.
const int kMaxRuleSteps = 1000;

// Rewrites an address line in place so that numbers, marks and words stand apart in a regular
// form. The line is split into words, and a cursor moves over them while seven small rules split,
// join or drop the word under it. Whole-line steps follow: moving a leading unit, correcting
// misspellings in the later passes, and a last clearing of periods and commas. The rules share the
// word list, and the dictionary and the word reader decide the doubtful cases. What is learnt on
// the way is added to the caller's parse flags, which are never cleared here.
bool digit(char c) { return c >= '0' && c <= '9'; }
bool allDigits(const std::string& text) { return CanadianText::IsAllDigits(text.c_str(), text.size()); }
bool allLetters(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!CanadianText::IsLetter(static_cast<unsigned char>(c))) return false;
  return true;
}
// Made of A-Z . / - only.
bool lettersAndMarks(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!((c >= 'A' && c <= 'Z') || c == '.' || c == '/' || c == '-')) return false;
  return true;
}
bool hasDigit(const std::string& text) {
  for (char c : text)
    if (digit(c)) return true;
  return false;
}
std::string withoutLast(const std::string& text) { return text.empty() ? text : text.substr(0, text.size() - 1); }
// Empty counts as digits: "1 - 2" joins as "12 - 34" does.
bool digitsBeforeLast(const std::string& text) {
  // Only the last character is free: "12B" and "7" pass, "1BC" does not.
  std::string head = withoutLast(text);
  return head.empty() || allDigits(head);
}

// The length once joined by single blanks, without a terminator; this is what is held against
// kLineLimit.
size_t lineLength(const std::vector<std::string>& words) {
  size_t length = 0;
  for (const std::string& word : words) length += word.size() + 1;
  return length ? length - 1 : 0;
}

struct MisspelledPhrase {
  const char* phrase;
  uint32_t flag;
};
// Entries are written without blanks because they are compared with words run together. The first
// entry that matches wins, so order counts when the tolerance lets several match. A flag of 0
// corrects the text and marks nothing.
const MisspelledPhrase kMisspelledPhrases[] = {
    {"CASEPOSTALE", 0x1000000}, {"GENDEL", 0x4000000},        {"GENDELIVERY", 0x4000000},
    {"GENERALDEL", 0x4000000},  {"GENERALDELIVERY", 0},       {"ITINERAIREMOTORISE", 0x2000000},
    {"MOBILEROUTE", 0x2000000}, {"MOBILERTE", 0x2000000},     {"POBOX", 0x1000000},
    {"POSTERESTANTE", 0},       {"ROUTERURALE", 0x2000000},   {"RTERURALE", 0x2000000},
    {"RURALROUTE", 0x2000000},  {"RURALRTE", 0x2000000},      {"RURALEROUTE", 0x2000000},
    {"RURALERTE", 0x2000000},   {"SERVICESUBURBAN", 0},       {"SUBURBANROUTE", 0x2000000},
    {"SUBURBANRTE", 0x2000000}, {"SUBURBANSERVICE", 0},
};

// A class not listed, including '\0' for a word the dictionary lacks, sets the bits of both 'G'
// and 'R'.
uint32_t classFlag(char wordClass) {
  switch (wordClass) {
    case 'C': return 0x800000;
    case 'D': return 0x400000;
    case 'G': return 0x4000000;
    case 'H':
    case 'S': return 0x200000;
    case 'P': return 0x1000000;
    case 'R': return 0x2000000;
    default: return 0x6000000;
  }
}

}  // namespace

void CanadianLineNormalizer::CleanLine(char* line) {
  static const char kBlanked[] = "!$%()*+,:;<=>?@[]^_{|}~\"\\`";
  std::string text(line);
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // "CO:" at the start of a word is copied whole, since ':' is among the blanked characters and
    // would be lost: "CO:SMITH" becomes "CO: SMITH".
    bool careOf = (i == 0 || text[i - 1] == ' ') && text.compare(i, 3, "CO:") == 0;
    if (careOf) {
      out += "CO:";
      if (i + 3 >= text.size() || text[i + 3] != ' ') out += ' ';
      i += 2;
      continue;
    }
    char c = text[i];
    out += std::strchr(kBlanked, c) && c ? ' ' : c;
  }
  std::string reduced;
  for (char c : out) {
    // Runs are reduced after the blanking, so the blanks it creates collapse too: "A, B" ends with
    // one blank.
    bool repeatable = c == ' ' || c == '-' || c == '.' || c == '&';
    if (repeatable && !reduced.empty() && reduced.back() == c) continue;
    reduced += c;
  }
  CanadianText::CopyCut(line, kLineSize, reduced.c_str());
  CanadianText::Trim(line);
}



// The new list is built aside, so a refusal for length leaves words untouched. After success,
// references into the old list are dead; a rule must return at once and not use its w again.
bool CanadianLineNormalizer::Replace(Words& words, size_t i, const std::string& text) {
  Words pieces = CanadianText::SplitBlanks(text);
  Words result(words.begin(), words.begin() + long(i));
  result.insert(result.end(), pieces.begin(), pieces.end());
  result.insert(result.end(), words.begin() + long(i) + 1, words.end());
  if (lineLength(result) > kLineLimit) return false;
  words.swap(result);
  return true;
}

// Runs the words together without blanks and leaves the result at i; false, with nothing changed,
// when fewer than count words remain.
bool CanadianLineNormalizer::Join(Words& words, size_t i, size_t count) {
  if (i + count > words.size()) return false;
  std::string text;
  for (size_t k = 0; k < count; ++k) text += words[i + k];
  words.erase(words.begin() + long(i) + 1, words.begin() + long(i + count));
  words[i] = text;
  return true;
}

CanadianLineNormalizer::Outcome CanadianLineNormalizer::FractionsAndNumberSign(Words& words, size_t i) {
  std::string& w = words[i];
  static const char* const kFractions[3] = {"1/4", "1/2", "3/4"};
  unsigned char last = static_cast<unsigned char>(w.back());
  // These bytes are the single-character fractions of Latin-1, in the order of kFractions: "12"
  // followed by 0xBD becomes "12 1/2".
  if (last >= 0xBC && last <= 0xBE) {
    std::string fraction = kFractions[last - 0xBC];
    if (w.size() == 1) {
      w = fraction;
      return kChanged;
    }
    return Replace(words, i, w.substr(0, w.size() - 1) + " " + fraction) ? kChanged : kUnchanged;
  }
  if (w.size() > 1 && w[0] == '#') return Replace(words, i, "# " + w.substr(1)) ? kChanged : kUnchanged;
  if (w.size() > 1 && w.back() == '#')
    return Replace(words, i, w.substr(0, w.size() - 1) + " #") ? kChanged : kUnchanged;
  size_t sign = w.find('#');
  if (w.size() > 2 && sign != std::string::npos)
    return Replace(words, i, w.substr(0, sign) + " " + w.substr(sign)) ? kChanged : kUnchanged;
  // A number sign with nothing after it is dropped.
  if (w == "#" && i + 1 == words.size()) {
    words.erase(words.begin() + long(i));
    return kExamineAgain;
  }
  return kUnchanged;
}

CanadianLineNormalizer::Outcome CanadianLineNormalizer::Hyphen(Words& words, size_t i) {
  std::string& w = words[i];
  size_t n = words.size();
  if (w == "-") {
    // "1 - 2 MAIN" becomes "1-2 MAIN". With fewer than four words the hyphen is just removed. The
    // joined word lies behind the cursor, so no rule visits it again.
    if (i > 0 && i + 1 < n && n >= 4 && digitsBeforeLast(words[i - 1]) && digitsBeforeLast(words[i + 1])) {
      Join(words, i - 1, 3);
      return kExamineAgain;
    }
    words.erase(words.begin() + long(i));
    return kExamineAgain;
  }
  if (w.size() > 1 && w[0] == '-') {
    // "12 -34 MAIN" becomes "12-34 MAIN"; where no number stands before it, the hyphen is
    // stripped.
    if (i > 0 && allDigits(words[i - 1]) && n > 2) {
      Join(words, i - 1, 2);
      return kExamineAgain;
    }
    w.erase(0, 1);
    return kChanged;
  }
  if (w.size() > 1 && w.back() == '-') {
    if (i + 1 < n && allDigits(words[i + 1]) && n > 2) {
      Join(words, i, 2);
      return kExamineAgain;
    }
    w.pop_back();
    return kChanged;
  }
  size_t at = w.find('-');
  if (at == std::string::npos) return kUnchanged;
  std::string left = w.substr(0, at), right = w.substr(at + 1);
  bool fractionLike = right.size() > 1 && right[1] == '/';
  bool ordinalAfter = false;
  {
    // The reader gets the right half together with all the words after it, not the half alone.
    std::string rest = right;
    for (size_t k = i + 1; k < n; ++k) rest += " " + words[k];
    int ending = 0;
    int kind = m_pReader->WordKind(rest.c_str(), nullptr, &ending);
    ordinalAfter = kind == CanadianWordReader::kOrdinal && ending > 1;
  }
  // The cases where the first hyphen becomes a blank: "SUITE-12" gives "SUITE 12" and "12-1/2"
  // gives "12 1/2". Letter parts of two to four letters before a number must be dictionary keys.
  bool blank = (allDigits(right) && allLetters(left) && (left.size() >= 5 || (left.size() >= 2 && m_words.Lookup(left)))) ||
               (allDigits(left) && right.size() > 2 && lettersAndMarks(right)) ||
               (lettersAndMarks(left) && lettersAndMarks(right)) || (allDigits(left) && fractionLike) ||
               ordinalAfter || (n == 1 && allDigits(left) && hasDigit(right));
  if (blank) return Replace(words, i, left + " " + right) ? kChanged : kUnchanged;
  // "12-A" becomes "12A".
  if (allDigits(left) && right.size() == 1 && CanadianText::IsLetter(static_cast<unsigned char>(right[0]))) {
    w = left + right;
    return kChanged;
  }
  return kUnchanged;
}

CanadianLineNormalizer::Outcome CanadianLineNormalizer::Slash(Words& words, size_t i) {
  std::string& w = words[i];
  size_t n = words.size();
  // Without this exit the letters rule at the end would split it into "C O".
  if (w == "C/O") return kUnchanged;
  if (w[0] == '/') {
    if (i > 0 && (words[i - 1] == "1" || words[i - 1] == "3") && (w == "/2" || w == "/4")) {
      Join(words, i - 1, 2);
      return kExamineAgain;
    }
    w.erase(0, 1);
    // A lone "/" is now empty and has to go, because the rules read the first and last character
    // of a word. Another word may then stand at i, hence the fresh examination.
    if (w.empty()) words.erase(words.begin() + long(i));
    return kExamineAgain;
  }
  if (w.back() == '/') {
    if ((w[0] == '1' || w[0] == '3') && i + 1 < n && (words[i + 1] == "2" || words[i + 1] == "4")) {
      Join(words, i, 2);
      return kExamineAgain;
    }
    w.pop_back();
    return kChanged;
  }
  size_t at = w.find('/');
  if (at == std::string::npos) return kUnchanged;
  // A fraction run into its number is cut one digit before the slash: "121/2" becomes "12 1/2".
  if (w.size() > 3 && at == w.size() - 2 && (w[at - 1] == '1' || w[at - 1] == '3') &&
      (w[at + 1] == '2' || w[at + 1] == '4')) {
    bool digitsAndSlash = true;
    for (char c : w) digitsAndSlash = digitsAndSlash && (digit(c) || c == '/');
    if (digitsAndSlash)
      return Replace(words, i, w.substr(0, at - 1) + " " + w.substr(at - 1)) ? kChanged : kUnchanged;
  }
  std::string left = w.substr(0, at), right = w.substr(at + 1);
  // The key is looked up with its mark still on; column 3 of that row then replaces both.
  if (allDigits(right) && m_words.Lookup(left + "/")) {
    std::string standard = CanadianText::UpperCased(m_words.ColumnOf(left + "/", 3));
    return Replace(words, i, standard + " " + right) ? kChanged : kUnchanged;
  }
  if (lettersAndMarks(left) || (allDigits(left) && lettersAndMarks(right)))
    return Replace(words, i, left + " " + right) ? kChanged : kUnchanged;
  return kUnchanged;
}

CanadianLineNormalizer::Outcome CanadianLineNormalizer::Period(Words& words, size_t i) {
  std::string& w = words[i];
  size_t at = w.find('.');
  if (at == std::string::npos) return kUnchanged;
  std::string left = w.substr(0, at), right = w.substr(at + 1);
  if (allDigits(right) && m_words.Lookup(left + ".")) {
    std::string standard = CanadianText::UpperCased(m_words.ColumnOf(left + ".", 3));
    return Replace(words, i, standard + " " + right) ? kChanged : kUnchanged;
  }
  // One period is handled at a time: "N.W." becomes "N" and "W.", and the second part loses its
  // period when the cursor reaches it.
  if (lettersAndMarks(left) || (allDigits(left) && lettersAndMarks(right))) {
    if (right.empty()) {
      w = left;
      return kChanged;
    }
    return Replace(words, i, left + " " + right) ? kChanged : kUnchanged;
  }
  return kUnchanged;
}

CanadianLineNormalizer::Outcome CanadianLineNormalizer::DigitsAndLetters(Words& words, size_t i) {
  std::string& w = words[i];
  if (digit(w[0])) {
    bool hasLetter = false;
    for (char c : w) hasLetter = hasLetter || CanadianText::IsLetter(static_cast<unsigned char>(c));
    if (!hasLetter || m_pReader->WordKind(w.c_str()) == CanadianWordReader::kOrdinal) return kUnchanged;
    size_t digits = 0;
    while (digits < w.size() && digit(w[digits])) ++digits;
    std::string letters = w.substr(digits);
    // A single letter stays with its number, as in "12A"; two letters are split off only when they
    // are a dictionary key.
    if (!allLetters(letters) || !(letters.size() > 2 || (letters.size() == 2 && m_words.Lookup(letters)))) return kUnchanged;
    size_t cut = digits;
    // Unknown letters may begin with an ordinal ending. If the reader accepts "TH", "5THAVENUE" is
    // cut after it into "5TH AVENUE". Longer endings are tried first, and some letters must remain
    // after the cut.
    if (!m_words.Lookup(letters)) {
      for (size_t length = 4; length >= 1; --length) {
        if (length < letters.size() && m_pReader->IsOrdinalEnding(letters.c_str(), int(length))) {
          cut = digits + length;
          break;
        }
      }
    }
    return Replace(words, i, w.substr(0, cut) + " " + w.substr(cut)) ? kChanged : kUnchanged;
  }
  if (CanadianText::IsLetter(static_cast<unsigned char>(w[0]))) {
    size_t letters = 0;
    while (letters < w.size() && CanadianText::IsLetter(static_cast<unsigned char>(w[letters]))) ++letters;
    std::string head = w.substr(0, letters), rest = w.substr(letters);
    // The mirror case: "SUITE12" is split, "A12" is not.
    if (!allDigits(rest) || !(head.size() > 2 || (head.size() == 2 && m_words.Lookup(head)))) return kUnchanged;
    return Replace(words, i, head + " " + rest) ? kChanged : kUnchanged;
  }
  return kUnchanged;
}

CanadianLineNormalizer::Outcome CanadianLineNormalizer::NumberAndLetter(Words& words, size_t i, uint32_t* flags) {
  size_t n = words.size();
  // "12 A MAIN ST" becomes "12A MAIN ST". Letters of class 'D' stay apart, as do letters followed
  // by another single character or a linking word.
  if (n < 4 || i + 1 >= n || !allDigits(words[i])) return kUnchanged;
  const std::string& letter = words[i + 1];
  if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z' || m_words.ClassOf(letter) == 'D') return kUnchanged;
  if (i + 2 < n) {
    const std::string& after = words[i + 2];
    if (after.size() == 1 || after == "AND" || after == "ET" || after == "DE" || after == "OF") return kUnchanged;
  }
  Join(words, i, 2);
  *flags |= 0x20000;
  return kExamineAgain;
}

CanadianLineNormalizer::Outcome CanadianLineNormalizer::BoxWords(Words& words, size_t i, int pass) {
  const std::string& w = words[i];
  if (i == 0) {
    // Pass 1 completes a leading "BOX" and returns, so the removal below reaches "BOX" only in
    // other passes.
    if (pass == 1 && w == "BOX") return Replace(words, i, "PO BOX") ? kChanged : kUnchanged;
    if (w == "#" || w == "LOT" || (w == "BOX" && words.size() >= 3)) {
      words.erase(words.begin());
      return kExamineAgain;
    }
  }
  // Of two neighbouring words of class 'L' the first is kept.
  if (i > 0 && m_words.ClassOf(w) == 'L' && m_words.ClassOf(words[i - 1]) == 'L') {
    words.erase(words.begin() + long(i));
    return kExamineAgain;
  }
  return kUnchanged;
}

// Filters characters, runs the rules, then treats the line as a whole. In passes 3 and 4 the
// result says whether any misspelling was corrected; in other passes it is always true.
bool CanadianLineNormalizer::PreNormalize(char* line, int pass, uint32_t* parseFlags) {
  static const char kKept[] = " #&*+,-./'0123456789:;?@\\";
  std::string text;
  for (const char* p = line; *p; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    // In Windows-1252, 0x96 and 0x97 are dashes and become plain hyphens. 0xD7 is the
    // multiplication sign amid the accented capitals.
    bool kept = std::strchr(kKept, char(c)) || CanadianText::IsLetter(c) || c == 0x96 || c == 0x97 ||
                (c >= 0xBC && c <= 0xBE) || (c >= 0xC0 && c <= 0xDF && c != 0xD7);
    if (!kept) continue;
    text += (c == 0x96 || c == 0x97) ? '-' : char(c);
  }
  Words words = CanadianText::SplitBlanks(text);

  int steps = 0;
  for (size_t i = 0; i < words.size() && steps < kMaxRuleSteps;) {
    Outcome outcome = kUnchanged;
    // The conditions are tested before each rule because the one before may have removed or
    // emptied the word; the rules index it without checking.
    for (int rule = 0; rule < 7 && i < words.size() && !words[i].empty(); ++rule) {
      ++steps;
      switch (rule) {
        case 0: outcome = FractionsAndNumberSign(words, i); break;
        case 1: outcome = Hyphen(words, i); break;
        case 2: outcome = Slash(words, i); break;
        case 3: outcome = Period(words, i); break;
        case 4: outcome = DigitsAndLetters(words, i); break;
        case 5: outcome = NumberAndLetter(words, i, parseFlags); break;
        case 6: outcome = BoxWords(words, i, pass); break;
      }
      // kChanged lets the next rule see the new word. kExamineAgain starts over with the first
      // rule at the same index, which may now hold a different word.
      if (outcome == kExamineAgain) break;
    }
    if (outcome != kExamineAgain) ++i;
  }

  // With "SUITE" of class 'L', "12 SUITE 5 MAIN ST" becomes "12 MAIN ST SUITE 5". The moved text
  // is glued to the last word, so the list is split afresh.
  if (words.size() >= 3 && allDigits(words[0]) && allDigits(words[2]) && m_words.ClassOf(words[1]) == 'L') {
    std::string moved = words[1] + " " + words[2];
    words.erase(words.begin() + 1, words.begin() + 3);
    words.back() += " " + moved;
    words = CanadianText::SplitBlanks(CanadianText::JoinWords(words));
  }

  bool corrected = true;
  // Pass 3 corrects with tolerance 0 and pass 4 with 1.
  if (pass == 3 || pass == 4) corrected = CorrectMisspellings(words, pass == 3 ? 0 : 1, parseFlags);

  std::string line2 = CanadianText::JoinWords(words), out;
  for (size_t k = 0; k < line2.size(); ++k) {
    char c = line2[k];
    if (c == '.' || c == ',') {
      // Periods stay in "12.5" and in a leading ".5". Other periods, and all commas, turn into a
      // blank if text follows directly and vanish otherwise.
      bool betweenDigits = c == '.' && k > 0 && k + 1 < line2.size() && digit(line2[k - 1]) && digit(line2[k + 1]);
      bool leading = c == '.' && k == 0 && k + 1 < line2.size() && digit(line2[k + 1]);
      if (betweenDigits || leading) out += c;
      else if (k + 1 < line2.size() && line2[k + 1] != ' ') out += ' ';
      continue;
    }
    out += c;
  }
  CanadianText::CopyCut(line, kLineSize, out.c_str());
  CanadianText::Trim(line);
  return corrected;
}

// Tries the opening words against the phrase table, then single words against the misspelling
// dictionary. Both count as corrections, even if a phrase only lost its blank.
bool CanadianLineNormalizer::CorrectMisspellings(Words& words, int tolerance, uint32_t* parseFlags) {
  int corrections = 0;
  if (words.size() >= 2) {
    // The first two words run together are tried before the first alone, so "RURAL ROUTE 2" can
    // match "RURALROUTE". These are copies, since the list changes on a match.
    const std::string candidates[2] = {words[0] + words[1], words[0]};
    bool done = false;
    for (int c = 0; c < 2 && !done; ++c) {
      for (const MisspelledPhrase& phrase : kMisspelledPhrases) {
        if (!proclib::StrIsNearMatch(candidates[c].c_str(), phrase.phrase, tolerance)) continue;
        words.erase(words.begin(), words.begin() + (c == 0 ? 2 : 1));
        words.insert(words.begin(), phrase.phrase);
        *parseFlags |= phrase.flag;
        ++corrections;
        done = true;
        break;
      }
    }
  }
  // Goes from the last word to the first and stops after one correction, unless its row is marked
  // "X".
  for (size_t k = words.size(); k-- > 0;) {
    const std::string& w = words[k];
    if (hasDigit(w) || w.size() <= 2) continue;
    // Words the dictionary knows are left alone, except "EST" and "ST".
    if (!(w == "EST" || w == "ST" || !m_words.Lookup(w))) continue;
    if (m_pMisspellings->FindExact(w.c_str(), int(w.size()))) continue;
    if (!m_pMisspellings->FindClosest(w.c_str(), tolerance)) continue;
    char key[cDictionary::kEntrySize], mark[cDictionary::kEntrySize];
    m_pMisspellings->GetColumn(1, key);
    m_pMisspellings->GetColumn(2, mark);
    // The length after the exchange is tested first, so a correction that would overfill the line
    // is skipped and the search goes on.
    if (lineLength(words) - w.size() + std::strlen(key) > kLineLimit) continue;
    words[k] = key;
    ++corrections;
    *parseFlags |= classFlag(m_words.ClassOf(key));
    if (std::strcmp(mark, "X") != 0) break;
  }
  return corrections > 0;
}
