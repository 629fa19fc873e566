// The suffix abbreviation by national suffix code and the blank-text test.
#include "SuggestionTables.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "SuffixRows.h"

// The text starts as KEPT, so a failed lookup shows that it leaves its output alone. Code 0
// differs from that: it is found, and overwrites the text with an empty abbreviation. The last
// code found here is 207; 208 and 255 are refused.
TEST(SuggestionTables, SuffixAbbreviationByCode) {
  struct Case {
    int code;
    bool found;
    const char* abbreviation;
  };
  const Case cases[] = {
      {0, true, ""}, {1, true, "ALY"}, {5, true, "AVE"}, {171, true, "ST"}, {207, true, "CMNS"},
      {208, false, "KEPT"}, {255, false, "KEPT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    proclib::cString text("KEPT");
    EXPECT_EQ(GetSuffixAbbreviation(text, static_cast<unsigned char>(c.code)), c.found);
    EXPECT_STREQ(text, c.abbreviation);
  }
}

TEST(SuggestionTables, EveryRowCodeGivesItsAbbreviation) {
  for (const SuffixRow& row : kSuffixRows) {
    SCOPED_TRACE(row.code);
    proclib::cString text;
    ASSERT_TRUE(GetSuffixAbbreviation(text, static_cast<unsigned char>(row.code)));
    EXPECT_STREQ(text, row.abbreviation);
  }
}

// The first calls of several threads race for the build; every one must see the whole table.
TEST(SuggestionTables, FirstCallsFromSeveralThreadsAgree) {
  std::vector<std::thread> threads;
  // The vector has its full size before a thread starts, and each thread writes only its own
  // element, so no lock is needed. The joins must come before the strings are read.
  std::vector<std::string> seen(8);
  for (size_t n = 0; n < seen.size(); ++n)
    threads.emplace_back([&seen, n] {
      proclib::cString text;
      GetSuffixAbbreviation(text, 207);
      seen[n] = static_cast<const char*>(text);
    });
  for (std::thread& t : threads) t.join();
  for (const std::string& s : seen) EXPECT_EQ(s, "CMNS");
}

TEST(SuggestionTables, BlankText) {
  struct Case {
    const char* text;
    bool blank;
  };
  // Bytes above 0x7F count as text, even 0xA0, which is the no-break space in Latin-1. The digit
  // zero is text too.
  const Case cases[] = {
      {"", true}, {" ", true}, {" \t\r\n\v\f", true}, {"  A ", false}, {"\xa0", false}, {" \xe9", false},
      {"0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsBlankText(c.text), c.blank);
  }
}
