// The coder's free functions: state names, Canadian input, time-zone names, coordinate signs,
// data folders and digit strings.
#include "CoderFunctions.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "DatFixture.h"

// Table-driven checks of free functions that tidy or classify input: state names, Canadian
// addresses, time-zone codes, coordinate signs, digit strings and folder paths. They need no
// opened coder; only the folder test touches the disk. The tests are independent of each other,
// and each row of a table stands alone.
TEST(CoderFunctions, NormalizeStateName) {
  struct Case {
    const char* text;
    const char* code;
  };
  // One letter too many or too few is forgiven, so Texass and Txas give TX, but the three-letter
  // IWA and OHI are refused. Two swapped letters are refused as well: TEXSA, GAUM. An empty code
  // means no match.
  const Case cases[] = {
      {"TX", "TX"}, {"tx", "TX"}, {" Texas ", "TX"}, {"TEXSA", ""}, {"Texs", "TX"}, {"Texass", "TX"},
      {"Txas", "TX"}, {"IOWA", "IA"}, {"IWA", ""}, {"OHI", ""}, {"Ohoi", ""}, {"OHIOO", "OH"},
      {"NEW YROK", ""}, {"NEW YORKK", "NY"}, {"AP", "AP"}, {"Armed Forces Europe", "AE"},
      {"12345", ""}, {"10001", ""}, {"T", ""}, {"TXX", ""}, {"", ""}, {"   ", ""},
      {"GUAM", "GU"}, {"GAUM", ""}, {"GUAMS", "GU"}, {"PUERTO RIC", "PR"}, {"ALASKA", "AK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NormalizeStateName(c.text), c.code);
  }
  std::string longText(5000, 'A');
  EXPECT_EQ(NormalizeStateName(longText.c_str()), "");
}

TEST(CoderFunctions, DetectCanadianInput) {
  struct Case {
    const char* country;
    const char* postal;
    const char* province;
    int result;
    int flag;
  };
  // A country of CA settles the result at 1, even beside 12345 and TX. Otherwise postal code and
  // province are weighed: K1A 0B1 with TX gives 2, 12345-6789 with BC gives -2, and 12345 with TX
  // gives -1. The flag follows the postal code alone, so "AB" sets it although the result is -1.
  const Case cases[] = {
      {"ca", "", "", 1, 0},          {" C A ", "12345", "TX", 1, 0},   {"", "K1A 0B1", "", 1, 1},
      {"", "K1A0B1", "ON", 1, 1},    {"", "K1A 0B1", "TX", 2, 1},      {"", "", "Quebec", 1, 0},
      {"", "", "TX", -1, 0},         {"", "12345-6789", "BC", -2, 0},  {"", "12345", "TX", -1, 0},
      {"", "1A2B", "ON", 1, 1},      {"", "AB", "", -1, 1},            {"", "", "British Columbia", 1, 0},
      {"", "", "PRINCE EDWARD ISLAND", -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.country) + "|" + c.postal + "|" + c.province);
    int flag = 0;
    EXPECT_EQ(DetectCanadianInput(c.country, c.postal, c.province, &flag), c.result);
    EXPECT_EQ(flag, c.flag);
  }
}

TEST(CoderFunctions, TimeZoneNames) {
  struct Case {
    int code;
    const char* name;
  };
  // Only the low 16 bits of the code count: -65536 + 5 reads as 5, Eastern Time. Codes out of
  // range still return true, with the error text as the name.
  const Case cases[] = {
      {0, ""}, {3, ""}, {4, "Atlantic Time"}, {5, "Eastern Time"}, {8, "Pacific Time"}, {11, "Samoa Time"},
      {12, "Marshall Island Time"}, {13, "Marshall Island Time"}, {14, "Guam Time"}, {15, "Palau Time"},
      {16, "Unexpected Error"}, {-1, "Unexpected Error"}, {-65536 + 5, "Eastern Time"}, {65535, "Unexpected Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Starts non-empty so that the rows expecting "" prove that the name was overwritten.
    proclib::cString name("x");
    EXPECT_TRUE(GetTimeZoneName(c.code, name));
    EXPECT_STREQ(name, c.name);
  }
}

TEST(CoderFunctions, CoordinateSigns) {
  struct Case {
    const char* state;
    int area;
    int32_t zip;
    double latitude;
    double longitude;
  };
  // The state outranks area code and ZIP: HI keeps a western longitude despite 671 and 96910.
  // Without a state, either 684 or 96799 is enough for a southern latitude.
  const Case cases[] = {
      {"NY", 0, 0, 40, -74}, {"", 212, 10001, 40, -74}, {"GU", 0, 0, 13, 144}, {"mh", 0, 0, 7, 171},
      {"AS", 0, 0, -14, -170}, {"", 684, 0, -14, -170}, {"", 0, 96799, -14, -170}, {"", 0, 96950, 15, 145},
      {"HI", 671, 96910, 21, -157},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + std::to_string(c.area) + " " + std::to_string(c.zip));
    // Both signs go in with the same magnitudes, so GU starts once from 13, 144 and once from -13,
    // -144, and must end at 13, 144 each time.
    for (double sign : {1.0, -1.0}) {
      double latitude = sign * (c.latitude < 0 ? -c.latitude : c.latitude);
      double longitude = sign * (c.longitude < 0 ? -c.longitude : c.longitude);
      SetCoordinateSigns(latitude, longitude, c.state, c.area, c.zip);
      EXPECT_DOUBLE_EQ(latitude, c.latitude);
      EXPECT_DOUBLE_EQ(longitude, c.longitude);
    }
  }
}

TEST(CoderFunctions, DigitsAndPostalPrefixes) {
  struct Case {
    const char* text;
    bool longDigits;
    bool postalPrefix;
  };
  // Four digits are too few, and one letter spoils a digit string. The postal prefix is tested
  // from the first character, so 1K1A fails although K1A is inside it.
  const Case cases[] = {
      {"12345", true, false}, {"1234", false, false}, {"12345A", false, false}, {"", false, false},
      {"K1A", false, true},   {"k1a0b1", false, true}, {"K1", false, false},    {"1K1A", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsLongDigitString(c.text), c.longDigits);
    EXPECT_EQ(IsCanadianPostalPrefix(c.text), c.postalPrefix);
  }
}

TEST(CoderFunctions, NormalizeDataFolder) {
  coder_test::TempFolder folder;
  std::string file = folder.Write("duZari.dat", {1});
  // The folder comes without a final slash, just like the file path below, yet it is kept whole
  // while the file name is cut off.
  EXPECT_EQ(NormalizeDataFolder(folder.folder().c_str()), folder.folder() + "/");
  EXPECT_EQ(NormalizeDataFolder((folder.folder() + "/").c_str()), folder.folder() + "/");
  EXPECT_EQ(NormalizeDataFolder(file.c_str()), folder.folder() + "/");
  // Nothing exists at this path, and the last part is still cut off as a file name.
  EXPECT_EQ(NormalizeDataFolder((folder.folder() + "/absent/duZari.dat").c_str()), folder.folder() + "/absent/");
}
