#include "ProcessedFolderStore.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "JobStore.h"
#include "afxwin.h"

namespace {

bool fileExists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The folder of the job store beside the program, with its separator.
std::string programFolder() {
  std::string store = JobStore::GetStorePath();
  size_t slash = store.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : store.substr(0, slash + 1);
}

}  // namespace

bool ProcessedFolderStore::Open(const char*) {
  if (programFolder().empty()) return false;
  return CheckStoreFile();
}

bool ProcessedFolderStore::FindStoreFile() {
  const std::string places[] = {std::string(kAllUsersFolder) + kStoreName, std::string(kProgramDataFolder) + kStoreName,
                                programFolder() + kStoreName};
  for (const std::string& place : places) {
    if (!fileExists(place)) continue;
    m_strStorePath = place;
    return true;
  }
  return false;
}

bool ProcessedFolderStore::CheckStoreFile() {
  if (FindStoreFile()) {
    JobStore store;
    if (store.Open(m_strStorePath.c_str())) return true;
  }
  char text[1200];
  std::snprintf(
      text, sizeof text,
      "%s could NOT be found in the following location \n-  %s \n-  %s \n-  %s\n\nDefault settings cannot be saved",
      kStoreName, kAllUsersFolder, kProgramDataFolder, programFolder().c_str());
  AfxMessageBox(text, MB_OK);
  return false;
}

bool ProcessedFolderStore::ReadCurrentFile(const char* storeName) {
  m_szCurrentFile[0] = 0;
  JobStore store;
  if (!store.Open(storeName)) return false;
  store.ReadCurrentFile();
  std::snprintf(m_szCurrentFile, sizeof m_szCurrentFile, "%.*s",
                static_cast<int>(sizeof store.CurrentFileBuffer().FILENAME), store.CurrentFileBuffer().FILENAME);
  return true;
}

bool ProcessedFolderStore::SaveFolder(const char* path) { return WriteCurrentFile(path); }

bool ProcessedFolderStore::WriteCurrentFile(const char* path) {
  JobStore store;
  if (!store.Open(m_strStorePath.c_str())) return false;
  CurrentFileRecord& record = store.CurrentFileBuffer();
  std::memset(&record, 0, sizeof record);
  record.NO_FILE = 0;
  std::snprintf(record.FILENAME, sizeof record.FILENAME, "%s", path ? path : "");
  return store.SaveSection(JobStore::kCurrentFile) != FALSE;
}

void AddSingleProcessedFile(const char* listPath) {
  ProcessedFolderStore store;
  if (!store.Open("SingleFile")) return;
  store.CanSave(true);
  store.SaveFolder(listPath);
  store.SetOption(false);
}
