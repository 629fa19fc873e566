// Record-sized reads and writes of a fixed-length file, through a 16 KB read-ahead window or
// straight to the file.
//
// The window is refilled with whole records only, so sequential reading never splits a record
// across two refills. Writes into the window mark it dirty and reach the file at the next
// Flush (a refill flushes first); a write just past the window's valid bytes extends it, so an
// appended record stored through the window still reaches the file. A transfer larger than the
// window goes straight to the file. Every failed read, write or flush is reported, and a window
// that could not be written stays dirty rather than being dropped.
#pragma once

#include <cstdint>
#include <vector>

class cFile;

class FixedLengthWindow {
 public:
  static constexpr int32_t kCapacity = 16384;

  // Forgets any window contents (without writing them) and starts over on the file.
  void Attach(cFile* file, bool throughWindow, int32_t recordLength);
  void Detach() { Attach(nullptr, false, 0); }
  void SetRecordLength(int32_t recordLength) { m_nRecordLength = recordLength; }

  // All n bytes at the offset, or false (a read past the end of the file included).
  bool Read(int64_t offset, char* destination, int32_t n);
  bool Write(int64_t offset, const char* source, int32_t n);
  // Writes the window when it is dirty; false when that fails (the window stays dirty).
  bool Flush();
  // Flush, then forget the window's contents so that the next access reads the file again.
  bool FlushAndEmpty();

 private:
  bool Refill(int64_t offset);
  bool ReadStraight(int64_t offset, char* destination, int32_t n);
  bool WriteStraight(int64_t offset, const char* source, int32_t n);

  cFile* m_pFile = nullptr;
  bool m_bThroughWindow = false;
  int32_t m_nRecordLength = 0;
  std::vector<char> m_window;
  int64_t m_nWindowStart = 0;
  int32_t m_nValid = 0;
  bool m_bDirty = false;
};
