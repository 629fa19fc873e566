// The printed service report: its page set-up, the page printers chosen by page number and
// service id, the header block and the small drawing operations the service families use.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

#include "CPrintInfo.h"
#include "FileObject.h"
#include "ReportHeaderRows.h"
#include "ReportPainter.h"
#include "ServicesBase.h"
#include "ServicesStore.h"
#include "UtilityObject.h"
#include "winpath.h"

namespace {

// Draws one page of the service report per call of PrintReport, which resets the page state, finds
// the page rule for the service and runs the banner and printer it names. The page printers share
// m_nReportLinePos, the distance already used from the top, and move it on as they draw. The
// painter and the ServiceReportPage objects keep a line position of their own, so it is copied in
// before they draw and copied back wherever later drawing depends on it. Text pages are read from
// files beside the list or the update archive.
constexpr int16_t kBannerFont = 0, kWalkSequenceFont = 8, kHeaderFont = 9;
constexpr size_t kLineLimit = 259;  // characters of a report line read from a text file

enum class Printer { Nothing, Summary, AddressCorrection, Cass, DupCheck, PhoneCheck, ConsumerDetail, WalkSequence, BureauText };

// What a page holds by service family: pages 1 to 4, then every later page.
struct PageRule {
  // Indexed by page number less one, with the last entry serving page 5 and beyond; printer below
  // is indexed the same way.
  bool banner[5];
  Printer printer[5];
};

const PageRule kAddressCorrection = {{true, false, true, false, false},
                                     {Printer::AddressCorrection, Printer::WalkSequence, Printer::AddressCorrection,
                                      Printer::WalkSequence, Printer::Nothing}};
const PageRule kConsumer = {{true, false, false, false, false},
                            {Printer::Summary, Printer::ConsumerDetail, Printer::ConsumerDetail,
                             Printer::ConsumerDetail, Printer::ConsumerDetail}};
const PageRule kCass = {{true, false, false, false, false},
                        {Printer::Cass, Printer::Cass, Printer::Cass, Printer::Cass, Printer::Cass}};
const PageRule kDupCheck = {{true, false, false, false, false},
                            {Printer::DupCheck, Printer::DupCheck, Printer::DupCheck, Printer::DupCheck,
                             Printer::DupCheck}};
const PageRule kPhoneCheck = {{true, false, false, false, false},
                              {Printer::PhoneCheck, Printer::PhoneCheck, Printer::PhoneCheck, Printer::PhoneCheck,
                               Printer::PhoneCheck}};
// Differs from kOther on page 2 alone, which stays empty here instead of asking for the bureau's
// text.
const PageRule kChangeOfAddress = {{true, false, true, false, false},
                                   {Printer::Summary, Printer::Nothing, Printer::AddressCorrection,
                                    Printer::WalkSequence, Printer::Nothing}};
// Page 2 has content just for services 1, 2, 3, 10 and 11, since BureauTextPath returns an empty
// path for the others.
const PageRule kOther = {{true, false, true, false, false},
                         {Printer::Summary, Printer::BureauText, Printer::AddressCorrection, Printer::WalkSequence,
                          Printer::Nothing}};

// Services 1 to 3 fall to the default rule although their job numbers have ten digits like those
// of 0 and 4; their page 2 carries the bureau's text.
const PageRule& pageRuleOf(int16_t serviceId) {
  switch (serviceId) {
    case 9: return kAddressCorrection;
    case 14: return kConsumer;
    case 15: return kCass;
    case 16:
    case 17: return kDupCheck;
    case 18:
    case 19:
    case 20:
    case 21: return kPhoneCheck;
    case 0:
    case 4:
    case 22:
    case 23: return kChangeOfAddress;
    default: return kOther;
  }
}

// The folder part of a path with its last separator; "" for a bare name.
std::string folderOf(const char* path) {
  std::string text(path ? path : "");
  // The colon counts as a separator, so "C:LIST.DBF" gives "C:" and the file is still sought on
  // that drive.
  size_t cut = text.find_last_of("\\/:");
  return cut == std::string::npos ? std::string() : text.substr(0, cut + 1);
}

// The name without its folder and extension.
std::string namePartOf(const char* path) {
  std::string text(path ? path : "");
  size_t cut = text.find_last_of("\\/:");
  // The folder goes first, so that a dot in a folder name is not taken for the extension:
  // "D:\A.B\UD12" gives "UD12", not "A".
  if (cut != std::string::npos) text.erase(0, cut + 1);
  size_t dot = text.rfind('.');
  if (dot != std::string::npos) text.erase(dot);
  return text;
}

}  // namespace

LPCSTR ServicesBase::GetReportFileName(LPCSTR path, BOOL fullName) { return ReportPainter::ShortFileName(path, fullName); }

void ServicesBase::SelectReportFont(CDC* dc, int16_t kind) { m_pReportPainter->SelectReportFont(dc, kind); }

void ServicesBase::DrawReportBox(CDC* dc, int left, int top, int right, int bottom, int penWidth) {
  m_pReportPainter->DrawBox(dc, CRect(left, top, right, bottom), penWidth);
}

void ServicesBase::DrawReportTitle(CDC* dc, LPCSTR text) {
  // The painter advances its own position, so the report's is lent to it and taken back; without
  // the second copy the next line would print over the title.
  m_pReportPainter->m_nLinePos = m_nReportLinePos;
  m_pReportPainter->DrawCenteredTitle(dc, text);
  m_nReportLinePos = m_pReportPainter->m_nLinePos;
}

void ServicesBase::DrawReportRule(CDC* dc, const RECT& rect, int penWidth) { m_pReportPainter->DrawRule(dc, rect, penWidth); }

void ServicesBase::PrintReportHeader(int16_t row, char* out) {
  HeaderRowSource source;
  source.billing = &m_Billing;
  source.job = &m_JobRecord;
  source.serviceId = m_nServiceId;
  FormatOrderHeaderRow(row, source, out);
}

// Fills the source for one row of the service header; unlike PrintReportHeader it also supplies
// today's date and the level flag. The out buffer has no size argument, and PrintHeaderBlock
// passes one of kHeaderRowSize.
void ServicesBase::PrintServiceHeader(int16_t row, char* out) {
  HeaderRowSource source;
  source.billing = &m_Billing;
  source.job = &m_JobRecord;
  source.serviceId = m_nServiceId;
  source.showLevel = m_bLevelFlag != 0;
  // The result's job number is fetched for row 2 alone, sparing the other rows the call.
  if (row == 2) source.resultJobNumber = GetResultJobNumber();
  std::time_t now = std::time(nullptr);
  std::tm local = {};
  localtime_r(&now, &local);
  // The C library counts months from 0 and years from 1900, so 0 and 124 become January 2024.
  source.month = local.tm_mon + 1;
  source.day = local.tm_mday;
  source.year = local.tm_year + 1900;
  FormatServiceHeaderRow(row, source, out);
}

// Steps through rows 0 to 6, one per call. The eighth call returns false, leaves out untouched and
// sets the counter back to 0, so a later block starts again at the first row.
bool ServicesBase::NextHeaderRow(char* out) {
  if (m_nHeaderRow < 7) {
    PrintServiceHeader(m_nHeaderRow, out);
    ++m_nHeaderRow;
    return true;
  }
  m_nHeaderRow = 0;
  return false;
}

void ServicesBase::PrintReport(CDC* dc, CPrintInfo* info) {
  m_rcPrintArea = info->m_rectDraw;
  dc->DPtoLP(&m_rcPrintArea);
  // The margin is three quarters of an eighth of the right edge in whole numbers: 2000 gives 250,
  // then 750, then 187. The same value sets the first line's distance from the top.
  m_nPageMargin = int16_t(((m_rcPrintArea.right / 8) * 3) / 4);
  m_nReportLinePos = m_nPageMargin;
  m_nLeftMargin = m_nPageMargin;
  m_nHeaderRow = 0;
  // Cleared for each page and set again only with the banner, so PrintServiceHeader shows the
  // level just on pages that carry one.
  m_bLevelFlag = 0;

  const PageRule& rule = pageRuleOf(m_nServiceId);
  // Page 0 must stop here, because the subtraction below would wrap round to a huge index.
  if (info->m_nCurPage < 1) return;
  // Page 1 gives column 0, page 3 gives 2, and page 9 is held to 5 and gives 4.
  size_t column = std::min<size_t>(info->m_nCurPage, 5) - 1;
  if (rule.banner[column]) {
    m_bLevelFlag = 1;
    PrintProductBanner(dc);
  }
  switch (rule.printer[column]) {
    case Printer::Nothing: break;
    case Printer::Summary: PrintSummaryPage(dc); break;
    case Printer::AddressCorrection: PrintAddressCorrectionPage(dc, info); break;
    case Printer::Cass: PrintCassPage(dc, info); break;
    case Printer::DupCheck: PrintDupCheckPage(dc, info); break;
    case Printer::PhoneCheck: PrintPhoneCheckPage(dc, info); break;
    case Printer::ConsumerDetail: PrintConsumerEnhancementDetail(dc, info); break;
    case Printer::WalkSequence: PrintWalkSequencePage(dc); break;
    case Printer::BureauText: PrintBureauTextPage(dc); break;
  }
}

void ServicesBase::PrintProductBanner(CDC* dc) {
  SelectReportFont(dc, kBannerFont);
  DrawReportTitle(dc, "VANTREL");
}

// Draws the header rows from the current position down. The caller selects the font first, since
// the row height is measured with it.
void ServicesBase::PrintHeaderBlock(CDC* dc) {
  char row[kHeaderRowSize] = {};
  while (NextHeaderRow(row)) {
    // The position is kept as a positive distance and negated here, as y falls towards the bottom
    // of the page.
    dc->TextOut(m_nLeftMargin, -m_nReportLinePos, row, int(std::strlen(row)));
    CSize extent = dc->GetTextExtent(row, int(std::strlen(row)));
    // Rows stand one and a half text heights apart, so a height of 20 moves the position by 30.
    m_nReportLinePos = int16_t(m_nReportLinePos + extent.cy * 3 / 2);
  }
}

void ServicesBase::PrintSummaryPage(CDC* dc) {
  PrintReportTitle(dc);
  DrawReportTitle(dc, " ");
  if (m_nServiceId != 4) DrawReportTitle(dc, " ");
  // Billing and results are loaded before the header block, whose rows are formatted from them.
  LoadBillingInfo();
  LoadResults();
  SelectReportFont(dc, kHeaderFont);
  PrintHeaderBlock(dc);
  // For service 15 the summary is left to PrintCassPage, which draws it with its own page object
  // after this returns.
  if (m_nServiceId == 15) return;
  PrintReportSummary(dc);
  PrintReportDetail(dc);
}

void ServicesBase::PrintAddressCorrectionPage(CDC* dc, CPrintInfo* info) {
  std::unique_ptr<ServiceReportPage> page = MakeReportPage(ServiceReportPage::kAddressCorrection, dc, info);
  // Without a page object the blank lines and header block still print; the title, summary and
  // score tables are left out.
  if (page) {
    page->m_nLinePos = m_nReportLinePos;
    page->PrintTitle(dc);
    m_nReportLinePos = page->m_nLinePos;
  }
  DrawReportTitle(dc, " ");
  DrawReportTitle(dc, " ");
  LoadBillingInfo();
  if (page) page->LoadResults();
  SelectReportFont(dc, kHeaderFont);
  PrintHeaderBlock(dc);
  if (page) {
    page->m_nLinePos = m_nReportLinePos;
    page->PrintSummary(dc);
    page->PrintScoreTables(dc);
    m_nReportLinePos = page->m_nLinePos;
  }
}

void ServicesBase::PrintDupCheckPage(CDC* dc, CPrintInfo* info) {
  PrintCheckReportPage(dc, info, ServiceReportPage::kDuplicateCheck);
}

void ServicesBase::PrintPhoneCheckPage(CDC* dc, CPrintInfo* info) {
  PrintCheckReportPage(dc, info, ServiceReportPage::kPhoneCheck);
}

// Shared by the duplicate and phone checks: page 1 opens with the title and three blank lines, and
// each page then prints the detail for its own number.
void ServicesBase::PrintCheckReportPage(CDC* dc, CPrintInfo* info, ServiceReportPage::Kind kind) {
  std::unique_ptr<ServiceReportPage> page = MakeReportPage(kind, dc, info);
  bool first = info->m_nCurPage == 1;
  if (page) {
    page->m_nLinePos = m_nReportLinePos;
    if (first) page->PrintTitle(dc);
    m_nReportLinePos = page->m_nLinePos;
  }
  if (first)
    for (int i = 0; i < 3; ++i) DrawReportTitle(dc, " ");
  if (page) {
    page->m_nLinePos = m_nReportLinePos;
    page->PrintDetailPage(dc, info->m_nCurPage);
  }
}

void ServicesBase::PrintCassPage(CDC* dc, CPrintInfo* info) {
  std::unique_ptr<ServiceReportPage> page = MakeReportPage(ServiceReportPage::kAddressCheck, dc, info);
  bool first = info->m_nCurPage == 1;
  if (page) page->m_nLinePos = m_nReportLinePos;
  if (first) {
    PrintSummaryPage(dc);
    if (page) {
      // PrintSummaryPage has moved the report's position since the first copy, so it is copied
      // again; otherwise the summary would print over the header.
      page->m_nLinePos = m_nReportLinePos;
      page->LoadResults();
      page->PrintSummary(dc);
    }
  }
  // Takes over the end of the summary on page 1; on later pages nothing has been drawn and the
  // value is unchanged.
  if (page) m_nReportLinePos = page->m_nLinePos;
  if (first)
    for (int i = 0; i < 3; ++i) DrawReportTitle(dc, " ");
  if (page) {
    page->m_nLinePos = m_nReportLinePos;
    page->PrintDetailPage(dc, info->m_nCurPage);
  }
}

// Prints a text file line by line from the current position, and nothing when it cannot be opened.
// lineGap is added to each line's height and may be negative.
void ServicesBase::PrintTextFileLines(CDC* dc, const std::string& path, int lineGap) {
  std::ifstream file(win32::hostPath(path.c_str()), std::ios::binary);
  if (!file) return;
  std::string line;
  while (std::getline(file, line)) {
    if (line.size() > kLineLimit) line.resize(kLineLimit);
    // One byte more than the limit and zero-filled, so a line cut to 259 characters still ends in
    // a null.
    char text[kLineLimit + 1] = {};
    std::memcpy(text, line.data(), line.size());
    UtilityObject::TrimRight(text);
    int length = int(std::strlen(text));
    dc->TextOut(m_nLeftMargin, -m_nReportLinePos, text, length);
    // An empty line is measured as one space, so that it still takes up its height on the page.
    CSize extent = dc->GetTextExtent(length ? text : " ", length ? length : 1);
    m_nReportLinePos = int16_t(m_nReportLinePos + extent.cy + lineGap);
  }
}

void ServicesBase::PrintWalkSequencePage(CDC* dc) {
  // The job number used in the file name comes from the stored job record, so this load precedes
  // it.
  LoadJobRecord();
  if (m_pList == nullptr) return;
  char number[32] = {};
  // The same service ids as IsChangeOfAddressJob; the two tests must agree for the digits to match
  // the job's number format.
  bool tenDigits = (m_nServiceId >= 0 && m_nServiceId <= 4) || m_nServiceId == 22 || m_nServiceId == 23;
  // Job 123 gives "WS0000000123" in the ten-digit form and "WS00123" otherwise, with no extension.
  std::snprintf(number, sizeof number, tenDigits ? "WS%010.0f" : "WS%05.0f", m_JobRecord.JOB_SN);
  SelectReportFont(dc, kWalkSequenceFont);
  PrintTextFileLines(dc, folderOf(m_pList->GetFileName()) + number, 0);
}

std::string ServicesBase::BureauTextPath() {
  if (m_pList == nullptr) return std::string();
  // Services without a bureau text leave before the store is read, so the default of the second
  // switch stands for service 11 alone.
  switch (m_nServiceId) {
    case 1:
    case 2:
    case 3:
    case 10:
    case 11: break;
    default: return std::string();
  }
  ServicesStore store(m_pList);
  store.LoadNcoaResult(m_nServiceId);
  NcoaResult result = {};
  switch (m_nServiceId) {
    case 1: result = store.GetNcoaResultAdvanced(); break;
    case 2: result = store.GetNcoaResultCcoa(); break;
    case 3: result = store.GetNcoaResultPremium(); break;
    case 10: result = store.GetNcoaResultDsfNcoa(); break;
    default: result = store.GetNcoaResultDsfLacsNcoa(); break;
  }
  char name[260] = {};
  lstrcpynA(name, namePartOf(result.UD_FNAME).c_str(), sizeof name);
  if (name[0] == '\0') return std::string();
  UtilityObject::ToUpper(name);
  // With capitals set above, "ud0000000123.qev" is looked for as "C0000000123", without an
  // extension.
  UtilityObject::ReplaceFirst("UD", "C", name);
  // The bureau's text comes with the update archive, so it is looked for beside the archive,
  // never in whatever folder happens to be current.
  std::string folder = folderOf(result.UD_FNAME);
  if (folder.empty()) return std::string();
  return folder + name;
}

void ServicesBase::PrintBureauTextPage(CDC* dc) {
  std::string path = BureauTextPath();
  if (path.empty()) return;
  SelectReportFont(dc, kHeaderFont);
  // Replaces the start position set by PrintReport with half the margin, and the gap of -2 sets
  // the lines closer: a height of 20 advances by 18.
  m_nReportLinePos = int16_t(m_nPageMargin / 2);
  PrintTextFileLines(dc, path, -2);
}
