// The address correction block of the HTML summary page, with the list of the records the
// address check flagged.
#include <cstring>
#include <string>

#include "AppendResults.h"
#include "BillingRecord.h"
#include "CassErrorFlags.h"
#include "FileObject.h"
#include "HtmlReportPieces.h"
#include "HtmlServiceReports.h"
#include "ServiceFieldIds.h"
#include "ServicesStore.h"

namespace {

// Rows under the first heading; each table after it takes kTableRows. With 80 flagged records the
// tables hold 27, 47 and 6 rows.
constexpr int32_t kFirstTableRows = 27;
constexpr int32_t kTableRows = 47;

// A mapped field of the current record without the blanks (and control characters) around it;
// empty when the field is not mapped.
std::string trimmedField(FileObject* list, int32_t id) {
  if (list == nullptr || !list->IsFieldMapped(id)) return "";
  char value[1024] = {};
  // One byte less than the buffer is offered, so the zero that ends the text survives even when
  // the field fills all of it.
  if (!list->GetMappedFieldFixed(id, value, sizeof value - 1)) return "";
  std::string text = value;
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  // The cast in the loop matters: a letter above 127 is negative where char is signed and would be
  // cut off as a control character. A text of control characters only shrinks to nothing here.
  size_t last = text.size();
  while (last > first && static_cast<unsigned char>(text[last - 1]) < 33) --last;
  return text.substr(first, last - first);
}

}  // namespace

// The four widths add up to 100%, and heading and record rows share them, so the columns line up
// from one table to the next.
std::string WriteHtmlErrorRow(const std::string& recordNumber, const std::string& address, const std::string& cityLine,
                              const std::string& errorCode, bool heading) {
  const std::string open = heading ? "<b><font size=\"3\">" : "<font size=\"2\">";
  const std::string close = heading ? "</font></b>" : "</font>";
  // The text is escaped before the &nbsp; is added, otherwise the entity would show as plain
  // characters. The added space also keeps a cell with an empty field from being empty.
  auto cell = [&](const char* align, const char* width, const std::string& text, bool space) {
    return std::string("<td align=\"") + align + "\" width=\"" + width + "\">" + open + HtmlEscape(text) +
           (space ? "&nbsp;" : "") + close + "</td>";
  };
  return "<tr>" + cell("right", "10%", recordNumber, true) + cell("left", "40%", address, true) +
         cell("left", "40%", cityLine, true) + cell("center", "10%", errorCode, false) + "</tr>";
}

// Leaves the table and its div open; the caller appends rows and then closes both with
// "</table></div>".
std::string WriteHtmlErrorListStart() {
  return "<div><table border=\"0\" width=\"100%\" cellspacing=\"0\">" +
         WriteHtmlErrorRow("Rec. #", "Address", "City/State/ZIP", "Error", true);
}

std::string GetHtmlAddressText(FileObject* list) { return trimmedField(list, servicefield::kAddress); }

std::string GetHtmlCityLine(FileObject* list) {
  if (list == nullptr) return "";
  // The separate fields are used only when all three are mapped; with one missing, the line comes
  // from the combined field alone. The blanks between the parts stay even if a part is empty.
  if (list->IsFieldMapped(servicefield::kCity) && list->IsFieldMapped(servicefield::kState) &&
      list->IsFieldMapped(servicefield::kZip))
    return trimmedField(list, servicefield::kCity) + " " + trimmedField(list, servicefield::kState) + " " +
           trimmedField(list, servicefield::kZip);
  return trimmedField(list, servicefield::kCityStateZip);
}

std::string WriteAddressHtmlReport(FileObject* list) {
  CassErrorFlags flags(list);
  // Zeroed records stand in when there is no list or a section fails to load, so the block is
  // still written, with counts of 0.
  BillingRecord billing{};
  CassAppResult result{};
  if (list != nullptr) {
    ServicesStore store(list);
    if (store.LoadBilling()) billing = store.GetBilling();
    if (store.LoadCassAppResult()) result = store.GetCassAppResult();
  }
  // The version is passed on as a C string, and a loaded record may fill the array to its last
  // byte.
  result.STRUCT_VERS[sizeof result.STRUCT_VERS - 1] = '\0';
  std::string out = WriteHtmlBlockStart();
  out += WriteHtmlTitle(15);
  out += WriteHtmlReportHeader(billing, 15, result.JOB_SN, result.STRUCT_VERS);
  out += "<tr><td align=\"center\" width=\"100%\" height=\"200\"><table border=\"1\" width=\"100%\" cellspacing=\"1\">";
  out += WriteHtmlFileNameRow(list ? list->GetFileName() : "");
  out += "<tr><td valign=\"middle\" height=\"100\"><table border=\"0\" width=\"100%\">";
  const struct {
    const char* label;
    int32_t value;
  } counts[] = {{"Number of records processed:", result.IN_LIST},
                {"9 digits Coded:", result.T_9_DIGIT_CD},
                {"5 digits Coded:", result.T_5_DIGIT_CD},
                {"Error Count:", result.ADDRCHK_ERR}};
  for (const auto& count : counts) out += WriteHtmlCountRow(count.label, std::to_string(count.value), "60%", "40%", true);
  out += "</table></td></tr></table></td></tr></table></div>";

  // The flagged count means something only after a successful load, so the load has to come first
  // in this test. Without flags the page ends after the counts.
  if (list == nullptr || !flags.LoadErrorFlags() || flags.GetFlaggedCount() <= 0) return out + "</body>";
  const int32_t flagged = flags.GetFlaggedCount();
  out += WriteHtmlErrorListStart();
  int32_t page = 0, row = 0, limit = kFirstTableRows;
  for (int32_t record = 0, records = list->GetRecordCount(); record < records; ++record) {
    char flag = flags.GetFlag(record);
    if (flag == ' ' || flag == '\0') continue;
    // The read makes this the current record, from which the address and city texts below are
    // taken. An unreadable record gets no row and does not advance the row number.
    if (!list->ReadRecord(record)) continue;
    // A long address stays whole in its cell, which wraps it.
    out += WriteHtmlErrorRow(std::to_string(record + 1), GetHtmlAddressText(list), GetHtmlCityLine(list),
                             std::string(1, flag), false);
    if (row == limit - 1) {
      // When the last flagged record also fills its table, stopping here avoids a further table
      // with nothing but a heading: with 27 flagged, row 26 ends the list.
      if (row == flagged - 1) break;
      out += "</table></div>" + WriteHtmlErrorListStart();
      ++page;
      // The row number runs on across tables, so the limit is cumulative: 27, then 74, then 121.
      limit = kTableRows * page + kFirstTableRows;
    }
    ++row;
  }
  return out + "</table></div></body>";
}
