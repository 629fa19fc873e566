#include "Service_View.h"

#include "AddFieldsProcess.h"
#include "CHyperLink.h"
#include "ChildFrm.h"
#include "ExportProcess.h"
#include "FileObject.h"
#include "JobPackager.h"
#include "KR8W32Doc.h"
#include "KR8W32View.h"
#include "MainFrm.h"
#include "MatchCodeBuilder.h"
#include "OrderDonePageBase.h"
#include "Serv_Opt_Base.h"
#include "ServiceFactory.h"
#include "ServiceNames.h"
#include "ServicesBase.h"
#include "Serv_Finish_Screen.h"
#include "ServicesStore.h"
#include "SubmitPageBase.h"
#include "UpdateFilePage.h"
#include "UpdateOptionsPage.h"
#include "WizardPage.h"
#include "services_wizard.h"
#include "vt32_shell.h"

IMPLEMENT_DYNCREATE(Service_View, CFormView)

thread_local HWND Service_View::s_hCommandControl = nullptr;

BEGIN_MESSAGE_MAP(Service_View, CFormView)
ON_COMMAND(IDC_WIZARD_NEXT, OnNext)
ON_COMMAND(IDC_WIZARD_PREVIOUS, OnPrevious)
ON_COMMAND(IDC_WIZARD_HELP, OnHelp)
ON_COMMAND(7652, OnDoNotCallLink)
ON_MESSAGE(WM_HELP, OnHelpKey)
ON_MESSAGE(Service_View::kExportStep, OnExportStep)
ON_MESSAGE(Service_View::kKeyStep, OnKeyStep)
ON_MESSAGE(Service_View::kSortStep, OnSortStep)
ON_MESSAGE(Service_View::kWriteKeysStep, OnWriteKeysStep)
ON_MESSAGE(Service_View::kApplyStep, OnApplyStep)
ON_MESSAGE(Service_View::kAddFieldsStep, OnAddFieldsStep)
// The field-mapping editor's notifications (Service_ViewFormatNotices.cpp).
ON_EN_CHANGE(195, OnRecordLengthEdited)
ON_EN_CHANGE(196, OnStartEdited)
ON_EN_CHANGE(197, OnStopEdited)
ON_EN_CHANGE(198, OnLengthEdited)
ON_EN_KILLFOCUS(196, OnStartLeft)
ON_EN_KILLFOCUS(197, OnStopLeft)
ON_EN_KILLFOCUS(198, OnLengthLeft)
ON_WM_VKEYTOITEM()
ON_NOTIFY(LVN_KEYDOWN, 199, OnFormatListKeyDown)
END_MESSAGE_MAP()

Service_View::Service_View() : CFormView(IDD_SERVICE_VIEW) {}

// Owned objects go in the order the run made them depend on one another: the pages and
// processes that refer to the job before the job.
Service_View::~Service_View() {
  m_pOptionsPage.reset();
  m_pContactPage.reset();
  m_pPaymentPage.reset();
  m_pExport.reset();
  m_pSubmitPage.reset();
  m_RetiredSubmitPages.clear();
  m_pOrderDonePage.reset();
  m_pUpdateFilePage.reset();
  m_pKeyBuilder.reset();
  m_pPackager.reset();
  m_pAddFields.reset();
  m_pUpdateOptionsPage.reset();
  m_pJob.reset();
  m_RetiredJobs.clear();
}

CKR8W32Doc* Service_View::ListDocument() const { return dynamic_cast<CKR8W32Doc*>(GetDocument()); }

void Service_View::OnInitialUpdate() {
  CFormView::OnInitialUpdate();
  if (CFrameWnd* frame = GetParentFrame()) {
    frame->RecalcLayout();
    ResizeParentToFit(FALSE);
    ResizeParentToFit(TRUE);
  }
  if (CKR8W32Doc* doc = ListDocument()) m_pList = doc->GetFileObject();
  LoadDialogLayout();
  switch (m_nMode) {
    case kOrderMode: CreateOrderPages(); break;
    case kUpdateMode: StartUpdateRoad(); break;
    case kResultsMode: ShowResultsMode(); break;
    default: break;
  }
}

// The stored record gives the font's measures and the banner's height; the area is the wizard's
// own form, which its frame fits, not the list view's it was measured on (a page laid out on
// the list view's wider area runs past the form's right edge).
void Service_View::LoadDialogLayout() {
  std::memset(&m_Layout, 0, sizeof m_Layout);
  if (m_pList != nullptr) {
    ServicesStore store(m_pList);
    store.LoadDialogInfo();
    m_Layout = store.GetDialogInfo();
  }
  CRect form;
  GetClientRect(&form);
  m_Layout.DLG_WIDE = static_cast<int16_t>(form.right);
  m_Layout.DLG_LENGTH = static_cast<int16_t>(form.bottom);
}

void Service_View::LoadStoredJobRecord() {
  std::memset(&m_StoredJobRecord, 0, sizeof m_StoredJobRecord);
  if (m_pList == nullptr) return;
  ServicesStore store(m_pList);
  if (store.LoadJobRecord()) m_StoredJobRecord = store.GetJobRecord();
}

void Service_View::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
  m_bPumped = 0;
  CFormView::OnActivateView(activate, activated, deactivated);
}

BOOL Service_View::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Escape reaches a form as the cancel command without a control: the wizard never leaves by it.
  if (LOWORD(wParam) == IDCANCEL && lParam == 0) return TRUE;
  if (m_nMode == kOrderMode && m_nCurrentPage == 0 && m_pOptionsPage) {
    m_pOptionsPage->OnLevelSelected();
    m_bLevelChosen = 1;
  }
  // The view may be gone when the command returns (a page that leaves the wizard): the
  // control is noted outside it.
  HWND previous = s_hCommandControl;
  s_hCommandControl = reinterpret_cast<HWND>(lParam);
  BOOL handled = CFormView::OnCommand(wParam, lParam);
  s_hCommandControl = previous;
  return handled;
}

void Service_View::PumpMessages() {
  for (int round = 0; round < 100; ++round) {
    if (m_bPumped) return;
    MSG message;
    if (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&message);
      ::DispatchMessageA(&message);
    }
  }
  m_bPumped = 1;
}

void Service_View::LeaveToListView(uint8_t returnFlag) {
  CloseSummaryView();
  if (CKR8W32Doc* doc = ListDocument()) doc->SetReturnedFromUpdate(returnFlag);
  CKR8W32View::SwapScreen(this, RUNTIME_CLASS(CKR8W32View));
}

// The finish screen offers the update's next steps only after an update of a dBase-family list,
// and its backup advice after an order.
void Service_View::LeaveToFinishScreen(uint8_t updateFlag) {
  CloseSummaryView();
  bool dBaseList = m_pList != nullptr && m_pList->GetFileClass() == 2;
  Serv_Finish_Screen::ShowAfterRun(this, updateFlag != 0, dBaseList);
}

void Service_View::ShowButton(int id, bool show) {
  if (CWnd* button = GetDlgItem(id)) button->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void Service_View::HideWizardButtons() {
  ShowButton(IDC_WIZARD_PREVIOUS, false);
  ShowButton(IDC_WIZARD_NEXT, false);
  ShowButton(IDC_WIZARD_HELP, false);
}

void Service_View::OnHelp() {
  const char* topic =
      ServiceFactory::HelpTopic(m_nCurrentPage, m_nCurrentService, m_bLevelChosen != 0, m_nRequestedService);
  CMainFrame::OpenPage(CMainFrame::HelpAddress(topic));
}

LRESULT Service_View::OnHelpKey(WPARAM, LPARAM) {
  OnHelp();
  return TRUE;
}

// The exemption page is the installation's (a deployment text); without one the user is told.
void Service_View::OnDoNotCallLink() {
  std::string page = DeploymentText(IDS_DNC_EXEMPT_PAGE);
  if (page.empty()) {
    AfxMessageBox("The do-not-call exemption page is not configured in this installation.", MB_OK | MB_ICONINFORMATION);
    return;
  }
  CMainFrame::OpenPage(page);
}

void Service_View::RecordHistory() {
  if (m_nHistoryCount >= 0 && m_nHistoryCount < 20) m_History[m_nHistoryCount] = m_nCurrentPage;
}

// The job object of a service; a service whose class has no maker says so, and the wizard goes
// back to the list.
bool Service_View::MakeJob(int16_t serviceId) {
  ServiceSelection* options = m_pOptionsPage ? &m_pOptionsPage->Selection() : nullptr;
  std::unique_ptr<ServicesBase> job = ServiceFactory::CreateServiceObject(serviceId, this, options, m_StoredJobRecord);
  if (!job) return false;
  // A submit page keeps working with the job it was made for.
  if (m_pJob) m_RetiredJobs.push_back(std::move(m_pJob));
  m_pJob = std::move(job);
  return true;
}
