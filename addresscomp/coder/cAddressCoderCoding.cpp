// cAddressCoder::CodeAddress and its steps: the ZIP, the parse, the match, the outputs.
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "CDetailRecord.h"
#include "DeliveryPoint.h"
#include "TextTrim.h"
#include "cAddressCoder.h"
#include "cAddressLineParser.h"
#include "cLacsLink.h"
#include "cStreetRangeMatcher.h"

struct cAddressCoder::CodingOptions {
  double nearLimit;
  bool earlyWarning, dpv, cass;
  int standardization, suiteMode, aliasMode;
};

namespace {

enum { kAlternativeLimit = 2, kPatternPassLimit = 6, kCountyNameLimit = 24 };
// A line without a number (a route's or general delivery's default) has this delivery point.
const char kNoNumberPoint[] = "99";

// A text into a field, cut to its width (the coder writes many fields for every address: no
// printf machinery).
void CopyText(char* field, size_t size, const char* text) {
  size_t length = text ? strnlen(text, size - 1) : 0;
  memcpy(field, text ? text : "", length);
  field[length] = '\0';
}

template <size_t N>
void SetText(char (&field)[N], const char* text) {
  CopyText(field, N, text);
}

template <size_t N>
void SetUpper(char (&field)[N], const char* text) {
  CopyText(field, N, text);
  for (char* c = field; *c; ++c) *c = char(toupper(static_cast<unsigned char>(*c)));
}

// A number as `width` zero-filled digits (its last `width` digits).
template <size_t N>
void SetDigits(char (&field)[N], unsigned long value, int width) {
  static_assert(N > 1, "room for a digit");
  int n = std::min(width, int(N) - 1);
  field[n] = '\0';
  for (int i = n - 1; i >= 0; --i, value /= 10) field[i] = char('0' + value % 10);
}

bool IsBlank(const char* text) {
  for (; *text; ++text)
    if (*text != ' ') return false;
  return true;
}

bool IsMilitaryStateCode(const char* state) {
  return !strcmp(state, "AA") || !strcmp(state, "AE") || !strcmp(state, "AP");
}

cStreetRangeMatcher::LineKind KindOfParse(int addressType) {
  switch (addressType) {
    case cAddressLineParser::kPoBox: return cStreetRangeMatcher::kBoxLine;
    case cAddressLineParser::kRuralRoute:
    case cAddressLineParser::kHighwayContract: return cStreetRangeMatcher::kRuralRouteLine;
    case cAddressLineParser::kGeneralDelivery: return cStreetRangeMatcher::kGeneralDeliveryLine;
    case cAddressLineParser::kMilitary: return cStreetRangeMatcher::kMilitaryLine;
    default: return cStreetRangeMatcher::kStreetLine;
  }
}

// What a street name names: the box, route and general-delivery names the parser writes.
cStreetRangeMatcher::LineKind KindOfName(const char* name) {
  if (!strncmp(name, "PO BOX", 6)) return cStreetRangeMatcher::kBoxLine;
  if (!strncmp(name, "RR ", 3) || !strncmp(name, "HC ", 3)) return cStreetRangeMatcher::kRuralRouteLine;
  if (!strcmp(name, "GENERAL DELIVERY")) return cStreetRangeMatcher::kGeneralDeliveryLine;
  return cStreetRangeMatcher::kStreetLine;
}

// A parse's kind: its address type, and for a street reading its name (the street processor
// reads a route or general delivery without a box number as a street).
cStreetRangeMatcher::LineKind KindOfLine(int addressType, const char* name) {
  cStreetRangeMatcher::LineKind kind = KindOfParse(addressType);
  return kind == cStreetRangeMatcher::kStreetLine ? KindOfName(name) : kind;
}

// What a record given already parsed names, read from its street name and the state.
cStreetRangeMatcher::LineKind KindOfStreetName(const char* name, const char* state) {
  cStreetRangeMatcher::LineKind kind = KindOfName(name);
  if (kind == cStreetRangeMatcher::kStreetLine && IsMilitaryStateCode(state)) return cStreetRangeMatcher::kMilitaryLine;
  return kind;
}

// The form of FormatBoxLine for a pre-parsed record of that kind.
int BoxLineForm(cStreetRangeMatcher::LineKind kind) {
  if (kind == cStreetRangeMatcher::kBoxLine) return cAddressLineParser::kFormPoBox;
  if (kind == cStreetRangeMatcher::kRuralRouteLine) return cAddressLineParser::kFormRoute;
  return cAddressLineParser::kFormStreet;
}

bool IsSpanishStreetType(const char* word) {
  char copy[cAddressLineParser::kTokenBytes];
  snprintf(copy, sizeof copy, "%s", word);
  return copy[0] && ExpandSpanishStreetType(copy);
}

// What a reading asks of the matcher: its kind and the parts the match reads.
std::string LookupKey(const AddressWorkRecord& p, cStreetRangeMatcher::LineKind kind) {
  std::string key(1, char('0' + kind));
  for (const char* field : {p.StreetName, p.AddressRange, p.Suffix, p.PreDirection, p.PostDirection, p.SuiteRange}) {
    key += '|';
    key += field;
  }
  return key;
}

void TrimParsedFields(AddressWorkRecord& p) {
  for (char* field : {p.SuiteName, p.SuiteRange, p.Garbage, p.AddressRange, p.PreDirection, p.StreetName, p.Suffix,
                      p.PostDirection, p.PrivateMailboxName, p.PrivateMailboxNumber})
    proclib::TrimRight(field);
}

void ClearOutputs(AddressFieldsRecord& r) {
  r.ErrorCode = ' ';
  r.Plus4[0] = r.CarrierRoute[0] = r.DeliveryPoint[0] = r.CheckDigit[0] = r.CountyName[0] = '\0';
  r.CongressionalDistrict[0] = r.CountyFips[0] = '\0';
  r.AddressType = r.LacsIndicator = ' ';
  r.DefaultFlag = r.CoderFlagA = r.CoderFlagB = r.EwsFlag = ' ';
}

}  // namespace

// The result's lines, spelled from the chosen record (its name, suffix and directionals), in the
// standardisation asked for, through the parser's formatters.
static void WriteLines(cAddressLineParser& parser, AddressFieldsRecord& r, const AddressWorkRecord& parsed,
                       CDetailRecord& spelling, cStreetRangeMatcher::LineKind kind, bool preParsed, bool longForm,
                       bool autoForm, bool combineSuite, const char* state) {
  AddressWorkRecord out = parsed;
  if (kind == cStreetRangeMatcher::kStreetLine) {
    SetText(out.StreetName, spelling.GetStreetName());
    // A Spanish street type of the line stays where the record has no suffix (the suffix
    // codes are the USPS suffixes alone).
    if (spelling.GetSuffix()[0] || !IsSpanishStreetType(parsed.Suffix)) SetText(out.Suffix, spelling.GetSuffix());
    SetText(out.PreDirection, spelling.GetPreDirection());
    SetText(out.PostDirection, spelling.GetPostDirection());
  }
  if (out.SuiteRange[0] && !out.SuiteName[0]) SetText(out.SuiteName, spelling.GetUnitDesignator());
  char line[sizeof r.Address + 1] = "", unit[sizeof r.Suite + 1] = "";
  // The formatters write the line and unit (the line buffer holds the caller's line first) and
  // case the record's fields in place.
  auto format = [&](AddressWorkRecord& record) {
    SetText(line, r.Address);
    unit[0] = '\0';
    if (preParsed)
      parser.FormatBoxLine(line, sizeof line, unit, sizeof unit, record, BoxLineForm(kind));
    else if (kind == cStreetRangeMatcher::kMilitaryLine)
      parser.FormatStandardLine(line, sizeof line, unit, sizeof unit, record, cAddressLineParser::kFormStreet, state);
    else
      parser.FormatLineByType(line, sizeof line, unit, sizeof unit, record);
  };
  if (longForm && kind == cStreetRangeMatcher::kStreetLine) {
    AddressWorkRecord spelled = out;
    parser.SpellOutSuffix(spelled.Suffix);
    parser.ExpandDirectional(spelled.PreDirection);
    parser.ExpandDirectional(spelled.PostDirection);
    format(spelled);
    if (!autoForm || strlen(line) <= size_t(cAddressCoder::kAutoFormatWidth))
      out = spelled;
    else
      format(out);
  } else {
    format(out);
  }
  std::string address = line;
  if (combineSuite && unit[0]) {
    address += ' ';
    address += unit;
    unit[0] = '\0';
  }
  // The lines in the USPS capitals (ApplyCasing mixes them when asked).
  std::string mailbox = out.PrivateMailboxName;
  if (out.PrivateMailboxNumber[0]) mailbox += std::string(mailbox.empty() ? "" : " ") + out.PrivateMailboxNumber;
  SetUpper(r.Address, address.c_str());
  SetUpper(r.Suite, unit);
  SetUpper(r.PrivateMailbox, mailbox.c_str());
}

char cAddressCoder::CodeInZip(AddressFieldsRecord& r, AddressWorkRecord& input, AddressWorkRecord& parsed,
                              const CodingOptions& options) {
  ClearOutputs(r);
  const ZipResult* zip = r.Zip[0] ? FindZip(r.Zip) : nullptr;
  if (!zip) return r.ErrorCode = 'Z';
  SetDigits(r.Zip, unsigned(zip->zip), 5);
  SetText(r.State, zip->state);
  if (!r.City[0]) SetText(r.City, zip->city);
  const int32_t countyFips = zip->countyFips, zipNumber = zip->zip;
  // The ZIP's county stands whether or not the street codes.
  if (countyFips) SetDigits(r.CountyFips, unsigned(countyFips), 5);
  char state[3];
  SetText(state, zip->state);

  // Pre-parsed: the line is empty and the parsed record already names the street.
  char address[sizeof r.Address];
  SetText(address, r.Address);
  proclib::TrimRight(address);
  TrimParsedFields(parsed);
  const bool preParsed = !address[0] && parsed.StreetName[0];
  m_pParser->SetPreParsed(preParsed);
  bool swapped = false;
  cStreetRangeMatcher::LineKind kind;
  if (preParsed) {
    kind = KindOfStreetName(parsed.StreetName, state);
  } else {
    // The suite field is the unit of the line, unless the line already ends with it.
    std::string text = address, suite = r.Suite;
    while (!suite.empty() && suite.back() == ' ') suite.pop_back();
    bool unitInLine = text.size() >= suite.size() && text.compare(text.size() - suite.size(), suite.size(), suite) == 0;
    if (!IsBlank(r.Suite) && !unitInLine) text += " " + suite;
    char line[cAddressLineParser::kLineLimit + 1];
    SetText(line, text.c_str());
    memset(&parsed, 0, sizeof parsed);
    SetText(parsed.Urbanization, r.Urbanization);
    m_pParser->ParseAddressLine(line, parsed, state);
    // A line without a number that is no box or route, beside a company field that parses as
    // one: the company field holds the delivery line.
    if (!parsed.AddressRange[0] && m_pParser->GetAddressType() == cAddressLineParser::kStreetAddress &&
        !IsBlank(r.Company)) {
      AddressWorkRecord company = {};
      SetText(line, r.Company);
      SetText(company.Urbanization, r.Urbanization);
      m_pParser->ParseAddressLine(line, company, state);
      if (company.AddressRange[0] || m_pParser->GetAddressType() != cAddressLineParser::kStreetAddress) {
        char oldCompany[sizeof r.Company];
        SetText(oldCompany, r.Company);
        SetText(r.Company, address);
        SetText(r.Address, oldCompany);
        parsed = company;
        swapped = true;
      } else {
        SetText(line, text.c_str());
        m_pParser->ParseAddressLine(line, parsed, state);
      }
    }
    kind = KindOfLine(m_pParser->GetAddressType(), parsed.StreetName);
  }
  memcpy(&input, &parsed, sizeof input);
  if (swapped) SetText(input.ChangeCode, "AC07");
  m_data.SelectZip(zipNumber);

  cStreetRangeMatcher matcher(*this, m_data);
  cStreetRangeMatcher::Result result = matcher.Match(parsed, options.nearLimit, kind);
  // The parser's other readings of the line, then its further pattern passes, each by its exact
  // names (the near names of every reading would cost more than they find); the first that names
  // one record is taken, else the first reading's answer stands. A reading that asks what one
  // already tried is not looked up again.
  std::optional<cStreetRangeMatcher> other;
  cStreetRangeMatcher* chosen = &matcher;
  if (result != cStreetRangeMatcher::kMatched && !preParsed) {
    other.emplace(*this, m_data);
    AddressWorkRecord first = parsed;
    std::vector<std::string> tried = {LookupKey(parsed, kind)};
    cStreetRangeMatcher::LineKind otherKind = kind;
    auto attempt = [&]() {
      otherKind = KindOfLine(m_pParser->GetAddressType(), parsed.StreetName);
      std::string key = LookupKey(parsed, otherKind);
      for (const std::string& t : tried)
        if (t == key) return false;
      tried.push_back(key);
      return other->Match(parsed, cStreetRangeMatcher::kExactOnly, otherKind) == cStreetRangeMatcher::kMatched;
    };
    bool found = false;
    for (int n = 0; !found && n < kAlternativeLimit && m_pParser->ParseNextAlternative(parsed); ++n) found = attempt();
    for (int n = 0; !found && n < kPatternPassLimit && m_pParser->NextPatternPass(parsed); ++n) found = attempt();
    if (found) {
      result = cStreetRangeMatcher::kMatched;
      kind = otherKind;
      chosen = &*other;
    } else {
      parsed = first;
    }
  }
  if ((result == cStreetRangeMatcher::kAmbiguous || result == cStreetRangeMatcher::kComponentTie) && options.dpv) {
    // Equal candidates: the one whose delivery point the DPV data hold, when it is one alone.
    size_t held = 0, pick = 0;
    const std::vector<CDetailRecord>& ties = chosen->GetTies();
    for (size_t n = 0; n < ties.size(); ++n) {
      if (m_dpv.HoldsDeliveryPoint(zipNumber, ties[n].GetPlus4Low(), parsed.AddressRange, "")) {
        ++held;
        pick = n;
      }
    }
    if (held == 1) {
      chosen->ChooseTie(held == 1 ? pick : 0);
      result = cStreetRangeMatcher::kMatched;
    }
  }

  CDetailRecord& best = chosen->GetBest();
  switch (result) {
    case cStreetRangeMatcher::kNoStreet: return r.ErrorCode = parsed.StreetName[0] ? 'N' : 'U';
    case cStreetRangeMatcher::kNoRange: return r.ErrorCode = 'R';
    case cStreetRangeMatcher::kAmbiguous: return r.ErrorCode = 'M';
    case cStreetRangeMatcher::kComponentTie: return r.ErrorCode = 'T';
    case cStreetRangeMatcher::kEarlyWarning:
      if (options.earlyWarning) {
        r.EwsFlag = 'Y';
        return r.ErrorCode = 'W';
      }
      break;
    case cStreetRangeMatcher::kMatched: break;
  }

  // An alias stands for its base street (named in the alias record's firm field): the base
  // record gives the type and, unless the alias is kept, the spelling.
  std::optional<CDetailRecord> alias;
  CDetailRecord* spelling = &best;
  if (best.GetRecordTypeCode() == 'A') {
    std::string baseName = best.GetFirmName();
    CDetailRecord base;
    if (!baseName.empty() && chosen->FindBaseRecord(parsed, baseName.c_str(), best, base)) {
      bool keep = options.aliasMode == kPreserveAlias;
      alias = best;
      best = base;  // the matcher's best: the add-on and defaults are the base record's
      spelling = keep ? &*alias : &best;
      SetText(input.StreetName, keep ? "AC05" : "AC04");
    }
  }

  bool isDefault = false;
  int addon = chosen->GetAddon(parsed, &isDefault);
  SetDigits(r.Plus4, unsigned(addon), 4);
  SetText(r.CarrierRoute, best.GetCarrierRoute());
  r.CarrierRoute[4] = '\0';
  WriteDeliveryPoint(parsed.AddressRange, r, kNoNumberPoint);
  if (countyFips) {
    CountyResult county = {};
    LookupCountyName(countyFips, &county);
    CopyText(r.CountyName, kCountyNameLimit + 1, county.name);
  }
  SetDigits(r.CongressionalDistrict, unsigned(best.GetCongressionalDistrict()), 2);
  r.AddressType = best.GetRecordTypeCode();
  // The LACSLink converter looks up an address coded to a record that carries the indicator.
  r.LacsIndicator = best.GetLacsIndicator() ? cLacsLink::kLacsRecord : ' ';
  const bool highRise = r.AddressType == 'H', route = r.AddressType == 'R';
  // A high-rise's own record (no secondary range) and a route's or military name's record
  // without a range are defaults, as is an add-on range taken at its low end.
  if (highRise && best.HasNoSuiteRange()) isDefault = true;
  if (kind != cStreetRangeMatcher::kStreetLine && chosen->IsNameDefault() &&
      kind != cStreetRangeMatcher::kGeneralDeliveryLine)
    isDefault = true;
  r.DefaultFlag = isDefault ? 'Y' : ' ';
  r.CoderFlagA = highRise && isDefault ? 'Y' : ' ';
  r.CoderFlagB = route && isDefault ? 'Y' : ' ';

  bool shortOnly = options.cass || options.standardization == kShortFormat;
  WriteLines(*m_pParser, r, parsed, *spelling, kind, preParsed, !shortOnly, options.standardization == kAutoFormat,
             options.suiteMode == kCombineSuite, state);

  if (options.dpv) {
    m_dpv.ResetFootnotes();
    const ZipResult* last = FindZipLastLine(zipNumber);
    char zipType = last && last->zipType ? last->zipType : ' ';
    m_dpv.Evaluate(zipNumber, addon, parsed.AddressRange, parsed.SuiteName, parsed.SuiteRange,
                   parsed.PrivateMailboxName, parsed.PrivateMailboxNumber, r.AddressType, r.DefaultFlag, zipType);
  }
  return r.ErrorCode = ' ';
}

bool cAddressCoder::CityHasOtherZip(const AddressFieldsRecord& r) {
  if (IsBlank(r.City) || IsBlank(r.State)) return false;
  AddressFieldsRecord scratch = r;
  int given = atoi(r.Zip);
  for (int found = FindZipInCity(scratch); found; found = FindZipInCityNext(scratch))
    if (atoi(scratch.Zip) != given) return true;
  return false;
}

char cAddressCoder::CodeInCityZips(AddressFieldsRecord& r, AddressWorkRecord& input, AddressWorkRecord& parsed,
                                   const CodingOptions& options) {
  const AddressFieldsRecord given = m_firstPassInput;
  const AddressWorkRecord givenParsed = parsed;
  int firstZip = atoi(given.Zip);
  AddressFieldsRecord zips = given;
  for (int found = FindZipInCity(zips); found; found = FindZipInCityNext(zips)) {
    if (atoi(zips.Zip) == firstZip) continue;
    AddressFieldsRecord attempt = given;
    SetText(attempt.Zip, zips.Zip);
    AddressWorkRecord attemptInput = {}, attemptParsed = givenParsed;
    if (CodeInZip(attempt, attemptInput, attemptParsed, options) == ' ') {
      r = attempt;
      input = attemptInput;
      parsed = attemptParsed;
      return ' ';
    }
  }
  // No ZIP of the city codes it: the first pass's answer again.
  r = given;
  parsed = givenParsed;
  return CodeInZip(r, input, parsed, options);
}

void cAddressCoder::CodeAddress(AddressFieldsBlock& block, AddressWorkRecord& input, AddressWorkRecord& parsed,
                                CassSummaryRecord& cass, int threshold, char earlyWarning, char dpvMissing,
                                char cassEnabled, int standardization, int suiteMode, int aliasMode) {
  AddressFieldsRecord& r = block.record;
  CodingOptions options = {threshold / 100.0, earlyWarning != 0, dpvMissing == 0 && m_bDpvOpen,
                           cassEnabled != 0,  standardization,   suiteMode,
                           aliasMode};
  // A repeated call on the record just as the first pass left it is the second pass; any other
  // record is coded afresh.
  bool secondPass = m_nRetry != 0 && memcmp(&r, &m_firstPassLeft, sizeof r) == 0;
  m_nRetry = 0;
  char error;
  if (secondPass) {
    error = CodeInCityZips(r, input, parsed, options);
  } else {
    m_firstPassInput = r;
    if (IsBlank(r.Zip) && !IsBlank(r.City)) FindZipInCity(r);
    error = CodeInZip(r, input, parsed, options);
    if (error != ' ' && error != 'W' && !IsBlank(m_firstPassInput.Zip) && CityHasOtherZip(m_firstPassInput)) {
      m_nRetry = 1;
      m_firstPassLeft = r;
    }
  }
  if (error == 'W') ++cass.counters[CassSummaryRecord::kEarlyWarning];
  if (error != ' ') return;
  bool isDefault = r.DefaultFlag == 'Y';
  if (r.AddressType == 'H')
    ++cass.counters[isDefault ? CassSummaryRecord::kHighRiseDefault : CassSummaryRecord::kHighRiseExact];
  if (r.AddressType == 'R') {
    bool highway = r.CarrierRoute[0] == 'H';
    CassSummaryRecord::Counter counter =
        highway ? (isDefault ? CassSummaryRecord::kHighwayContractDefault : CassSummaryRecord::kHighwayContractExact)
                : (isDefault ? CassSummaryRecord::kRuralRouteDefault : CassSummaryRecord::kRuralRouteExact);
    ++cass.counters[counter];
  }
}
