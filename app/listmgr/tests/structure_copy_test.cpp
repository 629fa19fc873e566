// The structure copier and the descriptors of a restructured table: an empty table with exactly
// the source's fields (names with an inner blank, memo, numeric decimals) read by dbfread, a
// target that cannot be written, and the sizes and names kept within the table format.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <string>

#include "FieldDef.h"
#include "FieldDescriptorRules.h"
#include "FieldTable.h"
#include "StructureTestSupport.h"
#include "dBMgrCopyStru.h"

using structuretest::ModifyTest;

namespace {

class StructureCopyTest : public ModifyTest {};

TEST_F(StructureCopyTest, CopiesTheFieldsIntoAnEmptyTableOfTheSameSubtype) {
  std::string source = folder.file("SOURCE.DBF");
  makeTable(source, {{"SIC DESC", 'C', 75, 0}, {"AMOUNT", 'N', 9, 2}, {"NOTES", 'M', 10, 0}, {"BORN", 'D', 8, 0}},
            {{"Retail", "12.50", "", "01/02/1990"}}, {}, 2);
  open(source);
  dBMgrCopyStru copier;
  copier.SetSourceFile(list.get());
  std::string target = folder.file("TARGET.DBF");
  copier.SetTargetPath(target.c_str());
  ASSERT_TRUE(copier.CopyStructure());
  const char script[] = R"(
import sys, dbfread
t = dbfread.DBF(sys.argv[1])
print(t.dbversion, len(list(t)), ';'.join('%s %s %d %d' % (f.name, f.type, f.length, f.decimal_count) for f in t.fields))
)";
  EXPECT_EQ(runPython(folder, script, "'" + target + "'"),
            "dBASE IV with memo 0 SIC DESC C 75 0;AMOUNT N 9 2;NOTES M 10 0;BORN D 8 0\n");

  // A folder in the way: the message, and false.
  mkdir(folder.file("BLOCKED.DBF").c_str(), 0755);
  copier.SetTargetPath(folder.file("BLOCKED.DBF").c_str());
  expectBox();
  EXPECT_FALSE(copier.CopyStructure());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "File could not be created");
  EXPECT_EQ(boxes[0].caption, "Error");
}

TEST(FieldDescriptorRules, SizesStayWithinTheSubtypeAndNamesAreCutAlike) {
  struct Case {
    int32_t subtype;
    const char* name;
    char type;
    int32_t length, decimals;
    const char* expectedName;
    int32_t expectedLength, expectedDecimals;
  } cases[] = {
      {1, "AMOUNT", 'N', 20, 3, "AMOUNT", 19, 3},
      {2, "AMOUNT", 'N', 20, 3, "AMOUNT", 20, 3},
      {1, "AMOUNT", 'N', 5, 4, "AMOUNT", 5, 3},   // two places for the sign and the point
      {1, "AMOUNT", 'N', 2, 1, "AMOUNT", 2, 1},   // too short to make room: left as it is
      {1, "RATE", 'F', 19, 18, "RATE", 19, 15},
      {1, "TEXT", 'C', 300, 2, "TEXT", 254, 0},
      {1, "WHEN", 'D', 10, 0, "WHEN", 8, 0},
      {1, "NOTE", 'M', 12, 0, "NOTE", 10, 0},
      {1, "  SIC DESC  ", 'C', 75, 0, "SIC DESC", 75, 0},
      {1, "ABCDEFGHIJKL", 'C', 5, 0, "ABCDEFGHIJ", 5, 0},
      {1, "ABCDEFGHI JK", 'C', 5, 0, "ABCDEFGHI", 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.type);
    FieldDef def = MakeEmptyFieldDef();
    std::strncpy(def.name, c.name, sizeof def.name - 1);
    def.type = c.type;
    def.length = c.length;
    def.decimals = c.decimals;
    FieldDescriptor descriptor = MakeClampedDescriptor(def, TableLimitsFor(c.subtype));
    EXPECT_STREQ(descriptor.name, c.expectedName);
    EXPECT_EQ(descriptor.length, c.expectedLength);
    EXPECT_EQ(descriptor.decimals, c.expectedDecimals);
    char cut[kFieldNameSize];
    CutFieldName(c.name, cut);
    EXPECT_STREQ(cut, c.expectedName) << "the editor cuts a typed name the same way";
  }
}

}  // namespace
