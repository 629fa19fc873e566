// The update tests' fixture: a folder of the test's own that also holds the job store, so that
// the update options and job records each test saves stay apart from other test processes.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "JobStore.h"
#include "KeyTestSupport.h"
#include "ServicesStore.h"
#include "UpdateOptions.h"

namespace updatetest {

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

class StoreFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    keytest::ownRegistry();
    folder = keytest::newFolder("update");
    JobStore::SetStoreFolder(folder.c_str());
    writeFile(folder + "/VT_DAT.xml", "<?xml version=\"1.0\"?>\r\n<VT_DAT/>\r\n");
  }
  void TearDown() override { JobStore::SetStoreFolder(nullptr); }

  void SaveOptions(FileObject& list, int16_t casing, int16_t phoneFormat, const char* userMask = "") {
    UpdateOptions options = {};
    options.CASING = casing;
    options.PH_FM_NO = phoneFormat;
    strncpy(options.PH_USER_FM, userMask, sizeof options.PH_USER_FM - 1);
    ServicesStore store(&list);
    ASSERT_TRUE(store.SaveUpdateOptions(options));
  }

  std::string folder;
};

// The list's value of a service field in its current record, blanks at the end removed.
inline std::string valueOf(FileObject& list, int32_t id) {
  char value[300] = {};
  if (!list.GetMappedField(id, value)) return "<unmapped>";
  std::string text = value;
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace updatetest
