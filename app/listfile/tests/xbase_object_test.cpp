// xBaseObject over the table library: variant recognition, opening what is no table,
// record numbering and sequential reads, marks, blank records, field values and the offset
// rule of each type, the field map, long fields, and memo contents kept by a record copy.
#include <cstring>
#include <memory>

#include "../../../platform/tablelib/tests/table_test_support.h"
#include "FieldList.h"
#include "ListTestFolder.h"
#include "xBaseObject.h"

using namespace tabletest;

namespace {

FieldDescriptor Descriptor(const char* name, char type, int32_t length, int32_t decimals = 0) {
  // The structure starts zeroed and at most one byte less than the name's size is copied, so the
  // name stays terminated even when it is cut.
  FieldDescriptor descriptor{};
  std::strncpy(descriptor.name, name, sizeof descriptor.name - 1);
  descriptor.type = type;
  descriptor.length = length;
  descriptor.decimals = decimals;
  return descriptor;
}

// NAME C(10) at 0, AGE N(5) at 10, BORN D at 15, OK L at 23, NOTE M at 24; ends with the
// all-zero entry.
std::vector<FieldDescriptor> ListFields() {
  // Offsets count from the first field, without the deletion mark in front of it. The lengths add
  // up to 34, which makes a record of 35 bytes with the mark. The zeroed entry is not a field: the
  // table reports five.
  return {Descriptor("NAME", 'C', 10), Descriptor("AGE", 'N', 5), Descriptor("BORN", 'D', 8),
          Descriptor("OK", 'L', 1),    Descriptor("NOTE", 'M', 10), FieldDescriptor{}};
}

// A table of `count` records made through xBaseObject: "Name<i>", age i, a date, T/F.
std::unique_ptr<xBaseObject> MakeTable(const std::string& path, int32_t count, int32_t subtype = 1) {
  // Answers the table still open, on the last record appended. Tests that work on the file itself
  // destroy the object first, which closes it. The default subtype 1 is dBase III+.
  auto table = std::make_unique<xBaseObject>();
  std::vector<FieldDescriptor> fields = ListFields();
  EXPECT_TRUE(table->Create(path.c_str(), fields.data(), -1, subtype)) << table->GetErrorText();
  for (int32_t i = 0; i < count; ++i) {
    EXPECT_TRUE(table->AppendBlankRecord());
    // The leading blank is deliberate data: the field tests check that a character value keeps it
    // while a number loses its alignment.
    std::string name = " Name" + std::to_string(i);
    EXPECT_TRUE(table->PutField(0, name.c_str()));
    EXPECT_TRUE(table->PutField(1, std::to_string(i).c_str()));
    EXPECT_TRUE(table->PutField(2, "07/04/1976"));
    EXPECT_TRUE(table->PutField(3, i % 2 ? "F" : "T"));
  }
  return table;
}

}  // namespace

TEST(xBaseVariants, RecognisesTheVariantByTheFirstByte) {
  // The subtype expected may differ from the one asked for. A table created as 1 or 9 without a
  // memo field starts with 0x03 and is reported as 6, whereas 0x03 with a memo field is reported
  // as 10.
  struct Case {
    int32_t createdAs;
    bool withMemo;
    uint8_t firstByte;
    int32_t subtype;
    const char* typeName;
  };
  const Case cases[] = {
      {1, true, 0x83, 1, "dBase III+"},        {2, true, 0x8B, 2, "dBase IV"},
      {6, true, 0xF5, 6, "FoxPro 2.x"},        {7, false, 0x30, 7, "FoxPro 3.x / 5.x"},
      {10, true, 0x03, 10, "ACT / GoldMine"},  {1, false, 0x03, 6, "FoxPro 2.x"},
      {9, false, 0x03, 6, "FoxPro 2.x"},
  };
  ListTestFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typeName);
    std::vector<FieldDescriptor> fields = {Descriptor("NAME", 'C', 10)};
    if (c.withMemo) fields.push_back(Descriptor("NOTE", 'M', 10));
    fields.push_back(FieldDescriptor{});
    // The "m" keeps the two tables created as subtype 1 in separate files, variant1m.dbf and
    // variant1.dbf.
    std::string path = folder.file("variant" + std::to_string(c.createdAs) + (c.withMemo ? "m" : "") + ".dbf");
    xBaseObject table;
    ASSERT_TRUE(table.Create(path.c_str(), fields.data(), -1, c.createdAs)) << table.GetErrorText();
    // The cast brings both sides to the same type. Where char is signed, the byte 0x83 reads as
    // -125 and would not equal 131.
    EXPECT_EQ(ListTestFolder::read(path)[0], char(c.firstByte));
    EXPECT_EQ(table.GetFileClass(), 2);
    EXPECT_EQ(table.GetFileSubtype(), c.subtype);
    EXPECT_STREQ(table.GetTypeName(), c.typeName);
    EXPECT_STREQ(table.GetFileName(), path.c_str());
    // Reopened, the first byte decides: 0x03 without memo fields cannot tell its variant.
    ASSERT_TRUE(table.Close());
    // The same object is used again, so Open has to set the subtype and names anew from the file.
    ASSERT_TRUE(table.Open(path.c_str())) << table.GetErrorText();
    EXPECT_EQ(table.GetFileSubtype(), c.subtype);
  }
}

TEST(xBaseOpen, OpensATableCutInsideItsLastRecordWithTheRecordsBefore) {
  ListTestFolder folder;
  std::string path = folder.file("cut.dbf");
  // Destroying the table closes it, so the bytes read next are those of a finished file.
  MakeTable(path, 3).reset();
  std::string bytes = ListTestFolder::read(path);
  // A record is 35 bytes long, so removing 20 leaves 15 bytes of the third, and two whole records
  // remain.
  bytes.resize(bytes.size() - 1 - 20);  // the end-of-file byte and part of record 3
  folder.write("cut.dbf", bytes);
  xBaseObject table;
  ASSERT_TRUE(table.Open(path.c_str()));
  EXPECT_EQ(table.GetRecordCount(), 2);
  // Open succeeded and yet an error is set. A caller that looks at the return value alone would
  // miss the lost record.
  EXPECT_TRUE(table.HasError()) << "the caller can tell that the file was cut";
  EXPECT_STREQ(table.GetErrorText(), "Table file is cut short: its last record is incomplete");
  EXPECT_TRUE(table.Close());
  // The shorter count of 2 exists in the object alone; the file is not corrected to match it.
  EXPECT_EQ(ListTestFolder::read(path), bytes) << "opening and closing wrote nothing";
}

TEST(xBaseOpen, RefusesFilesThatAreNoTable) {
  ListTestFolder folder;
  struct Case {
    const char* what;
    std::string path;
    int32_t subtype;
  };
  std::string corrupt = folder.file("corrupt.dbf");
  MakeTable(corrupt, 3).reset();
  std::string bytes = ListTestFolder::read(corrupt);
  // The record count is a little-endian number starting at byte 4. Setting its second byte turns 3
  // into 3 + 16 * 256 = 4099 records, about 143 KB of data in a file that holds 105 bytes of it.
  bytes[5] = 0x10;  // a record count the file cannot hold
  const Case cases[] = {
      {"text file", folder.write("list.txt", "NAME,CITY\r\nAnn,Boston\r\n"), 0},
      {"empty file", folder.write("empty.dbf", ""), 6},
      {"missing file", folder.file("missing.dbf"), 6},
      {"record count beyond the file", folder.write("corrupt.dbf", bytes), 1},
  };
  // The subtype is filled in even though Open fails. The damaged table is still recognised as 1 by
  // its first byte, the text answers 0, and the empty and missing files answer 6. A subtype other
  // than 0 is therefore no sign of an open table.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    xBaseObject table;
    EXPECT_FALSE(table.Open(c.path.c_str()));
    EXPECT_FALSE(table.IsFileOpen());
    EXPECT_TRUE(table.HasError());
    EXPECT_EQ(table.GetFileSubtype(), c.subtype);
    EXPECT_NE(table.GetErrorText(), nullptr);
  }
}

TEST(xBaseRecords, NumbersRecordsFromZeroAndRestartsAfterTheLast) {
  ListTestFolder folder;
  std::string path = folder.file("walk.dbf");
  MakeTable(path, 3).reset();
  xBaseObject table;
  ASSERT_TRUE(table.Open(path.c_str()));
  EXPECT_EQ(table.GetRecordCount(), 3);
  // Reset puts the position before the first record, so the ReadNext that follows answers record
  // 0.
  table.Reset();
  EXPECT_EQ(table.GetCurrentIndex(), -1);
  char value[xBaseObject::kFieldTextSize];
  for (int32_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(table.ReadNext());
    EXPECT_EQ(table.GetCurrentIndex(), i);
    // The age equals the record number, so this shows that the record's contents were really read
    // and not just the index advanced.
    ASSERT_TRUE(table.GetField(1, value));
    EXPECT_STREQ(value, std::to_string(i).c_str());
  }
  // The end of a sequential read is not an error: ReadNext answers false, HasError stays false and
  // the position returns to -1. A loop can thus tell the end from a failed read, but calling once
  // more starts over at record 0.
  EXPECT_FALSE(table.ReadNext());
  EXPECT_FALSE(table.HasError());
  EXPECT_EQ(table.GetCurrentIndex(), -1);
  ASSERT_TRUE(table.ReadNext());
  EXPECT_EQ(table.GetCurrentIndex(), 0);

  ASSERT_TRUE(table.ReadRecord(2));
  ASSERT_TRUE(table.ReadPrevious());
  EXPECT_EQ(table.GetCurrentIndex(), 1);
  // The valid numbers are 0 to 2. Unlike the quiet end of ReadNext, asking directly for a record
  // beyond the last is an error, and the position stays on record 1.
  EXPECT_FALSE(table.ReadRecord(3));
  EXPECT_TRUE(table.HasError());
  EXPECT_EQ(table.GetCurrentIndex(), 1);
  // The error text clears the library's code; the object keeps its own until Reset.
  EXPECT_STREQ(table.GetErrorText(), "End of file");
  EXPECT_EQ(_SCGetErrorCode(), 0);
  EXPECT_TRUE(table.HasError());
  table.Reset();
  EXPECT_FALSE(table.HasError());
}

TEST(xBaseRecords, DeletesRecallsAndAppendsBlankRecords) {
  ListTestFolder folder;
  std::string path = folder.file("marks.dbf");
  {
    // The inner block ends the table's life before the file is opened again, so the marks checked
    // below come from the file.
    std::unique_ptr<xBaseObject> table = MakeTable(path, 10);
    ASSERT_TRUE(table->ReadRecord(4));
    EXPECT_FALSE(table->IsRecordDeleted());
    ASSERT_TRUE(table->DeleteRecord());
    EXPECT_TRUE(table->IsRecordDeleted());
    ASSERT_TRUE(table->ReadRecord(5));
    ASSERT_TRUE(table->DeleteRecord());
    ASSERT_TRUE(table->UndeleteRecord());
    // Deleting sets a mark and removes nothing, so the count stays at 10 and the numbers of the
    // other records do not shift.
    EXPECT_EQ(table->GetRecordCount(), 10);

    ASSERT_TRUE(table->AppendBlankRecord());
    // The new record becomes the current one, and its number is the count before the append.
    EXPECT_EQ(table->GetCurrentIndex(), 10);
    EXPECT_EQ(table->GetRecordCount(), 11);
    char value[xBaseObject::kFieldTextSize];
    // The record is read again so that the blank value comes from the table, not from whatever the
    // append left in the object.
    ASSERT_TRUE(table->ReadRecord(10));
    ASSERT_TRUE(table->GetField(0, value));
    EXPECT_STREQ(value, "");
    EXPECT_FALSE(table->IsRecordDeleted());
  }
  xBaseObject reopened;
  ASSERT_TRUE(reopened.Open(path.c_str()));
  EXPECT_EQ(reopened.GetRecordCount(), 11);
  // Record 4 stays marked; record 5 was marked and then recalled, so it must come back unmarked.
  const bool expected[] = {false, false, false, false, true, false};
  for (int32_t i = 0; i < 6; ++i) {
    ASSERT_TRUE(reopened.ReadRecord(i));
    EXPECT_EQ(reopened.IsRecordDeleted(), expected[i]) << i;
  }
}

TEST(xBaseFields, AnswersValuesTrimmedByType) {
  ListTestFolder folder;
  std::unique_ptr<xBaseObject> table = MakeTable(folder.file("values.dbf"), 1);
  ASSERT_TRUE(table->ReadRecord(0));
  char value[xBaseObject::kFieldTextSize];
  ASSERT_TRUE(table->GetField(0, value));
  EXPECT_STREQ(value, " Name0");  // a character field keeps its leading blank
  ASSERT_TRUE(table->GetField(1, value));
  EXPECT_STREQ(value, "0");  // a number loses the blanks of its alignment
  ASSERT_TRUE(table->GetField(2, value));
  // The date is stored in 8 bytes but answered as 10 characters with slashes. A buffer sized by
  // GetFieldLength would be too small; kFieldTextSize is the size to use.
  EXPECT_STREQ(value, "07/04/1976");
  ASSERT_TRUE(table->GetField(4, value));
  EXPECT_STREQ(value, " ");  // a memo answers one blank
  // PutField answers true for a memo field, so its result cannot tell whether a memo was stored.
  // The record copy further down uses CopyMemoField for that.
  EXPECT_TRUE(table->PutField(4, "ignored"));
  EXPECT_FALSE(table->PutField(1, "not a number"));
  EXPECT_TRUE(table->HasError());
  EXPECT_EQ(table->FindField("BORN"), 2);
  // Field names are compared with regard to case.
  EXPECT_EQ(table->FindField("born"), -1);
  EXPECT_EQ(table->GetFieldType(3), 'L');
  EXPECT_EQ(table->GetFieldLength(2), 8);
  // NAME, AGE and BORN come before it: 10 + 5 + 8 = 23. The deletion mark is not part of an
  // offset, but it is counted in the record length: 34 + 1 = 35.
  EXPECT_EQ(table->FieldOffset(3), 23);
  EXPECT_EQ(table->GetRecordLength(), 35);
  EXPECT_EQ(table->GetFieldCount(), 5);
}

TEST(xBaseFields, GetFieldAtOffsetByType) {
  ListTestFolder folder;
  std::unique_ptr<xBaseObject> table = MakeTable(folder.file("offsets.dbf"), 2);
  table->BuildFieldMap();
  // A size of 8 on a date gives the year two digits, 07/04/76, rather than the first 8 characters,
  // 07/04/19. The sizes 10 and 5 give the whole text and its first 5 characters. A memo answers
  // true although the buffer is untouched, so true does not prove that a value was written.
  struct Case {
    int32_t record;
    int32_t offset;
    int32_t size;
    bool answer;
    const char* expected;
  };
  const Case cases[] = {
      {0, 0, 10, true, " Name0"},      {0, 0, 3, true, " Na"},         // C: at most the size
      {0, 10, 5, true, "0"},           {1, 10, 5, true, "1"},          // N
      {0, 15, 8, true, "07/04/76"},    {0, 15, 10, true, "07/04/1976"},  // D: the 8-byte rule
      {0, 15, 5, true, "07/04"},       {0, 23, 1, true, "T"},          // L
      {1, 23, 1, true, "F"},           {0, 24, 10, true, "unchanged"},  // M leaves the buffer
      {0, 3, 5, false, "unchanged"},                                  // no field starts there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.offset) + "/" + std::to_string(c.size));
    ASSERT_TRUE(table->ReadRecord(c.record));
    // Refilled for each case, so a value left by the previous one cannot pass for an answer or
    // hide that nothing was written.
    char buffer[32] = "unchanged";
    EXPECT_EQ(table->GetFieldAtOffset(c.offset, buffer, c.size), c.answer);
    EXPECT_STREQ(buffer, c.expected);
  }
  EXPECT_EQ(table->FieldIndexAtOffset(15), 2);
  // Offset 16 lies inside BORN, which covers 15 to 22, and just the start of a field matches. The
  // cast looks at the low 16 bits, so 65535 would count as -1 too.
  EXPECT_EQ(int16_t(table->FieldIndexAtOffset(16)), -1);
}

TEST(xBaseFields, MapsListFieldsToTableFieldsByOffset) {
  ListTestFolder folder;
  std::unique_ptr<xBaseObject> table = MakeTable(folder.file("map.dbf"), 1);
  FieldList list;
  // The last two numbers are the offset and length in the table's record. The link is made by
  // offset and not by name: BIRTHDATE at 15 finds the field BORN. An offset of -1 leaves the list
  // field without a table field.
  list.AddField(0, "NAME", 1, 40, 0, 10);
  list.AddField(7, "BIRTHDATE", 1, 10, 15, 8);  // an id above the list's field count
  list.AddField(1, "UNMAPPED", 1, 10, -1, 0);
  // The list must be set before the map is built, since the map is made from the list's offsets.
  table->SetFieldList(&list);
  table->BuildFieldMap();
  ASSERT_TRUE(table->ReadRecord(0));
  EXPECT_TRUE(table->IsFieldMapped(0));
  EXPECT_TRUE(table->IsFieldMapped(7));
  EXPECT_FALSE(table->IsFieldMapped(1));
  EXPECT_EQ(table->GetMappedLength(7), 8);
  EXPECT_STREQ(table->GetMappedFieldName(7), "BORN");
  EXPECT_EQ(table->GetMappedFieldType(7), 'D');
  char value[xBaseObject::kFieldTextSize];
  EXPECT_FALSE(table->GetMappedField(1, value));
  // An unmapped field has no name to point to, so callers need to check for null before using the
  // result as a string.
  EXPECT_EQ(table->GetMappedFieldName(1), nullptr);
  ASSERT_TRUE(table->PutMappedField(0, "Mapped"));
  ASSERT_TRUE(table->GetMappedField(0, value));
  EXPECT_STREQ(value, "Mapped");
  // A value given with its length needs no terminator.
  const char unterminated[4] = {'A', 'b', 'c', 'd'};
  // Three of the four characters are stored. They replace "Mapped" entirely: the read at the end
  // gives "Abc" and not "Abcped".
  ASSERT_TRUE(table->PutMappedFieldN(0, unterminated, 3));
  char fixed[6];
  fixed[5] = '#';
  // The fixed form fills exactly the given size. The date's 10 characters are cut to 5 and no
  // terminator follows, so the result must be handled by length, not as a C string.
  ASSERT_TRUE(table->GetMappedFieldFixed(7, fixed, 5));
  EXPECT_EQ(std::string(fixed, 5), "07/04");
  EXPECT_EQ(fixed[5], '#');  // nothing written past the size
  ASSERT_TRUE(table->GetMappedFieldFixed(0, fixed, 6));
  // A value shorter than the size is filled up with zero bytes. The length is given to std::string
  // because it would otherwise stop at the first zero and leave the filling unchecked.
  EXPECT_EQ(std::string(fixed, 6), std::string("Abc\0\0\0", 6));
}

TEST(xBaseFields, ReadsLongCharacterFieldsWithoutOverflow) {
  ListTestFolder folder;
  std::string path = folder.file("long.dbf");
  // 600 does not fit in one byte. If the length were cut to 8 bits it would be 600 - 512 = 88, and
  // TAIL would be looked for at the wrong offset.
  std::vector<FieldDescriptor> fields = {Descriptor("LONGTEXT", 'C', 600), Descriptor("TAIL", 'C', 4), FieldDescriptor{}};
  xBaseObject table;
  ASSERT_TRUE(table.Create(path.c_str(), fields.data(), -1, 9)) << table.GetErrorText();
  // The different last character shows whether the end of the long value survives.
  const std::string value = std::string(599, 'w') + "!";
  ASSERT_TRUE(table.AppendBlankRecord());
  ASSERT_TRUE(table.PutField(0, value.c_str()));
  ASSERT_TRUE(table.PutField(1, "tail"));
  table.BuildFieldMap();
  ASSERT_TRUE(table.ReadRecord(0));
  // Callers' field areas are 256 bytes: the answer is cut there.
  std::vector<char> area(xBaseObject::kFieldTextSize + 64, '#');
  ASSERT_TRUE(table.GetField(0, area.data()));
  EXPECT_EQ(std::strlen(area.data()), size_t(xBaseObject::kFieldTextSize - 1));
  EXPECT_EQ(area[xBaseObject::kFieldTextSize], '#');
  // One byte more than the field, for the terminator.
  std::vector<char> whole(601, 0);
  ASSERT_TRUE(table.GetFieldAtOffset(0, whole.data(), 600));
  EXPECT_EQ(std::string(whole.data()), value);
  ASSERT_TRUE(table.GetFieldAtOffset(600, whole.data(), 4));
  // The buffer still holds the long value, so this comparison also shows that a terminator is
  // written after the four characters.
  EXPECT_STREQ(whole.data(), "tail");
}

// A table (written by another tool) that names two fields alike, the longer first: each field
// walked by its position answers its own value.
TEST(xBaseFields, TwoFieldsOfOneNameEachAnswerTheirOwnValue) {
  ListTestFolder folder;
  std::string path = folder.file("twins.dbf");
  const uint8_t lengths[] = {40, 3};
  // The file is built by hand: 32 header bytes, two field descriptors of 32 bytes each, the
  // closing carriage return, one record and the end-of-file byte. The header is thus 32 + 64 + 1 =
  // 97 bytes long and the record 1 + 40 + 3 = 44.
  std::vector<uint8_t> bytes(32, 0);
  bytes[0] = 0x03;
  bytes[1] = 124, bytes[2] = 1, bytes[3] = 1;
  bytes[4] = 1;  // one record
  const uint16_t headerLength = 32 + 2 * 32 + 1, recordLength = 1 + 40 + 3;
  // Both lengths are little-endian in the file. Copying them straight from memory relies on the
  // machine having the same byte order.
  std::memcpy(&bytes[8], &headerLength, 2);
  std::memcpy(&bytes[10], &recordLength, 2);
  for (uint8_t length : lengths) {
    std::vector<uint8_t> field(32, 0);
    // Both fields get the name A, so a lookup by name cannot tell them apart.
    field[0] = 'A';
    field[11] = 'C';
    field[16] = length;
    bytes.insert(bytes.end(), field.begin(), field.end());
  }
  bytes.push_back('\r');
  // The leading blank is the deletion mark of a live record; then come the 40 characters of the
  // first field and the 3 of the second.
  const std::string record = " " + std::string(39, 'x') + "!" + "two";
  bytes.insert(bytes.end(), record.begin(), record.end());
  bytes.push_back(0x1A);
  WriteBytes(path, bytes);
  xBaseObject table;
  ASSERT_TRUE(table.Open(path.c_str())) << table.GetErrorText();
  ASSERT_TRUE(table.ReadRecord(0));
  char area[xBaseObject::kFieldTextSize] = {};
  // The second field is asked for first: a read that went by the name would find the first field
  // and answer its long value instead of "two".
  ASSERT_TRUE(table.GetField(1, area));
  EXPECT_STREQ(area, "two");
  ASSERT_TRUE(table.GetField(0, area));
  EXPECT_EQ(std::string(area), std::string(39, 'x') + "!");
}

TEST(xBaseMemo, ARecordCopyKeepsMemoContents) {
  ListTestFolder folder;
  std::string sourcePath = folder.file("source.dbf"), targetPath = folder.file("copy.dbf");
  std::unique_ptr<xBaseObject> source = MakeTable(sourcePath, 2, 6);
  // Closes the table before the library opens the same file through a handle of its own.
  source.reset();
  // Memo texts for the two records, written through the library.
  {
    int32_t handle = 0;
    ASSERT_EQ(_DBOpenFile(&handle, sourcePath.c_str(), DB_OPEN_BASE + 6), 0);
    for (int32_t n = 1; n <= 2; ++n) {
      std::string text = "memo of record " + std::to_string(n);
      // The library numbers records from 1, while xBaseObject starts at 0; field 4 is NOTE in
      // both. The record is read, given its memo and then rewritten, because it holds just a
      // reference to the memo, which would be lost without the rewrite.
      ASSERT_EQ(_DBGetRecord(handle, n), 0);
      ASSERT_EQ(_DBPutMemo(handle, 4, text.data(), int32_t(text.size())), 0);
      ASSERT_EQ(_DBPutRecord(handle, &n, DB_REWRITE_RECORD), 0);
    }
    ASSERT_EQ(_DBCloseFile(handle), 0);
  }
  // The copy loop of a restructure or pack: blank record, field by field, memos carried.
  xBaseObject from, to;
  ASSERT_TRUE(from.Open(sourcePath.c_str()));
  std::vector<FieldDescriptor> fields = ListFields();
  // The source is subtype 6 and the copy subtype 1, so the memos also pass from a FoxPro table to
  // a dBase III+ one.
  ASSERT_TRUE(to.Create(targetPath.c_str(), fields.data(), -1, 1));
  char value[xBaseObject::kFieldTextSize];
  for (int32_t i = 0; i < from.GetRecordCount(); ++i) {
    ASSERT_TRUE(from.ReadRecord(i));
    ASSERT_TRUE(to.AppendBlankRecord());
    for (int16_t f = 0; f < from.GetFieldCount(); ++f) {
      // Through GetField a memo would arrive as a single blank, so memo fields need their own
      // path. Both tables have the same fields in the same order, which is why f serves for both.
      if (from.GetFieldType(f) == 'M') {
        ASSERT_TRUE(to.CopyMemoField(from, f, f)) << to.GetErrorText();
      } else {
        ASSERT_TRUE(from.GetField(f, value));
        ASSERT_TRUE(to.PutField(f, value));
      }
    }
  }
  // The copy is closed before it is opened through the library, so the check reads what reached
  // the file.
  ASSERT_TRUE(to.Close());
  int32_t handle = 0;
  ASSERT_EQ(_DBOpenFile(&handle, targetPath.c_str(), DB_OPEN_BASE + 1), 0);
  for (int32_t n = 1; n <= 2; ++n) {
    ASSERT_EQ(_DBGetRecord(handle, n), 0);
    char memo[64];
    ASSERT_GT(_DBGetMemo(handle, 4, memo, sizeof memo), 0);
    EXPECT_EQ(std::string(memo), "memo of record " + std::to_string(n));
  }
  _DBCloseFile(handle);
}

TEST(xBaseOpen, KeepsTheFileTimeAndLastUpdate) {
  ListTestFolder folder;
  std::unique_ptr<xBaseObject> table = MakeTable(folder.file("times.dbf"), 1);
  // The start values of -1 are outside the valid ranges, so a number that was not read could not
  // pass the check below.
  int hour = -1, minute = -1, second = -1;
  ASSERT_EQ(std::sscanf(table->GetFileTimeText(), "%d:%d:%d", &hour, &minute, &second), 3);
  // Seconds up to 61 are accepted to leave room for leap seconds.
  EXPECT_TRUE(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 62);
  ASSERT_NE(table->GetLastUpdate(), nullptr);
  // The date changes from day to day, so the test checks its form: ten characters with a slash
  // after the first two, as in 07/04/1976.
  EXPECT_EQ(std::strlen(table->GetLastUpdate()), 10u);
  EXPECT_EQ(table->GetLastUpdate()[2], '/');
}
