// cConfigSection: a reader positioned inside one [section] of a configuration text file.
//
// Section names compare ignoring case and must match the whole header line. Inside a
// section, empty lines and lines starting with ';' are skipped; an entry loses a ';' comment
// and the blanks before it. Lines are read into 4096-byte buffers. Nothing is cached: each
// call reads the file again from the remembered entry position.
// A name too long for the 256-byte header buffer is never found; an entry longer than the
// caller's buffer is cut to it.
#pragma once

#include <memory>

#include "cFile.h"

namespace proclib {

class cConfigSection {
 public:
  enum { kLineSize = 4096, kHeaderSize = 256 };

  // Throws cException code 36 "File not found: <path>" when the file does not exist.
  cConfigSection(const char* path, int lineMode = cFile::kLineAny);
  ~cConfigSection();

  bool FindSection(const char* name);
  void GetEntry(char* buffer, int size);
  bool NextEntry();

 private:
  bool PositionOnEntry();

  std::unique_ptr<cFile> m_file;
  DWORD m_dwFileSize;
  LONG m_nEntryOffset;
  bool m_bAtEnd;
  int m_nLineMode;
};

}  // namespace proclib
