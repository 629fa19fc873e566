// The string utilities as tables of cases: words, tokens, character sets, matching.
#include "StrFunctions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace proclib;

namespace {

// With a null separator the two parts are joined by one blank, unless the part that comes second
// starts with a comma. "A" and ", B" therefore give "A, B" when appended, but ", B A" when
// prepended. An empty side adds no separator, so no stray blank is left.
TEST(StrFunctions, AppendAndPrependWords) {
  struct Case {
    const char* destination;
    const char* word;
    const char* separator;
    const char* appended;
    const char* prepended;
  } cases[] = {
      {"A", ", B", nullptr, "A, B", ", B A"},
      {"", "B", nullptr, "B", "B"},
      {"A", "", nullptr, "A", "A"},
      {", B", "A", nullptr, ", B A", "A, B"},
      {"A", "B", "-", "A-B", "B-A"},
      {"", "", nullptr, "", ""},
  };
  for (const Case& c : cases) {
    char buffer[32];
    std::strcpy(buffer, c.destination);
    StrAppendWord(buffer, c.word, c.separator);
    EXPECT_STREQ(buffer, c.appended) << '"' << c.destination << "\" + \"" << c.word << '"';
    // The append has already edited the buffer in place, so it is filled again to let the prepend
    // start from the same destination.
    std::strcpy(buffer, c.destination);
    StrPrependWord(buffer, c.word, c.separator);
    EXPECT_STREQ(buffer, c.prepended) << '"' << c.word << "\" + \"" << c.destination << '"';
  }
}

// The first word of the source goes to the end of the destination, and the last word goes to its
// front, so a word taken from between two strings keeps its reading order. One blank is used up
// with the word: "MAIN  ST" leaves " ST". A source that starts with a blank has no first word to
// move and both strings stay as they were.
TEST(StrFunctions, MoveFirstAndLastWords) {
  struct Case {
    // Both moves have the same signature, so one table drives them; the pointer is compared again
    // below to label a failure.
    void (*move)(char*, char*);
    const char* destination;
    const char* source;
    const char* destinationAfter;
    const char* sourceAfter;
  } cases[] = {
      {StrMoveFirstWord, "", "MAIN ST", "MAIN", "ST"},
      {StrMoveFirstWord, "123", "MAIN  ST", "123 MAIN", " ST"},
      {StrMoveFirstWord, "X", "", "X", ""},
      {StrMoveFirstWord, "X", " MAIN", "X", " MAIN"},
      {StrMoveFirstWord, "", "MAIN", "MAIN", ""},
      {StrMoveLastWord, "", "123 MAIN ST", "ST", "123 MAIN"},
      {StrMoveLastWord, "APT", "MAIN ST", "ST APT", "MAIN"},
      {StrMoveLastWord, "X", "MAIN", "MAIN X", ""},
      {StrMoveLastWord, "X", " MAIN", " MAIN X", ""},  // a blank at index 0 does not separate
      {StrMoveLastWord, "X", "A", "A X", ""},
      {StrMoveLastWord, "X", "", "X", ""},
  };
  for (const Case& c : cases) {
    char destination[32], source[32];
    std::strcpy(destination, c.destination);
    std::strcpy(source, c.source);
    c.move(destination, source);
    const char* name = c.move == StrMoveFirstWord ? "first of " : "last of ";
    EXPECT_STREQ(destination, c.destinationAfter) << name << c.source;
    EXPECT_STREQ(source, c.sourceAfter) << name << c.source;
  }
}

// Blanks, commas and periods separate words, and a run of them counts once. A run at the start
// closes an empty first word, so " A" counts 2 and "..." counts 1. A run at the end opens no
// further word, so "A " counts 1.
TEST(StrFunctions, CountWords) {
  struct Case {
    const char* text;
    int words;
  } cases[] = {
      {"", 0}, {"A", 1}, {"A,B. D", 3}, {"A, B", 2}, {" A", 2}, {"A ", 1}, {"...", 1}, {"N. MAIN ST", 3},
  };
  for (const Case& c : cases) EXPECT_EQ(StrCountWords(c.text), c.words) << '"' << c.text << '"';
}

// Numbers start at 1, and 0 finds nothing. A word keeps its period here: "N. MAIN" gives "N." and
// then "MAIN". The empty first word of " A" is passed over by number, so "A" is word 2, but asking
// for word 1 returns false.
TEST(StrFunctions, GetWordAndToken) {
  struct Case {
    const char* text;
    int n;
    const char* word;
    bool found;
    // The start is written on failure as well: it is the text length when the number lies past the
    // last word (7 for word 3 of "N. MAIN") and 0 for word 0 or an empty first word.
    int start;
  } words[] = {
      {"N. MAIN", 1, "N.", true, 0}, {"N. MAIN", 2, "MAIN", true, 3}, {"N. MAIN", 3, "", false, 7},
      {" A", 1, "", false, 0},       {" A", 2, "A", true, 1},          {"A ", 2, "", false, 2},
      {"", 1, "", false, 0},         {"A,B", 0, "", false, 0},         {"ST.", 1, "ST.", true, 0},
  },
    tokens[] = {
        {"A;B;", 2, "B", true, 2},
        {"A;B;", 3, "", false, 4},  // a separator at the end starts no token
        {"A;;B", 2, "B", true, 3},  // a separator run starts one token
        {"A;;B", 3, "", false, 4},
    };
  for (const Case& c : words) {
    // The junk text and the -5 show that a failed lookup still writes both outputs: the buffer
    // must come back empty, not unchanged.
    char buffer[32] = "junk";
    int start = -5;
    EXPECT_EQ(StrGetWord(c.text, buffer, c.n, &start), c.found) << c.text << " #" << c.n;
    EXPECT_STREQ(buffer, c.word) << c.text << " #" << c.n;
    EXPECT_EQ(start, c.start) << c.text << " #" << c.n;
  }
  for (const Case& c : tokens) {
    char buffer[32] = "junk";
    int start = -5;
    // The separators are passed in here, so blanks, commas and periods would be ordinary
    // characters of a token.
    EXPECT_EQ(StrGetToken(c.text, buffer, c.n, &start, ";"), c.found) << c.text << " #" << c.n;
    EXPECT_STREQ(buffer, c.word) << c.text << " #" << c.n;
    EXPECT_EQ(start, c.start) << c.text << " #" << c.n;
  }
}

TEST(StrFunctions, NextTokenReturnsEmptyTokens) {
  char text[] = "a,,b";
  char* context = nullptr;
  std::vector<std::string> tokens;
  // The text is passed on the first call; later calls pass null and go on from the context. The
  // loop must end on a null pointer and not on an empty token, or it would stop between the two
  // commas and lose "b".
  for (char* token = StrNextToken(text, ',', &context); token; token = StrNextToken(nullptr, ',', &context))
    tokens.push_back(token);
  EXPECT_EQ(tokens, (std::vector<std::string>{"a", "", "b"}));

  char trailing[] = "a,";
  context = nullptr;
  EXPECT_STREQ(StrNextToken(trailing, ',', &context), "a");
  // A separator at the end does yield one last empty token, and the call after it returns null.
  // StrGetToken differs: "A;B;" has no third token there.
  EXPECT_STREQ(StrNextToken(nullptr, ',', &context), "");
  EXPECT_EQ(StrNextToken(nullptr, ',', &context), nullptr);

  char mixed[] = "a;b,c";
  char separator = 'x';
  context = nullptr;
  EXPECT_STREQ(StrNextTokenAny(mixed, ",;", &separator, &context), "a");
  EXPECT_EQ(separator, ';');
  EXPECT_STREQ(StrNextTokenAny(nullptr, ",;", &separator, &context), "b");
  EXPECT_EQ(separator, ',');
  EXPECT_STREQ(StrNextTokenAny(nullptr, ",;", &separator, &context), "c");
  // The last token is ended by the end of the text, and that is reported as a NUL separator. A
  // caller can tell from it that no separator followed "c".
  EXPECT_EQ(separator, '\0');
  EXPECT_EQ(StrNextTokenAny(nullptr, ",;", &separator, &context), nullptr);
}

TEST(StrFunctions, ScanFields) {
  uint64_t key = 0;
  char text[16] = "";
  // Each letter takes one token and one destination, so the text, the letters and the pointers
  // must keep the same order. Y reads hexadecimal into 64 bits, which makes "1F" 31, and C copies
  // text.
  StrScanFields("1F,X", "YC", ",", &key, text);
  EXPECT_EQ(key, 0x1Fu);
  EXPECT_STREQ(text, "X");

  char first[16] = "", second[16] = "";
  uint64_t a = 0, b = 0;
  StrScanFields("ONE,TWO,ff,10", "CCYY", ",", first, second, &a, &b);
  EXPECT_STREQ(first, "ONE");
  EXPECT_STREQ(second, "TWO");
  EXPECT_EQ(a, 0xFFu);
  EXPECT_EQ(b, 0x10u);

  uint32_t number = 0, hexNumber = 0;
  uint64_t big = 0;
  float single = 0;
  // The start value is neither 0 nor 2.5, so a store made for the empty token, or a repeat of the
  // previous one, would show.
  double dbl = 7.5;
  StrScanFields("42;a0;18446744073709551615;2.5;", "IXLFD", ";", &number, &hexNumber, &big, &single, &dbl);
  EXPECT_EQ(number, 42u);
  EXPECT_EQ(hexNumber, 0xA0u);
  EXPECT_EQ(big, UINT64_MAX);
  EXPECT_FLOAT_EQ(single, 2.5f);
  EXPECT_EQ(dbl, 7.5) << "an empty D token leaves the destination alone";

  // A null destination skips its field; fewer tokens than letters stop the scan.
  uint32_t kept = 9;
  // A skipped field still uses up its token: "1" is dropped and "2" reaches the second
  // destination. The letter C finds no token left.
  StrScanFields("1,2", "IIC", ",", nullptr, &kept, nullptr);
  EXPECT_EQ(kept, 2u);
}

// The edits work in place, which is why the buffer is filled again before each one. Replacing
// keeps the length, while removing and keeping close the gaps: "1-2;3" becomes "1_2_3" or "123".
TEST(StrFunctions, CharacterSetEdits) {
  struct Case {
    const char* text;
    const char* replaceChars;  // "-;" replaced by '_'
    const char* removeChars;   // "-;" removed
    const char* keepChars;     // only digits kept
  } cases[] = {
      {"", "", "", ""},
      {"1-2;3", "1_2_3", "123", "123"},
      {"ABC", "ABC", "ABC", ""},
      {"--", "__", "", ""},
  };
  for (const Case& c : cases) {
    char buffer[32];
    std::strcpy(buffer, c.text);
    StrReplaceChars(buffer, "-;", '_');
    EXPECT_STREQ(buffer, c.replaceChars);
    std::strcpy(buffer, c.text);
    StrRemoveChars(buffer, "-;");
    EXPECT_STREQ(buffer, c.removeChars);
    std::strcpy(buffer, c.text);
    StrKeepChars(buffer, "0123456789");
    EXPECT_STREQ(buffer, c.keepChars);
  }
  char text[] = "A.B.C";
  // The steps build on one another: the blanks that are counted and then removed are the ones put
  // in here.
  StrReplaceChar(text, '.', ' ');
  EXPECT_STREQ(text, "A B C");
  EXPECT_EQ(StrCountChar(text, ' '), 2);
  StrRemoveChar(text, ' ');
  EXPECT_STREQ(text, "ABC");
}

// An empty text passes the "all" tests, since no character breaks the rule, and fails the "has"
// tests, since none satisfies it. A caller that needs at least one digit must therefore test for
// more than StrIsAllDigits.
TEST(StrFunctions, CharacterClassTests) {
  struct Case {
    const char* text;
    bool allDigits, hasDigit, allAlpha, hasAlpha, allInSet, hasAnyOf;
  } cases[] = {
      // set: "AB1"
      {"", true, false, true, false, true, false},
      {"123", true, true, false, false, false, true},
      {"AB", false, false, true, true, true, true},
      {"A1", false, true, false, true, true, true},
      {"\xC9T\xC9", false, false, false, true, false, false},  // accented letters are not ASCII letters
      {"C-D", false, false, false, true, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StrIsAllDigits(c.text), c.allDigits) << c.text;
    EXPECT_EQ(StrHasDigit(c.text), c.hasDigit) << c.text;
    EXPECT_EQ(StrIsAllAlpha(c.text), c.allAlpha) << c.text;
    EXPECT_EQ(StrHasAlpha(c.text), c.hasAlpha) << c.text;
    EXPECT_EQ(StrIsAllInSet(c.text, "AB1"), c.allInSet) << c.text;
    EXPECT_EQ(StrHasAnyOf(c.text, "AB1"), c.hasAnyOf) << c.text;
  }
  EXPECT_TRUE(StrIsAllInRange("", 'A', 'Z'));
  // Both bounds belong to the range.
  EXPECT_TRUE(StrIsAllInRange("AZ", 'A', 'Z'));
  EXPECT_FALSE(StrIsAllInRange("A-", 'A', 'Z'));
  EXPECT_TRUE(StrIsAllInRangeOr("A-Z", 'A', 'Z', '-'));
  // Signed 8-bit comparison: 0xC9 is below 'A'.
  EXPECT_TRUE(StrIsAllInRange("\xC9", char(0x80), 'A'));
  // As a signed value char(0xFF) is -1, which lies below 'A' (65), so this range holds no
  // character at all. 0xC9 is -55 and fails at the lower bound.
  EXPECT_FALSE(StrIsAllInRange("\xC9", 'A', char(0xFF)));
}

// An empty pattern is found at offset 0 of a text that has characters, but not in an empty text.
TEST(StrFunctions, FindNoCaseAndLists) {
  struct Case {
    const char* text;
    const char* pattern;
    int offset;  // -1: not found
  } cases[] = {
      {"Main", "AI", 1}, {"Main", "ai", 1}, {"MAIN", "ain", 1}, {"Main", "", 0}, {"", "", -1},
      {"", "A", -1},     {"AB", "ABC", -1}, {"ABAB", "BA", 1},
  };
  for (const Case& c : cases) {
    const char* found = StrFindNoCase(c.text, c.pattern);
    EXPECT_EQ(found ? int(found - c.text) : -1, c.offset) << c.text << " / " << c.pattern;
  }
  // No count is passed, so the null entry is what ends the list.
  const char* list[] = {"N", "S", "E", "W", nullptr};
  int index = -1;
  EXPECT_TRUE(StrInList("E", list, &index));
  EXPECT_EQ(index, 2);
  // List entries are compared with case, unlike the searches above: "e" does not find "E".
  EXPECT_FALSE(StrInList("e", list, &index));
  EXPECT_TRUE(StrHasWildcard("MA*"));
  EXPECT_TRUE(StrHasWildcard("M?"));
  EXPECT_FALSE(StrHasWildcard("MAIN"));
  EXPECT_EQ(StrCompareNoCase("main", "MAIN"), 0);
  // The results are exactly -1, 0 and 1, not just a sign. A text that is the start of a longer one
  // sorts before it.
  EXPECT_EQ(StrCompareNoCase("A", "b"), -1);
  EXPECT_EQ(StrCompareNoCase("b", "A"), 1);
  EXPECT_EQ(StrCompareNoCase("A", "AB"), -1);
}

// After a "*" the greedy match takes the first place where the literal fits and does not go back.
// "*AB" against "ABAB" settles on offset 0, has "AB" left over and fails, while the whole match
// also accepts the later place. Both ignore case and must use up the entire text, so "MAI" does
// not match "MAIN".
TEST(StrFunctions, WildcardMatchIsGreedy) {
  struct Case {
    const char* text;
    const char* pattern;
    bool greedy;  // StrWildcardMatch
    bool whole;   // StrWildcardMatchWhole
  } cases[] = {
      {"MAIN ST", "MA*", true, true},  {"MAIN ST", "*ST", true, true}, {"ABAB", "*AB", false, true},
      {"ABAB", "A?A?", true, true},    {"main st", "MA*", true, true}, {"MAIN", "MAIN", true, true},
      {"MAIN", "MAI", false, false},   {"MA", "MAIN", false, false},   {"MAIN", "MAIN*", true, true},
      {"", "", true, true},            {"", "*", true, true},          {"A", "", false, false},
      {"AXBXC", "A*X*C", true, true},  {"AXBC", "*B?", true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StrWildcardMatch(c.text, c.pattern), c.greedy) << c.text << " ~ " << c.pattern;
    EXPECT_EQ(StrWildcardMatchWhole(c.text, c.pattern), c.whole) << c.text << " ~ " << c.pattern;
  }
}

TEST(StrFunctions, WildcardSegmentIsCutToItsBuffer) {
  // The literal after a "*" is searched from a 256-byte copy: a longer one is cut to 255
  // characters, so only that much of it is looked for.
  std::string longLiteral(300, 'B');
  std::string pattern = "A*" + longLiteral;
  // The "X" is what the "*" has to cover. This text has 255 letters after it, 45 fewer than the
  // 300 in the pattern, and must not match; the second text has all 300 and does.
  std::string text = "AX" + std::string(255, 'B');
  EXPECT_FALSE(StrWildcardMatch(text.c_str(), pattern.c_str()));
  std::string matching = "AX" + longLiteral;
  EXPECT_TRUE(StrWildcardMatch(matching.c_str(), pattern.c_str()));
}

// The limit counts edits beyond the first: SMITH to SMYTH takes one change and passes at 0, while
// SMYTHE takes two and needs 1. Trailing blanks are not treated alike on both sides: "MAIN"
// against "MAIN  " is within distance 0, but the reverse is not, although it is still a near
// match. An empty text matches another empty one, but not "A", even at limit 3.
TEST(StrFunctions, NearMatch) {
  struct Case {
    const char* a;
    const char* b;
    int limit;
    // This test can refuse what the distance allows: "A" and "B" fail even at limit 5.
    bool near;     // StrIsNearMatch
    bool within;   // StrIsWithinEditDistance
  } cases[] = {
      {"SMITH", "SMYTH", 0, true, true},    {"SMITH", "SMYTHE", 0, false, false},
      {"SMITH", "SMYTHE", 1, true, true},   {"A", "B", 5, false, true},
      {"MAIN", "MAIN  ", 0, true, true},    {"MAIN  ", "MAIN", 0, true, false},
      {"", "A", 3, false, false},           {"", "", 0, true, true},
      {"smith", "SMITH", 3, false, false},  {"AB", "BA", 1, true, true},
      {"MAIN ", "MAIN", 0, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StrIsNearMatch(c.a, c.b, c.limit), c.near) << c.a << " / " << c.b << " / " << c.limit;
    EXPECT_EQ(StrIsWithinEditDistance(c.a, c.b, c.limit), c.within) << c.a << " / " << c.b << " / " << c.limit;
  }
}

// A word counts when no letter touches it on either side. Digits and hyphens are boundaries, so
// "1DU2" and "LAC-DU" contain "DU" and "DUVAL" does not. Case is also ignored for accented
// letters: 0xC9 and 0xE9 are the two cases of one letter.
TEST(StrFunctions, ContainsWordNoCase) {
  struct Case {
    const char* text;
    const char* word;
    bool contains;
  } cases[] = {
      {"RUE DU LAC", "du", true},     {"DUVAL", "DU", false},      {"LAC-DU", "du", true},
      {"", "DU", false},              {"DU", "", false},           {"\xC9" "DU", "DU", false},  // 0xC9 is a letter
      {"1DU2", "du", true},           {"CAF\xC9", "caf\xE9", true},
  };
  for (const Case& c : cases) EXPECT_EQ(ContainsWordNoCase(c.text, c.word), c.contains) << c.text << " / " << c.word;
}

}  // namespace
