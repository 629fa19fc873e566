// The columns of the ten-field mailing list that the list benchmarks generate: names,
// address lines, a phone, an amount and a date, as users' lists carry them.
#pragma once

#include <cstdint>

namespace bench_list {

struct Column {
  const char* name;
  char type;
  int32_t width;
  int32_t decimals;
};

constexpr Column kColumns[] = {{"FIRST", 'C', 15, 0},   {"LAST", 'C', 20, 0},  {"COMPANY", 'C', 30, 0},
                               {"ADDRESS", 'C', 35, 0}, {"CITY", 'C', 20, 0},  {"STATE", 'C', 2, 0},
                               {"ZIP", 'C', 10, 0},     {"PHONE", 'C', 12, 0}, {"AMOUNT", 'N', 9, 2},
                               {"JOINED", 'D', 8, 0}};
constexpr int kColumnCount = int(sizeof kColumns / sizeof *kColumns);

}  // namespace bench_list
