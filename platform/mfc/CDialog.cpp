#include "CDialog.h"

#include <cstdio>
#include <cstring>

#include "CDataExchange.h"
#include "CWinApp.h"
#include "dialog_state.h"
#include "user_display.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace {
thread_local CWnd* dialogBeingCreated = nullptr;

// Walks from the window of the message up to `root`, giving each framework window on the way
// its PreTranslateMessage.
BOOL walkPreTranslate(HWND root, MSG* msg) {
  AfxFilterToolTipMessage(msg);
  for (HWND hwnd = msg->hwnd; hwnd != nullptr; hwnd = ::GetParent(hwnd)) {
    CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    if (wnd != nullptr && wnd->PreTranslateMessage(msg)) return TRUE;
    if (hwnd == root) break;
  }
  return FALSE;
}

// A screen the program asked for and could not make is told to the user, never dropped: the
// caller still gets -1, but the user learns that the command did not run and why.
void reportScreenNotMade(LPCSTR templateName, const char* reason) {
  char name[64];
  if (IS_INTRESOURCE(templateName))
    std::snprintf(name, sizeof name, "%u", static_cast<unsigned>(reinterpret_cast<UINT_PTR>(templateName)));
  else
    std::snprintf(name, sizeof name, "%s", templateName ? templateName : "(none)");
  char text[256];
  std::snprintf(text, sizeof text, "This screen could not be shown: %s (dialog %s).", reason, name);
  AfxMessageBox(text, MB_OK | MB_ICONSTOP);
}
}  // namespace

INT_PTR CALLBACK AfxDlgProc(HWND hwnd, UINT message, WPARAM, LPARAM) {
  CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
  if (wnd == nullptr && dialogBeingCreated != nullptr) {
    // The first message that reaches the dialog procedure: the controls exist now.
    wnd = dialogBeingCreated;
    dialogBeingCreated = nullptr;
    wnd->AttachForCreation(hwnd);
  }
  if (message != WM_INITDIALOG) return FALSE;
  CDialog* dialog = DYNAMIC_DOWNCAST(CDialog, wnd);
  RECT before{};
  ::GetWindowRect(hwnd, &before);
  BOOL result = dialog ? dialog->OnInitDialog() : TRUE;
  // As the framework does after WM_INITDIALOG: a top-level dialog that its set-up left where
  // the template put it is centred over its owner.
  RECT after{};
  if (dialog && ::IsWindow(hwnd) && !(::GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) && ::GetWindowRect(hwnd, &after) &&
      std::memcmp(&before, &after, sizeof before) == 0)
    dialog->CenterWindow();
  return result;
}

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_nIDHelp(templateId), m_lpszTemplateName(MAKEINTRESOURCE(templateId)), m_pParentWnd(parent) {}

CDialog::CDialog(LPCSTR templateName, CWnd* parent) : m_lpszTemplateName(templateName), m_pParentWnd(parent) {}

CDialog::~CDialog() {
  if (m_hWnd != nullptr) DestroyWindow();
}

const DLGTEMPLATE* CDialog::FindTemplate() const {
  if (m_lpDialogTemplate != nullptr) return m_lpDialogTemplate;
  if (m_lpszTemplateName == nullptr) return nullptr;
  return win32::findDialogTemplate(AfxGetResourceHandle(), m_lpszTemplateName);
}

void AfxAddDialogItem(DLGTEMPLATE& dialogTemplate, LPCSTR className, LPCSTR text, int id, DWORD style, short x,
                      short y, short cx, short cy) {
  win32::DialogItemTemplate item;
  item.className = className;
  item.text = text;
  item.id = id;
  item.style = style | WS_CHILD | WS_VISIBLE;
  item.x = x, item.y = y, item.cx = cx, item.cy = cy;
  dialogTemplate.items.push_back(item);
}

BOOL AfxCreateDialogWindow(CWnd* wnd, const DLGTEMPLATE& dialogTemplate, HWND owner, bool modal) {
  dialogBeingCreated = wnd;
  HWND hwnd = win32::createDialogFromTemplate(AfxGetResourceHandle(), dialogTemplate, owner, AfxDlgProc,
                                              reinterpret_cast<LPARAM>(wnd), modal);
  if (dialogBeingCreated == wnd) {
    dialogBeingCreated = nullptr;
    if (hwnd != nullptr) wnd->AttachForCreation(hwnd);
  }
  return hwnd != nullptr && wnd->m_hWnd == hwnd;
}

BOOL CDialog::CreateFromTemplate(const DLGTEMPLATE& dialogTemplate, HWND owner, bool modal) {
  return AfxCreateDialogWindow(this, dialogTemplate, owner, modal);
}

INT_PTR CDialog::DoModal() {
  const DLGTEMPLATE* dialogTemplate = FindTemplate();
  if (dialogTemplate == nullptr) {
    reportScreenNotMade(m_lpszTemplateName, "its template is not in the program");
    return -1;
  }
  CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  HWND owner = parent ? AfxSafeHwnd(parent->GetTopLevelParent()) : nullptr;
  if (owner == m_hWnd) owner = nullptr;
  bool ownerWasEnabled = owner != nullptr && ::IsWindowEnabled(owner);
  if (ownerWasEnabled) ::EnableWindow(owner, FALSE);
  if (!CreateFromTemplate(*dialogTemplate, owner, true)) {
    if (ownerWasEnabled) ::EnableWindow(owner, TRUE);
    reportScreenNotMade(m_lpszTemplateName, "its window could not be made");
    return -1;
  }
  if (ownerWasEnabled) win32::dialogStateOf(m_hWnd)->reenableOwner = owner;
  return RunModalLoop(ownerWasEnabled ? owner : nullptr);
}

INT_PTR CDialog::RunModalLoop(HWND owner) {
  HWND dialog = m_hWnd;
  // The layer's modal loop, with the framework's pre-translation and its idle message: a
  // dialog hears WM_KICKIDLE while it waits, as long as it answers non-zero.
  win32::MessagePump pump;
  pump.preTranslate = [dialog](MSG* msg) { return walkPreTranslate(dialog, msg) != FALSE; };
  pump.idle = [dialog](LONG count) {
    return ::IsWindow(dialog) && ::SendMessageA(dialog, WM_KICKIDLE, MSGF_DIALOGBOX, count) != 0;
  };
  return win32::runModalLoop(dialog, owner, std::move(pump));
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) { return Create(MAKEINTRESOURCE(templateId), parent); }

BOOL CDialog::Create(LPCSTR templateName, CWnd* parent) {
  m_lpszTemplateName = templateName;
  if (IS_INTRESOURCE(templateName) && m_nIDHelp == 0) m_nIDHelp = LOWORD(reinterpret_cast<UINT_PTR>(templateName));
  const DLGTEMPLATE* dialogTemplate = FindTemplate();
  if (dialogTemplate == nullptr) return FALSE;
  return CreateIndirect(dialogTemplate, parent);
}

BOOL CDialog::CreateIndirect(const DLGTEMPLATE* dialogTemplate, CWnd* parent) {
  m_pParentWnd = parent;
  CWnd* owner = parent ? parent : AfxGetMainWnd();
  return CreateFromTemplate(*dialogTemplate, AfxSafeHwnd(owner), false);
}

BOOL CDialog::InitModalIndirect(const DLGTEMPLATE* dialogTemplate, CWnd* parent) {
  m_lpDialogTemplate = dialogTemplate;
  m_pParentWnd = parent;
  return TRUE;
}

void CDialog::EndDialog(int result) { ::EndDialog(m_hWnd, result); }

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateInput(MSG* msg) {
  bool input = (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST) ||
               (msg->message >= WM_MOUSEFIRST && msg->message <= WM_MOUSELAST);
  if (!input) return FALSE;
  if (msg->hwnd != m_hWnd && !::IsChild(m_hWnd, msg->hwnd)) return FALSE;
  return ::IsDialogMessageA(m_hWnd, msg);
}

BOOL CDialog::PreTranslateMessage(MSG* msg) { return PreTranslateInput(msg); }

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  // Only plain commands and their update requests travel on; control notifications stay here.
  bool command = nCode == CN_COMMAND || static_cast<UINT>(nCode) == CN_UPDATE_COMMAND_UI;
  if (!command || nID == 0 || nID >= 0xF000) return FALSE;
  CWnd* owner = m_hWnd ? CWnd::FromHandlePermanent(::GetParent(m_hWnd)) : nullptr;
  if (owner != nullptr && owner != this && owner->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  CWinApp* app = AfxGetApp();
  return app != nullptr && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDialog::NextDlgCtrl() const { ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
void CDialog::PrevDlgCtrl() const { ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 1, 0); }
void CDialog::GotoDlgCtrl(CWnd* control) {
  ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(AfxSafeHwnd(control)), TRUE);
}
void CDialog::SetDefID(UINT id) { ::SendMessageA(m_hWnd, DM_SETDEFID, id, 0); }
DWORD CDialog::GetDefID() const { return static_cast<DWORD>(::SendMessageA(m_hWnd, DM_GETDEFID, 0, 0)); }
void CDialog::MapDialogRect(LPRECT rect) const { ::MapDialogRect(m_hWnd, rect); }
