// Shared by the list manager's tests: a folder of the test's own, small dBase lists built
// through the facade, byte patches for what the facade cannot write, and Python as a judge.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../listfile/tests/ListTestFolder.h"
#include "FieldList.h"
#include "FileObject.h"

struct ListColumn {
  const char* name;
  char type;
  int32_t length;
  int32_t decimals;
};

// Creates a table of the subtype (dBase III+ unless told) with the columns and the rows' values
// (put through the facade); rows whose index is in deleted carry the deleted mark.
inline void makeTable(const std::string& path, const std::vector<ListColumn>& columns,
                      const std::vector<std::vector<std::string>>& rows, const std::vector<int>& deleted = {},
                      int32_t subtype = 1) {
  std::vector<FieldDescriptor> fields(columns.size() + 1);
  for (size_t c = 0; c < columns.size(); ++c) {
    std::strncpy(fields[c].name, columns[c].name, sizeof fields[c].name - 1);
    fields[c].type = columns[c].type;
    fields[c].length = columns[c].length;
    fields[c].decimals = columns[c].decimals;
  }
  FileObject table;
  // A fixture is written again over the one a case wrote before.
  ASSERT_TRUE(table.Create(path.c_str(), fields.data(), int32_t(columns.size()), subtype | kReplaceClaimedName));
  for (size_t r = 0; r < rows.size(); ++r) {
    ASSERT_TRUE(table.AppendBlankRecord());
    for (size_t c = 0; c < rows[r].size(); ++c) {
      if (!rows[r][c].empty()) {
        ASSERT_TRUE(table.PutField(int16_t(c), rows[r][c].c_str())) << r << " " << c;
      }
    }
    for (int d : deleted) {
      if (d == int(r)) {
        ASSERT_TRUE(table.DeleteRecord());
      }
    }
  }
  ASSERT_TRUE(table.Close());
}

// List fields 0, 1, ... mapped onto the table's columns in order.
inline void mapColumns(FieldList& fields, const std::vector<ListColumn>& columns) {
  int32_t offset = 0;
  for (size_t c = 0; c < columns.size(); ++c) {
    fields.AddField(int32_t(c), columns[c].name, 1, columns[c].length, offset, columns[c].length);
    offset += columns[c].length;
  }
}

inline void patchFile(const std::string& path, long offset, const std::string& bytes) {
  FILE* file = fopen(path.c_str(), "r+b");
  ASSERT_NE(file, nullptr) << path;
  ASSERT_EQ(0, fseek(file, offset, SEEK_SET));
  ASSERT_EQ(bytes.size(), fwrite(bytes.data(), 1, bytes.size(), file));
  fclose(file);
}

// Where a table's record (0-based) starts, its deleted mark first.
inline long recordOffset(const std::string& path, int32_t record, int32_t recordLength) {
  std::string header = ListTestFolder::read(path).substr(0, 12);
  long headerLength = (unsigned char)header[8] | (unsigned char)header[9] << 8;
  return headerLength + long(record) * recordLength;
}

// Values travel to and from Python as hex ("-" for an empty value), so no byte changes.
inline std::string toHex(const std::string& value) {
  if (value.empty()) return "-";
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : value) hex += {digits[c >> 4], digits[c & 15]};
  return hex;
}

inline std::vector<std::vector<std::string>> rowsFromHex(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::vector<std::string> row;
    for (std::string word; words >> word;) {
      std::string value;
      for (size_t i = 0; word != "-" && i + 1 < word.size(); i += 2)
        value += char(std::stoi(word.substr(i, 2), nullptr, 16));
      row.push_back(value);
    }
    rows.push_back(row);
  }
  return rows;
}

// Runs the script under Debian's Python and answers what it printed.
inline std::string runPython(const ListTestFolder& folder, const std::string& script, const std::string& arguments) {
  const char* python = "/usr/bin/python3";
  if (access(python, X_OK) != 0) {
    ADD_FAILURE() << python << " is missing: install the Debian package python3";
    return std::string();
  }
  std::string command = std::string(python) + " '" + folder.write("judge.py", script) + "' " + arguments;
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    ADD_FAILURE() << "cannot run " << command;
    return output;
  }
  char buffer[4096];
  for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, got);
  EXPECT_EQ(0, pclose(pipe)) << command;
  return output;
}
