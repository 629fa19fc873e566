// The SuiteLink reader over vkSteLink.dat written by WriteSuiteLinkFile: firms matched by their
// key, the add-on and primary number where a record names them, only for high-rise and street
// addresses; and the files it refuses.
#include "SteLink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AddonFileWriter.h"
#include "BigEndian.h"
#include "DatFixture.h"

using coder_test::TempFolder;

namespace {
// Supplies three firms that the tests write to a file, open with SteLink and look up again. The
// rows differ in what they pin down: Acme names a primary number but no add-on (0), Beta an add-on
// but no primary number, and Gamma a primary number with a letter.
std::vector<SuiteLinkRow> SampleRows() {
  return {{10001, 0, "200", "Acme Widgets, Inc.", "STE", "1200"},
          {10001, 1010, "", "BETA CORP", "FL", "3"},
          {11201, 0, "12A", "Gamma & Sons", "RM", "7"}};
}
}  // namespace

TEST(SuiteLink, FindSuite) {
  TempFolder folder;
  folder.Write("vkSteLink.dat", WriteSuiteLinkFile(SampleRows()));
  SteLink suites;
  ASSERT_EQ(suites.Open((folder.folder() + "/").c_str()), 1) << suites.GetOpenError();
  struct Case {
    const char* firm;
    int32_t zip;
    int addon;
    const char* primary;
    char type;
    const char* code;
    const char* designator;
    const char* number;
  };
  // Code A is a match, 00 a search without one, and an empty code means that type P was not
  // searched. Add-on 1234 still finds Acme, whose row holds 0, but 1011 misses Beta, whose row
  // holds 1010.
  const Case cases[] = {
      {"ACME WIDGETS INC", 10001, 1234, "200", 'S', "A", "STE", "1200"},
      {"acme widgets, inc", 10001, 0, "200", 'H', "A", "STE", "1200"},
      {"ACME WIDGETS INC", 10001, 0, "202", 'S', "00", "", ""},
      {"ACME WIDGETS INC", 10001, 0, "200", 'P', "", "", ""},
      {"ACME WIDGETS INC", 10002, 0, "200", 'S', "00", "", ""},
      {"Beta Corp.", 10001, 1010, "5", 'H', "A", "FL", "3"},
      {"Beta Corp.", 10001, 1011, "5", 'H', "00", "", ""},
      {"GAMMA SONS", 11201, 0, "12a", 'S', "A", "RM", "7"},
      {"", 11201, 0, "12A", 'S', "00", "", ""},
      {"ACME", 10001, 0, "200", 'S', "00", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.firm) + " " + std::to_string(c.zip) + " " + c.type);
    // One reader serves all the rows, so a miss after a hit also shows that the earlier suite has
    // been cleared.
    suites.FindSuite(c.firm, c.zip, c.addon, c.primary, "", "", c.type);
    EXPECT_STREQ(suites.GetReturnCode(), c.code);
    EXPECT_STREQ(suites.GetSuiteDesignator(), c.designator);
    EXPECT_STREQ(suites.GetSuiteNumber(), c.number);
  }
  // A key stops at 40 characters however long the firm name is.
  EXPECT_EQ(FirmKey(std::string(500, 'A').c_str()).size(), 40u);
}

TEST(SuiteLink, RefusedFiles) {
  std::vector<unsigned char> good = WriteSuiteLinkFile(SampleRows());
  for (size_t cut : {size_t(0), size_t(15), good.size() - 1}) {
    SCOPED_TRACE(cut);
    TempFolder folder;
    folder.Write("vkSteLink.dat", std::vector<unsigned char>(good.begin(), good.begin() + long(cut)));
    SteLink suites;
    EXPECT_EQ(suites.Open((folder.folder() + "/").c_str()), 0);
    // This firm, ZIP and add-on match in the whole file, so 00 shows that a refused file leaves
    // nothing to search.
    suites.FindSuite("BETA CORP", 10001, 1010, "", "", "", 'H');
    EXPECT_STREQ(suites.GetReturnCode(), "00");
  }
  std::vector<unsigned char> overflowing = good;
  // The file keeps its length and only the value at byte 8 changes, so the refusal has to come
  // from checking that value.
  coderdata::WriteU32(overflowing.data() + 8, 0x40000000u);
  TempFolder folder;
  folder.Write("vkSteLink.dat", overflowing);
  SteLink suites;
  EXPECT_EQ(suites.Open((folder.folder() + "/").c_str()), 0);
}
