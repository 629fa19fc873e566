// The table library through its function interface: variants, records, values, marks, the
// header kept true, corrupt headers refused, memo files, long fields, access and locks.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "table_test_support.h"

using namespace tabletest;

namespace {

// Ties an open table to a scope, so a test that stops at a failed ASSERT still closes it. A test
// that closes the table itself must set handle to 0 afterwards, or the destructor closes the same
// handle number a second time.
struct OpenTable {
  explicit OpenTable(const std::string& path, int32_t mode = DB_OPEN_BASE + 6) {
    // The status is kept, not asserted, because the warnings -2010 and -2020 come with a usable
    // handle and the tests for them need both values.
    status = _DBOpenFile(&handle, path.c_str(), mode);
  }
  ~OpenTable() {
    // Closing goes by the handle and not by the status: a table opened with a warning has a
    // negative status and still has to be closed, while a refused open leaves the handle at 0.
    if (handle > 0) _DBCloseFile(handle);
  }
  int32_t handle = 0;
  int32_t status = 0;
};

// Answers a field of the current record, so _DBGetRecord or a put must have filled the record
// buffer first. A failure comes back as text such as "<error -2011>", which lets one EXPECT_EQ
// show the code instead of an empty value.
std::string Text(int32_t handle, const char* field, bool asDate = false) {
  // 301 bytes, enough for the 300-character field of the long field test. A test with a longer
  // field needs a larger area here, since the library is not told the size.
  char area[DBValueAreaSize(300)] = {};
  int32_t result = asDate ? _DBGetNamedData(handle, field, area) : _DBGetNamedStr(handle, field, area);
  return result < 0 ? "<error " + std::to_string(result) + ">" : std::string(area);
}

// Reads a memo in two calls: size 0 answers only the length, then the text is fetched into a
// string of that length. Errors become text as in Text, for example "<error -2017>".
std::string Memo(int32_t handle, int32_t index) {
  int32_t length = _DBGetMemo(handle, index, nullptr, 0);
  if (length < 0) return "<error " + std::to_string(length) + ">";
  // One byte more than the text, because _DBGetMemo copies at most size - 1 bytes and a
  // terminator: a 9-byte memo needs size 10. It also gives an empty memo a byte to point at. The
  // resize below drops the terminator again.
  std::string text(size_t(length) + 1, '\0');
  _DBGetMemo(handle, index, &text[0], length + 1);
  text.resize(size_t(length));
  return text;
}

// Fills fields by position from index 0; fields beyond the given values stay as the cleared buffer
// has them. Memo fields cannot be filled this way, as _DBPutFieldData refuses them. A failed
// ASSERT leaves only this helper, and the calling test goes on.
void AppendRecord(int32_t handle, const std::vector<const char*>& values) {
  ASSERT_EQ(_DBClearBuffer(handle), 0);
  for (size_t i = 0; i < values.size(); ++i) ASSERT_EQ(_DBPutFieldData(handle, int32_t(i), values[i]), 0) << values[i];
  int32_t number = 0;
  ASSERT_EQ(_DBPutRecord(handle, &number, DB_APPEND_RECORD), 0) << _DBGetErrorStr();
}

// A table of the plain fields (no memo) with three records.
std::string MakePlainTable(const TableFolder& folder, int32_t typeCode = 6) {
  std::string path = folder.file("plain.dbf");
  // The widths 10 + 5 + 8 + 8 + 1 and the deletion mark make a 33-byte record. The header takes 32
  // + 5 * 32 + 1 = 193 bytes, so with three records and the end-of-file byte the file is 293 bytes
  // long. The offsets used by the tests below follow from these numbers.
  std::vector<DBFieldDescription> fields = {Field("NAME", 'C', 10), Field("AGE", 'N', 5), Field("PRICE", 'F', 8, 2),
                                            Field("BORN", 'D', 8), Field("OK", 'L', 1)};
  // EXPECT and not ASSERT, because the ASSERT macros return without a value and so compile only in
  // functions that return void.
  EXPECT_EQ(_DBCreateFile(path.c_str(), int32_t(fields.size()), fields.data(), typeCode), 0);
  // This table closes when the function returns, which is what brings the gathered records, the
  // count and the end-of-file byte into the file before a test reads its bytes.
  OpenTable table(path);
  EXPECT_EQ(table.status, 0);
  AppendRecord(table.handle, {"Ann", "42", "3.5", "02/03/2001", "T"});
  // Bob has an empty price and date, and Cy below an empty age, so that blank values can be read
  // back as well. The lower-case "n" is stored as "F".
  AppendRecord(table.handle, {"Bob", "-7", "", "", "n"});
  AppendRecord(table.handle, {"Cy", "", "1234.567", "20241129", ""});
  return path;
}

// The record count stands in header bytes 4 to 7, low byte first. The copy takes the bytes in the
// machine's own order, so it gives the right number on a little-endian machine; the bytes must
// hold at least 8.
uint32_t StoredCount(const std::vector<uint8_t>& bytes) {
  uint32_t count;
  std::memcpy(&count, bytes.data() + 4, 4);
  return count;
}

}  // namespace

TEST(TableVariants, CreateWritesTheFirstByteOfEachVariant) {
  struct Case {
    int32_t typeCode;
    uint8_t plainByte;
    uint8_t memoByte;
    const char* memoExtension;
  };
  // The first byte depends on the type code and on whether a memo field is present: type 6 gives
  // 0x03 without one and 0xF5 with one. Types 7 and 10 use the same byte for both, 0x30 and 0x03.
  const Case cases[] = {{1, 0x03, 0x83, ".dbt"}, {2, 0x03, 0x8B, ".dbt"}, {3, 0x03, 0x8B, ".dbt"},
                        {4, 0x03, 0x83, ".dbt"}, {5, 0x03, 0xF5, ".fpt"}, {6, 0x03, 0xF5, ".fpt"},
                        {7, 0x30, 0x30, ".fpt"}, {8, 0x03, 0x83, ".dbt"}, {9, 0x03, 0x83, ".dbt"},
                        {10, 0x03, 0x03, ".dbt"}};
  TableFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typeCode);
    DBFieldDescription plain[] = {Field("NAME", 'C', 10)};
    DBFieldDescription memo[] = {Field("NAME", 'C', 10), Field("NOTE", 'M', 10)};
    // Each type code has its own file names, since a create without DB_CREATE_REPLACE fails where
    // a file already stands.
    std::string plainPath = folder.file("plain" + std::to_string(c.typeCode) + ".dbf");
    std::string memoPath = folder.file("memo" + std::to_string(c.typeCode) + ".dbf");
    ASSERT_EQ(_DBCreateFile(plainPath.c_str(), 1, plain, c.typeCode), 0);
    ASSERT_EQ(_DBCreateFile(memoPath.c_str(), 2, memo, c.typeCode), 0);
    EXPECT_EQ(ReadBytes(plainPath)[0], c.plainByte);
    EXPECT_EQ(ReadBytes(memoPath)[0], c.memoByte);
    EXPECT_TRUE(FileExists(folder.file("memo" + std::to_string(c.typeCode) + c.memoExtension)));
    // Opened with type code 6 in the mode whatever type made the table, so a status of 0 shows
    // that the open does not depend on the caller naming the right type.
    OpenTable table(memoPath);
    EXPECT_EQ(table.status, 0) << _DBGetErrorStr();
  }
  DBFieldDescription plain[] = {Field("NAME", 'C', 10)};
  // 0 and 11 lie just outside the accepted type codes 1 to 10. In -1 all bits are set, the
  // DB_CREATE_REPLACE bit among them, and it is refused with the same code.
  for (int32_t refused : {0, 11, -1}) EXPECT_EQ(_DBCreateFile(folder.file("x.dbf").c_str(), 1, plain, refused), DBERR_INVALID_ARGUMENT);
}

// What stands at a table's or its memo file's name before a create, with and without the
// caller's replace mark: a file is kept unless replaced, a link is never written through.
TEST(TableCreate, ANameWhereAnythingStandsIsReplacedOnlyWhenTheCallerSaysSo) {
  // The link cases point at a file with the user's bytes; the dangling one points at a name where
  // nothing exists, which a create that follows links would bring into being.
  enum class Standing { Nothing, FileAtTable, FileAtMemo, LinkAtTable, LinkAtMemo, DanglingLinkAtTable };
  struct Case {
    Standing standing;
    bool replace;
    int32_t status;
  } cases[] = {
      {Standing::Nothing, false, 0},
      {Standing::Nothing, true, 0},
      {Standing::FileAtTable, false, DBERR_CREATE_FAILED},
      {Standing::FileAtTable, true, 0},
      {Standing::FileAtMemo, false, DBERR_CREATE_FAILED},
      {Standing::FileAtMemo, true, 0},
      {Standing::LinkAtTable, false, DBERR_CREATE_FAILED},
      {Standing::LinkAtTable, true, DBERR_CREATE_FAILED},
      {Standing::LinkAtMemo, false, DBERR_CREATE_FAILED},
      {Standing::LinkAtMemo, true, DBERR_CREATE_FAILED},
      {Standing::DanglingLinkAtTable, false, DBERR_CREATE_FAILED},
      {Standing::DanglingLinkAtTable, true, DBERR_CREATE_FAILED},
  };
  // Stands for the user's own content. Finding these four bytes unchanged afterwards proves that a
  // refused create neither emptied nor wrote the file.
  const std::vector<uint8_t> users = {'k', 'e', 'p', 't'};
  DBFieldDescription fields[] = {Field("NAME", 'C', 10), Field("NOTE", 'M', 10)};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.standing)) + (c.replace ? " replace" : " new"));
    // A new folder for each case, so that nothing left by one case stands at a name the next one
    // tries.
    TableFolder folder;
    std::string stem = folder.file("t" + std::to_string(++n));
    std::string table = stem + ".dbf", memo = stem + ".dbt", elsewhere = stem + ".users";
    WriteBytes(elsewhere, users);
    switch (c.standing) {
      case Standing::Nothing: break;
      case Standing::FileAtTable: WriteBytes(table, users); break;
      case Standing::FileAtMemo: WriteBytes(memo, users); break;
      case Standing::LinkAtTable: ASSERT_EQ(symlink(elsewhere.c_str(), table.c_str()), 0); break;
      case Standing::LinkAtMemo: ASSERT_EQ(symlink(elsewhere.c_str(), memo.c_str()), 0); break;
      case Standing::DanglingLinkAtTable: ASSERT_EQ(symlink((stem + ".none").c_str(), table.c_str()), 0); break;
    }
    // Type 1 puts the memo file at ".dbt", the name prepared above. The replace mark is ORed into
    // the same argument: 1 | 0x10000 gives 0x10001, and the low part still names the type.
    EXPECT_EQ(_DBCreateFile(table.c_str(), 2, fields, 1 | (c.replace ? DB_CREATE_REPLACE : 0)), c.status);
    EXPECT_EQ(ReadBytes(elsewhere), users) << "nothing is written through a link";
    // Catches a create that went through the dangling link: the table would then have appeared
    // under the link's target name.
    EXPECT_FALSE(FileExists(stem + ".none"));
    if (c.status == 0) {
      // Opening the result checks both files at once, because a memo file that was not properly
      // made would answer -2010 instead of 0.
      OpenTable opened(table, DB_OPEN_BASE + 1);
      EXPECT_EQ(opened.status, 0);
    } else if (c.standing == Standing::FileAtTable) {
      // The refusal must come before the memo file is made, otherwise a stray ".dbt" would be left
      // beside the user's file.
      EXPECT_EQ(ReadBytes(table), users);
      EXPECT_FALSE(FileExists(memo));
    } else if (c.standing == Standing::FileAtMemo) {
      EXPECT_EQ(ReadBytes(memo), users);
      EXPECT_FALSE(FileExists(table)) << "a table made for a memo file that could not be made goes";
    }
  }
}

TEST(TableRecords, NumbersRecordsFromOneAndAnswersValuesAsText) {
  TableFolder folder;
  OpenTable table(MakePlainTable(folder));
  int32_t count = 0;
  ASSERT_EQ(_DBGetRecordCount(table.handle, &count), 0);
  EXPECT_EQ(count, 3);

  // The values went in as "42", "3.5" and "02/03/2001" and come back in their stored form, with
  // the blanks of the field's full width.
  ASSERT_EQ(_DBGetRecord(table.handle, 1), 0);
  EXPECT_EQ(Text(table.handle, "NAME"), "Ann       ");
  EXPECT_EQ(Text(table.handle, "AGE"), "   42");  // right-aligned
  EXPECT_EQ(Text(table.handle, "PRICE"), "    3.50");  // written with the field's decimals
  EXPECT_EQ(Text(table.handle, "BORN"), "20010203");
  EXPECT_EQ(Text(table.handle, "BORN", true), "02/03/2001");
  EXPECT_EQ(Text(table.handle, "OK"), "T");
  EXPECT_EQ(Text(table.handle, "name"), "Ann       ");  // names are matched without case

  ASSERT_EQ(_DBGetRecord(table.handle, 3), 0);
  // "1234.567" has three decimals and the field two, so it is stored as 1234.57, seven characters
  // behind one blank in the width of 8.
  EXPECT_EQ(Text(table.handle, "PRICE"), " 1234.57");  // rounded to the decimals
  EXPECT_EQ(Text(table.handle, "BORN", true), "11/29/2024");
  EXPECT_EQ(Text(table.handle, "AGE"), "     ");
  ASSERT_EQ(_DBGetRecord(table.handle, 2), 0);
  // A blank date answers an empty text through _DBGetNamedData, so a caller can tell it from a
  // date without looking at blanks.
  EXPECT_EQ(Text(table.handle, "BORN", true), "");
  EXPECT_EQ(Text(table.handle, "OK"), "F");

  // Checked before the read of record 4, because that failed read is what turns the answer to 1.
  EXPECT_EQ(_DBIsEndOfFile(table.handle), 0);
  EXPECT_EQ(_DBGetRecord(table.handle, 4), DBERR_END_OF_FILE);
  EXPECT_EQ(_SCGetErrorCode(), DBERR_END_OF_FILE);
  EXPECT_EQ(_DBIsEndOfFile(table.handle), 1);
  // The two ends answer differently: a number past the last record is the end of the file, which a
  // reading loop expects, while 0 is no record number at all.
  EXPECT_EQ(_DBGetRecord(table.handle, 0), DBERR_RECORD_RANGE);
  // The missing output area is reported before the name is looked up, so this call answers a
  // different code than the next one with the same unknown name.
  EXPECT_EQ(_DBGetNamedStr(table.handle, "NOSUCH", nullptr), DBERR_INVALID_ARGUMENT);
  char area[32];
  EXPECT_EQ(_DBGetNamedStr(table.handle, "NOSUCH", area), DBERR_FIELD_NOT_FOUND);
  EXPECT_STREQ(_DBGetErrorStr(), "Field not found");
  EXPECT_EQ(_DBGetRecord(99, 1), DBERR_INVALID_HANDLE);
}

TEST(TableRecords, RefusesValuesTheFieldCannotHold) {
  TableFolder folder;
  OpenTable table(MakePlainTable(folder));
  ASSERT_EQ(_DBGetRecord(table.handle, 1), 0);
  struct Case {
    int32_t field;
    const char* value;
  };
  // Each value breaks one rule of its field: "123456" has six digits for a width of 5,
  // "123456789.5" needs 12 characters with two decimals where 8 fit, February has no day 30, the
  // year needs four digits, and a logical takes one letter. Field 9 does not exist in a table of
  // five.
  const Case refused[] = {{1, "12a"},        {1, "123456"},     {1, "1.2.3"},       {2, "123456789.5"},
                          {3, "02/30/2001"}, {3, "13/01/2001"}, {3, "2001-02-03"},  {3, "02/03/01"},
                          {4, "X"},          {4, "TRUE"},       {9, "out of range"}};
  for (const Case& c : refused) {
    SCOPED_TRACE(c.value);
    // Any negative code will do, as the reasons differ from bad value to bad field index.
    EXPECT_LT(_DBPutFieldData(table.handle, c.field, c.value), 0);
  }
  // Nothing of a refused value reaches the record buffer.
  EXPECT_EQ(Text(table.handle, "AGE"), "   42");
  EXPECT_EQ(Text(table.handle, "BORN"), "20010203");
  // Characters are the exception to the refusals above: a text that is too long is cut to the
  // width of 10 and the call succeeds.
  EXPECT_EQ(_DBPutFieldData(table.handle, 0, "A name longer than ten"), 0);
  EXPECT_EQ(Text(table.handle, "NAME"), "A name lon");
  // Month and day may come without leading zeros; the stored form has them, 2/9/2004 becoming
  // 20040209.
  EXPECT_EQ(_DBPutFieldData(table.handle, 3, "2/9/2004"), 0);
  EXPECT_EQ(Text(table.handle, "BORN"), "20040209");
}

TEST(TableRecords, MarksAndRecallsRecordsWithoutChangingTheCount) {
  TableFolder folder;
  std::string path = MakePlainTable(folder);
  {
    OpenTable table(path);
    ASSERT_EQ(_DBGetRecord(table.handle, 2), 0);
    EXPECT_EQ(_DBIsRecordDeleted(table.handle), 0);
    ASSERT_EQ(_DBMarkRecordInActive(table.handle, 2), 0);
    EXPECT_EQ(_DBIsRecordDeleted(table.handle), 1);  // the record buffer follows its record
    // Record 2 is still the current one here, so marking and recalling record 3 works by number
    // and needs no read first.
    ASSERT_EQ(_DBMarkRecordInActive(table.handle, 3), 0);
    ASSERT_EQ(_DBMarkRecordActive(table.handle, 3), 0);
    EXPECT_EQ(_DBMarkRecordInActive(table.handle, 4), DBERR_RECORD_RANGE);
    int32_t count = 0;
    _DBGetRecordCount(table.handle, &count);
    EXPECT_EQ(count, 3);
  }
  std::vector<uint8_t> bytes = ReadBytes(path);
  // Header bytes 8-9 hold the header length and 10-11 the record length, low byte first. For this
  // table they are 193 and 33, so the deletion marks checked below stand at offsets 193, 226 and
  // 259.
  const uint16_t headerLength = uint16_t(bytes[8] | bytes[9] << 8), recordLength = uint16_t(bytes[10] | bytes[11] << 8);
  EXPECT_EQ(bytes[headerLength], ' ');
  EXPECT_EQ(bytes[headerLength + recordLength], '*');
  EXPECT_EQ(bytes[headerLength + 2 * recordLength], ' ');
  OpenTable reopened(path);
  // Opened anew, so the mark must come from the file and not from a record buffer kept by the
  // first opening.
  ASSERT_EQ(_DBGetRecord(reopened.handle, 2), 0);
  EXPECT_EQ(_DBIsRecordDeleted(reopened.handle), 1);
}

TEST(TableRecords, KeepsTheHeaderAndEndOfFileTrueOnEveryWrite) {
  TableFolder folder;
  std::string path = MakePlainTable(folder);
  std::vector<uint8_t> bytes = ReadBytes(path);
  const uint16_t headerLength = uint16_t(bytes[8] | bytes[9] << 8), recordLength = uint16_t(bytes[10] | bytes[11] << 8);
  EXPECT_EQ(StoredCount(bytes), 3u);
  // Exactly one byte follows the last record: 193 + 3 * 33 + 1 = 293. A longer file would mean
  // that an old end-of-file byte was left behind.
  ASSERT_EQ(bytes.size(), size_t(headerLength + 3 * recordLength + 1));
  EXPECT_EQ(bytes.back(), 0x1A);

  // An old date in the header: the next write of a record already in the file renews it.
  bytes[1] = 90;
  // With the year byte 90 above, counted from 1900, the header now says January 1, 1990, a date
  // the next write is certain to replace.
  bytes[2] = 1;
  bytes[3] = 1;
  WriteBytes(path, bytes);
  OpenTable table(path);
  char date[11];
  ASSERT_EQ(_DBGetLastUpdate(table.handle, date, DB_DATE_LONG), 0);
  EXPECT_STREQ(date, "01/01/1990");
  ASSERT_EQ(_DBGetRecord(table.handle, 1), 0);
  ASSERT_EQ(_DBPutFieldData(table.handle, 0, "Anne"), 0);
  int32_t number = 1;
  ASSERT_EQ(_DBPutRecord(table.handle, &number, DB_REWRITE_RECORD), 0);
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Read while the table is still open: a rewritten record and its header go to the file at once
  // and do not wait for the close.
  bytes = ReadBytes(path);
  // The header and tm_year both count years from 1900, so they compare directly, while tm_mon
  // counts months from 0 and needs 1 added.
  EXPECT_EQ(bytes[1], local.tm_year);
  EXPECT_EQ(bytes[2], local.tm_mon + 1);
  EXPECT_EQ(bytes[3], local.tm_mday);
  char expected[32];
  std::snprintf(expected, sizeof expected, "%02d/%02d/%04d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
  ASSERT_EQ(_DBGetLastUpdate(table.handle, date, DB_DATE_LONG), 0);
  EXPECT_STREQ(date, expected);

  // Appending blank records: the count and the end-of-file byte follow at close.
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(_DBClearBuffer(table.handle), 0);
    number = 0;
    ASSERT_EQ(_DBPutRecord(table.handle, &number, DB_APPEND_RECORD), 0);
    // The number is known as soon as the record is appended, 4 and then 5, even though the record
    // may still be gathered in memory.
    EXPECT_EQ(number, 4 + i);
  }
  // Record 5 is read before the close, so reading must also find records that have not reached the
  // file yet.
  ASSERT_EQ(_DBGetRecord(table.handle, 5), 0);
  EXPECT_EQ(Text(table.handle, "NAME"), "          ");
  ASSERT_EQ(_DBCloseFile(table.handle), 0);
  // The test closed the table itself to check the answer; without this the destructor would close
  // the handle again.
  table.handle = 0;
  bytes = ReadBytes(path);
  EXPECT_EQ(StoredCount(bytes), 5u);
  // 193 + 5 * 33 + 1 = 359. The first new record takes the place of the old end-of-file byte at
  // offset 292, and a single new one ends the file.
  ASSERT_EQ(bytes.size(), size_t(headerLength + 5 * recordLength + 1));
  EXPECT_EQ(bytes.back(), 0x1A);
  EXPECT_EQ(bytes[headerLength + 4 * recordLength], ' ');
}

TEST(TableOpen, RefusesCorruptHeadersAndUnreadableFiles) {
  TableFolder folder;
  // Every case changes one thing in this well-formed table of 293 bytes, so the code it answers
  // can come only from that change.
  const std::vector<uint8_t> good = ReadBytes(MakePlainTable(folder));
  struct Case {
    const char* what;
    size_t at;  // byte to change; SIZE_MAX truncates the file to `value` bytes
    uint32_t value;
    int32_t code;
  };
  // A count of 4 needs 193 + 4 * 33 = 325 bytes. The file has 293 and ends with a whole record and
  // the end-of-file byte, so this is a corrupt header and not a table cut inside a record. Setting
  // byte 9 to 0x7F makes the header length 0x7FC1, or 32705. Setting byte 8 to 20 makes it 20,
  // less than the fixed part of 32.
  const Case cases[] = {
      {"record count beyond the file", 4, 4, DBERR_CORRUPT_HEADER},
      {"huge record count", 7, 0x7F, DBERR_CORRUPT_HEADER},
      {"header length beyond the file", 9, 0x7F, DBERR_CORRUPT_HEADER},
      {"header length below one descriptor", 8, 20, DBERR_CORRUPT_HEADER},
      {"record length shorter than its fields", 10, 5, DBERR_CORRUPT_HEADER},
      {"field of length zero", 32 + 16, 0, DBERR_CORRUPT_HEADER},
      {"unknown first byte", 0, 'T', DBERR_NOT_A_TABLE},
      {"cut inside the header", SIZE_MAX, 40, DBERR_CORRUPT_HEADER},
      {"shorter than a header", SIZE_MAX, 10, DBERR_CORRUPT_HEADER},
      {"empty", SIZE_MAX, 0, DBERR_CORRUPT_HEADER},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> bytes = good;
    if (c.at == SIZE_MAX) bytes.resize(c.value);
    else bytes[c.at] = uint8_t(c.value);
    std::string path = folder.file("bad.dbf");
    WriteBytes(path, bytes);
    // Starts at -1 so that the check for 0 proves the failed open reset the handle, on which
    // OpenTable's destructor relies.
    int32_t handle = -1;
    EXPECT_EQ(_DBOpenFile(&handle, path.c_str(), DB_OPEN_PROBE), c.code);
    EXPECT_EQ(handle, 0);
    EXPECT_EQ(_SCGetErrorCode(), c.code);
  }
  int32_t handle = -1;
  EXPECT_EQ(_DBOpenFile(&handle, folder.file("missing.dbf").c_str(), DB_OPEN_PROBE), DBERR_OPEN_FAILED);
  EXPECT_EQ(_DBOpenFile(&handle, folder.file("").c_str(), DB_OPEN_PROBE), DBERR_OPEN_FAILED);  // a folder
  EXPECT_STREQ(_DBGetErrorStr(), "Table file could not be opened");
  // A table opened with no type code is refused: the caller found no variant in it.
  WriteBytes(folder.file("good.dbf"), good);
  // The bytes are those of the good table; only the low byte of the mode, 0, leads to the refusal.
  // The probe mode used above is the one for callers who do not know the type yet.
  EXPECT_EQ(_DBOpenFile(&handle, folder.file("good.dbf").c_str(), DB_OPEN_BASE), DBERR_NOT_A_TABLE);
}

TEST(TableOpen, OpensForReadingUntilTheFirstWrite) {
  TableFolder folder;
  std::string path = MakePlainTable(folder);
  OpenTable table(path);
  DBFileInfo info{};
  ASSERT_EQ(_DBGetFileInfo(table.handle, &info), 0);
  // Here readOnly tells how the file is open at the moment, not whether a write would be refused:
  // the mark below succeeds and turns it to 0.
  EXPECT_EQ(info.readOnly, 1);
  EXPECT_EQ(info.recordCount, 3);
  ASSERT_EQ(_DBMarkRecordInActive(table.handle, 1), 0);
  ASSERT_EQ(_DBGetFileInfo(table.handle, &info), 0);
  EXPECT_EQ(info.readOnly, 0);
}

TEST(TableOpen, BrowsesATableItMayNotWrite) {
  TableFolder folder;
  std::string path = MakePlainTable(folder);
  chmod(path.c_str(), 0444);
  // 0 when the table opens, reads, and refuses a write; the step that failed otherwise.
  auto browse = [&path]() -> int {
    // The outcome is a number and not an EXPECT, because the function may run in a child process,
    // where a recorded test failure would never reach the parent.
    OpenTable table(path);
    if (table.status != 0) return 1;
    if (_DBGetRecord(table.handle, 2) != 0) return 2;
    if (Text(table.handle, "NAME") != "Bob       ") return 3;
    // The open succeeded for reading; the missing permission shows only at the first write, when
    // the table is reopened for writing.
    if (_DBMarkRecordInActive(table.handle, 2) != DBERR_READ_ONLY) return 4;
    return 0;
  };
  if (geteuid() != 0) {
    EXPECT_EQ(browse(), 0);
    return;
  }
  // Root may write any file: browse as an ordinary user in a child process.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  // The group is changed first, since a process that has given up root may no longer change its
  // group. _exit ends the child without running the rest of the test or the exit handlers it
  // copied from the parent.
  if (child == 0) _exit(setgid(65534) == 0 && setuid(65534) == 0 ? browse() : 10);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The exit status means something only when the child ended by itself; a crash inside the
  // library is caught here.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "step that failed as user 65534 (10: could not become that user)";
}

TEST(TableOpen, WaitsForALockedRecordAsOftenAsTheRetryCountSays) {
  TableFolder folder;
  std::string path = MakePlainTable(folder);
  std::vector<uint8_t> bytes = ReadBytes(path);
  const uint16_t headerLength = uint16_t(bytes[8] | bytes[9] << 8), recordLength = uint16_t(bytes[10] | bytes[11] << 8);
  // Another user holds record 2.
  int other = ::open(path.c_str(), O_RDWR);
  ASSERT_GE(other, 0);
  // Zeroed as a whole because an open file description lock requires l_pid to be 0.
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  // Record 2 begins at 193 + 33 = 226, and the lock covers its 33 bytes up to 258, touching
  // neither neighbour.
  lock.l_start = headerLength + recordLength;
  lock.l_len = recordLength;
  // An open file description lock belongs to this descriptor and not to the process, so it
  // conflicts with the library's lock although both are in one process. Ordinary fcntl locks of
  // the same process would never get in each other's way.
  ASSERT_EQ(fcntl(other, F_OFD_SETLK, &lock), 0);

  OpenTable table(path);
  // A low count makes the expected refusal come quickly.
  ASSERT_EQ(_SCSetLockRetryCount(1), 0);
  EXPECT_EQ(_DBMarkRecordInActive(table.handle, 2), DBERR_LOCKED);
  EXPECT_STREQ(_DBGetErrorStr(), "Record is locked by another user");
  EXPECT_EQ(_DBMarkRecordInActive(table.handle, 1), 0);  // its neighbour is free
  ::close(other);
  // Closing the other descriptor released its lock, so the same call that failed before now
  // succeeds on the same handle.
  EXPECT_EQ(_DBMarkRecordInActive(table.handle, 2), 0);
  // The retry count belongs to the library and not to the table, so it would otherwise stay at 1
  // for tests that run later in this process.
  _SCSetLockRetryCount(50);
}

TEST(TableMemo, WritesAndReadsMemoTextsInEachStyle) {
  TableFolder folder;
  // 1503 bytes, which take three of dBase III+'s 512-byte blocks. The byte 0xE9 is outside ASCII
  // and must come back unchanged. The escape ends before the "n" because that is no hexadecimal
  // digit; a letter from a to f there would be read as part of it.
  const std::string longText = std::string(1500, 'a') + "\xE9nd";  // spans several blocks
  for (int32_t typeCode : {1, 2, 6, 7, 10}) {
    SCOPED_TRACE(typeCode);
    std::string path = folder.file("memo" + std::to_string(typeCode) + ".dbf");
    DBFieldDescription fields[] = {Field("NAME", 'C', 10), Field("NOTE", 'M', 10)};
    ASSERT_EQ(_DBCreateFile(path.c_str(), 2, fields, typeCode), 0);
    {
      OpenTable table(path);
      ASSERT_EQ(table.status, 0);
      // The empty text comes last: it must clear the memo field and read back as a memo of length
      // 0, not as an error.
      for (const std::string& text : {std::string("short one"), longText, std::string()}) {
        ASSERT_EQ(_DBClearBuffer(table.handle), 0);
        // The memo goes in before the record is put, because _DBPutMemo leaves its block number in
        // the record buffer and _DBPutRecord then stores that buffer.
        ASSERT_EQ(_DBPutMemo(table.handle, 1, text.data(), int32_t(text.size())), 0) << _DBGetErrorStr();
        int32_t number = 0;
        ASSERT_EQ(_DBPutRecord(table.handle, &number, DB_APPEND_RECORD), 0);
      }
      EXPECT_EQ(_DBPutMemo(table.handle, 0, "x", 1), DBERR_NOT_A_MEMO);
      EXPECT_EQ(_DBPutFieldData(table.handle, 1, "x"), DBERR_INVALID_VALUE);
    }
    OpenTable table(path);
    ASSERT_EQ(_DBGetRecord(table.handle, 1), 0);
    EXPECT_EQ(Memo(table.handle, 1), "short one");
    ASSERT_EQ(_DBGetRecord(table.handle, 2), 0);
    EXPECT_EQ(Memo(table.handle, 1), longText);
    char cut[5];
    // The answer is the memo's full length, 1503, even when the area is smaller. Only 4 characters
    // and the terminator are copied, and a caller can tell from the answer that the text was cut.
    EXPECT_EQ(_DBGetMemo(table.handle, 1, cut, sizeof cut), int32_t(longText.size()));
    EXPECT_STREQ(cut, "aaaa");
    ASSERT_EQ(_DBGetRecord(table.handle, 3), 0);
    EXPECT_EQ(Memo(table.handle, 1), "");
  }
}

TEST(TableMemo, CopiesMemoContentsBetweenTablesOfAnyStyle) {
  TableFolder folder;
  std::string sourcePath = folder.file("source.dbf"), targetPath = folder.file("target.dbf");
  DBFieldDescription fields[] = {Field("NAME", 'C', 10), Field("NOTE", 'M', 10)};
  // The two tables keep their memos differently, type 1 in a ".dbt" and type 7 in a ".fpt".
  // Copying the block number alone would therefore point at nothing useful; the text itself has to
  // move.
  ASSERT_EQ(_DBCreateFile(sourcePath.c_str(), 2, fields, 1), 0);
  ASSERT_EQ(_DBCreateFile(targetPath.c_str(), 2, fields, 7), 0);
  // Both stay open together, each with its own record buffer, as _DBCopyMemo reads from one buffer
  // and writes into the other.
  OpenTable source(sourcePath), target(targetPath);
  ASSERT_EQ(_DBClearBuffer(source.handle), 0);
  ASSERT_EQ(_DBPutMemo(source.handle, 1, "kept across the copy", 20), 0);
  int32_t number = 0;
  ASSERT_EQ(_DBPutRecord(source.handle, &number, DB_APPEND_RECORD), 0);
  // The append is read back first, so the copy starts from a stored record, as a program copying
  // records would.
  ASSERT_EQ(_DBGetRecord(source.handle, 1), 0);

  ASSERT_EQ(_DBClearBuffer(target.handle), 0);
  ASSERT_EQ(_DBCopyMemo(source.handle, 1, target.handle, 1), 0);
  // _DBCopyMemo changes only the target's memo file and record buffer; without this put the target
  // would have no record that names the memo.
  ASSERT_EQ(_DBPutRecord(target.handle, &number, DB_APPEND_RECORD), 0);
  ASSERT_EQ(_DBGetRecord(target.handle, 1), 0);
  EXPECT_EQ(Memo(target.handle, 1), "kept across the copy");
  EXPECT_EQ(_DBCopyMemo(source.handle, 0, target.handle, 1), DBERR_NOT_A_MEMO);
}

TEST(TableMemo, OpensATableWhoseMemoFileIsMissingWithAWarningCode) {
  TableFolder folder;
  std::string path = folder.file("lost.dbf");
  WriteSampleTable(path, 1);
  ASSERT_EQ(std::remove(folder.file("lost.dbt").c_str()), 0);
  OpenTable table(path);
  EXPECT_EQ(table.status, DBERR_MEMO_MISSING);
  // ASSERT, because the rest of the test uses the handle: -2010 is a warning, and the table must
  // be open in spite of the negative status.
  ASSERT_GT(table.handle, 0);
  ASSERT_EQ(_DBGetRecord(table.handle, 1), 0);
  EXPECT_EQ(Text(table.handle, "NAME"), "Ann Smith   ");
  // The missing file is reported as an error, so a caller cannot mistake the lost memo for an
  // empty one.
  EXPECT_EQ(_DBGetMemo(table.handle, 5, nullptr, 0), DBERR_MEMO_MISSING);
  DBFileInfo info{};
  ASSERT_EQ(_DBGetFileInfo(table.handle, &info), 0);
  EXPECT_EQ(info.memoMissing, 1);
  // A write would put memos in a new memo file under the records' old block numbers.
  const std::vector<uint8_t> before = ReadBytes(path);
  int32_t number = 1;
  EXPECT_EQ(_DBPutFieldData(table.handle, 0, "Changed"), 0) << "the record buffer takes it";
  EXPECT_EQ(_DBPutRecord(table.handle, &number, DB_REWRITE_RECORD), DBERR_READ_ONLY);
  EXPECT_EQ(_DBPutRecord(table.handle, &number, DB_APPEND_RECORD), DBERR_READ_ONLY);
  EXPECT_EQ(_DBMarkRecordInActive(table.handle, 1), DBERR_READ_ONLY);
  EXPECT_LT(_DBPutMemo(table.handle, 5, "new", 3), 0);
  // Closing succeeds although the writes were refused, since none of them left anything waiting to
  // be written.
  EXPECT_EQ(_DBCloseFile(table.handle), 0);
  table.handle = 0;
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_FALSE(FileExists(folder.file("lost.dbt")));
}

TEST(TableMemo, DamagedMemoFilesAndReferencesAreReportedNotReadAsNoMemo) {
  TableFolder folder;
  std::string path = folder.file("damaged.dbf");
  WriteSampleTable(path, 1);
  // Kept so that the second half can put the undamaged memo file back and test a bad reference
  // alone.
  const std::vector<uint8_t> memoFile = ReadBytes(folder.file("damaged.dbt"));
  // A memo file that was made and never written is no memo file: the table opens.
  WriteBytes(folder.file("damaged.dbt"), {});
  {
    OpenTable table(path);
    EXPECT_EQ(table.status, DBERR_MEMO_MISSING);
    ASSERT_GT(table.handle, 0);
    ASSERT_EQ(_DBGetRecord(table.handle, 1), 0);
    EXPECT_EQ(Text(table.handle, "NAME"), "Ann Smith   ");
    EXPECT_EQ(Memo(table.handle, 5), "<error -2010>");
  }
  // A reference that cannot be a block number is a damaged memo, not an empty one.
  WriteBytes(folder.file("damaged.dbt"), memoFile);
  std::vector<uint8_t> bytes = ReadBytes(path);
  // The header is 32 + 6 * 32 + 1 = 225 bytes; then come the deletion mark and the 33 bytes of the
  // fields before the memo field, which puts its block number at offset 259. A change to the
  // sample table's fields has to be followed here.
  const size_t noteOfFirstRecord = 32 + 6 * 32 + 1 + 1 + 12 + 3 + 9 + 8 + 1;
  // Exactly the ten bytes of the field, without the terminator. The digits are followed by
  // letters, so the text is neither blank nor a number.
  std::memcpy(&bytes[noteOfFirstRecord], "     12AB ", 10);
  WriteBytes(path, bytes);
  OpenTable table(path);
  ASSERT_EQ(table.status, 0);
  ASSERT_EQ(_DBGetRecord(table.handle, 1), 0);
  EXPECT_EQ(Memo(table.handle, 5), "<error -2017>");
  ASSERT_EQ(_DBGetRecord(table.handle, 3), 0);
  // The damage stays with the one record: a memo named by a sound reference in the same file still
  // reads in full.
  EXPECT_EQ(Memo(table.handle, 5), std::string(700, 'x'));
}

// A memo field narrower than usual (another program's table) and a memo file so long that the
// new memo's block number has more digits than the field: the write fails before anything
// changes, and the record keeps its older memo.
TEST(TableMemo, ANarrowMemoFieldRefusesABlockNumberItCannotHold) {
  for (int32_t width : {1, 3}) {
    SCOPED_TRACE(width);
    TableFolder folder;
    std::string path = folder.file("narrow.dbf"), memoPath = folder.file("narrow.fpt");
    DBFieldDescription fields[] = {Field("NOTE", 'M', 10), Field("NAME", 'C', 5)};
    ASSERT_EQ(_DBCreateFile(path.c_str(), 2, fields, 6), 0);
    std::vector<uint8_t> bytes = ReadBytes(path);
    // Byte 16 of a descriptor is the field's length, and the first descriptor begins at 32. The
    // widths become 1 and 14, or 3 and 12, so they still add up to 15 and the record length of 16
    // in the header stays true.
    bytes[32 + 16] = uint8_t(width);            // NOTE
    bytes[64 + 16] = uint8_t(5 + 10 - width);  // NAME takes the rest: same record length
    WriteBytes(path, bytes);
    {
      OpenTable table(path);
      ASSERT_EQ(table.status, 0);
      ASSERT_EQ(_DBClearBuffer(table.handle), 0);
      // Written while the memo file is short, so that its block number still fits the narrow
      // field, even the one of width 1.
      ASSERT_EQ(_DBPutMemo(table.handle, 0, "old", 3), 0);
      int32_t number = 0;
      ASSERT_EQ(_DBPutRecord(table.handle, &number, DB_APPEND_RECORD), 0);
    }
    // The next free block now needs width + 1 digits (64-byte FoxPro blocks).
    uint64_t blocks = width == 3 ? 1000 : 10;
    // Lengthens the file to 640 or 64000 bytes, so the next block at its end is 10 or 1000, one
    // digit too many for the field. The memo header's own next free block is left as it was, so
    // the file's length has to be taken into account as well.
    ASSERT_EQ(truncate(memoPath.c_str(), off_t(blocks * 64)), 0);
    const std::vector<uint8_t> memoBefore = ReadBytes(memoPath);
    OpenTable table(path);
    ASSERT_EQ(_DBGetRecord(table.handle, 1), 0);
    EXPECT_EQ(_DBPutMemo(table.handle, 0, "new", 3), DBERR_MEMO_FIELD_NARROW);
    // The copy reads "old" without trouble and then meets the same limit in the target field, here
    // the very same one, before it writes anything.
    EXPECT_EQ(_DBCopyMemo(table.handle, 0, table.handle, 0), DBERR_MEMO_FIELD_NARROW);
    EXPECT_EQ(Memo(table.handle, 0), "old") << "the record buffer still names the older memo";
    EXPECT_TRUE(ReadBytes(memoPath) == memoBefore) << "nothing was written to the memo file";
  }
}

// A dBase III+ memo file whose last memo lost its end mark, once inside a block and once at a
// block's end: a memo written afterwards leaves every other memo as it read before.
TEST(TableMemo, ANewMemoNeverRunsIntoAMemoThatLostItsEndMark) {
  // 3 characters end inside a block, and 512 fill one completely, so that the file's end after the
  // cut falls exactly where a new block would begin.
  for (size_t lastLength : {size_t(3), size_t(512)}) {
    SCOPED_TRACE(lastLength);
    TableFolder folder;
    std::string path = folder.file("cut.dbf"), memoPath = folder.file("cut.dbt");
    DBFieldDescription fields[] = {Field("NAME", 'C', 10), Field("NOTE", 'M', 10)};
    ASSERT_EQ(_DBCreateFile(path.c_str(), 2, fields, 1), 0);
    const std::string last(lastLength, 'o');
    {
      OpenTable table(path, DB_OPEN_BASE + 1);
      for (const std::string& memo : {std::string("first"), last}) {
        ASSERT_EQ(_DBClearBuffer(table.handle), 0);
        ASSERT_EQ(_DBPutMemo(table.handle, 1, memo.data(), int32_t(memo.size())), 0);
        int32_t number = 0;
        ASSERT_EQ(_DBPutRecord(table.handle, &number, DB_APPEND_RECORD), 0);
      }
    }
    // Cut the file right after the last memo's text: its end marks are gone.
    std::vector<uint8_t> memoFile = ReadBytes(memoPath);
    // The block where the last text begins. With the header in block 0 and "first" in block 1 this
    // is block 2: three blocks less one for the short text, or four less two for the long one,
    // whose end marks take a block of their own. The cut then leaves 1027 or 1536 bytes.
    size_t lastBlock = memoFile.size() / 512 - (lastLength == 512 ? 2 : 1);
    memoFile.resize(lastBlock * 512 + lastLength);
    WriteBytes(memoPath, memoFile);
    OpenTable table(path, DB_OPEN_BASE + 1);
    ASSERT_EQ(_DBGetRecord(table.handle, 1), 0);
    // The new memo goes to record 1, so the record whose memo lost its mark is not rewritten. A
    // dBase III+ memo runs on to its end mark, so a text placed straight behind the cut one would
    // be read as part of it.
    ASSERT_EQ(_DBPutMemo(table.handle, 1, "new text", 8), 0);
    int32_t number = 1;
    ASSERT_EQ(_DBPutRecord(table.handle, &number, DB_REWRITE_RECORD), 0);
    ASSERT_EQ(_DBGetRecord(table.handle, 2), 0);
    EXPECT_EQ(Memo(table.handle, 1), last);
    ASSERT_EQ(_DBGetRecord(table.handle, 1), 0);
    EXPECT_EQ(Memo(table.handle, 1), "new text");
    const std::vector<uint8_t> after = ReadBytes(memoPath);
    // Must hold before the comparison below, which walks through the old length and would read
    // past the end of a shorter file.
    ASSERT_GT(after.size(), memoFile.size());
    // The first four bytes are the header's next free block, which a new memo has to move on;
    // everything behind them must be as it was.
    EXPECT_TRUE(std::equal(memoFile.begin() + 4, memoFile.end(), after.begin() + 4))
        << "no byte that was in the file changed but the header's next free block";
  }
}

TEST(TableOpen, ATableCutInsideItsLastRecordOpensWithItsWholeRecords) {
  TableFolder folder;
  std::string path = MakePlainTable(folder);
  std::vector<uint8_t> bytes = ReadBytes(path);
  uint16_t headerLength, recordLength;
  std::memcpy(&headerLength, &bytes[8], 2);
  std::memcpy(&recordLength, &bytes[10], 2);
  // 193 + 2 * 33 + 5 = 264 bytes: two whole records and five bytes of the third, while the header
  // still counts three.
  bytes.resize(size_t(headerLength) + 2 * recordLength + 5);
  WriteBytes(path, bytes);
  {
    OpenTable table(path);
    EXPECT_EQ(table.status, DBERR_TABLE_CUT_SHORT);
    ASSERT_GT(table.handle, 0);
    DBFileInfo info{};
    ASSERT_EQ(_DBGetFileInfo(table.handle, &info), 0);
    EXPECT_EQ(info.cutShort, 1);
    // The count answers what can be read, 2, and not the header's 3, so a loop over the records
    // ends before the broken one.
    EXPECT_EQ(info.recordCount, 2);
    ASSERT_EQ(_DBGetRecord(table.handle, 2), 0);
    EXPECT_EQ(Text(table.handle, "NAME"), "Bob       ");
    EXPECT_EQ(_DBGetRecord(table.handle, 3), DBERR_END_OF_FILE);
  }
  EXPECT_TRUE(ReadBytes(path) == bytes) << "reading wrote nothing";
  OpenTable table(path);
  // The new record becomes number 3 and takes the place of the five leftover bytes, so the file is
  // whole again at 193 + 3 * 33 + 1 = 293 bytes.
  AppendRecord(table.handle, {"Dee", "1", "", "", "T"});
  ASSERT_EQ(_DBCloseFile(table.handle), 0);
  table.handle = 0;
  bytes = ReadBytes(path);
  EXPECT_EQ(StoredCount(bytes), 3u);
  EXPECT_EQ(bytes.size(), size_t(headerLength) + 3 * recordLength + 1);
  OpenTable reopened(path);
  // The warning is gone once the count and the length agree again.
  EXPECT_EQ(reopened.status, 0);
}

TEST(TableFields, LongCharacterFieldsWhereTheVariantAllowsThem) {
  TableFolder folder;
  DBFieldDescription fields[] = {Field("LONGTEXT", 'C', 300), Field("AFTER", 'C', 3)};
  // A dBase III+ descriptor has a single byte for the length, which ends at 255, so a field of 300
  // is refused as a definition.
  EXPECT_EQ(_DBCreateFile(folder.file("dbase.dbf").c_str(), 2, fields, 1), DBERR_INVALID_DEFINITION);
  std::string path = folder.file("clipper.dbf");
  ASSERT_EQ(_DBCreateFile(path.c_str(), 2, fields, 8), 0);
  OpenTable table(path);
  DBFieldDescription read{};
  ASSERT_EQ(_DBGetFieldDescription(table.handle, 0, &read), 0);
  EXPECT_EQ(read.length, 300);
  // 300 is 1 * 256 + 44, and Clipper's format keeps the upper part in the byte for decimals. It
  // must be read as part of the length and not come back as one decimal.
  EXPECT_EQ(read.decimals, 0);
  // The "!" at position 300 shows that the last character survived; the field AFTER, checked
  // below, shows that the long one did not shift what follows it.
  std::string value = std::string(299, 'q') + "!";
  AppendRecord(table.handle, {value.c_str(), "end"});
  ASSERT_EQ(_DBGetRecord(table.handle, 1), 0);
  EXPECT_EQ(Text(table.handle, "LONGTEXT"), value);
  EXPECT_EQ(Text(table.handle, "AFTER"), "end");
}

TEST(TableFields, RefusesDefinitionsNoReaderCouldTake) {
  TableFolder folder;
  struct Case {
    const char* what;
    std::vector<DBFieldDescription> fields;
  };
  // "ELEVENCHARS" fits the 12-byte name of the description with its terminator and still exceeds
  // the ten characters a table name may have. The two fields named A differ in type, which does
  // not make them distinct. A number of width 5 with 5 decimals has no place for the point.
  const Case cases[] = {
      {"no fields", {}},
      {"empty name", {Field("", 'C', 5)}},
      {"name of eleven characters", {Field("ELEVENCHARS", 'C', 5)}},
      {"twice the same name", {Field("A", 'C', 5), Field("A", 'N', 5)}},
      {"leading blank", {Field(" SIC", 'C', 5)}},
      {"trailing blank", {Field("SIC ", 'C', 5)}},
      {"control character", {Field("SIC\tDESC", 'C', 5)}},
      {"unknown type", {Field("A", 'X', 5)}},
      {"character of length 0", {Field("A", 'C', 0)}},
      {"numeric too wide", {Field("A", 'N', 40)}},
      {"decimals leave no room", {Field("A", 'N', 5, 5)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(_DBCreateFile(folder.file("x.dbf").c_str(), int32_t(c.fields.size()), c.fields.data(), 6),
              DBERR_INVALID_DEFINITION);
  }
  // An inner blank is kept, as the service result sets name their fields.
  DBFieldDescription blank[] = {Field("SIC DESC", 'C', 5)};
  ASSERT_EQ(_DBCreateFile(folder.file("blank.dbf").c_str(), 1, blank, 6), 0);
  {
    OpenTable named(folder.file("blank.dbf"));
    DBFieldDescription read{};
    ASSERT_EQ(_DBGetFieldDescription(named.handle, 0, &read), 0);
    EXPECT_STREQ(read.name, "SIC DESC");
  }
  // Dates, logicals and memos take their format's length whatever the caller asks.
  DBFieldDescription fixed[] = {Field("D", 'D', 6), Field("L", 'L', 3), Field("M", 'M', 8)};
  ASSERT_EQ(_DBCreateFile(folder.file("fixed.dbf").c_str(), 3, fixed, 6), 0);
  OpenTable table(folder.file("fixed.dbf"));
  DBRecordInfo info{};
  ASSERT_EQ(_DBGetRecordInfo(table.handle, &info), 0);
  // The requested widths 6, 3 and 8 became 8, 1 and 10, which with the deletion mark makes 20.
  EXPECT_EQ(info.recordLength, 1 + 8 + 1 + 10);
  EXPECT_EQ(info.fieldCount, 3);
}

// Writers in several processes append to one table at once, one opening it for each record,
// the others gathering theirs in one opening, every record with a memo: each record and memo
// is there afterwards, as dbfread reads them.
TEST(TableRecords, WritersInSeveralProcessesLoseNoAppendedRecord) {
  constexpr int kWriters = 3, kRecordsEach = 60;
  for (int32_t typeCode : {1, 6}) {
    SCOPED_TRACE(typeCode);
    TableFolder folder;
    std::string path = folder.file("shared.dbf");
    DBFieldDescription fields[] = {Field("NAME", 'C', 10), Field("NOTE", 'M', 10)};
    ASSERT_EQ(_DBCreateFile(path.c_str(), 2, fields, typeCode), 0);
    // The pipe is the starting signal: nothing is ever written to it, and each child's read ends
    // only when the last copy of the write end is closed.
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> writers;
    for (int w = 0; w < kWriters; ++w) {
      pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child > 0) {
        writers.push_back(child);
        continue;
      }
      // Each child has to give up its own copy of the write end, or the reads would wait for one
      // another forever.
      close(start[1]);
      char go;
      if (read(start[0], &go, 1) < 0) _exit(2);  // all start together once the pipe closes
      // High, because the writers are meant to meet each other's locks; running out of tries would
      // count as a failure.
      _SCSetLockRetryCount(1000);
      // Writer 0 opens and closes the table for each of its records, while the others keep one
      // opening and let their records gather. Both ways must cooperate in the same file.
      const bool openEach = w == 0;
      int32_t handle = 0;
      for (int i = 0; i < kRecordsEach; ++i) {
        if ((openEach || i == 0) && _DBOpenFile(&handle, path.c_str(), DB_OPEN_BASE + typeCode) != 0) _exit(3);
        std::string name = "w" + std::to_string(w) + "-" + std::to_string(i), memo = "memo of " + name;
        int32_t number = 0;
        if (_DBClearBuffer(handle) != 0 || _DBPutFieldData(handle, 0, name.c_str()) != 0 ||
            _DBPutMemo(handle, 1, memo.data(), int32_t(memo.size())) != 0 ||
            _DBPutRecord(handle, &number, DB_APPEND_RECORD) != 0)
          _exit(4);
        // A close that fails means gathered records were not written, so its answer counts as much
        // as that of a put.
        if ((openEach || i == kRecordsEach - 1) && _DBCloseFile(handle) != 0) _exit(5);
      }
      _exit(0);
    }
    close(start[0]);
    close(start[1]);
    for (pid_t writer : writers) {
      int status = 0;
      ASSERT_EQ(waitpid(writer, &status, 0), writer);
      // The exit code names the step: 2 the start, 3 the open, 4 a put, 5 the close. The message
      // prints the raw wait status, in which exit code 3 appears as 768.
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer reported a failure: " << status;
    }
    std::vector<std::string> rows;
    for (int w = 0; w < kWriters; ++w)
      for (int i = 0; i < kRecordsEach; ++i) {
        std::string name = "w" + std::to_string(w) + "-" + std::to_string(i);
        rows.push_back("R\t0\t" + name + "\tmemo of " + name);
      }
    // The order in which the processes' records land in the file differs from run to run, so both
    // sides are compared sorted: 180 rows, each name with its own memo. A lost, doubled or swapped
    // one shows up as a difference.
    std::sort(rows.begin(), rows.end());
    std::string expected = "F\tNAME\tC\t10\t0\nF\tNOTE\tM\t10\t0\n";
    for (const std::string& row : rows) expected += row + "\n";
    std::string judged;
    ASSERT_TRUE(RunJudge("sorted '" + path + "'", judged)) << judged;
    EXPECT_EQ(judged, expected);
  }
}

// A table opened while another program appends is never taken for one cut short: the writer
// grows the file and then raises the count, and an opening reads length and count together.
TEST(TableRecords, OpeningWhileAnotherProcessAppendsSeesAWholeTable) {
  TableFolder folder;
  std::string path = folder.file("growing.dbf");
  DBFieldDescription fields[] = {Field("NAME", 'C', 10)};
  ASSERT_EQ(_DBCreateFile(path.c_str(), 1, fields, 6), 0);
  constexpr int kAppends = 400;
  pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    _SCSetLockRetryCount(1000);
    for (int i = 0; i < kAppends; ++i) {
      // Opened and closed for each record, so every append grows the file and raises the count
      // separately and the reader has 400 chances to fall between the two.
      int32_t handle = 0, number = 0;
      if (_DBOpenFile(&handle, path.c_str(), DB_OPEN_BASE + 6) != 0) _exit(3);
      if (_DBClearBuffer(handle) != 0 || _DBPutFieldData(handle, 0, "appended") != 0 ||
          _DBPutRecord(handle, &number, DB_APPEND_RECORD) != 0 || _DBCloseFile(handle) != 0)
        _exit(4);
    }
    _exit(0);
  }
  _SCSetLockRetryCount(1000);
  int opened = 0, refused = 0, lastStatus = 0;
  for (;;) {
    int status = 0;
    // Asked before the opening and acted on after it, so at least one opening follows the writer's
    // end and the loop opens the table even if the writer was faster.
    const bool writerDone = waitpid(writer, &status, WNOHANG) == writer;
    int32_t handle = 0;
    int32_t result = _DBOpenFile(&handle, path.c_str(), DB_OPEN_BASE + 6);
    // Only 0 counts as opened. The warning for a table cut short also answers a negative code, and
    // it is the very mistake this test looks for.
    if (result == 0) {
      ++opened;
      _DBCloseFile(handle);
    } else {
      ++refused;
      lastStatus = result;
    }
    if (writerDone) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the writer reported a failure: " << status;
      break;
    }
  }
  EXPECT_EQ(refused, 0) << "an opening was refused with " << lastStatus << " (" << opened << " opened)";
  OpenTable table(path);
  int32_t count = 0;
  ASSERT_EQ(_DBGetRecordCount(table.handle, &count), 0);
  EXPECT_EQ(count, kAppends);
}

TEST(TableRecords, ManyRecordsSurviveTheGatheredWritesAndReadAhead) {
  TableFolder folder;
  std::string path = folder.file("many.dbf");
  DBFieldDescription fields[] = {Field("SERIAL", 'N', 7), Field("TEXT", 'C', 40)};
  ASSERT_EQ(_DBCreateFile(path.c_str(), 2, fields, 6), 0);
  // 5000 records of 48 bytes make 240000 bytes. About 1365 of them fill 64 KB, so the gathered
  // records are written out several times before the close.
  const int32_t records = 5000;  // 48-byte records: several gathered runs and read windows
  {
    OpenTable table(path);
    for (int32_t n = 1; n <= records; ++n) {
      std::string serial = std::to_string(n), text = "record " + serial;
      AppendRecord(table.handle, {serial.c_str(), text.c_str()});
      // Marks on records in the file and on records still gathered.
      if (n % 700 == 0) {
        // At n = 700 this marks record 350, at n = 4900 record 2450. The early ones can still be
        // gathered in memory, while the last is far enough back to be in the file already.
        ASSERT_EQ(_DBMarkRecordInActive(table.handle, n / 2), 0);
      }
    }
  }
  std::vector<uint8_t> bytes = ReadBytes(path);
  EXPECT_EQ(StoredCount(bytes), uint32_t(records));
  // 97 bytes of header, 240000 of records and the end-of-file byte: 240098 in all.
  EXPECT_EQ(bytes.size(), size_t(32 + 2 * 32 + 1 + records * 48 + 1));
  OpenTable table(path);
  for (int32_t n = 1; n <= records; ++n) {
    ASSERT_EQ(_DBGetRecord(table.handle, n), 0);
    // The serial number is right-aligned, and stoi skips the blanks before it. It ties each record
    // to its position, so a run written twice or at the wrong place is noticed.
    ASSERT_EQ(std::stoi(Text(table.handle, "SERIAL")), n);
    ASSERT_EQ(Text(table.handle, "TEXT").substr(0, 7), "record ");
    // The marks were set at half of each multiple of 700, which gives the multiples of 350 up to
    // 2450. Later multiples such as 2800 were never marked, hence the limit at half the records.
    ASSERT_EQ(_DBIsRecordDeleted(table.handle), n % 350 == 0 && n <= records / 2 ? 1 : 0) << n;
  }
}
