// How the filter builder writes a condition as a line of its active-filter list, and the rules
// its input values obey. The first line is the condition text alone; every later line puts
// its connector ("AND" or "OR") in a ten-character column before it, so the condition texts
// of all lines but the first start at column 11.
#pragma once

#include <cstdint>
#include <string>

#include "FilterConditionFields.h"

namespace FilterConditionLine {

constexpr size_t kConnectorColumn = 10;

// "<", "<=", "<>", "=", ">", ">=", "Contains", "Is blank"; empty for an unknown code.
const char* OperatorText(int32_t op);
// "field operator value", or "field operator" for Is blank.
std::string ConditionText(const std::string& fieldName, const FilterConditionFields& condition);
// The line of a condition at its place in the list.
std::string LineText(const std::string& conditionText, int32_t connector, bool first);
// The condition text of a line: the first line whole, the others from column 11.
std::string ConditionTextOfLine(const std::string& line, bool first);

// Leading blanks and a minus sign, then a digit: a value below zero for a comparison.
bool ReadsAsNegativeInteger(const std::string& value);
// Digits and '.' only (an empty value passes): what a numeric field or a record number takes.
bool IsNumericValue(const std::string& value);
// Blanks and other characters up to code 32 removed from both ends.
std::string Trimmed(const std::string& text);

}  // namespace FilterConditionLine
