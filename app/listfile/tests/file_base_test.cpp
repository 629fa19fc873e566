// What every list format shares through FileBase: the record index range check, the error
// code, the field map's unmapped answers and the forwarding to the attached FieldList.
#include <string>

#include <gtest/gtest.h>

#include "CSVObject.h"
#include "FieldList.h"
#include "FixedLengthObject.h"
#include "ListTestFolder.h"

namespace {

TEST(FileBase, AFreshObjectIsClosedAndClean) {
  FixedLengthObject fixed;
  CSVObject delimited;
  // The casts give both pointers the one type that the braced list needs. The pointers refer to
  // the two locals above, so nothing is owned here.
  for (FileBase* file : {static_cast<FileBase*>(&fixed), static_cast<FileBase*>(&delimited)}) {
    EXPECT_FALSE(file->IsFileOpen());
    EXPECT_EQ(0, file->GetRecordCount());
    EXPECT_FALSE(file->HasError());
    EXPECT_EQ(nullptr, file->GetFileName());
    EXPECT_FALSE(file->IsFieldMapped(0));
    EXPECT_EQ(-1, file->GetMappedOffset(0));
  }
  EXPECT_EQ(3, fixed.GetFileClass()) << "the fixed-length format starts as a plain file";
  EXPECT_EQ(12, fixed.GetFileSubtype());
  EXPECT_EQ(0, delimited.GetFileClass()) << "delimited text sets its class when it opens";
  EXPECT_EQ(-1, fixed.GetCurrentIndex());
}

TEST(FileBase, SetCurrentIndexChecksTheRangeAndResetClearsTheError) {
  ListTestFolder folder;
  FixedLengthObject file;
  // Five records make 0 to 4 the valid indexes; the loop below tries -1 and 5, the nearest values
  // outside on either side.
  ASSERT_TRUE(file.Open(folder.write("list.txt", repeated("ABC\r\n", 5)).c_str()));
  ASSERT_TRUE(file.ReadRecord(2));
  for (int32_t index : {-1, 5}) {
    SCOPED_TRACE(index);
    EXPECT_FALSE(file.SetCurrentIndex(index));
    EXPECT_TRUE(file.HasError());
    EXPECT_EQ(2, file.GetCurrentIndex()) << "the current index stays";
    file.Reset();
    EXPECT_FALSE(file.HasError());
    // Reset drops the current record along with the error, so record 2 is read again to give the
    // next refused index something to leave in place.
    ASSERT_TRUE(file.ReadRecord(2));
  }
  EXPECT_TRUE(file.SetCurrentIndex(4));
  EXPECT_EQ(4, file.GetCurrentIndex());
  EXPECT_EQ(std::string(folder.file("list.txt")), file.GetFileName());

  FixedLengthObject empty;
  // Without field descriptors the third argument is the record length, here 10. The new file holds
  // no records, which leaves no valid index at all.
  ASSERT_TRUE(empty.Create(folder.file("empty.txt").c_str(), nullptr, 10, 13));
  EXPECT_FALSE(empty.SetCurrentIndex(0)) << "an empty file has no record 0";
  EXPECT_TRUE(empty.HasError());
}

TEST(FileBase, BaseAnswersForFormatsWithoutTheirOwn) {
  FixedLengthObject file;
  // The 0 answered here is also a valid index and offset, so a caller cannot read it as "not
  // found"; FindField answers -1 for that.
  EXPECT_EQ(0, file.FieldIndexAtOffset(17));
  EXPECT_EQ(0, file.FieldOffset(3));
  EXPECT_EQ(-1, file.FindField("NAME"));
  EXPECT_EQ("", file.GetTableName(true));
  EXPECT_FALSE(file.OpenTable("Sheet1"));
  CSVObject delimited;
  EXPECT_FALSE(delimited.GetFieldAtOffset(0, nullptr, 0));
  EXPECT_FALSE(delimited.BlankRecordRange(0, 1));
}

TEST(FileBase, ListFieldOperationsForwardToTheAttachedList) {
  ListTestFolder folder;
  FixedLengthObject file;
  EXPECT_EQ(nullptr, file.GetListFieldName(0)) << "no list attached";
  EXPECT_EQ(-1, file.FindListField("ZIP"));
  EXPECT_EQ(0, file.GetListFieldCount());
  EXPECT_FALSE(file.AnyFieldMapped());
  file.SetFieldMapping(0, 0, 5);  // ignored without a list

  ASSERT_TRUE(file.Open(folder.write("list.txt", repeated("12345ABCD\r\n", 4)).c_str()));
  FieldList list;
  list.AddField(7, "ZIP", 5, 10, -1, 0);
  list.AddField(8, "CRRT", 4, 4, -1, 0);
  file.SetFieldList(&list);
  EXPECT_STREQ("ZIP", file.GetListFieldName(7));
  EXPECT_EQ(5, file.GetListFieldMinLength(7));
  EXPECT_EQ(4, file.GetListFieldMaxLength(8));
  EXPECT_EQ(8, file.FindListField("CRRT"));
  EXPECT_EQ(2, file.GetListFieldCount());

  // The mapping covers bytes 0 to 4 of each line, the "12345". It is stored in the attached list
  // at once, while IsFieldMapped and GetMappedOffset answer from a map built separately.
  file.SetFieldMapping(7, 0, 5);
  file.SetListFieldText(7, "ZIPCODE");
  EXPECT_TRUE(file.AnyFieldMapped());
  EXPECT_FALSE(file.IsFieldMapped(7)) << "the field map follows only at the next BuildFieldMap";
  file.BuildFieldMap();
  EXPECT_TRUE(file.IsFieldMapped(7));
  EXPECT_EQ(0, file.GetMappedOffset(7));
  EXPECT_EQ(5, file.GetMappedLength(7));
  EXPECT_STREQ("ZIPCODE", list.GetField(7)->GetText());

  // Clearing has the same delay in the other direction: the list reports no mapping immediately,
  // but the field map keeps answering for id 7 until it is rebuilt.
  file.ClearAllMappings();
  EXPECT_FALSE(file.AnyFieldMapped());
  EXPECT_TRUE(file.IsFieldMapped(7));
  file.BuildFieldMap();
  EXPECT_FALSE(file.IsFieldMapped(7));
}

}  // namespace
