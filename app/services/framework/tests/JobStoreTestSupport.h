// The job store tests' fixture: each test gets its own program folder under TMPDIR holding a
// copy of the store as delivered, and the store is pointed there.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "JobStore.h"

namespace storetest {

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

inline std::string dataFile(const char* name) { return readFile(std::string(VANTREL_TEST_DATA) + "/" + name); }

// xmllint judges the file; without it the test fails, naming the package.
inline void expectWellFormed(const std::string& path) {
  if (access("/usr/bin/xmllint", X_OK) != 0) {
    ADD_FAILURE() << "xmllint is missing: install the Debian package libxml2-utils";
    return;
  }
  std::string command = "/usr/bin/xmllint --noout '" + path + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << path << " is not well-formed";
}

class StoreFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* base = std::getenv("TMPDIR");
    folder = std::string(base && *base ? base : "/tmp") + "/jobstore-XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    storePath = folder + "/VT_DAT.xml";
    JobStore::SetStoreFolder(folder.c_str());
    writeStore(dataFile("delivered_VT_DAT.xml"));
  }
  void TearDown() override { JobStore::SetStoreFolder(nullptr); }

  void writeStore(const std::string& bytes) { writeFile(storePath, bytes); }
  std::string storeText() const { return readFile(storePath); }

  std::string folder;
  std::string storePath;
};

template <class Record>
Record zeroed() {
  Record record;
  std::memset(&record, 0, sizeof record);
  return record;
}

inline void setText(char* field, size_t width, const char* text) {
  std::memset(field, 0, width);
  std::strncpy(field, text, width - 1);
}
#define SET_TEXT(field, text) storetest::setText(field, sizeof(field), text)

}  // namespace storetest
