/*
 * Keeps a list's fields in a fixed array whose first m_nCount entries are in use, in insertion
 * order. Both ways of adding ask CheckRoomFor first and reach Append only on the answer 1. Access
 * by id goes through GetField, and the accessors built on it turn a missing field into their
 * fallback value. GetFirstId and GetNextId share one cursor per list, so two walks over the same
 * list cannot be nested.
 */
#include "FieldList.h"

#include <cstring>
#include <utility>

FieldList::FieldList() = default;

FieldList::~FieldList() {
  for (Entry& entry : m_entries) {
    entry.field.reset();
    entry.id = -1;
  }
  m_nCount = 0;
}

int32_t FieldList::Fill() { return 0; }

int32_t FieldList::CheckRoomFor(int32_t id) const {
  // Fullness outranks a duplicate: with 300 entries used, an id that is already held gets -1, not
  // 0.
  if (m_nCount >= kCapacity) return -1;
  if (!IsIdFree(id)) return 0;
  return 1;
}

void FieldList::Append(int32_t id, std::unique_ptr<FieldObject> field) {
  // Does not test the capacity itself. CheckRoomFor must have answered 1, or index 300 would lie
  // past the array.
  Entry& entry = m_entries[m_nCount++];
  entry.field = std::move(field);
  entry.id = id;
}

int32_t FieldList::AddField(int32_t id, const char* name, int32_t minLength, int32_t maxLength,
                            int32_t mappedOffset, int32_t mappedLength) {
  int32_t room = CheckRoomFor(id);
  if (room == 1)
    Append(id, std::make_unique<FieldObject>(name, minLength, maxLength, mappedOffset, mappedLength, nullptr));
  return room;
}

int32_t FieldList::AddCopy(int32_t id, const FieldObject& field) {
  int32_t room = CheckRoomFor(id);
  if (room == 1) Append(id, std::make_unique<FieldObject>(field));
  return room;
}

int32_t FieldList::GetFirstId() {
  m_nCursor = 0;
  return GetNextId();
}

int32_t FieldList::GetNextId() {
  if (m_nCursor >= m_nCount) return -1;
  // The end of the walk is also reported as -1, so a caller's loop stops at the first -1 it
  // receives.
  return m_entries[m_nCursor++].id;
}

// The list keeps ownership. The pointer stays valid while other fields are added, because entries
// hold pointers to the fields and not the fields themselves.
FieldObject* FieldList::GetField(int32_t id) const {
  for (int32_t i = 0; i < m_nCount; ++i)
    if (m_entries[i].id == id) return m_entries[i].field.get();
  return nullptr;
}

int32_t FieldList::FindIdByName(const char* name) const {
  if (!name || !*name) return -1;
  // When several fields share a name, the one added first is found.
  for (int32_t i = 0; i < m_nCount; ++i)
    if (strcmp(m_entries[i].field->GetName(), name) == 0) return m_entries[i].id;
  return -1;
}

const char* FieldList::GetName(int32_t id) const {
  const FieldObject* field = GetField(id);
  return field ? field->GetName() : nullptr;
}

int32_t FieldList::GetMappedOffset(int32_t id) const {
  const FieldObject* field = GetField(id);
  return field ? field->GetMappedOffset() : -1;
}

int32_t FieldList::GetMappedLength(int32_t id) const {
  const FieldObject* field = GetField(id);
  return field ? field->GetMappedLength() : -1;
}

int32_t FieldList::GetMinLength(int32_t id) const {
  const FieldObject* field = GetField(id);
  return field ? field->GetMinLength() : -1;
}

int32_t FieldList::GetMaxLength(int32_t id) const {
  const FieldObject* field = GetField(id);
  return field ? field->GetMaxLength() : -1;
}

bool FieldList::IsMapped(int32_t id) const {
  const FieldObject* field = GetField(id);
  return field && field->IsMapped();
}

void FieldList::SetMapping(int32_t id, int32_t offset, int32_t length) {
  if (FieldObject* field = GetField(id)) field->SetMapping(offset, length);
}

void FieldList::ClearMapping(int32_t id) {
  if (FieldObject* field = GetField(id)) field->ClearMapping();
}

void FieldList::SetText(int32_t id, const char* text) {
  if (FieldObject* field = GetField(id)) field->SetText(text);
}

void FieldList::ClearAllMappings() {
  // No null test is needed: each entry below m_nCount got its field in Append. The fields' texts
  // are emptied too, as FieldObject::ClearMapping does that.
  for (int32_t i = 0; i < m_nCount; ++i) m_entries[i].field->ClearMapping();
}

bool FieldList::AnyMapped() const {
  for (int32_t i = 0; i < m_nCount; ++i)
    if (m_entries[i].field->IsMapped()) return true;
  return false;
}
