// The address-line parser as the coder calls it: the street processor first, the output lines,
// pre-parsed mode, and lines built to overrun every field.
#include "cAddressLineParser.h"
#include "FieldText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// N is deduced from the array itself, so a pointer does not compile here. Text longer than the
// field is cut to N - 1 characters and still terminated.
template <size_t N>
void Set(char (&field)[N], const char* text) {
  snprintf(field, N, "%s", text);
}

// The line is copied into a writable buffer because ParseAddressLine takes no constant text, and
// the record starts zeroed, so whatever it holds afterwards came from this parse. The caller keeps
// the parser, since the address type and the street-processor flag are read from it and not from
// the returned record.
AddressWorkRecord parse(cAddressLineParser& parser, const char* line, const char* state = "") {
  AddressWorkRecord record{};
  char buffer[512];
  snprintf(buffer, sizeof buffer, "%s", line);
  parser.ParseAddressLine(buffer, record, state);
  return record;
}

}  // namespace

TEST(AddressLineParser, StreetProcessorFirst) {
  cAddressLineParser parser(false);
  AddressWorkRecord record = parse(parser, "123 N MAIN ST APT 4");
  EXPECT_TRUE(parser.IsParsedByStreetProcessor());
  EXPECT_STREQ(record.AddressRange, "123");
  EXPECT_STREQ(record.PreDirection, "N");
  EXPECT_STREQ(record.StreetName, "MAIN");
  EXPECT_STREQ(record.Suffix, "ST");
  EXPECT_STREQ(record.SuiteName, "APT");
  EXPECT_STREQ(record.SuiteRange, "4");
  EXPECT_EQ(parser.GetAddressType(), 0);
  // The own passes after a street-processor parse work on cleared slots and find nothing.
  EXPECT_FALSE(parser.NextPatternPass(record));

  // The same parser takes the next line, so GetAddressType must describe the latest parse and not
  // the street before it. A box number lands in AddressRange, just as a house number does.
  AddressWorkRecord box = parse(parser, "PO BOX 123");
  EXPECT_EQ(parser.GetAddressType(), 1);
  EXPECT_STREQ(box.AddressRange, "123");
  // Two numbers compete here: 567 after BOX becomes the range, not the 1234 after PSC.
  AddressWorkRecord military = parse(parser, "PSC 1234 BOX 567", "AE");
  EXPECT_EQ(parser.GetAddressType(), 7);
  EXPECT_EQ(int(military.MilitaryFlag), 1);
  EXPECT_STREQ(military.AddressRange, "567");
}

// An urbanization that the caller fills in before the parse must survive both the parse and the
// whole walk through its alternatives. It is checked once with a Puerto Rico line and once with a
// line the street processor takes.
TEST(AddressLineParser, AlternativesEndAndKeepAGivenUrbanization) {
  cAddressLineParser parser(false);
  AddressWorkRecord record{};
  Set(record.Urbanization, "URB LAS FLORES");
  char line[] = "123 CALLE 5";
  parser.ParseAddressLine(line, record, "PR");
  // The counter caps the walk at 200, so an enumeration that never ends shows as a failed check
  // instead of a hanging test.
  int alternatives = 0;
  while (parser.ParseNextAlternative(record) && alternatives < 200) ++alternatives;
  EXPECT_LT(alternatives, 200);
  EXPECT_STREQ(record.Urbanization, "URB LAS FLORES");

  AddressWorkRecord street{};
  Set(street.Urbanization, "URB LAS FLORES");
  char plain[] = "123 N MAIN ST";
  parser.ParseAddressLine(plain, street, "NY");
  EXPECT_TRUE(parser.IsParsedByStreetProcessor());
  EXPECT_STREQ(street.Urbanization, "URB LAS FLORES");
  // The body is empty because only the record's state after the last alternative matters; the loop
  // ends when ParseNextAlternative returns false.
  while (parser.ParseNextAlternative(street)) {
  }
  EXPECT_STREQ(street.Urbanization, "URB LAS FLORES");
}

// In pre-parsed mode the record is the input: the line handed to ParseAddressLine must not replace
// its fields, and there are neither alternatives nor further pattern passes to ask for.
TEST(AddressLineParser, PreParsedModeOnlyFormatsBoxLines) {
  cAddressLineParser parser(false);
  parser.SetPreParsed(true);
  AddressWorkRecord record{};
  Set(record.StreetName, "MAIN");
  // The blank inside the range is there on purpose: the box formatter closes it up, so "1 2" is
  // printed as "12".
  Set(record.AddressRange, "1 2");
  char line[] = "99 OTHER RD";
  parser.ParseAddressLine(line, record, "");
  EXPECT_STREQ(record.StreetName, "MAIN");
  EXPECT_FALSE(parser.ParseNextAlternative(record));
  EXPECT_FALSE(parser.NextPatternPass(record));
  // Both buffers start empty so that the check after FormatLineByType also holds when the call
  // writes nothing at all.
  char out[80] = "", unit[40] = "";
  parser.FormatLineByType(out, sizeof out, unit, sizeof unit, record);
  EXPECT_STREQ(out, "");
  // The street form has to come before the PO Box form, because the latter overwrites StreetName
  // in the record and MAIN would be gone.
  parser.FormatBoxLine(out, sizeof out, unit, sizeof unit, record, cAddressLineParser::kFormStreet);
  EXPECT_STREQ(out, "12 Main");
  Set(record.AddressRange, "7");
  parser.FormatBoxLine(out, sizeof out, unit, sizeof unit, record, cAddressLineParser::kFormPoBox);
  EXPECT_STREQ(out, "PO Box 7");
  // Formatting is not read-only: the record's street name now carries the words that were printed.
  EXPECT_STREQ(record.StreetName, "PO Box");
}

// Each row is parsed first, because that leaves the address type in the parser, and then formatted
// from a record whose fields the row may override.
TEST(AddressLineParser, DeliveryLines) {
  struct Case {
    int type;  // the address type a parse of the line leaves
    const char* line;
    // A null pointer keeps what the parse found, while an empty string is a real value that clears
    // the field. "RR 5" uses the latter, so its delivery line has no Box part.
    const char* range;
    const char* street;
    // The two apartment rows differ in this number alone: with 1234 the unit is left off the
    // delivery line, with 0 it is printed as "Apt 4".
    int plus4;
    const char* delivery;
  };
  cAddressLineParser parser(false);
  const Case cases[] = {
      {1, "PO BOX 123", "123", "PO BOX", 0, "PO Box 123"},
      {2, "RR 5 BOX 12", "12", "RR 5", 0, "RR 5 Box 12"},
      {2, "RR 5", "", "RR 5", 0, "RR 5"},
      {0, "123 MAIN ST APT 4", nullptr, nullptr, 1234, "123 Main St"},
      {0, "123 MAIN ST APT 4", nullptr, nullptr, 0, "123 Main St Apt 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    AddressWorkRecord record{};
    char line[64];
    snprintf(line, sizeof line, "%s", c.line);
    parser.ParseOwnLine(line, record, "");
    // A wrong type ends the test here, since the lines below would then be formatted under another
    // address type and their failures would mislead.
    ASSERT_EQ(parser.GetAddressType(), c.type);
    if (c.range) Set(record.AddressRange, c.range);
    if (c.street) Set(record.StreetName, c.street);
    record.Plus4Number = int16_t(c.plus4);
    char out[80];
    parser.FormatDeliveryLine(out, sizeof out, record);
    EXPECT_STREQ(out, c.delivery);
  }
}

TEST(AddressLineParser, StandardLines) {
  cAddressLineParser parser(false);
  char out[80], unit[40];
  AddressWorkRecord record{};
  // A fraction keeps its blank, so "12 1/2" stays as it is, whereas the letter in "12 A" further
  // down is joined to the number as "12A".
  Set(record.AddressRange, "12 1/2");
  Set(record.StreetName, "MAIN");
  Set(record.Suffix, "ST");
  // The output buffer is also an input: FormatStandardLine may look at the line it holds on entry,
  // as the VIA cases in SpanishStreetTypes show, so it must contain a terminated string.
  Set(out, "12 1/2 MAIN ST");
  parser.FormatStandardLine(out, sizeof out, unit, sizeof unit, record, cAddressLineParser::kFormStreet, "");
  EXPECT_STREQ(out, "12 1/2 Main St");
  Set(record.AddressRange, "12 A");
  // The name is set again so that this case does not depend on what the previous call left in the
  // record.
  Set(record.StreetName, "MAIN");
  parser.FormatStandardLine(out, sizeof out, unit, sizeof unit, record, cAddressLineParser::kFormStreet, "");
  EXPECT_STREQ(out, "12A Main St");

  AddressWorkRecord box{};
  Set(box.AddressRange, "12");
  Set(box.StreetName, "PO BOX");
  // Garbage is not dropped from a box line; it follows the box number in mixed case.
  Set(box.Garbage, "PMB 45");
  parser.FormatStandardLine(out, sizeof out, unit, sizeof unit, box, cAddressLineParser::kFormPoBox, "");
  EXPECT_STREQ(out, "PO Box 12 Pmb 45");
  // Choosing the form by the street name must lead to the same line as naming the PO Box form
  // outright.
  parser.FormatStandardLine(out, sizeof out, unit, sizeof unit, box, cAddressLineParser::kFormByStreetName, "");
  EXPECT_STREQ(out, "PO Box 12 Pmb 45");

  AddressWorkRecord military{};
  Set(military.StreetName, "PSC 1234");
  Set(military.AddressRange, "567");
  // The street form is requested, yet the word Box still appears between name and number for this
  // military address.
  parser.FormatStandardLine(out, sizeof out, unit, sizeof unit, military, cAddressLineParser::kFormStreet, "AE");
  EXPECT_STREQ(out, "PSC 1234 Box 567");

  struct UnitCase {
    const char* name;
    const char* number;
    const char* unit;
  };
  // BSMT stands without a number, APT without one yields no unit at all, and a number without a
  // name is printed alone.
  const UnitCase units[] = {{"BSMT", "", "Bsmt"}, {"APT", "", ""}, {"APT", "4", "Apt 4"}, {"", "4", "4"}};
  for (const UnitCase& u : units) {
    SCOPED_TRACE(u.name);
    AddressWorkRecord r{};
    Set(r.StreetName, "MAIN");
    Set(r.SuiteName, u.name);
    Set(r.SuiteRange, u.number);
    // Old text in the buffer proves that the unit is written even when the result is empty, as for
    // APT without a number.
    Set(unit, "junk");
    parser.FormatStandardLine(out, sizeof out, unit, sizeof unit, r, cAddressLineParser::kFormStreet, "");
    EXPECT_STREQ(unit, u.unit);
  }

  AddressWorkRecord pmb{};
  Set(pmb.StreetName, "MAIN");
  // A private mailbox named BOX is moved into Garbage as "Box 9" and its name cleared, while one
  // named PMB keeps its name, as the second record shows.
  Set(pmb.PrivateMailboxName, "BOX");
  Set(pmb.PrivateMailboxNumber, "9");
  parser.FormatStandardLine(out, sizeof out, unit, sizeof unit, pmb, cAddressLineParser::kFormStreet, "");
  EXPECT_STREQ(pmb.Garbage, "Box 9");
  EXPECT_STREQ(pmb.PrivateMailboxName, "");
  AddressWorkRecord plainPmb{};
  Set(plainPmb.StreetName, "MAIN");
  Set(plainPmb.PrivateMailboxName, "PMB");
  Set(plainPmb.PrivateMailboxNumber, "9");
  parser.FormatStandardLine(out, sizeof out, unit, sizeof unit, plainPmb, cAddressLineParser::kFormStreet, "");
  EXPECT_STREQ(plainPmb.PrivateMailboxName, "PMB");
}

TEST(AddressLineParser, SpanishStreetTypes) {
  cAddressLineParser parser(false);
  char out[80], unit[40];
  AddressWorkRecord calle{};
  Set(calle.StreetName, "LUNA");
  Set(calle.Suffix, "CLLE");
  // The trailing 5 exists only in the incoming line. The record has no range, so the number does
  // not reach the output.
  Set(out, "CALLE LUNA 5");
  parser.FormatStandardLine(out, sizeof out, unit, sizeof unit, calle, cAddressLineParser::kFormStreet, "");
  EXPECT_STREQ(out, "Calle Luna");
  // The street type now stands in front of the name, so the suffix is emptied and cannot be
  // printed a second time.
  EXPECT_STREQ(calle.Suffix, "");

  struct ViaCase {
    const char* input;
    const char* line;
  };
  // Both rows use the same record fields. Only the word order of the incoming line decides whether
  // Via goes after or before the name.
  const ViaCase cases[] = {{"LUNA VIA 5", "Luna Via"}, {"VIA LUNA 5", "Via Luna"}};
  for (const ViaCase& c : cases) {
    SCOPED_TRACE(c.input);
    AddressWorkRecord via{};
    Set(via.StreetName, "LUNA");
    Set(via.Suffix, "VIIA");
    Set(out, c.input);
    parser.FormatStandardLine(out, sizeof out, unit, sizeof unit, via, cAddressLineParser::kFormStreet, "");
    EXPECT_STREQ(out, c.line);
  }
  AddressWorkRecord delivery{};
  Set(delivery.StreetName, "LUNA");
  Set(delivery.Suffix, "CLLE");
  Set(delivery.AddressRange, "5");
  parser.FormatDeliveryLine(out, sizeof out, delivery);
  EXPECT_STREQ(out, "5 Calle Luna");
}

TEST(AddressLineParser, OutputBuffersBoundTheLines) {
  cAddressLineParser parser(false);
  AddressWorkRecord record{};
  Set(record.StreetName, std::string(75, 'A').c_str());
  Set(record.AddressRange, std::string(49, '1').c_str());
  Set(record.SuiteName, "APT");
  Set(record.SuiteRange, "9");
  char out[12], unit[4];
  // Both buffers need a terminator before the call, because the formatter may read the old content
  // as a string.
  out[0] = unit[0] = '\0';
  parser.FormatStandardLine(out, sizeof out, unit, sizeof unit, record, cAddressLineParser::kFormStreet, "");
  // Equality, not just a bound, shows that the line is filled to the last usable byte and
  // terminated: 11 characters here, and 3 for the unit, where "Apt 9" would need 5.
  EXPECT_EQ(strlen(out), sizeof out - 1);
  EXPECT_EQ(strlen(unit), sizeof unit - 1);
  parser.FormatDeliveryLine(out, sizeof out, record);
  EXPECT_EQ(strlen(out), sizeof out - 1);
}

// Every line is run with three states through both parse entries, all their follow-up passes and
// two formatters, so an overrun in any of these steps has a chance to show.
TEST(AddressLineParser, HostileLinesStayInTheirFields) {
  cAddressLineParser parser(false);
  std::string longWords;
  for (int i = 0; i < 40; ++i) longWords += "WORD" + std::to_string(i) + " ";
  const std::string lines[] = {
      std::string(300, 'A'),
      "12 " + std::string(100, 'B') + " ST " + std::string(100, 'C'),
      longWords,
      "12 MAIN ST " + std::string(60, '#'),
      "#1#2#3#4#5#6#7#8#9#0#1#2#3#4#5#6#7#8#9#0#1#2#3#4#5#6#7#8#9#0",
      "APT5 APT6 APT7 APT8 APT9 APT10 APT11 APT12 APT13 APT14 APT15 APT16 APT17 APT18 APT19 APT20 APT21",
      "101/2 201/2 301/2 401/2 501/2 601/2 701/2 801/2 901/2 111/2 121/2 131/2 141/2 151/2 161/2 171/2",
  };
  for (const std::string& text : lines) {
    SCOPED_TRACE(text);
    for (const char* state : {"", "PR", "AE"}) {
      AddressWorkRecord record{};
      memset(&record, 0, sizeof record);
      // No line is cut by this copy: the longest has 300 characters, and the forty words take 10 *
      // 6 + 30 * 7 = 270.
      char line[512];
      snprintf(line, sizeof line, "%s", text.c_str());
      parser.ParseOwnLine(line, record, state);
      // A length below the field size means that the terminator lies inside the field; without it
      // strlen would run on into whatever follows.
      EXPECT_LT(strlen(record.StreetName), sizeof record.StreetName);
      EXPECT_LT(strlen(record.Garbage), sizeof record.Garbage);
      EXPECT_LT(strlen(record.AddressRange), sizeof record.AddressRange);
      EXPECT_LT(strlen(record.SuiteRange), sizeof record.SuiteRange);
      EXPECT_LE(parser.GetTokenCount(), cAddressLineParser::kMaxTokens);
      while (parser.NextPatternPass(record)) {
      }
      parser.ParseAddressLine(line, record, state);
      while (parser.ParseNextAlternative(record)) {
      }
      char out[200], unit[60];
      parser.FormatLineByType(out, sizeof out, unit, sizeof unit, record);
      parser.FormatDeliveryLine(out, sizeof out, record);
    }
  }
  // Words past the twentieth token go to Garbage as far as it holds them.
  AddressWorkRecord record{};
  char line[512];
  snprintf(line, sizeof line, "%s", longWords.c_str());
  parser.ParseOwnLine(line, record, "");
  // WORD0 to WORD19 fill the twenty tokens, which is why Garbage has to begin with WORD20.
  EXPECT_EQ(parser.GetTokenCount(), 20);
  // Searching backwards from position 0 can only match at the very start, so this is a prefix
  // test.
  EXPECT_EQ(std::string(record.Garbage).rfind("WORD20 WORD21", 0), 0u);
  // WORD0 to WORD11 with a blank after each take 10 * 6 + 2 * 7 = 74 characters; one more such
  // word would make 81.
  EXPECT_EQ(strlen(record.StreetName), 74u);  // whole words while under 75 characters
}

// Initialize is deliberately not called: the first parse has to manage without it and leave no
// error code behind.
TEST(AddressLineParser, WithoutInitializeBuildsItsProcessors) {
  cAddressLineParser parser(true);
  AddressWorkRecord record = parse(parser, "12 ELM ST");
  EXPECT_STREQ(record.StreetName, "ELM");
  EXPECT_EQ(parser.GetErrorCode(), 0);
}

TEST(AddressLineParser, ZipNumberTextIsThePrintedForm) {
  // The width of five counts the minus sign, so -5 becomes "-0005", and it is a minimum, so 123456
  // keeps all six digits. INT_MIN is the longest case with 11 characters, which fits the 16 bytes.
  for (int value : {0, 7, 501, 12345, 99999, 123456, -5, -12345, INT_MIN, INT_MAX}) {
    char expected[16], text[16];
    snprintf(expected, sizeof expected, "%05d", value);
    FormatZipNumber(value, text);
    EXPECT_STREQ(text, expected) << value;
  }
}
