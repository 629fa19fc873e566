// The list-file facade: probing the formats, the list stamp kept in the settings file, the
// record range and filter applied by the sequential reads, trimming, creating by subtype, and
// the answers of an empty facade.
#include <cstring>
#include <string>
#include <vector>

#include "FileObjectTestSupport.h"
#include "ListStamp.h"
#include "ListStampRecord.h"
#include "ParameterObject.h"
#include "xBaseObject.h"
#include "parameter_test_support.h"

namespace {

// Reads the stamp back from the settings file instead of asking the facade, so the tests see what
// was really saved. A failed Load is recorded as a test failure, but the caller still gets the
// record and goes on.
ListStampRecord storedStamp(ParameterObject& parameters) {
  ListStampRecord record{};
  EXPECT_TRUE(ListStampStorage::Load(parameters, record));
  return record;
}

// The lists the facade reported changed through its hook, in order, while a test listens.
std::vector<std::string> g_changedLists;

// The hook is static and so shared by all facades. The constructor keeps the hook it finds,
// empties the collected names and then installs its own; the destructor puts the old hook back, so
// later tests are not heard here. The names are not emptied again while it lives, so they add up
// over several opens.
struct ChangedListsHeard {
  ChangedListsHeard() : previous(FileObject::GetListChangedHook()) {
    g_changedLists.clear();
    FileObject::SetListChangedHook([](FileObject& list) { g_changedLists.push_back(list.GetFileName()); });
  }
  ~ChangedListsHeard() { FileObject::SetListChangedHook(previous); }
  FileObject::ListChangedHook previous;
};

// The facade here gets no settings file, so the stored stamp keeps the old count and the next open
// with settings finds the difference. The ASSERT macros need a void function and leave only this
// helper: after a failure the calling test runs on.
void appendNames(const std::string& path, int count) {
  FileObject table;
  ASSERT_TRUE(table.Open(path.c_str()));
  for (int i = 0; i < count; ++i) {
    ASSERT_TRUE(table.AppendBlankRecord());
    ASSERT_TRUE(table.PutField(0, "Added"));
  }
  ASSERT_TRUE(table.Close());
}

}  // namespace

TEST_F(FacadeFolder, ProbingFindsTheFormatAndStampsOnlyTablesAndFixedLengthFiles) {
  // A table under a .txt name shows that the content decides the format, not the extension. The
  // delimited lines are 5, 10, 5 and 6 characters long, so they cannot pass as fixed-length
  // records, while both lines of fixed.txt have 8.
  makeNameTable(folder.file("table.txt"), {"Ann", "Bob"});
  folder.write("delimited.txt", "a,b,c\r\nccc,dddd,e\r\ne,f,g\r\ng,hh,i\r\n");
  folder.write("fixed.txt", "AAAABBBB\r\nCCCCDDDD\r\n");
  folder.write("empty.txt", "");
  struct Case {
    const char* name;
    int32_t fileClass;  // 0: no format opens it
    bool stamped;
  } cases[] = {{"table.txt", 2, true}, {"delimited.txt", 5, false}, {"fixed.txt", 4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = folder.file(c.name);
    // Declared before the facade that receives its address, so it is destroyed after it.
    ParameterObject parameters;
    ASSERT_TRUE(parameters.Create(path.c_str()));
    FileObject list(&parameters, nullptr);
    ASSERT_TRUE(list.Open(path.c_str()));
    EXPECT_EQ(list.GetFileClass(), c.fileClass);
    EXPECT_EQ(list.GetCurrentIndex(), -1) << "no current record after the open's Reset";
    ListStampRecord stamp = storedStamp(parameters);
    // Load succeeds for the delimited list too, as storedStamp expects; the empty record is what
    // tells that the list was not stamped.
    EXPECT_EQ(!ListStampStorage::IsEmpty(stamp), c.stamped);
    EXPECT_FALSE(list.Open(path.c_str())) << "a second open on an open facade";
    EXPECT_TRUE(list.Close());
  }
  FileObject nothing;
  EXPECT_FALSE(nothing.Open(folder.file("missing.dbf").c_str()));
  EXPECT_FALSE(nothing.IsFileOpen());
}

// A text list whose first character is "0" (0x30, the byte that begins a Visual FoxPro table)
// is no table: its "header" does not fit the file, so the next kind reads it. Every table
// version the program makes still opens as a table.
TEST_F(FacadeFolder, AListBeginningWithZeroIsTextAndEveryTableVersionIsATable) {
  std::string fixed, delimited;
  // Each fixed line has 20 characters and a line end, 22 bytes in all. The delimited lines begin
  // with "02139" and grow with the last number, from one digit to four, so their uneven lengths
  // keep them from being read as fixed-length.
  for (int i = 0; i < 3000; ++i) {
    char line[64];
    std::snprintf(line, sizeof line, "%07d ANN AMES    \r\n", i);
    fixed += line;
    std::snprintf(line, sizeof line, "0%04d,Boston,MA,Ann %d\r\n", 2139 + i, i);
    delimited += line;
  }
  folder.write("fixed.txt", fixed);
  folder.write("zips.csv", delimited);
  struct Case {
    const char* name;
    int32_t subtype;  // 0: the text above
    bool memo;
    // The first byte expected in the file on disk. A memo field changes it for subtype 1, from
    // 0x03 to 0x83, but subtype 7 keeps 0x30 with and without one, and subtype 10 has 0x03
    // although it has a memo.
    uint8_t versionByte;
    int32_t fileClass;
  } cases[] = {
      {"fixed.txt", 0, false, 0, 4},   {"zips.csv", 0, false, 0, 5},    {"db3.dbf", 1, false, 0x03, 2},
      {"db3m.dbf", 1, true, 0x83, 2},  {"db4m.dbf", 2, true, 0x8B, 2},  {"fp2m.dbf", 6, true, 0xF5, 2},
      {"vfp.dbf", 7, false, 0x30, 2},  {"vfpm.dbf", 7, true, 0x30, 2},  {"act.dbf", 10, true, 0x03, 2},
  };
  // As a lambda without a result, each case can use ASSERT: a failure leaves this call only, and
  // the loop goes on with the next case.
  auto check = [&](const Case& c) {
    std::string path = folder.file(c.name);
    if (c.subtype) {
      FieldDescriptor fields[3] = {};
      std::strcpy(fields[0].name, "ZIP");
      fields[0].type = 'C';
      fields[0].length = 5;
      std::strcpy(fields[1].name, "NOTE");
      fields[1].type = c.memo ? 'M' : 'C';
      fields[1].length = 10;
      FileObject table;
      ASSERT_TRUE(table.Create(path.c_str(), fields, 2, c.subtype));
      ASSERT_TRUE(table.AppendBlankRecord());
      ASSERT_TRUE(table.PutField(0, "02139"));
      ASSERT_TRUE(table.Close());
      // The table is closed before its first byte is read from disk, so nothing can still be
      // waiting to be written. get() answers an int from 0 to 255, so 0x83 compares as 131 and not
      // as a negative char.
      std::ifstream in(path, std::ios::binary);
      EXPECT_EQ(in.get(), c.versionByte);
    }
    FileObject list;
    ASSERT_TRUE(list.Open(path.c_str()));
    EXPECT_EQ(list.GetFileClass(), c.fileClass);
    if (c.fileClass != 5) {  // a delimited list is not counted
      EXPECT_EQ(list.GetRecordCount(), c.subtype ? 1 : 3000);
    }
    ASSERT_TRUE(list.ReadNext());
    // A fixed-length list has no fields before it is formatted: its first bytes are read. A
    // delimited list counts its fields from 1.
    char first[256] = {};
    ASSERT_TRUE(c.fileClass == 4 ? list.GetFieldAtOffset(0, first, 7) : list.GetField(c.fileClass == 5 ? 1 : 0, first));
    EXPECT_STREQ(first, c.fileClass == 4 ? "0000000" : "02139");
    EXPECT_TRUE(list.Close());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    check(c);
  }
}

TEST_F(FacadeFolder, TheStampFollowsTheListAcrossOpens) {
  std::string path = folder.file("LIST.DBF");
  makeNameTable(path, {"Ann", "Bob", "Cy"});
  ParameterObject parameters;
  ASSERT_TRUE(parameters.Create(path.c_str()));
  // Listening starts before the first open, so the test can also show that first stamping a list
  // is not reported as a change.
  ChangedListsHeard heard;

  // First open: the whole file is the range.
  {
    FileObject list(&parameters, nullptr);
    ASSERT_TRUE(list.Open(path.c_str()));
    EXPECT_FALSE(list.IsListChanged());
    ListStampRecord stamp = storedStamp(parameters);
    // The stamp counts records from 1, unlike GetCurrentIndex, which counts from 0: three records
    // give the range 1 to 3. The unary plus hands EXPECT_EQ a temporary, since it takes references
    // and one must not be bound to an unaligned int, such as those stored from byte 30 on. It also
    // turns the one-byte skipDeleted into a number when printed.
    EXPECT_EQ(+stamp.firstRecord, 1);
    EXPECT_EQ(+stamp.lastRecord, 3);
    EXPECT_EQ(+stamp.recordCount, 3);
    EXPECT_EQ(+stamp.skipDeleted, 0);
    EXPECT_STREQ(stamp.lastUpdate, list.GetLastUpdate());
    EXPECT_STREQ(stamp.fileTime, list.GetFileTimeText());
    ASSERT_TRUE(list.Close());
  }

  // The same count with another date: not a changed list, but the texts follow the file.
  ListStampRecord older = storedStamp(parameters);
  // Only the date is altered; the count stays 3. That separates the two comparisons: the count
  // decides whether the list is changed, while a differing date is just replaced at the open.
  std::strcpy(older.lastUpdate, "01/01/1990");
  ASSERT_TRUE(ListStampStorage::Save(parameters, older));
  {
    FileObject list(&parameters, nullptr);
    ASSERT_TRUE(list.Open(path.c_str()));
    EXPECT_FALSE(list.IsListChanged());
    EXPECT_STRNE(storedStamp(parameters).lastUpdate, "01/01/1990");
    ASSERT_TRUE(list.Close());
  }
  EXPECT_TRUE(g_changedLists.empty()) << "no changed list reported while the count holds";

  // Appended records with the range at the end: the range grows and the hook hears of the list.
  appendNames(path, 2);
  {
    FileObject list(&parameters, nullptr);
    ASSERT_TRUE(list.Open(path.c_str()));
    // The stored range ended at 3, which was also the stored count, so it reached the end of the
    // list and follows it: with 5 records in the file the last record becomes 5.
    EXPECT_TRUE(list.IsListChanged());
    ListStampRecord stamp = storedStamp(parameters);
    EXPECT_EQ(+stamp.lastRecord, 5);
    EXPECT_EQ(+stamp.recordCount, 5);
    ASSERT_TRUE(list.Close());
  }
  // One report, from the open that found a new count. The appending itself went through a facade
  // without settings and added none.
  EXPECT_EQ(g_changedLists, std::vector<std::string>{path});

  // A range that ended earlier stays where it was.
  ListStampRecord narrowed = storedStamp(parameters);
  // The range 2 to 3 ends before the fifth and last record. After one more append the count
  // becomes 6, but since 3 was not the old count of 5, the range is taken as chosen and kept. The
  // list is still reported as changed.
  narrowed.firstRecord = 2;
  narrowed.lastRecord = 3;
  ASSERT_TRUE(ListStampStorage::Save(parameters, narrowed));
  appendNames(path, 1);
  {
    FileObject list(&parameters, nullptr);
    ASSERT_TRUE(list.Open(path.c_str()));
    EXPECT_TRUE(list.IsListChanged());
    ListStampRecord stamp = storedStamp(parameters);
    EXPECT_EQ(+stamp.firstRecord, 2);
    EXPECT_EQ(+stamp.lastRecord, 3);
    EXPECT_EQ(+stamp.recordCount, 6);
    ASSERT_TRUE(list.Close());
  }
  EXPECT_EQ(g_changedLists, (std::vector<std::string>{path, path}));
}

TEST_F(FacadeFolder, OlefileSeesTheStampAndATruncatedStampIsDropped) {
  std::string path = folder.file("LIST.DBF");
  makeNameTable(path, {"Ann", "Bob"});
  {
    // The inner scope closes the list and then the settings file, so the outside reader below
    // finds everything written and the file no longer in use.
    ParameterObject parameters;
    ASSERT_TRUE(parameters.Create(path.c_str()));
    FileObject list(&parameters, nullptr);
    ASSERT_TRUE(list.Open(path.c_str()));
    ASSERT_TRUE(list.Close());
    ASSERT_TRUE(parameters.Close());
  }
  // The olefile library reads the stream independently of the program's own code. Two 15-byte
  // texts, three little-endian 32-bit numbers and one byte, without padding, make 15 + 15 + 12 + 1
  // = 43 bytes. For two records the numbers are first record 1, then last record and count, both
  // 2, then skipDeleted 0. The final True says that the second text is not blank.
  std::string output = runOlefile(
      "import olefile,struct,sys\n"
      "o=olefile.OleFileIO(sys.argv[1])\n"
      "b=o.openstream([\"ListOptions\",\"dBaseFilterOpt\"]).read()\n"
      "print(len(b), struct.unpack(\"<iiiB\", b[30:43]), b[15:30].rstrip(bytes(1)) != b\"\")",
      folder.file("LIST.RQ7"));
  EXPECT_EQ(output, "43 (1, 2, 2, 0) True\n");

  ParameterObject parameters;
  // Create was given LIST.DBF and made its settings file beside it as LIST.RQ7, which is the name
  // opened here.
  ASSERT_TRUE(parameters.Open(folder.file("LIST.RQ7").c_str()));
  ASSERT_TRUE(parameters.OpenSubStorage("ListOptions"));
  // The stream is replaced by one of 5 bytes where a whole record needs 43. Stream and storage are
  // closed from the inside out before Load, which opens what it needs by itself.
  ASSERT_TRUE(parameters.DeleteStream("dBaseFilterOpt"));
  ASSERT_TRUE(parameters.CreateStream("dBaseFilterOpt"));
  ASSERT_TRUE(parameters.Write("short", 5));
  ASSERT_TRUE(parameters.CloseStream());
  ASSERT_TRUE(parameters.CloseSubStorage());
  ListStampRecord record{};
  // A count left in the record beforehand shows that a failed Load empties it instead of leaving
  // the caller's old values in place.
  record.recordCount = 7;
  EXPECT_FALSE(ListStampStorage::Load(parameters, record));
  EXPECT_TRUE(ListStampStorage::IsEmpty(record));
  ASSERT_TRUE(parameters.OpenSubStorage("ListOptions"));
  EXPECT_FALSE(parameters.HasStream("dBaseFilterOpt"));
  ASSERT_TRUE(parameters.CloseSubStorage());
}

TEST_F(FacadeFolder, TrimmingAppliesToTablesOnly) {
  std::string table = folder.file("t.dbf");
  // The leading blanks are what the setting decides. The table answers "  Ann" without trailing
  // blanks even when trimming is off, although 10 bytes are read; the delimited value keeps the
  // blanks inside its quotes, and the fixed-length value keeps both sides, whatever the setting.
  makeNameTable(table, {"  Ann"});
  std::string delimited = folder.write("d.txt", "\"  Ann  \",x,y\r\nbb,yyy,z\r\nc,d,e\r\ne,f,g\r\n");
  std::string fixed = folder.write("f.txt", "  Ann   \r\n  Bob   \r\n");
  struct Case {
    std::string path;
    bool trim;
    const char* expected;
  } cases[] = {{table, true, "Ann"},          {table, false, "  Ann"},   {delimited, true, "  Ann  "},
               {delimited, false, "  Ann  "}, {fixed, true, "  Ann   "}, {fixed, false, "  Ann   "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path + (c.trim ? " trimmed" : " untrimmed"));
    FileObject list;
    ASSERT_TRUE(list.Open(c.path.c_str()));
    FieldList none;
    list.SetFieldList(&none);  // builds the offset map of the table
    // Trimming is on in a new facade, so only the untrimmed cases need a call.
    if (!c.trim) list.ClearTrimFields();
    ASSERT_TRUE(list.ReadNext());
    char value[300] = {};
    if (list.GetFileClass() == 5) {
      ASSERT_TRUE(list.GetField(1, value));
    } else if (list.GetFileClass() == 2) {
      ASSERT_TRUE(list.GetField(0, value));
      char area[11];
      // The area holds 10 characters and a terminator. Filling it with 'z' shows that the read
      // itself ends the text; a zeroed area would hide a missing terminator.
      std::memset(area, 'z', sizeof area);
      ASSERT_TRUE(list.GetFieldAtOffset(0, area, 10));
      EXPECT_STREQ(area, c.expected);
    } else {
      ASSERT_TRUE(list.GetFieldAtOffset(0, value, 8));
    }
    EXPECT_STREQ(value, c.expected);
  }
}

TEST_F(FacadeFolder, TheFilterIsAskedAfterEveryReadAndSavedAtClose) {
  std::string path = folder.file("LIST.DBF");
  makeNameTable(path, {"Ann", "Bob", "Cy"});
  RecordFilterDouble filter;
  filter.hasStoredOptions = true;
  // Two conditions are in the filter before the open, which resets it. They are fetched and set
  // again on the way, so both must still be there afterwards.
  filter.conditions.resize(2);
  // No settings file is given, so the filter is bound and asked independently of any stamp.
  FileObject list(nullptr, &filter);
  ASSERT_TRUE(list.Open(path.c_str()));
  EXPECT_EQ(filter.calls, (std::vector<std::string>{"AttachAndReset", "LoadFilterOptions", "GetConditions",
                                                    "SetConditions"}));
  EXPECT_EQ(filter.bound, &list);
  EXPECT_EQ(filter.conditions.size(), 2u);

  // With every record refused, one ReadNext goes through the whole table: three records, three
  // questions, then failure. Reset is needed before the next walk, which then stops at the first
  // accepted record, index 0.
  filter.acceptsAll = false;
  EXPECT_FALSE(list.ReadNext());
  EXPECT_EQ(filter.asked, 3);
  filter.acceptsAll = true;
  list.Reset();
  EXPECT_EQ(list.GetCurrentIndex(), -1);
  EXPECT_TRUE(list.ReadNext());
  EXPECT_EQ(list.GetCurrentIndex(), 0);

  // Emptied so that the comparison sees the calls of the close alone: the filter is attached first
  // and its options saved after.
  filter.calls.clear();
  ASSERT_TRUE(list.Close());
  EXPECT_EQ(filter.calls, (std::vector<std::string>{"Attach", "SaveFilterOptions"}));
}

TEST_F(FacadeFolder, ABoundRangeLimitsTheSequentialReads) {
  std::string path = folder.file("LIST.DBF");
  makeNameTable(path, {"Ann", "Bob", "Cy", "Dee", "Eve"});
  {
    FileObject table;
    ASSERT_TRUE(table.Open(path.c_str()));
    // Index 2 is the third record, Cy. It lies inside the range set below, so it can be left out
    // only because it is deleted.
    ASSERT_TRUE(table.ReadRecord(2));
    ASSERT_TRUE(table.DeleteRecord());
    ASSERT_TRUE(table.Close());
  }
  ParameterObject parameters;
  ASSERT_TRUE(parameters.Create(path.c_str()));
  ListStampRecord range{};
  // Records 2 to 4 counted from 1 are the indexes 1 to 3. Skipping the deleted index 2 leaves 1
  // and 3. The count of 5 matches the file, so the open does not take the list for a changed one.
  range.firstRecord = 2;
  range.lastRecord = 4;
  range.recordCount = 5;
  range.skipDeleted = 1;
  ASSERT_TRUE(ListStampStorage::Save(parameters, range));

  ListStamp stamp;
  FileObject list(&parameters, nullptr);
  // Bound before the open, which fills it from the stored record; the first record read from it
  // below is the 2 saved above.
  list.SetListStamp(&stamp);
  ASSERT_TRUE(list.Open(path.c_str()));
  EXPECT_EQ(stamp.GetFirstRecord(), 2);
  std::vector<int32_t> visited;
  while (list.ReadNext()) visited.push_back(list.GetCurrentIndex());
  EXPECT_EQ(visited, (std::vector<int32_t>{1, 3}));
  std::vector<int32_t> backwards;
  // Index 4 is past the end of the range. The direct read still reaches it, and reading backwards
  // from there enters the range at 3 and stops after 1, never answering index 0.
  ASSERT_TRUE(list.ReadRecord(4));
  while (list.ReadPrevious()) backwards.push_back(list.GetCurrentIndex());
  EXPECT_EQ(backwards, (std::vector<int32_t>{3, 1}));
  EXPECT_TRUE(list.ReadRecord(0)) << "a direct read applies no range";
}

TEST_F(FacadeFolder, CreateChoosesTheFormatBySubtype) {
  FieldDescriptor fields[2] = {};
  std::strcpy(fields[0].name, "NAME");
  fields[0].type = 'C';
  fields[0].length = 6;
  struct Case {
    int32_t subtype;
    int32_t fileClass;
  } cases[] = {{13, 4}, {14, 5}, {1, 2}, {6, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subtype);
    // All files share one extension, so only the subtype can decide the format.
    std::string path = folder.file("new" + std::to_string(c.subtype) + ".lst");
    FileObject list;
    ASSERT_TRUE(list.Create(path.c_str(), fields, 1, c.subtype));
    EXPECT_EQ(list.GetFileClass(), c.fileClass);
    EXPECT_FALSE(list.Create(path.c_str(), fields, 1, c.subtype)) << "a file is open here";
    ASSERT_TRUE(list.Close());
  }
  // Subtype 15 asks for a dBase-family table, never a tab-delimited file.
  {
    FileObject list;
    // Whether this create succeeds is not tested; the check is on the kind of format object that
    // the subtype led to.
    list.Create(folder.file("tab.lst").c_str(), fields, 1, 15);
    EXPECT_NE(dynamic_cast<xBaseObject*>(list.GetFormat()), nullptr);
  }
  // A failed create leaves an object that the next create replaces.
  FileObject list;
  EXPECT_FALSE(list.Create(folder.file("no/such/folder.dbf").c_str(), fields, 1, 1));
  EXPECT_TRUE(list.Create(folder.file("second.dbf").c_str(), fields, 1, 1));
}

TEST_F(FacadeFolder, ListFieldNamesOfFileFields) {
  std::string path = folder.file("LIST.DBF");
  makeNameTable(path, {"Ann"});
  FieldList fields;
  // List and file fields are paired by where they lie: NAME begins at offset 0, where CUSTOMER is
  // mapped, and CITY at 10, where TOWN is. ZIP has no mapping and so can name no file field.
  fields.AddField(3, "CUSTOMER", 1, 10, 0, 10);
  fields.AddField(5, "TOWN", 1, 8, 10, 8);
  fields.AddField(6, "ZIP", 5, 5, -1, 0);
  FileObject list;
  ASSERT_TRUE(list.Open(path.c_str()));
  list.SetFieldList(&fields);
  EXPECT_EQ(list.GetFieldList(), &fields);
  EXPECT_STREQ(list.GetListNameOfFileField("NAME"), "CUSTOMER");
  EXPECT_STREQ(list.GetListNameOfFileField("CITY"), "TOWN");
  EXPECT_EQ(list.GetListNameOfFileField("city"), nullptr) << "names compare case-sensitively";
  EXPECT_EQ(list.GetListNameOfFileField("PHONE"), nullptr);

  // Five bytes hold four characters and the terminator, so "CUSTOMER" is cut to "CUST". The 'x'
  // filling would show up if the terminator were not written.
  char name[5];
  std::memset(name, 'x', sizeof name);
  EXPECT_TRUE(list.CopyListFieldName(3, 0, name, sizeof name));
  EXPECT_STREQ(name, "CUST");
  EXPECT_FALSE(list.CopyListFieldName(99, 0, name, sizeof name));
}

TEST(FileObject, AnEmptyFacadeAnswersFailure) {
  FileObject list;
  // The known text shows that the two refused reads leave the caller's buffer alone; it is not
  // emptied on failure.
  char buffer[16] = "untouched";
  // Closing with nothing open counts as success, unlike the reads below.
  EXPECT_TRUE(list.Close());
  EXPECT_FALSE(list.IsFileOpen());
  EXPECT_FALSE(list.ReadNext());
  EXPECT_FALSE(list.GetField(0, buffer));
  EXPECT_FALSE(list.GetMappedFieldFixed(1, buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "untouched");
  EXPECT_EQ(list.GetFileName(), nullptr);
  EXPECT_EQ(list.GetFieldName(0), nullptr);
  EXPECT_EQ(list.GetCurrentIndex(), -1);
  EXPECT_EQ(list.FindField("NAME"), -1);
  EXPECT_EQ(list.GetRecordCount(), 0);
  EXPECT_EQ(list.GetTableName(true), "");
  EXPECT_FALSE(list.AppendBlankRecord());
  EXPECT_EQ(list.GetListNameOfFileField("NAME"), nullptr);
  EXPECT_EQ(list.GetAppOptionFlag(), 0);
}
