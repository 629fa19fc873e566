#include "FixedObject.h"

#include <algorithm>
#include <cstring>

FixedObject::FixedObject() = default;

FixedObject::~FixedObject() = default;

int16_t FixedObject::OpenRead(const char* path) {
  if (!OpenFile(path, "r")) return 0;
  if (GetFileSize() > 0) {
    std::string first;
    if (!ReadLine(first)) {
      CloseFile();
      SetError(kReadFailed);
      return 0;
    }
    // A byte order mark is no part of the first record's fields.
    Seek(TextStart(first), kFromStart);
  }
  return 1;
}

bool FixedObject::ReadRecord() {
  if (!ReadLine(m_line)) return false;
  NoteRecordRead(m_line.size());
  if (!m_line.empty() && m_line.back() == '\n') m_line.pop_back();
  if (!m_line.empty() && m_line.back() == '\r') m_line.pop_back();
  size_t offset = 0;
  for (int16_t i = 0; i < GetFieldCount(); ++i) {
    TextFieldSlot* slot = Slot(i);
    slot->text = offset < m_line.size() ? m_line.data() + offset : nullptr;
    offset += slot->width;
  }
  return true;
}

const char* FixedObject::GetField(int16_t index) {
  const TextFieldSlot* slot = GetFieldSlot(index);
  if (!slot || !slot->text) return CopyFieldText(nullptr, 0);
  size_t available = m_line.size() - size_t(slot->text - m_line.data());
  return CopyFieldText(slot->text, std::min<size_t>(slot->width, available));
}

int16_t FixedObject::PutField(int16_t index, const char* text, char /*type*/) {
  std::string value = text ? text : "";
  if (const TextFieldSlot* slot = GetFieldSlot(index)) value.resize(slot->width, ' ');
  m_pendingLine += value;
  return 1;
}
