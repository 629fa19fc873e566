/*
 * Decides whether a coded address is a known delivery point by hashing its ZIP, add-on and numbers
 * into a key and searching sorted key tables for it. Open must succeed before the searches have
 * data, and ResetFootnotes has to run before each Evaluate, because Evaluate turns footnotes on
 * and can return early without clearing earlier results. GetFootnotes then joins the codes that
 * are set. WriteDpvTable produces the layout and key order that Open and Holds rely on.
 */
#include "cDpvLookup.h"

#include <algorithm>
#include <cstring>

#include "BigEndian.h"

using namespace coderdata;

const char cDpvLookup::kMagic[4] = {'V', 'K', 'D', 'P'};

// Listed in the order of the Table enum, which indexes both this list and m_tables; the
// static_assert in the class compares the counts, not the order.
const char* const cDpvLookup::kTableFiles[kTableFileCount] = {"dph.hsa", "dph.hsc", "dph.hsf", "dph.hsx", "dph.hsv"};

namespace {
// Indexed by Footnote, so a new code needs the same position in both lists.
const char* const kFootnoteCodes[] = {"AA", "A1", "BB", "CC", "F1", "G1", "N1", "M1", "M3", "P1", "P3", "RR", "R1", "U1"};
// The version text stands right after the header of dph.hsa, the keys after it.
enum { kVersionAt = AddonFile::kHeaderSize };

bool IsBlank(const char* text) { return !text || !*text; }
}  // namespace

bool cDpvLookup::Open(const char* folder) {
  m_versionText.clear();
  const char* folders[] = {folder};
  for (int t = 0; t < kTableCount; ++t) {
    if (!m_tables[t].OpenInFolders(folders, 1, kTableFiles[t], kMagic, kDpvKeySize)) {
      // On failure the version text carries the error instead, copied before the tables are
      // closed. Tables opened earlier in the loop are closed too, so a folder is used whole or not
      // at all.
      m_versionText = m_tables[t].GetOpenError();
      for (AddonFile& table : m_tables) table.Close();
      return false;
    }
  }
  const AddonFile& main = m_tables[kMain];
  // The version is there when the keys start at least 32 bytes after the header. A table written
  // without one has its keys right behind the header, and the text stays empty.
  if (ReadU32(main.Data() + AddonFile::kTableAt) >= uint32_t(kVersionAt + kVersionWidth)) {
    char text[kVersionWidth + 1];
    CopyField(text, main.Data() + kVersionAt, kVersionWidth);
    m_versionText = text;
  }
  return true;
}

void cDpvLookup::ResetFootnotes() {
  std::fill(std::begin(m_footnotes), std::end(m_footnotes), false);
  m_bConfirmed = m_bSecondaryConfirmed = m_bFalsePositive = m_bCmra = m_bAs16 = m_bAs17 = false;
  m_bMilitary = m_bGeneralDelivery = m_bUniqueZip = false;
}

bool cDpvLookup::Holds(Table table, const DpvKey& key) const {
  const AddonFile& file = m_tables[table];
  // This bytewise order must match the sort in WriteDpvTable. A key above the whole table yields
  // the record count, hence the range test before the compare.
  uint32_t n = file.LowerBound([&](const unsigned char* r) { return memcmp(r, key.bytes, kDpvKeySize) < 0; });
  return n < file.GetCount() && memcmp(file.Record(n), key.bytes, kDpvKeySize) == 0;
}

void cDpvLookup::Evaluate(int32_t zip, int addon, const char* primary, const char* suiteName, const char* suiteNumber,
                          const char* pmbName, const char* pmbNumber, char addressType, char defaultFlag,
                          char zipType) {
  (void)suiteName;
  (void)pmbName;
  m_bMilitary = addressType == 'M';
  m_bGeneralDelivery = addressType == 'G';
  m_bUniqueZip = zipType == 'U';
  if (m_bMilitary || m_bGeneralDelivery || m_bUniqueZip) {
    // More than one can be set: a military address in a unique ZIP yields F1 and U1.
    m_footnotes[kF1] = m_bMilitary;
    m_footnotes[kG1] = m_bGeneralDelivery;
    m_footnotes[kU1] = m_bUniqueZip;
    return;
  }
  bool boxOrRoute = addressType == 'P' || addressType == 'R';
  if (IsBlank(primary)) {
    m_footnotes[boxOrRoute ? kP1 : kM1] = true;
    return;
  }
  // Each key text is hashed once, however many tables it is looked up in.
  const DpvKey primaryKey = MakeDpvKey(DpvKeyText(zip, addon, primary, ""));
  const DpvKey fullKey = IsBlank(suiteNumber) ? primaryKey : MakeDpvKey(DpvKeyText(zip, addon, primary, suiteNumber));
  if (!Holds(kMain, primaryKey)) {
    m_footnotes[boxOrRoute ? kP3 : kM3] = true;
    m_bFalsePositive = Holds(kFalsePositive, primaryKey);
    return;
  }
  m_bConfirmed = true;
  if (!IsBlank(suiteNumber)) {
    m_bSecondaryConfirmed = Holds(kMain, fullKey);
    m_footnotes[m_bSecondaryConfirmed ? kBB : kCC] = true;
  } else if (defaultFlag == 'Y' && addressType == 'H') {
    m_footnotes[kN1] = true;
  } else {
    m_footnotes[kBB] = true;
  }
  m_bCmra = Holds(kCmra, primaryKey);
  if (m_bCmra) m_footnotes[IsBlank(pmbNumber) ? kR1 : kRR] = true;
  // Without a suite number both keys are the same, so the second search is skipped.
  m_bFalsePositive = Holds(kFalsePositive, fullKey) || (!IsBlank(suiteNumber) && Holds(kFalsePositive, primaryKey));
  m_bAs17 = Holds(kAs17, primaryKey);
  m_bAs16 = Holds(kAs16, primaryKey);
}

bool cDpvLookup::HoldsDeliveryPoint(int32_t zip, int addon, const char* primary, const char* secondary) const {
  if (IsBlank(primary) || !m_tables[kMain].GetCount()) return false;
  return Holds(kMain, MakeDpvKey(DpvKeyText(zip, addon, primary, secondary ? secondary : "")));
}

std::string cDpvLookup::GetFootnotes() const {
  std::string out;
  // Codes come out in enum order, not in the order they were set: a confirmed address at a CMRA
  // without a mailbox number gives BBR1.
  for (int n = 0; n < kFootnoteCount; ++n)
    if (m_footnotes[n]) out += kFootnoteCodes[n];
  return out;
}

void cDpvLookup::SetAddonStatus(char errorCode, char addressType, const char* address) {
  (void)addressType;
  (void)address;
  m_footnotes[errorCode == 'X' ? kAA : kA1] = true;
}

std::vector<unsigned char> WriteDpvTable(std::vector<DpvKey> keys, const std::string& version) {
  auto before = [](const DpvKey& a, const DpvKey& b) { return memcmp(a.bytes, b.bytes, kDpvKeySize) < 0; };
  std::sort(keys.begin(), keys.end(), before);
  keys.erase(std::unique(keys.begin(), keys.end(),
                         [](const DpvKey& a, const DpvKey& b) { return memcmp(a.bytes, b.bytes, kDpvKeySize) == 0; }),
             keys.end());
  size_t versionBytes = version.empty() ? 0 : size_t(cDpvLookup::kVersionWidth);
  // Three keys, two of them equal, with a version take the header plus 32 plus 20 bytes. The zero
  // fill pads a short version; a longer one is cut at 32.
  std::vector<unsigned char> bytes(AddonFile::kHeaderSize + versionBytes + keys.size() * kDpvKeySize, 0);
  WriteAddonHeader(bytes.data(), cDpvLookup::kMagic, uint32_t(keys.size()));
  WriteU32(bytes.data() + AddonFile::kTableAt, uint32_t(AddonFile::kHeaderSize + versionBytes));
  memcpy(bytes.data() + AddonFile::kHeaderSize, version.data(), std::min(version.size(), versionBytes));
  unsigned char* p = bytes.data() + AddonFile::kHeaderSize + versionBytes;
  for (const DpvKey& key : keys) {
    memcpy(p, key.bytes, kDpvKeySize);
    p += kDpvKeySize;
  }
  return bytes;
}
