// cProcessor: the text operations on the examples of the text processors.
#include "cProcessor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cCharTables.h"
#include "cLookup.h"

using namespace proclib;

namespace {

// Runs each text operation over a table of inputs and compares both the changed text and the
// returned flag. The operations rewrite the caller's buffer in place and may lengthen it, so each
// input is first copied into a buffer of the full work size. Operations that look words up are
// given a cLookup. MixedCase depends instead on character tables that must be set on the processor
// beforehand.
struct TextCase {
  const char* input;
  const char* expected;
};

// The text has to be shorter than kWorkSize, because strcpy does not check the room.
std::string buffered(const char* text) {
  std::string buffer(cProcessor::kWorkSize, '\0');
  std::strcpy(buffer.data(), text);
  return buffer;
}

// The buffer keeps its full size whatever the text does. Going through c_str cuts it at the first
// NUL, so leftover bytes behind the text do not enter the comparison.
std::string textOf(const std::string& buffer) { return buffer.c_str(); }

// APT has an empty value, which lets the tests tell a word that is found from one that has
// something to put in its place.
const char* const kSuffixRows[] = {"ST,STREET", "AVE,AVENUE", "APT,", "RD,ROAD", nullptr};
// RURAL is also the start of RURAL ROUTE, so the longer key has to be preferred when both fit.
const char* const kPhraseRows[] = {"RURAL ROUTE,RR", "RURAL,RUR", "PO BOX,BOX", "P O,PO", "GONE,", nullptr};

TEST(ProcessorNormalize, SeparatorsBecomeSingleBlanks) {
  cProcessor processor;
  EXPECT_EQ(std::strlen(cProcessor::kDefaultSeparators), 22u);
  // In the first case the outer blanks go, "--" shrinks to one blank and '#' becomes another. A
  // text of nothing but separators ends up empty.
  const TextCase cases[] = {
      {"  MAIN--ST.#5 ", "MAIN ST. 5"},  // the period is not a separator
      {"A&B/C\\D", "A B C D"},
      {"", ""},
      {"   ", ""},
      {"(ONE)", "ONE"},
  };
  for (const TextCase& test : cases) {
    std::string text = buffered(test.input);
    processor.Normalize(text.data());
    EXPECT_EQ(textOf(text), test.expected) << test.input;
  }
  std::string text = buffered("A.B-C");
  // The given set takes the place of the default one: the period now separates and the hyphen
  // stays.
  processor.Normalize(text.data(), ".");
  EXPECT_EQ(textOf(text), "A B-C");
}

TEST(ProcessorSingularize, WordsTakeTheirSingularForm) {
  cProcessor processor;
  // IES becomes Y (PARTIES, PARTY), ES goes after H, S, X or Z (BOXES, BOX), and otherwise the
  // final S goes, even from GAS. Hence HOUSES gives HOUS. Short words are limited: IES loses just
  // its S, and a single S stays. Double blanks shrink to one.
  const TextCase cases[] = {
      {"BOXES BUSES PARTIES GAS", "BOX BUS PARTY GA"},
      {"boxes", "boxes"},  // only capital S and HSXZ count
      {"HOUSES", "HOUS"},
      {"IES ES S", "IE E S"},
      {"CHURCHES  LOTS", "CHURCH LOT"},
  };
  for (const TextCase& test : cases) {
    std::string text = buffered(test.input);
    processor.Singularize(text.data());
    EXPECT_EQ(textOf(text), test.expected) << test.input;
  }
}

TEST(ProcessorReplaceWords, FoundWordsBecomeTheirColumnValue) {
  cProcessor processor;
  cLookup table(kSuffixRows, nullptr, nullptr, true);
  // The flag reports that a word was found and handled, not that the text differs: "APT ST" comes
  // back unchanged with true. Words not in the table keep their case, as "main" does.
  struct Case {
    const char* input;
    bool onlyFirst;
    bool allowEmpty;
    const char* expected;
    bool replaced;
  } cases[] = {
      {"10 MAIN ST APT 5", false, false, "10 MAIN STREET APT 5", true},  // an empty value keeps the word
      {"10 MAIN ST APT 5", false, true, "10 MAIN STREET 5", true},       // or removes it
      {"ST ST RD", true, false, "STREET ST RD", true},
      {"APT ST", true, false, "APT ST", true},  // the kept word counted as the one replacement
      {"main st", false, false, "main STREET", true},
      {"NOTHING HERE", false, false, "NOTHING HERE", false},
  };
  for (const Case& test : cases) {
    std::string text = buffered(test.input);
    EXPECT_EQ(processor.ReplaceWords(text.data(), &table, test.onlyFirst, 2, test.allowEmpty), test.replaced)
        << test.input;
    EXPECT_EQ(textOf(text), test.expected) << test.input;
  }
}

TEST(ProcessorReplaceString, EveryOccurrenceIgnoringCase) {
  cProcessor processor;
  // With four blanks, each pass turns two into one until a single blank is left. This repeating
  // would never end when the replacement contains the search text, as with ST and STREET, so there
  // each occurrence is replaced once. An empty search text changes nothing.
  struct Case {
    const char* input;
    const char* find;
    const char* replacement;
    const char* expected;
    bool replaced;
  } cases[] = {
      {"1ST AND 1st", "1ST", "FIRST", "FIRST AND FIRST", true},
      {"A    B", "  ", " ", "A B", true},  // the search starts again at the beginning
      {"MAIN ST ST", "ST", "STREET", "MAIN STREET STREET", true},  // the replacement holds the text: it ends
      {"ab", "A", "aa", "aab", true},
      {"NONE", "X", "Y", "NONE", false},
      {"TEXT", "", "Y", "TEXT", false},
      {"REMOVE ME", " ME", "", "REMOVE", true},
  };
  for (const Case& test : cases) {
    std::string text = buffered(test.input);
    EXPECT_EQ(processor.ReplaceString(text.data(), test.find, test.replacement), test.replaced) << test.input;
    EXPECT_EQ(textOf(text), test.expected) << test.input;
  }
}

TEST(ProcessorReplaceString, AGrowingResultStopsWithinTheWorkSize) {
  cProcessor processor;
  std::string text = buffered("X X X");
  // Replacing all three would need 3 * 2000 + 2 = 6002 characters. Just the length limit is
  // checked, not which part of the text is kept.
  processor.ReplaceString(text.data(), "X", std::string(2000, 'X').c_str());
  EXPECT_LT(std::strlen(text.c_str()), size_t(cProcessor::kWorkSize));
}

TEST(ProcessorReplacePhrases, TheLongestPhraseIsReplaced) {
  cProcessor processor;
  cLookup table(kPhraseRows, nullptr, nullptr, true);
  // Replaced text is not searched again: "P O BOX 12" becomes "PO BOX 12" and stops there,
  // although PO BOX is a key too. "RURAL 5" is no key, so the shorter RURAL is used. In the last
  // case the blanks are tidied, yet the result is false because no phrase was replaced.
  struct Case {
    const char* input;
    bool onlyFirst;
    const char* expected;
    bool replaced;
  } cases[] = {
      {"RURAL ROUTE 5", false, "RR 5", true},
      {"RURAL 5 RURAL ROUTE", false, "RUR 5 RR", true},
      {"RURAL ROUTE RURAL", true, "RR  RURAL", true},  // the rest as one piece, with its blank
      {"P O BOX 12", false, "PO BOX 12", true},
      {"GONE WEST", false, "WEST", true},  // an empty value adds nothing
      {"  MAIN   STREET ", false, "MAIN STREET", false},
  };
  for (const Case& test : cases) {
    std::string text = buffered(test.input);
    EXPECT_EQ(processor.ReplacePhrases(text.data(), &table, test.onlyFirst, 2), test.replaced) << test.input;
    EXPECT_EQ(textOf(text), test.expected) << test.input;
  }
}

TEST(ProcessorMatchPhrase, TheTextBeginsWithAKey) {
  cProcessor processor;
  cLookup table(kPhraseRows, nullptr, nullptr, true);
  struct Case {
    const char* input;
    bool matched;
    int words;
    const char* value;
  } cases[] = {
      {"PO BOX 12", true, 2, "BOX"},        {"RURAL ROUTE 9 X", true, 2, "RR"}, {"RURAL", true, 1, "RUR"},
      {"RURAL 5", true, 1, "RUR"},          {"BOX 12", false, 0, ""},           {"PX BOX", false, 0, ""},
      {"P O", true, 2, "PO"},
  };
  for (const Case& test : cases) {
    // Starts at a value no case expects, so a match that failed to store its count would show.
    int words = -1;
    ASSERT_EQ(processor.MatchPhrase(test.input, &table, &words), test.matched) << test.input;
    if (!test.matched) continue;
    EXPECT_EQ(words, test.words) << test.input;
    char value[64];
    // The match leaves the table's cursor on the row of the phrase, so its value can be read from
    // here.
    table.GetColumn(2, value);
    // The value is padded to the column width, "RR" to three characters, so only its start is
    // compared.
    EXPECT_EQ(std::string(value).substr(0, std::strlen(test.value)), test.value) << test.input;
  }
}

TEST(ProcessorRemoveWords, FoundWordsGo) {
  cProcessor processor;
  cLookup table(kSuffixRows, nullptr, nullptr, true);
  // Being found is enough here. APT goes although its value is empty, since no column is read.
  struct Case {
    const char* input;
    bool onlyFirst;
    const char* expected;
    bool removed;
  } cases[] = {
      {"MAIN ST APT 5", false, "MAIN 5", true},
      {"ST MAIN ST", true, "MAIN ST", true},
      {"MAIN", false, "MAIN", false},
  };
  for (const Case& test : cases) {
    std::string text = buffered(test.input);
    EXPECT_EQ(processor.RemoveWords(text.data(), &table, test.onlyFirst), test.removed) << test.input;
    EXPECT_EQ(textOf(text), test.expected) << test.input;
  }
}

TEST(ProcessorMixedCase, NamesTakeTheirMixedCase) {
  cProcessor processor;
  cCharTables tables;
  processor.SetCharTables(&tables);
  // Mode 1 raises small words such as OF as well. One letter before an apostrophe keeps the next
  // letter capital (O'Brien), while one letter after it is lowered (It's). Letters behind a number
  // are lowered when they form an ordinal, so 4TH becomes 4th but 10B stays. Unlike the word
  // operations above, this one keeps blanks and punctuation as they are.
  struct Case {
    const char* input;
    int mode;
    const char* expected;
  } cases[] = {
      {"JOHN OF GAUNT", 0, "John of Gaunt"},
      {"JOHN OF GAUNT", 1, "John Of Gaunt"},
      {"OF MICE", 0, "Of Mice"},  // the first word is never a small word
      {"MCDONALD", 0, "McDonald"},
      {"O'NEIL-SMITH 4TH", 0, "O'Neil-Smith 4th"},
      {"O'BRIEN", 0, "O'Brien"},
      {"IT'S", 0, "It's"},
      {"DELL'ACQUA", 0, "Dell'Acqua"},
      {"D'ANGELO DI'MARCO", 0, "D'Angelo Di'Marco"},
      {"SMITH'S", 0, "Smith's"},
      {"21ST 2ND 3RD 10B", 0, "21st 2nd 3rd 10B"},
      {"  MAIN ST., APT 5", 0, "  Main St., Apt 5"},
      {"THE END AND THE START", 0, "The End and the Start"},
      {"\xC9MILE \xC0 LA CAF\xC9", 0, "\xC9mile \xE0 La Caf\xE9"},  // \xC0 compares as the small word A
      {"lower case", 0, "lower case"},  // no letter is raised
  };
  for (const Case& test : cases) {
    std::string text = buffered(test.input);
    processor.MixedCase(text.data(), test.mode);
    EXPECT_EQ(textOf(text), test.expected) << test.input;
  }
}

TEST(ProcessorMixedCase, WithoutCharacterTablesTheTextStays) {
  cProcessor processor;
  std::string text = buffered("  JOHN SMITH");
  // No SetCharTables call was made, so the operation leaves the buffer alone and does not fail.
  processor.MixedCase(text.data(), 0);
  EXPECT_EQ(textOf(text), "  JOHN SMITH");
}

TEST(ProcessorTables, AMissingTableMatchesNothing) {
  cProcessor processor;
  std::string text = buffered("MAIN ST");
  int words = 0;
  EXPECT_FALSE(processor.ReplaceWords(text.data(), nullptr, false, 2, false));
  EXPECT_FALSE(processor.ReplacePhrases(text.data(), nullptr, false, 2));
  EXPECT_FALSE(processor.RemoveWords(text.data(), nullptr, false));
  EXPECT_FALSE(processor.MatchPhrase(text.c_str(), nullptr, &words));
  EXPECT_EQ(textOf(text), "MAIN ST");
}

}  // namespace
