#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CanadaDataFixtures.h"
#include "CanadaTableFile.h"
#include "CanadianDataDate.h"
#include "CanadianMatchDecoder.h"
#include "cDataTable.h"

namespace {

using canada_test::Row;

// One record of each address table, with trailing blanks where the decoding trims them.
const std::map<std::string, std::vector<Row>> kRecordTables = {
    {"Street Address",
     {{{"Record Type Code", "1"},
       {"Address Type Code", "1"},
       {"Province Code", "ON"},
       {"Street Name", "MAIN  "},
       {"Street Type Code", "ST "},
       {"Street Direction Code", "N"},
       {"SA Sequence Code", "1"},
       {"SA From Number", "1 "},
       {"SA To Number", "99 "},
       {"Suite To Number", "  12"},
       {"Suite From Number", " 1 "},
       {"Municipality Name", "OTTAWA"},
       {"Postal Code", "K1A0B1"}}}},
    {"Route and GD",
     {{{"Record Type Code", "2"},
       {"Province Code", "QC"},
       {"Street Name", "RANG SIX "},
       {"Route Service Box From Number", "1  "},
       {"Route Service Type Description", "RR"},
       {"Route Service Number", "2  "},
       {"Municipality Name", "ALMA"},
       {"Postal Code", "G8B0A1"}}}},
    {"Lock Box Address",
     {{{"Record Type Code", "3"},
       {"Province Code", "AB"},
       {"Delivery Installation Type Description", "PO"},
       {"Lockbox Bag From Number", "100"},
       {"Lockbox Bag To Number", "250"},
       {"Municipality Name", "BANFF "},
       {"Postal Code", "T1L0A1"}}}},
    {"Route Service Address",
     {{{"Record Type Code", "4"},
       {"Province Code", "MB"},
       {"Route Service Type Description", "SS"},
       {"Route Service Number", "3"},
       {"Municipality Name", "BRANDON"},
       {"Postal Code", "R7A0A1"}}}},
    {"General Delivery",
     {{{"Record Type Code", "5"},
       {"Province Code", "NS"},
       {"Delivery Installation Qualifier Name", "MAIN "},
       {"Municipality Name", "DIGBY"},
       {"Postal Code", "B0V0A1"}}}},
    {"Building Name",
     {{{"Record Type Code", "A"},
       {"Province Code", "ON"},
       {"Street Name", "BAY "},
       {"Building Name", "TOWER ONE  "},
       {"Building Type Code", "C"},
       {"Suite To Number", " 30"},
       {"Municipality Name", "TORONTO"},
       {"Postal Code", "M5J0A1"}}}},
    {"LVR Name Street",
     {{{"Record Type Code", "B"},
       {"Province Code", "ON"},
       {"Street Name", "KING "},
       {"Large Volume Receiver Name", "ACME INSURANCE  "},
       {"Municipality Name", "TORONTO"},
       {"Postal Code", "M5H0A1"}}}},
    {"Govt Name Street",
     {{{"Record Type Code", "C"},
       {"Province Code", "ON"},
       {"Street Name", "WELLINGTON"},
       {"Department Name", "REVENUE  "},
       {"Branch Name", "TAX  "},
       {"Province Accent Indicator", "1"},
       {"Municipality Name", "OTTAWA"},
       {"Postal Code", "K1A0A2"}}}},
    {"LVR Name Lockbox",
     {{{"Record Type Code", "D"},
       {"Province Code", "AB"},
       {"Lock Box Bag From Number", "7"},
       {"Lock Box Bag To Number", "7"},
       {"Large Volume Receiver Name", "FARMS LTD  "},
       {"Delivery Installation Type Desc", "STN"},
       {"Municipality Name", "BANFF"},
       {"Postal Code", "T1L0A2"}}}},
    {"Govt Name Lockbox",
     {{{"Record Type Code", "E"},
       {"Province Code", "AB"},
       {"Lock Box Bag From Number", "8"},
       {"Department Name", "SERVICE  "},
       {"Municipality Name", "BANFF"},
       {"Postal Code", "T1L0A3"}}}},
    {"General Delivery Name",
     {{{"Record Type Code", "F"},
       {"Province Code", "NS"},
       {"General Delivery Description", "GENERAL DELIVERY  "},
       {"Municipality Name", "DIGBY"},
       {"Postal Code", "B0V0A2"}}}},
};

struct Expected {
  const char* table;
  const char* postalIndex;
  std::vector<std::pair<const char*, std::string>> fields;  // member name -> decoded text
};

std::string Member(const CanadianMatchRecord& m, const std::string& name) {
#define MEMBER(field) \
  if (name == #field) return m.field;
  MEMBER(RecordTypeCode)
  MEMBER(ProvinceCode)
      MEMBER(StreetName) MEMBER(StreetTypeCode) MEMBER(SAFromNumber) MEMBER(SAToNumber) MEMBER(SuiteToNumber)
          MEMBER(SuiteFromNumber) MEMBER(MunicipalityName) MEMBER(PostalCode) MEMBER(RouteServiceBoxFromNumber)
              MEMBER(RouteServiceNumber) MEMBER(RouteServiceTypeDescription) MEMBER(LockBoxBagFromNumber)
                  MEMBER(LockBoxBagToNumber) MEMBER(DeliveryInstallationTypeDescription)
                      MEMBER(DeliveryInstallationQualifierName) MEMBER(BuildingName) MEMBER(BuildingTypeCode)
                          MEMBER(LargeVolumeReceiverName) MEMBER(DepartmentName) MEMBER(BranchName)
                              MEMBER(ProvinceAccentInd) MEMBER(GeneralDeliveryDescription)
#undef MEMBER
                                  ADD_FAILURE()
      << "no member " << name;
  return "";
}

TEST(CanadaTableRecords, EachRecordTypeDecodesWithItsTrimming) {
  std::string path = canada_test::ConvertTables(kRecordTables);
  const Expected cases[] = {
      {"Street Address",
       "street-pc.idx",
       {{"RecordTypeCode", "1"},
        {"StreetName", "MAIN"},
        {"StreetTypeCode", "ST"},
        {"SAFromNumber", "1"},
        {"SAToNumber", "99"},
        {"SuiteToNumber", "12"},
        {"SuiteFromNumber", "1"},
        {"MunicipalityName", "OTTAWA"},
        {"PostalCode", "K1A0B1"},
        {"LockBoxBagFromNumber", ""}}},
      {"Route and GD",
       "rgd-post.idx",
       {{"StreetName", "RANG SIX"},
        {"RouteServiceBoxFromNumber", "1"},
        {"RouteServiceNumber", "2"},
        {"RouteServiceTypeDescription", "RR"},
        {"MunicipalityName", "ALMA"}}},
      {"Lock Box Address",
       "lba-postcode.idx",
       {{"StreetName", ""},
        {"LockBoxBagFromNumber", "100"},
        {"LockBoxBagToNumber", "250"},
        {"DeliveryInstallationTypeDescription", "PO"},
        {"MunicipalityName", "BANFF "}}},
      {"Route Service Address",
       "rs-postcode.idx",
       {{"SAFromNumber", ""}, {"SAToNumber", ""}, {"RouteServiceNumber", "3"}, {"RouteServiceTypeDescription", "SS"}}},
      {"General Delivery", "gda-pc.idx", {{"DeliveryInstallationQualifierName", "MAIN "}, {"PostalCode", "B0V0A1"}}},
      {"Building Name",
       "building-pc.idx",
       {{"StreetName", "BAY"}, {"BuildingName", "TOWER ONE"}, {"BuildingTypeCode", "C"}, {"SuiteToNumber", "30"}}},
      {"LVR Name Street", "lvr-pc.idx", {{"StreetName", "KING"}, {"LargeVolumeReceiverName", "ACME INSURANCE"}}},
      {"Govt Name Street",
       "govt-pc.idx",
       {{"DepartmentName", "REVENUE"}, {"BranchName", "TAX"}, {"ProvinceAccentInd", "1"}}},
      {"LVR Name Lockbox",
       "lvrl-pc.idx",
       {{"LockBoxBagFromNumber", "7"},
        {"LargeVolumeReceiverName", "FARMS LTD  "},
        {"DeliveryInstallationTypeDescription", "STN"}}},
      {"Govt Name Lockbox", "govtl-pc.idx", {{"LockBoxBagFromNumber", "8"}, {"DepartmentName", "SERVICE  "}}},
      {"General Delivery Name", "gdname-pc.idx", {{"GeneralDeliveryDescription", "GENERAL DELIVERY  "}}},
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(c.table);
    const TableDescriptor* descriptor = TableFindDescriptor(c.table, kTableVariable);
    cDataTable table;
    ASSERT_TRUE(table.SetContainer(path.c_str()));
    ASSERT_TRUE(table.Open(descriptor->fileName, descriptor)) << table.GetErrorText();
    ASSERT_EQ(table.Search(c.postalIndex, kRecordTables.at(c.table)[0].at("Postal Code").c_str()), 1)
        << table.GetErrorText();
    CanadianMatchRecord match;
    DecodeMatchRecord(&match, table);
    for (const auto& field : c.fields) EXPECT_EQ(Member(match, field.first), field.second) << field.first;
  }
}

TEST(CanadaTableRecords, FieldReadsStopAtBadLengthBytesAndBoundTheirCopies) {
  const TableDescriptor* xref = TableFindDescriptor("Street Xref", kTableVariable);
  struct Case {
    const char* record;
    int field;
    int result;
    const char* text;
  };
  const Case cases[] = {
      {"ON6OTTAWA4MAIN2STN 00S \n", 1, 0, "OTTAWA"},
      {"ON6OTTAWA4MAIN2STN 00S \n", 5, 0, ""},
      {"ON6OTTAWA4MAIN2STN 00S \n", 7, 0, "S "},
      {"ON/OTTAWA\n", 1, -1, ""},
      {"ONzOTTAWA\n", 1, -1, ""},
      {"ON9OTTAWA\n", 1, -1, ""},
      {"ON6OTTAWA4MA\n", 2, -1, ""},
      {"O\n", 0, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.record) + " field " + std::to_string(c.field));
    char out[64] = "unset";
    int result = TableGetField(xref, c.field, c.record, out, sizeof(out));
    EXPECT_EQ(result, c.result);
    if (result == 0) {
      EXPECT_STREQ(out, c.text);
    }
  }
  char small[4];
  ASSERT_EQ(TableGetField(xref, 1, "ON6OTTAWA\n", small, sizeof(small)), 0);
  EXPECT_STREQ(small, "OTT") << "cut to the out buffer";

  // The split keeps the fields before a bad length byte.
  char buffers[8][80];
  char* outs[8];
  for (int i = 0; i < 8; ++i) outs[i] = buffers[i];
  TableSplitRecord(xref, "ON6OTTAWAzMAIN\n", outs, 7, 80);
  EXPECT_STREQ(buffers[0], "ON");
  EXPECT_STREQ(buffers[1], "OTTAWA");
  EXPECT_STREQ(buffers[2], "");

  // A kind-1 field needs room for its whole width and the terminator.
  const TableDescriptor* fixed = TableFindDescriptor("Street Xref", kTableFixed);
  std::string record(size_t(fixed->recordLength), 'x');
  char exact[31], shorter[30];
  EXPECT_EQ(TableGetField(fixed, 1, record.c_str(), exact, sizeof(exact)), 0);
  EXPECT_EQ(TableGetField(fixed, 1, record.c_str(), shorter, sizeof(shorter)), -1);
}

TEST(CanadaTableRecords, TheEffectiveDateIsReadFromInfoAndChecked) {
  struct Case {
    const char* info;
    bool valid;
    int year, month, day;
  };
  const Case cases[] = {
      {"EFFECTIVE DATE:2012-02-29\n", true, 2012, 2, 29},
      {"EFFECTIVE DATE:2013-02-29\n", false, 2013, 2, 29},
      {"EFFECTIVE DATE:2013-04-31\n", false, 2013, 4, 31},
      {"EFFECTIVE DATE:2000-02-29\r\n", true, 2000, 2, 29},
      {"EFFECTIVE DATE:1900-02-29\n", false, 1900, 2, 29},
      {"header\nEFFECTIVE DATE:2013-00-14\nEFFECTIVE DATE:2013-06-14\n", true, 2013, 6, 14},
      {"Data as of EFFECTIVE DATE:  2013-06-14\n", true, 2013, 6, 14},
      {"EFFECTIVE DATE:20130-6-14\n", false, 0, 0, 14},
      {"EFFECTIVE DATE:2013-0\n", false, 2013, 0, 0},
      {"EFFECTIVE DATE:2013-13-01\n", false, 2013, 13, 1},
      {"no label here\n", false, -1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.info);
    std::string path = canada_test::WriteSubfiles({{"info.txt", c.info}});
    CanadianDataDate date;
    ASSERT_TRUE(ReadCanadianDataDate(path.c_str(), &date));
    EXPECT_EQ(IsValidDataDate(date), c.valid);
    EXPECT_EQ(date.year, c.year);
    EXPECT_EQ(date.month, c.month);
    EXPECT_EQ(date.day, c.day);
  }
  CanadianDataDate date;
  EXPECT_FALSE(ReadCanadianDataDate(canada_test::WriteSubfiles({{"other.txt", "x"}}).c_str(), &date));
  EXPECT_FALSE(ReadCanadianDataDate("/nonexistent/vkCanada3.db", &date));
}

}  // namespace
