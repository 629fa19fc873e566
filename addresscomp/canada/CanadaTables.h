// The built-in rows of the Canadian parsers' thirteen tables, each a null-terminated array of
// comma-separated rows in Windows-1252, generated at build time by make_canada_tables.js from
// tables/ and the number, direction and misspelling rules. A section of the same name in
// "vkCanAddr.cfg" amends each table (CanadianParserTables.h).
#pragma once

extern const char* const kCanProvinceRows[];         // CanProvinces: name, code, optional X
extern const char* const kCanCommonCityRows[];       // CanCommonCities: municipality, code
extern const char* const kCanDictionaryRows[];       // CanDictionary: key, long, standard, class, flags
extern const char* const kCanMisspellingRows[];      // CanMisspellings: correct word, optional X
extern const char* const kCanStreetPattern1Rows[];   // CanStreetPatterns1: classes, roles
extern const char* const kCanStreetPattern2Rows[];   // CanStreetPatterns2: classes, roles, options
extern const char* const kCanStreetPattern3Rows[];   // CanStreetPatterns3: classes, roles
extern const char* const kCanCardinalEndingRows[];   // CanCardinalEndings: ending, lower case, 0/1
extern const char* const kCanOrdinalRows[];          // CanOrdinals: spelled number, digits, endings
extern const char* const kCanCardinalRows[];         // CanCardinals: spelled ordinal, digits, endings
extern const char* const kCanNumericRows[];          // CanNumerics: digits and four spellings
extern const char* const kCanNameSubstitutionRows[]; // CanNameSubstitutions: word, substitute
extern const char* const kCanCasingRows[];           // CanCasings: key, cased form, optional X
