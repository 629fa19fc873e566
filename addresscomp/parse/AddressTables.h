// The built-in rows of the US address parser's tables: null-terminated arrays of rows written
// as rows of the same sections of "duZari.cfg". The arrays are generated at build time
// (make_address_tables.js) from tables/ and the npm data packages street-types and states-us.
#pragma once

extern const char* const kCasingRows[];            // "Casing": word, cased form
extern const char* const kDictionaryRows[];        // "Dictionary": key, standard, short, class flags, extra flags
extern const char* const kPreParseRows[];          // "PreParse": word, replacement, flags
extern const char* const kAlternateNameRows[];     // "AlternateNames": name, alternatives
extern const char* const kStreetPatternRows[];     // "StreetPatterns": classes, roles, options, region mask
extern const char* const kSecondaryPatternRows[];  // "SecondaryPatterns": classes, roles
extern const char* const kRegionRows[];            // "Regions": flags, low, high
extern const char* const kSuffixKeywordRowsA[];    // suffixes allowed before the name, by ZIP
extern const char* const kSuffixKeywordRowsB[];    // suffixes allowed as the whole name, by ZIP
extern const char* const kDirectionalZipRows[];    // ZIPs where a second pre-directional may join the first
extern const char* const kStateRows[];             // state, district and territory codes: code, name
