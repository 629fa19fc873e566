// The readings of Canadian address lines, in the order the parser gives them.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "CanadianParserTables.h"
#include "CanadianTestSupport.h"

namespace {

// Gives one line to the processor and collects its readings until ParseNext returns false. Reset
// comes first because tests pass many lines through one processor. The limit of 40 makes a
// sequence that never ends show up as a wrong list instead of a hang.
std::vector<std::string> Readings(cCanadianStreetProcessor& processor, const char* text) {
  processor.Reset();
  char line[cCanadianStreetProcessor::kLineSize];
  // Text longer than the processor's line is cut here, terminator included.
  std::snprintf(line, sizeof line, "%s", text);
  // Case is mapped in place before SetLine, accented letters included, so the cases can be read as
  // capitals.
  cCanadianStreetProcessor::UpperCaseAccented(line);
  processor.SetLine(line);
  std::vector<std::string> readings;
  while (readings.size() < 40 && processor.ParseNext()) readings.push_back(DescribeReading(processor));
  return readings;
}

// One line and all its readings in the order expected. In "1?s #NS|123|MAIN|ST" the halves of the
// trace correspond letter by letter: 1 with # for 123, ? with N for MAIN, s with S for ST. The
// last two fields are the flags and the pass, so a correction made in a later pass shows up there.
struct ReadingCase {
  const char* line;
  std::vector<std::string> readings;
};

// trace|civic suffix|name|type|direction|suite|route|box installation number|extra|parse flags|pass
const ReadingCase kReadingCases[] = {
    {"123 MAIN ST", {"1?s #NS|123|MAIN|ST||||||0|0"}},
    {"PO BOX 123", {"P1 PP|||||||PO 123||0|0"}},
    {"123 RUE PRINCIPALE", {"1s? #SN|123|PRINCIPALE|RUE||||||1|0"}},
    // French order first (the line holds a French type word), then English order.
    {"123 RUE PRINCIPALE AVENUE",
     {"1s?s #SNS|123|PRINCIPALE AVENUE|RUE||||||1|0", "1s?s #SNS|123|RUE PRINCIPALE|AV||||||0|0"}},
    {"12-345 MAIN ST", {"1?s #NS|345|MAIN|ST||# 12||||0|0"}},
    {"123A MAIN ST", {"1?s #NS|123 A|MAIN|ST||||||0|0"}},
    {"123 A MAIN ST", {"1?s #NS|123 A|MAIN|ST||||||20000|0"}},
    {"123 1/2 MAIN ST", {"1?s #NS|123 2|MAIN|ST||||||0|0"}},
    {"1231/2 MAIN ST", {"1?s #NS|123 2|MAIN|ST||||||0|0"}},
    {"12 # 34 MAIN ST", {"1?sL1 #NSCC|12|MAIN|ST||# 34||||0|0"}},
    {"123 MAIN ST APT 5", {"1?sC1 #NSCC|123|MAIN|ST||APT 5||||0|0"}},
    {"RR 2", {"R1 RR||||||RR 2|||0|0"}},
    // Pass 0 has no pattern for a highway word and a number; pass 1 reads the whole line as a route.
    {"RTE 2", {"H1 *C|||||2|||RTE|0|0", " RR||||||RR 2|||80000|1"}},
    {"ROUTE RURALE 2", {"R1 RR||||||RR 2|||0|0"}},
    {"PO BOX 12 STN A", {"P1P? PPPP|||||||STN A 12||0|0"}},
    {"CASE POSTALE 12", {"P1 PP|||||||CP 12||0|0"}},
    {"CP 12 SUCC A", {"P1P? PPPP|||||||SUCC A 12||0|0"}},
    {"GD", {"G G||||||GD|||0|0"}},
    {"GEN DEL", {"G G||||||GD|||4000000|0"}},
    {"POSTE RESTANTE", {"G G||||||PR|||0|0"}},
    {"BSMT", {"C C|||||BSMT||||0|0"}},
    {"APT", {"C C||||||||APT|0|0"}},
    // A street name over 30 characters keeps the whole words that fit.
    {"123 ABCDEFGHIJ KLMNOPQRST UVWXYZABCD ST", {"1?s #NS|123|ABCDEFGHIJ KLMNOPQRST|ST|||||UVWXYZABCD|0|0"}},
    // The misspelled type is corrected only in the last passes.
    {"123 MAIN AVENEU", {"1? #N|123|MAIN AVENEU|||||||0|0", "1?s #NS|123|MAIN|AV||||||240000|4"}},
    // An empty line: one empty reading, then none.
    {"", {"|||||||||10000|5"}},
};

class CanadianReadings : public ::testing::Test {
 protected:
  // Initialize reports success with 1. The assertion in SetUp keeps a test body from running on a
  // processor without tables.
  void SetUp() override { ASSERT_EQ(m_processor.Initialize(""), 1); }
  cCanadianStreetProcessor m_processor;
};

TEST_F(CanadianReadings, LinesGiveTheirReadingsInOrder) {
  for (const ReadingCase& c : kReadingCases) {
    SCOPED_TRACE(c.line);
    // The whole list is compared, so an extra reading, a missing one or a change of order fails.
    EXPECT_EQ(Readings(m_processor, c.line), c.readings);
    // Readings has already seen the false that ended the list; a further call must give false
    // again and not start over.
    EXPECT_FALSE(m_processor.ParseNext());
  }
}

// Runs a whole record instead of a single line: ParseLines chooses which text is the civic line
// and fills the parts, then FormatParts joins them into their final form. Only the first result of
// each record is examined.
TEST_F(CanadianReadings, ParseLinesPutsTheCivicLineFirstAndFormatsTheParts) {
  struct Case {
    const char* address;
    const char* address2;
    const char* suite;
    const char *range, *street, *suiteName, *suiteNumber, *lockBox, *installation, *route, *extra;
    // Holds only the bit 0x8000000, which is expected when the civic address stands in the second
    // line.
    uint32_t flags;
  };
  // The first two records hold the same texts in opposite order and must give the same parts; only
  // the flag differs. In "12 # 34 MAIN ST" the sign yields a suite number without a suite name.
  // The blank at the end of "PO BOX 12 " belongs to the expected value.
  const Case cases[] = {
      {"APT 5", "123 MAIN ST", "", "123", "MAIN", "APT", "5", "", "", "", "", 0x8000000},
      {"123 MAIN ST", "APT 5", "", "123", "MAIN", "APT", "5", "", "", "", "", 0},
      {"123 1/2 MAIN ST", "", "", "123 1/2", "MAIN", "", "", "", "", "", "", 0},
      {"12 # 34 MAIN ST", "", "", "12", "MAIN", "", "34", "", "", "", "", 0},
      {"PO BOX 12 STN A", "", "", "", "", "", "", "PO BOX 12 ", "STN A", "", "", 0},
      {"RR 2", "", "", "", "", "", "", "", "", "RR 2", "", 0},
      // The record's suite text wins; the line's suite goes to the extra information.
      {"123 MAIN ST APT 5", "", "UNIT 7", "123", "MAIN", "UNIT", "7", "", "", "", "APT 5", 0},
      // A civic number too long for the record is never cut into another number.
      {"1234567 MAIN ST", "", "", "", "MAIN", "", "", "", "", "", "1234567", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.address) + " / " + c.address2);
    // Zeroing the record makes every field that the case does not set an empty string, and it
    // keeps one case from leaking into the next.
    CanadianAddressRecord record{};
    std::snprintf(record.Address, sizeof record.Address, "%s", c.address);
    std::snprintf(record.Address2, sizeof record.Address2, "%s", c.address2);
    std::snprintf(record.Suite, sizeof record.Suite, "%s", c.suite);
    m_processor.Reset();
    ASSERT_EQ(m_processor.ParseLines(record), 1);
    // FormatParts is static and works on the record alone, so it needs ParseLines to have filled
    // it. It is the step that turns the civic number 123 with suffix 2 into "123 1/2".
    cCanadianStreetProcessor::FormatParts(record);
    EXPECT_STREQ(record.Range, c.range);
    EXPECT_STREQ(record.StreetName, c.street);
    EXPECT_STREQ(record.SuiteName, c.suiteName);
    EXPECT_STREQ(record.SuiteNumber, c.suiteNumber);
    EXPECT_STREQ(record.ParsedLockBox, c.lockBox);
    EXPECT_STREQ(record.ParsedDeliveryInstallation, c.installation);
    EXPECT_STREQ(record.ParsedRouteService, c.route);
    EXPECT_STREQ(record.ExtraInformation, c.extra);
    // The mask leaves the other parse flags unjudged, so a change to them does not fail this test.
    EXPECT_EQ(record.ParseFlags & 0x8000000, c.flags);
  }
}

// The suffix digit counts quarters when it stands for a fraction: 3 becomes " 3/4" after the
// number, just as 2 becomes " 1/2". RangeSuffix itself stays as it was.
TEST_F(CanadianReadings, FormatPartsKeepsTheSuffixBesideItsFraction) {
  CanadianAddressRecord record{};
  std::strcpy(record.Range, "123456");
  std::strcpy(record.RangeSuffix, "3");
  cCanadianStreetProcessor::FormatParts(record);
  EXPECT_STREQ(record.Range, "123456 3/4");
  EXPECT_STREQ(record.RangeSuffix, "3");
  // FormatParts rewrote Range in place, so the bare number has to be restored before the second
  // case.
  std::strcpy(record.Range, "123456");
  std::strcpy(record.RangeSuffix, "A");
  cCanadianStreetProcessor::FormatParts(record);
  EXPECT_STREQ(record.Range, "123456");  // a seventh character would not be a civic number
}

// Tables over a configuration file of the test's own.
class CanadianReadingsOverRows : public ::testing::Test {
 protected:
  // Writes the given sections to a file, builds tables from it and binds the processor to them. A
  // test must call this before parsing, since the fixture has no SetUp of its own.
  void Load(const char* section) {
    // CTest runs the cases of this program side by side: each writes a file of its own name.
    std::string path = std::string(VANTREL_TEST_SANDBOX_DIR) + "/tmp/readings-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".cfg";
    // The temporary stream closes at the end of this statement, so the tables built next read a
    // complete file.
    std::ofstream(path) << section;
    m_tables = std::make_unique<CanadianStreetTables>(path.c_str());
    ASSERT_EQ(m_processor.InitializeWithTables(*m_tables), 1);
  }
  // Declared before the processor and therefore destroyed after it, so the tables outlive the
  // processor that was initialised with them.
  std::unique_ptr<CanadianStreetTables> m_tables;
  cCanadianStreetProcessor m_processor;
};

// The built-in row #NS and the twelve added rows all match the classes of "123 MAIN ST", which
// would make thirteen readings. The list must stop at ten, leaving out the last three rows.
TEST_F(CanadianReadingsOverRows, TenReadingsEndAnOrder) {
  Load(
      "[CanStreetPatterns2]\n1?S,#NX\n1?S,#XS\n1?S,#IS\n1?S,#NI\n1?S,XNS\n1?S,INS\n1?S,#II\n1?S,#XX\n"
      "1?S,IXS\n1?S,XIS\n1?S,#IX\n1?S,#XI\n");
  std::vector<std::string> readings = Readings(m_processor, "123 MAIN ST");
  ASSERT_EQ(readings.size(), 10u);
  EXPECT_EQ(readings[0], "1?s #NS|123|MAIN|ST||||||0|0");
  // Index 0 is the built-in row, so index 9 is the ninth added row, IXS. That row names no street,
  // and ST appears in the name field instead of the type field.
  EXPECT_EQ(readings[9], "1?s IXS||ST|||||||0|0");
  EXPECT_EQ(m_processor.GetCandidateCount(), 10);
}

TEST_F(CanadianReadingsOverRows, RefusedTracesAreNeverReturned) {
  // Without the refusal the row 1S would read "123 ST MAIN" as number, type and nothing.
  Load("[CanStreetPatterns2]\n1S,#S\n");
  // The loop looks for one forbidden reading among whatever is returned; it does not require the
  // line to have any reading.
  for (const std::string& reading : Readings(m_processor, "123 ST MAIN")) {
    SCOPED_TRACE(reading);
    // The eight characters compared are the whole trace and the bar after it. The star there is
    // the place of MAIN, the word that the row 1S does not cover.
    EXPECT_NE(reading.compare(0, 8, "1s? #S*|"), 0);
  }
}

// Every part of every reading fits its width, and every line's readings end.
void ExpectReadingsEndAndFit(cCanadianStreetProcessor& processor, const std::string& text) {
  processor.Reset();
  // The text goes in without the cutting and case mapping that Readings does, so overlong lines
  // and raw high bytes reach SetLine itself.
  processor.SetLine(text.c_str());
  int readings = 0;
  while (processor.ParseNext()) {
    // The bound turns an endless sequence into a failure that prints the line.
    ASSERT_LE(++readings, cCanadianStreetProcessor::kMaxCandidates + 1) << text;
    const CanadianParts& p = processor.GetParts();
    // The sizes must be taken from the members here, where they are still arrays; through the
    // pointers in the pairs, sizeof would give the size of a pointer.
    const std::pair<const char*, size_t> parts[] = {{p.addressType, sizeof p.addressType},
                                                    {p.civicNumber, sizeof p.civicNumber},
                                                    {p.civicSuffix, sizeof p.civicSuffix},
                                                    {p.streetName, sizeof p.streetName},
                                                    {p.streetType, sizeof p.streetType},
                                                    {p.direction, sizeof p.direction},
                                                    {p.suiteDesignator, sizeof p.suiteDesignator},
                                                    {p.suiteNumber, sizeof p.suiteNumber},
                                                    {p.routeType, sizeof p.routeType},
                                                    {p.routeNumber, sizeof p.routeNumber},
                                                    {p.routeBoxNumber, sizeof p.routeBoxNumber},
                                                    {p.lockBoxType, sizeof p.lockBoxType},
                                                    {p.installationName, sizeof p.installationName},
                                                    {p.lockBoxNumber, sizeof p.lockBoxNumber},
                                                    {p.extraInformation, sizeof p.extraInformation},
                                                    {p.trace, sizeof p.trace}};
    // strnlen returns the full size when no terminator is found, so a strictly smaller result
    // proves that the part ends inside its array, without reading beyond it.
    for (const auto& part : parts) ASSERT_LT(strnlen(part.first, part.second), part.second) << text;
  }
  CanadianAddressRecord record{};
  std::snprintf(record.Address, sizeof record.Address, "%s", text.c_str());
  // The same text fills both lines, so whichever line ParseLines takes first, the other is just as
  // hard. snprintf cuts each copy to its field.
  std::snprintf(record.Address2, sizeof record.Address2, "%s", text.c_str());
  processor.Reset();
  // The same record is passed again after FormatParts has changed it, so later results must not
  // depend on an untouched record. ParseLines returning 0 ends the loop, and the count guards
  // against one that never does.
  for (int calls = 0; processor.ParseLines(record); ++calls) {
    ASSERT_LT(calls, 4 * (cCanadianStreetProcessor::kMaxCandidates + 1)) << text;
    cCanadianStreetProcessor::FormatParts(record);
    ASSERT_LT(strnlen(record.Range, sizeof record.Range), sizeof record.Range);
    ASSERT_LT(strnlen(record.ExtraInformation, sizeof record.ExtraInformation), sizeof record.ExtraInformation);
  }
}

TEST_F(CanadianReadings, HostileLinesEndAndFit) {
  // Long runs of a single character strain the splitting into words: one endless number, or
  // nothing but separators.
  std::vector<std::string> lines = {std::string(300, '7'), std::string(250, '#'), std::string(250, '-'),
                                    std::string(249, '/')};
  std::string words, halves, boxes, high;
  for (int i = 0; i < 60; ++i) words += "W" + std::to_string(i) + " ";
  // Byte 0xBD is the one-half sign in the Windows code page, so this is a chain of 120 numbers,
  // each directly followed by a fraction.
  for (int i = 0; i < 120; ++i) halves += "1\xBD";
  for (int i = 0; i < 60; ++i) boxes += "B/1 ";
  // The counter is an int so that it can pass 0xFF and end the loop; a char would wrap round.
  for (int c = 0x80; c <= 0xFF; ++c) high += char(c);
  lines.insert(lines.end(), {words, halves, boxes, high, "123 " + high + " ST"});
  // Random lines of dictionary keys and numbers, the same every run.
  std::mt19937 random(20261229);
  cDictionary* dictionary = m_processor.GetDictionary();
  for (int n = 0; n < 300; ++n) {
    std::string line;
    int count = 1 + int(random() % 12);
    for (int k = 0; k < count; ++k) {
      // About one word in four is a number from 0 to 1999; the rest are dictionary keys, which
      // reach far more patterns than random letters would.
      if (random() % 4 == 0)
        line += std::to_string(random() % 2000);
      else
        line += dictionary->GetKey(int(random() % unsigned(dictionary->GetRowCount())));
      // About one separator in five is a hyphen, so keys and numbers also meet inside one word, as
      // in "12-345".
      line += random() % 5 == 0 ? "-" : " ";
    }
    lines.push_back(line);
  }
  for (const std::string& line : lines) ExpectReadingsEndAndFit(m_processor, line);
}

}  // namespace
