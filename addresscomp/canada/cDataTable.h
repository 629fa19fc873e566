// cDataTable: one table of a Canadian data container joined with the index last searched: the
// matching record numbers of that search, the current one, and its record read once however
// many fields are taken from it.
//
// Use: SetContainer, Open, then searches, each followed by a loop that reads fields of the
// current record and calls NextMatch until it is false or EndOfMatches() is set. Failures keep
// their reason in GetErrorText(). One table is used by one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CanadaContainer.h"
#include "CanadaIndexFile.h"
#include "CanadaTableCatalogue.h"

class cDataTable {
 public:
  enum { kErrorTextSize = 259, kLongestSearchKey = 143 };

  cDataTable() = default;
  ~cDataTable() { Close(); }
  cDataTable(const cDataTable&) = delete;
  cDataTable& operator=(const cDataTable&) = delete;

  bool SetContainer(const char* path);
  bool Open(const char* tableSubfile, const TableDescriptor* descriptor);
  // Number of matches of the key ("part/part/part/part", missing parts wildcards), or -1.
  int Search(const char* indexSubfile, const char* key) { return RunSearch(indexSubfile, key, IndexCompareExact); }
  int SearchPrefix(const char* indexSubfile, const char* key) {
    return RunSearch(indexSubfile, key, IndexComparePrefix);
  }
  bool NextMatch();
  bool GetMatchKeyPart(int part, char* out, size_t size) const;
  bool GetField(int field, char* out, size_t size);
  bool GetFields(char** outs, int lastField, size_t size);
  bool ReadCurrentRecord();
  // The current record's line, read when needed; null when it cannot be read.
  const char* GetCurrentRecord() { return ReadCurrentRecord() ? m_record.data() : nullptr; }
  void Close();

  int GetMatchCount() const { return m_nMatchCount; }
  uint32_t GetCurrentRecordNumber() const { return m_nCurrentRecord; }
  bool EndOfMatches() const { return m_bEnd; }
  const char* GetErrorText() const { return m_szErrorText; }
  const TableDescriptor* GetDescriptor() const { return m_pDescriptor; }

 private:
  int RunSearch(const char* indexSubfile, const char* key, IndexComparator compare);
  void SetError(const char* format, const char* first, const char* second = "");

  int m_nMatchCount = 0;
  uint32_t m_nCurrentRecord = 0;
  bool m_bEnd = true;
  char m_szErrorText[kErrorTextSize] = {};
  std::vector<char> m_record;
  long m_nBufferedRecord = -1;
  std::string m_path;
  const TableDescriptor* m_pDescriptor = nullptr;
  std::string m_tableSubfile;
  std::string m_indexSubfile;
  std::vector<IndexMatch> m_matches;
  SubfileHandle* m_pData = nullptr;
  SubfileHandle* m_pIndex = nullptr;
  size_t m_nMatchPosition = 0;
};
