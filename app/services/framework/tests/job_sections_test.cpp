// The job record, the current update, the service selection and the update options.
#include <gtest/gtest.h>

#include <cstring>

#include "JobStoreTestSupport.h"
#include "ServicesStore.h"

using storetest::sameFields;
using storetest::StoreFolder;
using storetest::zeroed;

namespace {

// The letter case matters to the tests: the store edited by hand spells this path
// "c:\lists\SHOP.DBF" and must still be matched to it.
const char kList[] = "C:\\Lists\\Shop.dbf";

BusinessSelections sampleSelections() {
  BusinessSelections selections = zeroed<BusinessSelections>();
  selections.COMPANY = 1;
  selections.FAX = 2;  // only 1 is stored as set
  selections.NAICS = 1;
  selections.COMPANY_COST = 5;
  selections.SALEVOLRANGE_C0ST = 12.5;
  selections.CONTACT_NAME_TITTLE_COST = -0.25;
  // Amounts are stored with two decimals, so this one reads back as 1234567.89 and the tests
  // adjust their expected records for it.
  selections.TOTAL_COST = 1234567.891;
  selections.MIN_CHARGE = 50;
  return selections;
}

JobRecord sampleJob() {
  JobRecord job = zeroed<JobRecord>();
  job.BUSSIC_OPT = sampleSelections();
  job.WALKSEQ = 1;
  job.UD_AVAIL = 1;
  // Like FAX above, this is a flag that counts as set for the value 1 alone; the 2 reads back as
  // 0.
  job.DL_QEV = 2;
  // The next two values are the ends of the 16-bit range, and IN_LIST and PROCESSED below are the
  // ends of the 32-bit range, so a narrower conversion on the way to the file or back would show.
  job.COMPANY = -32768;
  job.SERV_VENDOR = 32767;
  job.SERV_TYPE_NO = 13;
  job.IN_LIST = 2147483647;
  // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the lowest value
  // cannot be spelled as a negated int literal.
  job.PROCESSED = -2147483647 - 1;
  job.JOB_SN = 123;
  job.PROC_COST = 5;
  // Two decimals round this up: 99.999 is stored as 100.00 and reads back as 100.0.
  job.TOTAL_COST = 99.999;
  SET_TEXT(job.SERV_TYPE, "B");
  SET_TEXT(job.SERV_DESC, "Business <Append> & \"more\"");
  SET_TEXT(job.STRUCT_VERS, "2417");
  SET_TEXT(job.EXE_DATE, "03/07/13");
  SET_TEXT(job.ORIG_FNAME, kList);
  SET_TEXT(job.DB_FNAME, "C:\\Lists\\VT0000000123.DBF");
  SET_TEXT(job.ORD_FNAME, "C:\\Lists\\VT0000000123.ORD");
  SET_TEXT(job.ZIP_FNAME, "C:\\Lists\\VT0000000123.ZIP");
  SET_TEXT(job.FILLER, "mine");
  return job;
}

ServiceSelection sampleSelection() {
  ServiceSelection selection = zeroed<ServiceSelection>();
  selection.SERIALNO = 1234;
  selection.SUBMIT_BY = 2;
  selection.SERV_C0ST = 1.5;
  SET_TEXT(selection.ORD_DATE, "3/7/2013");
  // The carriage return must be stored as the reference &#13;, because an XML parser turns a bare
  // one into a line feed and the text would not read back as given.
  SET_TEXT(selection.SERV_DESC, "Line one\rline 'two' <&>");
  SET_TEXT(selection.F_LOC, "C:\\Orders");
  selection.BUSSIC_OPT = sampleSelections();
  selection.WALKSEQ = 1;
  selection.PRN_ACK = 1;
  selection.PRN_RPT = 1;
  // Group 9 makes AC_OPT the choice that normalising checks, and 10 is accepted there. The record
  // therefore passes through NormalizeServiceSelection with its choices unchanged, which the round
  // trip test relies on.
  selection.GROUPNO = 9;
  selection.NCOA_OPT = 23;
  selection.PHAPP_OPT = 6;
  selection.DUP_OPT = 16;
  selection.AC_OPT = 10;
  selection.PHCHK_OPT = 19;
  selection.DUP_BY = 1;
  selection.DUP_STE = 2;
  selection.DUP_MTCH = 1;
  selection.TOTAL_REC = 1000000;
  return selection;
}

UpdateOptions sampleOptions() {
  UpdateOptions options = zeroed<UpdateOptions>();
  options.CASING = 2;
  options.PH_FM_NO = 7;
  options.ADDR_STD = 1;
  options.DIS_SUIT_REC = 1;
  SET_TEXT(options.QEV_F_NAME, "C:\\Updates\\VT0000000123.QEV");
  SET_TEXT(options.PH_USER_FM, "(###) ###-####");
  return options;
}

// Loads through a new ServicesStore, so the record comes from the file and not from the memory of
// the object that saved it. A list without a job record must load successfully too, as zeros.
// EXPECT is used because ASSERT cannot stand in a function that returns a value.
JobRecord loadJob(const char* list = kList) {
  ServicesStore store(list);
  EXPECT_TRUE(store.LoadJobRecord());
  return store.GetJobRecord();
}

}  // namespace

TEST_F(StoreFolder, TheJobRecordIsWrittenInTheStoresLayoutAndRewrittenInPlace) {
  // The temporary store is gone at the end of the statement, so the golden comparison and loadJob
  // see just what reached the file.
  ASSERT_TRUE(ServicesStore(kList).SaveJobRecord(sampleJob()));
  storetest::expectGolden(storePath, "job_record_new.xml");

  // The first save writes "S" and "Filler"; the record reads back otherwise as given.
  JobRecord expected = sampleJob();
  expected.BUSSIC_OPT.FAX = 0;
  expected.DL_QEV = 0;
  expected.BUSSIC_OPT.TOTAL_COST = 1234567.89;
  expected.TOTAL_COST = 100.0;
  SET_TEXT(expected.SERV_TYPE, "S");
  SET_TEXT(expected.FILLER, "Filler");
  JobRecord read = loadJob();
  EXPECT_TRUE(sameFields(read, expected));

  // A later save writes the record's own texts, in place.
  JobRecord second = sampleJob();
  second.UPDATED = 1;
  SET_TEXT(second.UD_FNAME, "C:\\Lists\\VT0000000123.QEV");
  // Zeroed selections must overwrite the stored ones: a save that skipped zero fields would leave
  // the first save's costs in the file.
  second.BUSSIC_OPT = zeroed<BusinessSelections>();
  // Empty texts must stay empty here. The "S" and "Filler" belong to the creation of the record,
  // and putting them in on a later save would change what the caller gave.
  SET_TEXT(second.SERV_TYPE, "");
  SET_TEXT(second.FILLER, "");
  ASSERT_TRUE(ServicesStore(kList).SaveJobRecord(second));
  storetest::expectGolden(storePath, "job_record_updated.xml");
  read = loadJob();
  EXPECT_EQ(read.UPDATED, 1);
  EXPECT_STREQ(read.SERV_TYPE, "");
  EXPECT_STREQ(read.UD_FNAME, "C:\\Lists\\VT0000000123.QEV");
  EXPECT_TRUE(sameFields(read.BUSSIC_OPT, zeroed<BusinessSelections>()));

  // Another list has none.
  EXPECT_TRUE(sameFields(loadJob("C:\\Lists\\Other.dbf"), zeroed<JobRecord>()));
}

TEST_F(StoreFolder, AJobRecordEditedByHandKeepsItsShapeAndIsReadSafely) {
  // Longer than both text fields it is stored in, so each read has to cut it: SERV_DESC keeps 49
  // characters and ORIG_FNAME 259.
  std::string longPath(300, 'p');
  // The section has lower-case tags, blanks between elements, the unknown elements NOTE and Mine,
  // overlong and malformed values, and lacks many fields. Reading must take what it can, and
  // saving must leave the unknown elements in place.
  writeStore(
      "<?xml version=\"1.0\"?>\r\n<VT_DAT><SYSTEM_OPT/><FILE_OPT><FILE><NAME>c:\\lists\\SHOP.DBF</NAME><OPTIONS>"
      "<ZIP_RSLT>\n  <walkseq>1</walkseq>\n  <BUSSIC_OPT><company>1</company><NOTE>x</NOTE></BUSSIC_OPT>"
      "<JOB_SN>  42junk</JOB_SN><SERV_DESC>" + longPath + "</SERV_DESC><ORIG_FNAME>" + longPath +
      "</ORIG_FNAME><SERV_TYPE>XYZ</SERV_TYPE><IN_LIST>1e999</IN_LIST><Mine/></ZIP_RSLT>"
      "</OPTIONS></FILE></FILE_OPT></VT_DAT>\r\n");
  JobRecord read = loadJob();
  EXPECT_EQ(read.WALKSEQ, 1);
  EXPECT_EQ(read.BUSSIC_OPT.COMPANY, 1);
  // Leading blanks are skipped and reading stops at the first character that cannot continue the
  // number, so "  42junk" gives 42.
  EXPECT_DOUBLE_EQ(read.JOB_SN, 42);
  EXPECT_EQ(std::string(read.SERV_DESC), longPath.substr(0, 49));
  EXPECT_EQ(std::string(read.ORIG_FNAME), longPath.substr(0, 259));
  EXPECT_STREQ(read.SERV_TYPE, "X");
  EXPECT_EQ(read.IN_LIST, 1) << "an integer text stops at the first other character";
  // A field without an element reads as zero.
  EXPECT_EQ(read.DL_QEV, 0);

  // An update writes the tags that are there and adds none.
  JobRecord job = sampleJob();
  ASSERT_TRUE(ServicesStore(kList).SaveJobRecord(job));
  std::string text = storeText();
  // The tags keep their lower case and NOTE stays where it was, but the line breaks and blanks
  // between the elements are gone after the save. The job number is padded to ten digits, so 123
  // becomes 0000000123.
  EXPECT_NE(text.find("<walkseq>1</walkseq><BUSSIC_OPT><company>1</company><NOTE>x</NOTE></BUSSIC_OPT>"
                      "<JOB_SN>0000000123</JOB_SN>"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("<SERV_TYPE>B</SERV_TYPE><IN_LIST>2147483647</IN_LIST><Mine/></ZIP_RSLT>"), std::string::npos);
  // The job holds values for fields whose tags are absent, and they are dropped rather than added.
  // That is why NAICS_COST still reads 0 after this save.
  EXPECT_EQ(text.find("DL_QEV"), std::string::npos);
  EXPECT_EQ(text.find("NAICS_COST"), std::string::npos);
  EXPECT_EQ(loadJob().BUSSIC_OPT.NAICS_COST, 0);
  storetest::expectWellFormed(storePath);
}

TEST_F(StoreFolder, TheCurrentUpdateKeepsOneValuePerServiceGroup) {
  {
    ServicesStore store(kList);
    // The value comes first, then the selector that picks the service group: this stores 3 for the
    // group of selector 0, and the next line stores 6 for the group of selector 5.
    ASSERT_TRUE(store.SaveCurrentUpdate(3, 0));
    ASSERT_TRUE(store.SaveCurrentUpdate(6, 5));
  }
  storetest::expectGolden(storePath, "current_update.xml");

  // Selectors 0, 4 and 34 share one group, so this 23 replaces the 3 saved under selector 0, and
  // the cases below read 23 through 0 and through 34. Selectors 5 and 8 share another group, which
  // keeps its 6.
  ASSERT_TRUE(ServicesStore(kList).SaveCurrentUpdate(23, 4));  // the change-of-address group again
  struct Case {
    int16_t selector;
    int16_t value;
  };
  // The value -1 tells that no update is found for the selector; it differs from 0, which could be
  // a stored value.
  const Case cases[] = {{0, 23}, {34, 23}, {5, 6}, {8, 6}, {9, -1}, {17, -1}, {18, -1}, {12, -1}, {40, -1}};
  for (const Case& c : cases) {
    // A new store for each case, so a value loaded for the previous selector cannot pass for this
    // one's.
    ServicesStore store(kList);
    ASSERT_TRUE(store.LoadCurrentUpdate(c.selector));
    EXPECT_EQ(store.GetCurrentUpdate(), c.value) << c.selector;
  }
  ServicesStore other("C:\\Lists\\Other.dbf");
  other.LoadCurrentUpdate(0);
  EXPECT_EQ(other.GetCurrentUpdate(), -1);

  // A selector without a service group writes nothing at all.
  std::string before = storeText();
  // Equal file contents alone would not reveal a needless rewrite with the same bytes; the save
  // counter does.
  unsigned long saves = JobStore::GetFileSaveCount();
  EXPECT_FALSE(ServicesStore(kList).SaveCurrentUpdate(1, 13));
  EXPECT_EQ(JobStore::GetFileSaveCount(), saves);
  EXPECT_EQ(storeText(), before);
  // This list has no entry yet, so the refused save must also not leave an empty section behind in
  // a new one.
  EXPECT_FALSE(ServicesStore("C:\\Lists\\New.dbf").SaveCurrentUpdate(1, 30));
  EXPECT_EQ(storeText().find("<CURR_UPDATE/>"), std::string::npos) << "no section without a group";
}

TEST_F(StoreFolder, TheSelectionAndTheUpdateOptionsRoundTrip) {
  {
    ServicesStore store(kList);
    ASSERT_TRUE(store.SaveServiceSelection(sampleSelection()));
    ASSERT_TRUE(store.SaveUpdateOptions(sampleOptions()));
  }
  storetest::expectGolden(storePath, "selection_options.xml");

  // Pass 0 reads the sections as first created and then saves the same records over them; pass 1
  // reads the result of that rewrite, which must be equal.
  for (int pass = 0; pass < 2; ++pass) {  // written new, then rewritten in place
    ServicesStore store(kList);
    ASSERT_TRUE(store.LoadServiceSelection());
    // Declared without zeroing, so the comparison below depends on NormalizeServiceSelection
    // filling the record.
    ServiceSelection read;
    store.NormalizeServiceSelection(read);
    ServiceSelection expected = sampleSelection();
    expected.BUSSIC_OPT.FAX = 0;
    expected.BUSSIC_OPT.TOTAL_COST = 1234567.89;
    EXPECT_TRUE(sameFields(read, expected)) << pass;
    ASSERT_TRUE(store.LoadUpdateOptions());
    UpdateOptions options = store.GetUpdateOptions();
    EXPECT_TRUE(sameFields(options, sampleOptions())) << pass;
    if (pass == 0) {
      ASSERT_TRUE(store.SaveServiceSelection(sampleSelection()));
      ASSERT_TRUE(store.SaveUpdateOptions(sampleOptions()));
    }
  }
  std::string text = storeText();
  EXPECT_NE(text.find("<SERIALNO>0000001234</SERIALNO>"), std::string::npos);
  EXPECT_NE(text.find("<SERV_DESC>Line one&#13;line 'two' &lt;&amp;&gt;</SERV_DESC>"), std::string::npos) << text;
  // The search resumes just behind the first section. Finding another would mean that the rewrite
  // appended a section instead of replacing the values in place.
  EXPECT_EQ(std::string::npos, text.find("<SERV_SEL>", text.find("<SERV_SEL>") + 1)) << "one section";
}

TEST_F(StoreFolder, AStoredSelectionIsNormalisedToValidChoices) {
  struct Case {
    // Six stored values, then the six wanted after normalising, both in the order group, ncoa,
    // phapp, ac, dup, phchk. The got and want arrays below must keep this order.
    int16_t group, ncoa, phapp, ac, dup, phchk;
    int16_t wantGroup, wantNcoa, wantPhapp, wantAc, wantDup, wantPhchk;
  };
  // The group decides which choice is checked: 0 checks ncoa, 5 phapp, 9 ac, 17 dup and 21 phchk.
  // An invalid choice falls back to its category's default: in group 9, ac 12 becomes 15 while 10
  // stays; in group 5, phapp 9 becomes 5 while 4 stays. An unknown group such as 7 or -3 becomes
  // 0, and ncoa is then checked as for group 0, so 4 becomes 0. Groups 13 and 22 are known but
  // have no choice to check, so even 50 or -1 passes.
  const Case cases[] = {
      {7, 4, 99, 1, 1, 1, 0, 0, 99, 1, 1, 1},            // an unknown category becomes change of address
      {9, 0, 0, 12, 0, 0, 9, 0, 0, 15, 0, 0},
      {9, 0, 0, 15, 0, 0, 9, 0, 0, 15, 0, 0},
      {9, 0, 0, 10, 0, 0, 9, 0, 0, 10, 0, 0},
      {9, 0, 0, 8, 0, 0, 9, 0, 0, 15, 0, 0},
      {5, 0, 4, 0, 0, 0, 5, 0, 4, 0, 0, 0},
      {5, 0, 9, 0, 0, 0, 5, 0, 5, 0, 0, 0},
      {0, 23, 0, 0, 0, 0, 0, 23, 0, 0, 0, 0},
      {0, 4, 99, 0, 0, 0, 0, 0, 99, 0, 0, 0},            // only the chosen category is checked
      {17, 0, 0, 0, 18, 0, 17, 0, 0, 0, 17, 0},
      {17, 0, 0, 0, 16, 0, 17, 0, 0, 0, 16, 0},
      {21, 0, 0, 0, 0, 17, 21, 0, 0, 0, 0, 21},
      {21, 0, 0, 0, 0, 18, 21, 0, 0, 0, 0, 18},
      {13, 50, 50, 50, 50, 50, 13, 50, 50, 50, 50, 50},
      {22, -1, 0, 0, 0, 0, 22, -1, 0, 0, 0, 0},
      {-3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ServiceSelection selection = zeroed<ServiceSelection>();
    selection.GROUPNO = c.group;
    selection.NCOA_OPT = c.ncoa;
    selection.PHAPP_OPT = c.phapp;
    selection.AC_OPT = c.ac;
    selection.DUP_OPT = c.dup;
    selection.PHCHK_OPT = c.phchk;
    selection.TOTAL_REC = 1;  // never all zero
    // Saved through one store and loaded through another, so normalising works on values that went
    // through the file.
    ASSERT_TRUE(ServicesStore(kList).SaveServiceSelection(selection));
    ServicesStore store(kList);
    store.LoadServiceSelection();
    ServiceSelection out = zeroed<ServiceSelection>();
    // The returned reference must be the caller's own record, not a copy or a member of the store.
    ServiceSelection& result = store.NormalizeServiceSelection(out);
    EXPECT_EQ(&result, &out);
    int16_t got[] = {out.GROUPNO, out.NCOA_OPT, out.PHAPP_OPT, out.AC_OPT, out.DUP_OPT, out.PHCHK_OPT};
    int16_t want[] = {c.wantGroup, c.wantNcoa, c.wantPhapp, c.wantAc, c.wantDup, c.wantPhchk};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(got[i], want[i]) << "group " << c.group << " field " << i;
  }

  // Nothing stored: the defaults, everything else zero.
  ServicesStore store("C:\\Lists\\Other.dbf");
  // Loading succeeds although this list has no selection.
  ASSERT_TRUE(store.LoadServiceSelection());
  ServiceSelection out;
  store.NormalizeServiceSelection(out);
  ServiceSelection expected = zeroed<ServiceSelection>();
  // These are the same defaults that replace an invalid choice in the cases above. Group and
  // NCOA_OPT default to 0, which zeroed already supplies.
  expected.PHAPP_OPT = 5;
  expected.AC_OPT = 15;
  expected.DUP_OPT = 17;
  expected.PHCHK_OPT = 21;
  EXPECT_TRUE(sameFields(out, expected));
  ASSERT_TRUE(store.LoadUpdateOptions());
  EXPECT_TRUE(sameFields(store.GetUpdateOptions(), zeroed<UpdateOptions>()));
}

TEST_F(StoreFolder, WholeNumbersReadThroughADoubleStayInRange) {
  struct Case {
    const char* text;
    int16_t serial;
  };
  // Converting a double outside the integer's range is undefined in C++, so infinities, nan and
  // 5e9, which exceeds 32 bits, must give 0. A value within 32 bits loses its fraction, 1234.9
  // giving 1234, and is then cut to 16 bits: 70000 - 65536 = 4464. IN_LIST in the hand-edited
  // record differs: it is parsed as an integer text, so there "1e999" reads as 1.
  const Case cases[] = {{"1e999", 0}, {"nan", 0}, {"-inf", 0}, {"1234.9", 1234}, {"70000", int16_t(70000 - 65536)},
                        {"5e9", 0},   {"junk", 0}, {"-7", -7}};
  for (const Case& c : cases) {
    // Replaces the whole store for each case; the ServicesStore of the previous round is already
    // destroyed, so nothing it held can mix in.
    writeStore(std::string("<?xml version=\"1.0\"?>\r\n<VT_DAT><SYSTEM_OPT/><FILE_OPT><FILE><NAME>") + kList +
               "</NAME><OPTIONS><SERV_SEL><SERVINFO><SERIALNO>" + c.text +
               "</SERIALNO></SERVINFO><GROUPNO>5</GROUPNO></SERV_SEL><UD_OPT/></OPTIONS></FILE></FILE_OPT></VT_DAT>");
    ServicesStore store(kList);
    store.LoadServiceSelection();
    ServiceSelection out;
    store.NormalizeServiceSelection(out);
    EXPECT_EQ(out.SERIALNO, c.serial) << c.text;
    // A serial number that cannot be used must not disturb the fields beside it.
    EXPECT_EQ(out.GROUPNO, 5);
    EXPECT_TRUE(store.LoadUpdateOptions()) << "an empty section reads as zeros";
  }
}
