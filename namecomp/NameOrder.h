// The orders a person's words may be read in, as the caller's hints and the order scoring name
// them, shared by the name parse, its order scoring and its two-person split.
#pragma once

#include "ProcLibNames.h"

namespace namecomp {

struct cNameOrder {
  // Hint masks: a hint n (1 to 9) is the bit 1 << (n - 1).
  enum OrderMask {
    kDefinitelyFull = 0x1,
    kVeryLikelyFull = 0x2,
    kProbablyFull = 0x4,
    kVarying = 0x8,
    kProbablyInverse = 0x10,
    kVeryLikelyInverse = 0x20,
    kDefinitelyInverse = 0x40,
    kMixedFirstName = 0x80,
    kMixedLastName = 0x100
  };
  enum OrderType { kFullOrder = 1, kInverseOrder = 2, kFirstNamesOnly = 4, kLastNameOnly = 8 };
  // The longest text a name or one of its parts may be (with its NUL).
  enum { kTextSize = 4096 };

  // The order type a mask reads the words in: the full-order masks and the inverse ones give
  // their order, the two mixed masks theirs; anything else full order.
  static int MaskToType(int mask) {
    if (mask & (kDefinitelyFull | kVeryLikelyFull | kProbablyFull | kVarying)) return kFullOrder;
    if (mask & (kProbablyInverse | kVeryLikelyInverse | kDefinitelyInverse)) return kInverseOrder;
    if (mask == kMixedFirstName) return kFirstNamesOnly;
    if (mask == kMixedLastName) return kLastNameOnly;
    return kFullOrder;
  }
};

}  // namespace namecomp
