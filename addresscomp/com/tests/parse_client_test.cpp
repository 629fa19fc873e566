// The Parse coclass as the program uses it: loaded by name, registered, created by class id and
// called through IParse's vtable, against the parse engine linked into the test itself.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "LocivexComClient.h"
#include "cParse.h"

namespace {

// Holds one Parse object per test. Results are read through its properties after a parse call, so
// each reading belongs to the latest line given to that object.
class ParseClient : public LocivexComClient {
 protected:
  void SetUp() override {
    LocivexComClient::SetUp();
    if (HasFatalFailure()) return;
    parse = create<IParse>(CLSID_Parse, IID_IParse);
    ASSERT_NE(parse, nullptr);
  }
  void TearDown() override {
    if (parse) {
      EXPECT_EQ(parse->Release(), 0u);
    }
    LocivexComClient::TearDown();
  }
  // Starts result at -1, a value the tests do not expect, so a call that leaves its output unset
  // does not pass for success.
  LONG parseLine(const std::string& line) {
    BSTR text = bstrOf(line);
    LONG result = -1;
    EXPECT_EQ(parse->Parse(text, &result), S_OK);
    SysFreeString(text);
    return result;
  }
  // Takes the property as a member pointer, so one helper serves every member that returns a
  // single BSTR, GetBuildNumber included.
  std::string get(HRESULT (STDMETHODCALLTYPE IParse::*getter)(BSTR*)) {
    BSTR value = nullptr;
    EXPECT_EQ((parse->*getter)(&value), S_OK);
    return taken(value);
  }
  void lastLine(const std::string& line) {
    BSTR text = bstrOf(line);
    EXPECT_EQ(parse->LastLineParse(text), S_OK);
    SysFreeString(text);
  }

  IParse* parse = nullptr;
};

// The nine properties the match-key maker reads, in its order, with the widths it keeps.
struct KeyProperty {
  // The COM getter and the engine's own getter for the same property sit side by side, which lets
  // one loop compare the two objects field by field.
  HRESULT (STDMETHODCALLTYPE IParse::*getter)(BSTR*);
  const char* (cParse::*engine)();
  size_t width;
  const char* name;
};
const KeyProperty kKeyProperties[] = {
    {&IParse::get_Range, &cParse::GetRange, 49, "Range"},
    {&IParse::get_PreDirection, &cParse::GetPreDirection, 49, "PreDirection"},
    {&IParse::get_StreetName, &cParse::GetStreetName, 75, "StreetName"},
    {&IParse::get_Suffix, &cParse::GetSuffix, 49, "Suffix"},
    {&IParse::get_PostDirection, &cParse::GetPostDirection, 49, "PostDirection"},
    {&IParse::get_SuiteName, &cParse::GetSuiteName, 49, "SuiteName"},
    {&IParse::get_SuiteNumber, &cParse::GetSuiteNumber, 30, "SuiteNumber"},
    {&IParse::get_PrivateMailboxName, &cParse::GetPrivateMailboxName, 30, "PrivateMailboxName"},
    {&IParse::get_PrivateMailboxNumber, &cParse::GetPrivateMailboxNumber, 30, "PrivateMailboxNumber"},
};

TEST_F(ParseClient, EveryGeneratedLineReadsAsTheEngineReadsIt) {
  std::ifstream lines(VANTREL_BENCH_STREET_LINES);
  ASSERT_TRUE(lines) << VANTREL_BENCH_STREET_LINES;
  // The engine object lives through the whole file, as the COM object does, so both carry the same
  // history of lines and anything left over from an earlier line would have to match too.
  cParse engine;
  std::string line;
  size_t count = 0, withStreet = 0;
  while (std::getline(lines, line)) {
    ++count;
    // Assertions rather than expectations inside the loop: the first differing line ends the test,
    // where a general fault would otherwise print up to nine messages for each of 100000 lines.
    ASSERT_EQ(parseLine(line), 1) << line;
    engine.Parse(line.c_str());
    for (const KeyProperty& property : kKeyProperties) {
      std::string value = get(property.getter);
      ASSERT_EQ(value, (engine.*property.engine)()) << property.name << " of " << line;
      // A value longer than its width would not fit what the key keeps, so this guards the key's
      // contents and not just agreement with the engine.
      ASSERT_LE(value.size(), property.width) << property.name << " of " << line;
    }
    if (!get(&IParse::get_StreetName).empty()) ++withStreet;
  }
  // Fixes the size of the input, so a shortened or empty file cannot pass by giving the loop
  // nothing to compare.
  EXPECT_EQ(count, 100000u);
  // More than 90000 of the 100000 lines must yield a street name; without this, two parsers that
  // both answered with empty texts would agree perfectly.
  EXPECT_GT(withStreet, count * 9 / 10);
}

TEST_F(ParseClient, LongEmptyAndUsedUpLines) {
  // A line of 300 characters is read from its first 254: the words past them are not seen.
  std::string head = "123 N MAIN ST APT 4 ";
  // The head has 20 characters, so 234 X's fill the line up to 254. The blank and the Z's (7) and
  // the Q's (39) bring it to 300, and the first Z is at index 255, just past the part that is
  // read.
  std::string line = head + std::string(254 - head.size(), 'X') + " ZZZZZZ" + std::string(39, 'Q');
  ASSERT_EQ(line.size(), 300u);
  ASSERT_EQ(parseLine(line), 1);
  cParse engine;
  // The engine is handed the 254 characters already cut, so equal properties show where the COM
  // side stops reading.
  engine.Parse(line.substr(0, 254).c_str());
  for (const KeyProperty& property : kKeyProperties)
    EXPECT_EQ(get(property.getter), (engine.*property.engine)()) << property.name;
  EXPECT_EQ(get(&IParse::get_Range), "123");
  // Words the parser cannot place could end up in Garbage, so that property is searched as well.
  EXPECT_EQ(get(&IParse::get_Garbage).find("ZZZZZZ"), std::string::npos);

  // An empty line still answers 1, and it must clear the nine properties that the long line
  // filled.
  EXPECT_EQ(parseLine(""), 1);
  for (const KeyProperty& property : kKeyProperties) EXPECT_EQ(get(property.getter), "") << property.name;

  // After the alternatives are used up ParseNext keeps answering 0.
  ASSERT_EQ(parseLine("100 CR CR 12 ST"), 1);
  // more starts at 1 so that the loop can begin. The limit of 1000 turns an endless supply of
  // alternatives into a failed check instead of a hang.
  LONG more = 1;
  int alternatives = 0;
  while (alternatives < 1000 && parse->ParseNext(&more) == S_OK && more == 1) ++alternatives;
  EXPECT_LT(alternatives, 1000);
  for (int again = 0; again < 3; ++again) {
    EXPECT_EQ(parse->ParseNext(&more), S_OK);
    EXPECT_EQ(more, 0);
  }
}

TEST_F(ParseClient, MixedCaseStreetsAndTheBuildNumber) {
  ASSERT_EQ(parseLine("1200 NORTH WASHINGTON AVENUE"), 1);
  EXPECT_EQ(get(&IParse::get_Range), "1200");
  // The input is all capitals, but the street name and suffix come back in mixed case, and AVENUE
  // as its abbreviation.
  EXPECT_EQ(get(&IParse::get_StreetName), "Washington");
  EXPECT_EQ(get(&IParse::get_Suffix), "Ave");
  ASSERT_EQ(parseLine("PO BOX 1234"), 1);
  std::string box = get(&IParse::get_StreetName);
  // The search is case-sensitive, so it rules out the capitals "BOX" and not "Box".
  EXPECT_EQ(box.find("BOX"), std::string::npos) << box;
  EXPECT_EQ(get(&IParse::GetBuildNumber), "2149");
  LONG rule = 0;
  EXPECT_EQ(parse->get_ParseRule(&rule), S_OK);
  // The rule's number is left open, since it may change with the parser; it has to be at least 1.
  EXPECT_GE(rule, 1);
}

TEST_F(ParseClient, LastLinesUsThenCanadian) {
  lastLine("Springfield, IL 62704-1234");
  EXPECT_EQ(get(&IParse::get_City), "Springfield");
  EXPECT_EQ(get(&IParse::get_State), "IL");
  EXPECT_EQ(get(&IParse::get_Zip), "62704");
  EXPECT_EQ(get(&IParse::get_Plus4), "1234");
  // A Canadian line replaces city, province and postal code and keeps the add-on.
  lastLine("Ottawa ON K1A 0B1");
  EXPECT_EQ(get(&IParse::get_State), "ON");
  std::string postal = get(&IParse::get_Zip);
  // Either spacing of the postal code is accepted. The check is on the six characters and their
  // order.
  EXPECT_TRUE(postal == "K1A 0B1" || postal == "K1A0B1") << postal;
  EXPECT_EQ(get(&IParse::get_City), "Ottawa");
  EXPECT_EQ(get(&IParse::get_Plus4), "1234");
}

TEST_F(ParseClient, CanadianLinesAndTheirFurtherReadings) {
  BSTR text = bstrOf("123 1/2 RUE PRINCIPALE");
  LONG result = -1;
  ASSERT_EQ(parse->ParseCanadian(text, &result), S_OK);
  SysFreeString(text);
  EXPECT_EQ(result, 1);
  // The direction and private mailbox properties are empty after a Canadian line.
  EXPECT_EQ(get(&IParse::get_PreDirection), "");
  EXPECT_EQ(get(&IParse::get_PrivateMailboxName), "");
  EXPECT_EQ(get(&IParse::get_PrivateMailboxNumber), "");
  std::string range = get(&IParse::get_Range);
  EXPECT_EQ(range, "123 1/2");
  EXPECT_EQ(get(&IParse::get_StreetName), "Principale");

  text = bstrOf("PO BOX 456 STN A");
  ASSERT_EQ(parse->ParseCanadian(text, &result), S_OK);
  SysFreeString(text);
  std::string lockBox = get(&IParse::get_LockBox);
  // rfind with position 0 can match at the start and nowhere else, so this is a prefix test;
  // whatever follows the box number in the text is left open.
  EXPECT_EQ(lockBox.rfind("PO Box 456", 0), 0u) << lockBox;
  // ParseNext also steps through the readings of a Canadian line and, as with US lines, goes on
  // answering 0 once they run out.
  LONG more = 1;
  int readings = 0;
  while (readings < 100 && parse->ParseNext(&more) == S_OK && more == 1) ++readings;
  EXPECT_LT(readings, 100);
  EXPECT_EQ(parse->ParseNext(&more), S_OK);
  EXPECT_EQ(more, 0);
}

TEST_F(ParseClient, InitializeWithAMissingFolderIsNoError) {
  VARIANT folder;
  VariantInit(&folder);
  folder.vt = VT_BSTR;
  folder.bstrVal = bstrOf("/no/such/folder/anywhere");
  // Starts at a value other than NoError, so the check below shows that the call wrote the status.
  LONG status = -1;
  EXPECT_EQ(parse->Initialize(folder, &status), S_OK);
  VariantClear(&folder);
  EXPECT_EQ(status, NoError);
  // Parsing works after the failed lookup of the folder, so it does not depend on data from there.
  ASSERT_EQ(parseLine("500 ELM ST"), 1);
  EXPECT_EQ(get(&IParse::get_StreetName), "Elm");
  // A variant that is no text counts as no folder.
  VARIANT error;
  VariantInit(&error);
  error.vt = VT_ERROR;
  error.scode = DISP_E_PARAMNOTFOUND;
  EXPECT_EQ(parse->Initialize(error, &status), S_OK);
  EXPECT_EQ(status, NoError);
}

}  // namespace
