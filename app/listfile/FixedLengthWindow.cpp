/*
 * Serves record reads and writes from one block of the file held in memory, so that neighbouring
 * records share a transfer. The block covers m_nValid bytes from m_nWindowStart, and m_bDirty
 * tells that it holds bytes the file lacks. Read and Write move the block through Refill, which
 * flushes it first; requests larger than kCapacity go straight to the file.
 */
#include "FixedLengthWindow.h"

#include <cstring>

#include "cFile.h"

void FixedLengthWindow::Attach(cFile* file, bool throughWindow, int32_t recordLength) {
  m_pFile = file;
  m_bThroughWindow = throughWindow;
  m_nRecordLength = recordLength;
  if (throughWindow && m_window.empty()) m_window.resize(kCapacity);
  m_nWindowStart = 0;
  m_nValid = 0;
  m_bDirty = false;
}

bool FixedLengthWindow::ReadStraight(int64_t offset, char* destination, int32_t n) {
  return m_pFile && offset >= 0 && m_pFile->Seek(ULONGLONG(offset)) &&
         m_pFile->Read(destination, static_cast<DWORD>(n)) && m_pFile->GetTransferCount() == DWORD(n);
}

bool FixedLengthWindow::WriteStraight(int64_t offset, const char* source, int32_t n) {
  return m_pFile && offset >= 0 && m_pFile->Seek(ULONGLONG(offset)) &&
         m_pFile->Write(source, static_cast<DWORD>(n)) && m_pFile->GetTransferCount() == DWORD(n);
}

bool FixedLengthWindow::Flush() {
  if (!m_bDirty || m_nValid == 0) {
    m_bDirty = false;
    return true;
  }
  // Writes the whole valid block, changed or not. On failure it stays dirty, so a later flush
  // tries again.
  if (!WriteStraight(m_nWindowStart, m_window.data(), m_nValid)) return false;
  m_bDirty = false;
  return true;
}

bool FixedLengthWindow::FlushAndEmpty() {
  if (!Flush()) return false;
  m_nValid = 0;
  return true;
}

bool FixedLengthWindow::Refill(int64_t offset) {
  if (!FlushAndEmpty() || !m_pFile || offset < 0) return false;
  int32_t span = kCapacity;
  // Whole records only, so none is split at the block's end: a capacity of 100 and records of 30
  // would give 90.
  if (m_nRecordLength > 0 && m_nRecordLength <= kCapacity) span = (kCapacity / m_nRecordLength) * m_nRecordLength;
  m_nWindowStart = offset;
  // A short read at the end of the file leaves the window holding what there is.
  if (!m_pFile->Seek(ULONGLONG(offset)) || !m_pFile->Read(m_window.data(), static_cast<DWORD>(span))) return false;
  m_nValid = static_cast<int32_t>(m_pFile->GetTransferCount());
  return true;
}

bool FixedLengthWindow::Read(int64_t offset, char* destination, int32_t n) {
  if (n < 0 || offset < 0) return false;
  // Pending bytes go out first, or the direct read would miss them.
  if (!m_bThroughWindow || n > kCapacity) return Flush() && ReadStraight(offset, destination, n);
  bool inside = m_nValid > 0 && offset >= m_nWindowStart && offset + n <= m_nWindowStart + m_nValid;
  if (!inside) {
    if (!Refill(offset) || n > m_nValid) return false;
  }
  memcpy(destination, m_window.data() + (offset - m_nWindowStart), static_cast<size_t>(n));
  return true;
}

bool FixedLengthWindow::Write(int64_t offset, const char* source, int32_t n) {
  if (n < 0 || offset < 0) return false;
  if (!m_bThroughWindow || n > kCapacity) return FlushAndEmpty() && WriteStraight(offset, source, n);
  // An offset right at the end of the valid bytes fits, so appended records gather here; one
  // further on would leave a gap of unknown bytes.
  bool fits = offset >= m_nWindowStart && offset <= m_nWindowStart + m_nValid &&
              offset + n <= m_nWindowStart + kCapacity;
  if (!fits && !Refill(offset)) return false;
  int32_t position = static_cast<int32_t>(offset - m_nWindowStart);
  memcpy(m_window.data() + position, source, static_cast<size_t>(n));
  if (position + n > m_nValid) m_nValid = position + n;
  m_bDirty = true;
  return true;
}
