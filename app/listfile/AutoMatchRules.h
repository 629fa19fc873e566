// The rules of "VTAUTO.INI" beside the program: which data-file field name each output field
// is matched to. Lines are key=value with every blank and tab removed; a line that is empty
// or starts with '[' is skipped, ';' starts a comment, and a key must be one of the 104
// output-field keys (any case). A line longer than 259 characters is skipped whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct AutoMatchRule {
  int32_t id;        // the output field id, 0-103
  char value[52];    // the data-file field name, at most 49 characters
};

namespace AutoMatchRules {
constexpr const char* kFileName = "VTAUTO.INI";
constexpr size_t kMaxRules = 500;
constexpr size_t kMaxLine = 259;
constexpr size_t kMaxValue = 49;

// The key's output field id, -1 for no key of the file.
int32_t KeyId(const std::string& key);
// One line's rule; false when the line yields none.
bool ParseLine(const std::string& line, AutoMatchRule& rule);
// The rules of the file beside the program; false when it cannot be opened.
bool Load(std::vector<AutoMatchRule>& rules);
}  // namespace AutoMatchRules
