// Free disk space: the drive rule and that a real figure comes back.
#include <gtest/gtest.h>

#include "CDirectoryObject.h"

namespace {

TEST(CDirectoryObject, FreeSpaceOfDrivesAndPaths) {
  EXPECT_EQ(0u, CDirectoryObject::GetFreeDiskSpace("1:\\LISTS")) << "no drive letter, no query";
  EXPECT_EQ(0u, CDirectoryObject::GetFreeDiskSpace("\\\\server\\share"));
  EXPECT_GT(CDirectoryObject::GetFreeDiskSpace(nullptr), 0u) << "the current folder's drive";
  EXPECT_GT(CDirectoryObject::GetFreeDiskSpace(""), 0u);
  EXPECT_GT(CDirectoryObject::GetFreeDiskSpace("C:"), 0u);
  EXPECT_GT(CDirectoryObject::GetFreeDiskSpace("C:\\no-such-folder\\list.dbf"), 0u)
      << "a path that does not exist yet is measured on the drive it would be on";
}

}  // namespace
