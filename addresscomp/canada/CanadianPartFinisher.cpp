// CanadianPartFinisher (see CanadianPartFinisher.h).
#include "CanadianPartFinisher.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "CanadianText.h"
#include "CanadianWordReader.h"

namespace {

using Words = std::vector<std::string>;

// Joins with one blank. Empty text adds nothing, so callers may append a field without testing it
// and get no stray blank.
void append(std::string& target, const std::string& text) {
  if (text.empty()) return;
  target += (target.empty() ? "" : " ") + text;
}

// A zero goes only when a digit follows it, so the last digit stays: "007" becomes "7", "000"
// becomes "0", and "0A" is unchanged.
void removeLeadingZeros(std::string& text) {
  size_t zeros = 0;
  while (zeros + 1 < text.size() && text[zeros] == '0' && text[zeros + 1] >= '0' && text[zeros + 1] <= '9') ++zeros;
  text.erase(0, zeros);
}

void put(char* part, size_t size, const std::string& text) { CanadianText::CopyCut(part, size, text.c_str()); }

// Returns the number of the group that holds the word, where a lower number is stronger. A word in
// no group, the empty string included, gets INT_MAX, so a listed word beats an empty field and two
// unlisted words never beat each other.
int rankIn(const char* const* ranks, const std::string& word) {
  // ranks: groups separated by nullptr, ended by two nullptrs.
  int rank = 0;
  for (const char* const* p = ranks;; ++p) {
    if (!*p) {
      // Reads one entry past a separator, which is why each list must end in two nulls.
      if (!p[1]) return INT_MAX;
      ++rank;
      continue;
    }
    if (word == *p) return rank;
  }
}

// With these groups "#" ranks 0, "APT" 1 and "FL" 4 steps further down the list than "#". Words of
// one group do not displace each other. Matching is byte for byte, so the accented and plain
// spellings of one word need separate entries.
const char* const kSuiteRanks[] = {"#", nullptr,
                                   "APP", "APT", "STE", "UNIT", "UNITE", nullptr,
                                   "OFC", "PORTE", "RM", "SALLE", nullptr,
                                   "BLDG", "CONDO", "DEPT", "DOOR", "ETAGE", "\xC9TAGE", "HANGER", "LBBY", "PH", "PHASE",
                                   "PIECE", "PLANT", "SECTION", "TH", nullptr,
                                   "FL", "RC", nullptr,
                                   "BACK", "BSMT", "FRNT", "REAR", "SIDE", "SS", "TWR", "UPPER", nullptr, nullptr};
const char* const kRouteRanks[] = {"RR", nullptr, "SS", nullptr, "MR", nullptr, "GD", nullptr, nullptr};
// The order differs from kBoxRanks on purpose of use: here "STN" is strongest and "PO" weakest,
// while there "PO" beats "STN". FinishLockBox consults both lists, so a change to one shifts the
// outcome of the other.
const char* const kInstallationRanks[] = {"STN", nullptr, "BDP", "CDO", "CSP", "LCD", "PDF", "SUCC", nullptr,
                                          "RPO", nullptr, "PO", "CP", nullptr, nullptr};
const char* const kBoxRanks[] = {"PO", "CP", "RPO", nullptr, "STN", nullptr,
                                 "BDP", "CDO", "CSP", "LCD", "PDF", "SUCC", nullptr, nullptr};

// "#" counts both as a number sign and as a box word; "NO" and "NUM" are number signs only.
bool isNumberSignWord(const std::string& word) { return word == "#" || word == "NO" || word == "NUM"; }
bool isBoxWord(const std::string& word) {
  return word == "#" || word == "BOX" || word == "BX" || word == "BOITE" || word == "BO\xCETE";
}

}  // namespace





// Spelled-out number words are not in this set, so the finishers below treat them as ordinary
// words.
bool CanadianPartFinisher::IsNumberLike(const std::string& word) {
  int kind = m_pReader->WordKind(word.c_str());
  return kind == CanadianWordReader::kDigits || kind == CanadianWordReader::kAlphanumeric ||
         kind == CanadianWordReader::kFraction || kind == CanadianWordReader::kDecimal ||
         kind == CanadianWordReader::kHyphenated || kind == CanadianWordReader::kOrdinal;
}


// Shortens text to size - 1 characters and hands the rest to the extra information. The size
// counts the terminator and must be at least 1. Text without a usable blank is either moved out
// whole (wholeWords) or cut at the width.
void CanadianPartFinisher::Fit(std::string& text, size_t size, CanadianParts& parts, bool wholeWords) {
  size_t width = size - 1;
  if (text.size() <= width) return;
  // The search starts at the width itself, because a blank just past the last usable character
  // still leaves a fitting head: with size 5, "ABCD EF" keeps "ABCD" and sends "EF" out.
  size_t blank = text.rfind(' ', width);
  if (blank == std::string::npos || blank == 0) {
    if (wholeWords) {
      parts.AddExtra(text.c_str());
      text.clear();
    } else {
      parts.AddExtra(text.substr(width).c_str());
      text.resize(width);
    }
    return;
  }
  parts.AddExtra(text.substr(blank + 1).c_str());
  text.resize(blank);
}

// Walks the role string, giving each role its next run of words from the line, and collects the
// text by kind. The finishers then run in a fixed order, since later ones read fields that earlier
// ones stored in parts. The counts array needs an entry for every role.
void CanadianPartFinisher::AssignRoles(const char* line, const char* roles, const int* counts, uint32_t flags,
                                       CanadianParts& parts, uint32_t* parseFlags) {
  Words words = CanadianText::SplitBlanks(line);
  std::string civic, suiteWords, name, routeText, lockText, type, direction;
  bool typeBeforeName = false;
  size_t next = 0;
  char previousRole = '\0';
  for (size_t r = 0; roles[r]; ++r) {
    // A count of zero or less still consumes one word, which keeps the roles in step with the
    // line.
    size_t count = size_t(counts[r] > 0 ? counts[r] : 1);
    std::string text = CanadianText::JoinWords(words, next, next + count);
    next += count;
    char role = roles[r];
    switch (role) {
      case '#': append(civic, text); break;
      case 'C': append(suiteWords, text); break;
      case 'N': append(name, text); break;
      case 'G':
      case 'R': append(routeText, text); break;
      case 'P': append(lockText, text); break;
      case 'I':
      case 'X': break;
      case 'D': {
        // A north or south letter followed by an east or west one is a single compound direction:
        // "N" then "E" is held as "N E" and loses its blank further down.
        bool pair = direction.size() == 1 && (direction == "N" || direction == "S") &&
                    (text == "E" || text == "O" || text == "W");
        if (!direction.empty() && !pair) {
          // A second direction that forms no pair shows that the earlier one belonged to the name.
          // The type held so far moves into the name first, then the old direction, and the new
          // one takes its place.
          if (!type.empty()) {
            append(name, type);
            type.clear();
          }
          append(name, direction);
          direction = text;
        } else {
          append(direction, text);
        }
        break;
      }
      case 'S':
        // With flag bit 1 the first type is kept and later type words join the name; without it
        // the last type wins.
        if ((flags & 1) && !type.empty()) {
          append(name, text);
        } else {
          if (!type.empty()) {
            // The displaced type returns to the side of the name it was read on: type "AVENUE",
            // name "PARK", then "ROAD" gives the name "AVENUE PARK", while "PARK" read before
            // "AVENUE" gives "PARK AVENUE".
            if (typeBeforeName) name = type + (name.empty() ? "" : " " + name);
            else append(name, type);
          }
          // Tested after the displaced type has moved, so it is true only when nothing at all
          // stands before the new type.
          typeBeforeName = name.empty();
          type = text;
        }
        break;
      default:
        // Words of an unlisted role directly after lock box words continue the lock box text;
        // anywhere else they are extra information.
        if (previousRole == 'P') append(lockText, text);
        else parts.AddExtra(text.c_str());
        break;
    }
    previousRole = role;
  }

  // Runs before the type and name are settled, because it can supply a missing name from a
  // hyphenated civic number.
  FinishCivic(civic, suiteWords, name, parts);

  // A type with no name is itself the street name, so the name is filled and the type left empty.
  if (name.empty() && !type.empty()) {
    name = type;
    type.clear();
  } else if (!type.empty()) {
    // Uses the dictionary's column 3 form in capitals; a type with no such form stays as it was
    // read.
    std::string standard = CanadianText::UpperCased(m_words.ColumnOf(type, 3));
    type = standard.empty() ? type : standard;
  }
  if (type.size() > 6) type.resize(6);
  put(parts.streetType, sizeof parts.streetType, type);

  // With neither name nor type, the first direction word becomes the name and any remaining ones
  // stay as the direction.
  if (name.empty() && type.empty() && !direction.empty()) {
    Words directionWords = CanadianText::SplitBlanks(direction);
    name = directionWords[0];
    direction = CanadianText::JoinWords(directionWords, 1);
  }
  direction = m_words.Standardize(direction, 3);
  // Blanks go before the cut to two characters, so "N E" is stored as "NE" and not as "N".
  direction.erase(std::remove(direction.begin(), direction.end(), ' '), direction.end());
  if (direction.size() > 2) direction.resize(2);
  put(parts.direction, sizeof parts.direction, direction);

  name = m_words.Standardize(name, 2);
  // A name too long and without a blank leaves whole, so parts.streetName may end up empty; the
  // code below tests the stored field, not this string.
  Fit(name, sizeof parts.streetName, parts, true);
  put(parts.streetName, sizeof parts.streetName, name);

  // The order matters: ReadSuite looks at the stored street name, and FinishLockBox looks at the
  // street, suite and route fields and may move the suite into the lock box.
  ReadSuite(suiteWords.c_str(), parts);
  FinishRoute(routeText, parts);
  FinishLockBox(lockText, parts, parseFlags);

  uint32_t mask = 0;
  if (parts.streetName[0]) mask |= 0x3;
  if (parts.lockBoxType[0] && !parts.routeType[0]) mask |= 0x4;
  if (parts.lockBoxType[0] && parts.routeType[0]) mask |= 0x8;
  if (std::strcmp(parts.routeType, "GD") == 0) mask |= 0x10;
  parts.addressType[0] = '\0';
  // The lowest set bit decides, so a street name outweighs everything else. Without a street,
  // route "GD" with a lock box type sets bits 3 and 4 and gives '4'; "GD" alone gives '5'.
  for (int bit = 0; bit < 5; ++bit) {
    if (mask & (1u << bit)) {
      parts.addressType[0] = char('1' + bit);
      parts.addressType[1] = '\0';
      break;
    }
  }
}

void CanadianPartFinisher::FinishCivic(std::string& civic, std::string& suiteWords, std::string& name,
                                       CanadianParts& parts) {
  // A street with suite words but no civic number may have its number among the suite words. For
  // "APT 5 # 120" the 5 follows no marker and stays, the 120 follows "#" and becomes the civic
  // number, and "APT 5" remains.
  if (civic.empty() && !name.empty() && !suiteWords.empty()) {
    Words words = CanadianText::SplitBlanks(m_words.Standardize(suiteWords, 3));
    for (size_t i = 1; i < words.size(); ++i) {
      const std::string& before = words[i - 1];
      int kind = m_pReader->WordKind(words[i].c_str());
      // Narrower than IsNumberLike: hyphenated numbers and ordinals are not taken as a civic
      // number here.
      bool numberLike = kind == CanadianWordReader::kDigits || kind == CanadianWordReader::kAlphanumeric ||
                        kind == CanadianWordReader::kFraction || kind == CanadianWordReader::kDecimal;
      if (numberLike && (before == "#" || before == "BOX" || before == "BOITE" || before == "LOT")) {
        civic = words[i];
        // Removes the marker together with its number, so that no lone "#" is left for ReadSuite
        // to take as a designator.
        words.erase(words.begin() + long(i) - 1, words.begin() + long(i) + 1);
        break;
      }
    }
    suiteWords = CanadianText::JoinWords(words);
  }
  // Without a name, the part after the last hyphen becomes the name: "12-34" gives civic number
  // "12" and name "34". This comes before the suite split, which would otherwise use up that
  // hyphen.
  if (name.empty()) {
    size_t hyphen = civic.rfind('-');
    if (hyphen != std::string::npos) {
      name = civic.substr(hyphen + 1);
      civic.resize(hyphen);
    }
  }
  // A hyphen still present separates suite from civic number: "5-120" adds "# 5" to the suite
  // words and leaves "120". Only the last hyphen counts, so "1-2-3" gives "# 1-2" and "3".
  size_t hyphen = civic.rfind('-');
  if (hyphen != std::string::npos) {
    append(suiteWords, "# " + civic.substr(0, hyphen));
    civic.erase(0, hyphen + 1);
  }
  int wordsUsed = 1, ending = 0;
  // Classified only after the hyphen splits, so the kind describes the number that is really left.
  int kind = m_pReader->WordKind(civic.c_str(), &wordsUsed, &ending);
  char last = civic.empty() ? '\0' : civic.back();
  // The suffix becomes the count of quarters: "120 1/4" gives '1', "120 1/2" gives '2' and "120
  // 3/4" gives '3', each with civic number "120".
  bool fractionEnd = civic.size() > 2 && (civic.compare(civic.size() - 3, 3, "1/4") == 0 ||
                                         civic.compare(civic.size() - 3, 3, "1/2") == 0 ||
                                         civic.compare(civic.size() - 3, 3, "3/4") == 0);
  // A trailing capital becomes the suffix: "120A" is stored as "120" and "A".
  if ((kind == CanadianWordReader::kAlphanumeric || (kind == CanadianWordReader::kOrdinal && ending == 1)) &&
      last >= 'A' && last <= 'Z') {
    parts.civicSuffix[0] = last;
    parts.civicSuffix[1] = '\0';
    civic.pop_back();
  } else if (fractionEnd && civic.size() > 3) {
    // The fraction and the blank before it leave the number; a bare fraction is no civic number.
    parts.civicSuffix[0] = civic[civic.size() - 3] == '3' ? '3' : (civic.back() == '4' ? '1' : '2');
    parts.civicSuffix[1] = '\0';
    civic.resize(civic.size() - 3);
    CanadianText::TrimRight(&civic[0]);
    // TrimRight shortens the characters in place but not the string's own length, so the length is
    // taken again from the terminator.
    civic.resize(std::strlen(civic.c_str()));
  } else if (kind == CanadianWordReader::kFraction && wordsUsed == 2) {
    size_t blank = civic.rfind(' ');
    std::string fraction = civic.substr(blank + 1);
    civic.resize(blank);
    // Any other fraction leaves the number. It goes to the front of the extra information, or
    // serves as the name when there is none.
    if (!name.empty()) parts.AddExtraInFront(fraction.c_str());
    else name = fraction + (name.empty() ? "" : " " + name);
  }
  // Spelled numbers are converted only when they span the whole civic text; otherwise the words
  // stay as written.
  if (kind == CanadianWordReader::kNumberWord && wordsUsed == int(CanadianText::SplitBlanks(civic).size())) {
    char digits[21];
    if (m_pReader->NumberWordDigits(civic.c_str(), digits, sizeof digits)) civic = digits;
  }
  removeLeadingZeros(civic);
  Fit(civic, sizeof parts.civicNumber, parts, false);
  put(parts.civicNumber, sizeof parts.civicNumber, civic);
}

// Reads the suite words left to right into one designator and one number, sending what loses to
// the extra information. After the loop it tries to fill a missing number. Expects
// parts.streetName to be stored already.
void CanadianPartFinisher::ReadSuite(const char* suiteText, CanadianParts& parts) {
  Words words = CanadianText::SplitBlanks(m_words.Standardize(suiteText, 3));
  std::string designator, number;
  bool sendNext = false, justTookDesignator = false;
  // True only for a listed word strictly stronger than every listed word held. Unlisted held words
  // do not defend their place.
  auto outranks = [&](const std::string& word) {
    int rank = rankIn(kSuiteRanks, word);
    if (rank == INT_MAX) return false;
    for (const std::string& held : CanadianText::SplitBlanks(designator)) {
      int heldRank = rankIn(kSuiteRanks, held);
      if (heldRank != INT_MAX && rank >= heldRank) return false;
    }
    return true;
  };
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    // The word after a refused designator is its value and goes with it: in "APT 5 FL 2" both "FL"
    // and "2" become extra information.
    if (sendNext) {
      parts.AddExtra(w.c_str());
      sendNext = false;
      continue;
    }
    if (IsNumberLike(w)) {
      if (number.empty()) {
        number = w;
        // Covers a number written before its designator, as in "5 APT", provided the next word has
        // class 'C'.
        if (designator.empty() && i + 1 < words.size() && m_words.ClassOf(words[i + 1]) == 'C') designator = words[++i];
      } else {
        parts.AddExtra(w.c_str());
      }
      justTookDesignator = false;
      continue;
    }
    if (!justTookDesignator) {
      if (designator.empty()) {
        designator = w;
        justTookDesignator = true;
      } else if (outranks(w)) {
        // The number belonged to the weaker designator, so both leave together: "FL 2 APT 5" ends
        // as "APT" and "5", with "FL" and "2" in the extra information.
        parts.AddExtra(designator.c_str());
        parts.AddExtra(number.c_str());
        designator = w;
        number.clear();
        justTookDesignator = true;
      } else {
        parts.AddExtra(w.c_str());
        sendNext = true;
      }
      continue;
    }
    // Needed because "#" has the strongest rank: without this case the "APT" of "# APT 5" would
    // fail to outrank it and be taken as the number.
    if (m_words.ClassOf(w) == 'C' && isNumberSignWord(designator)) {
      designator = w;
    } else if (isNumberSignWord(w)) {
      // a number sign after a designator adds nothing
    } else if (outranks(w)) {
      parts.AddExtra(designator.c_str());
      designator = w;
    } else if (number.empty()) {
      // A word that is no stronger designator, directly after one, is its value, as the "A" in
      // "APT A".
      number = w;
      justTookDesignator = false;
    } else {
      parts.AddExtra(w.c_str());
    }
  }
  if (number.empty() && !designator.empty()) {
    Words held = CanadianText::SplitBlanks(designator);
    // A designator word with flag 0x8000 can stand as the number itself. SIZE_MAX means that no
    // such word was found.
    size_t at = (m_words.FlagsOf(held.back()) & 0x8000) ? held.size() - 1 : ((m_words.FlagsOf(held.front()) & 0x8000) ? 0 : SIZE_MAX);
    if (at != SIZE_MAX) {
      number = held[at];
      held.erase(held.begin() + long(at));
      designator = CanadianText::JoinWords(held);
    }
  }
  // A street without any suite takes the first flagged word (0x4000) from the extra information as
  // its suite number, and the extra information is stored again without it.
  if (parts.streetName[0] && designator.empty() && number.empty()) {
    Words extra = CanadianText::SplitBlanks(parts.extraInformation);
    for (size_t i = 0; i < extra.size(); ++i) {
      if (m_words.FlagsOf(extra[i]) & 0x4000) {
        number = extra[i];
        extra.erase(extra.begin() + long(i));
        put(parts.extraInformation, sizeof parts.extraInformation, CanadianText::JoinWords(extra));
        break;
      }
    }
  }
  // A known designator that still has no number is not kept as a suite; its first word goes to the
  // extra information.
  if (!designator.empty() && number.empty() && m_words.Lookup(designator) && !(m_words.FlagsOf(designator) & 0x8000)) {
    Words held = CanadianText::SplitBlanks(designator);
    parts.AddExtra(held.front().c_str());
    designator = CanadianText::JoinWords(held, 1);
  }
  removeLeadingZeros(number);
  Fit(designator, sizeof parts.suiteDesignator, parts, true);
  // Whole words only: a suite number that is too long goes out entire and is never stored
  // shortened.
  Fit(number, sizeof parts.suiteNumber, parts, true);
  put(parts.suiteDesignator, sizeof parts.suiteDesignator, designator);
  put(parts.suiteNumber, sizeof parts.suiteNumber, number);
}

// Sorts the route words into type, number and installation. The local extra text ends up in the
// installation name, not in the extra information. The installation goes into the lock box type,
// which FinishLockBox may later replace.
void CanadianPartFinisher::FinishRoute(const std::string& routeText, CanadianParts& parts) {
  Words words = CanadianText::SplitBlanks(m_words.Standardize(routeText, 3));
  std::string type, number, installation, extra;
  bool awaitingNumber = false, nextToExtra = false;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (nextToExtra) {
      append(extra, w);
      nextToExtra = false;
      continue;
    }
    char wordClass = m_words.ClassOf(w);
    if (IsNumberLike(w)) {
      if (number.empty()) {
        number = w;
        awaitingNumber = false;
        // Accepts the type after its number, when the next word has class 'R'.
        if (type.empty() && i + 1 < words.size() && m_words.ClassOf(words[i + 1]) == 'R') type = words[++i];
      } else {
        append(extra, w);
      }
    } else if (wordClass == 'R' || wordClass == 'G' || wordClass == 'H') {
      if (type.empty()) {
        type = w;
        // A number is awaited only if none was read before the type.
        awaitingNumber = number.empty();
      } else if (rankIn(kRouteRanks, w) < rankIn(kRouteRanks, type)) {
        // A stronger route word takes over and the weaker one joins the installation text: after
        // "SS", "RR" ranks 0 against 1 and becomes the type.
        append(extra, type);
        type = w;
      } else if (rankIn(kInstallationRanks, w) < rankIn(kInstallationRanks, installation)) {
        append(extra, installation);
        installation = w;
      } else {
        append(extra, w);
      }
    } else if (wordClass == 'P') {
      if (rankIn(kInstallationRanks, w) < rankIn(kInstallationRanks, installation)) {
        append(extra, installation);
        installation = w;
      } else {
        append(extra, w);
      }
    } else if (wordClass == 'L') {
      // Between a route type and its number, a word of class 'L' carries nothing and is dropped.
      if (!awaitingNumber) {
        parts.AddExtra(w.c_str());
        nextToExtra = true;
      }
    } else if (awaitingNumber) {
      if (!installation.empty()) append(extra, w);
      else if (isNumberSignWord(w)) number = w;
      else parts.AddExtra(w.c_str());
    } else {
      append(extra, w);
    }
  }
  // Must come before the cut to two characters, which would turn "RTE" into "RT".
  if (type == "RTE") type = "RR";
  removeLeadingZeros(number);
  if (type.size() > 2) type.resize(2);
  Fit(number, sizeof parts.routeNumber, parts, false);
  Fit(installation, sizeof parts.lockBoxType, parts, false);
  Fit(extra, sizeof parts.installationName, parts, false);
  put(parts.routeType, sizeof parts.routeType, type);
  put(parts.routeNumber, sizeof parts.routeNumber, number);
  // Written only when found, so fields that are already set are not blanked.
  if (!installation.empty()) put(parts.lockBoxType, sizeof parts.lockBoxType, installation);
  if (!extra.empty()) put(parts.installationName, sizeof parts.installationName, extra);
}

// Builds the lock box type, number and installation name from the lock box words, after first
// deciding whether the suite fields really describe a box. A "BOX 12" style pair is held back in
// the loop and placed at the end, once it is known which fields are free.
void CanadianPartFinisher::FinishLockBox(std::string lockText, CanadianParts& parts, uint32_t* parseFlags) {
  bool hasDigit = lockText.find_first_of("0123456789") != std::string::npos;
  std::string designator = parts.suiteDesignator;
  // With no street and no route, a suite such as "BOX" and "12" is really a lock box: it becomes
  // the text "BOX 12", the suite fields are cleared and a bit is set in the caller's flags, so
  // parseFlags must not be null.
  if ((lockText.empty() || !hasDigit) && !parts.streetName[0] && parts.suiteNumber[0] && !parts.routeType[0] &&
      !parts.routeNumber[0] && !parts.routeBoxNumber[0] && (designator == "BOX" || designator == "#")) {
    append(lockText, designator + " " + parts.suiteNumber);
    parts.suiteDesignator[0] = parts.suiteNumber[0] = '\0';
    *parseFlags |= 0x1000000;
  } else if (!lockText.empty() && designator == "BUREAU") {
    append(lockText, designator + " " + parts.suiteNumber);
    parts.suiteDesignator[0] = parts.suiteNumber[0] = '\0';
  }
  // Returning here keeps the lock box type and installation name that FinishRoute may have stored.
  if (lockText.empty()) return;

  Words words = CanadianText::SplitBlanks(m_words.Standardize(lockText, 3, "GPR"));
  std::string box, number, extra, pair;
  bool replacedByStation = false, boxFromP = false;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    char wordClass = m_words.ClassOf(w);
    // Remembers for exactly one word that a station has just displaced the box type; a number
    // right after it belongs to the station and goes to the installation text.
    bool stationStep = replacedByStation;
    replacedByStation = false;
    if (IsNumberLike(w)) {
      if (!number.empty() || box.empty() || stationStep) {
        bool dictionaryNext = i + 1 < words.size() && m_words.Lookup(words[i + 1]);
        if (box.empty() && dictionaryNext) {
          const std::string& following = words[i + 1];
          // A number before its box type, as in "12 PO", fills both fields at once when the next
          // word has class 'P'.
          if (m_words.ClassOf(following) == 'P') {
            number = w;
            box = following;
            ++i;
          } else if (isBoxWord(following) || following == "NO" || following == "NUM") {
            pair = w + " " + following;
            ++i;
          } else {
            parts.AddExtra(w.c_str());
          }
        } else {
          append(extra, w);
        }
      } else {
        number = w;
      }
    } else if (wordClass == 'L') {
      // After a class 'P' type the box word adds nothing. Skipping it lets the 12 of "PO BOX 12"
      // become the lock box number instead of forming a pair.
      if (boxFromP && number.empty() && isBoxWord(w)) continue;
      if (isBoxWord(w)) {
        pair = w;
        if (i + 1 < words.size()) pair += " " + words[++i];
      } else if (!box.empty()) {
        append(extra, w);
      } else {
        parts.AddExtra(w.c_str());
      }
    } else if (wordClass == 'P' || wordClass == 'R') {
      if (box.empty()) {
        box = w;
        boxFromP = wordClass == 'P';
      } else if (wordClass == 'P' && rankIn(kBoxRanks, w) < rankIn(kBoxRanks, box)) {
        // The displaced type goes in front of the text that followed it, so "STN MAIN PO 12"
        // yields type "PO" and number "12", with "STN MAIN" for the installation name.
        extra = box + (extra.empty() ? "" : " " + extra);
        box = w;
      } else if (rankIn(kInstallationRanks, w) < rankIn(kInstallationRanks, box)) {
        box = w;
        replacedByStation = true;
      } else {
        append(extra, w);
      }
    } else if (!box.empty()) {
      append(extra, w);
    } else {
      parts.AddExtra(w.c_str());
    }
  }
  if (!pair.empty()) {
    Words pieces = CanadianText::SplitBlanks(pair);
    std::string boxWord, pairNumber;
    // Sorts the two pieces by kind, so "BOX 12" and "12 BOX" give the same result.
    for (const std::string& piece : pieces) (isBoxWord(piece) || isNumberSignWord(piece) ? boxWord : pairNumber) = piece;
    if (parts.streetName[0]) {
      // Beside a street the pair's number serves as the missing civic number, then as the suite if
      // both suite fields are free and it fits with its terminator, and otherwise the pair is
      // extra information.
      if (!parts.civicNumber[0]) put(parts.civicNumber, sizeof parts.civicNumber, pairNumber);
      else if (!parts.suiteDesignator[0] && !parts.suiteNumber[0] && pairNumber.size() < sizeof parts.suiteNumber) {
        put(parts.suiteDesignator, sizeof parts.suiteDesignator, boxWord);
        put(parts.suiteNumber, sizeof parts.suiteNumber, pairNumber);
      } else {
        parts.AddExtra(pair.c_str());
      }
    } else if (parts.routeNumber[0] && !parts.routeBoxNumber[0] && pairNumber.size() < sizeof parts.routeBoxNumber) {
      // Without a street, a numbered route takes the pair as its box number.
      put(parts.routeBoxNumber, sizeof parts.routeBoxNumber, pairNumber);
    } else if (!number.empty() || parts.routeNumber[0]) {
      parts.AddExtra(pair.c_str());
    } else {
      // Nothing else has claimed a number, so the pair supplies the lock box number.
      number = pairNumber;
    }
  }
  removeLeadingZeros(number);
  Fit(number, sizeof parts.lockBoxNumber, parts, false);
  Fit(box, sizeof parts.lockBoxType, parts, false);
  Fit(extra, sizeof parts.installationName, parts, false);
  if (!box.empty()) put(parts.lockBoxType, sizeof parts.lockBoxType, box);
  put(parts.lockBoxNumber, sizeof parts.lockBoxNumber, number);
  if (!extra.empty()) {
    std::string installation = parts.installationName;
    append(installation, extra);
    // Fitted a second time because the text stored by FinishRoute and the new text can each fit
    // alone yet overflow together.
    Fit(installation, sizeof parts.installationName, parts, false);
    put(parts.installationName, sizeof parts.installationName, installation);
  }
}
