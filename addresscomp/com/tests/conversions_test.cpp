// The member conventions on their own: the initialisation status mapping with crafted texts,
// variant arguments that do not convert, texts either way.
#include <gtest/gtest.h>

#include "LocivexConversions.h"

namespace {

using locivex::InitializeMember;

TEST(StatusMapping, EveryStatusAndKeyword) {
  // The member matters because some texts map differently for each: the duZari.dat text is
  // ErrorKR8DATFile for the address check but ErrorNationalFile for the data members.
  const InitializeMember check = InitializeMember::kAddressCheck, data = InitializeMember::kStreetOrZipData;
  // Each row is a status, the engine's text, the calling member and the expected code. Statuses 0,
  // 2, 4 and 6 are decided by the number, as the row with status 6 and "anything" shows, while 3
  // and 5 depend on words in the text. When two keywords meet, one has to win: "The DPV and the
  // RBDI database dates differ" gives ErrorRBDIvsUS, not DPVDataTable.
  struct Case {
    int status;
    const char* text;
    InitializeMember member;
    LocivexErrorCodes expected;
  } cases[] = {
      {0, "No error.", check, NoError},
      {6, "anything", data, NoError},
      {2, "", check, ErrorMemoryAllocation},
      {4, "", data, ErrorOldFileFound},
      {1, "", check, ErrorUnknown},
      {-3, "", check, ErrorUnknown},
      {7, "", data, ErrorUnknown},
      {3, "Could not open the duZari.nat or duZari.str file.", check, ErrorNationalFile},
      {3, "Could not open the duZari.nat or duZari.str file.", data, ErrorNationalFile},
      {3, "Could not open the duZari.dat file.", check, ErrorKR8DATFile},
      {3, "Could not open the duZari.dat file.", data, ErrorNationalFile},
      {3, "Could not open the REGIONAL.DAT or REGIONAL.STR file.", data, ErrorRegionalFile},
      {3, "Could not open the LacsLink files.", check, LacsDataTable},
      {3, "vkRBDI.dat is missing", check, ErrorRBDI},
      {3, "RBDI date does not match US data", check, ErrorRBDIvsUS},
      {3, "vkCanada3.db could not be opened", data, ErrorCanadaFile},
      {3, "DPV data missing", data, DPVDataTable},
      {3, "The SuiteLink and the RazidOzizuv files are missing", check, RazidOzizuvDataTable},
      {3, "DPV initialization failed", check, DPVDataTable},
      {3, "DPV initialization failed", data, ErrorUnknown},
      // A status-3 failure without a keyword is still a failure.
      {3, "Something else went wrong.", check, ErrorUnknown},
      {3, "", data, ErrorUnknown},
      {5, "DPV tables could not be read", check, DPVDataTable},
      {5, "The DPV and the RBDI database dates differ", check, ErrorRBDIvsUS},
      {5, "Something else", check, ErrorUnknown},
  };
  for (const Case& c : cases)
    EXPECT_EQ(locivex::MapInitializeStatus(c.status, c.text, c.member), c.expected) << c.status << " " << c.text;
  // A null text is accepted and counts as one without a keyword.
  EXPECT_EQ(locivex::MapInitializeStatus(3, nullptr, check), ErrorUnknown);
}

TEST(ArgumentConversion, VariantsThatDoNotConvertCountAsNotGiven) {
  VARIANT error;
  VariantInit(&error);
  // VT_ERROR with DISP_E_PARAMNOTFOUND is how Automation marks an optional argument that was left
  // out.
  error.vt = VT_ERROR;
  error.scode = DISP_E_PARAMNOTFOUND;
  VARIANT nullText;
  VariantInit(&nullText);
  nullText.vt = VT_BSTR;
  nullText.bstrVal = nullptr;
  // For both variants get() answers null, so a caller can tell "not given" from an empty text,
  // while orEmpty() suits code that needs a string in any case.
  for (const VARIANT* given : {&error, &nullText}) {
    locivex::VariantText text(*given);
    EXPECT_FALSE(text.present());
    EXPECT_EQ(text.get(), nullptr);
    EXPECT_STREQ(text.orEmpty(), "");
  }
  EXPECT_FALSE(locivex::VariantFlag(error));
  EXPECT_EQ(locivex::VariantNumber(error), 0);

  VARIANT number;
  VariantInit(&number);
  number.vt = VT_I4;
  number.lVal = 12345;
  // A number is converted to text, so a script may pass a ZIP as 12345 without quotes.
  locivex::VariantText zip(number);
  EXPECT_STREQ(zip.get(), "12345");
  EXPECT_EQ(number.vt, VT_I4);  // the caller's variant is not changed
  EXPECT_TRUE(locivex::VariantFlag(number));
  EXPECT_EQ(locivex::VariantNumber(number), 12345);

  EXPECT_EQ(locivex::NarrowText(nullptr), "");
  EXPECT_EQ(locivex::WidenText(nullptr), nullptr);
  // An empty text becomes a real BSTR of length 0; null is kept for null input alone.
  BSTR empty = locivex::WidenText("");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(SysStringLen(empty), 0u);
  SysFreeString(empty);
  // The literal is split after \xE9 because a hex escape takes every hex digit that follows, and
  // the "a" of "al" would become part of it. Both bytes above 0x7F must survive the trip to UTF-16
  // and back.
  BSTR accented = locivex::WidenText("Montr\xE9" "al \x80");
  EXPECT_EQ(locivex::NarrowText(accented), "Montr\xE9" "al \x80");
  SysFreeString(accented);
}

TEST(ArgumentConversion, Dates) {
  // Automation dates count days from 30 December 1899, which is therefore 0. 1 January 2026 is day
  // 46023, and 30 November lies 333 days later, at 46356.
  EXPECT_EQ(locivex::DateOf(1899, 12, 30), 0);
  EXPECT_EQ(locivex::DateOf(2026, 11, 30), 46356);
  EXPECT_EQ(locivex::DateOf(-1, -1, -1), -1);
  // Month 13 is refused with -1 instead of rolling over into January 2027.
  EXPECT_EQ(locivex::DateOf(2026, 13, 1), -1);
  // Text that cannot be read gives 0, the same value as 30 December 1899.
  EXPECT_EQ(locivex::DateFromText("not a date"), 0);
}

}  // namespace
