// The engine's codes, options and bounds, on a small crafted database.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "CommandOutput.h"
#include "NameDataFixture.h"
#include "vkNameEngine.h"

namespace {

// SetUp names the folder but does not load it, so a test can look at the engine before
// initialise(). The data object is gone by the time the files are read; only the folder it wrote
// is still needed.
class NameEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    NameDataFixture data;
    folder = data.write();
    engine.SetPathToNameFiles(folder.c_str());
  }
  // A failed ASSERT leaves only this helper, so the calling test still runs on after it.
  void initialise() { ASSERT_EQ(engine.InitializeDataFiles(), 0); }
  int parse(const char* full) {
    engine.SetField(vkNameEngine::kFullName, full);
    return engine.Parse();
  }
  const char* field(vkNameEngine::Field f) { return engine.GetField(f); }

  std::string folder;
  vkNameEngine engine;
};

// The case without initialisation must stay first, because all the cases share one engine and
// nothing here unloads the data again.
TEST_F(NameEngine, CodesOfTheLastCall) {
  struct Case {
    const char* full;
    bool initialise;
    const char *status, *error, *results;
  } cases[] = {
      {"JOHN SMITH", false, "D", "", ""},
      {"JOHN SMITH", true, "V", "", "NS01,NS05,NS06"},
      {"OCCUPANT", true, "X", "P", "NS02,NE03"},
      {"ESTATE OF SMITH", true, "X", "S", "NS02,NS06,NE04"},
      {"JOHN SMITH 3RD", true, "X", "A", "NS02,NS05,NE06"},  // read as written: "3RD" is no suffix here
      {"JOHN & MARY & ANN", true, "X", "D", "NS02,NS05,NE01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.full);
    if (c.initialise) initialise();
    int result = parse(c.full);
    // The return value tells only whether the data was loaded: names that end with status X return
    // nonzero too.
    EXPECT_EQ(result != 0, c.initialise);
    EXPECT_STREQ(engine.GetStatusCode(), c.status);
    EXPECT_STREQ(engine.GetErrorCode(), c.error);
    EXPECT_STREQ(engine.GetResults(), c.results);
    if (!c.initialise) {
      // Before the data is loaded these calls answer with an empty text.
      EXPECT_STREQ(engine.GetDebugInfo("QuillonBitmap"), "");
      EXPECT_STREQ(engine.StandardizeCompany("ACME INC"), "");
    }
  }
  EXPECT_STREQ(engine.GetBuildNumber(), "2149");
  EXPECT_STREQ(engine.GetDatabaseDate(), "2024-12-31");
}

// The second name has one person, so a gender left over from MARY would show in the second
// person's field.
TEST_F(NameEngine, ASecondPersonsGenderGoesWithItsName) {
  initialise();
  parse("JOHN & MARY SMITH");
  EXPECT_STREQ(field(vkNameEngine::kGender2), "F");
  parse("JOHN SMITH");
  EXPECT_STREQ(field(vkNameEngine::kGender2), "");
}

TEST_F(NameEngine, TheParsesGendersAreThoseOfItsParts) {
  // The parse hands its own given-name searches on to the gender: the genders must be those the
  // gender finds alone from the parts, name after name and person by person.
  initialise();
  const char* names[] = {"JOHN SMITH",     "mary smith",        "  MARY   ANN SMITH", "JOHN & MARY SMITH",
                         "MARY & JOHN SMITH", "SMITH, JORDAN",  "SMITH",              "MR J SMITH",
                         "Ma\xefry Smith", "ANN JOHN SMITH"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    parse(name);
    // Copied into strings before Genderize, which writes the same two fields.
    std::string parsed[2] = {field(vkNameEngine::kGender), field(vkNameEngine::kGender2)};
    engine.Genderize();
    EXPECT_EQ(parsed[0], field(vkNameEngine::kGender));
    EXPECT_EQ(parsed[1], field(vkNameEngine::kGender2));
  }
}

// A kind added twice is refused the second time with 0, and the three remaining kinds are still
// accepted after it. The order of the accepted calls is the order in which the salutations are
// tried.
TEST_F(NameEngine, AddSalutationBuildsTheOrderOnce) {
  EXPECT_EQ(engine.AddSalutation(1), 1);
  EXPECT_EQ(engine.AddSalutation(1), 0);
  EXPECT_EQ(engine.AddSalutation(0), 1);
  EXPECT_EQ(engine.AddSalutation(2), 1);
  EXPECT_EQ(engine.AddSalutation(3), 1);
  EXPECT_EQ(engine.AddSalutation(4), 0);  // a fifth kind
  initialise();
  parse("JOHN SMITH");
  EXPECT_STREQ(field(vkNameEngine::kSalutation), "John");  // Informal before Formal
}

// With Informal as the only kind and no given name to use, the salutation stays empty instead of
// falling back to "Mr. Smith", and the results report no error for it.
TEST_F(NameEngine, AFirstInformalLeavesTheOtherSlotsBlank) {
  engine.AddSalutation(1);
  initialise();
  parse("MR SMITH");
  EXPECT_STREQ(field(vkNameEngine::kSalutation), "");
  EXPECT_STREQ(engine.GetResults(), "NS01,NS06");
}

// The return value is 1 even for the hints 0 and 10, so it does not tell whether a hint was taken.
// Hint 7 stays in force, which is why JOHN is read as the surname.
TEST_F(NameEngine, PrimaryHintsOutsideTheRangeLeaveTheOrderAlone) {
  initialise();
  EXPECT_EQ(engine.SetPrimaryNameHint(7), 1);  // DefinitelyInverse
  EXPECT_EQ(engine.SetPrimaryNameHint(0), 1);
  EXPECT_EQ(engine.SetPrimaryNameHint(10), 1);
  parse("JOHN SMITH");
  EXPECT_STREQ(field(vkNameEngine::kLastName), "John");
  EXPECT_STREQ(field(vkNameEngine::kFirstName), "Smith");
}

TEST_F(NameEngine, DiagnosticValues) {
  initialise();
  parse("JOHN SMITH");
  std::string bitmap = engine.GetDebugInfo("quillonbitmap");
  unsigned a, b, c;
  char close = 0;
  // Four conversions mean three numbers and the closing character. %2x also accepts a single digit
  // and capital digits, so the checks below fix the length, 10 for a text such as "[1f,00,38]",
  // and the small letters.
  ASSERT_EQ(std::sscanf(bitmap.c_str(), "[%2x,%2x,%2x%c", &a, &b, &c, &close), 4) << bitmap;
  EXPECT_EQ(close, ']');
  EXPECT_EQ(bitmap.size(), 10u);
  for (char ch : bitmap) EXPECT_FALSE(ch >= 'A' && ch <= 'F') << bitmap;
  EXPECT_STREQ(engine.GetDebugInfo("QuillonNameType1"), "1");
  EXPECT_STREQ(engine.GetDebugInfo("Unknown key"), "1");  // the previous value as it stands
  parse("JOHN & MARY SMITH");
  EXPECT_STREQ(engine.GetDebugInfo("QuillonPattern"), "F&F?");
  EXPECT_STREQ(engine.GetDebugInfo("QuillonSplitType"), "2");
  EXPECT_STREQ(engine.GetDebugInfo("QuillonPatternNo"), "0");
}

// Only EncodingType is kept, whatever its casing. Another key changes nothing and reads back
// empty, while setting the encoding empties the fields, so callers must set it before they fill
// them.
TEST_F(NameEngine, EncodingTypeIsAReservedKeyInAnyCase) {
  initialise();
  parse("JOHN SMITH");
  engine.SetReserved("other", "UTF-8");
  EXPECT_STREQ(field(vkNameEngine::kFirstName), "John");
  EXPECT_STREQ(engine.GetReserved("ENCODINGTYPE"), "");
  engine.SetReserved("encodingtype", "UTF-8");
  EXPECT_STREQ(field(vkNameEngine::kFirstName), "");  // every field emptied
  EXPECT_STREQ(engine.GetReserved("EncodingType"), "UTF-8");
  EXPECT_STREQ(engine.GetReserved("other"), "");
}

TEST_F(NameEngine, TextsLongerThanAFieldAreCutToIt) {
  initialise();
  std::string huge(10000, 'A');
  engine.SetField(vkNameEngine::kFullName, huge.c_str());
  EXPECT_EQ(std::string(field(vkNameEngine::kFullName)).size(), 4095u);
  // Each of the three texts is longer than a field by itself, so the bound has to hold for the
  // salutation put together from them as well.
  engine.SetSalutationSlug(huge.c_str());
  engine.SetSalutationPrefix(huge.c_str());
  engine.SetSalutationSuffix(huge.c_str());
  engine.AddSalutation(3);
  engine.Parse();
  EXPECT_LE(std::string(field(vkNameEngine::kSalutation)).size(), 4095u);
  std::string path(1000, 'p');
  // No such folder exists, so loading fails with 1; the engine must still answer the next call
  // with a text within the bound.
  engine.SetPathToNameFiles(path.c_str());
  EXPECT_EQ(engine.InitializeDataFiles(), 1);
  EXPECT_LE(std::string(engine.StandardizeCompany(huge.c_str())).size(), 4095u);
}

// Python's codecs judge the conversions.
std::string pythonEncode(const char* utf8, const char* encoding) {
  // The shell gets the text between single quotes, so it must not hold a single quote itself. The
  // bytes go out through stdout.buffer, which adds no newline and does no encoding of its own.
  std::string command = std::string("/usr/bin/python3 -c \"import sys; sys.stdout.buffer.write(sys.argv[1].encode('") +
                        encoding + "'))\" '" + utf8 + "'";
  return commandOutput(command);
}

TEST_F(NameEngine, ConvertsInputsAndOutputsThroughTheNamedEncoding) {
  initialise();
  for (const char* encoding : {"UTF-8", "windows-1252"}) {
    SCOPED_TRACE(encoding);
    engine.SetReserved("EncodingType", encoding);
    // The same name reaches the engine as different bytes: the accented E of JOSÉ is C3 89 in
    // UTF-8 and C9 in windows-1252.
    std::string full = pythonEncode("JOS\xC3\x89 M\xC3\x9CLLER", encoding);
    ASSERT_FALSE(full.empty()) << "python3 under /usr/bin is needed";
    parse(full.c_str());
    EXPECT_EQ(std::string(field(vkNameEngine::kFirstName)), pythonEncode("Jos\xC3\xA9", encoding));
    EXPECT_EQ(std::string(field(vkNameEngine::kLastName)), pythonEncode("M\xC3\xBCller", encoding));
    EXPECT_STREQ(engine.GetResults(), "NS01");
  }
  engine.SetReserved("EncodingType", "UTF-8");
  parse("");
  EXPECT_STREQ(engine.GetResults(), "NS01");  // an empty text converts
  parse("\xE7\x8E\x8B JOHN");                  // a CJK letter has no Latin-1 form
  EXPECT_STREQ(engine.GetResults(), "NE08");
  EXPECT_STREQ(field(vkNameEngine::kFullName), "");
  // An unknown encoding shows up at the next parse, as NE07, whereas NE08 stands for a text that
  // the conversion cannot carry over. The engine is usable again once the setting is emptied.
  engine.SetReserved("EncodingType", "no-such-encoding");
  parse("JOHN");
  EXPECT_STREQ(engine.GetResults(), "NE07");
  EXPECT_STREQ(engine.StandardizeCompany("ACME"), "");
  engine.SetReserved("EncodingType", "");  // empty: no conversion
  parse("JOHN SMITH");
  EXPECT_STREQ(engine.GetResults(), "NS01,NS05,NS06");
}

// A record whose text cannot be converted gets no results of the record before it, and the
// fields converted before the one that failed are given back in the caller's encoding.
TEST_F(NameEngine, ANameThatCannotBeConvertedKeepsNothingOfTheNameBefore) {
  initialise();
  engine.SetReserved("EncodingType", "UTF-8");
  // This name fills both persons' fields, so anything kept from it would be seen after the failing
  // parse.
  parse("MR & MRS JOHN SMITH");
  ASSERT_STREQ(field(vkNameEngine::kLastName2), "Smith");
  parse("\xE7\x8E\x8B JOHN");
  EXPECT_STREQ(engine.GetResults(), "NE08");
  // The status code stays V here, so a caller learns of the failed conversion from the results and
  // not from the status.
  EXPECT_STREQ(engine.GetStatusCode(), "V");
  for (vkNameEngine::Field f : {vkNameEngine::kPrefix, vkNameEngine::kFirstName, vkNameEngine::kLastName,
                                vkNameEngine::kPrefix2, vkNameEngine::kFirstName2, vkNameEngine::kLastName2,
                                vkNameEngine::kGender, vkNameEngine::kGender2, vkNameEngine::kSalutation})
    EXPECT_STREQ(field(f), "") << f;
  EXPECT_STREQ(engine.GetDebugInfo("QuillonSplitType"), "0");
  EXPECT_STREQ(engine.GetDebugInfo("QuillonPattern"), "");

  const char* accentedTitle = "S\xC3\x91R";
  // Genderize and Salutate go through the same steps, each paired with the field it writes.
  struct Call {
    vkNameEngine::Field output;
    int (vkNameEngine::*run)();
  } calls[] = {{vkNameEngine::kGender, &vkNameEngine::Genderize}, {vkNameEngine::kSalutation, &vkNameEngine::Salutate}};
  for (const Call& call : calls) {
    SCOPED_TRACE(call.output);
    // The encoding is not set again, so the NE08 expected below relies on it outliving
    // ClearProperties.
    engine.ClearProperties();
    engine.SetField(vkNameEngine::kFirstName, "MARY");
    engine.SetField(vkNameEngine::kLastName, "SMITH");
    (engine.*call.run)();
    // Makes sure there is an earlier output that the failing call has to remove.
    ASSERT_STRNE(field(call.output), "");
    // The title has a Latin-1 form and is converted before the given name fails. It must come back
    // as the two bytes C3 91 and not as the single Latin-1 byte D1.
    engine.SetField(vkNameEngine::kPrefix, accentedTitle);
    engine.SetField(vkNameEngine::kFirstName, "\xE7\x8E\x8B");
    EXPECT_EQ((engine.*call.run)(), 0);
    EXPECT_STREQ(engine.GetResults(), "NE08");
    EXPECT_STREQ(field(call.output), "");
    EXPECT_STREQ(field(vkNameEngine::kPrefix), accentedTitle);
  }
}

TEST_F(NameEngine, AConvertedOutputTooLongForItsFieldIsCutOnACharacterBoundary) {
  initialise();
  engine.SetReserved("EncodingType", "UTF-8");
  // 1500 accented letters and 270 words INC: 4080 bytes in, 4350 bytes out once INC is "Inc.".
  std::string company;
  for (int i = 0; i < 1500; ++i) company += "\xC3\x89";
  for (int i = 0; i < 270; ++i) company += " INC";
  // The input fits a field by itself, so the cut comes from the longer output.
  ASSERT_LE(company.size(), 4095u);
  std::string result = engine.StandardizeCompany(company.c_str());
  EXPECT_LE(result.size(), 4095u);
  // The lower bound lies above the 4080 bytes of the input, so a result that was not cased, or was
  // cut far too early, fails.
  EXPECT_GT(result.size(), 4085u);
  // Python reads a broken character in its argument as a lone surrogate, which the strict encoding
  // refuses, so a text cut inside a character would not come back equal.
  EXPECT_EQ(pythonEncode(result.c_str(), "utf-8"), result) << "cut inside a character";
}

}  // namespace
