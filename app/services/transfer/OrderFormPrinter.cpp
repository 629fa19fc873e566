/*
 * Draws a job's order form on a device context from top to bottom: titles, header rows, service
 * table with totals, payment lines and footer. m_nPrintY links the parts: the table starts below
 * the last header line and leaves the position at the bottom of the totals, where the payment
 * section goes on. Texts and prices come from the job, business options and shipping cost from the
 * list's store. The header row counter is a reference to a variable held elsewhere, so it must be
 * back at 0 before a page is drawn.
 */
#include "OrderFormPrinter.h"

#include <cstdio>
#include <cstring>

#include "FileObject.h"
#include "ReportHeaderRows.h"
#include "ServicesBase.h"
#include "ServicesStore.h"
#include "printed_forms.h"

namespace {

constexpr int16_t kTitleFont = 1, kSubtitleFont = 4, kBodyFont = 9, kSectionFont = 11, kHeadingFont = 15;
constexpr int16_t kHeaderRows = 8;  // seven rows of the job's header and an empty eighth
constexpr int kPad = 20, kRowHeight = 15, kPenWidth = 2;
constexpr int16_t kBusinessAppend = 13, kPrepaid = 22;
constexpr int16_t kLastCardMethod = 3;

// One priced option of the business append, in the order the form lists them.
struct BusinessOption {
  // Member pointers let one table serve both the counting of rows and their printing, so the box
  // height and the printed options stay in step.
  uint8_t BusinessSelections::*flag;
  double BusinessSelections::*price;
  const char* label;
};
const BusinessOption kOptions[] = {
    {&BusinessSelections::SIC, &BusinessSelections::SIC_COST, "SIC (Primary)"},
    {&BusinessSelections::FAX, &BusinessSelections::FAX_COST, "Fax Append"},
    {&BusinessSelections::SALEVOL_ACTUAL, &BusinessSelections::SALEVOL_ACTUAL_COST, "Sales Volume Actual"},
    {&BusinessSelections::SALEVOL_RANGE, &BusinessSelections::SALEVOLRANGE_C0ST, "Sales Volume Range"},
    {&BusinessSelections::CONTACT_NAME_TITLE, &BusinessSelections::CONTACT_NAME_TITTLE_COST, "Contact Name & Title"},
    {&BusinessSelections::STATUS_HD_BRCH, &BusinessSelections::STATUS_HD_BRCH_COST, "Status (Headquarter/Branch)"},
    {&BusinessSelections::EMP_SIZERANGE, &BusinessSelections::EMP_SIZERANGE_COST, "Employee Size Range"},
    {&BusinessSelections::EMP_ACTUAL, &BusinessSelections::EMP_ACTUAL_COST, "Employees Size Actual"},
    {&BusinessSelections::NAICS, &BusinessSelections::NAICS_COST, "NAICS"},
};

std::string money(double value) {
  char text[64];
  // Pads to at least eight characters: 12.5 becomes three spaces and "12.50". Larger amounts
  // simply grow wider.
  std::snprintf(text, sizeof text, "%8.2f", value);
  return text;
}

// The list's stored business options; false when the selection cannot be read.
bool loadBusinessOptions(FileObject* list, BusinessSelections& options) {
  if (list == nullptr) return false;
  ServicesStore store(list);
  if (!store.LoadServiceSelection()) return false;
  ServiceSelection selection{};
  options = store.NormalizeServiceSelection(selection).BUSSIC_OPT;
  return true;
}

}  // namespace

// Keeps a reference to headerRow, so that variable must outlive the printer.
OrderFormPrinter::OrderFormPrinter(ServicesBase* job, FileObject* list, int16_t& headerRow)
    : FormPrinter(job, list), m_nHeaderRow(headerRow) {}

void OrderFormPrinter::PrintPage(CDC* dc, CPrintInfo* info) {
  SetUpPage(dc, info);
  DrawOrderForm(dc);
}

void OrderFormPrinter::GetHeaderRow(int16_t row, char* out) {
  // The caller uses one buffer for all rows; clearing it keeps the previous row from printing
  // again when there is no job.
  out[0] = '\0';
  if (m_pJob) m_pJob->PrintReportHeader(row, out);
}

bool OrderFormPrinter::NextHeaderRow(char* out) {
  // From 0, eight calls deliver rows 0 to 7 and the ninth ends the loop. A counter still at 8
  // would print no header at all.
  if (m_nHeaderRow < kHeaderRows) {
    GetHeaderRow(m_nHeaderRow, out);
    ++m_nHeaderRow;
    return true;
  }
  if (m_pJob) m_pJob->ResetReportHeaderRow();
  return false;
}

void OrderFormPrinter::DrawOrderForm(CDC* dc) {
  SelectFormFont(dc, kTitleFont);
  PrintCentredLine(dc, "Vantrel");
  SelectFormFont(dc, kSubtitleFont);
  PrintCentredLine(dc, "Order Form");
  PrintCentredLine(dc, " ");
  PrintCentredLine(dc, " ");
  SelectFormFont(dc, kBodyFont);
  m_nPrintX = m_nPrintUnit;
  char row[kHeaderRowSize] = {};
  while (NextHeaderRow(row)) PrintLine(dc, row);
  // Both sections use m_pJob without a test of their own, so this check is their precondition. The
  // table must come first, as it sets the height for the payment lines.
  if (m_pJob) {
    DrawServiceTable(dc);
    DrawPaymentSection(dc);
  }
  DrawFooterPicture(dc);
}

void OrderFormPrinter::PrintOptionRow(CDC* dc, int x, int& line, int priceX, const char* label, double price) {
  // Moves down before drawing, so on return line is the row just printed and the next call
  // continues below it.
  line += kRowHeight;
  TextAt(dc, x, line, label);
  TextRightAt(dc, priceX, line, money(price).c_str());
}

void OrderFormPrinter::DrawServiceTable(CDC* dc) {
  const JobRecord& job = m_pJob->GetJobRecord();
  const bool business = job.SERV_TYPE_NO == kBusinessAppend, prepaid = job.SERV_TYPE_NO == kPrepaid;
  const bool walkSequence = m_pJob->m_bWalkSequence != 0;
  // Measured in the body font, before the heading font is selected; all column widths follow from
  // it. A width of 60 gives a quantity column of 120 and a price column of 100.
  const int qw = Extent(dc, "Quantity").cx;
  const int L = m_nPrintUnit, R = m_rcPage.right - m_nPrintUnit;
  const int priceLeft = R - (qw + 2 * kPad);

  BusinessSelections options = {};
  const bool haveOptions = business && loadBusinessOptions(m_pList, options);
  // The rows are counted before drawing because the box needs its height first. The service itself
  // is one row; a company append adds a single row whatever other flags are set.
  int rows = 1;
  if (haveOptions) {
    if (options.COMPANY == 1) {
      rows += 1;
    } else {
      for (const BusinessOption& option : kOptions) rows += options.*option.flag == 1 ? 1 : 0;
    }
  }

  // Three chosen options make four rows and a height of 4 * 15 + 60 = 120; the last option then
  // prints 90 below the top.
  const int T = m_nPrintY + 40, B = T + rows * kRowHeight + 60;
  Line(dc, L, T, R, T, kPenWidth);
  Line(dc, R, T, R, B, kPenWidth);
  Line(dc, R, B, L, B, kPenWidth);
  Line(dc, L, B, L, T, kPenWidth);
  Line(dc, L + qw + 3 * kPad, T, L + qw + 3 * kPad, B, kPenWidth);

  int line = T + 10;
  SelectFormFont(dc, kHeadingFont);
  TextAt(dc, L + kPad, line, "Quantity");
  TextCentredAt(dc, L, R, line, "Type of Service");
  TextCentredAt(dc, priceLeft, R, line, "Price");

  SelectFormFont(dc, kBodyFont);
  line += 20;
  Line(dc, m_nPrintUnit, line, m_rcPage.right - m_nPrintUnit, line, kPenWidth);
  line += 10;
  char count[32];
  std::snprintf(count, sizeof count, "%d", m_pList ? m_pList->GetRecordCount() : 0);
  TextRightAt(dc, L + qw + kPad, line, count);
  char service[200];
  std::snprintf(service, sizeof service, walkSequence ? "%s   w/WalkSequence" : "%s", job.SERV_DESC);
  // The bound is the room left less one for the terminator, so a long description shortens the
  // suffix instead of overrunning the buffer.
  if (business) std::strncat(service, " Option(s) -", sizeof service - std::strlen(service) - 1);
  TextCentredAt(dc, L, R, line, service);
  // A walk-sequence job gets no price in the table rows; its amounts appear only in the totals.
  if (!walkSequence) {
    if (!business) {
      TextRightAt(dc, R - kPad, line, money(prepaid ? 0.0 : job.PROC_COST).c_str());
    } else if (haveOptions) {
      // Options are indented 20 from the left end of the centred service text: between 50 and 750,
      // a text 200 wide gives 400 - 100 + 20 = 320.
      const int labelX = (L + R) / 2 - Extent(dc, service).cx / 2 + 20;
      line += 5;
      // Must make the same choice as the row count above, or the options would not fit the box.
      if (options.COMPANY == 1) {
        PrintOptionRow(dc, labelX, line, R - kPad, "Company Name & Address", options.COMPANY_COST);
      } else {
        for (const BusinessOption& option : kOptions)
          if (options.*option.flag == 1) PrintOptionRow(dc, labelX, line, R - kPad, option.label, options.*option.price);
      }
    }
  }

  // The totals under the price column.
  const int boxLeft = R - (4 * kPad + 2 * qw), boxBottom = B + 90;
  Line(dc, boxLeft, B, boxLeft, boxBottom, kPenWidth);
  Line(dc, boxLeft, boxBottom, R, boxBottom, kPenWidth);
  Line(dc, R, boxBottom, R, B, kPenWidth);
  ServicesStore store(m_pList);
  // Starts zeroed, so S & H prints 0.00 when no payment is stored.
  PaymentRecord payment = {};
  if (m_pList && store.LoadPayment()) payment = store.GetPayment();
  struct Total {
    const char* label;
    double value;
  } totals[3] = {{"SubTotal", prepaid ? 0.0 : job.PROC_COST},
                 {"S & H", payment.S_H_COST},
                 {"Total", prepaid ? 0.0 : job.TOTAL_COST}};
  for (int i = 0; i < 3; ++i) {
    int top = B + 30 * i;
    // The first total needs no line of its own, since the table's bottom edge already lies there.
    if (i > 0) Line(dc, boxLeft, top, R, top, kPenWidth);
    TextAt(dc, R - (qw + Extent(dc, totals[i].label).cx + 3 * kPad), top + 10, totals[i].label);
    TextRightAt(dc, R - kPad, top + 10, money(totals[i].value).c_str());
  }
  // One stroke divides off the price column in both the table and the totals.
  Line(dc, priceLeft, T, priceLeft, boxBottom, kPenWidth);
  // The payment section measures its distance from this position.
  m_nPrintY = int16_t(boxBottom);
}

void OrderFormPrinter::PrintIndentedLine(CDC* dc, const char* text) {
  m_nPrintY = int16_t(m_nPrintY + 20);
  // Indented by half a print unit against the section heading: a unit of 100 puts the text at 150.
  TextAt(dc, (3 * m_nPrintUnit) / 2, m_nPrintY, text);
}

void OrderFormPrinter::DrawPaymentSection(CDC* dc) {
  m_nPrintY = int16_t(m_nPrintY + 40);
  SelectFormFont(dc, kSectionFont);
  m_nPrintX = m_nPrintUnit;
  PrintLine(dc, "Payment Method");
  SelectFormFont(dc, kBodyFont);
  if (m_pJob->GetJobRecord().SERV_TYPE_NO == kPrepaid) {
    PrintIndentedLine(dc, "Subscription");
    // A subscription ends here, so no payment data of the job is printed for it.
    return;
  }
  // Only the masked line: the card's number never reaches a printer or a file.
  char line[260] = {};
  m_pJob->FormatPaymentLine(true, line, sizeof line);
  PrintIndentedLine(dc, line);
  int16_t method = m_pJob->GetPayment().METHOD;
  // Methods 0 to 3 are cards and get a second line for the holder; the others have the payment
  // line only.
  if (method >= 0 && method <= kLastCardMethod) {
    m_pJob->FormatCardHolderLine(line, sizeof line);
    PrintIndentedLine(dc, line);
  }
}

void OrderFormPrinter::DrawFooterPicture(CDC* dc) {
  CBitmap footer;
  BITMAP info = {};
  // Without the picture the form is printed with no footer.
  if (!LoadPicture(IDB_ORDER_FORM_FOOTER, footer, info)) return;
  // The picture's pixels as logical units, its bottom edge U above the page's bottom: the whole
  // picture, whatever the printer's resolution.
  int x = (m_rcPage.right - info.bmWidth) / 2;
  // Positions count downward as positive numbers while the page's bottom is negative: a bottom of
  // -1000, a unit of 50 and a height of 80 give 1000 - 50 - 80 = 870.
  int top = -m_rcPage.bottom - m_nPrintUnit - info.bmHeight;
  CopyPicture(dc, footer, x, top, info.bmWidth, info.bmHeight, info.bmWidth, info.bmHeight);
}
