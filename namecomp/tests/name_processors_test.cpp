// Genders, salutations and slugs, suspicious names, name casing and company names.
#include <gtest/gtest.h>

#include <string>

#include "NameDataFixture.h"
#include "cCharTables.h"
#include "cGenderProcessor.h"
#include "cSalutationProcessor.h"
#include "cSuspiciousProcessor.h"
#include "vkNameEngine.h"

using namespace namecomp;

namespace {

// Builds a small set of name tables on disk and checks gender, salutation, suspicious-name and
// casing results against them. SetUp adds rows to the shared fixture data, writes the folder and
// loads the engine from it, so each test starts with a fresh engine. Gender, salutation and
// suspicious-name tests also build a processor directly on the same folder and hand it the
// character tables, while the remaining tests go through the engine's fields. Expected values
// depend on the rows added here, so changing a row can change cases in several tests.
class NameProcessors : public ::testing::Test {
 protected:
  void SetUp() override {
    NameDataFixture data;
    data.tables["FirstName"].rows.push_back({"ROBIN", "4", "", "9", "Robin", ""});
    data.tables["FirstName"].rows.push_back({"KIM", "N", "", "9", "Kim", ""});
    // The Y in the third column separates this row from RET: the genderize cases expect "PROF." to
    // move into the prefix and leave the suffix empty, while RET stays and only adds its title
    // COL.
    data.tables["Suffix"].rows.push_back({"PROF", "PROF", "Y", "P", "Prof."});
    data.tables["Suffix"].rows.push_back({"RET", "COL", "", "P", "Ret."});
    // The RET case relies on this row: the suffix yields the title COL, and COL carries the M that
    // the case expects as gender.
    data.tables["Prefix"].rows.push_back({"COL", "M", "", "Col."});
    data.tables["LastName"].rows.push_back({"OCONNOR", "9", "Y", "", ""});
    data.tables["LastName"].rows.push_back({"MCDONALD", "9", "", "", ""});
    data.tables["Acronym"].rows.push_back({"WEST"});
    data.tables["Acronym"].rows.push_back({"ACME"});
    // Rows have to be added before this call, because the engine and the processors read the
    // written folder and not the fixture object.
    folder = data.write();
    engine.SetPathToNameFiles(folder.c_str());
    // A fatal failure in SetUp makes googletest skip the test body, so no test runs on an engine
    // without tables.
    ASSERT_EQ(engine.InitializeDataFiles(), 0);
  }
  std::string folder;
  vkNameEngine engine;
  cCharTables tables;
};

// ROBIN shows both settings at work: at aggression 1, population 1 gives M and population 3 gives
// F, but at aggression 3 the answer is N even with population 3. MARY and JOHN keep their gender
// whatever the settings. An unknown first word is passed over, so "QWERTY JOHN" gives M, and a
// name with no known word gives a blank.
TEST_F(NameProcessors, GenderCodesFollowPopulationAndAggression) {
  cGenderProcessor gender(folder.c_str(), 99, 2, 2, "M", "F", "N");
  gender.SetCharTables(&tables);
  struct Case {
    const char* first;
    int aggression, population;
    char expected;
  } cases[] = {
      {"ROBIN", 2, 2, 'N'}, {"ROBIN", 1, 1, 'M'}, {"ROBIN", 1, 3, 'F'}, {"ROBIN", 3, 3, 'N'},
      {"KIM", 1, 3, 'F'},   {"KIM", 2, 3, 'N'},   {"KIM", 1, 1, 'M'},   {"MARY", 3, 1, 'F'},
      {"JOHN", 3, 3, 'M'},  {"QWERTY JOHN", 2, 2, 'M'}, {"QWERTY", 2, 2, ' '},
  };
  for (const Case& c : cases) {
    gender.SetAggression(c.aggression);
    gender.SetPopulation(c.population);
    EXPECT_EQ(gender.Decide(c.first), c.expected) << c.first << " " << c.aggression << "/" << c.population;
  }
}

TEST_F(NameProcessors, GenderizeReadsPrefixFirstNameAndSuffix) {
  struct Case {
    const char *prefix, *first, *suffix;
    int bits;
    const char *gender, *prefixAfter, *suffixAfter;
  } cases[] = {
      {"", "J.", "", 0x2000, "U", "", ""},
      {"", "JOHN & MARY", "", 0x1000, "M", "", ""},
      {"", "QWERTY", "", 0x4000, "U", "", ""},
      {"", "ROBIN", "", 0x8000, "N", "", ""},
      {"MRS", "ROBIN", "", 0, "F", "MRS", ""},
      {"", "", "RET", 0, "M", "COL", "RET"},
      {"", "", "PROF.", 0x2000, "U", "PROF", ""},
      {"", "MICHEAL", "", 0x10000, "M", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    // The engine is shared by the cases, so a prefix filled in by one, such as COL from RET, has
    // to be cleared before the next.
    engine.ClearProperties();
    engine.SetField(vkNameEngine::kPrefix, c.prefix);
    engine.SetField(vkNameEngine::kFirstName, c.first);
    engine.SetField(vkNameEngine::kSuffix, c.suffix);
    EXPECT_EQ(engine.Genderize(), c.bits != 0);
    EXPECT_STREQ(engine.GetField(vkNameEngine::kGender), c.gender);
    EXPECT_STREQ(engine.GetField(vkNameEngine::kPrefix), c.prefixAfter);
    EXPECT_STREQ(engine.GetField(vkNameEngine::kSuffix), c.suffixAfter);
    // The value of bits is not compared in full: nonzero means Genderize returns true, and 0x1000
    // selects NE02. All other cases, including those with 0, must report NS01.
    EXPECT_EQ(std::string(engine.GetResults()).find(c.bits == 0x1000 ? "NE02" : "NS01") != std::string::npos, true);
  }
  // The spelling correction keeps the case the name was written in.
  engine.SetFirstNameSpellingCorrection(1);
  for (auto [given, corrected] : {std::pair{"MICHEAL", "MICHAEL"}, {"micheal", "michael"}, {"Micheal", "Michael"}}) {
    engine.ClearProperties();
    engine.SetField(vkNameEngine::kFirstName, given);
    engine.Genderize();
    EXPECT_STREQ(engine.GetField(vkNameEngine::kFirstName), corrected);
    EXPECT_STREQ(engine.GetChangeCode(), "1");
  }
}

// Kinds are tried from left to right until one gives a greeting. A 4 adds none: {1, 0, 4, 4} ends
// with empty text although the slug "Friend" is set, because 3 is not listed. Result 0x40000
// doesn't imply empty text, since the slug returns it together with "Dear Friend:".
TEST_F(NameProcessors, SalutationKindsApplyInTheirOrder) {
  int order[4] = {0, 1, 2, 3};
  cSalutationProcessor salutation(folder.c_str(), 0, order, "Dear", ":", "");
  salutation.SetCharTables(&tables);
  struct Case {
    int order[4];
    const char *prefix, *first, *last, *suffix;
    int result;
    const char* text;
  } cases[] = {
      {{0, 1, 2, 3}, "", "John", "", "", 0, "Dear John:"},                // Informal after a refused Formal
      {{0, 1, 2, 3}, "Mr.", "John", "Smith", "", 0, "Dear Mr. Smith:"},
      {{1, 2, 3, 4}, "", "J. A.", "Smith", "", 0, "Dear J. A. Smith:"},  // initials only: no Informal
      {{1, 0, 4, 4}, "", "Micheal", "Smith", "", 0x40000, ""},           // a variant is no greeting
      {{0, 4, 4, 4}, "", "John", "Smith", "MD", 0, "Dear DR Smith:"},    // the suffix's title
      {{3, 0, 4, 4}, "Mr.", "John", "Smith", "", 0x40000, "Dear Friend:"},
  };
  salutation.SetTexts("Dear", ":", "Friend");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    salutation.SetOrder(c.order);
    // Salutate gets writable copies, filled anew for each case, so nothing it may write reaches a
    // string literal or a later case.
    char prefix[4096], first[4096], last[4096], suffix[4096];
    snprintf(prefix, sizeof prefix, "%s", c.prefix);
    snprintf(first, sizeof first, "%s", c.first);
    snprintf(last, sizeof last, "%s", c.last);
    snprintf(suffix, sizeof suffix, "%s", c.suffix);
    EXPECT_EQ(salutation.Salutate(prefix, first, last, suffix), c.result);
    EXPECT_STREQ(salutation.GetSalutation(), c.text);
  }
}

// Prefix and suffix are added only where the slug doesn't already have them: "Friend:" gains "Dear
// " but no second colon. An empty slug stays empty instead of becoming "Dear:".
TEST_F(NameProcessors, TheComposedSlugTakesWhatItLacks) {
  int order[4] = {3, 4, 4, 4};
  cSalutationProcessor salutation(folder.c_str(), 0, order, "", "", "");
  struct Case {
    const char *prefix, *suffix, *slug, *composed;
  } cases[] = {
      {"Dear", ":", "Dear Friend:", "Dear Friend:"}, {"Dear", ":", "Friend", "Dear Friend:"},
      {"Dear", ":", "Friend:", "Dear Friend:"},      {"", ",", "Friends", "Friends,"},
      {"Dear", "", "Dear Friend", "Dear Friend"},    {"Dear", ":", "", ""},
  };
  for (const Case& c : cases) {
    salutation.SetTexts(c.prefix, c.suffix, c.slug);
    EXPECT_EQ(salutation.GetComposedSlug(), c.composed) << c.slug;
  }
}

TEST_F(NameProcessors, SuspiciousNames) {
  cSuspiciousProcessor suspicious(folder.c_str());
  suspicious.SetCharTables(&tables);
  struct Case {
    const char* full;
    uint64_t high;
  } cases[] = {
      {"CURRENT OCCUPANT", 0x1}, {"ESTATE-OF JOHN SMITH", 0x2}, {"ACME, INC.", 0x4},
      {"JOHN SMITH 2ND", 0x8},   {"MARY O'BRIEN-SMITH", 0},     {"JOS\xC9 M\xDCLLER", 0},
      {"JOHN_SMITH", 0x8},
  };
  // The flags sit in the upper 32 bits, so 0x4 is compared as 0x400000000. Comparing the whole
  // value also fails a case that raises an additional flag.
  for (const Case& c : cases) EXPECT_EQ(suspicious.CheckName(c.full), c.high << 32) << c.full;
}

TEST_F(NameProcessors, NamePartsAreCasedWithTheTablesSpellings) {
  struct Case {
    const char* full;
    const char *first, *last, *prefix, *suffix;
  } cases[] = {
      {"MR JOHN MCDONALD III", "John", "McDonald", "Mr.", "III"},
      {"JOHN O CONNOR", "John", "O'Connor", "", ""},
      {"JOHN VAN SMITH JR", "John", "van Smith", "", "Jr."},
      {"mary o'brien", "Mary", "O'Brien", "", ""},
      {"MARY OBRIEN", "Mary", "O'Brien", "", ""},
  };
  // Properties are not cleared between cases, so Parse itself must replace old output: the second
  // name expects an empty prefix and suffix right after "Mr." and "III".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.full);
    engine.SetField(vkNameEngine::kFullName, c.full);
    engine.Parse();
    EXPECT_STREQ(engine.GetField(vkNameEngine::kFirstName), c.first);
    EXPECT_STREQ(engine.GetField(vkNameEngine::kLastName), c.last);
    EXPECT_STREQ(engine.GetField(vkNameEngine::kPrefix), c.prefix);
    EXPECT_STREQ(engine.GetField(vkNameEngine::kSuffix), c.suffix);
  }
}

// ACME and WEST are rows of the Acronym table, yet they are expected as "Acme" and "West", while
// IBM keeps its capitals. In the last case only the S after the apostrophe becomes small.
TEST_F(NameProcessors, CompanyNamesAreStandardised) {
  struct Case {
    const char *given, *standard;
  } cases[] = {
      {"THE BANK OF THE WEST", "The Bank of the West"},
      {"ACME WIDGETS INC", "Acme Widgets Inc."},
      {"IBM CORPORATION", "IBM Corp."},
      {"JONES AND SONS", "Jones and Sons"},
      {"A1 PLUMBING", "A1 Plumbing"},
      {"21ST CENTURY 3RD STREET", "21st Century 3rd Street"},
      {"MCDONALD'S O'NEIL", "McDonald's O'Neil"},
      {"BOB'S KWIK MART", "BOB's KWIK MART"},
  };
  for (const Case& c : cases) EXPECT_STREQ(engine.StandardizeCompany(c.given), c.standard) << c.given;
}

}  // namespace
