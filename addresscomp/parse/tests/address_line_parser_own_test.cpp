// The address-line parser's own road (patterns and token parser), called directly where the
// street processor would take the line first.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cAddressLineParser.h"

namespace {

// Runs fixed lines through the parser's own road and compares the resulting parts, address type
// and rule with expected values. parseOwn does one parse and gathers the record's fields together
// with the parser's state; expectCases repeats that over a table. Tests of alternative passes keep
// the record between calls, since each pass works on what the parse before it left. The token and
// period tests go one level lower and call Reset and Tokenize themselves.
struct Parsed {
  std::string range, pre, name, suffix, post, unitName, unitNumber, garbage, pmbName, pmbNumber;
  int type;
  int military;
};

// With out given, the record goes both ways: its fields are there before the parse, and the result
// is copied back for a later NextPatternPass.
Parsed parseOwn(cAddressLineParser& parser, const char* line, const char* state = "",
                AddressWorkRecord* out = nullptr) {
  AddressWorkRecord record{};
  if (out) record = *out;
  // The parser takes a writable line, so the literal is copied first; text past 511 characters
  // would be cut.
  char buffer[512];
  snprintf(buffer, sizeof buffer, "%s", line);
  parser.ParseOwnLine(buffer, record, state);
  if (out) *out = record;
  // The strings are copied out of the local record, while the type is read from the parser and
  // belongs to the line just parsed.
  return {record.AddressRange, record.PreDirection, record.StreetName, record.Suffix,
          record.PostDirection, record.SuiteName, record.SuiteRange, record.Garbage,
          record.PrivateMailboxName, record.PrivateMailboxNumber, parser.GetAddressType(), record.MilitaryFlag};
}

struct Case {
  const char* line;
  const char* state;
  int type;
  const char* name;
  const char* range;
};

void expectCases(const Case* begin, const Case* end) {
  // One parser serves the whole table, so anything left over from one line would show up as a
  // failure in a later one.
  cAddressLineParser parser(false);
  for (const Case* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->line);
    Parsed p = parseOwn(parser, c->line, c->state);
    EXPECT_EQ(p.type, c->type);
    EXPECT_EQ(p.name, c->name);
    EXPECT_EQ(p.range, c->range);
  }
}

}  // namespace

TEST(AddressLineParserOwn, BoxForms) {
  // Whatever the wording, the name becomes PO BOX and the box number goes to the range: "FIRM
  // CALLER 5" gives "PO BOX" and "5".
  const Case cases[] = {
      {"PO BOX 5", "", 1, "PO BOX", "5"},       {"P.O. BOX 77", "", 1, "PO BOX", "77"},
      {"CALLER 123", "", 1, "PO BOX", "123"},   {"DRAWER 9", "", 1, "PO BOX", "9"},
      {"FIRM CALLER 5", "", 1, "PO BOX", "5"},  {"LOCK BOX 7", "", 1, "PO BOX", "7"},
      {"PO DRAWER 9", "", 1, "PO BOX", "9"},    {"BOX 12", "", 1, "PO BOX", "12"},
      {"BX 12", "", 1, "PO BOX", "12"},         {"APARTADO 44", "PR", 1, "PO BOX", "44"},
  };
  expectCases(std::begin(cases), std::end(cases));
  cAddressLineParser parser(false);
  // The letters P, S and O at the start must not be enough for a box.
  EXPECT_NE(parseOwn(parser, "PSO 5").type, 1);
}

TEST(AddressLineParserOwn, RouteForms) {
  // The name holds the route in its standard form and the range the box number, empty without one.
  // "RR 002" loses its zeros and becomes "RR 2"; star routes become HC and share its type 5.
  const Case cases[] = {
      {"RR 2 BOX 15", "", 2, "RR 2", "15"},      {"RR 002", "", 2, "RR 2", ""},
      {"RURAL ROUTE 4 BOX 9", "", 2, "RR 4", "9"}, {"RFD 3", "", 2, "RR 3", ""},
      {"STAR ROUTE 3", "", 5, "HC 3", ""},       {"RUTA ESTRELLA 3", "", 5, "HC 3", ""},
      {"HC 68 BOX 4", "", 5, "HC 68", "4"},      {"ROUTE 66", "", 4, "ROUTE 66", ""},
  };
  expectCases(std::begin(cases), std::end(cases));
  cAddressLineParser parser(false);
  // Both lines come close to a rural route in their opening words but name a road, so type 2 would
  // be wrong.
  EXPECT_NE(parseOwn(parser, "RURAL ROAD 5").type, 2);
  EXPECT_NE(parseOwn(parser, "RADIO RD 5").type, 2);
}

TEST(AddressLineParserOwn, GeneralDeliveryAndGrid) {
  // In a grid line the first number is the range and the second the name: "123 N 456 W" gives
  // "123" and "456", with or without blanks before the letters.
  const Case cases[] = {
      {"GEN DEL", "", 6, "GENERAL DELIVERY", ""}, {"GD", "", 6, "GENERAL DELIVERY", ""},
      {"GENERAL DELIVERY", "", 6, "GENERAL DELIVERY", ""},
      {"123 N 456 W", "", 3, "456", "123"},       {"123N 456W", "", 3, "456", "123"},
  };
  expectCases(std::begin(cases), std::end(cases));
  cAddressLineParser parser(false);
  // A number in front keeps the line from being general delivery.
  EXPECT_NE(parseOwn(parser, "12 GENERAL DELIVERY").type, 6);
  Parsed grid = parseOwn(parser, "123 N 456 W");
  EXPECT_EQ(grid.pre, "N");
  EXPECT_EQ(grid.post, "W");
  // The grid form must cover the entire line; one extra word rules it out.
  EXPECT_NE(parseOwn(parser, "123 N 456 W APT").type, 3);
}

TEST(AddressLineParserOwn, MilitaryForms) {
  // The unit and its number form the name and the box goes to the range, in whichever order the
  // line has them.
  const Case cases[] = {
      {"PSC 1234 BOX 567", "AE", 7, "PSC 1234", "567"}, {"BOX 567 PSC 1234", "AE", 7, "PSC 1234", "567"},
      {"CMR 402", "AP", 7, "CMR 402", ""},             {"USS NIMITZ", "AE", 7, "USS NIMITZ", ""},
      {"UNIT 2050 BOX 4190", "AA", 7, "UNIT 2050", "4190"},
  };
  expectCases(std::begin(cases), std::end(cases));
  cAddressLineParser parser(false);
  EXPECT_EQ(parseOwn(parser, "PSC 1234 BOX 567", "AE").military, 1);
  EXPECT_NE(parseOwn(parser, "PSC 1234 BOX 567", "ae").type, 7);  // the state comparison is exact
}

TEST(AddressLineParserOwn, StreetLines) {
  struct StreetCase {
    const char* line;
    const char* state;
    const char* range;
    const char* pre;
    const char* name;
    const char* suffix;
    const char* post;
    const char* unitName;
    const char* unitNumber;
  };
  // Some rows pin a correction: "21TH" becomes "21ST", and "101/2" splits into "10 1/2". In the PR
  // row the street type comes first and the house number last, yet they land in suffix and range.
  // A line with no known part is all name.
  const StreetCase cases[] = {
      {"123 MAIN ST APT 4", "", "123", "", "MAIN", "ST", "", "APT", "4"},
      {"123 N 4TH ST", "", "123", "N", "4TH", "ST", "", "", ""},
      {"123 MAIN ST #5", "", "123", "", "MAIN", "ST", "", "#", "5"},
      {"12 ELM AVENUE", "", "12", "", "ELM", "AVE", "", "", ""},
      {"12 21TH ST", "", "12", "", "21ST", "ST", "", "", ""},
      {"101/2 MAIN", "", "10 1/2", "", "MAIN", "", "", "", ""},
      {"123 N.E. MAIN ST", "", "123", "NE", "MAIN", "ST", "", "", ""},
      {"FOO BAR BAZ", "", "", "", "FOO BAR BAZ", "", "", "", ""},
      {"CALLE LUNA 5", "PR", "5", "", "LUNA", "CLLE", "", "", ""},
  };
  cAddressLineParser parser(false);
  for (const StreetCase& c : cases) {
    SCOPED_TRACE(c.line);
    Parsed p = parseOwn(parser, c.line, c.state);
    EXPECT_EQ(p.range, c.range);
    EXPECT_EQ(p.pre, c.pre);
    EXPECT_EQ(p.name, c.name);
    EXPECT_EQ(p.suffix, c.suffix);
    EXPECT_EQ(p.post, c.post);
    EXPECT_EQ(p.unitName, c.unitName);
    EXPECT_EQ(p.unitNumber, c.unitNumber);
    // Every row is a plain street line, so the type is the same throughout.
    EXPECT_EQ(p.type, 0);
  }
}

TEST(AddressLineParserOwn, Tokens) {
  cAddressLineParser parser(false);
  AddressWorkRecord record{};
  struct TokenCase {
    const char* line;
    const char* tokens;  // texts joined with '|'
  };
  const TokenCase cases[] = {
      {"123 MAIN ST #5", "123|MAIN|ST|#|5"}, {"APT#5", "APT|#|5"},     {"21TH 12ND 3TH", "21ST|12TH|3TH"},
      {"101/2 MAIN", "10|1/2|MAIN"},          {"#A", "#|A"},            {"APT5", "APT|5"},
      {"BOXWOOD", "BOXWOOD"},                 {"", ""},
  };
  for (const TokenCase& c : cases) {
    SCOPED_TRACE(c.line);
    char line[64];
    snprintf(line, sizeof line, "%s", c.line);
    // Reset takes the line and must run before Tokenize, which splits it into the parser's token
    // list.
    parser.Reset(line, record);
    parser.Tokenize();
    std::string joined;
    // The bar goes before each token but the first, so an empty line gives an empty string.
    for (int i = 0; i < parser.GetTokenCount(); ++i) joined += (i ? "|" : "") + std::string(parser.GetTokenText(i));
    EXPECT_EQ(joined, c.tokens);
  }
  char boxwood[] = "BOXWOOD";
  parser.Reset(boxwood, record);
  parser.Tokenize();
  // The single token must not be classed by its first three letters.
  EXPECT_NE(parser.GetTokenClass(0), 6);
}

TEST(AddressLineParserOwn, PeriodCleanUp) {
  cAddressLineParser parser(false);
  AddressWorkRecord record{};
  struct PeriodCase {
    const char* line;
    const char* cleaned;
  };
  // A period between letters vanishes and one before a blank turns into a blank, hence the two
  // blanks in "NE  MAIN". The periods in "1.5" and after a leading "C" stay.
  const PeriodCase cases[] = {
      {"N.E. MAIN", "NE  MAIN"}, {"C. LUNA", "C. LUNA"}, {"H C. 5", "H C  5"}, {"1.5 MAIN", "1.5 MAIN"},
      {"ST. JAMES", "ST  JAMES"},
  };
  for (const PeriodCase& c : cases) {
    SCOPED_TRACE(c.line);
    char line[64];
    snprintf(line, sizeof line, "%s", c.line);
    parser.Reset(line, record);
    // Reset edits the caller's buffer in place, so the result is read from line itself.
    EXPECT_STREQ(line, c.cleaned);
  }
  char calle[] = "C. LUNA 5";
  parser.Reset(calle, record);
  // The period that Reset kept after the C lets Tokenize read it as a street type in Spanish mode.
  parser.SetSpanishMode(true);
  parser.Tokenize();
  EXPECT_EQ(parser.GetTokenClass(0), 8);  // the Spanish street type CLLE
  EXPECT_STREQ(parser.GetTokenText(0), "CLLE");
}

TEST(AddressLineParserOwn, AlternativePasses) {
  cAddressLineParser parser(false);
  AddressWorkRecord record{};
  parseOwn(parser, "12-A MAIN ST", "", &record);
  // The assertion stops the test here, as the record would otherwise still hold the first parse.
  ASSERT_TRUE(parser.NextPatternPass(record));
  EXPECT_STREQ(record.AddressRange, "12");
  EXPECT_STREQ(record.SuiteRange, "A");
  // A fresh record keeps the unit "A" of the previous line out of this parse.
  record = AddressWorkRecord{};
  parseOwn(parser, "12-34 MAIN ST", "", &record);
  ASSERT_TRUE(parser.NextPatternPass(record));
  EXPECT_STREQ(record.AddressRange, "1234");
  EXPECT_FALSE(parser.NextPatternPass(record));
  // A line without a house number but with a unit number: the second pass finds it.
  record = AddressWorkRecord{};
  parseOwn(parser, "MAIN ST APT 5", "", &record);
  ASSERT_TRUE(parser.NextPatternPass(record));
  EXPECT_STREQ(record.AddressRange, "5");
  EXPECT_FALSE(parser.NextPatternPass(record));
  // Asking again after the last pass must still give false.
  EXPECT_FALSE(parser.NextPatternPass(record));
}

TEST(AddressLineParserOwn, ParseRule80) {
  cAddressLineParser parser(false);
  // A suffix before one last letter, met before any street word: AVENUE B.
  Parsed avenue = parseOwn(parser, "123 AVE B");
  EXPECT_EQ(parser.GetParseRule(), 80);
  EXPECT_EQ(avenue.range, "123");
  // The same parser is used again, so this also shows that rule 80 does not stick to the next
  // line.
  parseOwn(parser, "12 MAIN ST");
  EXPECT_EQ(parser.GetParseRule(), 1);
  // A highway word before a single letter does not set rule 80.
  parseOwn(parser, "12 HWY B");
  EXPECT_EQ(parser.GetParseRule(), 1);
}

TEST(AddressLineParserOwn, GivenUrbanizationSurvives) {
  cAddressLineParser parser(false);
  AddressWorkRecord record{};
  snprintf(record.Urbanization, sizeof record.Urbanization, "URB LAS GLADIOLAS");
  // The record must be passed in, because without it parseOwn starts from an empty one and the
  // given urbanization would not reach the parser.
  parseOwn(parser, "123 CALLE LUNA", "PR", &record);
  EXPECT_STREQ(record.Urbanization, "URB LAS GLADIOLAS");
}
