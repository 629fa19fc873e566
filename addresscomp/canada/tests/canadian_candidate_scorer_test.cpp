// Candidate scoring over hand-made match records: the score tables, the range tests, the
// formulas of each record type and the tie rules.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "CanadianCandidateScorer.h"
#include "CanadianDataFixture.h"
#include "cCanadianDatabase.h"
#include "cCanadianStreetProcessor.h"

namespace {

// This expands to a single expression, which lets the tie test use it as the unbraced branch of an
// if chain and join two uses with a comma. The field has to be an array, since its size comes from
// sizeof.
#define SET(field, text) std::snprintf(field, sizeof(field), "%s", text)

// The same three parts describe a typed street and a candidate's street. A missing part is an
// empty string and must not be null, because it is printed through "%s".
struct Street {
  const char* name;
  const char* type;
  const char* direction;
};

// The defaults describe MAIN ST 10 to 20 with sequence 3, which takes odd and even numbers. The
// postal code differs on purpose from the default of Address below: equal codes add points, 2 for
// a plain street, so a test that leaves both defaults gets a score without them.
CanadianMatchRecord Candidate(char type, Street street = {"MAIN", "ST", ""}, const char* sequence = "3",
                              const char* from = "10", const char* to = "20", const char* postalCode = "K1A0B2") {
  CanadianMatchRecord m{};
  // Only the first character is written. The zeroed record supplies the NUL after it.
  m.RecordTypeCode[0] = type;
  SET(m.StreetName, street.name);
  SET(m.StreetTypeCode, street.type);
  SET(m.StreetDirectionCode, street.direction);
  SET(m.SASequenceCode, sequence);
  SET(m.SAFromNumber, from);
  SET(m.SAToNumber, to);
  SET(m.PostalCode, postalCode);
  SET(m.MunicipalityName, "OTTAWA");
  SET(m.ProvinceCode, "ON");
  return m;
}

// Address has no suite, route, lock box or installation until a test sets one. The default street
// also has no direction, which limits its street score to 140; tests that want the full 160 pass N
// on both sides.
CanadianAddressRecord Address(const char* civic, Street street = {"MAIN", "ST", ""},
                              const char* postalCode = "K1A0B9") {
  CanadianAddressRecord r{};
  SET(r.Range, civic);
  SET(r.StreetName, street.name);
  SET(r.StreetType, street.type);
  SET(r.StreetDirection, street.direction);
  SET(r.PostalCode, postalCode);
  return r;
}

// gtest builds a new fixture for each test, so the comparison cache of the scorer starts empty.
// The scorer holds a pointer to the processor, which is declared first and therefore outlives it.
// The database pointer is null, so old street names cannot be looked up here; the cross-reference
// test opens a database of its own.
class CandidateScoring : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no case is scored with a
  // processor that did not initialise.
  void SetUp() override { ASSERT_EQ(m_processor.Initialize(""), 1); }

  // The output flags come before kind and parseFlags here so that those two can have defaults. The
  // fixed 0 is the search flags argument, through which the cross-reference test passes
  // kSearchThroughCrossReference.
  int Score(const CanadianAddressRecord& record, const CanadianMatchRecord& candidate, uint32_t* flags, int kind = 2,
            uint32_t parseFlags = 0) {
    return m_scorer.ScoreCandidate(record, candidate, kind, parseFlags, 0, flags);
  }

  cCanadianStreetProcessor m_processor;
  CanadianCandidateScorer m_scorer{&m_processor, nullptr};
};

// The flags are made of one choice for each part of the street. The name gives 0x10 when equal or
// 0x20 when close, the type 0x40 when equal or 0x80 when not typed, and the direction 0x100 or
// 0x200 in the same way. A part that contradicts adds nothing. MAPLE ST N against MAPLES ST N is
// 0x20 + 0x40 + 0x100 = 0x160, which scores 140.
TEST_F(CandidateScoring, EveryStreetTableRowIsReached) {
  struct Case {
    Street address, candidate;
    uint32_t streetFlags;
    int streetScore;
  } cases[] = {
      {{"MAIN", "ST", "N"}, {"MAIN", "ST", "N"}, 0x150, 160},
      {{"MAPLE", "ST", "N"}, {"MAPLES", "ST", "N"}, 0x160, 140},
      {{"MAIN", "", "N"}, {"MAIN", "ST", "N"}, 0x190, 140},
      {{"MAIN", "ST", ""}, {"MAIN", "ST", "N"}, 0x250, 140},
      {{"MAIN", "RD", "N"}, {"MAIN", "ST", "N"}, 0x110, 120},
      {{"MAIN", "ST", "N"}, {"MAIN", "ST", "S"}, 0x50, 120},
      {{"MAIN", "", ""}, {"MAIN", "ST", ""}, 0x290, 100},
      {{"MAPLE", "", "N"}, {"MAPLES", "ST", "N"}, 0x1A0, 80},
      {{"MAPLE", "ST", ""}, {"MAPLES", "ST", ""}, 0x260, 80},
      {{"MAPLE", "", ""}, {"MAPLES", "ST", ""}, 0x2A0, 60},
      {{"MAIN", "RD", "N"}, {"MAIN", "ST", "S"}, 0x10, 40},
      {{"MAPLE", "RD", "N"}, {"MAPLES", "ST", "N"}, 0x120, 40},
      {{"MAIN", "RD", ""}, {"MAIN", "ST", ""}, 0x210, 40},
      {{"MAPLE", "ST", "N"}, {"MAPLES", "ST", "S"}, 0x60, 40},
      {{"MAIN", "", "N"}, {"MAIN", "ST", "S"}, 0x90, 40},
      {{"MAPLE", "RD", "N"}, {"MAPLES", "ST", "S"}, 0x20, 20},
      {{"RUE PRINCIPALE", "", ""}, {"PRINCIPALE", "RUE", ""}, 0x250, 140},  // the type inside the name
      {{"ELM", "ST", ""}, {"OAK", "ST", ""}, 0, 0},                         // no street: its bits are not kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.address.name) + " " + c.address.type + " " + c.address.direction + " / " +
                 c.candidate.name + " " + c.candidate.type + " " + c.candidate.direction);
    uint32_t flags = 0;
    // A direction missing on both sides counts as not typed, not as equal. That is why RUE
    // PRINCIPALE without a direction gets 0x250 and 140 points although its name and type agree.
    int score = m_scorer.ScoreStreet(Address("15", c.address), Candidate('1', c.candidate), 2, 0, 0, &flags);
    EXPECT_EQ(flags & ~uint32_t(kCandidateCrossReference), c.streetFlags);
    EXPECT_EQ(score, c.streetScore);
    // The score is looked up again from the flags alone. This keeps the table and the comparison
    // in step: if either changes, this check or the one above it fails.
    EXPECT_EQ(CanadianCandidateScorer::StreetScore(c.streetFlags), c.streetScore);
  }
}

// The civic part earns more the closer it fits. For type 1 these are 7 for a range of just that
// number, 4 when only the suffix is extra and 1 inside a wider range. Type B gives 13, 7 and 4 for
// the same cases, plus 1 for the record, and 10 when the match has a single suite that was not
// typed.
TEST_F(CandidateScoring, EveryCivicAndRouteTableRowIsReached) {
  struct Case {
    char type;
    const char* civic;
    const char* suffix;
    const char* from;
    const char* to;
    const char* suiteFrom;
    const char* suiteTo;
    uint32_t civicFlags;
    int score;  // the whole candidate's: street 0x150 scores 160
  } cases[] = {
      {'1', "12", "", "12", "12", "", "", 0x405, 160 + 7},
      {'1', "12", "A", "12", "12", "", "", 0x409, 160 + 4},
      {'1', "12", "", "10", "20", "", "", 0x40A, 160 + 1},
      {'B', "12", "", "12", "12", "", "", 0x405, 160 + 13 + 1},
      {'B', "12", "", "12", "12", "3", "3", 0x805, 160 + 10 + 1},
      {'B', "12", "A", "12", "12", "", "", 0x409, 160 + 7 + 1},
      {'B', "12", "", "10", "20", "", "", 0x40A, 160 + 4 + 1},
      // a refused suite: a receiver scores 1 for its civic part only when its suite bits say so
      {'B', "12", "", "10", "20", "1", "6", 0xA, 0},
      {'C', "12", "", "10", "20", "1", "6", 0xA, 160 + 1 + 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.type) + " " + c.civic + c.suffix + " in " + c.from + "-" + c.to);
    // The direction N on both sides gives the full 160 for the street, and the default postal
    // codes differ, so the remainder of each score is the civic part plus the 1 that types B and C
    // add.
    CanadianAddressRecord record = Address(c.civic, {"MAIN", "ST", "N"});
    SET(record.RangeSuffix, c.suffix);
    CanadianMatchRecord candidate = Candidate(c.type, {"MAIN", "ST", "N"}, "3", c.from, c.to);
    SET(candidate.SuiteFromNumber, c.suiteFrom);
    SET(candidate.SuiteToNumber, c.suiteTo);
    uint32_t flags = 0;
    EXPECT_EQ(Score(record, candidate, &flags), c.score);
    // The mask keeps the civic bits 0xF and the suite bits 0xC00. In the last two rows the suite
    // bits are empty because the candidate has suites 1 to 6 and none was typed; that costs type B
    // its whole score, while type C still gets 162.
    EXPECT_EQ(flags & 0xC0F, c.civicFlags);
  }

  // The flags add up from 0x10000 for an equal route type, 0x20000 for an equal number, 0x40000
  // when no number was typed and 0x80000 for an equal qualifier. RR 2 A is 0x10000 + 0x20000 +
  // 0x80000 = 0xB0000. The rows without a number are scored with kind 1.
  struct RouteCase {
    const char* typedRoute;
    const char* typedNumber;
    const char* typedQualifier;
    int kind;
    uint32_t routeFlags;
    int route;
  } routes[] = {
      {"RR", "2", "A", 2, 0xB0000, 25}, {"RR", "", "A", 1, 0xD0000, 23},  {"RR", "2", "", 2, 0x30000, 21},
      {"RR", "", "", 1, 0x50000, 19},   {"SS", "2", "A", 2, 0xA0000, 17}, {"SS", "", "A", 1, 0xC0000, 15},
      {"RR", "3", "", 2, 0x10000, 0},   {"SS", "3", "", 2, 0, 0},
  };
  for (const RouteCase& c : routes) {
    SCOPED_TRACE(std::string(c.typedRoute) + " " + c.typedNumber + " " + c.typedQualifier);
    CanadianAddressRecord record = Address("", {"", "", ""});
    SET(record.RouteServiceName, c.typedRoute);
    SET(record.RouteServiceNumber, c.typedNumber);
    SET(record.DeliveryInstallationQualifier, c.typedQualifier);
    CanadianMatchRecord candidate = Candidate('4', {"", "", ""});
    SET(candidate.RouteServiceTypeDescription, "RR");
    SET(candidate.RouteServiceNumber, "2");
    SET(candidate.DeliveryInstallationQualifierName, "A");
    uint32_t flags = 0;
    // The route part counts twice, plus 1: RR 2 A gives 2 * 25 + 1 = 51. A route part of 0 refuses
    // the candidate, so it does not get the 1 either.
    EXPECT_EQ(Score(record, candidate, &flags, c.kind), c.route ? 2 * c.route + 1 : 0);
    EXPECT_EQ(flags, c.routeFlags);
    // The same route with an equal postal code: a route type alone takes the fallback score.
    SET(record.PostalCode, candidate.PostalCode);
    // An equal postal code adds 2, so RR 2 A rises from 51 to 53. It also rescues RR 3 against RR
    // 2, which scored 0 before: the equal type now counts 11 and gives 2 * 11 + 3 = 25. SS 3 has
    // no equal type and stays at 0.
    EXPECT_EQ(Score(record, candidate, &flags, c.kind), c.route                                ? 2 * c.route + 3
                                                        : (c.routeFlags & kCandidateRouteType) ? 2 * 11 + 3
                                                                                               : 0);
  }
}

// In the labels s is the street part, c the civic, r the route, p the postal code, b the building
// name and l the lock box. The typed addresses carry K1A0B2, the default of Candidate, so p is 2
// unless a row gives its candidate another code.
TEST_F(CandidateScoring, EachRecordTypesFormula) {
  CanadianAddressRecord street = Address("12", {"MAIN", "ST", "N"}, "K1A0B2");
  CanadianAddressRecord box = Address("", {"", "", ""}, "K1A0B2");
  SET(box.LockBoxNumber, "12");
  SET(box.DeliveryInstallationType, "STN");
  SET(box.DeliveryInstallationQualifier, "A");
  // The street, civic range and sequence are passed as empty strings, because the defaults of
  // Candidate would turn the lock box record into one that also has MAIN ST 10 to 20.
  auto boxCandidate = [](char type, const char* from, const char* to, const char* postalCode) {
    CanadianMatchRecord m = Candidate(type, {"", "", ""}, "", "", "", postalCode);
    SET(m.DeliveryInstallationTypeDescription, "STN");
    SET(m.DeliveryInstallationQualifierName, "A");
    SET(m.LockBoxBagFromNumber, from);
    SET(m.LockBoxBagToNumber, to);
    return m;
  };
  CanadianMatchRecord routed = Candidate('2', {"MAIN", "ST", "N"});
  SET(routed.RouteServiceTypeDescription, "RR");
  CanadianAddressRecord routedAddress = street;
  // Neither side has a route number, so the equal type alone gives 11, and the total is 160 + 1 +
  // 11 + 2 = 174.
  SET(routedAddress.RouteServiceName, "RR");
  CanadianMatchRecord building = Candidate('A', {"MAIN", "ST", "N"});
  SET(building.BuildingName, "MAIN TOWER");
  CanadianAddressRecord inTower = street;
  // The building name is found through ExtraInformation and is worth 1. The postal code counts
  // twice for this record type, which gives 160 + 1 + 1 + 4 = 166.
  SET(inTower.ExtraInformation, "MAIN TOWER");
  CanadianAddressRecord generalDelivery = Address("", {"", "", ""}, "K1A0B2");
  SET(generalDelivery.DeliveryInstallationType, "GD");
  // ELM differs from the receiver's SPARKS, yet the row expects 193. An equal postal code is
  // enough for a type B record, and 193 is above the other scores in this table.
  const CanadianAddressRecord elsewhere = Address("12", {"ELM", "ST", "N"}, "K1A0B2");

  struct Case {
    const char* what;
    // The pointers refer to the records built above and need them to stay alive and unchanged
    // until the loop ends. The candidates are held by value because they are made inside the
    // table.
    const CanadianAddressRecord* record;
    CanadianMatchRecord candidate;
    uint32_t parseFlags;
    int score;
  } cases[] = {
      {"street s + c + p", &street, Candidate('1', {"MAIN", "ST", "N"}), 0, 160 + 1 + 2},
      {"street without its civic range", &street, Candidate('1', {"MAIN", "ST", "N"}, "3", "30", "40"), 0, 0},
      {"routed street s + c + r + p", &routedAddress, routed, 0, 160 + 1 + 11 + 2},
      {"routed street without a route part", &street, routed, 0, 160 + 1 + 2},
      {"lock box, one box 9 + p", &box, boxCandidate('3', "12", "12", "K1A0B2"), 0, 9 + 2},
      {"lock box, a range 7", &box, boxCandidate('3', "1", "100", "K1A0B9"), 0, 7},
      {"lock box outside its range", &box, boxCandidate('3', "20", "100", "K1A0B9"), 0, 0},
      {"general delivery p + 1", &generalDelivery, Candidate('5', {"", "", ""}), 0, 3},
      {"general delivery, an empty reading", &generalDelivery, Candidate('5', {"", "", ""}), 0x10000, 0},
      {"building s + c + b + 2p", &inTower, building, 0, 160 + 1 + 1 + 4},
      {"receiver in its postal code", &elsewhere, Candidate('B', {"SPARKS", "ST", ""}), 0, 193},
      {"receiver elsewhere s + c + 1", &street, Candidate('B', {"MAIN", "ST", "N"}, "3", "10", "20", "K0A0A0"), 0,
       160 + 4 + 1},
      {"government office, any civic", &street, Candidate('C', {"MAIN", "ST", "N"}, "3", "30", "40", "K0A0A0"), 0,
       160 + 1 + 1},
      {"named lock box in its postal code", &street, boxCandidate('D', "1", "2", "K1A0B2"), 0, 193},
      {"named lock box elsewhere l + 1", &box, boxCandidate('E', "1", "100", "K0A0A0"), 0, 7 + 1},
      {"general delivery name in its postal code", &street, Candidate('F', {"", "", ""}), 0, 193},
      {"general delivery name elsewhere", &street, Candidate('F', {"", "", ""}, "", "", "", "K0A0A0"), 0, 0},
      {"an unknown record type", &street, Candidate('9', {"MAIN", "ST", "N"}), 0, 0},
  };
  for (const Case& c : cases) {
    uint32_t flags = 0;
    // A part that does not fit can void the whole score: civic 12 outside 30 to 40 gives 0 despite
    // an equal street. Type C does not work that way and scores 162 for the same mismatch. Parse
    // flag 0x10000 also brings a general delivery candidate down from 3 to 0.
    EXPECT_EQ(Score(*c.record, c.candidate, &flags, 2, c.parseFlags), c.score) << c.what;
  }
  // With no street, civic number or route typed, the general delivery bit has to be the whole
  // result; the test compares the full word, not a mask.
  uint32_t flags = 0;
  Score(generalDelivery, Candidate('5', {"", "", ""}), &flags);
  EXPECT_EQ(flags, kCandidateGeneralDelivery);
}

// Suffixes order numbers that are otherwise equal, with no suffix before A. So 12 lies below a
// range from 12A, and 30D lies above one that ends at 30C. An end without a suffix takes in its
// suffixed numbers, as 30A in 12 to 30. Sequence 1 accepts odd numbers, 2 even ones and 3 both.
TEST(CandidateRanges, CivicNumbersAgainstRanges) {
  struct Case {
    const char* number;
    const char* suffix;
    const char* from;
    const char* fromSuffix;
    const char* to;
    const char* toSuffix;
    const char* sequence;
    uint32_t flags;
  } cases[] = {
      {"12", "", "12", "A", "30", "", "3", 0},    {"12", "A", "12", "A", "30", "", "3", 0xA},
      {"12", "B", "12", "A", "30", "", "3", 0xA}, {"12", "2", "12", "A", "30", "", "3", 0xA},  // 12 1/2
      {"30", "A", "12", "", "30", "", "3", 0xA},  {"30", "B", "12", "", "30", "C", "3", 0xA},
      {"30", "D", "12", "", "30", "C", "3", 0},   {"11", "", "10", "", "20", "", "1", 0xA},
      {"11", "", "10", "", "20", "", "2", 0},     {"11", "", "10", "", "20", "", "3", 0xA},
      {"12", "", "10", "", "20", "", "1", 0},     {"12", "", "10", "", "20", "", "2", 0xA},
      {"10", "", "10", "", "20", "", "2", 0xA},   {"12", "", "12", "", "12", "", "2", 0x5},
      {"12", "A", "12", "", "12", "", "2", 0x9},  {"9", "", "10", "", "20", "", "3", 0},
      {"21", "", "10", "", "20", "", "3", 0},     {"", "", "10", "", "20", "", "3", 0},
  };
  // A range of one number gives 0x5 for the number itself and 0x9 when a suffix was added; a wider
  // range gives 0xA. An empty civic number is refused with 0 and does not count as fitting.
  for (const Case& c : cases)
    EXPECT_EQ(
        CanadianCandidateScorer::TestCivicRange(c.number, c.suffix, c.from, c.fromSuffix, c.to, c.toSuffix, c.sequence),
        c.flags)
        << c.number << c.suffix << " in " << c.from << c.fromSuffix << "-" << c.to << c.toSuffix << " seq "
        << c.sequence;
}

// A result of 0x400 means accepted and 0 refused. 0x800 means that no suite was typed although the
// record has exactly one. Ends may come in reverse order, as PH5 to PH1. Numbers and letters do
// not mix: A is not in 1 to 6, nor 5A in 5 to 5. With the upper end empty, 10 accepts 10 but not
// 12; with the lower end empty, 8 fits below 10.
TEST(CandidateRanges, SuitesAgainstRanges) {
  struct Case {
    const char* suite;
    const char* a;
    const char* b;
    uint32_t flags;
  } cases[] = {
      {"", "", "", 0x400},        {"", "", "10", 0x400},        {"", "3", "3", 0x800},
      {"", "1", "6", 0},          {"5", "", "", 0x400},         {"5", "1", "6", 0x400},
      {"7", "1", "6", 0},         {"1", "1", "6", 0x400},       {"6", "1", "6", 0x400},
      {"0", "1", "6", 0},         {"10", "10", "", 0x400},      {"PH1", "PH1", "PH5", 0x400},
      {"PH6", "PH1", "PH5", 0},   {"PH1", "PH5", "PH1", 0x400}, {"A", "1", "6", 0},
      {"1", "A", "F", 0},         {"C", "A", "F", 0x400},       {"G", "A", "F", 0},
      {"5", "# 1", "# 6", 0x400}, {"5", "1-", "-6", 0},  // ordered before the '-' goes
      {"5", " 1", "6 ", 0x400},   {"", "# 3", "3", 0x800},      {"5A", "5", "5", 0},
      {"5", "5A", "5B", 0},       {"5", "1-", "6-", 0x400},     {"12", "10", "", 0},
      {"12", "", "10", 0},        {"8", "", "10", 0x400},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CanadianCandidateScorer::TestSuiteRange(c.suite, c.a, c.b), c.flags)
        << "'" << c.suite << "' in '" << c.a << "'-'" << c.b << "'";
}

// An even range refuses 11 although the street agrees fully. For 12 it gives 160 + 1, and an equal
// postal code makes that 163.
TEST_F(CandidateScoring, TheEdgeCasesOfScoring) {
  CanadianAddressRecord record = Address("12", {"MAIN", "ST", "N"});
  uint32_t flags = 0;
  EXPECT_EQ(Score(record, Candidate('1', {"MAIN", "ST", "N"}, "2"), &flags), 161);
  SET(record.PostalCode, "K1A0B2");
  EXPECT_EQ(Score(record, Candidate('1', {"MAIN", "ST", "N"}, "2"), &flags), 163);
  CanadianAddressRecord odd = Address("11", {"MAIN", "ST", "N"});
  EXPECT_EQ(Score(odd, Candidate('1', {"MAIN", "ST", "N"}, "2"), &flags), 0);

  EXPECT_EQ(Score(record, Candidate('1', {"MAIN", "ST", "N"}, "2", "12", "12"), &flags), 160 + 7 + 2);
  EXPECT_EQ(flags & 0xF, 0x5u);
  // The higher points for a one-number range need a complete street. Without the direction, 12 in
  // 12 to 12 is marked 0xA and earns 1 instead of 7, so the total is 140 + 1 + 2 = 143. A missing
  // type has the same effect below.
  CanadianAddressRecord noDirection = Address("12", {"MAIN", "ST", ""}, "K1A0B2");
  EXPECT_EQ(Score(noDirection, Candidate('1', {"MAIN", "ST", "N"}, "2", "12", "12"), &flags), 140 + 1 + 2);
  EXPECT_EQ(flags & 0xF, 0xAu);
  CanadianAddressRecord noType = Address("12", {"MAIN", "", "N"}, "K1A0B2");
  EXPECT_EQ(Score(noType, Candidate('1', {"MAIN", "ST", "N"}, "2", "12", "12"), &flags), 140 + 1 + 2);
  EXPECT_EQ(flags & 0xF, 0xAu);
}

// The record stores such suites as PH1, while the parsed address splits them into PH and 1.
// Compared alone, 1 would not lie between PH1 and PH5, so the two have to be joined first.
TEST_F(CandidateScoring, PhSuitesAreJoinedWithTheirDesignator) {
  CanadianAddressRecord record = Address("12", {"MAIN", "ST", "N"});
  SET(record.SuiteName, "PH");
  SET(record.SuiteNumber, "1");
  CanadianMatchRecord candidate = Candidate('1', {"MAIN", "ST", "N"});
  SET(candidate.SuiteFromNumber, "PH1");
  SET(candidate.SuiteToNumber, "PH5");
  uint32_t flags = 0;
  EXPECT_EQ(Score(record, candidate, &flags), 161);
  EXPECT_TRUE(flags & kCandidateSuiteAccepted);
  // The longest designator and number join whole.
  SET(record.SuiteName, std::string(30, 'P').c_str());
  SET(record.SuiteNumber, "123456");
  SET(candidate.SuiteFromNumber, "P");
  SET(candidate.SuiteToNumber, "Q");
  EXPECT_EQ(Score(record, candidate, &flags), 161);
}

// A repeated comparison must return the cached score and also the cached flags, since callers use
// both. The parse flags have to be part of what identifies an entry: with 0x40000 the close names
// MAPLE and MAPLES score 0, and reusing the earlier answer would hide that.
TEST_F(CandidateScoring, TheStreetComparisonIsCachedWithoutChangingItsAnswer) {
  CanadianAddressRecord record = Address("12", {"MAPLE", "ST", "N"});
  CanadianMatchRecord candidate = Candidate('1', {"MAPLES", "ST", "N"});
  uint32_t first = 0, again = 0, fresh = 0;
  int score = Score(record, candidate, &first);
  // The counter is read after the first call, so the check needs exactly one more hit, whatever
  // the first call did.
  uint64_t hits = m_scorer.GetCacheHits();
  EXPECT_EQ(Score(record, candidate, &again), score);
  EXPECT_EQ(again, first);
  EXPECT_EQ(m_scorer.GetCacheHits(), hits + 1);
  // A change of the reading's parse flags is a new comparison: 0x40000 forbids close names.
  EXPECT_EQ(Score(record, candidate, &again, 2, 0x40000), 0);
  // A second scorer starts with an empty cache and computes the answer anew, which proves that the
  // cached score and flags equal a fresh comparison.
  CanadianCandidateScorer other(&m_processor, nullptr);
  EXPECT_EQ(other.ScoreCandidate(record, candidate, 2, 0, 0, &fresh), score);
  EXPECT_EQ(fresh, first);
}

// OLD MAIN does not match MAIN as a name, so the score depends on the cross-reference in the
// database. Kind 1 uses it without being asked, while kind 2 needs kSearchThroughCrossReference
// and otherwise gives 0. The 140 comes from the missing direction, 0x250, and the 1 from civic 12
// in 10 to 20.
TEST(CandidateScoringCrossReference, TheOfficialStreetOfAnOldNameScores) {
  cCanadianStreetProcessor processor;
  ASSERT_EQ(processor.Initialize(""), 1);
  // Both the processor and the database are declared before the scorer that points to them, so
  // they are destroyed after it.
  cCanadianDatabase database;
  ASSERT_TRUE(database.Open(canada_test::SmallContainer().c_str()));
  CanadianCandidateScorer scorer(&processor, &database);
  CanadianAddressRecord record = Address("12", {"OLD MAIN", "ST", ""});
  SET(record.Province, "ON");
  SET(record.City, "OTTAWA");
  CanadianMatchRecord candidate = Candidate('1', {"MAIN", "ST", ""});
  uint32_t flags = 0;
  EXPECT_EQ(scorer.ScoreCandidate(record, candidate, 1, 0, 0, &flags), 140 + 1);
  EXPECT_EQ(flags & (kCandidateCrossReference | 0x3F0), kCandidateCrossReference | 0x250u);
  EXPECT_EQ(scorer.ScoreCandidate(record, candidate, 2, 0, kSearchThroughCrossReference, &flags), 140 + 1);
  EXPECT_EQ(scorer.ScoreCandidate(record, candidate, 2, 0, 0, &flags), 0);
  // Without the cross-reference neither name bit may be left behind, 0x10 for equal or 0x20 for
  // close.
  EXPECT_EQ(flags & 0x30, 0u);
}

// A tie bit is reported when two candidates differ in a part the flags leave open. ST against AVE
// gives 0x4000 under 0x190, which holds the 0x80 of a type that was not typed. The first row is
// different: its records are equal and the flags themselves disagree.
TEST(CandidateTies, EachTieBitFromAPairMadeForIt) {
  auto pair = [](const char* field, const char* a, const char* b) {
    // Both records start out equal, so the named field is the only source of a difference. The
    // "route" case also sets the postal code, so that pair differs in two fields.
    CanadianMatchRecord x = Candidate('1'), y = Candidate('1');
    auto set = [&](CanadianMatchRecord& m, const char* value) {
      // The copy into a std::string makes the comparisons below compare text; between two char
      // pointers they would compare addresses.
      std::string f = field;
      if (f == "name")
        SET(m.StreetName, value);
      else if (f == "type")
        SET(m.StreetTypeCode, value);
      else if (f == "direction")
        SET(m.StreetDirectionCode, value);
      else if (f == "suite")
        SET(m.SuiteFromNumber, value);
      else if (f == "from")
        SET(m.SAFromNumber, value);
      else if (f == "route")
        SET(m.RouteServiceNumber, value), SET(m.PostalCode, value);
      else if (f == "qualifier")
        SET(m.DeliveryInstallationQualifierName, value);
    };
    set(x, a);
    set(y, b);
    return std::make_pair(x, y);
  };
  struct Case {
    const char* what;
    std::pair<CanadianMatchRecord, CanadianMatchRecord> records;
    // The suite row uses 0x950, the full street match 0x150 with 0x800 for a single suite that was
    // not typed. The route row adds 0x50000, an equal route type without a typed number.
    uint32_t candidateFlags, bestFlags;
    int kind;
    uint32_t bits;
  } cases[] = {
      {"kinds of street match", pair("name", "MAIN", "MAIN"), 0x150, 0x110, 2, 0x1000},
      {"close names", pair("name", "MAPLE", "MAPLES"), 0x20, 0x20, 2, 0x2000},
      {"street types", pair("type", "ST", "AVE"), 0x190, 0x190, 2, 0x4000},
      {"directions", pair("direction", "N", "S"), 0x250, 0x250, 2, 0x8000},
      {"suite ranges", pair("suite", "1", "2"), 0x950, 0x950, 2, 0x10000},
      {"civic ranges of kind 8", pair("from", "1", "2"), 0x150, 0x150, 8, 0x20000},
      {"civic ranges elsewhere", pair("from", "1", "2"), 0x150, 0x150, 2, 0},
      {"route numbers", pair("route", "1", "2"), 0x50000 | 0x150, 0x50000 | 0x150, 1, 0x40000},
      {"installation names", pair("qualifier", "A", "B"), 0x150, 0x150, 2, 0x80000},
      {"the same record", pair("name", "MAIN", "MAIN"), 0x150, 0x150, 2, 0},
  };
  // Different civic ranges count as a tie for kind 8 but not for kind 2, where the same pair gives
  // 0. The last row checks that two equal records with equal flags report nothing.
  for (const Case& c : cases)
    EXPECT_EQ(CanadianCandidateScorer::ApplyTieRules(c.records.first, c.candidateFlags, c.records.second, c.bestFlags,
                                                     c.kind),
              c.bits)
        << c.what;
}

}  // namespace
