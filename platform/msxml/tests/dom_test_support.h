// Helpers of the DOM tests: a private folder under TMPDIR, whole-file reads and writes, and
// the independent well-formedness check by xmllint.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace domtest {

inline std::string makeTempFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/msxml-XXXXXX";
  char* made = mkdtemp(pattern.data());
  EXPECT_NE(made, nullptr);
  return pattern;
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// xmllint judges the file; without it the test fails, naming the package.
inline void expectWellFormed(const std::string& path) {
  if (access("/usr/bin/xmllint", X_OK) != 0) {
    ADD_FAILURE() << "xmllint is missing: install the Debian package libxml2-utils";
    return;
  }
  std::string command = "/usr/bin/xmllint --noout '" + path + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << path << " is not well-formed";
}

}  // namespace domtest
