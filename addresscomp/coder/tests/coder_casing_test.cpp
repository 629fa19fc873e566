// The coder's mixed casing of a record's output lines and its Reserved values, on the coder
// opened over the converted text fixture as the engine opens it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ConvertedFixture.h"
#include "DatFixture.h"
#include "cAddressCoder.h"

using coder_test::TempFolder;

// Checks two services of an opened coder: ApplyCasing, which rewrites the output lines of a record
// in place, and GetReservedValue, which reports on the last line parsed. Each test gets its own
// converted folder and coder, so the reserved value starts out empty and changes only with the
// parses made in that test.
class CoderCasing : public ::testing::Test {
 protected:
  void SetUp() override {
    coder_test::ConvertTextFixtureInto(folder.folder());
    std::string data = folder.folder() + "/";
    ASSERT_EQ(coder.Open(data.c_str(), data.c_str(), ""), 1) << coder.GetErrorDetail();
  }
  TempFolder folder;
  cAddressCoder coder;
};

TEST_F(CoderCasing, OutputLinesTakeMixedCase) {
  AddressFieldsRecord r = {};
  strcpy(r.Address, "150 N MAIN ST NE APT 5");
  strcpy(r.Address2, "PO BOX 12");
  strcpy(r.Suite, "APT 5");
  strcpy(r.City, "NEW YORK");
  strcpy(r.CityAbbreviation, "BKLYN");
  strcpy(r.Urbanization, "URB LAS GAVIOTAS");
  strcpy(r.State, "NY");
  strcpy(r.Company, "ACME WIDGETS");
  coder.ApplyCasing(r);
  // Directions stay in capitals: a plain first-letter rule would turn NE into Ne, and PO below
  // into Po.
  EXPECT_STREQ(r.Address, "150 N Main St NE Apt 5");
  EXPECT_STREQ(r.Address2, "PO Box 12");
  EXPECT_STREQ(r.Suite, "Apt 5");
  EXPECT_STREQ(r.City, "New York");
  EXPECT_STREQ(r.CityAbbreviation, "Bklyn");
  EXPECT_STREQ(r.Urbanization, "Urb las Gaviotas") << "joining words of the casing table in lower case";
  EXPECT_STREQ(r.State, "NY") << "not an output line";
  EXPECT_STREQ(r.Company, "ACME WIDGETS") << "not an output line";
}

TEST_F(CoderCasing, MilitaryCitiesKeepTheirCapitalsAndFullFieldsStayInside) {
  for (const char* city : {"APO", "DPO", "FPO"}) {
    AddressFieldsRecord r = {};
    strcpy(r.City, city);
    coder.ApplyCasing(r);
    EXPECT_STREQ(r.City, city);
  }
  AddressFieldsRecord r = {};
  // The fields are filled to the last byte, with no terminator. ApplyCasing must stop at the field
  // size and put a terminator in the last byte, which gives a length of size - 1.
  memset(r.Address, 'A', sizeof r.Address);
  memset(r.Suite, 'B', sizeof r.Suite);
  coder.ApplyCasing(r);
  EXPECT_EQ(strlen(r.Address), sizeof r.Address - 1);
  EXPECT_EQ(r.Address[0], 'A');
  EXPECT_EQ(r.Address[1], 'a');
  EXPECT_EQ(strlen(r.Suite), sizeof r.Suite - 1);
}

TEST_F(CoderCasing, ParsePatternIsTheLastParsesClassesAndRoles) {
  EXPECT_EQ(coder.GetReservedValue("ParsePattern"), "");
  AddressWorkRecord record = {};
  coder.ParseAddressLine("123 N MAIN ST APT 4", record);
  // One character per word on each side of the blank: the six words give six classes, then six
  // roles. MAIN, the third word, is '?' in the first group and 'N' in the second.
  EXPECT_EQ(coder.GetReservedValue("ParsePattern"), "1D?SG1 #ENSCC");
  EXPECT_EQ(coder.GetReservedValue("parsepattern"), "1D?SG1 #ENSCC");
  EXPECT_EQ(coder.GetReservedValue("PARSEPATTERN"), "1D?SG1 #ENSCC");
  EXPECT_EQ(coder.GetReservedValue("ParsePatterns"), "");
  EXPECT_EQ(coder.GetReservedValue(""), "");
  EXPECT_EQ(coder.GetReservedValue(nullptr), "");
  coder.ParseAddressLine("50 5TH AVE", record);
  std::string pattern = coder.GetReservedValue("ParsePattern");
  EXPECT_NE(pattern, "1D?SG1 #ENSCC");
  size_t blank = pattern.find(' ');
  ASSERT_NE(blank, std::string::npos);
  // With n classes the blank sits at index n and n roles follow, 2n + 1 characters in all; the
  // pattern above has 6 + 1 + 6 = 13.
  EXPECT_EQ(blank * 2 + 1, pattern.size()) << "one role per class: " << pattern;
}
