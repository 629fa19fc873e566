// The check object: its setters, getters, options and initialisation.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CanadianCaseData.h"

namespace {

TEST(CanadianAddressCheck, SettersCleanAndFlagTheirInputs) {
  struct Case {
    const char* setter;
    const char* input;
    const char* stored;
    // The flags expected for a province: a full name such as ONTARIO is replaced without one, Alb
    // becomes AB but is flagged, and an unknown ZZ is flagged and keeps its case.
    uint32_t high;
  } cases[] = {
      {"Province", "", "", 0x200},
      {"Province", "ZZ", "ZZ", 0x800},
      {"Province", "zz", "zz", 0x800},
      {"Province", "on ", "ON", 0},
      {"Province", "ONTARIO", "ON", 0},
      {"Province", "Alb", "AB", 0x400},
      {"PostalCode", "k1a 0b1", "K1A0B1", 0},
      {"PostalCode", "K1A OBI", "K1A0B1", 0},
      {"PostalCode", "k1a-0b1-xyz", "K1A0B1", 0},
      {"Range", "123456789", "", 0},
      {"Range", "123456", "123456", 0},
      {"SuiteNumber", "1234567", "", 0},
      {"SuiteNumber", "PH12", "PH12", 0},
      {"City", "St.-Jean-sur-Richelieu,", "ST  JEAN SUR RICHELIEU", 0},
      {"City",
       "Montr\xE9"
       "al",
       "MONTR\xE9"
       "AL",
       0},
      {"City", "  l'Assomption (QC) ", "LASSOMPTION QC", 0},
  };
  cCanadianAddressCheck check;
  ASSERT_EQ(check.Initialize(canada_test::CaseDataFolder().c_str()), 0);  // the province names
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.setter) + " " + c.input);
    // Clears the flags too, so those compared below come from this setter alone.
    check.ClearResults();
    std::string setter = c.setter;
    const char* stored = nullptr;
    if (setter == "Province")
      check.SetProvince(c.input), stored = check.GetProvince();
    else if (setter == "PostalCode")
      check.SetPostalCode(c.input), stored = check.GetPostalCode();
    else if (setter == "Range")
      check.SetRange(c.input), stored = check.GetRange();
    else if (setter == "SuiteNumber")
      check.SetSuiteNumber(c.input), stored = check.GetSuiteNumber();
    else
      check.SetCity(c.input), stored = check.GetCity();
    EXPECT_STREQ(stored, c.stored);
    EXPECT_EQ(check.GetResultFlagsHigh(), c.high);
  }
  // The city is kept twice, cleaned for matching and as typed, and ClearResults empties both.
  check.SetCity("St.-Jean-sur-Richelieu,");
  EXPECT_STREQ(check.GetCityAsGiven(), "St.-Jean-sur-Richelieu,");
  check.ClearResults();
  EXPECT_STREQ(check.GetCityAsGiven(), "");
}

TEST(CanadianAddressCheck, OneLetterGettersAndOptions) {
  cCanadianAddressCheck check;
  check.ClearResults();
  // Before a verification the status is one blank, not an empty string.
  EXPECT_STREQ(check.GetStatusCode(), " ");
  EXPECT_STREQ(check.GetErrorCode(), " ");
  // Pairs of stored type and letter returned: A and F are translated, the other two pass
  // unchanged.
  const std::pair<char, char> letters[] = {{'A', 'K'}, {'F', 'L'}, {'1', '1'}, {'B', 'B'}};
  for (const auto& letter : letters) {
    // GetRecord gives a reference, so this writes into the check's own record.
    check.GetRecord().AddressType[0] = letter.first;
    EXPECT_EQ(check.GetAddressTypeLetter(), letter.second) << letter.first;
    EXPECT_EQ(check.GetCanadaAddressType(), std::string(1, letter.first));
  }
  EXPECT_EQ(check.GetDiacriticsMode(), cCanadianAddressCheck::kDiacriticsOff);
  EXPECT_TRUE(check.GetAddressSwapping());
  // The argument says whether to disable, so true makes the getter return false.
  check.DisableAddressSwapping(true);
  EXPECT_FALSE(check.GetAddressSwapping());
  check.SetLVRReplace(1);
  EXPECT_EQ(check.GetLVRReplace(), 1);
  // A result number without a classification gives a blank, not a null pointer.
  EXPECT_STREQ(check.GetClassificationCode(7), " ");
}

TEST(CanadianAddressCheck, InitializeOpensTheFoldersData) {
  const std::string good = canada_test::CaseDataFolder();
  std::string backslashed = good;
  // Replaces the final slash, so the folder returned by the helper has to end in one. The case
  // that cuts off its last character relies on that too.
  backslashed.back() = '\\';
  std::string long261(261, 'a');
  // Replaces as many characters as it inserts, so the length stays 261. The name begins with the
  // good folder and is still refused.
  long261.replace(0, good.size(), good);
  struct Case {
    std::string folder;
    int status;
    // An unopened container yields "-001--1--1", which is -1 for year, month and day padded to
    // four, two and two places.
    const char* date;
  } cases[] = {
      {"", 3, "-001--1--1"},
      {long261, 3, "-001--1--1"},
      {good + "missing/", 3, "-001--1--1"},
      {good, 0, "2025-11-03"},
      {good.substr(0, good.size() - 1), 0, "2025-11-03"},
      {backslashed, 0, "2025-11-03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    cCanadianAddressCheck check;
    EXPECT_EQ(check.Initialize(c.folder.c_str()), c.status);
    EXPECT_EQ(check.IsInitialized(), c.status == 0);
    EXPECT_STREQ(check.GetDatabaseDate(), c.date);
    // Each refused folder gives the same message, whether it is empty, too long or missing.
    EXPECT_STREQ(check.GetInitializeErrorString(), c.status ? "Could not open the vkCanada3.db file." : "No error.");
  }
}

TEST(CanadianAddressCheck, ASecondInitializeKeepsTheDataAndAFailedOneIsRetried) {
  cCanadianAddressCheck check;
  // The failure must leave the object unopened, so that the next call can still open the data.
  EXPECT_EQ(check.Initialize(""), 3);
  EXPECT_EQ(check.Initialize(canada_test::CaseDataFolder().c_str()), 0);
  EXPECT_EQ(check.Initialize(""), 0);  // already open: nothing changes
  EXPECT_STREQ(check.GetInitializeErrorString(), "No error.");
  EXPECT_STREQ(check.GetDatabaseDate(), "2025-11-03");
}

TEST(CanadianAddressCheck, AnUninitialisedCheckLeavesTheRecordAsSet) {
  cCanadianAddressCheck check;
  canada_test::SetInputs(check, {"12 MAIN ST", "", "OTTAWA", "ON", "K1A0B2"});
  // Without data the result is 0 and the address keeps its upper case, so no formatting has taken
  // place.
  EXPECT_EQ(check.VerifyAddress(), 0);
  EXPECT_STREQ(check.GetAddress(), "12 MAIN ST");
  EXPECT_STREQ(check.GetStatusCode(), " ");
  EXPECT_STREQ(check.GetClassificationCode(0), " ");
}

TEST(CanadianAddressCheck, SettersKeepEveryFieldWithinItsWidth) {
  std::string longText(300, 'A'), highBytes;
  for (int c = 0x80; c <= 0xFF; ++c) highBytes += char(c);
  // Doubled to 256 bytes, to go beyond the 250 that the address fields hold.
  highBytes += highBytes;
  // A null pointer is a permitted input to each setter below and must leave a readable string
  // behind.
  const char* texts[] = {nullptr, "", longText.c_str(), highBytes.c_str()};
  // Not initialised, so the setters have to keep their limits without any container data.
  cCanadianAddressCheck check;
  for (const char* text : texts) {
    check.ClearResults();
    check.SetCompany(text);
    check.SetAddress(text);
    check.SetAddress2(text);
    check.SetSuite(text);
    check.SetCity(text);
    check.SetProvince(text);
    check.SetPostalCode(text);
    check.SetRange(text);
    check.SetStreetName(text);
    check.SetStreetType(text);
    check.SetStreetDirection(text);
    check.SetSuiteName(text);
    check.SetSuiteNumber(text);
    check.SetParsedLockBox(text);
    check.SetParsedRouteService(text);
    check.SetParsedDeliveryInstallation(text);
    const CanadianAddressRecord& r = check.GetRecord();
    // The limits count characters without the terminator, so a field of 30 needs an array of at
    // least 31.
    EXPECT_LE(std::strlen(r.Company), 30u);
    EXPECT_LE(std::strlen(r.Address), 250u);
    EXPECT_LE(std::strlen(r.Address2), 250u);
    EXPECT_LE(std::strlen(r.Suite), 250u);
    EXPECT_LE(std::strlen(r.City), 30u);
    EXPECT_LE(std::strlen(r.Province), 2u);
    EXPECT_LE(std::strlen(r.PostalCode), 6u);
    EXPECT_LE(std::strlen(r.Range), 6u);
    EXPECT_LE(std::strlen(r.StreetName), 30u);
    EXPECT_LE(std::strlen(r.StreetType), 6u);
    EXPECT_LE(std::strlen(r.StreetDirection), 2u);
    EXPECT_LE(std::strlen(r.SuiteName), 30u);
    EXPECT_LE(std::strlen(r.SuiteNumber), 6u);
    EXPECT_LE(std::strlen(r.ParsedLockBox), 250u);
    EXPECT_LE(std::strlen(check.GetCityAsGiven()), 30u);
  }
}

}  // namespace
