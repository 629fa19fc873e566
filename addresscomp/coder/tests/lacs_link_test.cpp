// The LACSLink converter on files converted by locivex_convert from the text fixture
// (lacs.txt, lacs-ranges.txt), with the coder opened on the same folder as the engine opens it:
// which addresses are presented, each return code and indicator, the converted fields, the
// add-on table read on first use, and the files it refuses.
#include "cLacsLink.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "AddonFileWriter.h"
#include "BigEndian.h"
#include "ConvertedFixture.h"
#include "DatFixture.h"
#include "cAddressCoder.h"

using coder_test::TempFolder;

namespace {

// A file that cannot be opened gives an empty vector instead of an error, so the caller has to
// check the size.
std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// An address as the coder left it: its line parsed, its ZIP, and the coding's error code,
// add-on, record type and LACS indicator.
struct Input {
  // The coding result is given by hand and not produced by the coder, so a case can state any
  // combination. Error ' ' means the address was coded, and then plus4 and type describe where;
  // 'N' and 'Z' mean it was not.
  const char* line;
  const char* zip;
  char error;
  const char* plus4;
  char type;
  char lacs;
};

}  // namespace

// Opens the coder and the converter once per test on a freshly converted folder. Convert then sets
// up one address and runs it, leaving the results in block, parsed and lacs for the test to read.
// The coder has to be open first, because the converter is handed it to code the new address.
class LacsLinkOnFixture : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests may rely on both objects
  // being open.
  void SetUp() override {
    coder_test::ConvertTextFixtureInto(folder.folder());
    data = folder.folder() + "/";
    ASSERT_EQ(coder.Open(data.c_str(), data.c_str(), ""), 1) << coder.GetErrorDetail();
    ASSERT_TRUE(lacs.Open(data.c_str())) << lacs.GetOpenError();
  }
  // Both records are zeroed first, so a field that the conversion does not write reads as empty
  // and not as a leftover of the previous address. The line is parsed before ConvertAddress
  // because the old address is looked up by its parsed parts. It is not coded here; the error
  // code, add-on and type come from the input.
  void Convert(const Input& in) {
    block = {};
    parsed = {};
    AddressFieldsRecord& r = block.record;
    snprintf(r.Address, sizeof r.Address, "%s", in.line);
    snprintf(r.Zip, sizeof r.Zip, "%s", in.zip);
    snprintf(r.City, sizeof r.City, "%s", "NEW YORK");
    snprintf(r.State, sizeof r.State, "%s", "NY");
    snprintf(r.Plus4, sizeof r.Plus4, "%s", in.plus4);
    r.ErrorCode = in.error;
    r.AddressType = in.type;
    r.LacsIndicator = in.lacs;
    coder.ParseAddressLine(in.line, parsed);
    lacs.ConvertAddress(r, parsed, coder);
  }
  TempFolder folder;
  std::string data;
  cAddressCoder coder;
  cLacsLink lacs;
  AddressFieldsBlock block = {};
  AddressWorkRecord parsed = {};
};

// The starting state differs from that of an address that was not presented: that one leaves both
// texts empty, while a new converter already has 00.
TEST(LacsLink, StartsWithReturnCode00AndNoIndicator) {
  cLacsLink lacs;
  EXPECT_EQ(lacs.GetReturnCode(), "00");
  EXPECT_EQ(lacs.GetIndicator(), "");
}

TEST_F(LacsLinkOnFixture, ReturnCodesAndConvertedFields) {
  struct Case {
    Input in;
    const char* code;
    const char* indicator;
    const char* address;  // the delivery line afterwards (unchanged when no conversion)
    const char* zip;
    const char* plus4;
    const char* route;
    const char* point;
    // The check digit brings the digits of ZIP, add-on and delivery point up to a multiple of ten:
    // 10001, 1001 and 50 add up to 9, giving '1'; 11201, 4001 and 12 add up to 13, giving '7'. It
    // stays '\0' when nothing is converted.
    char check;
    const char* city;
  };
  // Code and indicator go together: A with Y is a full conversion, 92 with S one where the unit
  // was not matched, so APT 9 is dropped and 150 MAIN ST is returned without a unit. Indicator N
  // means presented but not converted, and the address keeps its old fields. Two empty texts mean
  // it was never presented: 150 MAIN ST gives 00 and N with LACS indicator L, but nothing at all
  // without it.
  const Case cases[] = {
      // Not coded: looked up by street, primary and secondary.
      {{"10 OLD MILL RD", "10001", 'N', "", ' ', ' '}, "A", "Y", "150 MAIN ST", "10001", "1001", "C001", "50", '1', "NEW YORK"},
      {{"10 Old Mill Road", "10001", 'N', "", ' ', ' '}, "A", "Y", "150 MAIN ST", "10001", "1001", "C001", "50", '1', "NEW YORK"},
      {{"12 OLD MILL RD APT 3", "10001", 'N', "", ' ', ' '}, "A", "Y", "200 MAIN ST APT 5", "10001", "1014", "C002", "00", '2', "NEW YORK"},
      {{"10 OLD MILL RD APT 9", "10001", 'N', "", ' ', ' '}, "92", "S", "150 MAIN ST", "10001", "1001", "C001", "50", '1', "NEW YORK"},
      {{"20 OLD MILL RD", "10001", 'N', "", ' ', ' '}, "A", "Y", "12B MAIN ST", "11201", "4001", "H010", "12", '7', "BROOKLYN"},
      {{"14 OLD MILL RD", "10001", 'N', "", ' ', ' '}, "09", "N", "14 OLD MILL RD", "10001", "", "", "", '\0', "NEW YORK"},
      {{"16 OLD MILL RD", "10001", 'N', "", ' ', ' '}, "14", "N", "16 OLD MILL RD", "10001", "", "", "", '\0', "NEW YORK"},
      // The new address no longer codes: 151 is odd, and the odd side has add-on 1002.
      {{"18 OLD MILL RD", "10001", 'N', "", ' ', ' '}, "14", "N", "18 OLD MILL RD", "10001", "", "", "", '\0', "NEW YORK"},
      {{"22 OLD MILL RD", "10001", 'N', "", ' ', ' '}, "00", "N", "22 OLD MILL RD", "10001", "", "", "", '\0', "NEW YORK"},
      // Coded to a rural route, to a LACS record, into a retired add-on range.
      {{"RR 2 BOX 45", "10001", ' ', "9001", 'R', ' '}, "A", "Y", "151 MAIN ST", "10001", "1002", "C001", "51", '9', "NEW YORK"},
      {{"7 5TH AVE", "10001", ' ', "2001", 'S', ' '}, "A", "Y", "152 MAIN ST", "10001", "1001", "C001", "52", '9', "NEW YORK"},
      {{"8 5TH AVE", "10001", ' ', "2001", 'S', ' '}, "00", "N", "8 5TH AVE", "10001", "2001", "", "", '\0', "NEW YORK"},
      {{"150 MAIN ST", "10001", ' ', "1001", 'S', 'L'}, "00", "N", "150 MAIN ST", "10001", "1001", "", "", '\0', "NEW YORK"},
      // Not presented: coded elsewhere, or without a ZIP.
      {{"150 MAIN ST", "10001", ' ', "1001", 'S', ' '}, "", "", "150 MAIN ST", "10001", "1001", "", "", '\0', "NEW YORK"},
      {{"10 OLD MILL RD", "", 'Z', "", ' ', ' '}, "", "", "10 OLD MILL RD", "", "", "", "", '\0', "NEW YORK"},
      {{"10 OLD MILL RD", "1000", 'Z', "", ' ', ' '}, "", "", "10 OLD MILL RD", "1000", "", "", "", '\0', "NEW YORK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in.line);
    // The converter keeps the code and indicator of its latest call, so they are read before the
    // next case runs.
    Convert(c.in);
    const AddressFieldsRecord& r = block.record;
    EXPECT_EQ(lacs.GetReturnCode(), c.code);
    EXPECT_EQ(lacs.GetIndicator(), c.indicator);
    EXPECT_STREQ(r.Address, c.address);
    EXPECT_STREQ(r.Zip, c.zip);
    EXPECT_STREQ(r.Plus4, c.plus4);
    EXPECT_STREQ(r.CarrierRoute, c.route);
    EXPECT_STREQ(r.DeliveryPoint, c.point);
    EXPECT_EQ(r.CheckDigit[0], c.check);
    EXPECT_STREQ(r.City, c.city);
  }
}

// The move from 10001 to 11201 shows that city, state and county follow the new ZIP, and that the
// parsed parts are rewritten together with the record. Later steps that read either one then see
// the same address.
TEST_F(LacsLinkOnFixture, AConvertedAddressTakesItsNewPlaceAndParts) {
  Convert({"20 OLD MILL RD", "10001", 'N', "", ' ', ' '});
  const AddressFieldsRecord& r = block.record;
  EXPECT_EQ(r.ErrorCode, ' ');
  EXPECT_EQ(r.AddressType, 'S');
  EXPECT_STREQ(r.State, "NY");
  EXPECT_STREQ(r.CityAbbreviation, "BKLYN");
  EXPECT_STREQ(r.CountyFips, "36047");
  EXPECT_STREQ(r.CountyName, "Kings County");
  EXPECT_STREQ(parsed.AddressRange, "12B");
  EXPECT_STREQ(parsed.StreetName, "MAIN");
  EXPECT_STREQ(parsed.Suffix, "ST");
  EXPECT_EQ(int(parsed.ZipNumber), 11201);
  EXPECT_EQ(int(parsed.Plus4Number), 4001);

  // A new unit is stored twice: joined as APT 5 in the record and split into name and range in the
  // parsed parts. The type becomes H with it.
  Convert({"12 OLD MILL RD APT 3", "10001", 'N', "", ' ', ' '});
  EXPECT_STREQ(block.record.Suite, "APT 5");
  EXPECT_EQ(block.record.AddressType, 'H');
  EXPECT_STREQ(parsed.SuiteName, "APT");
  EXPECT_STREQ(parsed.SuiteRange, "5");
}

// The test hands the converter a table of its own, so that it can watch when the ranges are
// loaded.
TEST_F(LacsLinkOnFixture, TheAddonTableIsReadOnFirstUseAndAgainForAnotherFile) {
  cLacsAddonTable table;
  lacs.SetAddonTable(&table);
  Convert({"10 OLD MILL RD", "10001", 'N', "", ' ', ' '});
  EXPECT_EQ(table.GetRangeCount(), 0u) << "an address that was not coded needs no range";
  // A coded street address without a LACS indicator is presented only if its add-on lies in a
  // retired range, so this is the first call that needs the table.
  Convert({"7 5TH AVE", "10001", ' ', "2001", 'S', ' '});
  EXPECT_EQ(lacs.GetReturnCode(), "A");
  EXPECT_EQ(table.GetRangeCount(), 1u);
  EXPECT_TRUE(table.Holds(10001, 2001));
  EXPECT_FALSE(table.Holds(10001, 2002));
  // A range belongs to one ZIP: the same add-on under 10002 is not held.
  EXPECT_FALSE(table.Holds(10002, 2001));

  // Another file without ranges: the table follows it.
  TempFolder other;
  // This file is valid but has no records and no ranges, so it opens without error.
  std::vector<unsigned char> bytes = WriteLacsFile({}, {});
  other.Write("vkLACS.dat", bytes);
  ASSERT_TRUE(lacs.Open((other.folder() + "/").c_str())) << lacs.GetOpenError();
  // The address that converted above is no longer presented at all: the code is empty, not 00. A
  // count of 0 shows that the range of the first file was dropped and not kept beside the new
  // ones.
  Convert({"7 5TH AVE", "10001", ' ', "2001", 'S', ' '});
  EXPECT_EQ(lacs.GetReturnCode(), "");
  EXPECT_EQ(table.GetRangeCount(), 0u);
}

// After a failed open, ConvertAddress can still be called: it clears the starting 00 and leaves
// the address as it was.
TEST_F(LacsLinkOnFixture, ANotOpenConverterPresentsNothing) {
  cLacsLink closed;
  EXPECT_FALSE(closed.Open((folder.folder() + "/missing/").c_str()));
  AddressFieldsRecord r = {};
  strcpy(r.Address, "10 OLD MILL RD");
  strcpy(r.Zip, "10001");
  r.ErrorCode = 'N';
  AddressWorkRecord p = {};
  coder.ParseAddressLine(r.Address, p);
  closed.ConvertAddress(r, p, coder);
  EXPECT_EQ(closed.GetReturnCode(), "");
  EXPECT_EQ(closed.GetIndicator(), "");
  EXPECT_STREQ(r.Address, "10 OLD MILL RD");
}

// Files cut every 64 bytes, tables past the end, overflowing counts, another magic or version:
// refused with a reason, the sanitizers quiet.
TEST_F(LacsLinkOnFixture, RefusedFiles) {
  const std::vector<unsigned char> good = ReadBytes(data + "vkLACS.dat");
  // Makes sure that the file was read and is long enough for several cuts; an empty one would be
  // refused for the wrong reason.
  ASSERT_GT(good.size(), 200u);
  struct Change {
    const char* name;
    size_t at;
    uint32_t value;  // written as u32 at `at`
  };
  const Change changes[] = {
      {"record count past the end", AddonFile::kCountAt, 9},
      {"record count overflowing", AddonFile::kCountAt, 0xFFFFFFFFu},
      {"record table past the end", AddonFile::kTableAt, uint32_t(good.size())},
      {"range count past the end", cLacsLink::kRangeCountAt, 200},
      {"range count overflowing", cLacsLink::kRangeCountAt, 0x20000000u},
      {"range table past the end", cLacsLink::kRangeTableAt, uint32_t(good.size() - 4)},
      {"another magic", 0, 0x564B4450u},
      {"another version", 4, 0x00020000u},
  };
  std::vector<std::vector<unsigned char>> files;
  for (const Change& c : changes) {
    // Every change works on a fresh copy of the good file, so each refusal has a single cause.
    files.push_back(good);
    coderdata::WriteU32(files.back().data() + c.at, c.value);
  }
  // Starts with an empty file and stops short of the full length, since the whole file would open.
  for (size_t cut = 0; cut < good.size(); cut += 64) files.emplace_back(good.begin(), good.begin() + long(cut));
  for (size_t n = 0; n < files.size(); ++n) {
    // The changed files were added before the cut ones, so the first indexes match the names in
    // changes; that order must be kept.
    SCOPED_TRACE(n < std::size(changes) ? changes[n].name : "cut");
    TempFolder bad;
    bad.Write("vkLACS.dat", files[n]);
    cLacsLink refused;
    EXPECT_FALSE(refused.Open((bad.folder() + "/").c_str()));
    EXPECT_NE(std::string(refused.GetOpenError()), "");
  }
}
