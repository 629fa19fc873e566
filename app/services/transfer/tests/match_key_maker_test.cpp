// The match key maker: street, phone and phone-digit keys of list records, the address
// normalisation through the stand-in Parse component, and the reads of returned records.
#include <string>

#include "KeyTestSupport.h"
#include "MatchKeyMaker.h"

using keytest::Column;
using keytest::ListTable;

namespace {

class KeyMaker : public ::testing::Test {
 protected:
  void SetUp() override {
    keytest::ownRegistry();
    CoInitialize(nullptr);
    folder = keytest::newFolder("keys");
  }
  void TearDown() override { CoUninitialize(); }
  std::string folder;
};

const char* KeyOf(MatchKeyMaker& maker, FileObject& list, int32_t record, int16_t service) {
  EXPECT_TRUE(list.ReadRecord(record));
  return maker.MakeKey(service);
}

}  // namespace

TEST_F(KeyMaker, StreetPhoneAndPhoneDigitKeysWithoutTheComponent) {
  keytest::registerFakeParse(false);
  ListTable table(folder + "/LIST.DBF", {{"ADDRESS", 40}, {"ZIP", 10}, {"PHONE", 20}},
                  {{"12-A Oak Rd", "02134-1234", "(555) 867-5309"},
                   {"Elm", "", "867 53"},
                   {"Main Street", "9021", "1-800-555-0199"},
                   {"", "ABC", ""}});
  MatchKeyMaker maker;
  EXPECT_FALSE(maker.IsReady());
  maker.AttachList(&table.list);
  struct Case {
    int32_t record;
    int16_t service;
    const char* key;
  } cases[] = {
      {0, 0, "12ard02134"},  {0, 19, "6730902134"}, {0, 12, "5558675309"}, {0, 13, "12ard02134"},
      {1, 0, "elm0000000"},  {1, 19, "8675300000"}, {1, 12, "8675300000"},
      {2, 0, "maiet90210"},  {2, 21, "5519990210"}, {3, 0, "00000abc00"}, {3, 12, "0000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.record << "/" << c.service);
    EXPECT_STREQ(KeyOf(maker, table.list, c.record, c.service), c.key);
  }
  maker.SetPhoneKeyedBusiness(true);
  EXPECT_STREQ(KeyOf(maker, table.list, 0, 13), "5558675309");

  ListTable bare(folder + "/BARE.DBF", {{"NAME", 10}}, {{"x"}});
  MatchKeyMaker unmapped;
  unmapped.AttachList(&bare.list);
  EXPECT_STREQ(KeyOf(unmapped, bare.list, 0, 12), "") << "no PHONE mapped: an empty phone key";
  EXPECT_STREQ(KeyOf(unmapped, bare.list, 0, 0), "0000000000");
}

TEST_F(KeyMaker, WithTheComponentDigitLinesLoseTheirBlanksAndTheLastLineGivesTheZip) {
  keytest::registerFakeParse(true);
  ListTable table(folder + "/LIST.DBF", {{"ADDRESS", 40}, {"CT_ST_ZIP", 40}},
                  {{"12-A Oak Rd", "Boston, MA 02134-1234"}, {"Elm", "Springfield IL 62704"}});
  MatchKeyMaker maker;
  ASSERT_TRUE(maker.IsReady()) << "the stand-in component is registered";
  maker.AttachList(&table.list);
  EXPECT_STREQ(KeyOf(maker, table.list, 0, 0), "12ard02134");
  EXPECT_STREQ(KeyOf(maker, table.list, 1, 4), "elm0062704");
}

TEST_F(KeyMaker, NormalisationRebuildsDigitLinesAndHandsOutSuiteAndMailbox) {
  keytest::registerFakeParse(true);
  MatchKeyMaker maker;
  ASSERT_TRUE(maker.IsReady());
  struct Case {
    const char* line;
    const char* rebuilt;
    const char* suiteName;
    const char* suiteNumber;
    const char* mailboxName;
    const char* mailboxNumber;
  } cases[] = {
      {"123 Main St Apt 4", "123 Main St", "Apt", "4", "", ""},
      {"77 Elm St 4", "77 Elm St 4", "", "4", "", ""},
      {"12 N Central Avda", "12 N Avenida Central", "", "", "", ""},
      {"500 Pine Clle Ste 9", "500 Calle Pine", "Ste", "9", "", ""},
      {"9 Oak Rd SW", "9 Oak Rd SW", "", "", "", ""},
      {"  40 Elm Ln PMB 12 ", "40 Elm Ln", "", "", "PMB", "12"},
      {"PO Box 12", "PO Box 12", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    char line[MatchKeyMaker::kLineSize] = {}, name[MatchKeyMaker::kLineSize] = {},
         number[MatchKeyMaker::kLineSize] = {}, box[MatchKeyMaker::kLineSize] = {},
         boxNumber[MatchKeyMaker::kLineSize] = {};
    strcpy(line, c.line);
    maker.NormalizeAddress(line, name, number, box, boxNumber);
    EXPECT_STREQ(line, c.rebuilt);
    EXPECT_STREQ(name, c.suiteName);
    EXPECT_STREQ(number, c.suiteNumber);
    EXPECT_STREQ(box, c.mailboxName);
    EXPECT_STREQ(boxNumber, c.mailboxNumber);
  }
  // A line at the buffer's full length stays within it.
  char line[MatchKeyMaker::kLineSize] = {}, name[MatchKeyMaker::kLineSize] = {},
       number[MatchKeyMaker::kLineSize] = {}, box[MatchKeyMaker::kLineSize] = {},
       boxNumber[MatchKeyMaker::kLineSize] = {};
  std::string longLine = "1 " + std::string(200, 'W') + " Apt " + std::string(50, '7');
  strcpy(line, longLine.c_str());
  maker.NormalizeAddress(line, name, number, box, boxNumber);
  EXPECT_LT(strlen(line), MatchKeyMaker::kLineSize);
}

TEST_F(KeyMaker, WithoutTheComponentLinesStayAsTheyAre) {
  keytest::registerFakeParse(false);
  MatchKeyMaker maker;
  char line[MatchKeyMaker::kLineSize] = " 123 Main St Apt 4 ", name[MatchKeyMaker::kLineSize] = {},
       number[MatchKeyMaker::kLineSize] = {}, box[MatchKeyMaker::kLineSize] = {},
       boxNumber[MatchKeyMaker::kLineSize] = {};
  maker.NormalizeAddress(line, name, number, box, boxNumber);
  EXPECT_STREQ(line, "123 Main St Apt 4");
  EXPECT_STREQ(number, "");
}

TEST_F(KeyMaker, ReturnedRecordsGiveTheirMatchCodeAndAddressKey) {
  keytest::registerFakeParse(false);
  ListTable update(folder + "/UPDATE.DBF", {{"ADDRESS", 40}, {"ZIP", 10}, {"MATCH_CD", 12}},
                   {{"Main Street", "90210", "maiet 9021"}, {"Elm", "", "abc"}});
  ListTable bare(folder + "/BARE.DBF", {{"NAME", 10}}, {{"x"}});
  MatchKeyMaker maker;
  maker.SetSource(&update.list);
  char key[11] = {};
  ASSERT_TRUE(update.list.ReadRecord(0));
  ASSERT_TRUE(maker.ReadMatchCode(key));
  EXPECT_STREQ(key, "maiet09021");
  ASSERT_TRUE(maker.MakeAddressKey(key));
  EXPECT_STREQ(key, "maiet90210");
  ASSERT_TRUE(update.list.ReadRecord(1));
  ASSERT_TRUE(maker.ReadMatchCode(key));
  EXPECT_STREQ(key, "abc       ");
  ASSERT_TRUE(maker.MakeAddressKey(key));
  EXPECT_STREQ(key, "elm0000000");
  maker.SetSource(&bare.list);
  EXPECT_FALSE(maker.ReadMatchCode(key));
  EXPECT_FALSE(maker.MakeAddressKey(key));
  EXPECT_EQ(maker.ColumnOf(79), -1);
}
