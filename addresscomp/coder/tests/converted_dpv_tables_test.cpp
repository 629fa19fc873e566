// The delivery-point tables a user converts from dpv.txt with locivex_convert (the text
// fixture), opened by the checker as the engine opens them: each line's key is found in its
// table, a unit's line also confirms its building, and the version text is dph.hsa's.
#include <gtest/gtest.h>

#include <string>

#include "ConvertedFixture.h"
#include "DatFixture.h"
#include "cDpvLookup.h"

using coder_test::TempFolder;

TEST(ConvertedDpvTables, EveryLineIsFoundInItsTable) {
  TempFolder folder;
  coder_test::ConvertTextFixtureInto(folder.folder());
  cDpvLookup dpv;
  ASSERT_TRUE(dpv.Open((folder.folder() + "/").c_str())) << dpv.GetVersionText();
  EXPECT_STREQ(dpv.GetVersionText(), "DPV 2026-11 FIXTURE");
  struct Case {
    int32_t zip;
    int addon;
    const char* primary;
    const char* unit;
    const char* footnotes;
    bool cmra, falsePositive, as17, as16;
  };
  const Case cases[] = {
      {10001, 1001, "150", "", "BBR1", true, false, true, false},
      {10001, 1002, "151", "", "BB", false, false, false, true},
      {10001, 1010, "200", "5", "BB", false, false, false, false},
      {10001, 1010, "200", "6", "BB", false, false, false, false},
      {10001, 1010, "200", "9", "CC", false, true, false, false},
      {10001, 1002, "153", "", "M3", false, true, false, false},
      {11201, 4001, "12B", "", "BB", false, false, false, false},
      {10001, 1001, "152", "", "M3", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.zip) + "-" + std::to_string(c.addon) + " " + c.primary + " " + c.unit);
    dpv.ResetFootnotes();
    dpv.Evaluate(c.zip, c.addon, c.primary, c.unit[0] ? "APT" : "", c.unit, "", "", c.unit[0] ? 'H' : 'S', ' ', ' ');
    EXPECT_EQ(dpv.GetFootnotes(), c.footnotes);
    EXPECT_EQ(dpv.IsCmra(), c.cmra);
    EXPECT_EQ(dpv.IsFalsePositive(), c.falsePositive);
    EXPECT_EQ(dpv.IsInAs17Table(), c.as17);
    EXPECT_EQ(dpv.IsInAs16Table(), c.as16);
  }
}
