// The name component on the vkName.dat the build makes, used as a new user would: through the
// exported class, with the default options.
#include <gtest/gtest.h>

#include <string>

#include "vkName.h"

namespace {

class BuiltDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    name.SetPathToNameFiles(VANTREL_NAME_DATA);
    ASSERT_EQ(name.InitializeDataFiles(), vkName::NoError) << name.GetInitializeErrorString();
  }
  std::string genderOf(const char* first) {
    name.ClearProperties();
    name.SetFirstName(first);
    name.Genderize();
    return name.GetGender();
  }
  vkName name;
};

TEST_F(BuiltDatabase, GivenNamesHaveTheirGenders) {
  EXPECT_EQ(genderOf("MARY"), "F");
  EXPECT_EQ(genderOf("James"), "M");
  EXPECT_EQ(genderOf("JORDAN"), "N");
  name.SetGenderAggression(vkName::Aggressive);
  name.SetGenderPopulation(vkName::Male);
  EXPECT_EQ(genderOf("JORDAN"), "M");
  EXPECT_STRNE(name.GetDatabaseDate(), "");
  EXPECT_STREQ(name.GetBuildNumber(), "2149");
}

TEST_F(BuiltDatabase, WholeNamesParse) {
  struct Case {
    const char* full;
    const char *prefix, *first, *middle, *last, *suffix, *salutation;
  } cases[] = {
      {"SMITH, JOHN A", "", "John", "A", "Smith", "", "Mr. Smith"},
      {"DR JOHN A SMITH JR", "Dr.", "John", "A", "Smith", "Jr.", "Dr. Smith"},
      {"mary ellen o'brien", "", "Mary", "Ellen", "O'Brien", "", "Ms. O'Brien"},
      {"Robert Van Dyke", "", "Robert", "", "Van Dyke", "", "Mr. Van Dyke"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.full);
    name.SetFullName(c.full);
    name.Parse();
    EXPECT_STREQ(name.GetPrefix(), c.prefix);
    EXPECT_STREQ(name.GetFirstName(), c.first);
    EXPECT_STREQ(name.GetMiddleName(), c.middle);
    EXPECT_STREQ(name.GetLastName(), c.last);
    EXPECT_STREQ(name.GetSuffix(), c.suffix);
    EXPECT_STREQ(name.GetSalutation(), c.salutation);
    EXPECT_STREQ(name.GetStatusCode(), "V");
  }
  name.SetFullName("MR & MRS JOHN SMITH");
  name.Parse();
  EXPECT_STREQ(name.GetPrefix2(), "Mrs.");
  EXPECT_STREQ(name.GetFirstName2(), "John");
  EXPECT_STREQ(name.GetLastName2(), "Smith");
  EXPECT_STREQ(name.GetGender(), "M");
  EXPECT_STREQ(name.GetGender2(), "F");
  name.SetFullName("JOHN & MARY SMITH");
  name.Parse();
  EXPECT_STREQ(name.GetFirstName2(), "Mary");
  EXPECT_STREQ(name.GetLastName2(), "Smith");
  EXPECT_STREQ(name.GetGender2(), "F");
  EXPECT_STREQ(name.StandardizeCompany("FIRST NATIONAL BANK OF OMAHA INC"), "First National Bank of Omaha Inc.");
}

}  // namespace
