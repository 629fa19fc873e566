// A list of up to 300 output-format entries in insertion order, with unique format ids; it
// owns its entries. The service catalogues and the program's main format list fill it from
// a field list.
#pragma once

#include <cstdint>
#include <memory>

#include "FormatObject.h"

class FieldList;

class FormatListBase {
 public:
  static constexpr int32_t kCapacity = 300;

  FormatListBase();
  virtual ~FormatListBase();
  FormatListBase(const FormatListBase&) = delete;
  FormatListBase& operator=(const FormatListBase&) = delete;

  // Assigns the other list's entries to this list's pairwise, in order; this list holds at
  // least as many entries.
  virtual void Assign(const FormatListBase& other);
  // Fills the entries from a field list; the base adds none and answers false.
  virtual bool Build(FieldList* fields);

  // -1 when full, 0 when the format id is taken (or there is no field), 1 when added.
  int32_t Add(FieldObject* field, int32_t formatId, int32_t controlId);
  int32_t AddCopy(const FormatObject& entry);
  int32_t GetControlIdOf(int32_t formatId) const;
  FormatObject* FindByControlId(int32_t controlId) const;
  FormatObject* FindByFormatId(int32_t formatId) const;
  FormatObject* GetFirst();
  FormatObject* GetNext();
  int32_t GetCount() const { return m_nCount; }

 private:
  int32_t CheckRoomFor(int32_t formatId) const;

  int32_t m_nCount = 0;
  int32_t m_nCursor = 0;
  std::unique_ptr<FormatObject> m_entries[kCapacity];
};
