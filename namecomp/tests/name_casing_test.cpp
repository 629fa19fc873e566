// The name parts' own casing and word replacement against the processing library's general
// forms, over inputs the engine's name parts can hold and the rare long ones.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NameCasing.h"
#include "NameDataFixture.h"
#include "NameKeyFilter.h"
#include "NameRow.h"
#include "NameTables.h"
#include "NameText.h"
#include "cCaseNameProcessor.h"
#include "cCharTables.h"
#include "cGenderProcessor.h"
#include "cProcessor.h"

using namespace namecomp;

namespace {

// Some literals are split in two, as in "GARC\xCD" "A" and "REN\xC9" "E", because a hex escape
// takes in every hex digit that follows it: unsplit, the A or E would become part of the escape.
// The tests copy these texts with strcpy, so a new entry has to fit in cProcessor::kWorkSize with
// its closing null.
const char* const kTexts[] = {
    "", "JOHN", "JOHN SMITH", "  JOHN  SMITH ", "MCDONALD", "MC", "MCA", "O'BRIEN", "D'ANGELO", "DE'ANGELO",
    "DEL'AMICO", "MAC'DONALD", "DELL'ORTO", "SMITH'S", "JOHN OF THE HILL", "A", "THE A", "AN AND BY FOR IN OF ON OR",
    "WITH", "JOHN WITH", "1ST", "2ND AVE", "3RD", "4TH", "21ST CENTURY", "A1B2", "J.R.R.", "J. R.", "SMITH,JOHN",
    "SMITH, JR.", ".JOHN", ",A", "JOHN.SMITH", "O'", "'A", "X'Y'Z", "JOS\xC9 GARC\xCD" "A", "\xC0 LA", "\xC9MILE",
    "REN\xC9" "E", "L'\xC9TOILE", "van der BERG", "mcdonald", "Mixed Case", "99", "A-B", "JOHN  &  MARY", "MR.", "ST. JOHN",
};

// The library and the functions under test work from the same character tables, so a difference in
// a result comes from the casing alone. The library is handed the address of tables, which is
// declared first and so is destroyed last.
class NameCasing : public ::testing::Test {
 protected:
  void SetUp() override { library.SetCharTables(&tables); }
  cCharTables tables;
  cProcessor library;
};

// No expected spellings are written down: the library's MixedCase is the reference, and both sides
// change their own copy of the text in place.
TEST_F(NameCasing, MixedCaseNameGivesTheLibrarysMixedCase) {
  for (int mode = 0; mode <= 1; ++mode)
    for (const char* source : kTexts) {
      SCOPED_TRACE(std::string(source) + " mode " + std::to_string(mode));
      char expected[cProcessor::kWorkSize], actual[cProcessor::kWorkSize];
      std::strcpy(expected, source);
      std::strcpy(actual, source);
      library.MixedCase(expected, mode);
      MixedCaseName(tables, actual, mode);
      EXPECT_STREQ(actual, expected);

      // In capitals first, as the name parts are cased.
      std::strcpy(expected, source);
      std::strcpy(actual, source);
      // The cast matters where char is signed: \xC9 would otherwise index the table with a
      // negative number. Only the expected text is put in capitals here, since
      // CapitalsMixedCaseName gets the source as written and has to do both steps itself.
      for (char* c = expected; *c; ++c) *c = char(tables.m_upper[static_cast<unsigned char>(*c)]);
      library.MixedCase(expected, mode);
      CapitalsMixedCaseName(tables, actual, mode);
      EXPECT_STREQ(actual, expected);
    }
}

// Column numbers count from 1, so column 5 is the cased form, "Mac" in the row added below.
TEST_F(NameCasing, ReplaceNameWordsGivesReplaceWordsByColumn) {
  NameDataFixture data;
  data.tables["FirstName"].rows.push_back({"MAC", "7", "", "9", "Mac", ""});
  std::string folder = data.write();
  std::unique_ptr<cNameLookup> table = OpenNameTable(folder.c_str(), kFirstNameTable);
  table->SetKeyTables(&tables);
  std::string many;  // more words than the replacement keeps inline
  // Gives 40 words, an X at every third place starting with the first, and a trailing blank.
  for (int i = 0; i < 40; ++i) many += i % 3 ? "JOHN " : "X ";
  const std::string texts[] = {"", "JOHN", "JOHN MARY", "  JOHN   MARY  ", "PETER", "PETER  JOHN", "Mary",
                               "JOHN.", "MAC MAC", many, many + " MARY"};
  for (const std::string& text : texts)
    for (size_t size : {size_t(cProcessor::kWorkSize), size_t(6), size_t(1)}) {
      SCOPED_TRACE("\"" + text + "\" within " + std::to_string(size));
      char expected[cProcessor::kWorkSize], actual[cProcessor::kWorkSize];
      std::strcpy(expected, text.c_str());
      std::strcpy(actual, text.c_str());
      ReplaceWordsByColumn(expected, size, *table, 5);
      bool replaced = ReplaceNameWords(actual, size, *table, 5);
      EXPECT_STREQ(actual, expected);
      // The return value has to say whether the text differs from the input for whatever reason,
      // not merely whether a word was found in the table.
      EXPECT_EQ(replaced, text != actual);
    }
}

TEST_F(NameCasing, APartOfAnotherKindIsOnlyPutInCapitals) {
  NameDataFixture data;
  std::string folder = data.write();
  cCaseNameProcessor casing(folder.c_str());
  casing.SetCharTables(&tables);
  char text[cProcessor::kWorkSize] = "john a smith";
  // 9 stands for a kind that CaseNamePart does not case as a name, so the text stops at capitals;
  // the same text as a middle part goes on to mixed case.
  casing.CaseNamePart(text, 9);
  EXPECT_STREQ(text, "JOHN A SMITH");
  std::strcpy(text, "john a smith");
  casing.CaseNamePart(text, cCaseNameProcessor::kMiddlePart);
  EXPECT_STREQ(text, "John A Smith");
}

TEST_F(NameCasing, SpellingCorrectionKeepsEveryWordOfALongGivenName) {
  NameDataFixture data;
  std::string folder = data.write();
  cGenderProcessor gender(folder.c_str(), cGenderProcessor::kSpellingCorrection, 2, 2, "M", "F", "N");
  gender.SetCharTables(&tables);
  // More words than a name's word list holds inline, a misspelt one among them, blanks doubled.
  std::string first, corrected;
  for (int i = 0; i < 40; ++i) {
    // The misspelt word is the 34th and carries two blanks after it, while the expected text has
    // single blanks and none at the end.
    first += i == 33 ? "MICHEAL  " : "JOHN ";
    corrected += std::string(i ? " " : "") + (i == 33 ? "MICHAEL" : "JOHN");
  }
  char prefix[cGenderProcessor::kTextSize] = "", suffix[cGenderProcessor::kTextSize] = "";
  EXPECT_EQ(gender.Genderize(prefix, first.c_str(), suffix), cGenderProcessor::kCorrectedSpelling);
  EXPECT_EQ(gender.GetCorrectedFirstName(), corrected);
  // Without a misspelt word the blanks are made single all the same.
  EXPECT_EQ(gender.Genderize(prefix, " JOHN   MARY ", suffix), 0);
  EXPECT_STREQ(gender.GetCorrectedFirstName(), "JOHN MARY");
  // A name that is already in its final form has to come back unchanged, with 0 because no
  // spelling was corrected.
  EXPECT_EQ(gender.Genderize(prefix, "JOHN MARY", suffix), 0);
  EXPECT_STREQ(gender.GetCorrectedFirstName(), "JOHN MARY");
}

// The filter may err in one direction only. A needless yes costs a search, but a wrong no would
// hide a row, so the checks run from "the table finds it" to "the filter lets it through" and not
// the other way round.
TEST_F(NameCasing, TheKeyFilterRefusesOnlyWordsTheTableCannotFind) {
  NameDataFixture data;
  // The rows mix single words, phrases of two and three words, keys with a period and an accented
  // key. OCCUPANTS has an empty kind and ESTATE a blank one, which separates the filter of all
  // rows from the filter of rows with a kind.
  data.tables["Suspect"].rows = {{"OCCUPANT", "V"}, {"ESTATE OF", "S"}, {"INC.", "C"}, {"CO", "C"},
                                 {"ST. JOHN", "S"}, {"\xC9TAT", "C"}, {"A B C", "V"}, {"OCCUPANTS", ""},
                                 {"ESTATE", " "}};
  std::string folder = data.write();
  std::unique_ptr<cNameLookup> table = OpenNameTable(folder.c_str(), kSuspectTable);
  const char* const words[] = {"OCCUPANT", "occupant", "OCCUPANTS", "ESTATE", "estate", "ESTATES", "OF", "INC",
                               "INC.", "inc.", "CO", "CO.", "C", "ST.", "ST", "JOHN", "\xC9TAT", "\xE9tat", "A",
                               "B", "SMITH", "ESTATF", "OCCUPANTX", "X."};
  cCharTables dropping;  // key tables that drop a character: nothing is refused then
  dropping.m_translate[static_cast<unsigned char>('X')] = 0;
  // The cast gives the braced list a single element type; a bare nullptr beside the two pointers
  // would not compile.
  for (cCharTables* keyTables : {static_cast<cCharTables*>(nullptr), &tables, &dropping}) {
    table->SetKeyTables(keyTables);
    cKeyFilter filter, kinds;
    // Both filters are built anew for each set of key tables, the same set the table was just
    // given, because filter and search must agree on how a word becomes a key.
    filter.Build(*table, keyTables);
    // Only the rows of a kind: a word found in a row without one may be refused.
    cColumn kind(*table, 2);
    kinds.Build(*table, keyTables, &kind);
    int refused = 0;
    for (const char* first : words)
      for (const char* second : {"", "OF", "JOHN", "B C", "X"}) {
        std::string text = std::string(first) + (*second ? " " : "") + second;
        SCOPED_TRACE(text);
        cWordSpans spans(text.c_str());
        size_t length = std::strlen(first);
        // Range is given the table and no row, so it is read straight after Find, and only when
        // Find succeeded.
        bool found = table->Find(first), ofKind = found && !kind.Range(*table).Empty();
        bool phrase = PhraseAt(*table, spans, 0) != 0;
        if (found) { EXPECT_TRUE(filter.MayFindWord(first, length)); }
        if (ofKind) { EXPECT_TRUE(kinds.MayFindWord(first, length)); }
        // OCCUPANTS is a key without a kind and ESTATES is no key at all, so the filter of kinds
        // has to refuse both.
        if (keyTables != &dropping && (!std::strcmp(first, "OCCUPANTS") || !std::strcmp(first, "ESTATES"))) {
          EXPECT_FALSE(kinds.MayFindWord(first, length));
        }
        if (phrase) { EXPECT_TRUE(filter.MayBeginPhrase(first, length)); }
        // Each first word is asked once per second word, so a refusal counts five times; only zero
        // or more than zero matters below.
        refused += !filter.MayBeginPhrase(first, length);
      }
    // Without the second check a filter that lets everything through would pass this test.
    if (keyTables == &dropping)
      EXPECT_EQ(refused, 0);
    else
      EXPECT_GT(refused, 0);
  }
}

// The form that takes a length must agree with the plain one on titles in several casings and on
// near misses such as "MIS.", "MRSS" and "MR " with a trailing blank.
TEST_F(NameCasing, GenericPrefixTextGivesGenericPrefix) {
  for (const char* text : {"", "M", "MR", "mr", "Mr.", "MR.", "MS", "ms.", "MRS", "Mrs.", "MRS.", "MISS", "miss", "MIS",
                           "MISS.", "MX", "DR", "MRS,", "MS,", "MR ", "MRSS", "MIS.", "MSS", "DRS", "M.", "MMRS"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(IsGenericPrefixText(text, std::strlen(text)), IsGenericPrefix(text));
  }
}

}  // namespace
