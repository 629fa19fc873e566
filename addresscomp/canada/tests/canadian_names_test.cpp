// Name casing, the user's spelling, street-name normalisation, municipality variants, and the
// type and direction equivalences.
#include <gtest/gtest.h>

#include <string>

#include "cCanadianStreetProcessor.h"

namespace {

// Each test gets its own initialized processor. Calls made through the class name are static and
// use nothing from it.
class CanadianNameTexts : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(m_processor.Initialize(""), 1); }
  cCanadianStreetProcessor m_processor;
};

TEST_F(CanadianNameTexts, CaseNameGivesMixedCase) {
  struct Case {
    const char *text, *cased;
  };
  // Casing depends on the word and its neighbours. 1ST becomes 1st but 3E keeps its capital, and a
  // separate EME leaves the whole of 12 eme avenue in lower case. DE, LA and OF go lower case
  // inside a name, while STN and GD stay in capitals. Accented letters are single bytes, so \xC9
  // is one capital letter.
  const Case cases[] = {
      {"TROIS-RIVIERES", "Trois-Rivieres"},
      {"MCMASTER", "McMaster"},
      {"O'BRIEN", "O'Brien"},
      {"1ST AVENUE", "1st Avenue"},
      {"12 EME AVENUE", "12 eme avenue"},
      {"3E AVENUE", "3E Avenue"},
      {"ROUTE DE LA MONTAGNE", "Route de la Montagne"},
      {"THE PAS", "The Pas"},
      {"BAY OF ISLANDS", "Bay of Islands"},
      {"MACADAM STN GD", "MacAdam STN GD"},
      {"12A MAIN", "12A Main"},
      {"ST. JOHN'S", "St. John's"},
      {"\xC9"
       "COLE",
       "\xC9"
       "cole"},
  };
  for (const Case& c : cases) {
    char text[64];
    std::snprintf(text, sizeof text, "%s", c.text);
    m_processor.CaseName(text, sizeof text);
    EXPECT_STREQ(text, c.cased) << c.text;
  }
  // The third argument names text to leave alone: ABC keeps its capitals while RUE is still cased.
  char keep[] = "RUE ABC";
  m_processor.CaseName(keep, sizeof keep, "ABC");
  EXPECT_STREQ(keep, "Rue ABC");
}

TEST_F(CanadianNameTexts, RestoreInputSpellingFollowsTheUser) {
  struct Case {
    const char *text, *line1, *line2;
    uint32_t flags;
    const char* restored;
  };
  const Case cases[] = {
      {"MONTREAL",
       "123 rue Montr\xE9"
       "al",
       "", 0,
       "Montr\xE9"
       "al"},
      {"RUE STE CATHERINE", "123 rue Ste-Catherine", "", 0, "rue Ste Catherine"},
      {"MAIN ST", "123 MAIN STREET", "", 0, "MAIN ST"},
      {"MAIN ST", "123 main street", "", 0, "main st"},
      // The style comes from line 1 even when line 2 is searched first.
      {"MAIN ST", "apt 5", "123 Main Street", 0x8000000, "Main st"},
  };
  for (const Case& c : cases) {
    char text[64];
    std::snprintf(text, sizeof text, "%s", c.text);
    m_processor.RestoreInputSpelling(text, sizeof text, c.line1, c.line2, c.flags);
    EXPECT_STREQ(text, c.restored) << c.text;
  }
}

TEST_F(CanadianNameTexts, NormalizeStreetName) {
  struct Case {
    const char* text;
    bool removals;
    const char* normalized;
    bool hasNumber;
  };
  // With removals on, words such as DE LA and DU are dropped; types are abbreviated either way.
  // FIRST counts as a number though it stays a word. The last two rows mark the length limit: 26
  // letters plus AVE make 30 characters and are accepted, 27 letters would make 31, so AV stays as
  // it was.
  const Case cases[] = {
      {"RUE DE LA MONTAGNE", true, "RUE MONTAGNE", false},
      {"RUE DE LA MONTAGNE", false, "RUE DE LA MONTAGNE", false},
      {"BOULEVARD SAINT-LAURENT", true, "BLVD ST LAURENT", false},
      {"2E AVENUE", false, "2E AVE", true},
      {"FIRST AVENUE", false, "FIRST AVE", true},
      {"CHEMIN DU ROY", true, "CHEMIN ROY", false},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ AV", false, "ABCDEFGHIJKLMNOPQRSTUVWXYZ AVE", false},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZA AV", false, "ABCDEFGHIJKLMNOPQRSTUVWXYZA AV", false},
  };
  for (const Case& c : cases) {
    char text[64];
    std::snprintf(text, sizeof text, "%s", c.text);
    // Starting from the opposite value makes the row fail if the method leaves the flag unwritten.
    bool hasNumber = !c.hasNumber;
    m_processor.NormalizeStreetName(text, &hasNumber, c.removals);
    EXPECT_STREQ(text, c.normalized) << c.text;
    EXPECT_EQ(hasNumber, c.hasNumber) << c.text;
  }
}

TEST_F(CanadianNameTexts, MunicipalityVariantsOfStJerome) {
  std::vector<std::pair<int, std::string>> usable;
  char variant[31];
  bool isUsable = false;
  int index = 0;
  // The return value says whether the index exists, isUsable whether that rule gives a variant for
  // this name. Unusable ones are skipped but still counted.
  for (; cCanadianStreetProcessor::MunicipalityVariant(index, "ST-JEROME", variant, sizeof variant, &isUsable); ++index)
    if (isUsable) usable.push_back({index, variant});
  // The loop stops at the first refused index, so variants 0 to 33 exist. Adding or reordering
  // rules shifts this count and the indexes below.
  EXPECT_EQ(index, 34);
  const std::vector<std::pair<int, std::string>> expected = {
      {0, "STJEROME"}, {23, "SAINT JEROME"}, {24, "SAINTE JEROME"}, {25, "STE JEROME"}};
  EXPECT_EQ(usable, expected);
  ASSERT_TRUE(cCanadianStreetProcessor::MunicipalityVariant(1, "CITY OF TORONTO", variant, sizeof variant, &isUsable));
  EXPECT_TRUE(isUsable);
  EXPECT_STREQ(variant, "TORONTO");
}

TEST_F(CanadianNameTexts, SubstitutionsAndEquivalences) {
  struct Substitution {
    const char *word, *substitute;
    size_t size;
    bool replaced;
  };
  // Substitution works in both directions and is bounded by the size, which includes the
  // terminator. With 5 bytes MT grows to MOUN, the first four letters of MOUNTAIN; with 3 there is
  // no room to grow, so MT stays and the result is false.
  const Substitution substitutions[] = {{"MOUNTAIN", "MT", 9, true},
                                        {"MT", "MOUN", 5, true},
                                        {"MT", "MT", 3, false},
                                        {"NUMBER", "NO", 7, true},
                                        {"MAIN", "MAIN", 5, false}};
  for (const Substitution& s : substitutions) {
    char word[16];
    // The row's size, not the array's, limits the copy, so it must hold the word and its
    // terminator and stay within 16.
    std::snprintf(word, s.size, "%s", s.word);
    EXPECT_EQ(m_processor.SubstituteName(word, s.size), s.replaced) << s.word;
    EXPECT_STREQ(word, s.substitute) << s.word;
  }
  // CR stands for both CRES and CIR when it comes first. The order of the arguments matters: CRES
  // against CR is refused below.
  const std::pair<const char*, const char*> equalTypes[] = {{"RUE", "ST"}, {"BOUL", "BLVD"},  {"CR", "CRES"},
                                                            {"CR", "CIR"}, {"CERCLE", "CIR"}, {"AV", "AVE"}};
  for (const auto& types : equalTypes)
    EXPECT_TRUE(cCanadianStreetProcessor::TypesEquivalent(types.first, types.second));
  EXPECT_FALSE(cCanadianStreetProcessor::TypesEquivalent("CRES", "CR"));
  EXPECT_FALSE(cCanadianStreetProcessor::TypesEquivalent("AVE", "ST"));
  EXPECT_TRUE(cCanadianStreetProcessor::DirectionsEquivalent("O", "W"));
  // The French O for west is matched inside a two-letter direction as well, so SO equals SW.
  EXPECT_TRUE(cCanadianStreetProcessor::DirectionsEquivalent("SO", "SW"));
  EXPECT_FALSE(cCanadianStreetProcessor::DirectionsEquivalent("NO", "SW"));
  // No size is passed to the call below, so the array itself must have room for the English
  // spelling.
  char type[7] = "BOUL";
  cCanadianStreetProcessor::EnglishTypeSpelling(type);
  EXPECT_STREQ(type, "BLVD");
}

}  // namespace

namespace {

// googletest ties a suite to one fixture class, so these comparisons form their own suite, with a
// processor initialized for each test.
class CanadianNameComparisons : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(m_processor.Initialize(""), 1); }
  cCanadianStreetProcessor m_processor;
};

TEST_F(CanadianNameComparisons, NumbersAndDirectionWords) {
  // Ordinals in either language end up in the French digit form, so 1ST and FIRST both give 1ER
  // and can then be compared as text. A cardinal such as DEUX becomes the bare digit.
  const std::pair<const char*, const char*> numbers[] = {
      {"2ND AVE", "2E AVE"}, {"1ST ST", "1ER ST"}, {"FIRST AVENUE", "1ER AVENUE"}, {"DEUX MONTAGNES", "2 MONTAGNES"}};
  for (const auto& c : numbers) {
    char text[64];
    std::snprintf(text, sizeof text, "%s", c.first);
    EXPECT_TRUE(m_processor.NumbersToDigits(text, sizeof text)) << c.first;
    EXPECT_STREQ(text, c.second) << c.first;
  }
  char plain[] = "MAIN";
  // False means that no number was found.
  EXPECT_FALSE(m_processor.NumbersToDigits(plain, sizeof plain));
  // The hyphen becomes a space and the dot goes, so NORTH-EAST gives two separate letters rather
  // than NE. END is no direction and stays.
  char directions[] = "NORTH-EAST WEST. END";
  cCanadianStreetProcessor::DirectionWordsToLetters(directions);
  EXPECT_STREQ(directions, "N E W END");
}

TEST_F(CanadianNameComparisons, NamesCompare) {
  // The result is a code, not a yes or no: 1 for the same ordinal in digits and in words, 2 for an
  // ordinal against a plain number, 0 for no match.
  EXPECT_EQ(m_processor.CompareNumberedNames("2ND", "SECOND"), 1);
  EXPECT_EQ(m_processor.CompareNumberedNames("2ND", "2"), 2);
  EXPECT_EQ(m_processor.CompareNumberedNames("MAIN", "2"), 0);
  // The digits must be equal, while the letters may differ slightly: one extra letter in MAINE
  // passes, one changed letter in the short ABC does not.
  EXPECT_TRUE(cCanadianStreetProcessor::SameDigitsNearLetters("12 MAINE", "12 MAIN"));
  EXPECT_FALSE(cCanadianStreetProcessor::SameDigitsNearLetters("12 ABC", "12 ABD"));
  EXPECT_FALSE(cCanadianStreetProcessor::SameDigitsNearLetters("12 MAIN", "13 MAIN"));
  struct TypeCase {
    const char *name, *type, *recordName, *recordType;
    int result;
  };
  // A type may sit in the name or in its own field on either side, so PARK with AVE matches the
  // record name PARK AVENUE with result 2. ELM ROAD with type AVE gives 3 against ELM AVE, where
  // the types agree and ROAD is left over. Equal types do not rescue different names, as PARK ST
  // against ELM ST shows.
  const TypeCase types[] = {
      {"PARK", "AVE", "PARK AVENUE", "", 2}, {"PARK", "AVE", "AVE PARK", "RD", 1},
      {"PARK ROAD", "", "PARK", "RD", 2},    {"PARK ROAD", "RD", "PARK", "RD", 1},
      {"ELM ROAD", "AVE", "ELM", "AVE", 3},  {"PARK AVENUE", "", "PARK", "AVE", 2},
      {"PARK", "ST", "ELM", "ST", 0},        {"DE LA MONTAGNE", "RUE", "RUE MONTAGNE", "", 2},
  };
  for (const TypeCase& c : types)
    EXPECT_EQ(m_processor.CompareNameAndType(c.name, c.type, c.recordName, c.recordType), c.result)
        << c.name << " " << c.type << " / " << c.recordName << " " << c.recordType;
  // A direction may likewise be part of the name on one side and a separate field on the other,
  // spelled out or as a letter.
  EXPECT_EQ(m_processor.CompareNameAndDirection("MAIN", "ST", "N", "MAIN N", "ST", ""), 2);
  EXPECT_EQ(m_processor.CompareNameAndDirection("NORTH MAIN", "", "", "MAIN", "", "N"), 2);
  EXPECT_EQ(m_processor.CompareNameAndDirection("MAIN", "", "", "ELM", "", "N"), 0);
  // Direction words, hyphens and dots are evened out before names are judged, so NORTH END matches
  // N END.
  EXPECT_TRUE(cCanadianStreetProcessor::InstallationNamesSimilar("NORTH END", "N END"));
  EXPECT_TRUE(cCanadianStreetProcessor::InstallationNamesSimilar("STATION-A", "STATION A."));
  EXPECT_FALSE(cCanadianStreetProcessor::InstallationNamesSimilar("DOWNTOWN", "UPTOWN"));
}

}  // namespace
