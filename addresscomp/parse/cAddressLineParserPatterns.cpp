// The address-line parser's own patterns of the non-street forms: PO boxes, rural routes,
// routes, highway contracts and star routes, general delivery, grid and military addresses.
// Each recogniser rewrites the token slots so that CopyResult fills the record.
#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "AddressTokens.h"
#include "FieldText.h"
#include "cAddressLineParser.h"
#include "cRegExp.h"

using namespace address_tokens;

namespace {


// The patterns, compiled once for the process and then only read.
enum PatternId {
  // Each id is the index of its string in kPatterns, so a new pattern goes to the same position in
  // both lists. kPatternCount has to stay last, because it sizes the string table and the compiled
  // array.
  pPoBoxText, pPoBox, pApartado,
  pRural1, pRural2, pRuralRoad, pRural3, pRural4, pRural5, pRural5Prefix, pRural6, pRadio, pRudy,
  pRoute, pHighway, pHighwayPrefix, pStarRoute, pRutaEstrella, pZeros,
  pGeneral1, pGeneral2, pGeneral3,
  pPsc, pCmr, pUnit, pUss, pUsns, pUscgc, pMilitaryBox, pMilitaryHash,
  kPatternCount
};
// With a string too few the array still builds and its last entries are null pointers, which
// Pattern() would then hand to Compile. Patterns with a leading ^ match only at the start of the
// searched text; for the others the callers look at Found.start where the position matters.
const char* const kPatterns[kPatternCount] = {
    "P[ .OST]*O[ .FICE]*B[[O]?[X]?]?[XO]?[ #.]*",
    "P[ .OST]*O[ .FICE]*B[[O]*[X]*[XO]*[ .]*]",
    "APARTADO[ ]*",
    "^R[. ]*R[OUTE .#]*",
    "^R[URAL ]+ R[OUTE #]*",
    "^R[URA]+[L .]+R[OA]*D",
    "^R[URAL .]*D[ELIVRY .#]*",
    "^R[URAL .]*F[RE .]*D[ELIVRY .#]*",
    "^R[URA]+[L .#]+[0-9]+",
    "^R[URA]+[L .]+",
    "^R[U]*TA+ R[URAL #]*",
    "^RAD[A-Z]*",
    "^RUD[A-Z]*",
    "^R[O]?[U]?T[E]?[. ]+",
    "H[IGHWAY .]*C[ONTRACEU -.]*[0-9]+",
    "H[IGHWAY .]*C[ONTRACEU -.]*",
    "STAR[ ]*R[OU]*T[E ]*",
    "R[U]T[A .]*ESTR[E]LL[A .]*",
    "^[0 ]+",
    "^G[ .]*D[ .]*",
    "^G[EN]+[RA]*[L]* D[EL]+",
    "^G[EN]*D[E]*L",
    "P[ .]*S[ .]*C[ ,.#]*[^A-Z1-9]",
    "C[ .]*M[ .]*R[ ,.#]*",
    "U[NI]*T[ ,.#]*",
    "U[ .]*S[ .]*S[ ,.]*",
    "U[ .]*S[ .]*N[ .]*S[ ,.]*",
    "U[ .]*S[ .]*C[ .]*G[ .]*C[ ,.]*",
    "B[O]*X[ ,.#][^A-Z1-9]*",
    "#[ ,.]*",
};

// The static local is filled by the first call, and the language makes that initialisation happen
// once even with several threads. The array is never deleted, so the returned reference stays
// valid until the process ends.
const cRegExp& Pattern(PatternId id) {
  static cRegExp* compiled = [] {
    cRegExp* all = new cRegExp[kPatternCount];
    for (int i = 0; i < kPatternCount; ++i) all[i].Compile(kPatterns[i], 1);
    return all;
  }();
  return compiled[id];
}

// The offsets count only for the text that was searched. After a miss both are 0, which is also a
// valid position, so hit has to be tested first.
struct Found {
  bool hit = false;
  int start = 0;  // offsets into the searched text
  int end = 0;
};

Found Search(PatternId id, const char* text) {
  cRegExpMatch match;
  Found found;
  if (Pattern(id).Match(text, match) && match.GetMatchStart()) {
    found.hit = true;
    found.start = int(match.GetMatchStart() - text);
    found.end = int(match.GetMatchEnd() - text);
  }
  return found;
}

// The first word of text at the given delimiters, cut to the token size.
std::string FirstWord(const char* text, const char* delimiters, const char** rest = nullptr) {
  // Leading delimiters are skipped, so the word is empty only when nothing but delimiters is left.
  // rest points behind the whole word even when the returned copy was cut, so a loop over the
  // words always moves on.
  text += strspn(text, delimiters);
  size_t n = strcspn(text, delimiters);
  if (rest) *rest = text + n;
  return std::string(text, std::min<size_t>(n, cAddressLineParser::kTokenLimit));
}

// The two sets differ in two characters: a comma ends a word only in the first, a # only in the
// second. "12#4" is therefore one word for PO boxes and ships, but gives "12" in the box and unit
// numbers of military lines.
const char kWordDelimiters[] = " @()_\\:;[]{}=+,\"~!$%^?`'";
const char kMilitaryDelimiters[] = " #@()_\\:;[]{}=+'\"~!$%^?`";

}  // namespace

// Unlike the other recognisers this one writes straight to m_result and leaves m_tokens alone.
// Slot 0 becomes "PO BOX" and slot 1 the first word after the match, so "PO BOX 123" gives "PO
// BOX" and "123". When no word follows, the number is empty and the result is still 1.
int cAddressLineParser::MatchPoBoxText(const char* text) {
  Found found = Search(pPoBoxText, text);
  if (!found.hit) return 0;
  snprintf(m_result[0].text, kTokenBytes, "PO BOX");
  m_result[0].role = rStreetWord;
  for (int i = 1; i < m_nTokenCount; ++i) m_result[i].tokenClass = m_result[i].role = 0;
  std::string number = FirstWord(text + found.end, kWordDelimiters);
  // A line of a single token has no second slot in use, and the loop above did not reach it. It is
  // wiped here so that no text of an earlier line stays behind the number.
  if (m_nTokenCount < 2) {
    m_nTokenCount = 2;
    m_result[1] = TokenSlot();
  }
  snprintf(m_result[1].text, kTokenBytes, "%s", number.c_str());
  m_result[1].tokenClass = cAlphanumeric;
  m_result[1].role = rHouseNumber;
  return 1;
}

// Tries the grid form first, then joins the tokens from the likely start of the form into one text
// and lets its first letter choose the recognisers. These get the token range start to last along
// with the text, so that they can blank the tokens they use up. A result of 0 leaves the type at
// kStreetAddress.
int cAddressLineParser::MatchSpecialForms() {
  TokenSlot* k = m_tokens;
  const int count = m_nTokenCount;
  m_nAddressType = kStreetAddress;
  bool candidate = false;
  for (int i = 0; i < count; ++i) {
    int c = k[i].tokenClass;
    if (c == cWord || (i > 0 && (c == cNumber || c == cAlphanumeric || c == cUnitNumber || c == cLetter)))
      candidate = true;
  }
  // An empty line ends here too, which is what makes the reads of k[0] below valid. A lone number
  // is no candidate, since numbers count only from the second token on.
  if (!candidate) return 0;
  if (MatchGridAddress()) {
    m_nAddressType = kGridAddress;
    return 1;
  }
  // After a leading number the form starts at the first later token that can open it, so in "12 RT
  // 5" the text begins at RT. PO box and rural route readings are refused for such lines in the
  // switch below; routes, for example, are still tried.
  bool numberFirst = k[0].tokenClass == cNumber || k[0].tokenClass == cAlphanumeric;
  int start = 0;
  if (numberFirst) {
    start = -1;
    for (int i = 0; i < count && start < 0; ++i) {
      int c = k[i].tokenClass;
      if (c == cWord || c == cSuffix || c == cLetter || (i > 0 && (c == cNumber || c == cAlphanumeric))) start = i;
    }
    if (start < 0) return 0;
  } else {
    // The other names of a box are rewritten to "PO BOX", so that the text starts with P and
    // reaches MatchPoBox. For two-word names such as "LOCK BOX" the first token loses its class,
    // the second takes the new text, and the form starts at token 1.
    const char* w = k[0].text;
    if (!strcmp(w, "BIN") || !strcmp(w, "BOX") || !strcmp(w, "BX")) {
      strcpy(k[0].text, "PO BOX");
      k[0].tokenClass = cWord;
    } else if (!strcmp(w, "CALLER") || !strcmp(w, "DRAWER") || !strcmp(w, "FIRMCALLER") || !strcmp(w, "LOCKBOX") ||
               !strcmp(w, "PODRAWER")) {
      strcpy(k[0].text, "PO BOX");
    } else if (count > 1 && ((!strncmp(w, "FIRM", 4) && !strcmp(k[1].text, "CALLER")) ||
                             (!strncmp(w, "LOCK", 4) && !strcmp(k[1].text, "BOX")) ||
                             (!strcmp(w, "PO") && (!strcmp(k[1].text, "DRAWER") || !strcmp(k[1].text, "DRAW") ||
                                                   !strcmp(k[1].text, "BOC"))))) {
      k[0].tokenClass = cNone;
      strcpy(k[1].text, "PO BOX");
      start = 1;
    }
  }
  std::string text = k[start].text;
  int last = start;
  if (text[0] == 'U' && start + 1 < count && k[start + 1].text[0] == 'S') {
    text += ' ';
    text += k[start + 1].text;
    last = start + 1;
  }
  bool numberTaken = false, suffixTaken = false;
  // The text grows until a token does not fit, and takes at most one plain number and one suffix.
  // With the classes word, number, number it stops before the second number, which is left for the
  // recogniser to give a role.
  for (int i = last + 1; i < count; ++i) {
    int c = k[i].tokenClass;
    bool take = (c == cNumber && !numberTaken) || c == cAlphanumeric || c == cWord || c == cFraction ||
                c == cLetter || (c == cSuffix && !suffixTaken);
    if (!take) break;
    if (c == cNumber) numberTaken = true;
    if (c == cSuffix) suffixTaken = true;
    text += ' ';
    text += k[i].text;
    last = i;
  }
  switch (text[0]) {
    case 'A':
      if (!numberFirst && MatchPoBox(start, last, text.c_str())) return m_nAddressType = kPoBox, 1;
      return 0;
    case 'G':
      if (MatchGeneralDelivery(start, last, text.c_str())) return m_nAddressType = kGeneralDelivery, 1;
      return 0;
    case 'H':
    case 'S':
      if (MatchHighwayContract(start, last, text.c_str())) return m_nAddressType = kHighwayContract, 1;
      return 0;
    case 'P':
      // A PO box reading takes in more than the general loop did, such as further numbers,
      // directionals and private mailbox parts. MatchPoBox then keeps the first word after the
      // prefix as the box number and sends the others to Garbage.
      for (int i = last + 1; i < count; ++i) {
        int c = k[i].tokenClass;
        const char* t = k[i].text;
        bool take = c == cNumber || c == cDirectional || c == cAlphanumeric || c == cWord || c == cPmbDesignator ||
                    c == cPmbNumber || (c == cUnitNumber && (!strcmp(t, "BIN") || !strcmp(t, "BOX"))) ||
                    (c == cUnitDesignator && (!strcmp(t, "BOX") || !strcmp(t, "OFFICE")));
        if (!take) break;
        text += ' ';
        text += t;
        last = i;
      }
      // PSO is kept out because its letters also fit the opening of the PO box pattern, and a
      // later word with B could complete a match.
      if (!numberFirst && strcmp(k[0].text, "PSO") != 0 && MatchPoBox(start, last, text.c_str()))
        return m_nAddressType = kPoBox, 1;
      return 0;
    case 'R':
      // The order matters: rural route, then route, then highway contract. The last is needed
      // under R for the Spanish star route, so "RUTA ESTRELLA 5" fails the first two and becomes
      // "HC 5".
      if (!numberFirst && MatchRuralRoute(start, last, text.c_str())) return m_nAddressType = kRuralRoute, 1;
      if (MatchRoute(start, last, text.c_str())) return m_nAddressType = kRoute, 1;
      if (MatchHighwayContract(start, last, text.c_str())) return m_nAddressType = kHighwayContract, 1;
      return 0;
    default:
      return 0;
  }
}

// Collapses tokens first to last into "PO BOX" and appends the number and any leftover text as new
// tokens at the end. If "12 MAIN" follows the prefix, 12 becomes the house number and MAIN goes to
// Garbage.
int cAddressLineParser::MatchPoBox(int first, int last, const char* text) {
  Found found = Search(pPoBox, text);
  if (!found.hit || found.start != 0) found = Search(pApartado, text);
  if (!found.hit) return 0;
  TokenSlot* k = m_tokens;
  strcpy(k[first].text, "PO BOX");
  k[first].role = rStreetWord;
  for (int i = first + 1; i <= last; ++i) k[i].tokenClass = k[i].role = 0;
  const char* rest = text + found.start + (found.end - found.start);
  while (*rest == ' ') ++rest;
  const char* after = nullptr;
  std::string number = FirstWord(rest, " ", &after);
  if (!number.empty()) AddToken(number.c_str(), cNumber, rHouseNumber);
  while (*after == ' ') ++after;
  if (*after) {
    AddToken(after, cWord, rGarbage);
  } else if (number.empty() && last + 1 < m_nTokenCount) {
    k[m_nTokenCount - 1].tokenClass = cNumber;
    k[m_nTokenCount - 1].role = rHouseNumber;
  }
  return 1;
}

// Token `first` becomes the route text; the route number is the text after the prefix, or the
// next token when the prefix took the whole text.
void cAddressLineParser::AppendRouteNumber(int first, int last, const char* text, int prefixLength,
                                           const char* routeText) {
  TokenSlot* k = m_tokens;
  std::string number;
  // Everything after the prefix belongs to the number, not just one word. A number taken from the
  // next token is blanked there, so that AssignRolesAfterRoute skips it and it is not used twice.
  if (text[prefixLength]) {
    number = text + prefixLength;
  } else if (last + 1 < m_nTokenCount) {
    number = k[last + 1].text;
    k[last + 1].role = 0;
    k[last + 1].tokenClass = 0;
  }
  // Leading zeros and blanks are removed: "007" gives "7". A number of zeros only becomes empty,
  // and the route text then ends in its blank.
  size_t zeros = number.find_first_not_of("0 ");
  number = zeros == std::string::npos ? "" : number.substr(zeros);
  snprintf(k[first].text, kTokenBytes, "%s%s", routeText, number.c_str());
  k[first].role = rStreetWord;
  k[first].tokenClass = cWord;
}

int cAddressLineParser::MatchRuralRoute(int first, int last, const char* text) {
  // The offset behind the route words, where AppendRouteNumber starts to read the number; for "RR
  // 2" it is 3 and leaves "2". -1 means no rural form matched, and no token has been changed by
  // then.
  int prefix = -1;
  Found f;
  if ((f = Search(pRural1, text)).hit) {
    prefix = f.end;
  } else if ((f = Search(pRural2, text)).hit && !Search(pRuralRoad, text).hit) {
    prefix = f.end;
  } else if (!Search(pRadio, text).hit && !Search(pRudy, text).hit) {
    // RADIO and RUDY are excluded above because pRural3 would read their RAD and RUD as a rural
    // delivery. pRural5 demands digits but also covers them, so the shorter pRural5Prefix supplies
    // the end that leaves the number in place.
    if ((f = Search(pRural3, text)).hit || (f = Search(pRural4, text)).hit) prefix = f.end;
    else if (Search(pRural5, text).hit) prefix = Search(pRural5Prefix, text).end;
    else if ((f = Search(pRural6, text)).hit) prefix = f.end;
  }
  if (prefix < 0) return 0;
  TokenSlot* k = m_tokens;
  for (int i = first + 1; i <= last; ++i) k[i].tokenClass = k[i].role = 0;
  // A # standing as a token of its own is blanked and stepped over, so "RR", "#", "4" still gives
  // "RR 4".
  if (last + 1 < m_nTokenCount && !strcmp(k[last + 1].text, "#")) {
    k[last + 1].tokenClass = k[last + 1].role = 0;
    ++last;
  }
  AppendRouteNumber(first, last, text, prefix, "RR ");
  AssignRolesAfterRoute(last);
  return 1;
}

int cAddressLineParser::MatchRoute(int first, int last, const char* text) {
  Found f = Search(pRoute, text);
  if (!f.hit) return 0;
  TokenSlot* k = m_tokens;
  for (int i = first + 1; i <= last; ++i) k[i].tokenClass = k[i].role = 0;
  // This has to run before AssignRolesAfterRoute. In "12 RT 5" it gives 12 the house number role;
  // otherwise that method would find none and turn a unit number behind the route into the house
  // number.
  AssignRolesBeforeRoute(first);
  AppendRouteNumber(first, last, text, f.end, "ROUTE ");
  AssignRolesAfterRoute(last);
  return 1;
}

int cAddressLineParser::MatchHighwayContract(int first, int last, const char* text) {
  TokenSlot* k = m_tokens;
  Found f;
  int prefix = -1;
  // pHighway proves that digits follow but includes them in its match, so the prefix pattern is
  // searched again to find where the number begins. For "HC 12" the prefix ends at 3. Each of the
  // three forms counts only at the start of the text.
  if ((f = Search(pHighway, text)).hit && f.start == 0)
    prefix = Search(pHighwayPrefix, text).end;
  else if ((f = Search(pStarRoute, text)).hit && f.start == 0)
    prefix = f.end;
  else if ((f = Search(pRutaEstrella, text)).hit && f.start == 0)
    prefix = f.end;
  if (prefix < 0) return 0;
  if (!strcmp(k[first].text, "HCR") && first != 0) return 0;
  for (int i = first + 1; i <= last; ++i) k[i].tokenClass = k[i].role = 0;
  // When the text ends with the prefix, AppendRouteNumber uses up the next token as the route
  // number. The role loop has to start behind that token, or it would mark it as Garbage.
  int numberToken = text[prefix] ? -1 : last + 1;
  AppendRouteNumber(first, last, text, prefix, "HC ");
  int from = numberToken >= 0 ? numberToken + 1 : last + 1;
  // Other rules than in AssignRolesAfterRoute: the first number or word is the house number at
  // once, the first unit designator keeps its role, and everything else, directionals and suffixes
  // included, goes to Garbage.
  for (int i = from; i < m_nTokenCount; ++i) {
    int c = k[i].tokenClass;
    bool houseKind = c == cNumber || c == cAlphanumeric || c == cWord || c == cUnitNumber;
    if (houseKind && FindRole(rHouseNumber) < 0) k[i].role = rHouseNumber;
    else if (c == cUnitDesignator && FindRole(rUnitDesignator) < 0) k[i].role = rUnitDesignator;
    else k[i].role = rGarbage;
  }
  return 1;
}

int cAddressLineParser::MatchGeneralDelivery(int first, int, const char* text) {
  if (m_tokens[0].tokenClass == cNumber) return 0;
  if (!Search(pGeneral1, text).hit && !Search(pGeneral2, text).hit && !Search(pGeneral3, text).hit) return 0;
  // Tokens outside the matched range are blanked as well, so the line keeps "GENERAL DELIVERY" as
  // its only token with a role.
  for (int i = 0; i < m_nTokenCount; ++i) m_tokens[i].tokenClass = m_tokens[i].role = 0;
  strcpy(m_tokens[first].text, "GENERAL DELIVERY");
  m_tokens[first].tokenClass = cWord;
  m_tokens[first].role = rStreetWord;
  return 1;
}

// Gives roles to the tokens in front of a route. All words become street words, while only the
// first directional and the first number count; later ones keep the role they had.
void cAddressLineParser::AssignRolesBeforeRoute(int first) {
  TokenSlot* k = m_tokens;
  bool directional = false, number = false;
  for (int i = 0; i < first; ++i) {
    int c = k[i].tokenClass;
    if (c == cWord) {
      k[i].role = rStreetWord;
    } else if (c == cDirectional && !directional) {
      AbbreviateDirectional(k[i].text);
      k[i].role = rPreDirectional;
      directional = true;
    } else if ((c == cNumber || c == cAlphanumeric) && !number) {
      k[i].role = rHouseNumber;
      number = true;
    }
  }
}

// Gives roles to the tokens behind position n. The first token of each kind gets the role and
// later ones go to Garbage. Numbers and words start as the unit number, because whether a house
// number exists is settled only at the end.
void cAddressLineParser::AssignRolesAfterRoute(int n) {
  TokenSlot* k = m_tokens;
  auto firstOf = [&](int role, int i) {
    if (FindRole(role) < 0) k[i].role = uint8_t(role);
    else k[i].role = rGarbage;
  };
  for (int i = n + 1; i < m_nTokenCount; ++i) {
    // Tokens already merged into the route text have neither class nor role. Without this test the
    // default branch would put their old text into Garbage.
    if (k[i].tokenClass == cNone && k[i].role == 0) continue;
    switch (k[i].tokenClass) {
      case cNumber: case cAlphanumeric: case cWord: case cUnitNumber: firstOf(rUnitNumber, i); break;
      case cDirectional:
        // Abbreviated only when the token will get the role, so a second directional reaches
        // Garbage in its own spelling.
        if (FindRole(rPostDirectional) < 0) AbbreviateDirectional(k[i].text);
        firstOf(rPostDirectional, i);
        break;
      case cSuffix:
        if (FindRole(rSuffix) < 0) AbbreviateSuffixWord(k[i].text);
        firstOf(rSuffix, i);
        break;
      case cUnitDesignator: firstOf(rUnitDesignator, i); break;
      case cFraction:
        // "12" followed by "1/2" becomes "12 1/2" in the first slot, and the fraction's slot is
        // dropped. The length test leaves room for the blank and the terminating NUL.
        if (i > 0 && (k[i - 1].tokenClass == cNumber || k[i - 1].role == rUnitNumber) &&
            strlen(k[i - 1].text) + 1 + strlen(k[i].text) < size_t(kTokenBytes)) {
          strcat(k[i - 1].text, " ");
          strcat(k[i - 1].text, k[i].text);
          k[i].role = rDropped;
        } else {
          k[i].role = rGarbage;
        }
        break;
      case cPmbDesignator: firstOf(rPmbDesignator, i); break;
      case cPmbNumber: firstOf(rPmbNumber, i); break;
      default: k[i].role = rGarbage;
    }
  }
  int unit = FindRole(rUnitNumber);
  // Without a house number the unit number takes its place: for "RR 2" followed by 45, the 45 ends
  // up as house number.
  if (FindRole(rHouseNumber) < 0 && unit >= 0) k[unit].role = rHouseNumber;
}

int cAddressLineParser::MatchGridAddress() {
  TokenSlot* k = m_tokens;
  const int count = m_nTokenCount;
  int c0 = k[0].tokenClass;
  // With at most four tokens, the two numbers and two directionals required further down are the
  // whole line.
  if (!(c0 == cNumber || c0 == cAlphanumeric || c0 == cDirectional) || count > 4) return 0;
  if (count >= 2 && k[0].tokenClass == cAlphanumeric && k[1].tokenClass == cAlphanumeric) {
    // The split works on copies, because the first token may split and the second may not; the
    // tokens then have to be unchanged for the test below.
    char a[kTokenBytes], b[kTokenBytes], da[kTokenBytes], db[kTokenBytes];
    CopyField(a, k[0].text);
    CopyField(b, k[1].text);
    if (SplitTrailingDirectional(a, da) && SplitTrailingDirectional(b, db) && m_nTokenCount + 2 <= kMaxTokens) {
      AbbreviateDirectional(da);
      AbbreviateDirectional(db);
      // "100N 200W" needs four slots: 100 and N go into the first two, 200 and W are appended at
      // the end. The roles, not the slot order, tell the parts apart.
      snprintf(k[0].text, kTokenBytes, "%s", a);
      k[0].role = rHouseNumber;
      snprintf(k[1].text, kTokenBytes, "%s", da);
      k[1].role = rPreDirectional;
      bool designator = false;
      for (int i = 2; i < count; ++i) {
        int c = k[i].tokenClass;
        if (c == cNumber) k[i].role = rUnitNumber;
        else if (c == cWord || c == cAlphanumeric) k[i].role = designator ? rUnitNumber : rGarbage;
        else if (c == cUnitDesignator) k[i].role = rUnitDesignator, designator = true;
        else k[i].role = rDropped;
      }
      AddToken(b, cNumber, rStreetWord);
      AddToken(db, cDirectional, rPostDirectional);
      return 1;
    }
  }
  int numbers[2], directionals[2], nn = 0, nd = 0;
  for (int i = 0; i < count; ++i) {
    if (k[i].tokenClass == cNumber) {
      // Counting goes on past two while the indexes stop there, so a third number makes the test
      // below fail without writing beyond the array.
      if (nn < 2) numbers[nn] = i;
      ++nn;
    } else if (k[i].tokenClass == cDirectional) {
      if (nd < 2) directionals[nd] = i;
      ++nd;
    }
  }
  if (nn != 2 || nd != 2) return 0;
  // The parts are paired by order within their kind, so "100 N 200 W" and "N 100 W 200" give the
  // same roles: house number 100, N before the street, street 200, W after it.
  k[numbers[0]].role = rHouseNumber;
  k[numbers[1]].role = rStreetWord;
  AbbreviateDirectional(k[directionals[0]].text);
  k[directionals[0]].role = rPreDirectional;
  AbbreviateDirectional(k[directionals[1]].text);
  k[directionals[1]].role = rPostDirectional;
  return 1;
}

// Reads the raw line instead of the tokens and builds new ones from it. The first form that
// matches wins. The texts in kForms end in a blank so that a number can be appended directly.
int cAddressLineParser::MatchMilitary(const char* line) {
  static const struct {
    PatternId id;
    const char* text;
  } kForms[] = {{pPsc, "PSC "}, {pCmr, "CMR "}, {pUnit, "UNIT "}, {pUss, "USS "}, {pUsns, "USNS "}, {pUscgc, "USCGC "}};
  int form = -1;
  Found unit;
  for (int i = 0; i < 6 && form < 0; ++i)
    if ((unit = Search(kForms[i].id, line)).hit) form = i;
  if (form < 0) return 0;
  // Up to here a result of 0 leaves the tokens as they were. From this point the old ones are
  // gone.
  m_nTokenCount = 0;
  memset(m_tokens, 0, sizeof m_tokens);
  AddToken(kForms[form].text, cWord, rStreetWord);
  char* head = m_tokens[0].text;
  auto appendToHead = [&](const std::string& word) {
    size_t n = strlen(head);
    snprintf(head + n, kTokenBytes - n, "%s", word.c_str());
  };
  // Forms from index 3 on are ships, so the order of kForms matters. Each word of the name becomes
  // a street word of its own, until the line ends or no slot is free.
  if (form >= 3) {
    const char* rest = line + unit.end;
    for (;;) {
      const char* after = nullptr;
      std::string word = FirstWord(rest, kWordDelimiters, &after);
      if (word.empty()) break;
      if (AddToken(word.c_str(), cWord, rStreetWord) < 0) break;
      rest = after;
    }
    // The ship's type word has its blank already; the street name joins the words with one.
    head[strlen(head) - 1] = '\0';
    m_nSavedTokenCount = m_nTokenCount;
    return 1;
  }
  Found box = Search(pMilitaryBox, line);
  if (!box.hit) box = Search(pMilitaryHash, line);
  if (box.hit && box.start == unit.end) {
    if (unit.start == 0) return 0;
    appendToHead(FirstWord(line, kMilitaryDelimiters));
  } else if (box.hit && box.start > unit.end) {
    // The usual order: "PSC 10 BOX 5" has "10 " between the two matches, which gives "PSC 10" with
    // house number 5.
    std::string between(line + unit.end, line + box.start);
    appendToHead(FirstWord(between.c_str(), kMilitaryDelimiters));
    AddToken(FirstWord(line + box.end, kMilitaryDelimiters).c_str(), cAlphanumeric, rHouseNumber);
  } else if (box.hit) {
    // Box first: in "BOX 5 PSC 10" the box number lies between the end of the box match and the
    // start of the unit match, and the unit number follows behind.
    appendToHead(FirstWord(line + unit.end, kMilitaryDelimiters));
    std::string between(line + box.end, line + unit.start);
    AddToken(FirstWord(between.c_str(), kMilitaryDelimiters).c_str(), cAlphanumeric, rHouseNumber);
  } else {
    appendToHead(FirstWord(line + unit.end, kMilitaryDelimiters));
  }
  m_nSavedTokenCount = m_nTokenCount;
  return 1;
}
