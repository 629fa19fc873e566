// Test support: containers converted from small text tables, and crafted containers written
// byte by byte, in the test program's sandbox.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "CanadaConverter.h"
#include "CanadaTableCatalogue.h"
#include "CanadianCaseLayout.h"

namespace canada_test {

// A new empty folder of its own under the sandbox. Each test case runs in a process of its own
// and the folders stay behind, so a name made of the process id would meet the files of an
// earlier process that had the same id: mkdtemp makes the folder, or fails, never reuses one.
inline std::string SandboxFolder(const std::string& name) {
  std::string pattern = std::string(VANTREL_TEST_SANDBOX_DIR) + "/tmp/" + name + "-XXXXXX";
  std::vector<char> folder(pattern.begin(), pattern.end());
  folder.push_back('\0');
  EXPECT_NE(mkdtemp(folder.data()), nullptr) << pattern;
  return folder.data();
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

// The text of one table file: its name, the catalogue's field names, the rows.
inline std::string TableText(const char* table, const std::vector<Row>& rows) {
  std::string unknown;
  std::string text = CaseTableText(table, rows, &unknown);
  EXPECT_EQ(unknown, "") << table << " has no field " << unknown;
  return text;
}

const char kInfoText[] = "Test data\r\nEFFECTIVE DATE:2025-11-03\r\n";

// A container converted from tables (catalogue name -> rows) and an info.txt; the path.
inline std::string ConvertTables(const std::map<std::string, std::vector<Row>>& tables,
                                 const std::string& info = kInfoText) {
  std::string folder = SandboxFolder("tables");
  WriteFile(folder + "/info.txt", info);
  int n = 0;
  for (const auto& table : tables)
    WriteFile(folder + "/table" + std::to_string(n++) + ".txt", TableText(table.first.c_str(), table.second));
  std::string container = folder + "/vkCanada3.db";
  std::string error;
  EXPECT_TRUE(canada_builder::ConvertCanadianData(folder, container, &error)) << error;
  return container;
}

// A container written from subfiles as given; the path.
inline std::string WriteSubfiles(const std::vector<canada_builder::Subfile>& subfiles) {
  std::string path = SandboxFolder("crafted") + "/vkCanada3.db";
  WriteFile(path, canada_builder::WriteContainer(subfiles));
  return path;
}

inline std::string WriteBytes(const std::string& bytes) {
  std::string path = SandboxFolder("crafted") + "/vkCanada3.db";
  WriteFile(path, bytes);
  return path;
}

}  // namespace canada_test
