/*
 * Checks the store file from several sides: the exact text that the writers produce, the records
 * read back from it, and files that were edited by hand or cannot be parsed. JobStore hands out
 * buffers that a test fills and then saves section by section, while ServicesStore takes and
 * returns whole records. Both work on the one file of the StoreFolder fixture, and reading through
 * a fresh object makes sure that values come from that file and not from memory. The last two
 * tests leave the store aside and check when an acknowledgement date has run out.
 */
#include "ServicesStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "JobStoreTestSupport.h"
#include "NcoaAcknowledgement.h"
#include "afxwin.h"

#include <cstdio>

using storetest::StoreFolder;
using storetest::zeroed;

namespace {

// DLG_LENGTH is negative to check that the sign survives the trip through text.
DialogLayout sampleLayout() {
  DialogLayout layout = zeroed<DialogLayout>();
  layout.CH_HI = 16;
  layout.CH_WIDE = 7;
  layout.DLG_WIDE = 800;
  layout.DLG_LENGTH = -600;
  layout.BMP_HI = 42;
  return layout;
}

// The ampersand and angle brackets have to be escaped in the file and come back as they are here.
// FAX is left zeroed and gets its first value in an update test.
BillingRecord sampleBilling() {
  BillingRecord billing = zeroed<BillingRecord>();
  SET_TEXT(billing.COMPANY, "Smith & Sons <Mail>");
  SET_TEXT(billing.NAME, "Ann \"Nan\" O'Neil");
  SET_TEXT(billing.ADDRESS, "1 Main St");
  SET_TEXT(billing.CITY, "Springfield");
  SET_TEXT(billing.STATE, "IL");
  SET_TEXT(billing.ZIPCODE, "62701");
  SET_TEXT(billing.EMAIL, "ann@example.com");
  SET_TEXT(billing.CUST_NO, "C-17");
  SET_TEXT(billing.PHONE, "217-555-0100");
  return billing;
}

// CC_NO_CODE gets a text that is easy to search for in the file, where it must not appear.
PaymentRecord samplePayment() {
  PaymentRecord payment = zeroed<PaymentRecord>();
  payment.S_H_COST = 4.5;
  payment.METHOD = 2;
  payment.SHIPPING = 1;
  SET_TEXT(payment.SH_DESC, "Ground");
  SET_TEXT(payment.CC_NO_DISPLAY, "XXXX-XXXX-XXXX-1234");
  SET_TEXT(payment.CC_NO_CODE, "ENCODED-SECRET");
  SET_TEXT(payment.EXP_DATE, "12/29");
  SET_TEXT(payment.NAME, "Ann O'Neil");
  SET_TEXT(payment.ZIPCODE, "62701");
  SET_TEXT(payment.COMNENT, "Rush, please.");
  return payment;
}

// The four program-wide sections written into the delivered store by one store object, so
// that the file shows the layout of all of them.
void writeProgramWideSections() {
  // A failed ASSERT returns from this helper only, and the calling test goes on.
  JobStore store;
  store.Open("VT_DAT.xml");
  store.DialogLayoutBuffer() = sampleLayout();
  ASSERT_TRUE(store.SaveSection(JobStore::kDialogInfo));
  store.BillingBuffer() = sampleBilling();
  ASSERT_TRUE(store.SaveSection(JobStore::kBilling));
  store.PaymentBuffer() = samplePayment();
  ASSERT_TRUE(store.SaveSection(JobStore::kPayment));
  // The count is handed over as 0. Because this save creates the section and a file name is set,
  // it is stored as 1.
  store.CurrentFileBuffer().NO_FILE = 0;
  SET_TEXT(store.CurrentFileBuffer().FILENAME, "C:\\Lists\\Shop.dbf");
  ASSERT_TRUE(store.SaveSection(JobStore::kCurrentFile));
}

// Stands in for a file object from which ServicesStore takes the list's path; the path may be
// null.
struct FakeFileObject {
  const char* path;
  const char* GetFileName() const { return path; }
};

}  // namespace

TEST_F(StoreFolder, TheProgramWritesTheGoldenStore) {
  writeProgramWideSections();
  EXPECT_EQ(storeText(), storetest::dataFile("program_wide.xml"));
  storetest::expectWellFormed(storePath);

  // A program-wide update by a later store, then a list's entry and one of its sections.
  {
    ServicesStore services("");
    BillingRecord billing = sampleBilling();
    SET_TEXT(billing.CITY, "Shelbyville");
    ASSERT_TRUE(services.SaveBilling(billing));
  }
  JobStore store;
  ASSERT_TRUE(store.Open("C:\\Lists\\Shop.dbf"));
  // Saving a section of a list that the file does not know yet creates the list's entry too.
  ASSERT_TRUE(store.SaveSection(JobStore::kUpdateArea));
  EXPECT_EQ(storeText(), storetest::dataFile("list_entry.xml"));
  storetest::expectWellFormed(storePath);
}

TEST_F(StoreFolder, EachProgramWideRecordIsWrittenByBothWritersAndReadBack) {
  writeProgramWideSections();  // the create writers
  {
    ServicesStore store("");
    ASSERT_TRUE(store.LoadDialogInfo());
    DialogLayout layout = store.GetDialogInfo();
    DialogLayout expected = sampleLayout();
    // The comparison covers every byte of the record, also those behind a text's terminator, which
    // is why the sample records start out zeroed.
    EXPECT_EQ(std::memcmp(&layout, &expected, sizeof layout), 0);
    ASSERT_TRUE(store.LoadBilling());
    BillingRecord billing = store.GetBilling();
    BillingRecord expectedBilling = sampleBilling();
    EXPECT_EQ(std::memcmp(&billing, &expectedBilling, sizeof billing), 0);
    ASSERT_TRUE(store.LoadPayment());
    PaymentRecord payment = store.GetPayment();
    PaymentRecord expectedPayment = samplePayment();
    // This is the one field that must not come back as it was given.
    SET_TEXT(expectedPayment.CC_NO_CODE, "");
    EXPECT_EQ(std::memcmp(&payment, &expectedPayment, sizeof payment), 0);
  }
  // The update writers, in stores made afresh as the program makes them.
  DialogLayout layout = sampleLayout();
  layout.BMP_HI = -1;
  BillingRecord billing = sampleBilling();
  SET_TEXT(billing.FAX, "217-555-0199");
  SET_TEXT(billing.COMPANY, "");
  PaymentRecord payment = samplePayment();
  payment.S_H_COST = 1234.567;
  payment.METHOD = 4;
  SET_TEXT(payment.PO_NO, "PO 77");
  std::string longComment(1000, 'c');  // more than the 255 characters of most texts
  SET_TEXT(payment.COMNENT, longComment.c_str());
  {
    ServicesStore store("C:\\Lists\\Shop.dbf");
    ASSERT_TRUE(store.SaveDialogInfo(layout));
    ASSERT_TRUE(store.SaveBilling(billing));
    ASSERT_TRUE(store.SavePayment(payment));
  }
  // The path differs from the one used for writing. These sections belong to no list, so the same
  // records must come back.
  ServicesStore store("C:\\Lists\\Other.dbf");
  store.LoadDialogInfo();
  store.LoadBilling();
  store.LoadPayment();
  DialogLayout readLayout = store.GetDialogInfo();
  BillingRecord readBilling = store.GetBilling();
  PaymentRecord readPayment = store.GetPayment();
  EXPECT_EQ(std::memcmp(&readLayout, &layout, sizeof layout), 0);
  EXPECT_EQ(std::memcmp(&readBilling, &billing, sizeof billing), 0);
  // The payment is compared field by field, unlike the other two records, because it does not come
  // back unchanged: the amount is stored with two decimals, so 1234.567 returns as 1234.57, and
  // the card code is left out.
  EXPECT_DOUBLE_EQ(readPayment.S_H_COST, 1234.57);
  EXPECT_EQ(readPayment.METHOD, 4);
  EXPECT_STREQ(readPayment.PO_NO, "PO 77");
  EXPECT_STREQ(readPayment.CC_NO_CODE, "");
  EXPECT_EQ(std::string(readPayment.COMNENT), longComment);
  EXPECT_EQ(storeText().find("ENCODED-SECRET"), std::string::npos);
  // The amount is padded to eight characters: 1234.57 has seven, so one space goes before it.
  EXPECT_NE(storeText().find("<S_H_COST> 1234.57</S_H_COST>"), std::string::npos);

  // "CURR_FILE": the count is raised when the section is made, kept on later writes.
  JobStore files;
  ASSERT_TRUE(files.Open("VT_DAT.xml"));
  ASSERT_TRUE(files.ReadCurrentFile());
  EXPECT_EQ(files.CurrentFileBuffer().NO_FILE, 1);
  EXPECT_STREQ(files.CurrentFileBuffer().FILENAME, "C:\\Lists\\Shop.dbf");
  // The section exists by now, so this 0 has to be stored as it is and not raised to 1.
  files.CurrentFileBuffer().NO_FILE = 0;
  SET_TEXT(files.CurrentFileBuffer().FILENAME, "C:\\Lists\\Next.dbf");
  ASSERT_TRUE(files.SaveSection(JobStore::kCurrentFile));
  EXPECT_EQ(files.CurrentFileBuffer().NO_FILE, 0);
  JobStore again;
  again.Open("VT_DAT.xml");
  again.ReadCurrentFile();
  EXPECT_EQ(again.CurrentFileBuffer().NO_FILE, 0);
  EXPECT_STREQ(again.CurrentFileBuffer().FILENAME, "C:\\Lists\\Next.dbf");
}

// Creating the section raises the count only when a file name is set; without one it stays 0.
TEST_F(StoreFolder, ANewCurrentFileWithoutANameCountsNothing) {
  JobStore files;
  ASSERT_TRUE(files.Open("VT_DAT.xml"));
  ASSERT_TRUE(files.SaveSection(JobStore::kCurrentFile));
  EXPECT_EQ(files.CurrentFileBuffer().NO_FILE, 0);
  EXPECT_NE(storeText().find("<NO_FILE>0</NO_FILE>\r\n\t\t\t<FILENAME/>"), std::string::npos) << storeText();
}

TEST_F(StoreFolder, TheEncodedCardNumberIsNeverWritten) {
  {
    ServicesStore store("");
    ASSERT_TRUE(store.SavePayment(samplePayment()));  // create writer
    ASSERT_TRUE(store.SavePayment(samplePayment()));  // update writer
  }
  EXPECT_EQ(storeText().find("ENCODED-SECRET"), std::string::npos);
  EXPECT_NE(storeText().find("<CC_NO_CODE/>"), std::string::npos);

  // A text put there by hand is left alone by the program's updates.
  std::string edited = storeText();
  // 13 is the length of the empty element, which is replaced as a whole.
  edited.replace(edited.find("<CC_NO_CODE/>"), 13, "<CC_NO_CODE>HAND</CC_NO_CODE>");
  writeStore(edited);
  {
    ServicesStore store("");
    ASSERT_TRUE(store.SavePayment(samplePayment()));
  }
  EXPECT_NE(storeText().find("<CC_NO_CODE>HAND</CC_NO_CODE>"), std::string::npos);
  EXPECT_EQ(storeText().find("ENCODED-SECRET"), std::string::npos);
}

// The file mixes lower-case tags, spaces around a number, doubled and unknown elements, and
// comments. Reading has to cope with all of these, and an update has to carry over what it does
// not use.
TEST_F(StoreFolder, AStoreEditedByHandIsReadAndItsOwnPartsKept) {
  writeStore(
      "<?xml version=\"1.0\"?>\r\n"
      "<!-- kept by the office -->\r\n"
      "<VT_DAT>\n  <Extra a=\"1&amp;2\">text</Extra>\n"
      "  <system_opt>\n"
      "    <dlg_info>\n      <ch_hi>  12  </ch_hi>\n      <BMP_HI>tall</BMP_HI>\n"
      "      <DLG_WIDE>5</DLG_WIDE><DLG_WIDE>6</DLG_WIDE>\n      <UNKNOWN>9</UNKNOWN>\n    </dlg_info>\n"
      "    <BILLING>\n      <COMPANY>Acme</COMPANY>\n      <STATE>ILLINOIS</STATE>\n"
      "      <!-- no NAME here -->\n    </BILLING>\n"
      "    <CURR_FILE><FILENAME>first</FILENAME><FILENAME>second</FILENAME></CURR_FILE>\n"
      "  </system_opt>\n  <FILE_OPT/>\n</VT_DAT>\n");
  ServicesStore services("VT_DAT.xml");
  services.LoadDialogInfo();
  DialogLayout layout = services.GetDialogInfo();
  EXPECT_EQ(layout.CH_HI, 12);
  EXPECT_EQ(layout.BMP_HI, 0) << "a text that is no number reads as 0";
  EXPECT_EQ(layout.DLG_WIDE, 6) << "of two equal tags the later wins";
  services.LoadBilling();
  BillingRecord billing = services.GetBilling();
  EXPECT_STREQ(billing.COMPANY, "Acme");
  EXPECT_STREQ(billing.STATE, "ILL") << "cut to the field";
  EXPECT_STREQ(billing.NAME, "");
  JobStore files;
  files.Open("VT_DAT.xml");
  files.ReadCurrentFile();
  EXPECT_STREQ(files.CurrentFileBuffer().FILENAME, "first") << "this reader takes the first";

  // An update writes the fields that are there, adds none, and keeps what it does not know.
  BillingRecord changed = sampleBilling();
  ASSERT_TRUE(services.SaveBilling(changed));
  std::string text = storeText();
  EXPECT_NE(text.find("<!-- kept by the office -->"), std::string::npos);
  EXPECT_NE(text.find("<Extra a=\"1&amp;2\">text</Extra>"), std::string::npos);
  EXPECT_NE(text.find("<UNKNOWN>9</UNKNOWN>"), std::string::npos);
  // The comment keeps its place behind the fields, while the line breaks and indentation between
  // them are gone after the update.
  EXPECT_NE(text.find("<COMPANY>Smith &amp; Sons &lt;Mail&gt;</COMPANY><STATE>IL</STATE><!-- no NAME here -->"),
            std::string::npos)
      << text;
  // The search covers the whole file: BILLING had no NAME and must not gain one, and FILE_OPT must
  // not gain a list entry from a billing save.
  EXPECT_EQ(text.find("<NAME>"), std::string::npos);
  storetest::expectWellFormed(storePath);
}

TEST_F(StoreFolder, ValuesWithMarkupCharactersRoundTripExactly) {
  // Several of these would change the file's structure or meaning if written unescaped:
  // x</COMPANY><COMPANY>y would become two elements, and &amp; would come back as a lone
  // ampersand.
  const char* values[] = {
      "<FILE_OPT>",        "a & b",    "\"quoted\" 'single'", "]]>", "x</COMPANY><COMPANY>y", "&amp;",
      "caf\xE9 \x80 \x9F", "tab\there"};
  for (const char* value : values) {
    BillingRecord billing = zeroed<BillingRecord>();
    SET_TEXT(billing.COMPANY, value);
    SET_TEXT(billing.CUST_NO, value);
    // The value goes into the list's path as well. The second JobStore below finds the entry only
    // if the path read from the file equals the one it was given, so escaping must not alter it.
    std::string listPath = std::string("C:\\Lists\\") + value + ".dbf";
    {
      ServicesStore store(listPath);
      ASSERT_TRUE(store.SaveBilling(billing));
    }
    storetest::expectWellFormed(storePath);
    ServicesStore store("");
    store.LoadBilling();
    EXPECT_STREQ(store.GetBilling().COMPANY, value);
    EXPECT_STREQ(store.GetBilling().CUST_NO, value);

    JobStore list;
    ASSERT_TRUE(list.Open(listPath.c_str()));
    ASSERT_TRUE(list.SaveSection(JobStore::kBusSic));
    JobStore again;
    ASSERT_TRUE(again.Open(listPath.c_str()));
    EXPECT_NE(again.FindListSection("BUSSIC"), nullptr) << "the list's entry is found by its path: " << value;
    EXPECT_TRUE(again.RemoveSection(JobStore::kBilling));
  }
}

// The narrow texts are Windows-1252: its letters of 0x80-0x9F are stored as the characters
// they are, which an outside XML reader sees.
TEST_F(StoreFolder, TextsAreStoredAsTheirWindows1252Characters) {
  struct Case {
    const char* narrow;
    const char* python;  // the same text as a Python literal
  };
  // Some literals are split in two because a hex escape takes in all the hex digits that follow:
  // \x91a would be read as a single escape.
  const Case cases[] = {
      {"\x80", "\\u20ac"},
      {"\x8A\x8C\x8E\x9A\x9C\x9E\x9F", "\\u0160\\u0152\\u017d\\u0161\\u0153\\u017e\\u0178"},
      {"\x91" "a\x92 \x93" "b\x94", "\\u2018a\\u2019 \\u201cb\\u201d"},
      {"\x96\x97\x85\x99\x83", "\\u2013\\u2014\\u2026\\u2122\\u0192"},
      {"caf\xE9 \xA0\xFF", "caf\\u00e9 \\u00a0\\u00ff"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.python);
    BillingRecord billing = zeroed<BillingRecord>();
    SET_TEXT(billing.COMPANY, c.narrow);
    ASSERT_TRUE(ServicesStore("").SaveBilling(billing));
    std::string script = std::string(
                             "import sys, xml.etree.ElementTree as ET\n"
                             "text = ET.parse(sys.argv[1]).getroot().find(\"SYSTEM_OPT/BILLING/COMPANY\").text\n"
                             "sys.exit(0 if text == \"") +
                         c.python + "\" else ascii(text))\n";
    EXPECT_EQ(storetest::runPython(script, storePath), 0);
    ServicesStore store("");
    store.LoadBilling();
    EXPECT_STREQ(store.GetBilling().COMPANY, c.narrow);
  }
}

// A store edited by hand holds real characters; bytes of earlier releases (C1 controls) read
// as they were written, and what 1252 lacks reads as '?'.
TEST_F(StoreFolder, AHandWrittenStoreReadsItsCharactersAsWindows1252) {
  struct Case {
    const char* utf8;
    const char* narrow;
  };
  // In the last row a character that 1252 lacks gives one question mark, but the one beyond U+FFFF
  // gives two, as many as it has UTF-16 units.
  const Case cases[] = {
      {"\xE2\x82\xAC 5", "\x80 5"},
      {"\xE2\x80\x98quoted\xE2\x80\x99 \xE2\x80\x9C" "double\xE2\x80\x9D", "\x91quoted\x92 \x93" "double\x94"},
      {"\xC5\xA0koda \xC5\x92uvre \xE2\x80\x94 \xC3\xA9t\xC3\xA9", "\x8Akoda \x8Cuvre \x97 \xE9t\xE9"},
      {"\xC2\x80\xC2\x9F", "\x80\x9F"},
      {"\xC4\x81 \xE2\x82\xB9 \xF0\x9F\x98\x80", "? ? ??"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.narrow);
    writeStore(std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<VT_DAT><SYSTEM_OPT><BILLING><COMPANY>") +
               c.utf8 + "</COMPANY></BILLING></SYSTEM_OPT><FILE_OPT/></VT_DAT>\r\n");
    ServicesStore store("");
    store.LoadBilling();
    EXPECT_STREQ(store.GetBilling().COMPANY, c.narrow);
  }
}

// The ending of a tag does not decide what goes: ZIP_RSLT stays, while CONSUM_EN_RSLT and
// CONSUM_EN_UPDATE are removed along with the RESULT sections. The other list has to keep its
// NCOA_RESULT.
TEST_F(StoreFolder, ClearListResultsRemovesResultsOnly) {
  writeStore(
      "<?xml version=\"1.0\"?>\r\n<VT_DAT><SYSTEM_OPT><BILLING><COMPANY>Acme</COMPANY></BILLING></SYSTEM_OPT>"
      "<FILE_OPT><FILE><NAME>C:\\a.dbf</NAME><OPTIONS>"
      "<ZIP_RSLT><X/></ZIP_RSLT><NCOA_RESULT><RG_NCOA_LVL1/></NCOA_RESULT><UD_OPT/><PHAPP_RESULT/>"
      "<SERV_SEL/><DSF_RESULT/><CURR_UPDATE/><DUPCHK_RESULT/><DUPCHK_OPT/>"
      "<BUSSIC_RESULT><BUSSIC_ARR><I/></BUSSIC_ARR><NAICS_ARR/></BUSSIC_RESULT><PHONECHK_OPT/>"
      "<CASSAPP_RESULT/><ADDRAPP_RESULT/><CONS_EN_RESULT/><CONSUM_EN_UPDATE/><CONSUM_EN_RSLT/>"
      "<PHONECHK_RESULT/></OPTIONS></FILE>"
      "<FILE><NAME>C:\\b.dbf</NAME><OPTIONS><NCOA_RESULT/></OPTIONS></FILE></FILE_OPT></VT_DAT>\r\n");
  {
    ServicesStore store("C:\\a.dbf");
    EXPECT_TRUE(store.ClearListResults());
  }
  // Comparing the whole text also shows that the sections left in place are not reformatted or
  // reordered.
  EXPECT_EQ(storeText(),
            "<?xml version=\"1.0\"?>\r\n<VT_DAT><SYSTEM_OPT><BILLING><COMPANY>Acme</COMPANY></BILLING></SYSTEM_OPT>"
            "<FILE_OPT><FILE><NAME>C:\\a.dbf</NAME><OPTIONS>"
            "<ZIP_RSLT><X/></ZIP_RSLT><UD_OPT/><SERV_SEL/><CURR_UPDATE/><DUPCHK_OPT/><PHONECHK_OPT/>"
            "</OPTIONS></FILE>"
            "<FILE><NAME>C:\\b.dbf</NAME><OPTIONS><NCOA_RESULT/></OPTIONS></FILE></FILE_OPT></VT_DAT>\r\n");

  // A list without results: nothing is removed and nothing saved.
  std::string before = storeText();
  // The inode number tells a file replaced by a new one from the old file even when their texts
  // are equal.
  struct stat was;
  ASSERT_EQ(stat(storePath.c_str(), &was), 0);
  {
    ServicesStore store("C:\\a.dbf");
    EXPECT_TRUE(store.ClearListResults());
    EXPECT_TRUE(store.CloseOpenGroups());
  }
  struct stat now;
  ASSERT_EQ(stat(storePath.c_str(), &now), 0);
  EXPECT_EQ(was.st_ino, now.st_ino);
  EXPECT_EQ(storeText(), before);
}

// Loading returns true here as well and gives zeros, so its return value does not tell whether the
// file could be read; the refused save does. The unreadable file must stay as it is and not be
// replaced by a new store.
TEST_F(StoreFolder, AStoreThatCannotBeLoadedLoadsZerosAndRefusesSaves) {
  writeStore("garbage");
  ServicesStore store("C:\\a.dbf");
  EXPECT_TRUE(store.LoadBilling());
  BillingRecord billing = store.GetBilling();
  BillingRecord zero = zeroed<BillingRecord>();
  EXPECT_EQ(std::memcmp(&billing, &zero, sizeof billing), 0);
  EXPECT_FALSE(store.SaveBilling(sampleBilling()));
  EXPECT_TRUE(store.ClearListResults());
  EXPECT_EQ(storeText(), "garbage");
}

TEST_F(StoreFolder, AFileObjectWithoutAPathStillReadsTheProgramWideSections) {
  writeProgramWideSections();
  FakeFileObject noPath{nullptr};
  ServicesStore store(&noPath);
  EXPECT_TRUE(store.LoadBilling());
  EXPECT_STREQ(store.GetBilling().COMPANY, "Smith & Sons <Mail>");
  // The cast gives the null pointer a type, which selects the constructor for file objects.
  ServicesStore none(static_cast<FakeFileObject*>(nullptr));
  EXPECT_TRUE(none.LoadBilling());
  EXPECT_STREQ(none.GetBilling().CITY, "Springfield");
}

// Calendar days count, not hours. From 10:30 on 1/15/2013 to midnight of 1/1/2014 only 350 days
// and 13.5 hours pass, yet by date it is 351 and due; 12/31 at 15:00 makes 350 and is not due. A
// missing or malformed date counts as due, a date still to come does not.
TEST(NcoaAcknowledgement, IsDueAfter350Days) {
  auto at = [](WORD year, WORD month, WORD day, WORD hour) {
    SYSTEMTIME time = {};
    time.wYear = year;
    time.wMonth = month;
    time.wDay = day;
    time.wHour = hour;
    return time;
  };
  struct Case {
    const char* stored;
    SYSTEMTIME now;
    bool due;
  };
  const Case cases[] = {
      {nullptr, at(2014, 1, 1, 0), true},
      {"", at(2014, 1, 1, 0), true},
      {"1/15/2013 10:30:00", at(2014, 1, 1, 0), true},      // 351 days
      {"1/15/2013 10:30:00", at(2013, 12, 31, 15), false},  // 350 days and some hours
      {"1/15/2013", at(2013, 6, 1, 12), false},
      {"1/15/2015", at(2014, 1, 1, 0), false},  // a date still to come
      {"2/29/2012", at(2013, 2, 14, 0), true},  // 351 days over a leap day
      {"13/1/2013", at(2013, 2, 1, 0), true},   // no such month
      {"1/15", at(2013, 2, 1, 0), true},        // no year
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsNcoaAcknowledgementDue(c.stored, c.now), c.due) << (c.stored ? c.stored : "null");
}

TEST(NcoaAcknowledgement, ReadsTheDateFromTheApplicationProfile) {
  // This check has to come before the CWinApp object, because its constructor makes it the current
  // application.
  EXPECT_TRUE(IsNcoaAcknowledgementDue()) << "no application object: no date, so due";
  CWinApp app("VT32 Acknowledgement Test");
  // The key has to be set before the first profile call, since without it MFC uses an INI file and
  // not the registry.
  app.SetRegistryKey("Vantrel Test");
  // A null value deletes the entry, so a date left by an earlier run cannot affect the next check.
  app.WriteProfileString(kNcoaProfileSection, kNcoaAcknowledgementDate, nullptr);
  EXPECT_TRUE(IsNcoaAcknowledgementDue());

  SYSTEMTIME today;
  GetLocalTime(&today);
  char stored[32];
  // The date is written as month/day/year without leading zeros, the form the reader expects. It
  // is today's date, so no days have passed.
  std::snprintf(stored, sizeof stored, "%u/%u/%u 10:30:00", today.wMonth, today.wDay, today.wYear);
  app.WriteProfileString(kNcoaProfileSection, kNcoaAcknowledgementDate, stored);
  EXPECT_FALSE(IsNcoaAcknowledgementDue());

  // The day is capped at 28 because the same day may not exist two years back: 2/29 becomes 2/28.
  // Two years are at least 730 days, well over the limit of 350.
  std::snprintf(stored, sizeof stored, "%u/%u/%u", today.wMonth, today.wDay > 28 ? 28 : today.wDay,
                today.wYear - 2);
  app.WriteProfileString(kNcoaProfileSection, kNcoaAcknowledgementDate, stored);
  EXPECT_TRUE(IsNcoaAcknowledgementDue());
}
