// The update field writer's phone splitter and its reads of returned fields.
#include <string>

#include "KeyTestSupport.h"
#include "UpdateFieldWriter.h"

TEST(PhoneSplitter, SplitsAreaCodePrefixLineAndExtension) {
  struct Case {
    const char* text;
    bool ok;
    const char* area;
    const char* prefix;
    const char* line;
    const char* extension;
  } cases[] = {
      {"(555) 867-5309", true, "555", "867", "5309", ""},
      {"1-800-555-0199", true, "800", "555", "0199", ""},
      {"555.867.5309 x12", true, "555", "867", "5309", "x12"},
      {"5558675309123", true, "555", "867", "5309", "123"},
      {"867-5309", true, "", "867", "5309", ""},
      {"86753099", true, "", "867", "5309", "9"},
      {"867 53", false, "", "", "", ""},
      {"0 800 555 01", false, "", "", "", ""},  // a leading digit needs 11
      {"", false, "", "", "", ""},
      {"phone", false, "", "", "", ""},
  };
  UpdateFieldWriter writer(nullptr, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    PhoneParts parts = {};
    strcpy(parts.text, c.text);
    ASSERT_EQ(writer.SplitPhone(parts), c.ok);
    if (!c.ok) continue;
    EXPECT_STREQ(parts.areaCode, c.area);
    EXPECT_STREQ(parts.prefix, c.prefix);
    EXPECT_STREQ(parts.lineNumber, c.line);
    EXPECT_STREQ(parts.extension, c.extension);
  }
}

TEST(UpdateFieldReads, FindColumnsByServiceFieldNameAndTrimValues) {
  keytest::ownRegistry();
  std::string folder = keytest::newFolder("writer");
  keytest::ListTable update(folder + "/UD.DBF", {{"ZIP", 10}, {"PHERR", 2}, {"OTHER", 5}},
                            {{"  02134 ", "", "x"}});
  UpdateFieldWriter writer(nullptr, &update.list);
  ASSERT_TRUE(update.list.ReadRecord(0));
  char value[260];
  EXPECT_EQ(writer.ColumnOf(7), 0);
  EXPECT_EQ(writer.ColumnOf(45), 1);
  EXPECT_EQ(writer.ColumnOf(4), -1);
  ASSERT_TRUE(writer.ReadField(7, value));
  EXPECT_STREQ(value, "02134");
  ASSERT_TRUE(writer.ReadField(45, value)) << "an empty PHERR counts as a blank";
  EXPECT_STREQ(value, " ");
  EXPECT_FALSE(writer.ReadField(3, value));
  EXPECT_STREQ(value, "");
}
