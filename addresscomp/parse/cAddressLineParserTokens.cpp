// The address-line parser's own token parser: line clean-up, tokens and their classes, the
// role rules, the copy into the record and the two alternative passes.
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "AddressText.h"
#include "AddressTokens.h"
#include "FieldText.h"
#include "TextTrim.h"
#include "cAddressLineParser.h"

using namespace address_tokens;

namespace {


// '#', '-', '/' and '.' are not delimiters, so "APT#5", "12-B", "1231/2" and "C." reach
// ClassifyToken as single tokens and are split or recognised there.
const char kTokenDelimiters[] = " @()_\\:;[]{}=+,\"~!$%^?`";

bool HasLetter(const char* t) {
  for (; *t; ++t)
    if (isalpha((unsigned char)*t)) return true;
  return false;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// ---- clean-up and tokens ------------------------------------------------------------------

void cAddressLineParser::CleanLinePeriods(char* line) {
  for (int i = 0; line[i]; ++i) {
    if (line[i] != '.' && line[i] != '>') continue;
    // A mark beside a digit stays, so "12.5" survives. At the last character line[i + 1] is the
    // terminator, so the read stays inside the string.
    if ((i > 0 && IsDigit(line[i - 1])) || IsDigit(line[i + 1])) continue;
    char before = i > 0 ? char(toupper((unsigned char)line[i - 1])) : 0;
    char after = char(toupper((unsigned char)line[i + 1]));
    // Joins a two-letter direction: "N.E. MAIN" loses its inner period here, and the second one
    // becomes a blank on a later turn, which leaves "NE  MAIN". The test on line[i + 2] makes sure
    // the second letter stands alone, so "N.EAST" becomes "N EAST" instead.
    if ((before == 'N' || before == 'S') && (after == 'E' || after == 'W') &&
        (line[i + 2] == '.' || line[i + 2] == ' ')) {
      // The byte count strlen(line + i) takes in the terminator of the shifted tail.
      memmove(line + i, line + i + 1, strlen(line + i));
      // The next character has moved into position i, so the index steps back to look at it.
      --i;
      continue;
    }
    // "C." of a Spanish CALLE keeps its period; "H C." does not.
    bool loneC = toupper((unsigned char)before) == 'C' &&
                 (i == 1 || (i >= 3 && line[i - 2] == ' ' && toupper((unsigned char)line[i - 3]) != 'H') ||
                  (i == 2 && line[0] == ' '));
    if (!loneC) line[i] = ' ';
  }
}

// Prepares the parser for one line. The caller's line is cleaned in place, while the upper-casing
// is done on a copy held to kLineLimit characters. m_bSpanishMode is cleared here and Tokenize
// already reads it, so Spanish mode has to be set between the two calls. m_bUrbanizationGiven and
// record.Urbanization are left as they are.
void cAddressLineParser::Reset(char* line, AddressWorkRecord& record) {
  CleanLinePeriods(line);
  char upper[kLineLimit + 1];
  CopyCut(upper, sizeof upper, line);
  for (char* c = upper; *c; ++c) *c = char(addresstext::ToUpperLatin1((unsigned char)*c));
  m_line = upper;
  m_nTokenCount = m_nSavedTokenCount = m_nPassCounter = 0;
  m_bSpanishMode = m_bSpanishDirectional = m_bSpanishStreetType = m_bPoBox = 0;
  m_nAddressType = kStreetAddress;
  m_nParseRule = 1;
  memset(m_tokens, 0, sizeof m_tokens);
  m_szOverflow[0] = '\0';
  record.AddressRange[0] = record.PreDirection[0] = record.StreetName[0] = record.Suffix[0] = '\0';
  record.PostDirection[0] = record.SuiteName[0] = record.SuiteRange[0] = record.Garbage[0] = '\0';
  record.PrivateMailboxName[0] = record.PrivateMailboxNumber[0] = '\0';
}

// Appends behind the last token and returns its index, or -1 when all kMaxTokens slots are taken.
// Text longer than a slot is cut. As it can only append, the pieces split off the newest token
// land directly behind that token.
int cAddressLineParser::AddToken(const char* text, int tokenClass, int role) {
  if (m_nTokenCount >= kMaxTokens) return -1;
  TokenSlot& slot = m_tokens[m_nTokenCount];
  snprintf(slot.text, sizeof slot.text, "%s", text);
  slot.tokenClass = uint8_t(tokenClass);
  slot.role = uint8_t(role);
  return m_nTokenCount++;
}

// Cuts m_line into words and classifies each one at once, because ClassifyToken looks at the class
// and text of the token to its left. One word may fill several slots, so the free-slot test is
// repeated for every word.
void cAddressLineParser::Tokenize() {
  const char* p = m_line;
  bool any = false;
  while (*p) {
    p += strspn(p, kTokenDelimiters);
    size_t length = strcspn(p, kTokenDelimiters);
    if (!length) break;
    if (m_nTokenCount >= kMaxTokens) {
      // Words past the last slot are kept for Garbage as far as it holds them.
      size_t n = strlen(m_szOverflow);
      snprintf(m_szOverflow + n, sizeof m_szOverflow - n, "%s%.*s", n ? " " : "", int(length), p);
      p += length;
      continue;
    }
    char text[kTokenBytes];
    snprintf(text, sizeof text, "%.*s", int(std::min<size_t>(length, kTokenLimit)), p);
    p += length;
    if (m_bSpanishMode) {
      // "STA" is spelled out as SANTA in Spanish mode except directly after "RES". This has to
      // happen before the token is added, so that it is classified by its final spelling.
      if (!strcmp(text, "STA") && !(m_nTokenCount > 0 && !strcmp(m_tokens[m_nTokenCount - 1].text, "RES")))
        strcpy(text, "SANTA");
      else if (!strcmp(text, "FCO"))
        strcpy(text, "FRANCISCO");
    }
    int n = AddToken(text, cNone);
    ClassifyToken(n);
    m_nSavedTokenCount = m_nTokenCount;
    any = true;
  }
  // A blank line still yields one empty token. AssignRoles writes to the start token without
  // checking the count, so it needs at least one.
  if (!any && m_nTokenCount == 0) {
    AddToken("", cNone);
    m_nSavedTokenCount = m_nTokenCount;
  }
}

// Tests whether token n begins with a unit word and moves whatever is attached to it into new
// tokens, leaving the bare word in slot n. The first prefix that matches decides: if the text
// behind it cannot be split off, the result is false and no later prefix is tried. The caller sets
// the class of token n; the new pieces get theirs here.
bool cAddressLineParser::SplitUnitPrefix(int n) {
  char* t = m_tokens[n].text;
  for (const char* prefix : kUnitWordPrefixes) {
    size_t length = strlen(prefix);
    if (strncmp(t, prefix, length) != 0) continue;
    if (!strcmp(prefix, "BOX")) m_bPoBox = 1;
    char next = t[length];
    bool split = true;
    // The token is exactly the unit word, so there is nothing to split, but it still counts as a
    // hit.
    if (!next) {
    } else if (IsDigit(next)) {
      if (m_nTokenCount >= kMaxTokens) return true;  // no free slot: the token stays whole
      AddToken(t + length, cUnitNumber);
      t[length] = '\0';
    } else if (next == '#' || next == '-') {
      const char* rest = t + length;
      if (!rest[1]) {
        if (m_nTokenCount >= kMaxTokens) return true;
        AddToken(rest, cNone);
      } else {
        // "STE-5" becomes "STE", "5" and "-5". The number is added first so that it stands
        // directly behind its designator; the piece with the mark has class cNone and its role is
        // dropped later. Both slots must be free, or the token stays whole.
        if (m_nTokenCount + 2 > kMaxTokens) return true;
        AddToken(rest + 1, cUnitNumber);
        AddToken(rest, cNone);
      }
      t[length] = '\0';
    } else if (!strcmp(prefix, "#")) {
      if (m_nTokenCount >= kMaxTokens) return true;
      AddToken(t + length, cUnitNumber);
      t[length] = '\0';
    } else {
      split = false;
    }
    if (!split) return false;
    // By now t holds just the unit word, so "PISO3" in Spanish mode ends as "FL" and "3".
    if (m_bSpanishMode && (!strcmp(t, "ALTO") || !strcmp(t, "PISO") || !strcmp(t, "BAJO"))) AbbreviateUnitWord(t);
    return true;
  }
  return false;
}

// Counterpart of SplitUnitPrefix for private mailboxes: "PMB12" becomes "PMB" and "12". Unlike
// there, any text that begins with "PMB" is a hit, whether or not a number can be split off.
bool cAddressLineParser::SplitPmbPrefix(int n) {
  char* t = m_tokens[n].text;
  for (const char* prefix : {"#", "PMB"}) {
    size_t length = strlen(prefix);
    if (strncmp(t, prefix, length) != 0) continue;
    // A '#' belongs to a mailbox only right behind a PMB token; elsewhere it is left for
    // SplitUnitPrefix to take as a unit mark.
    if (!strcmp(prefix, "#") && !(n > 0 && m_tokens[n - 1].tokenClass == cPmbDesignator)) continue;
    if (IsDigit(t[length])) {
      if (m_nTokenCount >= kMaxTokens) return true;
      AddToken(t + length, cPmbNumber);
      t[length] = '\0';
    }
    return true;
  }
  return false;
}

// Gives token n its class from its own text and its left neighbour, so tokens must be classified
// from left to right. It may also rewrite the text, shorten it or append tokens. The order of the
// tests matters, since the first match wins: a directional is found before a unit word, and a unit
// word before a street suffix.
void cAddressLineParser::ClassifyToken(int n) {
  TokenSlot& slot = m_tokens[n];
  char* t = slot.text;
  int previous = n > 0 ? m_tokens[n - 1].tokenClass : -1;
  const char* previousText = n > 0 ? m_tokens[n - 1].text : "";

  const char* hash = strchr(t, '#');
  // "APT#5" is cut into "APT" and "#5". The left part is classified first because the right part
  // depends on its class. The recursion ends there, as a text that starts with '#' is not cut
  // again.
  if (hash && hash != t && m_nTokenCount < kMaxTokens) {
    int added = AddToken(hash, cNone);
    t[hash - t] = '\0';
    ClassifyToken(n);
    ClassifyToken(added);
    return;
  }
  if (strchr(t, '#') || strchr(t, '-')) {
    if (SplitPmbPrefix(n)) {
      // Directly behind a designator the mark is only filler. "PMB#12" therefore ends as "PMB"
      // (cPmbDesignator), "#" (cNone) and "12" (cPmbNumber).
      slot.tokenClass = previous == cPmbDesignator ? cNone : cPmbDesignator;
      return;
    }
    if (SplitUnitPrefix(n)) {
      // In the same way "APT#5" ends as "APT", "#" with cNone and "5" as cUnitNumber.
      // AssignRolesAfterStart accepts cNone in front of a unit number for this reason.
      slot.tokenClass = previous == cUnitDesignator ? cNone : cUnitDesignator;
      return;
    }
  }
  size_t length = strlen(t);
  if (!addresstext::HasDigit(t)) {
    if (!length) {
      slot.tokenClass = cNone;
    } else if (IsDirectional(t) && strcmp(previousText, "BOX") != 0) {
      // Behind "BOX" a direction letter is not a direction: the "N" of "BOX N" falls through to
      // the later tests and becomes the box's number.
      slot.tokenClass = cDirectional;
    } else if ((strcmp(t, "ALTO") != 0 || m_bSpanishMode) && SplitUnitPrefix(n)) {
      slot.tokenClass = cUnitDesignator;
      // Any unit word not directly behind "PO" clears the flag, including the one SplitUnitPrefix
      // has just set for "BOX".
      if (strcmp(previousText, "PO") != 0) m_bPoBox = 0;
    } else if (SplitPmbPrefix(n)) {
      slot.tokenClass = cPmbDesignator;
    } else if (!(n == 1 && !strcmp(m_tokens[0].text, "H")) && AbbreviateSpanishStreetType(t)) {
      // AbbreviateSpanishStreetType has already replaced the text with its short form. A second
      // token behind a leading "H" is kept out, so the "C" words of an "H C" line are not read as
      // CALLE.
      slot.tokenClass = cSpanishType;
    } else if (IsStreetSuffix(t)) {
      slot.tokenClass = cSuffix;
    } else if (previous == cUnitDesignator) {
      slot.tokenClass = cUnitNumber;
    } else if (!strcasecmp(t, "PMB")) {
      slot.tokenClass = cPmbDesignator;
    } else {
      slot.tokenClass = length == 1 ? cLetter : cWord;
    }
    return;
  }
  if (length >= 2 && (!strcmp(t + length - 2, "TH") || !strcmp(t + length - 2, "ST") ||
                      !strcmp(t + length - 2, "ND") || !strcmp(t + length - 2, "RD"))) {
    // Ordinals count as words, so "5TH" can start the street name just as "MAIN" can.
    slot.tokenClass = cWord;
    if (length > 3) {
      char third = t[length - 3];
      // A wrong ending is corrected from the last digits: "21TH" becomes "21ST", while "112TH"
      // keeps its ending because the 1 before the 2 makes it a teen.
      bool teen = length > 3 && length >= 4 && t[length - 4] == '1';
      const char* ending = "TH";
      if (!teen && third == '1') ending = "ST";
      else if (!teen && third == '2') ending = "ND";
      else if (!teen && third == '3') ending = "RD";
      if (IsDigit(third)) memcpy(t + length - 2, ending, 2);
    }
    return;
  }
  // No letters means digits with possible marks such as '-' or '/'. Behind a designator such a
  // token is the number that belongs to it, otherwise a plain cNumber.
  if (!HasLetter(t)) {
    auto byPrevious = [&] {
      return previous == cUnitDesignator ? cUnitNumber : previous == cPmbDesignator ? cPmbNumber : cNumber;
    };
    if (length <= 2) {
      slot.tokenClass = uint8_t(byPrevious());
    } else if (t[length - 2] == '/') {
      if (length == 3) {
        slot.tokenClass = cFraction;
      } else if (strchr(t, '/') == t + length - 2 && m_nTokenCount < kMaxTokens) {
        // A house number with a fraction run into it is cut three characters from the end:
        // "1231/2" gives "123" and "1/2". The length is at least 4 here, so the front part is not
        // empty. With a second '/' or no free slot the token stays whole.
        AddToken(t + length - 3, cFraction);
        t[length - 3] = '\0';
        slot.tokenClass = cNumber;
      } else {
        slot.tokenClass = cNumber;
      }
    } else {
      slot.tokenClass = uint8_t(byPrevious());
    }
    return;
  }
  // Digits and letters mixed: "LOT5" is split into word and number, while "B12" is a unit or
  // mailbox number behind its designator and cAlphanumeric elsewhere.
  if (SplitUnitPrefix(n)) slot.tokenClass = cUnitDesignator;
  else if (SplitPmbPrefix(n)) slot.tokenClass = cPmbDesignator;
  else if (previous == cUnitDesignator) slot.tokenClass = cUnitNumber;
  else if (previous == cPmbDesignator) slot.tokenClass = cPmbNumber;
  else slot.tokenClass = cAlphanumeric;
}

// ---- role rules ------------------------------------------------------------------------------

int cAddressLineParser::FindRole(int role) const { return FindRoleAfter(role, -1); }

// Searches strictly to the right of position, so -1 covers the whole line. The role rules also use
// it to ask whether something further right has already claimed a role.
int cAddressLineParser::FindRoleAfter(int role, int position) const {
  for (int i = position + 1; i < m_nTokenCount; ++i)
    if (m_tokens[i].role == role) return i;
  return -1;
}

int cAddressLineParser::HasClassFrom(int tokenClass, int position) const {
  for (int i = std::max(position, 0); i < m_nTokenCount; ++i)
    if (m_tokens[i].tokenClass == tokenClass) return 1;
  return 0;
}

// Returns the index of the token that begins the street name. The first pass takes clear signs
// from left to right; the later ones are fallbacks, from stronger to weaker, for lines without an
// ordinary word. It can also change texts, m_bSpanishStreetType and m_nParseRule, so it is not a
// pure query.
int cAddressLineParser::FindStreetStart() {
  TokenSlot* k = m_tokens;
  const int count = m_nTokenCount;
  bool numberSeen = false;
  for (int i = 0; i < count; ++i) {
    int c = k[i].tokenClass;
    int next = i + 1 < count ? k[i + 1].tokenClass : -1;
    if (c == cWord) return i;
    if (c == cNumber || c == cUnitNumber) {
      // The second number is taken as the street: in "100 42 ST" the result is 1, with 100 left as
      // house number. A number right behind a unit designator or a cNone mark belongs to that unit
      // and does not count.
      if (numberSeen && i > 0 && k[i - 1].tokenClass != cUnitDesignator && k[i - 1].tokenClass != cNone) return i;
      numberSeen = true;
    } else if (c == cSpanishType) {
      if (next == cSuffix && !m_bSpanishMode) {
        // Outside Spanish mode a Spanish type followed by an ordinary suffix is the name itself:
        // for "CALLE ROAD" the short form CLLE is turned back into CALLE and starts the street.
        // Otherwise the name begins behind the type, as in "CALLE 5".
        ExpandSpanishStreetType(k[i].text);
        m_bSpanishStreetType = 0;
        return i;
      }
      if (i + 1 < count) return i + 1;
    } else if (c == cSuffix) {
      // A suffix followed by a one-character last token, as in "100 AVE C", is noted in
      // m_nParseRule, but the search goes on.
      if (i == count - 2 && strlen(k[count - 1].text) < 2 && k[count - 1].tokenClass != cDirectional &&
          strcmp(k[i].text, "HIGHWAY") != 0 && strcmp(k[i].text, "HWY") != 0)
        m_nParseRule = 80;
    } else if (c == cUnitDesignator) {
      // A unit word normally has its number behind it. When something else follows, such as a
      // word, the street begins there.
      if (next != -1 && next != cUnitNumber && next != cDirectional && next != cNone && next != cFraction) return i + 1 < count ? i + 1 : i;
    } else if (c == cPmbDesignator) {
      if (next != -1 && next != cPmbNumber && next != cDirectional) return i + 1;
    }
  }
  // From here on the line has no cWord. A letter in front wins, then a letter or mixed token
  // strictly inside the line, such as the "B" of "100 B ST"; the outer tokens are more likely a
  // house or unit number.
  if (count > 0 && k[0].tokenClass == cLetter) return 0;
  for (int i = 1; i <= count - 2; ++i)
    if (k[i].tokenClass == cAlphanumeric || k[i].tokenClass == cLetter) return i;
  if (count >= 3 && k[count - 2].tokenClass == cSuffix && k[count - 3].tokenClass == cDirectional) {
    char* suffix = k[count - 2].text;
    bool avenue = !strcasecmp(suffix, "AVE") || !strcasecmp(suffix, "AVENUE");
    bool bypass = !strcasecmp(suffix, "BYP") || !strcasecmp(suffix, "BYPASS");
    // "100 N AVE C" is read as the street "AVENUE C": the suffix is spelled out here and
    // AssignRolesBeforeStart makes it a street word, with N as pre-direction.
    if (avenue || bypass) {
      CopyField(k[count - 2].text, avenue ? "AVENUE" : "BYPASS");
      k[count - 1].role = rStreetWord;
      return count - 1;
    }
  }
  // With nothing better left, a directional or suffix must serve as the name: "100 N ST" starts at
  // "N", which gives the street N with suffix ST.
  int directionals = 0, suffixes = 0;
  for (int i = 0; i < count; ++i) {
    int c = k[i].tokenClass;
    bool lone = i + 1 < count && k[i + 1].tokenClass != c;
    if (c == cDirectional) {
      if (suffixes < 2) {
        if (directionals < 2) return i;
        if (i + 1 < count && k[i + 1].tokenClass == cDirectional) return i + 1;
      }
      if (!lone) ++directionals;
    } else if (c == cSuffix) {
      bool any = false;
      for (int j = 0; j < i; ++j)
        if (k[j].tokenClass == cUnitDesignator || k[j].tokenClass == cUnitNumber) {
          k[j].role = rStreetWord;
          any = true;
        }
      if (!any) return i;
      if (!lone) ++suffixes;
    }
  }
  for (int i = count - 1; i >= 0; --i)
    if (k[i].tokenClass == cSpanishType && i + 1 < count) return i + 1;
  for (int i = count - 1; i >= 0; --i)
    if (k[i].tokenClass == cAlphanumeric) return i;
  for (int i = 0; i < count; ++i)
    if (k[i].tokenClass == cLetter) return i;
  // Index 0 is valid because Tokenize leaves at least one token.
  return 0;
}

// Gives roles to the tokens left of start s, from left to right. FindRole sees the roles given so
// far, so the first number or direction claims its field and later ones must make do with the
// rest.
void cAddressLineParser::AssignRolesBeforeStart(int s) {
  TokenSlot* k = m_tokens;
  for (int i = 0; i < s; ++i) {
    switch (k[i].tokenClass) {
      case cNone: k[i].role = rDropped; break;
      case cNumber: case cAlphanumeric: case cUnitNumber: case cPmbNumber:
        // The first number becomes the house number and a later one a street word. In Spanish mode
        // each number is part of the house number and pulls in a word, letter or direction
        // directly before it.
        if (FindRole(rHouseNumber) < 0 || m_bSpanishMode) {
          k[i].role = rHouseNumber;
          if (m_bSpanishMode && i > 0 &&
              (k[i - 1].tokenClass == cWord || k[i - 1].tokenClass == cLetter || k[i - 1].tokenClass == cDirectional))
            k[i - 1].role = rHouseNumber;
        } else {
          k[i].role = rStreetWord;
        }
        break;
      case cWord: case cSuffix: k[i].role = rStreetWord; break;
      case cDirectional: {
        int pre = FindRole(rPreDirectional);
        if (pre < 0) {
          AbbreviateDirectional(k[i].text);
          k[i].role = rPreDirectional;
        } else if (pre == i - 1 && (!strcmp(k[i].text, "E") || !strcmp(k[i].text, "W")) &&
                   (!strcmp(k[pre].text, "N") || !strcmp(k[pre].text, "S"))) {
          // "N" followed at once by "E" is merged into "NE" in the earlier slot, and the second
          // token is dropped so that it is not copied as well.
          strcat(k[pre].text, k[i].text);
          k[i].role = rDropped;
        } else {
          k[i].role = rStreetWord;
        }
        break;
      }
      // A lone '#' carries no text for the name, but a unit word left of the start does.
      case cUnitDesignator: case cPmbDesignator: k[i].role = k[i].text[0] == '#' ? rDropped : rStreetWord; break;
      case cSpanishType: k[i].role = rSuffix; break;
      case cFraction: k[i].role = rHouseNumber; break;
      case cLetter: {
        int house = FindRole(rHouseNumber);
        // A letter joins the street name when the house number is the very first token or a
        // pre-direction is known; otherwise it counts towards the house number.
        k[i].role = house == 0 ? rStreetWord : FindRole(rPreDirectional) >= 0 ? rStreetWord : rHouseNumber;
        break;
      }
      default: k[i].role = rDropped;
    }
  }
}

// Gives roles to the tokens right of s, from right to left. That way the unit number is known
// before its designator, and the last suffix is known before the earlier ones. Needs the roles of
// the left part first, because several rules ask whether a house number already exists. A rule may
// also change the role of a token further right.
void cAddressLineParser::AssignRolesAfterStart(int s) {
  TokenSlot* k = m_tokens;
  const int count = m_nTokenCount;
  const int last = count - 1;
  auto isTwoCharsOrLess = [&](int i) { return strlen(k[i].text) <= 2; };
  for (int i = last; i > s; --i) {
    int c = k[i].tokenClass;
    int before = k[i - 1].tokenClass;
    // Run after a rule has set a role, it overrides that role when the left neighbour is a
    // designator and the matching number is still free. The class is tested as well as the role,
    // since the left neighbour has usually not been given its role yet.
    auto afterDesignators = [&] {
      if (k[i - 1].role == rUnitDesignator || before == cUnitDesignator) {
        if (FindRole(rUnitNumber) < 0) k[i].role = rUnitNumber;
      } else if (k[i - 1].role == rPmbDesignator || before == cPmbDesignator) {
        if (FindRole(rPmbNumber) < 0) k[i].role = rPmbNumber;
      }
    };
    switch (c) {
      case cNumber: case cAlphanumeric: case cLetter: {
        if (i == s + 1) {
          // Directly behind the start: "MAIN 100" gives house number 100, but in "100 MAIN 5" the
          // 5 stays in the name as "MAIN 5".
          if (FindRole(rHouseNumber) < 0) k[i].role = rHouseNumber;
          else if (!m_bSpanishMode) k[i].role = rStreetWord;
          else if (isTwoCharsOrLess(i) && i + 1 < count && k[i + 1].tokenClass == cNumber &&
                   k[i + 1].role == rHouseNumber && c != cNumber)
            k[i].role = rHouseNumber;
          else
            k[i].role = rStreetWord;
          afterDesignators();
          break;
        }
        if (i == last) {
          // The last token is a unit number by default, so "100 MAIN ST 5" gets unit 5 without a
          // designator. In Spanish mode the house number follows the street, so it takes this
          // token if none is known.
          if (FindRole(rHouseNumber) < 0 && m_bSpanishMode) k[i].role = rHouseNumber;
          else if (i <= 1) k[i].role = rUnitNumber;
          else if ((i >= 1 && before == cPmbDesignator) || (i >= 2 && k[i - 2].tokenClass == cPmbDesignator))
            k[i].role = rPmbNumber;
          else
            k[i].role = rUnitNumber;
          afterDesignators();
          break;
        }
        if (i == last - 1 && m_bSpanishMode && isTwoCharsOrLess(i) && k[last].tokenClass == cNumber &&
            k[last].role == rHouseNumber) {
          k[i].role = rHouseNumber;
          break;
        }
        k[i].role = rStreetWord;
        afterDesignators();
        break;
      }
      case cWord: {
        if (m_bSpanishMode && i == last - 1 && k[last].role == rHouseNumber && isTwoCharsOrLess(i)) {
          // In Spanish mode a short word before the closing house number belongs to it, except
          // "NO", which merely announces it: "CALLE SOL NO 12" gives 12.
          k[i].role = (!strcmp(k[i].text, "NO") || !strcmp(k[i].text, "#")) ? rDropped : rHouseNumber;
        } else if (m_bSpanishMode && i == last - 1 && (!strcmp(k[i].text, "NUM") || !strcmp(k[i].text, "BLQ"))) {
          k[i].role = rDropped;
        } else {
          k[i].role = rStreetWord;
        }
        afterDesignators();
        break;
      }
      case cDirectional: {
        int post = FindRole(rPostDirectional);
        int nextRole = i + 1 < count ? k[i + 1].role : -1;
        if (before == cUnitDesignator || (before == cUnitNumber && i >= 2 && k[i - 2].tokenClass == cUnitDesignator)) {
          // The class stays cDirectional behind a designator, so "APT E" is put right here and E
          // becomes the unit number.
          k[i].role = rUnitNumber;
        } else if (nextRole == rSuffix && k[i + 1].tokenClass != cSpanishType) {
          // A direction directly before the suffix is part of the name, as "N" in "100 OLD N RD",
          // and is spelled out to read "OLD NORTH".
          ExpandDirectional(k[i].text);
          k[i].role = rStreetWord;
        } else if (post < 0) {
          AbbreviateDirectional(k[i].text);
          k[i].role = rPostDirectional;
        } else if ((!strcmp(k[post].text, "E") || !strcmp(k[post].text, "W")) &&
                   (k[i].text[0] == 'N' || k[i].text[0] == 'S')) {
          AbbreviateDirectional(k[i].text);
          // Room for both whole; the token keeps what fits.
          char joined[2 * kTokenBytes];
          // For "MAIN ST N W" the W was met first; N now joins it as "NW" and the W is dropped.
          snprintf(joined, sizeof joined, "%s%s", k[i].text, k[post].text);
          CopyField(k[i].text, joined);
          k[post].role = rDropped;
          k[i].role = rPostDirectional;
        } else {
          k[i].role = rStreetWord;
        }
        break;
      }
      case cSuffix: {
        int later = FindRoleAfter(rSuffix, i);
        // What looked like a suffix but is the beginning of a unit word with a unit number behind
        // it was a designator. The search is repeated because that token no longer holds the
        // suffix role.
        if (later >= 0 && later + 1 < count && k[later + 1].role == rUnitNumber && IsUnitWordPrefix(k[later].text)) {
          k[later].role = rUnitDesignator;
          later = FindRoleAfter(rSuffix, i);
        }
        if (later >= 0) {
          if (k[later].tokenClass == cSpanishType) {
            ExpandSpanishStreetType(k[later].text);
            k[later].role = rStreetWord;
            k[i].role = rSuffix;
          } else if (later > 0 && !strcmp(k[later - 1].text, "BSMT") && k[later - 1].role == rUnitDesignator) {
            k[later].role = rUnitNumber;
            k[i].role = rSuffix;
          } else {
            // The rightmost suffix wins; an earlier one is part of the name.
            k[i].role = rStreetWord;
          }
        } else {
          int unitNumber = FindRole(rUnitNumber);
          bool noDesignator = FindRole(rUnitDesignator) < 0;
          // In "100 COUNTY ROAD 5" the 5 was first taken as a unit number. Without a designator it
          // belongs to the road, so both become street words and the name is "COUNTY ROAD 5".
          if (!strcmp(k[i].text, "ROAD") && unitNumber >= 0 && noDesignator) {
            k[i].role = rStreetWord;
            k[unitNumber].role = rStreetWord;
          } else if ((!strcmp(k[i].text, "ROUTE") || !strcmp(k[i].text, "RTE")) && unitNumber >= 0 && noDesignator) {
            CopyField(k[i].text, "ROUTE");
            k[i].role = rStreetWord;
            k[unitNumber].role = rStreetWord;
          } else {
            // A street word further right means the name is still going on, so this token cannot
            // be its suffix.
            k[i].role = FindRoleAfter(rStreetWord, i) >= 0 ? rStreetWord : rSuffix;
          }
        }
        // Spelled out when it is the last of a run of street words; followed by another street
        // word it keeps the spelling it has.
        if (k[i].role == rStreetWord && !(i + 1 < count && k[i + 1].role == rStreetWord)) SpellOutSuffix(k[i].text);
        break;
      }
      case cUnitDesignator: {
        int unitNumber = FindRole(rUnitNumber);
        int laterDesignator = FindRoleAfter(rUnitDesignator, i);
        if (FindRole(rUnitDesignator) < 0 && unitNumber >= 0) {
          k[i].role = rUnitDesignator;
        } else if (m_bSpanishMode && !strcmp(k[i].text, "#") && i + 1 < count && k[i + 1].role == rHouseNumber) {
          k[i].role = rDropped;
        } else if (FindRoleAfter(rSuffix, i) >= 0) {
          k[i].role = rStreetWord;
        } else if (laterDesignator >= 0) {
          // Two designators: for "100 MAIN ST APT 5 #12" the '#' was first made the unit
          // designator. Meeting "APT" moves the '#' to the private mailbox, so the unit is APT 5
          // and the mailbox 12.
          if (k[laterDesignator].text[0] == '#' || !strncmp(k[laterDesignator].text, "PMB", 3)) {
            k[laterDesignator].role = rPmbDesignator;
            int number = FindRoleAfter(rUnitNumber, laterDesignator);
            if (number >= 0) k[number].role = rPmbNumber;
            k[i].role = rUnitDesignator;
          } else {
            k[i].role = rStreetWord;
          }
        } else {
          k[i].role = rUnitDesignator;
          if (FindRole(rUnitNumber) < 0 && i > s) {
            int b = i - 1;
            bool floor = !strcmp(k[i].text, "FL") || !strcmp(k[i].text, "FLR");
            if (IsDigit(k[b].text[0]) && (floor ? (k[b].tokenClass == cWord || k[b].tokenClass == cNumber)
                                                : k[b].tokenClass == cWord)) {
              snprintf(k[b].text, sizeof k[b].text, "%d", atoi(k[b].text));
              k[b].role = rUnitNumber;
            }
          }
        }
        break;
      }
      case cUnitNumber: {
        // In Spanish mode "# 12" is a house number when none has been found, and the '#' is only
        // its mark.
        if (m_bSpanishMode && before == cUnitDesignator && !strcmp(k[i - 1].text, "#") && FindRole(rHouseNumber) < 0) {
          k[i - 1].role = rDropped;
          k[i].role = rHouseNumber;
        } else if (i == s + 1 || (before != cUnitDesignator && before != cNone)) {
          k[i].role = rStreetWord;
        } else if (FindRole(rUnitNumber) < 0) {
          k[i].role = rUnitNumber;
        } else {
          int later = FindRoleAfter(rUnitNumber, i);
          if (later >= 0) {
            k[i].role = rUnitNumber;
            // The nearer number to the street is the unit, so the one found earlier, further
            // right, becomes the mailbox number. A fraction keeps its role, as it belongs to the
            // unit number: "12 1/2".
            if (k[later].tokenClass != cFraction) k[later].role = rPmbNumber;
          } else {
            k[i].role = rStreetWord;
          }
        }
        break;
      }
      case cSpanishType:
        ExpandSpanishStreetType(k[i].text);
        k[i].role = rStreetWord;
        break;
      case cFraction:
        // A closing fraction belongs to the unit unless its left neighbour already holds the
        // street role, as the start token does.
        k[i].role = (i == last && k[i - 1].role != rStreetWord) ? rUnitNumber : rStreetWord;
        break;
      case cPmbDesignator: {
        if (FindRole(rPmbDesignator) >= 0) {
          k[i].role = rStreetWord;
          break;
        }
        k[i].role = rPmbDesignator;
        SplitPmbPrefix(i);
        if (FindRole(rPmbNumber) < 0 && i - 1 > s && IsDigit(k[i - 1].text[0])) {
          snprintf(k[i - 1].text, sizeof k[i - 1].text, "%d", atoi(k[i - 1].text));
          k[i - 1].role = rPmbNumber;
        }
        break;
      }
      case cPmbNumber: {
        int number = FindRole(rPmbNumber);
        if (i == s + 1) k[i].role = rStreetWord;
        else if (number < 0 || (number == i + 1 && k[i - 1].tokenClass == cPmbDesignator)) k[i].role = rPmbNumber;
        else k[i].role = rStreetWord;
        break;
      }
      default: k[i].role = rDropped;
    }
  }
}

// Clears all roles, fixes the start, then works outwards from it. The order matters: the right
// part relies on the house number found in the left part. Needs at least one token.
void cAddressLineParser::AssignRoles() {
  for (int i = 0; i < m_nTokenCount; ++i) m_tokens[i].role = rDropped;
  int s = FindStreetStart();
  m_tokens[s].role = rStreetWord;
  AssignRolesBeforeStart(s);
  AssignRolesAfterStart(s);
}

// ---- the copy into the record ------------------------------------------------------------

void cAddressLineParser::CopyResult(AddressWorkRecord& record) {
  // Works on m_result, while the role rules write to m_tokens, so the tokens must have been put
  // into m_result beforehand. The fields are emptied first, which lets the copy be repeated for an
  // alternative pass.
  record.AddressRange[0] = record.PreDirection[0] = record.StreetName[0] = record.Suffix[0] = '\0';
  record.PostDirection[0] = record.SuiteName[0] = record.SuiteRange[0] = record.Garbage[0] = '\0';
  record.PrivateMailboxName[0] = record.PrivateMailboxNumber[0] = '\0';
  // An urbanization that was given separately is kept.
  if (!m_bUrbanizationGiven) record.Urbanization[0] = '\0';
  TokenSlot* k = m_result;
  const int count = m_nTokenCount;
  auto anyRole = [&](int role) {
    for (int i = 0; i < count; ++i)
      if (k[i].role == role) return true;
    return false;
  };
  if (!anyRole(rStreetWord)) {
    // Without any street word a direction has to stand in as the name, the post-direction before
    // the pre-direction.
    int from = anyRole(rPostDirectional) ? rPostDirectional : anyRole(rPreDirectional) ? rPreDirectional : -1;
    if (from >= 0)
      for (int i = 0; i < count; ++i)
        if (k[i].role == from) k[i].role = rStreetWord;
  }
  for (int i = 0; i < count; ++i) {
    char* t = k[i].text;
    switch (k[i].role) {
      case rHouseNumber: AppendField(record.AddressRange, t); break;
      case rPreDirectional: CopyField(record.PreDirection, t); break;
      case rStreetWord:
        // A word that would bring the name to kTokenLimit is left out whole, not cut, and a
        // shorter one behind it may still go in. On a line with a Spanish street type, words
        // behind the post-direction are left out too.
        if ((!record.PostDirection[0] || !m_bSpanishStreetType) &&
            strlen(record.StreetName) + (record.StreetName[0] ? 1 : 0) + strlen(t) < kTokenLimit)
          AppendField(record.StreetName, t);
        break;
      case rSuffix: {
        char suffix[kTokenBytes];
        // The suffix is standardised in a local copy so that the token keeps its text.
        CopyField(suffix, t);
        StandardizeSuffix(suffix);
        CopyField(record.Suffix, suffix);
        break;
      }
      case rPostDirectional: CopyField(record.PostDirection, t); break;
      case rUnitDesignator: {
        static const char* const kShortForms[][2] = {
            {"FRONT", "FRNT"}, {"LOBBY", "LBBY"}, {"OFFICE", "OFC"}, {"PENTHOUSE", "PH"}};
        const char* text = t;
        for (const auto& row : kShortForms)
          if (!strcmp(t, row[0])) text = row[1];
        CopyField(record.SuiteName, text);
        break;
      }
      case rUnitNumber: {
        const char* number = t[0] == '#' ? t + 1 : t;
        size_t n = strlen(record.SuiteRange);
        bool fraction = strchr(number, '/') != nullptr;
        // A fraction is set off by a blank, so "12" and "1/2" give "12 1/2", while other pieces
        // are joined directly. A piece that would make 30 characters or more is left out.
        const char* gap = n && fraction ? " " : "";
        if (n + strlen(gap) + strlen(number) < 30) snprintf(record.SuiteRange + n, sizeof record.SuiteRange - n, "%s%s", gap, number);
        break;
      }
      case rGarbage: AppendField(record.Garbage, t); break;
      case rPmbDesignator: CopyField(record.PrivateMailboxName, t); break;
      case rPmbNumber: CopyField(record.PrivateMailboxNumber, t); break;
      default: break;
    }
  }
  if (m_szOverflow[0]) AppendField(record.Garbage, m_szOverflow);
  proclib::TrimRight(record.AddressRange, proclib::TrimSet::kBlanksAndControls);
}

// ---- alternative passes ------------------------------------------------------------------

bool cAddressLineParser::SplitHouseNumberSuffix() {
  // Looks up the roles in m_tokens but changes m_result, so the first reading is kept and both
  // arrays must have the same order. True means m_result was changed and is worth copying again;
  // false means it was left alone.
  TokenSlot* k = m_result;
  int house = -1;
  bool unitNumber = false;
  for (int i = 0; i < m_nTokenCount; ++i) {
    if (m_tokens[i].role == rHouseNumber && house < 0) house = i;
    if (m_tokens[i].role == rUnitNumber) unitNumber = true;
  }
  if (house < 0) return false;
  char* t = k[house].text;
  char* hyphen = strchr(t, '-');
  if (hyphen) {
    // "12-B" becomes house number 12 and unit B, provided the line has no unit number yet.
    if (!unitNumber && isalpha((unsigned char)hyphen[1])) {
      if (m_nTokenCount >= kMaxTokens) return false;
      TokenSlot& unit = k[m_nTokenCount++];
      CopyField(unit.text, hyphen + 1);
      unit.tokenClass = cUnitNumber;
      unit.role = rUnitNumber;
      *hyphen = '\0';
      return true;
    }
    // Otherwise the hyphen is closed up, so "12-34" becomes "1234". The length of the rest from
    // the hyphen on covers the terminator.
    memmove(hyphen, hyphen + 1, strlen(hyphen));
    return true;
  }
  if (unitNumber) return false;
  // A single letter behind the house number, as in "100 B MAIN ST", is tried as the unit.
  if (house + 1 < m_nTokenCount && strlen(k[house + 1].text) == 1 && isalpha((unsigned char)k[house + 1].text[0])) {
    k[house + 1].role = rUnitNumber;
    return true;
  }
  size_t digits = strspn(t, "0123456789");
  // "100A" is cut into 100 and A. A token of digits alone, or one that does not begin with a
  // digit, is not touched.
  if (digits && t[digits] && m_nTokenCount < kMaxTokens) {
    TokenSlot& unit = k[m_nTokenCount++];
    CopyField(unit.text, t + digits);
    unit.tokenClass = cUnitNumber;
    unit.role = rUnitNumber;
    t[digits] = '\0';
    return true;
  }
  return false;
}

// Second alternative reading, for a line with a unit number but no house number: "MAIN ST #12"
// becomes house number 12. As above, roles are read from m_tokens and changed in m_result.
bool cAddressLineParser::PromoteUnitNumber() {
  TokenSlot* k = m_result;
  int house = -1, unit = -1;
  for (int i = 0; i < m_nTokenCount; ++i) {
    if (m_tokens[i].role == rHouseNumber && house < 0) house = i;
    if (m_tokens[i].role == rUnitNumber && unit < 0) unit = i;
  }
  if (house >= 0 || unit < 0) return false;
  k[unit].role = rHouseNumber;
  // The '#' now has no unit to introduce and is dropped; a designator such as "APT" stays.
  for (int i = 0; i < m_nTokenCount; ++i)
    if (m_tokens[i].role == rUnitDesignator && !strcmp(k[i].text, "#")) k[i].role = rDropped;
  return true;
}
