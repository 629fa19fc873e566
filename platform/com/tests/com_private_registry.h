// Gives the test process a registry of its own: test cases run as parallel processes of the
// same program and would otherwise register and unregister the same classes under each other.
// Must run before the first registry call of the process (and before a component loads).
// The folder goes away when the process ends.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace com_test {

struct PrivateRegistryFolder {
  std::string path;
  ~PrivateRegistryFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace com_test

inline void usePrivateRegistry() {
  static com_test::PrivateRegistryFolder folder;
  if (!folder.path.empty()) return;
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp ? tmp : "/tmp") + "/com-registry-XXXXXX";
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  folder.path = pattern;
  setenv("VANTREL_REGISTRY", folder.path.c_str(), 1);
}
