// Fixed-length text files: layout recognition, records read, changed, appended and read back
// through field maps by offset, bounds on every field access, and failed writes reported.
#include <signal.h>
#include <sys/resource.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "FieldList.h"
#include "FixedLengthObject.h"
#include "ListTestFolder.h"
#include "windows.h"

namespace {

// Records of "NNNNNCCCC" (a five-letter name, a four-letter code) and a line end.
std::string records(const char* lineEnd, int count) {
  // The record number i gives both parts: record 1 is "N0001C001", 9 bytes before the line end.
  // The code repeats after 1000 records, the name does not until 10,000.
  std::string bytes;
  for (int i = 0; i < count; ++i) {
    char record[16];
    snprintf(record, sizeof record, "N%04dC%03d", i, i % 1000);
    bytes += record;
    bytes += lineEnd;
  }
  return bytes;
}

// NAME at 0 (5 bytes) and CODE at 5 (4 bytes), as the fixed-format editor would map them.
void mapNameAndCode(FieldList& list) {
  list.AddField(0, "NAME", 1, 40, 0, 5);
  list.AddField(1, "CODE", 1, 4, 5, 4);
}

std::string mapped(FixedLengthObject& file, int32_t id) {
  char value[256];
  return file.GetMappedField(id, value) ? value : "<none>";
}

TEST(FixedLengthObject, RecognisesEachLayout) {
  struct Case {
    const char* what;
    std::string bytes;
    bool opens;
    int32_t fileClass, subtype, recordLength, recordCount;
  };
  // Of 1000 bytes 20 are replaced, which is 2 percent. The pattern that follows has two control
  // bytes in every four, 50 percent, so the two cases lie well on either side of the limit.
  std::string binary = repeated("ABCDEFGHIJ", 100);
  for (int i = 0; i < 200; i += 10) binary[size_t(i)] = char(i % 2 ? 0x01 : 0xFF);
  std::string tooBinary = repeated("AB\x01\x02", 150);
  // A record length includes the line end: 9 + 1 = 10 with LF, 9 + 2 = 11 with LF CR. Without line
  // ends the whole sample counts as one record: 100 bytes give a length of 100, while 8000 bytes
  // give 4096 and a count of 1, as only whole records count.
  const Case cases[] = {
      {"CR LF", repeated("AB\r\n", 1000), true, 4, 13, 4, 1000},
      {"CR LF and an end-of-file byte", repeated("AB\r\n", 1000) + "\x1A", true, 4, 13, 4, 1000},
      {"LF", records("\n", 50), true, 4, 13, 10, 50},
      {"CR", records("\r", 50), true, 4, 13, 10, 50},
      {"LF CR", records("\n\r", 50), true, 4, 13, 11, 50},
      {"uneven lines", "AB\r\nCDEF\r\nG\r\n", false, 0, 0, 0, 0},
      {"uneven lines in a long file", records("\r\n", 30) + "SHORT\r\n" + records("\r\n", 30), false, 0, 0, 0, 0},
      {"no line ends", repeated("ABCDEFGHIJ", 10), true, 3, 12, 100, 1},
      {"no line ends, longer than the sample", repeated("ABCDEFGH", 1000), true, 3, 12, 4096, 1},
      {"binary bytes under 5 percent", binary, true, 3, 12, 1000, 1},
      {"binary bytes over 5 percent", tooBinary, false, 0, 0, 0, 0},
      {"empty", "", false, 0, 0, 0, 0},
  };
  ListTestFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FixedLengthObject file;
    ASSERT_EQ(c.opens, file.Open(folder.write("list.txt", c.bytes).c_str()));
    // A refused file has no layout to compare.
    if (!c.opens) continue;
    EXPECT_EQ(c.fileClass, file.GetFileClass());
    EXPECT_EQ(c.subtype, file.GetFileSubtype());
    EXPECT_EQ(c.recordLength, file.GetRecordLength());
    EXPECT_EQ(c.recordCount, file.GetRecordCount());
    EXPECT_STREQ("Fixed Length", file.GetTypeName());
  }
}

TEST(FixedLengthObject, ReadsChangesAppendsAndReadsBackInEveryLayout) {
  struct Case {
    const char* what;
    std::string bytes;
    int32_t realRecordLength;  // supplied by the caller for a file without line ends
  };
  const Case cases[] = {
      {"CR LF", records("\r\n", 3), 0},
      {"LF", records("\n", 3), 0},
      {"CR", records("\r", 3), 0},
      {"LF CR", records("\n\r", 3), 0},
      {"CR LF and an end-of-file byte", records("\r\n", 3) + "\x1A", 0},
      {"no line ends", records("", 3), 9},
  };
  ListTestFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string path = folder.write("list.txt", c.bytes);
    FieldList list;
    mapNameAndCode(list);
    {
      FixedLengthObject file;
      ASSERT_TRUE(file.Open(path.c_str()));
      // Without line ends the 27 bytes open as one record of 27. Given the length 9 the count
      // becomes 27 / 9 = 3. It is set before the field map is built, because the map takes in only
      // fields that lie inside the record.
      if (c.realRecordLength) {
        ASSERT_TRUE(file.SetRecordLength(c.realRecordLength));
      }
      file.SetFieldList(&list);
      file.BuildFieldMap();
      ASSERT_EQ(3, file.GetRecordCount());
      file.Reset();
      ASSERT_TRUE(file.ReadNext());
      ASSERT_TRUE(file.ReadNext());
      EXPECT_EQ(1, file.GetCurrentIndex());
      EXPECT_EQ("N0001", mapped(file, 0));
      EXPECT_EQ("C001", mapped(file, 1));
      // No call saves the record: the change has to survive the ReadNext that follows and be found
      // when record 1 is read again.
      ASSERT_TRUE(file.PutMappedField(0, "BOB"));
      ASSERT_TRUE(file.ReadNext());
      EXPECT_EQ("N0002", mapped(file, 0));
      ASSERT_TRUE(file.ReadRecord(1));
      EXPECT_EQ("BOB  ", mapped(file, 0)) << "the change reached the record it was made in";
      EXPECT_EQ("C001", mapped(file, 1));
      // The appended record becomes the current one, index 3, and is blank, so the two writes
      // below go into it.
      ASSERT_TRUE(file.AppendBlankRecord());
      EXPECT_EQ(3, file.GetCurrentIndex());
      EXPECT_EQ(4, file.GetRecordCount());
      EXPECT_EQ("     ", mapped(file, 0));
      ASSERT_TRUE(file.PutMappedField(0, "NEW"));
      ASSERT_TRUE(file.PutMappedField(1, "C999"));
      // Closing writes what is still waiting, so its answer is checked; the object below then
      // starts from the file alone.
      ASSERT_TRUE(file.Close());
    }
    FixedLengthObject file;
    ASSERT_TRUE(file.Open(path.c_str())) << "the file keeps its layout after the append";
    // The length given by the caller is not kept in the file, so it has to be given again at each
    // open: 36 bytes / 9 = 4 records.
    if (c.realRecordLength) {
      ASSERT_TRUE(file.SetRecordLength(c.realRecordLength));
    }
    file.SetFieldList(&list);
    file.BuildFieldMap();
    ASSERT_EQ(4, file.GetRecordCount());
    ASSERT_TRUE(file.ReadRecord(3));
    EXPECT_EQ("NEW  ", mapped(file, 0));
    EXPECT_EQ("C999", mapped(file, 1));
    ASSERT_TRUE(file.ReadRecord(2));
    EXPECT_EQ("N0002", mapped(file, 0));
    ASSERT_TRUE(file.ReadRecord(1));
    EXPECT_EQ("BOB  ", mapped(file, 0));
    file.Close();
    std::string bytes = ListTestFolder::read(path);
    // The appended record has to go in before this byte. Were it added behind, the byte would
    // stand in the middle of the records and the lines would no longer be even.
    if (c.bytes.back() == 0x1A) {
      EXPECT_EQ(0x1A, bytes.back()) << "the end-of-file byte stays at the end";
    }
  }
}

TEST(FixedLengthObject, FieldMapsByOffsetStayInsideTheRecord) {
  ListTestFolder folder;
  FieldList list;
  mapNameAndCode(list);
  list.AddField(2, "BEYOND", 1, 40, 8, 5);     // runs past the 11-byte record
  list.AddField(3, "NEGATIVE", 1, 40, -5, 3);  // before the record
  list.AddField(4, "UNMAPPED", 1, 40, -1, 0);
  // A high id next to a low one shows that ids need not be consecutive. Bytes 2 to 4 of
  // "N0000C000" are "000", and they overlap NAME.
  list.AddField(250, "HIGHID", 1, 40, 2, 3);
  FixedLengthObject file;
  ASSERT_TRUE(file.Open(folder.write("list.txt", records("\r\n", 3)).c_str()));
  file.SetFieldList(&list);
  file.BuildFieldMap();
  ASSERT_TRUE(file.ReadRecord(0));

  struct Case {
    int32_t id;
    bool mapped;
    int32_t offset;
    const char* value;
  };
  const Case cases[] = {
      {0, true, 0, "N0000"}, {1, true, 5, "C000"}, {2, false, -1, "<none>"},
      {3, false, -1, "<none>"}, {4, false, -1, "<none>"}, {250, true, 2, "000"},
      {299, false, -1, "<none>"}, {300, false, -1, "<none>"}, {-1, false, -1, "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(c.mapped, file.IsFieldMapped(c.id));
    EXPECT_EQ(c.offset, file.GetMappedOffset(c.id));
    EXPECT_EQ(c.value, mapped(file, c.id));
  }
  // The writes have a loop of their own because field 250 lies inside field 0: writing while
  // reading would change the value expected later. Afterwards NAME reads "ZZZZ ", its own "ZZ"
  // followed by the one written at offset 2.
  for (const Case& c : cases) EXPECT_EQ(c.mapped, file.PutMappedField(c.id, "ZZ")) << c.id;
  EXPECT_STREQ("NAME", file.GetMappedFieldName(0));
  EXPECT_EQ('C', file.GetMappedFieldType(1));

  // A list changed after the map was built must not reach past the record either.
  list.SetMapping(1, 5, 400);
  // Both lengths are raised because a read is also cut to the field's maximum. With the old
  // maximum of 4 it would end inside the record and the check on 400 bytes would not be reached.
  // BuildFieldMap is not called again, so the field still counts as mapped.
  list.GetField(1)->SetLengthLimits(1, 400);
  char buffer[512];
  EXPECT_FALSE(file.PutMappedField(1, "far too long"));
  EXPECT_FALSE(file.PutMappedFieldN(1, "far", 3));
  // The 4-byte buffer limits the read to three characters, 5 + 3 = 8 of 11 bytes. With the
  // 512-byte buffer the full 400 would be wanted, 5 + 400 = 405, and the read is refused.
  EXPECT_TRUE(file.GetMappedFieldFixed(1, buffer, 4)) << "a read cut inside the record is fine";
  EXPECT_STREQ("ZZ ", buffer);
  EXPECT_FALSE(file.GetMappedFieldFixed(1, buffer, sizeof buffer));
  EXPECT_STREQ("Error reading field data.", file.GetErrorText());

  // Direct offsets are checked the same way.
  EXPECT_FALSE(file.PutFieldAtOffset(9, "XYZ", 3));
  EXPECT_FALSE(file.PutFieldAtOffset(-1, "X", 1));
  // The end must not pass 11: 10 + 2 and the range 5 + 7 both come to 12 and are refused, while 9
  // + 2 = 11 just fits and reads the line end. The second argument of BlankRecordRange is thus a
  // length, not a last offset.
  EXPECT_FALSE(file.GetFieldAtOffset(10, buffer, 2));
  EXPECT_FALSE(file.BlankRecordRange(5, 7));
  EXPECT_TRUE(file.GetFieldAtOffset(9, buffer, 2));
  EXPECT_STREQ("\r\n", buffer);
}

TEST(FixedLengthObject, WritingIntoMappedFields) {
  ListTestFolder folder;
  FieldList list;
  mapNameAndCode(list);
  FixedLengthObject file;
  ASSERT_TRUE(file.Open(folder.write("list.txt", records("\r\n", 2)).c_str()));
  file.SetFieldList(&list);
  file.BuildFieldMap();
  ASSERT_TRUE(file.ReadRecord(0));
  char record[16];

  ASSERT_TRUE(file.PutMappedField(0, "AL"));
  ASSERT_TRUE(file.GetFieldAtOffset(0, record, 9));
  EXPECT_STREQ("AL   C000", record) << "a shorter text leaves the rest of the field blank";
  ASSERT_TRUE(file.PutMappedFieldN(0, "XY", 2));
  ASSERT_TRUE(file.GetFieldAtOffset(0, record, 9));
  EXPECT_STREQ("XY   C000", record) << "PutMappedFieldN leaves the rest as it was";
  ASSERT_TRUE(file.PutMappedFieldN(1, "ABCDEFGH", 8));
  ASSERT_TRUE(file.GetFieldAtOffset(0, record, 11));
  EXPECT_STREQ("XY   ABCD\r\n", record) << "a value is cut to its field, the next bytes untouched";
  // A length of 0 blanks the field: the "XY" written before is gone in the check below.
  ASSERT_TRUE(file.PutMappedFieldN(0, "", 0));
  ASSERT_TRUE(file.PutMappedField(1, "TOOLONG"));
  ASSERT_TRUE(file.GetFieldAtOffset(0, record, 11));
  EXPECT_STREQ("     TOOL\r\n", record);

  char small[3];
  ASSERT_TRUE(file.GetMappedFieldFixed(1, small, sizeof small));
  EXPECT_STREQ("TO", small) << "cut to the buffer, terminator included";
  // The maximum of 3 is now below the mapped width of 4 and the buffer has room for more, so the
  // maximum is what cuts "TOOL" to "TOO".
  list.GetField(1)->SetLengthLimits(1, 3);
  ASSERT_TRUE(file.GetMappedFieldFixed(1, record, sizeof record));
  EXPECT_STREQ("TOO", record) << "cut to the field's maximum length";
}

TEST(FixedLengthObject, ReadingOutsideTheFileKeepsTheCurrentRecord) {
  ListTestFolder folder;
  FixedLengthObject file;
  ASSERT_TRUE(file.Open(folder.write("list.txt", records("\r\n", 3)).c_str()));
  EXPECT_EQ(-1, file.GetCurrentIndex());
  // With no current record there is nothing before it, so the walk cannot start backwards.
  EXPECT_FALSE(file.ReadPrevious());
  ASSERT_TRUE(file.ReadRecord(2));
  // Three records end at index 2. Both failed reads leave it current, which the later ReadPrevious
  // relies on to arrive at 1.
  EXPECT_FALSE(file.ReadRecord(3));
  EXPECT_FALSE(file.ReadNext());
  EXPECT_EQ(2, file.GetCurrentIndex());
  ASSERT_TRUE(file.ReadPrevious());
  EXPECT_EQ(1, file.GetCurrentIndex());
  EXPECT_FALSE(file.SetCurrentIndex(3));
  EXPECT_TRUE(file.HasError());
  EXPECT_STREQ("Error reading record.", file.GetErrorText());
  file.Reset();
  EXPECT_FALSE(file.HasError());
  EXPECT_EQ(-1, file.GetCurrentIndex());
}

TEST(FixedLengthObject, CreatesRecordsFromFieldDescriptors) {
  ListTestFolder folder;
  std::string path = folder.file("new.txt");
  FieldDescriptor fields[3] = {};
  snprintf(fields[0].name, sizeof fields[0].name, "NAME");
  fields[0] = {"NAME", 'C', 5, 0};
  fields[1] = {"CODE", 'C', 3, 0};
  {
    FixedLengthObject file;
    // Subtype 12 is asked for, the one that files without line ends open as, but the new file gets
    // 13. The record length is 5 + 3 for the fields and 2 for the line end, 10 in all.
    ASSERT_TRUE(file.Create(path.c_str(), fields, 2, 12));
    EXPECT_EQ(4, file.GetFileClass()) << "a created file always has line ends";
    EXPECT_EQ(13, file.GetFileSubtype());
    EXPECT_EQ(10, file.GetRecordLength());
    EXPECT_EQ(2, file.GetFieldCount());
    EXPECT_EQ(0, file.GetRecordCount());
    ASSERT_TRUE(file.AppendBlankRecord());
    EXPECT_TRUE(file.PutField(0, "AB"));
    // The field is 3 wide, so "XYZW" loses its last character instead of running into the line
    // end.
    EXPECT_TRUE(file.PutField(1, "XYZW"));
    // The array has three entries but the file was created with two fields, so index 2 is already
    // outside.
    EXPECT_FALSE(file.PutField(2, "none"));
    EXPECT_FALSE(file.PutField(-1, "none"));
    ASSERT_TRUE(file.AppendBlankRecord());
    EXPECT_TRUE(file.PutField(1, ""));
    ASSERT_TRUE(file.Close());
  }
  EXPECT_EQ("AB   XYZ\r\n        \r\n", ListTestFolder::read(path));
  FixedLengthObject file;
  ASSERT_TRUE(file.Open(path.c_str()));
  EXPECT_EQ(10, file.GetRecordLength());
  EXPECT_EQ(2, file.GetRecordCount());
  EXPECT_EQ(0, file.GetFieldCount()) << "an opened file has no field table";
  EXPECT_FALSE(file.PutField(0, "AB"));

  FixedLengthObject sized;
  ASSERT_TRUE(sized.Create(folder.file("sized.txt").c_str(), nullptr, 6, 13));
  EXPECT_EQ(6, sized.GetRecordLength()) << "without descriptors the count is the record length";
  FixedLengthObject invalid;
  // The path is that of the file written above. The negative length has to be refused before the
  // file is created anew, or its two 10-byte records would be lost.
  fields[1].length = -3;
  EXPECT_FALSE(invalid.Create(path.c_str(), fields, 2, 13));
  EXPECT_EQ(20u, ListTestFolder::read(path).size()) << "a refused description leaves the old file alone";
}

TEST(FixedLengthObject, ReadsAndChangesRecordsAcrossTheReadAheadWindow) {
  struct Case {
    const char* what;
    int32_t recordLength;
    int32_t count;
  };
  // 11-byte records do not divide the 16 KB window; 20,000-byte ones do not fit in it (and,
  // with no line end in the first 4 KB, open as plain records whose length the caller gives).
  const Case cases[] = {{"small records", 11, 5000}, {"records larger than the window", 20000, 4}};
  ListTestFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes;
    for (int i = 0; i < c.count; ++i) {
      char head[16];
      snprintf(head, sizeof head, "R%07d", i);
      // The key takes 8 bytes and the line end 2, so the filling is the length less 10: one dot
      // for 11 bytes, 19,990 for 20,000. A 16,384-byte window from the start of the small file
      // ends inside record 1489, which begins at byte 16,379.
      std::string record = head + std::string(size_t(c.recordLength - 10), '.') + "\r\n";
      bytes += record;
    }
    std::string path = folder.write("big.txt", bytes);
    FieldList list;
    list.AddField(0, "KEY", 1, 8, 0, 8);
    {
      FixedLengthObject file;
      ASSERT_TRUE(file.Open(path.c_str()));
      // The small file already has this length from its line ends; for the large records it
      // replaces the sample's length, and the count depends on it.
      ASSERT_TRUE(file.SetRecordLength(c.recordLength));
      ASSERT_EQ(c.count, file.GetRecordCount());
      file.SetFieldList(&list);
      file.BuildFieldMap();
      file.Reset();
      int read = 0;
      while (file.ReadNext()) {
        char expected[16];
        snprintf(expected, sizeof expected, "R%07d", read);
        ASSERT_EQ(expected, mapped(file, 0));
        // Changes records 3, 10, 17 and so on during the walk, so changed and unchanged ones share
        // a window and changes must be written as it moves on. Of the four large records only the
        // last is changed.
        if (read % 7 == 3) {
          ASSERT_TRUE(file.PutMappedField(0, "CHANGED"));
        }
        ++read;
      }
      // The loop checks just the records it reaches, so a walk that ended early would pass without
      // this count.
      EXPECT_EQ(c.count, read);
      ASSERT_TRUE(file.Close());
    }
    FixedLengthObject file;
    ASSERT_TRUE(file.Open(path.c_str()));
    ASSERT_TRUE(file.SetRecordLength(c.recordLength));
    file.SetFieldList(&list);
    file.BuildFieldMap();
    for (int i = 0; i < c.count; ++i) {
      ASSERT_TRUE(file.ReadRecord(i));
      char expected[16];
      snprintf(expected, sizeof expected, "R%07d", i);
      // The 7 characters of "CHANGED" stand in an 8-byte field, hence the blank at the end.
      ASSERT_EQ(i % 7 == 3 ? std::string("CHANGED ") : std::string(expected), mapped(file, 0)) << i;
    }
    EXPECT_EQ(bytes.size(), ListTestFolder::read(path).size());
  }
}

// Lets writes reach only the first bytes of any file while it lives.
class FileSizeLimit {
 public:
  // A write past the limit raises SIGXFSZ, which by default ends the process; ignored, the write
  // fails with an error that the code under test can report. Only the soft limit is lowered, so
  // the destructor may raise it again without privileges. The limit holds for the whole process,
  // so it should live briefly; the signal stays ignored afterwards.
  explicit FileSizeLimit(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit tight = saved_;
    tight.rlim_cur = bytes;
    EXPECT_EQ(0, setrlimit(RLIMIT_FSIZE, &tight));
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  rlimit saved_;
};

TEST(FixedLengthObject, FailedWritesAreReportedAndNotTakenForSuccess) {
  ListTestFolder folder;
  FieldList list;
  mapNameAndCode(list);
  std::string bytes = records("\r\n", 3);
  std::string path = folder.write("list.txt", bytes);
  FixedLengthObject file;
  ASSERT_TRUE(file.Open(path.c_str()));
  file.SetFieldList(&list);
  file.BuildFieldMap();
  {
    // The limit equals the size of the file, 33 bytes: existing records could be rewritten, but a
    // fourth cannot be added. In an opened file the append is refused at once and the count stays
    // 3.
    FileSizeLimit limit(bytes.size());
    EXPECT_FALSE(file.AppendBlankRecord()) << "the file may not grow";
    EXPECT_STREQ("Error writing record.", file.GetErrorText());
    EXPECT_EQ(3, file.GetRecordCount());
  }
  ASSERT_TRUE(file.ReadRecord(0));
  ASSERT_TRUE(file.ReadRecord(2));
  // Record 2 must still be unwritten when the limit comes. Moving to record 1 stays inside the
  // window and so does not write it.
  ASSERT_TRUE(file.PutMappedField(0, "LATE"));
  ASSERT_TRUE(file.ReadRecord(1)) << "the change waits in the read-ahead window";
  {
    // Only bytes 0 to 10 can be written now, while record 2 begins at 22. Reset has to write the
    // change and fails; the Close after it must not answer success either.
    FileSizeLimit limit(11);
    file.Reset();
    EXPECT_TRUE(file.HasError()) << "Reset reports the change it could not write";
    EXPECT_FALSE(file.Close());
  }
  // Compares records 0 and 1 only, 2 x 11 = 22 bytes: they were never changed and must have come
  // through the failed write whole.
  EXPECT_EQ(bytes.substr(0, 22), ListTestFolder::read(path).substr(0, 22));
}

// A created file gathers its appended records in the window: records read back and changed
// before the close, across refills of the window, all reach the file; a write the file refuses
// is reported at the close, never taken for success.
TEST(FixedLengthObject, RecordsAppendedToACreatedFileReachItWhole) {
  ListTestFolder folder;
  FieldDescriptor fields[3] = {{"NAME", 'C', 5, 0}, {"CODE", 'C', 3, 0}};
  const int count = 3000;  // 30,000 bytes: the window fills and moves on
  std::string expected;
  {
    FixedLengthObject file;
    ASSERT_TRUE(file.Create(folder.file("new.txt").c_str(), fields, 2, 13));
    char name[8], code[8];
    for (int i = 0; i < count; ++i) {
      ASSERT_TRUE(file.AppendBlankRecord());
      ASSERT_EQ(i + 1, file.GetRecordCount());
      snprintf(name, sizeof name, "N%04d", i);
      snprintf(code, sizeof code, "%03d", i % 1000);
      ASSERT_TRUE(file.PutField(0, name));
      // Records 0, 7, 14 and so on get no code, so blanks from AppendBlankRecord have to reach the
      // file as well as written values.
      if (i % 7) {
        ASSERT_TRUE(file.PutField(1, code));  // every seventh record keeps its blanks
      }
      expected += std::string(name) + (i % 7 ? code : "   ") + "\r\n";
    }
    char area[16] = {};
    ASSERT_TRUE(file.ReadRecord(5));  // still in the window
    ASSERT_TRUE(file.GetFieldAtOffset(0, area, 8));
    EXPECT_STREQ("N0005005", area);
    ASSERT_TRUE(file.ReadRecord(1));  // written out already
    ASSERT_TRUE(file.PutField(1, "ONE"));
    // Record 1 begins at byte 10 and its CODE field 5 bytes further on, so the three characters go
    // to byte 15.
    expected.replace(10 + 5, 3, "ONE");
    ASSERT_TRUE(file.ReadRecord(count - 1));
    ASSERT_TRUE(file.Close());
  }
  EXPECT_EQ(expected, ListTestFolder::read(folder.file("new.txt")));

  FixedLengthObject refused;
  ASSERT_TRUE(refused.Create(folder.file("small.txt").c_str(), fields, 2, 13));
  // The three records need 30 bytes and only 15 are allowed. Unlike in an opened file, the appends
  // succeed because nothing is written yet, so Close is the first call that can report the
  // failure.
  FileSizeLimit limit(15);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(refused.AppendBlankRecord()) << "the records wait in the window";
  EXPECT_FALSE(refused.Close()) << "the file may not take them";
}

TEST(FixedLengthObject, TakesTheLastWriteTimeAtOpen) {
  ListTestFolder folder;
  std::string path = folder.write("list.txt", records("\r\n", 3));
  SYSTEMTIME local = {};
  // The time is set as local time and turned into universal time for the file, so the expected
  // texts hold in any time zone. The one-digit values show that no leading zeros are added:
  // "9:5:7".
  local.wYear = 2013;
  local.wMonth = 7;
  local.wDay = 3;
  local.wHour = 9;
  local.wMinute = 5;
  local.wSecond = 7;
  FILETIME localTime, universal;
  ASSERT_TRUE(SystemTimeToFileTime(&local, &localTime));
  ASSERT_TRUE(LocalFileTimeToFileTime(&localTime, &universal));
  HANDLE handle = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, handle);
  // Only the last argument, the last write time, is set; the null pointers leave the creation and
  // access times alone.
  ASSERT_TRUE(SetFileTime(handle, nullptr, nullptr, &universal));
  CloseHandle(handle);

  FixedLengthObject file;
  ASSERT_TRUE(file.Open(path.c_str()));
  EXPECT_STREQ("7/3/2013", file.GetLastUpdate());
  EXPECT_STREQ("9:5:7", file.GetFileTimeText());
}

TEST(FixedLengthObject, OpenFailuresNameTheirCause) {
  ListTestFolder folder;
  struct Case {
    const char* what;
    std::string path;
    const char* text;
  };
  std::string readOnly = folder.write("readonly.txt", records("\r\n", 3));
  // The file can still be read with these permissions, so the failure shows that Open asks for
  // write access too. Permission bits do not stop root, so the case needs an ordinary user.
  ASSERT_EQ(0, chmod(readOnly.c_str(), 0444));
  const Case cases[] = {
      {"missing file", folder.file("missing.txt"), "Error invalid file or directory path."},
      {"missing folder", folder.file("none/list.txt"), "Error invalid file or directory path."},
      {"read-only file", readOnly, "File access violation\n File may be read only\nor is in use by another application"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FixedLengthObject file;
    EXPECT_FALSE(file.Open(c.path.c_str()));
    EXPECT_STREQ(c.text, file.GetErrorText());
  }
}

}  // namespace
