/*
 * Runs the main screen of a list window, on top of the document that owns the open list and its
 * command flags. On first display it titles and fits the window, stores its measurements with the
 * list, then shows either the update banner or the service panel. Menu commands open a dialog,
 * swap another screen into the frame, or report that the function is not available. Each
 * activation rebuilds the document's command flags, with the Results commands following its result
 * bytes. An adapter hands the same screen swapping, help and activation services to the other list
 * screens.
 */
#include "KR8W32View.h"


#include <cstring>

#include "ChildFrm.h"
#include "Dbmgr_Browse_Dlg.h"
#include "ExportImportScreens.h"
#include "dBaseNewFilters.h"
#include "FileObject.h"
#include "KR8W32App.h"
#include "KR8W32Doc.h"
#include "ListScreenHost.h"
#include "MainFrm.h"
#include "ScreenSwap.h"
#include "ServicesStore.h"
#include "dBMgrModifyList.h"
#include "dBMgrDeleteRecallRecords.h"
#include "dBMgrPack.h"
#include "vt32_shell.h"

IMPLEMENT_DYNCREATE(CKR8W32View, CKR8View)

BEGIN_MESSAGE_MAP(CKR8W32View, CKR8View)
  ON_COMMAND_RANGE(ID_LIST_MODIFY, ID_LIST_PACK, OnListScreen)
  ON_COMMAND_RANGE(ID_LIST_FILTER, ID_LIST_FILTER, OnListScreen)
  ON_COMMAND(ID_LIST_BROWSE, OnBrowse)
  ON_COMMAND_RANGE(ID_PROCESS_COA, ID_PROCESS_CONSUMER, OnProcess)
  ON_COMMAND_RANGE(ID_PROCESS_DUPLICATE, ID_PROCESS_AREA_CODE, OnProcess)
  ON_COMMAND(ID_PROCESS_UPDATE_LIST, OnUpdateList)
  ON_COMMAND_RANGE(ID_RESULTS_COA, ID_RESULTS_CONSUMER, OnResults)
  ON_COMMAND_RANGE(ID_RESULTS_DUPLICATE, ID_RESULTS_AREA_CODE, OnResults)
  ON_WM_CONTEXTMENU()
  ON_WM_HELPINFO()
END_MESSAGE_MAP()

namespace {

struct CommandName {
  UINT id;
  const char* name;
  int16_t service;  // Process: the service; Results: the group or service (-1 none)
  bool byGroup;     // Results: looked up as the current update of the group
};
// Rows are found by id, so their order carries no meaning. ID_PROCESS_UPDATE_LIST has no row
// because OnUpdateList handles it. A command's Process and Results numbers can differ: Area Code
// Update is service 21, but its results are looked up under group 18.
const CommandName kCommands[] = {
    {ID_LIST_MODIFY, "Modify", -1, false},
    {ID_LIST_IMPORT, "Import", -1, false},
    {ID_LIST_EXPORT, "Export", -1, false},
    {ID_LIST_DELETE, "Delete", -1, false},
    {ID_LIST_RECALL, "Recall", -1, false},
    {ID_LIST_PACK, "Pack", -1, false},
    {ID_LIST_BROWSE, "Browse", -1, false},
    {ID_LIST_FILTER, "Filter", -1, false},
    {ID_PROCESS_COA, "Change of Address", 0, false},
    {ID_PROCESS_PHONE, "Phone & Fax Append", 5, false},
    {ID_PROCESS_CORRECTION, "Address Correction", 9, false},
    {ID_PROCESS_RESIDENTIAL, "Residential Address Append", 12, false},
    {ID_PROCESS_BUSINESS, "Business Append", 13, false},
    {ID_PROCESS_CONSUMER, "Consumer Enhancements", 14, false},
    {ID_PROCESS_DUPLICATE, "Duplicate Check", 17, false},
    {ID_PROCESS_AREA_CODE, "Area Code Update", 21, false},
    {ID_RESULTS_COA, "Change of Address results", 0, true},
    {ID_RESULTS_PHONE, "Phone & Fax Append results", 5, true},
    {ID_RESULTS_CORRECTION, "Address Correction results", 9, true},
    {ID_RESULTS_RESIDENTIAL, "Residential Address Append results", 12, false},
    {ID_RESULTS_BUSINESS, "Business Append results", 13, false},
    {ID_RESULTS_CONSUMER, "Consumer Enhancements results", 14, false},
    {ID_RESULTS_DUPLICATE, "Duplicate Check results", 17, true},
    {ID_RESULTS_AREA_CODE, "Area Code Update results", 18, true},
};

// Returns null for an id without a row, which callers must test. The pointer leads into the static
// table, so nobody frees it.
const CommandName* commandOf(UINT id) {
  for (const CommandName& c : kCommands)
    if (c.id == id) return &c;
  return nullptr;
}

}  // namespace

CKR8W32View::CKR8W32View() {
  m_pPanel.reset();
  m_pBanner.reset();
  m_bUpdateRequested = 0;
}

// Turns the list's commands off as the screen goes; OnActivateView raises them again when a main
// screen is next activated. The document may already be gone or hold no open list, hence both
// tests.
CKR8W32View::~CKR8W32View() {
  m_pPanel.reset();
  m_pBanner.reset();
  if (CKR8W32Doc* doc = GetListDocument())
    if (doc->GetFileObject()) doc->DisableListCommands();
}

void CKR8W32View::OnInitialUpdate() {
  CView::OnInitialUpdate();
  // The frame layout is brought up to date first, because the fitting below works from it.
  GetParentFrame()->RecalcLayout();
  ResizeParentToFit(FALSE);
  ResizeParentToFit(TRUE);
  CKR8W32Doc* doc = GetListDocument();
  // With an empty prefix the title is the settings file's base name, to which the document's
  // SetTitle adds the count, such as " (1200 records)".
  if (doc) doc->SetListTitle("", true);
  SaveDialogLayout();
  CKR8W32App* app = CKR8W32App::Get();
  // Without an application object the code is -1, so only the document's own flags can then choose
  // update mode.
  int32_t code = app ? app->m_nCommandCode : -1;
  if (doc && (doc->IsUpdateArchive() || doc->IsReturnedFromUpdate() || code >= 34)) {
    m_bUpdateRequested = 1;
    ShowUpdateBanner();
  } else {
    RefreshUpdateButton();
    ShowServicePanel();
  }
}

void CKR8W32View::SaveDialogLayout() {
  CKR8W32Doc* doc = GetListDocument();
  RECT client{};
  GetClientRect(&client);
  CClientDC dc(this);
  // FromHandle gives a temporary wrapper around a stock font, so neither is deleted here.
  CFont* system = CFont::FromHandle(static_cast<HFONT>(::GetStockObject(SYSTEM_FONT)));
  CFont* old = dc.SelectObject(system);
  LOGFONTA font{};
  system->GetLogFont(&font);
  TEXTMETRICA metrics{};
  dc.GetTextMetrics(&metrics);
  // The old font goes back before the device context is destroyed, and the metrics have been read
  // by then.
  dc.SelectObject(old);
  // Clearing first leaves BMP_HI at 0 when the banner bitmap cannot be loaded.
  std::memset(&m_layout, 0, sizeof m_layout);
  // A stock font's logical size can be 0 (the device's default): the measured one then holds.
  m_layout.CH_HI = static_cast<int16_t>(font.lfHeight > 0 ? font.lfHeight : metrics.tmHeight);
  m_layout.CH_WIDE = static_cast<int16_t>(font.lfWidth > 0 ? font.lfWidth : metrics.tmAveCharWidth);
  // A client rectangle starts at 0,0, so its right and bottom are the width and height.
  m_layout.DLG_WIDE = static_cast<int16_t>(client.right);
  m_layout.DLG_LENGTH = static_cast<int16_t>(client.bottom);
  CBitmap banner;
  BITMAP info{};
  if (banner.LoadBitmap(IDB_SERVICE_BANNER) && banner.GetBitmap(&info)) m_layout.BMP_HI = static_cast<int16_t>(info.bmHeight);
  if (doc && doc->GetFileObject()) {
    ServicesStore store(doc->GetFileObject());
    store.SaveDialogInfo(m_layout);
  }
}

// Shows the button only when the list's stored job record has a nonzero byte. With no button on
// the screen it does nothing; with no open list, or on a first open, the button is hidden without
// reading the store.
void CKR8W32View::RefreshUpdateButton() {
  CWnd* button = GetDlgItem(IDC_SERVICE_UPDATE);
  if (button == nullptr) return;
  CKR8W32Doc* doc = GetListDocument();
  bool show = false;
  if (doc && !doc->IsFirstOpen() && doc->GetFileObject()) {
    ServicesStore store(doc->GetFileObject());
    store.LoadJobRecord();
    JobRecord record = store.GetJobRecord();
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&record);
    for (size_t i = 0; i < sizeof record && !show; ++i) show = bytes[i] != 0;
  }
  button->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Call this after EnableListCommands, which sets the Results flags without looking at the result
// bytes; in the other order these settings would be overwritten. Byte i belongs to
// kResultCommands[i], so a nonzero byte 2 enables ID_RESULTS_CORRECTION.
void CKR8W32View::SyncResultsCommands() {
  CKR8W32Doc* doc = GetListDocument();
  if (!doc) return;
  for (int i = 0; i < 8; ++i) {
    if (doc->GetResultByte(i))
      doc->EnableCommand(CKR8W32Doc::kResultCommands[i]);
    else
      doc->DisableCommand(CKR8W32Doc::kResultCommands[i]);
  }
}

void CKR8W32View::SetResultsMenuState(CMenu* popup) {
  CKR8W32Doc* doc = GetListDocument();
  if (!doc || !popup) return;
  for (int i = 0; i < 8; ++i)
    popup->EnableMenuItem(CKR8W32Doc::kResultCommands[i], MF_BYCOMMAND | (doc->GetResultByte(i) ? MF_ENABLED : MF_GRAYED));
}

void CKR8W32View::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
  auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
  if (main) main->EnableProcessButtons(true);
  CKR8W32Doc* doc = GetListDocument();
  if (doc && doc->GetFileObject()) {
    if (main) main->NoteActiveList(doc->GetListPath());
    doc->EnableListCommands();
    SyncResultsCommands();
  }
  CKR8View::OnActivateView(activate, activated, deactivated);
}

CView* CKR8W32View::SwapScreen(CView* current, CRuntimeClass* target, void (*before)(CView*), void (*after)(CView*)) {
  return SwapScreenInFrame(current, target, before, after);
}

namespace {

class ListWindowHost final : public ListScreenHost {
 public:
  CView* SwapScreen(CView* current, CRuntimeClass* target, void (*before)(CView*), void (*after)(CView*)) override {
    return CKR8W32View::SwapScreen(current, target, before, after);
  }
  CRuntimeClass* MainScreen() override { return RUNTIME_CLASS(CKR8W32View); }
  void OpenHelpPage(const char* page) override { CMainFrame::OpenPage(CMainFrame::HelpAddress(page)); }
  // The counterpart of OnActivateView: the list stays noted as the active one, but its commands
  // and the process buttons go off while another screen is in the window.
  void NoteSecondaryScreen(ListDocument* document) override {
    auto* main = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    if (main && document) main->NoteActiveList(document->GetListPath());
    if (document) document->DisableListCommands();
    if (main) main->EnableProcessButtons(false);
  }
  // Answers false for a null screen or one whose parent is not a CChildFrame.
  bool TakeCloseRequest(CView* screen) override {
    auto* frame = screen ? dynamic_cast<CChildFrame*>(screen->GetParentFrame()) : nullptr;
    return frame && frame->TakeCloseRequest();
  }
};

}  // namespace

void InstallListScreenHost() {
  // Install receives the host's address, so it is static and outlives this call.
  static ListWindowHost host;
  ListScreenHost::Install(&host);
}

void CKR8W32View::OnListScreen(UINT id) {
  if (id == ID_LIST_EXPORT) {
    OpenExportScreen(this, 0);
    return;
  }
  if (id == ID_LIST_IMPORT) {
    OpenImportScreen(this);
    return;
  }
  // Without an open list, Modify falls through to the not-available report at the end.
  if (id == ID_LIST_MODIFY && GetListDocument() && GetListDocument()->GetFileObject()) {
    dBMgrModifyList modify;
    // The dialog only borrows the list; the document keeps ownership.
    modify.SetFileObject(GetListDocument()->GetFileObject());
    modify.DoModal();
    return;
  }
  if (id == ID_LIST_DELETE || id == ID_LIST_RECALL) return dBMgrDeleteRecallRecords::Start(this, id == ID_LIST_DELETE);
  if (id == ID_LIST_PACK) return static_cast<void>(SwapScreen(this, RUNTIME_CLASS(dBMgrPack)));
  if (id == ID_LIST_FILTER) {
    dBaseNewFilters::Open(this, dBaseNewFilters::kFromListScreen);
    return;
  }
  if (const CommandName* c = commandOf(id)) ReportNotAvailable(c->name);
}

void CKR8W32View::OnBrowse() {
  CKR8W32Doc* doc = GetListDocument();
  FileObject* list = doc ? doc->GetFileObject() : nullptr;
  if (!Dbmgr_Browse_Dlg::CanBrowse(list)) return;
  Dbmgr_Browse_Dlg dialog;
  dialog.m_pFile = list;
  dialog.DoModal();
}

void CKR8W32View::StartService(int16_t) { ReportNotAvailable("The services wizard"); }

void CKR8W32View::OnProcess(UINT id) {
  if (const CommandName* c = commandOf(id)) {
    (void)c->service;
    ReportNotAvailable(c->name);
  }
}

void CKR8W32View::OnUpdateList() { EnterUpdateMode(); }

// Answers -1 when there is no document, no open list or no current update for the group; OnResults
// relies on that value to stop silently.
int16_t CKR8W32View::GetCurrentUpdateService(int16_t groupId) {
  CKR8W32Doc* doc = GetListDocument();
  if (!doc || !doc->GetFileObject()) return -1;
  ServicesStore store(doc->GetFileObject());
  if (!store.LoadCurrentUpdate(groupId)) return -1;
  return store.GetCurrentUpdate();
}

void CKR8W32View::OnResults(UINT id) {
  const CommandName* c = commandOf(id);
  if (c == nullptr) return;
  if (c->byGroup && GetCurrentUpdateService(c->service) == -1) return;  // no current update: nothing
  ReportNotAvailable(c->name);
}

// Windows sends -1,-1 when the menu is asked for from the keyboard, and the menu then opens 5
// pixels inside the client corner: a corner at 200,150 gives 205,155. Both values must be -1,
// since a single one can be a real coordinate on a multi-monitor desktop.
POINT CKR8W32View::ContextMenuPoint(POINT requested) {
  if (requested.x != -1 || requested.y != -1) return requested;
  POINT corner{0, 0};
  ClientToScreen(&corner);
  return POINT{corner.x + 5, corner.y + 5};
}

void CKR8W32View::OnContextMenu(CWnd*, CPoint point) {
  POINT at = ContextMenuPoint(POINT{point.x, point.y});
  CMenu menu;
  if (!menu.LoadMenu(IDR_VIEW_POPUP)) return;
  CMenu* popup = menu.GetSubMenu(0);
  if (popup == nullptr) return;
  SetResultsMenuState(popup);
  // Climbs to the first window that is not a child, so the menu's commands enter at the top-level
  // frame and take the usual command routing.
  CWnd* owner = this;
  while (owner->GetStyle() & WS_CHILD) owner = owner->GetParent();
  // The call returns only once the menu has closed, so the local CMenu lives long enough.
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, owner);
}

BOOL CKR8W32View::OnHelpInfo(HELPINFO*) {
  CMainFrame::OpenPage(CMainFrame::HelpAddress("SelectServ"));
  // TRUE marks the help request as handled.
  return TRUE;
}
