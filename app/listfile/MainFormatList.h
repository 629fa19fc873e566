// The format entries of all services in one format list, gathered from the six format
// catalogues built on a list's field list, with the number of entries each group added and
// where its first one lies.
#pragma once

#include <cstdint>

#include "FormatListBase.h"

class MainFormatList : public FormatListBase {
 public:
  static constexpr int32_t kGroupSlots = 14;
  static constexpr int32_t kAddressSlot = 0, kAdvanceAddressSlot = 1, kDupSlot = 2, kPhoneSlot = 8, kBusSlot = 10,
                           kServicesSlot = 13;

  MainFormatList();
  bool Build(FieldList* fields) override;

  int32_t GetGroupCount(int32_t slot) const { return InRange(slot) ? m_groupCounts[slot] : 0; }
  int32_t GetGroupStart(int32_t slot) const { return InRange(slot) ? m_groupStarts[slot] : 0; }

 private:
  static bool InRange(int32_t slot) { return slot >= 0 && slot < kGroupSlots; }

  int32_t m_groupCounts[kGroupSlots] = {};
  int32_t m_groupStarts[kGroupSlots] = {};
};
