// SteLink: the SuiteLink reader over vkSteLink.dat (DATA-FORMATS.md): for a high-rise or street
// address, the suite designator and number of a firm at that ZIP (and add-on and primary number
// where the record names them). Firm names are compared by their key: capitals, letters and
// digits only, words one blank apart (FirmKey).
#pragma once

#include <cstdint>
#include <string>

#include "AddonFile.h"

class SteLink {
 public:
  enum { kRecordSize = 72, kPrimaryWidth = 12, kFirmWidth = 40, kDesignatorWidth = 4, kNumberWidth = 8 };
  static const char kMagic[4];

  SteLink() = default;
  // Non-zero when vkSteLink.dat of the folder (ending with '/') opened.
  int Open(const char* folder);
  const char* GetOpenError() const { return m_file.GetOpenError(); }
  // Looks up only for address type 'H' or 'S': return code "A" with the designator and number
  // on a match, "00" without; another type leaves every text empty.
  void FindSuite(const char* firm, int32_t zip, int addon, const char* primary, const char* unused1,
                 const char* unused2, char addressType);
  const char* GetReturnCode() const { return m_returnCode.c_str(); }
  const char* GetSuiteDesignator() const { return m_designator.c_str(); }
  const char* GetSuiteNumber() const { return m_number.c_str(); }

 private:
  AddonFile m_file;
  std::string m_returnCode, m_designator, m_number;
};

// The comparison key of a firm name, cut to the record's 40 characters.
std::string FirmKey(const char* firm);
