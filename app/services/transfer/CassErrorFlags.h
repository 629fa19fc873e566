// CassErrorFlags: the address check's error flag of every record of a list, kept in the list's
// settings file (sub-storage "AddressCheck", stream "AddrChkErrList": the 32-bit count of
// flagged records, the 32-bit record count of the list they were made for, then one flag byte
// per record, a blank for a record without an error and the error code otherwise).
//
// Until a load succeeds every record's flag is a blank and the count is 0. A load succeeds only
// for a stream whose counts fit one another and the list and that holds every flag its record
// count promises; a stream made for a list of another size says "Invalid List".
#pragma once

#include <cstdint>
#include <string>

class FileObject;

class CassErrorFlags {
 public:
  static constexpr const char* kSubStorage = "AddressCheck";
  static constexpr const char* kStream = "AddrChkErrList";

  explicit CassErrorFlags(FileObject* list);

  bool LoadErrorFlags();
  // The flag of record `record` (0-based); a blank outside the list.
  char GetFlag(int32_t record) const;
  int32_t GetFlaggedCount() const { return m_nFlagged; }

 private:
  enum class Reading { Loaded, Missing, OtherList };
  Reading ReadStream();

  FileObject* m_pList;
  std::string m_flags;
  int32_t m_nFlagged = 0;
};
