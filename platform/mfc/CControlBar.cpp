/*
 * Implements tool bars and status bars as windows that keep their buttons and panes in vectors and
 * paint them themselves. CreateBar registers a bar with its parent frame; at idle time
 * WM_IDLEUPDATECMDUI makes the bar route one CBarCmdUI per item to a frame, and the answers come
 * back as style or text changes that invalidate the window. OnPaint then fills the background and
 * calls the bar's DrawItems. Drawing, hit testing and tool tips of a tool bar share GetItemRect,
 * so they agree on where a button is.
 */
#include "CControlBar.h"

#include "CCmdUI.h"
#include "CDC.h"
#include "CException.h"
#include "CFrameWnd.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)
IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
  ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
  ON_WM_PAINT()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
END_MESSAGE_MAP()

namespace {
// The item state a bar's CCmdUI changes: its enabled, checked and text state.
class CBarCmdUI : public CCmdUI {
 public:
  // The callback gets what = 0 for enabling, 1 for checking and 2 for text, with the state in
  // value or the string in text. SetRadio ends here as well, through the virtual SetCheck.
  explicit CBarCmdUI(std::function<void(int what, int value, LPCSTR text)> apply) : m_apply(std::move(apply)) {}
  void Enable(BOOL on) override {
    // This override replaces the base method, so it has to set the flag itself; DoUpdate reads it
    // to decide whether to apply its default.
    m_bEnableChanged = TRUE;
    m_apply(0, on, nullptr);
  }
  void SetCheck(int check) override { m_apply(1, check, nullptr); }
  void SetText(LPCSTR text) override { m_apply(2, 0, text); }

 private:
  std::function<void(int, int, LPCSTR)> m_apply;
};
}  // namespace

// Undoes the registration made in CreateBar; a bar whose parent is no frame has no dock site.
CControlBar::~CControlBar() {
  if (m_pDockSite != nullptr) m_pDockSite->RemoveControlBar(this);
}

BOOL CControlBar::CreateBar(CWnd* parent, DWORD style, UINT id, DWORD controlStyle) {
  // The CBRS bits are kept in m_dwStyle and stripped from the window style, where they would mean
  // something else. From controlStyle only the low 16 bits, the control's own styles such as
  // TBSTYLE_FLAT, are merged in.
  m_dwStyle = style & CBRS_ALL;
  if (!CreateEx(0, AFX_WND_CLASS, nullptr, (style & ~CBRS_ALL) | (controlStyle & 0xFFFF) | WS_CHILD, CRect(0, 0, 0, 0), parent, id))
    return FALSE;
  CWnd* frame = parent;
  // Registration waits until the window exists, so a failed creation leaves nothing to undo.
  if (frame != nullptr && frame->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
    m_pDockSite = static_cast<CFrameWnd*>(frame);
    m_pDockSite->AddControlBar(this);
  }
  return TRUE;
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
  // A hidden bar skips the routing, so its items keep their last state until an idle update finds
  // it visible again.
  if (!(GetStyle() & WS_VISIBLE)) return 0;
  CWnd* owner = GetOwner();
  // An owner that is a frame takes precedence over the parent frame.
  CFrameWnd* target = owner && owner->IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? static_cast<CFrameWnd*>(owner) : GetParentFrame();
  if (target != nullptr) OnUpdateCmdUI(target, static_cast<BOOL>(wParam));
  return 0;
}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NOTIFY) {
    LRESULT result = 0;
    // The bar's own message map gets the notification first; if it has no answer, the owner
    // receives it and the owner's result goes back to the control.
    if (OnWndMsg(message, wParam, lParam, &result)) return result;
    CWnd* owner = GetOwner();
    return owner != nullptr ? owner->SendMessage(message, wParam, lParam) : 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

void CControlBar::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
  DrawItems(&dc);
}

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id) { return CreateBar(parent, style, id); }

BOOL CToolBar::CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, CRect, UINT id) {
  return CreateBar(parent, style, id, ctrlStyle);
}

// The wrapper only borrows the bar's handle, so it lets go of it before the member is destroyed.
CToolBar::~CToolBar() { m_toolBarCtrl.m_hWnd = nullptr; }

CToolBarCtrl& CToolBar::GetToolBarCtrl() const {
  // Copied on each call, so the wrapper follows the bar's window even if it was first asked for
  // before creation.
  m_toolBarCtrl.m_hWnd = m_hWnd;
  return m_toolBarCtrl;
}

BOOL CToolBar::LoadBitmap(UINT id) {
  HBITMAP bitmap = ::LoadBitmapA(AfxGetResourceHandle(), MAKEINTRESOURCE(id));
  if (bitmap == nullptr) return FALSE;
  // The old bitmap goes only after the new one has loaded, so a failed load leaves the bar's
  // pictures as they were.
  if (m_hBitmap != nullptr) ::DeleteObject(m_hBitmap);
  m_hBitmap = bitmap;
  return TRUE;
}

// The TOOLBAR resource gives the buttons' commands and picture size, the bitmap of the same id
// their pictures; a button is its picture and a 7-pixel frame, as the standard tool bar draws it.
BOOL CToolBar::LoadToolBar(UINT id) {
  const win32::ToolBarResource* bar = win32::findToolBarResource(AfxGetResourceHandle(), MAKEINTRESOURCE(id));
  if (bar == nullptr || !LoadBitmap(id)) return FALSE;
  // A picture of 16 by 15 gives a button of 23 by 22.
  SetSizes(CSize(bar->buttonWidth + 7, bar->buttonHeight + 7), CSize(bar->buttonWidth, bar->buttonHeight));
  return SetButtons(bar->commands.data(), static_cast<int>(bar->commands.size()));
}

// Replaces all buttons. Separators take no picture, so command, separator, command get the image
// numbers 0, -1 and 1. A null ids gives every entry the id 0.
BOOL CToolBar::SetButtons(const UINT* ids, int count) {
  m_buttons.clear();
  int image = 0;
  for (int i = 0; i < count; ++i) {
    UINT id = ids ? ids[i] : 0;
    if (id == ID_SEPARATOR)
      m_buttons.push_back({0, TBBS_SEPARATOR, -1});
    else
      m_buttons.push_back({id, TBBS_BUTTON, image++});
  }
  Invalidate();
  return TRUE;
}

// Separators are passed over, so looking up their id gives -1 and a command can't change them by
// accident.
int CToolBar::CommandToIndex(UINT id) const {
  for (size_t i = 0; i < m_buttons.size(); ++i)
    if (m_buttons[i].id == id && !(m_buttons[i].style & TBBS_SEPARATOR)) return static_cast<int>(i);
  return -1;
}

UINT CToolBar::GetItemID(int index) const {
  return index >= 0 && index < GetCount() ? m_buttons[static_cast<size_t>(index)].id : 0;
}

UINT CToolBar::GetButtonStyle(int index) const {
  return index >= 0 && index < GetCount() ? m_buttons[static_cast<size_t>(index)].style : 0;
}

void CToolBar::SetButtonStyle(int index, UINT style) {
  if (index < 0 || index >= GetCount()) return;
  // Idle updates set the same style over and over; repainting only on a real change keeps the bar
  // from being redrawn at each idle.
  if (m_buttons[static_cast<size_t>(index)].style != style) {
    m_buttons[static_cast<size_t>(index)].style = style;
    Invalidate();
  }
}

// Adds up the widths before the item, from a margin of 4. With 23 by 22 buttons, the sequence
// button, separator, button starts at 4, 27 and 35, so index 2 spans 35 to 58 across and 2 to 24
// down. An index past the end gives a place behind the last item.
void CToolBar::GetItemRect(int index, LPRECT rect) const {
  int x = 4;
  for (int i = 0; i < index && i < GetCount(); ++i)
    x += (m_buttons[static_cast<size_t>(i)].style & TBBS_SEPARATOR) ? 8 : m_sizeButton.cx;
  bool separator = index >= 0 && index < GetCount() && (m_buttons[static_cast<size_t>(index)].style & TBBS_SEPARATOR);
  ::SetRect(rect, x, 2, x + (separator ? 8 : m_sizeButton.cx), 2 + m_sizeButton.cy);
}

BOOL CToolBar::IsButtonEnabled(UINT id) const {
  int index = CommandToIndex(id);
  return index >= 0 && !(GetButtonStyle(index) & TBBS_DISABLED);
}

void CToolBar::EnableButton(UINT id, BOOL enable) {
  int index = CommandToIndex(id);
  if (index < 0) return;
  UINT style = GetButtonStyle(index);
  SetButtonStyle(index, enable ? (style & ~TBBS_DISABLED) : (style | TBBS_DISABLED));
}

// Answers the common tool-bar messages from m_buttons, so code that talks to the bar by
// SendMessage sees the same state as code that calls the methods. Messages not listed go on to the
// base class.
LRESULT CToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case TB_ENABLEBUTTON:
      EnableButton(static_cast<UINT>(wParam), LOWORD(lParam));
      // The result tells whether the command is on the bar, not whether its state changed.
      return CommandToIndex(static_cast<UINT>(wParam)) >= 0;
    case TB_ISBUTTONENABLED:
      return IsButtonEnabled(static_cast<UINT>(wParam));
    case TB_CHECKBUTTON: {
      int index = CommandToIndex(static_cast<UINT>(wParam));
      if (index < 0) return FALSE;
      UINT style = GetButtonStyle(index);
      SetButtonStyle(index, LOWORD(lParam) ? (style | TBBS_CHECKED) : (style & ~TBBS_CHECKED));
      return TRUE;
    }
    case TB_ISBUTTONCHECKED: {
      int index = CommandToIndex(static_cast<UINT>(wParam));
      return index >= 0 && (GetButtonStyle(index) & TBBS_CHECKED);
    }
    case TB_BUTTONCOUNT:
      return GetCount();
    case TB_COMMANDTOINDEX:
      return CommandToIndex(static_cast<UINT>(wParam));
    case TB_GETITEMRECT:
      // The index is tested as a signed int, so a -1 passed in wParam is refused rather than taken
      // as a huge index.
      if (static_cast<int>(wParam) < 0 || static_cast<int>(wParam) >= GetCount() || lParam == 0) return FALSE;
      GetItemRect(static_cast<int>(wParam), reinterpret_cast<LPRECT>(lParam));
      return TRUE;
    case TB_GETSTYLE:
      return GetStyle() & 0xFFFF;
    case TB_SETSTYLE:
      // Clears all 16 control style bits before setting the new ones; the WS_ bits above them
      // stay.
      ModifyStyle(0xFFFF, static_cast<DWORD>(lParam) & 0xFFFF);
      Invalidate();
      return 0;
    default:
      return CControlBar::WindowProc(message, wParam, lParam);
  }
}

// Gives -1 over a separator or a gap. PtInRect leaves out the right and bottom edges, so at an x
// shared by two neighbours only the right-hand one is hit.
int CToolBar::ButtonAt(CPoint point) const {
  for (int i = 0; i < GetCount(); ++i) {
    CRect r;
    GetItemRect(i, &r);
    if (r.PtInRect(point) && !(m_buttons[static_cast<size_t>(i)].style & TBBS_SEPARATOR)) return i;
  }
  return -1;
}

// The command id is the hit value, so moving to another button counts as a new tool. Disabled
// buttons are reported too. The rectangle is in the bar's client coordinates, and the callback
// text makes the tip control ask for the words when it needs them.
INT_PTR CToolBar::OnToolHitTest(CPoint point, TOOLINFO* info) const {
  int index = ButtonAt(point);
  if (index < 0) return -1;
  UINT id = m_buttons[static_cast<size_t>(index)].id;
  if (info != nullptr) {
    info->hwnd = m_hWnd;
    info->uId = id;
    GetItemRect(index, &info->rect);
    info->lpszText = LPSTR_TEXTCALLBACK;
  }
  return id;
}

void CToolBar::OnMouseMove(UINT, CPoint point) {
  int index = ButtonAt(point);
  // Movement within one button ends here. When the hovered button changes, the leave request is
  // made anew, since Windows drops it once the leave message has been sent.
  if (index == m_nHover) return;
  m_nHover = index;
  // Only a flat bar looks different under the pointer, so other bars need no repaint.
  if (GetStyle() & TBSTYLE_FLAT) Invalidate();
  // The pointer's leaving the bar ends the hover.
  TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, m_hWnd, 0};
  ::TrackMouseEvent(&track);
}

LRESULT CToolBar::OnMouseLeave(WPARAM, LPARAM) {
  if (m_nHover != -1 && (GetStyle() & TBSTYLE_FLAT)) Invalidate();
  m_nHover = -1;
  return 0;
}

void CToolBar::OnLButtonUp(UINT, CPoint point) {
  // A click on an enabled button sends its command to the frame, as a menu choice would.
  for (int i = 0; i < GetCount(); ++i) {
    CRect r;
    GetItemRect(i, &r);
    const Button& b = m_buttons[static_cast<size_t>(i)];
    if (r.PtInRect(point) && !(b.style & (TBBS_SEPARATOR | TBBS_DISABLED))) {
      CWnd* owner = GetOwner();
      // Posted rather than sent, so the command runs after this mouse message has been dealt with.
      // Code 0 and a null control handle mark it as a menu-style command.
      if (owner != nullptr) owner->PostMessage(WM_COMMAND, MAKEWPARAM(b.id, 0), 0);
      return;
    }
  }
}

// The width is not the sum of the buttons but a value larger than a usual frame. The height for
// 22-pixel buttons is 28.
CSize CToolBar::CalcFixedLayout(BOOL, BOOL) { return CSize(32767, m_sizeButton.cy + 6); }

void CToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) {
  for (int i = 0; i < GetCount(); ++i) {
    if (m_buttons[static_cast<size_t>(i)].style & TBBS_SEPARATOR) continue;
    CBarCmdUI state([this, i](int what, int value, LPCSTR) {
      // The style is read afresh on each callback, so a handler that both enables and checks a
      // button keeps both changes. Any nonzero check, the indeterminate 2 included, shows as
      // checked, and text is ignored.
      UINT style = GetButtonStyle(i);
      if (what == 0) SetButtonStyle(i, value ? (style & ~TBBS_DISABLED) : (style | TBBS_DISABLED));
      if (what == 1) SetButtonStyle(i, value ? (style | TBBS_CHECKED) : (style & ~TBBS_CHECKED));
    });
    state.m_nID = m_buttons[static_cast<size_t>(i)].id;
    state.m_nIndex = static_cast<UINT>(i);
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    // m_pMenu stays null, which tells a handler that the item is on a bar and not in a menu.
    state.m_pOther = this;
    state.DoUpdate(target, disableIfNoHandler);
  }
}

void CToolBar::DrawItems(CDC* dc) {
  CDC images;
  HGDIOBJ old = nullptr;
  // old is non-null only when the bitmap was really selected; below it serves as the sign that
  // pictures can be drawn.
  if (m_hBitmap != nullptr && images.CreateCompatibleDC(dc)) old = images.SelectObject(m_hBitmap);
  for (int i = 0; i < GetCount(); ++i) {
    const Button& b = m_buttons[static_cast<size_t>(i)];
    if (b.style & TBBS_SEPARATOR) continue;
    CRect r;
    GetItemRect(i, &r);
    bool down = (b.style & (TBBS_CHECKED | TBBS_PRESSED)) != 0;
    // A flat bar raises an enabled button only under the pointer; a pressed one is always sunk.
    bool raised = !(GetStyle() & TBSTYLE_FLAT) || (i == m_nHover && !(b.style & TBBS_DISABLED));
    if (down || raised)
      dc->Draw3dRect(&r, ::GetSysColor(down ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT), ::GetSysColor(down ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW));
    if (old != nullptr) {
      // Centres the picture: 16 pixels in a 23-pixel button leave 3 on the left.
      int x = r.left + (r.Width() - m_sizeImage.cx) / 2, y = r.top + (r.Height() - m_sizeImage.cy) / 2;
      // The bitmap is one row of pictures, so with a width of 16 image 2 is copied from x = 32.
      dc->BitBlt(x, y, m_sizeImage.cx, m_sizeImage.cy, &images, b.image * m_sizeImage.cx, 0, SRCCOPY);
    }
    if (b.style & TBBS_DISABLED) {
      // Greyed: a light wash over the image.
      CRect inner = r;
      inner.DeflateRect(2, 2);
      // Every second row is dotted at every second pixel, and the start shifts by one from row to
      // row: y = 4 starts at inner.left, y = 6 one pixel further. A quarter of the pixels are
      // covered, in a staggered pattern.
      for (int y = inner.top; y < inner.bottom; y += 2)
        for (int x = inner.left + (y & 2) / 2; x < inner.right; x += 2) dc->SetPixel(x, y, ::GetSysColor(COLOR_BTNFACE));
    }
  }
  // The bitmap must leave the memory DC before that is destroyed, and it can't be selected into
  // another DC until then.
  if (old != nullptr) images.SelectObject(old);
}

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id) { return CreateBar(parent, style, id); }

// Replaces all panes. A separator becomes a borderless stretching pane of width 0; the others are
// sized to their text.
BOOL CStatusBar::SetIndicators(const UINT* ids, int count) {
  m_panes.clear();
  for (int i = 0; i < count; ++i) {
    Pane pane{ids[i], SBPS_NORMAL, 0, CString()};
    if (pane.id == ID_SEPARATOR) {
      pane.style = SBPS_NOBORDERS | SBPS_STRETCH;
    } else {
      if (!pane.text.LoadString(pane.id)) {
        // The key indicators' usual texts when the program's resources lack them.
        pane.text = pane.id == ID_INDICATOR_CAPS ? "CAP" : pane.id == ID_INDICATOR_NUM ? "NUM" : pane.id == ID_INDICATOR_SCRL ? "SCRL" : "";
      }
      // The 6 pixels match the 3 that DrawItems takes off each side, so a 20-pixel text gets a
      // 26-pixel pane and just fits.
      pane.width = TextWidthInBarFont(pane.text) + 6;
    }
    m_panes.push_back(pane);
  }
  Invalidate();
  return TRUE;
}

// Panes are measured and drawn in the GUI font, as the status bar window's own font.
int CStatusBar::TextWidthInBarFont(const CString& text) {
  // A memory DC is enough for measuring, so panes can be set up without the bar's window.
  HDC dc = ::CreateCompatibleDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc, ::GetStockObject(DEFAULT_GUI_FONT));
  SIZE size{0, 0};
  ::GetTextExtentPoint32A(dc, text, text.GetLength(), &size);
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  return static_cast<int>(size.cx);
}

int CStatusBar::CommandToIndex(UINT id) const {
  for (size_t i = 0; i < m_panes.size(); ++i)
    if (m_panes[i].id == id) return static_cast<int>(i);
  return -1;
}

UINT CStatusBar::GetItemID(int index) const { return index >= 0 && index < GetCount() ? m_panes[static_cast<size_t>(index)].id : 0; }

// With update FALSE the new text is stored but shows only at the next repaint.
BOOL CStatusBar::SetPaneText(int index, LPCSTR text, BOOL update) {
  if (index < 0 || index >= GetCount()) return FALSE;
  m_panes[static_cast<size_t>(index)].text = text;
  if (update) Invalidate();
  return TRUE;
}

CString CStatusBar::GetPaneText(int index) const {
  return index >= 0 && index < GetCount() ? m_panes[static_cast<size_t>(index)].text : CString();
}

UINT CStatusBar::GetPaneStyle(int index) const {
  return index >= 0 && index < GetCount() ? m_panes[static_cast<size_t>(index)].style : 0;
}

void CStatusBar::SetPaneStyle(int index, UINT style) {
  // As with tool-bar buttons, an unchanged style causes no repaint.
  if (index < 0 || index >= GetCount() || m_panes[static_cast<size_t>(index)].style == style) return;
  m_panes[static_cast<size_t>(index)].style = style;
  Invalidate();
}

// An index out of range gives 0 for all three values.
void CStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const {
  id = GetItemID(index);
  style = GetPaneStyle(index);
  width = index >= 0 && index < GetCount() ? m_panes[static_cast<size_t>(index)].width : 0;
}

void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width) {
  if (index < 0 || index >= GetCount()) return;
  Pane& pane = m_panes[static_cast<size_t>(index)];
  pane.id = id, pane.style = style, pane.width = width;
  Invalidate();
}

LRESULT CStatusBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The frame's message text is the first pane's text.
  if (message == WM_SETTEXT) {
    // Without panes the text is dropped, yet the message still reports success.
    if (GetCount() > 0) SetPaneText(0, reinterpret_cast<LPCSTR>(lParam));
    return TRUE;
  }
  if (message == WM_GETTEXTLENGTH) return GetPaneText(0).GetLength();
  if (message == WM_GETTEXT) {
    CString text = GetPaneText(0);
    AfxCopyMessage(reinterpret_cast<LPSTR>(lParam), static_cast<UINT>(wParam), text);
    // The result is the number of characters that fit without the terminating null: a text of 10
    // in a buffer of 5 gives 4, and a buffer of 0 gives 0.
    return std::min<LRESULT>(text.GetLength(), wParam ? static_cast<LRESULT>(wParam) - 1 : 0);
  }
  return CControlBar::WindowProc(message, wParam, lParam);
}

CSize CStatusBar::CalcFixedLayout(BOOL, BOOL) { return CSize(32767, 20); }

void CStatusBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) {
  for (int i = 0; i < GetCount(); ++i) {
    // Separator panes are not routed, so a message text in the first one is not touched by idle
    // updates.
    if (m_panes[static_cast<size_t>(i)].id == ID_SEPARATOR) continue;
    CBarCmdUI state([this, i](int what, int value, LPCSTR text) {
      UINT style = GetPaneStyle(i);
      // Disabling a pane hides its text, because DrawItems skips the text of disabled panes; this
      // is how an indicator goes dark. A check (what = 1) has no effect here.
      if (what == 0) SetPaneStyle(i, value ? (style & ~SBPS_DISABLED) : (style | SBPS_DISABLED));
      if (what == 2) SetPaneText(i, text);
    });
    state.m_nID = m_panes[static_cast<size_t>(i)].id;
    state.m_nIndex = static_cast<UINT>(i);
    state.m_pOther = this;
    // Panes nobody answers for stay as they are.
    state.DoUpdate(target, FALSE);
    (void)disableIfNoHandler;
  }
}

void CStatusBar::DrawItems(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  int right = client.right - 2;
  dc->SetBkMode(TRANSPARENT);
  HGDIOBJ oldFont = ::SelectObject(dc->GetSafeHdc(), ::GetStockObject(DEFAULT_GUI_FONT));
  // Panes are placed from the right edge inwards, and pane 0 takes what is left whatever its own
  // width. In a client 300 wide with panes 1 and 2 of width 30 and 40, pane 2 spans 258 to 298,
  // pane 1 226 to 256 and pane 0 2 to 224.
  for (int i = GetCount() - 1; i >= 0; --i) {
    const Pane& pane = m_panes[static_cast<size_t>(i)];
    CRect r(i == 0 ? 2 : right - pane.width, 2, right, client.bottom - 2);
    if (!(pane.style & SBPS_NOBORDERS)) dc->Draw3dRect(&r, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    if (!(pane.style & SBPS_DISABLED)) {
      CRect text = r;
      text.DeflateRect(3, 1);
      dc->DrawText(pane.text, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    right = r.left - 2;
  }
  ::SelectObject(dc->GetSafeHdc(), oldFont);
}
