// Free disk space: drive and host paths, and that the figure is the file system's own.
#include <sys/statvfs.h>

#include <cstdlib>
#include <string>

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

TEST(CDirectoryObject, FreeSpaceOfHostPathsIsTheirFileSystems) {
  const char* tmp = getenv("TMPDIR");
  std::string folder = tmp && *tmp ? tmp : "/tmp";
  struct statvfs info;
  ASSERT_EQ(0, statvfs(folder.c_str(), &info));
  const uint64_t expected = uint64_t(info.f_bavail) * info.f_frsize;
  for (const std::string& path : {folder, folder + "/list.dbf", folder + "/not-yet/made/list.dbf"}) {
    uint64_t free = CDirectoryObject::GetFreeDiskSpace(path.c_str());
    EXPECT_GT(free, 0u) << path;
    // Other programs write meanwhile: the same file system within a few megabytes.
    EXPECT_LT(free > expected ? free - expected : expected - free, uint64_t(64) << 20) << path;
  }
  EXPECT_GT(CDirectoryObject::GetFreeDiskSpace("/"), 0u);
}

}  // namespace
