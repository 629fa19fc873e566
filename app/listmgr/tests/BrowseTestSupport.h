// Shared by the browse tests: a folder per test process, dBase and fixed-length lists made for
// the test, a record filter double, and dbfread run over a table.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../listfile/tests/ListTestFolder.h"
#include "FileObject.h"
#include "RecordFilterBase.h"

// A folder per test for the lists, removed at the end.
using BrowseFolder = ListTestFolder;

// Accepts the records whose 0-based index is in the list (or every record).
class AcceptListFilter : public RecordFilterBase {
 public:
  void Attach(FileObject* file) override { bound = file; }
  void AttachAndReset(FileObject* file) override { bound = file; }
  bool LoadFilterOptions() override { return false; }
  void GetConditions(std::vector<FilterCondition>&) override {}
  bool SetConditions(std::vector<FilterCondition>) override { return true; }
  bool SaveFilterOptions() override { return true; }
  bool Accepts() override {
    ++asked;
    if (acceptAll) return true;
    int32_t index = bound ? bound->GetCurrentIndex() : -1;
    for (int32_t accepted : indexes) {
      if (accepted == index) return true;
    }
    return false;
  }
  FileObject* bound = nullptr;
  bool acceptAll = true;
  std::vector<int32_t> indexes;
  long asked = 0;
};

// The output of a Python snippet run under /usr/bin/python3 with the table's path as argv[1];
// fails the test when dbfread is missing.
inline std::string runPython(const std::string& script, const std::string& path) {
  if (std::system("/usr/bin/python3 -c 'import dbfread' 2>/dev/null") != 0) {
    ADD_FAILURE() << "/usr/bin/python3 cannot import dbfread: install python3-dbfread";
    return "";
  }
  return outputOf("/usr/bin/python3 -c '" + script + "' '" + path + "' 2>&1");
}
