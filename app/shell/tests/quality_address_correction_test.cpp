// The address-correction services in vt32's services wizard as a user walks them: the options
// page (levels 15, 9, 11, the walk-sequence box and its surcharge), the delivery-point
// correction (9) with its walk-sequence listing, and the address correction of 15 with its
// error flags (python3-olefile reads the stream, the program's reader reads it back), their
// results pages, printed reports (pdftotext, pdfinfo) and the HTML block of 15, and a merge a
// file-size limit stops.
#include "CassErrorFlags.h"
#include "QualityRoadTestSupport.h"
#include "ServicesBase.h"
#include "quality_services.h"

namespace {

using qualitytest::ListField;

const std::vector<ListField> kDsfFields = {
    {"ADDRESS", 40, 1},   {"CITY", 18, 5},      {"STATE", 2, 6},      {"ZIP", 10, 7},       {"PMB", 8, 4},
    {"URBAN", 16, 12},    {"CRRT", 4, 8},       {"DPBC", 3, 10},      {"LACS", 1, 13},      {"ADDERR", 2, 14},
    {"MAILSCORE", 2, 62}, {"DSF_TYPE", 1, 55},  {"DEL_TYPE", 1, 56},  {"DEL_DROP", 1, 57},  {"SEASONAL", 1, 58},
    {"WALK_SEQ", 10, 54}, {"NOTES", 250, -1},
};

const std::vector<ListField> kCassFields = {
    {"ADDRESS", 40, 1}, {"CITY", 18, 5},   {"STATE", 2, 6},    {"ZIP", 10, 7},    {"PLUS4", 4, 9},
    {"PMB", 8, 4},      {"URBAN", 16, 12}, {"CRRT", 4, 8},     {"DPBC", 3, 10},   {"LACS", 1, 13},
    {"ADDERR", 2, 14},  {"ADDTYPE", 1, 19}, {"NOTES", 250, -1},
};

// Record 27's address holds markup: the HTML block shows it as text.
std::vector<std::vector<std::string>> Rows(size_t fields) {
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < 30; ++i) {
    std::vector<std::string> row = {i == 27 ? "<b>37 Main & St</b>" : std::to_string(10 + i) + " Main St", "Boston",
                                    "MA", "0210" + std::to_string(i % 10)};
    row.resize(fields - 1);
    row.push_back("kept note " + std::to_string(i));
    rows.push_back(row);
  }
  return rows;
}

// The delivery-point bureau: mail scores 0 to 7 with standardised addresses, a LACS conversion,
// the delivery kinds, an address error, walk-sequence numbers, nothing for the rest.
const char* const kDsfReturned = R"(
def returned(i, row):
    r = {}
    if i < 8:
        r.update(MAILSCORE=str(i), ADDRESS='%d MAIN ST' % (10 + i), CITY='BOSTON', STATE='MA', ZIP='02110',
                 DPBC='%02d' % i, CRRT='C%03d' % i)
    kinds = {8: dict(LACS='L'), 9: dict(DEL_TYPE='B'), 10: dict(DEL_TYPE='R'), 11: dict(DEL_DROP='Y'),
             12: dict(SEASONAL='Y'), 13: dict(DSF_TYPE='V'), 14: dict(DSF_TYPE='C'), 15: dict(ADDERR='E')}
    r.update(kinds.get(i, {}))
    if i < 20:
        r.update(WALK_SEQ='%04d' % (100 + i))
    return r
)";

// The address check: 28 records come back with an error letter (two pages of rows), the first
// four with a ZIP+4, the next with a 5-digit ZIP only, one LACS conversion.
const char* const kCassReturned = R"(
def returned(i, row):
    r = {}
    if i < 28:
        r.update(ADDERR='ABCDEFGHIJKLMNOPQRSTUVWXYZ'[i % 26])
    if i < 4:
        r.update(ZIP='02110', PLUS4='%04d' % (1000 + i), ADDRESS='%d MAIN ST' % (10 + i), CITY='BOSTON', STATE='MA',
                 ADDTYPE='S')
    elif i < 6:
        r.update(ZIP='02110')
    if i == 6:
        r.update(LACS='L')
    return r
)";

class AddressCorrection : public qualitytest::QualityRoad {
 protected:
  std::string orderCommand() override { return "&Process/&Address Correction"; }
  // The order of a level exported, and the update archive made from its job table.
  void orderAndReturn(const std::string& name, const std::vector<ListField>& fields, int levelButton, bool walk,
                      const char* returnedFunction, int16_t serviceId,
                      const std::map<std::string, std::string>& beside = {}, bool memos = false) {
    if (memos)
      openMemoList(name, fields, Rows(fields.size()));
    else
      openQualityList(name, fields, Rows(fields.size()));
    choose(orderCommand());
    click(levelButton);
    if (walk) click(IDC_DSF_WALK_SEQUENCE);
    next();
    next();
    next();
    ASSERT_EQ(page(), 3);
    tieFields();
    wizard()->GetJob()->SetJobNumberDraw([](int16_t) { return kJobNumber; });
    next();
    ASSERT_EQ(page(), 5);
    click(650);
    next();
    ASSERT_EQ(page(), 16);
    const std::string package = wizard()->GetJob()->GetJobRecord().ZIP_FNAME;
    jobTable = unpackJobTable(package, serviceId);
    finishOrder();
    writeUpdateArchive(jobTable, returnedFunction, beside);
  }
  std::string jobTable;
};

TEST_F(AddressCorrection, TheOptionsPageOffersItsLevelsAndPricesTheWalkSequenceIntoNineAndEleven) {
  openQualityList("LEVELS.DBF", kDsfFields, Rows(kDsfFields.size()));
  choose(orderCommand());
  ASSERT_EQ(page(), 0);
  auto prices = [this] {
    return controlTextOf(IDC_QUALITY_PRICE_FIRST) + " " + controlTextOf(IDC_QUALITY_PRICE_FIRST + 1) + " " +
           controlTextOf(IDC_QUALITY_PRICE_FIRST + 2);
  };
  EXPECT_EQ(prices(), "$115.00 $109.00 $111.00");
  EXPECT_EQ(::IsDlgButtonChecked(wizard()->m_hWnd, IDC_QUALITY_LEVEL_FIRST), BST_CHECKED) << "15 first";
  click(IDC_DSF_WALK_SEQUENCE);
  EXPECT_EQ(prices(), "$115.00 $116.00 $118.00") << "the walk-sequence minimum is added to 9 and 11 only";
  click(IDC_QUALITY_LEVEL_FIRST + 1);
  next();
  ASSERT_EQ(page(), 1);
  ServicesStore store(document()->GetFileObject());
  ASSERT_TRUE(store.LoadServiceSelection());
  ServiceSelection selection{};
  store.NormalizeServiceSelection(selection);
  EXPECT_EQ(selection.AC_OPT, 9);
  EXPECT_EQ(selection.WALKSEQ, 1);
  previous();
  ASSERT_EQ(page(), 0);
  EXPECT_EQ(::IsDlgButtonChecked(wizard()->m_hWnd, IDC_QUALITY_LEVEL_FIRST + 1), BST_CHECKED);
  EXPECT_EQ(::IsDlgButtonChecked(wizard()->m_hWnd, IDC_DSF_WALK_SEQUENCE), BST_CHECKED);
}

TEST_F(AddressCorrection, TheDeliveryPointUpdateCountsItsResultAndPrintsTheWalkSequenceListingInLandscape) {
  orderAndReturn("DSF.DBF", kDsfFields, IDC_QUALITY_LEVEL_FIRST + 1, true, kDsfReturned, 9,
                 {{"WS1234567890", "WALK SEQUENCE LISTING\r\nC001 0100 10 MAIN ST\r\nC001 0101 11 MAIN ST"}});
  const std::string columns = listtest::runPython(
      "import dbfread,sys\nprint('', ' '.join(dbfread.DBF(sys.argv[1]).field_names), '')\n", jobTable);
  for (const char* column : {"ADDRESS", "CITY", "PLUS4", "DPBC", "MAILSCORE", "DSF_TYPE", "DEL_TYPE", "DEL_DROP",
                             "SEASONAL", "WALK_SEQ"})
    EXPECT_NE(columns.find(std::string(" ") + column + " "), std::string::npos) << column << " in " << columns;

  startFromTheList();
  EXPECT_EQ(walkToResults(), (std::vector<int16_t>{7, 8, 3}));
  ASSERT_EQ(page(), 13);
  EXPECT_EQ(controlTextOf(7503), "30");
  EXPECT_EQ(controlTextOf(7505), "4") << "matched to the delivery-point file (scores 1, 2, 6) or ZIP+4 (3)";

  const std::string list = readList({"ADDRESS", "CRRT", "DPBC", "LACS", "ADDERR", "MAILSCORE", "DEL_TYPE",
                                     "WALK_SEQ", "NOTES"});
  EXPECT_NE(list.find("12 MAIN ST|C002|02|||2||0102|kept note 2\n"), std::string::npos) << list;
  EXPECT_NE(list.find("19 Main St|||||7|B|0109|kept note 9\n"), std::string::npos) << list;
  EXPECT_NE(list.find("39 Main St|||||7|||kept note 29\n"), std::string::npos) << list;

  const std::string stored = readStore(
      "g=root.find('.//DSF_RESULT/RG_DSF_RSLT')\n"
      "print(' '.join(g.find(t).text for t in ('PROCESSED','MATCHED_DSF','MATCHED_ZIP4','NO_MATCHED','BUS','RES',"
      "'DEL_DROP','COM_RECV_AGCY','VACANT','SEASONAL','LACS')), '|', ' '.join(i.text for i in g.find('MAILSCORE')))\n");
  EXPECT_EQ(stored, "30 3 1 26 1 1 1 1 1 1 1 | 1 1 1 1 1 1 1 23\n");

  // Next prints the report: the address correction page, then the listing in landscape.
  const std::string pdf = file("DSF.pdf");
  answerPrintDialog(pdf);
  next();
  EXPECT_EQ(pageSizes(pdf), (std::vector<std::string>{"612 x 792", "792 x 612"}));
  const std::string first = pdfWords(pdf, 1), second = pdfWords(pdf, 2);
  for (const char* text : {"VANTREL", "Address Correction Report", "Number of records processed: 30",
                           "Matched to DSF 3", "Matched to ZIP+4 1", "Not Matched 26", "Business 1", "Vacant 1",
                           "LACS Updated (L): 1", "Score - 7 23"})
    EXPECT_NE(first.find(text), std::string::npos) << text << " in " << first;
  EXPECT_NE(second.find("WALK SEQUENCE LISTING C001 0100 10 MAIN ST C001 0101 11 MAIN ST"), std::string::npos) << second;
}

TEST_F(AddressCorrection, TheAddressCheckWritesItsErrorFlagsAndPrintsTheirRowsOnTwoPages) {
  orderAndReturn("CASS.DBF", kCassFields, IDC_QUALITY_LEVEL_FIRST, false, kCassReturned, 15);
  startFromTheList();
  EXPECT_EQ(walkToResults(), (std::vector<int16_t>{7, 8, 3}));
  ASSERT_EQ(page(), 13);
  EXPECT_EQ(controlTextOf(7505), "4") << "the records with a ZIP+4";

  const std::string stored = readStore(
      "g=root.find('.//CASSAPP_RESULT')\n"
      "print(' '.join(g.find('.//' + t).text for t in ('PROCESSED','T_9_DIGIT_CD','T_5_DIGIT_CD','ADDRCHK_ERR',"
      "'TOTAL_LACS')))\n"
      "print(root.find('.//DSF_RESULT/RG_CASS_DATAPP/LACS').text)\n");
  // Every record came back with its ZIP: those without a ZIP+4 count as 5-digit coded.
  EXPECT_EQ(stored, "30 4 26 28 1\n1\n");

  // The flags stream, as olefile reads it: the counts, then a letter or a blank a record.
  const std::string stream = listtest::runPython(
      "import olefile,struct,sys\n"
      "data=olefile.OleFileIO(sys.argv[1]).openstream('AddressCheck/AddrChkErrList').read()\n"
      "flagged,records=struct.unpack('<ii',data[:8])\n"
      "print(flagged,records,len(data)-8,repr(data[8:].decode('cp1252')))\n",
      file("CASS.RQ7"));
  EXPECT_EQ(stream, "28 30 30 'ABCDEFGHIJKLMNOPQRSTUVWXYZAB  '\n");
  CassErrorFlags flags(document()->GetFileObject());
  ASSERT_TRUE(flags.LoadErrorFlags());
  EXPECT_EQ(flags.GetFlaggedCount(), 28);
  EXPECT_EQ(flags.GetFlag(0), 'A');
  EXPECT_EQ(flags.GetFlag(27), 'B');
  EXPECT_EQ(flags.GetFlag(28), ' ');

  // The HTML block of 15: the stored counts, and the list's markup as text.
  const std::string block = wizard()->GetJob()->HtmlReportBlock(15);
  std::ofstream(file("block.html")) << "<html><body>" << block;
  const std::string shown = htmlText(file("block.html"));
  EXPECT_NE(shown.find("<b>37 Main & St</b>"), std::string::npos) << shown;
  EXPECT_EQ(block.find("<b>37"), std::string::npos) << "the address is escaped";
  EXPECT_NE(shown.find("Error Count: 28"), std::string::npos) << shown;

  // The printed report: the summary with its counts and 25 error rows, then 3 rows.
  const std::string pdf = file("CASS.pdf");
  answerPrintDialog(pdf);
  next();
  EXPECT_EQ(pageSizes(pdf), (std::vector<std::string>{"612 x 792", "612 x 792"}));
  const std::string first = pdfWords(pdf, 1), second = pdfWords(pdf, 2);
  for (const char* text : {"Address Correction Report", "ZIP+4 coded: 4", "5-digit ZIP coded: 26", "Address errors: 28",
                           "Rec. # Address City/State/ZIP Error", "1 10 MAIN ST BOSTON MA 02110 A",
                           "25 34 Main St Boston MA 02104 Y"})
    EXPECT_NE(first.find(text), std::string::npos) << text << " in " << first;
  EXPECT_EQ(first.find("26 35 Main St"), std::string::npos) << first;
  EXPECT_NE(second.find("26 35 Main St Boston MA 02105 Z"), std::string::npos) << second;
  EXPECT_NE(second.find("28 <b>37 Main & St</b> Boston MA 02107 B"), std::string::npos) << second;
}

// A file-size limit under the memo file's size stops the merge's copy: the list's files, its
// flags stream and the stored results stay as they were.
TEST_F(AddressCorrection, AMergeAFileSizeLimitStopsWritesNoFlagsAndStoresNothing) {
  orderAndReturn("SIZE.DBF", kCassFields, IDC_QUALITY_LEVEL_FIRST, false, kCassReturned, 15, {}, true);
  startFromTheList();
  next();
  next();
  ASSERT_EQ(page(), 3);
  const std::string before = listtest::readAll(file("SIZE.DBF")), memosBefore = listtest::readAll(file("SIZE.DBT"));
  ASSERT_GT(memosBefore.size(), 120000u);
  nextUnderFileSizeLimit();
  EXPECT_TRUE(listtest::readAll(file("SIZE.DBF")) == before);
  EXPECT_TRUE(listtest::readAll(file("SIZE.DBT")) == memosBefore);
  EXPECT_EQ(readStore("print(root.find('.//CASSAPP_RESULT') is None, root.find('.//DSF_RESULT') is None)\n"),
            "True True\n");
  const std::string stream = listtest::runPython(
      "import olefile,sys\nprint(olefile.OleFileIO(sys.argv[1]).exists('AddressCheck/AddrChkErrList'))\n",
      file("SIZE.RQ7"));
  EXPECT_EQ(stream, "False\n");
  EXPECT_EQ(storedJob().UPDATED, 0);
}

}  // namespace
