// One entry of an output format: an output field (its list field, not owned, and a working
// copy of it, owned), the id of the output field and the dialog control that shows it.
#pragma once

#include <cstdint>
#include <memory>

#include "FieldObject.h"

class FormatObject {
 public:
  FormatObject(FieldObject* field, int32_t formatId, int32_t controlId);
  // The same field and ids, with a fresh working copy of the field itself.
  FormatObject(const FormatObject& other);
  FormatObject& operator=(const FormatObject&) = delete;
  virtual ~FormatObject();

  // Copies the other entry's field into this entry's field and its working copy into this
  // working copy, then its ids.
  void Assign(const FormatObject& other);

  int32_t GetFormatId() const { return m_nFormatId; }
  int32_t GetControlId() const { return m_nControlId; }
  FieldObject* GetField() const { return m_pField; }
  FieldObject& GetWorkingField() const { return *m_pWorkingField; }

 private:
  FieldObject* m_pField;
  std::unique_ptr<FieldObject> m_pWorkingField;
  int32_t m_nControlId;
  int32_t m_nFormatId;
};
