#include "FileBase.h"

FileBase::FileBase() : m_reverseMap(kReverseMapSize, kNoFieldIndex) {}

FileBase::~FileBase() = default;

const char* FileBase::GetFileName() { return m_path ? m_path->c_str() : nullptr; }

void FileBase::SetFieldList(FieldList* fieldList) { m_pFieldList = fieldList; }

void FileBase::Reset() {
  m_nCurrentIndex = 0;
  m_nErrorCode = 0;
}

bool FileBase::SetCurrentIndex(int32_t index) {
  if (index < 0 || index > m_nRecordCount - 1) {
    m_nErrorCode = kErrorIndexOutOfRange;
    return false;
  }
  m_nCurrentIndex = index;
  return true;
}

bool FileBase::HasError() { return m_nErrorCode != 0; }

std::string FileBase::GetTableName(bool) { return std::string(); }

bool FileBase::OpenTable(const std::string&) { return false; }

bool FileBase::GetFieldAtOffset(int32_t, char*, int32_t) { return false; }

bool FileBase::PutFieldAtOffset(int32_t, const char*, int32_t) { return false; }

uint16_t FileBase::FieldIndexAtOffset(int32_t) { return 0; }

int32_t FileBase::FieldOffset(int16_t) { return 0; }

int16_t FileBase::FindField(const char*) { return -1; }

bool FileBase::BlankRecordRange(int32_t, int32_t) { return false; }

int32_t FileBase::GetMappedOffset(int32_t id) const {
  const FieldMapEntry* entry = MapEntry(id);
  return entry ? entry->offset : -1;
}

int32_t FileBase::GetMappedLength(int32_t id) const {
  const FieldMapEntry* entry = MapEntry(id);
  return entry ? entry->length : -1;
}

const char* FileBase::GetListFieldName(int32_t id) const {
  return m_pFieldList ? m_pFieldList->GetName(id) : nullptr;
}

int32_t FileBase::GetListFieldMinLength(int32_t id) const {
  return m_pFieldList ? m_pFieldList->GetMinLength(id) : -1;
}

int32_t FileBase::GetListFieldMaxLength(int32_t id) const {
  return m_pFieldList ? m_pFieldList->GetMaxLength(id) : -1;
}

int32_t FileBase::FindListField(const char* name) const {
  return m_pFieldList ? m_pFieldList->FindIdByName(name) : -1;
}

int32_t FileBase::GetListFieldCount() const { return m_pFieldList ? m_pFieldList->GetCount() : 0; }

bool FileBase::AnyFieldMapped() const { return m_pFieldList && m_pFieldList->AnyMapped(); }

void FileBase::SetFieldMapping(int32_t id, int32_t offset, int32_t length) {
  if (m_pFieldList) m_pFieldList->SetMapping(id, offset, length);
}

void FileBase::SetListFieldText(int32_t id, const char* text) {
  if (m_pFieldList) m_pFieldList->SetText(id, text);
}

void FileBase::ClearAllMappings() {
  if (m_pFieldList) m_pFieldList->ClearAllMappings();
}

void FileBase::ClearFieldMaps() {
  for (FieldMapEntry& entry : m_fieldMap) entry = FieldMapEntry();
  m_reverseMap.assign(kReverseMapSize, kNoFieldIndex);
}

FileBase::FieldMapEntry* FileBase::MapEntry(int32_t id) {
  return id >= 0 && id < kFieldMapSize ? &m_fieldMap[id] : nullptr;
}

const FileBase::FieldMapEntry* FileBase::MapEntry(int32_t id) const {
  return id >= 0 && id < kFieldMapSize ? &m_fieldMap[id] : nullptr;
}

void FileBase::SetPath(const char* path) { m_path = std::string(path ? path : ""); }
