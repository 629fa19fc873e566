// The engine tests' Canadian data: the Canadian check's case fixture converted as the Canadian
// check's own tests convert it (the converter's library, the test program's sandbox).
#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "../../canada/tests/CanadaDataFixtures.h"

namespace engine_test {

// The folder (ending with '/') of a vkCanada3.db converted from the Canadian check's case
// fixture, made as the Canadian check's own tests make it.
inline std::string CanadianCasesFolder() {
  std::ifstream in(VANTREL_CANADA_CASES, std::ios::binary);
  std::string layout((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), error;
  auto tables = canada_test::ParseCaseLayout(layout, &error);
  EXPECT_EQ(error, "") << VANTREL_CANADA_CASES;
  std::string container = canada_test::ConvertTables(tables);
  return container.substr(0, container.rfind('/') + 1);
}

}  // namespace engine_test
