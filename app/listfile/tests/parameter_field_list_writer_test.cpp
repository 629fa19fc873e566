// FieldListWriter: the "FieldList" and "RecLen" streams of a dBase-family and a fixed-length
// list, and a rewrite over a longer stream.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "FieldList.h"
#include "FieldListWriter.h"
#include "FixedLengthObject.h"
#include "ListTestFolder.h"
#include "ParameterObject.h"
#include "xBaseObject.h"
#include "parameter_test_support.h"
#include <vector>

namespace {

// One expected record of the "FieldList" stream. Unmapped fields are written here with
// mappedLength 0, mappedOffset -1 and an empty text.
struct ExpectedField {
  const char* name;
  int32_t mappedLength;
  int32_t mappedOffset;
  int32_t minLength;
  int32_t maxLength;
  const char* text;
};

// Copies four bytes in the machine's own byte order, with memcpy because the offset need not be
// aligned. It checks no bounds: the caller must know that offset + 4 lies within the bytes.
int32_t intAt(const std::string& bytes, size_t offset) {
  int32_t value = 0;
  memcpy(&value, bytes.data() + offset, 4);
  return value;
}

// Checks a 16-byte header (tag, record size, record length, field count) followed by records of
// 532 bytes, so record 2 starts at 16 + 2 * 532 = 1080. A stream longer than its count needs also
// passes, so a test that cares about the exact size checks it separately.
void expectFieldList(const std::string& bytes, int32_t recordLength, const std::vector<ExpectedField>& fields) {
  // Must come first and end the helper on failure, since the reads below index the bytes without
  // checking.
  ASSERT_GE(bytes.size(), 16 + fields.size() * 532);
  // The explicit length 4 keeps the closing zero in the expected tag; built from the literal
  // alone, the string would stop at three characters.
  EXPECT_EQ(std::string("1V2\0", 4), bytes.substr(0, 4));
  EXPECT_EQ(532, intAt(bytes, 4));
  EXPECT_EQ(recordLength, intAt(bytes, 8));
  EXPECT_EQ(int32_t(fields.size()), intAt(bytes, 12));
  for (size_t i = 0; i < fields.size(); ++i) {
    size_t at = 16 + i * 532;
    const ExpectedField& field = fields[i];
    // Within a record come four zero bytes, the name from 4, four integers from 260 to 275 and the
    // text from 276. Name and text are compared up to their first zero, so bytes behind that zero
    // are not checked.
    EXPECT_EQ(std::string(4, '\0'), bytes.substr(at, 4));
    EXPECT_STREQ(field.name, bytes.c_str() + at + 4);
    EXPECT_EQ(field.mappedLength, intAt(bytes, at + 260)) << field.name;
    EXPECT_EQ(field.mappedOffset, intAt(bytes, at + 264)) << field.name;
    EXPECT_EQ(field.minLength, intAt(bytes, at + 268)) << field.name;
    EXPECT_EQ(field.maxLength, intAt(bytes, at + 272)) << field.name;
    EXPECT_STREQ(field.text, bytes.c_str() + at + 276) << field.name;
  }
}

// A dBase III+ table with the given character fields.
bool createTable(xBaseObject& table, const std::string& path, const std::vector<std::pair<const char*, int32_t>>& columns) {
  // One descriptor more than there are columns; it stays all zero behind the last one and is not
  // counted in the number given to Create.
  std::vector<FieldDescriptor> descriptors(columns.size() + 1);
  memset(descriptors.data(), 0, descriptors.size() * sizeof(FieldDescriptor));
  for (size_t i = 0; i < columns.size(); ++i) {
    // The copy is unbounded, so a column name used by these tests must fit the descriptor's name
    // array with its zero.
    strcpy(descriptors[i].name, columns[i].first);
    descriptors[i].type = 'C';
    descriptors[i].length = columns[i].second;
  }
  return table.Create(path.c_str(), descriptors.data(), int32_t(columns.size()), 1);
}

}  // namespace

TEST(FieldListWriter, WritesADbaseListsFieldsInListOrderWithoutRecLen) {
  ListTestFolder folder;
  ParameterObject parameters;
  ASSERT_TRUE(parameters.Create(folder.file("LIST.DBF").c_str()));
  xBaseObject table;
  ASSERT_TRUE(createTable(table, folder.file("LIST.DBF"), {{"FIRST", 10}, {"LAST", 15}, {"ZIP", 5}}));
  FieldList fields;
  // The ids 3, 1, 2 are deliberately out of order: the records must follow the order of the
  // AddField calls, not the ids. After id and name come minimum, maximum, mapped offset and mapped
  // length.
  fields.AddField(3, "FNAME", 1, 20, 0, 12);
  fields.AddField(1, "LNAME", 2, 30, 10, 15);
  fields.AddField(2, "PHONE", 0, 10, -1, 0);
  // PHONE is unmapped, so its text must reach the stream empty even though one was set before the
  // write.
  fields.SetText(2, "stale note");
  table.SetFieldList(&fields);
  FieldListWriter writer(table, fields, parameters);
  ASSERT_TRUE(writer.Write());
  // The table's record length counts its deletion-flag byte.
  expectFieldList(readWholeStream(parameters, "FieldList"), 31,
                  {{"FNAME", 12, 0, 1, 20, "FIRST"}, {"LNAME", 15, 10, 2, 30, "LAST"}, {"PHONE", 0, -1, 0, 10, ""}});
  // The helper only checks a lower bound; here a new stream must be exactly 1612 bytes. The 31
  // above is 1 + 10 + 15 + 5, while mapped offsets leave the flag byte out: offset 10 is LAST,
  // right behind the ten bytes of FIRST.
  EXPECT_EQ(16u + 3 * 532, readWholeStream(parameters, "FieldList").size());
  EXPECT_FALSE(parameters.HasStream("RecLen")) << "only fixed-length lists keep a record length";
  // Write also changes the FieldList it is given: the column found at the mapped offset becomes
  // the field's text. FNAME gets "FIRST" although its mapped length 12 is more than that column's
  // 10.
  EXPECT_STREQ("FIRST", fields.GetField(3)->GetText()) << "the list learns the mapped field's name";
}

TEST(FieldListWriter, WritesAFixedLengthListAndItsRecordLength) {
  ListTestFolder folder;
  // 36 bytes, which make three records of 12. The mapped fields cover bytes 0 to 9, so the last
  // two bytes of each record belong to no field.
  std::string data = folder.write("LIST.TXT", "AAAABBBBBBCCAAAABBBBBBCCAAAABBBBBBCC");
  FixedLengthObject list;
  ASSERT_TRUE(list.Open(data.c_str()));
  ASSERT_EQ(3, list.GetFileClass());
  FieldList fields;
  addNameCityZip(fields);
  list.SetFieldList(&fields);
  ASSERT_TRUE(list.SetRecordLength(12));
  ParameterObject parameters;
  ASSERT_TRUE(parameters.Create(data.c_str()));
  ASSERT_TRUE(FieldListWriter(list, fields, parameters).Write());
  // With no column names in the file, a mapped field's text is its own list name, and the unmapped
  // ZIP gets none. The record length is 12 as set, with no extra flag byte.
  expectFieldList(readWholeStream(parameters, "FieldList"), 12,
                  {{"NAME", 4, 0, 1, 4, "NAME"}, {"CITY", 6, 4, 1, 6, "CITY"}, {"ZIP", 0, -1, 5, 5, ""}});
  std::string recordLength = readWholeStream(parameters, "RecLen");
  // The size is settled before intAt reads four bytes.
  ASSERT_EQ(4u, recordLength.size());
  EXPECT_EQ(12, intAt(recordLength, 0));
}

TEST(FieldListWriter, ARewriteOverALongerStreamKeepsTheOldTailAndTheNewCount) {
  ListTestFolder folder;
  ParameterObject parameters;
  ASSERT_TRUE(parameters.Create(folder.file("LIST.DBF").c_str()));
  xBaseObject table;
  ASSERT_TRUE(createTable(table, folder.file("LIST.DBF"), {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}}));
  FieldList five;
  const char* names[] = {"ONE", "TWO", "THREE", "FOUR", "FIVE"};
  // Field id maps to the one-byte column at offset id, so each of the five records gets a column
  // letter as its text.
  for (int32_t id = 0; id < 5; ++id) five.AddField(id, names[id], 0, 1, id, 1);
  table.SetFieldList(&five);
  ASSERT_TRUE(FieldListWriter(table, five, parameters).Write());
  std::string before = readWholeStream(parameters, "FieldList");

  FieldList three;
  // Names are taken from the end: FIVE, FOUR, THREE. The third record keeps the name it had, but
  // its mapping goes from length 1 at offset 2 to 0 and -1, and its text from "C" to empty, so
  // every slot shows the second write.
  for (int32_t id = 0; id < 3; ++id) three.AddField(id, names[4 - id], 0, 1, -1, 0);
  table.SetFieldList(&three);
  ASSERT_TRUE(FieldListWriter(table, three, parameters).Write());
  std::string after = readWholeStream(parameters, "FieldList");
  // Both streams are 16 + 5 * 532 = 2676 bytes, so a reader has to take the number of fields from
  // the header and not from the stream size.
  ASSERT_EQ(before.size(), after.size()) << "the stream is never shortened";
  expectFieldList(after, 6, {{"FIVE", 0, -1, 0, 1, ""}, {"FOUR", 0, -1, 0, 1, ""}, {"THREE", 0, -1, 0, 1, ""}});
  // The first 1612 bytes belong to the new list; the remaining 1064 are the fourth and fifth
  // records of the first write.
  size_t meaningful = 16 + 3 * 532;
  EXPECT_EQ(before.substr(meaningful), after.substr(meaningful)) << "the old tail stays";
}
