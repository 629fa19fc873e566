#include "AddonFile.h"

#include <cstring>

#include "BigEndian.h"

using namespace coderdata;

AddonFile::~AddonFile() { Close(); }

void AddonFile::Close() {
  if (m_pFile) m_pFile->Close();
  m_pFile.reset();
  m_pRecords = nullptr;
  m_nRecords = 0;
}

void AddonFile::Refuse(const std::string& reason) {
  Close();
  m_openError = reason;
}

bool AddonFile::OpenInFolders(const char* const* folders, int folderCount, const char* name, const char magic[4],
                              uint32_t recordSize) {
  m_openError = std::string(name) + ": no folder given";
  for (int n = 0; n < folderCount; ++n)
    if (folders[n] && *folders[n] && Open(std::string(folders[n]) + name, magic, recordSize)) return true;
  return false;
}

bool AddonFile::Open(const std::string& path, const char magic[4], uint32_t recordSize) {
  m_pRecords = nullptr;
  m_nRecords = 0;
  m_nRecordSize = recordSize;
  m_pFile = std::make_unique<proclib::cBlobFile>();
  if (!m_pFile->Open(path.c_str(), 0, 0, "")) {
    m_openError = path + ": " + m_pFile->GetErrorText();
    return false;
  }
  const unsigned char* data = m_pFile->GetData();
  bool valid = m_pFile->IsWithin(0, kHeaderSize) && memcmp(data, magic, 4) == 0 && ReadU16(data + 4) == kVersion &&
               m_pFile->IsWithin(ReadU32(data + kTableAt), ReadU32(data + kCountAt), recordSize);
  if (!valid) {
    m_openError = path + ": not a file of this kind and version, or its table lies outside it";
    m_pFile->Close();
    m_pFile.reset();
    return false;
  }
  m_pRecords = data + ReadU32(data + kTableAt);
  m_nRecords = ReadU32(data + kCountAt);
  return true;
}

void WriteAddonHeader(unsigned char* header, const char magic[4], uint32_t count) {
  memset(header, 0, AddonFile::kHeaderSize);
  memcpy(header, magic, 4);
  WriteU16(header + 4, AddonFile::kVersion);
  WriteU32(header + AddonFile::kCountAt, count);
  WriteU32(header + AddonFile::kTableAt, AddonFile::kHeaderSize);
}
