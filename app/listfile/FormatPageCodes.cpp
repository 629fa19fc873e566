#include "FormatPageCodes.h"

#include <initializer_list>

namespace {

struct PageCodeRow {
  std::initializer_list<int32_t> pageCodes;
  std::initializer_list<int32_t> formatIds;
};

const PageCodeRow kRows[] = {
    {{5, 7, 8, 36, 44}, {0}},
    {{5, 6, 7, 8, 12, 16, 17, 36, 38, 40, 42, 44}, {1, 3}},
    {{5, 6, 7, 8, 12, 16, 17, 37, 39, 41, 43}, {4}},
    {{5, 6, 7, 8, 16, 17, 18, 19, 20, 21, 36, 38, 40, 42, 44}, {5, 6, 7}},
    {{5, 6, 7, 16, 17, 18, 19, 20, 21, 36, 39, 40, 42, 44}, {11}},
    {{5, 6, 8, 12, 17, 18, 19, 20, 21, 37, 44}, {43}},
    {{6, 12, 17, 36, 42}, {48}},
    {{6, 17, 36, 42}, {49, 50}},
    {{7, 8, 44}, {44}},
    {{12, 36, 38, 40}, {9}},
    {{16, 17}, {41, 42}},
    {{18, 19, 20, 21}, {45}},
    {{6, 37}, {90}},
    {{37, 38, 40}, {8}},
    {{37, 39, 40}, {10, 14}},
    {{37, 41}, {12}},
    {{37, 39}, {54}},
    {{37, 38}, {55, 56, 57, 58, 62}},
    {{37}, {47, 51, 52, 91, 103}},
    {{36}, {75, 92}},
    {{40}, {13, 19}},
    {{42}, {63, 64, 65, 66, 68, 70, 73}},
    {{43}, {67, 69, 71, 72, 81, 82, 83, 84, 85, 86, 87, 88, 89}},
    {{44}, {36, 37, 99}},
    {{45}, {38, 39, 93, 94, 95, 96, 97, 100, 101, 102}},
};

bool Contains(std::initializer_list<int32_t> values, int32_t value) {
  for (int32_t v : values)
    if (v == value) return true;
  return false;
}

}  // namespace

bool IsPageCodeAllowed(int32_t formatId, int32_t pageCode) {
  for (const PageCodeRow& row : kRows)
    if (Contains(row.formatIds, formatId)) return Contains(row.pageCodes, pageCode);
  return false;
}
