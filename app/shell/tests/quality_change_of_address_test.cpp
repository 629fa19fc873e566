// The change-of-address service in vt32's services wizard as a user walks it: the options
// page's levels and prices, the order exported to its package (dbfread reads the job table),
// the update from the bureau's archive (dbfread reads the list, xml.etree the stored result),
// the results page, the HTML summary (html.parser), and a merge that a file-size limit stops.
#include "QualityRoadTestSupport.h"
#include "ServiceFactory.h"
#include "ServicesBase.h"
#include "quality_services.h"

namespace {

using qualitytest::ListField;

const std::vector<ListField> kFields = {
    {"FIRST", 10, 49},     {"LAST", 12, 50},     {"ADDRESS", 40, 1},   {"CITY", 18, 5},       {"STATE", 2, 6},
    {"ZIP", 10, 7},        {"PMB", 8, 4},        {"URBAN", 16, 12},    {"CRRT", 4, 8},        {"DPBC", 3, 10},
    {"LACS", 1, 13},       {"ADDERR", 2, 14},    {"MAILSCORE", 2, 62}, {"RETURN_CD", 2, 47},  {"MOVETYPE", 2, 52},
    {"MOVEDATE", 6, 51},   {"RESULT_CD", 100, 103}, {"NOTES", 250, -1},
};

std::vector<std::vector<std::string>> Rows() {
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < 30; ++i)
    rows.push_back({"Ann", "Lee" + std::to_string(i), std::to_string(10 + i) + " Main St", "Boston", "MA",
                    "0210" + std::to_string(i % 10), "", "", "C000", "", "", "", "", "", "", "", "",
                    "kept note " + std::to_string(i)});
  return rows;
}

// What the bureau returns for record i: moves (I, F, B, D) under result code A, return codes
// 1, 2, 3, 21, 66 and 92 under M and X, mail scores 0 to 7 with a standardised address, a
// LACS conversion, an address error, and nothing at all for the rest.
const char* const kReturned = R"(
def returned(i, row):
    r = {}
    moves = ['I', 'F', 'B', 'D']
    if i < 4:
        r.update(RESULT_CD='A', MOVETYPE=moves[i], MOVEDATE='2023%02d' % (i + 1), ADDRESS='%d New Rd' % (100 + i),
                 CITY='Salem', STATE='MA', ZIP='01970', CRRT='C%03d' % i)
    elif i < 10:
        codes = ['1', '2', '3', '21', '66', '92']
        r.update(RESULT_CD='M' if i < 7 else 'X', MOVETYPE='I', RETURN_CD=codes[i - 4])
    elif i < 18:
        r.update(MAILSCORE=str(i - 10), ADDRESS='%d MAIN ST' % i, CITY='BOSTON', STATE='MA', ZIP='02110',
                 DPBC='%02d' % i, CRRT='C%03d' % i)
    elif i == 18:
        r.update(LACS='L', ADDRESS='18 LACS WAY', CITY='BOSTON', STATE='MA', ZIP='02110')
    elif i == 19:
        r.update(ADDERR='E')
    return r
)";

class ChangeOfAddress : public qualitytest::QualityRoad {
 protected:
  // The order of level 0 exported and the update archive made from its job table.
  void orderAndReturn(const std::string& name = "COA.DBF", bool memos = false) {
    if (memos)
      openMemoList(name, kFields, Rows());
    else
      openQualityList(name, kFields, Rows());
    std::string package = orderToPackage(IDC_QUALITY_LEVEL_FIRST);
    ASSERT_FALSE(package.empty());
    ASSERT_EQ(page(), 16);
    jobTable = unpackJobTable(package, 0);
    finishOrder();
    writeUpdateArchive(jobTable, kReturned);
  }
  std::string jobTable;
};

TEST_F(ChangeOfAddress, TheOptionsPageOffersItsLevelsWithTheirPricesAndKeepsTheChoice) {
  openQualityList("LEVELS.DBF", kFields, Rows());
  choose("&Process/&Change of Address");
  ASSERT_EQ(page(), 0);
  struct Level {
    int16_t id;
    const char* price;
  } levels[] = {{0, "$100.00"}, {23, "$123.00"}, {1, "$101.00"}, {3, "$103.00"}, {2, "$102.00"}};
  for (size_t i = 0; i < std::size(levels); ++i) {
    SCOPED_TRACE(levels[i].id);
    const int button = IDC_QUALITY_LEVEL_FIRST + static_cast<int>(i);
    ASSERT_TRUE(visible(button));
    EXPECT_EQ(controlTextOf(IDC_QUALITY_PRICE_FIRST + static_cast<int>(i)), levels[i].price);
    EXPECT_EQ(::IsDlgButtonChecked(wizard()->m_hWnd, button), i == 0 ? BST_CHECKED : BST_UNCHECKED);
  }
  EXPECT_NE(controlTextOf(IDC_QUALITY_DESCRIPTION).find("moved"), std::string::npos);
  // The premium level chosen makes the job a premium change of address, and is stored.
  click(IDC_QUALITY_LEVEL_FIRST + 3);
  next();
  ASSERT_EQ(page(), 1);
  ServicesStore store(document()->GetFileObject());
  ASSERT_TRUE(store.LoadServiceSelection());
  ServiceSelection selection{};
  EXPECT_EQ(store.NormalizeServiceSelection(selection).NCOA_OPT, 3);
  // Back on the page the stored level shows chosen.
  previous();
  ASSERT_EQ(page(), 0);
  EXPECT_EQ(::IsDlgButtonChecked(wizard()->m_hWnd, IDC_QUALITY_LEVEL_FIRST + 3), BST_CHECKED);
  EXPECT_EQ(::IsDlgButtonChecked(wizard()->m_hWnd, IDC_QUALITY_LEVEL_FIRST), BST_UNCHECKED);
  // The job the mapping page is made for is the chosen level's.
  for (int i = 0; i < 3; ++i) next();
  ASSERT_EQ(page(), 3);
  ASSERT_NE(wizard()->GetJob(), nullptr);
  EXPECT_EQ(wizard()->GetJob()->m_nServiceId, 3);
}

TEST_F(ChangeOfAddress, TheUpdateWritesWhatCameBackAndStoresTheCountedResult) {
  orderAndReturn();
  // The job table holds what the service sends and the columns its result fills.
  std::string columns = listtest::runPython(
      "import dbfread,sys\nt=dbfread.DBF(sys.argv[1])\nprint('', ' '.join(t.field_names), '')\nprint(len(t))\n"
      "r=list(t)[3]\nprint(r['FULLNAME'].strip(), '|', r['ADDRESS'].strip(), '|', r['ORG_RECNO'].strip())\n",
      jobTable);
  for (const char* column : {"SERIAL_NO", "MATCH_CD", "ORG_RECNO", "FULLNAME", "ADDRESS", "SUITE", "CITY", "STATE",
                             "ZIP", "PLUS4", "LACS", "MAILSCORE", "ADDERR", "CRRT", "DPBC", "PMB", "URBAN",
                             "RETURN_CD", "MOVETYPE", "MOVEDATE", "RESULT_CD"})
    EXPECT_NE(columns.find(std::string(" ") + column + " "), std::string::npos) << column << "\n" << columns;
  EXPECT_NE(columns.find("\n30\n"), std::string::npos) << columns;
  EXPECT_NE(columns.find("Ann Lee3 | 13 Main St | 4"), std::string::npos) << columns;

  startFromTheList();
  EXPECT_EQ(walkToResults(), (std::vector<int16_t>{7, 8, 3}));
  ASSERT_EQ(page(), 13);
  // The results page: the list's records and those matched and updated (I, F, B and LACS).
  EXPECT_EQ(controlTextOf(7503), "30");
  EXPECT_EQ(controlTextOf(7505), "4");

  const std::string list =
      readList({"ADDRESS", "CITY", "ZIP", "CRRT", "DPBC", "LACS", "ADDERR", "MAILSCORE", "RETURN_CD", "MOVETYPE",
                "MOVEDATE", "RESULT_CD", "NOTES"});
  // Moves take the new address, return codes and errors keep it, standardised addresses
  // replace it, a blank returned field changes nothing (CRRT C000 stays), a record without a
  // returned score has the default 7, and the field the service never touches stays.
  struct Row {
    int record;
    const char* line;
  } expected[] = {
      {0, "100 New Rd|Salem|01970|C000||||7||I|202301|A|kept note 0"},
      {3, "103 New Rd|Salem|01970|C003||||7||D|202304|A|kept note 3"},
      {4, "14 Main St|Boston|02104|C000||||7|1|I||M|kept note 4"},
      {9, "19 Main St|Boston|02109|C000||||7|92|I||X|kept note 9"},
      {10, "10 MAIN ST|BOSTON|02110|C010|10|||0|||||kept note 10"},
      {13, "13 MAIN ST|BOSTON|02110|C013|13|||3|||||kept note 13"},
      {18, "18 LACS WAY|BOSTON|02110|C000||L||7|||||kept note 18"},
      {19, "29 Main St|Boston|02109|C000|||E|7|||||kept note 19"},
      {25, "35 Main St|Boston|02105|C000||||7|||||kept note 25"},
  };
  std::vector<std::string> lines;
  for (size_t at = 0, end; (end = list.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(list.substr(at, end - at));
  ASSERT_EQ(lines.size(), 30u) << list;
  for (const Row& row : expected) EXPECT_EQ(lines[static_cast<size_t>(row.record)], row.line) << row.record;

  // The stored result: two equal copies, the sums, the rest of the mail scores.
  const std::string stored = readStore(
      "sec=root.find('.//NCOA_RESULT')\n"
      "for g in ('RG_NCOA_LAST_PROC','RG_NCOA_LVL1'):\n"
      "    e=sec.find(g)\n"
      "    print(g, ' '.join(e.find(t).text for t in ('SERV_TYPE','PROCESSED','TOTAL_UPDATED','INDI_MV','FAMI_MV',"
      "'FIRM_MV','ECOA_MATCHED','POS_MATCHED_NCOA','FOREIGN_MV','NO_FWD','BOX_CLSD','MOVE_WO_FORWARD','TOTAL_MOVED')),"
      " ' '.join(i.text for i in e.find('NIXIE')), ' '.join(i.text for i in e.find('MAILSCORE')),"
      " e.find('RG_DSF_RSLT').find('LACS').text)\n");
  const std::string nixie = "0 1 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2 0 0 1 0";
  const std::string values = "0 30 4 1 1 1 1 6 1 1 1 3 7 " + nixie + " 1 1 1 1 1 1 1 23 1";
  EXPECT_NE(stored.find("RG_NCOA_LAST_PROC " + values), std::string::npos) << stored;
  EXPECT_NE(stored.find("RG_NCOA_LVL1 " + values), std::string::npos) << stored;
  EXPECT_EQ(storedJob().UPDATED, 1);
  // The acknowledgement was due (never given): its date is the update's.
  CString acknowledged = app->GetProfileString("NCOA Section", "Acknowlegement Date");
  EXPECT_FALSE(acknowledged.IsEmpty());
  const std::string date = readStore("print(root.find('.//RG_NCOA_LVL1/UD_DATE').text)\n");
  EXPECT_EQ(date, std::string(acknowledged) + "\n");

  // The printed report of the results page: its title, the counts and the return codes.
  const std::string pdf = file("COA.pdf");
  answerPrintDialog(pdf);
  wizard()->SendMessage(WM_COMMAND, ID_FILE_PRINT);
  driver.runUntilIdle();
  const std::string printed = pdfWords(pdf);
  for (const char* text : {"VANTREL", "Change of Address Report", "Number of records processed: 30",
                           "Number of records matched and updated: 4", "Individual Moved (I): 1",
                           "Number of records with Return Codes and not updated: 6", "Foreign Move: 1",
                           "Return Code 21/66: 2", "Return Code 24/92: 1", "Mail Score", "7: 23"})
    EXPECT_NE(printed.find(text), std::string::npos) << text << " in " << printed;

  // Next shows the summary page: the bureau's page with the block of the stored counts.
  std::ofstream(folder + "/VT1234567890.HTML") << "<html><body><p>Bureau summary</p></body></html>";
  driver.answerNextDialog(
      [](uitest::Driver& d, const uitest::DialogInfo& info) { d.click(::GetDlgItem(info.dialog, IDCANCEL)); });
  next();
  const std::string summary = htmlText(folder + "/UD1234567890.HTML");
  for (const char* text : {"Bureau summary", "Number of records processed: 30", "Number of records matched and updated: 4",
                           "Individual Moved (I): 1", "LACS Updated (L): 1", "Total: 4", "COA.DBF"})
    EXPECT_NE(summary.find(text), std::string::npos) << text << " in " << summary;
}

// The Canadian change of address keeps the months of move, latest first, at most ten.
TEST_F(ChangeOfAddress, TheCanadianUpdateStoresItsTenLatestMonthsOfMove) {
  const std::vector<ListField> fields = {{"FIRST", 10, 49},    {"LAST", 12, 50},     {"ADDRESS", 40, 1},
                                         {"CITY", 18, 5},      {"STATE", 2, 6},      {"ZIP", 10, 7},
                                         {"RETURN_CD", 2, 47}, {"MOVETYPE", 2, 52},  {"MOVEDATE", 6, 51}};
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < 30; ++i)
    rows.push_back({"Ann", "Lee" + std::to_string(i), std::to_string(10 + i) + " Main St", "Ottawa", "ON", "K1A0B1"});
  openQualityList("CANADA.DBF", fields, rows);
  std::string package = orderToPackage(IDC_QUALITY_LEVEL_FIRST + 4);
  ASSERT_EQ(page(), 16);
  ASSERT_EQ(wizard()->GetJob()->m_nServiceId, 2);
  jobTable = unpackJobTable(package, 2);
  finishOrder();
  // Records 0-28 move in months 1 to 12 of 2023 in turn (months 1 to 5 three records, the rest
  // two); record 29 comes back with a return code and no move.
  writeUpdateArchive(jobTable, R"(
def returned(i, row):
    if i == 29:
        return dict(RETURN_CD='2')
    return dict(MOVETYPE='I', MOVEDATE='2023%02d' % (i % 12 + 1), ADDRESS='%d Rue Neuve' % i, CITY='Hull',
                STATE='QC', ZIP='J8X1A1')
)");
  startFromTheList();
  walkToResults();
  ASSERT_EQ(page(), 13);
  const std::string months = readStore(
      "a=root.find('.//NCOA_RESULT/RG_NCOA_LVL3/CCOA_ARR')\n"
      "print(' '.join('%s:%s' % (r.find('MOVEDATE').text, r.find('COUNT').text) for r in a.findall('CCOA_REC')))\n"
      "print(root.find('.//NCOA_RESULT/RG_NCOA_LVL3/INDI_MV').text, root.find('.//NCOA_RESULT/RG_NCOA_LVL3/NO_FWD').text)\n");
  EXPECT_EQ(months,
            "0:10 202312:2 202311:2 202310:2 202309:2 202308:2 202307:2 202306:2 202305:3 202304:3 202303:3\n29 1\n");
}

// The options page and both field sets of the mapping page lie on the wizard's form, and a box
// clicked with no list field picked shows the field unmapped again.
TEST_F(ChangeOfAddress, ItsPagesLieOnTheFormAndABoxShowsTheMappingAfterAClick) {
  openQualityList("LAYOUT.DBF", kFields, Rows());
  choose("&Process/&Change of Address");
  expectPageLaidOutOnTheForm("options page");
  for (int i = 0; i < 3; ++i) next();
  ASSERT_EQ(page(), 3);
  expectPageLaidOutOnTheForm("mapping page, standard");
  const int address = qualitytest::ControlIdOf(1);
  ASSERT_TRUE(visible(address));
  // The first field of the list is picked: too short for an address, the editor refuses it.
  answerBox("must be at least 20 characters", IDOK);
  click(address);
  EXPECT_EQ(::IsDlgButtonChecked(wizard()->m_hWnd, address), BST_UNCHECKED) << "no field was tied";
  EXPECT_FALSE(document()->GetFileObject()->GetFieldList()->IsMapped(1));
  // LAST tied to Last Name, then the same field to First Name: the tie moves, and each box
  // shows its field's mapping.
  selectRow(1);
  click(qualitytest::ControlIdOf(50));
  selectRow(1);
  answerBox("Do you want to overide the 'LAST NAME' field with the 'FIRST NAME' ?", IDYES);
  click(qualitytest::ControlIdOf(49));
  FieldList* fields = document()->GetFileObject()->GetFieldList();
  for (int32_t id : {49, 50})
    EXPECT_EQ(::IsDlgButtonChecked(wizard()->m_hWnd, qualitytest::ControlIdOf(id)) == BST_CHECKED, fields->IsMapped(id))
        << id << " mapped " << fields->IsMapped(id);
  click(7614);
  expectPageLaidOutOnTheForm("mapping page, advanced");
}

// A file-size limit under the list's size stops the merge's copy: the list's files, the stored
// results, the job's state and the acknowledgement date stay as they were.
TEST_F(ChangeOfAddress, AMergeAFileSizeLimitStopsLeavesTheListAndTheStoreAsTheyWere) {
  orderAndReturn("SIZE.DBF", true);
  startFromTheList();
  next();
  next();
  ASSERT_EQ(page(), 3);
  const std::string before = listtest::readAll(file("SIZE.DBF")), memosBefore = listtest::readAll(file("SIZE.DBT"));
  ASSERT_LT(before.size(), 30000u);
  ASSERT_GT(memosBefore.size(), 120000u) << "the copy of the memo file passes the limit";
  nextUnderFileSizeLimit();
  EXPECT_TRUE(listtest::readAll(file("SIZE.DBF")) == before) << "the list is byte for byte as it was";
  EXPECT_TRUE(listtest::readAll(file("SIZE.DBT")) == memosBefore);
  EXPECT_FALSE(listtest::exists(file("SIZE~UPD.DBF")));
  EXPECT_EQ(readStore("print(root.find('.//NCOA_RESULT') is None)\n"), "True\n");
  EXPECT_EQ(storedJob().UPDATED, 0);
  EXPECT_TRUE(app->GetProfileString("NCOA Section", "Acknowlegement Date").IsEmpty());
}

}  // namespace
