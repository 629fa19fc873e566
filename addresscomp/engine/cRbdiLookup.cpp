// cRbdiLookup (see cRbdiLookup.h).
#include "cRbdiLookup.h"

#include <cstring>

namespace {

int32_t ReadBigEndian32(const unsigned char* p) {
  return int32_t(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]));
}

// A text of digits only, read as a number; false for an empty text or one with anything else.
bool ReadDigits(const char* text, int32_t& value) {
  if (!text || !*text) return false;
  value = 0;
  for (const char* p = text; *p; ++p) {
    if (*p < '0' || *p > '9') return false;
    // The test runs before the multiplication, so the value stays at most 999999999 and fits 32
    // bits. Nine digits pass; a further digit after 100000000 or more makes the text fail.
    if (value > 99999999) return false;
    value = value * 10 + (*p - '0');
  }
  return true;
}

struct Entry {
  int32_t remainder;
  int32_t point;
  int flag;
};

// Unpacks one three-byte entry. Bytes 0x19, 0x2C, 0x01 give point 12 and flag 1 from 25, and
// remainder 0x2C + (1 << 8) = 300.
Entry EntryAt(const unsigned char* p) {
  return {int32_t(p[1]) | int32_t(p[2] & 3) << 8, int32_t(p[0] >> 1), p[0] & 1};
}

}  // namespace

bool cRbdiLookup::Open(const char* folder) {
  Close();
  std::string path = std::string(folder ? folder : "") + "/vkRBDI.dat";
  if (path.size() > 254) return false;
  m_file = std::fopen(path.c_str(), "rb");
  if (!m_file) return false;
  m_index.assign(kIndexBytes + 4, 0);
  bool whole = std::fread(m_index.data(), 1, kIndexBytes, m_file) == size_t(kIndexBytes) &&
               std::fseek(m_file, 0, SEEK_END) == 0;
  m_nFileSize = whole ? std::ftell(m_file) : 0;
  // The size must leave room for the index and the trailer without overlap; a failed ftell gives
  // -1 and is refused here too.
  if (!whole || m_nFileSize < kIndexBytes + kTrailerBytes) {
    Close();
    return false;
  }
  // Allocated once at the largest size LoadBlock accepts, so a block read needs no resizing.
  m_block.assign(kLargestBlock + 1, 0);
  return true;
}

void cRbdiLookup::Close() {
  if (m_file) std::fclose(m_file);
  m_file = nullptr;
  m_nFileSize = 0;
  m_index.clear();
  m_block.clear();
  m_nLoadedSlot = -1;
  m_nEntryCount = 0;
  ClearCache();
}

const char* cRbdiLookup::GetDataDate() {
  std::strcpy(m_szDate, "0000-00-00");
  unsigned char trailer[kTrailerBytes];
  if (!m_file || std::fseek(m_file, m_nFileSize - kTrailerBytes, SEEK_SET) != 0 ||
      std::fread(trailer, 1, sizeof trailer, m_file) != sizeof trailer)
    return m_szDate;
  int month = ReadBigEndian32(trailer), day = ReadBigEndian32(trailer + 4), year = ReadBigEndian32(trailer + 8);
  // The bounds keep the text at ten characters, which with its terminator fills m_szDate. They do
  // not test for a real calendar date: month 0 passes.
  if (year >= 0 && year <= 9999 && month >= 0 && month <= 99 && day >= 0 && day <= 99)
    std::snprintf(m_szDate, sizeof m_szDate, "%04d-%02d-%02d", year, month, day);
  return m_szDate;
}

int32_t cRbdiLookup::IndexOffset(int32_t slot) const { return ReadBigEndian32(m_index.data() + size_t(slot) * 4); }

char cRbdiLookup::Lookup(const char* zip, const char* addon, const char* deliveryPoint) {
  int32_t zipNumber = 0, remainder = 0, point = 0;
  if (!m_file || !ReadDigits(zip, zipNumber) || !ReadDigits(addon, remainder) || !ReadDigits(deliveryPoint, point) ||
      zipNumber > 99999) {
    ClearCache();
    return 'U';
  }
  // ZIP 12345 with add-on 6789 becomes slot 123456 and remainder 789. Add-on 0789 skips the branch
  // below and stays in slot 123450, the one for digit 0.
  int32_t slot = zipNumber * 10;
  if (remainder > 999) {
    int digit = addon[0] - '0';
    slot += digit;
    remainder -= digit * 1000;
  }
  return LookupInBlock(slot, remainder, point);
}

// Makes the slot's block the current one. The slot is noted and the count zeroed before any check,
// so a block that fails is not tried again on the next question for that slot; its search finds no
// entries and answers 'U'.
bool cRbdiLookup::LoadBlock(int32_t slot) {
  m_nLoadedSlot = slot;
  m_nEntryCount = 0;
  std::fill(m_block.begin(), m_block.end(), 0);
  int32_t start = IndexOffset(slot);
  if (start <= 0) return false;
  long end = m_nFileSize - kTrailerBytes;
  // Slots without entries hold no usable offset, so the scan passes over them to find where this
  // block stops. If none follows, the end stays at the trailer.
  for (int32_t next = slot + 1; next < kSlotCount; ++next) {
    int32_t offset = IndexOffset(next);
    if (offset > 0) {
      end = offset;
      break;
    }
  }
  if (start < kIndexBytes || end > m_nFileSize - kTrailerBytes || end < start || end - start > kLargestBlock)
    return false;
  // Rounds down to whole entries: a block of 10 bytes is read as 9, giving 3 entries.
  size_t length = size_t(end - start) / kEntryBytes * kEntryBytes;
  if (std::fseek(m_file, start, SEEK_SET) != 0 || std::fread(m_block.data(), 1, length, m_file) != length)
    return false;
  m_nEntryCount = int32_t(length / kEntryBytes);
  return true;
}

char cRbdiLookup::LookupInBlock(int32_t slot, int32_t remainder, int32_t point) {
  // Cleared cache fields are -1, which no parsed question can equal, so a fresh object or a
  // reopened file never answers from here.
  if (slot == m_nCachedSlot && remainder == m_nCachedRemainder && point == m_nCachedPoint) return m_cResult;
  if (slot != m_nLoadedSlot) LoadBlock(slot);
  char result = 'U';
  // With no entries high starts at -1, the loop does not run and the answer stays 'U'.
  int32_t low = 0, high = m_nEntryCount - 1;
  while (low <= high) {
    int32_t middle = low + (high - low) / 2;
    Entry entry = EntryAt(m_block.data() + size_t(middle) * kEntryBytes);
    if (entry.remainder < remainder || (entry.remainder == remainder && entry.point < point)) {
      low = middle + 1;
    } else if (entry.remainder > remainder || entry.point > point) {
      high = middle - 1;
    } else {
      bool both = false;
      // Sorting puts entries of the same remainder and point side by side, so the entries next to
      // the hit show whether the other flag is present too. The bounds test keeps the first and
      // last entry from looking outside the block.
      for (int32_t neighbour : {middle - 1, middle + 1}) {
        if (neighbour < 0 || neighbour >= m_nEntryCount) continue;
        Entry other = EntryAt(m_block.data() + size_t(neighbour) * kEntryBytes);
        if (other.remainder == remainder && other.point == point && other.flag != entry.flag) both = true;
      }
      result = both ? 'U' : (entry.flag ? 'B' : 'R');
      break;
    }
  }
  m_nCachedSlot = slot;
  m_nCachedRemainder = remainder;
  m_nCachedPoint = point;
  m_cResult = result;
  return result;
}
