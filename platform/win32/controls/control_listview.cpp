// The list view class in report mode: columns, items with sub-items, states and state images,
// image lists, owner-drawn rows (LVS_OWNERDRAWFIXED, through WM_DRAWITEM), selection and focus
// with LVN_ITEMCHANGING/LVN_ITEMCHANGED, hit testing, and a header child (id 0) that shows the
// columns. Other views lay items out as a report without a header.
//
// Geometry: the header is a line of the font plus 7 pixels high; a row is the larger of a
// line of the font plus 3 and the image heights plus 1. In a row, the state image comes first,
// then the small image, then the label of column 0.
#include <algorithm>
#include <cstring>

#include "control_common.h"

namespace win32 {
namespace {

// Runs the report-style list view and the header child above it. listViewProc passes messages to
// the handlers in kListViewHandlers, while headerProc keeps no data of its own and reads columns,
// font and scroll offset from its parent's ListViewState. All geometry starts in headerHeight,
// rowHeight and boundsOf, which painting and hit testing both use, so what is drawn and what is
// clicked agree. State changes on existing items go through changeState, which asks the parent
// before and tells it after. Handlers that alter content or layout end in refresh, which settles
// the scroll bars and the header before both windows repaint.
struct Column {
  int format = LVCFMT_LEFT;
  int width = 50;
  std::string text;
  int subItem = 0;
};

struct Item {
  // May be shorter than the number of columns: it grows only when a sub-item gets its text, and
  // textOf returns an empty string for the rest.
  std::vector<std::string> texts;  // one per sub-item
  UINT state = 0;
  int image = 0;
  LPARAM param = 0;
  int indent = 0;
};

struct ListViewState : ControlBase {
  std::vector<Column> columns;
  std::vector<Item> items;
  // Indexed by the LVSIL_* values normal, small and state. Only the small and state lists take
  // part in row height and drawing.
  HIMAGELIST images[3] = {};
  int selectionMark = -1;
  // Index of the first row under the header. Rows scroll whole, while left scrolls by pixels and
  // also shifts the header's columns.
  int top = 0;
  DWORD extended = 0;
  // CLR_DEFAULT stands for the system colour, looked up when it is needed, so an unset colour
  // follows changes to the system colours.
  COLORREF background = CLR_DEFAULT, text = CLR_DEFAULT, textBackground = CLR_DEFAULT;
  HWND header = nullptr;
  // The row height the parent answered to WM_MEASUREITEM in onCreate; 0 until then, which makes
  // rowHeight fall back to the font and images.
  int ownerDrawHeight = 0;
  bool focused = false;
  int left = 0;              // pixels scrolled off to the left
  int resizing = -1;         // the column whose divider the header is dragging
  int resizeStart = 0;       // where that column starts, in header coordinates
  // Set while syncScrollBars runs. ShowScrollBar changes the client area and so sends WM_SIZE, and
  // onSize leads back here through refresh; the flag makes that inner call return.
  bool syncing = false;
};

DWORD styleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)); }
bool isReport(HWND hwnd) { return (styleOf(hwnd) & LVS_TYPEMASK) == LVS_REPORT; }

// 0 for a view without a header, so callers can add it to row positions without asking about the
// style.
int headerHeight(HWND hwnd, ListViewState& s) {
  if (!isReport(hwnd) || (styleOf(hwnd) & LVS_NOCOLUMNHEADER)) return 0;
  return lineHeightOf(hwnd, fontOf(s)) + 7;
}

int imageWidth(HIMAGELIST list) {
  // A null list or a failed query counts as width 0, so the icon and label parts close up where
  // there are no images.
  int cx = 0, cy = 0;
  return list && ImageList_GetIconSize(list, &cx, &cy) ? cx : 0;
}

int imageHeight(HIMAGELIST list) {
  int cx = 0, cy = 0;
  return list && ImageList_GetIconSize(list, &cx, &cy) ? cy : 0;
}

int rowHeight(HWND hwnd, ListViewState& s) {
  if (s.ownerDrawHeight > 0 && (styleOf(hwnd) & LVS_OWNERDRAWFIXED)) return s.ownerDrawHeight;
  // The tallest of text and images decides, with some pixels to spare: a 13-pixel line gives 16,
  // but 16-pixel small images give 17, so the row is 17 high.
  return std::max({lineHeightOf(hwnd, fontOf(s)) + 3, imageHeight(s.images[LVSIL_SMALL]) + 1, imageHeight(s.images[LVSIL_STATE]) + 1});
}

int totalWidth(const ListViewState& s) {
  int width = 0;
  for (const Column& c : s.columns) width += c.width;
  return width;
}

bool validItem(const ListViewState& s, int index) { return index >= 0 && index < static_cast<int>(s.items.size()); }

RECT boundsOf(HWND hwnd, ListViewState& s, int index) {
  int height = rowHeight(hwnd, s);
  // Rows above top get positions above the header's bottom edge. With a 20-pixel header, 17-pixel
  // rows and top 3, item 5 spans y 54 to 71 and item 2 spans 3 to 20.
  int top = headerHeight(hwnd, s) + (index - s.top) * height;
  int width = s.columns.empty() ? 0 : totalWidth(s);
  // Without columns a row is as wide as the client area, so hit testing and drawing still have
  // something to work on.
  if (s.columns.empty()) {
    RECT client;
    GetClientRect(hwnd, &client);
    width = client.right;
  }
  return RECT{-s.left, top, width - s.left, top + height};
}

RECT partOf(HWND hwnd, ListViewState& s, int index, int code) {
  RECT bounds = boundsOf(hwnd, s, index);
  int stateWidth = imageWidth(s.images[LVSIL_STATE]);
  int iconWidth = imageWidth(s.images[LVSIL_SMALL]);
  int column0 = s.columns.empty() ? bounds.right : bounds.left + s.columns[0].width;
  switch (code) {
    case LVIR_ICON: return RECT{bounds.left + stateWidth, bounds.top, bounds.left + stateWidth + iconWidth, bounds.bottom};
    // The label never ends left of where it starts: with 32 pixels of images in a 20-pixel column
    // 0, both edges lie at 32 and the part is empty, not inverted.
    case LVIR_LABEL: return RECT{bounds.left + stateWidth + iconWidth, bounds.top, std::max<LONG>(bounds.left + stateWidth + iconWidth, column0), bounds.bottom};
    case LVIR_SELECTBOUNDS: return RECT{bounds.left + stateWidth, bounds.top, bounds.right, bounds.bottom};
    default: return bounds;
  }
}

std::string textOf(const Item& item, int subItem) {
  return subItem >= 0 && subItem < static_cast<int>(item.texts.size()) ? item.texts[subItem] : std::string();
}

// Changes an item's state bits with the notifications; false when the parent refused.
bool changeState(HWND hwnd, ListViewState& s, int index, UINT state, UINT mask) {
  Item& item = s.items[index];
  // Bits outside mask keep their value. An item that is selected and focused, given state 0 with
  // mask LVIS_SELECTED, ends up focused only.
  UINT updated = (item.state & ~mask) | (state & mask);
  // A change that alters nothing counts as done and sends no notices, so repeating a state is
  // cheap and does not disturb the parent.
  if (updated == item.state) return true;
  NMLISTVIEW change{};
  change.iItem = index;
  change.uNewState = updated;
  change.uOldState = item.state;
  change.uChanged = LVIF_STATE;
  change.lParam = item.param;
  // A nonzero answer to LVN_ITEMCHANGING vetoes the change, and nothing has been modified yet at
  // this point.
  if (notifyParent(hwnd, &change.hdr, LVN_ITEMCHANGING)) return false;
  // The parent's handler can do anything, such as destroy the window or delete items, so both are
  // checked before going on.
  if (!IsWindow(hwnd) || !validItem(s, index)) return false;
  // One focused item at a time; one selected item in single-selection lists.
  if ((updated & LVIS_FOCUSED) && !(item.state & LVIS_FOCUSED))
    for (int i = 0; i < static_cast<int>(s.items.size()); ++i)
      if (i != index && (s.items[i].state & LVIS_FOCUSED)) changeState(hwnd, s, i, 0, LVIS_FOCUSED);
  // The nested calls only clear a bit, so they start no clearing of their own and the recursion
  // ends after one level. They send their own notices, so the parent sees the old item lose its
  // state before the new one gains it, and it may veto the clearing too.
  if ((updated & LVIS_SELECTED) && !(item.state & LVIS_SELECTED) && (styleOf(hwnd) & LVS_SINGLESEL))
    for (int i = 0; i < static_cast<int>(s.items.size()); ++i)
      if (i != index && (s.items[i].state & LVIS_SELECTED)) changeState(hwnd, s, i, 0, LVIS_SELECTED);
  s.items[index].state = updated;
  InvalidateRect(hwnd, nullptr, TRUE);
  change.uOldState = change.uOldState;
  // Sent once the new state is stored, so a parent that queries the item from its handler reads
  // the new value.
  notifyParent(hwnd, &change.hdr, LVN_ITEMCHANGED);
  return true;
}

void storeItem(ListViewState& s, Item& item, const LVITEMA& in) {
  size_t sub = static_cast<size_t>(std::max(0, in.iSubItem));
  // The callback marker is a special pointer value and not a string, so it must not be read as
  // text; the item keeps the text it had.
  if ((in.mask & LVIF_TEXT) && in.pszText != LPSTR_TEXTCALLBACKA) {
    // Sub-items may be set in any order. Setting sub-item 3 on an item with one text makes four,
    // with 1 and 2 empty.
    if (item.texts.size() <= sub) item.texts.resize(sub + 1);
    item.texts[sub] = in.pszText ? in.pszText : "";
  }
  // Image, param and indent belong to the whole item, so a call for a sub-item can change nothing
  // but that sub-item's text.
  if (in.iSubItem != 0) return;
  if (in.mask & LVIF_IMAGE) item.image = in.iImage;
  if (in.mask & LVIF_PARAM) item.param = in.lParam;
  if (in.mask & LVIF_INDENT) item.indent = in.iIndent;
  (void)s;
}

void copyText(const std::string& text, LPSTR out, int size) {
  if (!out || size <= 0) return;
  // One byte stays free for the terminator: a size of 4 copies "Rep" out of "Report". The check
  // above matters, as a size of 0 would leave no room even for that byte.
  size_t n = std::min<size_t>(text.size(), size - 1);
  memcpy(out, text.data(), n);
  out[n] = '\0';
}

// Fills in the whole answer, starting from a miss, so early returns leave iItem at -1. The flag
// names one zone only: state image, then small image, then the rest of the row as label.
int hitTest(HWND hwnd, ListViewState& s, LVHITTESTINFO& hit) {
  hit.flags = LVHT_NOWHERE;
  hit.iItem = -1;
  hit.iSubItem = 0;
  RECT client;
  GetClientRect(hwnd, &client);
  int headerBottom = headerHeight(hwnd, s);
  if (hit.pt.y < headerBottom) {
    hit.flags = LVHT_ABOVE;
    return -1;
  }
  // With a 20-pixel header, 17-pixel rows and top 3, y 60 gives 3 + 40 / 17 = 5. The header test
  // above keeps the difference from being negative, which would round towards row top.
  int index = s.top + (hit.pt.y - headerBottom) / std::max(1, rowHeight(hwnd, s));
  if (!validItem(s, index)) return -1;
  RECT bounds = boundsOf(hwnd, s, index);
  if (hit.pt.x < bounds.left || hit.pt.x >= bounds.right) return -1;
  RECT icon = partOf(hwnd, s, index, LVIR_ICON);
  int stateWidth = imageWidth(s.images[LVSIL_STATE]);
  if (hit.pt.x < bounds.left + stateWidth) hit.flags = LVHT_ONITEMSTATEICON;
  else if (hit.pt.x < icon.right) hit.flags = LVHT_ONITEMICON;
  else hit.flags = LVHT_ONITEMLABEL;
  int x = bounds.left;
  for (size_t c = 0; c < s.columns.size(); ++c) {
    // Columns are walked from the scrolled left edge, so iSubItem is the column under the point
    // even when the view is scrolled sideways.
    if (hit.pt.x >= x && hit.pt.x < x + s.columns[c].width) hit.iSubItem = static_cast<int>(c);
    x += s.columns[c].width;
  }
  hit.iItem = index;
  return index;
}

void paintRow(HWND hwnd, HDC hdc, ListViewState& s, int index) {
  Item& item = s.items[index];
  RECT bounds = boundsOf(hwnd, s, index);
  bool focused = GetFocus() == hwnd;
  // The owner paints the entire row, so none of the images, text, grid lines or focus rectangle
  // below are added. Its item data is the item's param.
  if (styleOf(hwnd) & LVS_OWNERDRAWFIXED && isReport(hwnd)) {
    UINT state = ((item.state & LVIS_SELECTED) ? ODS_SELECTED : 0) | ((item.state & LVIS_FOCUSED) && focused ? ODS_FOCUS : 0);
    DRAWITEMSTRUCT dis{ODT_LISTVIEW, static_cast<UINT>(GetDlgCtrlID(hwnd)), static_cast<UINT>(index), ODA_DRAWENTIRE, state, hwnd, hdc,
                       bounds, static_cast<ULONG_PTR>(item.param)};
    SendMessageA(GetParent(hwnd), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
    return;
  }
  // A selection is shown without the focus only under LVS_SHOWSELALWAYS, while a drop target is
  // highlighted either way.
  bool highlighted = (item.state & LVIS_DROPHILITED) ||
                     ((item.state & LVIS_SELECTED) && (focused || (styleOf(hwnd) & LVS_SHOWSELALWAYS)));
  COLORREF textColour = s.text == CLR_DEFAULT ? GetSysColor(COLOR_WINDOWTEXT) : s.text;
  RECT label = partOf(hwnd, s, index, LVIR_LABEL);
  label.right = std::min<LONG>(label.right, s.columns.empty() ? label.right : bounds.left + s.columns[0].width);
  // State images count from 1 in the item's state and from 0 in the image list. An index of 0
  // means no state image, hence the test before drawing and the minus 1.
  UINT stateImage = (item.state & LVIS_STATEIMAGEMASK) >> 12;
  if (stateImage && s.images[LVSIL_STATE]) ImageList_Draw(s.images[LVSIL_STATE], static_cast<int>(stateImage - 1), hdc, bounds.left, bounds.top, ILD_TRANSPARENT);
  if (s.images[LVSIL_SMALL]) {
    RECT icon = partOf(hwnd, s, index, LVIR_ICON);
    // The overlay bits can be passed on as they are, because the overlay index sits in the same
    // bits in an item state as in the ILD_* flags.
    ImageList_Draw(s.images[LVSIL_SMALL], item.image, hdc, icon.left, icon.top, ILD_TRANSPARENT | (item.state & LVIS_OVERLAYMASK) | (highlighted ? ILD_BLEND50 : 0));
  }
  // The highlight covers the label alone, or everything from the label to the row's end with
  // LVS_EX_FULLROWSELECT. The images on the left stay outside it, and the focus rectangle uses the
  // same band.
  RECT band = label;
  if (s.extended & LVS_EX_FULLROWSELECT) band.right = bounds.right;
  // Without the focus the highlight is the grey button colour, which is why the cells below switch
  // to the highlight text colour only while focused.
  if (highlighted) FillRect(hdc, &band, GetSysColorBrush(focused ? COLOR_HIGHLIGHT : COLOR_3DFACE));
  SetBkMode(hdc, TRANSPARENT);
  int x = bounds.left;
  // Runs once even with no columns, so such a list still shows each item's first text across the
  // full width.
  for (size_t c = 0; c < std::max<size_t>(1, s.columns.size()); ++c) {
    int width = s.columns.empty() ? bounds.right - bounds.left : s.columns[c].width;
    RECT cell = c == 0 ? label : RECT{x, bounds.top, x + width, bounds.bottom};
    bool inBand = highlighted && (c == 0 || (s.extended & LVS_EX_FULLROWSELECT));
    SetTextColor(hdc, inBand && focused ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColour);
    int format = s.columns.empty() ? LVCFMT_LEFT : s.columns[c].format & LVCFMT_JUSTIFYMASK;
    // The 6 pixels on each side are what onSetColumnWidth allows for when it fits a column to its
    // text.
    RECT textRect{cell.left + 6, cell.top, cell.right - 6, cell.bottom};
    std::string text = textOf(item, static_cast<int>(c));
    if (!text.empty())
      DrawTextA(hdc, text.c_str(), -1, &textRect,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS |
                    (format == LVCFMT_RIGHT ? DT_RIGHT : format == LVCFMT_CENTER ? DT_CENTER : DT_LEFT));
    if (s.extended & LVS_EX_GRIDLINES) {
      RECT line{cell.right - 1, cell.top, cell.right, cell.bottom};
      FillRect(hdc, &line, GetSysColorBrush(COLOR_3DFACE));
    }
    x += width;
  }
  if (s.extended & LVS_EX_GRIDLINES) {
    RECT line{bounds.left, bounds.bottom - 1, bounds.right, bounds.bottom};
    FillRect(hdc, &line, GetSysColorBrush(COLOR_3DFACE));
  }
  if ((item.state & LVIS_FOCUSED) && focused) DrawFocusRect(hdc, &band);
}

void paintList(HWND hwnd, HDC hdc, ListViewState& s) {
  RECT client;
  GetClientRect(hwnd, &client);
  HGDIOBJ old = SelectObject(hdc, fontOf(s));
  HBRUSH background = s.background == CLR_DEFAULT ? GetSysColorBrush(COLOR_WINDOW) : CreateSolidBrush(s.background);
  FillRect(hdc, &client, background);
  // Only a brush created here may be deleted; GetSysColorBrush hands out one that the system owns.
  if (s.background != CLR_DEFAULT) DeleteObject(background);
  int height = rowHeight(hwnd, s);
  for (int i = s.top; i < static_cast<int>(s.items.size()); ++i) {
    // Stops at the first row that starts below the client area, so a long list costs only the rows
    // in view. A partly visible last row is still drawn.
    if (headerHeight(hwnd, s) + (i - s.top) * height >= client.bottom) break;
    paintRow(hwnd, hdc, s, i);
  }
  SelectObject(hdc, old);
}

int rowsPerPage(HWND hwnd, ListViewState& s) {
  RECT client;
  GetClientRect(hwnd, &client);
  // Counts whole rows only and never returns less than 1, so paging moves on even in a window too
  // low for a single row.
  return std::max(1, static_cast<int>((client.bottom - headerHeight(hwnd, s)) / std::max(1, rowHeight(hwnd, s))));
}

// Declared ahead because syncScrollBars places the header once the client width is final.
void layoutHeader(HWND hwnd, ListViewState& s);

// The scroll bars follow the rows and the columns: each is shown while there is more than fits,
// its thumb where the view stands; the view never scrolls past its last row or column.
void syncScrollBars(HWND hwnd, ListViewState& s) {
  if (s.syncing || !isReport(hwnd) || (styleOf(hwnd) & LVS_NOSCROLL)) return;
  s.syncing = true;
  for (int pass = 0; pass < 2; ++pass) {  // showing one bar can make the other needed
    RECT client;
    GetClientRect(hwnd, &client);
    int count = static_cast<int>(s.items.size());
    int rows = rowsPerPage(hwnd, s);
    bool tall = count > rows, wide = totalWidth(s) > client.right;
    // The bar is touched only when its presence has to change. In the second pass the client area
    // already reflects the first: a vertical bar that took width away may push the columns over
    // the edge.
    if (tall != static_cast<bool>(styleOf(hwnd) & WS_VSCROLL)) ShowScrollBar(hwnd, SB_VERT, tall);
    if (wide != static_cast<bool>(styleOf(hwnd) & WS_HSCROLL)) ShowScrollBar(hwnd, SB_HORZ, wide);
  }
  RECT client;
  GetClientRect(hwnd, &client);
  int count = static_cast<int>(s.items.size());
  int rows = rowsPerPage(hwnd, s);
  // Clamped after the bars have settled, since rows and client width depend on them. With 30 items
  // and 10 rows top can reach 20; with fewer items than rows the difference is negative and top
  // becomes 0.
  s.top = std::max(0, std::min(s.top, count - rows));
  s.left = std::max(0, std::min(s.left, totalWidth(s) - static_cast<int>(client.right)));
  SCROLLINFO down{sizeof down, SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, count - 1), static_cast<UINT>(rows), s.top, 0};
  SetScrollInfo(hwnd, SB_VERT, &down, TRUE);
  SCROLLINFO across{sizeof across, SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, totalWidth(s) - 1), static_cast<UINT>(client.right), s.left, 0};
  SetScrollInfo(hwnd, SB_HORZ, &across, TRUE);
  layoutHeader(hwnd, s);
  s.syncing = false;
}

void refresh(HWND hwnd, ListViewState& s) {
  // Settles top, left and the header's size first, so that the list and the header both repaint
  // from the same offsets.
  syncScrollBars(hwnd, s);
  InvalidateRect(hwnd, nullptr, TRUE);
  if (s.header) InvalidateRect(s.header, nullptr, TRUE);
}

void scrollTo(HWND hwnd, ListViewState& s, int top) {
  s.top = std::max(0, std::min(top, std::max(0, static_cast<int>(s.items.size()) - 1)));
  refresh(hwnd, s);
}

void ensureVisible(HWND hwnd, ListViewState& s, int index) {
  int perPage = rowsPerPage(hwnd, s);
  // Moves as little as needed: a row above the view becomes the first, a row below becomes the
  // last. With 10 rows in view and top 0, item 12 gives top 3, showing items 3 to 12.
  if (index < s.top) s.top = index;
  else if (index >= s.top + perPage) s.top = index - perPage + 1;
  refresh(hwnd, s);
}

void layoutHeader(HWND hwnd, ListViewState& s) {
  if (!s.header) return;
  RECT client;
  GetClientRect(hwnd, &client);
  // Spans the client width and ignores left; headerProc shifts its columns by left as it paints.
  MoveWindow(s.header, 0, 0, client.right, headerHeight(hwnd, s), TRUE);
  InvalidateRect(s.header, nullptr, TRUE);
}

void clickItem(HWND hwnd, ListViewState& s, int index, WPARAM keys) {
  if (!validItem(s, index)) return;
  // Ctrl adds to the selection only where several items may be selected. A key move from onKeyDown
  // passes 0 for keys and so replaces the selection.
  bool additive = (keys & MK_CONTROL) && !(styleOf(hwnd) & LVS_SINGLESEL);
  // The others are cleared before the clicked item is set, each through changeState with its own
  // notices.
  if (!additive)
    for (int i = 0; i < static_cast<int>(s.items.size()); ++i)
      if (i != index && (s.items[i].state & LVIS_SELECTED)) changeState(hwnd, s, i, 0, LVIS_SELECTED);
  // With Ctrl the XOR turns the clicked item's selection round: a selected item yields 0, an
  // unselected one LVIS_SELECTED. The focus goes to the item in both cases.
  UINT selected = additive ? (s.items[index].state ^ LVIS_SELECTED) & LVIS_SELECTED : LVIS_SELECTED;
  changeState(hwnd, s, index, selected | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  s.selectionMark = index;
}

// The column whose right divider lies within a few pixels of x (header coordinates), or -1.
int columnDividerAt(const ListViewState& s, int x) {
  int edge = -s.left;
  for (size_t c = 0; c < s.columns.size(); ++c) {
    edge += s.columns[c].width;
    // The first match from the left wins, so where two dividers lie within reach of each other the
    // left column is resized.
    if (x >= edge - 3 && x <= edge + 3) return static_cast<int>(c);
  }
  return -1;
}

}  // namespace

// Works on the parent's list view state, found anew for each message. If the parent has none, s is
// null: the item count is 0, no drag starts and painting only fills the background.
LRESULT CALLBACK headerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND list = GetParent(hwnd);
  auto w = peekWindow(list);
  auto s = w ? std::dynamic_pointer_cast<ListViewState>(w->control) : nullptr;
  switch (message) {
    case HDM_GETITEMCOUNT: return s ? static_cast<LRESULT>(s->columns.size()) : 0;
    case WM_SETCURSOR: {
      POINT p;
      GetCursorPos(&p);
      ScreenToClient(hwnd, &p);
      if (s && columnDividerAt(*s, p.x) >= 0) {
        SetCursor(LoadCursorA(nullptr, IDC_SIZEWE));
        return TRUE;
      }
      return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    case WM_LBUTTONDOWN: {
      // A press on a column's right divider drags that column's width.
      int x = static_cast<SHORT>(LOWORD(lParam));
      int column = s ? columnDividerAt(*s, x) : -1;
      if (column < 0) return 0;
      s->resizing = column;
      // The column's left edge in header coordinates: scrolled by 30 with columns of 50 and 80,
      // column 1 starts at -30 + 50 = 20. It stays fixed for the drag, so the width is simply the
      // distance to the mouse.
      s->resizeStart = -s->left;
      for (int c = 0; c < column; ++c) s->resizeStart += s->columns[c].width;
      SetCapture(hwnd);
      return 0;
    }
    case WM_MOUSEMOVE:
      // The upper bound guards against columns deleted while the drag was going on.
      if (s && s->resizing >= 0 && s->resizing < static_cast<int>(s->columns.size())) {
        int x = static_cast<SHORT>(LOWORD(lParam));
        // Dragging left of the column's start stops at width 0: from a start of 100, x 160 gives
        // 60 and x 80 gives 0.
        s->columns[s->resizing].width = std::max(0, x - s->resizeStart);
        refresh(list, *s);
      }
      return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      if (s && s->resizing >= 0) {
        int column = s->resizing;
        // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED to this same procedure.
        // That nested message then finds no drag, and the end is reported once.
        s->resizing = -1;
        if (message == WM_LBUTTONUP) ReleaseCapture();
        NMHEADERA done{};
        done.iItem = column;
        done.hdr.hwndFrom = hwnd;
        done.hdr.idFrom = 0;
        done.hdr.code = HDN_ENDTRACKA;
        // Goes straight to the list's parent, as the one interested in column widths, though
        // hwndFrom names the header.
        SendMessageA(GetParent(list), WM_NOTIFY, GetDlgCtrlID(list), reinterpret_cast<LPARAM>(&done));
      }
      return 0;
    // Reports the background as erased, since WM_PAINT fills the full area itself; erasing first
    // would only add flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
      return paintControl(hwnd, [&](HDC hdc) {
        RECT client;
        GetClientRect(hwnd, &client);
        FillRect(hdc, &client, GetSysColorBrush(COLOR_3DFACE));
        if (s) {
          HGDIOBJ old = SelectObject(hdc, fontOf(*s));
          SetBkMode(hdc, TRANSPARENT);
          int x = -s->left;
          for (const Column& c : s->columns) {
            RECT r{x, 0, x + c.width, client.bottom};
            DrawEdge(hdc, &r, EDGE_RAISED, BF_RECT);
            RECT text{r.left + 6, r.top, r.right - 6, r.bottom};
            int format = c.format & LVCFMT_JUSTIFYMASK;
            DrawTextA(hdc, c.text.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS |
                                                           (format == LVCFMT_RIGHT ? DT_RIGHT : format == LVCFMT_CENTER ? DT_CENTER : DT_LEFT));
            x = r.right;
          }
          // Fills the space right of the last column with one more raised, empty cell, so the
          // header reads as a continuous bar.
          if (x < client.right) {
            RECT rest{x, 0, client.right, client.bottom};
            DrawEdge(hdc, &rest, EDGE_RAISED, BF_RECT);
          }
          SelectObject(hdc, old);
        }
      });
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

namespace {

LRESULT onCreate(HWND hwnd, ListViewState& state, UINT, WPARAM, LPARAM) {
  if (isReport(hwnd) && !(styleOf(hwnd) & LVS_NOCOLUMNHEADER)) {
    // Created with no size, because layoutHeader sets it, and layoutHeader does nothing until the
    // handle is stored in state.
    state.header = CreateWindowExA(0, "SysHeader32", "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, hwnd, nullptr, nullptr, nullptr);
    layoutHeader(hwnd, state);
  }
  if (styleOf(hwnd) & LVS_OWNERDRAWFIXED) {
    // ownerDrawHeight is still 0 here, so rowHeight offers the font and image height as the
    // default. A parent that leaves the structure alone gets that height.
    MEASUREITEMSTRUCT mis{ODT_LISTVIEW, static_cast<UINT>(GetDlgCtrlID(hwnd)), 0, 0, static_cast<UINT>(rowHeight(hwnd, state)), 0};
    SendMessageA(GetParent(hwnd), WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
    state.ownerDrawHeight = static_cast<int>(mis.itemHeight);
  }
  return 0;
}

LRESULT onSize(HWND hwnd, ListViewState& state, UINT, WPARAM, LPARAM) {
  refresh(hwnd, state);
  return 0;
}

LRESULT onGetDlgCode(HWND, ListViewState&, UINT, WPARAM, LPARAM) {
  return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

LRESULT onInsertColumn(HWND hwnd, ListViewState& state, UINT, WPARAM wParam, LPARAM lParam) {
  int index = static_cast<int>(wParam);
  auto in = reinterpret_cast<const LVCOLUMNA*>(lParam);
  if (!in) return -1;
  Column c;
  if (in->mask & LVCF_FMT) c.format = in->fmt;
  if (in->mask & LVCF_WIDTH) c.width = in->cx;
  if ((in->mask & LVCF_TEXT) && in->pszText) c.text = in->pszText;
  c.subItem = (in->mask & LVCF_SUBITEM) ? in->iSubItem : index;
  // An index past the end appends and a negative one goes first, and the place actually used is
  // returned. With 3 columns, index 10 gives 3.
  index = std::max(0, std::min(index, static_cast<int>(state.columns.size())));
  state.columns.insert(state.columns.begin() + index, c);
  layoutHeader(hwnd, state);
  refresh(hwnd, state);
  return index;
}

LRESULT onSetOrGetColumn(HWND hwnd, ListViewState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  int index = static_cast<int>(wParam);
  auto* io = reinterpret_cast<LVCOLUMNA*>(lParam);
  if (!io || index < 0 || index >= static_cast<int>(state.columns.size())) return FALSE;
  Column& c = state.columns[index];
  // One structure serves both directions: LVM_SETCOLUMNA copies the masked fields in, the other
  // message copies them out. Fields not in the mask stay untouched on either side.
  if (message == LVM_SETCOLUMNA) {
    if (io->mask & LVCF_FMT) c.format = io->fmt;
    if (io->mask & LVCF_WIDTH) c.width = io->cx;
    if ((io->mask & LVCF_TEXT) && io->pszText) c.text = io->pszText;
    layoutHeader(hwnd, state);
    refresh(hwnd, state);
  } else {
    if (io->mask & LVCF_FMT) io->fmt = c.format;
    if (io->mask & LVCF_WIDTH) io->cx = c.width;
    if (io->mask & LVCF_TEXT) copyText(c.text, io->pszText, io->cchTextMax);
    if (io->mask & LVCF_SUBITEM) io->iSubItem = c.subItem;
  }
  return TRUE;
}

LRESULT onDeleteColumn(HWND hwnd, ListViewState& state, UINT, WPARAM wParam, LPARAM) {
  int index = static_cast<int>(wParam);
  if (index < 0 || index >= static_cast<int>(state.columns.size())) return FALSE;
  state.columns.erase(state.columns.begin() + index);
  layoutHeader(hwnd, state);
  refresh(hwnd, state);
  return TRUE;
}

LRESULT onGetColumnWidth(HWND, ListViewState& state, UINT, WPARAM wParam, LPARAM) {
  int index = static_cast<int>(wParam);
  return index >= 0 && index < static_cast<int>(state.columns.size()) ? state.columns[index].width : 0;
}

LRESULT onSetColumnWidth(HWND hwnd, ListViewState& state, UINT, WPARAM wParam, LPARAM lParam) {
  int index = static_cast<int>(wParam);
  if (index < 0 || index >= static_cast<int>(state.columns.size())) return FALSE;
  // Read as a signed word, so the special widths LVSCW_AUTOSIZE and LVSCW_AUTOSIZE_USEHEADER show
  // up as negative numbers.
  int width = static_cast<SHORT>(LOWORD(lParam));
  if (width < 0) {
    HDC hdc = GetDC(hwnd);
    HGDIOBJ old = SelectObject(hdc, fontOf(state));
    width = 0;
    auto measure = [&](const std::string& t) {
      SIZE size{};
      GetTextExtentPoint32A(hdc, t.c_str(), static_cast<int>(t.size()), &size);
      // The 12 pixels are the 6-pixel margins on both sides that paintRow and the header take off.
      // A widest text of 70 pixels makes the column 82 wide, and an empty one at least 12.
      width = std::max<int>(width, size.cx + 12);
    };
    for (const Item& item : state.items) measure(textOf(item, index));
    // Only this variant takes the header's text into account; plain autosizing looks at the items
    // alone.
    if (LOWORD(lParam) == static_cast<WORD>(LVSCW_AUTOSIZE_USEHEADER)) measure(state.columns[index].text);
    SelectObject(hdc, old);
    ReleaseDC(hwnd, hdc);
  }
  state.columns[index].width = width;
  layoutHeader(hwnd, state);
  refresh(hwnd, state);
  return TRUE;
}

LRESULT onInsertItem(HWND hwnd, ListViewState& state, UINT, WPARAM, LPARAM lParam) {
  int count = static_cast<int>(state.items.size());
  auto in = reinterpret_cast<const LVITEMA*>(lParam);
  // A new item must be described as sub-item 0; its other texts are set afterwards.
  if (!in || in->iSubItem != 0) return -1;
  Item item;
  storeItem(state, item, *in);
  // Written directly into the item, so inserting raises no LVN_ITEMCHANGING or LVN_ITEMCHANGED.
  if (in->mask & LVIF_STATE) item.state = in->state & in->stateMask;
  int at = std::max(0, std::min(in->iItem, count));
  state.items.insert(state.items.begin() + at, item);
  // Keeps the mark on the same item when one goes in at or before it; a mark of -1 is below any
  // index and stays unset.
  if (state.selectionMark >= at) ++state.selectionMark;
  NMLISTVIEW note{};
  note.iItem = at;
  notifyParent(hwnd, &note.hdr, LVN_INSERTITEM);
  refresh(hwnd, state);
  return at;
}

LRESULT onSetItem(HWND hwnd, ListViewState& state, UINT, WPARAM, LPARAM lParam) {
  auto in = reinterpret_cast<const LVITEMA*>(lParam);
  if (!in || !validItem(state, in->iItem)) return FALSE;
  storeItem(state, state.items[in->iItem], *in);
  // State alone takes the route through changeState, with notices and possible veto; the other
  // fields are already stored by then. The result is TRUE even if the parent refuses the state.
  if ((in->mask & LVIF_STATE) && in->iSubItem == 0) changeState(hwnd, state, in->iItem, in->state, in->stateMask);
  refresh(hwnd, state);
  return TRUE;
}

LRESULT onGetItem(HWND, ListViewState& state, UINT, WPARAM, LPARAM lParam) {
  auto* io = reinterpret_cast<LVITEMA*>(lParam);
  if (!io || !validItem(state, io->iItem)) return FALSE;
  const Item& item = state.items[io->iItem];
  if (io->mask & LVIF_TEXT) copyText(textOf(item, io->iSubItem), io->pszText, io->cchTextMax);
  if (io->mask & LVIF_IMAGE) io->iImage = item.image;
  if (io->mask & LVIF_PARAM) io->lParam = item.param;
  // Only the bits asked for in stateMask are reported, so a caller testing for one state need not
  // mask the result.
  if (io->mask & LVIF_STATE) io->state = item.state & io->stateMask;
  if (io->mask & LVIF_INDENT) io->iIndent = item.indent;
  return TRUE;
}

LRESULT onSetItemText(HWND hwnd, ListViewState& state, UINT, WPARAM wParam, LPARAM lParam) {
  int index = static_cast<int>(wParam);
  auto in = reinterpret_cast<const LVITEMA*>(lParam);
  if (!in || !validItem(state, index)) return FALSE;
  Item& item = state.items[index];
  size_t sub = static_cast<size_t>(std::max(0, in->iSubItem));
  if (item.texts.size() <= sub) item.texts.resize(sub + 1);
  // A null pointer and the callback marker both store an empty text, unlike storeItem, which keeps
  // the old text for the marker.
  item.texts[sub] = in->pszText && in->pszText != LPSTR_TEXTCALLBACKA ? in->pszText : "";
  refresh(hwnd, state);
  return TRUE;
}

LRESULT onGetItemText(HWND, ListViewState& state, UINT, WPARAM wParam, LPARAM lParam) {
  int index = static_cast<int>(wParam);
  auto* io = reinterpret_cast<LVITEMA*>(lParam);
  if (!io || !validItem(state, index)) return 0;
  std::string text = textOf(state.items[index], io->iSubItem);
  copyText(text, io->pszText, io->cchTextMax);
  // The number of characters copied, without the terminator: "Report" into a buffer of 4 gives 3,
  // and a buffer of size 0 gives 0.
  return static_cast<LRESULT>(std::min<size_t>(text.size(), io->cchTextMax > 0 ? io->cchTextMax - 1 : 0));
}

LRESULT onDeleteItem(HWND hwnd, ListViewState& state, UINT, WPARAM wParam, LPARAM) {
  int index = static_cast<int>(wParam);
  if (!validItem(state, index)) return FALSE;
  NMLISTVIEW note{};
  note.iItem = index;
  note.lParam = state.items[index].param;
  // Sent before the erase, while the item still exists and the parent can use its param to free
  // what hangs on it.
  notifyParent(hwnd, &note.hdr, LVN_DELETEITEM);
  state.items.erase(state.items.begin() + index);
  // A mark on the deleted item is dropped, and one behind it moves up: mark 5 becomes 4 when item
  // 2 goes.
  if (state.selectionMark == index) state.selectionMark = -1;
  else if (state.selectionMark > index) --state.selectionMark;
  state.top = std::max(0, std::min(state.top, static_cast<int>(state.items.size()) - 1));
  refresh(hwnd, state);
  return TRUE;
}

LRESULT onDeleteAllItems(HWND hwnd, ListViewState& state, UINT, WPARAM, LPARAM) {
  NMLISTVIEW note{};
  note.iItem = -1;
  notifyParent(hwnd, &note.hdr, LVN_DELETEALLITEMS);
  state.items.clear();
  state.selectionMark = -1;
  state.top = 0;
  refresh(hwnd, state);
  return TRUE;
}

LRESULT onGetItemCount(HWND, ListViewState& state, UINT, WPARAM, LPARAM) {
  int count = static_cast<int>(state.items.size());
  return count;
}

LRESULT onSetItemCount(HWND, ListViewState&, UINT, WPARAM, LPARAM) {
  // Accepted without effect, as the item vector grows by itself on insertion.
  return TRUE;
}

LRESULT onSetItemState(HWND hwnd, ListViewState& state, UINT, WPARAM wParam, LPARAM lParam) {
  int count = static_cast<int>(state.items.size());
  int index = static_cast<int>(wParam);
  auto in = reinterpret_cast<const LVITEMA*>(lParam);
  if (!in) return FALSE;
  // Index -1 applies the change to all items and reports TRUE even if the parent refused some; a
  // single item reports whether its change went through.
  if (index == -1) {
    for (int i = 0; i < count; ++i) changeState(hwnd, state, i, in->state, in->stateMask);
    return TRUE;
  }
  return validItem(state, index) ? changeState(hwnd, state, index, in->state, in->stateMask) : FALSE;
}

LRESULT onGetItemState(HWND, ListViewState& state, UINT, WPARAM wParam, LPARAM lParam) {
  int index = static_cast<int>(wParam);
  return validItem(state, index) ? state.items[index].state & static_cast<UINT>(lParam) : 0;
}

LRESULT onGetNextItem(HWND, ListViewState& state, UINT, WPARAM wParam, LPARAM lParam) {
  int count = static_cast<int>(state.items.size());
  int index = static_cast<int>(wParam);
  UINT flags = LOWORD(lParam);
  // All requested states must hold at once. With none requested any item matches, so the next
  // index is returned.
  UINT need = flags & (LVNI_SELECTED | LVNI_FOCUSED | LVNI_CUT | LVNI_DROPHILITED);
  // Starts behind the given item, so -1 searches from the first one, and a caller can walk the
  // selection by passing back each result.
  for (int i = index + 1; i < count; ++i)
    if ((state.items[i].state & need) == need) return i;
  return -1;
}

LRESULT onGetSelectedCount(HWND, ListViewState& state, UINT, WPARAM, LPARAM) {
  return std::count_if(state.items.begin(), state.items.end(), [](const Item& i) { return i.state & LVIS_SELECTED; });
}

LRESULT onGetItemRect(HWND hwnd, ListViewState& state, UINT, WPARAM wParam, LPARAM lParam) {
  int index = static_cast<int>(wParam);
  RECT* r = reinterpret_cast<RECT*>(lParam);
  // On entry r->left holds the LVIR_* code of the wanted part, which partOf receives before the
  // rectangle is overwritten.
  if (!r || !validItem(state, index)) return FALSE;
  *r = partOf(hwnd, state, index, r->left);
  return TRUE;
}

LRESULT onGetSubItemRect(HWND hwnd, ListViewState& state, UINT, WPARAM wParam, LPARAM lParam) {
  int index = static_cast<int>(wParam);
  RECT* r = reinterpret_cast<RECT*>(lParam);
  if (!r || !validItem(state, index) || r->top < 0 || r->top >= std::max<int>(1, static_cast<int>(state.columns.size()))) return FALSE;
  // The caller passes the sub-item in top and the part code in left, so both are taken out before
  // the result replaces them.
  int sub = r->top, code = r->left;
  if (sub == 0) {
    *r = partOf(hwnd, state, index, code == LVIR_BOUNDS ? LVIR_BOUNDS : code);
    return TRUE;
  }
  RECT bounds = boundsOf(hwnd, state, index);
  int x = 0;
  for (int c = 0; c < sub; ++c) x += state.columns[c].width;
  *r = RECT{x, bounds.top, x + state.columns[sub].width, bounds.bottom};
  return TRUE;
}

LRESULT onHitTest(HWND hwnd, ListViewState& state, UINT, WPARAM, LPARAM lParam) {
  auto* hit = reinterpret_cast<LVHITTESTINFO*>(lParam);
  return hit ? hitTest(hwnd, state, *hit) : -1;
}

LRESULT onEnsureVisible(HWND hwnd, ListViewState& state, UINT, WPARAM wParam, LPARAM) {
  int index = static_cast<int>(wParam);
  if (!validItem(state, index)) return FALSE;
  ensureVisible(hwnd, state, index);
  return TRUE;
}

LRESULT onRedrawItems(HWND hwnd, ListViewState& state, UINT, WPARAM, LPARAM) {
  refresh(hwnd, state);
  return TRUE;
}

LRESULT onGetTopIndex(HWND, ListViewState& state, UINT, WPARAM, LPARAM) {
  return state.top;
}

LRESULT onGetCountPerPage(HWND hwnd, ListViewState& state, UINT, WPARAM, LPARAM) {
  RECT client;
  GetClientRect(hwnd, &client);
  // Unlike rowsPerPage this can answer 0, when not even one whole row fits.
  return std::max(0, static_cast<int>((client.bottom - headerHeight(hwnd, state)) / std::max(1, rowHeight(hwnd, state))));
}

LRESULT onSetImageList(HWND hwnd, ListViewState& state, UINT, WPARAM wParam, LPARAM lParam) {
  int index = static_cast<int>(wParam);
  if (index < 0 || index > 2) return 0;
  HIMAGELIST old = state.images[index];
  state.images[index] = reinterpret_cast<HIMAGELIST>(lParam);
  refresh(hwnd, state);
  // The previous handle goes back to the caller and is not destroyed here.
  return reinterpret_cast<LRESULT>(old);
}

LRESULT onGetImageList(HWND, ListViewState& state, UINT, WPARAM wParam, LPARAM) {
  int index = static_cast<int>(wParam);
  return index >= 0 && index <= 2 ? reinterpret_cast<LRESULT>(state.images[index]) : 0;
}

LRESULT onGetSelectionMark(HWND, ListViewState& state, UINT, WPARAM, LPARAM) {
  return state.selectionMark;
}

LRESULT onSetSelectionMark(HWND, ListViewState& state, UINT, WPARAM, LPARAM lParam) {
  int old = state.selectionMark;
  state.selectionMark = static_cast<int>(lParam);
  return old;
}

LRESULT onSetExtendedListviewStyle(HWND hwnd, ListViewState& state, UINT, WPARAM wParam, LPARAM lParam) {
  DWORD old = state.extended;
  // A mask of 0 means all bits, so the new value replaces the whole style; otherwise bits outside
  // the mask stay as they were.
  DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFF;
  state.extended = (state.extended & ~mask) | (static_cast<DWORD>(lParam) & mask);
  refresh(hwnd, state);
  return old;
}

LRESULT onGetExtendedListviewStyle(HWND, ListViewState& state, UINT, WPARAM, LPARAM) {
  return state.extended;
}

LRESULT onGetHeader(HWND, ListViewState& state, UINT, WPARAM, LPARAM) {
  return reinterpret_cast<LRESULT>(state.header);
}

LRESULT onSetBkColor(HWND hwnd, ListViewState& state, UINT, WPARAM, LPARAM lParam) {
  state.background = static_cast<COLORREF>(lParam);
  refresh(hwnd, state);
  return TRUE;
}

LRESULT onGetBkColor(HWND, ListViewState& state, UINT, WPARAM, LPARAM) {
  // Never reports CLR_DEFAULT: an unset background is answered with the window colour that
  // paintList really uses.
  return state.background == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : state.background;
}

LRESULT onSetTextColor(HWND hwnd, ListViewState& state, UINT, WPARAM, LPARAM lParam) {
  state.text = static_cast<COLORREF>(lParam);
  refresh(hwnd, state);
  return TRUE;
}

LRESULT onSetTextBkColor(HWND, ListViewState& state, UINT, WPARAM, LPARAM lParam) {
  state.textBackground = static_cast<COLORREF>(lParam);
  return TRUE;
}

LRESULT onGetStringWidth(HWND hwnd, ListViewState& state, UINT, WPARAM, LPARAM lParam) {
  if (!lParam) return 0;
  HDC hdc = GetDC(hwnd);
  HGDIOBJ old = SelectObject(hdc, fontOf(state));
  SIZE size{};
  GetTextExtentPoint32A(hdc, reinterpret_cast<LPCSTR>(lParam), -1, &size);
  SelectObject(hdc, old);
  ReleaseDC(hwnd, hdc);
  return size.cx;
}

LRESULT onFindItem(HWND, ListViewState& state, UINT, WPARAM wParam, LPARAM lParam) {
  int count = static_cast<int>(state.items.size());
  int index = static_cast<int>(wParam);
  auto find = reinterpret_cast<const LVFINDINFOA*>(lParam);
  if (!find) return -1;
  // Begins after the given index, so -1 covers the whole list and passing the last hit continues
  // the search.
  for (int i = index + 1; i < count; ++i) {
    if ((find->flags & LVFI_PARAM) && state.items[i].param == find->lParam) return i;
    if ((find->flags & (LVFI_STRING | LVFI_PARTIAL)) && find->psz) {
      std::string text = textOf(state.items[i], 0);
      bool partial = find->flags & LVFI_PARTIAL;
      // Case does not matter in either form. LVFI_PARTIAL compares only as many characters as the
      // search text has, so "re" finds "Report".
      if (partial ? strncasecmp(text.c_str(), find->psz, strlen(find->psz)) == 0 : strcasecmp(text.c_str(), find->psz) == 0) return i;
    }
  }
  return -1;
}

LRESULT onLButtonDownOrDblClk(HWND hwnd, ListViewState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  if (GetFocus() != hwnd) SetFocus(hwnd);
  LVHITTESTINFO hit{{(SHORT)LOWORD(lParam), (SHORT)HIWORD(lParam)}, 0, -1, 0};
  int hitItem = hitTest(hwnd, state, hit);
  if (hitItem >= 0 && (hit.flags & LVHT_ONITEMSTATEICON) && (state.extended & LVS_EX_CHECKBOXES)) {
    UINT image = (state.items[hitItem].state & LVIS_STATEIMAGEMASK) >> 12;
    // State image 2 is the checked box and 1 the empty one. An item without a state image gets 2,
    // so its first click checks it.
    changeState(hwnd, state, hitItem, INDEXTOSTATEIMAGEMASK(image == 2 ? 1 : 2), LVIS_STATEIMAGEMASK);
  }
  // Runs after a click on a check box as well, so that click also selects and focuses the item.
  if (hitItem >= 0) clickItem(hwnd, state, hitItem, wParam);
  NMHDR header{};
  // Sent for clicks on empty space too.
  notifyParent(hwnd, &header, message == WM_LBUTTONDBLCLK ? NM_DBLCLK : NM_CLICK);
  return 0;
}

LRESULT onKeyDown(HWND hwnd, ListViewState& state, UINT, WPARAM wParam, LPARAM lParam) {
  int count = static_cast<int>(state.items.size());
  // The key's flags word (scan code, extended bit, repeat state) goes with the notice, so a
  // parent can tell the keypad's keys from the others as it can on Windows.
  NMLVKEYDOWN key{{}, static_cast<WORD>(wParam), static_cast<UINT>(HIWORD(lParam))};
  notifyParent(hwnd, &key.hdr, LVN_KEYDOWN);
  int focusedItem = -1;
  for (int i = 0; i < count; ++i)
    if (state.items[i].state & LVIS_FOCUSED) focusedItem = i;
  int target = -1;
  // With nothing focused, -1 + 1 picks item 0. In an empty list count - 1 is -1, which the check
  // before clickItem rejects.
  if (wParam == VK_DOWN) target = std::min(count - 1, focusedItem + 1);
  if (wParam == VK_UP) target = std::max(0, focusedItem - 1);
  if (wParam == VK_HOME) target = 0;
  if (wParam == VK_END) target = count - 1;
  // Page keys move the focus a page on, as a list view does: to the last row in view first.
  int rows = rowsPerPage(hwnd, state);
  // With 10 rows in view and top 0, focus on 3 goes to 9, the last row in view; from 9 it goes to
  // 18, and ensureVisible then sets top to 9, so one row stays in view as a link.
  if (wParam == VK_NEXT) target = std::min(count - 1, focusedItem == state.top + rows - 1 ? focusedItem + rows - 1 : state.top + rows - 1);
  // The mirror image: with top 9, focus on 12 goes to 9, and from 9 to 0.
  if (wParam == VK_PRIOR) target = std::max(0, focusedItem == state.top ? focusedItem - rows + 1 : state.top);
  if (wParam == VK_SPACE && validItem(state, focusedItem) && (state.extended & LVS_EX_CHECKBOXES)) {
    UINT image = (state.items[focusedItem].state & LVIS_STATEIMAGEMASK) >> 12;
    changeState(hwnd, state, focusedItem, INDEXTOSTATEIMAGEMASK(image == 2 ? 1 : 2), LVIS_STATEIMAGEMASK);
  }
  if (validItem(state, target)) {
    clickItem(hwnd, state, target, 0);
    ensureVisible(hwnd, state, target);
  }
  return 0;
}

LRESULT onVScroll(HWND hwnd, ListViewState& state, UINT message, WPARAM wParam, LPARAM) {
  int count = static_cast<int>(state.items.size());
  scrollTo(hwnd, state, scrolledTopRow(hwnd, message, wParam, state.top, rowsPerPage(hwnd, state), count));
  return 0;
}

LRESULT onHScroll(HWND hwnd, ListViewState& state, UINT, WPARAM wParam, LPARAM) {
  // Moves in steps of 8 pixels; the limit on the right is applied by syncScrollBars through
  // refresh.
  state.left = scrolledLeftPixel(hwnd, wParam, state.left, 8);
  refresh(hwnd, state);
  return 0;
}

LRESULT onFocusChange(HWND hwnd, ListViewState& state, UINT message, WPARAM, LPARAM) {
  state.focused = message == WM_SETFOCUS;
  // The selection looks different with and without the focus, and paintRow decides that by asking
  // GetFocus, so a repaint is enough.
  refresh(hwnd, state);
  NMHDR header{};
  notifyParent(hwnd, &header, message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
  return 0;
}

LRESULT onPaint(HWND hwnd, ListViewState& state, UINT, WPARAM, LPARAM) {
  return paintControl(hwnd, [&](HDC hdc) { paintList(hwnd, hdc, state); });
}

// The header shows the list's font too.
LRESULT onSetFont(HWND hwnd, ListViewState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  fontMessage(hwnd, state, message, wParam, lParam);
  if (state.header) SendMessageA(state.header, WM_SETFONT, wParam, lParam);
  // Has to follow fontMessage, because the header's height is worked out from the font stored
  // there.
  layoutHeader(hwnd, state);
  return 0;
}

// Set and get of a column, the two hit tests, and gaining and losing the focus each share one
// handler. Where the two differ, the handler looks at its message argument.
const MessageHandler<ListViewState> kListViewHandlers[] = {
    {WM_SETFONT, onSetFont},
    {WM_GETFONT, fontMessage<ListViewState>},
    {WM_CREATE, onCreate},
    {WM_SIZE, onSize},
    {WM_GETDLGCODE, onGetDlgCode},
    {LVM_INSERTCOLUMNA, onInsertColumn},
    {LVM_SETCOLUMNA, onSetOrGetColumn},
    {LVM_GETCOLUMNA, onSetOrGetColumn},
    {LVM_DELETECOLUMN, onDeleteColumn},
    {LVM_GETCOLUMNWIDTH, onGetColumnWidth},
    {LVM_SETCOLUMNWIDTH, onSetColumnWidth},
    {LVM_INSERTITEMA, onInsertItem},
    {LVM_SETITEMA, onSetItem},
    {LVM_GETITEMA, onGetItem},
    {LVM_SETITEMTEXTA, onSetItemText},
    {LVM_GETITEMTEXTA, onGetItemText},
    {LVM_DELETEITEM, onDeleteItem},
    {LVM_DELETEALLITEMS, onDeleteAllItems},
    {LVM_GETITEMCOUNT, onGetItemCount},
    {LVM_SETITEMCOUNT, onSetItemCount},
    {LVM_SETITEMSTATE, onSetItemState},
    {LVM_GETITEMSTATE, onGetItemState},
    {LVM_GETNEXTITEM, onGetNextItem},
    {LVM_GETSELECTEDCOUNT, onGetSelectedCount},
    {LVM_GETITEMRECT, onGetItemRect},
    {LVM_GETSUBITEMRECT, onGetSubItemRect},
    {LVM_HITTEST, onHitTest},
    {LVM_SUBITEMHITTEST, onHitTest},
    {LVM_ENSUREVISIBLE, onEnsureVisible},
    {LVM_REDRAWITEMS, onRedrawItems},
    {LVM_GETTOPINDEX, onGetTopIndex},
    {LVM_GETCOUNTPERPAGE, onGetCountPerPage},
    {LVM_SETIMAGELIST, onSetImageList},
    {LVM_GETIMAGELIST, onGetImageList},
    {LVM_GETSELECTIONMARK, onGetSelectionMark},
    {LVM_SETSELECTIONMARK, onSetSelectionMark},
    {LVM_SETEXTENDEDLISTVIEWSTYLE, onSetExtendedListviewStyle},
    {LVM_GETEXTENDEDLISTVIEWSTYLE, onGetExtendedListviewStyle},
    {LVM_GETHEADER, onGetHeader},
    {LVM_SETBKCOLOR, onSetBkColor},
    {LVM_GETBKCOLOR, onGetBkColor},
    {LVM_SETTEXTCOLOR, onSetTextColor},
    {LVM_SETTEXTBKCOLOR, onSetTextBkColor},
    {LVM_GETSTRINGWIDTHA, onGetStringWidth},
    {LVM_FINDITEMA, onFindItem},
    {WM_LBUTTONDOWN, onLButtonDownOrDblClk},
    {WM_LBUTTONDBLCLK, onLButtonDownOrDblClk},
    {WM_KEYDOWN, onKeyDown},
    {WM_VSCROLL, onVScroll},
    {WM_MOUSEWHEEL, onVScroll},
    {WM_HSCROLL, onHScroll},
    {WM_SETFOCUS, onFocusChange},
    {WM_KILLFOCUS, onFocusChange},
    {WM_ERASEBKGND, leaveBackgroundToPaint<ListViewState>},
    {WM_PAINT, onPaint},
};

}  // namespace

LRESULT CALLBACK listViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto s = controlState<ListViewState>(hwnd);
  // Messages for a window without list view state end here with 0, so the handlers can take the
  // state by reference.
  if (!s) return 0;
  return dispatchMessage(kListViewHandlers, hwnd, *s, message, wParam, lParam);
}

}  // namespace win32
