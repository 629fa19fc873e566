// The address-line parser's word tables and the street-suffix file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "SuffixRows.h"
#include "TestConfig.h"
#include "cAddressLineParser.h"

using parse_test::TempConfig;

namespace {

// StandardizeSuffix edits the word in place, so it works on a copy in a buffer of token size. A
// spelling the parser does not know comes back unchanged.
std::string standardized(const cAddressLineParser& parser, const char* word) {
  char buffer[cAddressLineParser::kTokenBytes];
  snprintf(buffer, sizeof buffer, "%s", word);
  parser.StandardizeSuffix(buffer);
  return buffer;
}

// A parser whose suffix file is the given text.
struct SuffixFileParser {
  // Initialize comes before LoadSuffixFile so that the parser knows the folder to read from. The
  // load result is kept for the tests, because a constructor has no return value.
  explicit SuffixFileParser(const std::string& text) : config(text, "duZari.sfx"), parser(true) {
    parser.Initialize(config.folder());
    loaded = parser.LoadSuffixFile();
  }
  // Declared ahead of the parser, so the configuration is built before it and destroyed after it.
  TempConfig config;
  cAddressLineParser parser;
  bool loaded;
};

}  // namespace

TEST(AddressLineParserWords, SuffixRows) {
  // Row 44 carries code 207, so a row's position must not be taken for its code.
  EXPECT_EQ(kSuffixRows[44].code, 207);  // COMMONS stands after CURVE
  EXPECT_STREQ(kSuffixRows[44].abbreviation, "CMNS");
  EXPECT_EQ(kSuffixRows[206].code, 206);
  cAddressLineParser parser(false);
  EXPECT_TRUE(parser.IsStreetSuffix("STREET"));
  EXPECT_TRUE(parser.IsStreetSuffix("st"));
  EXPECT_FALSE(parser.IsStreetSuffix("QUAY"));
  EXPECT_TRUE(parser.IsStreetSuffix("CROSSING"));
  EXPECT_EQ(standardized(parser, "AVENUE"), "AVE");
  EXPECT_EQ(standardized(parser, "AVE"), "AVE");
  EXPECT_EQ(standardized(parser, "AVNUE"), "AVNUE");  // no file: an unknown spelling stays
  // The word goes out and back, XING to CROSSING to XING, and both calls rewrite the same buffer,
  // which must have room for the longer form.
  char word[cAddressLineParser::kTokenBytes] = "XING";
  parser.SpellOutSuffix(word);
  EXPECT_STREQ(word, "CROSSING");
  parser.AbbreviateSuffixWord(word);
  EXPECT_STREQ(word, "XING");
  int32_t code = 0;
  // The lookup ignores case, and the code is only meaningful when the call returns true.
  EXPECT_TRUE(parser.FindSuffixCode("avenue", code));
  EXPECT_EQ(code, 5);
  EXPECT_FALSE(parser.FindSuffixCode("123", code));
}

TEST(AddressLineParserWords, DirectionalsAndUnits) {
  cAddressLineParser parser(false);
  char ne[cAddressLineParser::kTokenBytes] = "NE";
  parser.ExpandDirectional(ne);
  EXPECT_STREQ(ne, "NORTHEAST");
  // After a Spanish directional in the same line, N and S words come out Spanish.
  char norte[cAddressLineParser::kTokenBytes] = "NORTE";
  // This call leaves the word as it is but changes the parser: the same "NE" that gave NORTHEAST
  // above gives NORTE from here on, so the order of these calls matters.
  parser.AbbreviateDirectional(norte);
  EXPECT_STREQ(norte, "NORTE");
  char again[cAddressLineParser::kTokenBytes] = "NE";
  parser.ExpandDirectional(again);
  EXPECT_STREQ(again, "NORTE");
  char north[cAddressLineParser::kTokenBytes] = "NORTHWEST";
  parser.AbbreviateDirectional(north);
  EXPECT_STREQ(north, "NW");
  EXPECT_FALSE(parser.IsDirectional("NORTE"));  // Spanish only in Spanish mode
  parser.SetSpanishMode(true);
  EXPECT_TRUE(parser.IsDirectional("NORTE"));
  char department[cAddressLineParser::kTokenBytes] = "DEPARTMENT";
  parser.AbbreviateUnitWord(department);
  EXPECT_STREQ(department, "DEPT");
  char alto[cAddressLineParser::kTokenBytes] = "ALTO";
  parser.AbbreviateUnitWord(alto);
  // The Spanish unit word is turned into an English abbreviation, not a Spanish one.
  EXPECT_STREQ(alto, "UPPR");
  EXPECT_TRUE(StartsWithUnitDesignator("3RD FLOOR"));
  EXPECT_FALSE(StartsWithUnitDesignator("PO BOX 5"));
  EXPECT_TRUE(StartsWithUnitDesignator("apt 5"));
  EXPECT_TRUE(StartsWithUnitDesignator("PMB 12"));
  EXPECT_FALSE(StartsWithUnitDesignator("MAIN"));
  // One letter is too little to count as the start of a unit word; two are enough.
  EXPECT_TRUE(parser.IsUnitWordPrefix("AP"));
  EXPECT_FALSE(parser.IsUnitWordPrefix("A"));
  char grid[cAddressLineParser::kTokenBytes] = "123N", direction[cAddressLineParser::kTokenBytes];
  // The split shortens the first buffer in place and writes the cut-off letter to the second,
  // which needs no content beforehand.
  EXPECT_TRUE(parser.SplitTrailingDirectional(grid, direction));
  EXPECT_STREQ(grid, "123");
  EXPECT_STREQ(direction, "N");
  char words[80] = "N MAIN ST";
  StandardizeStreetWords(words, sizeof words);
  EXPECT_STREQ(words, "NORTH MAIN STREET");
  char spanish[cAddressLineParser::kTokenBytes] = "CLLE";
  EXPECT_TRUE(ExpandSpanishStreetType(spanish));
  EXPECT_STREQ(spanish, "CALLE");
}

TEST(AddressLineParserWords, GeneratedSuffixFileCoversStreetTypes) {
  // The package's list is the judge: each of its spellings is a suffix and standardises to the
  // standard abbreviation of its row. Three built-in rows spell a suffix otherwise than the
  // package (BRGS BURGS, HRBS HARBORS, MDW MEADOW); there the built-in row holds.
  std::ifstream source(VANTREL_SUFFIX_FILE);
  ASSERT_TRUE(source) << VANTREL_SUFFIX_FILE;
  std::stringstream text;
  text << source.rdbuf();
  SuffixFileParser file(text.str());
  ASSERT_TRUE(file.loaded);
  EXPECT_GT(file.parser.GetSuffixFileCount(), 100);
  // Node prints one "SPELLING STANDARD" pair per line, both trimmed and in capitals, so the loop
  // below can read them as two words.
  std::string command = std::string("node -e \"for (const e of require('") + VANTREL_STREET_TYPES_DIR +
                        "')) for (const a of e.abbrs) console.log(a.trim().toUpperCase() + ' ' + "
                        "e.standardAbbr.trim().toUpperCase())\"";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char spelling[64], standard[64];
  int checked = 0;
  // The width 63 leaves a byte for the terminator in each 64-byte buffer, and any result other
  // than two words ends the loop.
  while (fscanf(pipe, "%63s %63s", spelling, standard) == 2) {
    SCOPED_TRACE(spelling);
    EXPECT_TRUE(file.parser.IsStreetSuffix(spelling));
    // Spellings for which the built-in row wins over the package; all others must give the
    // package's own abbreviation.
    const std::map<std::string, std::string> builtInSpelling = {
        {"BURGS", "BRGS"}, {"HARBORS", "HRBS"}, {"MDW", "MDW"}, {"BGS", "BRGS"}, {"HBRS", "HRBS"}};
    auto own = builtInSpelling.find(spelling);
    EXPECT_EQ(standardized(file.parser, spelling), own != builtInSpelling.end() ? own->second : standard);
    ++checked;
  }
  pclose(pipe);
  // If node fails, the pipe delivers no pairs and the loop checks nothing, so the count is what
  // keeps the test from passing emptily.
  EXPECT_GT(checked, 400);
  // Without a file this spelling stays AVNUE, as SuffixRows checks, so the change to AVE comes
  // from the loaded rows.
  EXPECT_EQ(standardized(file.parser, "AVNUE"), "AVE");
}

TEST(AddressLineParserWords, SuffixFileLimits) {
  std::string rows = "; comment line\n[Section]\nNOTASUFFIX = ZZZ\n";
  // With 500 places, AV100000 to AV100499 are kept and AV100500 is the first one dropped. AV100499
  // only fits if the comment, the section line and the unknown suffix before it take no place.
  for (int i = 0; i < 600; ++i) rows += "AVENUE = AV" + std::to_string(100000 + i) + "\n";
  SuffixFileParser many(rows);
  ASSERT_TRUE(many.loaded);
  EXPECT_EQ(many.parser.GetSuffixFileCount(), 500);
  EXPECT_TRUE(many.parser.IsStreetSuffix("AV100499"));
  EXPECT_FALSE(many.parser.IsStreetSuffix("AV100500"));
  EXPECT_FALSE(many.parser.IsStreetSuffix("ZZZ"));

  // Rows too long for the 16-byte spellings, and lines over 254 characters, are skipped whole.
  std::string hostile = "AVENUE = " + std::string(300, 'X') + "\nAVENUE = ABCDEFGHIJKLMNOP\n" +
                        "STREET = " + std::string(20, 'Y') + "STRT\nSTREET = STRT2\n";
  SuffixFileParser skipped(hostile);
  ASSERT_TRUE(skipped.loaded);
  // Only STRT2 remains of the four rows.
  EXPECT_EQ(skipped.parser.GetSuffixFileCount(), 1);
  EXPECT_TRUE(skipped.parser.IsStreetSuffix("STRT2"));
  // ABCDEFGHIJKLMNOP has 16 characters and would need 17 bytes with its terminator. Asking for its
  // first 15 shows that it was not stored in a shortened form either.
  EXPECT_FALSE(skipped.parser.IsStreetSuffix("ABCDEFGHIJKLMNO"));
  EXPECT_FALSE(skipped.parser.IsStreetSuffix("XXXXXXXXXXXXXXX"));

  SuffixFileParser empty("; nothing here\n");
  // A file that yields no rows counts as not loaded.
  EXPECT_FALSE(empty.loaded);
  EXPECT_EQ(empty.parser.GetSuffixFileCount(), 0);
}

TEST(AddressLineParserWords, NoSuffixFileLeavesBuiltInRows) {
  // The folder exists but holds only a file of another name, so the suffix file cannot be found
  // there and the parse has to go on with the built-in rows.
  TempConfig config("", "other.txt");
  cAddressLineParser parser(true);
  parser.Initialize(config.folder());
  AddressWorkRecord record{};
  char line[] = "12 ELM AVENUE";
  parser.ParseAddressLine(line, record, "");
  EXPECT_EQ(parser.GetSuffixFileCount(), 0);
  EXPECT_TRUE(parser.IsStreetSuffix("AVENUE"));
}
