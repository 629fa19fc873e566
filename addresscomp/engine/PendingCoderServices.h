// The coder's services that the address engine calls and that the coder does not offer yet: the
// LACSLink converter and its add-on table, the ZIP+4 mark on the delivery-point checker, coding
// with the engine's options (the suite input read with the line, the high-rise and rural-route
// default flags set), the retry flag, the Reserved values and the mixed casing of the output
// lines. Each stand-in answers as the coder does when it has nothing to add: LACSLink
// opens when the folder holds a vkLACS.dat and converts nothing ("00", no indicator), the
// options are not passed on, no second pass is asked for, every Reserved value is empty and
// casing leaves the lines as they are. When the coder brings these, this file goes and the
// engine calls the coder's own members of the same names.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

#include "AddressFieldsRecord.h"
#include "AddressWorkRecord.h"
#include "CassSummaryRecord.h"
#include "FieldText.h"
#include "cAddressCoder.h"
#include "cDpvLookup.h"

// In a namespace of their own, so that they can never be taken for the coder's classes of the
// same names (a build that has both fails to compile instead).
namespace pending_coder {

class cLacsAddonTable {};

class cLacsLink {
 public:
  // The folder ends with '/'.
  bool Open(const char* folder) {
    FILE* file = std::fopen((std::string(folder ? folder : "") + "vkLACS.dat").c_str(), "rb");
    if (file) std::fclose(file);
    return file != nullptr;
  }
  void ConvertAddress(AddressFieldsRecord& /*record*/, AddressWorkRecord& /*parsed*/, cAddressCoder& /*coder*/) {}
  std::string GetReturnCode() const { return "00"; }
  std::string GetIndicator() const { return ""; }
};

}  // namespace pending_coder

using pending_coder::cLacsAddonTable;
using pending_coder::cLacsLink;

// The options that each coding call hands the coder.
struct CodingOptions {
  unsigned char earlyWarning;
  unsigned char dpvMissing;
  unsigned char cassEnabled;
  int standardizationType;
  int suiteParseMode;
  int aliasMode;
};

inline void CodeAddressWithOptions(cAddressCoder& coder, AddressFieldsBlock& block, AddressWorkRecord& input,
                                   AddressWorkRecord& parsed, CassSummaryRecord& cass, int threshold,
                                   const CodingOptions& /*options*/) {
  // The coder reads the unit from the line it parses: a suite input joins that line.
  AddressFieldsRecord& line = block.record;
  size_t addressLength = strnlen(line.Address, sizeof line.Address), suiteLength = strnlen(line.Suite, sizeof line.Suite);
  bool unitInLine = suiteLength && addressLength >= suiteLength &&
                    std::strncmp(line.Address + addressLength - suiteLength, line.Suite, suiteLength) == 0;
  if (suiteLength && !unitInLine) AppendField(line.Address, line.Suite);
  coder.CodeAddress(block, input, parsed, cass, threshold);
  // The high-rise-default and rural-route-default flags that the coder keeps beside its default
  // flag.
  AddressFieldsRecord& r = block.record;
  bool byDefault = r.ErrorCode == ' ' && r.DefaultFlag == 'Y';
  r.CoderFlagA = byDefault && r.AddressType == 'H' ? 'Y' : ' ';
  r.CoderFlagB = byDefault && r.AddressType == 'R' ? 'Y' : ' ';
}

inline bool CoderWantsAnotherPass(const cAddressCoder& /*coder*/) { return false; }

inline std::string CoderReservedValue(cAddressCoder& /*coder*/, const char* /*key*/) { return ""; }

inline void ApplyCoderCasing(cAddressCoder& /*coder*/, AddressFieldsRecord& /*record*/) {}

// The coder marks an address it coded to ZIP+4 on its delivery-point checker (footnote AA)
// before the checker evaluates the point; the checker sets AA through its add-on status.
inline void NoteZip4Match(cDpvLookup& dpv) { dpv.SetAddonStatus('X', ' ', ""); }
