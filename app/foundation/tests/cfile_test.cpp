// The file class and its exception: open failures, end-of-file reads, 32- and 64-bit seeks.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "TestFolder.h"
#include "cException.h"
#include "cFile.h"

namespace {

// The third text is not passed at all and must still read as "", because EXPECT_STREQ tells a null
// pointer from an empty string.
TEST(cException, CopiesTextsAndTreatsNullAsEmpty) {
  std::string longText(400, 'x');
  cException error(35, "cQuillonSort", longText.c_str());
  cException copy = error;
  EXPECT_EQ(35, copy.GetCode());
  EXPECT_STREQ("cQuillonSort", copy.GetFirstText());
  EXPECT_EQ(291u, strlen(copy.GetSecondText())) << "texts are cut to their 291 characters";
  EXPECT_STREQ("", copy.GetThirdText());
}

TEST(cFile, OpeningAMissingFileThrowsCodeOneWithItsName) {
  TestFolder folder;
  std::string name = folder.file("missing.dat");
  try {
    cFile file(name.c_str(), OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
    // Reached when the constructor returns normally; FAIL also leaves the test function.
    FAIL() << "no exception";
  } catch (const cException& error) {
    EXPECT_EQ(cException::kCannotOpenFile, error.GetCode());
    EXPECT_EQ(name, error.GetFirstText());
    EXPECT_STREQ("", error.GetSecondText());
    EXPECT_STREQ("", error.GetThirdText());
  }
}

TEST(cFile, ReadsWritesAndSeeks) {
  TestFolder folder;
  std::string name = folder.file("data.bin");
  {
    // The inner block ends this object before the file is opened again for reading, since share
    // mode 0 asks for no sharing.
    cFile file(name.c_str(), CREATE_ALWAYS, GENERIC_WRITE, 0);
    ASSERT_TRUE(file.Write("0123456789", 10));
    EXPECT_EQ(10u, file.GetTransferCount());
  }
  cFile* file = new cFile(name.c_str(), OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
  EXPECT_EQ(10u, file->Seek(0, 0, FILE_END)) << "seek to the end gives the size";
  char buffer[16] = {};
  ASSERT_TRUE(file->Read(buffer, sizeof buffer));
  EXPECT_EQ(0u, file->GetTransferCount()) << "a read at the end succeeds with nothing";
  EXPECT_EQ(3u, file->SeekFrom(3, FILE_BEGIN));
  ASSERT_TRUE(file->Read(buffer, 4));
  EXPECT_EQ(4u, file->GetTransferCount());
  EXPECT_EQ(std::string("3456"), std::string(buffer, 4));
  // The read of four bytes from 3 left the position at 7, so two back is 5 and five bytes remain
  // for the next read.
  EXPECT_EQ(5u, file->SeekFrom(-2, FILE_CURRENT));
  DWORD got = 0;
  ASSERT_TRUE(file->ReadEx(buffer, 16, &got, nullptr));
  EXPECT_EQ(5u, got) << "a short read at the end is a success";
  // This overload takes the whole 64-bit offset and returns success. The three-argument one takes
  // the offset as a low and a high half and returns the low 32 bits of the new position.
  ASSERT_TRUE(file->Seek(ULONGLONG(8)));
  ASSERT_TRUE(file->Read(buffer, 2));
  EXPECT_EQ(std::string("89"), std::string(buffer, 2));
  EXPECT_FALSE(file->Write("x", 1)) << "a write on a read-only handle fails and the object stays usable";
  EXPECT_EQ(0u, file->SeekFrom(0, FILE_BEGIN));
  file->DeletingDestructor();
}

TEST(cFile, SeeksBeyondFourGigabytes) {
  TestFolder folder;
  std::string name = folder.file("sparse.bin");
  cFile file(name.c_str(), CREATE_ALWAYS, GENERIC_READ | GENERIC_WRITE, 0);
  const ULONGLONG far = (ULONGLONG(1) << 32) + 100;  // a sparse file: no real 4 GB written
  ASSERT_TRUE(file.Seek(far));
  ASSERT_TRUE(file.Write("Z", 1));
  EXPECT_EQ(101u, file.Seek(0, 0, FILE_END)) << "the low 32 bits of 2^32 + 101";
  // Low half 100 and high half 1 name the same offset as far: 1 * 2^32 + 100 = 4294967396.
  EXPECT_EQ(100u, file.Seek(100, 1, FILE_BEGIN));
  char byte = 0;
  ASSERT_TRUE(file.Read(&byte, 1));
  EXPECT_EQ('Z', byte);
}

}  // namespace
