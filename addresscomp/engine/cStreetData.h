// cStreetData: the street-range engine of the StreetData coclass. For a street (a trailing '*'
// asks for every street that begins with the text) in a ZIP it walks the national data's detail
// records, skipping the types 'A' and 'E', and hands out each record's ranges, directionals,
// suffix, unit range, add-on range, route, county and the other fields; it tests whether a
// house number lies in a range. With Canadian data open, a ZIP text that begins with a letter
// searches the Canadian street records instead.
//
// Auto-completion (cStreetDataCompletion.cpp): from a typed house number and street beginning it
// walks the ZIP's streets whose range holds the number, verifies a candidate line for each with
// the inner address check and hands out one standardised line per call, with the unit in the
// form the mode asks for; the empty text says there is no further one. A sequence runs from a
// reset (or construction) to its empty answer: the first call's arguments start it, later calls
// continue it whatever they are given. Every line it builds or hands out is at most 75
// characters, and the units of one record are stepped at most kMostUnitSteps times.
//
// Getter texts stay valid until the same getter runs again. Nothing throws.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CDetailRecord.h"
#include "cAddressCheck.h"
#include "cParse.h"

class cCanadianStreetData;

class cStreetData : public cAddressCheckBase {
 public:
  enum Mode { kNoCanadianData = 0, kCanadianMatch = 1, kCanadianNotFound = 2, kUsSearch = 3 };
  enum { kHouseNumberWidth = 49 };
  // The completion modes of the StreetData interface.
  enum CompletionMode { kSingleSuite = 0, kRangedSuite = 1, kPlaceHolderSuite = 2, kNoSuite = 3 };
  // Candidate lines and completions are written into 76 bytes; longer ones are cut.
  enum { kLineWidth = 75, kMostUnitSteps = 1000, kOddEvenColumn = 45 };

  cStreetData();
  ~cStreetData() override;

  int Initialize(const char* path1, const char* path2, const char* path3) override;

  bool FindStreet(const char* street, const char* zipText, bool zipOnly);
  bool FindStreetNext();
  bool IsAddressInRange(const char* houseNumber, const char* low, const char* high);
  bool IsAddressInRange2(const char* houseNumber, const char* low, const char* high, const char* oddEven);

  const char* GetCompany();
  const char* GetPrimaryRangeLow();
  const char* GetPrimaryRangeHigh();
  const char* GetPrimaryRangeOddEven();
  const char* GetPreDirection();
  const char* GetStreetName();
  const char* GetSuffix();
  const char* GetPostDirection();
  const char* GetSuiteName();
  const char* GetSuiteRangeLow();
  const char* GetSuiteRangeHigh();
  const char* GetSuiteRangeOddEven();
  const char* GetZip();
  const char* GetPlus4Low();
  const char* GetPlus4High();
  const char* GetCarrierRoute();
  const char* GetCountyFips();
  const char* GetCongressionalDistrict();
  const char* GetAddressType();
  const char* GetLastLineNumber();
  const char* GetUrbanizationCode();
  const char* GetUrbanizationName();
  const char* GetLacsIndicator();
  const char* GetBaseAlternateIndicator();
  const char* GetDeliveryInstallation();

  void ResetAutoCompletion();
  const char* GetAutoCompletion(const char* street, const char* zipText, int mode, bool zipOnly);

  Mode GetMode() const { return m_nMode; }
  cParse& GetInnerParse() { return *m_pParse; }
  cAddressCheck& GetInnerCheck() { return *m_pCheck; }

 private:
  enum Text {
    kCompany, kPrimaryLow, kPrimaryHigh, kPrimaryOddEven, kPreDirection, kStreetName, kSuffix, kPostDirection,
    kSuiteName, kSuiteLow, kSuiteHigh, kSuiteOddEven, kZip, kPlus4Low, kPlus4High, kCarrierRoute, kCountyFips,
    kDistrict, kAddressType, kLastLineNumber, kUrbanizationCode, kUrbanizationName, kLacs, kBaseAlternate,
    kDeliveryInstallation, kTextCount
  };
  const char* Give(Text which, const std::string& text) {
    m_texts[which] = text;
    return m_texts[which].c_str();
  }
  bool Canadian() const { return m_nMode == kCanadianMatch; }
  bool RangeTest(const char* houseNumber, const char* low, const char* high, char oddEven);
  const char* PrimaryEnd(Text which, bool low);
  const char* SuiteEnd(Text which, bool low);

  // Auto-completion's steps.
  std::string FindFirstCompletionStreet(const char* street, const char* zipText, bool zipOnly);
  std::string NextCompletionStreet();
  bool HouseNumberInCurrentRange();
  const std::string& BuildCandidateLine(int mode);
  void ComposeCompletion(int mode);
  bool IsListed(const std::string& line) const;
  std::string NextUnit(const std::string& current, const std::string& high);

  CDetailRecord m_current;
  // The search: it keeps its place in the national data from one step to the next.
  CDetailRecord m_search;
  std::string m_zipText;
  bool m_bZipOnly = false;
  std::unique_ptr<cParse> m_pParse;
  std::unique_ptr<cAddressCheck> m_pCheck;
  Mode m_nMode = kNoCanadianData;
  std::unique_ptr<cCanadianStreetData> m_pCanadian;
  std::string m_texts[kTextCount];

  // The auto-completion sequence.
  std::string m_houseNumber;
  bool m_bFirstCall = true;
  bool m_bRangedUnit = false;
  bool m_bPlaceholderDone = false;
  // Set by NextUnit when the value after the current one lies past the high end.
  bool m_bUnitPassedHigh = false;
  int m_nUnitSteps = 0;
  std::vector<std::string> m_candidates;
  std::string m_completion, m_nextUnit, m_candidateLine, m_firstStreetName;
};
