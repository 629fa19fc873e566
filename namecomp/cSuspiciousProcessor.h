// cSuspiciousProcessor: flags full names that hold suspect phrases (table Suspect, kind 'V',
// 'S' or 'C' in column 2) or characters outside the name alphabet.
#pragma once

#include <cstdint>
#include <memory>

#include "NameKeyFilter.h"
#include "ProcLibNames.h"
#include "cNameLookup.h"
#include "cProcessor.h"

namespace namecomp {

class cSuspiciousProcessor : public cProcessor {
 public:
  // Bits of the high half of the result word.
  enum { kSuspectV = 0x1, kSuspectS = 0x2, kSuspectC = 0x4, kOutsideAlphabet = 0x8 };

  explicit cSuspiciousProcessor(const char* dataPath);

  // The high half holds the bits above, the low half is 0. The name's length is given in
  // *measured when asked for (the pass reads up to its NUL).
  uint64_t CheckName(const char* fullName, size_t* measured = nullptr);
  void SetCharTables(cCharTables* tables) override;

 private:
  std::unique_ptr<cNameLookup> m_suspect;
  cKeyFilter m_suspectFilter;
  // By character: its form in the words (low byte), whether it is outside the name alphabet
  // through the character tables' folding, whether it ends a word.
  enum { kOutside = 0x100, kEndsWord = 0x200 };
  uint16_t m_charInfo[256];
  void BuildCharInfo();
  // The bits of the suspect phrases among the words of the name of size bytes (its NUL
  // included); apart from CheckName, whose usual name holds no word that may begin one.
  __attribute__((noinline)) uint32_t PhraseBits(const char* fullName, size_t size);
};

}  // namespace namecomp
