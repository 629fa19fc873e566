// cException: codes and texts, cut to their fixed fields.
#include "cException.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace proclib;

namespace {

TEST(cException, TextsAreCutToTheirFields) {
  cException plain(36, "a.cfg");
  EXPECT_EQ(plain.GetCode(), 36);
  EXPECT_STREQ(plain.GetText1(), "a.cfg");
  // Texts that were not given read as empty strings, not as null pointers.
  EXPECT_STREQ(plain.GetText2(), "");
  EXPECT_STREQ(plain.GetText3(), "");
  EXPECT_STREQ(plain.GetMessage(), "");

  // Each text is cut on its own to 291 characters, so a long path cannot spill into the next
  // field.
  std::string longPath(400, 'p');
  cException cut(1, longPath.c_str(), longPath.c_str(), longPath.c_str());
  EXPECT_EQ(std::strlen(cut.GetText1()), 291u);
  EXPECT_EQ(std::strlen(cut.GetText2()), 291u);
  EXPECT_EQ(std::strlen(cut.GetText3()), 291u);

  cException missing = cException::FileNotFound(33, longPath.c_str());
  // The prefix counts toward the limit: its 16 characters leave room for 275 of the path.
  EXPECT_EQ(std::strlen(missing.GetText1()), 291u);
  EXPECT_EQ(std::string(missing.GetText1()).rfind("File not found: ppp", 0), 0u);
  EXPECT_STREQ(cException::FileNotFound(36, "x.cfg").GetText1(), "File not found: x.cfg");
}

}  // namespace
