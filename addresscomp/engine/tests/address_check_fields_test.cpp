// The address check's inputs and outputs as the interface reaches them: widths, cleaned states,
// Canadian postal codes, preferred city names, eLOT, the Reserved switches, the options; and
// the US last-line parser.
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "cAddressCheck.h"

using engine_test::UsFolder;

// One company value is kept at three lengths: 40 characters in the address record, 39 in the
// suggestion engine's saved input and all 60 in the output. Whoever changes a width must look at
// each of these places.
TEST(AddressCheckFields, InputsKeepTheirWidths) {
  cAddressCheck engine;
  std::string company60(60, 'C');
  engine.SetCompany(company60.c_str());
  EXPECT_EQ(std::string(engine.GetAddressRecord().Company), std::string(40, 'C'));
  EXPECT_EQ(engine.GetCompany(), company60) << "the Company output keeps the whole value";
  EXPECT_STREQ(engine.GetSuggestionEngine().GetSavedInput(cSuggestionEngine::kCompany), std::string(39, 'C').c_str());

  // Setter and getter are member pointers, so one loop drives every field. A null getter marks a
  // row judged after the loop instead.
  struct Case {
    const char* name;
    void (cAddressCheck::*set)(const char*);
    std::string value;
    const char* (cAddressCheck::*get)();
    std::string expected;
  };
  // The rows run on one engine, and the last ZIP row leaves the record's Zip that is checked
  // below. A state loses its dots and blanks, so "N. Y." becomes "NY", but a full name is not
  // abbreviated at every length: the 31-character "New York" becomes "NY", while "New Jersey" only
  // loses its blank. The last row sets the parsed street name and reads the suffix, which must
  // stay empty.
  const Case cases[] = {
      {"last name", &cAddressCheck::SetLastName, std::string(30, 'L'), nullptr, ""},
      {"address", &cAddressCheck::SetAddress, std::string(90, 'A'), &cAddressCheck::GetAddress, std::string(74, 'A')},
      {"address 2 trimmed", &cAddressCheck::SetAddress2, "  SUITE 5  ", &cAddressCheck::GetAddress2, "SUITE 5"},
      {"suite", &cAddressCheck::SetSuite, std::string(40, 'S'), &cAddressCheck::GetSuite, std::string(30, 'S')},
      {"state N. Y.", &cAddressCheck::SetState, "N. Y.", &cAddressCheck::GetState, "NY"},
      {"a 31-character state", &cAddressCheck::SetState, "  New York                     ",
       &cAddressCheck::GetState, "NY"},
      {"an unknown long state", &cAddressCheck::SetState, std::string(35, 'Q'), &cAddressCheck::GetState,
       std::string(30, 'Q')},
      {"a 10-character state keeps its letters", &cAddressCheck::SetState, "New Jersey", &cAddressCheck::GetState,
       "NewJersey"},
      {"plus4", &cAddressCheck::SetPlus4, "123456", &cAddressCheck::GetPlus4, "1234"},
      {"urbanization", &cAddressCheck::SetUrbanization, std::string(40, 'U'), &cAddressCheck::GetUrbanization,
       std::string(28, 'U')},
      {"k1a0b1", &cAddressCheck::SetZip, "k1a0b1", &cAddressCheck::GetZip, "K1A 0B1"},
      {"K1A 0B1", &cAddressCheck::SetZip, "K1A 0B1", &cAddressCheck::GetZip, "K1A 0B1"},
      {"a ZIP with blanks before it", &cAddressCheck::SetZip, "  100019", &cAddressCheck::GetZip, "10001"},
      {"parsed street name", &cAddressCheck::SetParsedStreetName, "MAIN   ", &cAddressCheck::GetParsedSuffix, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    (engine.*c.set)(c.value.c_str());
    if (c.get) {
      EXPECT_EQ((engine.*c.get)(), c.expected);
    }
  }
  // The last name follows the company's pattern: the record holds 20 characters while the output
  // keeps all 30.
  EXPECT_EQ(std::string(engine.GetAddressRecord().LastName), std::string(20, 'L'));
  EXPECT_EQ(engine.GetLastName(), std::string(30, 'L'));
  EXPECT_STREQ(engine.GetAddressRecord().Zip, "10001");

  // The long name comes first on purpose: if "ELM" were copied over it without ending the text,
  // the rest of the N's would show.
  std::string longName(80, 'N');
  engine.SetParsedStreetName(longName.c_str());
  EXPECT_EQ(std::string(engine.GetParsedStreetName()), std::string(50, 'N'));
  engine.SetParsedStreetName("ELM");
  EXPECT_STREQ(engine.GetParsedStreetName(), "ELM") << "the short name replaces all of the long one";
  engine.SetParsedSuiteRange(std::string(40, '9').c_str());
  EXPECT_EQ(std::string(engine.GetParsedSuiteRange()), std::string(30, '9'));
  engine.SetParsedRouteService(std::string(300, 'R').c_str());
  EXPECT_EQ(std::string(engine.GetParsedRouteService()).size(), 250u);
}

// Keys are matched without regard to case, and "yes", "1", "True" and "y" all switch on. Each row
// checks all four settings, so a key that touched another's setting would show as well.
TEST(AddressCheckFields, ReservedSwitchesAndOptions) {
  cAddressCheck engine;
  struct Case {
    const char* key;
    const char* value;
    bool earlyWarning, dpvToRam, swapping;
    double limit;
  };
  // Each row follows the rows before it on one engine.
  const Case cases[] = {
      {"enableearlywarningsystem", "yes", true, false, true, 0},
      {"EnableEarlyWarningSystem", "1", true, false, true, 0},
      {"EnableEarlyWarningSystem", "false", false, false, true, 0},
      {"EnableEarlyWarningSystem", "", false, false, true, 0},
      {"ENABLEDPVLOADTORAM", "True", false, true, true, 0},
      {"DisableAddressSwapping", "y", false, true, false, 0},
      {"DisableAddressSwapping", "n", false, true, true, 0},
      {"suggestionslimit", "2.5", false, true, true, 2.5},
      {"SuggestionsLimit", "0", false, true, true, 2.5},
      {"SuggestionsLimit", "soon", false, true, true, 2.5},
      {"SuggestionsLimit", " 12", false, true, true, 12},
      {"NoSuchKey", "T", false, true, true, 12},
  };
  for (const Case& c : cases) {
    // The key and value name the row, since the table has no name column.
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    engine.SetReserved(c.key, c.value);
    EXPECT_EQ(engine.IsEarlyWarningOn(), c.earlyWarning);
    EXPECT_EQ(engine.IsDpvLoadToRamOn(), c.dpvToRam);
    // The key disables while the getter tells what is allowed, so "y" gives false and "n" gives
    // true. Swapping is allowed from the start.
    EXPECT_EQ(engine.IsAddressSwappingAllowed(), c.swapping);
    // An exact comparison of doubles holds here because 0, 2.5 and 12 have exact binary forms. "0"
    // and "soon" are no usable limits and leave 2.5 standing, while " 12" is read despite its
    // blank.
    EXPECT_EQ(engine.GetSuggestionsLimit(), c.limit);
  }
  // The value is read back as "T" or "F", not as the text given: "Yes" comes back as "T".
  engine.SetReserved("CanadaLVRReplace", "Yes");
  EXPECT_STREQ(engine.GetReserved("canadalvrreplace"), "T");
  engine.SetReserved("CanadaLVRReplace", "F");
  EXPECT_STREQ(engine.GetReserved("CanadaLVRReplace"), "F");
  // The loop leaves swapping allowed. Turning it off answers 0 and turning it on again answers 1,
  // the opposite of the argument both times.
  EXPECT_EQ(engine.DisableAddressSwapping(true), 0);
  EXPECT_EQ(engine.DisableAddressSwapping(false), 1);
}

TEST(AddressCheckFields, CassEnableOnlyBeforeTheDataOpen) {
  UsFolder us;
  cAddressCheck engine;
  engine.SetCASSEnable(1);
  EXPECT_TRUE(engine.GetCASSEnable());
  // Switched off again before the data open, so that a later 1 that got through would show as
  // true.
  engine.SetCASSEnable(0);
  ASSERT_EQ(engine.Initialize(us.path.c_str(), us.path.c_str(), ""), 0);
  engine.SetCASSEnable(1);
  EXPECT_FALSE(engine.GetCASSEnable()) << "ignored once the national data are open";
}

// Outputs after a verification on the fixture (national data, no add-on data besides).
TEST(AddressCheckFields, OutputsOfAVerifiedAddress) {
  // Declared before the engine and so destroyed after it: the folder outlives the engine that
  // reads from it.
  UsFolder us;
  cAddressCheck engine;
  // InitializeDataFiles takes no path, so the path must be set first.
  engine.SetPathToUSFiles(us.path.c_str());
  ASSERT_EQ(engine.InitializeDataFiles(), 0);
  EXPECT_STREQ(engine.GetELotNumber(), "-1") << "no eLOT data opened";
  EXPECT_STREQ(engine.GetELotOrder(), "X");
  struct Case {
    const char* name;
    const char* address;
    const char* city;
    const char* zip;
    bool preferred;
    const char* outCity;
    const char* outAbbreviation;
    const char* zipType;
  };
  // The coder leaves the abbreviation of a coded street empty: the city stands in for it.
  const Case cases[] = {
      {"input city kept", "150 MAIN ST", "Manhattan", "10001", false, "Manhattan", "Manhattan", "S"},
      {"preferred last-line city", "150 MAIN ST", "Manhattan", "10001", true, "New York", "Nyc", "S"},
      {"a unique ZIP", "5 SERVICE RD", "HOLTSVILLE", "00501", false, "HOLTSVILLE", "HOLTSVILLE", "U"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The option is set before ClearProperties and still has to work in the verification after it:
    // clearing empties the address but leaves the options alone.
    engine.SetUsePreferredCityNames(c.preferred);
    engine.ClearProperties();
    engine.SetAddress(c.address);
    engine.SetCity(c.city);
    engine.SetZip(c.zip);
    engine.VerifyAddress();
    // No error is a single blank, not an empty string.
    EXPECT_STREQ(engine.GetErrorCode(), " ");
    EXPECT_STREQ(engine.GetCity(), c.outCity);
    EXPECT_STREQ(engine.GetCityAbbreviation(), c.outAbbreviation);
    EXPECT_STREQ(engine.GetZipType(), c.zipType);
  }
  // The city has 20 characters and the abbreviation takes 13, blank included. Preferred names are
  // off again, so the text cut is the city as it was given.
  engine.SetUsePreferredCityNames(0);
  engine.ClearProperties();
  engine.SetAddress("5 MAIN ST");
  engine.SetCity("NORTH KETCHIKAN BAYS");
  engine.SetZip("99950");
  engine.VerifyAddress();
  EXPECT_STREQ(engine.GetCityAbbreviation(), "NORTH KETCHIK") << "an empty abbreviation gives the city's first 13";
}

// Other preferred names come out mixed-cased, as "New York" does in the test above, but "APO" must
// not become "Apo". The two addresses differ only in their street: the coded one has its city
// replaced, the other keeps the input.
TEST(AddressCheckFields, PreferredCityNamesKeepMilitaryCapitals) {
  UsFolder us;
  cAddressCheck engine;
  ASSERT_EQ(engine.Initialize(us.path.c_str(), us.path.c_str(), ""), 0);
  engine.SetUsePreferredCityNames(1);
  engine.SetCity("Frankfurt");
  engine.SetZip("09001");
  engine.SetAddress("12 ARMY RD");
  EXPECT_TRUE(engine.VerifyAddress());
  EXPECT_STREQ(engine.GetCity(), "APO");
  // Without this the first address's outputs could pass for the second's. The preferred-names
  // option stays on, or the kept city would prove nothing.
  engine.ClearProperties();
  engine.SetCity("Frankfurt");
  engine.SetZip("09001");
  engine.SetAddress("12 NAVY RD");
  EXPECT_FALSE(engine.VerifyAddress());
  EXPECT_STREQ(engine.GetStatusCode(), "X");
  EXPECT_STREQ(engine.GetCity(), "Frankfurt") << "an address not coded keeps its city";
}

TEST(AddressCheckFields, UsLastLines) {
  struct Case {
    const char* line;
    const char* city;
    const char* state;
    const char* zip;
    const char* plus4;
  };
  // The first rows vary the comma and the blanks around the hyphen, and one leaves the hyphen out,
  // where nine digits split into five and four. Capitals come back mixed-cased, and a state may be
  // two words: "Brooklyn New York" gives Brooklyn and NY. Without a state the words before the ZIP
  // are all city. Four digits are no ZIP, yet the city and state before them are still taken.
  const Case cases[] = {
      {"Springfield IL 62704-1234", "Springfield", "IL", "62704", "1234"},
      {"Springfield, IL 62704-1234", "Springfield", "IL", "62704", "1234"},
      {"Springfield IL 62704 - 1234", "Springfield", "IL", "62704", "1234"},
      {"Springfield IL 62704- 1234", "Springfield", "IL", "62704", "1234"},
      {"Springfield IL 62704 -1234", "Springfield", "IL", "62704", "1234"},
      {"Springfield IL 627041234", "Springfield", "IL", "62704", "1234"},
      {"SPRINGFIELD IL 62704", "Springfield", "IL", "62704", ""},
      {"Brooklyn New York 11201", "Brooklyn", "NY", "11201", ""},
      {"Lake Placid 12946", "Lake Placid", "", "12946", ""},
      {"Albany NY 1220", "Albany", "NY", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A new engine for each line keeps one line's parts from passing for the next one's.
    cAddressCheck engine;
    // VT tells apart a state that was left alone from one that was emptied: after "Lake Placid
    // 12946" the parsed state is empty while the record still holds VT.
    engine.SetState("VT");
    engine.SetLastLine(c.line);
    EXPECT_EQ(engine.GetLastLineCity(), c.city);
    EXPECT_EQ(engine.GetLastLineState(), c.state);
    EXPECT_EQ(engine.GetLastLineZip(), c.zip);
    EXPECT_EQ(engine.GetLastLinePlus4(), c.plus4);
    EXPECT_STREQ(engine.GetAddressRecord().State, *c.state ? c.state : "VT") << "no state keeps the record's";
  }
  cAddressCheck engine;
  engine.SetCity("KEPT");
  // 230 X's and the 9 characters of " NY 10001" make 239. The end of the line would parse by
  // itself, so only its length can keep the ZIP empty.
  std::string longLine = std::string(230, 'X') + " NY 10001";
  ASSERT_EQ(longLine.size(), 239u);
  engine.SetLastLine(longLine.c_str());
  EXPECT_STREQ(engine.GetAddressRecord().City, "KEPT") << "a line of 200 characters or more changes nothing";
  EXPECT_STREQ(engine.GetAddressRecord().Zip, "");
}

// "K1A 0B1" has seven characters and the record's Zip takes five. A size of exactly 5 also shows
// that the field is terminated, and the city and state must be parsed as they are in a US line.
TEST(AddressCheckFields, CanadianLastLineKeepsTheZipFieldWithinItsWidth) {
  cAddressCheck engine;
  engine.SetLastLine("OTTAWA ON K1A 0B1");
  const AddressFieldsRecord& r = engine.GetAddressRecord();
  EXPECT_EQ(std::string(r.Zip).size(), 5u) << "five characters of the postal code at most";
  EXPECT_EQ(r.Plus4[0], '\0') << "nothing written past the ZIP field";
  EXPECT_STREQ(r.City, "OTTAWA");
  EXPECT_STREQ(r.State, "ON");
}
