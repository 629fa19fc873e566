/*
 * Turns a folder's tab-separated text tables into typed rows, checking fields against the widths
 * and ranges the rows can hold. Each reader loops over TableFile::Next and stops at the first bad
 * line through Fail, which records the file, line and reason and returns false. ReadTextTables
 * fills the contents with the date, counties, ZIPs and phones; ReadStreetRows then needs those
 * contents to check its ZIPs. The add-on sequence and suite readers stand alone, and their files
 * may be absent.
 */
#include "TextTables.h"

#include <charconv>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "DetailCodes.h"
#include "SuffixRows.h"
#include "TextTableFile.h"

using namespace texttables;

namespace {

// The whole text has to be the number: a blank, a plus sign or trailing characters are refused. On
// failure the value is left untouched, so a row keeps its default.
bool ReadDecimal(const std::string& text, double low, double high, float& value) {
  double number = 0;
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [stop, status] = std::from_chars(text.data(), end, number);
  // Written as a negated "within" test so that NaN, which from_chars accepts and which fails every
  // comparison, is refused too.
  if (status != std::errc() || stop != end || !(number >= low && number <= high)) return false;
  value = float(number);
  return true;
}

// An empty field becomes a blank, so the row holds a character either way.
bool ReadLetter(const std::string& text, char& value) {
  if (text.size() > 1) return false;
  value = text.empty() ? ' ' : text[0];
  return true;
}

// Tests the form only, not whether such a state exists; the length is tested first so that both
// characters are there to read.
bool IsStateCode(const std::string& text) {
  return text.size() == 2 && text[0] >= 'A' && text[0] <= 'Z' && text[1] >= 'A' && text[1] <= 'Z';
}

bool ReadHeader(const std::string& folder, DatContents& contents, TextTableError& error) {
  TableFile file(folder, "header.txt", error);
  if (!file.IsOpen()) return file.Fail("the file cannot be opened");
  std::vector<std::string> f;
  bool dated = false;
  while (file.Next(f)) {
    long year, month, day;
    if (f.size() != 2 || f[0] != "date") return file.Fail("expected: date<TAB>YYYY-MM-DD");
    // The length is tested first, so the fixed positions of the dashes and the three parts exist:
    // "2024-03-15" is cut at 0, 5 and 8 into 2024, 3 and 15.
    if (f[1].size() != 10 || f[1][4] != '-' || f[1][7] != '-' || !ReadInteger(f[1].substr(0, 4), 1900, 9999, year) ||
        !ReadInteger(f[1].substr(5, 2), 1, 12, month) || !ReadInteger(f[1].substr(8, 2), 1, 31, day))
      return file.Fail("the date is not YYYY-MM-DD");
    contents.year = int(year);
    contents.month = int(month);
    contents.day = int(day);
    dated = true;
  }
  // Fail returns false, so a file of nothing but comments and empty lines ends here as an error; a
  // later date line replaces an earlier one.
  return dated || file.Fail("the file holds no date line");
}

bool ReadCounties(const std::string& folder, DatContents& contents, TextTableError& error) {
  TableFile file(folder, "counties.txt", error);
  if (!file.IsOpen()) return file.Fail("the file cannot be opened");
  std::vector<std::string> f;
  std::map<long, bool> seen;
  while (file.Next(f)) {
    long fips, zone = 0;
    if (f.size() != 3) return file.Fail("expected 3 fields: FIPS, name, time-zone code");
    // Width and range work together: "01001" is read as 1001, while "1001" fails the width and
    // "00000" the range.
    if (f[0].size() != 5 || !ReadInteger(f[0], 1, 99999, fips)) return file.Fail("the FIPS code is not 5 digits");
    // The look-up itself adds a false entry for a new code, which the next line turns to true.
    if (seen[fips]) return file.Fail("the FIPS code is given twice");
    seen[fips] = true;
    if (f[1].empty() || f[1].size() > 25) return file.Fail("the county name is empty or longer than 25 characters");
    // An empty time-zone field keeps the zone at 0, the same value a written 0 gives.
    if (!f[2].empty() && !ReadInteger(f[2], 0, 15, zone)) return file.Fail("the time-zone code is not 0 to 15");
    contents.counties.push_back({int32_t(fips), f[1], int(zone)});
  }
  // ReadZips keeps a county's position in an int16_t, so the count must not pass that type's
  // range.
  if (contents.counties.size() > 32767) return file.Fail("more than 32,767 counties");
  return true;
}

bool ReadZips(const std::string& folder, DatContents& contents, TextTableError& error) {
  TableFile file(folder, "zips.txt", error);
  if (!file.IsOpen()) return file.Fail("the file cannot be opened");
  // Has to come before the positions are taken: each ZIP row stores its county as an index into
  // this list, and sorting afterwards would make it point to another county.
  SortCounties(contents.counties);
  std::map<long, int16_t> countyIndex;
  for (size_t n = 0; n < contents.counties.size(); ++n) countyIndex[contents.counties[n].fips] = int16_t(n);
  std::map<std::string, uint16_t> cityIndex;
  std::map<std::string, int16_t> abbreviationIndex;
  std::vector<std::string> f;
  while (file.Next(f)) {
    // The names follow the order of the columns, so kFieldCount comes out as 15. A new column has
    // to be put at its place in this list, before kFieldCount, and the message below changed with
    // it.
    enum { kZip, kCity, kState, kLatitude, kLongitude, kCounty, kType, kIndicator, kKey, kPreferredKey,
           kAbbreviation, kFinance, kFacility, kAutomation, kAreaCode, kFieldCount };
    if (f.size() != kFieldCount) return file.Fail("expected 15 fields (DATA-FORMATS.md)");
    DatZipRow row;
    long number;
    if (f[kZip].size() != 5 || !ReadInteger(f[kZip], 1, 99999, number)) return file.Fail("the ZIP is not 5 digits");
    row.zip = int32_t(number);
    if (f[kCity].empty() || f[kCity].size() > 28) return file.Fail("the city is empty or longer than 28 characters");
    if (!IsStateCode(f[kState])) return file.Fail("the state is not two capital letters");
    row.state = f[kState];
    float longitude;
    if (!ReadDecimal(f[kLatitude], -90, 90, row.latitude)) return file.Fail("the latitude is not a number within 90");
    if (!ReadDecimal(f[kLongitude], -180, 180, longitude))
      return file.Fail("the longitude is not a number within 180");
    // The row holds the longitude with its sign turned: -89.65 in the text is stored as 89.65.
    row.longitude = -longitude;
    // An empty county leaves the row's default in place; a given one has to be known already, so
    // counties.txt is read before this file.
    if (!f[kCounty].empty()) {
      if (f[kCounty].size() != 5 || !ReadInteger(f[kCounty], 1, 99999, number))
        return file.Fail("the county FIPS is not 5 digits");
      auto county = countyIndex.find(number);
      if (county == countyIndex.end()) return file.Fail("the county FIPS is not in counties.txt");
      row.county = county->second;
    }
    if (!ReadLetter(f[kType], row.zipType) || !ReadLetter(f[kIndicator], row.lastLineIndicator) ||
        !ReadLetter(f[kFacility], row.facility) || !ReadLetter(f[kAutomation], row.automation))
      return file.Fail("a code field holds more than one character");
    if (f[kKey].size() > 6 || f[kPreferredKey].size() > 6) return file.Fail("a last-line key is longer than 6");
    row.lastLine = f[kKey];
    row.preferredLastLine = f[kPreferredKey];
    if (f[kAbbreviation].size() > 13) return file.Fail("the city abbreviation is longer than 13 characters");
    if (!f[kFinance].empty()) {
      // The limit of nine digits keeps the number inside int32_t.
      if (!ReadInteger(f[kFinance], 0, 999999999, number)) return file.Fail("the finance number is not a number");
      row.financeNumber = int32_t(number);
    }
    if (!f[kAreaCode].empty()) {
      if (f[kAreaCode].size() != 3 || !ReadInteger(f[kAreaCode], 0, 999, number))
        return file.Fail("the area code is not 3 digits");
      row.areaCode = int(number);
    }
    // Cities are told apart by name alone, so SPRINGFIELD of two states shares one entry; the
    // state stays with the ZIP row.
    std::string cityKey = f[kCity];
    auto city = cityIndex.find(cityKey);
    if (city == cityIndex.end()) {
      // The index is a uint16_t, so the last city accepted gets 65534.
      if (contents.cities.size() >= 65535) return file.Fail("more than 65,535 city names");
      city = cityIndex.emplace(cityKey, uint16_t(contents.cities.size())).first;
      // Marked -1, no abbreviation, until a row of this city brings one.
      contents.cities.push_back({cityKey, -1});
    }
    row.city = city->second;
    // The first row that gives a city an abbreviation decides it; a different one on a later row
    // of the same city is passed over. Cities with equal abbreviations share one entry of the
    // list.
    if (!f[kAbbreviation].empty() && contents.cities[city->second].abbreviation < 0) {
      auto abbreviation = abbreviationIndex.find(f[kAbbreviation]);
      if (abbreviation == abbreviationIndex.end()) {
        // An int16_t holds this index and its negative values mean none, so the last one accepted
        // is 32766.
        if (contents.abbreviations.size() >= 32767) return file.Fail("more than 32,767 abbreviations");
        abbreviation = abbreviationIndex.emplace(f[kAbbreviation], int16_t(contents.abbreviations.size())).first;
        contents.abbreviations.push_back(f[kAbbreviation]);
      }
      contents.cities[city->second].abbreviation = abbreviation->second;
    }
    contents.zips.push_back(row);
  }
  return true;
}

bool ReadPhones(const std::string& folder, DatContents& contents, TextTableError& error) {
  TableFile file(folder, "phones.txt", error);
  if (!file.IsOpen()) return file.Fail("the file cannot be opened");
  std::vector<std::string> f;
  std::map<std::pair<long, long>, bool> seen;
  while (file.Next(f)) {
    if (f.size() != 8) return file.Fail("expected 8 fields: area code, exchange, state, ZIP, latitude, longitude, code, value");
    DatPhoneRow row;
    long area, exchange, zip = 0, value = 0;
    if (f[0].size() != 3 || !ReadInteger(f[0], 0, 999, area)) return file.Fail("the area code is not 3 digits");
    // Unlike the area code, the exchange has no fixed width: "7" and "007" are the same exchange,
    // and the second counts as a duplicate within one area code.
    if (!ReadInteger(f[1], 0, 999, exchange)) return file.Fail("the exchange is not 0 to 999");
    if (seen[{area, exchange}]) return file.Fail("the area code and exchange are given twice");
    seen[{area, exchange}] = true;
    if (!f[2].empty() && !IsStateCode(f[2])) return file.Fail("the state is not empty or two capital letters");
    if (!f[3].empty() && (f[3].size() != 5 || !ReadInteger(f[3], 1, 99999, zip)))
      return file.Fail("the ZIP is not 5 digits");
    // Empty coordinates are allowed here, unlike in zips.txt, and leave the row's defaults.
    if (!f[4].empty() && !ReadDecimal(f[4], -90, 90, row.latitude)) return file.Fail("the latitude is not a number within 90");
    if (!f[5].empty() && !ReadDecimal(f[5], -180, 180, row.longitude))
      return file.Fail("the longitude is not a number within 180");
    if (!ReadLetter(f[6], row.code)) return file.Fail("the code holds more than one character");
    if (!f[7].empty() && !ReadInteger(f[7], -32768, 32767, value)) return file.Fail("the value is not a 16-bit number");
    row.areaCode = int16_t(area);
    row.exchange = int16_t(exchange);
    row.state = f[2];
    row.zip = int32_t(zip);
    row.value = int16_t(value);
    contents.phones.push_back(row);
  }
  return true;
}

// A range's two ends: numeric when both are digits (or empty), else texts.
bool ReadRange(const std::string& low, const std::string& high, std::string& lowOut, std::string& highOut,
               bool& numeric) {
  // 11 characters is the width of a range end in the detail record (kRangeWidth); a longer text
  // would be cut when written.
  if (low.size() > 11 || high.size() > 11) return false;
  lowOut = low;
  highOut = high;
  // "100" and "198" are numeric, "100A" and "198" are not; two empty ends count as numeric.
  numeric = (low.empty() || IsDigits(low)) && (high.empty() || IsDigits(high));
  return true;
}

// The code is the letter's place in the list times the step. With step 4, for primary numbers, E,
// O and B give 4, 8 and 12; with step 1, for suites, they give 1, 2 and 3. Empty text reads as the
// blank at place 0 and gives 0.
bool ReadParity(const std::string& text, uint8_t& code, uint8_t step) {
  static const char kLetters[] = " EOB";
  if (text.size() > 1) return false;
  const char* found = strchr(kLetters, text.empty() ? ' ' : text[0]);
  // strchr also finds the list's own terminating zero, so a field holding a zero character is
  // caught by the second test.
  if (!found || !*found) return false;
  code = uint8_t((found - kLetters) * step);
  return true;
}

}  // namespace

// Needs the contents that ReadTextTables filled, since a street may only name a ZIP found there.
// On failure the rows read before the bad line stay in the list.
bool ReadStreetRows(const std::string& folder, const DatContents& contents, std::vector<DetailRow>& rows,
                    TextTableError& error) {
  using namespace coderdata;
  TableFile file(folder, "streets.txt", error);
  if (!file.IsOpen()) return file.Fail("the file cannot be opened");
  // A set, because zips.txt may give one ZIP on several lines and only its presence matters here.
  std::set<int32_t> zips;
  for (const DatZipRow& zip : contents.zips) zips.insert(zip.zip);
  std::vector<std::string> f;
  rows.clear();
  while (file.Next(f)) {
    // As in ReadZips, the names follow the columns, and kFieldCount comes out as 23.
    enum { kZip, kStreet, kPre, kSuffix, kPost, kType, kPrimaryLow, kPrimaryHigh, kPrimaryParity, kUnit,
           kSuiteLow, kSuiteHigh, kSuiteParity, kPlus4Low, kPlus4High, kRoute, kCounty, kDistrict, kFirm,
           kLacs, kBaseAlternate, kKey, kUrbanization, kFieldCount };
    if (f.size() != kFieldCount) return file.Fail("expected 23 fields (DATA-FORMATS.md)");
    DetailRow row;
    long number;
    if (f[kZip].size() != 5 || !ReadInteger(f[kZip], 1, 99999, number)) return file.Fail("the ZIP is not 5 digits");
    if (!zips.count(int32_t(number))) return file.Fail("the ZIP is not in zips.txt");
    row.zip = int32_t(number);
    if (f[kStreet].size() > 28) return file.Fail("the street name is longer than 28 characters");
    // WriteStreetFiles sorts and groups names byte for byte, so a name in mixed case would become
    // a street of its own.
    for (char c : f[kStreet])
      if (c >= 'a' && c <= 'z') return file.Fail("the street name is not in capitals");
    row.street = f[kStreet];
    int pre = DirectionalCode(f[kPre].c_str()), post = DirectionalCode(f[kPost].c_str());
    // The look-ups answer with a negative number for an unknown text. That has to be caught before
    // the casts to uint8_t below, which would turn -1 into 255.
    if (pre < 0 || post < 0) return file.Fail("a directional is not N, S, E, W, NE, NW, SE or SW");
    int suffix = SuffixCode(f[kSuffix]);
    if (suffix < 0) return file.Fail("the suffix is not a USPS suffix abbreviation");
    int unit = UnitDesignatorCode(f[kUnit].c_str());
    if (unit < 0) return file.Fail("the unit designator is not one of the designators of DATA-FORMATS.md");
    // RecordTypeIndex takes a single character, so an empty or longer field is refused without
    // asking it.
    int type = f[kType].size() == 1 ? RecordTypeIndex(f[kType][0]) : -1;
    if (type < 0) return file.Fail("the record type is not one of F, G, H, M, P, R, S, A, Z, E");
    row.preDirection = uint8_t(pre);
    row.postDirection = uint8_t(post);
    row.suffix = uint8_t(suffix);
    row.unit = uint8_t(unit);
    row.type = uint8_t(type);
    if (!ReadRange(f[kPrimaryLow], f[kPrimaryHigh], row.primaryLow, row.primaryHigh, row.primaryNumeric) ||
        !ReadRange(f[kSuiteLow], f[kSuiteHigh], row.suiteLow, row.suiteHigh, row.suiteNumeric))
      return file.Fail("a range end is longer than 11 characters");
    if (!ReadParity(f[kPrimaryParity], row.primaryParity, 4) || !ReadParity(f[kSuiteParity], row.suiteParity, 1))
      return file.Fail("an odd/even code is not E, O or B");
    long low = 0, high = 0;
    // An empty end counts as 0: an empty low with "0005" is the range 0 to 5, while "0012" with an
    // empty high is refused because 12 > 0.
    if ((!f[kPlus4Low].empty() && (f[kPlus4Low].size() != 4 || !ReadInteger(f[kPlus4Low], 0, 9999, low))) ||
        (!f[kPlus4High].empty() && (f[kPlus4High].size() != 4 || !ReadInteger(f[kPlus4High], 0, 9999, high))) ||
        low > high)
      return file.Fail("the add-on range is not two 4-digit numbers, low to high");
    row.plus4Low = uint16_t(low);
    row.plus4High = uint16_t(high);
    if (!f[kRoute].empty()) {
      // "R012" is split into the letter R and the number 12; an empty route leaves the row's blank
      // letter and 0.
      if (f[kRoute].size() != 4 || !strchr("CHRBG", f[kRoute][0]) || !ReadInteger(f[kRoute].substr(1), 0, 999, number))
        return file.Fail("the carrier route is not C, H, R, B or G and 3 digits");
      row.routeType = f[kRoute][0];
      row.routeNumber = uint16_t(number);
    }
    if (!f[kCounty].empty()) {
      if (!ReadInteger(f[kCounty], 0, 999, number)) return file.Fail("the county code is not 3 digits");
      row.county = int16_t(number);
    }
    if (!f[kDistrict].empty()) {
      if (!ReadInteger(f[kDistrict], 0, 99, number)) return file.Fail("the district is not 0 to 99");
      row.district = int16_t(number);
    }
    if (f[kFirm].size() > 40) return file.Fail("the firm name is longer than 40 characters");
    row.firm = f[kFirm];
    if (f[kLacs] != "" && f[kLacs] != "Y") return file.Fail("the LACS indicator is not Y or empty");
    if (f[kBaseAlternate] != "" && f[kBaseAlternate] != "B" && f[kBaseAlternate] != "A")
      return file.Fail("the base/alternate indicator is not B, A or empty");
    row.lacs = f[kLacs] == "Y";
    // "B" and an empty field both mean a base record.
    row.alternate = f[kBaseAlternate] == "A";
    if (f[kKey].size() > 6 || f[kUrbanization].size() > 6) return file.Fail("a key is longer than 6 characters");
    row.lastLine = f[kKey];
    row.urbanization = f[kUrbanization];
    rows.push_back(row);
  }
  return true;
}

// The file is optional: when it cannot be opened the result is still true, with no rows and
// present false. Callers have to look at both, since false means a file that was there but had a
// bad line.
bool ReadElotRows(const std::string& folder, std::vector<ElotRow>& rows, bool& present, TextTableError& error) {
  TableFile file(folder, "elot.txt", error);
  rows.clear();
  present = file.IsOpen();
  if (!present) return true;
  std::vector<std::string> f;
  while (file.Next(f)) {
    if (f.size() != 6) return file.Fail("expected 6 fields: ZIP, route, add-on low, add-on high, sequence, A or D");
    ElotRow row;
    long zip, low, high, sequence;
    if (f[0].size() != 5 || !ReadInteger(f[0], 1, 99999, zip)) return file.Fail("the ZIP is not 5 digits");
    // The route is kept as text with its leading zeros, "C007" and not 7, so the digits are only
    // tested, not converted.
    if (f[1].size() != 4 || !strchr("CHRBG", f[1][0]) || !IsDigits(f[1].substr(1)))
      return file.Fail("the carrier route is not C, H, R, B or G and 3 digits");
    if (f[2].size() != 4 || f[3].size() != 4 || !ReadInteger(f[2], 0, 9999, low) || !ReadInteger(f[3], 0, 9999, high) ||
        low > high)
      return file.Fail("the add-on range is not two 4-digit numbers, low to high");
    // Zero is refused because the sign will carry the order and 0 has none; up to 32767, both
    // signs fit an int16_t.
    if (!ReadInteger(f[4], 1, 32767, sequence)) return file.Fail("the sequence is not 1 to 32767");
    if (f[5] != "A" && f[5] != "D") return file.Fail("the order is not A or D");
    row.zip = int32_t(zip);
    row.route = f[1];
    row.addonLow = uint16_t(low);
    row.addonHigh = uint16_t(high);
    // Sequence 120 is stored as 120 for A and as -120 for D.
    row.sequence = int16_t(f[5] == "D" ? -sequence : sequence);
    rows.push_back(row);
  }
  return true;
}

// Treats a missing file as ReadElotRows does. The firm is kept as written here, not as its
// FirmKey.
bool ReadSuiteLinkRows(const std::string& folder, std::vector<SuiteLinkRow>& rows, bool& present,
                       TextTableError& error) {
  TableFile file(folder, "stelink.txt", error);
  rows.clear();
  present = file.IsOpen();
  if (!present) return true;
  std::vector<std::string> f;
  while (file.Next(f)) {
    if (f.size() != 6) return file.Fail("expected 6 fields: ZIP, add-on, primary number, firm, designator, number");
    SuiteLinkRow row;
    long zip, addon = 0;
    if (f[0].size() != 5 || !ReadInteger(f[0], 1, 99999, zip)) return file.Fail("the ZIP is not 5 digits");
    // "0000" is refused: 0 is what an empty add-on gives, and SteLink::FindSuite takes a stored 0
    // as fitting any add-on.
    if (!f[1].empty() && (f[1].size() != 4 || !ReadInteger(f[1], 1, 9999, addon)))
      return file.Fail("the add-on is not empty or 4 digits");
    if (f[2].size() > 11) return file.Fail("the primary number is longer than 11 characters");
    if (f[3].empty() || f[3].size() > 40) return file.Fail("the firm name is empty or longer than 40 characters");
    // The number may be empty, but the designator may not.
    if (f[4].empty() || f[4].size() > 4 || f[5].size() > 8)
      return file.Fail("the designator (1 to 4 characters) or the number (up to 8) does not fit");
    row.zip = int32_t(zip);
    row.addon = uint16_t(addon);
    row.primary = f[2];
    row.firm = f[3];
    row.designator = f[4];
    row.number = f[5];
    rows.push_back(row);
  }
  return true;
}

// The line is left out when none was read, as for a file that cannot be opened: "zips.txt:12: the
// ZIP is not 5 digits" but "zips.txt: the file cannot be opened".
std::string TextTableError::Describe() const {
  return line > 0 ? file + ":" + std::to_string(line) + ": " + reason : file + ": " + reason;
}

bool ReadTextTables(const std::string& folder, DatContents& contents, TextTableError& error) {
  // Starting afresh matters because the readers append: contents used before would mix old rows
  // with new ones.
  contents = DatContents();
  // The chain stops at the first failure, so the error describes that one and the contents may be
  // partly filled. Counties have to come before ZIPs, which look them up.
  return ReadHeader(folder, contents, error) && ReadCounties(folder, contents, error) &&
         ReadZips(folder, contents, error) && ReadPhones(folder, contents, error);
}
