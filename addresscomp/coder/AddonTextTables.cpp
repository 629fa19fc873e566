#include "AddonTextTables.h"

#include <cstring>
#include <map>
#include <tuple>

#include "DetailCodes.h"
#include "LacsKeys.h"
#include "TextTableFile.h"
#include "cDpvLookup.h"
#include "cLacsLink.h"

using namespace texttables;
using coderdata::DirectionalCode;

namespace {

bool IsCapitals(const std::string& text) {
  for (char c : text)
    if (c >= 'a' && c <= 'z') return false;
  return true;
}

bool ReadZipField(const std::string& text, int32_t& zip) {
  long value;
  if (text.size() != 5 || !ReadInteger(text, 1, 99999, value)) return false;
  zip = int32_t(value);
  return true;
}

bool ReadAddonField(const std::string& text, uint16_t& addon) {
  long value;
  if (text.size() != 4 || !ReadInteger(text, 0, 9999, value)) return false;
  addon = uint16_t(value);
  return true;
}

// The new-address fields of a conversion line; false with the reason.
bool ReadNewAddress(const std::vector<std::string>& f, LacsRow& row, const char*& reason) {
  enum { kNewZip = 5, kNewAddon, kNewPrimary, kNewPre, kNewStreet, kNewSuffix, kNewPost, kNewUnit, kNewUnitNumber };
  if (row.kind != cLacsLink::kConverted) {
    for (size_t n = kNewZip; n < f.size(); ++n)
      if (!f[n].empty()) return (reason = "a line of kind D or X gives no new address"), false;
    return true;
  }
  if (!ReadZipField(f[kNewZip], row.newZip)) return (reason = "the new ZIP is not 5 digits"), false;
  if (!ReadAddonField(f[kNewAddon], row.newAddon)) return (reason = "the new add-on is not 4 digits"), false;
  if (f[kNewPrimary].empty() || f[kNewPrimary].size() > lacskeys::kPrimaryWidth)
    return (reason = "the new primary number is empty or longer than 12 characters"), false;
  if (DirectionalCode(f[kNewPre].c_str()) < 0 || DirectionalCode(f[kNewPost].c_str()) < 0)
    return (reason = "a new directional is not N, S, E, W, NE, NW, SE or SW"), false;
  if (f[kNewStreet].empty() || f[kNewStreet].size() > cLacsLink::kStreetNameWidth || !IsCapitals(f[kNewStreet]) ||
      f[kNewStreet].find('*') != std::string::npos)
    return (reason = "the new street name is not 1 to 28 capitals without '*'"), false;
  if (SuffixCode(f[kNewSuffix]) < 0) return (reason = "the new suffix is not a USPS suffix abbreviation"), false;
  if (f[kNewUnit].size() > cLacsLink::kUnitWidth || f[kNewUnitNumber].size() > lacskeys::kSecondaryWidth)
    return (reason = "the new unit designator (up to 4 characters) or number (up to 8) does not fit"), false;
  row.newPrimary = f[kNewPrimary];
  row.newPre = f[kNewPre];
  row.newStreet = f[kNewStreet];
  row.newSuffix = f[kNewSuffix];
  row.newPost = f[kNewPost];
  row.newUnit = f[kNewUnit];
  row.newUnitNumber = f[kNewUnitNumber];
  return true;
}

bool ReadLacsRanges(const std::string& folder, std::vector<LacsRangeRow>& ranges, bool& present,
                    TextTableError& error) {
  TableFile file(folder, "lacs-ranges.txt", error);
  present = file.IsOpen();
  if (!present) return true;
  std::vector<std::string> f;
  while (file.Next(f)) {
    if (f.size() != 3) return file.Fail("expected 3 fields: ZIP, add-on low, add-on high");
    LacsRangeRow range;
    if (!ReadZipField(f[0], range.zip)) return file.Fail("the ZIP is not 5 digits");
    if (!ReadAddonField(f[1], range.low) || !ReadAddonField(f[2], range.high) || range.low > range.high)
      return file.Fail("the add-on range is not two 4-digit numbers, low to high");
    ranges.push_back(range);
  }
  return true;
}

}  // namespace

bool ReadLacsRows(const std::string& folder, std::vector<LacsRow>& rows, std::vector<LacsRangeRow>& ranges,
                  bool& present, TextTableError& error) {
  using namespace lacskeys;
  rows.clear();
  ranges.clear();
  bool rangesPresent = false;
  if (!ReadLacsRanges(folder, ranges, rangesPresent, error)) return false;
  TableFile file(folder, "lacs.txt", error);
  present = file.IsOpen();
  if (!present) {
    if (rangesPresent) return file.Fail("lacs-ranges.txt is given without lacs.txt");
    return true;
  }
  std::map<std::tuple<int32_t, std::string, std::string, std::string>, int> lineOfKey;
  std::vector<std::string> f;
  while (file.Next(f)) {
    enum { kOldZip, kOldStreet, kOldPrimary, kOldSecondary, kKind, kFieldCount = 14 };
    if (f.size() != kFieldCount) return file.Fail("expected 14 fields (DATA-FORMATS.md)");
    LacsRow row;
    if (!ReadZipField(f[kOldZip], row.oldZip)) return file.Fail("the old ZIP is not 5 digits");
    std::string street = StreetKey("", f[kOldStreet].c_str(), "", ""), primary = NumberKey(f[kOldPrimary].c_str(), 99),
                secondary = NumberKey(f[kOldSecondary].c_str(), 99);
    if (street.empty() || f[kOldStreet].size() > kStreetKeyWidth || !IsCapitals(f[kOldStreet]))
      return file.Fail("the old street is not 1 to 40 capitals");
    if (primary.size() > kPrimaryWidth || secondary.size() > kSecondaryWidth)
      return file.Fail("the old primary (up to 12 characters) or secondary (up to 8) does not fit");
    if (f[kKind].size() != 1 || !strchr("CDX", f[kKind][0])) return file.Fail("the kind is not C, D or X");
    row.kind = f[kKind][0];
    const char* reason = nullptr;
    if (!ReadNewAddress(f, row, reason)) return file.Fail(reason);
    auto key = std::make_tuple(row.oldZip, street, primary, secondary);
    auto [at, added] = lineOfKey.emplace(key, file.LineNumber());
    if (!added) return file.Fail("the old address of line " + std::to_string(at->second) + " again");
    row.oldStreet = f[kOldStreet];
    row.oldPrimary = f[kOldPrimary];
    row.oldSecondary = f[kOldSecondary];
    rows.push_back(row);
  }
  return true;
}

bool ReadDpvKeys(const std::string& folder, DpvTables& tables, bool& present, TextTableError& error) {
  tables = DpvTables();
  TableFile file(folder, "dpv.txt", error);
  present = file.IsOpen();
  if (!present) return true;
  static const char kTableLetters[] = "ACFXV";
  bool versionGiven = false;
  std::vector<std::string> f;
  while (file.Next(f)) {
    if (f[0] == "version") {
      if (f.size() != 2 || versionGiven || f[1].size() > cDpvLookup::kVersionWidth)
        return file.Fail("the version line is given twice or is not one text of up to 32 characters");
      tables.version = f[1];
      versionGiven = true;
      continue;
    }
    if (f.size() != 5) return file.Fail("expected 5 fields: table letter, ZIP, add-on, primary, secondary");
    const char* letter = f[0].size() == 1 ? strchr(kTableLetters, f[0][0]) : nullptr;
    if (!letter || !*letter) return file.Fail("the table letter is not A, C, F, X or V");
    int table = int(letter - kTableLetters);
    int32_t zip;
    uint16_t addon;
    if (!ReadZipField(f[1], zip)) return file.Fail("the ZIP is not 5 digits");
    if (!ReadAddonField(f[2], addon)) return file.Fail("the add-on is not 4 digits");
    if (f[3].empty() || f[3].size() > 49 || f[4].size() > 49)
      return file.Fail("the primary number is empty, or a number is longer than 49 characters");
    bool primaryOnly = table == DpvTables::kCmra || table == DpvTables::kAs17 || table == DpvTables::kAs16;
    if (primaryOnly && !f[4].empty()) return file.Fail("the tables C, X and V hold primary keys: no secondary");
    tables.keys[table].push_back(MakeDpvKey(DpvKeyText(zip, addon, f[3].c_str(), f[4].c_str())));
    // A unit's delivery point is also its building's.
    if (table == DpvTables::kAll && !f[4].empty())
      tables.keys[table].push_back(MakeDpvKey(DpvKeyText(zip, addon, f[3].c_str(), "")));
  }
  return true;
}
