/*
 * Shuffles the indices 0 to recordCount - 1 with a private generator. The seed settings are shared
 * by all RandomRecordOrder objects and are read at the start of each Build, so SetSeed has to come
 * before the Build it is meant for.
 */
#include "RandomRecordOrder.h"

#include <chrono>
#include <random>

namespace {

bool g_seedSet = false;
// Has a meaning only while g_seedSet is true; ClearSeed leaves the old value here.
uint64_t g_seed = 0;

// xoshiro256** seeded through splitmix64: 64 good bits a call.
class Generator {
 public:
  explicit Generator(uint64_t seed) {
    // Each word comes from a different counter value through a one-to-one mixing, so at most one
    // of the four can be zero. An all-zero state would yield zeros for ever.
    for (uint64_t& word : m_state) {
      seed += 0x9E3779B97F4A7C15ull;
      uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      word = z ^ (z >> 31);
    }
  }
  uint64_t operator()() {
    uint64_t result = rotate(m_state[1] * 5, 7) * 9;
    uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = rotate(m_state[3], 45);
    return result;
  }
  // Uniform in [0, bound) by rejection, so no index is favoured.
  uint64_t Below(uint64_t bound) {
    // The largest multiple of bound that fits; bound must not be 0. For bound 10 the limit ends in
    // 610 and the five or so values from there up are drawn again, since they would favour the low
    // remainders.
    uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t value;
    do value = (*this)();
    while (value >= limit);
    return value % bound;
  }

 private:
  static uint64_t rotate(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t m_state[4];
};

uint64_t FreshSeed() {
  std::random_device device;
  uint64_t seed = (uint64_t(device()) << 32) ^ device();
  return seed ^ uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

void RandomRecordOrder::SetSeed(uint64_t seed) {
  g_seedSet = true;
  g_seed = seed;
}

void RandomRecordOrder::ClearSeed() { g_seedSet = false; }

void RandomRecordOrder::Build(int32_t recordCount) {
  m_order.clear();
  m_position = 0;
  // Also keeps size() - 1 below from wrapping round on an empty order.
  if (recordCount <= 0) return;
  m_order.resize(size_t(recordCount));
  for (int32_t i = 0; i < recordCount; ++i) m_order[size_t(i)] = i;
  Generator generator(g_seedSet ? g_seed : FreshSeed());
  // With three records, i = 2 draws from 0 to 2 and i = 1 from 0 to 1: 3 * 2 = 6 equally likely
  // orders.
  for (size_t i = m_order.size() - 1; i > 0; --i) std::swap(m_order[i], m_order[generator.Below(i + 1)]);
}
