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
  void parse(const char* full) {
    name.SetFullName(full);
    name.Parse();
  }
  vkName name;
};

TEST_F(BuiltDatabase, Smoke) {
  for (const char* full : {"JOHN SMITH", "SMITH, JOHN A", "DR JOHN A SMITH JR", "JOHN & MARY SMITH", "MR & MRS JOHN SMITH",
                           "MARY JONES", "JORDAN LEE", "JOHN OBRIEN", "JOHN O BRIEN", "SMITH JOHN", "Mr. John McDonald III"}) {
    parse(full);
    printf("%-25s [%s|%s|%s|%s|%s] [%s|%s|%s|%s|%s] g=%s/%s sal='%s' st=%s err=%s res=%s pat=%s split=%s bm=%s prof=%s\n", full,
           name.GetPrefix(), name.GetFirstName(), name.GetMiddleName(), name.GetLastName(), name.GetSuffix(),
           name.GetPrefix2(), name.GetFirstName2(), name.GetMiddleName2(), name.GetLastName2(), name.GetSuffix2(),
           name.GetGender(), name.GetGender2(), name.GetSalutation(), name.GetStatusCode(), name.GetErrorCode(),
           name.GetResults(), name.GetDebugInfo("QuillonPattern"), name.GetDebugInfo("QuillonSplitType"),
           name.GetDebugInfo("QuillonBitmap"), name.GetDebugInfo("QuillonNameProfile"));
  }
  printf("company: %s\n", name.StandardizeCompany("THE FIRST NATIONAL BANK OF AMERICA INC"));
  printf("company: %s\n", name.StandardizeCompany("ACME WIDGETS AND SONS 21ST CENTURY CORPORATION"));
}

}  // namespace
