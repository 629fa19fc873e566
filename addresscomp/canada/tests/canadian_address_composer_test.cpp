// The standardised lines composed from a matched Canada Post record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CanadianAddressComposer.h"
#include "cCanadianStreetProcessor.h"

namespace {

// The size comes from sizeof, so field must be a real char array; through a pointer it would give
// the size of the pointer. Text too long for the field is cut and still ends in a NUL. The "%s"
// keeps a percent sign in the text from being read as a format.
#define SET(field, text) std::snprintf(field, sizeof field, "%s", text)

// The match carries the installation STN A but no box number, so the 12 in the composed lines
// comes from the LockBoxNumber of the address record.
CanadianMatchRecord LockBoxMatch() {
  // The empty braces zero the whole record, so a field that is not set afterwards reads as an
  // empty string. The tests depend on this to mean "not given".
  CanadianMatchRecord match{};
  SET(match.RecordTypeCode, "3");
  SET(match.DeliveryInstallationTypeDescription, "STN");
  SET(match.DeliveryInstallationQualifierName, "A");
  return match;
}

// A parsed street address of English order and the street record that matched it.
CanadianAddressRecord ParsedStreet(const char* range, const char* name, const char* type) {
  CanadianAddressRecord record{};
  SET(record.Range, range);
  SET(record.StreetName, name);
  SET(record.StreetType, type);
  // The trace goes with the order of the street words. With this one the type is written after the
  // name, as in 123 MAIN ST; the StreetLines rows with "1s? #SN" put it first, as in 123 RUE MAIN.
  SET(record.Trace, "1?s #NS");
  return record;
}

// Direction, civic range, suites and route stay empty here, and a test that needs one sets it on
// the returned copy.
CanadianMatchRecord StreetMatch(const char* recordType, const char* name, const char* type) {
  CanadianMatchRecord match{};
  SET(match.RecordTypeCode, recordType);
  SET(match.StreetName, name);
  SET(match.StreetTypeCode, type);
  return match;
}

// With no installation type parsed, the province picks the words: CP for QC and PO BOX for ON. The
// last two rows go against their province, since PO BOX stays in QC and CASE POSTALE becomes CP in
// ON. Those rows change both the typed line and DeliveryInstallationType, so they do not show
// which of the two decides.
TEST(CanadianComposition, LockBoxWordsFollowTheProvinceOrTheTypedWord) {
  struct Case {
    const char *address, *province, *lockBoxType, *composed;
  };
  const Case cases[] = {
      {"12 STN A", "QC", "", "CP 12 STN A"},
      {"12 STN A", "ON", "", "PO BOX 12 STN A"},
      {"PO BOX 12 STN A", "QC", "STN", "PO BOX 12 STN A"},
      {"CASE POSTALE 12", "ON", "CP", "CP 12 STN A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.address) + " " + c.province);
    CanadianAddressRecord record{};
    SET(record.Address, c.address);
    SET(record.Province, c.province);
    SET(record.LockBoxNumber, "12");
    SET(record.DeliveryInstallationType, c.lockBoxType);
    // Presetting every bit proves that composing clears the ones that do not apply, which a zeroed
    // word could not show. Bits 21 to 24 remain (0x200000 + 0x400000 + 0x800000 + 0x1000000 =
    // 0x1e00000). The preset cannot tell whether those four were set or just left alone.
    record.ResultFlagsLow = 0xffffffff;
    ASSERT_TRUE(cCanadianStreetProcessor::ComposeVerifiedAddress(record, LockBoxMatch(), 0, 0, false, false));
    EXPECT_STREQ(record.Address, c.composed);
    EXPECT_EQ(record.ResultFlagsLow, 0x1e00000u);
    // The record type of the match, "3" from LockBoxMatch, ends up as the address type of the
    // composed record.
    EXPECT_EQ(record.AddressType[0], '3');
  }
}

// Joined, spelled-out and short forms all come down to GD or, for the French words, PR. Words
// after them stay: GENERAL DELIVERY STN A becomes GD STN A, although this match names no
// installation that could have supplied STN A.
TEST(CanadianComposition, GeneralDeliveryWordsAreStandardised) {
  const std::pair<const char*, const char*> cases[] = {{"GENDEL", "GD"},
                                                       {"POSTERESTANTE", "PR"},
                                                       {"GD", "GD"},
                                                       {"GEN DEL", "GD"},
                                                       {"GENERAL DELIVERY STN A", "GD STN A"},
                                                       {"POSTE RESTANTE", "PR"},
                                                       {"GD STN", "GD STN"}};
  for (const auto& c : cases) {
    CanadianAddressRecord record{};
    SET(record.Address, c.first);
    // As with the low word in the lock box test, the preset shows which bits are cleared: 14 to 31
    // go, and 0 to 13 remain as 0x3fff.
    record.ResultFlagsHigh = 0xffffffff;
    CanadianMatchRecord match{};
    SET(match.RecordTypeCode, "F");
    ASSERT_TRUE(cCanadianStreetProcessor::ComposeVerifiedAddress(record, match, 0, 0, false, false));
    EXPECT_STREQ(record.Address, c.second) << c.first;
    EXPECT_EQ(record.ResultFlagsHigh, 0x3fffu);
  }
}

// A suite with no designator, or with just "#", is joined to the civic number as 5-123. With
// suiteOff it goes to Suite as a bare 5 and the "#" is dropped. A real designator such as APT
// sends the suite to Suite even when suiteOff is false. In the last two rows the typed RUE and AV
// win over the match's ST and AVE.
TEST(CanadianComposition, StreetLines) {
  struct Case {
    const char *range, *suiteName, *suiteNumber;
    bool suiteOff;
    const char *trace, *type, *matchType, *address, *suite;
  };
  const Case cases[] = {
      {"123", "", "5", false, "1?sC1 #NSCC", "ST", "ST", "5-123 MAIN ST", ""},
      {"123", "#", "5", false, "1?sL1 #NSCC", "ST", "ST", "5-123 MAIN ST", ""},
      {"123", "#", "5", true, "1?sL1 #NSCC", "ST", "ST", "123 MAIN ST", "5"},
      {"123", "APT", "5", false, "1?sC1 #NSCC", "ST", "ST", "123 MAIN ST", "APT 5"},
      {"123", "", "", false, "1s? #SN", "RUE", "ST", "123 RUE MAIN", ""},
      {"123", "", "", false, "1s? #SN", "AV", "AVE", "123 AV MAIN", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.trace) + " " + c.suiteName + " " + c.suiteNumber);
    CanadianAddressRecord record{};
    // Each row starts from the same two typed lines, which do not always agree with the parsed
    // fields. The expected text can therefore come only from the parsed fields and the match, and
    // the empty Address2 at the end shows that the old second line was removed.
    SET(record.Address, "APT 5");
    SET(record.Address2, "123 MAIN ST");
    SET(record.Range, c.range);
    SET(record.StreetName, "MAIN");
    SET(record.StreetType, c.type);
    SET(record.SuiteName, c.suiteName);
    SET(record.SuiteNumber, c.suiteNumber);
    SET(record.Trace, c.trace);
    CanadianMatchRecord match{};
    SET(match.RecordTypeCode, "1");
    SET(match.StreetName, "MAIN");
    SET(match.StreetTypeCode, c.matchType);
    // The last argument is the suiteOff of the row. Rows two and three differ in nothing else, so
    // they show its effect alone: 5-123 MAIN ST against 123 MAIN ST with 5 in Suite.
    ASSERT_TRUE(cCanadianStreetProcessor::ComposeVerifiedAddress(record, match, 0, 0, false, c.suiteOff));
    EXPECT_STREQ(record.Address, c.address);
    EXPECT_STREQ(record.Suite, c.suite);
    EXPECT_STREQ(record.Address2, "");
  }
}

// The three low bits tell apart a missing suite, an unconfirmed suite and a suite given for a
// building without suites. Match flag 0x400 is the value the scorer's TestSuiteRange returns for
// an accepted suite. It clears the complaint only if the match has a range; without one, the last
// row still reports 0x100000.
TEST(CanadianComposition, BuildingSuiteFlags) {
  struct Case {
    const char *suiteNumber, *suiteFrom;
    uint32_t matchFlags, verifyFlags, low;
  };
  const Case cases[] = {
      {"", "5", 0, 0, 0x10000},       // the match has suites, none was given
      {"5", "5", 0, 0, 0x20000},      // given, but the match did not confirm it
      {"5", "5", 0x400, 0, 0},        // confirmed
      {"5", "", 0x400, 0, 0x100000},  // the building has no suite range
  };
  for (const Case& c : cases) {
    CanadianAddressRecord record{};
    SET(record.Range, "123");
    SET(record.StreetName, "MAIN");
    SET(record.StreetType, "ST");
    SET(record.SuiteName, "APT");
    SET(record.SuiteNumber, c.suiteNumber);
    SET(record.Trace, "1?s #NS");
    CanadianMatchRecord match{};
    SET(match.RecordTypeCode, "A");
    SET(match.StreetName, "MAIN");
    SET(match.StreetTypeCode, "ST");
    // Both ends get the same value, so the match covers the single suite 5, or has no suite range
    // when the value is empty.
    SET(match.SuiteFromNumber, c.suiteFrom);
    SET(match.SuiteToNumber, c.suiteFrom);
    ASSERT_TRUE(
        cCanadianStreetProcessor::ComposeVerifiedAddress(record, match, c.matchFlags, c.verifyFlags, false, false));
    // The mask 0x130000 is 0x10000 + 0x20000 + 0x100000. Other low bits may be set by the same
    // call and are left out of this comparison.
    EXPECT_EQ(record.ResultFlagsLow & 0x130000, c.low) << c.suiteNumber << " " << c.suiteFrom << " " << c.matchFlags;
  }
}

// An empty first line is filled from Address2 before the words are standardised, so GENDEL moves
// up and becomes GD. That leaves Address2 empty, and the extra words can then move into it. The
// order matters: were the extra words placed first, they would land behind GENDEL.
TEST(CanadianComposition, EmptyAddressTakesAddress2AndExtraWordsFollowWhileTheyFit) {
  CanadianAddressRecord record{};
  SET(record.Address2, "GENDEL");
  SET(record.ExtraInformation, "C/O SMITH");
  CanadianMatchRecord match{};
  SET(match.RecordTypeCode, "5");
  ASSERT_TRUE(cCanadianStreetProcessor::ComposeVerifiedAddress(record, match, 0, 0, false, false));
  EXPECT_STREQ(record.Address, "GD");
  EXPECT_STREQ(record.Address2, "C/O SMITH");
  EXPECT_STREQ(record.ExtraInformation, "");

  CanadianAddressRecord full{};
  // Words move over whole and in order while there is room. 245 characters plus " ABC" make 249,
  // which fits; " DEFGHIJ" would need 8 more, 257 in all, so that word stays in ExtraInformation.
  std::string long_line(245, 'X');
  SET(full.Address, "GD");
  SET(full.Address2, long_line.c_str());
  SET(full.ExtraInformation, "ABC DEFGHIJ");
  ASSERT_TRUE(cCanadianStreetProcessor::ComposeVerifiedAddress(full, match, 0, 0, false, false));
  EXPECT_EQ(std::string(full.Address2), long_line + " ABC");
  EXPECT_STREQ(full.ExtraInformation, "DEFGHIJ");

  // A record type the composer does not know is refused with false. Callers have to test the
  // result before they use the lines.
  CanadianMatchRecord unknown{};
  SET(unknown.RecordTypeCode, "Z");
  EXPECT_FALSE(cCanadianStreetProcessor::ComposeVerifiedAddress(full, unknown, 0, 0, false, false));
}

// The route and the installation are rewritten where they were typed, and words around them such
// as JOHN SMITH survive. A typed French SUCC is kept while its qualifier is replaced by MAIN. In
// the last row MAIN alone counts as the typed installation: it is taken out of Address and written
// behind the route in Address2.
TEST(CanadianComposition, RouteServiceWordsAreReplacedInPlace) {
  struct Case {
    const char *address, *address2, *composed, *composed2;
    uint32_t installationFlags;
  };
  const Case cases[] = {
      {"JOHN SMITH RR 02 STN MAIN", "", "JOHN SMITH RR 2 STN MAIN", "", 0x2},
      {"RURALROUTE 2", "", "RR 2 STN MAIN", "", 0},
      // Without typed route words the route fills the empty line, or follows Address.
      {"JOHN SMITH", "", "JOHN SMITH", "RR 2 STN MAIN", 0},
      {"JOHN SMITH", "C/O ACME", "JOHN SMITH RR 2 STN MAIN", "C/O ACME", 0},
      // The typed installation goes, whatever its qualifier; the match's is written.
      {"JOHN SMITH", "RR 2 STATION WEST", "JOHN SMITH", "RR 2 STN MAIN", 0x20},
      {"JOHN SMITH", "RR 2 SUCC WEST", "JOHN SMITH", "RR 2 SUCC MAIN", 0x20},
      {"JOHN SMITH MAIN", "RR 2", "JOHN SMITH", "RR 2 STN MAIN", 0x2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    CanadianAddressRecord record{};
    SET(record.Address, c.address);
    SET(record.Address2, c.address2);
    SET(record.RouteServiceName, "RR");
    SET(record.RouteServiceNumber, "2");
    CanadianMatchRecord match{};
    SET(match.RecordTypeCode, "4");
    SET(match.RouteServiceTypeDescription, "RR");
    // The match pads its number with zeros and the first row types 02, yet both are written as 2.
    // The number already parsed into the record also has to stay 2.
    SET(match.RouteServiceNumber, "0002");
    SET(match.DeliveryInstallationTypeDescription, "STN");
    SET(match.DeliveryInstallationQualifierName, "MAIN");
    // Match flag 0x20000 marks an agreeing route number: in the scorer's route rows it appears
    // where the typed number equals the record's.
    ASSERT_TRUE(cCanadianStreetProcessor::ComposeVerifiedAddress(record, match, 0x20000, 0, false, false));
    EXPECT_STREQ(record.Address, c.composed);
    EXPECT_STREQ(record.Address2, c.composed2);
    EXPECT_STREQ(record.RouteServiceNumber, "2");
    // Bit 0x2 reports an installation that was found in the typed lines, and 0x20 one whose
    // qualifier contradicts the match. Rows where none was typed give 0, although STN MAIN is
    // still added to the line.
    EXPECT_EQ(record.ResultFlagsHigh & 0x22u, c.installationFlags);
  }
}

// Street and lock box records behave differently here. For the type "B" record the typed line
// stays unless the fifth argument asks for replacement, and then 100 WELLINGTON ST is written from
// the match. The type "E" record replaces ANY TEXT even though that argument is false.
TEST(CanadianComposition, NamedRecordsKeepOrReplaceTheLines) {
  CanadianMatchRecord street{};
  SET(street.RecordTypeCode, "B");
  SET(street.StreetName, "WELLINGTON");
  SET(street.StreetTypeCode, "ST");
  SET(street.SAFromNumber, "100");
  SET(street.LargeVolumeReceiverName, "ACME TOWER");
  CanadianAddressRecord kept{};
  SET(kept.Address, "123 MAIN ST");
  // This record starts with address type 1 while the government record below starts with none, so
  // the two halves of the test differ in this as well as in the record type of the match.
  kept.AddressType[0] = '1';
  ASSERT_TRUE(cCanadianStreetProcessor::ComposeVerifiedAddress(kept, street, 0, 0, false, false));
  EXPECT_STREQ(kept.Address, "123 MAIN ST");
  // The copy is taken after the first call and so carries whatever that call wrote. The second
  // call then differs from the first mainly in its replace argument.
  CanadianAddressRecord replaced = kept;
  SET(replaced.Address, "123 MAIN ST");
  ASSERT_TRUE(cCanadianStreetProcessor::ComposeVerifiedAddress(replaced, street, 0, 0, true, false));
  EXPECT_STREQ(replaced.Address, "100 WELLINGTON ST");
  EXPECT_STREQ(replaced.Company, "ACME TOWER");

  CanadianMatchRecord box{};
  SET(box.RecordTypeCode, "E");
  // Equal ends mean the single box 77, and Ontario gives it the words PO BOX. The company is the
  // department and the branch joined by a blank.
  SET(box.LockBoxBagFromNumber, "77");
  SET(box.LockBoxBagToNumber, "77");
  SET(box.DepartmentName, "REVENUE");
  SET(box.BranchName, "TAX");
  CanadianAddressRecord government{};
  SET(government.Address, "ANY TEXT");
  SET(government.Province, "ON");
  ASSERT_TRUE(cCanadianStreetProcessor::ComposeVerifiedAddress(government, box, 0, 0, false, false));
  EXPECT_STREQ(government.Address, "PO BOX 77");
  EXPECT_STREQ(government.Company, "REVENUE TAX");
  EXPECT_EQ(government.ResultFlagsLow, 0x400000u);
}

TEST(CanadianComposition, WordHelpers) {
  CanadianAddressRecord record{};
  SET(record.Address, "123 MAIN ST EXTENSION APT 4");
  SET(record.StreetName, "MAIN ST EXTENSION");
  SET(record.ExtraInformation, "APT");
  CanadianMatchRecord match{};
  SET(match.StreetName, "MAIN ST");
  // The typed name is cut to the words of the match, and the rest goes to the front of
  // ExtraInformation, so EXTENSION keeps its place before APT. The second call finds the names
  // already equal and returns false, so false means that nothing was cut.
  EXPECT_TRUE(CanadianAddressComposer::TrimStreetNameToMatch(record, match));
  EXPECT_STREQ(record.StreetName, "MAIN ST");
  EXPECT_STREQ(record.ExtraInformation, "EXTENSION APT");
  EXPECT_FALSE(CanadianAddressComposer::TrimStreetNameToMatch(record, match));

  // The buffers are arrays because the words are removed in place. With the last argument true,
  // CENTER also takes out the close spelling CENTRE; with false only the equal word VILLE goes and
  // CENTRE stays.
  char target[] = "STN CENTRE VILLE 12";
  CanadianAddressComposer::RemoveMatchedWords("CENTER VILLE", target, true);
  EXPECT_STREQ(target, "STN 12");
  char exact[] = "STN CENTRE VILLE";
  CanadianAddressComposer::RemoveMatchedWords("CENTER VILLE", exact, false);
  EXPECT_STREQ(exact, "STN CENTRE");

  // The positions count words from 0, and end is one past the last route word. In JOHN RR # 4
  // SMITH the words RR, # and 4 are 1 to 3, which gives 1 and 4.
  size_t start = 0, end = 0;
  ASSERT_TRUE(CanadianAddressComposer::FindRouteWords("JOHN RR # 4 SMITH", &start, &end));
  EXPECT_EQ(start, 1u);
  EXPECT_EQ(end, 4u);
  EXPECT_FALSE(CanadianAddressComposer::FindRouteWords("123 MAIN ST", &start, &end));
  const struct {
    const char* line;
    size_t start, end;
  } twoWordForms[] = {{"ROUTE RURALE 2", 0, 3}, {"JOHN RURAL ROUTE # 4", 1, 5}, {"5 SUBURBAN SERVICE 7", 0, 4}};
  // A two-word route name counts as part of the range, and so does a number typed before it: 5
  // SUBURBAN SERVICE 7 starts at 0, whereas JOHN before RURAL ROUTE is left out and the range
  // starts at 1.
  for (const auto& c : twoWordForms) {
    ASSERT_TRUE(CanadianAddressComposer::FindRouteWords(c.line, &start, &end)) << c.line;
    EXPECT_EQ(start, c.start) << c.line;
    EXPECT_EQ(end, c.end) << c.line;
  }
  EXPECT_EQ(CanadianAddressComposer::ChooseLineByBoxWords("PO BOX 12", "123 MAIN ST", "12"), 1);
  EXPECT_TRUE(CanadianAddressComposer::IsFrenchType("MONTEE"));
  EXPECT_FALSE(CanadianAddressComposer::IsFrenchType("AVE"));
}

// The typed spelling survives where its words agree with the match one by one, as abbreviations or
// accented forms. Otherwise the name of the match is returned, including when the input is empty
// or has a different number of words.
TEST(CanadianComposition, StreetNameKeepsTheInputWordingWhereItAgrees) {
  const std::string longMatch = "MT MT MT MT MT MT MT MT MT MT";  // 29 characters
  const std::string longInput = "MOUNT MOUNT MOUNT MOUNT MOUNT MOUNT MOUNT MOUNT MOUNT MOUNT";
  struct Case {
    const char *input, *match, *restored;
  };
  // The accented literals are split after \xC9 because a hex escape takes in every hex digit that
  // follows, and the A of AL is one. Joined, the escape would read as \xC9A and no longer fit one
  // byte.
  const Case cases[] = {
      {"SAINT LAURENT", "ST LAURENT", "SAINT LAURENT"},
      {"MONTR\xC9"
       "AL",
       "MONTREAL",
       "MONTR\xC9"
       "AL"},
      {"MOUNT ROYAL", "MT ROYAL", "MOUNT ROYAL"},
      {"KING", "QUEEN", "QUEEN"},
      {"ST LAURENT", "ST-LAURENT", "ST-LAURENT"},  // word counts differ
      {"N MAIN", "MAIN", "MAIN"},
      {"", "MAIN", "MAIN"},
      {longInput.c_str(), longMatch.c_str(), longMatch.c_str()},  // the input's would not fit
  };
  for (const Case& c : cases)
    EXPECT_EQ(CanadianAddressComposer::RestoreNameFromInput(c.input, c.match), c.restored) << c.input;

  // This runs the same rule through a whole composition: the typed SAINT has to reach both the
  // address line and the StreetName field, although the match says ST.
  CanadianAddressRecord record = ParsedStreet("123", "SAINT LAURENT", "BLVD");
  CanadianMatchRecord match = StreetMatch("1", "ST LAURENT", "BLVD");
  ASSERT_TRUE(cCanadianStreetProcessor::ComposeVerifiedAddress(record, match, 0, 0, false, false));
  EXPECT_STREQ(record.Address, "123 SAINT LAURENT BLVD");
  EXPECT_STREQ(record.StreetName, "SAINT LAURENT");
}

// A single letter can be a civic suffix, a direction or part of the street name, and the match
// decides which. For N MAIN it becomes a suffix when the match has neither a direction nor an N in
// its name, the direction when the match has N, and stays in the name when the match is N MAIN. An
// X is dropped. A W typed as suffix moves to the direction only if no direction was typed and the
// match has no civic suffix.
TEST(CanadianComposition, RangeSuffixAndDirectionLetters) {
  struct Case {
    const char *name, *suffix, *direction, *matchName, *matchDirection, *civicSuffixCode;
    const char *composedSuffix, *composedDirection, *address;
  };
  const Case cases[] = {
      // a direction letter typed before the name moves to the civic number
      {"N MAIN", "", "", "MAIN", "", "", "N", "", "123N MAIN ST"},
      {"N MAIN", "", "", "MAIN", "N", "", "", "N", "123 MAIN ST N"},
      {"N MAIN", "", "", "N MAIN", "", "", "", "", "123 N MAIN ST"},
      {"X MAIN", "", "", "MAIN", "", "", "", "", "123 MAIN ST"},
      // a suffix that is the first letter of the match's name
      {"HARA", "O", "", "O'HARA", "", "", "", "", "123 O'HARA ST"},
      {"HARA", "E", "", "E-HARA", "", "", "", "", "123 E-HARA ST"},
      {"O'HARA", "O", "", "O'HARA", "", "", "O", "", "123O O'HARA ST"},
      {"HARA", "O", "", "OHARA", "", "", "O", "", "123O OHARA ST"},
      // a suffix that is the match's direction
      {"MAIN", "W", "", "MAIN", "W", "", "", "W", "123 MAIN ST W"},
      {"MAIN", "W", "", "MAIN", "W", "A", "W", "W", "123W MAIN ST W"},
      {"MAIN", "W", "E", "MAIN", "W", "", "W", "W", "123W MAIN ST W"},
      // ouest and west letters follow the input
      {"MAIN", "", "O", "MAIN", "W", "", "", "O", "123 MAIN ST O"},
      {"MAIN", "", "NO", "MAIN", "NW", "", "", "NO", "123 MAIN ST NO"},
      {"MAIN", "", "W", "MAIN", "O", "", "", "W", "123 MAIN ST W"},
      {"MAIN", "", "E", "MAIN", "W", "", "", "W", "123 MAIN ST W"},
      {"MAIN", "", "NO", "MAIN", "SW", "", "", "SW", "123 MAIN ST SW"},
  };
  // O and W both stand for west, ouest in French, so a typed NO against NW keeps NO. That holds
  // only when the rest agrees: NO against SW takes the match's SW, and E against W takes W.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "/" + c.suffix + "/" + c.direction + " against " + c.matchName + "/" +
                 c.matchDirection);
    CanadianAddressRecord record = ParsedStreet("123", c.name, "ST");
    SET(record.RangeSuffix, c.suffix);
    SET(record.StreetDirection, c.direction);
    CanadianMatchRecord match = StreetMatch("1", c.matchName, "ST");
    SET(match.StreetDirectionCode, c.matchDirection);
    SET(match.SANumberSuffixFromCode, c.civicSuffixCode);
    ASSERT_TRUE(cCanadianStreetProcessor::ComposeVerifiedAddress(record, match, 0, 0, false, false));
    EXPECT_STREQ(record.RangeSuffix, c.composedSuffix);
    EXPECT_STREQ(record.StreetDirection, c.composedDirection);
    EXPECT_STREQ(record.Address, c.address);
  }
}

// The second character of a Canadian postal code tells the two groups apart: K0A is rural and K1A
// urban. An agreeing number, 0x20000, is enough to clear the rural flag. The urban row with a
// civic number also needs 0x1; with 0x20000 alone it still reports 0x8000.
TEST(CanadianComposition, RoutedStreetRouteNumberFlags) {
  struct Case {
    const char *routeName, *routeNumber, *range, *postalCode, *matchRouteNumber;
    uint32_t matchFlags, parseFlags, high, low;
  };
  const Case cases[] = {
      // urban postal codes flag the comparison in the high word
      {"RR", "2", "", "K1A1B1", "2", 0, 0, 0x10000, 0},
      {"RR", "2", "123", "K1A1B1", "2", 0x20000, 0, 0x8000, 0},
      {"RR", "2", "123", "K1A1B1", "2", 0x20001, 0, 0, 0},
      {"RR", "", "123", "K1A1B1", "2", 0, 0, 0x8000, 0},
      {"", "", "", "K1A1B1", "3", 0, 0, 0, 0x2000000},  // a supplied type with a number is kept
      // rural ones in the low word
      {"RR", "2", "123", "K0A1B1", "2", 0, 0, 0, 0x20000000},
      {"RR", "2", "123", "K0A1B1", "2", 0x20000, 0, 0, 0},
      {"RR", "", "123", "K0A1B1", "3", 0, 0, 0, 0x10000000},
      // type and number both supplied: kept only when the input flags say a route was typed
      {"", "", "", "K0A1B1", "3", 0, 0, 0, 0},
      {"", "", "", "K0A1B1", "3", 0, 0x80000, 0, 0x12000000},
      // a supplied type without a number
      {"", "", "", "K0A1B1", "", 0, 0, 0, 0},
      {"", "", "", "K0A1B1", "", 0, 0x80000, 0, 0x2000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.routeName) + " " + c.routeNumber + " range " + c.range + " " + c.postalCode + " flags " +
                 std::to_string(c.matchFlags) + " " + std::to_string(c.parseFlags));
    CanadianAddressRecord record = ParsedStreet(c.range, "MAIN", "ST");
    SET(record.RouteServiceName, c.routeName);
    SET(record.RouteServiceNumber, c.routeNumber);
    // Input flag 0x80000 is what lets a route supplied by the match be reported for a rural code.
    // With number 3 the result is 0x10000000 + 0x2000000 = 0x12000000; without a number just
    // 0x2000000 remains.
    record.ParseFlags = c.parseFlags;
    CanadianMatchRecord match = StreetMatch("2", "MAIN", "ST");
    SET(match.PostalCode, c.postalCode);
    SET(match.RouteServiceTypeDescription, "RR");
    SET(match.RouteServiceNumber, c.matchRouteNumber);
    ASSERT_TRUE(cCanadianStreetProcessor::ComposeVerifiedAddress(record, match, c.matchFlags, 0, false, false));
    EXPECT_EQ(record.ResultFlagsHigh & 0x18000u, c.high);
    EXPECT_EQ(record.ResultFlagsLow & 0x32000000u, c.low);
  }
}

// The range counts words and excludes its end. STN A in PO BOX 12 STN A is words 3 and 4, so 3 and
// 5 come back. When the qualifier differs, the type word and one word after it are taken: PLACE D
// ARMES against CENTRE gives 2 to 4, and against itself 2 to 6. A qualifier without a type word,
// such as DOWNTOWN, is found as well.
TEST(CanadianComposition, TypedInstallationIsFoundAndCompared) {
  struct Case {
    const char *line, *qualifier;
    bool found;
    size_t start, end;
    bool located, differed;
    uint32_t high;
  };
  const Case cases[] = {
      {"PO BOX 12 STN A", "A", true, 3, 5, true, false, 0x2},
      {"PO BOX 12 STN B", "A", true, 3, 5, false, true, 0x20},
      {"PO BOX 12 STATIN A", "A", true, 3, 5, true, false, 0x2},  // near STATION
      {"PO BOX 12 STN", "A", true, 3, 4, false, false, 0x2},
      {"CP 12 SUCC PLACE D ARMES", "PLACE D ARMES", true, 2, 6, true, false, 0x2},
      {"CP 12 SUCC PLACE D ARMES", "CENTRE", true, 2, 4, false, true, 0x20},
      {"PO BOX 12 DOWNTOWN", "DOWNTOWN", true, 3, 4, true, false, 0x2},
      {"PO BOX 12", "A", false, 0, 0, false, false, 0},
      {"PO BOX 12", "", false, 0, 0, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " / " + c.qualifier);
    CanadianAddressRecord record{};
    CanadianMatchRecord match{};
    SET(match.DeliveryInstallationQualifierName, c.qualifier);
    size_t start = 0, end = 0;
    // Both start as true so that the expected false values prove the function writes them. For PO
    // BOX 12 STN both have to turn false, because there is no qualifier to locate or to
    // contradict.
    bool located = true, differed = true;
    EXPECT_EQ(CanadianAddressComposer::FindInstallationWords(c.line, record, match, &start, &end, &located, &differed),
              c.found);
    EXPECT_EQ(record.ResultFlagsHigh, c.high);
    // When nothing was found, the positions and the two answers are not checked, so callers should
    // read them only after a true result.
    if (!c.found) continue;
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(end, c.end);
    EXPECT_EQ(located, c.located);
    EXPECT_EQ(differed, c.differed);
  }

  // The lock-box composition: 0x1 when no installation was typed, 0x20 when the typed one
  // lacks or contradicts the match's qualifier.
  const std::pair<const char*, uint32_t> lockBoxes[] = {
      {"PO BOX 12 STN A", 0x2}, {"PO BOX 12 STN B", 0x20}, {"PO BOX 12 STN", 0x22}, {"PO BOX 12", 0x1}};
  // The four inputs compose to the same line, and only the flags tell what was typed. A bare STN
  // gives 0x22 here but 0x2 from FindInstallationWords alone, so the composition itself adds 0x20
  // for the missing qualifier.
  for (const auto& box : lockBoxes) {
    CanadianAddressRecord record{};
    SET(record.Address, box.first);
    SET(record.Province, "ON");
    SET(record.LockBoxNumber, "12");
    ASSERT_TRUE(cCanadianStreetProcessor::ComposeVerifiedAddress(record, LockBoxMatch(), 0, 0, false, false));
    EXPECT_STREQ(record.Address, "PO BOX 12 STN A") << box.first;
    EXPECT_EQ(record.ResultFlagsHigh & 0x23u, box.second) << box.first;
  }
}

}  // namespace
