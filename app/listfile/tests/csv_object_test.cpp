// Delimited text files: what opens as a list, how records split into fields, how records are
// written, and that changes are neither lost nor misplaced.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CSVObject.h"
#include "CSVRows.h"
#include "ListTestFolder.h"

namespace {

TEST(CSVObject, OpensOnlyFilesThatLookLikeAList) {
  struct Case {
    const char* what;
    std::string bytes;
    bool opens;
    int32_t subtype;
    int16_t fields;
  };
  const Case cases[] = {
      {"comma, CR LF", repeated("a,b,c\r\n", 4), true, 14, 3},
      {"comma, LF", repeated("a,b,c\n", 4), true, 14, 3},
      {"tab", repeated("a\tb\tc\td\r\n", 5), true, 15, 4},
      {"a tab in the first line marks a tab file", "a,b\t,c\r\n" + repeated("a,b,c,d\r\n", 3), true, 15, 4},
      {"quoted delimiters are text", repeated("\"x,y\",b,c\r\n", 4), true, 14, 3},
      {"a quoted line break stays in its record", "a,\"two\r\nlines\",c\r\n" + repeated("a,b,c\r\n", 3), true, 14, 3},
      {"no final line end", repeated("a,b,c\r\n", 3) + "a,b,c", true, 14, 3},
      {"three lines", repeated("a,b,c\r\n", 3), false, 0, 0},
      {"two fields", repeated("a,b\r\n", 6), false, 0, 0},
      {"second line differs", "a,b,c\r\na,b\r\na,b,c\r\na,b,c\r\n", false, 0, 0},
      {"empty", "", false, 0, 0},
  };
  ListTestFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CSVObject file;
    ASSERT_EQ(c.opens, file.Open(folder.write("list.csv", c.bytes).c_str()));
    EXPECT_EQ(c.opens, file.IsFileOpen());
    if (!c.opens) continue;
    EXPECT_EQ(5, file.GetFileClass());
    EXPECT_EQ(c.subtype, file.GetFileSubtype());
    EXPECT_EQ(c.fields, file.GetFieldCount());
    EXPECT_EQ(int32_t(c.bytes.size()), file.GetRecordCount()) << "the record count is the file's length";
    EXPECT_EQ(nullptr, file.GetTypeName());
  }
}

TEST(CSVObject, SplitsRecordsIntoFields) {
  const std::string four = "w,x,y\r\n";
  const std::vector<std::string> w = {"w", "x", "y"};
  struct Case {
    const char* what;
    std::string bytes;
    char delimiter;
    Rows expected;
  };
  const Case cases[] = {
      {"plain, CR LF", "a,b,c\r\n" + repeated(four, 3), ',', {{"a", "b", "c"}}},
      {"plain, LF", "a,b,c\n" + repeated("w,x,y\n", 3), ',', {{"a", "b", "c"}}},
      {"quotes removed, delimiter kept", "\"Smith, J\",\"b\",c\r\n" + repeated(four, 3), ',', {{"Smith, J", "b", "c"}}},
      {"doubled quotes", "\"say \"\"hi\"\"\",\"\"\"\",\"\"\r\n" + repeated(four, 3), ',', {{"say \"hi\"", "\"", ""}}},
      {"a line break inside quotes", "a,\"one\r\ntwo\nthree\",c\r\n" + repeated(four, 3), ',',
       {{"a", "one\r\ntwo\nthree", "c"}}},
      {"tab delimiter", "a b\t\"c\td\"\te,f\r\n" + repeated("w\tx\ty\r\n", 3), '\t', {{"a b", "c\td", "e,f"}}},
      {"tab file with an empty last field", "a\tb\t\r\n" + repeated("w\tx\ty\r\n", 3), '\t', {{"a", "b", ""}}},
      {"a short line keeps what it has", repeated(four, 4) + "s,t\r\n" + four, ',', {w, w, w, w, {"s", "t", ""}}},
      {"extra delimiters stay in the last field", repeated(four, 4) + "s,t,u,v\r\n" + four, ',',
       {w, w, w, w, {"s", "t", "u,v"}}},
      {"a letter above 127 ends the line", "a,b,Jos\xE9\r\n" + repeated(four, 3), ',', {{"a", "b", "Jos\xE9"}}},
  };
  ListTestFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CSVObject file;
    file.SetDelimiter(c.delimiter);
    ASSERT_TRUE(file.Open(folder.write("list.csv", c.bytes).c_str()));
    Rows rows = readAllRows(file);
    ASSERT_GE(rows.size(), c.expected.size());
    for (size_t r = 0; r < c.expected.size(); ++r) EXPECT_EQ(c.expected[r], rows[r]) << "record " << r;
    EXPECT_EQ(w, rows.back());
  }
}

TEST(CSVObject, FieldNumbersAndValueLengths) {
  ListTestFolder folder;
  std::string longest(254, 'L');
  std::string tooLong(255, 'T');
  std::string huge(6000, 'H');
  CSVObject file;
  ASSERT_TRUE(file.Open(folder.write("list.csv", longest + "," + tooLong + ",c\r\n" + "a,\"" + huge + "\",z\r\n" +
                                                     repeated("1,2,3\r\n", 2)).c_str()));
  ASSERT_TRUE(file.ReadNext());
  char value[256];
  EXPECT_FALSE(file.GetField(0, value)) << "reading counts fields from 1";
  ASSERT_TRUE(file.GetField(1, value));
  EXPECT_EQ(longest, value);
  EXPECT_FALSE(file.GetField(2, value)) << "255 characters do not fit the callers' buffers";
  ASSERT_TRUE(file.GetField(3, value));
  EXPECT_STREQ("c", value);
  EXPECT_FALSE(file.GetField(4, value));

  ASSERT_TRUE(file.ReadNext()) << "a 6,000-byte line is one record";
  EXPECT_FALSE(file.GetField(2, value));
  ASSERT_TRUE(file.GetField(3, value));
  EXPECT_STREQ("z", value);
  ASSERT_TRUE(file.ReadNext());
  ASSERT_TRUE(file.GetField(1, value));
  EXPECT_STREQ("1", value);

  EXPECT_TRUE(file.PutField(0, "first")) << "writing counts fields from 0";
  EXPECT_TRUE(file.PutField(2, "last"));
  EXPECT_FALSE(file.PutField(3, "beyond"));
  EXPECT_FALSE(file.PutField(-1, "before"));
}

TEST(CSVObject, WritesQuotedFieldsWithDoubledQuotesAndCrLf) {
  ListTestFolder folder;
  std::string path = folder.file("out.csv");
  {
    CSVObject file;
    ASSERT_TRUE(file.Create(path.c_str(), nullptr, 2, 14));
    EXPECT_EQ(5, file.GetFileClass());
    EXPECT_EQ(14, file.GetFileSubtype());
    ASSERT_TRUE(file.AppendBlankRecord());
    file.PutField(0, "A");
    file.PutField(1, "B");
    ASSERT_TRUE(file.AppendBlankRecord());
    file.PutField(0, "say \"hi\", then\r\ngo");
    file.PutField(1, std::string(5000, 'x').c_str());
    ASSERT_TRUE(file.AppendBlankRecord());
    file.PutField(1, "only the second");
    file.SetDelimiter('\t');
    ASSERT_TRUE(file.Close());
  }
  EXPECT_EQ("\"A\",\"B\"\r\n"
            "\"say \"\"hi\"\", then\r\ngo\",\"" + std::string(5000, 'x') + "\"\r\n"
            "\"\"\t\"only the second\"\r\n",
            ListTestFolder::read(path));
}

TEST(CSVObject, ResetReadsTheFirstLineAgainAndKeepsAChangedRecord) {
  ListTestFolder folder;
  std::string path = folder.write("list.csv", "1,a,x\r\n2,b,y\r\n3,c,z\r\n4,d,w\r\n");
  CSVObject file;
  ASSERT_TRUE(file.Open(path.c_str()));
  file.Reset();
  ASSERT_TRUE(file.ReadNext());
  ASSERT_TRUE(file.ReadNext());
  EXPECT_EQ(14, file.GetCurrentIndex()) << "the current index is the byte position reached";
  ASSERT_TRUE(file.PutField(1, "changed"));
  ASSERT_TRUE(file.ReadNext()) << "writing the changed record does not end the reading pass";
  char value[256];
  ASSERT_TRUE(file.GetField(1, value));
  EXPECT_STREQ("3", value);
  ASSERT_TRUE(file.PutField(1, "again"));
  file.Reset();
  ASSERT_TRUE(file.ReadNext());
  ASSERT_TRUE(file.GetField(1, value));
  EXPECT_STREQ("1", value) << "no header line: Reset reads the first line again";
  ASSERT_TRUE(file.Close());
  EXPECT_EQ("1,a,x\r\n2,b,y\r\n3,c,z\r\n4,d,w\r\n"
            "\"2\",\"changed\",\"y\"\r\n"
            "\"3\",\"again\",\"z\"\r\n",
            ListTestFolder::read(path))
      << "changed records are appended, the lines they came from stay";
}

TEST(CSVObject, ChangesAppendedDuringAPassAreReadInTheNextOne) {
  ListTestFolder folder;
  std::string path = folder.write("list.csv", repeated("a,b,c\r\n", 4) + "last,b,c");
  CSVObject file;
  ASSERT_TRUE(file.Open(path.c_str()));
  int records = 0;
  file.Reset();
  while (file.ReadNext()) {
    ASSERT_TRUE(file.PutField(0, "new"));
    ASSERT_LT(++records, 10) << "the pass must not read its own appended records";
  }
  EXPECT_EQ(5, records);
  Rows rows = readAllRows(file);
  ASSERT_EQ(10u, rows.size());
  EXPECT_EQ(std::vector<std::string>({"last", "b", "c"}), rows[4]) << "the unended last line got its line end";
  EXPECT_EQ(std::vector<std::string>({"new", "b", "c"}), rows[9]);
}

TEST(CSVObject, AReadOnlyFileOpensForReadingAndRefusesChanges) {
  ListTestFolder folder;
  std::string bytes = repeated("a,b,c\r\n", 4);
  std::string path = folder.write("list.csv", bytes);
  ASSERT_EQ(0, chmod(path.c_str(), 0444));
  CSVObject file;
  ASSERT_TRUE(file.Open(path.c_str()));
  EXPECT_EQ(4u, readAllRows(file).size());
  EXPECT_FALSE(file.PutField(0, "x"));
  EXPECT_FALSE(file.AppendBlankRecord());
  EXPECT_TRUE(file.Close());
  EXPECT_EQ(bytes, ListTestFolder::read(path));
}

TEST(CSVObject, AFailedWriteIsReportedAndTheRecordsKept) {
  ListTestFolder folder;
  std::string path = folder.file("out.csv");
  CSVObject file;
  ASSERT_TRUE(file.Create(path.c_str(), nullptr, 3, 14));
  ASSERT_TRUE(file.AppendBlankRecord());
  file.PutField(0, "kept");
  std::string expected = "\"kept\",\"\",\"\"\r\n";
  signal(SIGXFSZ, SIG_IGN);
  rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit tight = saved;
  tight.rlim_cur = 4;
  ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &tight));
  // Appended lines wait to be written together; the append whose write meets the limit fails.
  bool refused = false;
  for (int i = 0; i < 10000 && !refused; ++i) {
    refused = !file.AppendBlankRecord();
    if (refused) break;
    std::string value = "record " + std::to_string(i);
    file.PutField(0, value.c_str());
    expected += "\"" + value + "\",\"\",\"\"\r\n";
  }
  EXPECT_TRUE(refused);
  EXPECT_TRUE(file.HasError());
  ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &saved));
  EXPECT_TRUE(file.Close()) << "the kept records are written once the file may grow again";
  EXPECT_EQ(expected, ListTestFolder::read(path)) << "no half record stayed behind, none was lost";
}

TEST(CSVObject, ReadsNothingThatIsNotThere) {
  CSVObject file;
  EXPECT_FALSE(file.IsFileOpen());
  EXPECT_FALSE(file.Open("/no/such/folder/list.csv"));
  EXPECT_FALSE(file.ReadNext());
  EXPECT_FALSE(file.ReadRecord(0));
  EXPECT_FALSE(file.SetCurrentIndex(0));
  EXPECT_FALSE(file.SetRecordLength(10));
  EXPECT_EQ(-1, file.FindField("A"));
  EXPECT_EQ(nullptr, file.GetErrorText());
  EXPECT_EQ(nullptr, file.GetFileName());
}

}  // namespace
