// The price table over a price file written into a program folder of the test's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "PriceTable.h"
#include "ProgramFolder.h"

namespace {

class PriceFile : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkdtemp replaces the six X characters in place, so the
    // string must be writable, and folder holds the real name afterwards.
    folder = std::string(base && *base ? base : "/tmp") + "/price-XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    ProgramFolder::Set(folder.c_str());
  }
  // The program folder is a setting of the whole process, so it is reset for the tests that
  // follow.
  void TearDown() override { ProgramFolder::Set(nullptr); }

  // Writes the lines, each index's line at its place; unnamed lines hold "0".
  void Write(const std::vector<std::pair<int, std::string>>& lines, const char* lineEnd = "\r\n") {
    // A price index is the number of its line, counted from 0. The filler lines keep the named
    // ones in place, and an index passed to Write must be below 44.
    std::vector<std::string> all(44, "0");
    for (const auto& line : lines) all[line.first] = line.second;
    std::ofstream out(folder + "/price.ini", std::ios::binary);
    for (const std::string& line : all) out << line << lineEnd;
  }
  std::string folder;
};

// The first three numbers are the minimum charge and the walk sequence's additions to minimum and
// rate. Groups of four follow: first rate, last rate, first count, last count. Here the rate falls
// from 20 to 10 between 1 and 10000 records and stays at 10 from there.
const char kTwoGroups[] = "50 0 0 20 10 1 10000 10 10 10000 10000";

}  // namespace

TEST_F(PriceFile, SlidingScaleTakesTheLastGroupStartingAtOrBelowTheCount) {
  Write({{1, kTwoGroups}, {3, "50 0 0 20 10 1000 10000 10 10 10000 10000"}});
  struct Case {
    int16_t index;
    int32_t count;
    int32_t from;
    double rate;
  } cases[] = {
      {1, 5000, 1, 20 - (5000 - 1) * (10.0 / 9999)},
      {1, 25000, 10000, 10},
      {3, 100, 1000, 20 - (100 - 1000) * (10.0 / 9000)},  // extrapolated above the first rate
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    PriceTable table(c.count);
    ASSERT_TRUE(table.Open());
    PriceRecord record = table.Lookup(c.index);
    table.Close();
    EXPECT_EQ(record.fromCount, c.from);
    EXPECT_DOUBLE_EQ(record.rateUsed, c.rate);
    EXPECT_DOUBLE_EQ(record.jobPrice, std::max(50.0, c.count * c.rate / 1000));
  }
  PriceTable table(25000);
  table.Open();
  EXPECT_DOUBLE_EQ(table.Lookup(1).jobPrice, 250);
  table.Close();
}

TEST_F(PriceFile, MinimumChargeAppliesToLookupsButNotToSelects) {
  // 1,000 records at 12 per thousand: 12 dollars against a minimum of 50.
  Write({{0, "50 0 0 12 0 0 0"}, {26, "50 0 0 12 0 0 0"}, {36, "50 0 0 12 0 0 0"}, {22, "75 0 0 5 5 0 0"}});
  PriceTable table(1000);
  ASSERT_TRUE(table.Open());
  EXPECT_DOUBLE_EQ(table.Lookup(0).jobPrice, 50);
  EXPECT_DOUBLE_EQ(table.Lookup(0).rateUsed, 0);
  EXPECT_DOUBLE_EQ(table.Lookup(26).jobPrice, 12) << "the select indexes have no minimum";
  // LookupSelect takes its own count instead of the one given to the table's constructor, and
  // gives 0 for an index outside the selects.
  EXPECT_DOUBLE_EQ(table.LookupSelect(26, 1000).jobPrice, 12);
  EXPECT_DOUBLE_EQ(table.Lookup(22).jobPrice, 75) << "index 22 is its minimum charge";
  EXPECT_DOUBLE_EQ(table.LookupSelect(5, 1000).jobPrice, 0) << "not a select index";
  table.Close();
}

TEST_F(PriceFile, WalkSequenceRaisesRateAndMinimum) {
  // Walk sequence adds 40 to the minimum and 2 to the rate. For 1000 records the price of 22 stays
  // below the new minimum of 140; for 100000 records 22 per thousand gives 2200, and the minimum
  // no longer matters.
  Write({{9, "100 40 2 20 20 0 0"}});
  PriceTable table(1000);
  ASSERT_TRUE(table.Open());
  PriceRecord plain = table.Lookup(9);
  EXPECT_DOUBLE_EQ(plain.jobPrice, 100);
  // The setting applies to later lookups of this table, with no need to open it again; the record
  // already returned keeps its values.
  table.SetWalkSequence(1);
  PriceRecord walked = table.Lookup(9);
  EXPECT_DOUBLE_EQ(walked.rateUsed, 22);
  EXPECT_DOUBLE_EQ(walked.minimumCharge, 140);
  EXPECT_DOUBLE_EQ(walked.jobPrice, 140);
  PriceTable big(100000);
  big.Open();
  big.SetWalkSequence(1);
  EXPECT_DOUBLE_EQ(big.Lookup(9).jobPrice, 2200);
  big.Close();
  table.Close();
}

TEST_F(PriceFile, LongLinesAndLongNumbersShiftNothing) {
  // The line is 163 characters long, with its first rate behind the blanks. Read in pieces, it
  // would count as several lines and shift all later indexes.
  std::string longLine = "10 0 0" + std::string(150, ' ') + "7 0 0 0";
  std::string longNumber = "0 0 0 " + std::string(30, '1') + " 0 0 0";
  Write({{0, longLine}, {2, "0 0 0 8 0 0 0"}, {5, longNumber}}, "\n");
  PriceTable table(1000);
  ASSERT_TRUE(table.Open());
  EXPECT_DOUBLE_EQ(table.Lookup(2).jobPrice, 8) << "the line after a long one is read at its own index";
  EXPECT_DOUBLE_EQ(table.Lookup(5).firstRate, 1111111111111111111.0) << "a number is read to 19 characters";
  EXPECT_DOUBLE_EQ(table.Lookup(0).firstRate, 7) << "the whole long line is one line";
  table.Close();
}

TEST_F(PriceFile, MissingFileOrLineAndMalformedNumbersPriceAtZero) {
  // No price file has been written yet, so Open fails. Lookups and Close must still work on such a
  // table, with prices of 0.
  PriceTable none(5000);
  EXPECT_FALSE(none.Open());
  EXPECT_DOUBLE_EQ(none.Lookup(1).jobPrice, 0);
  EXPECT_DOUBLE_EQ(none.LookupSelect(24, 10).jobPrice, 0);
  none.Close();

  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the table opens it.
  std::ofstream(folder + "/price.ini") << "25 0 0\nabc x 0 12 0 0 0\n";
  PriceTable table(1000);
  ASSERT_TRUE(table.Open());
  EXPECT_DOUBLE_EQ(table.Lookup(0).jobPrice, 25) << "a line of three leading numbers prices with rates 0";
  EXPECT_DOUBLE_EQ(table.Lookup(1).jobPrice, 12) << "letters read as 0";
  EXPECT_DOUBLE_EQ(table.Lookup(20).jobPrice, 0) << "beyond the end of the file";
  EXPECT_DOUBLE_EQ(table.Lookup(0).jobPrice, 25) << "a lookup after the end re-reads from the start";
  table.Close();
}
