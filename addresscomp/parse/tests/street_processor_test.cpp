// The street processor: readings of the example lines, the option walk and its cache, set-up
// from a configuration file, and the shared tables under threads.
#include "cStreetProcessor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "StreetReadings.h"
#include "TestConfig.h"

using parse_test::DescribeReading;
using parse_test::LineInput;
using parse_test::ReadAll;

namespace {

// One processor serves several tests. It is built at the first call through a static initialised
// by a lambda, and it is never deleted, so the reference stays valid to the end of the program. It
// keeps its state between tests: a line read to its end by one test can be replayed in the next,
// so a test that must see a fresh parse makes a processor of its own.
cStreetProcessor& processorWithoutConfig() {
  static cStreetProcessor* processor = [] {
    auto* made = new cStreetProcessor;
    made->Initialize("");
    return made;
  }();
  return *processor;
}

// Compares whole reading texts, so all fields must agree, the empty ones included.
bool contains(const std::vector<std::string>& readings, const std::string& reading) {
  return std::find(readings.begin(), readings.end(), reading) != readings.end();
}

std::string dump(const std::vector<std::string>& readings) {
  std::string text;
  for (const std::string& reading : readings) text += "\n  " + reading;
  return text;
}

}  // namespace

// Reading texts: range|pre|name|suffix|post|unit designator|unit number|mailbox designator|
// mailbox number|box number|route or box name|urbanization|extra|result type.
TEST(StreetProcessor, ExampleLinesGiveTheirFirstReading) {
  // The inputs give the line, then optionally the state and the ZIP. In an expected text the place
  // between the bars decides the part: in "|||||||||45|RR 2|||3" nine empty fields come before 45,
  // which makes it the box number, then RR 2 is the route name and 3 the result type.
  struct Case {
    LineInput input;
    const char* first;
  } cases[] = {
      {{"123 N MAIN ST APT 4"}, "123|N|MAIN|ST||APT|4|||||||0"},
      {{"123 n main st apt 4"}, "123|N|MAIN|ST||APT|4|||||||0"},
      {{"RR 2 BOX 45"}, "|||||||||45|RR 2|||3"},
      {{"RD 2 BOX 45"}, "|||||||||45|RR 2|||3"},
      {{"100 OAK RD"}, "100||OAK|RD||||||||||0"},
      {{"PO BOX 123"}, "|||||||||123|PO BOX|||1"},
      {{"P.O. Box 123"}, "|||||||||123|PO BOX|||1"},
      {{"PSC 1234 BOX 56", "AE"}, "|||||||||56|PSC 1234|||5"},
      {{"12-14 ELM ST"}, "12-14||ELM|ST||||||||||0"},
      {{"123 MAIN ST APARTMENT 3"}, "123||MAIN|ST||APT|3|||||||0"},
      {{"123 MAIN ST STE 007"}, "123||MAIN|ST||STE|7|||||||0"},
      {{"123 MAIN ST 2 FL"}, "123||MAIN|ST||FL|2|||||||0"},
      {{"123 MAIN ST REAR 2 FL"}, "123||MAIN|ST||REAR|2|||||||0"},
      {{"123 1/2 MAIN ST"}, "123 1/2||MAIN|ST||||||||||0"},
      {{"N123 W456 MAIN"}, "N123W456||MAIN|||||||||||0"},
      {{"#12 MAIN ST"}, "12||MAIN|ST||||||||||0"},
      {{"123 MAIN ST APT #12"}, "123||MAIN|ST||APT|12|||||||0"},
      {{"TWENTY-FIRST ST"}, "||TWENTYFIRST|ST||||||||||0"},
      {{"100 W 12 ST"}, "100|W|12|ST||||||||||0"},
      {{"123 O'BRIEN ST"}, "123||OBRIEN|ST||||||||||0"},
      {{"BX 123"}, "|||||||||123|PO BOX|||1"},
      {{"123 MAIN ST PMB 45"}, "123||MAIN|ST||||PMB|45|||||0"},
      // A second directional joins the first, except in the ZIPs of the directional list.
      {{"123 N E MAIN ST", "PA", "17602"}, "123|NE|MAIN|ST||||||||||0"},
      {{"123 N E MAIN ST", "PA", "17601"}, "123|N|E MAIN|ST||||||||||0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.line);
    // A processor per line: a line set twice in a row replays, whatever its ZIP.
    cStreetProcessor processor;
    // The empty folder selects the built-in rows and defaults, so the expected texts depend on no
    // configuration file.
    processor.Initialize("");
    std::vector<std::string> readings = ReadAll(processor, c.input);
    // Must come before front(), which is undefined on an empty vector. Being an ASSERT, it also
    // leaves the test, so the cases after a failing one are not run.
    ASSERT_FALSE(readings.empty());
    EXPECT_EQ(readings.front(), c.first) << dump(readings);
  }
}

TEST(StreetProcessor, OptionReadingsOfTheExampleLines) {
  // These readings come from options and so follow the plain one. "100 W 12 ST" reads first with
  // the name 12, and the same walk later offers 12TH and TWELVE. Each case therefore asks that the
  // text occurs somewhere in the list, not at a fixed place.
  struct Case {
    LineInput input;
    const char* reading;
  } cases[] = {
      {{"12-34 ELM ST"}, "12||ELM|ST|||# 34|||||||0"},                 // option 25
      {{"5-123 MAIN ST", "ON"}, "123||MAIN|ST||APT|5|||||||0"},         // option 25, Canadian-looking
      {{"100 W 12 ST"}, "100|W|12TH|ST||||||||||0"},                    // option 3
      {{"100 W 12 ST"}, "100|W|TWELVE|ST||||||||||0"},                  // option 2
      {{"TWENTY-FIRST ST"}, "||21ST|ST||||||||||0"},                    // option 1
      {{"ST.JAMES PL"}, "||ST.JAMES|PL||||||||||0"},                    // option 0 keeps the period
      {{"123 N E MAIN ST", "PA", "17601"}, "123|NE|MAIN|ST||||||||||0"},  // option 0
      {{"123 MAIN MAIN ST"}, "123||MAIN|ST||||||||||0"},                // option 13
      {{"123MAIN ST"}, "123||MAIN|ST||||||||||0"},                      // option 31
  };
  cStreetProcessor& processor = processorWithoutConfig();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.line);
    cStreetProcessor own;
    own.Initialize("");
    std::vector<std::string> readings = ReadAll(own, c.input);
    EXPECT_TRUE(contains(readings, c.reading)) << dump(readings);
  }
  EXPECT_FALSE(contains(ReadAll(processor, {"12-34 ELM ST", "", "", ""}), "5-123"));
  // A true range (12-14) gives no unit reading.
  for (const std::string& reading : ReadAll(processor, {"12-14 ELM ST"})) EXPECT_EQ(reading.find("# 14"), std::string::npos);
}

TEST(StreetProcessor, RouteLineEndsAfterItsOption12Reading) {
  cStreetProcessor& processor = processorWithoutConfig();
  std::vector<std::string> readings = ReadAll(processor, {"RR 2 BOX 45"});
  ASSERT_EQ(readings.size(), 2u) << dump(readings);
  // Compared with the plain reading, the numbers change places: BOX 45 moves to the unit
  // designator and unit number, 2 becomes the box number, and RR alone stays as the route name.
  // The result type is still 3.
  EXPECT_EQ(readings[1], "|||||BOX|45|||2|RR|||3");
  // The mask stays readable after the walk has ended and is still that of the last reading, bit 12
  // alone, which is 4096.
  EXPECT_EQ(processor.GetOptionsInForce(), uint64_t(1) << 12);
  // Asking again after the end must keep answering false and not start the walk over.
  EXPECT_FALSE(processor.NextResult());
}

TEST(StreetProcessor, LinesThatGiveNoReading) {
  cStreetProcessor& processor = processorWithoutConfig();
  // Three kinds of line end without a reading: a box word with no number after it (a bare "#" does
  // not count as one), care-of and attention lines, and the empty line.
  for (const char* line : {"PO BOX", "PO BOX #", "C/O JOHN SMITH", "ATTN BILLING", "CARE OF MARY JONES", ""}) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(ReadAll(processor, {line}).empty());
  }
}

TEST(StreetProcessor, BoxWordsTakeTheirStandardSigns) {
  cStreetProcessor& processor = processorWithoutConfig();
  processor.Reset();
  processor.SetLine("RR 5 #");
  ASSERT_TRUE(processor.NextResult());
  // The "#" is written out as BOX in the box words although no number follows it, while the route
  // name stops before the box word.
  EXPECT_STREQ(processor.GetPart(cStreetProcessor::kBoxWords), "RR 5 BOX");
  EXPECT_STREQ(processor.GetPart(cStreetProcessor::kRouteName), "RR 5");
}

TEST(StreetProcessor, PatternTextIsClassesAndRoles) {
  cStreetProcessor& processor = processorWithoutConfig();
  processor.Reset();
  processor.SetLine("123 N MAIN ST APT 4");
  ASSERT_TRUE(processor.NextResult());
  // The two halves run in parallel, one character per word. 123 is class 1 with role #, N is D
  // with E, MAIN is ? with N, ST is S with S, and APT and 4 are G and 1, both with role C. A
  // change in the number of classes must change both halves alike.
  EXPECT_STREQ(processor.GetPatternText(), "1D?SG1 #ENSCC");
}

TEST(StreetProcessor, PuertoRicoUrbanizationTakesTrailingWordsOneMoreEachTime) {
  cStreetProcessor processor;
  processor.Initialize("");
  processor.Reset();
  processor.SetLine("123 CALLE SOL URB LAS GLADIOLAS");
  processor.SetState("PR");
  processor.SetZip("00901");
  // The readings of the first street pattern row (SOL URB LAS GLADIOLAS cannot be taken whole:
  // the name would be the street type alone).
  ASSERT_TRUE(processor.NextResult());
  // Kept as a std::string so that the comparison in the loop is by text and does not depend on
  // what the next NextResult does to the processor's own buffer.
  std::string firstPattern = processor.GetPatternText();
  std::vector<std::string> urbanizations;
  // The loop tests before it advances because the first reading has already been fetched. A
  // different pattern text means that the walk has moved to another row, whose urbanizations are
  // not part of the expected list.
  do {
    if (processor.GetPatternText() != firstPattern) break;
    if (*processor.GetPart(cStreetProcessor::kUrbanization))
      urbanizations.push_back(processor.GetPart(cStreetProcessor::kUrbanization));
  } while (processor.NextResult());
  // The urbanization grows leftwards from the end of the line, so the order counts as well as the
  // content.
  std::vector<std::string> expected = {"GLADIOLAS", "LAS GLADIOLAS", "URB LAS GLADIOLAS"};
  EXPECT_EQ(urbanizations, expected);
}

TEST(StreetProcessor, PuertoRicoIsTheStatePrOrItsZips) {
  // The state is compared with its case, so "pr" does not qualify although address lines are
  // accepted in lower case. The ZIPs 00852 and 00853 stand on either side of a boundary.
  struct Case {
    const char* state;
    const char* zip;
    bool puertoRico;
  } cases[] = {{"PR", "", true}, {"pr", "", false}, {"", "00852", false}, {"", "00853", true}, {"", "00600", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + "/" + c.zip);
    // A processor of its own: the same line set again would replay the readings of the last.
    cStreetProcessor processor;
    processor.Initialize("");
    bool urbanization = false;
    // One reading is enough, hence the gathering with |=. The bars on both sides demand a field
    // that is exactly GLADIOLAS, so a street name that merely ends in that word does not count.
    for (const std::string& reading : ReadAll(processor, {"123 CALLE SOL URB LAS GLADIOLAS", c.state, c.zip}))
      urbanization |= reading.find("|GLADIOLAS|") != std::string::npos;
    EXPECT_EQ(urbanization, c.puertoRico);
  }
}

TEST(StreetProcessor, WalkPlainReadingFirstThenVariantsInBitOrderEachOnce) {
  cStreetProcessor& processor = processorWithoutConfig();
  processor.Reset();
  processor.SetLine("100 W 12 ST");
  std::vector<uint64_t> options;
  std::vector<std::string> readings;
  while (processor.NextResult()) {
    options.push_back(processor.GetOptionsInForce());
    readings.push_back(DescribeReading(processor));
  }
  ASSERT_GT(options.size(), 3u);
  EXPECT_EQ(options[0], 0u);
  uint64_t previousBit = 0;
  for (size_t i = 1; i < options.size(); ++i) {
    // Bit 37 marks alternate names and is added to the option being tried. Masking it off lets a
    // reading with bits 3 and 37 compare equal to the reading with bit 3 alone that it follows.
    uint64_t bit = options[i] & ~(uint64_t(1) << 37);
    if (bit == 0) break;  // the next row's plain reading
    if (options[i] & (uint64_t(1) << 37)) {
      // Alternate names follow their own reading.
      EXPECT_EQ(bit, previousBit);
    } else {
      // Strictly greater, so within one row an option can neither come back nor appear out of
      // order. previousBit starts at 0, which lets the first variant be any option.
      EXPECT_GT(bit, previousBit);
    }
    previousBit = bit;
  }
  // std::unique finds only neighbouring duplicates, so the copy is sorted first; readings itself
  // keeps the walk order for the failure text. This check covers the whole walk, including the
  // rows after the point where the loop above stopped.
  std::vector<std::string> sorted = readings;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end()) << dump(readings);
}

TEST(StreetProcessor, SameLineAgainReplaysWithoutParsing) {
  cStreetProcessor& processor = processorWithoutConfig();
  std::vector<std::string> first = ReadAll(processor, {"123 N MAIN ST APT 4", "", "12345"});
  // Reset must leave the stored readings in place, since the replay is decided when SetLine sees
  // the same line again, before any NextResult.
  processor.Reset();
  processor.SetLine("123 N MAIN ST APT 4");
  EXPECT_TRUE(processor.IsReplaying());
  // The replay test compares the line only.
  std::vector<std::string> second = ReadAll(processor, {"123 N MAIN ST APT 4", "AE", "09123"});
  EXPECT_EQ(first, second);
  processor.Reset();
  processor.SetLine("123 N MAIN ST APT 5");
  EXPECT_FALSE(processor.IsReplaying());
}

TEST(StreetProcessor, StoppingEarlyGivesNoReplay) {
  cStreetProcessor& processor = processorWithoutConfig();
  processor.Reset();
  processor.SetLine("123 ELM AVE");
  // Only one reading is fetched, so the walk is unfinished and what is stored may be incomplete.
  // Replaying it would silently drop the remaining readings.
  ASSERT_TRUE(processor.NextResult());
  processor.Reset();
  processor.SetLine("123 ELM AVE");
  EXPECT_FALSE(processor.IsReplaying());
}

TEST(StreetProcessor, LongLinesAreCutAndManyClassesEnd) {
  cStreetProcessor& processor = processorWithoutConfig();
  std::string longLine = "123 MAIN ST";
  while (longLine.size() < 120) longLine += " APT 4";
  // The line grows from 11 characters in steps of 6 to 125, well past the cut. The temporary made
  // by substr below lives until the end of its full expression, so its c_str() stays valid during
  // the call.
  std::vector<std::string> cut = ReadAll(processor, {longLine.c_str()});
  std::vector<std::string> at80 = ReadAll(processor, {longLine.substr(0, 80).c_str()});
  EXPECT_EQ(cut, at80);

  // Every "#1" splits into a number sign and a number: 49 classes, of which 40 are classified.
  std::string many = "123 MAIN ST";
  while (many.size() + 3 <= 80) many += " #1";
  // With 11 characters at the start and 3 for each " #1", the loop adds 23 of them and stops at
  // exactly 80, so this line is limited by its number of classes and not by the cut.
  processor.Reset();
  processor.SetLine(many.c_str());
  ASSERT_TRUE(processor.NextResult());
  std::string pattern = processor.GetPatternText();
  // The blank separates classes from roles, so its position is the number of classes.
  EXPECT_EQ(pattern.find(' '), size_t(cStreetProcessor::kMaxClasses)) << pattern;
  EXPECT_EQ(pattern.substr(0, 4), "1?SL");
  // Starts at 1 for the reading already fetched. The bound in the loop turns a walk that never
  // ends into a failure instead of a hang.
  int readings = 1;
  while (processor.NextResult()) ASSERT_LT(++readings, 1000);
}

TEST(StreetProcessor, WithoutConfigurationBuiltInRowsAndDefaults) {
  cStreetProcessor& processor = processorWithoutConfig();
  // Every option bit is set except 4, 7, 9 and 20: the low digits FD6F leave out 4, 7 and 9, and
  // the E higher up leaves out 20.
  EXPECT_EQ(processor.GetAllowableOptions(), 0xFFFFFFFFFFEFFD6FULL);
  EXPECT_EQ(processor.GetPerfectTries(), 6);
  EXPECT_EQ(processor.GetNearPerfectTries(), 5);
  EXPECT_EQ(processor.GetImperfectTries(), 4);
  EXPECT_EQ(processor.GetSecondaryTries(), 1);
}

// The tests below that need the shared tables built from their own configuration run their
// body in a process of their own (the program run again for that test alone), so they hold
// also when the whole test program runs in one process.
template <typename Body>
void inOwnProcess(Body body) {
  // The threadsafe style starts the program anew for the child, so its statics begin unbuilt. A
  // plain fork would inherit tables that an earlier test had already built from other rows.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Failures recorded in the child do not reach the parent's results, so they are passed on as
  // exit code 1. This also covers an ASSERT in the body, which only returns from the lambda. _Exit
  // ends the child without running static destructors.
  EXPECT_EXIT(
      {
        body();
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(StreetProcessorConfig, AllowableOptionsZeroGivesNoVariants) {
  parse_test::TempConfig config("[General]\r\nAllowableOptions=0\r\nPerfectTries=1\r\n");
  cStreetProcessor processor;
  processor.Initialize(config.folder());
  // A key that is present with the value 0 must be kept apart from an absent key, which gives the
  // default mask. These values belong to each processor and not to the shared tables, so the test
  // needs no process of its own.
  EXPECT_EQ(processor.GetAllowableOptions(), 0u);
  EXPECT_EQ(processor.GetPerfectTries(), 1);
  processor.Reset();
  processor.SetLine("100 W 12 ST");
  int count = 0;
  while (processor.NextResult()) {
    EXPECT_EQ(processor.GetOptionsInForce(), 0u);
    ++count;
  }
  // Turning all options off removes the variants but must leave the plain reading.
  EXPECT_GE(count, 1);
}

TEST(StreetProcessorConfig, PerfectTriesChangesNothingAndTheFileIsOnlyRead) {
  parse_test::TempConfig config("[General]\nPerfectTries=1\nNearPerfectTries=x\n");
  struct stat before {};
  ASSERT_EQ(stat(config.path(), &before), 0);
  std::vector<std::string> withConfig, without;
  // Repeated so that a write at any of several initialisations would show in the comparison of the
  // file below.
  for (int i = 0; i < 3; ++i) {
    cStreetProcessor processor;
    processor.Initialize(config.folder());
    EXPECT_EQ(processor.GetAllowableOptions(), 0xFFFFFFFFFFEFFD6FULL);  // absent key
    EXPECT_EQ(processor.GetPerfectTries(), 1);
    withConfig = ReadAll(processor, {"123 N MAIN ST APT 4"});
  }
  without = ReadAll(processorWithoutConfig(), {"123 N MAIN ST APT 4"});
  EXPECT_EQ(withConfig, without);
  struct stat after {};
  ASSERT_EQ(stat(config.path(), &after), 0);
  // The inode would change if the file were replaced by a new one, and the modification time if it
  // were rewritten with the same text, which the comparison of size and content alone would miss.
  EXPECT_EQ(before.st_ino, after.st_ino);
  EXPECT_EQ(before.st_size, after.st_size);
  EXPECT_EQ(before.st_mtim.tv_sec, after.st_mtim.tv_sec);
  EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
  std::ifstream file(config.path(), std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(), "[General]\nPerfectTries=1\nNearPerfectTries=x\n");
}

TEST(StreetProcessorConfig, LaterFolderUsesTheTablesBuiltFirst) {
  inOwnProcess([] {
    parse_test::TempConfig first("[Dictionary]\nZZTOP,ZZTOP,ZZT,00000008\n");
    parse_test::TempConfig second("[Dictionary]\nQQLANE,QQLANE,QQL,00000008\n");
    cStreetProcessor a, b;
    // The order matters: a builds the shared tables from the first folder, and b then finds them
    // ready. That is why b knows ZZTOP and not the word of its own file.
    a.Initialize(first.folder());
    b.Initialize(second.folder());
    EXPECT_TRUE(b.GetDictionary()->FindExact("ZZTOP", 5));
    EXPECT_FALSE(b.GetDictionary()->FindExact("QQLANE", 6));
    EXPECT_EQ(a.GetDictionary()->GetKey(0), b.GetDictionary()->GetKey(0));
  });
}

TEST(StreetProcessorConfig, WordTypeWithoutClassLetterCountsAsUnknown) {
  inOwnProcess([] {
    // Class flags 3 have no class letter: the word is unknown, and the words after it still count.
    parse_test::TempConfig config("[Dictionary]\nODDWORD,ODDWORD,ODDWORD,00000003\n");
    cStreetProcessor processor;
    processor.Initialize(config.folder());
    std::vector<std::string> readings = ReadAll(processor, {"123 ODDWORD ELM ST APT 4"});
    ASSERT_FALSE(readings.empty());
    // ODDWORD joins ELM in the street name as any unknown word would, and ST, APT and 4 still
    // reach their own parts.
    EXPECT_EQ(readings.front(), "123||ODDWORD ELM|ST||APT|4|||||||0");
  });
}

TEST(StreetProcessorConfig, EmptyFolderNeverReadsTheRootFile) {
  inOwnProcess([] {
    // Whatever lies at "/duZari.cfg", an empty folder means no configuration file.
    cStreetProcessor processor;
    // Simply joining an empty folder with the file name would give a path in the root directory.
    // The default option mask and the missing ZZTOP show that no such file was used.
    processor.Initialize("");
    EXPECT_EQ(processor.GetAllowableOptions(), 0xFFFFFFFFFFEFFD6FULL);
    EXPECT_FALSE(processor.GetDictionary()->FindExact("ZZTOP", 5));
  });
}

TEST(StreetProcessorConfig, TwoThreadsInitialisingBuildTheTablesOnce) {
  inOwnProcess([] {
    parse_test::TempConfig config("[Dictionary]\nZZTOP,ZZTOP,ZZT,00000008\n");
    cStreetProcessor a, b;
    std::thread first([&] { a.Initialize(config.folder()); });
    std::thread second([&] { b.Initialize(config.folder()); });
    // Both threads must be joined before a and b are used here, or the checks would race with
    // Initialize. The joins also keep config alive for as long as either thread may read it.
    first.join();
    second.join();
    EXPECT_EQ(a.GetDictionary()->GetKey(0), b.GetDictionary()->GetKey(0));
    EXPECT_EQ(ReadAll(a, {"123 MAIN ZZTOP"}), ReadAll(b, {"123 MAIN ZZTOP"}));
  });
}

TEST(StreetProcessor, LineWithNinetyNineReadingsOrMoreParsesAfresh) {
  // Seven directionals in the name: every combination of their alternate names is a reading.
  const char* line = "123 NORTH SOUTH EAST WEST NORTH SOUTH EAST AVE";
  cStreetProcessor processor;
  processor.Initialize("");
  std::vector<std::string> first = ReadAll(processor, {line}, 1000);
  // Two forms for each of the seven words already make 2^7 = 128 combinations.
  ASSERT_GE(first.size(), 100u);
  // Storing stops at the limit, and a full store does not tell whether more readings followed.
  // Such a line is therefore parsed again, and the second parse must give the same readings in the
  // same order.
  EXPECT_EQ(processor.GetCachedCount(), cStreetProcessor::kCacheLimit);
  processor.Reset();
  processor.SetLine(line);
  EXPECT_FALSE(processor.IsReplaying());
  EXPECT_EQ(ReadAll(processor, {line}, 1000), first);
}

std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(StreetProcessor, EveryLineEndsWithinItsCombinationBudget) {
  // Words with several alternate names (CR, the directionals, AVENUE) multiply their
  // combinations over the line; the walk stops at the budget with the readings found. A plain
  // line stays far below it.
  struct Case {
    // Lines longer than 80 characters are cut before they are read, so a high repeat count only
    // fills the line: "100 W 12 ST" has 11 characters, and of the 30 repeats nine whole AVENUE
    // words and a cut " AVENU" remain.
    std::string line;
    bool reachesBudget;
  } cases[] = {
      {"100" + repeated(" CR", 8) + " ST", true},
      {"100 N" + repeated(" CR Q", 5) + " ST", true},
      {"123 " + repeated("N S E W ", 20) + "ST", true},
      {"100 W 12 ST" + repeated(" AVENUE", 30), true},
      {"123 NORTH SOUTH EAST WEST NORTH SOUTH EAST AVE", true},
      {repeated("1 3 CR Q ", 7), false},
      {repeated("CR ", 12), false},
      {"123 N MAIN ST APT 4", false},
  };
  cStreetProcessor processor;
  processor.Initialize("");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> readings = ReadAll(processor, {c.line.c_str()}, 100000);
    int tried = processor.GetCombinationsTried();
    EXPECT_LE(tried, cStreetProcessor::kCombinationBudget);
    // Checks both directions: the multiplying lines must use the budget up exactly, and the others
    // must stay below it, so a change that makes ordinary lines costly fails here too.
    EXPECT_EQ(tried == cStreetProcessor::kCombinationBudget, c.reachesBudget) << tried;
    EXPECT_FALSE(readings.empty());
    // A reading takes at least one combination, while a combination may give no reading, so the
    // count of readings can only be equal or lower.
    EXPECT_LE(int(readings.size()), tried);
    // A walk stopped by the budget must stay ended, just like one that ran out of rows.
    EXPECT_FALSE(processor.NextResult());
  }
}

TEST(StreetProcessor, LineOfNoWordsIsJudgedWithoutAFirstWord) {
  // Punctuation alone leaves no classified word. Its readings are the same on a fresh
  // processor and after lines that began with a number: no word table of an earlier line is
  // read. ".-." keeps one reading with every part empty.
  struct Case {
    const char* line;
    std::vector<std::string> readings;
  } cases[] = {{".-.", {"|||||||||||||0"}}, {".", {}}, {"-.-", {}}, {". ,", {}}};
  // The empty entry leaves the processor fresh; the other two first fill its word tables with
  // lines that begin with a number. The four cases then share that processor, so each also runs
  // after the one before it.
  for (const char* before : {"", "123 MAIN ST", "12 12 12"}) {
    cStreetProcessor processor;
    processor.Initialize("");
    if (*before) ReadAll(processor, {before});
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(before) + " then " + c.line);
      std::vector<std::string> readings = ReadAll(processor, {c.line});
      EXPECT_EQ(readings, c.readings) << dump(readings);
    }
  }
}

TEST(StreetProcessor, EditsThatWouldNotFitTheLineAreNotMade) {
  // Each 1\xBD written out as "1 1/2" would take the line past its 160 characters.
  std::string line;
  while (line.size() + 3 <= 80) line += "1\xBD ";
  // The loop stops after 26 repeats, at 78 characters, so the input itself is not cut.
  cStreetProcessor& processor = processorWithoutConfig();
  for (const std::string& reading : ReadAll(processor, {line.c_str()})) EXPECT_LE(reading.size(), 1000u);
}

TEST(StreetProcessor, StandardisingGoesOnRightAfterAShorterForm) {
  cStreetProcessor& processor = processorWithoutConfig();
  processor.Reset();
  processor.SetLine("RURAL ROUTE RFD 5");
  ASSERT_TRUE(processor.NextResult());
  // RURAL ROUTE shrinks from 11 characters to the 2 of RR, which moves RFD forward by 9. The
  // search has to go on from the end of the new text; going on from the old offset would pass over
  // RFD and leave it unchanged.
  EXPECT_STREQ(processor.GetPart(cStreetProcessor::kBoxWords), "RR RR 5");
}

TEST(StreetProcessor, UpperCasingChangesOnlyAToZ) {
  cStreetProcessor& processor = processorWithoutConfig();
  std::vector<std::string> readings = ReadAll(processor, {"123 caf\xe9 st"});
  ASSERT_FALSE(readings.empty());
  // The byte E9 is a lower-case letter in Windows-1252 and must stay as it is, while c, a and f
  // are raised. This differs from the case-insensitive matching of cRegExp, which does treat C9
  // and E9 as the same letter.
  EXPECT_EQ(readings.front(), "123||CAF\xe9|ST||||||||||0");
}
