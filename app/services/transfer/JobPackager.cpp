// JobPackager: the job package's two items, the wait window while it is written, and the
// update archive's extraction.
#include "JobPackager.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "ArchiveReader.h"
#include "ArchiveResultCode.h"
#include "ArchiveWriter.h"
#include "FileObject.h"
#include "PackagePasswords.h"
#include "Serv_Proc_Waiting.h"
#include "ServicesBase.h"
#include "UtilityObject.h"
#include "file_atomic.h"
#include "windows.h"
#include "winpath.h"

namespace {

constexpr size_t kLongestNamedArchivePath = 70;
constexpr const char* kTemporaryInfix = ".tmp.";
const char kNoProcessingForm[] = "Can't create processing form";

struct PathParts {
  char drive[_MAX_DRIVE] = {};
  char dir[_MAX_DIR] = {};
  char name[_MAX_FNAME] = {};
  char ext[_MAX_EXT] = {};
  explicit PathParts(const char* path) { _splitpath(path ? path : "", drive, dir, name, ext); }
  std::string folder() const { return std::string(drive) + dir; }
  std::string fileName() const { return std::string(name) + ext; }
};

const char* const kErrorFormats[] = {
    nullptr, nullptr, "%s cannot be closed!", "%s cannot be opened!", "%s is empty!  Please check.",
    "%s cannot be written whole: the job files are kept.", "NO dbf can be found in %s",
    "NO file will be zipped up to %s", "%s can't be created",
    "%s holds items that were not unpacked:",
};

bool sameNameIgnoringCase(const std::string& a, const std::string& b) {
  return win32::compareNoCase1252(a.c_str(), b.c_str()) == 0;
}

bool containsIgnoringCase(const std::string& text, const std::string& part) {
  if (part.empty() || part.size() > text.size()) return false;
  for (size_t at = 0; at + part.size() <= text.size(); ++at)
    if (win32::compareNoCase1252(text.c_str() + at, part.c_str(), part.size()) == 0) return true;
  return false;
}

// The job number an archive's name carries: its last run of digits ("UD0123456789" gives
// "0123456789").
std::string jobNumberOf(const char* name) {
  std::string text = name;
  size_t end = text.find_last_of("0123456789");
  if (end == std::string::npos) return std::string();
  size_t start = end;
  while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') --start;
  return text.substr(start, end - start + 1);
}

void wipe(char* text, size_t size) {
  volatile char* p = text;
  for (size_t i = 0; i < size; ++i) p[i] = 0;
}

}  // namespace

JobPackager::JobPackager(FileObject* list, ServicesBase* job) : m_pList(list), m_pJob(job) {}

JobPackager::~JobPackager() { CloseZipProgressWindow(); }

void JobPackager::QuoteIfBlank(const char* text, char* out, size_t size) {
  if (!out || size == 0) return;
  snprintf(out, size, strchr(text ? text : "", ' ') ? "\"%s\"" : "%s", text ? text : "");
}

bool JobPackager::ErrorText(int code, const char* name) {
  const char* format = code >= 0 && code < int(std::size(kErrorFormats)) ? kErrorFormats[code] : nullptr;
  const std::string text = name ? name : "";
  std::vector<char> formatted(strlen(format ? format : "%s") + text.size() + 1);
  snprintf(formatted.data(), formatted.size(), format ? format : "%s", text.c_str());
  m_sErrorText = formatted.data();
  if (code == kItemsLeftOut) m_sErrorText += m_sLeftOut;
  if (m_bWaitShown) CloseZipProgressWindow();
  return false;
}

bool JobPackager::PackageJob() {
  m_sErrorText.clear();
  // A job table the export could not write whole is never sent.
  if (m_pJob && !m_pJob->IsJobTableWhole()) return ErrorText(kPackageIncomplete, m_pJob->GetJobRecord().DB_FNAME);
  if (!m_pJob || !m_pJob->WriteOrderFile()) {
    m_sErrorText = kNoProcessingForm;
    return false;
  }
  bool packed = ZipJobFiles();
  // The full order exists for this packaging only.
  m_pJob->ClearPackageOrderText();
  return packed;
}

bool JobPackager::ZipJobFiles() {
  JobRecord& job = m_pJob->JobRecordRef();
  std::string password = PackagePasswords::Load().ForPackage(job.JOB_SN, m_pJob->m_nServiceId);
  // Only the file name changes case: the folder is the list's own, as the user's system names it.
  PathParts table(job.DB_FNAME);
  UtilityObject::ToUpper(table.name);
  UtilityObject::ToUpper(table.ext);
  lstrcpynA(job.DB_FNAME, (table.folder() + table.fileName()).c_str(), sizeof job.DB_FNAME);
  UtilityObject::ReplaceFirst(".DBF", ".ZIP", table.ext);
  lstrcpynA(job.ZIP_FNAME, (table.folder() + table.fileName()).c_str(), sizeof job.ZIP_FNAME);
  char displayName[kTextSize + 2];
  QuoteIfBlank(job.ZIP_FNAME, displayName, sizeof displayName);
  bool zipped = ZipFiles(displayName, password.c_str());
  wipe(password.data(), password.size());
  return zipped;
}

bool JobPackager::ZipFiles(const char* displayName, const char* password) {
  const JobRecord& job = m_pJob->GetJobRecord();
  const PathParts table(job.DB_FNAME);
  const std::string packagePath = job.ZIP_FNAME;
  ZipProgressWindow(0, packagePath.size() <= kLongestNamedArchivePath ? displayName : table.fileName().c_str());

  const std::string& order = m_pJob->GetPackageOrderText();
  if (!UtilityObject::FileExists(job.DB_FNAME) || order.empty()) return ErrorText(7, displayName);
  // A file that already answers to the package's name (in any case) was not made by this
  // packaging: it is left as it is, and the job is not packed over it.
  if (UtilityObject::FileExists(packagePath.c_str())) return ErrorText(8, displayName);

  // Written beside the package under a name of its own, so that nothing of an older package
  // or of another file is touched before the new one is whole.
  const std::string temporary = CreatePackageTemporary(packagePath);
  if (temporary.empty()) return ErrorText(8, displayName);
  if (!WritePackage(temporary, password)) {
    DeleteFileA(temporary.c_str());
    return false;  // the error text is set
  }
  if (!VerifyPackage(temporary, password)) {
    DeleteFileA(temporary.c_str());
    return ErrorText(kPackageIncomplete, displayName);
  }
  // Never over a file that took the package's name meanwhile (another packaging of the job).
  if (!MoveFileExA(temporary.c_str(), packagePath.c_str(), 0)) {
    DeleteFileA(temporary.c_str());
    return ErrorText(8, displayName);
  }
  DeleteFileA(job.DB_FNAME);
  DeleteFileA(job.ORD_FNAME);
  CloseZipProgressWindow();
  return true;
}

// "<package>.tmp.<process id>.<n>", created new and readable by the user alone: the package
// holds the card number. Those of packagings that were killed before their rename go first.
std::string JobPackager::CreatePackageTemporary(const std::string& packagePath) {
  static unsigned packagings = 0;
  const std::string hostPackage = win32::hostPathForNewName(packagePath.c_str());
  if (hostPackage.empty()) return std::string();
  win32::removeTemporaryLeftovers(hostPackage, kTemporaryInfix);
  const std::string suffix = kTemporaryInfix + std::to_string(getpid()) + "." + std::to_string(packagings++);
  const int file = open((hostPackage + suffix).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (file < 0) return std::string();
  close(file);
  return packagePath + suffix;
}

bool JobPackager::WritePackage(const std::string& temporaryPath, const char* password) {
  const JobRecord& job = m_pJob->GetJobRecord();
  char displayName[kTextSize + 2];
  QuoteIfBlank(job.ZIP_FNAME, displayName, sizeof displayName);
  ArchiveHandle* archive = ArchiveCreateFile(temporaryPath.c_str(), password);
  if (!archive) return ErrorText(8, displayName);
  const std::string& order = m_pJob->GetPackageOrderText();
  bool added = ArchiveAddFile(archive, PathParts(job.DB_FNAME).fileName().c_str(), job.DB_FNAME) == ArchiveSuccess &&
               ArchiveAddMemory(archive, PathParts(job.ORD_FNAME).fileName().c_str(), order.data(), order.size()) ==
                   ArchiveSuccess;
  uint32_t closed = ArchiveCloseWriter(archive);
  if (!added) return ErrorText(kPackageIncomplete, displayName);
  if (closed != ArchiveSuccess) return ErrorText(2, displayName);
  return true;
}

// Every item read back whole with its CRC checked, and nothing more than the two.
bool JobPackager::VerifyPackage(const std::string& temporaryPath, const char* password) {
  ArchiveHandle* archive = ArchiveOpenFile(temporaryPath.c_str(), password);
  if (!archive) return false;
  ArchiveItem summary{};
  bool whole = ArchiveGetItem(archive, -1, &summary) == ArchiveSuccess && summary.index == 2;
  for (int32_t i = 0; whole && i < summary.index; ++i) whole = ArchiveTestItem(archive, i) == ArchiveSuccess;
  ArchiveCloseReader(archive);
  return whole;
}

bool JobPackager::RemoveUploadedPackage() {
  const char* package = m_pJob ? m_pJob->GetJobRecord().ZIP_FNAME : "";
  if (!*package) return true;
  DeleteFileA(package);
  return !UtilityObject::FileExists(package);
}

void JobPackager::ZipProgressWindow(int16_t mode, const char* name) {
  if (mode != 0) return;
  m_bWaitShown = 1;
  snprintf(m_szWaitText, sizeof m_szWaitText, "Zipping file %s in progress.  Please Wait!", name ? name : "");
  CloseZipProgressWindow();
  m_bWaitShown = 1;
  m_pWaitWindow = new Serv_Proc_Waiting(nullptr);
  if (!m_pWaitWindow->CreateModeless()) {
    delete m_pWaitWindow;
    m_pWaitWindow = nullptr;
    return;
  }
  m_pWaitWindow->SetActiveWindow();
  m_pWaitWindow->SetStatusText(m_szWaitText);
  m_pWaitWindow->ShowWindow(SW_SHOW);
  m_pWaitWindow->CenterWindow();
  m_pWaitWindow->UpdateWindow();
  m_pWaitWindow->HideProgress();
  m_pWaitWindow->StartAnimation();
}

void JobPackager::CloseZipProgressWindow() {
  if (m_pWaitWindow) {
    m_pWaitWindow->StopAnimation();
    delete m_pWaitWindow;  // destroys the window first
  }
  m_pWaitWindow = nullptr;
  m_bWaitShown = 0;
}

void JobPackager::BuildUpdatePassword(const char* archivePath, char* out, size_t size) {
  if (!out || size == 0) return;
  lstrcpynA(out, PackagePasswords::Load().ForUpdate(archivePath).c_str(), int(size));
}

// A bare name that carries the job number and names none of the list's own files (table,
// memo, settings file: all share the list's name) nor the archive being read.
bool JobPackager::MayExtract(const std::string& itemName, const std::string& jobNumber) const {
  if (itemName.empty() || itemName.find_first_of("/\\:") != std::string::npos) return false;
  if (itemName == "." || itemName == "..") return false;
  const PathParts item(itemName.c_str());
  if (!containsIgnoringCase(item.name, jobNumber)) return false;
  if (m_pList && m_pList->GetFileName() && sameNameIgnoringCase(item.name, PathParts(m_pList->GetFileName()).name))
    return false;
  return !sameNameIgnoringCase(itemName, PathParts(m_szArchivePath).fileName());
}

bool JobPackager::UnzipUpdateFile(const char* archivePath) {
  m_sErrorText.clear();
  m_szUpdateTablePath[0] = '\0';
  m_sLeftOut.clear();
  if (!archivePath || !*archivePath) return ErrorText(3, "");
  PathParts archive(archivePath);
  UtilityObject::ToUpper(archive.name);
  UtilityObject::ToUpper(archive.ext);
  const std::string upperPath = archive.folder() + archive.name + archive.ext;
  lstrcpynA(m_szArchivePath, archivePath, sizeof m_szArchivePath);
  // It must exist and be writable: an update archive on a read-only medium is refused.
  HANDLE probe = CreateFileA(upperPath.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
  if (probe == INVALID_HANDLE_VALUE) return ErrorText(3, archivePath);
  CloseHandle(probe);

  char password[32] = {};
  BuildUpdatePassword(archivePath, password, sizeof password);
  ArchiveHandle* reader = ArchiveOpenFile(upperPath.c_str(), password);
  wipe(password, sizeof password);
  if (!reader) return ErrorText(3, archivePath);
  ArchiveItem item{};
  if (ArchiveGetItem(reader, -1, &item) != ArchiveSuccess || item.index < 1) {
    ArchiveCloseReader(reader);
    return ErrorText(4, archivePath);
  }
  const int32_t itemCount = item.index;
  const std::string jobNumber = jobNumberOf(archive.name);
  bool wrongPassword = false;
  // An archive from elsewhere may hold a name twice (in any case): only its first item is
  // unpacked, so that a later one never replaces what was taken (the update table).
  std::vector<std::string> unpacked;
  auto unpackedBefore = [&](const std::string& name) {
    return std::any_of(unpacked.begin(), unpacked.end(), [&](const std::string& n) { return sameNameIgnoringCase(n, name); });
  };
  for (int32_t i = 0; i < itemCount && !wrongPassword; ++i) {
    uint32_t result = ArchiveGetItem(reader, i, &item);
    std::string name = result == ArchiveSuccess ? item.name : "#" + std::to_string(i + 1);
    if (result == ArchiveSuccess && MayExtract(name, jobNumber) && !unpackedBefore(name)) {
      unpacked.push_back(name);
      const std::string target = archive.folder() + name;
      result = ArchiveExtractToFile(reader, i, target.c_str());
      wrongPassword = result == ArchiveWrongPassword;
      if (result == ArchiveSuccess && !m_szUpdateTablePath[0] && sameNameIgnoringCase(PathParts(name.c_str()).ext, ".dbf"))
        lstrcpynA(m_szUpdateTablePath, target.c_str(), sizeof m_szUpdateTablePath);
    } else if (result == ArchiveSuccess) {
      result = ArchiveUnsafeItemName;
    }
    if (result != ArchiveSuccess) m_sLeftOut += " " + name;
  }
  ArchiveCloseReader(reader);
  if (wrongPassword) return ErrorText(3, archivePath);
  if (!m_szUpdateTablePath[0]) return ErrorText(6, archivePath);
  if (!m_sLeftOut.empty()) return ErrorText(kItemsLeftOut, archivePath);
  return true;
}

bool JobPackager::HasSpaceForUpdate() {
  const char* listPath = m_pList ? m_pList->GetFileName() : nullptr;
  if (!listPath) return true;
  std::string folder = PathParts(listPath).folder();
  if (folder.empty()) folder = ".";
  ULARGE_INTEGER available{};
  if (!GetDiskFreeSpaceExA(folder.c_str(), &available, nullptr, nullptr)) return true;
  const uint64_t needed = 2 * uint64_t(uint32_t(m_pList->GetRecordLength())) * uint64_t(uint32_t(m_pList->GetRecordCount()));
  return available.QuadPart >= needed;
}
