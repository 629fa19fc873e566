#include "FormatListBase.h"

FormatListBase::FormatListBase() = default;

FormatListBase::~FormatListBase() = default;

void FormatListBase::Assign(const FormatListBase& other) {
  for (int32_t i = 0; i < other.m_nCount && i < m_nCount; ++i) m_entries[i]->Assign(*other.m_entries[i]);
}

bool FormatListBase::Build(FieldList*) { return false; }

int32_t FormatListBase::CheckRoomFor(int32_t formatId) const {
  if (m_nCount >= kCapacity) return -1;
  return FindByFormatId(formatId) ? 0 : 1;
}

int32_t FormatListBase::Add(FieldObject* field, int32_t formatId, int32_t controlId) {
  int32_t room = CheckRoomFor(formatId);
  if (room != 1) return room;
  if (!field) return 0;
  m_entries[m_nCount++] = std::make_unique<FormatObject>(field, formatId, controlId);
  return 1;
}

int32_t FormatListBase::AddCopy(const FormatObject& entry) {
  int32_t room = CheckRoomFor(entry.GetFormatId());
  if (room != 1) return room;
  m_entries[m_nCount++] = std::make_unique<FormatObject>(entry);
  return 1;
}

int32_t FormatListBase::GetControlIdOf(int32_t formatId) const {
  const FormatObject* entry = FindByFormatId(formatId);
  return entry ? entry->GetControlId() : -1;
}

FormatObject* FormatListBase::FindByControlId(int32_t controlId) const {
  for (int32_t i = 0; i < m_nCount; ++i)
    if (m_entries[i]->GetControlId() == controlId) return m_entries[i].get();
  return nullptr;
}

FormatObject* FormatListBase::FindByFormatId(int32_t formatId) const {
  for (int32_t i = 0; i < m_nCount; ++i)
    if (m_entries[i]->GetFormatId() == formatId) return m_entries[i].get();
  return nullptr;
}

FormatObject* FormatListBase::GetFirst() {
  m_nCursor = 0;
  return GetNext();
}

FormatObject* FormatListBase::GetNext() {
  if (m_nCursor >= m_nCount) return nullptr;
  return m_entries[m_nCursor++].get();
}
