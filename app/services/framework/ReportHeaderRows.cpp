#include "ReportHeaderRows.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ReportPainter.h"

namespace {

bool isChangeOfAddress(int16_t id) { return (id >= 0 && id <= 4) || id == 22 || id == 23; }

struct LevelName {
  int16_t serviceId;
  const char* text;
};
const LevelName kLevels[] = {{0, "Basic (48 months)"}, {1, "Advanced"}, {2, "Canadian - COA"}, {3, "Premium"},
                             {9, "Advanced"},          {10, "Deluxe"},  {11, "Premium"},       {15, "Basic"},
                             {22, "Prepaid"},          {23, "Basic (24 months)"}};

const BillingRecord& billingOf(const HeaderRowSource& source) {
  static const BillingRecord kEmpty = {};
  return source.billing ? *source.billing : kEmpty;
}
const JobRecord& jobOf(const HeaderRowSource& source) {
  static const JobRecord kEmpty = {};
  return source.job ? *source.job : kEmpty;
}

// The city, state and ZIP of the billing record in one of the two variants' forms; the row
// shows its first 35 characters. The state is never read past its four-character field, which
// a four-letter state fills without a terminator.
std::string CityLine(const BillingRecord& billing, const char* form) {
  char text[sizeof billing.CITY + sizeof billing.STATE + sizeof billing.ZIPCODE + 4] = {};
  std::snprintf(text, sizeof text, form, billing.CITY, billing.STATE, billing.ZIPCODE);
  return text;
}

}  // namespace

void FormatHeaderRow(char* out, const char* label1, const char* value1, const char* label2, const char* value2) {
  std::snprintf(out, kHeaderRowSize, "%8.8s %-35.35s %20.20s %-s", label1, value1, label2, value2);
}

void FormatReportJobNumber(int16_t serviceId, double jobNumber, char* out, size_t size) {
  std::snprintf(out, size, isChangeOfAddress(serviceId) ? "%010.0f" : "%05.0f", jobNumber);
}

const char* ServiceLevelText(int16_t serviceId) {
  for (const LevelName& level : kLevels)
    if (level.serviceId == serviceId) return level.text;
  return "";
}

bool FormatOrderHeaderRow(int16_t row, const HeaderRowSource& source, char* out) {
  const BillingRecord& billing = billingOf(source);
  const JobRecord& job = jobOf(source);
  char text[kHeaderRowSize] = {};
  switch (row) {
    case 0:
      FormatHeaderRow(out, "Name:", billing.NAME, source.serviceId == 22 ? "Ident No.:" : "Customer No.:",
                      billing.CUST_NO);
      return true;
    case 1:
      FormatReportJobNumber(source.serviceId, job.JOB_SN, text, sizeof text);
      FormatHeaderRow(out, "Company:", billing.COMPANY, "Job No.:", text);
      return true;
    case 2:
      FormatHeaderRow(out, "Address:", billing.ADDRESS, "File Name:", ReportPainter::ShortFileName(job.ORIG_FNAME, FALSE));
      return true;
    case 3:
      FormatHeaderRow(out, " ", CityLine(billing, "%s, %2.2s %s").c_str(), "Service Version:", job.STRUCT_VERS);
      return true;
    case 4: FormatHeaderRow(out, "Phone:", billing.PHONE, "Order Date:", job.EXE_DATE); return true;
    case 5: FormatHeaderRow(out, "Fax:", billing.FAX, " ", " "); return true;
    case 6: FormatHeaderRow(out, "E-Mail:", billing.EMAIL, " ", " "); return true;
    default: return false;
  }
}

bool FormatServiceHeaderRow(int16_t row, const HeaderRowSource& source, char* out) {
  const BillingRecord& billing = billingOf(source);
  const JobRecord& job = jobOf(source);
  char text[kHeaderRowSize] = {};
  switch (row) {
    case 0:
      std::snprintf(text, sizeof text, "%i/%i/%i", source.month, source.day, source.year);
      FormatHeaderRow(out, "Name:", billing.NAME, "Process Date:", text);
      return true;
    case 1:
      FormatHeaderRow(out, "Company:", billing.COMPANY, source.serviceId == 22 ? "Ident. No.:" : "Customer No.:",
                      billing.CUST_NO);
      return true;
    case 2:
      FormatReportJobNumber(source.serviceId, source.resultJobNumber, text, sizeof text);
      FormatHeaderRow(out, "Address:", billing.ADDRESS, "Job No.:", text);
      return true;
    case 3:
      FormatHeaderRow(out, " ", CityLine(billing, "%s, %2.4s %s").c_str(), "Service Version:", job.STRUCT_VERS);
      return true;
    case 4:
      FormatHeaderRow(out, "Phone:", billing.PHONE, "Level:", source.showLevel ? ServiceLevelText(source.serviceId) : "");
      return true;
    case 5: FormatHeaderRow(out, "Fax:", billing.FAX, " ", " "); return true;
    case 6: FormatHeaderRow(out, "E-Mail:", billing.EMAIL, " ", " "); return true;
    default: return false;
  }
}
