/*
 * Puts the closing pages of an order on the wizard's window, with their wording built from the
 * submission method, the deployment texts and the notice file. ShowResult removes the controls of
 * the previous visit, reloads the stored print choices and then creates the new controls from top
 * to bottom, each row placed from the one above. On page 17 the print choice hangs on the
 * acceptance box: OnAcceptChanged leads to EnableAckPrint or DisableAckPrint, which set the radio
 * buttons and PRN_ACK together. On page 16 the buttons simply show the stored PRN_ORD.
 */
#include "OrderDonePage.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "DeploymentText.h"
#include "ProgramFolder.h"
#include "WizardPageControls.h"
#include "vt32_shell.h"

using namespace wizardpage;

namespace {

constexpr UINT kPrintYes = 642, kPrintNo = 644;
// The base page's text control uses the same id; the two do not meet, because ShowResult here
// replaces the base version and does not call it.
constexpr UINT kTextId = 7640;
const char kNoNotice[] =
    "The NCOALink notice of the service bureau is not installed with this program, so the acknowledgement "
    "form cannot be accepted or printed here.";

// Returns an empty string without a number, so callers can append the result without a test.
std::string callUs(const std::string& phone) {
  return phone.empty() ? std::string() : "If you do not, please call us at " + phone + " (option 5).";
}

std::string emailTo(const std::string& mailbox) {
  // Brings its own blank lines before and after; a caller that gets the empty string must supply
  // any break it still needs.
  return mailbox.empty() ? std::string() : "\r\n\r\nYou can e-mail the file to " + mailbox + ".\r\n\r\n";
}

std::string postalAddress(const OrderDonePage::BureauTexts& bureau) {
  std::string lines;
  for (const std::string* line : {&bureau.department, &bureau.street, &bureau.cityLine})
    if (!line->empty()) lines += *line + "\r\n";
  // The introducing sentence depends on at least one line: with only street and city set it is
  // followed by two lines, with none set the whole paragraph goes.
  if (lines.empty()) return std::string();
  return "\r\n\r\nYou may send the file to\r\n" + lines + "(This address will appear on your printed order form.)";
}

}  // namespace

OrderDonePage::BureauTexts OrderDonePage::BureauTexts::FromResources() {
  // The values are matched to the members by position, and all are strings, so a changed order
  // would compile and print the wrong text.
  return {DeploymentText(IDS_ORDER_PHONE), DeploymentText(IDS_ORDER_MAILBOX), DeploymentText(IDS_ORDER_DEPARTMENT),
          DeploymentText(IDS_ORDER_STREET), DeploymentText(IDS_ORDER_CITY_LINE)};
}

OrderDonePage::OrderDonePage(CWnd* view, FileObject* list) : OrderDonePageBase(view, list) {
  m_bmpOrderBanner.LoadBitmap(kOrderBanner);
  m_bmpAckBanner.LoadBitmap(kAckBanner);
}

// The control windows are closed here while the member objects that wrap them still exist.
OrderDonePage::~OrderDonePage() { DestroyControls(); }

// Works from its arguments alone, so it needs no window or store. An unknown method gives an empty
// text.
std::string OrderDonePage::ResultText(int16_t submitBy, const std::string& package, const BureauTexts& bureau) {
  switch (submitBy) {
    case 0:
      return "\r\n\r\n\r\nYour file has been transferred successfully!"
             "\r\n\r\nYou will receive an e-mail confirmation that we have received your file.  " +
             callUs(bureau.phone);
    case 1: {
      std::string text = "Your file has been saved successfully!\r\n\r\n"
                         "If you have not done so, the file you will need to  e-mail to Quillon Data is located at:  "
                         "\r\n" +
                         package;
      // Without a mailbox the line breaks are added by hand, otherwise the next sentence would run
      // on directly behind the package path.
      text += bureau.mailbox.empty() ? std::string("\r\n\r\n") : emailTo(bureau.mailbox);
      text += "After you e-mail the file to us, you will receive an e-mail confirmation that we have received your "
              "file within 24 hrs.  " +
              callUs(bureau.phone);
      return text;
    }
    case 2:
      return "Your file has been successfully saved!\r\n\r\nThe file awaiting submission is located at: \r\n" + package +
             postalAddress(bureau);
    case kNotTransferred: {
      std::string text = "Your file could NOT be transferred to Quillon Data.\r\n\r\n"
                         "The file awaiting submission is located at: \r\n" +
                         package;
      std::string ways = emailTo(bureau.mailbox) + postalAddress(bureau);
      // Reached only when mailbox and all address lines are empty, so the user is still told one
      // way to go on.
      if (ways.empty()) ways = "\r\n\r\nYou can send it again with a new order once you are connected to the Internet.";
      return text + ways;
    }
    default: return std::string();
  }
}

bool OrderDonePage::GetNcoaLinkNotice(std::string& notice) {
  notice.clear();
  // Binary mode keeps the CR LF pairs, which a multiline edit control needs to break its lines.
  std::ifstream file(ProgramFolder::FileIn(kNoticeFile), std::ios::binary);
  if (!file) return false;
  std::ostringstream text;
  text << file.rdbuf();
  notice = text.str();
  // An empty file counts as not installed, just like an absent one.
  return !notice.empty();
}

void OrderDonePage::ShowResult(int16_t page, int16_t submitBy) {
  // The controls are members used again on each visit, so their old windows must go before Create
  // is called on them again.
  DestroyControls();
  m_nPage = page;
  m_nSubmitBy = submitBy;
  LoadOrderState();
  if (m_pView == nullptr || m_pView->GetSafeHwnd() == nullptr) return;
  const int u = m_Layout.CH_WIDE, H = m_Layout.CH_HI, W = m_Layout.DLG_WIDE, B = m_Layout.BMP_HI;
  const int M = 9 * u;
  // With u = 8 the frame keeps 72 from the left and right edges and 36 from the bottom.
  const CRect frame(M, B + H, W - M, m_Layout.DLG_LENGTH - M / 2);
  if (CWnd* next = m_pView->GetDlgItem(kNextButton)) {
    next->SetWindowText("Next >>");
    next->ShowWindow(SW_SHOW);
  }
  if (CWnd* previous = m_pView->GetDlgItem(kPreviousButton)) previous->ShowWindow(page == 17 ? SW_SHOW : SW_HIDE);
  MakePicture(m_wndBanner, m_pView, CRect(0, 0, W, B), page == 17 ? m_bmpAckBanner : m_bmpOrderBanner);
  MakeButton(m_wndFrame, m_pView, page == 17 ? "Acknowledgement Form" : "", BS_GROUPBOX, frame, kNoId);

  std::string text;
  bool noticeInstalled = true;
  CRect textArea;
  DWORD textStyle = ES_READONLY | ES_MULTILINE;
  if (page == 17) {
    noticeInstalled = GetNcoaLinkNotice(text);
    if (!noticeInstalled) text = kNoNotice;
    // The notice sits inside the frame, and leaves room under it for the acceptance, the
    // question and its two choices before the frame's bottom.
    const int below = u / 2 + 2 * H + 3 * H + H / 2;
    // For u = 8, H = 16 and a frame 200 high, the text starts at 24 and ends at the smaller of 144
    // and 200 - 92 = 108. The rows below then end at 192, inside the frame.
    textArea = CRect(frame.left + u, frame.top + 3 * u, frame.right - u,
                     std::min(frame.top + 3 * u + 15 * u, frame.bottom - below));
    textStyle |= WS_BORDER | WS_VSCROLL | WS_HSCROLL;
  } else {
    text = ResultText(submitBy, m_sPackage, BureauTexts::FromResources());
    // Leaves four rows under the text: the question, Yes, No and one empty.
    textArea = CRect(M + M / 2, frame.top + 4 * u, W - M - M / 2, frame.bottom - 4 * H);
  }
  m_wndText.Create(WS_CHILD | WS_VISIBLE | textStyle, textArea, m_pView, kTextId);
  if (CFont* font = PageFont(m_pView)) m_wndText.SetFont(font);
  m_wndText.SetWindowText(text.c_str());

  int row = textArea.bottom;
  if (page == 17) {
    row += u / 2;
    MakeButton(m_wndAccept, m_pView, "I accept", WS_TABSTOP | BS_AUTOCHECKBOX, CRect(textArea.left, row, textArea.right, row + H),
               kAccept);
    // Without the notice the box cannot be ticked, so the explanation in its place can never be
    // accepted.
    m_wndAccept.EnableWindow(noticeInstalled);
    row += 2 * H;
  }
  const char* question = page == 17 ? "Do you want to print this form now?"
                                    : "Would you like to print a copy of the order form for your records?";
  MakeLabel(m_wndQuestion, m_pView, question, CRect(textArea.left, row, textArea.right, row + H), kNoId, SS_LEFT);
  row += H;
  // WS_GROUP starts the radio group here; No goes without it, so that choosing one button clears
  // the other.
  MakeButton(m_wndPrintYes, m_pView, "Yes", WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON,
             CRect(textArea.left, row, textArea.right, row + H), kPrintYes);
  row += H;
  MakeButton(m_wndPrintNo, m_pView, "No", WS_TABSTOP | BS_AUTORADIOBUTTON, CRect(textArea.left, row, textArea.right, row + H),
             kPrintNo);
  if (page == 17) {
    // Needs the radio buttons to exist already. Saving at once replaces a 1 left in the store by
    // an earlier visit, which a later reload would otherwise bring back.
    DisableAckPrint();
    SaveState();
  } else {
    // Only the value 1 means yes; any other stored value selects No.
    m_wndPrintYes.SetCheck(m_Selection.PRN_ORD == 1 ? BST_CHECKED : BST_UNCHECKED);
    m_wndPrintNo.SetCheck(m_Selection.PRN_ORD == 1 ? BST_UNCHECKED : BST_CHECKED);
  }
}

void OrderDonePage::DestroyControls() {
  // The base closes the Yes and No buttons, which this page shares with it.
  OrderDonePageBase::DestroyControls();
  for (CWnd* control : {static_cast<CWnd*>(&m_wndBanner), static_cast<CWnd*>(&m_wndQuestion),
                        static_cast<CWnd*>(&m_wndText), static_cast<CWnd*>(&m_wndFrame),
                        static_cast<CWnd*>(&m_wndAccept)})
    Destroy(*control);
}

void OrderDonePage::EnableAckPrint() {
  m_wndPrintYes.EnableWindow(TRUE);
  m_wndPrintYes.SetCheck(BST_CHECKED);
  m_wndPrintNo.SetCheck(BST_UNCHECKED);
  // Changes the selection in memory only; storing it is left to a later SaveState.
  m_Selection.PRN_ACK = 1;
}

void OrderDonePage::DisableAckPrint() {
  m_wndPrintYes.EnableWindow(FALSE);
  m_wndPrintYes.SetCheck(BST_UNCHECKED);
  m_wndPrintNo.SetCheck(BST_CHECKED);
  m_Selection.PRN_ACK = 0;
}

void OrderDonePage::OnAcceptChanged() {
  // A box that has no window counts as not accepted.
  if (m_wndAccept.GetSafeHwnd() && m_wndAccept.GetCheck() == BST_CHECKED)
    EnableAckPrint();
  else
    DisableAckPrint();
}
