// JobPackager: turns a service order's files into the enciphered job package sent to the
// service bureau, and unpacks the update archive that comes back.
//
// The package holds exactly two items: the job table and the order instruction, the latter
// straight from the job's memory with the full payment line (the order file beside the table
// has it masked). The archive is written under a temporary name of the process's own, readable
// by the user alone, every item is read back and its CRC checked, and only then is it renamed
// to the package path (never over a file or link there) and are the two job files deleted; any
// failure leaves both files and no package, and the temporary files of a packaging that was
// killed go with the next one. Other files beside the table (an
// older archive, a user's text file of the same name) are neither packed nor touched. After
// the bureau confirmed the upload the package itself is removed, since it holds the card
// number.
//
// Unpacking extracts only items stored under a bare name that carries the archive's job
// number, never over the list's own files (table, memo, settings file) or the archive, and only
// once for a name the archive holds twice, through the zip layer's traversal and temporary-file
// rules; items left out are all named in the error.
#pragma once

#include <cstdint>
#include <string>

class FileObject;
class ServicesBase;
class Serv_Proc_Waiting;

class JobPackager {
 public:
  static constexpr size_t kTextSize = 260;

  JobPackager(FileObject* list, ServicesBase* job);
  ~JobPackager();
  JobPackager(const JobPackager&) = delete;
  JobPackager& operator=(const JobPackager&) = delete;

  // Has the job write its order instruction, then packs the job files; false with the error
  // text set.
  bool PackageJob();
  bool ZipJobFiles();
  // Copies text into out, in double quotes when it holds a blank.
  static void QuoteIfBlank(const char* text, char* out, size_t size);
  bool ZipFiles(const char* displayName, const char* password);
  void ZipProgressWindow(int16_t mode, const char* name);
  void CloseZipProgressWindow();
  // Builds the error text of a code and closes the wait window; always false.
  bool ErrorText(int code, const char* name);

  bool UnzipUpdate(const char* archivePath) { return UnzipUpdateFile(archivePath); }
  bool UnzipUpdateFile(const char* archivePath);
  void BuildUpdatePassword(const char* archivePath, char* out, size_t size);
  // True when the list's folder has room for twice the list's records, or its free space
  // cannot be told.
  bool HasSpaceForUpdate();
  // Deletes the package once the bureau confirmed its upload; false when it is still there.
  bool RemoveUploadedPackage();

  const char* GetErrorText() const { return m_sErrorText.c_str(); }
  const char* GetUpdateTablePath() const { return m_szUpdateTablePath; }
  const char* GetArchivePath() const { return m_szArchivePath; }
  const char* GetWorkingPath() const { return m_szWorkingPath; }
  const char* GetWaitText() const { return m_szWaitText; }

  // Error codes beyond those of the archive interface's callers: an item that could not be
  // added or read back, and items of an update archive that were left out.
  static constexpr int kPackageIncomplete = 5;
  static constexpr int kItemsLeftOut = 9;

 private:
  static std::string CreatePackageTemporary(const std::string& packagePath);
  bool WritePackage(const std::string& temporaryPath, const char* password);
  bool VerifyPackage(const std::string& temporaryPath, const char* password);
  bool MayExtract(const std::string& itemName, const std::string& jobNumber) const;

  FileObject* m_pList;
  ServicesBase* m_pJob;
  Serv_Proc_Waiting* m_pWaitWindow = nullptr;
  uint8_t m_bWaitShown = 0;
  char m_szWaitText[kTextSize] = {};
  char m_szWorkingPath[kTextSize] = {};
  char m_szArchivePath[kTextSize] = {};
  char m_szUpdateTablePath[kTextSize] = {};
  std::string m_sErrorText;  // as long as the names of the items left out make it
  std::string m_sLeftOut;  // the items an unpacking left out, for the error text
};
