#include "FormatObject.h"

FormatObject::FormatObject(FieldObject* field, int32_t formatId, int32_t controlId)
    : m_pField(field), m_pWorkingField(std::make_unique<FieldObject>(*field)), m_nControlId(controlId),
      m_nFormatId(formatId) {}

FormatObject::FormatObject(const FormatObject& other)
    : m_pField(other.m_pField), m_pWorkingField(std::make_unique<FieldObject>(*other.m_pField)),
      m_nControlId(other.m_nControlId), m_nFormatId(other.m_nFormatId) {}

FormatObject::~FormatObject() = default;

void FormatObject::Assign(const FormatObject& other) {
  if (&other == this) return;
  m_pField->CopyFrom(*other.m_pField);
  m_pWorkingField->CopyFrom(*other.m_pWorkingField);
  m_nControlId = other.m_nControlId;
  m_nFormatId = other.m_nFormatId;
}
