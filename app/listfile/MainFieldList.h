// The output fields of all services in one field list, gathered from the six field
// catalogues, with the number of fields each group added and where its first one lies.
#pragma once

#include <cstdint>

#include "FieldList.h"

class MainFieldList : public FieldList {
 public:
  static constexpr int32_t kGroupSlots = 14;
  // The slots the groups use; the others stay 0.
  static constexpr int32_t kAddressSlot = 0, kAdvanceAddressSlot = 1, kDupSlot = 2, kPhoneSlot = 7, kBusSlot = 10,
                           kServicesSlot = 13;

  MainFieldList();
  // Adds a copy of every catalogue's fields, an id already held adding nothing; 1.
  int32_t Fill() override;

  int32_t GetGroupCount(int32_t slot) const { return InRange(slot) ? m_groupCounts[slot] : 0; }
  int32_t GetGroupStart(int32_t slot) const { return InRange(slot) ? m_groupStarts[slot] : 0; }

 private:
  static bool InRange(int32_t slot) { return slot >= 0 && slot < kGroupSlots; }

  int32_t m_groupCounts[kGroupSlots] = {};
  int32_t m_groupStarts[kGroupSlots] = {};
};
