/*
 * Runs the database's searches and lookups on the small converted container and compares counts,
 * flags and match lists with values worked out from its rows. A case's address becomes a zeroed
 * record, Search reads it and leaves its matches in the database, and Described turns them into
 * texts for the comparison. The fixture gives each test a newly opened database and its own street
 * processor. The last test stands apart and opens containers that differ in their effective date.
 */
#include "cCanadianDatabase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CanadianDataFixture.h"
#include "cCanadianStreetProcessor.h"

namespace {

// Filled by position, so a case must give all nine texts in this order, with "" for what it lacks.
// A text left out at the end would be a null pointer, which Record would hand to snprintf's %s.
struct Address {
  const char* civic;
  const char* street;
  const char* type;
  const char* municipality;
  const char* province;
  const char* postalCode;
  const char* lockBox;
  const char* routeType;
  const char* routeNumber;
};

CanadianAddressRecord Record(const Address& a) {
  CanadianAddressRecord record;
  // Clears the fields that Address has no text for, so they read as empty strings and not as
  // leftover stack bytes.
  std::memset(&record, 0, sizeof(record));
  // Each copy is bounded by its own field: a longer text is cut and still ends in a zero byte.
  std::snprintf(record.Range, sizeof(record.Range), "%s", a.civic);
  std::snprintf(record.StreetName, sizeof(record.StreetName), "%s", a.street);
  std::snprintf(record.StreetType, sizeof(record.StreetType), "%s", a.type);
  std::snprintf(record.City, sizeof(record.City), "%s", a.municipality);
  std::snprintf(record.Province, sizeof(record.Province), "%s", a.province);
  std::snprintf(record.PostalCode, sizeof(record.PostalCode), "%s", a.postalCode);
  std::snprintf(record.LockBoxNumber, sizeof(record.LockBoxNumber), "%s", a.lockBox);
  std::snprintf(record.RouteServiceName, sizeof(record.RouteServiceName), "%s", a.routeType);
  std::snprintf(record.RouteServiceNumber, sizeof(record.RouteServiceNumber), "%s", a.routeNumber);
  return record;
}

// Each match as "code street municipality postal code".
std::vector<std::string> Described(const cCanadianDatabase& database) {
  std::vector<std::string> out;
  for (int i = 0; i < database.GetMatchCount(); ++i) {
    // The pointer comes from the database, and the next Search replaces the matches, so the texts
    // are built here and now.
    const CanadianMatchRecord* m = database.GetMatch(i);
    // Lock box, route and general delivery rows have no street name, which leaves two spaces after
    // the code, as in "3  OTTAWA K1A0L1".
    out.push_back(std::string(m->RecordTypeCode) + " " + m->StreetName + " " + m->MunicipalityName + " " +
                  m->PostalCode);
  }
  return out;
}

// GoogleTest builds a new object for each test, so matches and a cached street translation do not
// pass from one test to the next.
class CanadianDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running on a database that is not open.
    ASSERT_TRUE(m_database.Open(canada_test::SmallContainer().c_str()));
    m_processor.Initialize(VANTREL_TEST_DATA);
  }
  cCanadianDatabase m_database;
  cCanadianStreetProcessor m_processor;
};

TEST_F(CanadianDatabaseTest, SearchesFindTheCandidatesAndReportWhatTheySaw) {
  struct Case {
    const char* name;
    Address address;
    // Picks the search: 1 by postal code, 2 by street, box or route in the municipality, 3 through
    // alternate municipalities, 4 through the street cross-reference, 5 through both, 6 through
    // variants of the municipality, 8 for receivers by street.
    int type;
    // What the flags hold before the call. Type 6 reads them: with 0x01 already set it finds
    // nothing, with 0 it finds both MAIN rows.
    uint32_t flagsIn;
    int count;
    // Bits add up. 500 MAIN gives 0x09, which is 0x01 for the municipality found and 0x08 for
    // several ranges missed; 500 KING has one range to miss and gives 0x05. 0x02 marks a
    // cross-referenced street, and 0x10 a postal code with a single street whose range holds the
    // number.
    uint32_t flags;
    std::vector<std::string> matches;
  };
  // A type 1 search does not drop rows by range: number 400 in K1A0B2 still returns MAIN, just
  // without 0x10. A type 2 search does drop them, and a missing civic number counts as a miss.
  const Case cases[] = {
      {"a postal code of two streets",
       {"5", "", "", "", "", "K1A0B1", "", "", ""},
       1,
       0,
       3,
       0,
       {"1 MAIN OTTAWA K1A0B1", "1 ELM OTTAWA K1A0B1", "A BANK OTTAWA K1A0B1"}},
      {"a postal code of one street in range",
       {"4", "", "", "", "", "K1A0B2", "", "", ""},
       1,
       0,
       1,
       0x10,
       {"1 MAIN OTTAWA K1A0B2"}},
      {"a postal code of one street out of range",
       {"400", "", "", "", "", "K1A0B2", "", "", ""},
       1,
       0,
       1,
       0,
       {"1 MAIN OTTAWA K1A0B2"}},
      {"a postal code of lock boxes only: their receivers, not the street receivers",
       {"", "", "", "", "", "K1A0L1", "", "", ""},
       1,
       0,
       2,
       0,
       {"3  OTTAWA K1A0L1", "D  OTTAWA K1A0L1"}},
      {"receivers by their street",
       {"5", "SPARKS", "ST", "OTTAWA", "ON", "", "", "", ""},
       8,
       0,
       1,
       0,
       {"B SPARKS OTTAWA K1A0L1"}},
      {"no postal code", {"5", "", "", "", "", "", "", "", ""}, 1, 0, 0, 0, {}},
      {"the street in its municipality",
       {"5", "MAIN", "ST", "OTTAWA", "ON", "", "", "", ""},
       2,
       0,
       2,
       0x01,
       {"1 MAIN OTTAWA K1A0B1", "1 MAIN OTTAWA K1A0B2"}},
      {"two ranges missed", {"500", "MAIN", "ST", "OTTAWA", "ON", "", "", "", ""}, 2, 0, 0, 0x09, {}},
      {"one range missed", {"500", "KING", "ST", "OTTAWA", "ON", "", "", "", ""}, 2, 0, 0, 0x05, {}},
      {"no civic number", {"", "MAIN", "ST", "OTTAWA", "ON", "", "", "", ""}, 2, 0, 0, 0x09, {}},
      {"a special street name",
       {"10", "ONE", "AVE", "OTTAWA", "ON", "", "", "", ""},
       2,
       0,
       1,
       0x01,
       {"1 FIRST OTTAWA K1A0D1"}},
      {"a building by its street",
       {"7", "BANK", "ST", "OTTAWA", "ON", "", "", "", ""},
       2,
       0,
       1,
       0x01,
       {"A BANK OTTAWA K1A0B1"}},
      {"a lock box", {"", "", "", "OTTAWA", "ON", "", "50", "", ""}, 2, 0, 1, 0x01, {"3  OTTAWA K1A0L1"}},
      {"a lock box out of range", {"", "", "", "OTTAWA", "ON", "", "500", "", ""}, 2, 0, 0, 0x01, {}},
      {"a route service", {"", "", "", "OTTAWA", "ON", "", "", "RR", "2"}, 2, 0, 1, 0x01, {"4  OTTAWA K0A0R1"}},
      {"general delivery", {"", "", "", "OTTAWA", "ON", "", "", "GD", ""}, 2, 0, 1, 0x01, {"5  OTTAWA K0A0G1"}},
      {"the municipality from the postal code",
       {"5", "MAIN", "ST", "", "", "J8X0A1", "", "", ""},
       2,
       0,
       1,
       0x01,
       {"1 MAIN GATINEAU J8X0A1"}},
      {"the province inferred",
       {"5", "MAIN", "ST", "GATINEAU", "", "", "", "", ""},
       2,
       0,
       1,
       0x01,
       {"1 MAIN GATINEAU J8X0A1"}},
      {"an alternate municipality",
       {"5", "MAIN", "ST", "BYTOWN", "ON", "", "", "", ""},
       3,
       0,
       2,
       0,
       {"1 MAIN OTTAWA K1A0B1", "1 MAIN OTTAWA K1A0B2"}},
      {"a cross-referenced street",
       {"5", "OLD MAIN", "ST", "OTTAWA", "ON", "", "", "", ""},
       4,
       0,
       2,
       0x02,
       {"1 MAIN OTTAWA K1A0B1", "1 MAIN OTTAWA K1A0B2"}},
      {"a cross-reference found with hyphens",
       {"150", "RIDEAU HALL", "RD", "OTTAWA", "ON", "", "", "", ""},
       4,
       0,
       1,
       0x02,
       {"1 ELM OTTAWA K1A0B1"}},
      {"alternates and the cross-reference",
       {"5", "OLD MAIN", "ST", "BYTOWN", "ON", "", "", "", ""},
       5,
       0,
       2,
       0x02,
       {"1 MAIN OTTAWA K1A0B1", "1 MAIN OTTAWA K1A0B2"}},
      {"variants after a confirmed municipality",
       {"5", "MAIN", "ST", "OTTAWA", "ON", "", "", "", ""},
       6,
       0x01,
       0,
       0x01,
       {}},
      {"variants of the municipality",
       {"5", "MAIN", "ST", "OTTAWA", "ON", "", "", "", ""},
       6,
       0,
       2,
       0,
       {"1 MAIN OTTAWA K1A0B1", "1 MAIN OTTAWA K1A0B2"}},
      {"an unknown type", {"5", "MAIN", "ST", "OTTAWA", "ON", "", "", "", ""}, 9, 0x1E, -1, 0, {}},
  };
  // The cases share one database, so each Search must also clear away the matches of the case
  // before it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CanadianAddressRecord record = Record(c.address);
    // Search both reads and writes this copy. The unknown type shows the writing: 0x1E goes in, 0
    // comes out and the count is -1.
    uint32_t flags = c.flagsIn;
    EXPECT_EQ(m_database.Search(record, c.type, &flags, &m_processor), c.count);
    EXPECT_EQ(flags, c.flags);
    // With an expected count of 0 or -1, the match list is not compared.
    if (c.count > 0 || !c.matches.empty()) {
      EXPECT_EQ(Described(m_database), c.matches);
    }
  }
}

TEST_F(CanadianDatabaseTest, TheCrossReferenceCachesItsLastTranslation) {
  CanadianAddressRecord record = Record({"5", "OLD MAIN", "ST", "OTTAWA", "ON", "", "", "", ""});
  char street[31], type[7], direction[3];
  // The second round asks the same question again and must give the same street and type.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    ASSERT_TRUE(m_database.TranslateStreetName(record, nullptr, street, type, direction));
    EXPECT_STREQ(street, "MAIN");
    EXPECT_STREQ(type, "ST");
  }
  // Only the type changes. OLD MAIN is cross-referenced as ST, so the translation kept from the
  // loop must not answer for AVE.
  std::snprintf(record.StreetType, sizeof(record.StreetType), "AVE");
  EXPECT_FALSE(m_database.TranslateStreetName(record, nullptr, street, type, direction));
  EXPECT_FALSE(m_database.TranslateStreetName(record, "GATINEAU", street, type, direction));
}

TEST_F(CanadianDatabaseTest, NamingQuestionsAnswerFromTheTables) {
  char name[31], abbreviation[31], province[3] = "", municipality[31];
  struct Case {
    const char* name;
    const char* province;
    bool found;
    const char* official;
  };
  // Spaces, dots, apostrophes and hyphens do not count, and one wrong letter is forgiven (OTTAVA),
  // but the province must fit: OTTAWA in QC is not found.
  const Case unique[] = {
      {"OTTAWA", "ON", true, "OTTAWA"},
      {"ST JOHNS", "NL", true, "ST. JOHN'S"},
      {"ST. JOHN'S", "NL", true, "ST. JOHN'S"},
      {"OTTAVA", "ON", true, "OTTAWA"},
      {"OTTAWA", "QC", false, ""},
      {"NIAGARA-FALLS", "ON", true, "NIAGARA FALLS"},
  };
  for (const Case& c : unique) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(m_database.FindUniqueMunicipality(c.name, c.province, name, abbreviation), c.found);
    if (c.found) {
      EXPECT_STREQ(name, c.official);
    }
  }

  struct Inference {
    const char* municipality;
    bool found;
    const char* province;
  };
  const Inference inferences[] = {{"GATINEAU", true, "QC"}, {"RICHMOND", false, ""}, {"NOWHERE", false, ""}};
  for (const Inference& c : inferences) {
    SCOPED_TRACE(c.municipality);
    // Each inference starts with an empty province, so the last answer cannot pass for the next
    // one.
    province[0] = '\0';
    std::snprintf(municipality, sizeof(municipality), "%s", c.municipality);
    EXPECT_EQ(m_database.InferProvince(province, municipality), c.found);
    if (c.found) {
      EXPECT_STREQ(province, c.province);
    }
  }

  ASSERT_TRUE(m_database.FindMunicipalityAbbreviation("NIAGARA FALLS", "ON", abbreviation));
  EXPECT_STREQ(abbreviation, "NIAGARA FLS");
  // OTTAWA's own row has no abbreviation, so the answer comes from the cross-reference. GATINEAU
  // has neither an abbreviation nor an alternate of kind 3, and fails.
  ASSERT_TRUE(m_database.FindMunicipalityAbbreviation("OTTAWA", "ON", abbreviation));
  EXPECT_STREQ(abbreviation, "BYTOWN") << "the kind-3 alternate";
  EXPECT_FALSE(m_database.FindMunicipalityAbbreviation("GATINEAU", "QC", abbreviation));

  int count = 0;
  ASSERT_TRUE(m_database.GetDeliveryInstallationCount("OTTAWA", "ON", &count));
  EXPECT_EQ(count, 3);

  // No Street Address row has K1A0L1; the municipality comes from the lock box and receiver rows.
  ASSERT_TRUE(m_database.FindMunicipalityByPostalCode("K1A0L1", municipality, province));
  EXPECT_STREQ(municipality, "OTTAWA");
  EXPECT_FALSE(m_database.FindMunicipalityByPostalCode("X0X0X0", municipality, province));

  bool valid = false;
  char official[31] = "";
  // HULL is marked as a valid alternate, so the name comes back as HULL and not as GATINEAU.
  // J8X0A1 begins with the row's FSA, J8X; K1A0A1 does not.
  ASSERT_TRUE(m_database.FindAlternateMunicipality("HULL", "QC", "J8X0A1", official, &m_processor, &valid));
  EXPECT_STREQ(official, "HULL");
  EXPECT_TRUE(valid);
  official[0] = '\0';
  EXPECT_FALSE(m_database.FindAlternateMunicipality("HULL", "QC", "K1A0A1", official, &m_processor, &valid))
      << "another FSA";
  // BYTOWN is marked as not valid, so the official name replaces it and valid turns false.
  ASSERT_TRUE(m_database.CheckMunicipalityName("BYTOWN", "ON", "K1A0A1", "OTTAWA", name, &valid));
  EXPECT_STREQ(name, "OTTAWA");
  EXPECT_FALSE(valid);

  char accented[61];
  // The container's name was given in UTF-8, with two bytes for the accented letter; the lookup
  // returns it as the single byte E9.
  ASSERT_TRUE(m_database.FindAccentedName("LEVIS", accented));
  EXPECT_STREQ(accented, "L\xE9vis");
  EXPECT_FALSE(m_database.FindAccentedName("OTTAWA", accented));

  // The word is input and output at once: the replacement is written over it, so it needs a buffer
  // with room.
  char word[31] = "ONE";
  EXPECT_TRUE(m_database.FindSpecialStreetName(word));
  EXPECT_STREQ(word, "FIRST");
  EXPECT_TRUE(cCanadianDatabase::SameMunicipality("ST. JOHN'S", "ST JOHNS"));
  EXPECT_FALSE(cCanadianDatabase::SameMunicipality("OTTAWA", "GATINEAU"));
}

TEST_F(CanadianDatabaseTest, TheLookupsListMunicipalitiesAndPostalCodesOnce) {
  EXPECT_EQ(m_database.FindMunicipalitiesByPostalCode("K1A0B1"), 1);
  EXPECT_EQ(Described(m_database), (std::vector<std::string>{"1 MAIN OTTAWA K1A0B1"}));
  // K1A0B1 stands in three rows for OTTAWA and K1A0L1 in three, yet each is listed once, in the
  // order street, lock box, route, general delivery.
  EXPECT_EQ(m_database.FindPostalCodesByMunicipality("OTTAWA", "ON"), 7);
  std::vector<std::string> codes;
  for (int i = 0; i < m_database.GetMatchCount(); ++i) codes.push_back(m_database.GetMatch(i)->PostalCode);
  EXPECT_EQ(codes, (std::vector<std::string>{"K1A0B1", "K1A0B2", "K1A0C1", "K1A0D1", "K1A0L1", "K0A0R1", "K0A0G1"}));
  EXPECT_EQ(m_database.FindPostalCodesByMunicipality("OTTAWA", "QC"), 0);
  // A star at the end asks for names that begin so; without it NIAG matches nothing.
  EXPECT_EQ(m_database.FindMunicipalitiesByName("NIAG*", "ON"), 1);
  EXPECT_EQ(m_database.FindMunicipalitiesByName("NIAG", "ON"), 0);
  EXPECT_EQ(m_database.FindMunicipalitiesByName("", "ON"), 0);
}

TEST(CanadianDatabase, OpenNeedsTheContainerAndAValidDate) {
  cCanadianDatabase database;
  EXPECT_FALSE(database.Open("/nonexistent/vkCanada3.db"));
  EXPECT_FALSE(database.Open(""));
  // 2013 has no 29 February and 2012 has one, so the pair shows that the day is checked against
  // the year. Neither container is given any rows.
  std::string badDate = canada_test::ConvertTables({}, "EFFECTIVE DATE:2013-02-29\n");
  EXPECT_FALSE(database.Open(badDate.c_str()));
  std::string leapDay = canada_test::ConvertTables({}, "EFFECTIVE DATE:2012-02-29\n");
  EXPECT_TRUE(database.Open(leapDay.c_str()));
}

}  // namespace
