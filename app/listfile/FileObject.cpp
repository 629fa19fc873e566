#include "FileObject.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "AdoExcelObj.h"
#include "CSVObject.h"
#include "FixedLengthObject.h"
#include "ListStamp.h"
#include "ListSwapJournal.h"
#include "ListWarning.h"
#include "ListStampRecord.h"
#include "ParameterObject.h"
#include "RecordFilterBase.h"
#include "TextKit.h"
#include "xBaseObject.h"

namespace {

constexpr const char kRecoveredCaption[] = "List recovered";

// The text in a zero-filled stamp area, cut to leave its terminator.
void CopyStampText(char (&area)[FileObject::kStampSize], const char* text) {
  std::memset(area, 0, sizeof area);
  if (text) std::strncpy(area, text, sizeof area - 1);
}

// Trims the first size bytes of the area (up to the first zero) and zero-pads them again.
void TrimBounded(char* area, int32_t size) {
  if (!area || size <= 0) return;
  std::string text(area, strnlen(area, size_t(size)));
  std::vector<char> work(text.begin(), text.end());
  work.push_back('\0');
  textkit::TrimSpaces(work.data());
  std::memset(area, 0, size_t(size));
  std::memcpy(area, work.data(), std::min(std::strlen(work.data()), size_t(size)));
}

FileObject::ListChangedHook g_listChangedHook = nullptr;

}  // namespace

FileObject::FileObject() = default;

FileObject::FileObject(ParameterObject* parameters, RecordFilterBase* filter)
    : m_pParameters(parameters), m_pFilter(filter) {}

FileObject::~FileObject() = default;

bool FileObject::Open(const char* path) {
  if (IsFileOpen()) return false;
  m_pFormat.reset();
  m_bListChanged = false;
  m_bStampLoaded = false;
  EndInterruptedRun(path);
  // The dBase family goes first: a table is a table whatever its name says. A refused
  // attempt is deleted before the next one starts, so that nothing it opened stays open.
  using Maker = std::unique_ptr<FileBase> (*)();
  static const Maker kFormatsInProbingOrder[] = {
      [] { return std::unique_ptr<FileBase>(new xBaseObject); },
      [] { return std::unique_ptr<FileBase>(new AdoExcelObj); },
      [] { return std::unique_ptr<FileBase>(new FixedLengthObject); },
      [] { return std::unique_ptr<FileBase>(new CSVObject); },
  };
  for (Maker make : kFormatsInProbingOrder) {
    std::unique_ptr<FileBase> candidate = make();
    if (!candidate->Open(path)) continue;
    m_pFormat = std::move(candidate);
    Reset();
    SyncListStamp();
    return true;
  }
  return false;
}

void FileObject::EndInterruptedRun(const char* path) {
  std::string recovered;
  if (path && ListSwapJournal::Recover(path, recovered) && !recovered.empty())
    ShowListWarning(recovered.c_str(), kRecoveredCaption);
}

bool FileObject::Create(const char* path, const FieldDescriptor* descriptors, int32_t count, int32_t subtype) {
  if (IsFileOpen()) return false;
  m_bListChanged = false;
  m_bStampLoaded = false;
  const int32_t kind = subtype & ~kReplaceClaimedName;
  if (kind == kFixedPlainSubtype || kind == kFixedLinesSubtype)
    m_pFormat = std::make_unique<FixedLengthObject>();
  else if (kind == kCommaSubtype)
    m_pFormat = std::make_unique<CSVObject>();
  else
    m_pFormat = std::make_unique<xBaseObject>();
  m_bNoCurrentRecord = true;
  return m_pFormat->Create(path, descriptors, count, subtype);
}

bool FileObject::Close() {
  if (!m_pFormat) return true;
  if (!m_pFormat->Close()) return false;
  // The file is not opened again to refresh its stamp: a list changed from now on counts as
  // changed at its next open.
  if (m_pFilter) {
    m_pFilter->Attach(this);
    m_pFilter->SaveFilterOptions();
  }
  m_pFormat.reset();
  m_bTableOpen = false;
  m_bStampLoaded = false;
  return true;
}

std::string FileObject::GetTableName(bool restart) {
  return m_pFormat ? m_pFormat->GetTableName(restart) : std::string();
}

bool FileObject::OpenTable(const std::string& tableName) {
  if (!m_pFormat || !m_pFormat->OpenTable(tableName)) return false;
  m_bTableOpen = true;
  if (m_pParameters) RunStampPart();
  RunFilterPart();
  return true;
}

void FileObject::SyncListStamp() {
  if (!m_pFormat) return;
  int32_t fileClass = m_pFormat->GetFileClass();
  bool stampFormat = fileClass == kDbaseClass || fileClass == kFixedPlainClass || fileClass == kFixedLinesClass;
  if (m_pParameters && (stampFormat || m_bTableOpen)) RunStampPart();
  RunFilterPart();
}

void FileObject::RunStampPart() {
  ListStampRecord stored{};
  ListStampStorage::Load(*m_pParameters, stored);  // a stamp that cannot be read starts anew
  const int32_t count = m_pFormat->GetRecordCount();
  if (ListStampStorage::IsEmpty(stored)) {
    stored.firstRecord = 1;
    stored.lastRecord = count;
    stored.skipDeleted = 0;
  } else {
    if (stored.recordCount != count) MarkListChanged();
    // A range that ended at the end of the file follows the file.
    if (stored.lastRecord == stored.recordCount) stored.lastRecord = count;
  }
  CopyStampText(stored.lastUpdate, m_pFormat->GetLastUpdate());
  CopyStampText(stored.fileTime, m_pFormat->GetFileTimeText());
  stored.recordCount = count;
  ListStampStorage::Save(*m_pParameters, stored);
  if (m_pListStamp) {
    m_pListStamp->SetRecord(stored);
    m_bStampLoaded = true;
  }
}

void FileObject::RunFilterPart() {
  if (!m_pFilter) return;
  m_pFilter->AttachAndReset(this);
  if (m_pFilter->LoadFilterOptions()) {
    std::vector<FilterCondition> conditions;
    m_pFilter->GetConditions(conditions);
    m_pFilter->SetConditions(std::move(conditions));
  }
}

void FileObject::SetListChangedHook(ListChangedHook hook) { g_listChangedHook = hook; }

FileObject::ListChangedHook FileObject::GetListChangedHook() { return g_listChangedHook; }

void FileObject::MarkListChanged() {
  m_bListChanged = true;
  if (g_listChangedHook) g_listChangedHook(*this);
}

void FileObject::Reset() {
  if (!m_pFormat) return;
  m_pFormat->Reset();
  m_bNoCurrentRecord = true;
}

bool FileObject::ReadRecord(int32_t index) {
  if (!m_pFormat || !m_pFormat->ReadRecord(index)) return false;
  m_bNoCurrentRecord = false;
  return true;
}

bool FileObject::StampApplies() const { return m_pListStamp && m_bStampLoaded; }

bool FileObject::AcceptsCurrent() {
  if (StampApplies() && !m_pListStamp->Accepts(*this)) return false;
  return !m_pFilter || m_pFilter->Accepts();
}

bool FileObject::ReadNext() {
  if (!m_pFormat) return false;
  bool read;
  while ((read = m_pFormat->ReadNext())) {
    m_bNoCurrentRecord = false;
    // Past the range's end nothing further can be accepted.
    if (StampApplies() && GetCurrentIndex() + 1 > m_pListStamp->GetLastRecord()) return false;
    if (AcceptsCurrent()) break;
  }
  return read;
}

bool FileObject::ReadPrevious() {
  if (!m_pFormat) return false;
  bool read;
  while ((read = m_pFormat->ReadPrevious())) {
    m_bNoCurrentRecord = false;
    if (StampApplies() && GetCurrentIndex() + 1 < m_pListStamp->GetFirstRecord()) return false;
    if (AcceptsCurrent()) break;
  }
  return read;
}

int32_t FileObject::GetCurrentIndex() {
  if (!m_pFormat || m_bNoCurrentRecord) return -1;
  return m_pFormat->GetCurrentIndex();
}

bool FileObject::SetCurrentIndex(int32_t index) {
  if (!m_pFormat || !m_pFormat->SetCurrentIndex(index)) return false;
  m_bNoCurrentRecord = false;
  return true;
}

bool FileObject::AppendBlankRecord() {
  if (!m_pFormat || !m_pFormat->AppendBlankRecord()) return false;
  m_bNoCurrentRecord = false;
  return true;
}

bool FileObject::TrimsValues() {
  if (!m_nTrimFields || !m_pFormat) return false;
  int32_t fileClass = m_pFormat->GetFileClass();
  return fileClass == kDbaseClass || fileClass == kAdoClass;
}

bool FileObject::GetField(int16_t index, char* output) {
  if (!m_pFormat || !m_pFormat->GetField(index, output)) return false;
  if (TrimsValues()) textkit::TrimSpaces(output);
  return true;
}

bool FileObject::GetMappedField(int32_t id, char* output) {
  if (!m_pFormat || !m_pFormat->GetMappedField(id, output)) return false;
  if (TrimsValues()) textkit::TrimSpaces(output);
  return true;
}

bool FileObject::GetMappedFieldFixed(int32_t id, char* buffer, int32_t size) {
  if (!m_pFormat || !m_pFormat->GetMappedFieldFixed(id, buffer, size)) return false;
  if (TrimsValues()) TrimBounded(buffer, size);
  return true;
}

bool FileObject::GetFieldAtOffset(int32_t offset, char* buffer, int32_t length) {
  if (!m_pFormat || !m_pFormat->GetFieldAtOffset(offset, buffer, length)) return false;
  if (TrimsValues()) TrimBounded(buffer, length);
  return true;
}

void FileObject::SetFieldList(FieldList* fieldList) {
  if (!m_pFormat) return;
  m_pFormat->SetFieldList(fieldList);
  m_pFormat->BuildFieldMap();
}

const char* FileObject::GetListNameOfFileField(const char* fileFieldName) {
  FieldList* fields = GetFieldList();
  if (!fileFieldName || !fields) return nullptr;
  int32_t offset = 0;
  int16_t count = m_pFormat->GetFieldCount();
  int16_t k = 0;
  for (; k < count; ++k) {
    const char* name = m_pFormat->GetFieldName(k);
    if (name && std::strcmp(name, fileFieldName) == 0) break;
    offset += m_pFormat->GetFieldLength(k);
  }
  if (k == count) return nullptr;
  int32_t held = fields->GetCount();
  int32_t id = fields->GetFirstId();
  for (int32_t walked = 0; id != -1 && walked < held; ++walked, id = fields->GetNextId()) {
    if (m_pFormat->GetMappedOffset(id) == offset) return fields->GetName(id);
  }
  return nullptr;
}

bool FileObject::CopyListFieldName(int32_t id, int32_t /*recordOffset*/, char* buffer, int32_t size) {
  if (!buffer || size <= 0) return false;
  std::memset(buffer, 0, size_t(std::min(size, 4)));
  const char* name = GetListFieldName(id);
  if (!name) return false;
  size_t length = std::min(std::strlen(name), size_t(size - 1));
  std::memcpy(buffer, name, length);
  buffer[length] = '\0';
  return true;
}

bool FileObject::GetMemoText(int16_t index, std::string& text) {
  auto* table = dynamic_cast<xBaseObject*>(m_pFormat.get());
  return table && table->GetMemoText(index, text);
}

bool FileObject::CopyMemoField(FileObject& source, int16_t sourceIndex, int16_t targetIndex) {
  auto* target = dynamic_cast<xBaseObject*>(m_pFormat.get());
  auto* from = dynamic_cast<xBaseObject*>(source.m_pFormat.get());
  return target && from && target->CopyMemoField(*from, sourceIndex, targetIndex);
}
