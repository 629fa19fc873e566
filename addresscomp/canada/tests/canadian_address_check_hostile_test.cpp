// Hostile inputs and containers, under the sanitizers: every check ends and every field of the
// record keeps its terminator.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CanadaDataFixtures.h"
#include "CanadianCaseData.h"

namespace {

using canada_test::Row;

// Names each text field that lost its terminator.
std::string FieldsWithoutTerminator(const CanadianAddressRecord& r) {
  const struct {
    const char* name;
    const char* text;
    size_t size;
  } fields[] = {
#define FIELD(f) {#f, r.f, sizeof r.f}
      FIELD(Address),
      FIELD(Address2),
      FIELD(Suite),
      FIELD(Range),
      FIELD(RangeSuffix),
      FIELD(StreetName),
      FIELD(StreetType),
      FIELD(StreetDirection),
      FIELD(SuiteName),
      FIELD(SuiteNumber),
      FIELD(ParsedLockBox),
      FIELD(LockBoxNumber),
      FIELD(ParsedRouteService),
      FIELD(RouteServiceName),
      FIELD(RouteServiceNumber),
      FIELD(City),
      FIELD(CityAbbreviation),
      FIELD(Province),
      FIELD(PostalCode),
      FIELD(ParsedDeliveryInstallation),
      FIELD(DeliveryInstallationType),
      FIELD(DeliveryInstallationQualifier),
      FIELD(Company),
      FIELD(ExtraInformation),
      FIELD(Trace),
#undef FIELD
  };
  std::string broken;
  // memchr stops at the size of the field, so a field without a terminator is reported without
  // reading past it, as strlen would.
  for (const auto& field : fields)
    if (!std::memchr(field.text, 0, field.size)) broken += std::string(field.name) + " ";
  return broken;
}

// Six ordinary addresses, then three inputs for each text: 27 for the seven texts below. The
// inputs are handed pointers into texts, so the vector passed in must outlive what is returned.
std::vector<canada_test::CheckInput> HostileInputs(const std::vector<std::string>& texts) {
  std::vector<canada_test::CheckInput> inputs = {
      {"12 MAIN ST", "", "OTTAWA", "ON", "K1A0B2"},
      {"5-15 MAIN ST", "", "OTTAWA", "ON", "K1A0B2"},
      {"PO BOX 5", "", "OTTAWA", "ON", "K1A0B2"},
      {"RR 2", "", "OTTAWA", "ON", "K1A0B2"},
      {"GD", "", "", "", "K1A0B2"},
      {"50 MAIN ST", "", "", "", ""},
  };
  for (const std::string& text : texts) {
    const char* t = text.c_str();
    // The text goes into all seven inputs, then into the address line alone, then into everything
    // except the address line, province and postal code. The last two keep enough valid data for
    // the check to get beyond the parsing of a bad address.
    inputs.push_back({t, t, t, t, t, t, t});
    inputs.push_back({t, "", "OTTAWA", "ON", "K1A0B2"});
    inputs.push_back({"12 MAIN ST", t, t, "ON", "K1A0B2", t, t});
  }
  return inputs;
}

std::vector<std::string> HostileTexts() {
  std::string high;
  // Counts with an int because an unsigned char would wrap from 0xFF to 0 and the loop would not
  // end. The 128 bytes are used twice, which makes 256 and exceeds the widest input field of 250.
  for (int c = 0x80; c <= 0xFF; ++c) high += char(c);
  // The texts of 300 characters exceed each input field. The number of 13 digits is also too large
  // for a 32-bit integer.
  return {std::string(300, 'A'),
          std::string(300, '9'),
          high + high,
          "",
          std::string(300, ' '),
          "1234567890123 " + std::string(280, 'X') + " ST",
          "# - / , . ' & ( ) # 1/2 1/2 1/2"};
}

// The defaults switch on accents and the replacing of receiver data, so that names from the
// container are written over the fields of the record too.
void CheckEveryInput(const std::string& folder, int diacritics = cCanadianAddressCheck::kDiacriticsOn,
                     bool lvrReplace = true) {
  cCanadianAddressCheck check;
  ASSERT_EQ(check.Initialize(folder.c_str()), 0);
  check.SetDiacriticsMode(diacritics);
  check.SetLVRReplace(lvrReplace);
  // Kept in a variable for the whole loop, because the inputs point into these strings.
  const std::vector<std::string> texts = HostileTexts();
  for (const canada_test::CheckInput& in : HostileInputs(texts)) {
    canada_test::SetInputs(check, in);
    // Parsed fields get the raw text directly as well, so their setters meet it without the parser
    // in between.
    check.SetRange(in.address);
    check.SetStreetName(in.address);
    check.SetSuiteNumber(in.city);
    int result = check.VerifyAddress();
    // 0 is what a check without data returns, so it is not accepted here.
    EXPECT_TRUE(result == 1 || result == 3 || result == 4) << result;
    EXPECT_EQ(FieldsWithoutTerminator(check.GetRecord()), "") << in.address;
    EXPECT_LE(std::strlen(check.GetClassificationCode(result)), kLongestClassification);
  }
}

// A complete civic record that the tests then change by column name. Its sequence code admits odd
// and even numbers: 12 is found in 1-99 and 11 in 11-11 below.
Row Street(const char* name, const char* from, const char* to, const char* postalCode = "K1A0B2") {
  return {{"Record Type Code", "1"},       {"Address Type Code", "1"}, {"Province Code", "ON"},  {"Street Name", name},
          {"Street Type Code", "ST"},      {"SA Sequence Code", "3"},  {"SA From Number", from}, {"SA To Number", to},
          {"Municipality Name", "OTTAWA"}, {"Postal Code", postalCode}};
}

TEST(CanadianHostile, InputsOnTheCaseContainer) {
  CheckEveryInput(canada_test::CaseDataFolder());
  // The second pass has accents follow the input and leaves receiver data unreplaced, so the other
  // branches see the same texts.
  CheckEveryInput(canada_test::CaseDataFolder(), cCanadianAddressCheck::kDiacriticsAuto, false);
}

TEST(CanadianHostile, StrangeRecords) {
  // 60 characters but 61 bytes, because the accented letter takes two bytes in UTF-8. Cutting by
  // bytes at 60 would split it.
  const std::string sixty = "L" + std::string(58, 'E') + "\xC3\x89";  // 60 characters, the last accented
  // A range that runs backwards, one with no numbers and one of zeros.
  std::vector<Row> streets = {Street("MAIN", "99", "1"), Street("MAIN", "", ""), Street("MAIN", "0", "0")};
  Row blankSuites = Street("MAIN", "1", "99");
  // Suite numbers that are not empty but hold only blanks, or a dash between blanks.
  blankSuites["Suite From Number"] = "  ";
  blankSuites["Suite To Number"] = " - ";
  streets.push_back(blankSuites);
  Row unknown = Street("MAIN", "1", "99");
  unknown["Record Type Code"] = "Z";
  streets.push_back(unknown);
  // The indicators ask for the accented names of municipality, street and province. The supplement
  // below gives 60 characters for each, far more than the two that a province field holds.
  Row accented = Street("MAIN", "1", "99");
  accented["Municipality Name Accent Ind"] = "1";
  accented["Street Name Accent Ind"] = "1";
  accented["Province Accent Ind"] = "1";
  streets.push_back(accented);
  const std::string container = canada_test::ConvertTables({
      {"Street Address", streets},
      {"LVR Name Street",
       {{{"Record Type Code", "B"},
         {"Address Type Code", "B"},
         {"Province Code", "ON"},
         {"Street Name", "MAIN"},
         {"SA From Number", "1"},
         {"SA To Number", "9"},
         {"Large Volume Receiver Name", std::string(60, 'R')},
         {"LVR Name Accent Ind", "1"},
         {"Municipality Name", "OTTAWA"},
         {"Postal Code", "K1A0B2"}}}},
      {"Accent Supplement",
       {{{"Non-accented Name", "OTTAWA"}, {"Accented Name", sixty}},
        {{"Non-accented Name", "MAIN"}, {"Accented Name", sixty}},
        {{"Non-accented Name", "ON"}, {"Accented Name", sixty}},
        {{"Non-accented Name", std::string(60, 'R')}, {"Accented Name", sixty}}}},
  });
  // The container path is cut after its last slash, which leaves the folder with the slash at its
  // end.
  CheckEveryInput(container.substr(0, container.rfind('/') + 1));
}

TEST(CanadianHostile, AnAccentedNameReplacesAFieldOnlyWhenItFits) {
  // Two postal codes keep the records apart, so one check can meet a name that is too long and
  // then one that just fits.
  Row ottawa = Street("MAIN", "1", "99"), hull = Street("MAIN", "1", "99", "J8X0A1");
  ottawa["Municipality Name Accent Ind"] = hull["Municipality Name Accent Ind"] = "1";
  hull["Municipality Name"] = "HULL";
  hull["Province Code"] = "QC";
  // The Ottawa name is one accented letter and 59 more, 60 characters. The Hull name is four
  // letters and 26 more, exactly 30, though 31 bytes in UTF-8, so the width must be counted after
  // conversion to single bytes.
  const std::string container = canada_test::ConvertTables({
      {"Street Address", {ottawa, hull}},
      {"Accent Supplement",
       {{{"Non-accented Name", "OTTAWA"}, {"Accented Name", "\xC3\x89" + std::string(59, 'O')}},
        {{"Non-accented Name", "HULL"}, {"Accented Name", "H\xC3\x89LL" + std::string(26, 'E')}}}},
  });
  cCanadianAddressCheck check(cCanadianAddressCheck::kDiacriticsOn);
  ASSERT_EQ(check.Initialize(container.substr(0, container.rfind('/') + 1).c_str()), 0);
  canada_test::SetInputs(check, {"12 MAIN ST", "", "OTTAWA", "ON", "K1A0B2"});
  EXPECT_EQ(check.VerifyAddress(), 1);
  EXPECT_STREQ(check.GetCity(), "Ottawa");  // 60 characters do not fit the municipality's 30
  // No city is given, so the one returned comes from the record, and the result is 3 because the
  // address was completed.
  canada_test::SetInputs(check, {"12 MAIN ST", "", "", "QC", "J8X0A1"});
  EXPECT_EQ(check.VerifyAddress(), 3);
  EXPECT_EQ(canada_test::Folded(check.GetCity()), "HELL" + std::string(26, 'E'));  // 30 characters fit
  // Folding removes the accent, so the comparison above would also pass for a plain E. This looks
  // for the accented letter itself, as one byte.
  EXPECT_NE(std::string(check.GetCity()).find('\xE9'), std::string::npos);
}

TEST(CanadianHostile, FiveThousandCandidatesOnOneCode) {
  std::vector<Row> streets;
  for (int i = 0; i < 5000; ++i) {
    // Each record covers a single odd number from 1 to 99. As 50 is even, a number keeps its
    // street: i = 5 gives 11 on MAIN, and so does i = 55, which makes 100 equal records for 11
    // MAIN ST.
    std::string from = std::to_string(1 + 2 * (i % 50));
    streets.push_back(Street(i % 2 ? "MAIN" : "ELM", from.c_str(), from.c_str()));
  }
  const std::string container = canada_test::ConvertTables({{"Street Address", streets}});
  cCanadianAddressCheck check;
  ASSERT_EQ(check.Initialize(container.substr(0, container.rfind('/') + 1).c_str()), 0);
  canada_test::SetInputs(check, {"11 MAIN ST", "", "OTTAWA", "ON", "K1A0B2"});
  int result = check.VerifyAddress();
  EXPECT_EQ(result, 1);  // equal records tie without a difference
  // No record covers an even number, so all candidates fail.
  canada_test::SetInputs(check, {"12 MAIN ST", "", "OTTAWA", "ON", "K1A0B2"});
  EXPECT_EQ(check.VerifyAddress(), 4);
  EXPECT_EQ(FieldsWithoutTerminator(check.GetRecord()), "");
}

TEST(CanadianHostile, ABrokenIndexFindsNothing) {
  // One street record whose index entries claim keys of 255 bytes: a failed search counts as one
  // without candidates, so the given postal code is not found (Z).
  const std::string record =
      "1101"
      "4MAIN"
      "2ST"
      "  "
      "3"
      "3100"
      " "
      "0"
      "11"
      " "
      "0"
      "6OTTAWA"
      "    "
      "K1A0B1\n";
  // Built from a list of characters because a string literal would end at the first zero byte.
  // With the postal code the entry has 11 bytes, far fewer than the key length it claims.
  std::string entry = {char(0), char(0), char(1), char(255), '0'};
  entry += "K1A0B1";
  // The subfiles are written directly, since the table converter would build its own indexes. Both
  // indexes get the broken entry, so neither way to the record works.
  const std::string container = canada_test::WriteSubfiles({{"info.txt", "EFFECTIVE DATE:2025-11-03\n"},
                                                            {"street-addr.dat", record},
                                                            {"street-pc.idx", entry},
                                                            {"street-muni.idx", entry}});
  cCanadianAddressCheck check;
  // Opening succeeds all the same; the broken entries matter only once a search reads them.
  ASSERT_EQ(check.Initialize(container.substr(0, container.rfind('/') + 1).c_str()), 0);
  canada_test::SetInputs(check, {"100 MAIN ST", "", "OTTAWA", "ON", "K1A0B1"});
  EXPECT_EQ(canada_test::DescribeResult(check, check.VerifyAddress()), "4 XZ N13I | 100 Main St |  | Ottawa ON K1A0B1");
}

}  // namespace
