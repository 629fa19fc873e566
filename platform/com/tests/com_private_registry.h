// Gives the test process a registry of its own: test cases run as parallel processes of the
// same program and would otherwise register and unregister the same classes under each other.
// Must run before the first registry call of the process (and before the component loads).
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

inline void usePrivateRegistry() {
  static std::string folder;
  if (!folder.empty()) return;
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp ? tmp : "/tmp") + "/com-registry-XXXXXX";
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  folder = pattern;
  setenv("VANTREL_REGISTRY", folder.c_str(), 1);
}
