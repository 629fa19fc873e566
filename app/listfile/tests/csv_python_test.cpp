// Delimited files judged by another reader and writer: Python's csv module (under
// /usr/bin/python3, Debian package python3) reads what CSVObject writes, and CSVObject reads
// what the csv module writes, to the same values.
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CSVObject.h"
#include "CSVRows.h"
#include "ListTestFolder.h"

namespace {

const char kPython[] = "/usr/bin/python3";

// Values travel to and from Python as hex, one record a line, fields separated by blanks
// ("-" for an empty value), so that no byte is changed on the way.
std::string toHex(const std::string& value) {
  if (value.empty()) return "-";
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : value) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

std::string fromHex(const std::string& hex) {
  if (hex == "-") return std::string();
  std::string value;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) value += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return value;
}

std::string rowsToHex(const Rows& rows) {
  std::string text;
  for (const auto& row : rows) {
    for (size_t n = 0; n < row.size(); ++n) text += (n ? " " : "") + toHex(row[n]);
    text += "\n";
  }
  return text;
}

Rows rowsFromHex(const std::string& text) {
  Rows rows;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::vector<std::string> row;
    std::string word;
    while (words >> word) row.push_back(fromHex(word));
    rows.push_back(row);
  }
  return rows;
}

// Runs a Python script and answers what it printed; fails the test when Python is missing.
std::string runPython(const ListTestFolder& folder, const std::string& script, const std::string& arguments) {
  if (access(kPython, X_OK) != 0) {
    ADD_FAILURE() << kPython << " is missing: install the Debian package python3";
    return std::string();
  }
  std::string scriptPath = folder.write("judge.py", script);
  std::string command = std::string(kPython) + " '" + scriptPath + "' " + arguments;
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    ADD_FAILURE() << "cannot run " << command;
    return output;
  }
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
  EXPECT_EQ(0, pclose(pipe)) << command;
  return output;
}

const char kReadScript[] = R"(
import csv, sys
delimiter = {'comma': ',', 'tab': '\t'}[sys.argv[2]]
with open(sys.argv[1], newline='', encoding='latin-1') as f:
    for row in csv.reader(f, delimiter=delimiter):
        print(' '.join(v.encode('latin-1').hex() or '-' for v in row))
)";

const char kWriteScript[] = R"(
import csv, sys
delimiter = {'comma': ',', 'tab': '\t'}[sys.argv[3]]
quoting = {'minimal': csv.QUOTE_MINIMAL, 'all': csv.QUOTE_ALL}[sys.argv[4]]
rows = [[bytes.fromhex(w).decode('latin-1') if w != '-' else '' for w in line.split()]
        for line in open(sys.argv[1]).read().splitlines()]
with open(sys.argv[2], 'w', newline='', encoding='latin-1') as f:
    csv.writer(f, delimiter=delimiter, quoting=quoting).writerows(rows)
)";

// Values that need quoting in one way or another; tabs only where they cannot be taken for
// separators by the recognition of the first lines.
const Rows kTrickyRows = {
    {"Smith, John", "12 \"Oak\" St", "plain"},
    {"", "\"", "\"\""},
    {"two\r\nlines", "lf\nonly", "Jos\xE9 M\xFCller"},
    {"a,b,c", "  padded  ", "'single'"},
    {std::string(3000, 'x'), "end", "last, with comma"},
};

Rows readWithCSVObject(const std::string& path, char delimiter) {
  CSVObject file;
  file.SetDelimiter(delimiter);
  if (!file.Open(path.c_str())) {
    ADD_FAILURE() << "CSVObject did not open " << path << ":\n" << ListTestFolder::read(path);
    return Rows();
  }
  return readAllRows(file);
}

// What CSVObject hands out: values above 254 characters do not fit its callers' buffers.
Rows asReadBack(Rows rows) {
  for (auto& row : rows)
    for (auto& value : row)
      if (value.size() > CSVObject::kMaxFieldText) value = "<too long>";
  return rows;
}

TEST(CSVObjectWithPython, PythonReadsWhatCSVObjectWrites) {
  struct Case {
    const char* dialect;
    char delimiter;
    Rows rows;
  };
  Rows withTabs = kTrickyRows;
  withTabs[3][1] = "tab\there";
  const Case cases[] = {{"comma", ',', kTrickyRows}, {"tab", '\t', withTabs}};
  ListTestFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialect);
    std::string path = folder.file(std::string("written-") + c.dialect + ".csv");
    {
      CSVObject file;
      ASSERT_TRUE(file.Create(path.c_str(), nullptr, 3, 14));
      file.SetDelimiter(c.delimiter);
      for (const auto& row : c.rows) {
        ASSERT_TRUE(file.AppendBlankRecord());
        for (size_t n = 0; n < row.size(); ++n) ASSERT_TRUE(file.PutField(int16_t(n), row[n].c_str()));
      }
      ASSERT_TRUE(file.Close());
    }
    EXPECT_EQ(c.rows, rowsFromHex(runPython(folder, kReadScript, "'" + path + "' " + c.dialect)));
  }
}

TEST(CSVObjectWithPython, CSVObjectReadsWhatPythonWrites) {
  struct Case {
    const char* dialect;
    const char* quoting;
    char delimiter;
    Rows rows;
  };
  Rows withTabs = kTrickyRows;
  withTabs[4][1] = "tab\there";  // quoted by csv in a tab file; after the lines that are counted
  Rows quotedTabs = kTrickyRows;
  quotedTabs[0][2] = "tab\tin the first line";
  const Case cases[] = {
      {"comma", "minimal", ',', kTrickyRows},
      {"tab", "minimal", '\t', withTabs},
      {"comma", "all", ',', quotedTabs},
  };
  ListTestFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialect) + " " + c.quoting);
    std::string values = folder.write("values.txt", rowsToHex(c.rows));
    std::string path = folder.file(std::string("python-") + c.dialect + "-" + c.quoting + ".csv");
    runPython(folder, kWriteScript, "'" + values + "' '" + path + "' " + c.dialect + " " + c.quoting);
    EXPECT_EQ(asReadBack(c.rows), readWithCSVObject(path, c.delimiter));
  }
}

}  // namespace
