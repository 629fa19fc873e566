// Helpers of the settings-file tests: a small field list, whole-stream reads, and olefile
// (shared with the compound-file tests of the platform layer).
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../../platform/com/tests/storage_test_support.h"
#include "FieldList.h"
#include "ParameterObject.h"

using storage_test::runOlefile;

// Three list fields over a 10- or 12-byte fixed-length record: NAME at 0 (4 bytes), CITY at
// 4 (6 bytes) and ZIP unmapped.
inline void addNameCityZip(FieldList& fields) {
  fields.AddField(10, "NAME", 1, 4, 0, 4);
  fields.AddField(11, "CITY", 1, 6, 4, 6);
  fields.AddField(12, "ZIP", 5, 5, -1, 0);
}

// The whole stream of the settings file's current storage; empty when it cannot be opened.
inline std::string readWholeStream(ParameterObject& parameters, const char* name) {
  if (!parameters.OpenStream(name)) return {};
  std::string bytes(parameters.GetContainer().GetStreamSize(), '\0');
  if (!bytes.empty()) {
    EXPECT_TRUE(parameters.Read(&bytes[0], uint32_t(bytes.size())));
  }
  parameters.CloseStream();
  return bytes;
}
