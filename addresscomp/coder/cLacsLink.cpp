/*
 * Replaces an address by its converted one when the converter's file has an entry for it.
 * ConvertAddress first decides through IsPresented whether the address qualifies, then builds
 * search keys from the parsed fields and calls Find, if need be a second time without the
 * secondary. ApplyNewAddress confirms the entry's new address against the national data before it
 * rewrites both the record and the parsed fields. The outcome is kept as a return code and an
 * indicator.
 */
#include "cLacsLink.h"

#include <strings.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "BigEndian.h"
#include "CDetailRecord.h"
#include "DeliveryPoint.h"
#include "LacsKeys.h"
#include "cAddressCoder.h"

using namespace coderdata;
using namespace lacskeys;

const char cLacsLink::kMagic[4] = {'V', 'K', 'L', 'C'};

namespace {
const char kLacsFile[] = "vkLACS.dat";
const char kRuralRouteType = 'R';
const char kLacsRecord = 'L';
// kFieldLimit sizes the buffer in TextAt, so no field width passed there may exceed it.
enum { kAddonLimit = 9999, kFieldLimit = 40 };

// Every open file gets a number of its own, so the add-on table knows when to load again.
std::atomic<uint64_t> s_nextFileId{1};

std::string TextAt(const unsigned char* at, int width) {
  char text[kFieldLimit + 1];
  CopyField(text, at, width);
  return text;
}

int CompareText(const unsigned char* at, int width, const std::string& key) {
  return strcmp(TextAt(at, width).c_str(), key.c_str());
}

// A ZIP field of five digits.
bool ReadZip(const char* text, int32_t& zip) {
  zip = 0;
  for (int n = 0; n < 5; ++n) {
    if (text[n] < '0' || text[n] > '9') return false;
    zip = zip * 10 + (text[n] - '0');
  }
  // The sixth character must end the text, so a nine-digit ZIP is refused, as is 00000. A shorter
  // text already fails in the loop at its terminator. "02134" gives 2134.
  return text[5] == '\0' && zip > 0;
}

void AppendWord(std::string& line, const std::string& word) {
  if (word.empty()) return;
  if (!line.empty()) line += ' ';
  line += word;
}
}  // namespace

cLacsLink::cLacsLink() : m_returnCode("00") {}

cLacsLink::~cLacsLink() { m_file.Close(); }

bool cLacsLink::Open(const char* folder) {
  // Cleared before anything can fail: a file number of 0 makes ConvertAddress return at once, so a
  // failed Open leaves no pointer into the earlier mapping in use.
  m_pRanges = nullptr;
  m_nRanges = 0;
  m_nFileId = 0;
  const char* folders[] = {folder};
  if (!m_file.OpenInFolders(folders, 1, kLacsFile, kMagic, kRecordSize)) return false;
  const unsigned char* data = m_file.Data();
  uint32_t rangeAt = 0, ranges = 0;
  // The header itself must fit in the file before the add-on table's place and count are read from
  // it.
  bool valid = m_file.HoldsTable(0, 1, kHeaderSize);
  if (valid) {
    rangeAt = ReadU32(data + kRangeTableAt);
    ranges = ReadU32(data + kRangeCountAt);
    valid = m_file.HoldsTable(rangeAt, ranges, cLacsAddonTable::kRangeSize);
  }
  if (!valid) {
    m_file.Refuse(std::string(folder) + kLacsFile + ": its add-on table lies outside it");
    return false;
  }
  m_pRanges = data + rangeAt;
  m_nRanges = ranges;
  // Numbers start at 1, which keeps 0 free for "no file". Opening the same path again also gets a
  // new number, so the add-on table is reloaded.
  m_nFileId = s_nextFileId++;
  return true;
}

void cLacsLink::SetResult(const char* code, char indicator) {
  m_returnCode = code;
  m_indicator = indicator;
}

const unsigned char* cLacsLink::Find(int32_t zip, const std::string& street, const std::string& primary,
                                     const std::string& secondary) const {
  // Compares ZIP, street, primary and secondary in that order and stops at the first difference;
  // the file must be sorted the same way for the binary search to work. The entry returned points
  // into the open file and must not be used after it is closed.
  auto compare = [&](const unsigned char* r) {
    int32_t key = ReadI32(r + kOldZipAt);
    if (key != zip) return key < zip ? -1 : 1;
    if (int c = CompareText(r + kOldStreetAt, kStreetKeyWidth, street)) return c;
    if (int c = CompareText(r + kOldPrimaryAt, kPrimaryWidth, primary)) return c;
    return CompareText(r + kOldSecondaryAt, kSecondaryWidth, secondary);
  };
  uint32_t n = m_file.LowerBound([&](const unsigned char* r) { return compare(r) < 0; });
  return n < m_file.GetCount() && compare(m_file.Record(n)) == 0 ? m_file.Record(n) : nullptr;
}

bool cLacsLink::IsPresented(const AddressFieldsRecord& record, int32_t zip) {
  bool coded = record.ErrorCode == ' ' && record.Plus4[0];
  // Uncoded addresses, those marked L and rural routes go straight to the search. The rest need an
  // add-on within the retired ranges, and the table is loaded only when one of them turns up.
  if (!coded || record.LacsIndicator == kLacsRecord || record.AddressType == kRuralRouteType) return true;
  if (!m_pAddonTable->IsLoadedFrom(m_nFileId)) m_pAddonTable->Load(m_nFileId, m_pRanges, m_nRanges);
  int addon = 0;
  for (size_t n = 0; n < sizeof record.Plus4 && record.Plus4[n]; ++n) {
    if (record.Plus4[n] < '0' || record.Plus4[n] > '9') return false;
    addon = addon * 10 + (record.Plus4[n] - '0');
  }
  return addon <= kAddonLimit && m_pAddonTable->Holds(zip, addon);
}

void cLacsLink::ConvertAddress(AddressFieldsRecord& record, AddressWorkRecord& parsed, cAddressCoder& coder) {
  // An address that is not presented keeps this blank code, which tells it apart from one that was
  // searched for and not found ("00").
  SetResult("", 0);
  int32_t zip;
  if (!m_nFileId || !ReadZip(record.Zip, zip) || !IsPresented(record, zip)) return;
  std::string street = StreetKey(parsed.PreDirection, parsed.StreetName, parsed.Suffix, parsed.PostDirection);
  std::string primary = NumberKey(parsed.AddressRange, kPrimaryWidth);
  std::string secondary = NumberKey(parsed.SuiteRange, kSecondaryWidth);
  const unsigned char* entry = Find(zip, street, primary, secondary);
  bool secondaryDropped = false;
  // An entry for the building may exist although none does for the unit. A conversion found this
  // way is reported as "92" with S instead of "A" with Y.
  if (!entry && !secondary.empty()) {
    entry = Find(zip, street, primary, "");
    secondaryDropped = entry != nullptr;
  }
  if (!entry) return SetResult("00", 'N');
  if (entry[kKindAt] == kHighRiseDefault) return SetResult("09", 'N');
  // The kind is tested first, so ApplyNewAddress never runs for an entry of another kind. When it
  // returns false the address is still as it came in.
  if (entry[kKindAt] != kConverted || !ApplyNewAddress(entry, record, parsed, coder)) return SetResult("14", 'N');
  if (secondaryDropped)
    SetResult("92", 'S');
  else
    SetResult("A", 'Y');
}

// The new address codes when one detail record of the national data holds its street (with its
// directionals and suffix), its primary number and its add-on.
bool cLacsLink::ApplyNewAddress(const unsigned char* entry, AddressFieldsRecord& record, AddressWorkRecord& parsed,
                                cAddressCoder& coder) const {
  int32_t zip = ReadI32(entry + kNewZipAt);
  unsigned addon = ReadU16(entry + kNewAddonAt);
  std::string primary = TextAt(entry + kNewPrimaryAt, kPrimaryWidth), pre = TextAt(entry + kNewPreAt, kDirectionalWidth),
              street = TextAt(entry + kNewStreetAt, kStreetNameWidth), suffix = TextAt(entry + kNewSuffixAt, kSuffixWidth),
              post = TextAt(entry + kNewPostAt, kDirectionalWidth), unit = TextAt(entry + kNewUnitAt, kUnitWidth),
              unitNumber = TextAt(entry + kNewUnitNumberAt, kSecondaryWidth);
  char zipText[8];
  // Keeps the text at five digits even for a negative value from the file (-5 becomes 99995); such
  // a ZIP is refused on the next line.
  snprintf(zipText, sizeof zipText, "%05d", int(zip % 100000 + 100000) % 100000);
  if (zip < 1 || addon > kAddonLimit || street.empty() || strchr(street.c_str(), '*')) return false;
  const ZipResult* found = coder.FindZip(zipText);
  if (!found) return false;
  ZipResult place = *found;
  // City, state and county come from the last-line result when there is one, otherwise from the
  // plain ZIP result.
  if (const ZipResult* lastLine = coder.FindZipLastLine(zip)) place = *lastLine;

  // Holds just the entry's new number, so the range match tests that and not the caller's old
  // number.
  AddressWorkRecord probe = {};
  snprintf(probe.AddressRange, sizeof probe.AddressRange, "%s", primary.c_str());
  CDetailRecord detail;
  bool holds = false;
  // One record has to pass all the tests. The loop advances only after a miss, so detail stays on
  // the matching record, whose route, type and LACS indicator are read further down.
  for (detail.LoadFirstByStreet(coder.GetDatManager(), street.c_str()); !detail.IsEmpty() && !holds;) {
    holds = strcasecmp(detail.GetPreDirection(), pre.c_str()) == 0 && strcasecmp(detail.GetSuffix(), suffix.c_str()) == 0 &&
            strcasecmp(detail.GetPostDirection(), post.c_str()) == 0 && coder.MatchPrimaryRange(probe, detail) &&
            addon >= detail.GetPlus4Low() && addon <= detail.GetPlus4High();
    if (!holds) detail.LoadNext(coder.GetDatManager());
  }
  // Up to here neither record nor parsed has been written; later steps have no failure return, so
  // the two change together.
  if (!holds) return false;

  std::string line, unitText;
  // Empty parts add no space: 12, no directional, MAIN, ST, then APT and 3 give "12 MAIN ST APT
  // 3". A unit name without a number is left out.
  for (const std::string* word : {&primary, &pre, &street, &suffix, &post}) AppendWord(line, *word);
  if (!unitNumber.empty()) {
    AppendWord(unitText, unit);
    AppendWord(unitText, unitNumber);
    AppendWord(line, unitText);
  }
  // Address and suite are built from the entry alone, so an old secondary that was dropped in the
  // search does not survive here.
  snprintf(record.Address, sizeof record.Address, "%s", line.c_str());
  snprintf(record.Suite, sizeof record.Suite, "%s", unitText.c_str());
  snprintf(record.Zip, sizeof record.Zip, "%05u", unsigned(zip) % 100000u);
  snprintf(record.Plus4, sizeof record.Plus4, "%04u", addon % 10000u);
  snprintf(record.City, sizeof record.City, "%s", place.city);
  snprintf(record.State, sizeof record.State, "%s", place.state);
  snprintf(record.CityAbbreviation, sizeof record.CityAbbreviation, "%s", place.cityAbbreviation);
  snprintf(record.TimeZoneCode, sizeof record.TimeZoneCode, "%s", place.timeZone);
  // Cleared first so that the old county does not stay beside the new ZIP when the place has none.
  record.CountyFips[0] = record.CountyName[0] = '\0';
  if (place.countyFips) {
    snprintf(record.CountyFips, sizeof record.CountyFips, "%05u", unsigned(place.countyFips) % 100000u);
    CountyResult county = {};
    coder.LookupCountyName(place.countyFips, &county);
    snprintf(record.CountyName, sizeof record.CountyName, "%.24s", county.name);
  }
  snprintf(record.CarrierRoute, sizeof record.CarrierRoute, "%.4s", detail.GetCarrierRoute());
  WriteDeliveryPoint(primary.c_str(), record);
  record.AddressType = detail.GetRecordTypeCode();
  record.LacsIndicator = detail.GetLacsIndicator() ? kLacsRecord : ' ';
  // A blank error code together with the add-on is what IsPresented takes as coded.
  record.ErrorCode = ' ';
  record.DefaultFlag = ' ';

  // The parsed fields follow the record, so code that reads them afterwards, such as a further key
  // lookup, sees the new address.
  snprintf(parsed.AddressRange, sizeof parsed.AddressRange, "%s", primary.c_str());
  snprintf(parsed.PreDirection, sizeof parsed.PreDirection, "%s", pre.c_str());
  snprintf(parsed.StreetName, sizeof parsed.StreetName, "%s", street.c_str());
  snprintf(parsed.Suffix, sizeof parsed.Suffix, "%s", suffix.c_str());
  snprintf(parsed.PostDirection, sizeof parsed.PostDirection, "%s", post.c_str());
  snprintf(parsed.SuiteName, sizeof parsed.SuiteName, "%s", unitNumber.empty() ? "" : unit.c_str());
  snprintf(parsed.SuiteRange, sizeof parsed.SuiteRange, "%s", unitNumber.c_str());
  parsed.ZipNumber = zip;
  // Fits in 16 bits because add-ons above 9999 were refused at the start.
  parsed.Plus4Number = int16_t(addon);
  return true;
}
