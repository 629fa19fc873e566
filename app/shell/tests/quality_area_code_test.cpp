// The area code update in vt32's services wizard as a user walks it: the options page's level,
// price and local area code (at most 9 characters, stored as the list's options), the update
// writing the new numbers and error marks (dbfread), the stored summary and area-code groups
// (xml.etree), the results page, the printed report (pdftotext), a group list edited by hand,
// and a merge a file-size limit stops.
#include "QualityRoadTestSupport.h"
#include "quality_services.h"

namespace {

using qualitytest::ListField;

// Rows() fills these columns by position, so the two must keep the same order. PHERR goes out
// blank and takes the returned error letter. NOTES, tied with -1, holds text the update must leave
// alone.
const std::vector<ListField> kFields = {
    {"PHONE", 14, 43}, {"CITY", 18, 5}, {"STATE", 2, 6}, {"ZIP", 10, 7}, {"PHERR", 2, 45}, {"NOTES", 250, -1},
};

// Records 0 to 24 carry a number and 25 to 29 none, which gives the five blanks the stored summary
// counts. Each note ends in its record number, so an expected line belongs to one record.
std::vector<std::vector<std::string>> Rows() {
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < 30; ++i) {
    // A formatted number such as (617) 555-0100 takes 14 characters and a terminator, so 16 bytes
    // hold it. The zeroed buffer is what makes the last five phones empty strings.
    char phone[16] = {};
    if (i < 25) std::snprintf(phone, sizeof phone, "(617) 555-01%02d", i);
    rows.push_back({phone, "Boston", "MA", "02100", "", "kept note " + std::to_string(i)});
  }
  return rows;
}

// Ten numbers move from 617 to 857 and three to 978; six come back with an error letter.
const char* const kReturned = R"(
def returned(i, row):
    if i < 10:
        return dict(PHONE='(857) 555-01%02d' % i)
    if i < 13:
        return dict(PHONE='(978) 555-01%02d' % i)
    if i < 19:
        return dict(PHERR='APDZMX'[i - 13])
    return {}
)";

class AreaCode : public qualitytest::QualityRoad {
 protected:
  std::string orderCommand() override { return "&Process/Area Code &Update"; }
  // Leaves an exported order and an update archive ready for the merge. The archive is built from
  // the job table inside the package, so the package is unpacked before writeUpdateArchive runs.
  // With memos set the list also has a .DBT file beside its .DBF.
  void orderAndReturn(const std::string& name, bool memos = false) {
    if (memos)
      openMemoList(name, kFields, Rows());
    else
      openQualityList(name, kFields, Rows());
    std::string package = orderToPackage(0);
    ASSERT_EQ(page(), 16);
    jobTable = unpackJobTable(package, 21);
    finishOrder();
    writeUpdateArchive(jobTable, kReturned);
  }
  // Needs the archive from orderAndReturn. Walks pages 7, 8 and 3, where the merge runs on leaving
  // page 3, and ends on the results page, 13.
  void updateToResults() {
    startFromTheList();
    EXPECT_EQ(walkToResults(), (std::vector<int16_t>{7, 8, 3}));
    ASSERT_EQ(page(), 13);
  }
  std::string jobTable;
};

TEST_F(AreaCode, TheOptionsPageKeepsNineCharactersOfTheLocalAreaCodeAndStoresThem) {
  openQualityList("LOCAL.DBF", kFields, Rows());
  choose(orderCommand());
  ASSERT_NE(wizard(), nullptr) << "the wizard opens for the area code update";
  ASSERT_EQ(page(), 0);
  EXPECT_EQ(controlTextOf(IDC_QUALITY_PRICE_FIRST), "$121.00");
  EXPECT_EQ(::IsDlgButtonChecked(wizard()->m_hWnd, IDC_QUALITY_LEVEL_FIRST), BST_CHECKED);
  ASSERT_TRUE(driver.click(control(IDC_PHONECHK_AREA_CODE)));
  // Twelve characters are typed into the box and the first nine stay, so 789 is dropped. The same
  // nine are expected in the store at the end.
  ASSERT_TRUE(driver.type(control(IDC_PHONECHK_AREA_CODE), "617123456789"));
  driver.runUntilIdle();
  EXPECT_EQ(controlTextOf(IDC_PHONECHK_AREA_CODE), "617123456");
  for (int i = 0; i < 3; ++i) next();
  ASSERT_EQ(page(), 3);
  tieFields();
  next();
  ASSERT_EQ(page(), 5);
  click(650);
  next();
  EXPECT_EQ(readStore("print(root.find('.//PHONECHK_OPT/LOCAL_AREACD').text)\n"), "617123456\n");
}

TEST_F(AreaCode, TheUpdateWritesTheNewNumbersAndStoresItsSummaryAndGroups) {
  orderAndReturn("PHONE.DBF");
  const std::string columns = listtest::runPython(
      "import dbfread,sys\nt=dbfread.DBF(sys.argv[1])\nprint('', ' '.join(t.field_names), '')\n"
      "print(list(t)[0]['PHONE'])\n",
      jobTable);
  // The script prints a blank before and after the names, so the first and last columns match too
  // and a longer name containing one of these does not.
  for (const char* column : {"PHONE", "CITY", "STATE", "ZIP", "PHERR"})
    EXPECT_NE(columns.find(std::string(" ") + column + " "), std::string::npos) << column << " in " << columns;
  EXPECT_NE(columns.find("\n6175550100\n"), std::string::npos) << "the phone is sent as digits: " << columns;

  updateToResults();
  EXPECT_EQ(controlTextOf(7505), "13");

  const std::string list = readList({"PHONE", "PHERR", "NOTES"});
  // The records at the edges of each group: 0 and 12 take new numbers, 13 and 18 keep theirs and
  // gain a letter, 19 came back with nothing, and 29 never had a number.
  for (const char* line : {"(857) 555-0100||kept note 0\n", "(978) 555-0112||kept note 12\n",
                           "(617) 555-0113|A|kept note 13\n", "(617) 555-0118|X|kept note 18\n",
                           "(617) 555-0119||kept note 19\n", "||kept note 29\n"})
    EXPECT_NE(list.find(line), std::string::npos) << line << " in " << list;

  const std::string stored = readStore(
      "s=root.find('.//PHONECHK_RESULT/PHCHK_SUMM')\n"
      "print(' '.join(s.find(t).text for t in ('COMPRESSED','VALID','BLANK','AREACD_UD','GEN_ERR','AREACD_ERR',"
      "'PREFX_ERR','DISTANCE_ERR','ZIPCD_ERR','MULTI_ERR','PH_ERR')))\n"
      "g=root.find('.//PHONECHK_RESULT/PHCHK_GRP')\n"
      "print(g.find('NO_GRP').text, ' '.join('%s>%s:%s' % (i.find('OLD_AREACD').text, i.find('NEW_AREACD').text,"
      " i.find('NO_UD').text) for i in g.find('GRP_ITEM')))\n");
  // Of 30 records 6 have errors, leaving 24 correct: 13 updated, 6 unchanged and the 5 blanks,
  // which count as correct too. The six letters differ, so each error kind counts 1.
  EXPECT_EQ(stored, "30 24 5 13 1 1 1 1 1 1 6\n2 617>857:10 617>978:3\n");

  const std::string pdf = file("PHONE.pdf");
  // The answer is set up before Next, because Next is what opens the print dialog.
  answerPrintDialog(pdf);
  next();
  EXPECT_EQ(pageSizes(pdf).size(), 1u);
  const std::string printed = pdfWords(pdf, 1);
  for (const char* text : {"VANTREL", "Area Code Update Report", "Records Processed: 30", "Records Correct: 24",
                           "Blank Records: 5", "Updated Area Codes: 13", "Records in Error: 6",
                           "Old Area Code New Area Code Records 617 857 10 617 978 3"})
    EXPECT_NE(printed.find(text), std::string::npos) << text << " in " << printed;
}

TEST_F(AreaCode, AGroupCountEditedAboveItsItemsPrintsTheItemsThere) {
  orderAndReturn("EDITED.DBF");
  updateToResults();
  // The list is closed before its stored results are edited on disk, so the report printed
  // afterwards comes from the edited file. Only the count becomes 400; the two group items stay.
  app->CloseAllDocuments(TRUE);
  driver.runUntilIdle();
  const std::string edited = listtest::runPython(
      "import xml.etree.ElementTree as ET,sys\n"
      "tree=ET.parse(sys.argv[1]); tree.getroot().find('.//PHONECHK_RESULT/PHCHK_GRP/NO_GRP').text='400'\n"
      "tree.write(sys.argv[1]); print('edited')\n",
      folder + "/VT_DAT.xml");
  ASSERT_EQ(edited, "edited\n");
  const std::string pdf = printStoredResults("EDITED.DBF", ID_RESULTS_AREA_CODE, "EDITED.pdf");
  // A fatal assertion inside a helper ends just that helper, so this stops the test before it
  // reads a PDF that may not exist.
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(pageSizes(pdf).size(), 1u) << "the pages of the groups there are";
  const std::string printed = pdfWords(pdf, 1);
  EXPECT_NE(printed.find("Records 617 857 10 617 978 3"), std::string::npos) << printed;
  // Reading past the second item by repeating it would print this text.
  EXPECT_EQ(printed.find("617 978 3 617 978 3"), std::string::npos) << "no item printed twice: " << printed;
}

TEST_F(AreaCode, AMergeAFileSizeLimitStopsStoresNoSummaryOrGroups) {
  orderAndReturn("SIZE.DBF", true);
  startFromTheList();
  next();
  next();
  ASSERT_EQ(page(), 3);
  // Both files are read on page 3, just before the merge, so the comparison covers the merge
  // alone.
  const std::string before = listtest::readAll(file("SIZE.DBF")), memosBefore = listtest::readAll(file("SIZE.DBT"));
  nextUnderFileSizeLimit();
  // Compared as a plain condition so that a failure does not print the whole binary content.
  EXPECT_TRUE(listtest::readAll(file("SIZE.DBF")) == before);
  EXPECT_TRUE(listtest::readAll(file("SIZE.DBT")) == memosBefore);
  EXPECT_EQ(readStore("print(root.find('.//PHONECHK_RESULT') is None)\n"), "True\n");
}

}  // namespace
