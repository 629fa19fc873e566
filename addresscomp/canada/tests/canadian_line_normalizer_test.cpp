// Cleaning and pre-normalisation of Canadian address lines.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CanadianLineNormalizer.h"
#include "CanadianParserTables.h"
#include "CanadianWordReader.h"

namespace {

// The tests run the normalizer on the shared street tables, with the cleaning step always before
// the rewriting step.
class CanadianLineRewrites : public ::testing::Test {
 protected:
  CanadianLineRewrites()
      : m_tables(*SharedCanadianStreetTables("")),
        m_dictionary(m_tables.dictionary),
        m_misspellings(m_tables.misspellings),
        m_endings(m_tables.ordinalEndings),
        m_numbers(m_tables.numberWords),
        m_ordinals(m_tables.ordinalWords),
        m_reader(&m_endings, &m_numbers, &m_ordinals),
        m_normalizer(&m_dictionary, &m_misspellings, &m_reader) {}

  // Both steps work in place on one buffer; the returned string is a copy, so it outlives the
  // local array.
  std::string Rewrite(const char* text, int pass, uint32_t* flags = nullptr, bool* result = nullptr) {
    // The input is cut to kLineSize - 1 characters, while the array is twice as long, which leaves
    // room to see a rewrite that runs past the limit.
    char line[2 * CanadianLineNormalizer::kLineSize];
    std::snprintf(line, CanadianLineNormalizer::kLineSize, "%s", text);
    CanadianLineNormalizer::CleanLine(line);
    uint32_t ignored = 0;
    bool done = m_normalizer.PreNormalize(line, pass, flags ? flags : &ignored);
    if (result) *result = done;
    return line;
  }

  const CanadianStreetTables& m_tables;
  // Members are built in declaration order. The reader is given pointers to three of these
  // dictionaries, and the normalizer pointers to two of them and to the reader, so keep this
  // order.
  cDictionary m_dictionary, m_misspellings, m_endings, m_numbers, m_ordinals;
  CanadianWordReader m_reader;
  CanadianLineNormalizer m_normalizer;
};

TEST_F(CanadianLineRewrites, RulesRewriteTheLine) {
  struct Case {
    const char* line;
    int pass;
    const char* expected;
    uint32_t flags;
  };
  // In 1231/2 just the last digit joins the fraction, giving 123 1/2. A # between two numbers
  // moves with the second one to the end, while a leading or trailing # is dropped. BOX 12 becomes
  // PO BOX 12 in pass 1, but BOX 12 STN A loses its BOX in pass 0. Joining 123 A sets 0x20000;
  // joining 12-A sets nothing.
  const Case cases[] = {
      {"123 MAIN ST.", 0, "123 MAIN ST", 0},
      {"1.5 MAIN ST", 0, "1.5 MAIN ST", 0},
      {"123 MAIN ST,APT 5", 0, "123 MAIN ST APT 5", 0},
      {"12 - 34 MAIN ST", 0, "12-34 MAIN ST", 0},
      {"APT-12", 0, "APT 12", 0},
      {"12-A MAIN ST", 0, "12A MAIN ST", 0},
      {"123 1 /2 MAIN ST", 0, "123 1/2 MAIN ST", 0},
      {"123 3 /4 MAIN ST", 0, "123 3/4 MAIN ST", 0},
      {"1231/2 MAIN ST", 0, "123 1/2 MAIN ST", 0},
      {"123\xBD MAIN ST", 0, "123 1/2 MAIN ST", 0},
      {"\xBE", 0, "3/4", 0},
      {"B/12", 0, "BOX 12", 0},
      {"B.12", 0, "BOX 12", 0},
      {"123 MAIN ST #12", 0, "123 MAIN ST # 12", 0},
      {"#12 MAIN ST", 0, "12 MAIN ST", 0},
      {"123 MAIN ST #", 0, "123 MAIN ST", 0},
      {"12 # 34 MAIN ST", 0, "12 MAIN ST # 34", 0},
      {"2NDAVE", 0, "2ND AVE", 0},
      {"APT12", 0, "APT 12", 0},
      {"123 A MAIN ST", 0, "123A MAIN ST", 0x20000},
      {"123 E MAIN ST", 0, "123 E MAIN ST", 0},  // a direction is no civic suffix
      {"BOX 12", 1, "PO BOX 12", 0},
      {"BOX 12 STN A", 0, "12 STN A", 0},
      {"LOT 12 MAIN ST", 0, "12 MAIN ST", 0},
      {"ST-JEROME", 0, "ST JEROME", 0},
      {"123 \x96 MAIN ST", 0, "123 MAIN ST", 0},
      {"CO:ACME 123 MAIN ST", 0, "CO: ACME 123 MAIN ST", 0},
      {"123  MAIN---ST", 0, "123 MAIN ST", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    uint32_t flags = 0;
    EXPECT_EQ(Rewrite(c.line, c.pass, &flags), c.expected);
    EXPECT_EQ(flags, c.flags);
  }
}

TEST_F(CanadianLineRewrites, MisspellingsAreCorrectedInTheLastPassesOnly) {
  struct Case {
    const char* line;
    int pass;
    const char* expected;
    bool corrected;
    uint32_t flags;
  };
  // A true result alone does not prove a correction: pass 0 returns true with the text and flags
  // untouched. Pass 3 already joins GEN DEL, but AVENEU has to wait for pass 4. Each kind of
  // correction has its own flag bit.
  const Case cases[] = {
      {"123 MAIN AVENEU", 0, "123 MAIN AVENEU", true, 0},
      {"123 MAIN AVENEU", 3, "123 MAIN AVENEU", false, 0},
      {"123 MAIN AVENEU", 4, "123 MAIN AVENUE", true, 0x200000},
      {"123 MAIN AVENUE", 4, "123 MAIN AVENUE", false, 0},
      // One word a line: the first correction from the end stops the walk.
      {"123 BOULEVRD AVENEU", 4, "123 BOULEVRD AVENUE", true, 0x200000},
      {"GENDEL", 3, "GENDEL", false, 0},
      {"GEN DEL", 3, "GENDEL", true, 0x4000000},
      {"RURAL ROUT 2", 4, "RURALROUTE 2", true, 0x2000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " pass " + std::to_string(c.pass));
    uint32_t flags = 0;
    bool result = false;
    EXPECT_EQ(Rewrite(c.line, c.pass, &flags, &result), c.expected);
    EXPECT_EQ(result, c.corrected);
    EXPECT_EQ(flags, c.flags);
  }
}

TEST_F(CanadianLineRewrites, LengtheningRewritesStayWithinTheLine) {
  std::string halves, boxes;
  // This fills 250 bytes with 125 pairs; written out as 1 1/2, each two-byte pair would need five.
  for (int i = 0; i < 125; ++i) halves += "1\xBD";
  // Each four-character B/1 group would need six as BOX 1, more with PO in front, so 248
  // characters would outgrow the limit too.
  for (int i = 0; i < 62; ++i) boxes += "B/1 ";
  for (const std::string& text : {halves, boxes, std::string(250, '#')}) {
    std::string line = Rewrite(text.c_str(), 1);
    EXPECT_LE(line.size(), 250u);
  }
}

}  // namespace
