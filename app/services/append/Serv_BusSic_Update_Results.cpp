/*
 * Builds the page that reports a finished business append from what the update run left in the job
 * store. LoadResults has to come before BuildPage, because the captions are made from m_Result as
 * the controls are created. Counts are reached through kSelects and laid out by kCountOrder, the
 * same tables the progress window uses, so both windows show the selects in one arrangement.
 * DestroyPage removes this class's own controls and leaves the common ones to the base class.
 */
#include "Serv_BusSic_Update_Results.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "BusinessAppendSelects.h"
#include "FileObject.h"
#include "ServicesStore.h"
#include "business_append.h"
#include "services_wizard.h"

using namespace busapp;

namespace {
constexpr UINT kBannerId = 65535;
}

Serv_BusSic_Update_Results::Serv_BusSic_Update_Results(CWnd* parent, FileObject* list)
    : Serv_Update_Results_Base(parent, list) {}

// By the time the base destructor runs, this class's override can no longer be reached, so the
// page is taken down here.
Serv_BusSic_Update_Results::~Serv_BusSic_Update_Results() { DestroyPage(); }

void Serv_BusSic_Update_Results::LoadResults() {
  // Cleared first, so that a failed load shows zeros and not the figures of an earlier job.
  m_Result = BusSicResult{};
  ServicesStore store(m_pList);
  if (store.LoadBusSicResult()) m_Result = store.GetBusSicResult();
  LoadCodeList(true);
  LoadCodeList(false);
}

void Serv_BusSic_Update_Results::LoadCodeList(bool sic) {
  std::vector<CodeCountItem>& codes = sic ? m_SicCodes : m_NaicsCodes;
  // Emptied before the open, so an array that cannot be opened yields an empty list.
  codes.clear();
  ServicesStore store(m_pList);
  auto read = [&](int32_t index) { return sic ? store.ReadBusSicArrayItem(index) : store.ReadNaicsArrayItem(index); };
  auto item = [&] { return sic ? store.GetBusSicArrayItem() : store.GetNaicsArrayItem(); };
  if (!(sic ? store.OpenBusSicArrayForRead() : store.OpenNaicsArrayForRead())) return;
  if (read(0)) {
    // Item 0 is the header written by SaveCodeList, and codes start at 1. A COUNT of 35 is cut to
    // 20 and -3 becomes 0; a COUNT of 5 with only three codes stored gives three, because the
    // failed read of item 4 ends the loop.
    const int32_t claimed = std::clamp<int32_t>(item().COUNT, 0, kMaxCodes);
    for (int32_t i = 1; i <= claimed && read(i); ++i) codes.push_back(item());
  }
  if (sic)
    store.CloseBusSicArray();
  else
    store.CloseNaicsArray();
}

void Serv_BusSic_Update_Results::BuildPage() {
  if (!m_pParent || !m_pParent->GetSafeHwnd()) return;
  // Removes a page built earlier, since the control members can each hold only one window at a
  // time.
  DestroyPage();
  ServicesStore store(m_pList);
  store.LoadDialogInfo();
  m_Layout = store.GetDialogInfo();
  CRect area;
  m_pParent->GetClientRect(&area);
  CWnd* next = m_pParent->GetDlgItem(IDC_WIZARD_NEXT);
  if (CWnd* previous = m_pParent->GetDlgItem(IDC_WIZARD_PREVIOUS)) previous->ShowWindow(SW_HIDE);
  if (next) next->ShowWindow(SW_SHOW);
  // The page borrows the Next button's font; without that button the controls keep their default
  // font and h is measured with the font of the device context.
  CFont* font = next ? next->GetFont() : nullptr;
  int h = 16;
  {
    CClientDC dc(m_pParent);
    CFont* old = font ? dc.SelectObject(font) : nullptr;
    // The text height h is the grid unit for all rows below. It is kept at 1 or more, and the old
    // font goes back before the context is released.
    h = std::max<int>(dc.GetTextExtent("BBBBBBBB", 8).cy, 1);
    if (old) dc.SelectObject(old);
  }
  // W is the page width, B the banner height from the stored layout, and m the side margin, at
  // least 16 pixels.
  const int W = area.Width(), B = m_Layout.BMP_HI, m = std::max<int>(m_Layout.CH_WIDE, 8) * 2;
  auto text = [&](CStatic& control, const char* caption, const CRect& rect, UINT id, DWORD style) {
    control.Create(caption, WS_CHILD | WS_VISIBLE | style, rect, m_pParent, id);
    if (font) control.SetFont(font);
  };
  auto number = [](long value) { return std::to_string(value); };

  m_wndBanner.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE, CRect(0, 0, W, B), m_pParent, kBannerId);
  m_wndBanner.SetBitmap(static_cast<HBITMAP>(m_bmBanner.GetSafeHandle()));

  int top = B + h / 2;
  const int half = (W - 2 * m) / 2;
  m_wndCountsGroup.Create("Number of Records", WS_CHILD | WS_VISIBLE | WS_GROUP | BS_GROUPBOX,
                          CRect(m, top, m + half - h / 2, top + 2 * h + h / 2), m_pParent, IDC_BUSSIC_RESULT_RECORDS);
  if (font) m_wndCountsGroup.SetFont(font);
  text(m_wndProcessedLabel, "Processed", CRect(m + h / 2, top + h, m + half / 2, top + 2 * h), IDC_BUSSIC_RESULT_PROCESSED_LABEL,
       SS_LEFT);
  text(m_wndProcessedValue, number(m_Result.TOTAL_IN_LIST).c_str(),
       CRect(m + half / 2, top + h, m + half - h, top + 2 * h), IDC_BUSSIC_RESULT_PROCESSED, SS_RIGHT);
  char charge[32];
  // Pads to eight characters with two decimals, so 350 is shown as 350.00 after two spaces.
  std::snprintf(charge, sizeof charge, "%8.2f", m_Result.TOTAL_C);
  text(m_wndChargeLabel, "Actual Charge", CRect(m + half, top + h, m + half + half / 2, top + 2 * h),
       IDC_BUSSIC_RESULT_CHARGE_LABEL, SS_LEFT);
  text(m_wndCharge, charge, CRect(m + half + half / 2, top + h, W - m, top + 2 * h), IDC_BUSSIC_RESULT_CHARGE, SS_RIGHT);
  top += 3 * h;

  const int rows = (kSelectCount + 1) / 2;
  m_wndUpdateGroup.Create("Update Information", WS_CHILD | WS_VISIBLE | BS_GROUPBOX,
                          CRect(m, top, W - m, top + (rows + 1) * h + h / 2), m_pParent, IDC_BUSSIC_RESULT_UPDATE);
  if (font) m_wndUpdateGroup.SetFont(font);
  const int column = (W - 2 * m - 2 * h) / 2, valueWidth = 4 * h;
  for (int i = 0; i < kSelectCount; ++i) {
    // Slot i sets the place and control id, while the arrays are indexed by position so that the
    // enabling loop below can match controls to selects. Slot 4 is the left cell of the third row.
    const int position = kCountOrder[i];
    const int left = m + h + (i % 2) * column, rowTop = top + h + (i / 2) * h;
    text(m_wndCountLabels[position], kSelects[position].countLabel, CRect(left, rowTop, left + column - valueWidth, rowTop + h),
         UINT(IDC_BUSSIC_RESULT_LABEL + i), SS_LEFT);
    // Reads the counter through the member pointer CountSelect raised during the update.
    text(m_wndCounts[position], number(m_Result.*(kSelects[position].count)).c_str(),
         CRect(left + column - valueWidth, rowTop, left + column - h / 2, rowTop + h), UINT(IDC_BUSSIC_RESULT_COUNT + i),
         SS_RIGHT);
  }
  top += (rows + 1) * h + h;

  // Only what the job ordered stays enabled; Company Name & Address excludes the others.
  ServicesStore jobStore(m_pList);
  jobStore.LoadJobRecord();
  const BusinessSelections ordered = jobStore.GetJobRecord().BUSSIC_OPT;
  for (int position = 0; position < kSelectCount; ++position) {
    // When company name and address was ordered, only its own pair is enabled even if other
    // selects are also marked, as the update applied nothing else.
    const bool enabled = HasCompanyNameAddress(ordered) ? position == kCompanyNameAddress : IsChosen(ordered, position);
    m_wndCountLabels[position].EnableWindow(enabled);
    m_wndCounts[position].EnableWindow(enabled);
  }

  const char* question = "Do you want to print detailed report?";
  text(m_wndQuestion, question, CRect(m, top, m + half + half / 2, top + h), IDC_BUSSIC_RESULT_QUESTION, SS_LEFT);
  const int choice = m + half + half / 2;
  // WS_GROUP on Yes and not on No puts both in one radio group, so a click on either clears the
  // other.
  m_wndYes.Create("Yes", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON,
                  CRect(choice, top, choice + 3 * h, top + h), m_pParent, kYesChoice);
  m_wndNo.Create("No", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON, CRect(choice + 3 * h, top, W - m, top + h),
                 m_pParent, kNoChoice);
  for (CButton* choiceButton : {&m_wndYes, &m_wndNo})
    if (font) choiceButton->SetFont(font);
  // Both buttons are set explicitly because SetCheck, unlike a click, does not clear the other
  // button of the group.
  m_wndYes.SetCheck(m_bPrintDetailedReport ? BST_CHECKED : BST_UNCHECKED);
  m_wndNo.SetCheck(m_bPrintDetailedReport ? BST_UNCHECKED : BST_CHECKED);
}

void Serv_BusSic_Update_Results::DestroyPage() {
  // The casts give the list one element type, CWnd*, for controls of different classes. Handles
  // are tested because BuildPage calls this before anything has been created.
  for (CWnd* control : {static_cast<CWnd*>(&m_wndUpdateGroup), static_cast<CWnd*>(&m_wndChargeLabel),
                        static_cast<CWnd*>(&m_wndCharge)})
    if (control->GetSafeHwnd()) control->DestroyWindow();
  for (int i = 0; i < kSelectCount; ++i)
    for (CStatic* control : {&m_wndCountLabels[i], &m_wndCounts[i]})
      if (control->GetSafeHwnd()) control->DestroyWindow();
  // Base controls go last; the banner, records group, question and radio buttons are not in the
  // lists above.
  DestroyControls();
}
