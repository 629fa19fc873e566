// The text layout of the Canadian case fixtures, read without a test framework (the fuzz
// target uses it too): "= Table" starts a table of the catalogue, every further line is one
// record as "Field=Value|Field=Value"; '#' lines are comments. CaseTableText writes a table as
// canada_convert reads it.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CanadaTableCatalogue.h"

namespace canada_test {

// One record as field name -> value; missing fields are empty.
typedef std::map<std::string, std::string> Row;

// The tables of a layout; *error names the first malformed line.
inline std::map<std::string, std::vector<Row>> ParseCaseLayout(const std::string& text, std::string* error) {
  std::map<std::string, std::vector<Row>> tables;
  std::stringstream lines(text);
  std::string line, table;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("= ", 0) == 0) {
      table = line.substr(2);
      continue;
    }
    Row row;
    std::stringstream fields(line);
    std::string field;
    while (std::getline(fields, field, '|')) {
      size_t equals = field.find('=');
      if (equals == std::string::npos) {
        if (error && error->empty()) *error = "line " + std::to_string(number) + ": no '=' in " + field;
        continue;
      }
      row[field.substr(0, equals)] = field.substr(equals + 1);
    }
    tables[table].push_back(row);
  }
  return tables;
}

// The text of one table file: its name, the catalogue's field names, the rows; *unknown names a
// field the table does not have (or the table itself when the catalogue lacks it).
inline std::string CaseTableText(const char* table, const std::vector<Row>& rows, std::string* unknown) {
  const TableDescriptor* descriptor = TableFindDescriptor(table, kTableVariable);
  if (!descriptor) {
    if (unknown) *unknown = table;
    return "";
  }
  std::string text = std::string(table) + "\n";
  for (int i = 0; descriptor->fields[i].name; ++i) text += (i ? "\t" : "") + std::string(descriptor->fields[i].name);
  text += "\n";
  for (const Row& row : rows) {
    for (const auto& given : row)
      if (unknown && TableFieldIndex(descriptor, given.first.c_str()) < 0) *unknown = given.first;
    for (int i = 0; descriptor->fields[i].name; ++i) {
      auto value = row.find(descriptor->fields[i].name);
      text += (i ? "\t" : "") + (value == row.end() ? std::string() : value->second);
    }
    text += "\n";
  }
  return text;
}

}  // namespace canada_test
