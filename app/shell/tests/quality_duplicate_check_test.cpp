// The duplicate check in vt32's services wizard as a user walks it: the options page's levels
// and rules (stored as the list's options), the order's job table, the update writing groups
// and marks (dbfread), the stored summary, detail and page-break lists (xml.etree), the results
// page, the printed detail pages (pdftotext), stored lists edited by hand printing what is
// there, and a merge a file-size limit stops.
#include "QualityRoadTestSupport.h"
#include "quality_services.h"

namespace {

using qualitytest::ListField;

// Rows() fills its cells in this order, so a field added here needs a cell there too. DUPGROUP and
// DUPERROR start empty, and the update fills them in.
const std::vector<ListField> kFields = {
    {"FIRST", 10, 49}, {"LAST", 12, 50},     {"ADDRESS", 40, 1},  {"CITY", 18, 5}, {"STATE", 2, 6},
    {"ZIP", 10, 7},    {"DUPGROUP", 10, 41}, {"DUPERROR", 2, 42}, {"NOTES", 250, -1},
};

// Rows i and i + 1 with i even share last name and address: 24 and 25 are both Lee12 at 22 Main
// St. Rows 28 and 29 are alike too, yet kReturned gives them no group, so the groups under test
// come from the returned file and not from comparing these rows.
std::vector<std::vector<std::string>> Rows() {
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < 30; ++i)
    rows.push_back({"Ann", "Lee" + std::to_string(i / 2), std::to_string(10 + i / 2) + " Main St", "Boston", "MA",
                    "02100", "", "", "kept note " + std::to_string(i)});
  return rows;
}

// Records 2k and 2k + 1 are group k + 1, the second marked; the last two are no duplicates.
const char* const kReturned = R"(
def returned(i, row):
    if i >= 28:
        return {}
    return dict(DUPGROUP=str(i // 2 + 1), DUPERROR='D' if i % 2 else '')
)";

class DuplicateCheck : public qualitytest::QualityRoad {
 protected:
  std::string orderCommand() override { return "&Process/Duplicate Check"; }
  // Leaves the list ordered and its update waiting, which updateToResults() builds on. The ASSERT
  // ends this function alone; the calling test goes on after it.
  void orderAndReturn(const std::string& name, bool memos = false) {
    // With memos the list has a .DBT beside its .DBF, which the size-limit test compares as well.
    if (memos)
      openMemoList(name, kFields, Rows());
    else
      openQualityList(name, kFields, Rows());
    std::string package = orderToPackage(IDC_QUALITY_LEVEL_FIRST + 1);
    ASSERT_EQ(page(), 16);
    // Kept in a member because the update archive is built from this very table after the order is
    // finished, and a test reads its columns later.
    jobTable = unpackJobTable(package, 17);
    finishOrder();
    writeUpdateArchive(jobTable, kReturned);
  }
  // Needs orderAndReturn() first. The pages passed on the way are 7 and 3, with no options page
  // between them and the results on page 13.
  void updateToResults() {
    startFromTheList();
    EXPECT_EQ(walkToResults(), (std::vector<int16_t>{7, 3})) << "no update options for a duplicate check";
    ASSERT_EQ(page(), 13);
  }
  std::string jobTable;
};

TEST_F(DuplicateCheck, TheOptionsPageStoresTheLevelAndTheThreeRules) {
  openQualityList("RULES.DBF", kFields, Rows());
  choose(orderCommand());
  ASSERT_EQ(page(), 0);
  EXPECT_EQ(controlTextOf(IDC_QUALITY_PRICE_FIRST) + " " + controlTextOf(IDC_QUALITY_PRICE_FIRST + 1), "$116.00 $117.00");
  // Nothing stored: the name and address check (the selection's own default) and the first
  // choice of each rule.
  for (int id : {IDC_QUALITY_LEVEL_FIRST + 1, IDC_DUPCHK_KEEP_LOWEST, IDC_DUPCHK_SUITE_IGNORE, IDC_DUPCHK_NAME_BLANK})
    EXPECT_EQ(::IsDlgButtonChecked(wizard()->m_hWnd, id), BST_CHECKED) << id;
  // The levels exclude one another: choosing the first must clear the second. The second is then
  // chosen again, so it is the one stored.
  click(IDC_QUALITY_LEVEL_FIRST);
  EXPECT_EQ(::IsDlgButtonChecked(wizard()->m_hWnd, IDC_QUALITY_LEVEL_FIRST + 1), BST_UNCHECKED);
  click(IDC_QUALITY_LEVEL_FIRST + 1);
  // Each rule is moved off its first choice, so stored defaults could not pass for the choices
  // made here.
  click(IDC_DUPCHK_KEEP_HIGHEST);
  click(IDC_DUPCHK_SUITE_EXACT);
  click(IDC_DUPCHK_NAME_EXACT);
  next();
  ASSERT_EQ(page(), 1);
  {
    // A second store reads what Next saved, apart from anything the wizard still holds, and its
    // block ends before the wizard goes on.
    ServicesStore store(document()->GetFileObject());
    ASSERT_TRUE(store.LoadServiceSelection());
    ServiceSelection selection{};
    store.NormalizeServiceSelection(selection);
    EXPECT_EQ(selection.DUP_OPT, 17);
    // The codes do not run alike: "exact" is 2 for the suite rule but 1 for the name rule.
    EXPECT_EQ(selection.DUP_BY, 1);
    EXPECT_EQ(selection.DUP_STE, 2);
    EXPECT_EQ(selection.DUP_MTCH, 1);
  }
  // Going back must show the stored choices and not the defaults the page first opened with.
  previous();
  ASSERT_EQ(page(), 0);
  for (int id : {IDC_QUALITY_LEVEL_FIRST + 1, IDC_DUPCHK_KEEP_HIGHEST, IDC_DUPCHK_SUITE_EXACT, IDC_DUPCHK_NAME_EXACT})
    EXPECT_EQ(::IsDlgButtonChecked(wizard()->m_hWnd, id), BST_CHECKED) << id;
  // The rules become the list's options when the order is prepared.
  for (int i = 0; i < 3; ++i) next();
  ASSERT_EQ(page(), 3);
  tieFields();
  next();
  ASSERT_EQ(page(), 5);
  // 650 is the e-mail submission button; the Next after it prepares the order, and DUPCHK_OPT is
  // read after that.
  click(650);
  next();
  // The order holds words where the selection holds numbers: 1, 2 and 1 have become Highest, Match
  // Exact and Match Exact.
  EXPECT_EQ(readStore("o=root.find('.//DUPCHK_OPT')\nprint('|'.join(o.find(t).text for t in ('KEEP_BY','STE_NO','N_MATCH')))\n"),
            "Highest|Match Exact|Match Exact\n");
}

TEST_F(DuplicateCheck, TheUpdateMarksTheGroupsStoresItsListsAndPrintsTheDetailPages) {
  orderAndReturn("DUP.DBF");
  // The empty strings around the joined names put a space before the first and after the last, so
  // the search for " CITY " matches whole names at either end too.
  const std::string columns = listtest::runPython(
      "import dbfread,sys\nprint('', ' '.join(dbfread.DBF(sys.argv[1]).field_names), '')\n", jobTable);
  for (const char* column : {"FULLNAME", "ADDRESS", "CITY", "STATE", "ZIP", "DUPGROUP", "DUPERROR"})
    EXPECT_NE(columns.find(std::string(" ") + column + " "), std::string::npos) << column << " in " << columns;

  updateToResults();
  EXPECT_EQ(controlTextOf(7504), "Duplicates:");
  // Rows 1, 3 and so on to 27 carry the D, which makes 14.
  EXPECT_EQ(controlTextOf(7505), "14");

  const std::string list = readList({"DUPGROUP", "DUPERROR", "NOTES"});
  // 39 characters are the first record's 15, the second's 16 and the 8 of "2||kept ", line ends
  // included. The notes show that the update left the other fields alone.
  EXPECT_EQ(list.substr(0, 39), "1||kept note 0\n1|D|kept note 1\n2||kept ") << list;
  EXPECT_NE(list.find("14|D|kept note 27\n||kept note 28\n||kept note 29\n"), std::string::npos) << list;

  // Prints the summary, the first three of the 28 detail items as mark, record and group ("-" for
  // no mark), then the page breaks. Breaks are indexes from 0 with both ends included: 0-24 puts
  // 25 items on page 1, and 25-27 leaves 3 for page 2.
  const std::string stored = readStore(
      "g=root.find('.//DUPCHK_RESULT/RG_DUPCHK')\n"
      "s=g.find('DUPCHK_SUMM')\n"
      "print(' '.join(s.find(t).text for t in ('NO_RPT_PAGE','COMPRESSED','DUPLICATE','DUP_GRP')))\n"
      "items=g.find('DUPCHK_GRP').findall('DUPCHK_GROUP')\n"
      "print(len(items), ' '.join((i.find('DUPCK_ERR').text or '-')+i.find('REC_NO').text+'/'+i.find('GROUP_NO').text"
      " for i in items[:3]))\n"
      "print(' '.join('%s:%s-%s' % tuple(b.find(t).text for t in ('PAGE_NO','START','STOP'))"
      " for b in g.find('DUPCHK_PG_BRK').findall('DUPCHK_REC')))\n");
  EXPECT_EQ(stored, "2 30 14 14\n28 -1/1 D2/1 -3/2\n1:0-24 2:25-27\n");

  const std::string pdf = file("DUP.pdf");
  // Queued before Next, which brings up the print dialog.
  answerPrintDialog(pdf);
  next();
  EXPECT_EQ(pageSizes(pdf), (std::vector<std::string>{"612 x 792", "612 x 792"}));
  const std::string first = pdfWords(pdf, 1), second = pdfWords(pdf, 2);
  for (const char* text : {"Duplicate Check Report", "Records Processed: 30", "No. of Duplicates: 14",
                           "Duplicate Groups: 14", "Group Rec. # Address Dup", "1 1 10 Main St 1 2 10 Main St D",
                           "13 25 22 Main St"})
    EXPECT_NE(first.find(text), std::string::npos) << text << " in " << first;
  // Group 13 is split by the page break: record 25 is item 24, the last of page 1, and record 26
  // is item 25, the first of page 2.
  EXPECT_EQ(first.find("13 26 22 Main St"), std::string::npos) << first;
  EXPECT_NE(second.find("13 26 22 Main St D 14 27 23 Main St 14 28 23 Main St D"), std::string::npos) << second;
}

// Lists edited by hand: a page break whose indexes run past the list and below 0, a page
// count above the breaks there are, a group number beyond any: the report prints what is there.
TEST_F(DuplicateCheck, StoredListsEditedByHandLoadAndPrintWhatIsThere) {
  orderAndReturn("EDITED.DBF");
  updateToResults();
  // The list is closed before its store is edited, so that the report works from a fresh load of
  // the edited file.
  app->CloseAllDocuments(TRUE);
  driver.runUntilIdle();
  // Three items remain, with indexes 0 to 2. The first break, -5 to 2, still covers them, while
  // the second, 26 to 999, lies wholly past the end.
  const std::string edited = listtest::runPython(
      "import xml.etree.ElementTree as ET,sys\n"
      "tree=ET.parse(sys.argv[1]); g=tree.getroot().find('.//DUPCHK_RESULT/RG_DUPCHK')\n"
      "g.find('DUPCHK_SUMM/NO_RPT_PAGE').text='4'\n"
      "b=g.find('DUPCHK_PG_BRK').findall('DUPCHK_REC')\n"
      "b[0].find('START').text='-5'; b[0].find('STOP').text='2'\n"
      "b[1].find('START').text='26'; b[1].find('STOP').text='999'\n"
      "items=g.find('DUPCHK_GRP')\n"
      "for i in items.findall('DUPCHK_GROUP')[3:]: items.remove(i)\n"
      "items.find('DUPCHK_GROUP/GROUP_NO').text='99999'\n"
      "tree.write(sys.argv[1]); print('edited')\n",
      folder + "/VT_DAT.xml");
  ASSERT_EQ(edited, "edited\n");
  const std::string pdf = printStoredResults("EDITED.DBF", ID_RESULTS_DUPLICATE, "EDITED.pdf");
  // A failed assertion inside the helper does not end this test, so it stops here before reading a
  // PDF that may not exist.
  ASSERT_FALSE(HasFailure());
  // The count follows NO_RPT_PAGE, edited to 4, although two breaks are stored.
  EXPECT_EQ(pageSizes(pdf).size(), 4u) << "the stored page count";
  const std::string first = pdfWords(pdf, 1);
  EXPECT_NE(first.find("99999 1 10 Main St 1 2 10 Main St D 2 3 11 Main St"), std::string::npos) << first;
  // Page 2 has a break that reaches no item, and pages 3 and 4 have no break.
  for (int p = 2; p <= 4; ++p)
    EXPECT_EQ(pdfWords(pdf, p).find("Main St"), std::string::npos) << "no item there for page " << p;
}

TEST_F(DuplicateCheck, AMergeAFileSizeLimitStopsStoresNoLists) {
  orderAndReturn("SIZE.DBF", true);
  startFromTheList();
  next();
  ASSERT_EQ(page(), 3);
  // Read before the limit is set, as the state the stopped merge must leave behind.
  const std::string before = listtest::readAll(file("SIZE.DBF")), memosBefore = listtest::readAll(file("SIZE.DBT"));
  nextUnderFileSizeLimit();
  // Compared inside EXPECT_TRUE, so that a failure does not print both files' bytes.
  EXPECT_TRUE(listtest::readAll(file("SIZE.DBF")) == before);
  EXPECT_TRUE(listtest::readAll(file("SIZE.DBT")) == memosBefore);
  EXPECT_EQ(readStore("print(root.find('.//DUPCHK_RESULT') is None)\n"), "True\n");
}

}  // namespace
