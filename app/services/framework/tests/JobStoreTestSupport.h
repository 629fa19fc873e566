// The job store tests' fixture: each test gets its own program folder under TMPDIR holding a
// copy of the store as delivered, and the store is pointed there.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "JobStore.h"
#include "RecordFields.h"

namespace storetest {

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// The store's fixtures live with the store's tests; the job object's tests, in the folder above,
// read them from there too.
inline std::string fixturePath(const char* name) {
  return std::string(VANTREL_SOURCE_DIR) + "/app/services/framework/tests/data/" + name;
}

inline std::string dataFile(const char* name) { return readFile(fixturePath(name)); }

// xmllint judges the file; without it the test fails, naming the package.
inline void expectWellFormed(const std::string& path) {
  if (access("/usr/bin/xmllint", X_OK) != 0) {
    ADD_FAILURE() << "xmllint is missing: install the Debian package libxml2-utils";
    return;
  }
  std::string command = "/usr/bin/xmllint --noout '" + path + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << path << " is not well-formed";
}

// Runs Debian's Python on a script (no single quotes in it) with the store's path as its argument.
inline int runPython(const std::string& script, const std::string& path) {
  if (access("/usr/bin/python3", X_OK) != 0) {
    ADD_FAILURE() << "/usr/bin/python3 is missing: install the Debian package python3";
    return -1;
  }
  std::string command = "/usr/bin/python3 -c '" + script + "' '" + path + "'";
  return std::system(command.c_str());
}

// The store as written compared byte for byte with a fixture in tests/data, which must also
// be well-formed. With VANTREL_WRITE_GOLDEN=1 the fixture is written instead (then look at it).
inline void expectGolden(const std::string& storePath, const char* name) {
  std::string written = readFile(storePath);
  const char* update = std::getenv("VANTREL_WRITE_GOLDEN");
  if (update && std::strcmp(update, "1") == 0) writeFile(fixturePath(name), written);
  EXPECT_EQ(written, dataFile(name)) << name;
  expectWellFormed(storePath);
}

// How often a text occurs in another.
inline int occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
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
  std::memcpy(field, text, strnlen(text, width - 1));
}
#define SET_TEXT(field, text) storetest::setText(field, sizeof(field), text)

}  // namespace storetest
