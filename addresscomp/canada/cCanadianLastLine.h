// cCanadianLastLine: splits the last line of an address (municipality, province and postal
// code in any order a writer uses, possibly with the country) into its four parts, and decides
// whether a last line, or a pair of province and postal code, is Canadian.
//
// Construct, Initialize once, then per line: SetLine, Parse, read the parts (or SetProvince and
// SetPostalCode, then LooksCanadian). The province and common-city tables are the process's
// shared ones (CanadianParserTables.h: the first folder's rows serve the process); the object
// reads them through its own copies. Every part stays within its 250 characters.
#pragma once

#include <memory>

#include "cDictionary.h"

class cCanadianLastLine {
 public:
  enum { kTextSize = 251 };

  cCanadianLastLine();
  ~cCanadianLastLine();
  cCanadianLastLine(const cCanadianLastLine&) = delete;
  cCanadianLastLine& operator=(const cCanadianLastLine&) = delete;

  // 1 when the tables are ready; 0 when they could not be built (the next call tries again).
  int Initialize(const char* folder);
  void Clear();
  void SetLine(const char* text);
  void SetProvince(const char* text);
  void SetPostalCode(const char* text);

  // Parses the line; true when municipality and province were found, else exactly when a
  // postal code was found.
  bool Parse(bool strict);
  bool Parse(const char* text, int mode) { SetLine(text); return Parse(mode == 1); }
  bool LooksCanadian();

  // A province name or code at the start of text; code (3 bytes) and isNL are optional.
  bool FindProvince(const char* text, bool strict, char* code = nullptr, bool* isNL = nullptr);
  static bool IsPostalCode(const char* word);
  static bool IsSplitPostalCode(const char* first, const char* second);
  static bool IsStateCode(const char* text, char* code = nullptr);
  static bool IsCountryWord(const char* word, bool strict);
  static void FixPostalCodeDigits(char* text);

  const char* GetLine() const { return m_szLine; }
  const char* GetMunicipality() const { return m_szMunicipality; }
  const char* GetProvince() const { return m_szProvince; }
  const char* GetPostalCode() const { return m_szPostalCode; }
  const char* GetCountry() const { return m_szCountry; }
  bool IsAbbreviatedProvince() const { return m_bAbbreviatedProvince != 0; }

 private:
  char m_szLine[kTextSize];
  char m_szMunicipality[kTextSize];
  char m_szProvince[kTextSize];
  char m_szPostalCode[kTextSize];
  char m_szCountry[kTextSize];
  unsigned char m_bAbbreviatedProvince;
  std::unique_ptr<cDictionary> m_pProvinces;
  std::unique_ptr<cDictionary> m_pCommonCities;
};
