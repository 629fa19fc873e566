#include "VT_Finish_Screen.h"

#include <mutex>

#include "Dbmgr_Browse_Dlg.h"
#include "ExportImportScreens.h"
#include "FileObject.h"
#include "ListDocument.h"
#include "ListScreenHost.h"
#include "dBMgrPack.h"
#include "dBaseNewFilters.h"
#include "listmgr_finish.h"
#include "listmgr_finish_resources.h"

namespace {

const char kHelpPage[] = "OrganizeFile";
const char kBackupLine[] = "automatically created with a filename of %s.bak";
// The services wizard's last page; "<< Previous" goes there once the program has it.
const char kServicesFinishPage[] = "Serv_Finish_Screen";
constexpr UINT kBannerId = 0xFFFF;

}  // namespace

IMPLEMENT_DYNCREATE(VT_Finish_Screen, CKR8ItemView)

BEGIN_MESSAGE_MAP(VT_Finish_Screen, CKR8ItemView)
  ON_BN_CLICKED(IDC_FINISH_PREVIOUS, OnPrevious)
  ON_BN_CLICKED(IDC_FINISH_EXIT, OnExit)
  ON_BN_CLICKED(IDC_FINISH_FILTER, OnFilter)
  ON_BN_CLICKED(IDC_FINISH_BROWSE, OnBrowse)
  ON_BN_CLICKED(IDC_FINISH_EXPORT, OnExport)
  ON_BN_CLICKED(IDC_FINISH_PACK, OnPack)
  ON_BN_CLICKED(IDC_FINISH_HELP, OnHelpButton)
END_MESSAGE_MAP()

void RegisterFinishScreenResources() {
  static std::once_flag registered;
  std::call_once(registered, [] { register_listmgr_finish_resources(); });
}

VT_Finish_Screen::VT_Finish_Screen() : CKR8ItemView(IDD_FINISH_SCREEN) {
  RegisterFinishScreenResources();
  if (m_bmBanner.LoadBitmap(IDB_FINISH_BANNER)) m_bmBanner.GetBitmap(&m_bmInfo);
}

CString VT_Finish_Screen::BackupLineText(LPCSTR listName) {
  CString text;
  text.Format(kBackupLine, listName ? listName : "");
  return text;
}

void VT_Finish_Screen::OnInitialUpdate() {
  CKR8ItemView::OnInitialUpdate();
  if (CFrameWnd* frame = GetParentFrame()) frame->CenterWindow();
  CreateBanner();
  auto* doc = ListDocument::Of(this);
  SetDlgItemText(IDC_FINISH_BACKUP_NAME, BackupLineText(doc ? static_cast<LPCSTR>(doc->GetListName()) : ""));
  if (CWnd* previous = GetDlgItem(IDC_FINISH_PREVIOUS))
    previous->EnableWindow(CRuntimeClass::FromName(kServicesFinishPage) != nullptr);
}

void VT_Finish_Screen::CreateBanner() {
  CRect client;
  GetClientRect(&client);
  RECT picture{0, 0, client.Width(), m_bmInfo.bmHeight};
  m_wndBanner.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE, picture, this, kBannerId);
  m_wndBanner.SetBitmap(static_cast<HBITMAP>(m_bmBanner.GetSafeHandle()));
}

void VT_Finish_Screen::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
  CKR8ItemView::OnActivateView(activate, activated, deactivated);
  if (activate && TakeCloseRequest(this)) SwapScreen(this, MainListScreen());
}

void VT_Finish_Screen::OnPrevious() {
  if (CRuntimeClass* page = CRuntimeClass::FromName(kServicesFinishPage)) SwapScreen(this, page);
}

// The program's own close, as File > Exit makes it: the lists close (their filters saved) before
// the main window goes. Posted, so that this screen is not destroyed under its own handler.
void VT_Finish_Screen::OnExit() {
  if (CWnd* main = AfxGetMainWnd()) main->PostMessage(WM_COMMAND, ID_APP_EXIT);
}

void VT_Finish_Screen::OnFilter() { dBaseNewFilters::Open(this, dBaseNewFilters::kFromFinishScreen); }

void VT_Finish_Screen::OnBrowse() {
  auto* doc = ListDocument::Of(this);
  FileObject* list = doc ? doc->GetFileObject() : nullptr;
  if (!Dbmgr_Browse_Dlg::CanBrowse(list)) return;
  Dbmgr_Browse_Dlg dialog;
  dialog.m_pFile = list;
  dialog.DoModal();
}

void VT_Finish_Screen::OnExport() { OpenExportScreen(this, 1); }

void VT_Finish_Screen::OnPack() {
  SwapScreen(this, RUNTIME_CLASS(dBMgrPack),
                          [](CView* next) { static_cast<dBMgrPack*>(next)->SetOpenedFromMenu(0); });
}

void VT_Finish_Screen::OnHelpButton() { OpenHelpPage(kHelpPage); }
