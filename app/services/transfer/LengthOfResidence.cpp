#include "LengthOfResidence.h"

namespace {

const char* const kLegend[] = {
    "Blanks",
    "A = 00 - 06 Months",
    "B = 07 - 12 Months",
    "C = 13 - 18 Months",
    "D = 19 - 24 Months",
    "E = In the 3rd Year",
    "F = In the 4th Year",
    "G = In the 5th Year",
    "H = In the 6th Year",
    "I = In the 7th Year",
    "J = In the 8th Year",
    "K = In the 9th Year",
    "L = In the 10th Year",
    "M = In the 11th Year",
    "N = In the 12th Year",
    "O = In the 13th Year",
    "P = In the 14th Year",
    "Q = In the 15th Year",
    "R = In the 16th Year",
    "S = In the 17th Year",
    "T = In the 18th Year",
    "U = In the 19th Year",
    "V = 20 or more years",
};
constexpr int32_t kLegendCount = sizeof(kLegend) / sizeof(kLegend[0]);
static_assert(kLegendCount == 23, "indexes 0-22");

}  // namespace

int16_t LengthOfResidenceIndex(const char* code) {
  if (!code) return 0;
  char letter = code[0];
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter >= 'A' && letter <= 'V') return static_cast<int16_t>(letter - 'A' + 1);
  if (letter >= 'X' && letter <= 'Z') return static_cast<int16_t>(letter - 'X' + 23);
  return 0;
}

const char* LengthOfResidenceText(int32_t index) {
  return index >= 0 && index < kLegendCount ? kLegend[index] : "";
}
