// Test support: containers converted from small text tables, and crafted containers written
// byte by byte, in the test program's sandbox.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "CanadaConverter.h"
#include "CanadaTableCatalogue.h"
#include "CanadianCaseLayout.h"

namespace canada_test {

// A new empty folder of this process. The sandbox outlives the runs and process ids come round
// again, so what an earlier process left under the same name goes first: a converter reading
// the folder's tables must see this case's tables only.
inline std::string SandboxFolder(const std::string& name) {
  static std::atomic<int> counter{0};
  std::string folder = std::string(VANTREL_TEST_SANDBOX_DIR) + "/tmp/" + name + "-" + std::to_string(getpid()) + "-" +
                       std::to_string(counter++);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  mkdir(folder.c_str(), 0755);
  return folder;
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
