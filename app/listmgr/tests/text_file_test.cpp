// The text readers of the text import. Delimited files written by Python's csv module
// (/usr/bin/python3) read back as csv reads them; fixed-length lines against the widths;
// the record-count estimate; a read that fails ends the data.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include "DelimetedObject.h"
#include "FixedObject.h"
#include "ListmgrTestSupport.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Writes one line a row with the values in hex, so that commas, quotes and line ends inside a
// value cannot be mistaken for the layout of the file. The script splits at blanks and reads a
// dash as an empty value, because an empty word would vanish in the split.
std::string rowsToHex(const Rows& rows) {
  std::string text;
  for (const auto& row : rows) {
    for (size_t n = 0; n < row.size(); ++n) text += (n ? " " : "") + toHex(row[n]);
    text += "\n";
  }
  return text;
}

// Writes the rows with csv (the terminator and dialect named), drops the final line end when
// asked, and prints the rows csv then reads back from the file.
const char kCsvScript[] = R"(
import csv, sys
values, path, delimiter, terminator, final = sys.argv[1:6]
delimiter = {'comma': ',', 'tab': '\t'}[delimiter]
terminator = {'crlf': '\r\n', 'lf': '\n'}[terminator]
rows = [[bytes.fromhex(w).decode('latin-1') if w != '-' else '' for w in line.split()]
        for line in open(values).read().splitlines()]
with open(path, 'w', newline='', encoding='latin-1') as f:
    csv.writer(f, delimiter=delimiter, lineterminator=terminator).writerows(rows)
if final == 'cut':
    data = open(path, 'rb').read()
    open(path, 'wb').write(data[:-len(terminator)])
with open(path, newline='', encoding='latin-1') as f:
    for row in csv.reader(f, delimiter=delimiter):
        print(' '.join(v.encode('latin-1').hex() or '-' for v in row))
)";

// Reads the whole file and checks how the reading ended. The delimiter is set before the file is
// opened, because opening already counts the fields of the first record. The checks are EXPECTs
// because gtest's ASSERT cannot be used in a function that returns a value.
Rows readDelimited(const std::string& path, char delimiter) {
  DelimetedObject file;
  file.SetDelimiter(delimiter);
  EXPECT_EQ(file.OpenRead(path.c_str()), 1);
  Rows rows;
  while (file.ReadRecord()) {
    std::vector<std::string> row;
    for (int16_t i = 0; i < file.GetFieldCount(); ++i) row.push_back(file.GetField(i));
    rows.push_back(row);
  }
  // ReadRecord returns false both at the end and after a failed read, so the end flag and the
  // error code are needed to tell which one stopped the loop.
  EXPECT_TRUE(file.IsEndOfFile());
  EXPECT_EQ(file.GetErrorCode(), TextFileObj::kNoError);
  EXPECT_EQ(file.GetPercentRead(), file.GetFileSize() ? 100 : 0);
  return rows;
}

// csv keeps values whole while the reader cuts them, so the expected rows are cut in the same way:
// the 20000 characters of kTricky come down to 254.
Rows cutTo254(Rows rows) {
  for (auto& row : rows)
    for (auto& value : row)
      if (value.size() > TextFileObj::kFieldTextLimit) value.resize(TextFileObj::kFieldTextLimit);
  return rows;
}

TEST(DelimitedTextWithPython, FieldsAreThoseCsvReadsBack) {
  // All rows have three fields, as the reader takes its field count from the first record. They
  // hold the delimiter, quotes that csv doubles, both kinds of line end inside a value, outer
  // blanks and a byte above 127.
  const Rows kTricky = {
      {"Smith, John", "12 \"Oak\" St", "plain"},
      {"", "\"", "\"\"x"},
      {"two\r\nlines", "lf\nonly", "Jos\xE9"},
      {"a,b,c", "  padded  ", std::string(20000, 'w')},
      {"\"quoted\",tail", "x", "last"},
  };
  struct Case {
    const char* dialect;
    char delimiter;
    const char* terminator;
    const char* final;
    Rows rows;
  } cases[] = {
      {"comma", ',', "crlf", "keep", kTricky},
      {"comma", ',', "lf", "keep", kTricky},
      {"comma", ',', "crlf", "cut", kTricky},
      {"tab", '\t', "lf", "cut", {{"a\tb", "c"}, {"d", "e, f"}}},
      {"comma", ',', "lf", "cut", {{"one", "line"}}},
      {"comma", ',', "crlf", "keep", {}},
  };
  ListTestFolder folder;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialect) + " " + c.terminator + " " + c.final + " #" + std::to_string(n));
    std::string values = folder.write("values.txt", rowsToHex(c.rows));
    std::string path = folder.file("python" + std::to_string(n++) + ".txt");
    Rows judged = rowsFromHex(runPython(folder, kCsvScript,
                                        "'" + values + "' '" + path + "' " + c.dialect + " " + c.terminator + " " + c.final));
    // Checked before the reader is tried, so that trouble in the script or the hex exchange is not
    // taken for a difference in DelimetedObject.
    ASSERT_EQ(judged, c.rows) << "csv reads back what it wrote";
    EXPECT_EQ(readDelimited(path, c.delimiter), cutTo254(judged));
  }
}

// The first line fixes the field count for the whole file. After a,b,c the line holding only d is
// filled up to three fields; after a,b the line c,d,e gives c and d, and the next record still
// starts on its own line.
TEST(DelimitedText, RecordsFollowTheFirstRecordsFieldCount) {
  ListTestFolder folder;
  struct Case {
    const char* what;
    std::string bytes;
    Rows rows;
  } cases[] = {
      {"a shorter line gives empty fields", "a,b,c\r\nd\r\n", {{"a", "b", "c"}, {"d", "", ""}}},
      {"a longer line's surplus is not looked at", "a,b\nc,d,e\n", {{"a", "b"}, {"c", "d"}}},
      {"a quote left open at the end takes the rest as it stands", "a,\"b\nc", {{"a", "\"b\nc"}}},
      {"an LF-only last field keeps no LF", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
      {"a blank line is a record of empty fields", "a,b\r\n\r\nc,d\r\n", {{"a", "b"}, {"", ""}, {"c", "d"}}},
      {"a field of 300 characters is cut at 254", std::string(300, 'z') + ",y\n",
       {{std::string(254, 'z'), "y"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(readDelimited(folder.write("case.txt", c.bytes), ','), c.rows);
  }
}

// An empty file is a success without records and at its end at once; only a file that cannot be
// opened returns 0 and sets an error code.
TEST(DelimitedText, AnEmptyFileOpensWithNoRecords) {
  ListTestFolder folder;
  DelimetedObject file;
  ASSERT_EQ(file.OpenRead(folder.write("empty.txt", "").c_str()), 1);
  EXPECT_EQ(file.GetRecordCount(), 0);
  EXPECT_FALSE(file.ReadRecord());
  EXPECT_TRUE(file.IsEndOfFile());
  DelimetedObject missing;
  EXPECT_EQ(missing.OpenRead(folder.file("missing.txt").c_str()), 0);
  EXPECT_EQ(missing.GetErrorCode(), TextFileObj::kOpenFailed);
}

TEST(DelimitedText, OpeningAgainKeepsTheDelimiter) {
  ListTestFolder folder;
  DelimetedObject file;
  file.SetDelimiter('\t');
  ASSERT_EQ(file.OpenRead(folder.write("first.txt", "a\tb\n").c_str()), 1);
  ASSERT_EQ(file.OpenRead(folder.write("second.txt", "c,d\te\n").c_str()), 1);
  ASSERT_EQ(file.GetFieldCount(), 2);
  ASSERT_TRUE(file.ReadRecord());
  // The count of 2 would also come out if the delimiter had gone back to a comma, since the line
  // holds one comma and one tab. Only the values show that it was split at the tab.
  EXPECT_STREQ(file.GetField(0), "c,d");
  EXPECT_STREQ(file.GetField(1), "e");
}

TEST(FixedLengthText, LinesAreCutAtTheWidths) {
  ListTestFolder folder;
  FixedObject file;
  ASSERT_EQ(file.OpenRead(folder.write("fixed.txt", "AAAABBBCC\r\nDDDDEE\r\nFFFFGGGHHIIII\nJJ").c_str()), 1);
  // The estimate is 3 although four records follow: 35 bytes over a first line of 11, line end
  // included, rounded down.
  ASSERT_EQ(file.GetRecordCount(), 35 / 11);
  // The field table has to be allocated before its widths can be set.
  ASSERT_EQ(file.AllocFields(3), 1);
  const uint16_t widths[] = {4, 3, 2};
  for (int16_t i = 0; i < 3; ++i) file.SetFieldWidth(i, widths[i]);
  // The widths cover 9 characters. IIII lies beyond them and is skipped with the rest of its line,
  // while the short lines leave their last fields empty.
  const Rows expected = {{"AAAA", "BBB", "CC"}, {"DDDD", "EE", ""}, {"FFFF", "GGG", "HH"}, {"JJ", "", ""}};
  Rows rows;
  while (file.ReadRecord()) rows.push_back({file.GetField(0), file.GetField(1), file.GetField(2)});
  EXPECT_EQ(rows, expected);
  EXPECT_TRUE(file.IsEndOfFile());
  EXPECT_EQ(file.GetBytesRead(), 35);
  EXPECT_STREQ(file.GetField(7), "") << "an index outside the table";
}

// The estimate is the file size divided by the length of the first line with its line end, rounded
// down. It can be far off: 104 bytes over a first line of 3 give 34 for a file of two lines.
TEST(FixedLengthText, TheRecordCountEstimateUsesTheFirstLine) {
  ListTestFolder folder;
  struct Case {
    std::string bytes;
    int32_t estimate;
  } cases[] = {
      {"", 0},
      {"12345678\r\n12345678\r\n1234\r\n", 2},  // 26 bytes over a first line of 10
      {"no line end", 1},
      {"ab\n" + std::string(100, 'x') + "\n", 104 / 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.substr(0, 20));
    FixedObject fixed;
    ASSERT_EQ(fixed.OpenRead(folder.write("estimate.txt", c.bytes).c_str()), 1);
    ASSERT_EQ(fixed.AllocFields(1), 1);
    fixed.SetFieldWidth(0, 200);
    if (!c.bytes.empty()) {
      ASSERT_TRUE(fixed.ReadRecord());
    }
    // Asked after a record was read, the estimate still measures the first line, and reading
    // goes on where it was.
    EXPECT_EQ(fixed.GetRecordCount(), c.estimate);
    // The second reader is asked before it has read a record, and must give the same figure as the
    // first one did after reading.
    DelimetedObject delimited;
    ASSERT_EQ(delimited.OpenRead(folder.file("estimate.txt").c_str()), 1);
    EXPECT_EQ(delimited.GetRecordCount(), c.estimate);
  }
}

// The descriptor through which the process reads the file.
int descriptorOf(const std::string& path) {
  // Each entry of this folder is a link named after a descriptor number and pointing to the open
  // file. The path must match the link's target exactly; the result is -1 when none does.
  DIR* folder = opendir("/proc/self/fd");
  int found = -1;
  while (dirent* entry = readdir(folder)) {
    // readlink writes no terminating zero, so the buffer is zeroed and its last byte is kept out
    // of the call.
    char target[PATH_MAX] = {};
    std::string link = std::string("/proc/self/fd/") + entry->d_name;
    if (readlink(link.c_str(), target, sizeof target - 1) > 0 && path == target) found = atoi(entry->d_name);
  }
  closedir(folder);
  return found;
}

// The file is 100000 bytes. Records already in the reader's buffer are still delivered after the
// switch, so the loop ends early instead of at once.
TEST(TextFileReadError, AFailedReadEndsTheData) {
  ListTestFolder folder;
  // Several times the reader's buffer, so that later records need more reads.
  const int kLines = 20000;
  std::string path = folder.write("big.txt", repeated("c,d\r\n", kLines));
  DelimetedObject file;
  ASSERT_EQ(file.OpenRead(path.c_str()), 1);
  ASSERT_TRUE(file.ReadRecord());
  // From now on every read of the file fails (a folder in its place).
  int descriptor = descriptorOf(path);
  ASSERT_GE(descriptor, 0);
  int folderDescriptor = open(folder.file("").c_str(), O_RDONLY | O_DIRECTORY);
  // dup2 puts the folder behind the reader's own descriptor number, and read on a folder fails.
  // The reader goes on using the same number, and closing the first folder descriptor leaves this
  // copy open.
  ASSERT_GE(dup2(folderDescriptor, descriptor), 0);
  close(folderDescriptor);
  // Counts from 1 for the record read before the switch.
  int read = 1;
  while (file.ReadRecord()) ++read;
  EXPECT_LT(read, kLines);
  // The failure must last: further calls neither read on nor turn the error into an ordinary end
  // of the file.
  for (int attempt = 0; attempt < 3; ++attempt) {
    EXPECT_FALSE(file.ReadRecord());
    EXPECT_EQ(file.GetErrorCode(), TextFileObj::kReadFailed);
    EXPECT_FALSE(file.IsEndOfFile());
  }
}

}  // namespace
