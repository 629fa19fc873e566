// The program's string array with one added operation: sorting alphabetically without regard
// to letter case, equal entries keeping their order.
#pragma once

#include "afx.h"

class CSortStringArray : public CStringArray {
 public:
  void Sort();
  // Swaps entries i and i + 1 when entry i is the greater ignoring case; true when swapped.
  bool SwapIfGreater(int i);
};
