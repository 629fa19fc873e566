/*
 * Shows the closing page that fits the finished run and offers the exit or the list's own end
 * screen. ShowAfterRun swaps the screen in and sets its flags through a callback, OnInitialUpdate
 * turns them into page and button state, and the two click handlers lead away from the screen.
 */
#include "Serv_Finish_Screen.h"

#include "ScreenSwap.h"
#include "Serv_Welcome_Screen.h"
#include "services_screens.h"

IMPLEMENT_DYNCREATE(Serv_Finish_Screen, CFormView)

BEGIN_MESSAGE_MAP(Serv_Finish_Screen, CFormView)
ON_BN_CLICKED(IDC_FINISH_EXIT_PROGRAM, OnExitProgram)
ON_BN_CLICKED(IDC_FINISH_ADVANCED, OnAdvanced)
END_MESSAGE_MAP()

Serv_Finish_Screen::Serv_Finish_Screen() : CFormView(IDD_SERV_FINISH) {}

void Serv_Finish_Screen::DoDataExchange(CDataExchange* dx) {
  CFormView::DoDataExchange(dx);
  DDX_Control(dx, IDC_FINISH_SCREEN_BROWSER, m_browser);
}

// The page and button flags are read only here, so setting them later changes nothing. The base
// call comes first because its data exchange attaches m_browser, which Navigate needs.
void Serv_Finish_Screen::OnInitialUpdate() {
  CFormView::OnInitialUpdate();
  FitFrameToForm(this);
  m_strAddress = ServicesScreenPage(m_bUpdateFinished ? kUpdatePage : kOrderPage, 1);
  m_browser.Navigate(m_strAddress, nullptr, nullptr, nullptr, nullptr);
  // The end screen works on a list: where none is shown there is nothing to go on to.
  if (!m_bAdvancedEnabled || GetDocument() == nullptr)
    if (CWnd* advanced = GetDlgItem(IDC_FINISH_ADVANCED)) advanced->EnableWindow(FALSE);
}

Serv_Finish_Screen* Serv_Finish_Screen::ShowAfterRun(CView* current, bool update, bool dBaseList) {
  // Statics, because the callback captures nothing.
  static bool s_update, s_dBaseList;
  s_update = update;
  s_dBaseList = dBaseList;
  return static_cast<Serv_Finish_Screen*>(
      SwapScreenInFrame(current, RUNTIME_CLASS(Serv_Finish_Screen), [](CView* view) {
        auto* screen = static_cast<Serv_Finish_Screen*>(view);
        screen->SetUpdateFinished(s_update);
        screen->SetAdvancedEnabled(s_update && s_dBaseList);
        screen->m_bBackupAdvice = !s_update;
      }));
}

void Serv_Finish_Screen::OnExitProgram() {
  if (m_bBackupAdvice) AfxMessageBox(kBackupAdvice, MB_OK);
  // Through the application's exit, so that the list windows' close guards run.
  if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_COMMAND, ID_APP_EXIT);
}

void Serv_Finish_Screen::OnAdvanced() {
  if (GetDocument() == nullptr) return;
  SwapScreenInFrame(this, CRuntimeClass::FromName(kListFinishScreen));
}
