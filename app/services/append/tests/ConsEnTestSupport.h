// What the consumer enhancement's tests share: a dBase list with the name and address inputs
// and the twenty demographic outputs mapped, an update table holding the returned values, and
// the job store read back by xml.etree under /usr/bin/python3.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../transfer/tests/UpdateTestSupport.h"
#include "ConsEnElements.h"
#include "FieldDescriptor.h"
#include "FileObject.h"
#include "JobStore.h"
#include "ServiceFieldNames.h"

namespace consentest {

// The returned values of one update record, by column name; a column not named is blank.
using Values = std::map<std::string, std::string>;

// The twenty output columns, in id order, each wide enough for a four-character value.
inline std::vector<keytest::Column> outputColumns() {
  std::vector<keytest::Column> columns;
  for (int32_t id : consen::kOutputIds) columns.push_back({ServiceFieldNames::GetFieldName(id), 4});
  return columns;
}

inline std::vector<keytest::Column> listColumns() {
  std::vector<keytest::Column> columns = {{"FULLNAME", 20}, {"ADDRESS", 30}, {"CITY", 18}, {"STATE", 2}, {"ZIP", 10}};
  for (const keytest::Column& column : outputColumns()) columns.push_back(column);
  return columns;
}

inline std::vector<std::vector<std::string>> listRows(int records) {
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < records; ++i)
    rows.push_back({"Ann Lee " + std::to_string(i), std::to_string(10 + i) + " Main St", "Boston", "MA", "02134"});
  return rows;
}

// An update table with the output columns (five characters wide) and one record per entry.
inline void writeUpdateTable(const std::string& path, const std::vector<Values>& records) {
  std::vector<keytest::Column> columns = outputColumns();
  std::vector<FieldDescriptor> fields(columns.size() + 1);
  for (size_t i = 0; i < columns.size(); ++i) {
    std::strcpy(fields[i].name, columns[i].name);
    fields[i].type = 'C';
    fields[i].length = 5;
  }
  FileObject table;
  ASSERT_TRUE(table.Create(path.c_str(), fields.data(), int32_t(columns.size()), 1 | kReplaceClaimedName));
  for (const Values& record : records) {
    ASSERT_TRUE(table.AppendBlankRecord());
    for (const auto& [name, value] : record) {
      const int16_t column = table.FindField(name.c_str());
      ASSERT_GE(column, 0) << name;
      ASSERT_TRUE(table.PutField(column, value.c_str()));
    }
  }
  ASSERT_TRUE(table.Close());
}

inline std::string runPython(const std::string& folder, const std::string& name, const std::string& script,
                             const std::string& argument) {
  const std::string scriptPath = folder + "/" + name + ".py", outPath = folder + "/" + name + ".out";
  std::ofstream(scriptPath, std::ios::binary) << script;
  const std::string command = "/usr/bin/python3 '" + scriptPath + "' '" + argument + "' > '" + outPath + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return updatetest::readFile(outPath);
}

// The consumer enhancement's section of the job store, as xml.etree reads it: every summary
// value as "TAG=value", the report's size, then each report line as "DESC|COUNT|PERCENT".
inline std::string storedSection(const std::string& folder) {
  static const char kScript[] =
      "import sys, xml.etree.ElementTree as ET\n"
      "root = ET.parse(sys.argv[1]).getroot()\n"
      "for section in root.iter('CONS_EN_RESULT'):\n"
      "    for summary in section.iter('CONSEN_SUMM'):\n"
      "        for e in summary.iter():\n"
      "            if len(e) == 0 and e is not summary: print('%s=%s' % (e.tag, (e.text or '').strip()))\n"
      "    for info in section.iter('RPT_INFO'):\n"
      "        print('NO_LINES=%s' % info.findtext('NO_LINES'), 'NO_PAGES=%s' % info.findtext('NO_PAGES'))\n"
      "    for lines in section.iter('RPT_REC'):\n"
      "        for item in lines:\n"
      "            print('%s|%s|%s' % (item.findtext('DESC'), item.findtext('COUNT'), item.findtext('PERCENT')))\n";
  return runPython(folder, "store", kScript, folder + "/VT_DAT.xml");
}

// The value of a "TAG=value" line of the stored section; "" when there is none.
inline std::string storedValue(const std::string& section, const std::string& tag) {
  std::istringstream lines(section);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(tag + "=", 0) == 0) return line.substr(tag.size() + 1);
  return "";
}

// The stored report lines ("DESC|COUNT|PERCENT"), in order.
inline std::vector<std::string> storedLines(const std::string& section) {
  std::vector<std::string> result;
  std::istringstream lines(section);
  for (std::string line; std::getline(lines, line);)
    if (line.find('|') != std::string::npos) result.push_back(line);
  return result;
}

}  // namespace consentest
