// The consumer enhancement report's sections: each one's heading, the counts it lists and the
// legend of each code. An age bucket i (1-49) holds the ages 2i - 1 and 2i, the last bucket the
// ages from 99, and the legends name exactly those ages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ConsEnResult.h"

namespace consen {

struct LegendSection {
  const char* heading;
  // The counts the section lists, or null for a heading that stands alone ("FINANCIAL DATA").
  const int32_t* (*slots)(const ConsEnResult&);
  int lastIndex;  // the section lists indexes 0 to lastIndex
  std::string (*legend)(int index);
};

// The sections in the report's order.
const std::vector<LegendSection>& ReportSectionsInOrder();

}  // namespace consen
