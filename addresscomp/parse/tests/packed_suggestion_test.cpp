// Detail records waiting for scoring: the packed text's marks, its bounds and the round trip.
#include "PackedSuggestion.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "SuggestionOrder.h"
#include "UnitRanges.h"

namespace {

SuggestionRecord Record() {
  SuggestionRecord r;
  std::memset(&r, 0, sizeof r);
  std::strcpy(r.preDirection, "N");
  std::strcpy(r.streetName, "MAIN");
  std::strcpy(r.suffix, "ST");
  std::strcpy(r.primaryLow, "200");
  std::strcpy(r.primaryHigh, "200");
  std::strcpy(r.primaryOddEven, "E");
  std::strcpy(r.zip, "62701");
  std::strcpy(r.plus4Low, "1010");
  std::strcpy(r.plus4High, "1010");
  std::strcpy(r.unitLow, "1");
  std::strcpy(r.unitHigh, "20");
  std::strcpy(r.unitDesignator, "APT");
  std::strcpy(r.unitOddEven, "B");
  return r;
}

std::string Shown(const char* text) {
  std::string out;
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; ++c)
    out += *c == kPackedFieldMark ? std::string("|") : *c == kPackedRepeatMark ? std::string("=") : std::string(1, char(*c));
  return out;
}

}  // namespace

TEST(PackedSuggestion, MarksBlankFieldsRepeatsAndTheEnd) {
  SuggestionRecord r = Record();
  PlaceCandidate place{};
  r.place = &place;
  PackedSuggestion packed = PackSuggestion(r);
  // Order: pre, name, suffix, post, low, house, high, parity, ZIP, add-on low, high, firm, unit
  // low, unit, unit high, designator, unit parity; a repeat of the field just before is one mark
  // (the high end 200 follows the blank house number, so it is written out).
  EXPECT_EQ(Shown(packed.text.get()), "N|MAIN|ST||200||200|E|62701|1010|=||1||20|APT|B");
  EXPECT_EQ(packed.place, &place);
  SuggestionRecord back;
  UnpackSuggestion(packed, back);
  EXPECT_EQ(packed.text, nullptr) << "the text is freed once unpacked";
  EXPECT_EQ(std::memcmp(&back, &r, sizeof r), 0);
  EXPECT_EQ(back.place, &place);
}

TEST(PackedSuggestion, RoundTripsOfAwkwardRecords) {
  struct Case {
    const char* name;
    void (*change)(SuggestionRecord&);
  };
  const Case cases[] = {
      {"single-character repeats are written out", [](SuggestionRecord& r) {
         std::memset(r.unitDesignator, 0, sizeof r.unitDesignator);
         std::strcpy(r.unitDesignator, "B");
       }},
      {"a blank field", [](SuggestionRecord& r) { std::strcpy(r.suffix, "   "); }},
      {"fields at their widths", [](SuggestionRecord& r) {
         std::memset(r.streetName, 'Q', sizeof r.streetName - 1);
         std::memset(r.firmName, 'F', sizeof r.firmName - 1);
       }},
      {"everything empty", [](SuggestionRecord& r) { std::memset(&r, 0, sizeof r); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SuggestionRecord r = Record();
    c.change(r);
    PackedSuggestion packed = PackSuggestion(r);
    ASSERT_LE(std::strlen(packed.text.get()), size_t(kPackedTextLimit));
    SuggestionRecord back;
    UnpackSuggestion(packed, back);
    if (std::strcmp(c.name, "a blank field") == 0) {
      EXPECT_STREQ(back.suffix, "");  // a blank field is written as nothing
      std::memset(r.suffix, 0, sizeof r.suffix);
    }
    EXPECT_EQ(std::memcmp(&back, &r, sizeof r), 0);
  }
}

// A text not made by PackSuggestion: a field past its array shows as "...", a repeat mark copies
// the field before (cut to its own array), fields after the text's end stay empty.
TEST(PackedSuggestion, UnpackingAnOverLongFieldShowsDots) {
  PackedSuggestion packed;
  std::string text = "N\xA6" + std::string(60, 'X') + "\xA6\xAB\xA6";
  packed.text.reset(new char[text.size() + 1]);
  std::memcpy(packed.text.get(), text.c_str(), text.size() + 1);
  SuggestionRecord back;
  UnpackSuggestion(packed, back);
  EXPECT_STREQ(back.preDirection, "N");
  EXPECT_STREQ(back.streetName, "...");
  EXPECT_STREQ(back.suffix, "...");
  EXPECT_STREQ(back.zip, "");
}

TEST(UnitRanges, RangesExpandRunByRun) {
  struct Case {
    const char* low;
    const char* high;
    const char* oddEven;
    bool expanded;
    const char* units;
  };
  const Case cases[] = {
      {"1A", "3A", "B", true, "1A 2A 3A"},
      {"A1", "B2", "B", true, "A1 A2 B1 B2"},
      {"1", "10", "O", true, "1 3 5 7 9"},
      {"2", "7", "E", true, "2 4 6"},
      {"08", "11", "B", true, "08 09 10 11"},
      {"1-A", "2-B", "", true, "1-A 1-B 2-A 2-B"},
      {"AB", "AC", "B", false, ""},
      {"A", "c", "B", false, ""},
      {"3", "1", "B", false, ""},
      {"1A", "A1", "B", false, ""},
      {"1", "5000", "B", false, ""},
      {"1\xC9", "2\xC9", "B", false, ""},
      {"PH", "PH", "B", true, "PH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.low) + " to " + c.high);
    std::vector<std::string> units;
    EXPECT_EQ(ExpandUnitRange(units, c.low, c.high, c.oddEven), c.expanded);
    std::string joined;
    for (const std::string& u : units) joined += (joined.empty() ? "" : " ") + u;
    EXPECT_EQ(joined, c.units);
  }
}

TEST(UnitRanges, TheClockEndsAnExpansion) {
  std::vector<std::string> units;
  int asked = 0;
  EXPECT_FALSE(ExpandUnitRange(units, "1", "20", "B", [&] { return ++asked > 3; }));
  EXPECT_EQ(units.size(), 3u);
}

TEST(SuggestionOrder, HigherScoresFirstThenLowerNumbersByValue) {
  SuggestionRecord a = Record(), b = Record();
  a.score = 12;
  b.score = 11;
  EXPECT_TRUE(CompareSuggestions(a, b));
  EXPECT_FALSE(CompareSuggestions(b, a));
  b.score = 12;
  std::strcpy(a.houseNumber, "9");
  std::strcpy(b.houseNumber, "10");
  EXPECT_TRUE(CompareSuggestions(a, b));
  std::strcpy(b.houseNumber, "");  // the range's low end, 200, stands for a blank number
  EXPECT_TRUE(CompareSuggestions(a, b));
  std::strcpy(a.houseNumber, "200");
  std::strcpy(a.unitNumber, "2");
  std::strcpy(b.unitNumber, "12");
  EXPECT_TRUE(CompareSuggestions(a, b));
  EXPECT_FALSE(CompareSuggestions(b, a));
  std::strcpy(b.unitNumber, "2");
  EXPECT_FALSE(CompareSuggestions(a, b));
  std::strcpy(a.houseNumber, "");
  std::strcpy(b.houseNumber, "");
  std::strcpy(b.unitNumber, "5");
  EXPECT_TRUE(IsSameAddressWithUnit(a, b, "5"));
  EXPECT_FALSE(IsSameAddressWithUnit(a, b, "6"));
  std::strcpy(b.suffix, "AVE");
  EXPECT_FALSE(IsSameAddressWithUnit(a, b, "5"));
}
