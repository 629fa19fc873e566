// The suggestion search's built-in city table: every city name of the national ZIP data with its
// state, sorted by name ignoring case, generated at build time (make_city_table.js). Each row
// also carries the name's upper-case letters, digits and blanks, the form the search compares.
#pragma once

#include <cstdint>

namespace suggestiontext {

// The 50 states, DC, the territories and the military codes: the rows' state indexes.
enum { kCityStateCount = 62, kCityNameLimit = 28, kCityRowCount = 29965 };
extern const char* const kCityStates[kCityStateCount];

struct CityRow {
  const char* name;
  const char* upperName;
  uint8_t state;
};
extern const CityRow kCityRows[kCityRowCount];

inline const char* CityRowState(const CityRow& row) { return kCityStates[row.state]; }

}  // namespace suggestiontext
