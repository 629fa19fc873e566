// CassErrorFlagsWriter: writes the address check's error flags of a list into its settings file
// in the layout CassErrorFlags reads: sub-storage "AddressCheck", stream "AddrChkErrList" with
// the 32-bit count of flagged records (flags other than a blank), the list's 32-bit record
// count and one flag byte per record.
//
// The stream is replaced whole; a stream that could not be written whole is removed, so that
// the reader finds no flags rather than some.
#pragma once

#include <string>

class FileObject;

class CassErrorFlagsWriter {
 public:
  // flags holds one character per list record (a blank: no error); false when the settings
  // file is not open, flags is not the list's size, or the stream could not be written.
  static bool Write(FileObject* list, const std::string& flags);
};
