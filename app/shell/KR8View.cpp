/*
 * Runs a list's service screen as two displays that replace each other, the category panel and the
 * update banner. LoadSelection combines the stored selection with the application's command code,
 * a category click changes it in memory only, and Next or Previous can write it back through
 * ServicesStore. m_bUpdateRequested decides whether Previous closes the list or returns to the
 * panel.
 */
#include "KR8View.h"

#include <cstring>
#include <string>

#include "AbortMsgBox.h"
#include "FileObject.h"
#include "KR8W32App.h"
#include "KR8W32Doc.h"
#include "MainFrm.h"
#include "ServicesStore.h"
#include "vt32_shell.h"

IMPLEMENT_DYNAMIC(CKR8View, CFormView)

BEGIN_MESSAGE_MAP(CKR8View, CFormView)
  ON_COMMAND_RANGE(IDC_CATEGORY_COA, IDC_CATEGORY_NCOA, OnCategory)
  ON_BN_CLICKED(IDC_SERVICE_NEXT, OnNext)
  ON_BN_CLICKED(IDC_SERVICE_PREVIOUS, OnPrevious)
  ON_BN_CLICKED(IDC_SERVICE_UPDATE, OnUpdate)
  ON_BN_CLICKED(IDC_SERVICE_HELP, OnHelp)
END_MESSAGE_MAP()

CenteredBitmap::CenteredBitmap(CWnd* owner) : m_owner(owner) { m_bitmap.LoadBitmap(IDB_UPDATE_BANNER); }

// Hides Previous, which ShowServicePanel shows again. The picture is centred across and sits a
// third of the way down the free height: a 200 by 100 picture in a 600 by 400 client area lands at
// 200, 100.
void CenteredBitmap::Create() {
  if (CWnd* previous = m_owner->GetDlgItem(IDC_SERVICE_PREVIOUS)) previous->ShowWindow(SW_HIDE);
  BITMAP info{};
  m_bitmap.GetBitmap(&info);
  RECT client{};
  m_owner->GetClientRect(&client);
  int x = (client.right - info.bmWidth) / 2, y = (client.bottom - info.bmHeight) / 3;
  RECT picture{x, y, x + info.bmWidth, y + info.bmHeight};
  m_picture.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE, picture, m_owner, 0xFFFF);
  m_picture.SetBitmap(static_cast<HBITMAP>(m_bitmap.GetSafeHandle()));
  int h = m_layout.CH_HI > 0 ? m_layout.CH_HI : 16;
  RECT note{client.right / 8, picture.bottom + h, client.right * 7 / 8, picture.bottom + 3 * h};
  m_note.Create("Retrieving updates is not available in this version yet.", WS_CHILD | WS_VISIBLE | SS_CENTER, note,
                m_owner, 0xFFFF);
  if (CWnd* next = m_owner->GetDlgItem(IDC_SERVICE_NEXT)) m_note.SetFont(next->GetFont());
}

// The handle tests let this run before Create or a second time.
void CenteredBitmap::Destroy() {
  if (m_picture.m_hWnd) m_picture.DestroyWindow();
  if (m_note.m_hWnd) m_note.DestroyWindow();
}

CKR8View::CKR8View() : CFormView(IDD_KR8W32_FORM) {}

CKR8View::~CKR8View() = default;

CKR8W32Doc* CKR8View::GetListDocument() const { return dynamic_cast<CKR8W32Doc*>(GetDocument()); }

void CKR8View::ReportNotAvailable(const char* command) {
  std::string text = std::string(command) + " is not available in this version yet.";
  CKR8W32App::ShowAbortMsg(text.c_str(), "Message");
}

// Compares in upper case by position in the bar, so Alt+h and Alt+H both match "&Help". A key
// above 0xFF is refused first, because the cast to char would cut it down to some other character.
bool CKR8View::IsMenuBarMnemonic(HMENU menu, UINT key) {
  if (menu == nullptr || key > 0xFF) return false;
  char wanted = static_cast<char>(key >= 'a' && key <= 'z' ? key - 32 : key);
  for (int i = 0, n = ::GetMenuItemCount(menu); i < n; ++i) {
    char text[128] = {};
    ::GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    const char* amp = std::strchr(text, '&');
    while (amp && amp[1] == '&') amp = std::strchr(amp + 2, '&');
    if (amp && amp[1]) {
      char c = amp[1] >= 'a' && amp[1] <= 'z' ? static_cast<char>(amp[1] - 32) : amp[1];
      if (c == wanted) return true;
    }
  }
  return false;
}

BOOL CKR8View::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_SYSKEYDOWN || msg->message == WM_SYSCHAR) {
    CWnd* main = AfxGetMainWnd();
    HMENU bar = main ? ::GetMenu(main->m_hWnd) : nullptr;
    // FALSE here skips CFormView's dialog handling, so the key goes on to normal dispatch and
    // reaches the menu bar.
    if (IsMenuBarMnemonic(bar, static_cast<UINT>(msg->wParam))) return FALSE;
  }
  return CFormView::PreTranslateMessage(msg);
}

void CKR8View::ShowServicePanel() {
  if (m_pBanner) m_pBanner->Destroy();
  if (CWnd* help = GetDlgItem(IDC_SERVICE_HELP)) help->ShowWindow(SW_SHOW);
  if (CWnd* previous = GetDlgItem(IDC_SERVICE_PREVIOUS)) previous->ShowWindow(SW_SHOW);
  if (m_pPanel) m_pPanel->Destroy();
  m_pPanel = std::make_unique<ServiceCategoryPanel>(this);
  m_pPanel->m_layout = m_layout;
  m_pPanel->Create();
  // The selection must be loaded before its group can be marked in the new panel.
  LoadSelection();
  m_pPanel->SelectService(m_selection.GROUPNO);
}

void CKR8View::ShowUpdateBanner() {
  if (CWnd* help = GetDlgItem(IDC_SERVICE_HELP)) help->ShowWindow(SW_HIDE);
  if (CWnd* update = GetDlgItem(IDC_SERVICE_UPDATE)) update->ShowWindow(SW_HIDE);
  if (m_pBanner) m_pBanner->Destroy();
  m_pBanner = std::make_unique<CenteredBitmap>(this);
  // Create takes the note's line height from the layout, so the layout is set first.
  m_pBanner->m_layout = m_layout;
  m_pBanner->Create();
}

void CKR8View::LoadSelection() {
  std::memset(&m_selection, 0, sizeof m_selection);
  CKR8W32Doc* doc = GetListDocument();
  if (doc && doc->GetFileObject()) {
    ServicesStore store(doc->GetFileObject());
    if (store.LoadServiceSelection()) {
      ServiceSelection normal{};
      m_selection = store.NormalizeServiceSelection(normal);
    }
  }
  m_bUpdateRequested = 0;
  CKR8W32App* app = CKR8W32App::Get();
  // A command code of 0 or more overrides the stored group, including the 0 given for a file name
  // with nothing after it. Code 34 also requests update mode.
  if (app && app->m_nCommandCode >= 0) {
    m_selection.GROUPNO = static_cast<int16_t>(app->m_nCommandCode);
    if (app->m_nCommandCode == 34) m_bUpdateRequested = 1;
  }
}

// Without a document or its file object nothing is stored and nothing is reported.
void CKR8View::SaveSelection() {
  CKR8W32Doc* doc = GetListDocument();
  if (!doc || !doc->GetFileObject()) return;
  ServicesStore store(doc->GetFileObject());
  store.SaveServiceSelection(m_selection);
}

void CKR8View::OnCategory(UINT id) {
  for (const ServiceCategoryPanel::Category& c : ServiceCategoryPanel::kCategories) {
    if (c.button != id) continue;
    m_selection.GROUPNO = c.serviceId;
    if (CWnd* button = GetDlgItem(id)) button->SetFocus();
  }
}

void CKR8View::OnNext() {
  CKR8W32App* app = CKR8W32App::Get();
  int32_t code = app ? app->m_nCommandCode : -1;
  // With code 34, LoadSelection has put 34 in GROUPNO; skipping the save keeps that out of the
  // stored selection.
  if (code != 34) SaveSelection();
  ReportNotAvailable("The services wizard");
}

void CKR8View::OnPrevious() {
  if (!m_bUpdateRequested) {
    // Going back from the first screen closes the list: the user says so first.
    auto* doc = dynamic_cast<CKR8W32Doc*>(GetDocument());
    std::string question = "Going back closes the list";
    if (doc) question += std::string(" ") + static_cast<const char*>(doc->GetListName());
    question += ".\nClose it?";
    // Any answer but 1 leaves the list open and the selection unsaved.
    if (CKR8W32App::ShowMsgBox(question.c_str(), 4, "Message") != 1) return;
    SaveSelection();
    // The view goes with its frame, so the save comes before this and no member is used after it.
    if (CFrameWnd* frame = GetParentFrame()) frame->DestroyWindow();
    if (CKR8W32App* app = CKR8W32App::Get()) app->ShowServiceFrame(true);
    return;
  }
  // Reloading the selection here also clears the update request, unless the command code is 34.
  ShowServicePanel();
}

void CKR8View::EnterUpdateMode() {
  if (m_pPanel) m_pPanel->Destroy();
  m_bUpdateRequested = 1;
  ShowUpdateBanner();
}

void CKR8View::OnUpdate() { EnterUpdateMode(); }

void CKR8View::OnHelp() { CMainFrame::OpenPage(CMainFrame::HelpAddress("SelectServ")); }
