// AddonFile: one add-on table file (vkELOT.dat, vkSteLink.dat): a 16-byte header (magic, version
// 1, record count, record table offset) and a table of fixed-size records, mapped once. Open
// refuses a file whose magic or version differs or whose table does not lie inside it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cBlobFile.h"

class AddonFile {
 public:
  enum { kHeaderSize = 16, kVersion = 1, kCountAt = 8, kTableAt = 12 };

  AddonFile() = default;
  ~AddonFile();
  AddonFile(const AddonFile&) = delete;
  AddonFile& operator=(const AddonFile&) = delete;

  // The file of that name in the first folder that has a valid one.
  bool OpenInFolders(const char* const* folders, int folderCount, const char* name, const char magic[4],
                     uint32_t recordSize);
  const char* GetOpenError() const { return m_openError.c_str(); }
  void Close();
  // The file's bytes from its start (null when not open), for what stands between the header
  // and the table.
  const unsigned char* Data() const { return m_pFile ? m_pFile->GetData() : nullptr; }
  uint32_t GetCount() const { return m_nRecords; }
  // For a table of the file's own beyond the record table: true when `count` entries of `size`
  // bytes at `offset` lie inside the open file.
  bool HoldsTable(uint32_t offset, uint32_t count, uint32_t size) const {
    return m_pFile && m_pFile->IsWithin(offset, count, size);
  }
  // Closes a file that opened but that its reader refuses, keeping `reason` as the open error.
  void Refuse(const std::string& reason);
  const unsigned char* Record(uint32_t n) const { return m_pRecords + uint64_t(n) * m_nRecordSize; }
  // The first record for which `sortsBefore` is false, the records being sorted so that every
  // record it holds for comes first.
  template <typename SortsBefore>
  uint32_t LowerBound(SortsBefore sortsBefore) const {
    uint32_t lo = 0, hi = m_nRecords;
    while (lo < hi) {
      uint32_t mid = lo + (hi - lo) / 2;
      if (sortsBefore(Record(mid)))
        lo = mid + 1;
      else
        hi = mid;
    }
    return lo;
  }

 private:
  bool Open(const std::string& path, const char magic[4], uint32_t recordSize);

  std::unique_ptr<proclib::cBlobFile> m_pFile;
  const unsigned char* m_pRecords = nullptr;
  uint32_t m_nRecords = 0;
  uint32_t m_nRecordSize = 0;
  std::string m_openError;
};

// Writes the header of an add-on file whose records follow it directly.
void WriteAddonHeader(unsigned char* header, const char magic[4], uint32_t count);
