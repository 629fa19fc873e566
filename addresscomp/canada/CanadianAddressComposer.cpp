// CanadianAddressComposer (see CanadianAddressComposer.h).
#include "CanadianAddressComposer.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "CanadianNames.h"
#include "CanadianText.h"
#include "StrFunctions.h"

using CanadianText::CopyCut;

namespace {

// Two codes for the same street type. ComposeStreetLine uses the pairs to give the match's type in
// the language the input was typed in.
struct TypeLanguage {
  const char* english;
  const char* french;
};
const TypeLanguage kTypeLanguages[] = {{"ALLEY", "ALLEE"}, {"AVE", "AV"}, {"BLVD", "BOUL"}, {"CIR", "CER"}, {"ST", "RUE"}};

// Consulted last, when neither the order of type and name in the trace nor its "1H" start has
// settled the language of the line.
const char* const kFrenchTypes[] = {"ALLEE", "AUT",  "AV",   "BOUL",  "CAR",  "CARREF", "CERCLE", "CH",    "COTE",
                                    "COUR",  "COURS", "CROIS", "ECH", "ILE",  "IMP",    "MONTEE", "PARC",  "PLACE",
                                    "POINTE", "QUAI", "RANG", "RLE",  "RUE",  "SENT",   "TSSE",   "VOIE"};

// Compared with whole upper-cased words, so "#" counts only where it stands alone, not in "#12".
const char* const kBoxWords[] = {"PO", "BOX", "POBOX", "CP", "BP", "CASE", "POSTALE", "CSP", "BOITE", "#"};

bool isNumberLike(const char* text) {
  return text[0] && (CanadianText::IsDigit(static_cast<unsigned char>(text[0])));
}

// Appends "text " to a line of 250 characters when it fits.
void appendPiece(char* line, size_t size, const std::string& piece) {
  // The strict comparison leaves room for the null. A piece that does not fit is left out whole,
  // never cut.
  if (std::strlen(line) + piece.size() < size) std::strcat(line, piece.c_str());
}

// The part of the trace after its first blank, or the whole trace when it has none.
std::string rolesOf(const char* trace) {
  const char* blank = std::strchr(trace, ' ');
  return blank ? blank + 1 : trace;
}

}  // namespace

// Chooses between STN and SUCC by what was typed; other installation types pass through unchanged.
// A match of "SUCC" for the input "PO BOX 5 STN A" becomes "STN", and so does one for input that
// names no station at all.
std::string CanadianAddressComposer::NormalizeStationType(const std::string& installation, const std::string& typed) {
  // The added blanks let a word at either end of the text be found. " SUCC" has no closing blank,
  // so it finds SUCCURSALE as well.
  std::string padded = " " + typed + " ";
  bool typedSucc = padded.find(" SUCC") != std::string::npos;
  if (installation == "SUCC" && !typedSucc) return "STN";
  // Input that holds both forms keeps STN: the change to SUCC needs a French word and no English
  // one.
  if (installation == "STN" && typedSucc && padded.find(" STN ") == std::string::npos &&
      padded.find(" STATION ") == std::string::npos)
    return "SUCC";
  return installation;
}

bool CanadianAddressComposer::IsFrenchType(const char* type) {
  for (const char* french : kFrenchTypes)
    if (std::strcmp(type, french) == 0) return true;
  return false;
}

// Tells whether the trace puts an S role before the first N role. ST and DR are excepted, so they
// never count as typed first by role order; RUE also counts when the caller says the name is a
// number word.
bool CanadianAddressComposer::IsTypeBeforeName(const char* trace, const char* type, bool numberWordName) {
  std::string roles = rolesOf(trace);
  size_t s = roles.find('S'), n = roles.find('N');
  // Roles with an S and no N count as type first, whereas IsTypeAfterName needs both letters.
  bool typeFirst = s != std::string::npos && (n == std::string::npos || s < n);
  return (typeFirst && std::strcmp(type, "ST") != 0 && std::strcmp(type, "DR") != 0) ||
         (numberWordName && std::strcmp(type, "RUE") == 0);
}

// ST always counts as following the name. RUE before a numbered name is not settled here even if
// the roles say N then S, and the caller goes on to its next test.
bool CanadianAddressComposer::IsTypeAfterName(const char* trace, const char* type, bool numberedName) {
  std::string roles = rolesOf(trace);
  size_t s = roles.find('S'), n = roles.find('N');
  bool nameFirst = n != std::string::npos && s != std::string::npos && n < s;
  return std::strcmp(type, "ST") == 0 || (nameFirst && !(std::strcmp(type, "RUE") == 0 && numberedName));
}

int CanadianAddressComposer::ChooseLineByBoxWords(const char* line1, const char* line2, const char* name) {
  auto count = [name](const char* line) {
    int found = 0;
    for (const std::string& word : CanadianText::SplitBlanks(CanadianText::UpperCased(line))) {
      // The box number itself counts like a box word, which can decide between two lines that both
      // hold one.
      bool boxWord = word == CanadianText::UpperCased(name ? name : "");
      for (const char* box : kBoxWords) boxWord = boxWord || word == box;
      found += boxWord;
    }
    return found;
  };
  int a = count(line1), b = count(line2);
  return a > b ? 1 : b > a ? 2 : 0;
}

// Returns whether a general delivery form was found and rewrites the line with GD or PR in its
// place. The comparison is case-sensitive; ComposeVerifiedAddress has upper-cased the lines before
// this runs.
bool CanadianAddressComposer::ReplaceGeneralDeliveryWords(char* line, size_t size) {
  static const char* const kGeneralDelivery[] = {"GENDEL", "GENDELIVERY", "GENERALDEL", "GENERALDELIVERY", "GD"};
  auto code = [](const std::string& word) -> const char* {
    for (const char* variant : kGeneralDelivery)
      if (word == variant) return "GD";
    return word == "POSTERESTANTE" || word == "PR" ? "PR" : nullptr;
  };
  std::string out;
  bool replaced = false;
  std::vector<std::string> words = CanadianText::SplitBlanks(line);
  for (size_t i = 0; i < words.size(); ++i) {
    // The forms are written with their blanks as often as without ("GEN DEL", "POSTE RESTANTE").
    const char* joined = i + 1 < words.size() ? code(words[i] + words[i + 1]) : nullptr;
    // The two-word form wins over the single word and uses up both words: "GEN DEL OTTAWA" becomes
    // "GD OTTAWA".
    const char* single = code(words[i]);
    std::string word = joined ? joined : single ? single : words[i];
    if (joined) ++i;
    replaced |= joined || single;
    out += (out.empty() ? "" : " ") + word;
  }
  // Runs of blanks also shrink to one here, as the line is rebuilt from its words even if nothing
  // was replaced.
  if (out.size() < size) CopyCut(line, size, out.c_str());
  return replaced;
}

// Puts back the typed spelling of each word that equals the match's word once both are normalised,
// and keeps the match's word everywhere else.
std::string CanadianAddressComposer::RestoreNameFromInput(const char* inputName, const std::string& matchName) {
  std::vector<std::string> typed = CanadianText::SplitBlanks(inputName), matched = CanadianText::SplitBlanks(matchName);
  // Words are compared by position, so with unequal word counts the pairing would be meaningless
  // and the match's name is taken whole.
  if (typed.empty() || typed.size() != matched.size()) return matchName;
  // Only the table-driven normalisation is used: without removals and without the has-number
  // test it reads none of the tables the object would hold.
  CanadianNames normalizer(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  auto comparable = [&normalizer](const std::string& word) {
    char buffer[CanadianNames::kNameLimit + 1];
    CopyCut(buffer, sizeof buffer, word.c_str());
    CanadianText::RemoveAccents(buffer);
    normalizer.NormalizeStreetName(buffer, nullptr, false);
    return std::string(buffer);
  };
  for (size_t i = 0; i < typed.size(); ++i)
    if (typed[i] != matched[i] && comparable(typed[i]) == comparable(matched[i])) matched[i] = typed[i];
  std::string restored = CanadianText::JoinWords(matched);
  // A restored name that would not fit the record's field is given up for the match's name, so no
  // cut mixture is returned.
  return restored.size() < sizeof CanadianAddressRecord{}.StreetName ? restored : matchName;
}

// Settles whether a letter near the civic number is a number suffix, part of the name or the
// direction. It reads the typed name and direction from the record, so it must run before
// ComposeStreetLine overwrites them; it may change the record's suffix and the caller's direction.
void CanadianAddressComposer::ApplyRangeSuffixRules(CanadianAddressRecord& record, const std::string& name,
                                                    std::string& direction, bool civicSuffixCodes) {
  auto beginsWithLetterWord = [](const char* text, char letter, const char* separators) {
    // The test of text[1] matters: strchr also finds the terminating null, so a one-letter text
    // would otherwise count as a letter followed by a separator.
    return letter && text[0] == letter && text[1] && std::strchr(separators, text[1]) != nullptr;
  };
  const char* typedName = record.StreetName;
  // With "N MAIN" typed, the match "MAIN" and no matched direction, the suffix becomes N. An empty
  // name gives a null here, which must be tested before strchr for the same reason as above.
  char leading = typedName[0];
  // A direction letter typed before the name belongs to the civic number when the match has no
  // direction and its name does not start with that letter.
  if (!record.RangeSuffix[0] && leading && std::strchr("NSEWO", leading) && typedName[1] == ' ' &&
      name.c_str()[0] != leading && direction.empty()) {
    record.RangeSuffix[0] = leading;
    record.RangeSuffix[1] = '\0';
  }
  // The letter was split off the name: suffix D, matched name "D'ARCY" and typed name "ARCY" clear
  // the suffix, since the matched name brings the D back.
  char suffix = record.RangeSuffix[0];
  if (suffix >= 'A' && suffix <= 'Z' && beginsWithLetterWord(name.c_str(), suffix, "'- ") &&
      !beginsWithLetterWord(typedName, suffix, "'- "))
    record.RangeSuffix[0] = '\0';
  // A suffix equal to the first letter of the matched direction is the direction typed early, and
  // keeping it would write the letter twice. If the match has a civic suffix code of its own, the
  // letter stays a suffix.
  if (!record.StreetDirection[0] && !civicSuffixCodes && record.RangeSuffix[0] &&
      record.RangeSuffix[0] == direction.c_str()[0])
    record.RangeSuffix[0] = '\0';
  // O (ouest) and W (west) name the same direction: the input's language is kept.
  const char* typedDirection = record.StreetDirection;
  // Typed "NO" against matched "NW" differs only by O and W, so "NO" is kept. Typed "SO" against
  // "NW" differs in the first letter too, so the match stands.
  if (typedDirection[0] && std::strlen(typedDirection) == direction.size()) {
    bool onlyWestLetters = true, west = false;
    for (size_t k = 0; k < direction.size(); ++k) {
      char a = typedDirection[k], b = direction[k];
      if (a == b) continue;
      if ((a == 'O' && b == 'W') || (a == 'W' && b == 'O')) west = true;
      else onlyWestLetters = false;
    }
    if (west && onlyWestLetters) direction = typedDirection;
  }
}

// Builds the civic line in three stages: the result flags compare the typed parts with the match,
// the final name, type and direction then replace the typed ones in the record, and the line is
// written from them. The flags must come first, since after the replacement the typed parts are
// gone.
void CanadianAddressComposer::ComposeStreetLine(CanadianAddressRecord& record, const CanadianMatchRecord& match,
                                                uint32_t matchFlags, uint32_t verifyFlags,
                                                bool suiteStandardizationOff, const std::string& joined) {
  char type = match.RecordTypeCode[0];
  bool namedType = type == 'A' || type == 'B' || type == 'C';
  std::string name = match.StreetName, matchType = match.StreetTypeCode, direction = match.StreetDirectionCode;
  // With this flag the typed name, type and direction stand in for the match's in all that
  // follows.
  if (matchFlags & 0x400000) name = record.StreetName, matchType = record.StreetType, direction = record.StreetDirection;
  uint32_t& low = record.ResultFlagsLow;
  if (namedType) {
    if (record.StreetName[0] && !record.Range[0]) low |= 0x1;
    else if (!(matchFlags & 0xf) && (matchFlags & 0x30)) low |= 0x2;
  }
  if (matchFlags & 0x20) low |= 0x8;
  // Three outcomes for the street type: 0x40 when none was typed and the match supplies one, 0x100
  // when the typed one did not match, and otherwise a flag only if the parse or match flags ask
  // for it. ComposeVerifiedAddress reads 0x40 and 0x100 again when it drops leftover words.
  if (!record.StreetType[0] && !matchType.empty() && !(matchFlags & 0x40)) low |= 0x40;
  else if (!record.StreetType[0] || (matchFlags & 0x40))
    low |= (record.ParseFlags & 0x200000) || (matchFlags & 0x800000) ? 0x80
           : (record.StreetType[0] && (record.ParseFlags & 0x100000)) ? 0x100 : 0;
  else low |= 0x100;
  // 0x400 marks a direction supplied by the match, 0x1000 a typed direction that did not match.
  if (!record.StreetDirection[0] && !direction.empty()) low |= 0x400;
  else if (record.StreetDirection[0] && !(matchFlags & 0x100)) low |= 0x1000;
  if (record.ParseFlags & 0x400000) low |= 0x800;
  if (record.SuiteName[0] && record.SuiteNumber[0] && (record.ParseFlags & 0x800000)) low |= 0x8000;
  // One filled end is enough for the match to count as having suites.
  bool suiteRange = match.SuiteFromNumber[0] || match.SuiteToNumber[0];
  if (type == 'A') {
    // For an A record, a missing suite is flagged 0x10000 if the match has a suite range; in the
    // other cases 0x20000 is set unless one of two match bits is present.
    if (!record.SuiteNumber[0] && suiteRange) low |= 0x10000;
    else if (!(matchFlags & 0x400) && !(matchFlags & 0x800)) low |= 0x20000;
  }
  if ((type == 'A' || (verifyFlags & 0x800)) && !suiteRange) low |= 0x100000;

  // Needs the typed name still in the record, and must come before numberedName, which looks at
  // the name finally used.
  name = RestoreNameFromInput(record.StreetName, name);

  bool numberedName = !name.empty() && CanadianText::IsDigit(static_cast<unsigned char>(name[0]));
  // The typed type is passed, not the match's: the question is in which order the user wrote the
  // line.
  bool before = IsTypeBeforeName(record.Trace, record.StreetType, false);
  bool after = IsTypeAfterName(record.Trace, record.StreetType, numberedName);
  // The tests run from strongest to weakest: typed order first, then the trace's start, then the
  // type code. A French line puts its type before the name.
  bool french;
  if (before) french = true;
  else if (after) french = false;
  else if (std::strncmp(record.Trace, "1H", 2) == 0) french = true;
  else french = IsFrenchType(matchType.c_str());
  for (const TypeLanguage& pair : kTypeLanguages) {
    bool typedFrench = std::strcmp(record.StreetType, pair.french) == 0;
    bool typedEnglish = std::strcmp(record.StreetType, pair.english) == 0;
    // Input containing "AVENUE" with a name that starts with a digit keeps the match's type, as
    // the word is the same in both languages and tells nothing.
    bool avenueNumbered = joined.find("AVENUE") != std::string::npos && numberedName;
    // The match "AVE" with "AV" typed becomes "AV". ST and RUE also need the line's language to
    // agree: "ST" becomes "RUE" only in a French line, and "RUE" becomes "ST" only in an English
    // one.
    if (matchType == pair.english && typedFrench && !avenueNumbered && !(std::strcmp(pair.french, "RUE") == 0 && !french))
      matchType = pair.french;
    else if (matchType == pair.french && typedEnglish && !avenueNumbered &&
             !(std::strcmp(pair.english, "ST") == 0 && french))
      matchType = pair.english;
  }
  // The last step that reads the typed name and direction; the copies after it overwrite both.
  ApplyRangeSuffixRules(record, name, direction, match.SANumberSuffixFromCode[0] != '\0');

  CopyCut(record.StreetName, sizeof record.StreetName, name.c_str());
  CopyCut(record.StreetType, sizeof record.StreetType, matchType.c_str());
  CopyCut(record.StreetDirection, sizeof record.StreetDirection, direction.c_str());
  // A suite is supplied only if the match's range holds exactly one number, as any other range
  // leaves the choice open.
  if (namedType && !record.SuiteNumber[0] && match.SuiteFromNumber[0] &&
      std::strcmp(match.SuiteFromNumber, match.SuiteToNumber) == 0)
    CopyCut(record.SuiteNumber, sizeof record.SuiteNumber, match.SuiteFromNumber);

  std::string line;
  // The suite goes in front of the civic number, as "4-10", only if it has no name other than "#"
  // and is one character long or starts with a digit. Without a civic number it stays out of the
  // line.
  bool suiteInLine = !suiteStandardizationOff && (!record.SuiteName[0] || std::strcmp(record.SuiteName, "#") == 0) &&
                     record.SuiteNumber[0] && record.Range[0] &&
                     (isNumberLike(record.SuiteNumber) || std::strlen(record.SuiteNumber) == 1);
  line = suiteInLine ? std::string(record.SuiteNumber) + "-" + record.Range : std::string(record.Range);
  static const char* const kFractions[] = {" 1/4 ", " 1/2 ", " 3/4 "};
  char suffix = record.RangeSuffix[0];
  // The suffix A joins the number, as "10A"; the digits 1 to 3 stand for quarters, so 2 gives "10
  // 1/2". Each form ends in the blank that separates the name.
  if (suffix >= 'A' && suffix <= 'Z') line += std::string(1, suffix) + " ";
  else if (suffix >= '1' && suffix <= '3') line += kFractions[suffix - '1'];
  else line += " ";
  // Only one of the two type places is filled: "10 RUE PRINCIPALE" in French, "10 MAIN ST N" in
  // English. Empty pieces are skipped so that no double blanks arise.
  for (const std::string& piece : {french ? matchType : std::string(), name, french ? std::string() : matchType,
                                   direction})
    if (!piece.empty()) line += piece + " ";
  CopyCut(record.Address, sizeof record.Address, line.c_str());
  CanadianText::Trim(record.Address);

  if (!suiteInLine) {
    std::string suite;
    // A number such as "2E" is read as a French ordinal and goes before the suite's name, "2E
    // ETAGE"; other numbers follow it, "APT 4".
    bool ordinal = std::strlen(record.SuiteNumber) > 1 && record.SuiteNumber[std::strlen(record.SuiteNumber) - 1] == 'E' &&
                   CanadianText::IsDigit(static_cast<unsigned char>(record.SuiteNumber[0]));
    std::string suiteName = suiteStandardizationOff && std::strcmp(record.SuiteName, "#") == 0 ? "" : record.SuiteName;
    if (ordinal) suite = std::string(record.SuiteNumber) + " " + (suiteName.empty() ? "" : suiteName + " ");
    else suite = (suiteName.empty() ? "" : suiteName + " ") + (record.SuiteNumber[0] ? std::string(record.SuiteNumber) + " " : "");
    CopyCut(record.Suite, sizeof record.Suite, suite.c_str());
    CanadianText::Trim(record.Suite);
  }
}

// Rewrites the line that holds the box and leaves the other alone. The typed wording comes in
// through joined, because the chosen line is emptied before the language and the station are
// worked out.
void CanadianAddressComposer::ComposeLockBoxLines(CanadianAddressRecord& record, const CanadianMatchRecord& match,
                                                  const std::string& joined) {
  int line = ChooseLineByBoxWords(record.Address, record.Address2, record.LockBoxNumber);
  char* target = line == 2 ? record.Address2 : record.Address;
  // With no clear winner both lines and the suite are dropped and the box goes into the first
  // line.
  if (line == 0) record.Address[0] = record.Address2[0] = record.Suite[0] = '\0';
  target[0] = '\0';
  if (record.ParseFlags & 0x1000000) record.ResultFlagsLow |= 0x200000;
  if (record.ParseFlags & 0x80000) record.ResultFlagsLow |= 0x1000000;
  if (!record.LockBoxNumber[0] && match.LockBoxBagFromNumber[0]) record.ResultFlagsLow |= 0x400000;
  size_t numberLength = std::strlen(record.LockBoxNumber);
  // A station letter stuck to the number is removed: "12A" with the qualifier "A" becomes "12".
  // The length test keeps a box number that is only that letter.
  if (std::strlen(match.DeliveryInstallationQualifierName) == 1 && numberLength > 1 &&
      record.LockBoxNumber[numberLength - 1] == match.DeliveryInstallationQualifierName[0])
    record.LockBoxNumber[numberLength - 1] = '\0';

  std::string typed = " " + joined + " ";
  bool frenchTyped = false, englishTyped = false;
  for (const char* word : {" BP ", " CP ", " CSP ", " CASE ", " POSTALE "}) frenchTyped |= typed.find(word) != std::string::npos;
  // " PO B" has no closing blank and so also finds "PO BOX" and "PO BAG".
  for (const char* word : {" PO B", " POBOX "}) englishTyped |= typed.find(word) != std::string::npos;
  // French words alone or the type CP give "CP"; otherwise English words or the type PO give "PO
  // BOX". Input with neither follows the province, with CP for QC.
  bool cp;
  if ((frenchTyped && !englishTyped) || std::strcmp(record.DeliveryInstallationType, "CP") == 0) cp = true;
  else if (englishTyped || std::strcmp(record.DeliveryInstallationType, "PO") == 0) cp = false;
  else cp = std::strcmp(record.Province, "QC") == 0;
  appendPiece(target, sizeof record.Address, (cp ? "CP " : "PO BOX ") + std::string(record.LockBoxNumber) + " ");

  std::string installation = NormalizeStationType(match.DeliveryInstallationTypeDescription, typed);
  size_t start = 0, end = 0;
  bool located = false, differed = false;
  // Searches joined, not the lines, and also sets a result flag of its own when it finds
  // something.
  bool found = FindInstallationWords(joined.c_str(), record, match, &start, &end, &located, &differed);
  if (!installation.empty() && match.DeliveryInstallationQualifierName[0]) {
    appendPiece(target, sizeof record.Address, installation + " " + match.DeliveryInstallationQualifierName + " ");
    // A station that was not typed sets 0x1. One that was typed without the match's qualifier, or
    // with another, sets 0x20.
    if (!found) record.ResultFlagsHigh |= 0x1;
    else if (!located || differed) record.ResultFlagsHigh |= 0x20;
  }
  if (joined.find('#') != std::string::npos) record.ResultFlagsLow |= 0x1000000;
  CanadianText::Trim(target);
}

// Swaps typed general delivery words for their code in both lines. If neither line has any, it
// adds "GD" with the installation to the first line, or to the second when the first is in use.
void CanadianAddressComposer::ComposeGeneralDeliveryLines(CanadianAddressRecord& record,
                                                          const CanadianMatchRecord& match) {
  if (record.ParseFlags & 0x4000000) record.ResultFlagsLow |= 0x80000000u;
  if (match.PostalCode[1] == '0' && !record.Address[0] && !record.Address2[0]) record.ResultFlagsHigh |= 0x4000;
  // A missing route service name is filled together with the installation, so the three fields
  // describe the same delivery.
  if (!record.RouteServiceName[0]) {
    CopyCut(record.RouteServiceName, sizeof record.RouteServiceName, "GD");
    CopyCut(record.DeliveryInstallationType, sizeof record.DeliveryInstallationType,
            match.DeliveryInstallationTypeDescription);
    CopyCut(record.DeliveryInstallationQualifier, sizeof record.DeliveryInstallationQualifier,
            match.DeliveryInstallationQualifierName);
  }
  bool had = ReplaceGeneralDeliveryWords(record.Address, sizeof record.Address);
  // The call stands before "|| had" so that the second line is rewritten even when the first
  // already had the words.
  had = ReplaceGeneralDeliveryWords(record.Address2, sizeof record.Address2) || had;
  if (!had) {
    std::string text = "GD ";
    // An installation type of "PO" is left out of the text: type "STN" and qualifier "A" give "GD
    // STN A", while "PO" and "A" give "GD A".
    if (match.DeliveryInstallationTypeDescription[0] && std::strcmp(match.DeliveryInstallationTypeDescription, "PO"))
      text += std::string(match.DeliveryInstallationTypeDescription) + " ";
    if (match.DeliveryInstallationQualifierName[0]) text += std::string(match.DeliveryInstallationQualifierName) + " ";
    char* target = record.Address[0] ? record.Address2 : record.Address;
    if (target[0]) appendPiece(target, sizeof record.Address, " ");
    appendPiece(target, sizeof record.Address, text);
    CanadianText::Trim(target);
  }
}

namespace {

// Entries hold no blanks, so FindRouteWords joins neighbouring words before it looks them up.
const char* const kRouteWords[] = {"IM", "I.M.", "ITINERAIREMOTORISE", "MOBILEROUTE", "MR", "M.R.", "RR", "R.R.",
                                   "ROUTERURALE", "RTE", "RTERURALE", "RURALROUTE", "RURALRTE", "SS", "S.S.",
                                   "SERVICESUBURBAN", "SUBURBANROUTE", "SUBURBANRTE", "SUBURBANSERVICE"};
const char* const kInstallationWords[] = {"BDP", "BP",   "CC",   "CDO",     "CMC",  "CPC", "CSP",     "DEPOT",
                                          "LCD", "PDF",  "RPO",  "STA",     "STN",  "STATION", "SUCC", "SUCCURSALE"};

bool allDigits(const std::string& text) { return CanadianText::IsAllDigits(text.c_str(), text.size()); }

// The word is one of the list, or near (tolerance 1) to one of its words of more than 3 letters.
template <size_t N>
bool isListWord(const std::string& word, const char* const (&list)[N]) {
  for (const char* entry : list)
    if (word == entry || (std::strlen(entry) > 3 && word.size() > 3 && proclib::StrIsNearMatch(word.c_str(), entry, 1)))
      return true;
  return false;
}

// A record with every line and part emptied; it keeps the last line, the flags and the trace.
CanadianAddressRecord EmptiedLines(const CanadianAddressRecord& record) {
  // Starts from an all-zero record, so each field not copied below is an empty string. That
  // includes AddressType, which callers must read from the old record beforehand.
  CanadianAddressRecord rebuilt{};
  std::memcpy(rebuilt.Province, record.Province, sizeof rebuilt.Province);
  std::memcpy(rebuilt.PostalCode, record.PostalCode, sizeof rebuilt.PostalCode);
  std::memcpy(rebuilt.City, record.City, sizeof rebuilt.City);
  std::memcpy(rebuilt.Trace, record.Trace, sizeof rebuilt.Trace);
  rebuilt.ParseFlags = record.ParseFlags;
  rebuilt.ResultFlagsLow = record.ResultFlagsLow;
  rebuilt.ResultFlagsHigh = record.ResultFlagsHigh;
  return rebuilt;
}

// Writes type and number with leading zeros removed, "RR" and "007" giving "RR 7 ". Without a type
// the result is empty, even if there is a number.
std::string routeText(const char* type, const char* number) {
  std::string text = type;
  if (!text.empty() && number[0]) {
    std::string digits = number;
    if (allDigits(digits)) digits = std::to_string(std::stol(digits));
    text += " " + digits;
  }
  return text.empty() ? text : text + " ";
}

}  // namespace

// Finds the half-open range of words that makes up the route, from a number before it to a number
// after it. In "LOT RR # 2 EAST" the range is 1 to 4, that is "RR # 2".
bool CanadianAddressComposer::FindRouteWords(const char* line, size_t* start, size_t* end) {
  std::vector<std::string> words = CanadianText::SplitBlanks(line);
  // The word count serves as "not found" for both indexes. The scan runs from the end, so the last
  // route word in the line wins.
  size_t found = words.size(), first = words.size();
  // The two-word forms ("ROUTE RURALE", "RURAL ROUTE") are listed without their blank.
  for (size_t k = words.size(); k-- > 0 && found == words.size();) {
    // The joined pair is tried before the single word, so that the range begins at the first half
    // of the form.
    if (k > 0 && isListWord(words[k - 1] + words[k], kRouteWords)) found = k, first = k - 1;
    else if (isListWord(words[k], kRouteWords)) found = first = k;
  }
  // Second try, for a route word with its number attached, such as "RR2": here the first word that
  // contains a digit and starts with an entry is taken.
  if (found == words.size()) {
    for (size_t k = 0; k < words.size() && found == words.size(); ++k) {
      if (words[k].find_first_of("0123456789") == std::string::npos) continue;
      for (const char* entry : kRouteWords)
        if (words[k].compare(0, std::strlen(entry), entry) == 0) found = first = k;
    }
  }
  if (found == words.size()) return false;
  *start = first > 0 && allDigits(words[first - 1]) ? first - 1 : first;
  *end = found + 1;
  // The "#" is passed before the number is looked for, so "RR # 2" and "RR 2" both end after the
  // 2.
  if (*end < words.size() && words[*end] == "#") ++*end;
  if (*end < words.size() && allDigits(words[*end])) ++*end;
  return true;
}

// Finds the station in the line, first by an installation word and, failing that, by the match's
// qualifier alone. The range start to end covers both words and qualifier; located means the
// match's qualifier was typed, differed that another one was. When it returns false, start and end
// are not set.
bool CanadianAddressComposer::FindInstallationWords(const char* line, CanadianAddressRecord& record,
                                                    const CanadianMatchRecord& match, size_t* start, size_t* end,
                                                    bool* located, bool* differed) {
  std::vector<std::string> words = CanadianText::SplitBlanks(line);
  std::vector<std::string> qualifier = CanadianText::SplitBlanks(match.DeliveryInstallationQualifierName);
  *located = *differed = false;
  size_t found = words.size();
  for (size_t k = 0; k < words.size() && found == words.size(); ++k)
    if (isListWord(words[k], kInstallationWords)) found = k;
  // In "PO BOX 5 STN A" with the qualifier "A", the word STN is at 3, one word is taken after it,
  // and the range is 3 to 5 with located set. If the line ends at the installation word, nothing
  // is taken and neither result is set.
  if (found < words.size()) {
    // The typed qualifier: as many words after the installation word as the match's has.
    size_t count = std::min(std::max<size_t>(qualifier.size(), 1), words.size() - found - 1);
    std::vector<std::string> typed(words.begin() + long(found) + 1, words.begin() + long(found + 1 + count));
    *located = !qualifier.empty() && typed == qualifier;
    *differed = !typed.empty() && !qualifier.empty() && typed != qualifier;
    *start = found;
    *end = found + 1 + count;
  } else {
    // Without an installation word only the complete qualifier, word for word, identifies the
    // station, so an empty one finds nothing.
    if (qualifier.empty()) return false;
    for (size_t k = 0; k + qualifier.size() <= words.size() && found == words.size(); ++k)
      if (std::equal(qualifier.begin(), qualifier.end(), words.begin() + long(k))) found = k;
    if (found == words.size()) return false;
    *located = true;
    *start = found;
    *end = found + qualifier.size();
  }
  // Writes to the record even though the function reads like a search, so a call for a line that
  // has a station always leaves a flag.
  record.ResultFlagsHigh |= *differed ? 0x20 : 0x2;
  return true;
}

// Splits surplus words off the typed street name when it begins with the match's name. Match
// "ST-JEAN" and input "ST JEAN NORD" leave the name "ST-JEAN" and move "NORD" to the extra
// information.
bool CanadianAddressComposer::TrimStreetNameToMatch(CanadianAddressRecord& record, const CanadianMatchRecord& match) {
  std::string name = match.StreetName;
  // Punctuation is replaced one for one, so the length still serves as the offset where the
  // surplus begins.
  for (char& c : name)
    if (c == '-' || c == '\'' || c == '.') c = ' ';
  std::string input = record.StreetName;
  // The length test requires a blank and at least one more character, and so keeps the later index
  // inside the input. The blank itself prevents a match in the middle of a word.
  if (name.empty() || input.size() <= name.size() + 1 || input.compare(0, name.size(), name) != 0 ||
      input[name.size()] != ' ')
    return false;
  std::string rest = input.substr(name.size() + 1);
  // The old extra information is copied out before the field is emptied, as it is added again
  // behind the surplus words.
  std::string extra = rest + (record.ExtraInformation[0] ? std::string(" ") + record.ExtraInformation : "");
  record.ExtraInformation[0] = '\0';
  CanadianText::AppendWords(record.ExtraInformation, sizeof record.ExtraInformation, extra.c_str());
  CopyCut(record.StreetName, sizeof record.StreetName, match.StreetName);
  // Takes the word order from the address lines, so they must still hold the input when this runs.
  ReorderLikeInput(record, record.ExtraInformation);
  return true;
}

// Rebuilds target without the words that occur in reference. With near set, words of more than two
// characters may differ slightly, but numbers must be equal, so "123" does not remove "124".
void CanadianAddressComposer::RemoveMatchedWords(const char* reference, char* target, bool near) {
  std::vector<std::string> referenceWords = CanadianText::SplitBlanks(reference), kept;
  for (const std::string& word : CanadianText::SplitBlanks(target)) {
    bool matched = false;
    for (const std::string& other : referenceWords)
      matched = matched || word == other ||
                (near && word.size() > 2 && !allDigits(word) && proclib::StrIsNearMatch(word.c_str(), other.c_str(), 1));
    if (!matched) kept.push_back(word);
  }
  std::strcpy(target, CanadianText::JoinWords(kept).c_str());  // never longer than the target
}

// Sorts the words of text by where they first appear in the two lines: for "12 MAIN ST REAR", the
// text "REAR 12" becomes "12 REAR". The result holds the same words with single blanks, so it fits
// where text was.
void CanadianAddressComposer::ReorderLikeInput(const CanadianAddressRecord& record, char* text) {
  std::vector<std::string> input = CanadianText::SplitBlanks(
      CanadianText::UpperCased(std::string(record.Address) + " " + record.Address2));
  auto position = [&input](const std::string& word) {
    for (size_t i = 0; i < input.size(); ++i)
      if (input[i] == word) return i;
    // Words missing from the input get a position past its end and so move behind all the others.
    return input.size();
  };
  std::vector<std::string> words = CanadianText::SplitBlanks(text);
  // Swaps neighbours, with as many passes as there are words, which is enough for any order. Words
  // with equal positions are not swapped and keep their order.
  for (size_t pass = 0; pass < words.size(); ++pass)
    for (size_t i = 1; i < words.size(); ++i)
      if (position(words[i]) < position(words[i - 1])) std::swap(words[i], words[i - 1]);
  std::strcpy(text, CanadianText::JoinWords(words).c_str());
}

// Adds the route to the civic line and must run after ComposeStreetLine, which writes that line
// from scratch.
void CanadianAddressComposer::AppendRouteLine(CanadianAddressRecord& record, const CanadianMatchRecord& match,
                                              uint32_t matchFlags) {
  std::string text;
  // A fully typed route is kept as typed. If its name or number is missing, a numeric route number
  // from the match brings the match's type with it; otherwise a name alone is written.
  if (record.RouteServiceName[0] && record.RouteServiceNumber[0])
    text = std::string(record.RouteServiceName) + " " + record.RouteServiceNumber + " ";
  else if (match.RouteServiceNumber[0] && allDigits(match.RouteServiceNumber))
    text = routeText(match.RouteServiceTypeDescription, match.RouteServiceNumber);
  else if (record.RouteServiceName[0] || match.RouteServiceTypeDescription[0])
    text = std::string(record.RouteServiceName[0] ? record.RouteServiceName : match.RouteServiceTypeDescription) + " ";
  if (!record.RouteServiceName[0] && match.RouteServiceTypeDescription[0]) record.ResultFlagsLow |= 0x2000000;
  else if ((record.ParseFlags & 0x80000) || !(matchFlags & 0x10000)) record.ResultFlagsLow |= 0x8000000;
  if (record.ParseFlags & 0x2000000) record.ResultFlagsLow |= 0x4000000;
  // A 0 as the second character of the postal code marks a rural area. Route number differences go
  // to the low flags there and to the high flags elsewhere.
  bool rural = match.PostalCode[1] == '0';
  if (!rural) {
    if (record.RouteServiceNumber[0] && !(matchFlags & 0x20000)) record.ResultFlagsHigh |= 0x10000;
    else if (record.Range[0] && !(matchFlags & 0xf)) record.ResultFlagsHigh |= 0x8000;
  } else if (record.RouteServiceNumber[0] && !(matchFlags & 0x20000)) {
    record.ResultFlagsLow |= 0x20000000;
  } else if (!record.RouteServiceNumber[0] && match.RouteServiceNumber[0]) {
    record.ResultFlagsLow |= 0x10000000;
  }
  // Unless this parse flag is set, a route supplied wholly by the match is not reported. If the
  // match has a number but only the type was flagged as supplied, the flag stays.
  if (!(record.ParseFlags & 0x80000)) {
    uint32_t& low = record.ResultFlagsLow;
    bool supplied = low & 0x2000000, numberSupplied = low & 0x10000000;
    if ((supplied && numberSupplied) || (supplied && !numberSupplied && !match.RouteServiceNumber[0]))
      low &= ~uint32_t(0x2000000 | 0x10000000);
  }
  if (!text.empty()) appendPiece(record.Address, sizeof record.Address, " " + text);
  CanadianText::Trim(record.Address);
}

// Rewrites the route in the line where it was typed and keeps the other words of that line. A
// typed "RR 02 STN A" matched to RR 2, STN A first loses its station, leaving "RR 02", and then
// has the route words replaced by "RR 2 STN A".
void CanadianAddressComposer::ComposeRouteServiceLines(CanadianAddressRecord& record, const CanadianMatchRecord& match,
                                                       uint32_t matchFlags, uint32_t verifyFlags) {
  uint32_t& low = record.ResultFlagsLow;
  if (!record.RouteServiceName[0] && match.RouteServiceTypeDescription[0]) low |= 0x2000000;
  else if ((record.ParseFlags & 0x80000) || !(matchFlags & 0x10000)) low |= 0x8000000;
  if (record.ParseFlags & 0x2000000) low |= 0x4000000;
  // Compares the typed number, so it must come before the match's number is copied over it.
  if (record.RouteServiceNumber[0] && !(matchFlags & 0x20000)) low |= 0x20000000;
  else if (!record.RouteServiceNumber[0] && match.RouteServiceNumber[0]) low |= 0x10000000;
  if (match.PostalCode[1] == '0' && (verifyFlags & 0x400)) record.ResultFlagsHigh |= 0x20000;
  // Leading zeros go, but the last character stays: "007" becomes "7" and "000" becomes "0".
  std::string number = match.RouteServiceNumber;
  while (number.size() > 1 && number[0] == '0') number.erase(0, 1);
  CopyCut(record.RouteServiceNumber, sizeof record.RouteServiceNumber, number.c_str());
  record.ExtraInformation[0] = '\0';

  // Taken before the station is cut out of a line, since NormalizeStationType must see the word
  // that was typed.
  std::string typed = " " + std::string(record.Address) + " " + record.Address2 + " ";
  std::string installation = NormalizeStationType(match.DeliveryInstallationTypeDescription, typed);
  // The station is removed from the first line that has it, because the new route text carries it
  // and it would otherwise appear twice.
  for (char* line : {record.Address, record.Address2}) {
    size_t start = 0, end = 0;
    bool located = false, differed = false;
    if (!FindInstallationWords(line, record, match, &start, &end, &located, &differed)) continue;
    std::vector<std::string> words = CanadianText::SplitBlanks(line);
    std::string rest = CanadianText::JoinWords(words, 0, start), after = CanadianText::JoinWords(words, end);
    if (!after.empty()) rest += (rest.empty() ? "" : " ") + after;
    std::strcpy(line, rest.c_str());  // never longer than the line
    break;
  }

  std::string text = routeText(match.RouteServiceTypeDescription, record.RouteServiceNumber);
  if (record.LockBoxNumber[0]) text += std::string("BOX ") + record.LockBoxNumber + " ";
  // AddressType still holds the kind found in the input; ComposeVerifiedAddress sets the match's
  // kind afterwards.
  if (record.AddressType[0] != '2' && !installation.empty())
    text += installation + " " + match.DeliveryInstallationQualifierName + " ";
  // The trim works on the characters in place and does not change the string's size, so resize
  // then drops what lies behind the new null.
  CanadianText::TrimRight(&text[0]);
  text.resize(std::strlen(text.c_str()));
  for (char* line : {record.Address, record.Address2}) {
    size_t start = 0, end = 0;
    if (!FindRouteWords(line, &start, &end)) continue;
    std::vector<std::string> words = CanadianText::SplitBlanks(line);
    std::string rebuilt = CanadianText::JoinWords(words, 0, start);
    rebuilt += (rebuilt.empty() ? "" : " ") + text;
    std::string after = CanadianText::JoinWords(words, end);
    if (!after.empty()) rebuilt += " " + after;
    // A rebuilt line that is too long is not stored. The line then keeps its route words as typed,
    // and the second line is not tried.
    if (rebuilt.size() < sizeof record.Address) std::strcpy(line, rebuilt.c_str());
    return;
  }
  // No line has route words: the text goes into the first empty line, or behind the first line
  // when both are in use.
  if (record.Address[0] && record.Address2[0]) appendPiece(record.Address, sizeof record.Address, " " + text);
  else appendPiece(record.Address[0] ? record.Address2 : record.Address, sizeof record.Address, text);
}

// Replaces the typed parts by those of the match and has ComposeStreetLine write the line. It
// returns false with the record untouched when the typed address is to be kept.
bool CanadianAddressComposer::ComposeNamedStreetLines(CanadianAddressRecord& record, const CanadianMatchRecord& match,
                                                      uint32_t matchFlags, uint32_t verifyFlags, bool lvrReplace,
                                                      bool suiteStandardizationOff, const std::string& joined) {
  char type = record.AddressType[0];
  // Without lvrReplace, a typed box address (3) is kept, and so is a street address (1) for which
  // neither of the two match bits is set.
  if (!lvrReplace && (type == '3' || (type == '1' && !(matchFlags & 0x30)))) return false;
  CanadianAddressRecord rebuilt = EmptiedLines(record);
  if (match.SuiteFromNumber[0]) {
    CopyCut(rebuilt.SuiteNumber, sizeof rebuilt.SuiteNumber, match.SuiteFromNumber);
    if (!record.SuiteNumber[0]) rebuilt.ResultFlagsLow |= 0x10000;
  }
  // From here the record's street parts are the match's own, so ComposeStreetLine compares the
  // match with itself and has no typed type to translate.
  CopyCut(rebuilt.Range, 7, match.SAFromNumber);
  CopyCut(rebuilt.RangeSuffix, sizeof rebuilt.RangeSuffix, match.SANumberSuffixFromCode);
  CopyCut(rebuilt.StreetName, sizeof rebuilt.StreetName, match.StreetName);
  CopyCut(rebuilt.StreetType, sizeof rebuilt.StreetType, match.StreetTypeCode);
  CopyCut(rebuilt.StreetDirection, sizeof rebuilt.StreetDirection, match.StreetDirectionCode);
  // A C record is named by department and branch, a B record by the large volume receiver.
  std::string company = match.RecordTypeCode[0] == 'C'
                            ? std::string(match.DepartmentName) + " " + match.BranchName
                            : std::string(match.LargeVolumeReceiverName);
  CopyCut(rebuilt.Company, sizeof rebuilt.Company, company.c_str());
  record = rebuilt;
  ComposeStreetLine(record, match, matchFlags, verifyFlags, suiteStandardizationOff, joined);
  return true;
}

// The box counterpart of ComposeNamedStreetLines: it keeps a complete typed address unless
// lvrReplace is set, and otherwise rebuilds the record and lets ComposeLockBoxLines write it.
bool CanadianAddressComposer::ComposeNamedLockBoxLines(CanadianAddressRecord& record, const CanadianMatchRecord& match,
                                                       uint32_t matchFlags, bool lvrReplace,
                                                       const std::string& joined) {
  char type = record.AddressType[0];
  if (!lvrReplace) {
    // The flag asks for the typed address to be kept and is used up here, so it does not appear in
    // the final result.
    if (record.ResultFlagsHigh & 0x100) {
      record.ResultFlagsHigh &= ~0x100u;
      return false;
    }
    // An address is complete with number and name for a street, or with box number, installation
    // type and one of two match bits for a box. A "#" in the input makes even a complete one be
    // rebuilt.
    bool street = type == '1' && record.Range[0] && record.StreetName[0];
    bool box = type == '3' && record.LockBoxNumber[0] && record.DeliveryInstallationType[0] && (matchFlags & 0x6000);
    if ((street || box) && joined.find('#') == std::string::npos) return false;
  }
  // Only a range with equal, non-empty ends names one box. Otherwise the typed number is kept, as
  // the match cannot say which box is meant.
  bool single = match.LockBoxBagFromNumber[0] && std::strcmp(match.LockBoxBagFromNumber, match.LockBoxBagToNumber) == 0;
  // A typed installation is kept only if the input was a box address, and the match's fills
  // whichever part is empty.
  std::string typedInstallation = type == '3' ? record.DeliveryInstallationQualifier : "";
  std::string typedType = type == '3' ? record.DeliveryInstallationType : "";
  CanadianAddressRecord rebuilt = EmptiedLines(record);
  if (single) {
    if (!record.LockBoxNumber[0]) rebuilt.ResultFlagsLow |= 0x400000;
    else if (std::strcmp(record.LockBoxNumber, match.LockBoxBagFromNumber) != 0) rebuilt.ResultFlagsLow |= 0x800000;
    CopyCut(rebuilt.LockBoxNumber, sizeof rebuilt.LockBoxNumber, match.LockBoxBagFromNumber);
  } else {
    CopyCut(rebuilt.LockBoxNumber, sizeof rebuilt.LockBoxNumber, record.LockBoxNumber);
  }
  CopyCut(rebuilt.DeliveryInstallationType, sizeof rebuilt.DeliveryInstallationType,
          typedType.empty() ? match.DeliveryInstallationTypeDescription : typedType.c_str());
  CopyCut(rebuilt.DeliveryInstallationQualifier, sizeof rebuilt.DeliveryInstallationQualifier,
          typedInstallation.empty() ? match.DeliveryInstallationQualifierName : typedInstallation.c_str());
  std::string company = match.RecordTypeCode[0] == 'E'
                            ? std::string(match.DepartmentName) + " " + match.BranchName
                            : std::string(match.LargeVolumeReceiverName);
  CopyCut(rebuilt.Company, sizeof rebuilt.Company, company.c_str());
  record = rebuilt;
  // Both lines are empty now, so the box goes into the first one; the language and station still
  // follow the input through joined.
  ComposeLockBoxLines(record, match, joined);
  return true;
}

// Entry point that turns a parsed record and its match into the final address. The match's record
// type selects the composer, then the flags are masked, leftover words cleaned up and the lines
// filled from the top. It returns false for an unknown type, with only the two lines upper-cased.
bool CanadianAddressComposer::ComposeVerifiedAddress(CanadianAddressRecord& record, const CanadianMatchRecord& match,
                                                     uint32_t matchFlags, uint32_t verifyFlags, bool lvrReplace,
                                                     bool suiteStandardizationOff) {
  CanadianText::UpperCaseAccented(record.Address);
  CanadianText::UpperCaseAccented(record.Address2);
  // Both copies are taken before the switch, because several composers empty or rewrite the lines:
  // joined serves the composers, addressLines the check of the extra information.
  std::string joined = std::string(record.Address) + " " + record.Address2;
  const std::string addressLines[2] = {record.Address, record.Address2};
  uint32_t keepLow, keepHigh;
  switch (match.RecordTypeCode[0]) {
    case '1':
    case 'A':
    case '2': {
      bool routed = match.RecordTypeCode[0] == '2';
      // ComposeStreetLine fills Suite only when the suite is not part of the line, so an old value
      // would remain if it were not emptied here.
      record.Address[0] = record.Address2[0] = record.Suite[0] = '\0';
      ComposeStreetLine(record, match, matchFlags, verifyFlags, suiteStandardizationOff, joined);
      if (routed) AppendRouteLine(record, match, matchFlags);
      std::string second;
      // For a routed record the route is already behind the street, so the second line gets it
      // only for the other types.
      if (!routed && record.RouteServiceName[0])
        second += std::string(record.RouteServiceName) + " " + record.RouteServiceNumber + " ";
      if (record.LockBoxNumber[0]) second += std::string("PO BOX ") + record.LockBoxNumber + " ";
      CopyCut(record.Address2, sizeof record.Address2, second.c_str());
      CanadianText::Trim(record.Address2);
      // The masks keep the flags that apply to the matched type: 0x1fffff drops the route flags
      // from 0x2000000 upwards, while the routed mask keeps them and drops the suite flag 0x10000.
      keepLow = routed ? 0x7e003fff : 0x1fffff;
      keepHigh = routed ? 0x1ffc0 : 0x3fc0;
      break;
    }
    case '3':
      ComposeLockBoxLines(record, match, joined);
      keepLow = 0x1e00000, keepHigh = 0x3fff;
      break;
    case '4':
      ComposeRouteServiceLines(record, match, matchFlags, verifyFlags);
      keepLow = 0x7e000000, keepHigh = 0x27fff;
      break;
    case 'B':
    case 'C':
      // The result is not used: if the typed lines are kept, the flags are still masked and the
      // type still becomes that of the match.
      ComposeNamedStreetLines(record, match, matchFlags, verifyFlags, lvrReplace, suiteStandardizationOff, joined);
      keepLow = 0xfffff, keepHigh = 0x3ec0;
      break;
    case 'D':
    case 'E':
      ComposeNamedLockBoxLines(record, match, matchFlags, lvrReplace, joined);
      keepLow = 0x1e00000, keepHigh = 0x3fff;
      break;
    case '5':
    case 'F':
      ComposeGeneralDeliveryLines(record, match);
      keepLow = 0x80000000u, keepHigh = match.RecordTypeCode[0] == '5' ? 0x3ffff : 0x3fff;
      break;
    default:
      return false;
  }
  record.ResultFlagsLow &= keepLow;
  record.ResultFlagsHigh &= keepHigh;
  // Set only after the composers have run, since they read the typed kind from this field.
  record.AddressType[0] = match.RecordTypeCode[0];
  CanadianText::Trim(record.Address);
  CanadianText::Trim(record.Address2);
  CanadianText::Trim(record.Company);
  // Station words now stand in the line, so near spellings of them left over in the extra
  // information or the suite name would be repeats.
  if (match.DeliveryInstallationQualifierName[0]) {
    RemoveMatchedWords(match.DeliveryInstallationQualifierName, record.ExtraInformation, true);
    RemoveMatchedWords(match.DeliveryInstallationQualifierName, record.SuiteName, true);
  }
  // The match supplied the street type, so a leftover word close to it is most likely the same
  // type misspelled.
  if (record.ResultFlagsLow & 0x40) RemoveMatchedWords(record.StreetType, record.ExtraInformation, true);
  {
    // A parse flag selects which original line is searched, the first when it is set and the
    // second when it is not. The blanks around it make the search match whole words.
    std::string otherLine = " " + CanadianText::UpperCased(addressLines[(record.ParseFlags & 0x8000000) ? 0 : 1]) + " ";
    size_t extraWords = CanadianText::SplitBlanks(record.ExtraInformation).size();
    bool absent = record.ExtraInformation[0] &&
                  otherLine.find(" " + std::string(record.ExtraInformation) + " ") == std::string::npos;
    // A single leftover word is dropped if a type or direction flag among these bits is set, as it
    // is taken for the typed form of the part just corrected. Text found in the searched line is
    // kept.
    bool oneWord = (record.ResultFlagsLow & 0x5540) && extraWords == 1;
    // Two words can be one direction written out, such as "NORTH WEST" for a two-letter code like
    // "NW".
    bool twoWords = (record.ResultFlagsLow & 0x1400) && std::strlen(record.StreetDirection) == 2 && extraWords == 2;
    if (absent && (oneWord || twoWords)) record.ExtraInformation[0] = '\0';
  }
  // Moving the second line up comes before the extra information is placed, which frees the whole
  // second line for it.
  if (!record.Address[0]) {
    CopyCut(record.Address, sizeof record.Address, record.Address2);
    record.Address2[0] = '\0';
  }
  if (record.ExtraInformation[0]) {
    // The whole words that fit go to the line; the rest stays as extra information.
    char* target = record.Address2;
    std::vector<std::string> words = CanadianText::SplitBlanks(record.ExtraInformation);
    size_t moved = 0;
    // Stops at the first word that does not fit, even if a later one would, so the words keep
    // their order across the line and the remainder.
    for (; moved < words.size(); ++moved)
      if (!CanadianText::AppendWord(target, sizeof record.Address2, words[moved].c_str())) break;
    std::string rest;
    for (size_t i = moved; i < words.size(); ++i) rest += (rest.empty() ? "" : " ") + words[i];
    CopyCut(record.ExtraInformation, sizeof record.ExtraInformation, rest.c_str());
  }
  return true;
}
