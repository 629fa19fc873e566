/*
 * Shows a plain one-line result with a two-way print choice, and moves the order's selection
 * between memory and the list's store. ShowResult loads the selection first, because the buttons
 * are checked from it. LoadOrderState and SaveState do nothing without a list, so the page can
 * also run on the selection it holds.
 */
#include "OrderDonePageBase.h"

#include "FileObject.h"
#include "ServicesStore.h"

namespace {

constexpr UINT kResultControlId = 7640;
constexpr int kNextButton = 7616, kPreviousButton = 7615;
constexpr UINT kPrintYes = 642, kPrintNo = 644;

}  // namespace

std::string OrderDonePageBase::ResultText(int16_t page, int16_t submitBy, const std::string& package) {
  if (page == 17) return "Your processing acknowledgement form is ready to print.";
  switch (submitBy) {
    case 0: return "Your order " + package + " was sent to the service bureau.";
    case 1: return "Your order " + package + " was saved for e-mail submission.";
    // Every method other than 0 and 1 is worded as postal mail.
    default: return "Your order " + package + " was saved for postal mail.";
  }
}

void OrderDonePageBase::ShowResult(int16_t page, int16_t submitBy) {
  LoadOrderState();
  DestroyControls();
  if (m_pView == nullptr || m_pView->GetSafeHwnd() == nullptr) return;
  // A layout of 640 gives a right edge of 632; one of 16 or less falls back to 500, so the area
  // keeps a usable width.
  CRect area(8, m_Layout.BMP_HI + 8, m_Layout.DLG_WIDE > 16 ? m_Layout.DLG_WIDE - 8 : 500, m_Layout.BMP_HI + 80);
  m_wndResult.Create(ResultText(page, submitBy, m_sPackage).c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT, area, m_pView,
                     kResultControlId);
  uint8_t print = page == 17 ? m_Selection.PRN_ACK : m_Selection.PRN_ORD;
  int top = m_Layout.BMP_HI + 88;
  m_wndPrintYes.Create(page == 17 ? "&Print the acknowledgement form" : "&Print the order form",
                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON,
                       CRect(16, top, 360, top + 20), m_pView, kPrintYes);
  m_wndPrintNo.Create("&Do not print", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON,
                      CRect(16, top + 24, 360, top + 44), m_pView, kPrintNo);
  m_wndPrintYes.SetCheck(print == 1 ? BST_CHECKED : BST_UNCHECKED);
  m_wndPrintNo.SetCheck(print == 1 ? BST_UNCHECKED : BST_CHECKED);
  for (int id : {kNextButton, kPreviousButton})
    if (CWnd* button = m_pView->GetDlgItem(id)) button->ShowWindow(SW_SHOW);
}

void OrderDonePageBase::DestroyControls() {
  for (CWnd* control :
       {static_cast<CWnd*>(&m_wndResult), static_cast<CWnd*>(&m_wndPrintYes), static_cast<CWnd*>(&m_wndPrintNo)})
    if (control->GetSafeHwnd()) control->DestroyWindow();
}

void OrderDonePageBase::LoadOrderState() {
  if (m_pList == nullptr) return;
  ServicesStore store(m_pList);
  // m_Selection is filled only after a successful load, so a failed one leaves the current choices
  // alone.
  if (store.LoadServiceSelection()) store.NormalizeServiceSelection(m_Selection);
}

void OrderDonePageBase::SaveState() {
  if (m_pList == nullptr) return;
  ServicesStore store(m_pList);
  // Hands over the whole selection, not just the print choices; load it first, or the initial
  // zeros go to the store.
  store.SaveServiceSelection(m_Selection);
}
