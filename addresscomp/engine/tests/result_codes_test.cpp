// Results: the codes of a verification with and without DPV data, the change codes, the codes
// of a suggestion refused or applied; each code once, in byte order.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "EngineFixture.h"
#include "VerificationCases.h"
#include "cAddressCheck.h"

using engine_test::TempFolder;
using engine_test::UsFolder;

namespace {

struct Address {
  const char* address;
  const char* city;
  const char* state;
  const char* zip;
};

// ClearProperties comes first because engines are reused between cases and old inputs would mix
// with new ones. The return value of VerifyAddress is ignored, since failed verifications are
// judged by their codes as well.
std::string ResultsOf(cAddressCheck& engine, const Address& in) {
  engine.ClearProperties();
  engine.SetAddress(in.address);
  engine.SetCity(in.city);
  engine.SetState(in.state);
  engine.SetZip(in.zip);
  engine.VerifyAddress();
  return engine.GetResults();
}

// An ASSERT can only stand in a function returning void, and it leaves this function alone: the
// calling test goes on after a failure here.
void OpenUsData(cAddressCheck& engine, const UsFolder& us, bool withDpv) {
  engine.SetPathToUSFiles(us.path.c_str());
  if (withDpv) engine.SetPathToDPVFiles(us.path.c_str());
  ASSERT_EQ(engine.InitializeDataFiles(), 0) << engine.GetInitializeErrorString();
}

}  // namespace

TEST(ResultCodes, OfVerifications) {
  UsFolder us;
  cAddressCheck withDpv, withoutDpv;
  OpenUsData(withDpv, us, true);
  OpenUsData(withoutDpv, us, false);
  for (const engine_test::ResultCodeCase& c : engine_test::kResultCodeCases) {
    SCOPED_TRACE(c.name);
    cAddressCheck& engine = c.dpv ? withDpv : withoutDpv;
    // Set for each case, since the engine is shared and would otherwise keep the setting of the
    // case before.
    engine.SetUsePreferredCityNames(c.preferred);
    EXPECT_EQ(ResultsOf(engine, {c.address, c.city, c.state, c.zip}), c.results);
  }
}

TEST(ResultCodes, SuggestionRefusals) {
  UsFolder us;
  TempFolder nationalOnly;
  engine_test::ConvertFixture(nationalOnly.folder());
  struct Case {
    const char* name;
    bool cass, dpv;
    Address in;
    const char* results;
    const char* resultsAfterNext;
  };
  // The first code list is the one after FindSuggestion, the second the one after
  // FindSuggestionNext. In the CASS row AS22 gives way to AE10 while the refusal code AE20 stays.
  const Case cases[] = {
      {"CASS on", true, true, {"110 MAIN ST", "NEW YORK", "NY", "10001"}, "AE20,AS22", "AE10,AE20"},
      {"DPV missing", false, false, {"77 NOWHERE LN", "NEW YORK", "NY", "10001"}, "AE20,AS22", "AE20,AS22"},
      {"a false positive", false, true, {"108 MAIN ST", "NEW YORK", "NY", "10001"}, "AS18,AS22", "AE10,AS18"},
      {"codes that ask for no suggestion", false, true, {"100 MAIN ST", "NOWHERE", "NY", "99999"}, "AS22", "AS22"},
      {"no suggestion found", false, true, {"977 NOWHERE LN", "NEW YORK", "NY", "10001"}, "AS22", "AS22"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cAddressCheck engine;
    engine.SetCASSEnable(c.cass);
    engine.SetPathToUSFiles((c.dpv ? us.path : nationalOnly.folder()).c_str());
    if (c.dpv) engine.SetPathToDPVFiles(us.path.c_str());
    ASSERT_EQ(engine.InitializeDataFiles(), 0) << engine.GetInitializeErrorString();
    ResultsOf(engine, c.in);
    EXPECT_EQ(engine.FindSuggestion(), 0);
    EXPECT_STREQ(engine.GetResults(), c.results);
    // Only the last row gets as far as a search; the others keep the saved address. The row is
    // picked by its name, so renaming it needs the same change here.
    bool searched = std::string(c.name) == "no suggestion found";
    EXPECT_EQ(std::string(engine.GetSuggestionEngine().GetSavedInput(cSuggestionEngine::kAddress)).empty(), searched)
        << "only a search clears the saved inputs";
    EXPECT_FALSE(engine.FindSuggestionNext());
    EXPECT_STREQ(engine.GetResults(), c.resultsAfterNext);
  }
}

TEST(ResultCodes, EachCodeOnceAndSorted) {
  cAddressCheck engine;
  // The flags are set by hand, with no verification run. Five flags give four codes because the
  // CASS and missing-DPV refusals share AE20, and kNoneFound, though set first, gives the last
  // code, AS22.
  uint8_t* outcome = engine.GetSuggestionEngine().m_data.outcome;
  outcome[cSuggestionEngine::kNoneFound] = 1;
  outcome[cSuggestionEngine::kRefusedCass] = 1;
  outcome[cSuggestionEngine::kRefusedDpvMissing] = 1;
  outcome[cSuggestionEngine::kTimedOut] = 1;
  outcome[cSuggestionEngine::kRefusedFalsePositive] = 1;
  EXPECT_STREQ(engine.GetResults(), "AE19,AE20,AS18,AS22");
}

// A suggestion record that a test fills, copied into the outputs as the suggestion engine's
// suggestions are.
TEST(ResultCodes, AppliedSuggestions) {
  struct Case {
    const char* name;
    const char* street;
    const char* house;
    const char* primaryLow;
    const char* suffix;
    const char* unit;
    const char* unitNumber;
    const char* unitLow;
    const char* unitHigh;
    const char* line;
    const char* suite;
  };
  // A PO box takes its number from primaryLow when no house number is given. CLLE is written
  // before the name, ST after it. A unitNumber wins over the range, so 7 with 1 to 5 gives "Apt
  // 7"; without it the two ends are joined as "Apt 1-5".
  const Case cases[] = {
      {"PO box without a number", "PO BOX", "", "1200", "", "", "", "", "", "PO Box 1200", ""},
      {"rural route", "RR 2", "15", "", "", "", "", "", "", "RR 2 Box 15", ""},
      {"Spanish street type", "SOL", "12", "", "CLLE", "", "", "", "", "12 Calle Sol", ""},
      {"other suffix", "MAIN", "100", "", "ST", "APT", "", "1", "5", "100 Main St", "Apt 1-5"},
      {"one unit", "MAIN", "100", "", "ST", "APT", "7", "1", "5", "100 Main St", "Apt 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cAddressCheck engine;
    SuggestionRecord s;
    // Empties every text field, so those that no line below sets read as "" and not as leftover
    // bytes.
    std::memset(&s, 0, sizeof s);
    std::strcpy(s.streetName, c.street);
    std::strcpy(s.houseNumber, c.house);
    std::strcpy(s.primaryLow, c.primaryLow);
    std::strcpy(s.suffix, c.suffix);
    std::strcpy(s.unitDesignator, c.unit);
    std::strcpy(s.unitNumber, c.unitNumber);
    std::strcpy(s.unitLow, c.unitLow);
    std::strcpy(s.unitHigh, c.unitHigh);
    // ZIP and plus-4 are given longer than they may come out: 1000123 has to be cut to 10001, and
    // 100199 to 1001.
    std::strcpy(s.zip, "1000123");
    std::strcpy(s.plus4Low, "100199");
    std::strcpy(s.city, "NEW YORK");
    std::strcpy(s.state, "NY");
    // Every row carries type P, street lines included, which is why AS20 is expected for each of
    // them.
    std::strcpy(s.addressTypeCode, "P");
    std::strcpy(s.firmName, "ACME WIDGETS");
    engine.ApplySuggestion(&s, nullptr, nullptr);
    EXPECT_STREQ(engine.GetAddress(), "") << "a missing argument: nothing copied";
    engine.ApplySuggestion(&s);
    EXPECT_STREQ(engine.GetAddress(), c.line);
    EXPECT_STREQ(engine.GetSuite(), c.suite);
    EXPECT_STREQ(engine.GetZip(), "10001");
    EXPECT_STREQ(engine.GetPlus4(), "1001");
    EXPECT_STREQ(engine.GetCompany(), "Acme Widgets");
    EXPECT_STREQ(engine.GetAddressRecord().City, "New York");
    std::string results = engine.GetResults();
    EXPECT_NE(results.find("AS20"), std::string::npos) << results << ": a PO box always adds AS20";
  }
}
