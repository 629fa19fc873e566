// Splitting Canadian last lines, and deciding what is Canadian.
#include <gtest/gtest.h>

#include <string>

#include "cCanadianLastLine.h"

namespace {

// googletest builds a fresh fixture for each test, so parser state never crosses tests. Within a
// test, the table rows share one object.
class CanadianLastLines : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no row is judged on a parser
  // whose Initialize failed.
  void SetUp() override { ASSERT_EQ(m_lastLine.Initialize(""), 1); }
  cCanadianLastLine m_lastLine;
};

TEST_F(CanadianLastLines, LinesSplitIntoTheirParts) {
  struct Case {
    const char* line;
    bool strict;
    const char *municipality, *province, *postalCode, *country;
    bool result, canadian;
  };
  // Without strict, CA at the end is read as the country and Parse returns false; with strict the
  // same line gives province CA and true. TORONTO alone gains ON, but with M5V3L9 behind it the
  // province stays empty. The accented names are split into several literals because a hex escape
  // would swallow the hex digit A that follows it.
  const Case cases[] = {
      {"OTTAWA ON K1A 0B1", false, "OTTAWA", "ON", "K1A0B1", "", true, true},
      {"OTTAWA, ONTARIO K1A0B1 CANADA", false, "OTTAWA", "ON", "K1A0B1", "CANADA", true, true},
      {"ST JOHNS NEWFOUNDLAND AND LABRADOR A1C5M2", false, "ST JOHNS", "NL", "A1C5M2", "", true, true},
      {"ST JOHNS TERRE-NEUVE ET LABRADOR", false, "ST JOHNS", "NL", "", "", true, true},
      {"HULL K1A OB1", false, "HULL", "", "K1A0B1", "", true, true},
      {"TORONTO", false, "TORONTO", "ON", "", "", true, true},
      {"TORONTO M5V3L9", false, "TORONTO", "", "M5V3L9", "", true, true},
      {"NEW YORK NY 10001", false, "NEW YORK", "NY", "10001", "", true, false},
      {"MONTR\xC9"
       "AL QU\xC9"
       "BEC H2X 1Y4",
       false,
       "MONTR\xC9"
       "AL",
       "QC", "H2X1Y4", "", true, true},
      {"VICTORIA B.C. V8W 1A1", false, "VICTORIA", "BC", "V8W1A1", "", true, true},
      {"SOMEWHERE CA", false, "SOMEWHERE", "", "", "CA", false, false},
      {"SOMEWHERE CA", true, "SOMEWHERE", "CA", "", "", true, false},
      // Strict: the two-letter irregular row QB is no province, but QB is in the code list.
      {"QUEBEC QB", true, "QUEBEC", "QB", "", "", true, false},
      {"QUEBEC QC", true, "QUEBEC", "QC", "", "", true, true},
      {"", false, "", "", "", "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + (c.strict ? " strict" : ""));
    // The getters and LooksCanadian below report on this call, so it must come first. The last
    // row, an empty line after QUEBEC QC, shows that old parts are dropped.
    EXPECT_EQ(m_lastLine.Parse(c.line, c.strict ? 1 : 0), c.result);
    EXPECT_STREQ(m_lastLine.GetMunicipality(), c.municipality);
    EXPECT_STREQ(m_lastLine.GetProvince(), c.province);
    EXPECT_STREQ(m_lastLine.GetPostalCode(), c.postalCode);
    EXPECT_STREQ(m_lastLine.GetCountry(), c.country);
    EXPECT_EQ(m_lastLine.LooksCanadian(), c.canadian);
  }
}

// LooksCanadian works on fields set by hand, without Parse. A ZIP code outweighs the province: ON
// alone is Canadian, ON with 12345 is not.
TEST_F(CanadianLastLines, ProvinceAndPostalCodeDecide) {
  struct Case {
    const char *province, *postalCode;
    bool canadian;
  };
  const Case cases[] = {
      {"", "K1A0B1", true},   {"", "K1A 0B1", true},      {"", "KIA OBI", true},       {"", "12345", false},
      {"ON", "12345", false}, {"ON", "123456789", false}, {"ON", "12345-6789", false}, {"ON", "", true},
      {"QUEBEC", "", true},   {"QB", "", false},          {"NF", "", false},           {"NFLD", "", false},
      {"NY", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.province) + " / " + c.postalCode);
    m_lastLine.Clear();
    m_lastLine.SetProvince(c.province);
    m_lastLine.SetPostalCode(c.postalCode);
    EXPECT_EQ(m_lastLine.LooksCanadian(), c.canadian);
  }
}

TEST_F(CanadianLastLines, PostalCodeShapes) {
  // An O passes for zero in K1AOB1, yet KIAOBI is refused, although KIA OBI counts as Canadian in
  // the test above.
  const std::pair<const char*, bool> codes[] = {{"K1A0B1", true}, {"K1A-0B1", true}, {"KIAOBI", false},
                                                {"K1AOB1", true}, {"K1A0B", false},  {"K1A00B1", false}};
  for (const auto& code : codes) EXPECT_EQ(cCanadianLastLine::IsPostalCode(code.first), code.second) << code.first;
  EXPECT_TRUE(cCanadianLastLine::IsSplitPostalCode("K1A", "OB1"));
  EXPECT_FALSE(cCanadianLastLine::IsSplitPostalCode("K1A", "0B"));
  // Just the digit places, second, fourth and sixth, are changed, so the leading O stays a letter.
  char fixed[] = "OIAOBI";
  cCanadianLastLine::FixPostalCodeDigits(fixed);
  EXPECT_STREQ(fixed, "O1A0B1");
  char code[3];
  EXPECT_TRUE(cCanadianLastLine::IsStateCode("N Y", code));
  EXPECT_STREQ(code, "NY");
  EXPECT_FALSE(cCanadianLastLine::IsStateCode("ZZ", code));
}

}  // namespace
