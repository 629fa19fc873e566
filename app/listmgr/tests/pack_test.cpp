// Packing as a user does it from the list window: what the pack screen offers per list kind,
// its refusals and the disk-space question, the run with each option on a table with memo
// texts (judged by dbfread, the backup too once renamed back), a second pack, failures forced
// at the copy's creation, at the copy and at the swap, kills before each rename and during the
// copy, a fixed-length list, and "&Cancel".
#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "FieldList.h"
#include "ListWindowTestSupport.h"
#include "ListmgrTestSupport.h"
#include "../../listfile/tests/SwapKillTestSupport.h"
#include "dBMgrPack.h"
#include "dBMgrPackProgress.h"
#include "listmgr_pack.h"
#include "xBaseObject.h"

namespace {

// Packs small lists through the real list window and then judges the files on disk, mostly with a
// reader independent of the program. The fixture makes a table with memo texts, opens it, maps its
// error column and shows the pack screen; a test sets the options, queues the answers to expected
// boxes and starts the run. Answers have to be queued before the step that raises the box, and the
// run has to be driven until idle before results are read. Later tests take other list formats,
// cancelling and killed runs through the same screen.
const char kNoCriteria[] = "No criteria to pack file.\nYou must select at least one item.";

// One record of the test table; the error text goes into ERR as it stands, blanks included.
struct Row {
  const char* name;
  const char* error;
  bool deleted;
};
// Removed by "&Deleted": Bo, Di; by "&Address Errors": Cy, Di (Ed's blanks are no error).
const Row kRows[] = {{"Al", "", false}, {"Bo", "", true},     {"Cy", "E12", false},
                     {"Di", "E3", true}, {"Ed", "   ", false}, {"Flo", "", false}};

// NAME C 10, ERR C 4, NOTES M: every record's memo reads "Notes of <name>".
void makeList(const std::string& path) {
  // Zeroed, so that whatever the loop below does not set stays zero and the names end in a null.
  FieldDescriptor fields[4] = {};
  const struct {
    const char* name;
    char type;
    int length;
  } layout[] = {{"NAME", 'C', 10}, {"ERR", 'C', 4}, {"NOTES", 'M', 10}};
  for (int i = 0; i < 3; ++i) {
    std::strcpy(fields[i].name, layout[i].name);
    fields[i].type = layout[i].type;
    fields[i].length = layout[i].length;
  }
  FileObject table;
  // A failed ASSERT leaves this helper but not the test that called it, so the caller goes on with
  // whatever file there is.
  ASSERT_TRUE(table.Create(path.c_str(), fields, 3, 1));
  // Memo texts are written through the table's format object, so the list has to be an xBase one.
  auto* xbase = dynamic_cast<xBaseObject*>(table.GetFormat());
  ASSERT_NE(xbase, nullptr);
  for (const Row& row : kRows) {
    ASSERT_TRUE(table.AppendBlankRecord());
    ASSERT_TRUE(table.PutField(0, row.name));
    // An empty error is left as the blank record has it, while Ed's three blanks are really
    // written.
    if (*row.error) {
      ASSERT_TRUE(table.PutField(1, row.error));
    }
    ASSERT_TRUE(xbase->PutMemoText(2, std::string("Notes of ") + row.name));
    // The mark is set last, once the record has its fields and its memo.
    if (row.deleted) {
      ASSERT_TRUE(table.DeleteRecord());
    }
  }
  ASSERT_TRUE(table.Close());
}

// dbfread's reading of a table: "name:memo" per record, a '*' before a deleted one.
const char kReadTable[] =
    "import sys, dbfread\n"
    "t = dbfread.DBF(sys.argv[1], load=True)\n"
    "rows = [('', r) for r in t.records] + [('*', r) for r in t.deleted]\n"
    "for mark, r in sorted(rows, key=lambda x: 'AlBoCyDiEdFlo'.index(x[1]['NAME'])):\n"
    "    print(mark + r['NAME'] + ':' + (r['NOTES'] or ''))\n";

// Stands in for the disk query and ignores the path: 50 * 1024 is 51200 bytes, which the question
// shows as 50K.
uint64_t fiftyKilobytes(const char*) { return 50 * 1024; }

// Each test starts with a fresh CUST.DBF of the six rows above; path names it, and fields is the
// mapping that openPackScreen hands to the open list.
class PackTest : public ListWindowTest {
 protected:
  void SetUp() override {
    ListWindowTest::SetUp();
    // With the signal ignored, a write beyond the file size limit fails with an error instead of
    // ending the test process.
    signal(SIGXFSZ, SIG_IGN);
    path = lists.file("CUST.DBF");
    makeList(path);
  }
  void TearDown() override {
    // The query is set on the class and not on a screen, so it would otherwise reach into the next
    // test.
    dBMgrPack::SetFreeSpaceQuery(nullptr);
    ListWindowTest::TearDown();
  }
  // Opens the list with "ADDRESS ERROR" mapped onto ERR and shows the pack screen.
  void openPackScreen(const std::string& listPath, bool mapErrors = true) {
    openList(listPath);
    if (mapErrors) {
      // The positions follow makeList: NAME takes 10 bytes from 0 and ERR 4 bytes from 10.
      fields.AddField(0, "NAME", 1, 10, 0, 10);
      fields.AddField(dBMgrPack::kAddressErrorField, "ADDRESS ERROR", 1, 4, 10, 4);
      // The list gets the address of the fixture's own field list, which exists for as long as the
      // test runs.
      list()->SetFieldList(&fields);
    }
    // The mapping has to be in place before the screen opens: without it the address error box is
    // disabled.
    command(ID_LIST_PACK);
    driver.runUntilIdle();
    ASSERT_NE(screenAs<dBMgrPack>(), nullptr);
  }
  // Sets the boxes directly, without the click notification that a user's press would send to the
  // screen.
  void setChecks(bool deleted, bool errors) {
    ::CheckDlgButton(screen()->m_hWnd, IDC_PACK_DELETED, deleted ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(screen()->m_hWnd, IDC_PACK_ADDRESS_ERRORS, errors ? BST_CHECKED : BST_UNCHECKED);
  }
  bool checked(int id) { return ::IsDlgButtonChecked(screen()->m_hWnd, id) == BST_CHECKED; }
  bool enabled(int id) { return ::IsWindowEnabled(control(id)) != FALSE; }
  std::string readTable(const std::string& table) { return runPython(lists, kReadTable, table); }
  // The backup as a user restores it: "<name>.BAK" and "<name>.TBK" renamed to a table and its memos.
  std::string readBackup(const std::string& stem) {
    // The backup is copied and not renamed, so it is still there for leftovers(). The memo copy
    // takes the same stem because the reader looks for the memos beside the table.
    std::string restored = lists.file("RESTORED.DBF");
    lists.write("RESTORED.DBF", ListTestFolder::read(lists.file(stem + ".BAK")));
    lists.write("RESTORED.DBT", ListTestFolder::read(lists.file(stem + ".TBK")));
    return readTable(restored);
  }
  // Looks for names of the CUST list alone and reports them in this fixed order, which the
  // expected lists follow. CUST.PACK2.TMP is the copy's name when files of CUST.PACK are already
  // there.
  std::vector<std::string> leftovers() {
    std::vector<std::string> found;
    for (const char* name : {"CUST.PACK.TMP", "CUST.PACK.DBT", "CUST.PACK2.TMP", "CUST.BAK", "CUST.TBK"})
      if (::access(lists.file(name).c_str(), F_OK) == 0) found.push_back(name);
    return found;
  }
  // Packs with the screen's "&Pack" and waits for the run's end.
  void pack() {
    // The click only starts the run; its steps are carried out while the driver runs until idle.
    click(IDOK);
    driver.runUntilIdle();
  }

  std::string path;
  FieldList fields;
};

// The unpacked table as the reader prints it, with Bo and Di marked as deleted.
const std::string kAllRows = "Al:Notes of Al\n*Bo:Notes of Bo\nCy:Notes of Cy\n*Di:Notes of Di\nEd:Notes of Ed\nFlo:Notes of Flo\n";

// With both options on, Bo and Di go by their mark and Cy and Di by their error. Di meets both
// conditions and is removed once, which leaves Al, Ed and Flo.
TEST_F(PackTest, EachOptionRemovesItsRecordsAndTheBackupKeepsTheListWithItsMemos) {
  struct Case {
    bool deleted, errors;
    const char* kept;
  } cases[] = {
      {true, false, "Al:Notes of Al\nCy:Notes of Cy\nEd:Notes of Ed\nFlo:Notes of Flo\n"},
      // Deleted records that are kept keep their mark.
      {false, true, "Al:Notes of Al\n*Bo:Notes of Bo\nEd:Notes of Ed\nFlo:Notes of Flo\n"},
      {true, true, "Al:Notes of Al\nEd:Notes of Ed\nFlo:Notes of Flo\n"},
  };
  for (const Case& c : cases) {
    // The names come out as PD, PE and PDE, so every case has its own list and its own backup.
    const std::string name = std::string("P") + (c.deleted ? "D" : "") + (c.errors ? "E" : "");
    const std::string listPath = lists.file(name + ".DBF");
    makeList(listPath);
    openPackScreen(listPath);
    EXPECT_TRUE(enabled(IDC_PACK_DELETED));
    EXPECT_TRUE(checked(IDC_PACK_DELETED)) << "a table opens with \"&Deleted\" ticked";
    EXPECT_TRUE(enabled(IDC_PACK_ADDRESS_ERRORS));
    EXPECT_FALSE(checked(IDC_PACK_ADDRESS_ERRORS));
    keepPicture("pack-" + name);
    // A stored result is set beforehand, so that the 0 after the run shows that the pack cleared
    // it.
    document()->SetResultByte(0, 1);
    setChecks(c.deleted, c.errors);
    pack();
    ASSERT_NE(mainScreen(), nullptr) << name;
    EXPECT_EQ(document()->GetResultByte(0), 0) << name;
    // One line stands for one record, so counting the line ends gives the expected count: 4 in the
    // first case.
    EXPECT_EQ(list()->GetRecordCount(), int32_t(std::count(c.kept, c.kept + std::strlen(c.kept), '\n'))) << name;
    EXPECT_TRUE(list()->IsFieldMapped(dBMgrPack::kAddressErrorField)) << "the field list is attached again";
    EXPECT_EQ(readTable(listPath), c.kept) << name;
    // The backup has to hold all six records with their marks and memos, whichever of them the
    // pack removed.
    EXPECT_EQ(readBackup(name), kAllRows) << name;
    EXPECT_FALSE(::access(lists.file(name + ".PACK.TMP").c_str(), F_OK) == 0);
  }
}

// The first pack removes Bo and Di, the second finds only Cy with an error. The backup must then
// be the list between the two packs and not the first one with six records.
TEST_F(PackTest, ASecondPackReplacesTheBackup) {
  openPackScreen(path);
  setChecks(true, false);
  pack();
  ASSERT_NE(mainScreen(), nullptr);
  const std::string firstPack = readTable(path);
  // The list is still open with its mapping, so the command alone brings the pack screen back.
  command(ID_LIST_PACK);
  driver.runUntilIdle();
  setChecks(false, true);
  pack();
  ASSERT_NE(mainScreen(), nullptr);
  EXPECT_EQ(readTable(path), "Al:Notes of Al\nEd:Notes of Ed\nFlo:Notes of Flo\n");
  EXPECT_EQ(readBackup("CUST"), firstPack);
  EXPECT_EQ(leftovers(), (std::vector<std::string>{"CUST.BAK", "CUST.TBK"}));
}

// Three failures at different stages must end alike: list and memo file byte for byte as before,
// six records open in the window and no copy left.
TEST_F(PackTest, AFailureLeavesTheListAsItWasAndNoCopyBehind) {
  const std::string listBytes = ListTestFolder::read(path);
  const std::string memoBytes = ListTestFolder::read(lists.file("CUST.DBT"));
  struct Case {
    const char* what;
    // The header of a three-field table takes 32 + 3 * 32 + 1 = 129 bytes, so a limit of 100 stops
    // the creation. At 1200 the table with its six records of 25 bytes fits, and it is the memo
    // file that grows past the limit.
    rlim_t fileSizeLimit;  // 0: none
    bool backupInTheWay;
    const char* message;
  } cases[] = {
      {"create", 100, false, "could not be made"},
      {"copy", 1200, false, "could not be copied"},
      {"swap", 0, true, "could not be removed"},
  };
  for (const Case& c : cases) {
    openPackScreen(path);
    if (c.backupInTheWay) {
      // A folder with a file in it takes the backup's name, since neither unlink nor rmdir can
      // remove it.
      ASSERT_EQ(0, ::mkdir(lists.file("CUST.BAK").c_str(), 0700));
      lists.write("CUST.BAK/keep", "");
    }
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    if (c.fileSizeLimit) {
      rlimit limit = old;
      // Only the soft limit is lowered, so the old value can be set again without special rights.
      // It holds for the whole process and is therefore in force just around the pack.
      limit.rlim_cur = c.fileSizeLimit;
      ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &limit));
    }
    expectBox(c.message, "&OK");
    pack();
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(driver.pendingAnswers(), 0u) << c.what;
    ASSERT_NE(mainScreen(), nullptr) << c.what;
    EXPECT_TRUE(list()->IsFileOpen()) << c.what;
    EXPECT_EQ(list()->GetRecordCount(), 6) << c.what;
    EXPECT_EQ(ListTestFolder::read(path), listBytes) << c.what;
    EXPECT_EQ(ListTestFolder::read(lists.file("CUST.DBT")), memoBytes) << c.what;
    // In the swap case CUST.BAK is the folder made above, not a backup.
    EXPECT_EQ(leftovers(), c.backupInTheWay ? std::vector<std::string>{"CUST.BAK"} : std::vector<std::string>{}) << c.what;
    if (c.backupInTheWay) {
      // Cleared away so that the name is free again once the case is over.
      ASSERT_EQ(0, std::system(("rm -r '" + lists.file("CUST.BAK") + "'").c_str()));
    }
  }
  EXPECT_EQ(readTable(path), kAllRows);
}

// One file at a time is made read-only, so the second pass shows that the memo file alone is
// enough for a refusal. The box has to name the file concerned.
TEST_F(PackTest, AReadOnlyListOrMemoFileIsRefusedAndStaysAsItWas) {
  const std::string listBytes = ListTestFolder::read(path);
  const std::string memoBytes = ListTestFolder::read(lists.file("CUST.DBT"));
  for (const char* name : {"CUST.DBF", "CUST.DBT"}) {
    SCOPED_TRACE(name);
    const std::string file = lists.file(name);
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    openPackScreen(path);
    expectBox("The file " + file + " is read-only.\n\nThe list was not packed: it is as it was.", "&OK");
    pack();
    ::chmod(file.c_str(), 0644);
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    ASSERT_NE(mainScreen(), nullptr);
    EXPECT_TRUE(list()->IsFileOpen());
    EXPECT_EQ(list()->GetRecordCount(), 6);
    EXPECT_EQ(ListTestFolder::read(path), listBytes);
    EXPECT_EQ(ListTestFolder::read(lists.file("CUST.DBT")), memoBytes);
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
  }
}

// A pack of OLD.BAK would take that same name for its backup, and prev.tbk has the extension used
// for backup memos, here in lower case. Both have to be refused with the list untouched.
TEST_F(PackTest, AListOpenedFromABackupIsRefusedAndKept) {
  // The list's own name is the one its backup would take: the old backup's removal was the list's.
  for (const char* name : {"OLD.BAK", "prev.tbk"}) {
    SCOPED_TRACE(name);
    const std::string listPath = lists.file(name);
    makeList(listPath);
    const std::string listBytes = ListTestFolder::read(listPath);
    openPackScreen(listPath);
    expectBox("The list " + listPath + " has the name of its own backup: copy it under another name to pack it.", "&OK");
    // No option is set first, because a table's screen opens with "&Deleted" already ticked.
    pack();
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    ASSERT_NE(mainScreen(), nullptr);
    EXPECT_TRUE(list()->IsFileOpen());
    EXPECT_EQ(list()->GetRecordCount(), 6);
    EXPECT_EQ(ListTestFolder::read(listPath), listBytes);
    EXPECT_EQ(readTable(listPath), kAllRows);
  }
}

// Three ways of not packing follow one another on one open list: no option chosen, the window's
// close command and "&Cancel". The table is read at the end to show that none of them changed it.
TEST_F(PackTest, NoChoiceIsRefusedAndCancelReturnsToTheList) {
  openPackScreen(path, false);
  EXPECT_FALSE(enabled(IDC_PACK_ADDRESS_ERRORS)) << "no \"ADDRESS ERROR\" field is mapped";
  setChecks(false, false);
  expectMessageBox(kNoCriteria, IDOK);
  pack();
  EXPECT_EQ(boxCaption, "Error");
  EXPECT_NE(screenAs<dBMgrPack>(), nullptr) << "the screen stays";
  // Help opens the page at the installation's help address, which this one does not set.
  expectBox("This installation sets no address for this page.", "&OK");
  click(IDC_PACK_HELP);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  // The list window's close keys bring the main screen back; the list stays open.
  main()->MDIGetActive()->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
  driver.runUntilIdle();
  ASSERT_NE(mainScreen(), nullptr);
  EXPECT_EQ(app->GetOpenDocumentCount(), 1);
  command(ID_LIST_PACK);
  driver.runUntilIdle();
  click(IDCANCEL);
  driver.runUntilIdle();
  EXPECT_NE(mainScreen(), nullptr);
  EXPECT_EQ(readTable(path), kAllRows);
}

// Sizes are cut down to whole kilobytes: 100000 / 1024 is 97.6 and shows as 97, and 1023 free
// bytes show as 0.
TEST_F(PackTest, TheDiskSpaceQuestionCountsWholeKilobytes) {
  struct Case {
    int64_t need;
    uint64_t free;
    const char* freeK;
    const char* needK;
  } cases[] = {
      {100000, 51200, "50", "97"},
      {100000, 1023, "0", "97"},
      // Beyond 2 GB, where a 32-bit product went negative and the warning was lost.
      {int64_t(30000000) * 100, uint64_t(1) << 30, "1048576", "2929687"},
  };
  for (const Case& c : cases) {
    CString text;
    ASSERT_TRUE(dBMgrPack::LowDiskSpaceText(c.need, c.free, text)) << c.need;
    EXPECT_EQ(std::string(text), std::string("You only have ") + c.freeK +
                                     "K bytes of free disk space.\n\nYou may need up to " + c.needK +
                                     "K bytes of disk space.\n\nDo you want to try to pack list anyway?");
  }
  CString none;
  // Exactly 0 counts as unknown and asks nothing, unlike the 1023 bytes above, which also show as
  // 0 but do ask.
  EXPECT_FALSE(dBMgrPack::LowDiskSpaceText(100000, 0, none)) << "a free space that could not be found";
  // Free space equal to the need is enough, so no question is asked.
  EXPECT_FALSE(dBMgrPack::LowDiskSpaceText(100000, 100000, none));
}

// A 99-character field and the deletion mark make records of 100 bytes; a thousand of them need
// 100000 bytes, shown as 97K. One record is deleted, so 999 remain.
TEST_F(PackTest, AThousandRecordsOfAHundredBytesAskWithFiftyAndNinetySeven) {
  const std::string big = lists.file("BIG.DBF");
  std::vector<std::vector<std::string>> rows(1000, std::vector<std::string>{"x"});
  makeTable(big, {{"TEXT", 'C', 99, 0}}, rows, {3});
  dBMgrPack::SetFreeSpaceQuery(&fiftyKilobytes);
  openPackScreen(big, false);
  ASSERT_EQ(list()->GetRecordLength(), 100);
  const std::string question =
      "You only have 50K bytes of free disk space.\n\nYou may need up to 97K bytes of disk space.\n\n"
      "Do you want to try to pack list anyway?";
  expectMessageBox(question, IDNO);
  pack();
  EXPECT_EQ(boxCaption, "Warning");
  ASSERT_NE(screenAs<dBMgrPack>(), nullptr) << "No leaves the screen as it is";
  // The same question has to come again, since No changed neither the list nor the ticked option.
  expectMessageBox(question, IDYES);
  pack();
  ASSERT_NE(mainScreen(), nullptr);
  EXPECT_EQ(list()->GetRecordCount(), 999);
}

// Without deletion marks, address errors are the one option left. Every line has 13 characters, 10
// for the name and 3 for the error, so the second and fourth lines go and the backup keeps all
// four.
TEST_F(PackTest, AFixedLengthListPacksByAddressErrors) {
  // Equal lines: the error column is filled with blanks where there is none.
  const std::string fixed = lists.write("FIXED.TXT", "Al           \r\nCy        E12\r\nEd           \r\nDi        E3 \r\n");
  openList(fixed);
  ASSERT_NE(list()->GetFileClass(), FileObject::kDbaseClass);
  fields.AddField(0, "NAME", 1, 10, 0, 10);
  fields.AddField(dBMgrPack::kAddressErrorField, "ADDRESS ERROR", 1, 3, 10, 3);
  list()->SetFieldList(&fields);
  // The list window offers no Pack for it; the finish screen's way in is the same screen.
  ASSERT_NE(CKR8W32View::SwapScreen(mainScreen(), RUNTIME_CLASS(dBMgrPack)), nullptr);
  driver.runUntilIdle();
  EXPECT_FALSE(enabled(IDC_PACK_DELETED));
  EXPECT_FALSE(checked(IDC_PACK_DELETED));
  ASSERT_TRUE(enabled(IDC_PACK_ADDRESS_ERRORS));
  // The box starts unticked, so one click turns it on.
  click(IDC_PACK_ADDRESS_ERRORS);
  pack();
  ASSERT_NE(mainScreen(), nullptr);
  EXPECT_EQ(ListTestFolder::read(fixed), "Al           \r\nEd           \r\n");
  EXPECT_EQ(ListTestFolder::read(lists.file("FIXED.BAK")), "Al           \r\nCy        E12\r\nEd           \r\nDi        E3 \r\n");
  EXPECT_EQ(list()->GetRecordCount(), 2);
}

// Even with no option available, the user has to hear about the format and not be asked to select
// an item. The file must stay the same to the byte.
TEST_F(PackTest, ADelimitedListIsToldItCannotBePacked) {
  openList(path);
  const std::string csv = lists.write("LIST.CSV", "\"NAME\",\"CITY\",\"ERR\"\r\n\"Al\",\"Ames\",\"\"\r\n\"Cy\",\"Cody\",\"E1\"\r\n\"Ed\",\"Erie\",\"\"\r\n");
  // The window's list is a delimited one (the program converts them when they are opened).
  ASSERT_TRUE(list()->Close());
  ASSERT_TRUE(list()->Open(csv.c_str()));
  ASSERT_EQ(list()->GetFileClass(), FileObject::kDelimitedClass);
  ASSERT_NE(CKR8W32View::SwapScreen(mainScreen(), RUNTIME_CLASS(dBMgrPack)), nullptr);
  driver.runUntilIdle();
  EXPECT_FALSE(enabled(IDC_PACK_DELETED));
  // The format is told before the choice, which such a list can never make.
  expectMessageBox("A comma- or tab-delimited list cannot be packed.\nNo record was removed.", IDOK);
  pack();
  EXPECT_EQ(boxCaption, "Error");
  EXPECT_NE(screenAs<dBMgrPack>(), nullptr);
  EXPECT_EQ(ListTestFolder::read(csv), "\"NAME\",\"CITY\",\"ERR\"\r\n\"Al\",\"Ames\",\"\"\r\n\"Cy\",\"Cody\",\"E1\"\r\n\"Ed\",\"Erie\",\"\"\r\n");
}

// The first run is asked about, goes on after No and removes Bo and Di. The second is stopped by
// Yes and must leave the packed list and the first run's backup as they were.
TEST_F(PackTest, CancelAsksAndYesLeavesTheListAsItWas) {
  openPackScreen(path);
  // "&Pack" as its button sends it: the run's first step still waits when "&Cancel" is clicked.
  screen()->SendMessage(WM_COMMAND, IDOK);
  ASSERT_NE(screenAs<dBMgrPackProgress>(), nullptr);
  EXPECT_EQ(controlText(IDC_PROGRESS_LABEL), "Packing: ");
  keepPicture("pack-progress");
  expectMessageBox("Are you sure you want to cancel?", IDNO);
  clickDuringRun(IDCANCEL);
  driver.runUntilIdle();
  EXPECT_EQ(boxCaption, "Warning");
  ASSERT_NE(mainScreen(), nullptr) << "No goes on to the end";
  EXPECT_EQ(list()->GetRecordCount(), 4);

  // Taken after the first run, because this packed state is what the cancelled second run must
  // keep.
  const std::string packedBytes = ListTestFolder::read(path);
  command(ID_LIST_PACK);
  driver.runUntilIdle();
  setChecks(false, true);
  screen()->SendMessage(WM_COMMAND, IDOK);
  // The box comes up with the click on "&Cancel", so its answer can still be queued after the run
  // was started.
  expectMessageBox("Are you sure you want to cancel?", IDYES);
  clickDuringRun(IDCANCEL);
  driver.runUntilIdle();
  ASSERT_NE(mainScreen(), nullptr);
  EXPECT_EQ(ListTestFolder::read(path), packedBytes);
  EXPECT_EQ(list()->GetRecordCount(), 4);
  EXPECT_EQ(leftovers(), (std::vector<std::string>{"CUST.BAK", "CUST.TBK"}));
  EXPECT_EQ(readBackup("CUST"), kAllRows) << "the first pack's backup";
}

}  // namespace

namespace {

// Bo, Cy and Di stand in adjacent rows. Removing a row in place moves the next one up, so a pass
// that always stepped on by one would take out Bo and skip Cy.
TEST_F(PackTest, AWorkbookListIsAskedFirstAndLosesThreeRowsInARowInPlace) {
  const std::string book = lists.file("BOOK.xlsx");
  runPython(lists,
            "import sys, openpyxl\n"
            "b = openpyxl.Workbook(); s = b.active; s.title = 'People'\n"
            "for row in [('NAME', 'ERR'), ('Al', ''), ('Bo', 'E1'), ('Cy', 'E2'), ('Di', 'E3'), ('Ed', '')]:\n"
            "    s.append(row)\n"
            "b.save(sys.argv[1])\n",
            book);
  openList(path);
  // The window's list is the workbook's sheet (the program's open chooses the sheet).
  ASSERT_TRUE(list()->Close());
  ASSERT_TRUE(list()->Open(book.c_str()));
  ASSERT_TRUE(list()->OpenTable("People$"));
  ASSERT_EQ(list()->GetFileClass(), FileObject::kAdoClass);
  list()->BuildFieldMap();
  // The error column's position is asked of the list once its field map is built, as a sheet has
  // no layout fixed in this test.
  fields.AddField(dBMgrPack::kAddressErrorField, "ADDRESS ERROR", 1, 4, list()->FieldOffset(1), 4);
  list()->SetFieldList(&fields);
  ASSERT_TRUE(list()->IsFieldMapped(dBMgrPack::kAddressErrorField));
  ASSERT_NE(CKR8W32View::SwapScreen(mainScreen(), RUNTIME_CLASS(dBMgrPack)), nullptr);
  driver.runUntilIdle();
  EXPECT_FALSE(enabled(IDC_PACK_DELETED));
  click(IDC_PACK_ADDRESS_ERRORS);
  const std::string question =
      "The records will be removed from the list itself: no backup of it is made and a cancelled pack keeps the "
      "removals made until then.\n\nDo you want to pack the list?";
  expectMessageBox(question, IDNO);
  pack();
  EXPECT_EQ(boxCaption, "Warning");
  ASSERT_NE(screenAs<dBMgrPack>(), nullptr);
  // After No, all five data rows are still there; the heading row is not counted.
  EXPECT_EQ(list()->GetRecordCount(), 5);
  document()->SetResultByte(0, 1);
  expectMessageBox(question, IDYES);
  pack();
  ASSERT_NE(mainScreen(), nullptr);
  EXPECT_EQ(list()->GetRecordCount(), 2);
  EXPECT_EQ(document()->GetResultByte(0), 0) << "the stored results were for the rows before";
  // The list is closed before openpyxl reads the workbook, so the check is made on the file
  // itself.
  ASSERT_TRUE(list()->Close());
  EXPECT_EQ(runPython(lists,
                      "import sys, openpyxl\n"
                      "s = openpyxl.load_workbook(sys.argv[1])['People']\n"
                      "print([r[0] for r in s.iter_rows(values_only=True)])\n",
                      book),
            "['NAME', 'Al', 'Ed']\n");
  EXPECT_EQ(leftovers(), std::vector<std::string>{});
  // leftovers() knows the CUST names alone, so the workbook's own backup name is checked
  // separately.
  EXPECT_NE(::access(lists.file("BOOK.BAK").c_str(), F_OK), 0) << "no backup of a list held in a workbook";
}

}  // namespace

// A pack killed before each rename of its swap, and before its journal goes: the next open
// completes it, with every kept record and memo text, and the backup holds the list as it was.
// One killed while it writes its copy leaves the list as it was and no copy after the next open.
TEST_F(PackTest, AKillAtAnyPointLeavesTheListWholeWithItsMemosAtTheNextOpen) {
  const std::string packed = "Al:Notes of Al\nCy:Notes of Cy\nEd:Notes of Ed\nFlo:Notes of Flo\n";
  // Opening the screen is kept apart from the pack, so that the last part below can hand the two
  // over separately.
  auto openScreen = [this] {
    openPackScreen(path);
    setChecks(true, false);
  };
  auto packDeleted = [&] {
    openScreen();
    pack();
  };
  auto freshList = [this] {
    // The pattern stands outside the quotes so that the shell expands it; it takes the list, its
    // memos, backups, copies and journal.
    std::system(("rm -f '" + lists.file("CUST") + "'.*").c_str());
    makeList(path);
  };
  auto journalLeft = [this] { return ::access(lists.file("CUST.DBF.SWJ").c_str(), F_OK) == 0; };
  const size_t steps = swapkill::SweepKills({freshList, packDeleted, path, [&](const std::string& report) {
                                               EXPECT_TRUE(swapkill::SaysCompleted(report)) << report;
                                               EXPECT_NE(report.find("The pack of \"" + path + "\""), std::string::npos)
                                                   << report;
                                               // The table is checked with its memo texts, so a
                                               // list that ended up beside the wrong memo file
                                               // would show here.
                                               EXPECT_EQ(readTable(path), packed);
                                               EXPECT_EQ(readBackup("CUST"), kAllRows);
                                               EXPECT_EQ(leftovers(), (std::vector<std::string>{"CUST.BAK", "CUST.TBK"}));
                                               EXPECT_FALSE(journalLeft());
                                             }});
  EXPECT_EQ(steps, 5u) << "the list and its memo file to the backup, the copy's pair in, the journal's end";
  EXPECT_EQ(readTable(path), packed);
  // The sweep leaves a packed list and a backup behind; both have to go, because the checks below
  // expect no leftovers at all.
  freshList();
  ASSERT_TRUE(swapkill::KilledWhileWriting(1200, [this] { pack(); }, openScreen));
  ASSERT_NE(leftovers(), std::vector<std::string>{}) << "the copy waits for the next open";
  // The report is empty because the kill came before the swap: there is nothing to complete, just
  // a partial copy to clear away.
  EXPECT_EQ(swapkill::OpenAndClose(path), "");
  EXPECT_EQ(readTable(path), kAllRows);
  EXPECT_EQ(leftovers(), std::vector<std::string>{});
  EXPECT_FALSE(journalLeft());
}
