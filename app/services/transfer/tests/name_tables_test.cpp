// The service and field name tables and the length-of-residence codes.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "LengthOfResidence.h"
#include "ServiceFieldNames.h"
#include "ServiceNames.h"

// Pins what three lookups return, since other code prints these texts and stores these names.
// Field ids lead to a column name and a caption, and a search leads back from column name to id.
// The service lookup instead keeps one record inside an object, so Set must run before Get.
// Residence codes go through an index to a legend. Unknown input yields an empty text, 0 or -1.
TEST(ServiceFieldNames, HoldsTheHundredAndFourFieldsOnceEach) {
  struct Case {
    int32_t id;
    const char* column;
    const char* caption;
  } cases[] = {{0, "COMPANY", "Company"},   {7, "ZIP", "ZIP Code"},     {3, "SUITE", "Suite"},
               {54, "WALK_SEQ", "Walk Seq"}, {78, "SERIAL_NO", "Serial_No"}, {79, "MATCH_CD", "Match_Cd"},
               {91, "EMAIL", "E-Mail"},     {103, "RESULT_CD", "ResultCd"}, {104, "", ""},
               {-1, "", ""}};
  // Ids 104 and -1 lie just outside the table and must give an empty string, not null, which
  // EXPECT_STREQ would reject.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_STREQ(ServiceFieldNames::GetFieldName(c.id), c.column);
    EXPECT_STREQ(ServiceFieldNames::GetCaption(c.id), c.caption);
  }
  std::set<std::string> columns;
  for (int32_t id = 0; id < ServiceFieldNames::kFieldCount; ++id) {
    std::string column = ServiceFieldNames::GetFieldName(id);
    EXPECT_FALSE(column.empty()) << id;
    EXPECT_LE(column.size(), 10u) << column << " must fit a dBase column name";
    columns.insert(column);
    // Searching each name must lead back to its own id, so two ids sharing a name would fail here
    // too.
    EXPECT_EQ(ServiceFieldNames::FindFieldName(column.c_str()), id);
  }
  // The literal 104 is deliberate: adding a field changes kFieldCount and fails here.
  EXPECT_EQ(columns.size(), 104u);
  // The search ignores letter case.
  EXPECT_EQ(ServiceFieldNames::FindFieldName("match_cd"), 79);
  EXPECT_EQ(ServiceFieldNames::FindFieldName("NOSUCH"), -1);
}

TEST(ServiceNames, GivesCodeCaptionAndTitleByIdAndExemption) {
  // Captions double the ampersand because a Windows label takes a single one as a shortcut mark.
  // They also leave out the exemption suffix that ids 4 and 6 carry in code and title.
  struct Case {
    int16_t id;
    bool exempt;
    const char* code;
    const char* caption;
    const char* title;
  } cases[] = {
      {-1, false, "", "", ""},
      {24, false, "", "", ""},
      {34, true, "", "", ""},
      {0, false, "NCOALink/LACS  (48 months)", "Change of Address - Basic (48 months)",
       "Change of Address - Basic (48 months)"},
      {4, true, "NCOA & Residential Phone Append (EXEMPT)", "NCOA && Residential Phone Append",
       "NCOA & Residential Phone Append (EXEMPT)"},
      {4, false, "NCOA & Residential Phone Append (NON-Exempt)", "NCOA && Residential Phone Append",
       "NCOA & Residential Phone Append (NON-Exempt)"},
      {6, true, "Phone Append - Residential (EXEMPT)", "Phone Append - Residential",
       "Phone Append - Residential (EXEMPT)"},
      {6, false, "Phone Append - Residential (NON-Exempt)", "Phone Append - Residential",
       "Phone Append - Residential (NON-Exempt)"},
      {5, true, "Phone Append - Business", "Phone Append - Business", "Phone Append - Business"},
      {17, false, "Duplicate Check - Name & Address", "Duplicate Check - Name && Address",
       "Duplicate Check - Name & Address"},
      {18, false, "Area Code Update", "Area Code Update", "Area Code Update"},
      {21, false, "Area Code Update", "Area Code Update", "Area Code Update"},
      {22, false, "NCOALink Prepaid (48 months)", "NCOA Subscription (for Prepaid Customer)",
       "NCOALink Prepaid (48 months)"},
      {23, false, "NCOALink (24 months)", "Change of Address - Basic (24 months)",
       "Change of Address - Basic (24 months)"},
  };
  ServiceNames names;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    names.Set(0, false);  // a previous fill must not survive
    names.Set(c.id, c.exempt);
    ServiceNames::Record record = names.Get();
    EXPECT_STREQ(record.orderCode, c.code);
    EXPECT_STREQ(record.caption, c.caption);
    EXPECT_STREQ(record.title, c.title);
  }
}

TEST(LengthOfResidence, MapsCodeLettersAndLegends) {
  struct Case {
    const char* code;
    int16_t index;
  } cases[] = {{"a", 1}, {"A", 1}, {"v", 22}, {"V20", 22}, {"W", 0}, {" ", 0},
               {"", 0},  {"x", 23}, {"Z", 25}, {"1", 0},   {"\xE9", 0}};
  // The first character decides, so "V20" gives 22 like "v". W gives 0 although X gives 23.
  for (const Case& c : cases) EXPECT_EQ(LengthOfResidenceIndex(c.code), c.index) << c.code;
  EXPECT_EQ(LengthOfResidenceIndex(nullptr), 0);
  EXPECT_STREQ(LengthOfResidenceText(0), "Blanks");
  EXPECT_STREQ(LengthOfResidenceText(1), "A = 00 - 06 Months");
  EXPECT_STREQ(LengthOfResidenceText(22), "V = 20 or more years");
  // Legends end at 22 while indexes reach 25, so X to Z have an index but no text.
  EXPECT_STREQ(LengthOfResidenceText(23), "");
  EXPECT_STREQ(LengthOfResidenceText(-1), "");
}
