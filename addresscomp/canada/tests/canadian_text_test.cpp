// Case and accent mapping of Canadian texts, judged by Python's cp1252 codec and unicodedata.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "CanadianText.h"
#include "cCanadianStreetProcessor.h"

namespace {

// For every byte: the byte, UpperChar, LowerChar, and the byte after RemoveAccents, as hex.
std::string MappingTable() {
  // Writes one line of four hex numbers for each byte; 0xE9 should give "e9 c9 e9 65". The loop
  // starts at 1 because byte 0 would be an empty string.
  std::string table;
  for (int c = 1; c < 256; ++c) {
    // RemoveAccents works in place on a string, so each byte is wrapped in a string of length one.
    char text[2] = {char(c), 0};
    CanadianText::RemoveAccents(text);
    char row[32];
    // The casts keep high bytes positive; a signed char 0xE9 would otherwise print as ffffffe9.
    std::snprintf(row, sizeof row, "%02x %02x %02x %02x\n", c, CanadianText::UpperChar((unsigned char)c),
                  CanadianText::LowerChar((unsigned char)c), (unsigned char)text[0]);
    table += row;
  }
  return table;
}

// Works out the expected mappings without the C++ tables: it decodes each byte, changes its case
// as Unicode does, and removes accents by splitting a letter into its base and combining marks.
// Only ASCII and the listed letters are judged; other high bytes are skipped. Disagreeing bytes
// are printed, one per line.
const char kJudge[] = R"PY(
import sys, unicodedata
accented = "ÀÂÇÈÉÊËÎÏÔÙÛÜàâçèéêëîïôùûü"
bad = []
for line in open(sys.argv[1]):
    c, up, low, plain = (bytes([int(x, 16)]) for x in line.split())
    ch = c.decode("cp1252", errors="replace")
    if not (c[0] < 128 or ch in accented):
        continue
    want_up = ch.upper().encode("cp1252")
    want_low = ch.lower().encode("cp1252")
    want_plain = "".join(x for x in unicodedata.normalize("NFD", ch) if not unicodedata.combining(x)).encode("cp1252")
    if c[0] == 32:
        want_plain = b"\0"   # a lone blank is trimmed away
    if up != want_up or low != want_low or (plain != want_plain and not (c[0] == 32 and plain == b"\0")):
        bad.append("%s %s %s %s" % (c.hex(), up.hex(), low.hex(), plain.hex()))
print("\n".join(bad) if bad else "agree")
)PY";

TEST(CanadianText, CaseAndAccentsAgreeWithTheCodePage) {
  std::string dir = std::string(VANTREL_TEST_SANDBOX_DIR) + "/tmp/";
  std::FILE* table = std::fopen((dir + "mapping.txt").c_str(), "w");
  ASSERT_TRUE(table);
  std::fputs(MappingTable().c_str(), table);
  // Closing flushes the table, which the script reads in another process.
  std::fclose(table);
  std::FILE* script = std::fopen((dir + "judge.py").c_str(), "w");
  ASSERT_TRUE(script);
  std::fputs(kJudge, script);
  std::fclose(script);
  std::string command = "/usr/bin/python3 " + dir + "judge.py " + dir + "mapping.txt";
  std::FILE* judge = popen(command.c_str(), "r");
  ASSERT_TRUE(judge) << "needs /usr/bin/python3";
  std::string verdict;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, judge)) verdict += buffer;
  // The script exits with 0 even when it finds differences, so the status catches only a judge
  // that failed to run. Differences show up in the text compared next.
  ASSERT_EQ(pclose(judge), 0) << verdict;
  EXPECT_EQ(verdict, "agree\n");
}

TEST(CanadianText, FoldingAndPlaceholders) {
  struct Case {
    const char *text, *folded;
  };
  // The literals are split after \xE9 because a hex escape takes every hex digit that follows, and
  // the a of "al" or the b of "bec" would join it. FoldAccents also capitalises, but it keeps
  // outer blanks and leaves the dashes 0x96 and 0x97 alone.
  const Case cases[] = {{"Montr\xE9"
                         "al",
                         "MONTREAL"},
                        {"\xCEle-\xE0-la-Crosse", "ILE-A-LA-CROSSE"},
                        {"\x96 \x97", "\x96 \x97"},
                        {"  Qu\xE9"
                         "bec ",
                         "  QUEBEC "}};
  for (const Case& c : cases) {
    char text[64];
    std::snprintf(text, sizeof text, "%s", c.text);
    cCanadianStreetProcessor::FoldAccents(text);
    EXPECT_STREQ(text, c.folded) << c.text;
  }
  char placeholders[32];
  std::snprintf(placeholders, sizeof placeholders, "%s", CanadianText::kAccentPlaceholders);
  cCanadianStreetProcessor::RestoreAccentPlaceholders(placeholders);
  // The two constants correspond by position: the placeholder at each index becomes the accented
  // capital at the same index. They must therefore keep equal length and order.
  EXPECT_STREQ(placeholders, CanadianText::kAccentedCapitals);
  char name[] = "MONTR}AL";
  cCanadianStreetProcessor::RestoreAccentPlaceholders(name);
  EXPECT_STREQ(name,
               "MONTR\xC9"
               "AL");
  char accented[] =
      "  \xC9"
      "cole ";
  // RemoveAccents trims the outer blanks and keeps the case, unlike FoldAccents. On its own result
  // it finds neither accents nor blanks to remove and returns false.
  EXPECT_TRUE(cCanadianStreetProcessor::RemoveAccents(accented));
  EXPECT_STREQ(accented, "Ecole");
  EXPECT_FALSE(cCanadianStreetProcessor::RemoveAccents(accented));
}

}  // namespace
