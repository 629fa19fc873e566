// The archive the update file page expects for a job's package.
#include <gtest/gtest.h>

#include "UpdateFilePageBase.h"

namespace {

TEST(UpdateFilePage, TheExpectedArchiveChangesTheCaseOfTheFileNameOnly) {
  struct Case {
    const char* package;
    const char* archive;
  } cases[] = {
      {"/home/ann/Lists/VT0123456789.ZIP", "/home/ann/Lists/UD0123456789.QEV"},
      {"/home/ann/vt lists/vt0123456789.zip", "/home/ann/vt lists/UD0123456789.QEV"},
      {"C:\\Data\\vtjobs\\Vt00042.Zip", "C:\\Data\\vtjobs\\UD00042.QEV"},
      {"VT7.ZIP", "UD7.QEV"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(UpdateFilePageBase::ExpectedArchive(c.package), c.archive) << c.package;
}

}  // namespace
