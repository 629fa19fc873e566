// cConfigSection (see cConfigSection.h).
#include "cConfigSection.h"

#include <cstdio>
#include <cstring>

#include "StrFunctions.h"
#include "TextTrim.h"
#include "cException.h"

namespace proclib {

cConfigSection::cConfigSection(const char* path, int lineMode)
    : m_dwFileSize(0), m_nEntryOffset(0), m_bAtEnd(true), m_nLineMode(lineMode) {
  if (_access(path, 0) != 0) throw cException::FileNotFound(36, path);
  m_file = std::make_unique<cFile>(path, OPEN_ALWAYS, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
  m_dwFileSize = m_file->GetSize();
}

cConfigSection::~cConfigSection() = default;

bool cConfigSection::FindSection(const char* name) {
  m_nEntryOffset = 0;
  m_file->Seek(0, nullptr, FILE_BEGIN);
  char header[kHeaderSize];
  if (std::strlen(name) + 3 > sizeof header) {
    m_bAtEnd = true;
    return false;
  }
  std::snprintf(header, sizeof header, "[%s]", name);

  char line[kLineSize];
  do {
    if (!m_file->ReadLine(line, m_nLineMode, sizeof line)) {
      m_bAtEnd = true;
      return false;
    }
  } while (StrCompareNoCase(line, header) != 0);
  return PositionOnEntry();
}

bool cConfigSection::PositionOnEntry() {
  char line[kLineSize];
  for (;;) {
    LONG position = LONG(m_file->Seek(0, nullptr, FILE_CURRENT));
    if (!m_file->ReadLine(line, m_nLineMode, sizeof line) || line[0] == '[') {
      m_bAtEnd = true;
      return false;
    }
    if (line[0] == '\0' || line[0] == ';') continue;
    m_file->Seek(position, nullptr, FILE_BEGIN);
    m_nEntryOffset = position;
    m_bAtEnd = false;
    return true;
  }
}

void cConfigSection::GetEntry(char* buffer, int size) {
  if (size < 1) return;
  char line[kLineSize];
  LONG position = LONG(m_file->Seek(0, nullptr, FILE_CURRENT));
  bool read = m_file->ReadLine(line, m_nLineMode, sizeof line);
  m_file->Seek(position, nullptr, FILE_BEGIN);
  if (!read) return;
  if (char* comment = std::strchr(line, ';')) {
    *comment = '\0';
    TrimRight(line);
  }
  std::snprintf(buffer, size_t(size), "%s", line);
}

bool cConfigSection::NextEntry() {
  if (m_bAtEnd) return false;
  char line[kLineSize];
  m_file->ReadLine(line, m_nLineMode, sizeof line);
  return PositionOnEntry();
}

}  // namespace proclib
