// Writing through AdoExcelObj: values put into an .xlsx read back in openpyxl with every other
// cell, sheet, style and package part unchanged; a deleted row moves the later rows up; a
// workbook changed by another program is not overwritten; a killed write's temporary file goes
// at the next write; .xls workbooks refuse every write.
#include <dirent.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include <gtest/gtest.h>

#include "AdoExcelObj.h"
#include "AdoTestSupport.h"

namespace {

// Changes copies of workbooks through AdoExcelObj, then checks the files from outside, by
// openpyxl, by zipfile or byte for byte. Edits follow one path: Open, OpenTable, a move to the
// row, PutField or DeleteRecord, then Close. PutField takes a value for the current row; moving on
// or closing stores it, and a failure to write the file shows in the result of Close. Two tests
// run the writer in a forked child, so that a file size limit can cut the write short without
// touching the test process.
class AdoExcelWrite : public ::testing::Test {
 protected:
  void SetUp() override { adotest::pointOdbcAtSandbox(); }
};

// Every part of both packages, byte for byte, except the named one.
std::string comparePartsProgram(const std::string& before, const std::string& after, const std::string& changedPart) {
  // Equal compressed sizes as well as equal contents show that untouched parts were not packed
  // differently. A failed assert ends the program before it prints "same". The paths stand inside
  // single-quoted Python strings, so they must hold no quote or backslash.
  return "import zipfile\n"
         "a = zipfile.ZipFile('" + before + "'); b = zipfile.ZipFile('" + after + "')\n"
         "assert a.namelist() == b.namelist(), (a.namelist(), b.namelist())\n"
         "for name in a.namelist():\n"
         "    if name != '" + changedPart + "':\n"
         "        assert a.read(name) == b.read(name), name\n"
         "        assert a.getinfo(name).compress_size == b.getinfo(name).compress_size, name\n"
         "print('same')\n";
}

TEST_F(AdoExcelWrite, PutValuesReadBackInOpenpyxlAndNothingElseChanges) {
  std::string original = adotest::workbook("lists.xlsx");
  // Work on a copy, because the original is compared with the result below and other tests read it
  // too.
  std::string path = adotest::copyOf("lists.xlsx", "write.xlsx");
  {
    AdoExcelObj list;
    ASSERT_TRUE(list.Open(path.c_str()));
    ASSERT_TRUE(list.OpenTable("Customers$"));
    list.BuildFieldMap();
    // Record 1 is sheet row 3: the header takes row 1 and records count from 0. The puts below
    // therefore land in A3, B3, F3 and D3.
    ASSERT_TRUE(list.ReadRecord(1));
    EXPECT_TRUE(list.PutField(0, "Changed \xC5sa"));  // Windows-1252 text
    EXPECT_TRUE(list.PutField(1, " 42 "));            // numbers are trimmed
    // The refused put must leave C3 at 1234.75, which the Python check confirms.
    EXPECT_FALSE(list.PutField(2, "12a"));            // and must be numbers
    EXPECT_TRUE(list.PutField(5, "new note"));        // a cell that was not there
    EXPECT_TRUE(list.PutField(3, "03/04/2021"));
    ASSERT_TRUE(list.ReadRecord(4));                  // moving on stores the row
    // Record 4 is sheet row 6, so this changes E6 from false to true. No move follows it, so Close
    // has to store the row.
    EXPECT_TRUE(list.PutField(4, "T"));
    EXPECT_TRUE(list.Close());
  }
  // The Python list counts the header as 0, so rows[2] is record 1. D3 keeps its date-and-time
  // format although the new value has no time, because a put replaces the value and not the style.
  std::string output = adotest::runPython(
      "import openpyxl, datetime\n"
      "s = openpyxl.load_workbook('" + path + "')['Customers']\n"
      "rows = [list(r) for r in s.iter_rows(values_only=True)]\n"
      "assert rows[2] == ['Changed \\u00c5sa', 42, 1234.75, datetime.datetime(2021, 3, 4), False, 'new note'], rows[2]\n"
      "assert rows[5] == ['Eva Falk', 501, -3.25, datetime.datetime(2020, 2, 29), True, 'last'], rows[5]\n"
      "assert rows[1][0] == 'Anna Berg' and s['A2'].font.b, 'the styled cell keeps its style'\n"
      "assert s['D3'].number_format == 'yyyy-mm-dd h:mm:ss', s['D3'].number_format\n"
      "before = openpyxl.load_workbook('" + original + "'); after = openpyxl.load_workbook('" + path + "')\n"
      "changed = {('Customers', c) for c in ('A3', 'B3', 'F3', 'D3', 'E6')}\n"
      "assert before.sheetnames == after.sheetnames\n"
      "for name in before.sheetnames:\n"
      "    b, a = before[name], after[name]\n"
      "    assert (b.max_row, b.max_column) == (a.max_row, a.max_column), name\n"
      "    for row in b.iter_rows():\n"
      "        for cell in row:\n"
      "            other = a[cell.coordinate]\n"
      "            look = lambda c: (c.font.b, c.font.i, c.font.name, c.font.sz, c.number_format, c.fill.patternType)\n"
      "            assert look(cell) == look(other), (name, cell.coordinate)\n"
      "            if (name, cell.coordinate) not in changed:\n"
      "                assert cell.value == other.value, (name, cell.coordinate, cell.value, other.value)\n"
      "print('ok')\n");
  EXPECT_EQ(output, "ok\n");
  // Only the sheet part may differ and no part may be added, so new texts such as "new note" have
  // to be stored in the sheet itself and not among the shared strings.
  EXPECT_EQ(adotest::runPython(comparePartsProgram(original, path, "xl/worksheets/sheet1.xml")), "same\n");
}

TEST_F(AdoExcelWrite, AValueInARowTheSheetDoesNotHoldMakesTheRow) {
  std::string path = adotest::copyOf("gap.xlsx", "gap_write.xlsx");
  {
    AdoExcelObj list;
    ASSERT_TRUE(list.Open(path.c_str()));
    ASSERT_TRUE(list.OpenTable("Customers$"));
    list.BuildFieldMap();
    // The row missing from the sheet still counts, so record 3 is the gap at sheet row 5.
    EXPECT_EQ(list.GetRecordCount(), 5);
    ASSERT_TRUE(list.ReadRecord(3));
    EXPECT_TRUE(list.PutField(0, "Gap filled"));
    EXPECT_TRUE(list.PutField(1, "7"));
    EXPECT_TRUE(list.Close());
  }
  // Reading from sheet row 4 shows the new row standing between its neighbours, with neither of
  // them moved or overwritten.
  EXPECT_EQ(adotest::runPython("import openpyxl\n"
                               "s = openpyxl.load_workbook('" + path + "')['Customers']\n"
                               "print([r[:2] for r in s.iter_rows(min_row=4, values_only=True)])\n"),
            "[('Carl Dahl', 98101), ('Gap filled', 7), ('Eva Falk', 501)]\n");
}

TEST_F(AdoExcelWrite, ADeletedRowTakesTheLaterRowsUp) {
  std::string path = adotest::copyOf("lists.xlsx", "delete.xlsx");
  {
    AdoExcelObj list;
    ASSERT_TRUE(list.Open(path.c_str()));
    ASSERT_TRUE(list.OpenTable("Customers$"));
    list.BuildFieldMap();
    ASSERT_TRUE(list.ReadRecord(1));
    EXPECT_TRUE(list.DeleteRecord());
    EXPECT_EQ(list.GetRecordCount(), 4);
    // The index stays at 1 while the count drops from 5 to 4.
    EXPECT_EQ(list.GetCurrentIndex(), 1);
    char name[256];
    ASSERT_TRUE(list.GetField(0, name));
    EXPECT_STREQ(name, "Carl Dahl");  // the next row now stands at the index
    // What was record 4 is now record 3, so this put must reach the moved row at sheet row 5 and
    // not its old place at row 6.
    ASSERT_TRUE(list.ReadRecord(3));
    EXPECT_TRUE(list.PutField(0, "Eva Falk-Berg"));
    EXPECT_FALSE(list.IsRecordDeleted());
    EXPECT_TRUE(list.Close());
  }
  std::string output = adotest::runPython(
      "import openpyxl\n"
      "s = openpyxl.load_workbook('" + path + "')['Customers']\n"
      "print([r[0] for r in s.iter_rows(values_only=True)])\n"
      "print(s['B5'].value, s['C5'].value, s.max_row)\n");
  // 501 and -3.25 came up with their row, and a last row of 5 shows that no copy stayed behind at
  // row 6. The None is the blank record, which moves like the others.
  EXPECT_EQ(output, "['Name', 'Anna Berg', 'Carl Dahl', None, 'Eva Falk-Berg']\n501 -3.25 5\n");
}

TEST_F(AdoExcelWrite, AWorkbookChangedOnDiskIsNotOverwritten) {
  std::string path = adotest::copyOf("lists.xlsx", "changed.xlsx");
  AdoExcelObj list;
  ASSERT_TRUE(list.Open(path.c_str()));
  ASSERT_TRUE(list.OpenTable("Customers$"));
  list.BuildFieldMap();
  // No move is needed first: the current row is 0 once the table is open.
  EXPECT_TRUE(list.PutField(0, "Mine"));
  std::string theirs = adotest::readFile(adotest::workbook("patched.xlsx"));
  // Replaces the file while the put is still waiting to be written, so Close meets contents other
  // than those it opened.
  adotest::writeFile(path, theirs);
  EXPECT_FALSE(list.Close());
  EXPECT_TRUE(list.HasError());
  EXPECT_NE(std::string(list.GetErrorText()).find("changed by another program"), std::string::npos) << list.GetErrorText();
  EXPECT_EQ(adotest::readFile(path), theirs);
}

TEST_F(AdoExcelWrite, AWriteCutShortByAFileSizeLimitLeavesTheWorkbookAsItWas) {
  std::string path = adotest::copyOf("lists.xlsx", "limited.xlsx");
  std::string before = adotest::readFile(path);
  // The limit is set in a child because it holds for a whole process, and a lowered hard limit
  // cannot be raised again without privileges.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // With the signal ignored, a write past the limit fails with an error instead of ending the
    // process, so Close gets the chance to report it.
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {2048, 2048};
    setrlimit(RLIMIT_FSIZE, &limit);
    AdoExcelObj list;
    // Opening and putting must succeed under the limit, so that the failure can only come from
    // Close.
    bool ok = list.Open(path.c_str()) && list.OpenTable("Customers$") && list.PutField(0, "Cut short");
    bool closed = list.Close();
    // Checks made in the child would not reach the parent's results, so the verdict travels as the
    // exit code. _exit skips the exit handlers and stream buffers copied from the parent.
    _exit(ok && !closed && list.HasError() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "Close must answer false";
  EXPECT_EQ(adotest::readFile(path), before);
}

// A write killed while it writes its temporary file leaves it beside the workbook; the next
// write of the workbook removes it.
TEST_F(AdoExcelWrite, TheTemporaryFileOfAKilledWriteGoesAtTheNextWrite) {
  std::string path = adotest::copyOf("lists.xlsx", "killed.xlsx");
  const std::string folder = path.substr(0, path.rfind('/'));
  // Lists the files beside the workbook whose names begin with its temporary prefix. Each name is
  // followed by a space, so an empty result means that none was found.
  auto temporaries = [&] {
    std::string names;
    if (DIR* dir = opendir(folder.c_str())) {
      while (dirent* entry = readdir(dir))
        if (std::string(entry->d_name).rfind("killed.xlsx.tmp.", 0) == 0) names += std::string(entry->d_name) + " ";
      closedir(dir);
    }
    return names;
  };
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_DFL);  // the system ends the writer at the write past the limit
    struct rlimit limit = {2048, 2048};
    setrlimit(RLIMIT_FSIZE, &limit);
    AdoExcelObj list;
    if (list.Open(path.c_str()) && list.OpenTable("Customers$") && list.PutField(0, "Killed")) list.Close();
    // Reached only when the limit did not end the child; the signal check below then fails.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
  // Proves that a file was left behind; without it the last check would pass even if nothing had
  // needed removing.
  ASSERT_NE(temporaries(), "");
  {
    // The parent has no limit, so this write runs to its end.
    AdoExcelObj list;
    ASSERT_TRUE(list.Open(path.c_str()));
    ASSERT_TRUE(list.OpenTable("Customers$"));
    EXPECT_TRUE(list.PutField(0, "Written"));
    EXPECT_TRUE(list.Close());
  }
  EXPECT_EQ(temporaries(), "");
}

TEST_F(AdoExcelWrite, AnUnchangedWorkbookKeepsItsBytes) {
  std::string path = adotest::copyOf("lists.xlsx", "unchanged.xlsx");
  std::string before = adotest::readFile(path);
  {
    AdoExcelObj list;
    ASSERT_TRUE(list.Open(path.c_str()));
    ASSERT_TRUE(list.OpenTable("Customers$"));
    // Opening and moving without a put must not write: even a package with equal contents could
    // differ in its bytes once packed again.
    ASSERT_TRUE(list.ReadRecord(3));
    EXPECT_TRUE(list.Close());
  }
  EXPECT_EQ(adotest::readFile(path), before);
}

TEST_F(AdoExcelWrite, AnXlsWorkbookReadsTheSameValuesAndRefusesWrites) {
  std::string path = adotest::copyOf("lists.xls", "read.xls");
  std::string before = adotest::readFile(path);
  // python3-xlrd reads what the fixture holds: the same values the list shows below.
  EXPECT_EQ(adotest::runPython("import xlrd\ns = xlrd.open_workbook('" + path + "').sheet_by_index(0)\n"
                               "print(s.nrows, s.row_values(1)[:3])\n"),
            "6 ['Anna Berg', 12345.0, 2.5]\n");
  {
    AdoExcelObj list;
    ASSERT_TRUE(list.Open(path.c_str())) << list.GetErrorText();
    EXPECT_EQ(list.GetFileSubtype(), 22);
    EXPECT_TRUE(list.IsReadOnly());
    // The calls advance a shared walk, so their order matters; a braced list evaluates its items
    // from left to right.
    std::vector<std::string> tables = {list.GetTableName(true), list.GetTableName(false), list.GetTableName(false)};
    EXPECT_EQ(tables, (std::vector<std::string>{"Customers$", "Empty$", ""}));
    ASSERT_TRUE(list.OpenTable("Customers$")) << list.GetErrorText();
    list.BuildFieldMap();
    EXPECT_EQ(list.GetRecordCount(), 5);
    // The fifth column is a number here and a logical in the .xlsx workbook, so its values read as
    // "1" and "0" instead of "T" and "F".
    const char letters[] = {'C', 'N', 'N', 'D', 'N', 'C'};
    for (int16_t i = 0; i < 6; ++i) EXPECT_EQ(list.GetFieldType(i), letters[i]) << i;
    const std::vector<std::vector<std::string>> rows = {
        {"Anna Berg", "12345", "2.500000", "01/25/2019", "1", "first"},
        {"Bj\xF6rn Ek", "2134", "1234.750000", "01/25/2019 13:45:00", "0", ""},
        {"Carl Dahl", "98101", "0", "12/31/1999", "1", "caf\xE9"},
        {"", "", "", "", "", ""},
        {"Eva Falk", "501", "-3.250000", "02/29/2020", "0", "last"},
    };
    for (size_t row = 0; row < rows.size(); ++row) {
      ASSERT_TRUE(list.ReadRecord(static_cast<int32_t>(row)));
      for (int16_t column = 0; column < 6; ++column) {
        char value[256];
        ASSERT_TRUE(list.GetField(column, value));
        EXPECT_EQ(value, rows[row][static_cast<size_t>(column)]) << row << "," << column;
      }
    }
    // The refusal comes at the put itself and not at Close, and its message names the .xlsx
    // format.
    EXPECT_FALSE(list.PutField(0, "Changed"));
    EXPECT_TRUE(list.HasError());
    EXPECT_NE(std::string(list.GetErrorText()).find("can be read but not changed here"), std::string::npos);
    EXPECT_NE(std::string(list.GetErrorText()).find(".xlsx"), std::string::npos);
    EXPECT_FALSE(list.DeleteRecord());
    EXPECT_FALSE(list.AppendBlankRecord());
    EXPECT_EQ(list.GetRecordCount(), 5);
    // The refused changes leave nothing to write, so Close succeeds and the file keeps its bytes.
    EXPECT_TRUE(list.Close());
  }
  EXPECT_EQ(adotest::readFile(path), before);
}

}  // namespace
