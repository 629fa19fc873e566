// cFile::ReadLine in its four line modes over CR, LF and CR LF files, and cFile::Write.
#include "cFile.h"
#include "cException.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestFiles.h"

using namespace proclib;

namespace {

using proclib_test::TempFile;

// Opens the file anew on each call, so reading starts at the first byte, and collects lines until
// ReadLine returns false.
std::vector<std::string> readLines(const char* path, int mode, int size = 64) {
  cFile file(path, OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
  std::vector<std::string> lines;
  std::vector<char> buffer(static_cast<size_t>(size));
  while (file.ReadLine(buffer.data(), mode, size)) lines.push_back(buffer.data());
  return lines;
}

TEST(cFile, ReadLineInEveryMode) {
  using Lines = std::vector<std::string>;
  // Mode 3 takes CR, LF or CR LF as one line end, but LF CR as two, hence the empty line in the
  // third row. A line end at the end of the file starts no further line, and an empty file has no
  // lines at all.
  struct Case {
    const char* bytes;
    int mode;
    Lines lines;
  } cases[] = {
      // any line end
      {"A\r\nB", 3, {"A", "B"}},
      {"A\rB", 3, {"A", "B"}},
      {"A\n\rB", 3, {"A", "", "B"}},
      {"A\nB\n", 3, {"A", "B"}},
      {"A\r\n\r\nB\r\n", 3, {"A", "", "B"}},
      // CR LF only: a lone CR or LF stays in the line
      {"A\r\nB\r\n", 0, {"A", "B"}},
      {"A\rB\r\nC", 0, {"A\rB", "C"}},
      {"A\nB", 0, {"A\nB"}},
      {"A\rB\r", 0, {"A\rB\r"}},
      // CR only
      {"A\rB\r", 1, {"A", "B"}},
      {"A\r\nB", 1, {"A", "\nB"}},
      {"A\nB\n", 1, {"A\nB\n"}},
      // LF only
      {"A\nB\n", 2, {"A", "B"}},
      {"A\r\nB\r\n", 2, {"A\r", "B\r"}},
      {"A\rB", 2, {"A\rB"}},
      // the last line without a line end
      {"LAST", 3, {"LAST"}},
      {"", 3, {}},
  };
  for (const Case& c : cases) {
    TempFile file;
    file.write(c.bytes);
    EXPECT_EQ(readLines(file.path(), c.mode), c.lines) << "mode " << c.mode << ": " << ::testing::PrintToString(std::string(c.bytes));
  }
}

TEST(cFile, OtherModesReturnTheBytesAsRead) {
  TempFile file;
  file.write("AB\r\nCD");
  // With a size of 4 each call reads at most three bytes and adds the zero. The six bytes split
  // into AB CR and LF CD, with the line end bytes kept.
  EXPECT_EQ(readLines(file.path(), 7, 4), (std::vector<std::string>{"AB\r", "\nCD"}));
}

TEST(cFile, LineThatDoesNotFitThrows36) {
  TempFile file;
  file.write("ABCDEFGH\nX");
  cFile reader(file.path(), OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ);
  // A buffer of 8 reads at most 7 bytes, and the line end must be among them. None of the first
  // seven bytes here is one, so the line is refused instead of cut; the exception names the file.
  char buffer[8];
  try {
    reader.ReadLine(buffer, 3, sizeof buffer);
    FAIL() << "a 8-character line fitted a 8-byte buffer";
  } catch (const cException& error) {
    EXPECT_EQ(error.GetCode(), 36);
    EXPECT_STREQ(error.GetText1(), file.path());
  }
  // A line of exactly size - 2 characters and its end fit.
  TempFile fits;
  fits.write("ABCDEF\nX");
  EXPECT_EQ(readLines(fits.path(), 3, 8), (std::vector<std::string>{"ABCDEF", "X"}));
}

TEST(cFile, CrLfSplitByTheBufferEndIsOneLineEnd) {
  // "ABCDEF" + CR fills the 7 bytes a buffer of 8 reads; the LF comes with the next byte.
  TempFile file;
  file.write("ABCDEF\r\nXY\r\n");
  EXPECT_EQ(readLines(file.path(), 3, 8), (std::vector<std::string>{"ABCDEF", "XY"}));
  EXPECT_EQ(readLines(file.path(), 0, 8), (std::vector<std::string>{"ABCDEF", "XY"}));
  TempFile loneCr;
  // The CR is the seventh byte read. Looking ahead for an LF finds X instead, which must not be
  // lost: the next line is still XY.
  loneCr.write("ABCDEF\rXY");
  EXPECT_EQ(readLines(loneCr.path(), 3, 8), (std::vector<std::string>{"ABCDEF", "XY"}));
}

TEST(cFile, OpenFailureThrowsCode1AndWriteCountsBytes) {
  TempFile missing;
  try {
    // A failed open carries code 1 and the bare path, unlike the code 36 of a line that is too
    // long.
    cFile file(missing.path(), OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ);
    FAIL() << "opened a missing file";
  } catch (const cException& error) {
    EXPECT_EQ(error.GetCode(), 1);
    EXPECT_STREQ(error.GetText1(), missing.path());
  }
  TempFile written;
  {
    // The block ends the writer's life before the file is read back. The count of 7 is five
    // characters plus CR and LF.
    cFile file(written.path(), CREATE_ALWAYS, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
    EXPECT_TRUE(file.Write("KEY=1\r\n", 7));
    EXPECT_EQ(file.GetBytesWritten(), 7u);
  }
  EXPECT_EQ(readLines(written.path(), 0), (std::vector<std::string>{"KEY=1"}));
}

TEST(cFile, SeekReturnsTheNewPosition) {
  TempFile file;
  file.write("0123456789");
  cFile reader(file.path(), OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ);
  // ReadLine goes on from the position Seek has set, here the fifth byte.
  EXPECT_EQ(reader.Seek(4, nullptr, FILE_BEGIN), 4u);
  char buffer[16];
  ASSERT_TRUE(reader.ReadLine(buffer, 3, sizeof buffer));
  EXPECT_STREQ(buffer, "456789");
  // Two bytes before the end of a ten-byte file is position 8, wherever the last read stopped.
  EXPECT_EQ(reader.Seek(-2, nullptr, FILE_END), 8u);
}

}  // namespace
