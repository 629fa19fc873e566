/*
 * Finds a firm's suite in a file of fixed-size records ordered by ZIP and firm key. Open attaches
 * the file; FindSuite turns the firm into a key, goes to the first record of that ZIP and key and
 * walks the equal ones. The getters show the outcome of the last FindSuite.
 */
#include "SteLink.h"

#include <strings.h>

#include <cstring>

#include "AddressText.h"
#include "BigEndian.h"

using namespace coderdata;

const char SteLink::kMagic[4] = {'V', 'K', 'S', 'L'};

namespace {
const char kSuiteLinkFile[] = "vkSteLink.dat";
const char kMatched[] = "A";
const char kNotMatched[] = "00";
enum { kAddonAt = 4, kPrimaryAt = 8, kFirmAt = 20, kDesignatorAt = 60, kNumberAt = 64, kFirmTextLimit = 200 };

// Orders by ZIP, then by the firm's bytes. The records have to be sorted the same way, or
// LowerBound lands on the wrong one.
int CompareKey(const unsigned char* record, int32_t zip, const std::string& firm) {
  int32_t key = ReadI32(record);
  if (key != zip) return key < zip ? -1 : 1;
  char stored[SteLink::kFirmWidth + 1];
  CopyField(stored, record + kFirmAt, SteLink::kFirmWidth);
  return strcmp(stored, firm.c_str());
}

std::string Field(const unsigned char* at, int width) {
  // Sized for the widest field, the firm's 40 characters, and a terminating zero; a wider field
  // would not fit.
  char text[SteLink::kFirmWidth + 1];
  CopyField(text, at, width);
  return text;
}
}  // namespace

// A run of other characters between words becomes one blank: "Smith & Sons, Inc." gives "SMITH
// SONS INC".
std::string FirmKey(const char* firm) {
  std::string key;
  bool blank = false;
  int read = 0;
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(firm ? firm : ""); *c && read < kFirmTextLimit;
       ++c, ++read) {
    if (addresstext::IsLetterLatin1(*c) || (*c >= '0' && *c <= '9')) {
      if (blank && !key.empty()) key += ' ';
      key += char(addresstext::ToUpperLatin1(*c));
      blank = false;
    } else {
      blank = true;
    }
  }
  if (key.size() > SteLink::kFirmWidth) key.resize(SteLink::kFirmWidth);
  return key;
}

int SteLink::Open(const char* folder) {
  const char* folders[] = {folder};
  return m_file.OpenInFolders(folders, 1, kSuiteLinkFile, kMagic, kRecordSize) ? 1 : 0;
}

void SteLink::FindSuite(const char* firm, int32_t zip, int addon, const char* primary, const char*, const char*,
                        char addressType) {
  m_returnCode.clear();
  m_designator.clear();
  m_number.clear();
  if (addressType != 'H' && addressType != 'S') return;
  // Set before the key test, so a firm without a letter or digit answers "00", not an empty code.
  m_returnCode = kNotMatched;
  std::string key = FirmKey(firm);
  if (key.empty()) return;
  uint32_t first = m_file.LowerBound([&](const unsigned char* r) { return CompareKey(r, zip, key) < 0; });
  for (uint32_t n = first; n < m_file.GetCount(); ++n) {
    const unsigned char* record = m_file.Record(n);
    if (CompareKey(record, zip, key) != 0) break;
    uint16_t storedAddon = ReadU16(record + kAddonAt);
    std::string storedPrimary = Field(record + kPrimaryAt, kPrimaryWidth);
    // A stored add-on of 0, like an empty stored primary number below, fits any address; the first
    // fitting record in file order wins.
    if (storedAddon != 0 && storedAddon != addon) continue;
    if (!storedPrimary.empty() && strcasecmp(storedPrimary.c_str(), primary ? primary : "") != 0) continue;
    m_returnCode = kMatched;
    m_designator = Field(record + kDesignatorAt, kDesignatorWidth);
    m_number = Field(record + kNumberAt, kNumberWidth);
    return;
  }
}
