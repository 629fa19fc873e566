// The per-list settings file (see ParameterObject.h).
#include "ParameterObject.h"

#include <cstring>
#include <vector>

#include "UtilityObject.h"
#include "windows.h"

const char* const ParameterObject::kSubStorages[16] = {
    "AddressCheck", "DuplicateCheck", "Labels",      "Presort",         "NameParse", "DemographicProfiler",
    "PhoneCheck",   "Tally",          "ListOptions", "DataSelect",      "NCOA",      "PhoneAppend",
    "DatabaseManager", "GeoCoder",    "DBEntry",     "ExportNthRecord",
};

// The options take a reference to the container, so the container is made first; the class also
// declares it first.
ParameterObject::ParameterObject()
    : m_pContainer(std::make_unique<ContainerFileObject>()),
      m_pOptions(std::make_unique<ParmOptions>(*m_pContainer)) {}

namespace {

// The buffer has room for the extension to be added whole, so a path without one fits too: the 14
// characters of "C:\lists\a.dbf" get 14 + 4 + 1 = 19 bytes.
std::string SettingsPathOf(const char* dataPath) {
  std::vector<char> settingsPath(strlen(dataPath) + strlen(ParameterObject::kExtension) + 1);
  strcpy(settingsPath.data(), dataPath);
  UtilityObject::SetExtension(settingsPath.data(), ParameterObject::kExtension);
  return settingsPath.data();
}

}  // namespace

ParameterObject::~ParameterObject() {
  // The options refer to the container and go before it; the private copy is deleted last, once
  // the container object that worked on it is gone.
  m_pOptions.reset();
  m_pContainer.reset();
  DeleteCopy();
}

bool ParameterObject::Create(const char* dataPath) {
  // At most 259 characters pass, leaving one byte for the terminator; CreateAt relies on this when
  // it copies the path unchecked.
  if (!dataPath || strlen(dataPath) >= size_t(kListInfoSize)) return false;
  std::string settingsPath = SettingsPathOf(dataPath);
  return CreateAt(settingsPath, dataPath, settingsPath);
}

bool ParameterObject::OpenUnkept(const char* dataPath) {
  if (!dataPath || strlen(dataPath) >= size_t(kListInfoSize)) return false;
  char folder[MAX_PATH] = {}, copy[MAX_PATH] = {};
  DWORD length = GetTempPathA(sizeof folder, folder);
  if (length == 0 || length >= sizeof folder || !GetTempFileNameA(folder, "vtq", 0, copy)) return false;
  // GetTempFileNameA with 0 has already made an empty file of this name, so the name is kept at
  // once for DeleteCopy to remove on any later failure.
  m_copyPath = copy;
  const std::string settingsPath = SettingsPathOf(dataPath);
  const bool existing = GetFileAttributesA(settingsPath.c_str()) != INVALID_FILE_ATTRIBUTES;
  bool opened = false;
  try {
    // FALSE lets the copy overwrite that empty file. Without settings beside the data file, new
    // ones are created in the temporary file instead.
    opened = existing ? CopyFileA(settingsPath.c_str(), copy, FALSE) && Open(copy) : CreateAt(copy, dataPath, copy);
  } catch (...) {
    DeleteCopy();
    throw;
  }
  if (!opened) {
    DeleteCopy();
    return false;
  }
  // Open and CreateAt both left the copy's name in m_path; from here GetPath names the list's own
  // settings file.
  m_path = settingsPath;
  return true;
}

void ParameterObject::DeleteCopy() {
  if (m_copyPath.empty()) return;
  DeleteFileA(m_copyPath.c_str());
  m_copyPath.clear();
}

bool ParameterObject::CreateAt(const std::string& containerPath, const char* dataPath, const std::string& path) {
  if (!m_pContainer->Create(containerPath.c_str())) return false;
  // Named at once, so that a write failing below leaves a file the caller can find and delete.
  m_path = path;

  m_pContainer->CreateStream(kVersionStream);
  m_pContainer->Write(kVersionText, uint32_t(strlen(kVersionText)));
  m_pContainer->CloseStream();

  // Zeroed first because all 260 bytes are written, so zeros follow the text in the stream.
  memset(m_szListInfo, 0, sizeof m_szListInfo);
  strcpy(m_szListInfo, dataPath);
  m_pContainer->CreateStream(kListInfoStream);
  m_pContainer->Write(m_szListInfo, kListInfoSize);
  m_pContainer->CloseStream();

  for (const char* name : kSubStorages) m_pContainer->AddSubStorage(name);
  // Set last, so an exception above leaves a newly made object reporting that it is not open.
  m_nOpen = 1;
  return true;
}

bool ParameterObject::Open(const char* settingsPath) {
  if (!m_pContainer->Open(settingsPath, false)) return false;
  m_path = settingsPath;
  memset(m_szListInfo, 0, sizeof m_szListInfo);
  if (m_pContainer->OpenStream(kListInfoStream)) {
    m_pContainer->Read(m_szListInfo, kListInfoSize);
    // The stream may hold 260 bytes with no terminator, and GetListInfo hands the buffer out as a
    // C string.
    m_szListInfo[kListInfoSize - 1] = '\0';
    m_pContainer->CloseStream();
  }
  m_nOpen = 1;
  return true;
}

bool ParameterObject::Close() {
  m_nOpen = 0;
  m_pContainer->Close();
  // Follows the container's Close, since an open file can refuse deletion. It also empties
  // m_copyPath, so IsKept answers true again.
  DeleteCopy();
  return true;
}

bool ParameterObject::WriteListInfo() {
  // A file made without "ListInfo" gets one: the text must not be lost.
  if (!m_pContainer->OpenStream(kListInfoStream) && !m_pContainer->CreateStream(kListInfoStream)) return false;
  bool written = m_pContainer->Write(m_szListInfo, kListInfoSize);
  // CloseStream stands first in the condition so that the stream is closed even when the write
  // failed.
  return m_pContainer->CloseStream() && written;
}

bool ParameterObject::SetListInfo(const char* text) {
  // Tested before the buffer is touched, so a refused text leaves the old list info in memory and
  // in the file.
  if (!text || strlen(text) >= size_t(kListInfoSize)) return false;
  memset(m_szListInfo, 0, sizeof m_szListInfo);
  strcpy(m_szListInfo, text);
  return WriteListInfo();
}

bool ParameterObject::IsStorageFile(const char* path) { return m_pContainer->IsStorageFile(path); }

bool ParameterObject::LoadServiceReportOptions() { return m_pOptions->LoadReportStream(); }

bool ParameterObject::SaveServiceReportOptions() { return m_pOptions->SaveReportStream(); }

// Changes only the record in memory until SaveServiceReportOptions writes it. The record is one
// byte long; GetOption zeroes its variable first, so 200 stored here reads back as 200 into an
// int32_t.
bool ParameterObject::SetByteOption(int32_t key, uint8_t value) { return m_pOptions->SetValue(key, value, 1); }
