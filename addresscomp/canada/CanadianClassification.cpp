/*
 * Turns a result code and two flag words into one short text by walking a constant table, so a new
 * finding needs only a new row. The verdict letter goes first, then each row tests its mask
 * against the flag word it names. The same table feeds a sum worked out at build time. That sum
 * must equal the length the header publishes, so adding or renaming a code stops the build until
 * that constant is changed too.
 */
#include "CanadianClassification.h"

#include <cstring>

namespace {

struct ClassificationCode {
  const char* code;
  bool highWord;
  uint32_t mask;
};

// Row order is output order. A mask of several bits matches on any one of them and adds its code
// once: low flags 0x2, 0x4 or 0x6 all give a single "11I".
constexpr ClassificationCode kCodes[] = {
    {"1A", false, 0x100000},    {"Q", true, 0x3C000},       {"11M", false, 0x1},        {"11I", false, 0x6},
    {"13T", false, 0x8},        {"13I", false, 0x30},       {"14M", false, 0x40},       {"14T", false, 0x80},
    {"14I", false, 0x300},      {"15M", false, 0x400},      {"15T", false, 0x800},      {"15I", false, 0x3000},
    {"16M", false, 0x4000},     {"16T", false, 0x8000},     {"17M", false, 0x10000},    {"17I", false, 0xE0000},
    {"22M", false, 0x2000000},  {"22T", false, 0x4000000},  {"22I", false, 0x48000000}, {"24M", false, 0x10000000},
    {"24I", false, 0x20000000}, {"30I", false, 0x1000000},  {"32T", false, 0x200000},   {"34M", false, 0x400000},
    {"34I", false, 0x800000},   {"42I", false, 0x80000000}, {"54M", true, 0x1},         {"54T", true, 0x2},
    {"54I", true, 0x4},         {"56M", true, 0x8},         {"56T", true, 0x10},        {"56I", true, 0x20},
    {"60M", true, 0x40},        {"60T", true, 0x80},        {"60I", true, 0x100},       {"62M", true, 0x200},
    {"62T", true, 0x400},       {"62I", true, 0x800},       {"64M", true, 0x1000},      {"64I", true, 0x2000},
};

constexpr size_t LongestClassification() {
  size_t length = 1;  // the verdict letter
  for (const ClassificationCode& code : kCodes) {
    size_t n = 0;
    while (code.code[n]) ++n;
    length += n;
  }
  return length;
}

char VerdictLetter(int result) {
  switch (result) {
    case 1: return 'V';
    case 3: return 'C';
    case 4: return 'N';
    default: return ' ';
  }
}

}  // namespace

static_assert(LongestClassification() == kLongestClassification, "the classification buffer holds every code");

size_t FormatClassification(int result, uint32_t low, uint32_t high, char* out, size_t size) {
  if (size == 0) return 0;
  size_t n = 0;
  // The test n + 1 < size keeps one place for the terminator. A cut can fall inside a code: with
  // size 4, "C60T" becomes "C60".
  auto append = [&](const char* text) {
    for (; *text && n + 1 < size; ++text) out[n++] = *text;
  };
  const char verdict[2] = {VerdictLetter(result), '\0'};
  append(verdict);
  for (const ClassificationCode& code : kCodes)
    if ((code.highWord ? high : low) & code.mask) append(code.code);
  out[n] = '\0';
  return n;
}
