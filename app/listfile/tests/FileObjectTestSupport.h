// Shared by the facade's tests: small lists of each format, a record filter double that
// records what the facade asks of it, and a folder of the test's own.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FileObject.h"
#include "ListTestFolder.h"
#include "RecordFilterBase.h"

// A dBase III+ table with the fields NAME C(10) and CITY C(8) and the given names.
inline void makeNameTable(const std::string& path, const std::vector<std::string>& names) {
  FieldDescriptor fields[3] = {};
  std::strcpy(fields[0].name, "NAME");
  fields[0].type = 'C';
  fields[0].length = 10;
  std::strcpy(fields[1].name, "CITY");
  fields[1].type = 'C';
  fields[1].length = 8;
  FileObject table;
  ASSERT_TRUE(table.Create(path.c_str(), fields, 2, 1));
  for (const std::string& name : names) {
    ASSERT_TRUE(table.AppendBlankRecord());
    ASSERT_TRUE(table.PutField(0, name.c_str()));
    ASSERT_TRUE(table.PutField(1, "Town"));
  }
  ASSERT_TRUE(table.Close());
}

class RecordFilterDouble : public RecordFilterBase {
 public:
  void Attach(FileObject* file) override { calls.push_back("Attach"), bound = file; }
  void AttachAndReset(FileObject* file) override { calls.push_back("AttachAndReset"), bound = file; }
  bool LoadFilterOptions() override { return calls.push_back("LoadFilterOptions"), hasStoredOptions; }
  void GetConditions(std::vector<FilterCondition>& out) override {
    calls.push_back("GetConditions");
    out.insert(out.end(), conditions.begin(), conditions.end());
  }
  bool SetConditions(std::vector<FilterCondition> in) override {
    calls.push_back("SetConditions");
    conditions = in;
    return true;
  }
  bool SaveFilterOptions() override { return calls.push_back("SaveFilterOptions"), true; }
  bool Accepts() override { return ++asked, acceptsAll; }

  std::vector<std::string> calls;
  std::vector<FilterCondition> conditions;
  FileObject* bound = nullptr;
  bool hasStoredOptions = false;
  bool acceptsAll = true;
  int asked = 0;
};

// A list folder of the test's own.
class FacadeFolder : public ::testing::Test {
 protected:
  ListTestFolder folder;
};
