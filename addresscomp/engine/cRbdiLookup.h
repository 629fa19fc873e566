// cRbdiLookup: the residential/business delivery indicator of vkRBDI.dat. The file begins with
// an index of 1,000,000 big-endian signed 32-bit offsets, one slot per ZIP and first add-on
// digit (slot = ZIP * 10 + digit; 0 or less: no entries); each slot's block of 3-byte entries,
// sorted by (add-on remainder, delivery point), runs to the next slot with an offset, the last
// one to the 12-byte date trailer (month, day, year). An entry is the delivery point * 2 + flag
// (1 business), then the remainder's low 8 bits, then its high 2 bits.
//
// Lookup answers 'R', 'B' or 'U' (unknown, or both for one point). Every offset and block end is
// checked against the file: a block outside it, over 300,000 bytes or ending before it starts
// answers 'U' for that slot; nothing is read before Open. One block is held at a time and the
// last question's answer is kept.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class cRbdiLookup {
 public:
  enum { kSlotCount = 1000000, kIndexBytes = kSlotCount * 4, kTrailerBytes = 12, kEntryBytes = 3,
         kLargestBlock = 300000 };

  cRbdiLookup() = default;
  ~cRbdiLookup() { Close(); }
  cRbdiLookup(const cRbdiLookup&) = delete;
  cRbdiLookup& operator=(const cRbdiLookup&) = delete;

  // vkRBDI.dat of the folder; true when it opened and its whole index was read.
  bool Open(const char* folder);
  void Close();
  bool IsOpen() const { return m_file != nullptr; }
  char Lookup(const char* zip, const char* addon, const char* deliveryPoint);
  // The date trailer as YYYY-MM-DD; "0000-00-00" when it cannot be read.
  const char* GetDataDate();

 private:
  char LookupInBlock(int32_t slot, int32_t remainder, int32_t point);
  bool LoadBlock(int32_t slot);
  int32_t IndexOffset(int32_t slot) const;
  void ClearCache() { m_nCachedSlot = m_nCachedRemainder = m_nCachedPoint = -1; }

  FILE* m_file = nullptr;
  long m_nFileSize = 0;
  char m_szDate[11] = "0000-00-00";
  char m_cResult = 'U';
  std::vector<unsigned char> m_index;
  std::vector<unsigned char> m_block;
  int32_t m_nLoadedSlot = -1;
  int32_t m_nEntryCount = 0;
  int32_t m_nCachedSlot = -1, m_nCachedRemainder = -1, m_nCachedPoint = -1;
};
