// The consumer-enhancement, duplicate-check and phone-check sections with their item lists,
// and the saving of long lists.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "JobStoreTestSupport.h"
#include "ServicesStore.h"

using storetest::occurrences;
using storetest::runPython;
using storetest::sameFields;
using storetest::StoreFolder;
using storetest::zeroed;

namespace {

// The list's path is the key in the store: a ServicesStore built with it works on the FILE entry
// whose NAME holds the same text. Another path, as used in some tests below, stands for a list
// with nothing saved.
const char kList[] = "C:\\Lists\\Shop.dbf";

// Gives chosen fields values that betray a mix-up: HH_AGE counts 0, 3, 6 up to 150 to show order,
// single array slots carry their own numbers, and -1 and 2147483647 test the sign and the upper
// end of a 32-bit count.
ConsEnResult sampleConsEn() {
  ConsEnResult result = zeroed<ConsEnResult>();
  result.JOB_SN = 12345;
  result.IN_LIST = 1000;
  result.CODED = 7;
  result.UNMATCH_ORIG = 8;
  result.T_INCOME_INDI = -1;
  for (int i = 0; i < 51; ++i) result.HH_AGE[i] = i * 3;
  result.OWN_RENT[4] = 44;
  result.INCOME[2] = 22;
  result.DWELL_TYPE[7] = 2147483647;
  return result;
}

ReportLine line(const char* text, int32_t count, double percent) {
  // Starting from zeroed memory gives every byte the text does not fill a known value.
  ReportLine reportLine = zeroed<ReportLine>();
  SET_TEXT(reportLine.DESC, text);
  reportLine.COUNT = count;
  reportLine.PERCENT = percent;
  return reportLine;
}

}  // namespace

TEST_F(StoreFolder, TheConsumerEnhancementSummaryHoldsEveryCategory) {
  ASSERT_TRUE(ServicesStore(kList).SaveConsEnResult(sampleConsEn()));
  // An outside reader checks the elements, their order and their counts.
  const char* script =
      "import sys, xml.etree.ElementTree as ET\n"
      "summ = ET.parse(sys.argv[1]).getroot().find(\"FILE_OPT/FILE/OPTIONS/CONS_EN_RESULT/CONSEN_SUMM\")\n"
      "scalars = \"JOB_SN IN_LIST COMPRESSED PROCESSED UNMATCH_ORIG CODED T_HH_EXACT_AGE T_IN_EXACT_AGE T_NO_IN_HH "
      "T_NO_ADULTS T_PRES_CHILD T_ONW_RENT T_MARI_STAT T_INCOME T_FINANCE T_DWELL_TYPE T_LEN_RES T_INCOME_INDI\".split()\n"
      "cats = [(\"HH_AGE\",\"HH_AGE\",51),(\"IN_AGE\",\"IN_AGE\",51),(\"NO_IN_HH\",\"NO_IN_HH\",10),"
      "(\"ADULT_ID\",\"NO_ADULT\",10),(\"NO_KID\",\"NO_KID\",10),(\"LEN_RES\",\"LEN_RES\",30),(\"OWN_RENT\",\"ONW_RENT\",5),"
      "(\"MARY_STAT\",\"MARY_STAT\",4),(\"INCOME\",\"INCOME\",12)] + [(c,c,3) for c in \"BANK_CARD INCOME_INDI MISC_CARD "
      "SS_CARD SR_CARD US_CARD UR_CARD OG_CARD FC_CARD TE_CARD\".split()] + [(\"DWELL_TYPE\",\"DWELL_TYPE\",8)]\n"
      "kids = list(summ)\n"
      "assert [k.tag for k in kids] == scalars + [c[0] for c in cats], [k.tag for k in kids]\n"
      "assert kids[0].text == \"0000012345\" and kids[4].text == \"8\" and kids[5].text == \"7\"\n"
      "items = 0\n"
      "for k, (tag, fmt, n) in zip(kids[18:], cats):\n"
      "    assert [i.tag for i in k] == [\"%s_%d\" % (fmt, i) for i in range(n)], k.tag\n"
      "    items += n\n"
      "assert items == 221, items\n"
      "assert [i.text for i in kids[18]][:3] == [\"0\", \"3\", \"6\"] and kids[24][4].text == \"44\"\n"
      "assert kids[37][7].text == \"2147483647\"\n";
  // The script expects 18 single values followed by 20 category lists, 221 items in all, so list n
  // is child 18 + n: child 24 is OWN_RENT and child 37 is DWELL_TYPE. Item names need not match
  // their list's name; OWN_RENT holds ONW_RENT_0 to ONW_RENT_4 and ADULT_ID holds NO_ADULT items.
  // Code that reads or writes the store must keep these spellings.
  EXPECT_EQ(runPython(script, storePath), 0);
  storetest::expectWellFormed(storePath);

  // Read back; a second save rewrites in place; a deleted element stays missing.
  ServicesStore store(kList);
  ASSERT_TRUE(store.LoadConsEnResult());
  EXPECT_TRUE(sameFields(store.GetConsEnResult(), sampleConsEn()));
  std::string text = storeText();
  size_t cut = text.find("<T_FINANCE>");
  // 12 is the length of "</T_FINANCE>", so the erased stretch runs from the opening tag through
  // the closing one.
  text.erase(cut, text.find("</T_FINANCE>") + 12 - cut);
  writeStore(text);
  ConsEnResult second = sampleConsEn();
  // This value has no element left to go into and must vanish, while the change to the last HH_AGE
  // item must arrive.
  second.T_FINANCE = 5;
  second.HH_AGE[50] = 500;
  ASSERT_TRUE(ServicesStore(kList).SaveConsEnResult(second));
  EXPECT_EQ(occurrences(storeText(), "<CONSEN_SUMM>"), 1);
  EXPECT_EQ(storeText().find("T_FINANCE"), std::string::npos);
  ServicesStore reread(kList);
  // A single value whose element is missing from the store reads as 0.
  reread.LoadConsEnResult();
  EXPECT_EQ(reread.GetConsEnResult().HH_AGE[50], 500);
  EXPECT_EQ(reread.GetConsEnResult().T_FINANCE, 0);
  // Categories are numbered as the children are: 24 is 18 + 6, the OWN_RENT list, and the second
  // argument picks the item. Below 18 the name stands alone, without an item number.
  EXPECT_EQ(JobStore::GetConsEnResultTag(24, 3), "ONW_RENT_3");
  EXPECT_EQ(JobStore::GetConsEnResultTag(4, 0), "UNMATCH_ORIG");
}

TEST_F(StoreFolder, TheConsumerEnhancementReportIsWrittenAfreshAndReadByLine) {
  ASSERT_TRUE(ServicesStore(kList).SaveConsEnResult(sampleConsEn()));
  std::string longText(100, 'x');
  // Follows the order a report needs: begin with counts of 0, append the lines, close the groups,
  // and only then store the real counts. With no lines the last step is left out, so the zeros
  // from the beginning remain.
  auto writeReport = [&](int lines) {
    ServicesStore store(kList);
    ASSERT_TRUE(store.BeginConsEnReport(ConsEnReportSize{0, 0}));
    for (int i = 0; i < lines; ++i)
      ASSERT_TRUE(store.AppendConsEnReportLine(line(i == 1 ? longText.c_str() : "Age <25> & \"up\"", i, 12.5)));
    ASSERT_TRUE(store.CloseOpenGroups());
    if (lines) {
      ASSERT_TRUE(store.UpdateConsEnReportSize(ConsEnReportSize{int16_t(lines), 1}));
    }
  };
  writeReport(3);
  // Beginning the report again discards the three earlier lines, which is why two items are found
  // and not five.
  writeReport(2);  // the old lines go
  std::string text = storeText();
  EXPECT_EQ(occurrences(text, "<Item>"), 2);
  EXPECT_LT(text.find("<CONSEN_SUMM>"), text.find("<CONSEN_GRP>"));
  // The percentage is written eight characters wide with two decimals, so 12.5 gets three leading
  // spaces.
  EXPECT_NE(text.find("<PERCENT>   12.50</PERCENT>"), std::string::npos);

  ServicesStore store(kList);
  ASSERT_TRUE(store.LoadConsEnReport());
  EXPECT_TRUE(sameFields(store.GetConsEnReportSize(), ConsEnReportSize{2, 1}));
  ASSERT_TRUE(store.ReadConsEnReportLine(1));
  // Of the 100 characters written, 71 come back.
  EXPECT_EQ(std::string(store.GetConsEnReportLine().DESC), longText.substr(0, 71));
  EXPECT_DOUBLE_EQ(store.GetConsEnReportLine().PERCENT, 12.5);
  for (int32_t outside : {2, -1, 1000}) {
    ASSERT_TRUE(store.ReadConsEnReportLine(outside));
    EXPECT_EQ(store.GetConsEnReportLine().COUNT, 1) << "the line read before stays";
  }
  ASSERT_TRUE(store.ReadConsEnReportLine(0));
  // The angle brackets, ampersand and quotes survive the trip through XML unchanged.
  EXPECT_STREQ(store.GetConsEnReportLine().DESC, "Age <25> & \"up\"");
  EXPECT_TRUE(store.LoadConsEnResult());
  EXPECT_TRUE(sameFields(store.GetConsEnResult(), sampleConsEn())) << "the summary stays";

  // A report with no line keeps its counts at 0; none can be appended without a report.
  writeReport(0);
  ServicesStore empty(kList);
  empty.LoadConsEnReport();
  EXPECT_TRUE(sameFields(empty.GetConsEnReportSize(), ConsEnReportSize{0, 0}));
  ServicesStore other("C:\\Lists\\Other.dbf");
  // Writing needs a report that was begun, so both calls are refused for this list. Loading is
  // more lenient: it succeeds and gives zeros.
  EXPECT_FALSE(other.AppendConsEnReportLine(line("x", 1, 1)));
  EXPECT_FALSE(other.UpdateConsEnReportSize(ConsEnReportSize{1, 1}));
  EXPECT_TRUE(other.LoadConsEnReport());
  EXPECT_TRUE(sameFields(other.GetConsEnReportSize(), ConsEnReportSize{0, 0}));
}

TEST_F(StoreFolder, DuplicateCheckResultsOfBothServicesLiveSideBySide) {
  DupCheckOptions options = {"Highest", "Match to Blank", "Match Exact"};
  DupCheckResult summary = {2, 123, 1500, 0, 1499, 0, 3, 1, 0};
  {
    ServicesStore store(kList);
    ASSERT_TRUE(store.SaveDupCheckOptions(options));
    // The first argument picks the list, 3 for error items and 2 for page breaks, and the second
    // is the service. Each list is begun, filled and committed before the next is begun.
    ASSERT_TRUE(store.BeginDupCheckReport(3, 17));
    const DupCheckErrorItem items[] = {{"", 4, 1, 0}, {"D", 9, 1, 0}, {"", 12, 2, 0}};
    for (const DupCheckErrorItem& item : items) ASSERT_TRUE(store.AppendDupCheckErrorItem(17, item));
    ASSERT_TRUE(store.CommitDupCheckItem(3, 17));
    ASSERT_TRUE(store.BeginDupCheckReport(2, 17));
    ASSERT_TRUE(store.AppendDupCheckPageBreak(17, DupCheckPageBreak{1, 0, 1}));
    ASSERT_TRUE(store.AppendDupCheckPageBreak(17, DupCheckPageBreak{2, 2, 2}));
    ASSERT_TRUE(store.CommitDupCheckItem(2, 17));
    ASSERT_TRUE(store.SaveDupCheckResult(17, summary));
  }
  storetest::expectGolden(storePath, "dupcheck_result.xml");
  // The first save writes the job number eight wide with two decimals and the list count as ten
  // digits. Saving again, as below, turns this round: ten digits for the job number and a plain
  // count. Code that reads the store has to accept both forms.
  EXPECT_NE(storeText().find("<JOB_SN>  123.00</JOB_SN>"), std::string::npos);
  EXPECT_NE(storeText().find("<IN_LIST>0000001500</IN_LIST>"), std::string::npos);

  // Service 16 beside it; the summary saved again takes the later forms.
  DupCheckResult address = {1, 456, 10, 0, 9, 0, 1, 1, 0};
  // Each save uses a new object, so everything the second one knows about the first has come
  // through the file.
  ASSERT_TRUE(ServicesStore(kList).SaveDupCheckResult(16, address));
  ASSERT_TRUE(ServicesStore(kList).SaveDupCheckResult(17, summary));
  std::string text = storeText();
  EXPECT_LT(text.find("<RG_DUPCHK>"), text.find("<RG_DUPCHK_ADDR>"));
  EXPECT_NE(text.find("<JOB_SN>0000000123</JOB_SN><IN_LIST>1500</IN_LIST>"), std::string::npos);
  EXPECT_EQ(occurrences(text, "<DUPCHK_SUMM>"), 2);
  // Of the services tried here, 17 has the RG_DUPCHK group and 16 has RG_DUPCHK_ADDR. A service
  // without a group is refused before a byte of the store changes.
  EXPECT_FALSE(ServicesStore(kList).SaveDupCheckResult(15, summary)) << "no group for another service";
  EXPECT_EQ(storeText(), text);

  ServicesStore store(kList);
  ASSERT_TRUE(store.LoadDupCheckOptions());
  EXPECT_TRUE(sameFields(store.GetDupCheckOptions(), options));
  // Each service must get its own summary back, although one store object loads both in turn.
  for (auto [id, expected] : {std::pair<int16_t, DupCheckResult>{17, summary}, {16, address}}) {
    ASSERT_TRUE(store.LoadDupCheckResult(id));
    EXPECT_TRUE(sameFields(store.GetDupCheckResult(), expected)) << id;
  }

  // Pages are read in turn, then zeros; detail items start again after the last.
  ServicesStore pages(kList);
  ASSERT_TRUE(pages.SelectDupCheckReport(2, 17));
  ASSERT_TRUE(pages.BeginDupCheckPageRead(17));
  // Each read returns the current page break and moves on, so the third call is past the two
  // stored ones and gets zeros.
  EXPECT_TRUE(sameFields(pages.ReadDupCheckPageBreak(), DupCheckPageBreak{1, 0, 1}));
  EXPECT_TRUE(sameFields(pages.ReadDupCheckPageBreak(), DupCheckPageBreak{2, 2, 2}));
  EXPECT_TRUE(sameFields(pages.ReadDupCheckPageBreak(), DupCheckPageBreak{0, 0, 0}));
  ServicesStore details(kList);
  ASSERT_TRUE(details.SelectDupCheckReport(3, 17));
  // Error items work in two steps: Next moves to an item and Read returns it. After the third item
  // Next goes back to the first, hence 4 again, so a caller has to count items to know when to
  // stop.
  const int32_t records[] = {4, 9, 12, 4};
  for (int32_t record : records) {
    ASSERT_TRUE(details.NextDupCheckErrorItem(17));
    EXPECT_EQ(details.ReadDupCheckErrorItem().REC_NO, record);
  }
  // Reading again returns the same item. Had the earlier read moved on, this would be record 9
  // with the text "D".
  EXPECT_STREQ(details.ReadDupCheckErrorItem().DUPCK_ERR, "");

  // A list of service 16 was never written: its items read as zeros.
  ServicesStore none(kList);
  // Selecting and stepping through a list that does not exist still succeed; only the zeroed items
  // show that it is empty.
  ASSERT_TRUE(none.SelectDupCheckReport(3, 16));
  ASSERT_TRUE(none.NextDupCheckErrorItem(16));
  EXPECT_TRUE(sameFields(none.ReadDupCheckErrorItem(), zeroed<DupCheckErrorItem>()));
  EXPECT_TRUE(sameFields(none.ReadDupCheckPageBreak(), zeroed<DupCheckPageBreak>()));

  // Beginning a list again keeps only the items after it.
  {
    ServicesStore again(kList);
    ASSERT_TRUE(again.BeginDupCheckReport(3, 17));
    // Beginning twice in a row must not leave a second DUPCHK_GRP behind, and the three items
    // committed earlier are gone as well.
    ASSERT_TRUE(again.BeginDupCheckReport(3, 17));
    ASSERT_TRUE(again.AppendDupCheckErrorItem(17, DupCheckErrorItem{"D", 77, 5, 0}));
    ASSERT_TRUE(again.CommitDupCheckItem(3, 17));
    // Only list numbers 2 and 3 are accepted in this test; 4 is refused.
    EXPECT_FALSE(again.BeginDupCheckReport(4, 17));
  }
  EXPECT_EQ(occurrences(storeText(), "<DUPCHK_GROUP>"), 1);
  EXPECT_EQ(occurrences(storeText(), "<DUPCHK_GRP>"), 1);
}

TEST_F(StoreFolder, PhoneCheckGroupsAreReplacedWholeAndReadByPosition) {
  PhoneCheckOptions options = zeroed<PhoneCheckOptions>();
  SET_TEXT(options.LOCAL_AREACD, "217");
  PhoneCheckResult summary = {123, 100, 0, 99, 0, 90, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  {
    ServicesStore store(kList);
    ASSERT_TRUE(store.SavePhoneCheckOptions(options));
    // Saving the count starts the group, so it has to come before the items; CloseOpenGroups then
    // ends it.
    ASSERT_TRUE(store.SavePhoneCheckGroupCount("shop.ud1", 2));
    ASSERT_TRUE(store.AppendPhoneCheckGroupItem("shop.ud1", AreaCodeGroupItem{"217", "447", "", 12}));
    ASSERT_TRUE(store.AppendPhoneCheckGroupItem("shop.ud1", AreaCodeGroupItem{"312", "872", "IL", 3}));
    ASSERT_TRUE(store.CloseOpenGroups());
    ASSERT_TRUE(store.SavePhoneCheckResult(18, summary));
  }
  storetest::expectGolden(storePath, "phonecheck_result.xml");

  {
    ServicesStore store(kList);
    // A new count replaces the whole group: the two earlier items disappear and only the 630 entry
    // remains.
    ASSERT_TRUE(store.SavePhoneCheckGroupCount("shop.ud1", 1));
    ASSERT_TRUE(store.AppendPhoneCheckGroupItem("shop.ud1", AreaCodeGroupItem{"630", "331", "", 5}));
    ASSERT_TRUE(store.CloseOpenGroups());
  }
  std::string text = storeText();
  EXPECT_EQ(occurrences(text, "<Item>"), 1);
  // Checks the line breaks and tabs as well, so a replaced group is laid out with the indentation
  // of its place in the file.
  EXPECT_NE(text.find("\r\n\t\t\t<GRP_ITEM>\r\n\t\t\t\t<Item>\r\n\t\t\t\t\t<OLD_AREACD>630"), std::string::npos) << text;

  ServicesStore store(kList);
  ASSERT_TRUE(store.LoadPhoneCheckOptions());
  EXPECT_TRUE(sameFields(store.GetPhoneCheckOptions(), options));
  // Saved under service 18 and loaded under 21: the service number does not select a separate
  // summary here.
  ASSERT_TRUE(store.LoadPhoneCheckResult(21));
  EXPECT_TRUE(sameFields(store.GetPhoneCheckResult(), summary)) << "one summary per list";
  ASSERT_TRUE(store.LoadPhoneCheckGroups("shop.ud1"));
  // The first call gives the count as it was saved, the second the number of items found in the
  // store.
  EXPECT_EQ(store.GetPhoneCheckGroupCount(), 1);
  EXPECT_EQ(store.GetPhoneCheckGroupItemsPresent(), 1);
  ASSERT_TRUE(store.ReadPhoneCheckGroupItem("shop.ud1", 0));
  AreaCodeGroupItem first = {"630", "331", "", 5};
  EXPECT_TRUE(sameFields(store.GetPhoneCheckGroupItem(), first));
  // As with report lines, a position past the end answers true and leaves the previous item in
  // place.
  ASSERT_TRUE(store.ReadPhoneCheckGroupItem("shop.ud1", 1));
  EXPECT_TRUE(sameFields(store.GetPhoneCheckGroupItem(), first)) << "past the end the last item stays";

  ServicesStore other("C:\\Lists\\Other.dbf");
  ASSERT_TRUE(other.LoadPhoneCheckGroups("other.ud1"));
  EXPECT_EQ(other.GetPhoneCheckGroupCount(), 0);
  EXPECT_EQ(other.GetPhoneCheckGroupItemsPresent(), 0);
  // Nothing was read before on this object, so the item that stays is the zeroed one.
  ASSERT_TRUE(other.ReadPhoneCheckGroupItem("other.ud1", 0));
  EXPECT_TRUE(sameFields(other.GetPhoneCheckGroupItem(), zeroed<AreaCodeGroupItem>()));
  // Without a saved count there is no group to append to, so the item is refused.
  EXPECT_FALSE(other.AppendPhoneCheckGroupItem("other.ud1", first));
  ASSERT_TRUE(other.LoadPhoneCheckOptions());
  EXPECT_TRUE(sameFields(other.GetPhoneCheckOptions(), zeroed<PhoneCheckOptions>()));
}

TEST_F(StoreFolder, ALongDuplicateCheckListIsSavedABoundedNumberOfTimes) {
  // A store dropped before its list was ended still writes every item.
  {
    // No commit follows the appends, so the items still waiting in memory must be written when the
    // store object is destroyed at the end of the block.
    ServicesStore store(kList);
    ASSERT_TRUE(store.BeginDupCheckReport(2, 17));
    for (int i = 1; i <= 500; ++i) ASSERT_TRUE(store.AppendDupCheckPageBreak(17, DupCheckPageBreak{i, i, i}));
  }
  EXPECT_EQ(occurrences(storeText(), "<DUPCHK_REC>"), 500);

  const int kItems = 100000;
  // The counter belongs to the class and not to one store, so only the difference across the block
  // below says anything about this list.
  unsigned long before = JobStore::GetFileSaveCount();
  {
    ServicesStore store(kList);
    ASSERT_TRUE(store.BeginDupCheckReport(3, 17));
    for (int i = 0; i < kItems; ++i) {
      DupCheckErrorItem item = {"D", i, i / 2, 0};
      ASSERT_TRUE(store.AppendDupCheckErrorItem(17, item));
    }
    ASSERT_TRUE(store.CommitDupCheckItem(3, 17));
  }
  unsigned long saves = JobStore::GetFileSaveCount() - before;
  // The limit does not grow with the list: appended items must be collected and written together.
  // One save per item would come to 100000.
  EXPECT_LE(saves, 5u) << "saves for one list of " << kItems << " items";
  std::string text = storeText();
  EXPECT_EQ(occurrences(text, "<DUPCHK_GROUP>"), kItems);
  char last[80];
  std::snprintf(last, sizeof last, "<REC_NO>%d</REC_NO>", kItems - 1);
  EXPECT_NE(text.find(last), std::string::npos);
  // Writing the error list leaves the page breaks of the same service, saved by the block above,
  // untouched.
  EXPECT_EQ(occurrences(text, "<DUPCHK_REC>"), 500);
  storetest::expectWellFormed(storePath);

  // The report's last page: the items before it are passed, the last two read.
  ServicesStore report(kList);
  ASSERT_TRUE(report.SelectDupCheckReport(3, 17));
  // Steps over 99998 items without reading them. The next two steps reach records 99998 and 99999,
  // and one more returns to record 0.
  for (int i = 0; i < kItems - 2; ++i) ASSERT_TRUE(report.NextDupCheckErrorItem(17));
  for (int record : {kItems - 2, kItems - 1, 0}) {
    ASSERT_TRUE(report.NextDupCheckErrorItem(17));
    EXPECT_EQ(report.ReadDupCheckErrorItem().REC_NO, record);
  }
}

TEST_F(StoreFolder, AStoreThatCannotBeReplacedAnswersFalseEverywhere) {
  // These two saves put a real store on disk before it is blocked, and give the array calls
  // further down sections that already exist.
  ASSERT_TRUE(ServicesStore(kList).SaveBusSicResult(zeroed<BusSicResult>()));
  ASSERT_TRUE(ServicesStore(kList).SaveNcoaResult(zeroed<NcoaResult>(), 2));
  ServicesStore store(kList);
  std::string before = storeText();
  // The store's name now names a folder, which no file can replace.
  std::string saved = storePath + ".kept";
  ASSERT_EQ(rename(storePath.c_str(), saved.c_str()), 0);
  // A file cannot be renamed over a folder, so every attempt to replace the store fails from here
  // on. The real store waits under its other name for the comparison at the end.
  ASSERT_EQ(mkdir(storePath.c_str(), 0777), 0);

  // From here each call must report the failure by its return value, including those that depend
  // on an earlier step that has failed too.
  EXPECT_FALSE(store.SaveJobRecord(zeroed<JobRecord>()));
  EXPECT_FALSE(store.SaveCurrentUpdate(1, 0));
  EXPECT_FALSE(store.SaveServiceSelection(zeroed<ServiceSelection>()));
  EXPECT_FALSE(store.SaveUpdateOptions(zeroed<UpdateOptions>()));
  EXPECT_FALSE(store.SaveNcoaResult(zeroed<NcoaResult>(), 3));
  EXPECT_FALSE(store.SaveDsfResult(zeroed<DsfResult>(), 9));
  EXPECT_FALSE(store.SavePhoneAppendResult(zeroed<PhoneAppendResult>(), 5));
  EXPECT_FALSE(store.SaveAddrAppResult(zeroed<AddrAppResult>()));
  EXPECT_FALSE(store.SaveCassAppResult(zeroed<CassAppResult>()));
  EXPECT_FALSE(store.SaveBusSicResult(zeroed<BusSicResult>()));
  EXPECT_FALSE(store.SaveConsEnResult(zeroed<ConsEnResult>()));
  EXPECT_FALSE(store.BeginConsEnReport(ConsEnReportSize{0, 0}));
  // The report could not be begun, so appending a line and storing its size have to fail as well.
  EXPECT_FALSE(store.AppendConsEnReportLine(line("x", 1, 1)));
  EXPECT_FALSE(store.UpdateConsEnReportSize(ConsEnReportSize{1, 1}));
  EXPECT_FALSE(store.SaveDupCheckOptions(zeroed<DupCheckOptions>()));
  EXPECT_FALSE(store.BeginDupCheckReport(3, 16));
  EXPECT_FALSE(store.AppendDupCheckErrorItem(16, zeroed<DupCheckErrorItem>()));
  EXPECT_FALSE(store.CommitDupCheckItem(3, 16));
  EXPECT_FALSE(store.SaveDupCheckResult(16, zeroed<DupCheckResult>()));
  EXPECT_FALSE(store.SavePhoneCheckOptions(zeroed<PhoneCheckOptions>()));
  EXPECT_FALSE(store.SavePhoneCheckGroupCount("x.ud1", 1));
  EXPECT_FALSE(store.AppendPhoneCheckGroupItem("x.ud1", zeroed<AreaCodeGroupItem>()));
  EXPECT_FALSE(store.SavePhoneCheckResult(18, zeroed<PhoneCheckResult>()));
  EXPECT_FALSE(store.CloseOpenGroups());
  EXPECT_TRUE(store.OpenBusSicArrayForWrite()) << "an array that is there opens without a save";
  // Opening succeeded because it wrote nothing; the failure appears once an item has to be stored.
  EXPECT_FALSE(store.AppendBusSicArrayItem(CodeCountItem{0, 1, ""}));
  EXPECT_FALSE(store.CloseBusSicArray());
  EXPECT_TRUE(store.OpenNaicsArrayForWrite());
  EXPECT_FALSE(store.AppendNaicsArrayItem(CodeCountItem{0, 1, ""}));
  EXPECT_FALSE(store.CloseNaicsArray());
  // With replacing switched on, even opening the array answers false, unlike the two arrays above,
  // which were opened as they stood.
  store.SetReplaceCcoaArray(true);
  EXPECT_FALSE(store.OpenCcoaArray());
  EXPECT_FALSE(store.AppendCcoaArrayItem(MoveDateItem{0, 1}));
  EXPECT_FALSE(store.CloseCcoaArray());

  // A folder can be removed only when empty, so this also proves that the failed saves left no
  // file inside it.
  ASSERT_EQ(rmdir(storePath.c_str()), 0);
  EXPECT_EQ(storetest::readFile(saved), before) << "the store's bytes stay as they were";
}

TEST_F(StoreFolder, ListsEditedByHandAreReadByPositionWithinTheirLength) {
  std::string income;
  // Fifteen items with values 0 to 140, three more than INCOME holds, all named X so that only
  // their position can identify them.
  for (int i = 0; i < 15; ++i) income += "<X>" + std::to_string(i * 10) + "</X>";
  std::string longText(120, 'd');
  // Imitates a store edited by hand: tags in lower case, spaces around a number, an unknown Note
  // element, lists too long or too short, and numbers that do not fit their fields.
  writeStore(std::string("<?xml version=\"1.0\"?>\r\n<VT_DAT><SYSTEM_OPT/><FILE_OPT><FILE><NAME>") + kList +
             "</NAME><OPTIONS>\n"
             "  <cons_en_result>\n    <consen_summ>\n      <job_sn> 77 </job_sn>\n      <Note>mine</Note>\n"
             "      <INCOME>" + income + "</INCOME>\n      <OWN_RENT><A>1</A><B>2</B></OWN_RENT>\n    </consen_summ>\n"
             "    <CONSEN_GRP><RPT_INFO><NO_LINES>3</NO_LINES><NO_PAGES>1</NO_PAGES></RPT_INFO>"
             "<RPT_REC><Item><DESC>" + longText + "</DESC><COUNT>5</COUNT></Item></RPT_REC></CONSEN_GRP>\n"
             "  </cons_en_result>\n"
             "  <DUPCHK_RESULT><RG_DUPCHK><DUPCHK_PG_BRK><DUPCHK_REC><PAGE_NO>1e999</PAGE_NO><START>0</START></DUPCHK_REC>"
             "<DUPCHK_REC><PAGE_NO>nan</PAGE_NO></DUPCHK_REC><DUPCHK_REC><PAGE_NO>3.9</PAGE_NO></DUPCHK_REC></DUPCHK_PG_BRK>"
             "<DUPCHK_GRP><DUPCHK_GROUP><DUPCK_ERR>DDDDDD</DUPCK_ERR><REC_NO>-1e300</REC_NO></DUPCHK_GROUP></DUPCHK_GRP>"
             "</RG_DUPCHK></DUPCHK_RESULT>\n"
             "</OPTIONS></FILE></FILE_OPT></VT_DAT>\r\n");
  {
    ServicesStore store(kList);
    ASSERT_TRUE(store.LoadConsEnResult());
    ConsEnResult read = store.GetConsEnResult();
    EXPECT_DOUBLE_EQ(read.JOB_SN, 77);
    // Only the first 12 of the 15 items are taken. Without that limit the surplus could run into
    // the fields that follow the array.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(read.INCOME[i], i * 10) << i;
    EXPECT_EQ(read.BANK_CARD[0], 0) << "surplus items go nowhere else";
    EXPECT_EQ(read.OWN_RENT[1], 2);
    // OWN_RENT has two items for five places; the places without an item read as 0.
    EXPECT_EQ(read.OWN_RENT[2], 0);
    ASSERT_TRUE(store.LoadConsEnReport());
    // The stored count is returned as it stands, 3, although the report holds a single item, so it
    // does not tell how many lines can be read.
    EXPECT_EQ(store.GetConsEnReportSize().NO_LINES, 3);
    ASSERT_TRUE(store.ReadConsEnReportLine(0));
    EXPECT_EQ(std::string(store.GetConsEnReportLine().DESC), longText.substr(0, 71));

    ASSERT_TRUE(store.SelectDupCheckReport(2, 17));
    // 1e999 and "nan" are not usable numbers and read as 0, while 3.9 loses its fraction and reads
    // as 3.
    const int32_t pages[] = {0, 0, 3};
    for (int32_t page : pages) EXPECT_EQ(store.ReadDupCheckPageBreak().PAGE_NO, page);
    ASSERT_TRUE(store.SelectDupCheckReport(3, 17));
    ASSERT_TRUE(store.NextDupCheckErrorItem(17));
    // Six letters are cut to the three that the field returns, and -1e300, far outside the range
    // of a 32-bit number, reads as 0.
    EXPECT_STREQ(store.ReadDupCheckErrorItem().DUPCK_ERR, "DDD");
    EXPECT_EQ(store.ReadDupCheckErrorItem().REC_NO, 0);
  }
  // An update rewrites the items within each array's length and leaves the rest as it was.
  ConsEnResult result = sampleConsEn();
  // Recognisable values for all 12 places: the last, 1011, must land in the twelfth X, and the
  // surplus items 120, 130 and 140 must stay behind it.
  for (int i = 0; i < 12; ++i) result.INCOME[i] = 1000 + i;
  ASSERT_TRUE(ServicesStore(kList).SaveConsEnResult(result));
  std::string text = storeText();
  EXPECT_NE(text.find("<X>1011</X><X>120</X><X>130</X><X>140</X></INCOME>"), std::string::npos) << text;
  // Only the two items present are rewritten. The sample's 44 belongs to the fifth place, which
  // has no item here, so it is not stored.
  EXPECT_NE(text.find("<OWN_RENT><A>0</A><B>0</B></OWN_RENT>"), std::string::npos);
  // The existing lower-case tag is matched and kept, the unknown element survives, and the number
  // takes its ten-digit form.
  EXPECT_NE(text.find("<job_sn>0000012345</job_sn><Note>mine</Note>"), std::string::npos);
  EXPECT_EQ(text.find("<HH_AGE>"), std::string::npos) << "missing categories are not added";
  storetest::expectWellFormed(storePath);
}
