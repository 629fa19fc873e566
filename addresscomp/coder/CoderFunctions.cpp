/*
 * Cleans up and classifies the address input given to the coder: folder paths, state names, postal
 * codes and provinces, time-zone codes and coordinate signs. The functions keep no state between
 * calls and work from constant tables, so they can be called in any order. Texts are first reduced
 * to a comparable form, by trimming and capitals for states and by removing blanks for Canadian
 * input, and then looked up row by row.
 */
#include "CoderFunctions.h"

#include <strings.h>
#include <sys/stat.h>

#include <cctype>
#include <cstring>

#include "StateNameRows.h"

namespace {

enum { kStateTextLimit = 48, kMinimumNearNameLength = 4 };

// The limit counts from the first nonblank character, and trailing blanks go after the cut, so a
// cut that ends on a blank is trimmed too.
std::string UpperTrimmed(const char* text, size_t limit) {
  std::string out;
  const char* c = text;
  while (*c == ' ') ++c;
  for (; *c && out.size() < limit; ++c) out += char(toupper(static_cast<unsigned char>(*c)));
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// One insertion, deletion or replacement turns a into b.
bool WithinOneEdit(const std::string& a, const std::string& b) {
  // Equal texts must leave here: below, i would reach the end, and compare at i + 1 would throw
  // out_of_range.
  if (a == b) return true;
  const std::string& shorter = a.size() <= b.size() ? a : b;
  const std::string& longer = a.size() <= b.size() ? b : a;
  if (longer.size() - shorter.size() > 1) return false;
  size_t i = 0;
  while (i < shorter.size() && shorter[i] == longer[i]) ++i;
  // One replacement: KANZAS and KANSAS part at index 3, and the tails after it, "AS", agree.
  if (shorter.size() == longer.size()) return shorter.compare(i + 1, std::string::npos, longer, i + 1) == 0;
  // One insertion: OHO and OHIO part at index 2, and "O" from index 2 of the shorter equals "O"
  // from index 3 of the longer.
  return shorter.compare(i, std::string::npos, longer, i + 1) == 0;
}

// The US places of the state-name table: states, district, territories, freely associated and
// military "states".
template <typename Visit>
void ForEachStateRow(Visit visit) {
  for (const char* const* row = kUsStateRows; *row; ++row)
    if (visit(*row)) return;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

const char* const kCanadianProvinces[] = {
    "NL", "NEWFOUNDLAND-LABRADOR", "NF", "NEWFOUNDLAND", "NS", "NOVASCOTIA", "PE", "PRINCEEDWARD ISLAND",
    "NB", "NEWBRUNSWICK", "QC", "QUEBEC", "PQ", "ON", "ONTARIO", "MB", "MANITOBA", "SK", "SASKATCHEWAN",
    "AB", "ALBERTA", "BC", "BRITISHCOLUMBIA", "NT", "NORTHWESTTERRITORIES", "YT", "YUKON",
};

// Turns "British Columbia" into "BritishColumbia", which then matches its province row whatever
// the case. A null text counts as empty.
std::string WithoutBlanks(const char* text) {
  std::string out;
  for (const char* c = text ? text : ""; *c; ++c)
    if (*c != ' ') out += *c;
  return out;
}

bool IsCanadianProvince(const std::string& province) {
  for (const char* row : kCanadianProvinces)
    if (strcasecmp(row, province.c_str()) == 0) return true;
  return false;
}

// The position is the time-zone code, so rows must keep their places: 5 is Eastern Time, and 0 to
// 3 have empty names.
const char* const kTimeZoneNames[] = {
    "", "", "", "", "Atlantic Time", "Eastern Time", "Central Time", "Mountain Time", "Pacific Time",
    "Alaska Time", "Hawaii Time", "Samoa Time", "Marshall Island Time", "Marshall Island Time", "Guam Time",
    "Palau Time",
};
const char kUnexpectedTimeZone[] = "Unexpected Error";

enum class PacificSide { kNone, kEastOfDateLine, kSamoa };

// The Pacific places by state code, area code and ZIP range.
const struct {
  const char* state;
  int areaCode;
  int32_t lowZip;
  int32_t highZip;
  PacificSide side;
} kPacificPlaces[] = {
    {"GU", 671, 96910, 96932, PacificSide::kEastOfDateLine},
    {"MP", 670, 96950, 96952, PacificSide::kEastOfDateLine},
    {"PW", 680, 96939, 96940, PacificSide::kEastOfDateLine},
    {"FM", 691, 96941, 96944, PacificSide::kEastOfDateLine},
    {"MH", 692, 96960, 96970, PacificSide::kEastOfDateLine},
    {"AS", 684, 96799, 96799, PacificSide::kSamoa},
};

// A given state decides alone: "CA" with ZIP 96910 is no Pacific place, though the ZIP lies in the
// first row's range. Without a state, every area code is tried before any ZIP range.
PacificSide FindPacificSide(const char* state, int areaCode, int32_t zip) {
  if (state && state[0]) {
    for (const auto& place : kPacificPlaces)
      if (strncasecmp(state, place.state, 2) == 0) return place.side;
    return PacificSide::kNone;
  }
  for (const auto& place : kPacificPlaces)
    if (areaCode == place.areaCode) return place.side;
  for (const auto& place : kPacificPlaces)
    if (zip >= place.lowZip && zip <= place.highZip) return place.side;
  return PacificSide::kNone;
}

double Magnitude(double value) { return value < 0 ? -value : value; }

}  // namespace

// A missing "/data/x" becomes "/data/", while "/data/x/" stays as it is. Null, empty or a bare
// name that is no directory gives "/", which DATManager::Open takes as no regional folder.
std::string NormalizeDataFolder(const char* path) {
  std::string folder = path ? path : "";
  struct stat info;
  if (folder.empty() || stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    size_t slash = folder.find_last_of('/');
    folder = slash == std::string::npos ? std::string() : folder.substr(0, slash);
  }
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string NormalizeStateName(const char* state) {
  std::string key = UpperTrimmed(state ? state : "", kStateTextLimit);
  if (key.empty()) return "";
  std::string found;
  // Codes and names exactly first, then a name of four letters or more within one edit.
  ForEachStateRow([&](const char* row) {
    // A row holds the code in its first two characters and the name from the fourth on.
    std::string code(row, 2);
    if (key == code || key == row + 3) found = code;
    return !found.empty();
  });
  // Near matching waits until the whole table has been tried exactly, so a near name in an earlier
  // row cannot displace an exact one.
  if (!found.empty() || key.size() < kMinimumNearNameLength) return found;
  ForEachStateRow([&](const char* row) {
    std::string name = row + 3;
    // When several names are one edit away, the first in table order wins.
    if (name.size() >= kMinimumNearNameLength && WithinOneEdit(key, name)) found.assign(row, 2);
    return !found.empty();
  });
  return found;
}

// True for digits only and at least five of them: "12345" passes, "1234" and "12345-6789" do not.
// The text must not be null.
bool IsLongDigitString(const char* text) {
  size_t n = 0;
  for (; text[n]; ++n)
    if (!IsDigit(text[n])) return false;
  return n > 4;
}

bool IsCanadianPostalPrefix(const char* text) {
  return strlen(text) > 2 && IsLetter(text[0]) && IsDigit(text[1]) && IsLetter(text[2]);
}

// The flag is only ever set, never cleared, so the caller must initialise it. Country "CA" returns
// before the postal code is looked at and leaves it alone.
int DetectCanadianInput(const char* country, const char* postalCode, const char* province, int* flag) {
  std::string countryText = WithoutBlanks(country), postal = WithoutBlanks(postalCode),
              provinceText = WithoutBlanks(province);
  if (strcasecmp(countryText.c_str(), "CA") == 0) return 1;
  bool known = IsCanadianProvince(provinceText);
  if (IsCanadianPostalPrefix(postal.c_str())) {
    *flag = 1;
    // "K1A 0B1" gives 1 with province "ON" or none, and 2 with "TX".
    return provinceText.empty() || known ? 1 : 2;
  }
  if (postal.empty()) return known ? 1 : -1;
  // A numeric postal code such as "12345-6789" outweighs a known province; -2 tells the caller of
  // that conflict.
  if (postal.find_first_not_of("0123456789-") == std::string::npos) return known ? -2 : -1;
  *flag = 1;
  return known ? 1 : -1;
}

bool GetTimeZoneName(int code, proclib::cString& output) {
  // The unsigned conversion lets one comparison catch negative codes too: -1 becomes 65535 and
  // gets the error text.
  uint16_t index = uint16_t(code);
  output = index < sizeof kTimeZoneNames / sizeof kTimeZoneNames[0] ? kTimeZoneNames[index] : kUnexpectedTimeZone;
  return true;
}

// Signs are set from the magnitudes, so the incoming signs do not matter and a second call changes
// nothing. For "CA", 34 and 118 become 34 and -118; for "GU", 13 and -144 become 13 and 144.
void SetCoordinateSigns(double& latitude, double& longitude, const char* state, int areaCode, int32_t zip) {
  switch (FindPacificSide(state, areaCode, zip)) {
    case PacificSide::kEastOfDateLine:
      latitude = Magnitude(latitude);
      longitude = Magnitude(longitude);
      break;
    case PacificSide::kSamoa:
      latitude = -Magnitude(latitude);
      longitude = -Magnitude(longitude);
      break;
    case PacificSide::kNone:
      latitude = Magnitude(latitude);
      longitude = -Magnitude(longitude);
      break;
  }
}
