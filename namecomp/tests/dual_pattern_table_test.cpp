// The dual-name pattern table: configuration rows before database rows, order masks, the
// 10-position patterns and the marks of unknown words.
#include <gtest/gtest.h>

#include "NameDataFixture.h"
#include "cDualPatternTable.h"
#include "cException.h"

using namespace namecomp;

namespace {

TEST(DualPatternTable, FirstMatchingRowAnswers) {
  NameDataFixture data;
  data.tables["DualPattern"].rows = {{"F&F?", "", "2", "1"},         {"F&F?", "", "5", "2"},
                                     {"F&F?", "   =", "9", "1"},     {"PPPPPPPPPPPP", "", "11", "1"},
                                     {"F?&F?", " =", "13", "1"}};
  data.config = "[DualPattern]\nF&F?,,1,3\n";  // class, marks, order mask, split code
  std::string folder = data.write();
  cDualPatternTable table((folder + "/vkName.dat").c_str(), (folder + "/vkName.cfg").c_str(), "DualPattern");
  EXPECT_EQ(table.GetCount(), 6);
  int code = 0, mask = 0;
  const int one[] = {1, 1, 1, 1, 1};
  ASSERT_TRUE(table.Find("F&F?", one, 1, &code, &mask));
  EXPECT_EQ(code, 9);  // the full marks "   =" match first
  const int two[] = {1, 1, 1, 2};
  ASSERT_TRUE(table.Find("F&F?", two, 1, &code, &mask));
  EXPECT_EQ(code, 3);  // marks blanked: the configuration row comes before the database rows
  EXPECT_EQ(table.GetMatchIndex(), 0);
  ASSERT_TRUE(table.Find("F&F?", two, 2, &code, &mask));
  EXPECT_EQ(code, 5);  // order mask 2 never matches rows of mask 1
  EXPECT_EQ(mask, 2);
  EXPECT_FALSE(table.Find("F&F?", two, 4, &code, &mask));
  EXPECT_EQ(table.GetMatchIndex(), 0);
  const int many[20] = {1};
  ASSERT_TRUE(table.Find("PPPPPPPPPPPPPPPP", many, 1, &code, &mask));  // first 10 positions only
  EXPECT_EQ(code, 11);
  const int marked[] = {1, 1, 1, 1, 1};
  // Marks " =  =": the whole fails, so does blanking the first; blanking the second gives " =".
  ASSERT_TRUE(table.Find("F?&F?", marked, 1, &code, &mask));
  EXPECT_EQ(code, 13);
}

TEST(DualPatternTable, MissingDatabaseOrTableFails) {
  NameDataFixture data;
  data.tables.erase("DualPattern");
  std::string folder = data.write();
  for (const std::string& database : {folder + "/vkName.dat", folder + "/none.dat"}) {
    try {
      cDualPatternTable table(database.c_str(), (folder + "/vkName.cfg").c_str(), "DualPattern");
      ADD_FAILURE() << database;
    } catch (const cException& e) {
      EXPECT_EQ(e.GetCode(), database.find("none") == std::string::npos ? 33 : 18);
    }
  }
}

}  // namespace
