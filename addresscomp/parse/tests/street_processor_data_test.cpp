// The street processor judged by data: every street-types spelling read as a suffix, and every
// generated test line read to its end with every part within its capacity.
#include "cStreetProcessor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CommandLines.h"
#include "StreetReadings.h"

using parse_test::commandLines;

TEST(StreetProcessorData, EveryStreetTypesSpellingReadsAsItsStandardSuffix) {
  // Spellings that are also directional, unit or box words would read as those instead; none
  // of the package's spellings is one today, so the list is empty. A spelling listed under two
  // suffixes (MDW: MEADOW and MEADOWS) may read as either standard abbreviation.
  const std::set<std::string> leftOut = {};
  std::vector<std::string> spellings = commandLines(
      std::string("node -e 'for (const s of require(process.argv[1])) for (const a of s.abbrs) "
                  "console.log(a.trim() + \"\\t\" + s.standardAbbr.trim())' ") +
      VANTREL_STREET_TYPES_DIR);
  ASSERT_GT(spellings.size(), 500u);
  cStreetProcessor processor;
  processor.Initialize("");
  std::map<std::string, std::set<std::string>> standards;
  for (const std::string& row : spellings) standards[row.substr(0, row.find('\t'))].insert(row.substr(row.find('\t') + 1));
  std::string failures;
  for (const auto& [spelling, allowed] : standards) {
    if (leftOut.count(spelling)) continue;
    std::string line = "123 MAIN " + spelling;
    processor.Reset();
    processor.SetLine(line.c_str());
    bool read = processor.NextResult();
    std::string suffix = read ? processor.GetPart(cStreetProcessor::kSuffix) : "(none)";
    if (!allowed.count(suffix)) failures += spelling + " reads " + suffix + "\n";
  }
  EXPECT_EQ(failures, "");
}

TEST(StreetProcessorData, EveryReadingOfEveryGeneratedLineEndsWithinItsParts) {
  std::ifstream file(VANTREL_STREET_LINES);
  ASSERT_TRUE(file) << VANTREL_STREET_LINES;
  cStreetProcessor processor;
  processor.Initialize("");
  std::string row;
  int lines = 0, withReading = 0;
  while (std::getline(file, row)) {
    size_t tab = row.find('\t'), tab2 = row.find('\t', tab + 1);
    std::string line = row.substr(0, tab), state = row.substr(tab + 1, tab2 - tab - 1), zip = row.substr(tab2 + 1);
    SCOPED_TRACE(line);
    processor.Reset();
    processor.SetLine(line.c_str());
    processor.SetState(state.c_str());
    processor.SetZip(zip.c_str());
    int readings = 0;
    while (processor.NextResult()) {
      ASSERT_LT(++readings, 2000);
      for (int part = 0; part < cStreetProcessor::kPartCount; ++part) {
        auto p = cStreetProcessor::Part(part);
        ASSERT_LE(int(std::strlen(processor.GetPart(p))), cStreetProcessor::PartCapacity(p));
      }
    }
    ++lines;
    withReading += readings > 0;
  }
  EXPECT_GE(lines, 1000);
  // Nearly every generated line is a deliverable shape.
  EXPECT_GT(withReading * 10, lines * 8) << withReading << " of " << lines;
}
