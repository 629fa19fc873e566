// The classification string of a Canadian check: the verdict letter of the result ('V' valid,
// 'C' corrected, 'N' unmatched, a blank otherwise) followed, without separators, by the code
// of every finding whose mask meets the result flags, in the table's fixed order (for example
// "C60T", "N11I", "V").
#pragma once

#include <cstddef>
#include <cstdint>

// The longest string: the verdict letter and every code of the table (checked against the
// table where it is defined).
constexpr size_t kLongestClassification = 118;

// Writes the string into out (cut to size - 1 characters); the length written.
size_t FormatClassification(int result, uint32_t resultFlagsLow, uint32_t resultFlagsHigh, char* out, size_t size);
