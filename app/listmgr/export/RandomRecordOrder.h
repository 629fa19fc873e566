// The shuffled record order of a random export: every record index once, in an order drawn
// uniformly (Fisher-Yates) from a 64-bit generator of its own, so lists far beyond the shared
// 15-bit rand's range are shuffled fairly and no other screen's reseeding touches it. Each
// order is seeded afresh unless a seed was set (tests do).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class RandomRecordOrder {
 public:
  // Every later Build until ClearSeed starts from this seed.
  static void SetSeed(uint64_t seed);
  static void ClearSeed();

  void Build(int32_t recordCount);
  bool AtEnd() const { return m_position >= m_order.size(); }
  int32_t Next() { return m_order[m_position++]; }
  size_t Size() const { return m_order.size(); }

 private:
  std::vector<int32_t> m_order;
  size_t m_position = 0;
};
