// Per service group: how many entries the group added to a gathered list and how many were
// held before it (the position of its first entry). Fourteen slots; unused ones stay 0.
#pragma once

#include <cstdint>

class ServiceGroupTally {
 public:
  static constexpr int32_t kGroupSlots = 14;

  int32_t GetGroupCount(int32_t slot) const { return InRange(slot) ? m_counts[slot] : 0; }
  int32_t GetGroupStart(int32_t slot) const { return InRange(slot) ? m_starts[slot] : 0; }

 protected:
  void BeginGroup(int32_t slot, int32_t held) { m_starts[slot] = held; }
  void EndGroup(int32_t slot, int32_t held) { m_counts[slot] = held - m_starts[slot]; }

 private:
  static bool InRange(int32_t slot) { return slot >= 0 && slot < kGroupSlots; }

  int32_t m_counts[kGroupSlots] = {};
  int32_t m_starts[kGroupSlots] = {};
};
