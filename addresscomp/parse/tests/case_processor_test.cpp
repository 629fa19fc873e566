// cCaseProcessor: the casing table's forms over the mixed-case rules, rows from the
// configuration file, and the caller's buffer size.
#include "cCaseProcessor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "TestConfig.h"

using parse_test::TempConfig;

namespace {

std::string cased(cCaseProcessor& processor, const char* text, bool* replaced = nullptr) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, "%s", text);
  bool result = processor.CaseText(buffer, sizeof buffer);
  if (replaced) *replaced = result;
  return buffer;
}

TEST(CaseProcessor, BuiltInForms) {
  cCaseProcessor processor("");
  struct Case {
    const char* text;
    const char* cased;
    bool replaced;
  };
  const Case cases[] = {
      {"123 MAIN ST AND 5TH AVE", "123 Main St and 5th Ave", true},
      {"12 macdonald rd ne", "12 MacDonald Rd NE", true},
      {"PO BOX 12", "PO Box 12", true},
      {"LOUIS XIV BLVD", "Louis XIV Blvd", true},
      {"SPRINGFIELD", "Springfield", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    bool replaced = false;
    EXPECT_EQ(cased(processor, c.text, &replaced), c.cased);
    EXPECT_EQ(replaced, c.replaced);
  }
}

TEST(CaseProcessor, RowsFromTheConfigurationFile) {
  TempConfig config("[Casing]\nTHE,\n-AND\nOHARE,O'Hare\n");
  cCaseProcessor processor(config.folder());
  bool replaced = false;
  EXPECT_EQ(cased(processor, "1 THE MALL", &replaced), "1 Mall");
  EXPECT_TRUE(replaced);
  // Without its row AND is left as the mixed-case rules write it.
  cCaseProcessor plain("");
  char mixed[64] = "MAIN AND ELM";
  plain.MixedCase(mixed, 0);
  EXPECT_EQ(cased(processor, "MAIN AND ELM", &replaced), mixed);
  EXPECT_FALSE(replaced);
  EXPECT_EQ(cased(processor, "OHARE ST"), "O'Hare St");
}

TEST(CaseProcessor, ACasedFormLongerThanItsWordStaysInTheCallersBuffer) {
  TempConfig config("[Casing]\nX,Xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n");
  cCaseProcessor processor(config.folder());
  char buffer[16] = "X X X";
  char guard[8] = "GUARD";
  processor.CaseText(buffer, sizeof buffer);
  EXPECT_LT(std::strlen(buffer), sizeof buffer);
  EXPECT_STREQ(guard, "GUARD");
  char small[12] = "MAIN ST NE";
  processor.CaseText(small, sizeof small);
  EXPECT_STREQ(small, "Main St NE");
  char tiny[8] = "OAK ELM";
  processor.CaseText(tiny, 4);  // a text is read only as far as the buffer's size
  EXPECT_STREQ(tiny, "Oak");
}

}  // namespace
