// The job's identity and files: the job number and the job record's names, the job table, the
// stored job record and the association of the job's key with the list.
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "BuildNumber.h"
#include "FieldDescriptor.h"
#include "FileObject.h"
#include "ProgramFolder.h"
#include "ServiceFieldIds.h"
#include "ServiceNames.h"
#include "ServicesBase.h"
#include "ServicesStore.h"
#include "TextHelper.h"
#include "UtilityObject.h"
#include "windows.h"

namespace {

const char kAssociationSection[] = "Associated Files Section";
const char kAssociationFile[] = "PARCELON.INI";
constexpr int kJobNumberAttempts = 1000;

// The job number's text as the file names carry it.
std::string JobText(double jobNumber, bool changeOfAddress, bool zeroPadded) {
  char text[40] = {};
  snprintf(text, sizeof(text), changeOfAddress ? (zeroPadded ? "%010.0f" : "%10.0f") : "%05.0f", jobNumber);
  return text;
}

std::string FolderOf(const char* path) {
  char drive[_MAX_DRIVE] = {}, dir[_MAX_DIR] = {}, name[_MAX_FNAME] = {}, ext[_MAX_EXT] = {};
  _splitpath(path, drive, dir, name, ext);
  return std::string(drive) + dir;
}

// The five-character association key of a package path: the last five characters of its name.
std::string AssociationKey(const char* packagePath) {
  char drive[_MAX_DRIVE] = {}, dir[_MAX_DIR] = {}, name[_MAX_FNAME] = {}, ext[_MAX_EXT] = {};
  _splitpath(packagePath, drive, dir, name, ext);
  size_t length = strlen(name);
  return length > 5 ? std::string(name + length - 5) : std::string(name);
}

}  // namespace

bool ServicesBase::IsChangeOfAddressJob(int16_t serviceId) {
  return (serviceId >= 0 && serviceId <= 4) || serviceId == 22 || serviceId == 23;
}

double ServicesBase::DrawJobNumber(int16_t serviceId) {
  if (IsChangeOfAddressJob(serviceId)) return UtilityObject::MakeRandomJobNumber();
  // MakeJobFileNames seeds once before it draws: seeding here again would make every further
  // draw of the same second repeat a number found in use.
  return double(rand()) + double(rand()) + double(rand());
}

void ServicesBase::FormatJobFileNames() {
  bool coa = IsChangeOfAddressJob(m_nServiceId);
  std::string folder = FolderOf(m_JobRecord.ORIG_FNAME);
  std::string plain = folder + "VT" + JobText(m_JobRecord.JOB_SN, coa, false);
  std::string padded = folder + "VT" + JobText(m_JobRecord.JOB_SN, coa, true);
  lstrcpynA(m_JobRecord.DB_FNAME, (plain + ".DBF").c_str(), sizeof(m_JobRecord.DB_FNAME));
  lstrcpynA(m_JobRecord.ORD_FNAME, (plain + ".ORD").c_str(), sizeof(m_JobRecord.ORD_FNAME));
  lstrcpynA(m_JobRecord.ZIP_FNAME, (padded + ".ZIP").c_str(), sizeof(m_JobRecord.ZIP_FNAME));
}

// A number is in use when its job table, order file (or its copy), package or update archive
// lies beside the list, or when its association key names another list.
bool ServicesBase::JobNumberInUse(double jobNumber) const {
  bool coa = IsChangeOfAddressJob(m_nServiceId);
  std::string folder = FolderOf(m_JobRecord.ORIG_FNAME);
  std::string plain = JobText(jobNumber, coa, false), padded = JobText(jobNumber, coa, true);
  const std::string files[] = {folder + "VT" + plain + ".DBF", folder + "VT" + plain + ".ORD",
                               folder + "TMP" + plain + ".ORD", folder + "VT" + padded + ".ZIP",
                               folder + "UD" + padded + ".QEV", folder + "UD" + plain + ".QEV"};
  for (const std::string& file : files)
    if (UtilityObject::FileExists(file.c_str())) return true;
  std::string key = AssociationKey(("VT" + padded).c_str());
  char recorded[MAX_PATH] = {};
  GetPrivateProfileStringA(kAssociationSection, key.c_str(), "", recorded, sizeof(recorded),
                           ProgramFolder::FileIn(kAssociationFile).c_str());
  return recorded[0] && lstrcmpiA(recorded, m_JobRecord.ORIG_FNAME) != 0;
}

bool ServicesBase::MakeJobFileNames() {
  memset(&m_JobRecord, 0, sizeof(m_JobRecord));
  srand(static_cast<unsigned>(time(nullptr)));
  const char* listPath = m_pList ? m_pList->GetFileName() : nullptr;
  lstrcpynA(m_JobRecord.ORIG_FNAME, listPath ? listPath : "", sizeof(m_JobRecord.ORIG_FNAME));
  m_JobRecord.IN_LIST = m_pList ? m_pList->GetRecordCount() : 0;
  static_assert(sizeof m_JobRecord.EXE_DATE >= 9, "the date text GetDateTime writes");
  char timeOfDay[9];
  TextHelper::GetDateTime(m_JobRecord.EXE_DATE, timeOfDay);  // today as mm/dd/yy

  bool found = false;
  for (int attempt = 0; attempt < kJobNumberAttempts && !found; ++attempt) {
    double number = m_drawJobNumber ? m_drawJobNumber(m_nServiceId) : DrawJobNumber(m_nServiceId);
    found = !JobNumberInUse(number);
    m_JobRecord.JOB_SN = number;
  }
  FormatJobFileNames();
  snprintf(m_JobRecord.STRUCT_VERS, sizeof(m_JobRecord.STRUCT_VERS), "%d", GetBuildNumber());
  if (!found) {
    SetMessage("No free job number was found for this list: every number drawn is used by job files beside it.");
    m_JobRecord.JOB_SN = 0;
    m_JobRecord.DB_FNAME[0] = m_JobRecord.ORD_FNAME[0] = m_JobRecord.ZIP_FNAME[0] = '\0';
    return false;
  }

  LoadServicePrice();
  m_JobRecord.PROC_COST = m_JobRecord.TOTAL_COST = m_PriceRecord.jobPrice;
  m_JobRecord.SERV_TYPE_NO = m_nServiceId;
  ServiceNames names;
  names.Set(m_nServiceId, m_bDoNotCallExempt != 0);
  lstrcpynA(m_JobRecord.SERV_DESC, names.Get().caption, sizeof(m_JobRecord.SERV_DESC));
  m_JobRecord.PROCESSED = 0;
  return true;
}

int32_t ServicesBase::ColumnWidth(const JobFieldEntry& entry) const {
  int32_t id = int32_t(entry.serviceFieldId);
  int32_t width = 0;
  if (id == servicefield::kSerialNumber)
    width = IsChangeOfAddressJob(m_nServiceId) ? 10 : 5;  // the job number's own width
  else if (entry.inputFlag == 1 && id != servicefield::kSuite && id != servicefield::kZip)
    width = m_pList ? m_pList->GetMappedFieldLength(id) : 0;
  else
    width = m_pList ? m_pList->GetListFieldMaxLength(id) : 0;
  if (width >= 255) width = 254;
  return width < 1 ? 1 : width;
}

bool ServicesBase::CreateJobTable() {
  if (m_nEntryCount <= 0 || !m_JobRecord.DB_FNAME[0]) return false;
  std::vector<FieldDescriptor> columns(size_t(m_nEntryCount) + 1);
  for (int16_t i = 0; i < m_nEntryCount; ++i) {
    lstrcpynA(columns[i].name, m_Entries[i].columnName, sizeof(columns[i].name));
    columns[i].type = 'C';
    columns[i].length = ColumnWidth(m_Entries[i]);
  }
  // A file of this name (or a link, even one leading nowhere) was never made by this job: it is
  // kept, and the table is not made. The name is taken by creating it new, so that nothing is
  // written through a link and a second export of the job cannot take it as well.
  HANDLE claim = CreateFileA(m_JobRecord.DB_FNAME, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (claim == INVALID_HANDLE_VALUE) {
    SetMessage("Can't create dbf for exporting records");
    return false;
  }
  CloseHandle(claim);
  m_bJobTableWriteFailed = 0;
  m_pJobTable = std::make_unique<FileObject>();
  if (!m_pJobTable->Create(m_JobRecord.DB_FNAME, columns.data(), m_nEntryCount, 1 | kReplaceClaimedName)) {
    m_pJobTable.reset();
    DeleteFileA(m_JobRecord.DB_FNAME);
    return false;
  }
  return true;
}

// A table whose last records or header cannot be written (a full disk, a file-size limit) is
// noted, so that the export does not count it as complete.
void ServicesBase::CloseJobTable() {
  if (m_pJobTable && m_pJobTable->IsFileOpen() && !m_pJobTable->Close()) m_bJobTableWriteFailed = 1;
}

bool ServicesBase::AppendJobRecord() {
  ++m_nAppendedRecords;
  return m_pJobTable && m_pJobTable->AppendBlankRecord();
}

void ServicesBase::DeleteJobTable() {
  CloseJobTable();
  m_pJobTable.reset();
  if (m_JobRecord.DB_FNAME[0]) DeleteFileA(m_JobRecord.DB_FNAME);
}

void ServicesBase::SaveJobRecord() {
  m_JobRecord.SERV_TYPE_NO = m_nServiceId;
  m_JobRecord.WALKSEQ = m_bWalkSequence;
  if (m_nServiceId != 13 && !(m_nServiceId >= 24 && m_nServiceId <= 33))
    memset(&m_JobRecord.BUSSIC_OPT, 0, sizeof(m_JobRecord.BUSSIC_OPT));
  ServicesStore store(m_pList);
  store.SaveJobRecord(m_JobRecord);
}

void ServicesBase::RecordAssociatedFile() {
  std::string key = AssociationKey(m_JobRecord.ZIP_FNAME);
  WritePrivateProfileStringA(kAssociationSection, key.c_str(), m_JobRecord.ORIG_FNAME,
                             ProgramFolder::FileIn(kAssociationFile).c_str());
}

