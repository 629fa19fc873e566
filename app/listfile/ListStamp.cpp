#include "ListStamp.h"

#include <cstring>

#include "FileObject.h"

ListStamp::ListStamp() { std::memset(&m_record, 0, sizeof m_record); }

bool ListStamp::SetRange(int32_t first, int32_t last) {
  m_record.firstRecord = first;
  m_record.lastRecord = last;
  return last >= first;
}

bool ListStamp::SetFirstRecord(int32_t first) {
  if (first < 0) return false;
  m_record.firstRecord = first;
  return true;
}

bool ListStamp::IsInRange(int32_t number) const {
  return m_record.firstRecord <= number && number <= m_record.lastRecord;
}

bool ListStamp::Accepts(FileObject& file) const {
  if (IsSkipDeleted() && file.IsRecordDeleted()) return false;
  return IsInRange(file.GetCurrentIndex() + 1);
}

bool ListStamp::Save(FileObject& file) const {
  ParameterObject* parameters = file.GetParameters();
  return parameters && ListStampStorage::Save(*parameters, m_record);
}
