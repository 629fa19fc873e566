// The result sections: change of address and DSF, the appends and the address check, the
// business append with its code lists.
#include <gtest/gtest.h>

#include <cstring>

#include "JobStoreTestSupport.h"
#include "ServicesStore.h"

using storetest::sameFields;
using storetest::StoreFolder;
using storetest::zeroed;

namespace {

const char kList[] = "C:\\Lists\\Shop.dbf";

// Derives most fields from base, so that a comparison tells which save a record came from. With
// base 5300 IN_LIST is 5300, PROCESSED 5299 and MAILSCORE 5300 to 5307. The -1 in LACS checks that
// a negative count survives the trip through text.
DsfResult sampleDsf(int32_t base) {
  DsfResult dsf = zeroed<DsfResult>();
  SET_TEXT(dsf.UD_FNAME, "VT0000000123.DBF");
  dsf.JOB_SN = 123456;
  dsf.IN_LIST = base;
  dsf.PROCESSED = base - 1;
  dsf.MATCHED_DSF = 7;
  dsf.LACS = -1;
  for (int i = 0; i < 8; ++i) dsf.MAILSCORE[i] = base + i;
  return dsf;
}

// Gives each array its own stretch of numbers, so that a value stored under the wrong element or
// index shows up in the comparison. With base 1000 NIXIE_ARR holds 1100 to 1125, MAILSCORE 1200 to
// 1207 and DSF.IN_LIST 1300. The markup characters in UD_FNAME must be escaped on writing and come
// back unchanged.
NcoaResult sampleNcoa(int16_t serviceType, int32_t base) {
  NcoaResult result = zeroed<NcoaResult>();
  SET_TEXT(result.UD_DATE, "3/7/2013");
  SET_TEXT(result.UD_FNAME, "VT0000000123 <upd> & co");
  SET_TEXT(result.STRUCT_VERS, "2417");
  result.SERV_TYPE = serviceType;
  result.JOB_SN = 123456;
  result.IN_LIST = base;
  // TOTAL_UPDATED and NO_FWD take the two ends of the 32-bit range. The lower end is written as a
  // subtraction because 2147483648 by itself does not fit an int, so its negation would have a
  // wider type.
  result.TOTAL_UPDATED = 2147483647;
  result.NO_FWD = -2147483647 - 1;
  for (int i = 0; i < 26; ++i) result.NIXIE_ARR[i] = base + 100 + i;
  for (int i = 0; i < 8; ++i) result.MAILSCORE[i] = base + 200 + i;
  result.DSF = sampleDsf(base + 300);
  return result;
}

}  // namespace

// Follows the groups through saves by several store objects and reads them back through the
// getters of the ids. The first store ends with its block, and the later saves use temporary
// stores, so these work from what is in the file.
TEST_F(StoreFolder, ChangeOfAddressResultsLiveInOneGroupPerService) {
  {
    ServicesStore store(kList);
    ASSERT_TRUE(store.SaveNcoaResult(sampleNcoa(2, 1000), 34));
    ASSERT_TRUE(store.SaveNcoaResult(sampleNcoa(2, 1000), 2));
    // The move-date array, written twice: the second replaces the first.
    for (int round = 0; round < 2; ++round) {
      // With the flag on, round 1 leaves no item of round 0 behind; the read further down finds
      // zeros at index 3.
      store.SetReplaceCcoaArray(true);
      ASSERT_TRUE(store.OpenCcoaArray());
      int count = round == 0 ? 3 : 2;
      ASSERT_TRUE(store.AppendCcoaArrayItem(MoveDateItem{0, count}));
      // Round 0 appends 201312, 201311 and 201310 with counts 40, 39 and 38; round 1 appends
      // 201302 and 201301 with 40 and 39. The shift of 10 keeps the dates of the two rounds apart.
      for (int i = 0; i < count; ++i) ASSERT_TRUE(store.AppendCcoaArrayItem(MoveDateItem{201312 - i - round * 10, 40 - i}));
      ASSERT_TRUE(store.CloseCcoaArray());
    }
  }
  storetest::expectGolden(storePath, "ncoa_result.xml");

  // Id 3 goes beside them; the last-processed copy stays as it was.
  ASSERT_TRUE(ServicesStore(kList).SaveNcoaResult(sampleNcoa(3, 5000), 3));
  std::string text = storeText();
  EXPECT_LT(text.find("<RG_NCOA_LAST_PROC>"), text.find("<RG_NCOA_LVL3>"));
  EXPECT_LT(text.find("<RG_NCOA_LVL3>"), text.find("<RG_NCOA_LVL4>"));

  // A second save of an id rewrites its group in place and keeps the move-date array.
  ASSERT_TRUE(ServicesStore(kList).SaveNcoaResult(sampleNcoa(2, 7000), 2));
  text = storeText();
  // Equal first and last positions mean that the tag stands in the file once, so the save under id
  // 2 added no second group.
  EXPECT_EQ(text.find("<RG_NCOA_LVL3>"), text.rfind("<RG_NCOA_LVL3>"));

  std::string kept = storeText();
  EXPECT_FALSE(ServicesStore(kList).SaveNcoaResult(sampleNcoa(12, 1), 12)) << "an id without a group";
  EXPECT_EQ(storeText(), kept);

  ServicesStore store(kList);
  // Loading returns true even where nothing is stored: id 0 has no group yet, and 12 is the id
  // whose save was just refused. The getters checked below keep separate records, so the loads
  // after id 34 do not disturb what its getter returns.
  for (int16_t id : {34, 2, 3, 0, 12, 40}) ASSERT_TRUE(store.LoadNcoaResult(id));
  EXPECT_TRUE(sameFields(store.GetNcoaResult(), sampleNcoa(2, 1000))) << "the getter of id 34";
  EXPECT_TRUE(sameFields(store.GetNcoaResultCcoa(), sampleNcoa(2, 7000)));
  EXPECT_TRUE(sameFields(store.GetNcoaResultPremium(), sampleNcoa(3, 5000)));
  EXPECT_TRUE(sameFields(store.GetNcoaResultBasic48(), zeroed<NcoaResult>()));

  // The move dates: the header and the second array's items; past the end, zeros.
  store.SetReplaceCcoaArray(false);
  ASSERT_TRUE(store.OpenCcoaArray());
  const MoveDateItem expected[] = {{0, 2}, {201302, 40}, {201301, 39}, {0, 0}, {0, 0}};
  for (int i = 0; i < 5; ++i) {
    // Reading past the end returns true and gives a zero item, so the end shows in the header's
    // count of 2 and not in the return value.
    ASSERT_TRUE(store.ReadCcoaArrayItem(i));
    EXPECT_TRUE(sameFields(store.GetCcoaArrayItem(), expected[i])) << i;
  }
  EXPECT_TRUE(store.CloseCcoaArray());

  // The DSF part is handed out for 2, 3, 10 and 11 only.
  ASSERT_TRUE(store.LoadDsfPartOfNcoaResult(3));
  EXPECT_TRUE(sameFields(store.GetDsfResult(), sampleDsf(5300)));
  ASSERT_TRUE(ServicesStore(kList).SaveNcoaResult(sampleNcoa(0, 9000), 0));
  ServicesStore again(kList);
  // For id 0 the load returns true and fills the whole change-of-address record, its DSF part
  // included, but the separate DSF record reads as zeros.
  ASSERT_TRUE(again.LoadDsfPartOfNcoaResult(0));
  EXPECT_TRUE(sameFields(again.GetDsfResult(), zeroed<DsfResult>()));
  EXPECT_TRUE(sameFields(again.GetNcoaResultBasic48(), sampleNcoa(0, 9000)));
}

// Group and field tags are matched without regard to case, and spaces around a number are ignored.
// Array elements go by position alone, whether they are named N or A, B, C. An update fills the
// elements that exist.
TEST_F(StoreFolder, ChangeOfAddressGroupsEditedByHandAreReadAndUpdatedByPosition) {
  std::string nixie;
  // Thirty elements are four more than NIXIE_ARR holds, so the surplus can be followed through a
  // read and a save.
  for (int i = 0; i < 30; ++i) nixie += "<N>" + std::to_string(i + 1) + "</N>";
  writeStore(std::string("<?xml version=\"1.0\"?>\r\n<VT_DAT><SYSTEM_OPT/><FILE_OPT><FILE><NAME>") + kList +
             "</NAME><OPTIONS><NCOA_RESULT><rg_ncoa_lvl2>\n <in_list> 77 </in_list>\n <NIXIE>" + nixie +
             "</NIXIE><MAILSCORE><A>1</A><B>2</B><C>3</C></MAILSCORE><RG_DSF_RSLT><LACS>4</LACS></RG_DSF_RSLT>"
             "<CCOA_ARR><CCOA_REC><COUNT>1</COUNT></CCOA_REC></CCOA_ARR></rg_ncoa_lvl2></NCOA_RESULT>"
             "<NCOA_RESULT><RG_NCOA_LVL2><IN_LIST>5</IN_LIST></RG_NCOA_LVL2></NCOA_RESULT>"
             "</OPTIONS></FILE></FILE_OPT></VT_DAT>");
  {
    ServicesStore store(kList);
    store.LoadNcoaResult(1);
    NcoaResult read = store.GetNcoaResultAdvanced();
    EXPECT_EQ(read.IN_LIST, 77);
    for (int i = 0; i < 26; ++i) EXPECT_EQ(read.NIXIE_ARR[i], i + 1) << i;
    EXPECT_EQ(read.MAILSCORE[2], 3);
    EXPECT_EQ(read.MAILSCORE[3], 0);
    EXPECT_EQ(read.DSF.LACS, 4);
  }
  ASSERT_TRUE(ServicesStore(kList).SaveNcoaResult(sampleNcoa(1, 10), 1));
  std::string text = storeText();
  // With base 10 the 26th value is 10 + 100 + 25 = 135. It replaces the element that held 26, and
  // the surplus 27 to 30 stay behind it.
  EXPECT_NE(text.find("<N>135</N><N>27</N><N>28</N><N>29</N><N>30</N></NIXIE>"), std::string::npos) << text;
  // Base 10 gives 210, 211 and 212 for the three elements; the other five values have no element
  // and are not written.
  EXPECT_NE(text.find("<MAILSCORE><A>210</A><B>211</B><C>212</C></MAILSCORE>"), std::string::npos);
  EXPECT_NE(text.find("<RG_DSF_RSLT><LACS>-1</LACS></RG_DSF_RSLT>"), std::string::npos);
  EXPECT_NE(text.find("<CCOA_ARR><CCOA_REC><COUNT>1</COUNT></CCOA_REC></CCOA_ARR>"), std::string::npos);
  EXPECT_NE(text.find("<NCOA_RESULT><RG_NCOA_LVL2><IN_LIST>5</IN_LIST>"), std::string::npos) << "the second is kept";
  EXPECT_EQ(text.find("NO_FWD"), std::string::npos) << "missing fields are not added";
  storetest::expectWellFormed(storePath);

  // The move-date array of a list without the Canadian group cannot be opened.
  ServicesStore other("C:\\Lists\\Other.dbf");
  other.SetReplaceCcoaArray(true);
  EXPECT_FALSE(other.OpenCcoaArray());
  EXPECT_FALSE(other.AppendCcoaArrayItem(MoveDateItem{0, 1}));
  // Unlike the append, the read returns true without an open array and gives a zero item.
  EXPECT_TRUE(other.ReadCcoaArrayItem(0));
  EXPECT_TRUE(sameFields(other.GetCcoaArrayItem(), MoveDateItem{0, 0}));
}

// What an element lacks reads as zero, never as what an earlier read of another record left:
// the delivery-point part of a change-of-address group after a delivery-point result, a report
// line after a fuller one.
TEST_F(StoreFolder, FieldsAnElementLacksReadAsZeroAfterAnotherRead) {
  writeStore(
      "<?xml version=\"1.0\"?>\r\n<VT_DAT><SYSTEM_OPT/><FILE_OPT><FILE><NAME>C:\\Lists\\Shop.dbf</NAME><OPTIONS>"
      "<DSF_RESULT><RG_DSF_RSLT><IN_LIST>10</IN_LIST><BUS>5</BUS></RG_DSF_RSLT></DSF_RESULT>"
      "<NCOA_RESULT><RG_NCOA_LVL3><IN_LIST>7</IN_LIST><RG_DSF_RSLT><IN_LIST>3</IN_LIST></RG_DSF_RSLT>"
      "</RG_NCOA_LVL3></NCOA_RESULT>"
      "<CONS_EN_RESULT><CONSEN_GRP><RPT_INFO><NO_LINES>2</NO_LINES></RPT_INFO><RPT_REC>"
      "<Item><DESC>a</DESC><COUNT>4</COUNT><PERCENT>1.5</PERCENT></Item><Item><DESC>b</DESC></Item>"
      "</RPT_REC></CONSEN_GRP></CONS_EN_RESULT></OPTIONS></FILE></FILE_OPT></VT_DAT>\r\n");
  ServicesStore store(kList);
  // This load leaves a BUS of 5 in the delivery-point record. The DSF group inside RG_NCOA_LVL3
  // has no BUS, so a 5 in the next record would be a leftover.
  store.LoadDsfResult(9);
  EXPECT_EQ(store.GetDsfResult().BUS, 5);
  store.LoadNcoaResult(2);
  EXPECT_EQ(store.GetNcoaResultCcoa().IN_LIST, 7);
  EXPECT_EQ(store.GetNcoaResultCcoa().DSF.IN_LIST, 3);
  EXPECT_EQ(store.GetNcoaResultCcoa().DSF.BUS, 0);

  ASSERT_TRUE(store.LoadConsEnReport());
  ASSERT_TRUE(store.ReadConsEnReportLine(0));
  EXPECT_EQ(store.GetConsEnReportLine().COUNT, 4);
  ASSERT_TRUE(store.ReadConsEnReportLine(1));
  EXPECT_STREQ(store.GetConsEnReportLine().DESC, "b");
  EXPECT_EQ(store.GetConsEnReportLine().COUNT, 0);
  EXPECT_EQ(store.GetConsEnReportLine().PERCENT, 0.0);
}

// Each save runs through a store of its own, so the third has to find the group of id 9 in the
// file and replace base 10 with base 30 there.
TEST_F(StoreFolder, DeliveryPointResultsKeepOneGroupPerAddressCorrection) {
  ASSERT_TRUE(ServicesStore(kList).SaveDsfResult(sampleDsf(10), 9));
  ASSERT_TRUE(ServicesStore(kList).SaveDsfResult(sampleDsf(20), 15));
  ASSERT_TRUE(ServicesStore(kList).SaveDsfResult(sampleDsf(30), 9));
  std::string text = storeText();
  EXPECT_LT(text.find("<RG_DSF_RSLT>"), text.find("<RG_CASS_DATAPP>"));
  EXPECT_EQ(text.find("<RG_DSF_RSLT>"), text.rfind("<RG_DSF_RSLT>"));
  ServicesStore store(kList);
  store.LoadDsfResult(9);
  EXPECT_TRUE(sameFields(store.GetDsfResult(), sampleDsf(30)));
  store.LoadDsfResult(15);
  EXPECT_TRUE(sameFields(store.GetDsfResult(), sampleDsf(20)));
  // One getter serves all these ids, so loading id 13, which has no group, has to clear the record
  // that id 15 left.
  store.LoadDsfResult(13);
  EXPECT_TRUE(sameFields(store.GetDsfResult(), zeroed<DsfResult>()));
  EXPECT_FALSE(ServicesStore(kList).SaveDsfResult(sampleDsf(1), 13)) << "an id without a group";
  EXPECT_EQ(storeText(), text);
}

TEST_F(StoreFolder, AppendAndAddressCheckResultsRoundTrip) {
  PhoneAppendResult business = {123, 10, 0, 9, -1, 8, 0};
  PhoneAppendResult faxPhone = {456, 20, 0, 19, 0, 18, 17};
  ASSERT_TRUE(ServicesStore(kList).SavePhoneAppendResult(business, 5));
  ASSERT_TRUE(ServicesStore(kList).SavePhoneAppendResult(faxPhone, 8));
  ASSERT_TRUE(ServicesStore(kList).SavePhoneAppendResult(faxPhone, 8));
  EXPECT_FALSE(ServicesStore(kList).SavePhoneAppendResult(business, 12));
  std::string text = storeText();
  EXPECT_LT(text.find("<RG_PHAPP_BUS>"), text.find("<RG_PHAPP_FAXPHAPP>"));
  EXPECT_EQ(text.find("<RG_PHAPP_FAXPHAPP>"), text.rfind("<RG_PHAPP_FAXPHAPP>"));

  AddrAppResult address = {99, 2147483647, 0, 1500, 3, 4};
  CassAppResult check = zeroed<CassAppResult>();
  SET_TEXT(check.UD_FNAME, "upd & <table>");
  SET_TEXT(check.STRUCT_VERS, "123456789");
  // Ten digits go beyond 32 bits, and the file must still show each digit, without a fraction or
  // an exponent.
  check.JOB_SN = 9999999999.0;
  check.PROCESSED = 1500;
  check.TOTAL_LACS = -5;
  // The first pass creates both sections and the second updates them in place.
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_TRUE(ServicesStore(kList).SaveAddrAppResult(address));
    ASSERT_TRUE(ServicesStore(kList).SaveCassAppResult(check));
  }
  ServicesStore store(kList);
  for (int16_t id : {5, 6, 7, 8, 4, 9}) ASSERT_TRUE(store.LoadPhoneAppendResult(id));
  EXPECT_TRUE(sameFields(store.GetPhoneAppendResultBusiness(), business));
  EXPECT_TRUE(sameFields(store.GetPhoneAppendResultFaxPhone(), faxPhone));
  EXPECT_TRUE(sameFields(store.GetPhoneAppendResultResidential(), zeroed<PhoneAppendResult>()));
  ASSERT_TRUE(store.LoadAddrAppResult());
  ASSERT_TRUE(store.LoadCassAppResult());
  EXPECT_TRUE(sameFields(store.GetAddrAppResult(), address));
  EXPECT_TRUE(sameFields(store.GetCassAppResult(), check));
  text = storeText();
  EXPECT_EQ(text.find("<CASSAPP_RESULT>"), text.rfind("<CASSAPP_RESULT>"));
  EXPECT_NE(text.find("<JOB_SN>9999999999</JOB_SN>"), std::string::npos);

  // An empty section read as zeros, then filled; an old one keeps its three fields.
  writeStore(std::string("<?xml version=\"1.0\"?>\r\n<VT_DAT><SYSTEM_OPT/><FILE_OPT><FILE><NAME>") + kList +
             "</NAME><OPTIONS><CASSAPP_RESULT/><ADDRAPP_RESULT><JOB_SN>1</JOB_SN><IN_LIST>2</IN_LIST>"
             "<ADDR_APP>3</ADDR_APP></ADDRAPP_RESULT></OPTIONS></FILE></FILE_OPT></VT_DAT>");
  {
    ServicesStore empty(kList);
    empty.LoadCassAppResult();
    EXPECT_TRUE(sameFields(empty.GetCassAppResult(), zeroed<CassAppResult>()));
    // A section without children gets the full set of fields on saving, unlike one that already
    // has some.
    ASSERT_TRUE(empty.SaveCassAppResult(check));
    ASSERT_TRUE(empty.SaveAddrAppResult(address));
  }
  ServicesStore old(kList);
  old.LoadAddrAppResult();
  // The old section has elements for JOB_SN, IN_LIST and ADDR_APP only, and these take 99,
  // 2147483647 and 4. The 1500 and 3 of the saved record find no element, so they are dropped and
  // read back as zero.
  AddrAppResult expected = {99, 2147483647, 0, 0, 0, 4};
  EXPECT_TRUE(sameFields(old.GetAddrAppResult(), expected));
  old.LoadCassAppResult();
  EXPECT_TRUE(sameFields(old.GetCassAppResult(), check));
}

TEST_F(StoreFolder, TheBusinessAppendKeepsItsChargesAndTwoCodeLists) {
  BusSicResult result = zeroed<BusSicResult>();
  result.TOTAL_PROC = -1;
  result.JOB_SN = 123;
  result.COMP_NAME_ADDR = 40;
  result.NAICS_APP = 30;
  result.TOTAL_CODER = 2;
  result.PRIM_SIC_C = 12.5;
  result.COMP_NAME_ADDR_C = 1.25;
  result.TOTAL_C = 75;
  // Writes both lists, each starting with a header item that holds the number of codes after it.
  // With codes at 2 the first list gets 7301 with count 99 and 7302 with count 98. A failed ASSERT
  // returns from the lambda only, and the test goes on after the call.
  auto writeLists = [&](ServicesStore& store, int codes) {
    ASSERT_TRUE(store.OpenBusSicArrayForWrite());
    ASSERT_TRUE(store.AppendBusSicArrayItem(CodeCountItem{0, codes, ""}));
    for (int i = 1; i <= codes; ++i) {
      CodeCountItem item{7300 + i, 100 - i, "Business services & <more>"};
      ASSERT_TRUE(store.AppendBusSicArrayItem(item));
    }
    ASSERT_TRUE(store.CloseBusSicArray());
    ASSERT_TRUE(store.OpenNaicsArrayForWrite());
    ASSERT_TRUE(store.AppendNaicsArrayItem(CodeCountItem{0, 1, ""}));
    ASSERT_TRUE(store.AppendNaicsArrayItem(CodeCountItem{541611, 12, "Consulting"}));
    ASSERT_TRUE(store.CloseNaicsArray());
  };
  {
    ServicesStore store(kList);
    // The result is saved before the lists because an append needs its section; the end of this
    // test shows one refused without it.
    ASSERT_TRUE(store.SaveBusSicResult(result));
    writeLists(store, 2);
  }
  storetest::expectGolden(storePath, "bussic_result.xml");

  // A second update replaces both lists.
  {
    ServicesStore store(kList);
    ASSERT_TRUE(store.SaveBusSicResult(result));
  }
  {
    ServicesStore store(kList);
    // The result and the lists come from different stores this time, so this one has to find the
    // section in the file. It writes one code, and 7302 must be gone afterwards.
    writeLists(store, 1);
  }
  ServicesStore store(kList);
  ASSERT_TRUE(store.LoadBusSicResult());
  EXPECT_TRUE(sameFields(store.GetBusSicResult(), result));
  ASSERT_TRUE(store.OpenBusSicArrayForRead());
  ASSERT_TRUE(store.ReadBusSicArrayItem(0));
  EXPECT_EQ(store.GetBusSicArrayItem().COUNT, 1);
  ASSERT_TRUE(store.ReadBusSicArrayItem(1));
  EXPECT_EQ(store.GetBusSicArrayItem().CODE, 7301);
  EXPECT_STREQ(store.GetBusSicArrayItem().DESCRIPTION, "Business services & <more>");
  // Index 2 lies past the header and the single code. This reader answers with false and keeps the
  // last item, where the move-date reader returns true and zeros.
  EXPECT_FALSE(store.ReadBusSicArrayItem(2));
  EXPECT_EQ(store.GetBusSicArrayItem().CODE, 7301) << "the copy of the last good read";
  ASSERT_TRUE(store.OpenNaicsArrayForRead());
  ASSERT_TRUE(store.ReadNaicsArrayItem(1));
  EXPECT_EQ(store.GetNaicsArrayItem().CODE, 541611);
  EXPECT_FALSE(store.ReadNaicsArrayItem(-1));
  std::string text = storeText();
  EXPECT_EQ(text.find("<CODE>7302</CODE>"), std::string::npos);
  // Charges are stored eight characters wide with two decimals, so 12.5 gets three leading spaces.
  EXPECT_NE(text.find("<PRIM_SIC_C>   12.50</PRIM_SIC_C>"), std::string::npos);

  // Without a business-append result nothing opens and nothing is appended.
  ServicesStore other("C:\\Lists\\Other.dbf");
  // Opening for writing returns true even without a result section. The refusal comes at the first
  // append, so that return value has to be checked as well.
  EXPECT_TRUE(other.OpenBusSicArrayForWrite());
  EXPECT_FALSE(other.AppendBusSicArrayItem(CodeCountItem{0, 1, ""}));
  EXPECT_FALSE(other.ReadNaicsArrayItem(0));
  other.LoadBusSicResult();
  EXPECT_TRUE(sameFields(other.GetBusSicResult(), zeroed<BusSicResult>()));
}

// The spellings are part of the file format: SALEVOLRANGE_C0ST and SERV_C0ST have a digit zero
// where a letter O would be expected, and TITTLE has a double T. An entry respelled in a table
// would no longer match the elements in stored files.
TEST(JobStoreTagTables, TablesSpellTheTagsAsStoredFilesHaveThem) {
  struct Case {
    // A plain function pointer is enough here because the table functions are static members.
    LPCSTR (*table)(int);
    int index;
    const char* tag;
  };
  const Case cases[] = {
      {&JobStore::GetBusSicOptionTag, 14, "SALEVOLRANGE_C0ST"}, {&JobStore::GetBusSicOptionTag, 15, "CONTACT_NAME_TITTLE_COST"},
      {&JobStore::GetServiceInfoTag, 2, "SERV_C0ST"},           {&JobStore::GetJobRecordTag, 22, "FILLER"},
      {&JobStore::GetUpdateOptionTag, 5, "QEV_F_NAME"},         {&JobStore::GetSelectionTag, 14, "TOTAL_REC"},
      {&JobStore::GetNcoaResultTag, 22, "NO_FWD"},              {&JobStore::GetNcoaResultTag, 23, "NIXIE_ARR"},
      {&JobStore::GetNcoaResultTag, 24, "MAILSCORE"},           {&JobStore::GetDsfResultTag, 16, "MAILSCORE"},
      {&JobStore::GetCassAppResultTag, 0, "JOB_SN"},            {&JobStore::GetCassAppResultTag, 8, "TOTAL_LACS"},
      {&JobStore::GetCassAppResultTag, 9, "UD_FNAME"},          {&JobStore::GetCassAppResultTag, 10, "STRUCT_VERS"},
      {&JobStore::GetBusSicResultTag, 17, "COMP_NAME_ADDR_C"},  {&JobStore::GetDupCheckOptionTag, 0, "KEEP_BY"},
      {&JobStore::GetDupCheckResultTag, 8, "SAVED"},            {&JobStore::GetPhoneCheckResultTag, 14, "PH_ERR"},
  };
  for (const Case& c : cases) EXPECT_STREQ(c.table(c.index), c.tag) << c.tag;
}
