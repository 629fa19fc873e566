// The report header rows: the fixed columns, the two variants' labels and values, job numbers
// by service, the state in each variant's city line, and rows that stay inside their 260
// characters whatever the values hold.
#include "ReportHeaderRows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Holds one filled-in billing record and one job record, with source pointing at both. A test that
// rewrites a field of billing or job therefore changes the next formatted row without touching
// source. GoogleTest builds a new fixture for each test, so such changes never reach another test.
class HeaderRows : public ::testing::Test {
 protected:
  void SetUp() override {
    std::strcpy(billing.NAME, "Ann Lee");
    std::strcpy(billing.COMPANY, "Harbor Books");
    std::strcpy(billing.ADDRESS, "12 Main St");
    std::strcpy(billing.CITY, "Boston");
    std::strcpy(billing.STATE, "MA");
    std::strcpy(billing.ZIPCODE, "02108");
    std::strcpy(billing.CUST_NO, "C-1001");
    std::strcpy(billing.PHONE, "617-555-0100");
    std::strcpy(billing.FAX, "617-555-0101");
    std::strcpy(billing.EMAIL, "ann@example.com");
    job.JOB_SN = 12345;
    std::strcpy(job.STRUCT_VERS, "2.1");
    std::strcpy(job.EXE_DATE, "03/04/13");
    std::strcpy(job.ORIG_FNAME, "/lists/customers.dbf");
    source.billing = &billing;
    source.job = &job;
    source.month = 3;
    source.day = 4;
    source.year = 2013;
  }
  // The buffer starts with a known text, so a row number the formatter ignores shows up as
  // "untouched" instead of passing for an empty row.
  std::string orderRow(int16_t row) {
    char out[kHeaderRowSize] = "untouched";
    FormatOrderHeaderRow(row, source, out);
    return out;
  }
  std::string serviceRow(int16_t row) {
    char out[kHeaderRowSize] = "untouched";
    FormatServiceHeaderRow(row, source, out);
    return out;
  }
  // Builds the expected layout: first label right-aligned in 8 columns, its value padded or cut to
  // 35, second label right-aligned in 20, then the last value uncut. That puts 8+1+35+1+20+1 = 66
  // characters before the last value. The 600-byte buffer is wider than a real row, so tests of
  // the row limit shorten this text themselves.
  static std::string row(const char* l1, const char* v1, const char* l2, const char* v2) {
    char out[600];
    std::snprintf(out, sizeof out, "%8.8s %-35.35s %20.20s %s", l1, v1, l2, v2);
    return out;
  }

  BillingRecord billing = {};
  JobRecord job = {};
  HeaderRowSource source;
};

TEST_F(HeaderRows, TheOrderVariantListsTheCustomerAndTheJobBeingOrdered) {
  source.serviceId = 5;
  const std::string expected[7] = {
      row("Name:", "Ann Lee", "Customer No.:", "C-1001"),
      row("Company:", "Harbor Books", "Job No.:", "12345"),
      row("Address:", "12 Main St", "File Name:", "customers.dbf"),
      row(" ", "Boston, MA 02108", "Service Version:", "2.1"),
      row("Phone:", "617-555-0100", "Order Date:", "03/04/13"),
      row("Fax:", "617-555-0101", " ", " "),
      row("E-Mail:", "ann@example.com", " ", " "),
  };
  for (int16_t r = 0; r < 7; ++r) EXPECT_EQ(orderRow(r), expected[r]) << r;
  // Valid rows are 0 to 6; the numbers on either side must leave the caller's buffer alone.
  EXPECT_EQ(orderRow(7), "untouched");
  EXPECT_EQ(orderRow(-1), "untouched");
}

TEST_F(HeaderRows, TheServiceVariantListsTheReportedResults) {
  source.serviceId = 10;
  // Differs from job.JOB_SN, 12345, so the "00077" below proves that this variant takes its number
  // from the result and pads it to five digits.
  source.resultJobNumber = 77;
  source.showLevel = true;
  const std::string expected[7] = {
      row("Name:", "Ann Lee", "Process Date:", "3/4/2013"),
      row("Company:", "Harbor Books", "Customer No.:", "C-1001"),
      row("Address:", "12 Main St", "Job No.:", "00077"),
      row(" ", "Boston, MA 02108", "Service Version:", "2.1"),
      row("Phone:", "617-555-0100", "Level:", "Deluxe"),
      row("Fax:", "617-555-0101", " ", " "),
      row("E-Mail:", "ann@example.com", " ", " "),
  };
  for (int16_t r = 0; r < 7; ++r) EXPECT_EQ(serviceRow(r), expected[r]) << r;
  EXPECT_EQ(serviceRow(7), "untouched");
}

TEST_F(HeaderRows, TheLevelNamesTheServiceOnlyWhenShown) {
  struct Case {
    int16_t serviceId;
    const char* level;
  } cases[] = {{0, "Basic (48 months)"}, {1, "Advanced"}, {2, "Canadian - COA"}, {3, "Premium"},
               {9, "Advanced"},          {10, "Deluxe"},  {11, "Premium"},       {15, "Basic"},
               {22, "Prepaid"},          {23, "Basic (24 months)"}, {5, ""},     {14, ""}};
  // The label stays in the row in every case; only the value goes blank, either because showLevel
  // is off or because the service, such as 5 or 14, has no level name.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.serviceId);
    source.serviceId = c.serviceId;
    source.showLevel = true;
    EXPECT_EQ(serviceRow(4), row("Phone:", "617-555-0100", "Level:", c.level));
    source.showLevel = false;
    EXPECT_EQ(serviceRow(4), row("Phone:", "617-555-0100", "Level:", ""));
  }
}

TEST_F(HeaderRows, JobNumbersHaveTenDigitsForTheChangeOfAddressServicesAndFiveForOthers) {
  struct Case {
    int16_t serviceId;
    const char* number;
  } cases[] = {{0, "0000012345"}, {1, "0000012345"}, {4, "0000012345"}, {22, "0000012345"},
               {23, "0000012345"}, {5, "12345"},     {9, "12345"},      {21, "12345"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.serviceId);
    source.serviceId = c.serviceId;
    // The order variant reads job.JOB_SN and the service variant reads this field. Both hold
    // 12345, so one expected text serves the two rows.
    source.resultJobNumber = 12345;
    EXPECT_EQ(orderRow(1), row("Company:", "Harbor Books", "Job No.:", c.number));
    EXPECT_EQ(serviceRow(2), row("Address:", "12 Main St", "Job No.:", c.number));
  }
}

TEST_F(HeaderRows, TheSubscriptionServiceNamesTheCustomerNumberAnIdentNumber) {
  source.serviceId = 22;
  // The two variants punctuate the label differently: the service variant has a full stop after
  // "Ident".
  EXPECT_EQ(orderRow(0), row("Name:", "Ann Lee", "Ident No.:", "C-1001"));
  EXPECT_EQ(serviceRow(1), row("Company:", "Harbor Books", "Ident. No.:", "C-1001"));
}

TEST_F(HeaderRows, ValuesAreCutToTheirColumns) {
  std::string forty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";
  std::strcpy(billing.NAME, forty.c_str());
  // The value starts at offset 9, after 8 label columns and a space. Of the 40 characters the
  // first 35 remain, up to the digit 8, and the 36th position must be the separating space.
  EXPECT_EQ(orderRow(0).substr(9, 36), forty.substr(0, 35) + " ");
  EXPECT_EQ(serviceRow(0).substr(9, 36), forty.substr(0, 35) + " ");
  // A four-letter state: its first two letters in the order variant, all four in the service
  // variant, and never the ZIP run into it.
  std::memcpy(billing.STATE, "MASS", 4);
  EXPECT_EQ(orderRow(3), row(" ", "Boston, MA 02108", "Service Version:", "2.1"));
  EXPECT_EQ(serviceRow(3), row(" ", "Boston, MASS 02108", "Service Version:", "2.1"));
  // A file name of 31 characters is shortened as the report's file names are.
  std::strcpy(job.ORIG_FNAME, "/lists/a_customer_list_of_thirty_one_x.dbf");
  // The first 27 characters of the name remain, followed by "~1" and the extension.
  EXPECT_EQ(orderRow(2), row("Address:", "12 Main St", "File Name:", "a_customer_list_of_thirty_o~1.dbf"));
}

TEST_F(HeaderRows, ALongValueIsCutAtTheRowsLastCharacter) {
  // With 66 characters ahead of it, this value would make a row of 325. A row holds 259 and its
  // terminator, so 193 of the sevens remain.
  std::string number(259, '7');
  std::strcpy(billing.CUST_NO, number.c_str());
  std::string order = orderRow(0), service = serviceRow(1);
  EXPECT_EQ(order.size(), kHeaderRowSize - 1);
  EXPECT_EQ(service.size(), kHeaderRowSize - 1);
  EXPECT_EQ(order, row("Name:", "Ann Lee", "Customer No.:", number.c_str()).substr(0, kHeaderRowSize - 1));
  char direct[kHeaderRowSize];
  // Calling the shared formatter directly shows that it keeps the limit itself, without help from
  // the two variants.
  FormatHeaderRow(direct, "Label:", "value", "Other:", number.c_str());
  EXPECT_EQ(std::strlen(direct), kHeaderRowSize - 1);
}

}  // namespace
