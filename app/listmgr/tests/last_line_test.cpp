// The last-line splitter and the case-blind sort of the string array.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CSortStringArray.h"
#include "LastLineSplitter.h"

namespace {

// Tables of inputs with their expected results drive two helpers that share nothing: the splitter
// of a city, state and ZIP line, and the string array's sort. The splitter writes into buffers of
// kOutputSize that the caller owns, so the tests look at what is cut to fit as well as at what is
// recognized.
TEST(LastLineSplitter, SplitsCityStateZipAndAddOn) {
  struct Case {
    const char* line;
    bool result;
    const char *city, *state, *zip, *plus4;
  } cases[] = {
      {"BOSTON MA 02101-1234", true, "BOSTON", "MA", "02101", "1234"},
      {"BOSTON MA 021011234", true, "BOSTON", "MA", "02101", "1234"},
      {"NEW  YORK, NY 10001", true, "NEW YORK", "NY", "10001", ""},
      {"NEW YORK, N.Y. 10001", true, "NEW YORK", "NY", "10001", ""},
      {"BOSTON", true, "BOSTON", "", "", ""},
      {"02101", true, "", "", "02101", ""},
      {"02101-1234", true, "", "", "02101", "1234"},  // a lone ZIP+4 is split too
      {"MA 02101", true, "", "MA", "02101", ""},      // state and ZIP, no city: both
      {"MA", true, "", "MA", "", ""},
      {"BOSTON MASS 02101", true, "BOSTON MASS", "", "02101", ""},
      {"SALEM OR 973", true, "SALEM", "OR", "973", ""},  // too short for a ZIP: as it stands
      {"SALEM OR 97301-12", true, "SALEM", "OR", "97301", ""},
      {"   ", false, "", "", "", ""},
      {"", false, "", "", "", ""},
      {"LLANFAIRPWLLGWYNGYLLGOGERYCHWYRNDROBWLLLLANTYSILIOGOGOGOCH XX 12345", true,
       "LLANFAIRPWLLGWYNGYLLGOGERYCHWYRNDROBWLL", "XX", "12345", ""},  // the city cut at 39
  };
  // One splitter serves all the cases, so anything it kept from one line would show up in the
  // next.
  LastLineSplitter splitter;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The areas start zeroed in every pass, so an expected "" holds whether an absent part is
    // written as empty or not written.
    char city[LastLineSplitter::kOutputSize] = {}, state[LastLineSplitter::kOutputSize] = {},
         zip[LastLineSplitter::kOutputSize] = {}, plus4[LastLineSplitter::kOutputSize] = {};
    EXPECT_EQ(splitter.SplitWithPlus4(c.line, city, state, zip, plus4), c.result);
    EXPECT_STREQ(city, c.city);
    EXPECT_STREQ(state, c.state);
    EXPECT_STREQ(zip, c.zip);
    EXPECT_STREQ(plus4, c.plus4);
  }
}

// The first line has 150 letters, so its city is cut to 39 while the state and ZIP behind it are
// still found. Of the 60 digits the first five make the ZIP; in the second line the next four make
// the add-on.
TEST(LastLineSplitter, LongLinesAndWordsStayInTheirAreas) {
  LastLineSplitter splitter;
  // Words beyond 199 characters are not read; a 60-digit word is cut to its area.
  std::string line = std::string(150, 'A') + " MA " + std::string(60, '1');
  char city[LastLineSplitter::kOutputSize] = {}, state[LastLineSplitter::kOutputSize] = {},
       zip[LastLineSplitter::kOutputSize] = {};
  ASSERT_TRUE(splitter.Split(line.c_str(), city, state, zip));
  EXPECT_EQ(std::string(city), std::string(39, 'A'));
  EXPECT_STREQ(state, "MA");
  EXPECT_STREQ(zip, "11111");
  std::string longZip = std::string(10, 'B') + " " + std::string(60, '9');
  char plus4[LastLineSplitter::kOutputSize] = {};
  // The ZIP area still holds "11111" from the first split; clearing it makes sure "99999" comes
  // from the second.
  std::fill(std::begin(zip), std::end(zip), 0);
  ASSERT_TRUE(splitter.SplitWithPlus4(longZip.c_str(), city, state, zip, plus4));
  EXPECT_STREQ(zip, "99999");
  EXPECT_STREQ(plus4, "9999");
  char untouched[LastLineSplitter::kOutputSize] = "keep";
  // Four digits are too few for a ZIP. The same buffer is passed for both outputs, so a write to
  // either of them would spoil "keep".
  EXPECT_FALSE(splitter.SplitZip("1234", untouched, untouched));
  EXPECT_STREQ(untouched, "keep");
}

// In the second case "b" was added before "B" and "a" before "A". They compare equal without case,
// so the result a, A, b, B shows that equal entries keep the order in which they were added.
TEST(CSortStringArray, SortsIgnoringCaseAndKeepsEqualsInOrder) {
  struct Case {
    std::vector<const char*> entries, sorted;
  } cases[] = {
      {{"beta", "Alpha", "alpha2"}, {"Alpha", "alpha2", "beta"}},
      {{"b", "B", "a", "A"}, {"a", "A", "b", "B"}},
      {{"only"}, {"only"}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    CSortStringArray array;
    for (const char* entry : c.entries) array.Add(entry);
    array.Sort();
    std::vector<std::string> got;
    for (int i = 0; i < int(array.GetSize()); ++i) got.push_back((LPCSTR)array.GetAt(i));
    // Both sides are compared as std::string, because comparing const char* entries would compare
    // addresses.
    EXPECT_EQ(got, std::vector<std::string>(c.sorted.begin(), c.sorted.end()));
  }
}

}  // namespace
