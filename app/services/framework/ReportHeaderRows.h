// ReportHeaderRows: the two-column block about the customer and the job that the printed
// reports and the printed order form open with, one row at a time. A row is four texts in
// fixed columns: label 1 right-aligned in 8, value 1 left-aligned in 35, label 2 right-aligned
// in 20, then value 2 as it is; the row never holds more than kHeaderRowSize - 1 characters, so
// a long value 2 is cut at the row's end rather than written past it.
//
// Two variants: the order variant (the job being ordered, from its job record) and the service
// variant (the results being reported). Rows 0 to 6 exist; another row leaves the text as it is.
#pragma once

#include <cstddef>
#include <cstdint>

#include "BillingRecord.h"
#include "JobRecord.h"

constexpr size_t kHeaderRowSize = 260;

// What the rows are made of; the caller loads the records first.
struct HeaderRowSource {
  const BillingRecord* billing = nullptr;
  const JobRecord* job = nullptr;
  int16_t serviceId = 0;
  double resultJobNumber = 0.0;  // the service variant's job number
  bool showLevel = false;        // the service variant's "Level:" value is blank without it
  int month = 1, day = 1, year = 1970;  // the service variant's process date
};

// Formats one row into out (kHeaderRowSize characters).
void FormatHeaderRow(char* out, const char* label1, const char* value1, const char* label2, const char* value2);
// The order variant's row; false, with out unchanged, for a row outside 0 to 6.
bool FormatOrderHeaderRow(int16_t row, const HeaderRowSource& source, char* out);
// The service variant's row; false, with out unchanged, for a row outside 0 to 6.
bool FormatServiceHeaderRow(int16_t row, const HeaderRowSource& source, char* out);
// A job number as the reports show it: ten digits for the change-of-address services (0 to 4,
// 22, 23), five for the others, no decimals.
void FormatReportJobNumber(int16_t serviceId, double jobNumber, char* out, size_t size);
// The service level the header names for a service id; "" for an id without one.
const char* ServiceLevelText(int16_t serviceId);
