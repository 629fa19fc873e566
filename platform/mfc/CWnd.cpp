/*
 * Binds C++ objects to window handles and routes window messages to them. Creation parks the
 * object in a per-thread hook, and AfxWndProc binds it when the new window's first message
 * arrives. Messages then pass through WindowProc and OnWndMsg to a control's object or a
 * message-map entry; what stays unhandled falls to the window's previous procedure or the system
 * default. A stack of messages in progress lets Default and ReflectLastMsg find the current one.
 * WM_NCDESTROY removes the binding, and PostNcDestroy comes last because it may delete the object.
 */
#include "CWnd.h"

#include <map>
#include <vector>

#include "AfxTempMaps.h"
#include "CCmdUI.h"
#include "CException.h"
#include "CDC.h"
#include "CDataExchange.h"
#include "CFrameWnd.h"
#include "CGdiObject.h"
#include "CWinApp.h"

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace {

// Kept per thread, because a window's messages arrive on the thread that created it. An object
// bound on one thread is therefore not found by FromHandlePermanent on another.
struct ThreadWindowState {
  std::map<HWND, CWnd*> permanent;
  // The object whose CreateWindowExA call is running; AfxWndProc clears it once it has bound the
  // object, so a value left over means the window's class uses another procedure.
  CWnd* creating = nullptr;
  std::vector<MSG> current;  // the messages being handled, innermost last
};

ThreadWindowState& state() {
  static thread_local ThreadWindowState s;
  return s;
}

// Registers the framework's window classes once per process. PreCreateWindow is the only caller,
// so the classes exist only after some window has gone through it.
void registerFrameworkClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  const struct {
    const char* name;
    UINT style;
    int background;  // the system colour behind the window
  } classes[] = {{AFX_WND_CLASS, CS_DBLCLKS, COLOR_BTNFACE},
                 {AFX_FRAME_CLASS, CS_DBLCLKS, COLOR_BTNFACE},
                 {AFX_MDI_CLIENT_CLASS, CS_DBLCLKS, COLOR_APPWORKSPACE}};
  for (const auto& c : classes) {
    WNDCLASSA wc{};
    wc.style = c.style;
    wc.lpfnWndProc = AfxWndProc;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // The system expects a colour index plus one in place of a brush, since index 0 would read as
    // no brush: COLOR_BTNFACE, 15, is stored as 16.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(c.background + 1));
    wc.lpszClassName = c.name;
    RegisterClassA(&wc);
  }
}

}  // namespace

CWnd* afx::wndFromHandle(HWND hwnd) { return CWnd::FromHandle(hwnd); }

void AfxHookWindowCreate(CWnd* wnd) { state().creating = wnd; }

// TRUE means no message reached AfxWndProc during creation, so the caller still has to bind the
// object itself.
BOOL AfxUnhookWindowCreate() {
  BOOL wasHooked = state().creating != nullptr;
  state().creating = nullptr;
  return wasHooked;
}

// Builds the class name from the four parameters, so equal requests share one registration and
// different ones cannot clash. CS_DBLCLKS alone, for example, gives a name starting with "Afx:8:".
// The handles are compared by value: two brushes of the same colour make two classes.
LPCSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
  // Allocated and never freed, so the returned name pointers stay valid to the end of the process;
  // map nodes do not move when later names are added.
  static std::map<std::string, std::string>* names = new std::map<std::string, std::string>;
  char name[96];
  std::snprintf(name, sizeof name, "Afx:%x:%p:%p:%p", classStyle, static_cast<void*>(cursor),
                static_cast<void*>(background), static_cast<void*>(icon));
  auto it = names->find(name);
  if (it != names->end()) return it->second.c_str();
  WNDCLASSA wc{};
  wc.style = classStyle;
  wc.lpfnWndProc = AfxWndProc;
  wc.hCursor = cursor;
  wc.hbrBackground = background;
  wc.hIcon = icon;
  wc.lpszClassName = name;
  RegisterClassA(&wc);
  return (*names)[name] = name, (*names)[name].c_str();
}

// The window procedure of the framework's classes and of subclassed windows. It finds the object,
// records the message for Default, and lets WindowProc handle it. A window without an object gets
// the system's default treatment.
LRESULT CALLBACK AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
  if (wnd == nullptr && state().creating != nullptr) {
    // The first message of a new window arrives before CreateWindowExA returns. Binding here lets
    // the object see its own creation messages, and clearing the hook first keeps a child window
    // created by a handler from being bound to the same object.
    wnd = state().creating;
    state().creating = nullptr;
    wnd->AttachForCreation(hwnd);
  }
  if (wnd == nullptr) return DefWindowProcA(hwnd, message, wParam, lParam);
  MSG msg{hwnd, message, wParam, lParam, 0, {0, 0}};
  // Handlers can send further messages and re-enter this function, hence a stack: after a nested
  // call returns, the outer message is on top again for Default.
  state().current.push_back(msg);
  LRESULT result = wnd->WindowProc(message, wParam, lParam);
  state().current.pop_back();
  if (message == WM_NCDESTROY) {
    // The window is gone: unbind the object, then let it end itself if it owns itself.
    // The end of the main window is the end of the program's message loop.
    CWinApp* app = AfxGetApp();
    // Clearing m_pMainWnd before the quit message keeps the idle update and the message filter
    // from using a window that no longer exists.
    if (app != nullptr && app->m_pMainWnd == wnd) {
      app->m_pMainWnd = nullptr;
      ::PostQuitMessage(0);
    }
    // A handler may have detached the object or bound another one during the message, so only a
    // binding that still stands is undone. PostNcDestroy has to be the last use of wnd.
    if (CWnd::FromHandlePermanent(hwnd) == wnd) {
      state().permanent.erase(hwnd);
      wnd->m_hWnd = nullptr;
      wnd->m_pfnSuper = nullptr;
      wnd->PostNcDestroy();
    }
  }
  return result;
}

// Destroys the window only when this object is its registered owner. Temporary wrappers and
// detached objects leave their windows alone.
CWnd::~CWnd() {
  if (m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this) {
    HWND hwnd = m_hWnd;
    // Destroying the window now would call back into a half-destroyed object: unbind first.
    state().permanent.erase(hwnd);
    // With the earlier procedure restored, the control still handles its own destruction messages,
    // although the object no longer sees them. For the same reason PostNcDestroy does not run on
    // this path.
    if (m_pfnSuper != nullptr) SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_hWnd = nullptr;
    ::DestroyWindow(hwnd);
  }
}

// Finds only objects bound through Attach and never creates a wrapper, so a null result means that
// no program object stands behind the handle.
CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
  auto it = state().permanent.find(hwnd);
  return it == state().permanent.end() ? nullptr : it->second;
}

// Returns the bound object or else a temporary CWnd. The temporary one lives only until idle
// processing drops it, so its pointer must not be stored; keep the HWND instead. It is a plain
// CWnd, whatever control the handle belongs to, so casting it to a derived class that adds fields
// is wrong.
CWnd* CWnd::FromHandle(HWND hwnd) {
  if (hwnd == nullptr) return nullptr;
  if (CWnd* wnd = FromHandlePermanent(hwnd)) return wnd;
  return afx::temporaryFor<CWnd>(hwnd, [](CWnd& w, HWND h) { w.m_hWnd = h; }, [](CWnd& w) { w.m_hWnd = nullptr; });
}

// Only records the binding: the window procedure is untouched, so messages do not reach the object
// unless the window already uses AfxWndProc. An object bound earlier to the same handle is
// replaced in the map.
BOOL CWnd::Attach(HWND hwnd) {
  if (hwnd == nullptr || !::IsWindow(hwnd)) return FALSE;
  m_hWnd = hwnd;
  state().permanent[hwnd] = this;
  return TRUE;
}

// Gives up the handle without destroying the window. The procedure stays as it is;
// UnsubclassWindow is the call that restores it.
HWND CWnd::Detach() {
  HWND hwnd = m_hWnd;
  if (hwnd != nullptr && FromHandlePermanent(hwnd) == this) state().permanent.erase(hwnd);
  m_hWnd = nullptr;
  return hwnd;
}

void CWnd::AttachForCreation(HWND hwnd) {
  Attach(hwnd);
  WNDPROC current = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hwnd, GWLP_WNDPROC));
  // For a system class such as EDIT, the class's procedure is saved and called later for unhandled
  // messages. AfxWndProc itself must not be saved as m_pfnSuper, or DefWindowProc would call back
  // into it without end.
  if (current != AfxWndProc) {
    m_pfnSuper = current;
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc));
  } else {
    m_pfnSuper = nullptr;
  }
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  if (!Attach(hwnd)) return FALSE;
  // Called with m_hWnd already valid but before the procedure is replaced, so messages sent from
  // an override go straight to the control's original procedure.
  PreSubclassWindow();
  WNDPROC current = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hwnd, GWLP_WNDPROC));
  if (current != AfxWndProc) {
    m_pfnSuper = current;
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc));
  }
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  HWND control = ::GetDlgItem(AfxSafeHwnd(parent), static_cast<int>(id));
  return control != nullptr && SubclassWindow(control);
}

// The procedure must be put back before Detach, which clears the handle needed for it.
HWND CWnd::UnsubclassWindow() {
  if (m_pfnSuper != nullptr) SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  m_pfnSuper = nullptr;
  return Detach();
}

// The last chance to change the creation parameters; CreateEx passes on whatever cs holds
// afterwards. An override that uses one of the framework's classes must call this base, since it
// registers them. FALSE cancels the creation.
BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
  registerFrameworkClasses();
  if (cs.lpszClass == nullptr) cs.lpszClass = AFX_WND_CLASS;
  return TRUE;
}

BOOL CWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  CCreateContext* context) {
  return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, context);
}

// Turns the rectangle's corners into position and size: (10, 20, 110, 70) becomes x 10, y 20,
// width 100, height 50. The id travels in the menu parameter, which Windows reads as the control
// id for a child window.
BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID param) {
  return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, AfxSafeHwnd(parent), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                  param);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, LPVOID param) {
  CREATESTRUCT cs{};
  cs.dwExStyle = exStyle;
  cs.lpszClass = className;
  cs.lpszName = windowName;
  cs.style = static_cast<LONG>(style);
  cs.x = x;
  cs.y = y;
  cs.cx = width;
  cs.cy = height;
  cs.hwndParent = parent;
  cs.hMenu = menuOrId;
  cs.hInstance = AfxGetInstanceHandle();
  cs.lpCreateParams = param;
  if (!PreCreateWindow(cs)) {
    // Runs the same final step as a destroyed window, so an object that deletes itself there is
    // not leaked. The caller must not touch such an object after FALSE.
    PostNcDestroy();
    return FALSE;
  }
  AfxHookWindowCreate(this);
  HWND hwnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                                cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
  // Windows of system classes handle their creation messages in their own procedure, so the object
  // sees messages only from this point on and gets no WM_CREATE.
  if (AfxUnhookWindowCreate() && hwnd != nullptr) AttachForCreation(hwnd);  // a class the framework did not register
  if (hwnd == nullptr) {
    if (m_hWnd == nullptr) PostNcDestroy();
    return FALSE;
  }
  return m_hWnd == hwnd;
}

// The object's WM_NCDESTROY handling runs inside this call, so an object that deletes itself in
// PostNcDestroy is gone on return.
BOOL CWnd::DestroyWindow() {
  if (m_hWnd == nullptr) return FALSE;
  return ::DestroyWindow(m_hWnd);
}

void CWnd::CalcWindowRect(LPRECT clientRect, UINT) { ::AdjustWindowRectEx(clientRect, GetStyle(), FALSE, GetExStyle()); }

// Runs the default procedure only when OnWndMsg reports the message as unhandled. A handler that
// wants the default behaviour as well has to call Default itself.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // CallWindowProcA is required because the value saved from GetWindowLongPtrA can be a special
  // handle instead of a callable address.
  if (m_pfnSuper != nullptr) return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

// Repeats the innermost message with the parameters it arrived with, so values a handler changed
// in its own copies have no effect. Outside any message it does nothing and returns 0.
LRESULT CWnd::Default() {
  if (state().current.empty()) return 0;
  const MSG msg = state().current.back();
  return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

// Commands and notifications take their own routes; the owner-draw, colour and list-key group is
// offered to the sending control first; everything else goes straight to the message map. FALSE
// leaves the message to DefWindowProc, also when an entry was found but its function declined.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message == WM_COMMAND) {
    if (OnCommand(wParam, lParam)) {
      *pResult = 0;
      return TRUE;
    }
    return FALSE;
  }
  if (message == WM_NOTIFY) {
    LRESULT result = 0;
    if (OnNotify(wParam, lParam, &result)) {
      *pResult = result;
      return TRUE;
    }
    return FALSE;
  }
  // Owner-draw and colour messages of a control go to the control's object first.
  if (message == WM_DRAWITEM || message == WM_MEASUREITEM || message == WM_COMPAREITEM || message == WM_VKEYTOITEM ||
      message == WM_CHARTOITEM || (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)) {
    HWND child = nullptr;
    // The sender's handle sits in a different place for each kind of message. WM_MEASUREITEM
    // carries only a control id, so the child is looked up by it; the colour and list-key messages
    // have the handle in lParam.
    if (message == WM_DRAWITEM) child = reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)->hwndItem;
    else if (message == WM_COMPAREITEM) child = reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam)->hwndItem;
    else if (message == WM_MEASUREITEM) child = ::GetDlgItem(m_hWnd, static_cast<int>(wParam));
    else child = reinterpret_cast<HWND>(lParam);
    // WM_CTLCOLORDLG names the dialog itself in lParam; without the second test the dialog would
    // be asked to reflect its own message.
    if (child != nullptr && child != m_hWnd) {
      CWnd* control = FromHandlePermanent(child);
      if (control != nullptr && control->OnChildNotify(message, wParam, lParam, pResult)) return TRUE;
    }
  }
  const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, 0, 0);
  if (entry == nullptr) return FALSE;
  AFX_MSGCALL call{this, m_hWnd, message, wParam, lParam, 0, 0, nullptr, 0};
  if (!entry->pfn(call)) return FALSE;
  *pResult = call.result;
  return TRUE;
}

// A non-null lParam marks a control's notification, with its code in the high word; otherwise the
// high word is 0 for a menu and 1 for an accelerator. Reflection reads the message from the stack,
// so this relies on being reached through AfxWndProc.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  UINT id = LOWORD(wParam);
  int code = HIWORD(wParam);
  HWND control = reinterpret_cast<HWND>(lParam);
  if (control != nullptr) {
    if (ReflectLastMsg(control)) return TRUE;  // the control handled its own notification
    return OnCmdMsg(id, code, nullptr, nullptr);
  }
  // A menu or accelerator command: refuse it when its update handler disables it.
  if (code == 0 || code == 1) {
    // Runs the command's update handler without a real menu item, only to learn whether it calls
    // Enable(FALSE). Without an update handler m_bEnabled stays TRUE and the command goes ahead.
    // This stops an accelerator whose menu item has not been updated yet.
    struct Probe : CCmdUI {
      void Enable(BOOL on) override { m_bEnabled = on; m_bEnableChanged = TRUE; }
      void SetCheck(int) override {}
      void SetRadio(BOOL) override {}
      void SetText(LPCSTR) override {}
      BOOL m_bEnabled = TRUE;
    } probe;
    probe.m_nID = id;
    OnCmdMsg(id, static_cast<int>(CN_UPDATE_COMMAND_UI), &probe, nullptr);
    // TRUE counts the refused command as handled, so neither a command handler nor the default
    // procedure sees it.
    if (!probe.m_bEnabled) return TRUE;
  }
  return OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
  NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
  if (header == nullptr) return FALSE;
  // The control's own class comes first; the parent's map is consulted only when the control
  // declines.
  if (header->hwndFrom != nullptr && ReflectLastMsg(header->hwndFrom, pResult)) return TRUE;
  AFX_NOTIFY notify{pResult, header};
  // The handler is found by the sender's own control id, as the framework does: a popup (the
  // tool-tip window) has none, so ON_NOTIFY_EX(TTN_NEEDTEXT, 0, ...) takes every tip's request.
  UINT id = static_cast<UINT>(header->idFrom);
  if (header->hwndFrom != nullptr && ::IsWindow(header->hwndFrom))
    id = (::GetWindowLongA(header->hwndFrom, GWL_STYLE) & WS_CHILD) ? static_cast<UINT>(::GetDlgCtrlID(header->hwndFrom)) : 0;
  // Packs the code and the message kind into one number: NM_CLICK is -2, so its low word FFFE
  // under WM_NOTIFY, 004E, gives 004EFFFE. The high word keeps it apart from the plain codes of
  // WM_COMMAND.
  return OnCmdMsg(id, MAKELONG(header->code, WM_NOTIFY), &notify, nullptr);
}

// Offers the message being handled back to the control that caused it. Only a bound object can
// answer; a control without one gives FALSE, and the parent goes on.
BOOL CWnd::ReflectLastMsg(HWND child, LRESULT* pResult) {
  CWnd* control = FromHandlePermanent(child);
  if (control == nullptr || state().current.empty()) return FALSE;
  const MSG msg = state().current.back();
  return control->OnChildNotify(msg.message, msg.wParam, msg.lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  return ReflectChildNotify(message, wParam, lParam, pResult);
}

// Looks in the control's own map for a reflected entry. The id is 0 because the control is its own
// target, and WM_REFLECT_BASE keeps these entries apart from notifications sent by the control's
// children. Owner-draw messages are not covered and return FALSE, so a control that draws itself
// overrides OnChildNotify.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message == WM_COMMAND) {
    int code = HIWORD(wParam);
    return OnCmdMsg(0, MAKELONG(code, WM_REFLECT_BASE + WM_COMMAND), nullptr, nullptr);
  }
  if (message == WM_NOTIFY) {
    NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
    LRESULT ignored = 0;
    AFX_NOTIFY notify{pResult ? pResult : &ignored, header};
    return OnCmdMsg(0, MAKELONG(header->code, WM_REFLECT_BASE + WM_NOTIFY), &notify, nullptr);
  }
  if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
    // One map entry serves the whole range of colour messages; the call still carries the original
    // message, which tells the kind of control.
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0);
    if (entry == nullptr) return FALSE;
    AFX_MSGCALL call{this, m_hWnd, message, wParam, lParam, 0, 0, nullptr, 0};
    if (!entry->pfn(call)) return FALSE;
    if (pResult) *pResult = call.result;
    return TRUE;
  }
  return FALSE;
}

// FALSE lets the walk in AfxPreTranslateMessage go on to the parent; an override returns TRUE to
// keep the message from being dispatched.
BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

// Sends to the children in z-order and, when deep, to their descendants after them. With
// permanentOnly, a child without an object is skipped but still searched, so bound windows below
// it are reached.
void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep, BOOL permanentOnly) {
  // The handles are collected first because a handler may destroy or reorder siblings, which would
  // break a walk by GW_HWNDNEXT. For the same reason IsWindow is asked before the send and again
  // before descending.
  std::vector<HWND> children;
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) children.push_back(child);
  for (HWND child : children) {
    if (!::IsWindow(child)) continue;
    if (!permanentOnly || FromHandlePermanent(child)) ::SendMessageA(child, message, wParam, lParam);
    if (deep && ::IsWindow(child)) FromHandle(child)->SendMessageToDescendants(message, wParam, lParam, deep, permanentOnly);
  }
}

// TRUE moves the controls' contents into the members, FALSE the members into the controls. A
// CUserException ends the exchange midway, and nothing is rolled back here; other exceptions pass
// on to the caller.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  try {
    DoDataExchange(&dx);
  } catch (CUserException* e) {
    // A failed validation has told the user already and left the focus on the control.
    e->Delete();
    return FALSE;
  }
  return TRUE;
}

void CWnd::SetWindowText(LPCSTR text) { ::SetWindowTextA(m_hWnd, text); }
int CWnd::GetWindowText(LPSTR text, int max) const { return ::GetWindowTextA(m_hWnd, text, max); }

void CWnd::GetWindowText(CString& text) const {
  // The reported length leaves out the terminator and may exceed the real one. "abc" needs a
  // buffer of 4, and ReleaseBuffer then sets the length from the text actually copied.
  int length = ::GetWindowTextLengthA(m_hWnd);
  ::GetWindowTextA(m_hWnd, text.GetBuffer(length + 1), length + 1);
  text.ReleaseBuffer();
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }
void CWnd::SetDlgItemText(int id, LPCSTR text) { ::SetDlgItemTextA(m_hWnd, id, text); }
int CWnd::GetDlgItemText(int id, LPSTR text, int max) const { return static_cast<int>(::GetDlgItemTextA(m_hWnd, id, text, max)); }

int CWnd::GetDlgItemText(int id, CString& text) const {
  HWND item = ::GetDlgItem(m_hWnd, id);
  // Emptied first, so a missing control yields an empty string and 0 instead of the caller's old
  // text.
  text.Empty();
  if (item == nullptr) return 0;
  FromHandle(item)->GetWindowText(text);
  return text.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) { ::SetDlgItemInt(m_hWnd, id, value, isSigned); }
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const { return ::GetDlgItemInt(m_hWnd, id, translated, isSigned); }
void CWnd::CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
UINT CWnd::IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
void CWnd::CheckRadioButton(int first, int last, int check) { ::CheckRadioButton(m_hWnd, first, last, check); }

// Tries the ids in order, so the group must have consecutive ids. 0 means that none is checked.
int CWnd::GetCheckedRadioButton(int first, int last) {
  for (int id = first; id <= last; ++id)
    if (::IsDlgButtonChecked(m_hWnd, id)) return id;
  return 0;
}

CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
int CWnd::SetDlgCtrlID(int id) { return static_cast<int>(::SetWindowLongPtrA(m_hWnd, GWLP_ID, id)); }
LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendDlgItemMessageA(m_hWnd, id, message, wParam, lParam);
}
CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const {
  return FromHandle(::GetNextDlgTabItem(m_hWnd, AfxSafeHwnd(control), previous));
}
CWnd* CWnd::GetNextDlgGroupItem(CWnd* control, BOOL previous) const {
  return FromHandle(::GetNextDlgGroupItem(m_hWnd, AfxSafeHwnd(control), previous));
}
// A null font selects the system font. The window does not take ownership, so the font must exist
// for as long as the window uses it.
void CWnd::SetFont(CFont* font, BOOL redraw) {
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? AfxSafeHandle(font) : nullptr), redraw);
}
CFont* CWnd::GetFont() const { return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT))); }

DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_EXSTYLE)); }

// Bits are removed first and added second, so a bit named in both ends up set: style 5, remove 1,
// add 3 gives 7. FALSE means that nothing changed, and then no repositioning takes place either.
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
  DWORD style = GetStyle();
  DWORD changed = (style & ~remove) | add;
  if (changed == style) return FALSE;
  ::SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>(changed));
  // Windows caches the frame's layout, so a changed border or caption shows only when the caller
  // passes SWP_FRAMECHANGED.
  if (flags) ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
  return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) {
  DWORD style = GetExStyle();
  DWORD changed = (style & ~remove) | add;
  if (changed == style) return FALSE;
  ::SetWindowLongA(m_hWnd, GWL_EXSTYLE, static_cast<LONG>(changed));
  if (flags) ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
  return TRUE;
}

BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }
BOOL CWnd::IsZoomed() const { return ::IsZoomed(m_hWnd); }
BOOL CWnd::IsChild(const CWnd* wnd) const { return ::IsChild(m_hWnd, AfxSafeHwnd(wnd)); }
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
CWnd* CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
BOOL CWnd::SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
void CWnd::BringWindowToTop() { ::BringWindowToTop(m_hWnd); }
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) { ::MoveWindow(m_hWnd, x, y, width, height, repaint); }
void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
  MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}
BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
  // The special positions (wndTop, wndBottom ...) are handles, not objects.
  HWND after = reinterpret_cast<HWND>(const_cast<CWnd*>(insertAfter));
  // The special positions are tiny or negative numbers, such as 1 for the bottom and -1 for
  // topmost, and must not be dereferenced. The signed comparison sends them on unchanged; anything
  // above 16 is a real object.
  if (insertAfter != nullptr && reinterpret_cast<INT_PTR>(insertAfter) > 16) after = insertAfter->m_hWnd;
  return ::SetWindowPos(m_hWnd, after, x, y, cx, cy, flags);
}
void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
void CWnd::ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }
// A RECT has the memory layout of two POINTs, so both corners are converted in one call with a
// count of 2.
void CWnd::ClientToScreen(LPRECT rect) const { ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(rect), 2); }
void CWnd::ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
void CWnd::ScreenToClient(LPRECT rect) const { ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(rect), 2); }
void CWnd::MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const { ::MapWindowPoints(m_hWnd, AfxSafeHwnd(to), points, count); }
void CWnd::MapWindowPoints(CWnd* to, LPRECT rect) const {
  ::MapWindowPoints(m_hWnd, AfxSafeHwnd(to), reinterpret_cast<LPPOINT>(rect), 2);
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
  // Children centre in their parent's client area, top-level windows over their owner or the
  // desktop's work area.
  RECT area{};
  HWND parent = ::GetParent(m_hWnd);
  if (GetStyle() & WS_CHILD) {
    ::GetClientRect(parent, &area);
  } else {
    HWND owner = alternateOwner ? alternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
    // A hidden or minimised owner has no useful rectangle on the screen, so the work area is used
    // instead.
    if (owner != nullptr && ::IsWindowVisible(owner) && !::IsIconic(owner))
      ::GetWindowRect(owner, &area);
    else
      ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  }
  RECT self{};
  ::GetWindowRect(m_hWnd, &self);
  int width = self.right - self.left, height = self.bottom - self.top;
  // Half of what is left over goes before the window: an area from 0 to 1000 and a width of 400
  // give x 300. For a child the area starts at 0, so the result is already in the parent's client
  // coordinates, as SetWindowPos expects.
  int x = (area.left + area.right - width) / 2, y = (area.top + area.bottom - height) / 2;
  ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
CWnd* CWnd::SetParent(CWnd* newParent) { return FromHandle(::SetParent(m_hWnd, AfxSafeHwnd(newParent))); }
CWnd* CWnd::GetOwner() const { return m_hWndOwner ? FromHandle(m_hWndOwner) : GetParent(); }

// Climbs only while the window has WS_CHILD. For a popup, ::GetParent would return the owner, so
// the style test is what ends the climb at the dialog or frame itself.
CWnd* CWnd::GetTopLevelParent() const {
  HWND top = m_hWnd;
  for (HWND up; (::GetWindowLongA(top, GWL_STYLE) & WS_CHILD) && (up = ::GetParent(top)) != nullptr;) top = up;
  return FromHandle(top);
}

CWnd* CWnd::GetWindow(UINT command) const { return FromHandle(::GetWindow(m_hWnd, command)); }

// Searches depth first: a child's whole subtree is examined before its next sibling, so when ids
// repeat the first match in that order wins. permanentOnly filters the matches, not the windows
// that are searched.
CWnd* CWnd::GetDescendantWindow(int id, BOOL permanentOnly) const {
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (::GetDlgCtrlID(child) == id && (!permanentOnly || FromHandlePermanent(child))) return FromHandle(child);
    if (CWnd* found = FromHandle(child)->GetDescendantWindow(id, permanentOnly)) return found;
  }
  return nullptr;
}

// Starts above this window, so a frame never returns itself. Only bound objects can match, since
// temporary wrappers are plain CWnds. From a popup the walk continues to its owner, which lets a
// dialog find the frame that owns it.
CFrameWnd* CWnd::GetParentFrame() const {
  if (m_hWnd == nullptr) return nullptr;
  for (CWnd* parent = GetParent(); parent != nullptr; parent = parent->GetParent())
    if (parent->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(parent);
  return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const {
  if (m_hWnd == nullptr) return nullptr;
  CWnd* top = const_cast<CWnd*>(this);
  CFrameWnd* frame = top->IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? static_cast<CFrameWnd*>(top) : GetParentFrame();
  // Goes from frame to enclosing frame until none is left, so a view inside an MDI child window
  // ends at the main frame.
  while (frame != nullptr) {
    CFrameWnd* up = frame->GetParentFrame();
    if (up == nullptr) break;
    frame = up;
  }
  return frame;
}

CWnd* CWnd::GetDesktopWindow() { return FromHandle(::GetDesktopWindow()); }

void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) { ::InvalidateRect(m_hWnd, rect, erase); }
void CWnd::ValidateRect(LPCRECT rect) { ::ValidateRect(m_hWnd, rect); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
BOOL CWnd::RedrawWindow(LPCRECT rect, HRGN region, UINT flags) { return ::RedrawWindow(m_hWnd, rect, region, flags); }
// Turning redraw back on does not repaint what changed meanwhile; the caller invalidates the
// window afterwards.
void CWnd::SetRedraw(BOOL redraw) { SendMessage(WM_SETREDRAW, static_cast<WPARAM>(redraw)); }
// The device context must be given back with ReleaseDC on the same window.
CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
CDC* CWnd::GetWindowDC() { return CDC::FromHandle(::GetWindowDC(m_hWnd)); }
int CWnd::ReleaseDC(CDC* dc) { return ::ReleaseDC(m_hWnd, AfxSafeHdc(dc)); }

CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }
BOOL CWnd::SetMenu(CMenu* menu) { return ::SetMenu(m_hWnd, AfxSafeHmenu(menu)); }
void CWnd::DrawMenuBar() { ::DrawMenuBar(m_hWnd); }
CMenu* CWnd::GetSystemMenu(BOOL revert) const { return CMenu::FromHandle(::GetSystemMenu(m_hWnd, revert)); }
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc) { return ::SetTimer(m_hWnd, id, elapse, proc); }
BOOL CWnd::KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }
int CWnd::GetScrollPos(int bar) const { return ::GetScrollPos(m_hWnd, bar); }
int CWnd::SetScrollPos(int bar, int pos, BOOL redraw) { return ::SetScrollPos(m_hWnd, bar, pos, redraw); }
void CWnd::SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw) { ::SetScrollRange(m_hWnd, bar, minPos, maxPos, redraw); }
void CWnd::GetScrollRange(int bar, LPINT minPos, LPINT maxPos) const { ::GetScrollRange(m_hWnd, bar, minPos, maxPos); }
BOOL CWnd::SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw) { return ::SetScrollInfo(m_hWnd, bar, info, redraw) != 0; }
// Fills in cbSize and fMask itself, so the caller passes only the mask; SetScrollInfo, in
// contrast, expects both to be set already.
BOOL CWnd::GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask) {
  info->cbSize = sizeof(SCROLLINFO);
  info->fMask = mask;
  return ::GetScrollInfo(m_hWnd, bar, info);
}
void CWnd::ShowScrollBar(UINT bar, BOOL show) { ::ShowScrollBar(m_hWnd, static_cast<int>(bar), show); }

int CWnd::MessageBox(LPCSTR text, LPCSTR caption, UINT type) {
  return ::MessageBoxA(m_hWnd, text, caption ? caption : "Error", type);
}

void CWnd::DragAcceptFiles(BOOL accept) { ModifyStyleEx(accept ? 0 : WS_EX_ACCEPTFILES, accept ? WS_EX_ACCEPTFILES : 0); }

// Default handlers: the window's own procedure does the work.
int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
// The arguments are unnamed because Default reads the raw message again. An override that passes
// changed arguments to its base does not alter what the default procedure receives.
BOOL CWnd::OnNcCreate(LPCREATESTRUCT) { return static_cast<BOOL>(Default()); }
void CWnd::OnDestroy() { Default(); }
// m_hWnd is still valid here; AfxWndProc unbinds the object only after the handler has returned.
void CWnd::OnNcDestroy() { Default(); }
// The default procedure answers WM_CLOSE by destroying the window, so an override that wants to
// keep it open must not call this.
void CWnd::OnClose() { Default(); }
// The default procedure validates the update region. An override that neither calls this nor
// paints through BeginPaint keeps receiving WM_PAINT.
void CWnd::OnPaint() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnTimer(UINT) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnChildActivate() { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
BOOL CWnd::OnHelpInfo(HELPINFO*) { return static_cast<BOOL>(Default()); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
int CWnd::OnVKeyToItem(UINT, CListBox*, UINT) { return static_cast<int>(Default()); }
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT) { Default(); }
void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
// The returned brush paints the control's background and stays the property of whoever made it, so
// a handler must keep its brush alive beyond the call.
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }
// A nonzero result tells Windows that the background is done; the default procedure fills it with
// the class brush.
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnInitMenu(CMenu*) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
// The default procedure offers the message to the parent first; a nonzero result stops further
// cursor processing.
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return static_cast<int>(Default()); }
void CWnd::OnMDIActivate(BOOL, CWnd*, CWnd*) { Default(); }
