/*
 * Builds and takes apart the lines of the active-filter list and checks typed values. LineText and
 * ConditionTextOfLine are inverses as long as both are given the same first flag.
 */
#include "FilterConditionLine.h"

#include <cctype>

#include "DecimalText.h"
#include "RecordFilter.h"

namespace FilterConditionLine {

namespace {
// Indexed by operator code, so the order must match RecordFilter's codes.
const char* const kOperatorTexts[] = {"<", "<=", "<>", "=", ">", ">=", "Contains", "Is blank"};
}  // namespace

const char* OperatorText(int32_t op) {
  if (op < 0 || op >= static_cast<int32_t>(sizeof kOperatorTexts / sizeof kOperatorTexts[0])) return "";
  return kOperatorTexts[op];
}

std::string ConditionText(const std::string& fieldName, const FilterConditionFields& condition) {
  std::string text = fieldName + " " + OperatorText(condition.op);
  if (condition.op != RecordFilter::kIsBlank) text += std::string(" ") + condition.value;
  return text;
}

std::string LineText(const std::string& conditionText, int32_t connector, bool first) {
  if (first) return conditionText;
  std::string column = connector == RecordFilter::kOr ? "OR" : "AND";
  // Pads "OR" with eight blanks and "AND" with seven, so the conditions line up.
  column.resize(kConnectorColumn, ' ');
  return column + conditionText;
}

std::string ConditionTextOfLine(const std::string& line, bool first) {
  if (first) return line;
  // A line with nothing after the connector column gives an empty text; substr would throw on a
  // shorter one.
  return line.size() > kConnectorColumn ? line.substr(kConnectorColumn) : std::string();
}

// "-5" passes; "-0" fails because its value is not below zero, and "- 5" because a digit must
// follow the sign directly.
bool ReadsAsNegativeInteger(const std::string& value) {
  size_t at = value.find_first_not_of(' ');
  return at != std::string::npos && value[at] == '-' && at + 1 < value.size() &&
         std::isdigit(static_cast<unsigned char>(value[at + 1])) && DecimalText::ReadInteger(value.c_str()) < 0;
}

bool IsNumericValue(const std::string& value) {
  // A sign is refused too, so "-1" is not numeric here.
  for (char c : value)
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') return false;
  return true;
}

}  // namespace FilterConditionLine
