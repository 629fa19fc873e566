#include "AddFieldsProcess.h"

#include <sys/stat.h>

#include <climits>
#include <utility>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FieldDescriptor.h"
#include "FieldList.h"
#include "FieldListWriter.h"
#include "FileObject.h"
#include "ListSwapJournal.h"
#include "PathFunctions.h"
#include "SameFile.h"
#include "ServiceFieldNames.h"
#include "ServicesBase.h"
#include "ServicesStore.h"
#include "UtilityObject.h"
#include "afxwin.h"
#include "crt.h"
#include "stringapi.h"
#include "winpath.h"
#include "xBaseObject.h"

namespace {

constexpr int32_t kUnroundedSubtype = 17;  // created as subtype 1, its fields without decimals
constexpr int32_t kCreatedForUnrounded = 1;
constexpr const char* kStatusText = "Processing ...";
constexpr const char kRunName[] = "adding of fields";
constexpr const char* kCopyExtension = ".TMP";
constexpr const char* kBackupExtension = ".BAK";
constexpr const char* kBackupMemoExtension = ".TBK";
// A list with memo fields has its copy under a stem of its own: a table's memo file is named
// after its stem, and "<list>.TMP" would create its memo file over the list's.
constexpr const char* kMemoCopySuffix = "~ADD";
constexpr const char* kEarlierBackupSuffix = "~OLD";
const char* const kMemoExtensions[] = {".DBT", ".FPT"};
constexpr const char* kCopyNameInTheWay =
    "In the way of the list's copy, beside the list: %s. Such a file may belong to another run on this "
    "list or be left from one that was stopped: move or delete it, then try again.";

// Only the file-name part changes case; the folders stay as they are written.
std::string UppercaseFileName(const std::string& path) {
  size_t separator = path.find_last_of("\\/");
  size_t start = separator == std::string::npos ? 0 : separator + 1;
  std::string result = path;
  for (size_t i = start; i < result.size(); ++i)
    if (result[i] >= 'a' && result[i] <= 'z') result[i] = char(result[i] - 'a' + 'A');
  return result;
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

AddFieldsProcess::AddFieldsProcess(CWnd* view, FileObject* list, ServicesBase* job)
    : m_pView(view), m_pList(list), m_pJob(job) {
  if (m_pList) m_pList->Reset();
}

AddFieldsProcess::~AddFieldsProcess() {
  if (m_state == State::Copying || m_state == State::Done) DeleteTempFile();
}

void AddFieldsProcess::CreateProgressWindow() {
  m_nIndex = 0;
  m_nFieldCount = 0;
  m_nRecordCount = m_pList ? m_pList->GetRecordCount() : 0;
  m_nProgressStep = m_nRecordCount / 100;
  ServicesStore store(m_pList);
  store.LoadDialogInfo();
  m_Layout = store.GetDialogInfo();
  m_window.Create(m_pView, m_Layout, "Appending Updated Field(s) to current list", m_nRecordCount, "0");
}

bool AddFieldsProcess::HasMemoFields() {
  if (!dynamic_cast<xBaseObject*>(m_pList->GetFormat())) return false;
  for (int16_t k = 0; k < m_pList->GetFieldCount(); ++k)
    if (m_pList->GetFieldType(k) == 'M') return true;
  return false;
}

bool AddFieldsProcess::Start() {
  m_szMessage[0] = '\0';
  m_szNewFile[0] = '\0';  // nothing of this run to remove until its copy's name is claimed
  if (!m_pList || !m_pJob || !m_pList->IsFileOpen()) return false;
  const int16_t toAdd = std::max<int16_t>(m_pJob->GetFieldsToAddCount(), 0);
  bool exists = false;
  for (int16_t i = 0; i < toAdd; ++i) {
    const char* name = ServiceFieldNames::GetFieldName(m_pJob->GetFieldToAdd(i).serviceFieldId);
    for (int16_t k = 0; k < m_pList->GetFieldCount(); ++k) {
      if (_stricmp(m_pList->GetFieldName(k), name) != 0) continue;
      exists = true;
      std::string line = std::string("-  ") + name + "\n";
      if (strlen(m_szMessage) + line.size() < sizeof m_szMessage) strcat(m_szMessage, line.c_str());
      break;
    }
  }
  if (exists) return false;

  const int16_t listFields = m_pList->GetFieldCount();
  m_nFieldCount = int16_t(listFields + toAdd);
  const int32_t subtype = m_pList->GetFileSubtype();
  std::vector<FieldDescriptor> fields(size_t(m_nFieldCount) + 1);
  for (int16_t k = 0; k < listFields; ++k) {
    FieldDescriptor& field = fields[size_t(k)];
    lstrcpynA(field.name, m_pList->GetFieldName(k), int(sizeof field.name));
    field.type = m_pList->GetFieldType(k);
    field.length = m_pList->GetFieldLength(k);
    if (subtype != kUnroundedSubtype) field.decimals = m_pList->GetFieldDecimals(k);
  }
  for (int16_t i = 0; i < toAdd; ++i) {
    const int32_t id = m_pJob->GetFieldToAdd(i).serviceFieldId;
    FieldDescriptor& field = fields[size_t(listFields + i)];
    lstrcpynA(field.name, ServiceFieldNames::GetFieldName(id), int(sizeof field.name));
    field.type = 'C';
    field.length = m_pList->GetListFieldMaxLength(id);
  }

  m_bMemoFields = HasMemoFields();
  std::string stem, extension;
  SplitExtension(m_pList->GetFileName(), stem, extension);
  std::string newPath = stem + (m_bMemoFields ? kMemoCopySuffix : "") + kCopyExtension;
  m_backupPath = UppercaseFileName(stem) + kBackupExtension;
  if (newPath.size() >= sizeof m_szNewFile || m_backupPath.size() >= sizeof m_szNewFile) return false;
  if (!ClaimCopyName(newPath)) return false;
  if (!NoteCopyNames(newPath)) {
    DeleteFileA(newPath.c_str());
    return false;
  }
  lstrcpynA(m_szNewFile, newPath.c_str(), int(sizeof m_szNewFile));

  m_pNewFile = std::make_unique<FileObject>();
  if (!m_pNewFile->Create(m_szNewFile, fields.data(), m_nFieldCount,
                          (subtype == kUnroundedSubtype ? kCreatedForUnrounded : subtype) | kReplaceClaimedName) ||
      (!m_pNewFile->IsFileOpen() && !m_pNewFile->Open(m_szNewFile))) {
    m_pNewFile.reset();
    DeleteFileA(m_szNewFile);
    // A memo file made before the table failed is the copy's own (its stem is the copy's).
    std::string copyStem, copyExtension;
    SplitExtension(m_szNewFile, copyStem, copyExtension);
    if (m_bMemoFields)
      for (const char* memo : kMemoExtensions) DeleteFileA((copyStem + memo).c_str());
    m_szNewFile[0] = '\0';
    return false;
  }
  m_memoExtension.clear();
  if (m_bMemoFields) {
    std::string copyStem, copyExtension;
    SplitExtension(m_szNewFile, copyStem, copyExtension);
    for (const char* memo : kMemoExtensions)
      if (Exists(copyStem + memo)) m_memoExtension = memo;
  }
  m_nIndex = 0;
  m_state = State::Copying;
  return true;
}

// The copy's name is taken by creating it exclusively, so that a file already there (a user's
// own, a link, the copy of a run on this list still going or of one that was stopped) is never
// written over or removed: the run is refused and the file named. A list with memo fields also
// needs its copy's memo names free, as creating the copy writes its memo file.
bool AddFieldsProcess::ClaimCopyName(const std::string& copyPath) {
  std::string inTheWay;  // the file names, all beside the list
  auto note = [&](const std::string& path) {
    inTheWay += (inTheWay.empty() ? "" : ", ") + path.substr(path.find_last_of("\\/") + 1);
  };
  HANDLE claim = CreateFileA(copyPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (claim == INVALID_HANDLE_VALUE)
    note(copyPath);
  else
    CloseHandle(claim);
  std::string copyStem, copyExtension;
  SplitExtension(copyPath, copyStem, copyExtension);
  if (m_bMemoFields)
    for (const char* memo : kMemoExtensions)
      if (Exists(copyStem + memo)) note(copyStem + memo);
  if (inTheWay.empty()) return true;
  if (claim != INVALID_HANDLE_VALUE) DeleteFileA(copyPath.c_str());
  snprintf(m_szMessage, sizeof m_szMessage, kCopyNameInTheWay, inTheWay.c_str());
  return false;
}

// The list's journal names the copy before the copy is written, so that a run that dies leaves
// no copy behind after the list's next open.
bool AddFieldsProcess::NoteCopyNames(const std::string& copyPath) {
  std::string copyStem, copyExtension;
  SplitExtension(copyPath, copyStem, copyExtension);
  std::vector<std::string> names{copyPath};
  if (m_bMemoFields)
    for (const char* memo : kMemoExtensions) names.push_back(copyStem + memo);
  m_journalList = m_pList->GetFileName();
  std::string error;
  if (ListSwapJournal::NoteNewFiles(m_journalList, kRunName, names, error)) return true;
  snprintf(m_szMessage, sizeof m_szMessage, "The list's copy could not be made: %s.", error.c_str());
  m_journalList.clear();
  return false;
}

// The memo file of a table: its stem and the memo extension, in the case of the table's own
// extension, as the table library names it.
std::string AddFieldsProcess::MemoPathOf(const std::string& tablePath) const {
  std::string stem, extension, memo = m_memoExtension;
  SplitExtension(tablePath, stem, extension);
  if (extension.size() > 1 && extension[1] >= 'a' && extension[1] <= 'z') UtilityObject::ToLower(&memo[0]);
  return stem + memo;
}

bool AddFieldsProcess::CopyRecord() {
  if (!m_pList->ReadRecord(m_nIndex)) return false;
  if (!m_pNewFile->AppendBlankRecord()) return false;
  auto* source = dynamic_cast<xBaseObject*>(m_pList->GetFormat());
  auto* target = dynamic_cast<xBaseObject*>(m_pNewFile->GetFormat());
  const int16_t count = m_pList->GetFieldCount();
  std::string value;
  for (int16_t k = 0; k < count; ++k) {
    if (source && target) {
      if (m_pList->GetFieldType(k) == 'M') {
        if (!m_pNewFile->CopyMemoField(*m_pList, k, k)) return false;
        continue;
      }
      // Whole and untrimmed, as the list holds it.
      if (!source->GetFieldText(k, value) || !target->PutField(k, value.c_str())) return false;
      continue;
    }
    std::vector<char> text(size_t(std::max(m_pList->GetFieldLength(k), 0)) + 260, '\0');
    if (!m_pList->GetFormat()->GetField(k, text.data()) || !m_pNewFile->PutField(k, text.data())) return false;
  }
  return !m_pList->IsRecordDeleted() || m_pNewFile->DeleteRecord();
}

AddFieldsProcess::CopyResult AddFieldsProcess::CopyNextRecord() {
  if (m_state == State::Done) return CopyResult::Done;
  if (m_state != State::Copying) return CopyResult::Failed;
  if (m_nIndex >= m_nRecordCount) {
    m_state = State::Done;
    return CopyResult::Done;
  }
  if (!CopyRecord()) {
    Abandon();
    return CopyResult::Failed;
  }
  ++m_nIndex;
  if (IsProgressDue(m_nIndex, m_nProgressStep)) {
    RecordProgress progress{m_nRecordCount, m_nIndex - 1, m_nIndex, kStatusText};
    m_window.Show(progress);
    if (m_progress) m_progress(progress);
  }
  if (HWND view = AfxSafeHwnd(m_pView)) PostMessageA(view, kCopyStepMessage, 0, 0);
  return CopyResult::More;
}

void AddFieldsProcess::Abandon() {
  if (m_pNewFile) {
    m_pNewFile->Close();
    m_pNewFile.reset();
  }
  if (m_szNewFile[0]) {
    DeleteFileA(m_szNewFile);
    if (m_bMemoFields && !m_memoExtension.empty()) DeleteFileA(MemoPathOf(m_szNewFile).c_str());
    m_szNewFile[0] = '\0';  // the name is free now, perhaps for another run's copy
  }
  if (!m_journalList.empty()) ListSwapJournal::End(m_journalList);
  m_journalList.clear();
  m_state = State::Ended;
}

void AddFieldsProcess::DeleteTempFile() { Abandon(); }

bool AddFieldsProcess::Reopen(const std::string& listPath, FieldList* map) {
  if (!m_pList->Open(listPath.c_str())) return false;
  if (map) m_pList->SetFieldList(map);
  return true;
}

void AddFieldsProcess::MapNewFields(FieldList* map, int32_t offset) {
  if (!map) return;
  for (int16_t i = 0; i < m_pJob->GetFieldsToAddCount(); ++i) {
    const int32_t id = m_pJob->GetFieldToAdd(i).serviceFieldId;
    const int32_t length = map->GetMaxLength(id);
    map->SetMapping(id, offset, length);
    offset += length;
  }
  m_pList->SetFieldList(map);
}

AddFieldsProcess::SwapFiles AddFieldsProcess::FilesOf(const std::string& listPath) const {
  SwapFiles files;
  files.list = FinalPathOf(listPath);  // a list reached by a link is rewritten where it lives
  files.copy = m_szNewFile;
  files.backup = m_backupPath;
  {
    std::string backupStem, backupExtension;
    SplitExtension(m_backupPath, backupStem, backupExtension);
    files.earlierBackup = backupStem + kEarlierBackupSuffix + backupExtension;
  }
  files.withMemo = m_bMemoFields && !m_memoExtension.empty();
  if (files.withMemo) {
    std::string backupStem, backupExtension;
    SplitExtension(m_backupPath, backupStem, backupExtension);
    files.backupMemo = backupStem + kBackupMemoExtension;
    files.earlierBackupMemo = backupStem + kEarlierBackupSuffix + kBackupMemoExtension;
    files.copyMemo = MemoPathOf(m_szNewFile);
    // The memo file as it is on disk (its name may differ in case from the table's rule).
    files.listMemo = FinalPathOf(MemoPathOf(listPath));
    files.listHadMemo = Exists(files.listMemo);
  }
  return files;
}

// An earlier run's backups make room for this run's under their names; a swap that does not
// happen puts them back (where a backup needed to recover holds the name, they stay aside).
// A folder at a backup's name is no backup: it stays, and stops the swap.
void AddFieldsProcess::SetAsideEarlierBackups(const SwapFiles& files) {
  for (const auto& [backup, earlier] : {std::pair{files.backup, files.earlierBackup},
                                        std::pair{files.backupMemo, files.earlierBackupMemo}}) {
    struct stat entry = {};
    const std::string host = backup.empty() ? std::string() : win32::hostPath(backup.c_str());
    if (!host.empty() && lstat(host.c_str(), &entry) == 0 && !S_ISDIR(entry.st_mode))
      MoveFileExA(backup.c_str(), earlier.c_str(), MOVEFILE_REPLACE_EXISTING);
  }
}

void AddFieldsProcess::EndEarlierBackups(const SwapFiles& files, bool swapped) {
  for (const auto& [earlier, backup] : {std::pair{files.earlierBackup, files.backup},
                                        std::pair{files.earlierBackupMemo, files.backupMemo}}) {
    if (earlier.empty() || !Exists(earlier)) continue;
    if (swapped)
      DeleteFileA(earlier.c_str());
    else
      MoveFileExA(earlier.c_str(), backup.c_str(), 0);
  }
}

void AddFieldsProcess::DropBackup(const SwapFiles& files) {
  DeleteFileA(files.backup.c_str());
  if (files.withMemo) DeleteFileA(files.backupMemo.c_str());
}

// Puts the list's memo file back as the backup holds it (or removes one the list had not).
bool AddFieldsProcess::RestoreMemo(const SwapFiles& files) {
  if (files.listHadMemo) return listswap::RestoreFromBackup(files.backupMemo, files.listMemo, m_replace);
  return DeleteFileA(files.listMemo.c_str()) != FALSE;
}

// The plan of SwapIn, for the list's journal: the backups as second names, then the copy's memo
// file and the copy over the list's, each keeping its earlier bytes in a backup.
ListSwapPlan AddFieldsProcess::PlanOf(const SwapFiles& files) {
  ListSwapPlan plan;
  plan.run = kRunName;
  plan.steps.push_back({ListSwapStep::Kind::Link, files.list, files.backup, ""});
  if (files.listHadMemo) plan.steps.push_back({ListSwapStep::Kind::Link, files.listMemo, files.backupMemo, ""});
  if (files.withMemo) {
    plan.steps.push_back(
        {ListSwapStep::Kind::Replace, files.copyMemo, files.listMemo, files.listHadMemo ? files.backupMemo : ""});
    plan.newFiles.push_back(files.copyMemo);
  }
  plan.steps.push_back({ListSwapStep::Kind::Replace, files.copy, files.list, files.backup});
  plan.newFiles.push_back(files.copy);
  for (const std::string& earlier : {files.earlierBackup, files.earlierBackupMemo})
    if (!earlier.empty() && Exists(earlier)) plan.discards.push_back(earlier);
  return plan;
}

// The backup first, as a second name of the list (and its memo file); then the copy's memo
// file and the copy over the list's, each in one step. A step that fails puts back what the
// steps before it changed; the backup is then removed again, unless it is needed to recover.
bool AddFieldsProcess::SwapIn(const SwapFiles& files) {
  const ListSwapPlan plan = PlanOf(files);
  std::string unwritten;
  if (!ListSwapJournal::Begin(m_journalList, plan, unwritten)) return false;
  size_t step = 0;
  ListSwapJournal::Reached(plan.run, step++);
  bool kept = listswap::KeepAs(files.list, files.backup);
  if (kept && files.listHadMemo) {
    ListSwapJournal::Reached(plan.run, step++);
    kept = listswap::KeepAs(files.listMemo, files.backupMemo);
  }
  if (!kept) {
    DropBackup(files);
    return false;
  }
  if (files.withMemo) {
    ListSwapJournal::Reached(plan.run, step++);
    if (!m_replace(files.copyMemo, files.listMemo)) {
      DropBackup(files);
      return false;
    }
  }
  ListSwapJournal::Reached(plan.run, step++);
  if (!m_replace(files.copy, files.list)) {
    if (!files.withMemo || RestoreMemo(files)) DropBackup(files);
    return false;
  }
  ListSwapJournal::Reached(plan.run, step);
  ListSwapJournal::End(m_journalList);
  return true;
}

bool AddFieldsProcess::Finish() {
  if (m_state != State::Done || !m_pNewFile) return false;
  const std::string listPath = m_pList->GetFileName();
  if (!m_pNewFile->Close()) {
    Abandon();
    return false;
  }
  m_pNewFile.reset();
  const SwapFiles files = FilesOf(listPath);
  SetAsideEarlierBackups(files);

  int32_t offset = 0;
  for (int16_t k = 0; k < m_pList->GetFieldCount(); ++k) offset += m_pList->GetFieldLength(k);
  FieldList* map = m_pList->GetFieldList();
  if (!m_pList->Close()) {
    EndEarlierBackups(files, false);
    Abandon();
    return false;
  }
  if (!SwapIn(files)) {
    EndEarlierBackups(files, false);
    Abandon();
    Reopen(listPath, map);
    return false;
  }
  m_state = State::Ended;
  m_szNewFile[0] = '\0';  // the copy is the list now
  if (!Reopen(listPath, map)) {
    // The new list does not open: the old one comes back from the backup.
    if (listswap::RestoreFromBackup(files.backup, files.list, m_replace) && (!files.withMemo || RestoreMemo(files)))
      DropBackup(files);
    EndEarlierBackups(files, false);
    Reopen(listPath, map);
    return false;
  }
  EndEarlierBackups(files, true);
  MapNewFields(map, offset);
  FieldListWriter writer(*m_pList);
  return writer.Write();
}
