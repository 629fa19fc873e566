// The length-of-residence codes that the consumer enhancements return: a code letter's counter
// index (0-25) and the legend of an index.
#pragma once

#include <cstdint>

// 'A'-'V' (either case) give 1-22, 'X'-'Z' 23-25; 'W', a blank, an empty text and every other
// character give 0.
int16_t LengthOfResidenceIndex(const char* code);
// The legend of index 0-22; an empty text for any other index.
const char* LengthOfResidenceText(int32_t index);
