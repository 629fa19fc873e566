// The change-of-address block of the HTML summary page.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "BillingRecord.h"
#include "FileObject.h"
#include "HtmlReportPieces.h"
#include "HtmlServiceReports.h"
#include "NcoaResult.h"
#include "ServicesStore.h"

namespace {

// The format must take exactly one long. The buffer holds the longest 64-bit value with its sign,
// and anything beyond 31 characters is cut.
std::string number(const char* format, long value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// A table with a thin black line on all four sides, holding one cell.
std::string box(const std::string& content) {
  return "<table style=\"BORDER: black thin solid\" width=\"98%\" align=\"center\"><tr><td width=\"95%\" "
         "valign=\"middle\" height=\"130\">" +
         content + "</td></tr></table>";
}

// The label is borrowed, not copied, so it has to outlive the table's making; the string literals
// used below do.
struct Count {
  const char* label;
  long value;
};

// A table of label/value rows, the values as decimal numbers.
std::string countTable(const char* tableStart, std::initializer_list<Count> counts, const char* labelWidth,
                       const char* valueWidth, bool valueLeft) {
  std::string out = tableStart;
  // Rows appear in the order of the list.
  for (const Count& count : counts)
    out += WriteHtmlCountRow(count.label, number("%li", count.value), labelWidth, valueWidth, valueLeft);
  return out + "</table>";
}

std::string countsTable(const NcoaResult& result) {
  const char* start = "<table border=\"0\" width=\"100%\">";
  const Count processed = {"Number of records processed:", result.PROCESSED};
  const Count updated = {"Number of records matched and updated:", result.TOTAL_UPDATED};
  const Count codes = {"Number of records with Return Codes and not updated:", result.POS_MATCHED_NCOA};
  // Service type 4 alone gets the fourth row, for appended phones; the first three rows are the
  // same for every type.
  if (result.SERV_TYPE == 4)
    return countTable(start, {processed, updated, codes, {"Number of records with phone appended:", result.RES_PHAPP}},
                      "70%", "30%", true);
  return countTable(start, {processed, updated, codes}, "70%", "30%", true);
}

std::string movesTable(const NcoaResult& result) {
  // The total is the stored TOTAL_UPDATED, not a sum of the rows above it, so the column adds up
  // only if the counters in the record do.
  return countTable("<table width=\"95%\">",
                    {{"Individual Moved (I):", result.INDI_MV},
                     {"Family Moved (F):", result.FAMI_MV},
                     {"Firm Moved (B):", result.FIRM_MV},
                     {"Advanced Moved (D):", result.ECOA_MATCHED},
                     {"LACS Updated (L):", result.DSF.LACS},
                     {"Total:", result.TOTAL_UPDATED}},
                    "60%", "40%", false);
}

std::string mailScoreTable(const NcoaResult& result) {
  std::string out = "<table width=\"100%\"><tr>";
  for (int half = 0; half < 2; ++half) {
    out += "<td width=\"50%\"><table width=\"96%\">";
    // The left half shows scores 0-3 and the right half 4-7, so MAILSCORE must have at least eight
    // elements.
    for (int score = half * 4; score < half * 4 + 4; ++score)
      out += WriteHtmlCountRow(number("%li=", score), number("%10li", result.MAILSCORE[score]), "20%", "80%", false);
    out += "</table></td>";
  }
  return out + "</tr></table>";
}

// The return codes: entries 1-12 on the left, 13-24 on the right, the last four under the
// codes 66, 77, 91 and 92.
std::string returnCodesTable(const NcoaResult& result) {
  static const int kLastCodes[] = {66, 77, 91, 92};
  std::string out = "<table border=\"1\" width=\"98%\"><tr>";
  for (int half = 0; half < 2; ++half) {
    out += "<td width=\"50%\" align=\"center\" valign=\"middle\" height=\"295\"><table width=\"98%\">";
    for (int entry = half * 12 + 1; entry <= half * 12 + 12; ++entry) {
      // Up to 20 the code equals the entry's index; entry 21 stands for code 66 and entry 24 for
      // code 92. Entry 0 is not shown, and NIXIE_ARR must reach index 24.
      int code = entry <= 20 ? entry : kLastCodes[entry - 21];
      // The precision of two prints code 1 as "01=".
      out += WriteHtmlCountRow(number("%02.2li=", code), number("%10li", result.NIXIE_ARR[entry]), "30%", "70%", false);
    }
    out += "</table></td>";
  }
  return out + "</tr></table>";
}

// One half of the lower row: a bordered table with its heading and, below it, the content.
std::string panel(const char* align, const char* heading, const char* note, const std::string& content) {
  // The content lands directly inside a table, so it must consist of whole rows. The panel is
  // itself one cell, and the caller supplies the row around it.
  return std::string("<td width=\"50%\" valign=\"top\" align=\"") + align +
         "\"><table border=\"1\" width=\"97%\"><tr><td align=\"center\" width=\"90%\">" + heading + "<br><i>" + note +
         "</i></td></tr><tr><td align=\"center\" width=\"90%\" height=\"350\" valign=\"top\"><table border=\"0\" "
         "width=\"96%\">" +
         content + "</table></td></tr></table></td>";
}

}  // namespace

std::string WriteNcoaHtmlReport(FileObject* list) {
  // Both records start zeroed and are replaced only by a successful load, so a null list or a
  // failed load still gives a complete page, with zero counts.
  NcoaResult result{};
  BillingRecord billing{};
  if (list != nullptr) {
    ServicesStore store(list);
    if (store.LoadNcoaResult(34)) result = store.GetNcoaResult();
    if (store.LoadBilling()) billing = store.GetBilling();
  }
  // The version is passed on as text below, and a stored record may fill the array to its last
  // byte; ending it here keeps the reader within the array.
  result.STRUCT_VERS[sizeof result.STRUCT_VERS - 1] = '\0';
  std::string out = WriteHtmlBlockStart();
  out += WriteHtmlTitle(result.SERV_TYPE);
  out += WriteHtmlReportHeader(billing, result.SERV_TYPE, result.JOB_SN, result.STRUCT_VERS);
  out += "<tr><td align=\"center\" width=\"100%\" height=\"200\"><table border=\"1\" width=\"100%\" cellspacing=\"1\" "
         "cellpadding=\"1\">";
  out += WriteHtmlFileNameRow(list ? list->GetFileName() : "");
  out += "<tr><td valign=\"middle\" height=\"100\">" + countsTable(result) + "</td></tr></table></td></tr>";

  // Each piece of this string is a whole row, as panel needs; the move table and the score table
  // each sit in a box of their own.
  std::string updated = "<tr><td height=\"30\" valign=\"bottom\">Matched and Updated Records</td></tr>";
  updated += "<tr><td>" + box(movesTable(result)) + "</td></tr>";
  updated += "<tr><td height=\"30\" valign=\"bottom\">\tMail Score</td></tr>";
  updated += "<tr><td>" + box(mailScoreTable(result)) + "</td></tr>";
  // The blank first row has the height of the left panel's heading row, so the tables of both
  // panels begin level.
  std::string notUpdated = "<tr><td height=\"30\">&nbsp;</td></tr><tr><td>" + returnCodesTable(result) + "</td></tr>";
  out += "<tr><td align=\"center\" width=\"100%\"><table border=\"0\" width=\"100%\"><tr>";
  // The two half-width cells share the single row opened just above.
  out += panel("left", "UPDATED RECORDS", "(Move Type)", updated);
  out += panel("right", "NOT UPDATED RECORDS", "(Return Codes)", notUpdated);
  out += "</tr></table></td></tr>";
  out += "<tr><td align=\"center\" width=\"100%\"></td></tr><tr><td align=\"center\" width=\"100%\"></td></tr>";
  // These tags close elements that no string in this function opens, so the helpers called at the
  // start must leave a table, a div and the body open.
  return out + "</table></div></body>";
}
