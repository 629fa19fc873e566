// Message maps: the tables through which a CCmdTarget receives window messages, commands,
// command-update requests and notifications, with the ON_... entry macros of the framework.
//
// Each entry holds a small function (a "thunk") instantiated for the handler it names; the
// thunk unpacks the message's parameters into the handler's arguments, so a handler of the
// wrong shape fails to compile instead of being called with the wrong arguments.
// BEGIN_MESSAGE_MAP builds the table inside a member function of the class, which is why
// handlers may be protected and why ThisClass names the class inside the entries.
#pragma once

#include <type_traits>

#include "AfxDefs.h"
#include "AfxGeometry.h"

// Turns a class's list of handlers into a constant table and supplies the functions that call
// them. Each table links to its base class's map, and its rows pair a message, code and id range
// with a thunk. The caller fills an AFX_MSGCALL and calls a thunk, which casts the target, unpacks
// the parameters and runs the handler. The thunk's BOOL says whether the message was taken; the
// answer for the sender travels separately, in result or through AFX_NOTIFY. Thunks only declared
// here are defined in AfxMsgThunks.h, which maps using them must include.
class CCmdTarget;
class CCmdUI;
class CWnd;

// What a thunk receives and gives back.
struct AFX_MSGCALL {
  // Must really be an object of the class that declares the handler, since thunks cast it without
  // a run-time check.
  CCmdTarget* target;
  HWND hwnd;       // the window that received the message, when it is one
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  UINT nID;        // commands, updates and notifications: the control or command id
  int nCode;       // the notification code
  // Untyped, so the caller must match it to the entry: a thunk casts it to the type it expects,
  // and nothing detects a mix-up.
  void* pExtra;    // CCmdUI* for updates, AFX_NOTIFY* for notifications
  // Written only by thunks whose handler returns a value for the sender; the others leave whatever
  // the caller put here.
  LRESULT result;
};
// One signature for all handler shapes, which lets a single table hold them. FALSE means the
// handler declined, which is different from a zero result.
typedef BOOL (*AFX_THUNK)(AFX_MSGCALL& call);

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // window message, WM_COMMAND, WM_NOTIFY or a reflected form of the last two
  UINT nCode;     // notification code or CN_UPDATE_COMMAND_UI
  // First and last id of an inclusive range; an entry for a single id stores it in both fields.
  // Entries that do not select by id hold 0 in both.
  UINT nID;
  UINT nLastID;
  AFX_THUNK pfn;  // null ends the table
};

struct AFX_MSGMAP {
  // A function instead of a pointer to the map, because the base's map is a static local that only
  // its own function can reach.
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// What pExtra points to for WM_NOTIFY entries. The handler writes its answer through pResult, so
// the notification thunks leave the call's own result alone.
struct AFX_NOTIFY {
  LRESULT* pResult;
  NMHDR* pNMHDR;
};

// Codes of OnCmdMsg: a plain command, and a request to update a command's interface state.
#define CN_COMMAND 0
// As a UINT this is 0xFFFFFFFF. The control and notification macros narrow their codes to a WORD,
// at most 0xFFFF, so no such code can be mistaken for an update request.
#define CN_UPDATE_COMMAND_UI ((UINT)(-1))
// Messages that a parent reflects back to the control that sent them.
#define WM_REFLECT_BASE 0xBC00
// The kinds of control a colour message asks for, as OnCtlColor and CtlColor receive them.
#define CTLCOLOR_MSGBOX 0
// The order follows the WM_CTLCOLOR messages, because the ctlColor thunk gets the kind by
// subtracting WM_CTLCOLORMSGBOX from the message number: WM_CTLCOLOREDIT is one above it and gives
// 1. Renumbering these would hand wrong kinds to the handlers.
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6
// The framework's own messages.
#define WM_IDLEUPDATECMDUI 0x0363
#define WM_INITIALUPDATE 0x0364
#define WM_SETMESSAGESTRING 0x0362
#define WM_KICKIDLE 0x036A

// The static function gives the map of the class that names it, which is what a derived map links
// to; the virtual one gives the map of the object's actual class. The macro ends in a private
// section, so declarations placed after it are private unless another access label follows.
#define DECLARE_MESSAGE_MAP()                       \
 protected:                                         \
  static const AFX_MSGMAP* GetThisMessageMap();     \
  const AFX_MSGMAP* GetMessageMap() const override; \
                                                    \
 private:

// Opens a function body and an array that END_MESSAGE_MAP closes, so only entry macros may stand
// between the two. The typedefs give those macros fixed names for the two classes, and the sizeof
// counts as a use of ThisClass when the map has no entries.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                         \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }   \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                    \
    typedef theClass ThisClass;                                                        \
    typedef baseClass TheBaseClass;                                                    \
    (void)sizeof(ThisClass*);                                                          \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {
// Adds the row with a null thunk that marks the end; the table carries no length, so a scan
// without it would run past the array. The base class must have an accessible GetThisMessageMap.
// The map is static, so the returned pointer stays valid after the call.
#define END_MESSAGE_MAP()                                                               \
  {0, 0, 0, 0, nullptr}                                                                 \
  }                                                                                     \
  ;                                                                                     \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
  return &messageMap;                                                                   \
  }

namespace afx {

// Declared without a body, so anything but a pointer to member function of the shape below is a
// compile error.
template <class>
struct MemberOf;
// Matches plain member functions only. A handler declared const or noexcept has a different
// pointer type and does not compile in a map.
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...)> {
  using Class = C;
};
// This is the class that declares the handler, which need not be ThisClass: if a derived class
// lists a handler it inherits, the pointer's type names the base, and the target is cast to that
// base.
template <auto F>
using HandlerClass = typename MemberOf<decltype(F)>::Class;

// The static_cast needs the handler's class to be complete and derived from CCmdTarget where the
// thunk is instantiated. It also adjusts the pointer when CCmdTarget is not at the start of the
// object.
template <auto F>
auto* self(AFX_MSGCALL& c) {
  return static_cast<HandlerClass<F>*>(c.target);
}

// Only declared, since CWnd is incomplete here; the thunks merely pass the pointer on.
CWnd* wndFromHandle(HWND hwnd);
// Coordinates are signed, because a point can lie left of or above the origin: 0x0005FFFB gives x
// = -5 and y = 5. Reading the words unsigned would turn -5 into 65531.
inline CPoint CPointFromLParam(LPARAM lParam) {
  return CPoint(static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam)));
}

// Commands and controls.
template <auto F>
BOOL command(AFX_MSGCALL& c) { (self<F>(c)->*F)(); return TRUE; }
// Passes on the handler's own answer, so the handler can decline the command; command, by
// contrast, always reports it as taken.
template <auto F>
BOOL commandEx(AFX_MSGCALL& c) { return (self<F>(c)->*F)(c.nID); }
// The handler gets the id because it serves several: with a range of 100 to 103, command 102 calls
// it with 102.
template <auto F>
BOOL commandRange(AFX_MSGCALL& c) { (self<F>(c)->*F)(c.nID); return TRUE; }
template <auto F>
BOOL updateUI(AFX_MSGCALL& c) { (self<F>(c)->*F)(static_cast<CCmdUI*>(c.pExtra)); return TRUE; }
// Unlike commandRange, this passes no separate id; the handler gets just the CCmdUI.
template <auto F>
BOOL updateUIRange(AFX_MSGCALL& c) { (self<F>(c)->*F)(static_cast<CCmdUI*>(c.pExtra)); return TRUE; }
// The handler returns nothing and cannot decline; its answer goes through pResult. Use the
// notifyEx form when it must be able to refuse.
template <auto F>
BOOL notify(AFX_MSGCALL& c) {
  AFX_NOTIFY* n = static_cast<AFX_NOTIFY*>(c.pExtra);
  (self<F>(c)->*F)(n->pNMHDR, n->pResult);
  return TRUE;
}
template <auto F>
BOOL notifyRange(AFX_MSGCALL& c) {
  AFX_NOTIFY* n = static_cast<AFX_NOTIFY*>(c.pExtra);
  (self<F>(c)->*F)(c.nID, n->pNMHDR, n->pResult);
  return TRUE;
}
// The handler answers whether it took the notification; it gets the id it was matched by.
template <auto F>
BOOL notifyEx(AFX_MSGCALL& c) {
  AFX_NOTIFY* n = static_cast<AFX_NOTIFY*>(c.pExtra);
  return (self<F>(c)->*F)(c.nID, n->pNMHDR, n->pResult);
}

// Window messages.
template <auto F>
BOOL windowMessage(AFX_MSGCALL& c) { c.result = (self<F>(c)->*F)(c.wParam, c.lParam); return TRUE; }
template <auto F>
BOOL plain(AFX_MSGCALL& c) { (self<F>(c)->*F)(); return TRUE; }
// The handler's answer becomes the message result, and for WM_CREATE a result of -1 makes Windows
// abandon the window.
template <auto F>
BOOL create(AFX_MSGCALL& c) { c.result = (self<F>(c)->*F)(reinterpret_cast<LPCREATESTRUCT>(c.lParam)); return TRUE; }
// The client size comes packed with the width in the low word: 0x01E00280 is 640 by 480.
template <auto F>
BOOL size(AFX_MSGCALL& c) { (self<F>(c)->*F)(static_cast<UINT>(c.wParam), static_cast<SHORT>(LOWORD(c.lParam)), static_cast<SHORT>(HIWORD(c.lParam))); return TRUE; }
template <auto F>
BOOL move(AFX_MSGCALL& c) { (self<F>(c)->*F)(static_cast<SHORT>(LOWORD(c.lParam)), static_cast<SHORT>(HIWORD(c.lParam))); return TRUE; }
// The id is narrowed to UINT, so timer ids must fit in 32 bits.
template <auto F>
BOOL timer(AFX_MSGCALL& c) { (self<F>(c)->*F)(static_cast<UINT>(c.wParam)); return TRUE; }
// Serves both focus messages, so the window passed is the other party: the one losing focus for
// WM_SETFOCUS, the one gaining it for WM_KILLFOCUS. Its handle may be null.
template <auto F>
BOOL focus(AFX_MSGCALL& c) { (self<F>(c)->*F)(wndFromHandle(reinterpret_cast<HWND>(c.wParam))); return TRUE; }
template <auto F>
BOOL showWindow(AFX_MSGCALL& c) { (self<F>(c)->*F)(static_cast<BOOL>(c.wParam), static_cast<UINT>(c.lParam)); return TRUE; }
template <auto F>
BOOL enable(AFX_MSGCALL& c) { (self<F>(c)->*F)(static_cast<BOOL>(c.wParam)); return TRUE; }
// The low word of wParam is the activation state and the high word tells whether the window is
// minimized; the handler receives the latter last.
template <auto F>
BOOL activate(AFX_MSGCALL& c) {
  (self<F>(c)->*F)(LOWORD(c.wParam), wndFromHandle(reinterpret_cast<HWND>(c.lParam)), static_cast<BOOL>(HIWORD(c.wParam)));
  return TRUE;
}
// Both the child gaining and the child losing activation receive this message, so the flag comes
// from comparing the activated handle with the receiver. The caller must therefore fill in hwnd.
// The handler takes the activated window first, the reverse of the parameter order in the message.
template <auto F>
BOOL mdiActivate(AFX_MSGCALL& c) {
  HWND deactivated = reinterpret_cast<HWND>(c.wParam), activated = reinterpret_cast<HWND>(c.lParam);
  (self<F>(c)->*F)(activated != nullptr && activated == c.hwnd, wndFromHandle(activated), wndFromHandle(deactivated));
  return TRUE;
}
// The low word of lParam is the repeat count and the high word holds the scan code and flags:
// 0x001E0001 gives a count of 1 and flags of 0x1E. WM_CHAR uses the same layout, with a character
// in place of the key code.
template <auto F>
BOOL key(AFX_MSGCALL& c) { (self<F>(c)->*F)(static_cast<UINT>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam)); return TRUE; }
template <auto F>
BOOL mouse(AFX_MSGCALL& c) {
  (self<F>(c)->*F)(static_cast<UINT>(c.wParam), CPointFromLParam(c.lParam));
  return TRUE;
}
// These are screen coordinates, unlike those of the mouse messages handled above. When the menu is
// asked for from the keyboard, lParam is -1 and the point becomes (-1, -1).
template <auto F>
BOOL contextMenu(AFX_MSGCALL& c) {
  (self<F>(c)->*F)(wndFromHandle(reinterpret_cast<HWND>(c.wParam)), CPointFromLParam(c.lParam));
  return TRUE;
}
// HELPINFO does not depend on the template parameter, so it must be declared before the compiler
// reads this line, not just before the map is used.
template <auto F>
BOOL helpInfo(AFX_MSGCALL& c) { c.result = (self<F>(c)->*F)(reinterpret_cast<HELPINFO*>(c.lParam)); return TRUE; }
// The handler changes the limits in the sender's structure in place, so there is no result to
// store.
template <auto F>
BOOL minMaxInfo(AFX_MSGCALL& c) { (self<F>(c)->*F)(reinterpret_cast<MINMAXINFO*>(c.lParam)); return TRUE; }
// The menu stays a raw handle. When a menu closes, Windows sends flags of 0xFFFF with a null menu.
template <auto F>
BOOL menuSelect(AFX_MSGCALL& c) {
  (self<F>(c)->*F)(LOWORD(c.wParam), HIWORD(c.wParam), reinterpret_cast<HMENU>(c.lParam));
  return TRUE;
}
// The command is passed unmasked. Windows uses its low four bits internally, so a handler must
// apply 0xFFF0 before comparing it with an SC_ value.
template <auto F>
BOOL sysCommand(AFX_MSGCALL& c) { (self<F>(c)->*F)(static_cast<UINT>(c.wParam), c.lParam); return TRUE; }
// Only declared, because the body needs CWnd complete. A source file that maps scrolling without
// including AfxMsgThunks.h compiles against this line but has no body to link.
template <auto F>
BOOL scroll(AFX_MSGCALL& c);
template <auto F>
BOOL vkeyToItem(AFX_MSGCALL& c);
template <auto F>
BOOL drawItem(AFX_MSGCALL& c) { (self<F>(c)->*F)(static_cast<int>(c.wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(c.lParam)); return TRUE; }
// The handler answers by writing the item's size into the structure.
template <auto F>
BOOL measureItem(AFX_MSGCALL& c) { (self<F>(c)->*F)(static_cast<int>(c.wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(c.lParam)); return TRUE; }
template <auto F>
BOOL windowPos(AFX_MSGCALL& c) { (self<F>(c)->*F)(reinterpret_cast<WINDOWPOS*>(c.lParam)); return TRUE; }
template <auto F>
BOOL ctlColor(AFX_MSGCALL& c);
template <auto F>
BOOL eraseBackground(AFX_MSGCALL& c);
template <auto F>
BOOL initMenu(AFX_MSGCALL& c);
template <auto F>
BOOL initMenuPopup(AFX_MSGCALL& c);
// A handler that returns FALSE still counts as having taken the message: the FALSE goes to the
// sender in result, and the thunk itself reports TRUE.
template <auto F>
BOOL setCursor(AFX_MSGCALL& c) {
  c.result = (self<F>(c)->*F)(wndFromHandle(reinterpret_cast<HWND>(c.wParam)), LOWORD(c.lParam), HIWORD(c.lParam));
  return TRUE;
}
// Unpacks like setCursor, but the result is one of the MA_ codes that decide about activation and
// the click.
template <auto F>
BOOL mouseActivate(AFX_MSGCALL& c) {
  c.result = (self<F>(c)->*F)(wndFromHandle(reinterpret_cast<HWND>(c.wParam)), LOWORD(c.lParam), HIWORD(c.lParam));
  return TRUE;
}
template <auto F>
BOOL nccreate(AFX_MSGCALL& c) { c.result = (self<F>(c)->*F)(reinterpret_cast<LPCREATESTRUCT>(c.lParam)); return TRUE; }
template <auto F>
BOOL queryEnd(AFX_MSGCALL& c) { c.result = (self<F>(c)->*F)(); return TRUE; }

}  // namespace afx

// The comma is part of the entry, so macros follow one another without separators and one macro
// can expand to several rows.
#define AFX_ENTRY(msg, thunk) {msg, 0, 0, 0, thunk},

// The handler is a template argument, so each one gets its own thunk and the table needs no member
// pointer. An overloaded handler name does not compile, as the compiler cannot tell which overload
// is meant.
#define ON_COMMAND(id, memberFxn) {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), &afx::command<&ThisClass::memberFxn>},
#define ON_COMMAND_EX(id, memberFxn) {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), &afx::commandEx<&ThisClass::memberFxn>},
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn) \
  {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast), &afx::commandEx<&ThisClass::memberFxn>},
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
  {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast), &afx::commandRange<&ThisClass::memberFxn>},
// Shares WM_COMMAND and the id with the command's own entry; only the code tells the two apart.
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
  {WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(id), &afx::updateUI<&ThisClass::memberFxn>},
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) \
  {WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(idLast), &afx::updateUIRange<&ThisClass::memberFxn>},
#define ON_CONTROL(code, id, memberFxn) {WM_COMMAND, (UINT)(WORD)(code), (UINT)(id), (UINT)(id), &afx::command<&ThisClass::memberFxn>},
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn) \
  {WM_COMMAND, (UINT)(WORD)(code), (UINT)(id), (UINT)(idLast), &afx::commandRange<&ThisClass::memberFxn>},
// No id is stored, because the control handles its own message. The added base keeps these rows
// apart from WM_COMMAND messages that the control receives from its own children.
#define ON_CONTROL_REFLECT(code, memberFxn) \
  {WM_COMMAND + WM_REFLECT_BASE, (UINT)(WORD)(code), 0, 0, &afx::command<&ThisClass::memberFxn>},
// Common control codes are negative, and the WORD cast stores NM_CLICK, which is -2, as 0xFFFE. A
// lookup has to narrow the incoming code in the same way or the entry will not match.
#define ON_NOTIFY(code, id, memberFxn) {WM_NOTIFY, (UINT)(WORD)(code), (UINT)(id), (UINT)(id), &afx::notify<&ThisClass::memberFxn>},
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn) \
  {WM_NOTIFY, (UINT)(WORD)(code), (UINT)(id), (UINT)(idLast), &afx::notifyRange<&ThisClass::memberFxn>},
#define ON_NOTIFY_EX(code, id, memberFxn) {WM_NOTIFY, (UINT)(WORD)(code), (UINT)(id), (UINT)(id), &afx::notifyEx<&ThisClass::memberFxn>},
#define ON_NOTIFY_EX_RANGE(code, id, idLast, memberFxn) \
  {WM_NOTIFY, (UINT)(WORD)(code), (UINT)(id), (UINT)(idLast), &afx::notifyEx<&ThisClass::memberFxn>},
// A control's own colours: WM_CTLCOLOR* reflected from its parent to `HBRUSH CtlColor(CDC*, UINT)`;
// a null brush leaves the message to the parent.
#define ON_WM_CTLCOLOR_REFLECT() AFX_ENTRY(WM_REFLECT_BASE + WM_CTLCOLOR, &afx::ctlColorReflect<&ThisClass::CtlColor>)
#define ON_NOTIFY_REFLECT(code, memberFxn) \
  {WM_NOTIFY + WM_REFLECT_BASE, (UINT)(WORD)(code), 0, 0, &afx::notify<&ThisClass::memberFxn>},
// The raw form, for messages without a macro of their own: the handler takes WPARAM and LPARAM
// unchanged and returns the result.
#define ON_MESSAGE(msg, memberFxn) AFX_ENTRY(msg, &afx::windowMessage<&ThisClass::memberFxn>)
#define ON_THREAD_MESSAGE(msg, memberFxn) ON_MESSAGE(msg, memberFxn)

// BN_CLICKED is 0, the same as CN_COMMAND, so this produces the same row as ON_COMMAND for that
// id.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)

// The macros from here on take no arguments: the handler's name is fixed, and the class must
// declare or inherit a member of that name with the parameters its thunk passes.
#define ON_WM_CREATE() AFX_ENTRY(WM_CREATE, &afx::create<&ThisClass::OnCreate>)
#define ON_WM_NCCREATE() AFX_ENTRY(WM_NCCREATE, &afx::nccreate<&ThisClass::OnNcCreate>)
#define ON_WM_DESTROY() AFX_ENTRY(WM_DESTROY, &afx::plain<&ThisClass::OnDestroy>)
#define ON_WM_NCDESTROY() AFX_ENTRY(WM_NCDESTROY, &afx::plain<&ThisClass::OnNcDestroy>)
#define ON_WM_CLOSE() AFX_ENTRY(WM_CLOSE, &afx::plain<&ThisClass::OnClose>)
#define ON_WM_PAINT() AFX_ENTRY(WM_PAINT, &afx::plain<&ThisClass::OnPaint>)
#define ON_WM_SIZE() AFX_ENTRY(WM_SIZE, &afx::size<&ThisClass::OnSize>)
#define ON_WM_MOVE() AFX_ENTRY(WM_MOVE, &afx::move<&ThisClass::OnMove>)
#define ON_WM_TIMER() AFX_ENTRY(WM_TIMER, &afx::timer<&ThisClass::OnTimer>)
#define ON_WM_SETFOCUS() AFX_ENTRY(WM_SETFOCUS, &afx::focus<&ThisClass::OnSetFocus>)
#define ON_WM_KILLFOCUS() AFX_ENTRY(WM_KILLFOCUS, &afx::focus<&ThisClass::OnKillFocus>)
#define ON_WM_SHOWWINDOW() AFX_ENTRY(WM_SHOWWINDOW, &afx::showWindow<&ThisClass::OnShowWindow>)
#define ON_WM_ENABLE() AFX_ENTRY(WM_ENABLE, &afx::enable<&ThisClass::OnEnable>)
#define ON_WM_ACTIVATE() AFX_ENTRY(WM_ACTIVATE, &afx::activate<&ThisClass::OnActivate>)
#define ON_WM_MDIACTIVATE() AFX_ENTRY(WM_MDIACTIVATE, &afx::mdiActivate<&ThisClass::OnMDIActivate>)
#define ON_WM_CHILDACTIVATE() AFX_ENTRY(WM_CHILDACTIVATE, &afx::plain<&ThisClass::OnChildActivate>)
#define ON_WM_KEYDOWN() AFX_ENTRY(WM_KEYDOWN, &afx::key<&ThisClass::OnKeyDown>)
#define ON_WM_KEYUP() AFX_ENTRY(WM_KEYUP, &afx::key<&ThisClass::OnKeyUp>)
#define ON_WM_CHAR() AFX_ENTRY(WM_CHAR, &afx::key<&ThisClass::OnChar>)
#define ON_WM_LBUTTONDOWN() AFX_ENTRY(WM_LBUTTONDOWN, &afx::mouse<&ThisClass::OnLButtonDown>)
#define ON_WM_LBUTTONUP() AFX_ENTRY(WM_LBUTTONUP, &afx::mouse<&ThisClass::OnLButtonUp>)
#define ON_WM_LBUTTONDBLCLK() AFX_ENTRY(WM_LBUTTONDBLCLK, &afx::mouse<&ThisClass::OnLButtonDblClk>)
#define ON_WM_RBUTTONDOWN() AFX_ENTRY(WM_RBUTTONDOWN, &afx::mouse<&ThisClass::OnRButtonDown>)
#define ON_WM_RBUTTONUP() AFX_ENTRY(WM_RBUTTONUP, &afx::mouse<&ThisClass::OnRButtonUp>)
#define ON_WM_MOUSEMOVE() AFX_ENTRY(WM_MOUSEMOVE, &afx::mouse<&ThisClass::OnMouseMove>)
#define ON_WM_CONTEXTMENU() AFX_ENTRY(WM_CONTEXTMENU, &afx::contextMenu<&ThisClass::OnContextMenu>)
#define ON_WM_HELPINFO() AFX_ENTRY(WM_HELP, &afx::helpInfo<&ThisClass::OnHelpInfo>)
#define ON_WM_GETMINMAXINFO() AFX_ENTRY(WM_GETMINMAXINFO, &afx::minMaxInfo<&ThisClass::OnGetMinMaxInfo>)
#define ON_WM_SYSCOMMAND() AFX_ENTRY(WM_SYSCOMMAND, &afx::sysCommand<&ThisClass::OnSysCommand>)
#define ON_WM_HSCROLL() AFX_ENTRY(WM_HSCROLL, &afx::scroll<&ThisClass::OnHScroll>)
#define ON_WM_VSCROLL() AFX_ENTRY(WM_VSCROLL, &afx::scroll<&ThisClass::OnVScroll>)
#define ON_WM_VKEYTOITEM() AFX_ENTRY(WM_VKEYTOITEM, &afx::vkeyToItem<&ThisClass::OnVKeyToItem>)
#define ON_WM_DRAWITEM() AFX_ENTRY(WM_DRAWITEM, &afx::drawItem<&ThisClass::OnDrawItem>)
#define ON_WM_MEASUREITEM() AFX_ENTRY(WM_MEASUREITEM, &afx::measureItem<&ThisClass::OnMeasureItem>)
#define ON_WM_WINDOWPOSCHANGED() AFX_ENTRY(WM_WINDOWPOSCHANGED, &afx::windowPos<&ThisClass::OnWindowPosChanged>)
// Windows sends a separate message for each kind of control, so one macro makes five rows for the
// same handler, which learns the kind from its last argument.
#define ON_WM_CTLCOLOR() AFX_ENTRY(WM_CTLCOLORBTN, &afx::ctlColor<&ThisClass::OnCtlColor>) \
  AFX_ENTRY(WM_CTLCOLOREDIT, &afx::ctlColor<&ThisClass::OnCtlColor>)                      \
  AFX_ENTRY(WM_CTLCOLORSTATIC, &afx::ctlColor<&ThisClass::OnCtlColor>)                    \
  AFX_ENTRY(WM_CTLCOLORLISTBOX, &afx::ctlColor<&ThisClass::OnCtlColor>)                   \
  AFX_ENTRY(WM_CTLCOLORDLG, &afx::ctlColor<&ThisClass::OnCtlColor>)
#define ON_WM_ERASEBKGND() AFX_ENTRY(WM_ERASEBKGND, &afx::eraseBackground<&ThisClass::OnEraseBkgnd>)
#define ON_WM_INITMENU() AFX_ENTRY(WM_INITMENU, &afx::initMenu<&ThisClass::OnInitMenu>)
#define ON_WM_MENUSELECT() AFX_ENTRY(WM_MENUSELECT, &afx::menuSelect<&ThisClass::OnMenuSelect>)
#define ON_WM_INITMENUPOPUP() AFX_ENTRY(WM_INITMENUPOPUP, &afx::initMenuPopup<&ThisClass::OnInitMenuPopup>)
#define ON_WM_SETCURSOR() AFX_ENTRY(WM_SETCURSOR, &afx::setCursor<&ThisClass::OnSetCursor>)
#define ON_WM_MOUSEACTIVATE() AFX_ENTRY(WM_MOUSEACTIVATE, &afx::mouseActivate<&ThisClass::OnMouseActivate>)
