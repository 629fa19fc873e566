// The record copier: tables copied field by field with their memos, long values and deletion
// marks (judged by dbfread), fixed-length files image by image, other formats refused.
#include <fstream>

#include "../../../platform/tablelib/tests/table_test_support.h"
#include "CRecordExport.h"
#include "FileObject.h"
#include "ListTestFolder.h"
#include "xBaseObject.h"

namespace {

// The calls go in this order: open the target from an open source, export each record by its
// index, close the target. A failed assertion ends only this helper, so the calling test still
// goes on to its own checks.
void copyAll(const std::string& sourcePath, const std::string& targetPath) {
  FileObject source;
  ASSERT_TRUE(source.Open(sourcePath.c_str()));
  CRecordExport copier;
  ASSERT_TRUE(copier.OpenTarget(source, targetPath.c_str()));
  for (int32_t i = 0; i < source.GetRecordCount(); ++i) ASSERT_TRUE(copier.ExportRecord(i)) << copier.GetErrorText();
  // The target has to be closed before the callers read it back.
  ASSERT_TRUE(copier.CloseTarget());
}

// Answers "same" or the judge's output, so a failed comparison prints what differed. The paths are
// put in single quotes for the command and must not contain one themselves.
std::string judge(const std::string& table, const std::string& expectedText, const ListTestFolder& folder) {
  std::string expected = folder.write("expected.txt", expectedText);
  std::string output;
  return tabletest::RunJudge("check '" + table + "' '" + expected + "' dbfread", output) ? "same" : output;
}

}  // namespace

TEST(RecordExport, AFoxProTableArrivesWithItsValuesMemosAndMarks) {
  ListTestFolder folder;
  std::string source = folder.file("SOURCE.DBF");
  tabletest::WriteSampleTable(source, 6);
  std::string target = folder.file("TARGET.DBF");
  copyAll(source, target);
  EXPECT_EQ(judge(target, tabletest::SampleExpectation(10), folder), "same");
}

TEST(RecordExport, LongValuesAndLeadingBlanksAreCopiedWhole) {
  ListTestFolder folder;
  std::string source = folder.file("LONG.DBF");
  // 400 is more than a single length byte can hold (255), so the copy must carry the long field
  // length over and not just its low byte.
  std::vector<DBFieldDescription> fields = {tabletest::Field("TEXT", 'C', 254), tabletest::Field("WIDE", 'C', 400)};
  ASSERT_EQ(_DBCreateFile(source.c_str(), 2, fields.data(), 6), 0);
  // The values are shorter than their fields: 3 + 240 = 243 of 254 and 2 + 390 = 392 of 400. The
  // blanks in front belong to the value and must survive, while the padding behind does not come
  // back when the field is read.
  const std::string text = "   " + std::string(240, 't');
  const std::string wide = "  " + std::string(390, 'w');
  {
    xBaseObject table;
    ASSERT_TRUE(table.Open(source.c_str()));
    ASSERT_TRUE(table.AppendBlankRecord());
    ASSERT_TRUE(table.PutField(0, text.c_str()));
    ASSERT_TRUE(table.PutField(1, wide.c_str()));
    // Closed before the copier opens the same file, so that the record is complete on disk.
    ASSERT_TRUE(table.Close());
  }
  std::string target = folder.file("COPY.DBF");
  copyAll(source, target);
  // F lines give each field's name, type and length; the R line holds the record's values,
  // separated by tabs.
  EXPECT_EQ(judge(target, "F\tTEXT\tC\t254\t0\nF\tWIDE\tC\t400\t0\nR\t0\t" + text + "\t" + wide + "\n", folder), "same");
  // The copy is also read through the program's own table class, so both readers must agree on the
  // wide field.
  xBaseObject copy;
  ASSERT_TRUE(copy.Open(target.c_str()));
  ASSERT_EQ(copy.GetFieldLength(1), 400);
  ASSERT_TRUE(copy.ReadRecord(0));
  std::string value;
  ASSERT_TRUE(copy.GetFieldText(0, value));
  EXPECT_EQ(value, text);
  ASSERT_TRUE(copy.GetFieldText(1, value));
  EXPECT_EQ(value, wide);
}

TEST(RecordExport, FixedLengthRecordsAreCopiedByteForByte) {
  ListTestFolder folder;
  // Each line is 16 characters and a line end, 18 bytes in all. The comparison covers the line
  // ends too, so they have to be copied along with the data.
  const std::string bytes = "AnnSmith  Boston\r\nBobJones  Austin\r\nCy        Dallas\r\n";
  std::string source = folder.write("LIST.TXT", bytes);
  std::string target = folder.file("COPY.TXT");
  copyAll(source, target);
  EXPECT_EQ(ListTestFolder::read(target), bytes);
}

TEST(RecordExport, OtherFormatsAreRefused) {
  ListTestFolder folder;
  // The second line is one character longer than the others, so the lines cannot pass for records
  // of one fixed length.
  std::string source = folder.write("LIST.CSV", "a,b,c\r\nd,ee,f\r\ng,h,i\r\nj,k,l\r\n");
  FileObject list;
  ASSERT_TRUE(list.Open(source.c_str()));
  ASSERT_EQ(list.GetFileClass(), 5);
  CRecordExport copier;
  EXPECT_FALSE(copier.OpenTarget(list, folder.file("COPY.CSV").c_str()));
  EXPECT_EQ(copier.GetErrorCode(), CRecordExport::kUnknownFileType);
  EXPECT_STREQ(copier.GetErrorText(), "Unknown file type");
  // After a refused OpenTarget there is no target, and an export must answer false.
  EXPECT_FALSE(copier.ExportRecord(0));

  // A target that cannot be made is reported at once.
  std::string table = folder.file("T.DBF");
  // The source is a table of a supported kind and the copier is new, so the missing folder is the
  // only reason left for the refusal.
  tabletest::WriteSampleTable(table, 1);
  FileObject tableList;
  ASSERT_TRUE(tableList.Open(table.c_str()));
  CRecordExport second;
  EXPECT_FALSE(second.OpenTarget(tableList, folder.file("missing/folder/T.DBF").c_str()));
}
