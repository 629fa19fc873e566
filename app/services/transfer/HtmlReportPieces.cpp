/*
 * Builds the pieces of an HTML report as strings: title, customer header, file name, count rows
 * and the start of a positioned block. No function keeps state, so the caller sets the order and
 * supplies the table around the rows. Labels and values are escaped once, as they enter a cell, so
 * callers pass plain text. The service kind picks the subtitle, the level and the job number's
 * width.
 */
#include "HtmlReportPieces.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "BillingRecord.h"
#include "ReportPainter.h"
#include "windows.h"

namespace {

std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Output is cut at 511 characters; even the largest double printed without decimals has only 309
// digits.
std::string formatted(const char* format, ...) {
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  return text;
}

// A record's text field, whole up to its terminator or its width.
template <size_t N>
std::string field(const char (&text)[N]) {
  // A value that fills its array has no terminator, and reading it as a C string would run past
  // the member's end.
  return std::string(text, strnlen(text, N));
}

// A kind not listed here gives an empty text, so its Level row is still written, with no value;
// kind 4 is one such.
const char* levelOf(int16_t kind) {
  switch (kind) {
    case 0: return "Basic (48 months)";
    case 15: return "Basic";
    case 22: return "Prepaid (48 months)";
    case 23: return "Basic (24 months)";
    default: return "";
  }
}

}  // namespace

// Not to be applied twice: R&D becomes R&amp;D, and a second pass would turn that into
// R&amp;amp;D. Other bytes pass unchanged.
std::string HtmlEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c; break;
    }
  }
  return out;
}

std::string WriteHtmlTitle(int16_t kind) {
  std::string out = "<tr><td align=\"center\" width=\"100%\"><b><font size=\"5\">VANTREL</font></b><br>";
  const char* subtitle = nullptr;
  // The subtitles already hold entities, so they are added without escaping. A kind that matches
  // none of these tests gets the name line alone.
  if (kind == 0 || kind == 22 || kind == 23) subtitle = "NCOALINK&#153; Report";
  if (kind == 4) subtitle = "NCOALINK&#153; &amp; Residential Phone Append Report";
  if (kind == 15) subtitle = "Address Correction Report";
  if (subtitle) out += std::string("<b><font size=\"4\">") + subtitle + "</font></b><br><br>";
  return out + "</td></tr>";
}

std::string WriteHtmlPairRow(const std::string& label1, const std::string& value1, const std::string& label2,
                             const std::string& value2) {
  return "<tr><td align=\"right\" width=\"15%\">" + HtmlEscape(label1) + "&nbsp;</td><td align=\"left\" width=\"45%\">" +
         HtmlEscape(value1) + "&nbsp;</td><td align=\"right\" width=\"20%\">" + HtmlEscape(label2) +
         "&nbsp;</td><td align=\"left\" width=\"20%\">" + HtmlEscape(value2) + "</td></tr>";
}

std::string WriteHtmlReportHeader(const BillingRecord& billing, int16_t kind, double jobNumber,
                                  const char* serviceVersion) {
  SYSTEMTIME today{};
  GetLocalTime(&today);
  const std::string date = formatted("%i/%i/%i", today.wMonth, today.wDay, today.wYear);
  // Zeros pad the number to five digits for kind 15 and to ten for the others: 1234 prints as
  // 01234 or 0000001234. A longer number is not cut.
  const std::string job = formatted(kind == 15 ? "%05.0f" : "%010.0f", jobNumber);
  const std::string place = field(billing.CITY) + ", " + field(billing.STATE) + " " + field(billing.ZIPCODE);
  std::string out = "<tr><td align=\"center\" width=\"100%\"><table border=\"0\" width=\"100%\">";
  out += WriteHtmlPairRow("Name:", field(billing.NAME), "Process Date:", date);
  out += WriteHtmlPairRow("Company:", field(billing.COMPANY), "Customer No.:", field(billing.CUST_NO));
  out += WriteHtmlPairRow("Address:", field(billing.ADDRESS), "Job No.:", job);
  // The empty label keeps the four cells in place, so the city line falls under the address.
  out += WriteHtmlPairRow("", place, "Service Version:", serviceVersion ? serviceVersion : "");
  out += WriteHtmlPairRow("Phone:", field(billing.PHONE), "Level:", levelOf(kind));
  out += WriteHtmlPairRow("Fax:", field(billing.FAX), "", "");
  out += WriteHtmlPairRow("E-Mail:", field(billing.EMAIL), "", "");
  return out + "</table></td></tr>";
}

std::string WriteHtmlFileNameRow(const char* listPath) {
  return "<tr><td align=\"center\" height=\"40\">File Name:&nbsp;" +
         HtmlEscape(ReportPainter::ShortFileName(listPath ? listPath : "", FALSE)) + "</td></tr>";
}

std::string WriteHtmlCountRow(const std::string& label, const std::string& value, const char* labelWidth,
                              const char* valueWidth, bool valueLeft) {
  return std::string("<tr><td align=\"right\" width=\"") + labelWidth + "\">" + HtmlEscape(label) +
         "&nbsp;</td><td align=\"" + (valueLeft ? "left" : "right") + "\" width=\"" + valueWidth + "\">" +
         HtmlEscape(value) + "</td></tr>";
}

// The div and the table are left open for the caller to close. The offset is fixed, so the block
// does not move down when the content above it grows.
std::string WriteHtmlBlockStart() {
  return "<div style=\"POSITION: absolute; TOP: 950px\"><table border=\"0\" width=\"100%\" cellspacing=\"0\">";
}
