// cLacsLink: the LACSLink converter over vkLACS.dat (DATA-FORMATS.md). An address whose
// delivery line the LACSLink data map to a new one (a rural route given a street address, a
// renamed or renumbered street) is converted in place.
//
// An address is looked up ("presented") when it has a five-digit ZIP and either was not coded to
// ZIP+4, or was coded to a detail record with the LACS indicator ('L'), or to a rural-route or
// highway-contract record (type 'R'), or into a ZIP+4 range of the file's add-on table
// (cLacsAddonTable). Its key is the ZIP, the street key and the primary and secondary numbers of
// the parsed fields record (LacsKeys.h). The return code and indicator then say:
//   "A"  Y  the address was found and converted;
//   "92" S  found only without the input's secondary number, converted (the secondary dropped);
//   "09" N  found as an older high-rise default: no new address is given, nothing changes;
//   "14" N  found, but the record is not to be converted, or its new address does not code
//           against the national data now (its ZIP, street, primary range and add-on must lie in
//           one detail record): nothing changes;
//   "00" N  presented, not found: nothing changes.
// An address that is not presented gets the empty return code and no indicator. A converted
// address gets its new delivery line (in capitals; the caller cases it), ZIP, add-on, city and
// state of the new ZIP, route, delivery point and check digit, county, address type and error
// code ' ', and its parsed fields the new parts.
#pragma once

#include <cstdint>
#include <string>

#include "AddonFile.h"
#include "AddressFieldsRecord.h"
#include "AddressWorkRecord.h"
#include "cLacsAddonTable.h"

class cAddressCoder;

class cLacsLink {
 public:
  enum {
    kRangeCountAt = 16,  // after the add-on file header: the add-on table's count and offset
    kRangeTableAt = 20,
    kHeaderSize = 24,
  };
  // The conversion record, sorted by old ZIP, old street key, old primary, old secondary.
  enum Field {
    kOldZipAt = 0,          // i32
    kOldStreetAt = 4,       // text 40
    kOldPrimaryAt = 44,     // text 12
    kOldSecondaryAt = 56,   // text 8, empty for the primary address
    kKindAt = 64,           // Kind
    kNewZipAt = 68,         // i32
    kNewAddonAt = 72,       // u16
    kNewPrimaryAt = 76,     // text 12
    kNewPreAt = 88,         // text 2
    kNewStreetAt = 90,      // text 28
    kNewSuffixAt = 118,     // text 4
    kNewPostAt = 122,       // text 2
    kNewUnitAt = 124,       // text 4
    kNewUnitNumberAt = 128, // text 8
    kRecordSize = 136,
    kDirectionalWidth = 2,
    kStreetNameWidth = 28,
    kSuffixWidth = 4,
    kUnitWidth = 4,
  };
  // What a record says of its address.
  enum Kind : char { kConverted = 'C', kHighRiseDefault = 'D', kNotConverted = 'X' };
  static const char kMagic[4];

  cLacsLink();
  ~cLacsLink();
  cLacsLink(const cLacsLink&) = delete;
  cLacsLink& operator=(const cLacsLink&) = delete;

  // vkLACS.dat of the folder (ending with '/'); false, with GetOpenError, when it is missing or
  // refused (magic, version, or a table outside the file).
  bool Open(const char* folder);
  const char* GetOpenError() const { return m_file.GetOpenError(); }
  // The add-on table the converter consults; by default one of its own. The engine passes the
  // one it owns, which must outlive the converter's use of it.
  void SetAddonTable(cLacsAddonTable* table) { m_pAddonTable = table ? table : &m_ownAddonTable; }

  void ConvertAddress(AddressFieldsRecord& record, AddressWorkRecord& parsed, cAddressCoder& coder);
  std::string GetReturnCode() const { return m_returnCode; }
  std::string GetIndicator() const { return m_indicator ? std::string(1, m_indicator) : std::string(); }

 private:
  const unsigned char* Find(int32_t zip, const std::string& street, const std::string& primary,
                            const std::string& secondary) const;
  bool IsPresented(const AddressFieldsRecord& record, int32_t zip);
  bool ApplyNewAddress(const unsigned char* entry, AddressFieldsRecord& record, AddressWorkRecord& parsed,
                       cAddressCoder& coder) const;
  void SetResult(const char* code, char indicator);

  AddonFile m_file;
  uint64_t m_nFileId = 0;
  const unsigned char* m_pRanges = nullptr;
  uint32_t m_nRanges = 0;
  cLacsAddonTable m_ownAddonTable;
  cLacsAddonTable* m_pAddonTable = &m_ownAddonTable;
  std::string m_returnCode;
  char m_indicator = 0;
};
