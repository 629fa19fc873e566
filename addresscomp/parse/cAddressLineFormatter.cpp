// cAddressLineFormatter: the parsed record written back as lines (see cAddressLineFormatter.h).
#include "cAddressLineFormatter.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "FieldText.h"
#include "cAddressLineParser.h"

namespace {

// The blank in a fraction is kept, since "12 1/2" would otherwise read "121/2"; "12 A" becomes
// "12A".
void RemoveBlanksUnlessFraction(char* text) {
  if (strchr(text, '/')) return;
  char* out = text;
  for (char* in = text; *in; ++in)
    if (*in != ' ') *out++ = *in;
  *out = '\0';
}

void RemoveBlanks(char* text) {
  char* out = text;
  for (char* in = text; *in; ++in)
    if (*in != ' ') *out++ = *in;
  *out = '\0';
}

void Write(char* out, int size, const std::string& text) {
  if (size > 0) snprintf(out, size_t(size), "%s", text.c_str());
}

// Null and empty parts leave no double blank. The line is built apart from the parts, so callers
// may pass out.c_str() and assign the result to out.
std::string Joined(std::initializer_list<const char*> parts) {
  std::string line;
  for (const char* part : parts)
    if (part && *part) line += (line.empty() ? "" : " ") + std::string(part);
  return line;
}

// "<street name> Box <number>", the box left out when there is none.
std::string RouteLine(const AddressWorkRecord& record) {
  std::string out = record.StreetName;
  if (record.AddressRange[0]) out += std::string(" Box ") + record.AddressRange;
  return out;
}

bool IsMilitaryState(const char* state) {
  return state && (!strcmp(state, "AE") || !strcmp(state, "AA") || !strcmp(state, "AP"));
}

}  // namespace

cAddressLineFormatter::cAddressLineFormatter(Casing casing) : m_casing(std::move(casing)) {}

void cAddressLineFormatter::CaseField(char* field, int size) { m_casing(field, size); }

// Writes one line laid out by address type, with the unit at its end for street addresses. The
// record changes too: fields get mixed case, and a Spanish street type leaves Suffix empty, so a
// second call no longer finds it.
void cAddressLineFormatter::FormatDeliveryLine(char* line, int lineSize, AddressWorkRecord& record, int addressType) {
  std::string out;
  switch (addressType) {
    case cAddressLineParser::kPoBox:
      out = std::string("PO Box ") + record.AddressRange;
      break;
    case cAddressLineParser::kRuralRoute:
    case cAddressLineParser::kHighwayContract:
      out = RouteLine(record);
      break;
    case cAddressLineParser::kRoute:
      CaseField(record.StreetName, sizeof record.StreetName);
      // The number goes before the name here, whereas FormatLineByType writes this type as the
      // name followed by "Box" and the number.
      out = std::string(record.AddressRange) + " " + record.StreetName;
      break;
    default: {
      out = Joined({record.AddressRange, record.PreDirection});
      char spanish[cAddressLineParser::kTokenBytes];
      // Tried on a copy so that Suffix stays as parsed when it is not a Spanish type. A Spanish
      // type goes before the name, and Suffix is emptied to keep it from being written again
      // behind it.
      snprintf(spanish, sizeof spanish, "%s", record.Suffix);
      if (ExpandSpanishStreetType(spanish)) {
        CaseField(spanish, sizeof spanish);
        out = Joined({out.c_str(), spanish});
        record.Suffix[0] = '\0';
      }
      CaseField(record.StreetName, sizeof record.StreetName);
      out = Joined({out.c_str(), record.StreetName});
      if (record.Suffix[0]) {
        CaseField(record.Suffix, sizeof record.Suffix);
        out = Joined({out.c_str(), record.Suffix});
      }
      out = Joined({out.c_str(), record.PostDirection});
      // With a nonzero Plus4Number the unit is left off the line.
      if (record.Plus4Number != 0) break;
      if (record.SuiteName[0]) {
        CaseField(record.SuiteName, sizeof record.SuiteName);
        out = Joined({out.c_str(), record.SuiteName});
      }
      out = Joined({out.c_str(), record.SuiteRange});
    }
  }
  Write(line, lineSize, out);
}

// A name and number are written together while their lengths sum to less than 30. Otherwise a
// designator from the list stands by itself, and failing that the number is written alone. OFC
// without a number thus gives the designator, APT without one an empty text.
void cAddressLineFormatter::UnitText(char* unit, int unitSize, AddressWorkRecord& record) {
  static const char* const kAloneDesignators[] = {"OFC", "BSMT", "LBBY", "LOWR", "PH",
                                                  "FRNT", "REAR", "UPPR", "SIDE", "DOWN"};
  std::string out;
  if (record.SuiteName[0] && record.SuiteRange[0] && strlen(record.SuiteName) + strlen(record.SuiteRange) < 30) {
    CaseField(record.SuiteName, sizeof record.SuiteName);
    out = std::string(record.SuiteName) + " " + record.SuiteRange;
  } else {
    bool alone = false;
    for (const char* d : kAloneDesignators)
      if (!strcasecmp(record.SuiteName, d)) alone = true;
    if (alone) {
      CaseField(record.SuiteName, sizeof record.SuiteName);
      out = record.SuiteName;
    } else if (record.SuiteRange[0]) {
      out = record.SuiteRange;
    }
  }
  Write(unit, unitSize, out);
}

// Both mailbox fields are copied to Garbage before they are cleared, so the number is not lost
// with its name.
void cAddressLineFormatter::ApplyPmbRule(AddressWorkRecord& record) {
  if (!record.PrivateMailboxName[0] || !strcasecmp(record.PrivateMailboxName, "PMB") ||
      !strcasecmp(record.PrivateMailboxName, "#"))
    return;
  AppendField(record.Garbage, record.PrivateMailboxName);
  AppendField(record.Garbage, record.PrivateMailboxNumber);
  CaseField(record.Garbage, sizeof record.Garbage);
  record.PrivateMailboxName[0] = record.PrivateMailboxNumber[0] = '\0';
}

// inputLine must be in capitals, as the searches for the name and for VIA are case-sensitive.
void cAddressLineFormatter::StreetForm(char* line, int lineSize, AddressWorkRecord& record, const char* inputLine) {
  std::string head = Joined({record.AddressRange, record.PreDirection});
  char spanish[cAddressLineParser::kTokenBytes];
  snprintf(spanish, sizeof spanish, "%s", record.Suffix);
  CaseField(record.StreetName, sizeof record.StreetName);
  std::string name = record.StreetName;
  if (ExpandSpanishStreetType(spanish)) {
    CaseField(spanish, sizeof spanish);
    bool after = false;
    if (!strcasecmp(spanish, "Via")) {
      // VIA follows the name when the name comes before a VIA that does not open the caller's line.
      std::string upperName = record.StreetName;
      for (char& c : upperName) c = char(toupper((unsigned char)c));
      const char* at = upperName.empty() ? nullptr : strstr(inputLine, upperName.c_str());
      const char* via = strstr(inputLine, "VIA");
      // "100 MAIN VIA" has MAIN at 4 and VIA at 9, so VIA stays behind the name; in "100 VIA MAIN"
      // it goes before it.
      after = at && via && at < via && via != inputLine;
    }
    name = after ? Joined({name.c_str(), spanish}) : Joined({spanish, name.c_str()});
    record.Suffix[0] = '\0';
  }
  std::string out = Joined({head.c_str(), name.c_str()});
  if (record.Suffix[0]) {
    CaseField(record.Suffix, sizeof record.Suffix);
    out = Joined({out.c_str(), record.Suffix});
  }
  out = Joined({out.c_str(), record.PostDirection});
  Write(line, lineSize, out);
}

void cAddressLineFormatter::FormatStandardLine(char* line, int lineSize, char* unit, int unitSize,
                                               AddressWorkRecord& record, int form, const char* state, bool preParsed) {
  // line is both input and output, so the caller's text is copied before anything is written;
  // StreetForm needs it to place VIA. strnlen keeps the read inside the buffer.
  std::string input = line && lineSize > 0 ? std::string(line, strnlen(line, size_t(lineSize))) : "";
  for (char& c : input) c = char(toupper((unsigned char)c));
  RemoveBlanksUnlessFraction(record.AddressRange);
  RemoveBlanksUnlessFraction(record.SuiteRange);
  if (preParsed) return;
  // Here the name settles the form; a name with neither beginning goes to the street branch at the
  // end.
  if (form == cAddressLineParser::kFormByStreetName) {
    if (!strncmp(record.StreetName, "PO BOX", 6)) form = cAddressLineParser::kFormPoBox;
    else if (!strncmp(record.StreetName, "RR ", 3)) form = cAddressLineParser::kFormRoute;
  }
  if (form == cAddressLineParser::kFormStreetNameOnly) {
    Write(line, lineSize, record.StreetName);
  } else if (form == cAddressLineParser::kFormPoBox) {
    // Garbage "PMB 12" with box 5 gives "PO Box 5 Pmb 12", as the text after the first three
    // characters is kept as it stands.
    if (!strncmp(record.Garbage, "PMB", 3))
      Write(line, lineSize, std::string("PO Box ") + record.AddressRange + " Pmb" + (record.Garbage + 3));
    else
      Write(line, lineSize, std::string("PO Box ") + record.AddressRange);
  } else if (form == cAddressLineParser::kFormRoute) {
    Write(line, lineSize, RouteLine(record));
  } else {
    // Checked before the state, so a military address with PO BOX in its name gets the plain box
    // line.
    if (strstr(record.StreetName, "PO BOX")) {
      Write(line, lineSize, std::string("PO Box ") + record.AddressRange);
    } else if (IsMilitaryState(state)) {
      Write(line, lineSize, RouteLine(record));
    } else if (!strcmp(record.StreetName, "FILE")) {
      Write(line, lineSize, std::string("FILE ") + record.AddressRange);
    } else {
      StreetForm(line, lineSize, record, input.c_str());
    }
    // Only this branch writes unit and applies the mailbox rule; the other forms leave unit as the
    // caller passed it.
    UnitText(unit, unitSize, record);
    ApplyPmbRule(record);
  }
}

// Counterpart of FormatStandardLine: it writes lines only for pre-parsed records, the other only
// for the rest, so in either mode just one of the two fills the line.
void cAddressLineFormatter::FormatBoxLine(char* line, int lineSize, char* unit, int unitSize, AddressWorkRecord& record,
                                          int form, bool preParsed) {
  RemoveBlanks(record.AddressRange);
  RemoveBlanks(record.SuiteRange);
  if (!preParsed) return;
  if (form == cAddressLineParser::kFormPoBox) {
    snprintf(record.StreetName, sizeof record.StreetName, "PO Box");
    Write(line, lineSize, std::string("PO Box ") + record.AddressRange);
  } else if (form == cAddressLineParser::kFormRoute) {
    Write(line, lineSize, RouteLine(record));
  } else {
    CaseField(record.StreetName, sizeof record.StreetName);
    CaseField(record.Suffix, sizeof record.Suffix);
    CaseField(record.SuiteName, sizeof record.SuiteName);
    Write(line, lineSize,
          Joined({record.AddressRange, record.PreDirection, record.StreetName, record.Suffix, record.PostDirection}));
    Write(unit, unitSize, Joined({record.SuiteName, record.SuiteRange}));
    ApplyPmbRule(record);
  }
}

void cAddressLineFormatter::FormatLineByType(char* line, int lineSize, char* unit, int unitSize,
                                             AddressWorkRecord& record, int addressType, bool preParsed) {
  if (preParsed) return;
  using P = cAddressLineParser;
  int form = P::kFormStreet;
  if (addressType == P::kPoBox) form = P::kFormPoBox;
  else if (addressType == P::kRuralRoute || addressType == P::kRoute || addressType == P::kHighwayContract)
    form = P::kFormRoute;
  // The empty state keeps FormatStandardLine out of its military branch, so a type not mapped
  // above is written in the street form.
  FormatStandardLine(line, lineSize, unit, unitSize, record, form, "", preParsed);
}
