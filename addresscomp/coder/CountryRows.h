// The built-in country rows: ISO 3166-1 alpha-2 code and English name (Windows-1252), generated
// at build time from the pinned npm package country-list (make_country_rows.js).
#pragma once

struct CountryRow {
  const char* code;
  const char* name;
};

extern const CountryRow kCountryRows[];
extern const int kCountryRowCount;
