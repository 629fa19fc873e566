#include "CanadaContainer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "CanadaDataFixtures.h"

namespace {

std::string TwoSubfiles() {
  return canada_test::WriteSubfiles({{"first.txt", "alpha\nbeta\ngamma\n"}, {"second.bin", std::string(100, 'x')}});
}

TEST(CanadaContainer, HandlesOnTwoSubfilesReadOnlyTheirOwnBytesAndShareOneFile) {
  std::string path = TwoSubfiles();
  int before = ContainerOpenFileCount();
  SubfileHandle* first = ContainerOpen(path.c_str(), "rb");
  SubfileHandle* second = ContainerOpen(path.c_str(), "rb");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(ContainerOpenFileCount(), before + 1);
  ASSERT_EQ(ContainerOpenSubfile(first, "first.txt"), 1);
  ASSERT_EQ(ContainerOpenSubfile(second, "second.bin"), 1);
  char line[32];
  char bytes[64];
  ASSERT_STREQ(ContainerGets(line, sizeof(line), first), "alpha\n");
  EXPECT_EQ(ContainerRead(bytes, 1, 60, second), 60u);
  ASSERT_STREQ(ContainerGets(line, sizeof(line), first), "beta\n");
  EXPECT_EQ(ContainerRead(bytes, 1, 60, second), 40u);
  ASSERT_STREQ(ContainerGets(line, sizeof(line), first), "gamma\n");
  EXPECT_EQ(ContainerGets(line, sizeof(line), first), nullptr);
  EXPECT_STREQ(line, "");
  EXPECT_TRUE(first->endOfFile);
  EXPECT_EQ(ContainerClose(first), 0);
  EXPECT_EQ(ContainerClose(second), 0);
  EXPECT_EQ(ContainerOpenFileCount(), before);
}

TEST(CanadaContainer, ReadsSeeksAndTellsWithinTheSubfile) {
  std::string path = TwoSubfiles();
  SubfileHandle* handle = ContainerOpen(path.c_str(), "rb");
  ASSERT_EQ(ContainerOpenSubfile(handle, "second.bin"), 1);
  struct Case {
    int64_t offset;
    int origin;
    int result;
    int64_t position;
  };
  const Case cases[] = {
      {10, 2, 0, 90},          {70, 0, 0, 70},          {-20, 1, 0, 50},   {0, 2, 0, 100},
      {101, 0, -1, 100},       {-1, 0, -1, 100},        {101, 2, -1, 100}, {1, 1, -1, 100},
      {INT64_MAX, 1, -1, 100}, {INT64_MIN, 1, -1, 100}, {5, 7, -1, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.offset) + " from " + std::to_string(c.origin));
    EXPECT_EQ(ContainerSeek(handle, c.offset, c.origin), c.result);
    EXPECT_EQ(ContainerTell(handle), c.position);
  }
  char bytes[128];
  ASSERT_EQ(ContainerSeek(handle, 70, 0), 0);
  EXPECT_EQ(ContainerRead(bytes, 1, 100, handle), 30u);
  ASSERT_EQ(ContainerSeek(handle, 70, 0), 0);
  EXPECT_EQ(ContainerRead(bytes, 8, 10, handle), 3u) << "whole items only";
  EXPECT_EQ(ContainerTell(handle), 94);
  ContainerClose(handle);
}

TEST(CanadaContainer, LineReadWritesAtMostLengthMinusOneAndTheTerminator) {
  std::string path = TwoSubfiles();
  SubfileHandle* handle = ContainerOpen(path.c_str(), "rb");
  ASSERT_EQ(ContainerOpenSubfile(handle, "first.txt"), 1);
  char buffer[8];
  std::memset(buffer, '#', sizeof(buffer));
  ASSERT_NE(ContainerGets(buffer, 4, handle), nullptr);
  EXPECT_STREQ(buffer, "alp");
  EXPECT_EQ(buffer[4], '#') << "nothing past the limit";
  ASSERT_NE(ContainerGets(buffer, 4, handle), nullptr);
  EXPECT_STREQ(buffer, "ha\n");
  ContainerClose(handle);
}

TEST(CanadaContainer, AMissingSubfileLeavesTheWholeFile) {
  std::string path = TwoSubfiles();
  SubfileHandle* handle = ContainerOpen(path.c_str(), "rb");
  EXPECT_EQ(ContainerOpenSubfile(handle, "third.txt"), 0);
  EXPECT_EQ(ContainerOpenSubfile(handle, "FIRST.TXT"), 0) << "names are compared exactly";
  EXPECT_EQ(handle->start, 0);
  char line[64];
  ASSERT_NE(ContainerGets(line, sizeof(line), handle), nullptr);
  EXPECT_TRUE(line[0] >= '1' && line[0] <= '9') << "the directory's first line: " << line;
  ContainerClose(handle);
}

TEST(CanadaContainer, OpenRefusesBadArguments) {
  struct Case {
    const char* path;
    const char* mode;
    int error;
  };
  std::string path = TwoSubfiles();
  std::string folder = canada_test::SandboxFolder("folder");
  const Case cases[] = {
      {nullptr, "rb", ENOENT},
      {path.c_str(), nullptr, EINVAL},
      {path.c_str(), "w", EINVAL},
      {path.c_str(), "rb+", EINVAL},
      {"/nonexistent/vkCanada3.db", "rb", ENOENT},
      {folder.c_str(), "rb", EISDIR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode ? c.mode : "(no mode)");
    errno = 0;
    EXPECT_EQ(ContainerOpen(c.path, c.mode), nullptr);
    EXPECT_EQ(errno, c.error);
  }
  // A sparse file of 4 GiB holds no bytes on disk, yet its size is refused.
  std::string huge = canada_test::SandboxFolder("huge") + "/vkCanada3.db";
  canada_test::WriteFile(huge, "");
  ASSERT_EQ(truncate(huge.c_str(), 0x100000000LL), 0);
  errno = 0;
  EXPECT_EQ(ContainerOpen(huge.c_str(), "rb"), nullptr);
  EXPECT_EQ(errno, EFBIG);
  unlink(huge.c_str());
  errno = 0;
  EXPECT_EQ(ContainerClose(nullptr), -1);
  EXPECT_EQ(errno, EBADF);
  EXPECT_EQ(ContainerTell(nullptr), -1);
}

}  // namespace
