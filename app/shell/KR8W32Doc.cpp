#include "KR8W32Doc.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "AbortMsgBox.h"
#include "FieldListReader.h"
#include "FileErrorText.h"
#include "FileObject.h"
#include "MainDBFFormat.h"
#include "MainFieldList.h"
#include "MainFrm.h"
#include "MsgBoxObj.h"
#include "OdbcListObj.h"
#include "OptionStore.h"
#include "ParameterObject.h"
#include "ProcessedFolderStore.h"
#include "RecordFilter.h"
#include "SameFile.h"
#include "StorageException.h"
#include "TextCSVtoDBF.h"
#include "TextKit.h"
#include "vt32_shell.h"

IMPLEMENT_DYNCREATE(CKR8W32Doc, CDocument)

const ListCommandRule kListCommandRules[] = {
    {ID_LIST_MODIFY, true, false},         {ID_LIST_IMPORT, true, false},
    {ID_LIST_EXPORT, true, false},         {ID_LIST_DELETE, true, false},
    {ID_LIST_RECALL, true, false},         {ID_LIST_PACK, true, false},
    {ID_LIST_BROWSE, false, false},        {ID_LIST_FILTER, false, false},
    {ID_PROCESS_COA, false, false},        {ID_PROCESS_PHONE, false, false},
    {ID_PROCESS_CORRECTION, false, false}, {ID_PROCESS_RESIDENTIAL, false, false},
    {ID_PROCESS_BUSINESS, false, false},   {ID_PROCESS_CONSUMER, false, false},
    {ID_PROCESS_DUPLICATE, false, false},  {ID_PROCESS_AREA_CODE, false, false},
    {ID_PROCESS_UPDATE_LIST, false, true}, {ID_RESULTS_COA, false, false},
    {ID_RESULTS_PHONE, false, false},      {ID_RESULTS_CORRECTION, false, false},
    {ID_RESULTS_RESIDENTIAL, false, false}, {ID_RESULTS_BUSINESS, false, false},
    {ID_RESULTS_CONSUMER, false, false},   {ID_RESULTS_DUPLICATE, false, false},
    {ID_RESULTS_AREA_CODE, false, false},
};
const int kListCommandRuleCount = sizeof(kListCommandRules) / sizeof(kListCommandRules[0]);

const UINT CKR8W32Doc::kResultCommands[8] = {ID_RESULTS_COA,         ID_RESULTS_PHONE,    ID_RESULTS_CORRECTION,
                                             ID_RESULTS_RESIDENTIAL, ID_RESULTS_BUSINESS, ID_RESULTS_CONSUMER,
                                             ID_RESULTS_DUPLICATE,   ID_RESULTS_AREA_CODE};
const int32_t CKR8W32Doc::kResultKeys[8] = {0, 5, 9, 12, 13, 14, 17, 21};

namespace {

const char kCaption[] = "Message";

// The extension of a path's last component, with its dot ("" when none).
std::string extensionOf(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return path.substr(dot);
}

std::string withExtension(const std::string& path, const char* extension) {
  std::string ext = extensionOf(path);
  return path.substr(0, path.size() - ext.size()) + extension;
}

std::string upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string folderOf(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string baseNameOf(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return name.substr(0, name.size() - extensionOf(name).size());
}

bool fileExists(const std::string& path) { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// An empty settings file holds nothing: one left by a run that died as it made it (or by an
// older layer that named the file before writing it) is made again, not refused.
bool settingsFileExists(const std::string& path) {
  HANDLE file = ::CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return fileExists(path);
  LARGE_INTEGER size{};
  bool known = ::GetFileSizeEx(file, &size) != FALSE;
  ::CloseHandle(file);
  return !known || size.QuadPart > 0;
}

// Two names of the data file: one file on disk (device and inode), else the same text.
bool sameDataFile(const char* first, const char* second) {
  if (fileExists(first) && fileExists(second)) return IsSameFile(first, second);
  return std::strcmp(first, second) == 0;
}

void report(const std::string& text) { ShowAbortMsg(text.c_str(), kCaption); }

// A settings-file failure as the user reads it: what happened and what to do, with the
// storage's own text and code kept after it for support.
std::string folderNameOf(const std::string& path) {
  std::string folder = folderOf(path);
  if (folder.size() > 1) folder.pop_back();
  return folder;
}

void reportStorageFault(const StorageException& e, const std::string& settingsPath) {
  std::string folder = folderNameOf(settingsPath);
  std::string advice = StorageErrorText(e.m_sc, folder);
  report(advice.empty() ? std::string(e.what()) : advice + "\n(" + e.what() + ")");
}

}  // namespace

BEGIN_MESSAGE_MAP(CKR8W32Doc, CDocument)
  ON_UPDATE_COMMAND_UI_RANGE(ID_LIST_MODIFY, ID_LIST_BROWSE, OnUpdateListCommand)
  ON_UPDATE_COMMAND_UI(ID_LIST_FILTER, OnUpdateListCommand)
  ON_UPDATE_COMMAND_UI_RANGE(ID_PROCESS_COA, ID_PROCESS_UPDATE_LIST, OnUpdateListCommand)
  ON_UPDATE_COMMAND_UI_RANGE(ID_PROCESS_DUPLICATE, ID_RESULTS_AREA_CODE, OnUpdateListCommand)
END_MESSAGE_MAP()

CKR8W32Doc::CKR8W32Doc() : m_pFieldList(std::make_unique<MainFieldList>()) { m_pFieldList->Fill(); }

CKR8W32Doc::~CKR8W32Doc() {
  m_pProbe.reset();
  if (m_pFileObject && (m_pFileObject->IsFileOpen() || m_pFileObject->IsTableOpen())) {
    try {
      m_pFileObject->Close();
    } catch (const StorageException&) {
    }
  }
  m_pFileObject.reset();
  CloseSettings(false);
  m_pFilter.reset();
  m_pFieldList.reset();
}

int CKR8W32Doc::FlagIndex(UINT id) const {
  for (int i = 0; i < kListCommandRuleCount; ++i)
    if (kListCommandRules[i].id == id) return i;
  return -1;
}

void CKR8W32Doc::OnUpdateListCommand(CCmdUI* ui) { ui->Enable(IsCommandEnabled(ui->m_nID)); }

void CKR8W32Doc::EnableCommand(UINT id) {
  int i = FlagIndex(id);
  if (i >= 0) m_flags[i] = 1;
}

void CKR8W32Doc::DisableCommand(UINT id) {
  int i = FlagIndex(id);
  if (i >= 0) m_flags[i] = 0;
}

bool CKR8W32Doc::IsCommandEnabled(UINT id) const {
  int i = FlagIndex(id);
  return i >= 0 && m_flags[i] != 0;
}

void CKR8W32Doc::EnableListCommands() {
  bool dbase = m_pFileObject && m_pFileObject->GetFileClass() == FileObject::kDbaseClass;
  for (int i = 0; i < kListCommandRuleCount; ++i) {
    const ListCommandRule& rule = kListCommandRules[i];
    m_flags[i] = 1;
    if (rule.notForUpdateArchive && m_bUpdateArchive) m_flags[i] = 0;
    if (rule.dbaseOnly && m_pFileObject && !dbase) m_flags[i] = 0;
  }
}

void CKR8W32Doc::DisableListCommands() {
  if (!m_pFileObject) return;
  for (int i = 0; i < kListCommandRuleCount; ++i) m_flags[i] = 0;
}

void CKR8W32Doc::ResetListStatus() {
  std::memset(m_statusA, 0, sizeof m_statusA);
  std::memset(m_statusB, 0, sizeof m_statusB);
}

CString CKR8W32Doc::GetListPath() const { return m_pParameters ? CString(m_pParameters->GetPath()) : CString(""); }

CString CKR8W32Doc::GetListName() {
  if (m_pParameters) m_strListName = baseNameOf(m_pParameters->GetPath()).c_str();
  return m_strListName;
}

void CKR8W32Doc::SetListTitle(LPCSTR prefix, bool appendName) {
  CString title = prefix ? prefix : "";
  if (appendName) title += GetListName();
  SetTitle(title);
}

void CKR8W32Doc::SetTitle(LPCSTR title) {
  long count = m_pFileObject ? static_cast<long>(m_pFileObject->GetRecordCount()) : 0;
  char countText[40];
  std::snprintf(countText, sizeof countText, count > 1 ? " (%ld records)" : " (%ld record)", count);
  std::string text = title ? title : "";
  if (text.size() < 3) {
    text += countText;
  } else {
    if (text[text.size() - 4] == '.') text = static_cast<const char*>(GetListName());
    const char* shortened = CMainFrame::ShortenText(text.c_str(), 60);
    text = std::string(shortened ? shortened : "") + countText;
  }
  CDocument::SetTitle(text.c_str());
}

void CKR8W32Doc::StoreListFlags() {
  if (!m_pFileObject || !m_pParameters || !m_pParameters->IsOpen()) return;
  try {
    m_pParameters->LoadServiceReportOptions();
    for (int i = 0; i < 8; ++i) m_pParameters->SetByteOption(kResultKeys[i], m_statusB[i]);
    m_pParameters->SetByteOption(kWalkSequenceKey, m_bWalkSequence);
    m_pParameters->SaveServiceReportOptions();
  } catch (const StorageException& e) {
    reportStorageFault(e, m_pParameters->GetPath());
  }
}

void CKR8W32Doc::LoadListStatus() {
  m_pParameters->LoadServiceReportOptions();
  for (int i = 0; i < 8; ++i) m_pParameters->GetOption<uint8_t>(kResultKeys[i], m_statusB[i], 0);
  m_pParameters->GetOption<uint8_t>(kWalkSequenceKey, m_bWalkSequence, 0);
  m_pParameters->SaveServiceReportOptions();
}

bool CKR8W32Doc::OfferCsvConversion(std::string& openPath, std::string& dataPath) {
  const char question[] =
      "\n\nYou must convert your CSV to DBF in order for Vantrel to process it.\nWould you like to convert to DBF now?";
  if (ShowMsgBox(question, 4, kCaption) != 1) {
    m_pProbe->Close();
    return false;
  }
  TextCSVtoDBF conversion(AfxGetMainWnd());
  char target[260] = {};
  bool chosen = conversion.PrepareTarget(m_pProbe.get(), target, sizeof target);
  m_pProbe->Close();
  if (!chosen || conversion.DoModal() != IDOK) return false;
  openPath = dataPath = target;
  AddSingleProcessedFile(target);
  return true;
}

bool CKR8W32Doc::ChooseTable(std::string& table) {
  table = m_pFileObject->GetTableName(true);
  if (m_pFileObject->GetTableName(false).empty()) return true;
  OdbcListObj chooser(m_pFileObject.get(), AfxGetMainWnd());
  if (chooser.DoModal() != IDOK) return false;
  table = chooser.GetSelectedTable();
  return true;
}

void CKR8W32Doc::ApplyStoredFieldMapping() {
  FieldListReader reader(*m_pFileObject);
  if (!reader.Load()) reader.ReportBadFormat(reader.GetErrorCode());
}

bool CKR8W32Doc::ShouldAutoFormat() {
  OptionStore options;
  if (options.GetAutoFormat() == 0) return false;
  int32_t kind = m_pFileObject->GetFileClass();
  if (kind != FileObject::kDbaseClass && kind != FileObject::kAdoClass) return false;
  return !m_pFileObject->AnyFieldMapped();
}

void CKR8W32Doc::AutoFormat() {
  m_bAutoFormatted = 1;
  MainDBFFormat editor(*m_pFileObject);
  editor.AutoMatch(0);
  editor.Apply();
}

void CKR8W32Doc::CloseSettings(bool deleteFile) {
  if (!m_pParameters) return;
  std::string path = m_pParameters->GetPath();
  try {
    if (m_pParameters->IsOpen()) m_pParameters->Close();
  } catch (const StorageException&) {
  }
  m_pParameters.reset();
  if (deleteFile && !path.empty()) ::DeleteFileA(path.c_str());
}

bool CKR8W32Doc::FindAssociatedList(const char* archivePath, std::string& listPath) {
  std::string profile = ProgramProfilePath();
  if (profile.empty()) return false;
  std::string base = baseNameOf(archivePath);
  auto lookUp = [&](const std::string& key) {
    char value[261] = {};
    ::GetPrivateProfileStringA("Associated Files Section", key.c_str(), "", value, sizeof value, profile.c_str());
    textkit::TrimSpaces(value);
    return std::string(value);
  };
  std::string value = lookUp(base);
  if (value.empty() && base.size() > 5) value = lookUp(base.substr(base.size() - 5));
  if (value.empty()) return false;
  listPath = withExtension(value, ".RQ7");
  return true;
}

bool CKR8W32Doc::FileIsUnreadable(const char* path) {
  HANDLE file = ::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    ::CloseHandle(file);
    return false;
  }
  if (::GetLastError() == ERROR_SHARING_VIOLATION)
    report("File could not be opened.\nMake sure file is currently\nnot used by any application.");
  else
    report(std::string(path) + " does not exist\nPlease make sure the file has not been deleted");
  return true;
}

namespace {

// Whether a settings-file failure means that the list's folder, or its settings file, may not
// be written.
bool settingsUnwritable(const StorageException& e) {
  const uint32_t code = static_cast<uint32_t>(e.m_sc);
  const DWORD error = code & 0xFFFFu;
  return (code & 0xFFFF0000u) == 0x80030000u && (error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT);
}

}  // namespace

bool CKR8W32Doc::OpenSettingsFile(std::string& openPath, const std::string& dataPath, bool& created) {
  try {
    return OpenKeptSettings(openPath, dataPath, created);
  } catch (const StorageException& e) {
    if (!settingsUnwritable(e)) throw;
    // What the failed attempt left is dropped; the list's own files are not touched.
    CloseSettings(false);
    created = false;
    openPath = withExtension(openPath, ".RQ7");
    m_pParameters = std::make_unique<ParameterObject>();
    if (!m_pParameters->OpenUnkept(dataPath.c_str())) {
      reportStorageFault(e, openPath);
      return false;
    }
    if (!fileExists(openPath)) m_bFirstOpen = 1;
    report("The folder " + folderNameOf(openPath) +
           " is read-only: the list opens read-only and its settings are not kept.\n(" + e.what() + ")");
    return true;
  }
}

bool CKR8W32Doc::OpenKeptSettings(std::string& openPath, const std::string& dataPath, bool& created) {
  auto notValid = [&](const std::string& path) {
    report(path + " is not a valid Vantrel format file");
    return false;
  };
  m_pParameters = std::make_unique<ParameterObject>();
  if (upper(extensionOf(openPath)) == ".RQ7") {
    if (!m_pParameters->IsStorageFile(openPath.c_str())) return notValid(openPath);
    return m_pParameters->Open(openPath.c_str());
  }
  openPath = withExtension(openPath, ".RQ7");
  if (!settingsFileExists(openPath)) {
    // Marked before the write, so that a file left half written by a failure goes with it.
    created = true;
    if (!m_pParameters->Create(dataPath.c_str())) return false;
    m_bFirstOpen = 1;
    return true;
  }
  if (!m_pParameters->IsStorageFile(openPath.c_str())) return notValid(openPath);
  if (FileIsUnreadable(openPath.c_str())) return false;
  if (!m_pParameters->Open(openPath.c_str())) return false;
  std::string stored = m_pParameters->GetListInfo();
  if (sameDataFile(stored.c_str(), dataPath.c_str())) return true;
  m_pParameters->Close();
  std::string question = "This Vantrel format file associates to " + stored + "\nDo you want to overwrite this format file?";
  if (ShowMsgBox(question.c_str(), 4, kCaption) != 1) {
    m_pParameters.reset();
    return false;
  }
  ::DeleteFileA(openPath.c_str());
  created = true;
  if (!m_pParameters->Create(dataPath.c_str())) return false;
  m_bFirstOpen = 1;
  return true;
}

BOOL CKR8W32Doc::OnOpenDocument(LPCSTR path) {
  m_szUpdateArchive[0] = 0;
  std::string openPath = path ? path : "";
  std::string dataPath = openPath;
  bool created = false;
  try {
    return OpenList(openPath, dataPath, created) ? TRUE : FALSE;
  } catch (const StorageException& e) {
    reportStorageFault(e, openPath);
    m_pFileObject.reset();
    CloseSettings(created);
    return FALSE;
  }
}

bool CKR8W32Doc::OpenList(const std::string& path, std::string dataPath, bool& created) {
  std::string openPath = path;
  std::string extension = upper(extensionOf(openPath));
  // An update archive opens the list it belongs to.
  if (extension == ".QEV") {
    std::string listPath;
    if (!FindAssociatedList(openPath.c_str(), listPath)) {
      AfxMessageBox("Can't find original file", MB_OK);
      return false;
    }
    m_bUpdateArchive = 1;
    std::snprintf(m_szUpdateArchive, sizeof m_szUpdateArchive, "%s", openPath.c_str());
    openPath = dataPath = listPath;
    extension = ".RQ7";
  }
  // The file must be readable; a delimited text file opens as the dBase table made of it.
  // A run that died while it replaced the list's files may have left it under another name.
  if (extension != ".RQ7") FileObject::EndInterruptedRun(openPath.c_str());
  if (FileIsUnreadable(openPath.c_str())) return false;
  // The settings file, and the lock on it that keeps a second program out, belong to the list's
  // real file: a list reached through a link is the file the link leads to.
  if (extension != ".RQ7") {
    openPath = dataPath = FinalPathOf(openPath);
    extension = upper(extensionOf(openPath));
  }
  m_pProbe = std::make_unique<FileObject>();
  if (extension != ".RQ7" && m_pProbe->Open(openPath.c_str())) {
    // Any text file reads as fixed-length without settings, so a comma-delimited list is known
    // by its kind or by its extension.
    if (m_pProbe->GetFileClass() == FileObject::kDelimitedClass || extension == ".CSV") {
      if (!OfferCsvConversion(openPath, dataPath)) {
        m_pProbe.reset();
        return false;
      }
    } else {
      m_pProbe->Close();
    }
  }
  m_pProbe.reset();
  // The settings file, and the data file beside it.
  if (!OpenSettingsFile(openPath, dataPath, created)) {
    CloseSettings(created);
    return false;
  }
  std::string stored = m_pParameters->GetListInfo();
  std::string listInfo = folderOf(m_pParameters->GetPath()) + baseNameOf(m_pParameters->GetPath()) + extensionOf(stored);
  // Written only when the list's place changed: the settings file is not rewritten at each open.
  if (listInfo != stored) m_pParameters->SetListInfo(listInfo.c_str());
  // The data file the settings name must exist and be readable; a run that died while it
  // replaced the list's files is ended first.
  FileObject::EndInterruptedRun(listInfo.c_str());
  if (!fileExists(listInfo)) {
    report(listInfo + " does not exist\nPlease make sure the file has not been deleted");
    CloseSettings(created);
    return false;
  }
  if (FileIsUnreadable(listInfo.c_str())) {
    CloseSettings(false);
    return false;
  }
  // The list itself, through its record filter; a workbook or database asks for its table.
  m_pFilter = std::make_unique<RecordFilter>();
  m_pFileObject = std::make_unique<FileObject>(m_pParameters.get(), m_pFilter.get());
  bool opened = m_pFileObject->Open(listInfo.c_str());
  if (opened && m_pFileObject->GetFileClass() == FileObject::kAdoClass) {
    std::string table;
    if (!ChooseTable(table)) {
      m_pFileObject.reset();
      CloseSettings(created);
      return false;
    }
    opened = !table.empty() && m_pFileObject->OpenTable(table);
  }
  if (!opened) {
    m_pFileObject.reset();
    report("Could not open " + listInfo + "\nPlease make sure the file has not been deleted, is not in use by\n" +
           "another application, and the read only attribute has not been set.");
    CloseSettings(created);
    return false;
  }
  // A memo written to a list whose memo file is gone would start a new memo file under the
  // records' old block numbers: such a list opens to be read only, and says so.
  std::string missingMemo = m_pFileObject->GetMissingMemoFile();
  if (!missingMemo.empty())
    report("Memo file not found: " + missingMemo + "\nThe list is opened read-only: its memo fields read as empty.");
  // The stored service status, read afresh when the list changed since its last open.
  if (m_pFileObject->IsListChanged()) ResetListStatus();
  m_pFileObject->ReadRecord(0);
  m_pFileObject->Reset();
  LoadListStatus();
  // The list's field mapping: the stored one, else matched by name when asked to.
  m_pFileObject->SetFieldList(m_pFieldList.get());
  ApplyStoredFieldMapping();
  if (ShouldAutoFormat()) AutoFormat();
  // The main window shows once a list is open.
  if (CWnd* main = AfxGetMainWnd()) main->ShowWindow(SW_SHOWNORMAL);
  return true;
}
