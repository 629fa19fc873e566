// The list fields of one list, keyed by list field id, in the order they were added.
//
// Holds up to 300 FieldObjects and owns them. Ids are the callers' numbers and unique within a
// list; a file's field map can address ids 0-299. Fields are only ever added (AddField, AddCopy
// or a subclass's Fill), never removed one by one. Every lookup walks the used entries from the
// first and stops at the first match. The predefined lists of the services derive from it and
// fill themselves; their contents belong to those services.
#pragma once

#include <cstdint>
#include <memory>

#include "FieldObject.h"

class FieldList {
 public:
  static constexpr int32_t kCapacity = 300;

  FieldList();
  virtual ~FieldList();
  FieldList(const FieldList&) = delete;
  FieldList& operator=(const FieldList&) = delete;

  // A subclass adds its predefined fields; the base adds none and answers 0.
  virtual int32_t Fill();

  // -1 when the list is full (tested first), 0 when the id is already held, 1 when added.
  int32_t AddField(int32_t id, const char* name, int32_t minLength, int32_t maxLength, int32_t mappedOffset,
                   int32_t mappedLength);
  // As AddField, with a copy of the given field (its text included).
  int32_t AddCopy(int32_t id, const FieldObject& field);

  int32_t GetCount() const { return m_nCount; }
  // The ids in insertion order; -1 once the walk has passed the last entry, until GetFirstId.
  int32_t GetFirstId();
  int32_t GetNextId();

  FieldObject* GetField(int32_t id) const;
  bool IsIdFree(int32_t id) const { return GetField(id) == nullptr; }
  // Exact, case-sensitive match; -1 for an empty name or when none matches.
  int32_t FindIdByName(const char* name) const;

  // For an id that is not held: null, -1 and false.
  const char* GetName(int32_t id) const;
  int32_t GetMappedOffset(int32_t id) const;
  int32_t GetMappedLength(int32_t id) const;
  int32_t GetMinLength(int32_t id) const;
  int32_t GetMaxLength(int32_t id) const;
  bool IsMapped(int32_t id) const;

  // An id that is not held is ignored.
  void SetMapping(int32_t id, int32_t offset, int32_t length);
  void ClearMapping(int32_t id);
  void SetText(int32_t id, const char* text);
  void ClearAllMappings();
  bool AnyMapped() const;

 private:
  struct Entry {
    std::unique_ptr<FieldObject> field;  // absent in a free entry
    int32_t id = -1;                     // -1 in a free entry
  };

  // The answer AddField gives before anything is made: -1 full, 0 id held, 1 room.
  int32_t CheckRoomFor(int32_t id) const;
  void Append(int32_t id, std::unique_ptr<FieldObject> field);

  Entry m_entries[kCapacity];
  int32_t m_nCount = 0;
  int32_t m_nCursor = 0;
};
