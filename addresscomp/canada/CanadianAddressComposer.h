// CanadianAddressComposer: rewrites a record's Address, Address2 and Suite texts in the
// standard form of the Canada Post record that matched it, and keeps the result flags that
// describe what changed. Street ('1', 'A', '2'), lock-box ('3') and general-delivery ('5', 'F')
// records are composed; for the other record types ComposeVerifiedAddress answers false and
// leaves the record as it was.
//
// Every line stays within its 250 characters; extra information appended to Address2 keeps
// the whole words that fit, and the rest stays in ExtraInformation.
#pragma once

#include <cstdint>
#include <string>

#include "CanadianRecords.h"

class CanadianAddressComposer {
 public:
  bool ComposeVerifiedAddress(CanadianAddressRecord& record, const CanadianMatchRecord& match, uint32_t matchFlags,
                              uint32_t verifyFlags, bool lvrReplace, bool suiteStandardizationOff);

  static bool IsFrenchType(const char* type);
  // The role part of the trace puts the type before the street name (French order), or after it.
  static bool IsTypeBeforeName(const char* trace, const char* type, bool numberWordName);
  static bool IsTypeAfterName(const char* trace, const char* type, bool numberedName);
  // 1 when line 1 holds more lock-box words (or the name) than line 2, 2 for the reverse, 0 on a tie.
  static int ChooseLineByBoxWords(const char* line1, const char* line2, const char* name);
  // "GENDEL" and its kin become "GD", "POSTERESTANTE" and "PR" become "PR"; true when a word was one.
  static bool ReplaceGeneralDeliveryWords(char* line, size_t size);

 private:
  void ComposeStreetLine(CanadianAddressRecord& record, const CanadianMatchRecord& match, uint32_t matchFlags,
                         uint32_t verifyFlags, bool suiteStandardizationOff, const std::string& joined);
  void ComposeLockBoxLines(CanadianAddressRecord& record, const CanadianMatchRecord& match, const std::string& joined);
  void ComposeGeneralDeliveryLines(CanadianAddressRecord& record, const CanadianMatchRecord& match);
};
