// The command text of one sort run, taken apart: memory, work folder and key columns.
//
// Only the grammar in psort.h is understood; parse refuses anything else with a reason, so a
// caller's typing error fails the start instead of sorting by some other rule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct SortCommand {
  static constexpr size_t kDefaultMemoryKilobytes = 1024;

  size_t memoryBytes = kDefaultMemoryKilobytes * 1024;
  std::string workFolder;  // as written in the command; empty means the current folder
  size_t keyFirst = 0;
  size_t keyLast = SIZE_MAX;  // inclusive; SIZE_MAX: to the end of each record

  // False, with the reason in *error, when the text does not follow the grammar.
  static bool parse(const char* text, SortCommand& command, std::string* error);
};
