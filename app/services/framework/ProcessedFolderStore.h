// ProcessedFolderStore: the list the user last worked on, kept in the job store's current-file
// record (section "CURR_FILE"), which the services' file-selection page starts with. Before it
// reads or writes it makes sure a job store can be found and says so when none can. Whatever
// place the search finds, the job store read and written is the one beside the program.
#pragma once

#include <cstddef>
#include <string>

class ProcessedFolderStore {
 public:
  static constexpr const char* kStoreName = "VT_DAT.xml";
  // The two shared folders searched before the program's own.
  static constexpr const char* kAllUsersFolder =
      "C:\\Documents and Settings\\all users\\Application Data\\Quillon Data\\PARCELON\\";
  static constexpr const char* kProgramDataFolder = "C:\\ProgramData\\Quillon Data\\PARCELON\\";

  // True when a store was found and loaded; otherwise the message naming the three places.
  bool Open(const char* entryKey);
  bool FindStoreFile();
  bool CheckStoreFile();
  // The stored current file, read into GetCurrentFile.
  bool ReadCurrentFile(const char* storeName);
  bool SaveFolder(const char* path);
  bool CanSave(bool) { return true; }
  void SetOption(bool) {}
  const char* GetCurrentFile() const { return m_szCurrentFile; }
  const char* GetStorePath() const { return m_strStorePath.c_str(); }

 private:
  bool WriteCurrentFile(const char* path);

  // The whole path, however deep the program's folder lies.
  std::string m_strStorePath;
  char m_szCurrentFile[260] = {};
};

// Records the list as the single processed file; failures end it quietly (beyond the message
// when no job store is found).
void AddSingleProcessedFile(const char* listPath);
