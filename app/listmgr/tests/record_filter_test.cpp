// The record filter on a small dBase list: every operator on every field type and the two
// pseudo fields, the grouping of AND and OR, conditions refused whole, and records appended
// after the conditions were set.
#include <string>
#include <vector>

#include "ListmgrTestSupport.h"
#include "ParameterObject.h"
#include "RecordFilter.h"

namespace {

// Runs the filter over a four-record table small enough to work out each answer by hand. The
// fixture writes the table, patches two places in its bytes, opens it and binds the filter; the
// tests then set conditions and compare a string of '1' and '0', one character a record, with the
// expected pattern. GoogleTest builds a new fixture for each test, so appended records and filter
// settings do not carry over. Column order here fixes the field ids, the record length and the
// patch offsets, so a changed column means changing those too.
const std::vector<ListColumn> kColumns = {
    {"NAME", 'C', 12, 0},  {"A", 'N', 3, 0},      {"B", 'N', 3, 0},      {"C", 'N', 3, 0},
    {"AMOUNT", 'N', 9, 2}, {"RATE", 'F', 8, 3},   {"JOINED", 'D', 8, 0}, {"ACTIVE", 'L', 1, 0},
    {"NOTES", 'M', 10, 0}, {"ODD", 'C', 4, 0},
};
// Each value is the position of its column in kColumns, which is also the id the conditions use.
enum FieldId { kName, kA, kB, kC, kAmount, kRate, kJoined, kActive, kNotes, kOdd };
// One byte for the deletion flag plus the column widths: 1 + 12 + 3 + 3 + 3 + 9 + 8 + 8 + 1 + 10 +
// 4 = 62.
constexpr int32_t kRecordLength = 62;

// Record 1 is deleted; record 3 has a blank name and amount.
const std::vector<std::vector<std::string>> kRows = {
    {"Smith", "1", "2", "3", "", "0.1", "01/31/2020", "T", "", "x"},
    {"smithers", "0", "5", "3", "5", "2.5", "12/01/1999", "F", "", "x"},
    {"Jonesmith", "1", "0", "4", "100", "0", "", "", "", "x"},
    {"", "1", "2", "4", "", "", "", "", "", ""},
};

// With whole false, a text is compared only over the length of the value, so "SMI" equals "Smith";
// with whole true the entire text must match. Connector 0 marks the first condition of a set.
FilterCondition Cond(int32_t field, const char* value, int32_t op, int32_t connector = 0, bool whole = false) {
  return MakeCondition(field, value, op, connector, whole);
}

class RecordFilterList : public ::testing::Test {
 protected:
  // The order matters: the patches must reach the file after makeTable has written it and before
  // Open reads it. AMOUNT of record 0 starts after the flag byte and 21 bytes of NAME, A, B and C,
  // and the patch text fills its nine bytes exactly.
  void SetUp() override {
    path = folder.file("LIST.DBF");
    makeTable(path, kColumns, kRows, {1});
    // What the facade cannot write: a numeric text with leading zeros, and a column of a type
    // the filter does not know (its descriptor's type byte).
    patchFile(path, recordOffset(path, 0, kRecordLength) + 1 + 21, " 00012.50");
    // The header takes 32 bytes and each descriptor 32 more; the type is byte 11 of a descriptor,
    // and index 9 is ODD.
    patchFile(path, 32 + 9 * 32 + 11, "K");
    ASSERT_TRUE(parameters.Create(path.c_str()));
    mapColumns(fields, kColumns);
    ASSERT_TRUE(list.Open(path.c_str()));
    list.SetFieldList(&fields);
    // Confirms that the patch hit the type byte; otherwise the unknown-type cases would be testing
    // an ordinary text column.
    ASSERT_EQ(list.GetFieldType(9), 'K');
  }
  // GoogleTest also calls this when SetUp fails fatally, so the list may not be open here and the
  // result is not checked.
  void TearDown() override { list.Close(); }

  // '1' for each record the filter accepts, read by index.
  std::string acceptedPattern() {
    // Reading by index succeeds for rejected records too, so the filter can be asked about each
    // one. The pattern is as long as the table, which makes a record missing or added show up as a
    // mismatch.
    std::string pattern;
    for (int32_t r = 0; r < list.GetRecordCount(); ++r) {
      EXPECT_TRUE(list.ReadRecord(r));
      pattern += filter.Accepts() ? '1' : '0';
    }
    return pattern;
  }

  ListTestFolder folder;
  std::string path;
  ParameterObject parameters;
  RecordFilter filter;
  // Takes the addresses of the two members above, so they must stay declared before it: members
  // are built in this order and destroyed in reverse.
  FileObject list{&parameters, &filter};
  FieldList fields;
};

TEST_F(RecordFilterList, ConditionsJudgeEachRecord) {
  const int32_t kAnd = RecordFilter::kAnd, kOr = RecordFilter::kOr;
  // The mixed cases tell the two groupings apart. For A=1 AND B=2 OR C=3, the filter's A AND (B OR
  // C) accepts records 0 and 3, "1001"; (A AND B) OR C would also take record 1, whose C is 3, and
  // give "1101".
  struct Case {
    const char* what;
    // Some values are picked so that a plausible wrong reading changes the pattern. 4294967297 is
    // 2^32 + 1: wrapped to 32 bits it would be 1, and "<= 1" would accept only the first record;
    // saturated, it accepts all four.
    std::vector<FilterCondition> conditions;
    // Numbers that cannot be read count as 0, as does the blank amount of record 3. So "0x10" and
    // "inf" equal that record alone, and "nan" under not-equal gives "1110"; a real NaN differs
    // from everything and would give "1111".
    const char* accepted;  // records 0-3
  } cases[] = {
      {"prefix of the value's length", {Cond(kName, "SMI", 3)}, "1100"},
      {"whole word", {Cond(kName, "SMI", 3, 0, true)}, "0000"},
      {"whole word ignores case", {Cond(kName, "sMiTh", 3, 0, true)}, "1000"},
      {"an empty prefix equals every field", {Cond(kName, "", 3)}, "1111"},
      {"nothing is below an empty prefix", {Cond(kName, "", 0)}, "0000"},
      {"greater, whole texts", {Cond(kName, "JONES", 4, 0, true)}, "1110"},
      {"less, prefixes", {Cond(kName, "SMITH", 0)}, "0011"},
      {"less or equal, prefixes", {Cond(kName, "SMITH", 1)}, "1111"},
      {"greater or equal, prefixes", {Cond(kName, "SMITH", 5)}, "1100"},
      {"not equal", {Cond(kName, "SMITH", 2, 0, true)}, "0111"},
      {"contains", {Cond(kName, "MIT", 6)}, "1110"},
      {"contains an empty value", {Cond(kName, "", 6)}, "1111"},
      {"is blank", {Cond(kName, "", 7)}, "0001"},
      {"AND then OR: OR binds tighter", {Cond(kA, "1", 3), Cond(kB, "2", 3, kAnd), Cond(kC, "3", 3, kOr)}, "1001"},
      {"OR then AND", {Cond(kA, "1", 3), Cond(kB, "2", 3, kOr), Cond(kC, "3", 3, kAnd)}, "1000"},
      {"AND AND", {Cond(kA, "1", 3), Cond(kB, "2", 3, kAnd), Cond(kC, "3", 3, kAnd)}, "1000"},
      {"OR OR", {Cond(kA, "0", 3), Cond(kB, "0", 3, kOr), Cond(kC, "3", 3, kOr)}, "1110"},
      {"record number from 1", {Cond(RecordFilter::kRecordNumberField, "3", 5)}, "0011"},
      {"record number of letters reads 0", {Cond(RecordFilter::kRecordNumberField, "ABC", 3)}, "0000"},
      {"above a record number of letters", {Cond(RecordFilter::kRecordNumberField, "ABC", 4)}, "1111"},
      {"record number beyond 32 bits saturates",
       {Cond(RecordFilter::kRecordNumberField, "4294967297", 1)},
       "1111"},
      {"negative record number saturates", {Cond(RecordFilter::kRecordNumberField, "-99999999999", 5)}, "1111"},
      {"record number never contains", {Cond(RecordFilter::kRecordNumberField, "1", 6)}, "0000"},
      {"record number is never blank", {Cond(RecordFilter::kRecordNumberField, "", 7)}, "0000"},
      {"deleted: TRUE in any case, blanks around, any operator", {Cond(RecordFilter::kDeletedRecordsField, " tRuE ", 0)}, "0100"},
      {"deleted: any other value", {Cond(RecordFilter::kDeletedRecordsField, "yes", 3)}, "1011"},
      {"00012.50 equals 12.5", {Cond(kAmount, "12.5", 3)}, "1000"},
      {"equality after narrowing to 32 bits", {Cond(kRate, "0.1000000001", 3)}, "1000"},
      {"a number is never blank", {Cond(kAmount, "", 7)}, "0000"},
      {"a number never contains", {Cond(kAmount, "1", 6)}, "0000"},
      {"hexadecimal is no number (reads 0)", {Cond(kAmount, "0x10", 3)}, "0001"},
      {"infinity is no number", {Cond(kAmount, "inf", 3)}, "0001"},
      {"NaN is no number", {Cond(kAmount, "nan", 2)}, "1110"},
      {"decimal exponent", {Cond(kAmount, "1e2", 3)}, "0010"},
      {"dates read whole", {Cond(kJoined, "01/31/2020", 3, 0, true)}, "1000"},
      {"a date contains its year", {Cond(kJoined, "2020", 6)}, "1000"},
      {"logical", {Cond(kActive, "t", 3, 0, true)}, "1000"},
      {"memo: compared as text (its value reads blank)", {Cond(kNotes, "", 7)}, "1111"},
      {"an unknown field type never holds", {Cond(kOdd, "", 3)}, "0000"},
      {"an unknown field type is never blank", {Cond(kOdd, "", 7)}, "0000"},
      {"an unmapped field id never holds", {Cond(200, "", 3)}, "0000"},
      {"an unknown text operator", {Cond(kName, "", 9)}, "0000"},
      {"an unknown number operator", {Cond(kAmount, "1", -1)}, "0000"},
      {"an unknown record-number operator", {Cond(RecordFilter::kRecordNumberField, "1", 8)}, "0000"},
      {"a false condition under OR", {Cond(kOdd, "", 3), Cond(kName, "MIT", 6, kOr)}, "1110"},
  };
  ASSERT_TRUE(filter.SetOn(1));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(filter.SetConditions(c.conditions));
    EXPECT_EQ(acceptedPattern(), c.accepted);
  }
}

TEST_F(RecordFilterList, OffOrWithoutConditionsAcceptsEveryRecord) {
  // Setting conditions does not switch the filter on. They are kept while it is off and take
  // effect at SetOn without being set again.
  ASSERT_TRUE(filter.SetConditions({Cond(kName, "nobody", 3, 0, true)}));
  EXPECT_EQ(filter.IsOn(), 0);
  EXPECT_EQ(acceptedPattern(), "1111");
  filter.SetOn(1);
  EXPECT_EQ(acceptedPattern(), "0000");
  ASSERT_TRUE(filter.SetConditions({}));
  EXPECT_EQ(acceptedPattern(), "1111");
}

TEST_F(RecordFilterList, ConditionsThatFormNoFilterAreRefusedWhole) {
  filter.SetOn(1);
  const std::vector<FilterCondition> kept = {Cond(kName, "SMI", 3)};
  ASSERT_TRUE(filter.SetConditions(kept));
  // Starts from a valid condition, so the missing terminator is its only defect; filling the whole
  // array leaves no zero byte in it.
  FilterConditionFields unterminated = ReadConditionFields(Cond(kName, "", 3));
  std::memset(unterminated.value, 'A', sizeof unterminated.value);
  // The first condition must have connector 0 and each later one kAnd or kOr. In the
  // later-connector cases the first condition is valid by itself, so keeping just that part would
  // show in the checks below.
  struct Case {
    const char* what;
    std::vector<FilterCondition> conditions;
  } cases[] = {
      {"first connector AND", {Cond(kName, "A", 3, RecordFilter::kAnd)}},
      {"later connector none", {Cond(kName, "A", 3), Cond(kName, "B", 3, 0)}},
      {"later connector 3", {Cond(kName, "A", 3), Cond(kName, "B", 3, 3)}},
      {"later connector negative", {Cond(kName, "A", 3), Cond(kName, "B", 3, -1)}},
      {"value without terminator", {MakeCondition(unterminated)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(filter.SetConditions(c.conditions));
    // Declared inside the loop because GetConditions appends; a shared vector would grow with each
    // case.
    std::vector<FilterCondition> now;
    filter.GetConditions(now);
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(0, std::memcmp(now[0].image, kept[0].image, sizeof now[0].image));
    // The stored bytes alone could be intact while judging had changed, so the kept condition is
    // also run again: "SMI" as a prefix still accepts records 0 and 1.
    EXPECT_EQ(acceptedPattern(), "1100");
  }
}

// The conditions are set before the record exists and not again afterwards. No original row has A
// = 7, so only the new record can match.
TEST_F(RecordFilterList, RecordsAppendedAfterTheConditionsAreJudged) {
  filter.SetOn(1);
  ASSERT_TRUE(filter.SetConditions({Cond(kA, "7", 3), Cond(kB, "8", 3, RecordFilter::kAnd)}));
  ASSERT_TRUE(list.AppendBlankRecord());
  // PutField writes to the record just appended; 1 and 2 are the columns A and B.
  ASSERT_TRUE(list.PutField(1, "7"));
  ASSERT_TRUE(list.PutField(2, "8"));
  EXPECT_EQ(acceptedPattern(), "00001");
  // The sequential reads skip what the filter rejects.
  list.Reset();
  ASSERT_TRUE(list.ReadNext());
  // The first read passes over four rejected records and lands on index 4; the next one finds no
  // further match and reports the end.
  EXPECT_EQ(list.GetCurrentIndex(), 4);
  EXPECT_FALSE(list.ReadNext());
}

TEST_F(RecordFilterList, GetConditionsAppendsToWhatTheCallerHolds) {
  ASSERT_TRUE(filter.SetConditions({Cond(kName, "A", 3), Cond(kName, "B", 3, RecordFilter::kOr)}));
  std::vector<FilterCondition> held = {Cond(kA, "1", 3)};
  filter.GetConditions(held);
  // The caller's one condition stays in front and the filter's two follow in the order they were
  // set, so index 2 is the last of them.
  ASSERT_EQ(held.size(), 3u);
  EXPECT_STREQ(ReadConditionFields(held[2]).value, "B");
  const int32_t connector = ReadConditionFields(held[2]).connector;  // a packed field: copied
  EXPECT_EQ(connector, RecordFilter::kOr);
}

}  // namespace
