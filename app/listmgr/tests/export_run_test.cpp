// The export's record work without its screens: which records each selection writes, in what
// order, into each output format (judged by Python's dbfread and csv), the descriptors' sizes,
// the walk-sequence key and sort command, and what a cancel, a refused target or a kill during
// the swap leaves on disk.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ExportImportRun.h"
#include "ExportNthOptions.h"
#include "FieldList.h"
#include "FileObject.h"
#include "ListmgrTestSupport.h"
#include "../../listfile/tests/SwapKillTestSupport.h"
#include "xBaseObject.h"

namespace {

// stat follows links, so a link whose target is gone counts as missing. A test that must see the
// link itself calls lstat instead.
bool fileExists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

// The widths add up to 12 + 10 + 4 + 4 + 8 = 38, which is the length of a fixed-length output line
// before its line end. The walk-sequence test also relies on the column offsets that follow from
// them.
const std::vector<ListColumn> kColumns = {
    {"NAME", 'C', 12, 0}, {"ZIP", 'C', 10, 0}, {"CRRT", 'C', 4, 0}, {"WALK", 'C', 4, 0}, {"AMOUNT", 'N', 8, 2}};

// NAME0001 ... with values that show the record they came from.
std::vector<std::vector<std::string>> numberedRows(int count) {
  std::vector<std::vector<std::string>> rows;
  for (int i = 1; i <= count; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "NAME%04d", i);
    // WALK falls as the record number rises, so record 6 holds "994" and "6.50". A row that mixes
    // values of two records shows up at once.
    rows.push_back({name, "12345", "C001", std::to_string(1000 - i), std::to_string(i) + ".50"});
  }
  return rows;
}

std::vector<FieldDescriptor> descriptorsOf(const std::vector<ListColumn>& columns) {
  // One more element than there are columns: the vector value-initialises it and it stays blank at
  // the end. Callers therefore pass size() - 1, or the column count, as the number of fields.
  std::vector<FieldDescriptor> fields(columns.size() + 1);
  for (size_t c = 0; c < columns.size(); ++c) {
    std::strncpy(fields[c].name, columns[c].name, 11);
    fields[c].type = columns[c].type;
    fields[c].length = columns[c].length;
    fields[c].decimals = columns[c].decimals;
  }
  return fields;
}

ExportNthOptions optionsFor(const std::string& path, int16_t type, int16_t selection, int32_t n = 0, int32_t count = 0) {
  // The braces zero the whole structure. The copy below stops one byte before the end of path, so
  // even an overlong path keeps its terminating zero.
  ExportNthOptions options{};
  std::strncpy(options.path, path.c_str(), sizeof options.path - 1);
  options.fileType = type;
  options.selection = selection;
  options.n = n;
  options.randomCount = count;
  return options;
}

// Runs an export to its end (or stops it after stopAfter records); answers whether it ended well.
bool runExport(FileObject& list, const ExportNthOptions& options, const std::vector<FieldDescriptor>& fields,
               int stopAfter = -1) {
  ExportImportRun run;
  // A refused setup ends here, before Begin, so neither ProcessRecord nor Finish is called for it.
  if (!run.SetupSelectiveExport(list, options, fields.data(), int32_t(fields.size()) - 1)) return false;
  run.Begin();
  // Walk-sequence order is known only once all keys have been sorted, so the keys are sent and the
  // sorting ended before the first ProcessRecord.
  if (run.IsWalkSequence()) {
    EXPECT_TRUE(run.StartSorting());
    while (run.SendSortKey()) {
    }
    // SendSortKey answers false to end the loop, which alone does not show that the keys went
    // through. The empty failure text does.
    EXPECT_EQ(run.GetFailure(), "");
    run.EndSorting();
  }
  // The limit is tested before ProcessRecord is called: stopAfter 4 makes at most four calls, 0
  // would make none, and a negative value runs until ProcessRecord answers false.
  int steps = 0;
  while ((stopAfter < 0 || steps < stopAfter) && run.ProcessRecord()) ++steps;
  EXPECT_EQ(run.GetFailure(), "");
  // Finish gets true for a cancelled run. A cancel that cleans up well also answers true, so a
  // true result here does not by itself mean that the target was written.
  return run.Finish(stopAfter >= 0);
}

// Each value is printed as hex and an empty one as "-", with spaces between. Texts holding spaces,
// commas or line ends thus pass through the pipe unharmed, and empty fields keep their place.
// newline='' leaves the line ends to the csv module.
const char kReadCsv[] = R"(import csv, sys
delimiter = '\t' if sys.argv[2] == 'tab' else ','
with open(sys.argv[1], newline='', encoding='cp1252') as f:
    for row in csv.reader(f, delimiter=delimiter):
        print(' '.join(v.encode('cp1252').hex() or '-' for v in row))
)";

// Same hex lines as the csv reader prints. None and an empty text both become "-", so a memo that
// was never written reads as empty. The script ignores a second argument, and strict decoding
// makes a byte outside cp1252 an error instead of a changed character.
const char kReadDbf[] = R"(import sys
from dbfread import DBF
table = DBF(sys.argv[1], encoding='cp1252', char_decode_errors='strict')
for record in table:
    print(' '.join(('-' if v is None or str(v) == '' else str(v).encode('cp1252').hex()) for v in record.values()))
)";

// Gives each test its own folder with a ten-record list, already open. Tests that need other
// records close the list, write the table again at the same path and reopen it.
class ExportRun : public ::testing::Test {
 protected:
  void SetUp() override {
    listPath = folder.file("LIST.DBF");
    makeTable(listPath, kColumns, numberedRows(10));
    ASSERT_TRUE(list.Open(listPath.c_str()));
  }
  // The first column identifies the record, so comparing these names checks both the selection and
  // its order.
  std::vector<std::string> names(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) out.push_back(row.empty() ? "" : row[0]);
    return out;
  }

  // folder is declared before list, so list is destroyed first and the folder is still there while
  // the list object goes away.
  ListTestFolder folder;
  std::string listPath;
  FileObject list;
};

TEST_F(ExportRun, EveryThirdOfTenWritesTheThirdSixthAndNinthInEachFormat) {
  struct Case {
    int16_t type;
    const char* name;
    const char* judge;
  } cases[] = {{kExportComma, "OUT.CSV", "comma"}, {kExportTab, "OUT.TAB", "tab"}, {kExportDbase, "OUT.DBF", "dbf"}};
  for (const Case& c : cases) {
    std::string out = folder.file(c.name);
    ASSERT_TRUE(runExport(list, optionsFor(out, c.type, kSelectEveryNth, 3), descriptorsOf(kColumns))) << c.name;
    // The second argument matters to the csv script alone, where "tab" switches the delimiter and
    // any other word means a comma.
    auto rows = rowsFromHex(runPython(folder, c.type == kExportDbase ? kReadDbf : kReadCsv, "'" + out + "' " + c.judge));
    ASSERT_EQ(rows.size(), 3u) << c.name;
    // With n = 3 the picks are records 3, 6 and 9. Record 10 begins a group that is never filled
    // and is left out.
    EXPECT_EQ(names(rows), (std::vector<std::string>{"NAME0003", "NAME0006", "NAME0009"})) << c.name;
    // dbfread answers the number as a number.
    std::string amount = c.type == kExportDbase ? "6.5" : "6.50";
    EXPECT_EQ(rows[1], (std::vector<std::string>{"NAME0006", "12345", "C001", "994", amount})) << c.name;
  }
}

TEST_F(ExportRun, FixedLengthLinesHoldTheFieldsAtTheirWidths) {
  std::string out = folder.file("OUT.TXT");
  ASSERT_TRUE(runExport(list, optionsFor(out, kExportFixed, kSelectEveryNth, 5), descriptorsOf(kColumns)));
  std::string text = ListTestFolder::read(out);
  // No separators: CRRT "C001" runs straight into WALK "995 ", which is padded to 4. AMOUNT is
  // padded on the right to 8, so "5.50" gets four spaces and "10.50" three.
  EXPECT_EQ(text, "NAME0005    12345     C001995 5.50    \r\nNAME0010    12345     C001990 10.50   \r\n");
}

TEST_F(ExportRun, RandomRecordsAreTheSameForOneSeedAndNeverTwice) {
  // The table file is about to be replaced under the same path, so the list must not hold it open.
  list.Close();
  makeTable(listPath, kColumns, numberedRows(500));
  ASSERT_TRUE(list.Open(listPath.c_str()));
  std::vector<std::vector<std::string>> first;
  for (int run = 0; run < 3; ++run) {
    // Runs 0 and 1 share seed 27 and run 2 takes 28. The seed is set again before each run so that
    // run 1 starts from the same state as run 0.
    RandomRecordOrder::SetSeed(run < 2 ? 27 : 28);
    std::string out = folder.file("RANDOM.CSV");
    ASSERT_TRUE(runExport(list, optionsFor(out, kExportComma, kSelectRandom, 0, 120), descriptorsOf(kColumns)));
    auto rows = rowsFromHex(runPython(folder, kReadCsv, "'" + out + "' comma"));
    ASSERT_EQ(rows.size(), 120u);
    std::vector<std::string> picked = names(rows);
    // A set drops duplicates, so 120 names among 120 rows means no record was drawn twice.
    EXPECT_EQ(std::set<std::string>(picked.begin(), picked.end()).size(), 120u) << "no record twice";
    if (run == 0) first = rows;
    if (run == 1) {
      // Whole row lists are compared, so the order of the records must repeat as well as the
      // choice.
      EXPECT_EQ(rows, first) << "the same seed, the same records";
    }
    if (run == 2) {
      EXPECT_NE(rows, first) << "another seed, another choice";
    }
  }
  // The seed is set through the class and not through one run, so it is cleared to keep later
  // tests from inheriting it.
  RandomRecordOrder::ClearSeed();
}

TEST(RandomOrder, EveryIndexOnceAndEachFirstPlaceAboutEquallyOften) {
  RandomRecordOrder::SetSeed(5);
  // Buckets of 1000 indexes: index 39,999 falls in bucket 39. The extra bucket 40 stays at zero.
  std::vector<int> firsts(40000 / 1000 + 1, 0);
  RandomRecordOrder order;
  // A list over the 15-bit rand's reach: the shuffle still reaches its last records.
  order.Build(40000);
  std::vector<int32_t> all;
  while (!order.AtEnd()) all.push_back(order.Next());
  std::vector<int32_t> sorted = all;
  std::sort(sorted.begin(), sorted.end());
  // After sorting, position i must hold i. A repeated or skipped index would shift the values and
  // fail at the first place that differs.
  for (int32_t i = 0; i < 40000; ++i) ASSERT_EQ(sorted[size_t(i)], i);
  for (size_t i = 0; i < 1000; ++i) firsts[size_t(all[i] / 1000)]++;
  // Among the first 1000 draws, an even shuffle puts about 1000 * 1000 / 40000 = 25 in the bucket
  // for 39,000 to 39,999. The bound of 5 leaves wide room for chance but still catches a shuffle
  // that seldom reaches the end.
  EXPECT_GT(firsts[39], 5) << "records past 32,768 are drawn as often as others";
  RandomRecordOrder::ClearSeed();
}

TEST_F(ExportRun, WalkSequenceOrderSortsByZipRouteWalkAndIndex) {
  list.Close();
  // ZIP "501" sorts as 00501; the two equal keys keep their record order.
  makeTable(listPath, kColumns,
            {{"R0", "12345", "C002", "5", "1"},
             {"R1", "501", "C001", "9", "1"},
             {"R2", "12345-6789", "C001", "12", "1"},
             {"R3", "12345", "C001", "3", "1"},
             {"R4", "12345", "C001", "3", "1"}});
  ASSERT_TRUE(list.Open(listPath.c_str()));
  FieldList fields;
  // The offsets 12, 22 and 26 are the running totals of the column widths: ZIP follows the 12 of
  // NAME, CRRT the 10 of ZIP, and WALK the 4 of CRRT. A change to kColumns has to be carried over
  // here.
  fields.AddField(7, "ZIP", 1, 10, 12, 10);
  fields.AddField(8, "CRRT", 1, 4, 22, 4);
  fields.AddField(54, "WALK SEQ", 1, 4, 26, 4);
  list.SetFieldList(&fields);
  ASSERT_TRUE(list.IsFieldMapped(7) && list.IsFieldMapped(8) && list.IsFieldMapped(54));
  std::string out = folder.file("WALK.CSV");
  ASSERT_TRUE(runExport(list, optionsFor(out, kExportComma, kSelectWalkSequence), descriptorsOf(kColumns)));
  auto rows = rowsFromHex(runPython(folder, kReadCsv, "'" + out + "' comma"));
  // R1 leads with 00501. The rest share 12345, since the part after the hyphen does not count.
  // Route C001 precedes C002, which puts R0 last, and within C001 walk "   3" sorts before "  12"
  // because a space precedes a digit. R3 and R4 tie and fall back on their index.
  EXPECT_EQ(names(rows), (std::vector<std::string>{"R1", "R3", "R4", "R2", "R0"}));
}

// A key has 5 characters of ZIP, 4 of route, 4 of walk and 20 of index, 33 in all. Spaces inside a
// value are dropped (" 1 2 3 " gives 00123, "R 0 0 1" gives R001), and a walk that is too long
// keeps its first four characters, so "12345" gives 1234. An empty ZIP becomes zeros, while an
// empty route or walk becomes spaces.
TEST(WalkSequenceKey, ZipZeroFilledRouteAndWalkRightAligned) {
  struct Case {
    const char* zip;
    const char* route;
    const char* walk;
    int32_t index;
    const char* key;
  } cases[] = {
      {"501", "C1", "7", 3, "00501  C1   700000000000000000003"},
      {"12345-6789", "C001", "0012", 0, "12345C001001200000000000000000000"},
      {" 1 2 3 ", "", "", 12, "00123        00000000000000000012"},
      {"", "R 0 0 1", "12345", 7, "00000R0011234" "00000000000000000007"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExportImportRun::WalkSequenceKey(c.zip, c.route, c.walk, c.index), c.key);
}

TEST(WalkSequenceSort, AFolderNameCannotAddOptions) {
  // The range 0-32 covers the 33 characters of a walk-sequence key, so key and command have to
  // change together. The character order puts the space before the digits, which right-aligned
  // routes and walks need.
  EXPECT_EQ(ExportImportRun::SortCommand("/lists/mail/LIST.DBF"),
            "-m 500 -q -w /lists/mail -k ' ' '0'-'9' 'A'-'Z' 'a'-'z' -r -c 0-32");
  std::string command = ExportImportRun::SortCommand("/lists/x -m 1 -k/LIST.DBF");
  // The command's own -m stands at position 0 with no space before it, so a match for " -m 1"
  // could only come from the folder name.
  EXPECT_EQ(command.find(" -m 1"), std::string::npos) << command;
  EXPECT_EQ(command.find("-m 500 -q -w "), 0u) << command;
}

// Character fields are cut to 254 and lose their decimals; dates, logicals and memos get 8, 1 and
// 10. Numbers are cut to a length of 19, and their decimals to 15 and to two less than the length,
// never below zero: 25.18 gives 19.15, 5.4 gives 5.3, and both 2.2 and 1.1 end with no decimals.
TEST(ExportDescriptors, SizesAsTheOutputFormatsHoldThem) {
  struct Case {
    char type;
    int32_t length, decimals;
    int32_t outLength, outDecimals;
  } cases[] = {
      {'C', 300, 0, 254, 0}, {'C', 20, 3, 20, 0}, {'D', 10, 0, 8, 0},   {'N', 25, 18, 19, 15}, {'N', 5, 4, 5, 3},
      {'F', 2, 2, 2, 0},     {'N', 1, 1, 1, 0},   {'L', 4, 0, 1, 0},    {'M', 4, 0, 10, 0},
  };
  for (const Case& c : cases) {
    FieldDescriptor in{};
    std::strcpy(in.name, "ABCDEFGHIJK");
    in.type = c.type;
    in.length = c.length;
    in.decimals = c.decimals;
    FieldDescriptor out = ExportImportRun::ExportDescriptor(in);
    EXPECT_EQ(out.length, c.outLength) << c.type << c.length;
    EXPECT_EQ(out.decimals, c.outDecimals) << c.type << c.length << "." << c.decimals;
    // Eleven characters, the longest name that descriptorsOf copies, must come through whole.
    EXPECT_STREQ(out.name, "ABCDEFGHIJK");
  }
}

TEST(ExportNames, SuffixesAndExtensions) {
  // The last two digits decide before the last one does: 111, 112 and 213 take "th", while 101 and
  // 122 follow their final digit. Zero and negative numbers get no suffix.
  const std::pair<long, const char*> suffixes[] = {
      {0, ""},           {1, "st record"},   {2, "nd record"},   {3, "rd record"},   {4, "th record"},
      {11, "th record"}, {12, "th record"},  {13, "th record"},  {21, "st record"},  {101, "st record"},
      {111, "th record"}, {112, "th record"}, {213, "th record"}, {122, "nd record"}, {-3, ""}};
  for (const auto& s : suffixes) EXPECT_STREQ(OrdinalSuffix(s.first), s.second) << s.first;
  // Case does not matter, and only the last part of the path counts: the dot in "/a.dbf/out"
  // belongs to a folder, so the answer is -1, as it is for an unknown extension.
  const std::pair<const char*, int16_t> types[] = {{"/a/OUT.DBF", 0}, {"/a/out.csv", 1}, {"b.Tab", 2},
                                                   {"c.txt", 3},      {"/a.dbf/out", -1}, {"d.xls", -1}};
  for (const auto& t : types) EXPECT_EQ(ExportTypeOfExtension(t.first), t.second) << t.first;
}

TEST_F(ExportRun, ACancelOrAFailureLeavesTheOlderFileAndNoTemporary) {
  std::string out = folder.file("OLD.CSV");
  folder.write("OLD.CSV", "older contents\r\n");
  // Four of the ten records are processed before the cancel, so there is unfinished output to
  // throw away.
  EXPECT_TRUE(runExport(list, optionsFor(out, kExportComma, kSelectAll), descriptorsOf(kColumns), 4));
  EXPECT_EQ(ListTestFolder::read(out), "older contents\r\n");
  EXPECT_FALSE(fileExists(ExportImportRun::TemporaryPathFor(out.c_str())));
  // Run to its end, the export replaces it.
  ASSERT_TRUE(runExport(list, optionsFor(out, kExportComma, kSelectAll), descriptorsOf(kColumns)));
  EXPECT_EQ(rowsFromHex(runPython(folder, kReadCsv, "'" + out + "' comma")).size(), 10u);
}

// Whatever is already at the temporary's names (a link to another file, a file a killed run
// left) is neither written through, nor moved to the target, nor removed.
TEST_F(ExportRun, FilesAndLinksAtTheTemporarysNamesAreKept) {
  struct Case {
    const char* target;
    int16_t type;
    const char* occupied;  // the name beside the temporary's first name that is taken
  } cases[] = {{"OUT.CSV", kExportComma, ".CSV"}, {"OUT.CSV", kExportComma, ".DBT"}, {"OUT.DBF", kExportDbase, ".DBF"},
               {"OUT.DBF", kExportDbase, ".DBT"}};
  for (const Case& c : cases) {
    std::string out = folder.file(c.target);
    std::string first = ExportImportRun::TemporaryPathFor(out.c_str());
    // Swaps the four-character extension of the temporary's first name. The cases with .DBT occupy
    // the memo file's name even though these exports have no memo field.
    std::string occupied = first.substr(0, first.size() - 4) + c.occupied;
    std::string victim = folder.write("VICTIM.TXT", "the user's own file\n");
    // The occupied name is a link to a file with known contents, so a write through the link would
    // show up in VICTIM.TXT.
    ASSERT_EQ(0, ::symlink(victim.c_str(), occupied.c_str())) << occupied;
    // The run must still succeed, which it can do only under another temporary name. OUT.CSV and
    // OUT.DBF remain from one case to the next, so the second case of each replaces an existing
    // target.
    ASSERT_TRUE(runExport(list, optionsFor(out, c.type, kSelectEveryNth, 5), descriptorsOf(kColumns)))
        << c.target << " " << c.occupied;
    EXPECT_EQ(ListTestFolder::read(victim), "the user's own file\n") << c.target << " " << c.occupied;
    struct stat link;
    // lstat looks at the link itself; stat would answer for VICTIM.TXT.
    EXPECT_EQ(0, ::lstat(occupied.c_str(), &link)) << "the link stays: " << occupied;
    EXPECT_FALSE(fileExists(folder.file("OUT.DBT"))) << c.target << " " << c.occupied;
    auto rows = rowsFromHex(runPython(folder, c.type == kExportDbase ? kReadDbf : kReadCsv, "'" + out + "' comma"));
    EXPECT_EQ(names(rows), (std::vector<std::string>{"NAME0005", "NAME0010"})) << c.target << " " << c.occupied;
    ::unlink(occupied.c_str());
  }
}

TEST_F(ExportRun, TheListItsSettingsAndItsMemoAreRefusedAsTargets) {
  folder.write("LIST.DBT", "memo");
  // The lower-case name is refused too, so the comparison cannot depend on the exact spelling. The
  // memo file was created above to stand beside the list.
  for (const char* name : {"LIST.DBF", "list.dbf", "LIST.DBT"}) {
    ExportImportRun run;
    std::vector<FieldDescriptor> fields = descriptorsOf(kColumns);
    std::string before = ListTestFolder::read(folder.file("LIST.DBF"));
    EXPECT_FALSE(run.SetupSelectiveExport(list, optionsFor(folder.file(name), kExportDbase, kSelectAll), fields.data(),
                                          int32_t(kColumns.size())))
        << name;
    EXPECT_NE(run.GetFailure().find("cannot be export files"), std::string::npos) << name;
    // Setup alone has to refuse, and it must do so before it opens or shortens the target, which
    // here is the list itself.
    EXPECT_EQ(ListTestFolder::read(folder.file("LIST.DBF")), before);
  }
}

TEST_F(ExportRun, AllFilesTakesTheFormatFromTheExtensionAndRefusesOthers) {
  std::string out = folder.file("ANY.TAB");
  ASSERT_TRUE(runExport(list, optionsFor(out, kExportAllFiles, kSelectEveryNth, 10), descriptorsOf(kColumns)));
  // Record 10 is the one pick for n = 10. The number is quoted like the texts, and the line ends
  // in CR LF.
  EXPECT_EQ(ListTestFolder::read(out), "\"NAME0010\"\t\"12345\"\t\"C001\"\t\"990\"\t\"10.50\"\r\n");
  ExportImportRun run;
  std::vector<FieldDescriptor> fields = descriptorsOf(kColumns);
  EXPECT_FALSE(run.SetupSelectiveExport(list, optionsFor(folder.file("ANY.XLS"), kExportAllFiles, kSelectAll),
                                        fields.data(), int32_t(kColumns.size())));
  EXPECT_FALSE(fileExists(folder.file("ANY.XLS")));
}

// A dBase list with a memo field: the dBase output carries the memo texts, the delimited one
// the text itself.
TEST(ExportMemo, MemoTextsReachDbaseAndDelimitedOutputs) {
  ListTestFolder folder;
  std::string path = folder.file("MEMO.DBF");
  std::vector<ListColumn> columns = {{"NAME", 'C', 8, 0}, {"NOTES", 'M', 10, 0}};
  {
    std::vector<FieldDescriptor> fields = descriptorsOf(columns);
    FileObject table;
    // The count is 2 although fields holds three elements; the blank one at the end is not a
    // column.
    ASSERT_TRUE(table.Create(path.c_str(), fields.data(), 2, 1));
    const char* notes[] = {"first note", "", "a longer note, with a comma"};
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(table.AppendBlankRecord());
      ASSERT_TRUE(table.PutField(0, ("N" + std::to_string(i)).c_str()));
      // An empty note is skipped, so that record's memo field stays as AppendBlankRecord left it.
      if (*notes[i]) {
        // The cast is unchecked and holds only because this table was created in the dBase format.
        ASSERT_TRUE(static_cast<xBaseObject*>(table.GetFormat())->PutMemoText(1, notes[i]));
      }
    }
    ASSERT_TRUE(table.Close());
  }
  FileObject list;
  ASSERT_TRUE(list.Open(path.c_str()));
  std::string dbf = folder.file("COPY.DBF"), csv = folder.file("COPY.CSV");
  ASSERT_TRUE(runExport(list, optionsFor(dbf, kExportDbase, kSelectAll), descriptorsOf(columns)));
  ASSERT_TRUE(runExport(list, optionsFor(csv, kExportComma, kSelectAll), descriptorsOf(columns)));
  EXPECT_TRUE(fileExists(folder.file("COPY.DBT")));
  // Read after the csv export, which shares the base name COPY, so this also shows that the second
  // run left the first one's table and memo file alone.
  auto rows = rowsFromHex(runPython(folder, kReadDbf, "'" + dbf + "' dbf"));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"N0", "first note"}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{"N2", "a longer note, with a comma"}));
  auto lines = rowsFromHex(runPython(folder, kReadCsv, "'" + csv + "' comma"));
  ASSERT_EQ(lines.size(), 3u);
  // The comma inside the memo must not split the field, so the line still has two values.
  EXPECT_EQ(lines[2], (std::vector<std::string>{"N2", "a longer note, with a comma"}));
}

}  // namespace

namespace {

// A table with a character and a memo field, the memos put through the table library.
void makeMemoTable(const std::string& path, const char* nameField, const char* memoField,
                   const std::vector<std::pair<std::string, std::string>>& rows) {
  std::vector<ListColumn> columns = {{nameField, 'C', 8, 0}, {memoField, 'M', 10, 0}};
  std::vector<FieldDescriptor> fields = descriptorsOf(columns);
  FileObject table;
  // ASSERT_TRUE returns from this helper alone. The calling test goes on with the failure
  // recorded.
  ASSERT_TRUE(table.Create(path.c_str(), fields.data(), 2, 1));
  for (const auto& row : rows) {
    ASSERT_TRUE(table.AppendBlankRecord());
    ASSERT_TRUE(table.PutField(0, row.first.c_str()));
    if (!row.second.empty()) {
      ASSERT_TRUE(static_cast<xBaseObject*>(table.GetFormat())->PutMemoText(1, row.second));
    }
  }
  ASSERT_TRUE(table.Close());
}

TEST(ImportRun, ByFieldNameInOtherCaseWithMemoTexts) {
  ListTestFolder folder;
  std::string listPath = folder.file("LIST.DBF"), sourcePath = folder.file("SRC.DBF");
  makeMemoTable(listPath, "NAME", "NOTES", {{"OLD", "kept memo"}});
  makeMemoTable(sourcePath, "name", "Notes", {{"NEW1", "imported memo"}, {"NEW2", ""}});
  FileObject list;
  ASSERT_TRUE(list.Open(listPath.c_str()));
  ExportImportRun run;
  ASSERT_TRUE(run.SetupImport(list, sourcePath.c_str()));
  EXPECT_EQ(run.GetImportKind(), ExportImportRun::kImportByName);
  // Both columns match although the source spells them "name" and "Notes".
  EXPECT_EQ(run.GetMatched(), 2);
  run.Begin();
  while (run.ProcessRecord()) {
  }
  ASSERT_TRUE(run.Finish(false));
  EXPECT_TRUE(list.IsFileOpen()) << "the list is open again";
  // Closed first so that the other process reads a finished file.
  list.Close();
  auto rows = rowsFromHex(runPython(folder, kReadDbf, "'" + listPath + "'"));
  ASSERT_EQ(rows.size(), 3u);
  // The imported records follow the old one, whose memo must survive the additions to the memo
  // file.
  EXPECT_EQ(rows[0], (std::vector<std::string>{"OLD", "kept memo"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"NEW1", "imported memo"}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{"NEW2", ""}));
}

// A file-size limit, as a full disk does: the export stops with a message, its temporary goes
// and the older file at the target stays. Run in a child process, whose limit ends with it.
TEST(ExportFailure, AFailedWriteEndsTheRunAndLeavesTheOlderFile) {
  ListTestFolder folder;
  std::string listPath = folder.file("LIST.DBF"), out = folder.file("OUT.CSV");
  makeTable(listPath, kColumns, numberedRows(3000));
  folder.write("OUT.CSV", "older\r\n");
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // By default this signal would end the child at the limit. Ignored, it lets the write fail
    // with an error that the export has to handle.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // 3000 lines of at least 30 bytes make over 90,000 bytes, so the limit is reached well before
    // the last record. Only the soft limit changes; the hard one keeps the value just read.
    limit.rlim_cur = 40000;  // past the first batch of lines, before the end
    setrlimit(RLIMIT_FSIZE, &limit);
    FileObject list;
    // The child reports through its exit code: 10 for the open, 11 for the setup, 12 for an export
    // that wrongly succeeded, 13 for a missing message or a failure noticed too late, and 0 for
    // the expected failure. _exit skips destructors and exit handlers, so the child does not clean
    // up the folder that the parent still needs.
    if (!list.Open(listPath.c_str())) _exit(10);
    ExportImportRun run;
    std::vector<FieldDescriptor> fields = descriptorsOf(kColumns);
    if (!run.SetupSelectiveExport(list, optionsFor(out, kExportComma, kSelectAll), fields.data(),
                                  int32_t(kColumns.size())))
      _exit(11);
    run.Begin();
    int32_t steps = 0;
    while (run.ProcessRecord()) ++steps;
    bool finished = run.Finish(false);
    _exit(finished ? 12 : run.GetFailure().find("could not be written") != std::string::npos && steps < 3000 ? 0 : 13);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Rules out a child ended by a signal, for which the exit status below would mean nothing.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ListTestFolder::read(out), "older\r\n");
  // The child's temporary is named after its own process: none may be left in the folder.
  std::string listing;
  if (FILE* pipe = popen(("ls '" + folder.file("") + "'").c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) listing += buffer;
    pclose(pipe);
  }
  EXPECT_EQ(listing.find("OUT~"), std::string::npos) << listing;
}

}  // namespace

namespace {

// Exports every record of a memo table to "COPY.DBF" beside it.
bool exportMemoTable(const std::string& listPath, const std::string& target) {
  FileObject list;
  if (!list.Open(listPath.c_str())) return false;
  std::vector<ListColumn> columns = {{"NAME", 'C', 8, 0}, {"NOTES", 'M', 10, 0}};
  return runExport(list, optionsFor(target, kExportDbase, kSelectAll), descriptorsOf(columns));
}

}  // namespace

// An export over an older table, killed before each rename of its swap and before its journal
// goes: the next open finds the new table with its own memo texts, never the older table with
// the new memo file; nothing of the run stays beside it.
TEST(ExportSwap, AKillAtAnyStepLeavesTheTargetWithItsOwnMemosAtTheNextOpen) {
  // The long notes of 600 and 900 characters exceed one 512-byte dBase memo block, and the two
  // tables differ in record count and texts. An old table paired with the new memo file would
  // therefore give a different dump.
  const std::vector<std::pair<std::string, std::string>> older = {{"Old0", "older note " + std::string(600, 'o')},
                                                                   {"Old1", "older note"}};
  const std::vector<std::pair<std::string, std::string>> newer = {
      {"New0", "new note"}, {"New1", ""}, {"New2", "new note " + std::string(900, 'n')}};
  std::string newDump;
  {
    // An export that is not interrupted, in a folder of its own, supplies the dump that the
    // recovered tables are compared with.
    ListTestFolder reference;
    makeMemoTable(reference.file("NEW.DBF"), "NAME", "NOTES", newer);
    ASSERT_TRUE(exportMemoTable(reference.file("NEW.DBF"), reference.file("COPY.DBF")));
    newDump = swapkill::TableDump(reference.file("COPY.DBF"));
    // Makes sure the dump contains the complete memo text; otherwise equal dumps would prove
    // nothing about the memos.
    ASSERT_NE(newDump.find("'new note " + std::string(900, 'n') + "'"), std::string::npos) << newDump;
  }
  ListTestFolder folder;
  const std::string target = folder.file("COPY.DBF");
  // The functions set up the folder, run the export that gets killed, and check the report of the
  // next open. The setup starts from an empty folder because the previous kill left files behind,
  // and the export's result is ignored because a killed run has none.
  const size_t steps = swapkill::SweepKills({
      [&] {
        swapkill::RemoveFilesIn(folder.file(""));
        makeMemoTable(folder.file("OLD.DBF"), "NAME", "NOTES", older);
        makeMemoTable(folder.file("NEW.DBF"), "NAME", "NOTES", newer);
        EXPECT_TRUE(exportMemoTable(folder.file("OLD.DBF"), target));
      },
      [&] { exportMemoTable(folder.file("NEW.DBF"), target); },
      target,
      [&](const std::string& report) {
        // Recovery goes forward: even a kill before the first rename must end with the new table,
        // not with the older one.
        EXPECT_TRUE(swapkill::SaysCompleted(report)) << report;
        EXPECT_NE(report.find("The export of \"" + target + "\""), std::string::npos) << report;
        EXPECT_EQ(swapkill::TableDump(target), newDump);
        // grep answers 0 when it finds a name containing "~" or "SWJ", so a non-zero result means
        // that no such file is left.
        EXPECT_NE(std::system(("ls '" + folder.file("") + "' | grep -q -e '~' -e SWJ").c_str()), 0)
            << "nothing of the run stays";
      }});
  // Two renames move the older table and its memo file aside, two bring in the new pair, and the
  // journal's removal is the fifth step. A format with more files or another order of swapping
  // changes this count.
  EXPECT_EQ(steps, 5u) << "the older pair aside, the new pair in, the journal's end";
  EXPECT_EQ(swapkill::TableDump(target), newDump);
}
