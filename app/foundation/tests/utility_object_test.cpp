// The text and path helpers: each rule over a table of the cases that show it.
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "PathFunctions.h"
#include "TextFunctions.h"
#include "TextHelper.h"
#include "TextKit.h"
#include "UtilityObject.h"

namespace {

// Checks the text and path helpers against tables of inputs and expected results. Helpers that
// change their argument get a writable copy of each input, and the text left in it is compared;
// those that also return a value have it checked next to the text. Bytes above 127 appear in many
// tables to show that the helpers treat them as ordinary characters and not as blanks, letters to
// convert or punctuation.
struct InPlaceCase {
  const char* input;
  const char* expected;
};

// Runs an in-place operation on a copy of every input and compares the text it leaves.
template <size_t N, typename Operation>
void expectInPlace(const InPlaceCase (&cases)[N], Operation operation) {
  for (const InPlaceCase& c : cases) {
    char buffer[300];
    // String literals may not be written to, so the operation works on this copy, which limits an
    // input to 299 characters.
    strcpy(buffer, c.input);
    operation(buffer);
    EXPECT_STREQ(c.expected, buffer) << "input \"" << c.input << "\"";
  }
}

TEST(UtilityObject, TrimRightCutsControlAndBlankBytesOnly) {
  struct Case {
    const char* input;
    const char* expected;
    int length;
  } cases[] = {
      {"", "", 0},
      {"AB \t\r\n", "AB", 2},
      {"   ", "", 0},
      {"AB\xA0", "AB\xA0", 3},  // bytes above 127 are ordinary characters
      {" A B ", " A B", 4},
  };
  for (const Case& c : cases) {
    char buffer[32];
    strcpy(buffer, c.input);
    EXPECT_EQ(c.length, UtilityObject::TrimRight(buffer)) << c.input;
    EXPECT_STREQ(c.expected, buffer);
    // The first trim has already shortened the buffer, so the input is copied in again; otherwise
    // the second implementation would have nothing left to do.
    strcpy(buffer, c.input);
    TextHelper::TrimRight(buffer);
    EXPECT_STREQ(c.expected, buffer);
  }
}

TEST(UtilityObject, TrimLeftRemovesBlanksButNotTabs) {
  // A leading tab stops the trim at once, unlike a blank, and a text of blanks alone becomes
  // empty.
  InPlaceCase cases[] = {{"  AB ", "AB "}, {"\tAB", "\tAB"}, {"", ""}, {"   ", ""}};
  expectInPlace(cases, [](char* buffer) { UtilityObject::TrimLeft(buffer); });
}

TEST(UtilityObject, ExtensionRules) {
  struct Case {
    const char* path;
    const char* extension;
    const char* setExtension;
    const char* replaceUpper;
  } cases[] = {
      {"D:\\LISTS\\JOB.DBF", ".ZIP", "D:\\LISTS\\JOB.ZIP", "D:\\LISTS\\JOB.ZIP"},
      {"D:\\A.B\\LISTFILE", ".ZIP", "D:\\A.B\\LISTFILE.ZIP", "D:\\A.B\\LISTFILE.ZIP"},
      {"X.DB", ".ZIP", "X.ZIP", "X.ZIP"},
      {"d:\\data.old\\list.dbf", ".bak", "d:\\data.old\\list.bak", "d:\\data.old\\list.BAK"},
      {"/home/ann/my.lists/Mail.List.dbf", ".tmp", "/home/ann/my.lists/Mail.List.tmp", "/home/ann/my.lists/Mail.List.TMP"},
      {"noext", ".tmp", "noext.tmp", "noext.TMP"},
      {"caf\xE9.dbf", ".ud2", "caf\xE9.ud2", "caf\xE9.UD2"},
  };
  // A dot counts as the start of an extension only in the last path part: "D:\A.B\LISTFILE" has
  // none, so the new one is appended. With several dots the last one decides. The second function
  // writes the extension in capitals but leaves the rest of the path as it was.
  for (const Case& c : cases) {
    char buffer[64];
    strcpy(buffer, c.path);
    EXPECT_STREQ(c.setExtension, UtilityObject::SetExtension(buffer, c.extension)) << c.path;
    strcpy(buffer, c.path);
    UtilityObject::ReplaceExtensionUpper(buffer, c.extension);
    EXPECT_STREQ(c.replaceUpper, buffer) << c.path;
  }
}

TEST(UtilityObject, ReplaceFirstShiftsTheRestAndReportsAbsence) {
  char text[64] = "ABC-ABC";
  // The replacement is longer than what it replaces, so the rest of the text moves right and the
  // buffer needs room for it. The second "B" stays, as one call replaces one occurrence.
  EXPECT_EQ(1, UtilityObject::ReplaceFirst("B", "xyz", text));
  EXPECT_STREQ("AxyzC-ABC", text);
  EXPECT_EQ(1, UtilityObject::ReplaceFirst("xyzC", "", text));
  EXPECT_STREQ("A-ABC", text);
  // A text that is not found gives 0 and leaves the buffer as it was.
  EXPECT_EQ(0, UtilityObject::ReplaceFirst("Q", "z", text));
  EXPECT_STREQ("A-ABC", text);
}

TEST(UtilityObject, CaseAndPunctuationFollowAsciiRules) {
  char text[32] = "Ab\xE9z-1";
  EXPECT_STREQ("AB\xE9Z-1", UtilityObject::ToUpper(text));
  EXPECT_STREQ("ab\xE9z-1", UtilityObject::ToLower(text));
  // The length passed is 1, yet the lowercase letter at index 2 is still found.
  EXPECT_EQ(0, UtilityObject::HasNoLowercase("ABc", 1)) << "the length argument is ignored";
  // Digits, blanks and bytes above 127 do not count as lowercase.
  EXPECT_EQ(1, UtilityObject::HasNoLowercase("AB1 \xE9", 0));
  char out[32];
  UtilityObject::StripPunctuation("O'Brien, J.-P. \xE9#1!", out);
  // The literal is split because a hex escape takes in all hex digits that follow: "\xE91" would
  // be read as one escape and not as the byte E9 and a '1'.
  EXPECT_STREQ("OBrien JP \xE9" "1", out);
  TextHelper::StripPunctuation("a.b,c", out);
  EXPECT_STREQ("abc", out);
}

TEST(UtilityObject, RemoveBlanksAndMasking) {
  char out[300];
  UtilityObject::RemoveBlanks(" 12 34 5 ", out);
  EXPECT_STREQ("12345", out);
  UtilityObject::RemoveBlanks("", out);
  EXPECT_STREQ("", out);

  // Texts of four characters or fewer are left readable; from five on, each character before the
  // last four becomes a star, so 16 digits give 12 stars.
  InPlaceCase masks[] = {
      {"4111111111111111", "************1111"}, {"1234", "1234"}, {"12345", "*2345"}, {"", ""}};
  expectInPlace(masks, [](char* buffer) { UtilityObject::MaskAllButLast4(buffer); });
}

TEST(UtilityObject, RandomJobNumberHasTenNonZeroDigits) {
  srand(12345);
  for (int i = 0; i < 2000; ++i) {
    double number = UtilityObject::MakeRandomJobNumber();
    char digits[32];
    // The number comes as a double, which holds a ten-digit whole number exactly, so printing it
    // without decimals gives its true digits.
    snprintf(digits, sizeof digits, "%.0f", number);
    ASSERT_EQ(10u, strlen(digits)) << digits;
    ASSERT_EQ(nullptr, strchr(digits, '0')) << digits;
    // The first two digits are read as one number, so "47..." gives 47.
    int group = (digits[0] - '0') * 10 + (digits[1] - '0');
    // 11 to 98 drawn; a "90" becomes "91" to "99" when its zero is replaced.
    ASSERT_GE(group, 11);
  }
}

TEST(UtilityObject, FileExistsAndModuleFolder) {
  // A folder counts as existing just as a file does. The path is a string literal from the build,
  // which is why the lines below can join a name to it directly.
  EXPECT_EQ(1, UtilityObject::FileExists(VANTREL_SOURCE_DIR));
  EXPECT_EQ(1, UtilityObject::FileExists(VANTREL_SOURCE_DIR "/CMakeLists.txt"));
  EXPECT_EQ(0, UtilityObject::FileExists(VANTREL_SOURCE_DIR "/no-such-file"));

  char folder[260];
  ASSERT_EQ(1, UtilityObject::GetModuleFolder(folder, sizeof folder));
  size_t length = strlen(folder);
  ASSERT_GT(length, 1u);
  // The folder keeps its trailing separator, so a caller can append a file name directly.
  EXPECT_TRUE(folder[length - 1] == '/' || folder[length - 1] == '\\') << folder;
  EXPECT_EQ(1, UtilityObject::FileExists(folder));

  // The buffer starts with text in it, so the empty result shows that a failed call clears it and
  // leaves no partial path behind.
  char tiny[4] = "xyz";
  EXPECT_EQ(0, UtilityObject::GetModuleFolder(tiny, sizeof tiny)) << "a cut path gives no folder";
  EXPECT_STREQ("", tiny);
}

TEST(TextFunctions, TrimSpacesAndNumericText) {
  InPlaceCase trims[] = {{"  AB  ", "AB"}, {"AB\r\n", "AB"}, {"   ", ""}, {" \xA0 ", "\xA0"}};
  expectInPlace(trims, [](char* buffer) { textkit::TrimSpaces(buffer); });
  struct Case {
    const char* input;
    int numeric;
    const char* after;
  } numbers[] = {{" 12.5 ", 1, "12.5"}, {"", 0, ""}, {"1.2.3", 1, "1.2.3"}, {"-5", 0, "-5"}, {"  ", 0, ""}, {"1 2", 0, "1 2"}};
  // The text is trimmed in place before it is judged, so " 12.5 " passes and is left as "12.5".
  // Digits and dots are accepted in any arrangement, as "1.2.3" shows, while a minus sign, an
  // inner blank or an empty text gives 0.
  for (const Case& c : numbers) {
    char buffer[32];
    strcpy(buffer, c.input);
    EXPECT_EQ(c.numeric, IsNumericText(buffer)) << c.input;
    EXPECT_STREQ(c.after, buffer);
  }
}

TEST(TextFunctions, CollapseBlanksJoinsWhiteSpaceRuns) {
  InPlaceCase cases[] = {{"  A \t\r\n B  C ", "A B C"}, {"A\vB\fC", "A B C"}, {"", ""}, {"AB", "AB"}};
  // Comparing the two char pointers checks that the function returns the very buffer it was given;
  // the text itself is compared afterwards.
  expectInPlace(cases, [](char* buffer) { EXPECT_EQ(buffer, CollapseBlanks(buffer)); });
}

TEST(PathFunctions, StripLastPathPartAndShortPath) {
  // A path ending in a separator loses just that separator, so "D:\A\B\" still names the folder B.
  // A name without a separator is left whole.
  InPlaceCase cases[] = {{"D:\\A\\B\\", "D:\\A\\B"}, {"D:\\A\\B\\LIST.DBF", "D:\\A\\B"}, {"FILE", "FILE"},
                         {"/home/u/list.dbf", "/home/u"}};
  expectInPlace(cases, [](char* buffer) { StripLastPathPart(buffer); });
  EXPECT_FALSE(GetShortPath(VANTREL_SOURCE_DIR).empty());
  EXPECT_EQ("", GetShortPath(VANTREL_SOURCE_DIR "/no-such-folder"));
}

TEST(TextHelper, QuoteDigitsDotsAndDateTime) {
  TextHelper helper;
  // Quotes inside the text are passed on as they are, neither doubled nor escaped.
  EXPECT_STREQ("\"say \"hi\"\"", helper.Quote("say \"hi\""));
  std::string longText(5000, 'x');
  // The 5000 characters gain one quote at each end, which makes 5002.
  EXPECT_EQ(5002u, strlen(helper.Quote(longText.c_str()))) << "no field is cut";

  EXPECT_EQ(1, TextHelper::IsDigitsOrDash("555-1234"));
  // An empty text passes, so a caller that needs a value has to test for that separately.
  EXPECT_EQ(1, TextHelper::IsDigitsOrDash(""));
  EXPECT_EQ(0, TextHelper::IsDigitsOrDash("555 1234"));
  char dots[80] = "J.R.R.";
  EXPECT_STREQ("JRR", TextHelper::RemoveDots(dots));

  // Eight characters and the terminating zero fill each array exactly.
  char date[9], time[9];
  TextHelper::GetDateTime(date, time);
  ASSERT_EQ(8u, strlen(date));
  ASSERT_EQ(8u, strlen(time));
  EXPECT_EQ('/', date[2]);
  EXPECT_EQ('/', date[5]);
  EXPECT_EQ(':', time[2]);
  EXPECT_EQ(':', time[5]);
  // atoi stops at the first character that is not a digit, so "07/15/24" gives the month 7 and
  // "23:59:01" the hour 23.
  int month = atoi(date), hour = atoi(time);
  EXPECT_TRUE(month >= 1 && month <= 12) << date;
  EXPECT_TRUE(hour >= 0 && hour <= 23) << time;
}

}  // namespace
