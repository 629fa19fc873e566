// cParse: the parse engine of the Parse coclass. It splits a US delivery line through the
// coder's address-line parser (further readings by ParseNext), a last line into city, state, ZIP
// and add-on (US or Canadian), and a Canadian delivery line through the Canadian street
// processor. No national data are needed: a new object parses at once, the parser finding its
// suffix file and street tables by itself; Initialize(folder) only names where they lie.
//
// A returned text stays valid until the same getter runs again or the object goes away. Input
// is cut: 254 characters for Parse, 250 for ParseCanadian and LastLineParse. Nothing throws.
#pragma once

#include <cstring>
#include <memory>
#include <string>

#include "CanadianRecords.h"
#include "cAddressCheckBase.h"

class cCanadianLastLine;
class cCanadianStreetProcessor;

// The parts of the last Canadian parse: the processor's record form (which FormatParts
// completes) and the words it left over.
struct CanadianParsePartRecord {
  CanadianAddressRecord parts;
  char Remainder[251];
  char Spare[93];
};
static_assert(sizeof(CanadianParsePartRecord) == 2232, "the Canadian part record is 2232 bytes");

class cParse : public cAddressCheckBase {
 public:
  enum { kParseLineLimit = 254, kCanadianLineLimit = 250 };

  cParse();
  ~cParse() override;

  // The folder of "duZari.sfx", "duZari.cfg" and "vkCanAddr.cfg"; the result (the last-line
  // splitter's) is not used by any caller.
  using cAddressCheckBase::Initialize;
  int Initialize(const char* folder);
  void Parse(const char* line);
  bool ParseNext();
  void ParseCanadian(const char* line);
  void LastLineParse(const char* line);

  const char* GetRange() { return HandPart(kRange, m_parsed.AddressRange); }
  const char* GetPreDirection() { return HandPart(kPreDirection, m_parsed.PreDirection); }
  const char* GetStreetName() { return HandPart(kStreetName, m_parsed.StreetName); }
  const char* GetSuffix() { return HandPart(kSuffix, m_parsed.Suffix); }
  const char* GetPostDirection() { return HandPart(kPostDirection, m_parsed.PostDirection); }
  const char* GetSuiteName() { return HandPart(kSuiteName, m_parsed.SuiteName); }
  const char* GetSuiteNumber() { return HandPart(kSuiteNumber, m_parsed.SuiteRange); }
  const char* GetGarbage() { return HandPart(kGarbage, m_parsed.Garbage); }
  const char* GetPrivateMailboxName() { return HandPart(kMailboxName, m_parsed.PrivateMailboxName); }
  const char* GetPrivateMailboxNumber() { return HandPart(kMailboxNumber, m_parsed.PrivateMailboxNumber); }

  const char* GetCity() const { return m_lastLineCity.c_str(); }
  const char* GetState() const { return m_lastLineState.c_str(); }
  const char* GetZip() const { return m_lastLineZip.c_str(); }
  const char* GetPlus4() const { return m_lastLinePlus4.c_str(); }

  const char* GetRouteService() const { return m_canadianParts.parts.ParsedRouteService; }
  const char* GetLockBox() const { return m_canadianParts.parts.ParsedLockBox; }
  const char* GetDeliveryInstallation() const { return m_canadianParts.parts.ParsedDeliveryInstallation; }

  int GetParseRule();

 private:
  // One text per parse getter.
  enum Part {
    kRange, kPreDirection, kStreetName, kSuffix, kPostDirection, kSuiteName, kSuiteNumber, kGarbage, kMailboxName,
    kMailboxNumber, kPartCount
  };
  template <size_t N>
  const char* HandPart(Part which, const char (&field)[N]) {
    m_parts[which].assign(field, strnlen(field, N));
    return m_parts[which].c_str();
  }
  void EnsureCanadianTables();
  void CopyCanadianParts();

  std::unique_ptr<cCanadianStreetProcessor> m_pCanadianProcessor;
  std::unique_ptr<cCanadianLastLine> m_pCanadianLastLine;
  CanadianParsePartRecord m_canadianParts = {};
  bool m_bLastParseCanadian = false;
  bool m_bCanadianTablesReady = false;
  std::string m_parts[kPartCount];
};
