// The name parser: order hints, the order scoring over crafted rows, and the splits of names
// that hold two persons.
#include <gtest/gtest.h>

#include <string>

#include "NameDataFixture.h"
#include "cCharTables.h"
#include "cNameProcessor.h"
#include "vkNameEngine.h"

namespace {

struct Parts {
  const char *prefix, *first, *middle, *last, *suffix;
};

// A name of two persons, the split code it is read with, and each person's parts.
struct TwoPersons {
  const char* full;
  const char* split;
  Parts first, second;
};

class NameParser : public ::testing::Test {
 protected:
  // The rules are read under Varying, the hint that weighs every one of them alike.
  void start(NameDataFixture& data) {
    folder = data.write();
    engine.SetPathToNameFiles(folder.c_str());
    engine.SetPrimaryNameHint(4);
    ASSERT_EQ(engine.InitializeDataFiles(), 0);
  }
  void start() {
    NameDataFixture data;
    data.tables["FirstName"].rows.push_back({"ZOE", "1", "", "", "Zoe", "1.0"});
    start(data);
  }
  void parse(const char* full) {
    engine.SetField(vkNameEngine::kFullName, full);
    engine.Parse();
  }
  void expectPerson(int person, const Parts& p) {
    using F = vkNameEngine;
    const F::Field fields[2][5] = {{F::kPrefix, F::kFirstName, F::kMiddleName, F::kLastName, F::kSuffix},
                                   {F::kPrefix2, F::kFirstName2, F::kMiddleName2, F::kLastName2, F::kSuffix2}};
    const char* want[5] = {p.prefix, p.first, p.middle, p.last, p.suffix};
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(engine.GetField(fields[person][i]), want[i]) << "part " << i;
  }
  std::string debug(const char* key) { return engine.GetDebugInfo(key); }
  // The scoring's bitmap of the name and the order it gives the first person.
  void expectScores(const char* full, const char* bitmap, const char* type) {
    parse(full);
    EXPECT_EQ(debug("QuillonBitmap"), bitmap);
    EXPECT_EQ(debug("QuillonNameType1"), type);
  }
  void expectSplit(const TwoPersons& c) {
    parse(c.full);
    EXPECT_EQ(debug("QuillonSplitType"), c.split);
    expectPerson(0, c.first);
    expectPerson(1, c.second);
  }

  std::string folder;
  vkNameEngine engine;
};

TEST_F(NameParser, HintsFixTheOrderWithoutScoring) {
  start();
  struct Case {
    int hint;
    const char* full;
    Parts expected;
  } cases[] = {
      {7, "JOHN SMITH", {"", "Smith", "", "John", ""}},
      {7, "SMITH JOHN A", {"", "John", "A", "Smith", ""}},
      {9, "JOHN SMITH JR", {"", "", "", "John Smith", "Jr."}},
      {8, "MR JOHN A", {"Mr.", "John", "A", "", ""}},
      {1, "SMITH JOHN", {"", "Smith", "", "John", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.full);
    engine.SetPrimaryNameHint(c.hint);
    parse(c.full);
    expectPerson(0, c.expected);
    EXPECT_EQ(debug("QuillonNameProfile"), "");
  }
}

TEST_F(NameParser, EqualScoresGoToTheHintsOrder) {
  start();
  parse("QWERTY ZXCVB");
  EXPECT_STREQ(engine.GetField(vkNameEngine::kFirstName), "Qwerty");
  engine.SetPrimaryNameHint(5);  // ProbablyInverse
  parse("QWERTY ZXCVB");
  EXPECT_STREQ(engine.GetField(vkNameEngine::kFirstName), "Zxcvb");
  EXPECT_STREQ(engine.GetField(vkNameEngine::kLastName), "Qwerty");
}

// JOHN is a given name (rank 2, ratio 0.002) and a surname, MARY and ANN given names only,
// SMITH and JONES surnames, JORDAN a given name of ratio 1.1, ZOE one without a rank.
TEST_F(NameParser, OrderRulesFireOnTheirScoringWords) {
  start();
  struct Case {
    const char* full;
    const char* bitmap;
    const char* type;  // 1 full, 2 inverse
    const char* why;
  } cases[] = {
      {"JOHN MARY", "[3f,00,03]", "1", "row 1: ratio pair, both given-name ratios low"},
      {"JOHN SMITH", "[1f,00,38]", "1", "row 2: ratio pair, low then high"},
      {"SMITH JOHN", "[38,00,1f]", "2", "row 3: ratio pair, high then low"},
      {"SMITH JONES", "[38,00,18]", "1", "row 4: ratio pair, rising surname ratios"},
      {"QWERTY MARY ANN", "[00,07,03]", "2", "row 5: an unknown word before two given names"},
      {"JOHN QWERTY", "[3f,00,00]", "1", "row 9: first-word test fires"},
      {"QWERTY JOHN", "[00,00,3f]", "2", "row 11: last-word test fires"},
      {"QWERTY JORDAN", "[00,00,07]", "2", "row 50 after a last-word test that adds nothing"},
      {"ZOE QWERTY", "[01,00,00]", "1", "row 48 after a first-word test that adds nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    expectScores(c.full, c.bitmap, c.type);
  }
}

// Words whose scoring words take every value the rule rows test: F* given names (FONE without a
// rank), L* surnames (LONE without a rank), BOTH* both, QX neither; every ratio is 1.0, so the
// rows with a test add nothing and evaluation goes on to the rows without one. The expected
// order of each name comes from the first row without a test whose masks and values match.
TEST_F(NameParser, EachReachableRuleRowDecidesTheOrder) {
  NameDataFixture data;
  data.tables["FirstName"].rows = {
      {"FONE", "1", "", "", "", "1.0"},  {"FTEN", "1", "", "10", "", "1.0"},  {"FTWENTY", "1", "", "20", "", "1.0"},
      {"BOTH", "1", "", "15", "", "1.0"}, {"BOTHF", "1", "", "", "", "1.0"},  {"BOTHL", "1", "", "30", "", "1.0"},
      {"BOTHN", "1", "", "", "", "1.0"},  {"BOTHTWO", "1", "", "25", "", "1.0"}, {"BOTHX", "1", "", "", "", "1.0"}};
  data.tables["LastName"].rows = {
      {"LONE", "", "", "", "1.0"},  {"LTEN", "10", "", "", "1.0"},   {"LTWENTY", "20", "", "", "1.0"},
      {"BOTH", "15", "", "", "1.0"}, {"BOTHF", "30", "", "", "1.0"},  {"BOTHL", "", "", "", "1.0"},
      {"BOTHN", "", "", "", "1.0"},  {"BOTHTWO", "25", "", "", "1.0"}, {"BOTHX", "5", "", "", "1.0"},
      {"LFORTY", "40", "", "", "1.0"}};
  start(data);
  struct Case {
    const char* full;
    const char* bitmap;
    const char* type;  // 1 full, 2 inverse
    int row;           // 0: no row fires
  } cases[] = {
      {"QX LONE", "[00,00,08]", "1", 0},
      {"QX FONE FTEN", "[00,01,07]", "2", 5},
      {"QX FONE LONE", "[00,01,08]", "2", 6},
      {"QX LONE FONE", "[00,08,01]", "2", 7},
      {"QX LONE LTEN", "[00,08,38]", "2", 8},
      {"BOTH BOTHTWO LTEN", "[1f,1b,38]", "1", 13},
      {"BOTH LTEN BOTHTWO", "[1f,38,1b]", "1", 14},
      {"LTEN BOTH BOTHTWO", "[38,1f,1b]", "2", 15},
      {"LTEN BOTHTWO BOTH", "[38,1b,1f]", "2", 16},
      {"FTEN QX LTEN", "[07,00,38]", "1", 17},
      {"FTEN QX", "[07,00,00]", "1", 18},
      {"FTEN LTEN LONE", "[07,38,08]", "1", 19},
      {"BOTH QX FTWENTY", "[3f,00,03]", "2", 20},
      {"BOTH QX FONE", "[3f,00,01]", "2", 21},
      {"BOTHF QX FTEN", "[39,00,07]", "2", 22},
      {"BOTH QX FTEN", "[3b,00,07]", "1", 23},
      {"LTEN QX FONE", "[38,00,01]", "2", 24},
      {"LTEN FTEN QX", "[38,07,00]", "2", 25},
      {"LTEN QX BOTHX", "[18,00,39]", "2", 26},
      {"LTWENTY QX BOTH", "[18,00,3f]", "2", 27},
      {"LTWENTY FTEN LTEN", "[18,07,38]", "2", 28},
      {"BOTH QX LTWENTY", "[3f,00,18]", "1", 29},
      {"BOTH QX LTEN", "[1f,00,38]", "1", 31},
      {"BOTHTWO LTEN BOTH", "[1b,38,1f]", "1", 32},
      {"LTEN QX", "[38,00,00]", "2", 33},
      {"FONE BOTH QX", "[01,3f,00]", "1", 38},
      {"BOTHF QX LFORTY", "[39,00,18]", "1", 39},
      {"BOTHX BOTHF QX", "[39,19,00]", "2", 40},
      {"LTWENTY BOTH LTEN", "[18,1f,38]", "2", 41},
      {"BOTHF BOTH LTEN", "[19,1f,38]", "2", 42},
      {"QX LTEN", "[00,00,38]", "1", 43},
      {"LTEN FONE QX", "[38,01,00]", "2", 45},
      {"FONE LTEN FTEN", "[01,38,07]", "2", 46},
      {"QX FONE", "[00,00,01]", "2", 47},
      {"FONE QX", "[01,00,00]", "1", 48},
      {"FONE QX BOTH", "[01,00,3f]", "2", 49},
      {"QX FTEN", "[00,00,07]", "2", 50},
      {"LTWENTY BOTH QX", "[18,3f,00]", "2", 51},
      {"BOTH BOTHX QX", "[1f,39,00]", "1", 52},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << ": " << c.full);
    expectScores(c.full, c.bitmap, c.type);
  }
}

TEST_F(NameParser, WordRulesWriteTheNameProfile) {
  start();
  struct Case {
    const char* full;
    const char* profile;
    Parts expected;
  } cases[] = {
      {"DR JOHN A SMITH JR", "AK", {"Dr.", "John", "A", "Smith", "Jr."}},
      {"SMITH, JOHN A", "DKK", {"", "John", "A", "Smith", ""}},
      {"J SMITH", "BJ", {"", "J", "", "Smith", ""}},
      {"JOHN A SMITH", "IK", {"", "John", "A", "Smith", ""}},
      {"VAN SMITH JOHN", "CK", {"", "John", "", "van Smith", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.full);
    parse(c.full);
    EXPECT_EQ(debug("QuillonNameProfile"), c.profile);
    expectPerson(0, c.expected);
  }
}

TEST_F(NameParser, TwoPersonsSplitByTheirPatternsCode) {
  NameDataFixture data;
  data.tables["DualPattern"].rows = {
      {"F?&F?", "", "1", "1"}, {"F&F?", "", "2", "1"},  {"P&PF?", "", "4", "1"}, {"?F&?F", "", "6", "2"},
      {"?F&F", "", "7", "2"},  {"F&FF", "", "9", "1"},  {"F?&F", "", "12", "1"}, {"F&?", "", "0", "15"},
      {"?&F", "", "14", "15"},
  };
  start(data);
  const TwoPersons cases[] = {
      {"JOHN SMITH & MARY JONES", "1", {"", "John", "", "Smith", ""}, {"", "Mary", "", "Jones", ""}},
      {"JOHN & MARY SMITH", "2", {"", "John", "", "Smith", ""}, {"", "Mary", "", "Smith", ""}},
      {"MR & MRS JOHN SMITH", "4", {"Mr.", "John", "", "Smith", ""}, {"Mrs.", "John", "", "Smith", ""}},
      {"SMITH JOHN & JONES MARY", "6", {"", "John", "", "Smith", ""}, {"", "Mary", "", "Jones", ""}},
      {"SMITH, JOHN & MARY", "7", {"", "John", "", "Smith", ""}, {"", "Mary", "", "Smith", ""}},
      {"JOHN SMITH & MARY", "12", {"", "John", "", "Smith", ""}, {"", "Mary", "", "Smith", ""}},
  };
  for (const TwoPersons& c : cases) {
    SCOPED_TRACE(c.full);
    expectSplit(c);
    EXPECT_STREQ(engine.GetStatusCode(), "V");
  }
  // Codes that name no split read the name as one person instead of emptying it.
  for (const char* full : {"JOHN & SMITH", "SMITH & JOHN"}) {
    SCOPED_TRACE(full);
    parse(full);
    EXPECT_STRNE(engine.GetField(vkNameEngine::kLastName), "");
    EXPECT_STREQ(engine.GetField(vkNameEngine::kLastName2), "");
  }
}

TEST_F(NameParser, SplitCodesOfTwoJoinsAndOfFullOrder) {
  NameDataFixture data;
  data.tables["DualPattern"].rows = {
      {"P&PF&F?", "", "3", "1"}, {"F?&F?", "", "5", "1"}, {"F?&F", "", "9", "1"}, {"P&PF?&F", "", "10", "1"},
      {"P&F?", "", "11", "1"},
  };
  start(data);
  const TwoPersons cases[] = {
      // 3: a title after the first join is the second person's, the next word the first's; after the second
      // join the words are the second person's up to the shared surname.
      {"MR & MRS JOHN & MARY SMITH", "3", {"Mr.", "John", "", "Smith", ""}, {"Mrs.", "Mary", "", "Smith", ""}},
      // 5: the surname is given to the first person only when it does not hold it yet.
      {"JOHN SMITH & MARY SMITH", "5", {"", "John", "", "Smith", ""}, {"", "Mary", "", "Smith", ""}},
      // 9: as 1, both in full order.
      {"JOHN SMITH & MARY", "9", {"", "John", "", "Smith", ""}, {"", "", "", "Mary", ""}},
      // 10: titles right after the first join and the words after the second are the second person's.
      {"MR & MRS JOHN SMITH & MARY", "10", {"Mr.", "John", "", "Smith", ""}, {"Mrs.", "", "", "Mary", ""}},
      // 11: as 4.
      {"MR & JOHN SMITH", "11", {"Mr.", "John", "", "Smith", ""}, {"", "John", "", "Smith", ""}},
  };
  for (const TwoPersons& c : cases) {
    SCOPED_TRACE(c.full);
    expectSplit(c);
  }
}

TEST_F(NameParser, AnUnmatchedJoinSplitsAtItAndSaysSo) {
  start();
  parse("JOHN SMITH & MARY JONES");
  EXPECT_EQ(debug("QuillonSplitType"), "1");
  EXPECT_EQ(debug("QuillonPattern"), "F?&F?");
  expectPerson(0, {"", "John", "", "Smith", ""});
  expectPerson(1, {"", "Mary", "", "Jones", ""});
  EXPECT_STREQ(engine.GetStatusCode(), "X");
  EXPECT_STREQ(engine.GetErrorCode(), "D");
  EXPECT_EQ(std::string(engine.GetResults()).find("NE01") != std::string::npos, true);

  parse("JOHN JACOB JINGLEHEIMER SCHMIDT SMITH JONES MARY ANN");
  EXPECT_STREQ(engine.GetErrorCode(), "");
  EXPECT_STREQ(engine.GetField(vkNameEngine::kFirstName2), "");
  parse("JOHN SMITH ET AL");  // a join that is dropped, not a second person
  expectPerson(0, {"", "John", "", "Smith", ""});
  EXPECT_STREQ(engine.GetStatusCode(), "V");
}

// The scoring message names the words without a ratio, and belongs to the name just parsed.
TEST_F(NameParser, TheScoringMessageNamesTheWordsWithoutARatio) {
  NameDataFixture data;
  data.tables["LastName"].rows.push_back({"ALEX", "7", "", "", ""});
  start(data);
  parse("ALEX SMITH");
  EXPECT_EQ(debug("QuillonNameParseError"), "ALEX in the name ALEX SMITH does not have a LNFNRatio");
  EXPECT_EQ(debug("QuillonNameParseError"), "ALEX in the name ALEX SMITH does not have a LNFNRatio");
  parse("JOHN SMITH");
  EXPECT_EQ(debug("QuillonNameParseError"), "");
  engine.SetPrimaryNameHint(3);
  parse("ALEX SMITH");
  EXPECT_EQ(debug("QuillonNameParseError"), "ALEX and SMITH in the name ALEX SMITH do not have  LNFNRatios");
}

// Names of more words than the scoring keeps in place (sixteen) score as shorter ones do: every
// word is still asked, the rule table still reads the first, middle and last of them.
TEST_F(NameParser, NamesOfManyWordsScoreAsShortOnes) {
  start();
  struct Case {
    const char* full;
    const char* profile;
    const char* bitmap;
    const char* type;
    Parts expected;
  } cases[] = {
      {"DR JOHN A B C D E F G H I J K L M N O SMITH JR", "AK", "[1f,00,38]", "1",
       {"Dr.", "John", "A B C D E F G H I J K L M N O", "Smith", "Jr."}},
      {"SMITH, JOHN A B C D E F G H I J K L M N O P", "DK", "[38,00,1f]", "2",
       {"", "John", "A B C D E F G H I J K L M N O P", "Smith", ""}},
      {"JOHN MARY JORDAN ANN ALEX JONES MARY JOHN ANN JORDAN JONES ALEX MARY ANN JOHN JORDAN VAN SMITH", "K",
       "[1f,3b,00]", "1",
       {"", "John", "Mary Jordan Ann Alex Jones Mary John Ann Jordan Jones Alex Mary Ann John Jordan", "van Smith", ""}},
      {"SMITH JONES JONES SMITH JONES SMITH JONES SMITH JONES SMITH JONES SMITH JONES SMITH JONES SMITH MARY", "K",
       "[38,18,07]", "2",
       {"", "Jones", "Jones Smith Jones Smith Jones Smith Jones Smith Jones Smith Jones Smith Jones Smith Mary", "Smith",
        ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.full);
    parse(c.full);
    EXPECT_EQ(debug("QuillonNameProfile"), c.profile);
    EXPECT_EQ(debug("QuillonBitmap"), c.bitmap);
    EXPECT_EQ(debug("QuillonNameType1"), c.type);
    expectPerson(0, c.expected);
  }
}

// A first person of more words than the scoring keeps in place is scored as a shorter one is.
TEST_F(NameParser, TwoPersonsOfManyWordsScoreAsShortOnes) {
  start();
  struct Case {
    const char* full;
    const char* bitmap;
    const char* first;
    const char* secondLast;
  } cases[] = {
      {"JOHN A B C D E F G H I J K L M N O P Q SMITH & MARY JONES", "[1f,00,38]", "John", "Jones"},
      {"SMITH JONES MARY JOHN ANN JORDAN ALEX SMITH JONES MARY JOHN ANN JORDAN ALEX SMITH JONES MARY JOHN, & ANN "
       "SMITH",
       "[38,1f,1b]", "Smith", "Smith"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.full);
    parse(c.full);
    EXPECT_EQ(debug("QuillonBitmap"), c.bitmap);
    EXPECT_EQ(debug("QuillonNameType1"), "1");
    EXPECT_EQ(debug("QuillonNameType2"), "1");
    EXPECT_EQ(debug("QuillonSplitType"), "1");
    EXPECT_STREQ(engine.GetField(vkNameEngine::kFirstName), c.first);
    EXPECT_STREQ(engine.GetField(vkNameEngine::kLastName2), c.secondLast);
  }
}

// The words repeated the given number of times, one blank between.
std::string repeatedWords(const char* words, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += (i ? " " : "") + std::string(words);
  return text;
}

// Names of more words than a usual name, and of longer texts, are parsed as short ones are.
TEST_F(NameParser, LongNamesKeepEveryWordInItsPart) {
  start();
  engine.SetPrimaryNameHint(1);
  std::string many = "DR JOHN " + repeatedWords("ANN B", 12) + " JR " + repeatedWords("KLEIN", 12) + " DE SMITH III";
  parse(many.c_str());
  expectPerson(0, {"Dr.", "John", (repeatedWords("Ann B", 12) + " " + repeatedWords("Klein", 12)).c_str(), "de Smith",
                   "Jr. III"});

  std::string longWord = "MR JOHN " + std::string(300, 'Q') + " SMITH";
  parse(longWord.c_str());
  expectPerson(0, {"Mr.", "John", ("Q" + std::string(299, 'q')).c_str(), "Smith", ""});

  std::string twoPersons = "JOHN " + repeatedWords("B", 20) + " & MARY " + repeatedWords("C", 20) + " SMITH";
  parse(twoPersons.c_str());
  expectPerson(0, {"", "John", repeatedWords("B", 20).c_str(), "Smith", ""});
  expectPerson(1, {"", "Mary", repeatedWords("C", 20).c_str(), "Smith", ""});
}

// The frequency and ratio columns are read as the C library reads numbers whatever text they
// hold: a rank with a period counts as its whole part (0.9 is no rank), text after a blank is
// dropped, and a given-name ratio of a lone period is a ratio of 0 that keeps the surname
// table's ratio from being read.
TEST_F(NameParser, FrequencyAndRatioColumnsReadAsNumbersWhateverTheirText) {
  NameDataFixture data;
  data.tables["FirstName"].rows.push_back({"ANNA", "1", "", "0.9", "Anna", "0.5 X"});
  data.tables["FirstName"].rows.push_back({"DALE", "1", "", "1.", "Dale", "."});
  data.tables["LastName"].rows.push_back({"BLOGGS", "2 5", "", "", "2.5.1"});
  data.tables["LastName"].rows.push_back({"DALE", "5", "", "", "3.0"});
  start(data);
  struct Case {
    const char* full;
    const char* bitmap;
    const char* type;
  } cases[] = {
      {"ANNA BLOGGS", "[01,00,38]", "1"},
      {"BLOGGS ANNA", "[38,00,01]", "2"},
      {"DALE BLOGGS", "[1f,00,38]", "1"},
      {"BLOGGS DALE", "[38,00,1f]", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.full);
    expectScores(c.full, c.bitmap, c.type);
  }
}

// Words the scoring copies (without their apostrophes, or joined to a particle) score alike
// whether they are short or longer than a word keeps in place.
TEST_F(NameParser, CopiedScoringWordsOfAnyLengthScoreAlike) {
  start();
  struct Case {
    const char* full;
    const char* bitmap;
    const char* type;
  } cases[] = {
      {"JOHN O'SMITH", "[3f,00,00]", "1"},
      {"JOHN O'SMITHERSONWORTHINGTONSHIREHAMPTON", "[3f,00,00]", "1"},
      {"MARY JOHN VAN SMITH", "[03,3f,00]", "1"},
      {"MARY JOHN VAN SMITHERSONWORTHINGTONSHIREHAMPTON", "[03,3f,00]", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.full);
    expectScores(c.full, c.bitmap, c.type);
  }
}

// A name in inverse order of more words than the parse keeps in place is read as a short one is.
TEST_F(NameParser, LongInverseNamesKeepEveryWordInItsPart) {
  start();
  engine.SetPrimaryNameHint(7);
  std::string many = "VAN SMITH, DR JOHN " + repeatedWords("ANN B", 16) + " JR " + repeatedWords("KLEIN", 4) + " III";
  parse(many.c_str());
  expectPerson(0, {"Dr.", "John", (repeatedWords("Ann B", 16) + " " + repeatedWords("Klein", 4)).c_str(), "van Smith", "Jr. III"});
}

// The order of a name is scored on its capitals: a name in small letters scores as its capitals
// do, also where the character tables make a small letter and its capital different keys (here
// a dropped small "a", so that "Mary" is no key the tables hold).
TEST(NameParserCase, NamesInSmallLettersScoreAsTheirCapitals) {
  NameDataFixture data;
  std::string folder = data.write();
  namecomp::cCharTables plain, droppingSmallA;
  droppingSmallA.m_translate[static_cast<unsigned char>('a')] = 0;
  namecomp::cNameProcessor parser(folder.c_str(), 5, 0, 0, 0);
  for (namecomp::cCharTables* tables : {&plain, &droppingSmallA}) {
    parser.SetCharTables(tables);
    for (const char* name : {"Mary Smith", "Smith, Mary", "smith mary jones", "Jordan Mary", "mary o'brien"}) {
      SCOPED_TRACE(std::string(name) + (tables == &plain ? "" : " (small a dropped)"));
      std::string capitals = name;
      for (char& c : capitals) c = char(plain.m_upper[static_cast<unsigned char>(c)]);
      parser.ParseName(capitals.c_str());
      std::string bitmap(reinterpret_cast<const char*>(parser.GetBitmap()), 3);
      int type = parser.GetNameType(0);
      parser.ParseName(name);
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(parser.GetBitmap()), 3), bitmap);
      EXPECT_EQ(parser.GetNameType(0), type);
    }
  }
}

// The parse keeps each word it asks of the tables with the answers: a surname of any length is
// found, and one that differs from it in a single character is not.
TEST(NameParserCase, KeptWordsOfAnyLengthKeepTheirAnswers) {
  NameDataFixture data;
  const std::string letters = "QWERTYUIOPASDFGHJKLZXCVBNM";
  const size_t lengths[] = {3, 4, 5, 7, 8, 9, 12, 15, 16, 17, 24};
  NameTableRows& surnames = data.tables["LastName"];
  surnames.columns = "Name CHAR(30), Frequency CHAR(6), Apostrophe CHAR(1), Cased CHAR(30), Ratio CHAR(8)";
  for (size_t length : lengths) surnames.rows.push_back({letters.substr(0, length), "1", "", "", "3918"});
  std::string folder = data.write();
  namecomp::cNameProcessor parser(folder.c_str(), 5, 0, 0, 0);
  for (size_t length : lengths) {
    std::string surname = letters.substr(0, length);
    for (size_t changed : {size_t(0), length / 2, length - 1}) {
      std::string other = surname;
      other[changed] = 'A' + 'Z' - other[changed];
      std::string name = "MARY " + other + " " + surname;
      SCOPED_TRACE(name);
      EXPECT_TRUE(parser.ParseName(name.c_str()) & namecomp::cNameProcessor::kLastNameHit);
      EXPECT_FALSE(parser.ParseName(("MARY " + other).c_str()) & namecomp::cNameProcessor::kLastNameHit);
    }
  }
}

// Separators part words as blanks do, a run of them counts once, and a hyphen binds the words on
// both sides of it whatever stands between.
TEST_F(NameParser, SeparatorsAndHyphensPartAndBindWords) {
  start();
  engine.SetPrimaryNameHint(1);
  struct Case {
    const char* full;
    Parts expected;
  } cases[] = {
      {"  MARY - ANN  SMITH  ", {"", "Mary-Ann", "", "Smith", ""}},
      {"(MARY)-;ANN SMITH", {"", "Mary-Ann", "", "Smith", ""}},
      {"MARY -- ANN;;SMITH,,", {"", "Mary--Ann", "", "Smith", ""}},
      {"MARY-  -ANN   SMITH-", {"", "Mary--Ann", "", "Smith-", ""}},
      {"::MARY ANN - - SMITH::", {"", "Mary", "", "Ann--Smith", ""}},
      {"- MARY ANN SMITH -", {"", "-Mary", "Ann", "Smith-", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.full);
    parse(c.full);
    expectPerson(0, c.expected);
  }
}

// Two-person names of more words and longer texts than a usual name split as short ones do,
// also when a title turns into two and a dropped join goes: the persons' texts, the pattern and
// the code, and the one-person name left when the join was the dropped one.
TEST_F(NameParser, LongTwoPersonNamesSplitAsShortOnes) {
  start();
  const std::string longWord(300, 'Q'), longCased = "Q" + std::string(299, 'q');
  struct Case {
    std::string full;
    const char *pattern, *split;
    std::string first[5], second[5];
  } cases[] = {
      {"MR AND MRS JOHN " + repeatedWords("B", 20) + " " + longWord + " SMITH, ET AL", "P&PF?", "4",
       {"Mr.", "John", repeatedWords("B", 20) + " " + longCased, "Smith", ""},
       {"Mrs.", "John", repeatedWords("B", 20) + " " + longCased, "Smith", ""}},
      {"JOHN " + repeatedWords("B,", 20) + " SMITH & MARY " + longWord + " " + repeatedWords("C", 20) + " SMITH ET AL",
       "F?&F?", "1", {"", "John", repeatedWords("B", 20), "Smith", ""},
       {"", "Mary", longCased + " " + repeatedWords("C", 20), "Smith", ""}},
      {repeatedWords("ANN", 40) + " " + longWord + " SMITH ET AL", "", "0",
       {"", "Ann", repeatedWords("Ann", 39) + " " + longCased, "Smith", ""}, {"", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.full);
    parse(c.full.c_str());
    EXPECT_EQ(debug("QuillonPattern"), c.pattern);
    EXPECT_EQ(debug("QuillonSplitType"), c.split);
    for (int person = 0; person < 2; ++person) {
      const std::string* want = person ? c.second : c.first;
      expectPerson(person, {want[0].c_str(), want[1].c_str(), want[2].c_str(), want[3].c_str(), want[4].c_str()});
    }
  }
}

}  // namespace
