// The wizard's command routing: the controls the pages create on the view send their commands
// to it, and the view hands each to the current page's row. Only commands of the view's own
// controls are routed, never the framework's command-update passes or a menu or accelerator
// command whose id happens to equal a control's.
#include "OrderDonePageBase.h"
#include "Serv_Opt_Base.h"
#include "Service_View.h"
#include "ServicesBase.h"
#include "SubmitPageBase.h"
#include "UpdateFilePage.h"
#include "UpdateOptionsPage.h"
#include "WizardPage.h"
#include "services_wizard.h"

BOOL Service_View::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) {
  if (extra == nullptr && info == nullptr && static_cast<UINT>(code) != CN_UPDATE_COMMAND_UI && IsOwnControl(id)) {
    if (m_nMode == kOrderMode)
      RouteOrderCommand(id, code);
    else
      RouteUpdateCommand(id, code);
  }
  return CFormView::OnCmdMsg(id, code, extra, info);
}

// The command being handled comes from a control on this view: OnCommand notes its window.
bool Service_View::IsOwnControl(UINT id) const {
  HWND control = s_hCommandControl;
  return control != nullptr && ::IsChild(m_hWnd, control) && static_cast<UINT>(::GetDlgCtrlID(control)) == id;
}

void Service_View::RouteOrderCommand(UINT id, int) {
  if (id == IDC_WIZARD_HELP) return;
  switch (m_nCurrentPage) {
    case 0:
      if (!m_pOptionsPage) return;
      if (id == 576) m_pOptionsPage->OnOptionChanged();
      if (id >= 834 && id <= 843) m_pOptionsPage->OnSelectClicked(static_cast<int32_t>(id));
      if (id == 7714) m_pOptionsPage->ReadLocalAreaCode();
      return;
    case 1:
      if (m_pContactPage) m_pContactPage->OnPageCommand(id);
      return;
    case 2:
      if (m_pPaymentPage) m_pPaymentPage->OnPageCommand(id);
      return;
    case 3: RouteFormatCommand(id); return;
    case 5:
      if (!m_pSubmitPage) return;
      if (id == 648) m_pSubmitPage->SetSubmitBy(SubmitPageBase::kByInternet);
      if (id == 650) m_pSubmitPage->SetSubmitBy(SubmitPageBase::kByEmail);
      if (id == 652) m_pSubmitPage->SetSubmitBy(SubmitPageBase::kByPostalMail);
      return;
    case 16:
      if (!m_pOrderDonePage) return;
      if (id == 642) m_pOrderDonePage->Selection().PRN_ORD = 1;
      if (id == 644) m_pOrderDonePage->Selection().PRN_ORD = 0;
      m_pOrderDonePage->SaveState();
      return;
    case 17:
      if (!m_pOrderDonePage) return;
      m_pOrderDonePage->LoadOrderState();
      if (id == 642) m_pOrderDonePage->Selection().PRN_ACK = 1;
      if (id == 644) m_pOrderDonePage->Selection().PRN_ACK = 0;
      if (id == 844) m_pOrderDonePage->OnAcceptChanged();
      m_pOrderDonePage->SaveState();
      return;
    default: return;
  }
}

void Service_View::RouteUpdateCommand(UINT id, int) {
  switch (m_nCurrentPage) {
    case 3: RouteFormatCommand(id); return;
    case 7:
      if (!m_pUpdateFilePage) return;
      if (id == UpdateFilePage::kBrowseButton) m_pUpdateFilePage->Browse();
      if (id == UpdateFilePage::kDownloadButton) DownloadUpdateFile();
      return;
    case 8:
      if (m_pUpdateOptionsPage) m_pUpdateOptionsPage->OnCommand(id);
      return;
    case 13:
      if (id == 7715 || id == 7716) PostMessage(WM_COMMAND, ID_FILE_PRINT);
      if (m_pJob && id == 654) m_pJob->m_bPrintDetailedReport = 1;
      if (m_pJob && id == 656) m_pJob->m_bPrintDetailedReport = 0;
      return;
    case 14:
      if (m_pJob) m_pJob->SyncAddFieldCheck();
      return;
    default: return;
  }
}

// The whole wizard waits while the archive downloads; a whole archive goes on to the next page
// at once, a failed one leaves Next off.
void Service_View::DownloadUpdateFile() {
  EnableWindow(FALSE);
  bool downloaded = m_pUpdateFilePage->Download();
  EnableWindow(TRUE);
  if (!downloaded) {
    m_pUpdateFilePage->EnableNext(false);
    return;
  }
  if (CWnd* next = GetDlgItem(IDC_WIZARD_NEXT)) next->SetWindowText("&Next >>");
  m_pUpdateFilePage->DisableDownload();
  // Posted: the button whose click this is goes with the page Next leaves.
  PostMessage(WM_COMMAND, IDC_WIZARD_NEXT, 0);
}

void Service_View::RouteFormatCommand(UINT id) {
  if (!m_pJob || id == IDC_WIZARD_NEXT || id == IDC_WIZARD_PREVIOUS || id == IDC_WIZARD_HELP) return;
  switch (id) {
    case 7612: m_pJob->CopyFormat(); break;
    case 7613: m_pJob->AutoFormat(); break;
    case 7614:
      m_pJob->m_nAdvancedFormat = m_pJob->m_nAdvancedFormat ? 0 : 1;
      m_pJob->RefreshFormatPage();
      break;
    case 671: m_pJob->ShowNextRecord(); break;
    case 672: m_pJob->ShowPreviousRecord(); break;
    default: m_pJob->OnFormatCommand(static_cast<int32_t>(id)); break;
  }
  if (id >= 196 && id <= 198) m_pJob->OnFixedPositionCommand(static_cast<int32_t>(id));
}
