// The static class: text (left, centred, right, simple, no word wrap), frames and rectangles,
// etched lines, bitmaps (SS_BITMAP, centred with SS_CENTERIMAGE), the message-box icons, and
// owner drawing; with SS_NOTIFY a static reports clicks.
#include <cmath>
#include <cstring>

#include "control_common.h"

namespace win32 {
namespace {

// At creation the window text of a bitmap or icon static names a resource to load; for text types
// it is what gets drawn. Painting goes from onPaint to paintStatic, which chooses by the type bits
// of the style, read afresh each time. StaticState holds the image and whether it must be deleted
// here, and onCreate, onSetImage and the destructor have to keep those two fields in step.
struct StaticState : ControlBase {
  HANDLE image = nullptr;
  // True only for a bitmap that onCreate loaded; an image set by message stays the caller's to
  // free.
  bool ownsImage = false;
  ~StaticState() override {
    if (ownsImage && image) DeleteObject(image);
  }
};

// A resource name as a template gives it: "#123" or a name.
LPCSTR resourceName(const std::string& text) {
  // "#123" becomes resource number 123, while a lone "#" is taken as a name.
  if (text.size() > 1 && text[0] == '#') return MAKEINTRESOURCEA(atoi(text.c_str() + 1));
  // The pointer refers into the caller's string, which must outlive its use.
  return text.c_str();
}

// Draws a 32 by 32 disc at the rectangle's top left corner; the right and bottom of r are not
// used.
void drawSystemIcon(HDC hdc, const RECT& r, int id) {
  // The message-box icons as simple glyphs: stop, question, exclamation, information.
  const char* glyph = id == 32513 ? "X" : id == 32514 ? "?" : id == 32515 ? "!" : "i";
  COLORREF colour = id == 32513 ? RGB(192, 0, 0) : id == 32515 ? RGB(224, 160, 0) : RGB(0, 0, 192);
  HBRUSH brush = CreateSolidBrush(colour);
  HGDIOBJ oldBrush = SelectObject(hdc, brush);
  // The null pen keeps the ellipse from getting an outline.
  HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(NULL_PEN));
  Ellipse(hdc, r.left, r.top, r.left + 32, r.top + 32);
  SelectObject(hdc, oldPen);
  // GDI objects must be out of the device context before they are deleted, so the old brush goes
  // back first; the font below follows the same order.
  SelectObject(hdc, oldBrush);
  DeleteObject(brush);
  LOGFONTA lf{};
  // A negative height asks for the height of the characters rather than of the whole line cell.
  lf.lfHeight = -20;
  lf.lfWeight = FW_BOLD;
  strcpy(lf.lfFaceName, "MS Sans Serif");
  HFONT font = CreateFontIndirectA(&lf);
  HGDIOBJ oldFont = SelectObject(hdc, font);
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, RGB(255, 255, 255));
  RECT cell{r.left, r.top, r.left + 32, r.top + 32};
  DrawTextA(hdc, glyph, -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(hdc, oldFont);
  DeleteObject(font);
}

void paintStatic(HWND hwnd, HDC hdc, StaticState& s) {
  RECT client;
  GetClientRect(hwnd, &client);
  DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
  // The type is a number in the low bits, not a set of flags, so it is compared whole; SS_NOTIFY,
  // SS_CENTERIMAGE and the like lie outside the mask.
  UINT type = style & SS_TYPEMASK;
  // Stays selected for the whole paint and is put back at the end, so a case must leave by break
  // and not by return.
  HGDIOBJ oldFont = SelectObject(hdc, fontOf(s));
  switch (type) {
    case SS_BLACKRECT: FillRect(hdc, &client, GetSysColorBrush(COLOR_WINDOWFRAME)); break;
    case SS_GRAYRECT: FillRect(hdc, &client, GetSysColorBrush(COLOR_3DSHADOW)); break;
    case SS_WHITERECT: FillRect(hdc, &client, GetSysColorBrush(COLOR_3DHILIGHT)); break;
    case SS_BLACKFRAME: FrameRect(hdc, &client, GetSysColorBrush(COLOR_WINDOWFRAME)); break;
    case SS_GRAYFRAME: FrameRect(hdc, &client, GetSysColorBrush(COLOR_3DSHADOW)); break;
    case SS_WHITEFRAME: FrameRect(hdc, &client, GetSysColorBrush(COLOR_3DHILIGHT)); break;
    case SS_ETCHEDHORZ: DrawEdge(hdc, &client, EDGE_ETCHED, BF_TOP | BF_BOTTOM); break;
    case SS_ETCHEDVERT: DrawEdge(hdc, &client, EDGE_ETCHED, BF_LEFT | BF_RIGHT); break;
    case SS_ETCHEDFRAME: DrawEdge(hdc, &client, EDGE_ETCHED, BF_RECT); break;
    case SS_OWNERDRAW: {
      DRAWITEMSTRUCT dis{ODT_STATIC, static_cast<UINT>(GetDlgCtrlID(hwnd)), 0, ODA_DRAWENTIRE,
                         IsWindowEnabled(hwnd) ? 0u : static_cast<UINT>(ODS_DISABLED), hwnd, hdc, client, 0};
      // The parent draws straight into hdc during this call, with the control's font already
      // selected.
      SendMessageA(GetParent(hwnd), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
      break;
    }
    case SS_BITMAP: {
      // Asking the parent may also set the text colour on hdc, so in the text case this has to
      // come before drawing.
      HBRUSH brush = parentColors(hwnd, hdc, WM_CTLCOLORSTATIC);
      // A hollow brush means the background is to stay as it is, so nothing is filled.
      if (!isHollowBrush(brush)) FillRect(hdc, &client, brush);
      HBITMAP bitmap = reinterpret_cast<HBITMAP>(s.image);
      BITMAP bm{};
      // GetObjectA gives 0 for a handle that is not a bitmap, and only the background is then
      // drawn.
      if (bitmap && GetObjectA(bitmap, sizeof bm, &bm)) {
        int x = 0, y = 0;
        if (style & SS_CENTERIMAGE) {
          // In a client 100 wide, a bitmap of 40 starts at 30; one of 140 starts at -20 and loses
          // 20 pixels on each side.
          x = (client.right - bm.bmWidth) / 2;
          y = (client.bottom - bm.bmHeight) / 2;
        }
        HDC memory = CreateCompatibleDC(hdc);
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(hdc, x, y, bm.bmWidth, bm.bmHeight, memory, 0, 0, SRCCOPY);
        // The bitmap is needed for later paints, so it is released from the memory context before
        // that is deleted.
        SelectObject(memory, old);
        DeleteDC(memory);
      }
      break;
    }
    case SS_ICON: {
      HBRUSH brush = parentColors(hwnd, hdc, WM_CTLCOLORSTATIC);
      if (!isHollowBrush(brush)) FillRect(hdc, &client, brush);
      uintptr_t icon = reinterpret_cast<uintptr_t>(s.image);
      if ((icon & 0x7F000000u) == 0x7F000000u) {
        // The low word carries the id: 0x7F007F01 gives 32513, the "X".
        int id = static_cast<int>(icon & 0xFFFF);
        if (id >= 32513 && id <= 32516) drawSystemIcon(hdc, client, id);
      }
      break;
    }
    default: {
      HBRUSH brush = parentColors(hwnd, hdc, WM_CTLCOLORSTATIC);
      if (!isHollowBrush(brush)) FillRect(hdc, &client, brush);
      char text[2048];
      // Text beyond 2047 characters is cut off here.
      GetWindowTextA(hwnd, text, sizeof text);
      UINT format = DT_EXPANDTABS;
      switch (type) {
        case SS_CENTER: format |= DT_CENTER | DT_WORDBREAK; break;
        case SS_RIGHT: format |= DT_RIGHT | DT_WORDBREAK; break;
        case SS_SIMPLE: format |= DT_LEFT | DT_SINGLELINE; break;
        // Without DT_SINGLELINE, line breaks in the text still start new lines, but long lines are
        // not wrapped.
        case SS_LEFTNOWORDWRAP: format |= DT_LEFT; break;
        default: format |= DT_LEFT | DT_WORDBREAK; break;
      }
      if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
      // DT_VCENTER works only together with DT_SINGLELINE, so centring gives up word wrap.
      if (style & SS_CENTERIMAGE) format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
      // SS_WORDELLIPSIS has the bits of both other ellipsis styles, so the path style needs an
      // exact comparison; a plain bit test would also match the others.
      if ((style & SS_WORDELLIPSIS) == SS_PATHELLIPSIS) format |= DT_PATH_ELLIPSIS;
      else if (style & SS_WORDELLIPSIS) format |= DT_END_ELLIPSIS;
      SetBkMode(hdc, TRANSPARENT);
      // Comes after parentColors so that grey wins over a colour the parent chose.
      if (!IsWindowEnabled(hwnd)) SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
      DrawTextA(hdc, text, -1, &client, format);
      break;
    }
  }
  // Drawn last, so the content does not cover the edge.
  if (style & SS_SUNKEN) DrawEdge(hdc, &client, BDR_SUNKENOUTER, BF_RECT);
  SelectObject(hdc, oldFont);
}

}  // namespace

namespace {

LRESULT onCreate(HWND hwnd, StaticState& state, UINT, WPARAM, LPARAM lParam) {
  DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
  UINT type = style & SS_TYPEMASK;
  auto cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
  // A missing name counts as empty, and since both branches below need a non-empty text, cs is not
  // null where they use it.
  std::string text = cs && cs->lpszName ? cs->lpszName : "";
  if (type == SS_BITMAP && !text.empty()) {
    state.image = LoadBitmapA(cs->hInstance, resourceName(text));
    // A bitmap from LoadBitmapA has to be deleted by whoever loaded it.
    state.ownsImage = state.image != nullptr;
    BITMAP bm{};
    // Without either style the control takes the bitmap's size and keeps its place.
    if (state.image && !(style & (SS_CENTERIMAGE | SS_REALSIZEIMAGE)) && GetObjectA(state.image, sizeof bm, &bm))
      SetWindowPos(hwnd, nullptr, 0, 0, bm.bmWidth, bm.bmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  } else if (type == SS_ICON && !text.empty()) {
    // LoadIconA returns a shared icon that must not be destroyed, so ownsImage stays false.
    state.image = LoadIconA(cs->hInstance, resourceName(text));
  }
  return 0;
}

LRESULT onGetDlgCode(HWND, StaticState&, UINT, WPARAM, LPARAM) {
  return DLGC_STATIC;
}

LRESULT onNcHitTest(HWND hwnd, StaticState&, UINT, WPARAM, LPARAM) {
  DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
  // HTTRANSPARENT passes the mouse on to the window underneath, so a static without SS_NOTIFY does
  // not take clicks meant for what it covers.
  return (style & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
}

LRESULT onLButtonDown(HWND hwnd, StaticState&, UINT, WPARAM, LPARAM) {
  DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
  if (style & SS_NOTIFY) notifyParent(hwnd, STN_CLICKED);
  return 0;
}

LRESULT onLButtonDblClk(HWND hwnd, StaticState&, UINT, WPARAM, LPARAM) {
  DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
  if (style & SS_NOTIFY) notifyParent(hwnd, STN_DBLCLK);
  return 0;
}

LRESULT onEnable(HWND hwnd, StaticState&, UINT, WPARAM wParam, LPARAM) {
  DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
  if (style & SS_NOTIFY) notifyParent(hwnd, wParam ? STN_ENABLE : STN_DISABLE);
  // Needed with or without SS_NOTIFY, because disabled text is drawn grey.
  InvalidateRect(hwnd, nullptr, TRUE);
  return 0;
}

LRESULT onSetImage(HWND hwnd, StaticState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  HANDLE old = state.image;
  if (state.ownsImage && old) {
    DeleteObject(old);
    // The caller must not receive a handle that was just deleted, so it gets null; an image the
    // caller set earlier is handed back for it to free.
    old = nullptr;
  }
  // STM_SETICON passes the handle in wParam, while STM_SETIMAGE has the image type there and the
  // handle in lParam.
  state.image = reinterpret_cast<HANDLE>(message == STM_SETICON ? wParam : lParam);
  state.ownsImage = false;
  InvalidateRect(hwnd, nullptr, TRUE);
  return reinterpret_cast<LRESULT>(old);
}

LRESULT onGetImage(HWND, StaticState& state, UINT, WPARAM, LPARAM) {
  return reinterpret_cast<LRESULT>(state.image);
}

LRESULT onSetText(HWND hwnd, StaticState&, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
  UINT type = style & SS_TYPEMASK;
  // The default procedure stores the text that paintStatic later reads, so it runs before the
  // repaint is requested.
  LRESULT r = DefWindowProcA(hwnd, message, wParam, lParam);
  // Bitmap and icon types do not draw their text, so a new one changes nothing on screen.
  if (type != SS_BITMAP && type != SS_ICON) InvalidateRect(hwnd, nullptr, TRUE);
  return r;
}

LRESULT onPaint(HWND hwnd, StaticState& state, UINT, WPARAM, LPARAM) {
  return paintControl(hwnd, [&](HDC hdc) { paintStatic(hwnd, hdc, state); });
}

const MessageHandler<StaticState> kStaticHandlers[] = {
    {WM_SETFONT, fontMessage<StaticState>},
    {WM_GETFONT, fontMessage<StaticState>},
    {WM_CREATE, onCreate},
    {WM_GETDLGCODE, onGetDlgCode},
    {WM_NCHITTEST, onNcHitTest},
    {WM_LBUTTONDOWN, onLButtonDown},
    {WM_LBUTTONDBLCLK, onLButtonDblClk},
    {WM_ENABLE, onEnable},
    {STM_SETIMAGE, onSetImage},
    {STM_SETICON, onSetImage},
    {STM_GETIMAGE, onGetImage},
    {STM_GETICON, onGetImage},
    {WM_SETTEXT, onSetText},
    {WM_ERASEBKGND, leaveBackgroundToPaint<StaticState>},
    {WM_PAINT, onPaint},
};

}  // namespace

LRESULT CALLBACK staticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto s = controlState<StaticState>(hwnd);
  if (!s) return 0;
  return dispatchMessage(kStaticHandlers, hwnd, *s, message, wParam, lParam);
}

}  // namespace win32
