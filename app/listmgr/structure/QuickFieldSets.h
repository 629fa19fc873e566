// The "Quick:" sets of the structure editor: the result fields of each data service, all
// Character, added to a list in one step.
#pragma once

#include <cstdint>

struct QuickField {
  const char* name;
  int32_t length;  // 0 ends a set
};

struct QuickFieldSet {
  const char* title;
  const QuickField* fields;
};

// The sets in the order the Quick list shows them.
const QuickFieldSet* GetQuickFieldSets(int32_t& count);
