// The coder's free functions that the address engines call: data-folder, state, country and
// Canadian-input tests, the time-zone names and the coordinate signs of the Pacific places.
// Every text is read within its bounds; numbers are read the same in every locale.
#pragma once

#include <cstdint>
#include <string>

#include "cString.h"

// A folder path with a trailing '/'; a path that is not a directory loses its last component.
std::string NormalizeDataFolder(const char* path);

// The two-letter code of a state, district or territory name or code: codes exactly (ignoring
// case), names exactly or, for a name of four letters or more, within one edit; else empty.
std::string NormalizeStateName(const char* state);

// The ISO 3166-1 alpha-2 code of a country given by name or code (ignoring case), else empty.
std::string LookupCountryCode(const char* country);

bool IsLongDigitString(const char* text);
bool IsCanadianPostalPrefix(const char* text);

// 1 or 2 Canadian (2: a postal code of that form with an unknown province), -1 and -2 not;
// `flag` is set when the postal code has the Canadian letter-digit-letter start.
int DetectCanadianInput(const char* country, const char* postalCode, const char* province, int* flag);

// The name of a time-zone code into `output`; always true.
bool GetTimeZoneName(int code, proclib::cString& output);

// Latitude north positive and longitude west negative, except the Pacific places east of the
// date line (longitude positive) and American Samoa (both negative), recognised by the state
// code, else the area code, else the ZIP.
void SetCoordinateSigns(double& latitude, double& longitude, const char* state, int areaCode, int32_t zip);
