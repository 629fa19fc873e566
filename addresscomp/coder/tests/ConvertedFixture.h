// The text fixture (tests/data/text-fixture) converted by the locivex_convert program into a
// folder, as a user converts their text files.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace coder_test {

inline void ConvertTextFixtureInto(const std::string& folder) {
  std::string command = std::string("'") + VANTREL_LOCIVEX_CONVERT + "' '" + VANTREL_TEST_DATA + "/text-fixture' '" +
                        folder + "' > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace coder_test
