// Damaged and crafted workbooks are refused, never crashed on: broken packages, malformed sheet
// XML, shared-string indexes out of range, cells past the sheet limits, a sheet that inflates
// past the size it states, a sheet name holding "]", a corrupt .xls; and a path holding ';',
// '=' and quotes opens as the file it names.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdoExcelObj.h"
#include "AdoTestSupport.h"

namespace {

std::string damaged(const std::string& name) {
  static bool made = [] {
    adotest::workbook("lists.xlsx");
    std::string command = std::string(adotest::kPython) + " '" VANTREL_TEST_DATA "/make_damaged_workbooks.py' '" +
                          adotest::sandbox() + "'";
    EXPECT_EQ(system(command.c_str()), 0) << command;
    return true;
  }();
  (void)made;
  return adotest::sandbox() + "/" + name;
}

TEST(AdoExcelRefusal, DamagedWorkbooksAreRefused) {
  adotest::pointOdbcAtSandbox();
  struct Case {
    const char* file;
    bool opens;  // the package opens; its first sheet then does not
  };
  const Case cases[] = {
      {"truncated.xlsx", false},        {"garbage.xlsx", false},
      {"truncated.xls", false},         {"garbage.xls", false},
      {"malformed.xlsx", true},         {"shared_range.xlsx", true},
      {"column_limit.xlsx", true},      {"row_limit.xlsx", true},
      {"inflates_past_its_size.xlsx", true}, {"states_too_much.xlsx", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    AdoExcelObj list;
    bool opened = list.Open(damaged(c.file).c_str());
    EXPECT_EQ(opened, c.opens) << list.GetErrorText();
    if (!opened) continue;
    EXPECT_FALSE(list.OpenTable("Customers$"));
    EXPECT_TRUE(list.HasError());
    EXPECT_STRNE(list.GetErrorText(), "not implemented yet");
    EXPECT_TRUE(list.OpenTable("Orders$")) << "the other sheets still open";
  }
}

TEST(AdoExcelRefusal, ASheetNameHoldingABracketIsNotListed) {
  adotest::pointOdbcAtSandbox();
  AdoExcelObj list;
  ASSERT_TRUE(list.Open(damaged("bracket.xlsx").c_str()));
  std::vector<std::string> tables;
  for (std::string name = list.GetTableName(true); !name.empty(); name = list.GetTableName(false)) tables.push_back(name);
  EXPECT_EQ(tables, (std::vector<std::string>{"Customers$", "'Header Only$'"}));
  EXPECT_FALSE(list.OpenTable("Ord]ers$"));
  EXPECT_FALSE(list.OpenTable("'Ord]ers$'"));
}

TEST(AdoExcelRefusal, APathWithSemicolonsEqualsAndQuotesNamesItsFile) {
  adotest::pointOdbcAtSandbox();
  AdoExcelObj list;
  ASSERT_TRUE(list.Open(damaged("a;b'c\"d=e.xlsx").c_str())) << list.GetErrorText();
  ASSERT_TRUE(list.OpenTable("Customers$"));
  list.BuildFieldMap();
  char name[256];
  ASSERT_TRUE(list.GetField(0, name));
  EXPECT_STREQ(name, "Anna Berg");
}

}  // namespace
