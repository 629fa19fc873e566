#include "CGWGridCtrl.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "CGWCellEditor.h"

namespace {

constexpr int kDividerSlop = 3;
constexpr UINT kEditorId = 1;

bool keyDown(int key) { return (::GetKeyState(key) & 0x8000) != 0; }

// Splits clipboard text into rows (CR LF or LF) and cells (tabs); a last empty line is no row.
std::vector<std::vector<std::string>> cellsOfText(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> cells;
    size_t from = 0;
    for (;;) {
      size_t tab = line.find('\t', from);
      cells.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
      if (tab == std::string::npos) break;
      from = tab + 1;
    }
    rows.push_back(std::move(cells));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return rows;
}

}  // namespace

CGWGridCtrl::CGWGridCtrl() = default;

CGWGridCtrl::~CGWGridCtrl() {
  if (m_editor && m_editor->GetSafeHwnd()) m_editor->DestroyWindow();
  m_editor.reset();
  if (m_hWnd) DestroyWindow();
  if (m_font) ::DeleteObject(m_font);
}

BOOL CGWGridCtrl::CreateInPlace(CWnd* parent, UINT controlId) {
  if (parent == nullptr) return FALSE;
  HWND placeholder = ::GetDlgItem(parent->GetSafeHwnd(), static_cast<int>(controlId));
  if (placeholder == nullptr) return FALSE;
  RECT rect;
  ::GetWindowRect(placeholder, &rect);
  ::MapWindowPoints(nullptr, parent->GetSafeHwnd(), reinterpret_cast<POINT*>(&rect), 2);
  DWORD style = WS_CHILD | WS_TABSTOP | WS_BORDER | (::GetWindowLongA(placeholder, GWL_STYLE) & WS_VISIBLE);
  HWND after = ::GetWindow(placeholder, GW_HWNDPREV);
  ::DestroyWindow(placeholder);
  if (!CreateGrid(parent, controlId, rect, style)) return FALSE;
  // Keep the placeholder's place in the tab order.
  ::SetWindowPos(m_hWnd, after ? after : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return TRUE;
}

BOOL CGWGridCtrl::CreateGrid(CWnd* parent, UINT id, const RECT& rect, DWORD style) {
  LPCSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW), nullptr, nullptr);
  if (!CreateEx(0, windowClass, m_settings.caption, style | WS_CHILD | WS_VSCROLL | WS_HSCROLL, rect, parent, id)) {
    return FALSE;
  }
  CreateFont();
  OnLoad();
  UpdateScrollBars();
  return TRUE;
}

void CGWGridCtrl::CreateFont() {
  if (m_font) ::DeleteObject(m_font);
  m_font = ::CreateFontA(m_settings.fontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, m_settings.fontFace);
  HDC dc = ::GetDC(m_hWnd);
  HGDIOBJ old = ::SelectObject(dc, m_font);
  TEXTMETRICA metrics{};
  ::GetTextMetricsA(dc, &metrics);
  ::SelectObject(dc, old);
  ::ReleaseDC(m_hWnd, dc);
  m_charPixels = std::max<int>(1, metrics.tmAveCharWidth);
  m_nRowHeight = std::max<int>(8, metrics.tmHeight + 2 * m_settings.cellPadding + 1);
}

int CGWGridCtrl::GetCharUnitPixels() const { return m_charPixels; }

void CGWGridCtrl::SetRowCount(long rows) {
  CGWGrid::SetRowCount(rows);
  if (m_nEditRow >= m_nRows) CloseEditor(FALSE);
  if (m_hWnd) {
    ScrollToRow(m_nTopRow);
    UpdateScrollBars();
    Invalidate();
  }
}

void CGWGridCtrl::SetColCount(int cols) {
  CGWGrid::SetColCount(cols);
  if (m_nEditCol >= m_nCols) CloseEditor(FALSE);
  if (m_hWnd) {
    UpdateScrollBars();
    Invalidate();
  }
}

// Geometry. Fixed rows and columns always come first; the scrolled ones start at m_nTopRow and
// m_nLeftCol. A cell scrolled out of view has no rectangle.

long CGWGridCtrl::RowTop(long row) const {
  if (row < m_nFixedRows) return row * m_nRowHeight;
  if (row < m_nTopRow) return -1;
  return (m_nFixedRows + (row - m_nTopRow)) * m_nRowHeight;
}

int CGWGridCtrl::ColumnLeft(int col) const {
  int x = 0;
  for (int c = 0; c < std::min(col, m_nFixedCols); ++c) x += m_colWidths[c];
  if (col < m_nFixedCols) return x;
  if (col < m_nLeftCol) return -1;
  for (int c = m_nLeftCol; c < col; ++c) x += m_colWidths[c];
  return x;
}

BOOL CGWGridCtrl::GetCellRect(long row, int col, RECT& rect) const {
  if (row < 0 || row >= m_nRows || col < 0 || col >= m_nCols) return FALSE;
  long top = RowTop(row);
  int left = ColumnLeft(col);
  if (top < 0 || left < 0) return FALSE;
  rect.left = left;
  rect.top = static_cast<LONG>(top);
  rect.right = left + m_colWidths[col];
  rect.bottom = rect.top + m_nRowHeight;
  return TRUE;
}

long CGWGridCtrl::GetRowsInView() const {
  RECT client{};
  if (m_hWnd) ::GetClientRect(m_hWnd, &client);
  long rows = (client.bottom - m_nFixedRows * m_nRowHeight) / m_nRowHeight;
  return std::max(1L, rows);
}

BOOL CGWGridCtrl::HitTest(POINT point, long& row, int& col) const {
  if (point.x < 0 || point.y < 0) return FALSE;
  long slot = point.y / m_nRowHeight;
  row = slot < m_nFixedRows ? slot : m_nTopRow + (slot - m_nFixedRows);
  if (row >= m_nRows) return FALSE;
  int x = 0;
  for (int c = 0; c < m_nCols; ++c) {
    if (c >= m_nFixedCols && c < m_nLeftCol) continue;
    x += m_colWidths[c];
    if (point.x < x) {
      col = c;
      return TRUE;
    }
  }
  return FALSE;
}

// Scrolling.

void CGWGridCtrl::ScrollToRow(long row) {
  long lastTop = std::max<long>(m_nFixedRows, m_nRows - GetRowsInView());
  long top = std::clamp<long>(row, m_nFixedRows, lastTop);
  if (top == m_nTopRow) return;
  if (m_nEditRow >= 0) CloseEditor(TRUE);
  m_nTopRow = top;
  UpdateScrollBars();
  InvalidateGrid();
}

void CGWGridCtrl::EnsureVisible(long row, int col) {
  if (row >= m_nFixedRows) {
    long inView = GetRowsInView();
    if (row < m_nTopRow) ScrollToRow(row);
    else if (row >= m_nTopRow + inView) ScrollToRow(row - inView + 1);
  }
  if (col >= m_nFixedCols && m_hWnd) {
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    int left = m_nLeftCol;
    if (col < left) left = col;
    for (;;) {
      int x = 0;
      for (int c = 0; c < m_nFixedCols; ++c) x += m_colWidths[c];
      for (int c = left; c <= col; ++c) x += m_colWidths[c];
      if (x <= client.right || left >= col) break;
      ++left;
    }
    if (left != m_nLeftCol) {
      if (m_nEditRow >= 0) CloseEditor(TRUE);
      m_nLeftCol = left;
      UpdateScrollBars();
      InvalidateGrid();
    }
  }
}

void CGWGridCtrl::UpdateScrollBars() {
  if (m_hWnd == nullptr) return;
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
  info.nMin = 0;
  info.nMax = std::max(0L, m_nRows - m_nFixedRows - 1);
  info.nPage = static_cast<UINT>(GetRowsInView());
  info.nPos = static_cast<int>(m_nTopRow - m_nFixedRows);
  ::SetScrollInfo(m_hWnd, SB_VERT, &info, TRUE);
  info.nMax = std::max(0, m_nCols - m_nFixedCols - 1);
  info.nPage = 1;
  info.nPos = m_nLeftCol - m_nFixedCols;
  ::SetScrollInfo(m_hWnd, SB_HORZ, &info, TRUE);
}

void CGWGridCtrl::OnScroll(int bar, UINT code) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  ::GetScrollInfo(m_hWnd, bar, &info);
  long pos = info.nPos;
  long page = static_cast<long>(std::max(1u, info.nPage));
  switch (code) {
    case SB_LINEUP: pos -= 1; break;
    case SB_LINEDOWN: pos += 1; break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = info.nTrackPos; break;
    case SB_TOP: pos = 0; break;
    case SB_BOTTOM: pos = info.nMax; break;
    default: return;
  }
  if (bar == SB_VERT) {
    ScrollToRow(m_nFixedRows + pos);
    return;
  }
  int left = static_cast<int>(std::clamp<long>(m_nFixedCols + pos, m_nFixedCols, std::max(m_nFixedCols, m_nCols - 1)));
  if (left == m_nLeftCol) return;
  if (m_nEditRow >= 0) CloseEditor(TRUE);
  m_nLeftCol = left;
  UpdateScrollBars();
  InvalidateGrid();
}

// Redrawing and painting.

void CGWGridCtrl::RedrawRow(long row) {
  if (m_hWnd == nullptr) return;
  RECT client;
  ::GetClientRect(m_hWnd, &client);
  long top = RowTop(row);
  if (top < 0 || top >= client.bottom) return;
  RECT band{0, static_cast<LONG>(top), client.right, static_cast<LONG>(top + m_nRowHeight)};
  ::InvalidateRect(m_hWnd, &band, FALSE);
}

void CGWGridCtrl::InvalidateGrid() {
  if (m_hWnd) ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

void CGWGridCtrl::OnPaint() {
  CPaintDC dc(this);
  OnDrawGrid(&dc);
}

void CGWGridCtrl::PaintCells(CDC* cdc) {
  HDC dc = cdc->GetSafeHdc();
  RECT client;
  ::GetClientRect(m_hWnd, &client);
  HBRUSH background = ::CreateSolidBrush(m_settings.backgroundFill);
  ::FillRect(dc, &client, background);
  ::DeleteObject(background);
  HGDIOBJ oldFont = ::SelectObject(dc, m_font);
  HPEN linePen = ::CreatePen(m_settings.gridLineStyle, m_settings.gridLineWidth, m_settings.gridLineColor);
  HFONT boldFont = nullptr;
  long firstSel = -1, lastSel = -1;
  GetSelectedRows(firstSel, lastSel);

  // The columns and rows in view with where each starts, measured once for the whole paint.
  std::vector<std::pair<int, int>> cols;
  int left = 0;
  for (int c = 0; c < m_nCols; ++c) {
    if (c >= m_nFixedCols && c < m_nLeftCol) continue;
    if (left >= client.right) break;
    cols.emplace_back(c, left);
    left += m_colWidths[c];
  }
  std::vector<long> rows;
  for (long r = 0; r < std::min<long>(m_nFixedRows, m_nRows); ++r) rows.push_back(r);
  for (long r = m_nTopRow; r < m_nRows && RowTop(r) < client.bottom; ++r) rows.push_back(r);

  for (long row : rows) {
    LONG top = static_cast<LONG>(RowTop(row));
    for (auto [col, colLeft] : cols) {
      RECT rect{colLeft, top, colLeft + m_colWidths[col], top + static_cast<LONG>(m_nRowHeight)};
      CGWCell* cell = GetCellObject(row, col);
      if (cell == nullptr) continue;
      CGWStyle style = GetCellStyle(row, col);
      BOOL selected = row >= firstSel && row <= lastSel && firstSel >= 0;
      CString text = GetDisplayText(row, col);
      cell = GetCellObject(row, col);  // the hook may have asked for other cells
      if (!cell->IsHeading()) {
        COLORREF back = selected ? ::GetSysColor(COLOR_HIGHLIGHT) : style.back;
        HBRUSH brush = ::CreateSolidBrush(back);
        ::FillRect(dc, &rect, brush);
        ::DeleteObject(brush);
        ::SetTextColor(dc, selected ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : style.text);
      }
      if (style.bold) {
        if (boldFont == nullptr) {
          boldFont = ::CreateFontA(m_settings.fontHeight, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                   DEFAULT_PITCH | FF_SWISS, m_settings.fontFace);
        }
        ::SelectObject(dc, boldFont);
      }
      BOOL current = row == m_nCurRow && col == m_nCurCol;
      cell->Draw(dc, rect, text, style, current);
      if (style.bold) ::SelectObject(dc, m_font);
      if (m_settings.showGridLines) {
        HGDIOBJ oldPen = ::SelectObject(dc, linePen);
        ::MoveToEx(dc, rect.right - 1, rect.top, nullptr);
        ::LineTo(dc, rect.right - 1, rect.bottom - 1);
        ::LineTo(dc, rect.left - 1, rect.bottom - 1);
        ::SelectObject(dc, oldPen);
      }
      if (current && !cell->IsHeading()) {
        RECT frame = rect;
        frame.right -= 1, frame.bottom -= 1;
        HBRUSH black = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
        ::FrameRect(dc, &frame, black);
        ::InflateRect(&frame, -1, -1);
        ::FrameRect(dc, &frame, black);
      }
    }
  }
  ::SelectObject(dc, oldFont);
  ::DeleteObject(linePen);
  if (boldFont) ::DeleteObject(boldFont);
}

// The editor.

BOOL CGWGridCtrl::OpenEditor(long row, int col, UINT firstChar) {
  if (row < m_nFixedRows || row >= m_nRows || col < m_nFixedCols || col >= m_nCols || m_hWnd == nullptr) return FALSE;
  if (IsEditorOpenAt(row, col)) {
    m_editor->SetFocus();
    if (firstChar) m_editor->SendMessage(WM_CHAR, firstChar, 1);
    return TRUE;
  }
  if (m_nEditRow >= 0) CloseEditor(TRUE);
  EnsureVisible(row, col);
  SetCurrentCell(row, col);
  RECT rect;
  if (!GetCellRect(row, col, rect)) return FALSE;
  rect.left += 1, rect.top += 1, rect.right -= 2, rect.bottom -= 2;
  if (!m_editor) {
    m_editor = std::make_unique<CGWCellEditor>(*this);
    if (!m_editor->Create(WS_CHILD | ES_AUTOHSCROLL, rect, this, kEditorId)) {
      m_editor.reset();
      return FALSE;
    }
    m_editor->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
  }
  CString value;
  if (!GetValue(row, col, value)) value.Empty();
  m_editor->MoveWindow(&rect, FALSE);
  m_editor->SetWindowText(value);
  m_editor->SetModify(FALSE);
  m_editOriginal = value;
  m_nEditRow = row;
  m_nEditCol = col;
  if (!OnBeginEdit(row, col, m_editor.get())) {
    m_nEditRow = -1, m_nEditCol = -1;
    return FALSE;
  }
  m_editor->ShowWindow(SW_SHOW);
  m_editor->SetFocus();
  m_editor->SetSel(0, -1);
  if (firstChar) m_editor->SendMessage(WM_CHAR, firstChar, 1);
  return TRUE;
}

BOOL CGWGridCtrl::IsEditorOpenAt(long row, int col) const {
  return m_nEditRow >= 0 && m_nEditRow == row && m_nEditCol == col;
}

CEdit* CGWGridCtrl::GetOpenEditor() const { return m_nEditRow >= 0 ? m_editor.get() : nullptr; }

void CGWGridCtrl::CloseEditor(BOOL save) {
  if (m_nEditRow < 0 || !m_editor) return;
  long row = m_nEditRow;
  int col = m_nEditCol;
  m_nEditRow = -1, m_nEditCol = -1;  // closed from here on: the focus change below re-enters
  CString text;
  m_editor->GetWindowText(text);
  BOOL modified = m_editor->GetModify();
  if (::GetFocus() == m_editor->GetSafeHwnd()) ::SetFocus(m_hWnd);
  m_editor->ShowWindow(SW_HIDE);
  if (save) {
    OnEndEdit(row, col, m_editor.get());
    if (modified) ChangeValue(row, col, text);
  }
  RedrawRow(row);
}

// Copy and paste.

BOOL CGWGridCtrl::CopyCells() {
  long first = m_nCurRow, last = m_nCurRow;
  int firstCol = m_nCurCol, lastCol = m_nCurCol;
  if (m_bRowSelection) {
    GetSelectedRows(first, last);
    firstCol = m_nFixedCols;
    lastCol = m_nCols - 1;
  }
  if (first < 0 || firstCol < 0) return FALSE;
  std::string text;
  for (long row = first; row <= last; ++row) {
    for (int col = firstCol; col <= lastCol; ++col) {
      if (col > firstCol) text += '\t';
      text += static_cast<LPCSTR>(GetDisplayText(row, col));
    }
    if (first != last || m_bRowSelection) text += "\r\n";
  }
  if (!::OpenClipboard(m_hWnd)) return FALSE;
  ::EmptyClipboard();
  HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  BOOL stored = FALSE;
  if (block) {
    char* bytes = static_cast<char*>(::GlobalLock(block));
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    ::GlobalUnlock(block);
    stored = ::SetClipboardData(CF_TEXT, block) != nullptr;
    if (!stored) ::GlobalFree(block);
  }
  ::CloseClipboard();
  return stored;
}

BOOL CGWGridCtrl::PasteCells() {
  if (m_nCurRow < m_nFixedRows || m_nCurCol < m_nFixedCols) return FALSE;
  std::string text;
  if (!::OpenClipboard(m_hWnd)) return FALSE;
  HANDLE block = ::GetClipboardData(CF_TEXT);
  if (block) {
    const char* bytes = static_cast<const char*>(::GlobalLock(block));
    if (bytes) text.assign(bytes, strnlen(bytes, ::GlobalSize(block)));
    ::GlobalUnlock(block);
  }
  ::CloseClipboard();
  if (text.empty()) return FALSE;
  long row = m_nCurRow;
  for (const auto& cells : cellsOfText(text)) {
    if (row >= m_nRows) break;
    int col = m_nCurCol;
    for (const std::string& value : cells) {
      if (col >= m_nCols) break;
      CGWCell* cell = GetCellObject(row, col);
      if (cell && cell->IsEditable() && !cell->IsHeading()) ChangeValue(row, col, value.c_str());
      ++col;
    }
    ++row;
  }
  InvalidateGrid();
  return TRUE;
}

// Keys.

BOOL CGWGridCtrl::MoveCurrent(long row, int col) {
  if (m_nRows <= m_nFixedRows || m_nCols <= m_nFixedCols) return FALSE;
  row = std::clamp<long>(row, m_nFixedRows, m_nRows - 1);
  col = std::clamp(col, m_nFixedCols, m_nCols - 1);
  if (m_nEditRow >= 0) CloseEditor(TRUE);
  EnsureVisible(row, col);
  return SetCurrentCell(row, col);
}

BOOL CGWGridCtrl::StepTab(BOOL back) {
  long row = m_nCurRow;
  int col = m_nCurCol + (back ? -1 : 1);
  if (col >= m_nCols) col = m_nFixedCols, ++row;
  if (col < m_nFixedCols) col = m_nCols - 1, --row;
  if (row < m_nFixedRows || row >= m_nRows) return FALSE;
  return MoveCurrent(row, col);
}

void CGWGridCtrl::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  (void)flags;
  BOOL control = keyDown(VK_CONTROL);
  BOOL shift = keyDown(VK_SHIFT);
  long times = std::max(1u, repeat);
  long row = m_nCurRow;
  int col = m_nCurCol;
  switch (ch) {
    case VK_UP: MoveCurrent(row - times, col); break;
    case VK_DOWN: MoveCurrent(row + times, col); break;
    case VK_LEFT: MoveCurrent(row, col - static_cast<int>(times)); break;
    case VK_RIGHT: MoveCurrent(row, col + static_cast<int>(times)); break;
    case VK_PRIOR: MoveCurrent(row - times * GetRowsInView(), col); break;
    case VK_NEXT: MoveCurrent(row + times * GetRowsInView(), col); break;
    case VK_HOME: control ? MoveCurrent(m_nFixedRows, col) : MoveCurrent(row, m_nFixedCols); break;
    case VK_END: control ? MoveCurrent(m_nRows - 1, col) : MoveCurrent(row, m_nCols - 1); break;
    case VK_TAB: StepTab(shift); break;
    case VK_RETURN:
    case VK_F2:
      if (CGWCell* cell = GetCellObject(row, col)) cell->BeginEdit();
      break;
    case VK_DELETE:
      if (!m_bRowSelection && row >= m_nFixedRows && col >= m_nFixedCols) {
        CGWCell* cell = GetCellObject(row, col);
        if (cell && cell->IsEditable() && cell->GetEditor() == nullptr) ChangeValue(row, col, "");
      }
      break;
    case VK_ESCAPE: ClearRowSelection(); break;
    case 'C':
      if (control) CopyCells();
      break;
    case 'V':
      if (control) PasteCells();
      break;
    default:
      break;
  }
}

void CGWGridCtrl::OnKeyUp(UINT ch, UINT repeat, UINT flags) { (void)ch, (void)repeat, (void)flags; }

void CGWGridCtrl::OnChar(UINT ch, UINT repeat, UINT flags) {
  (void)repeat, (void)flags;
  if (keyDown(VK_CONTROL) || m_nCurRow < m_nFixedRows || m_nCurCol < m_nFixedCols) return;
  if (CGWCell* cell = GetCellObject(m_nCurRow, m_nCurCol)) cell->OnChar(ch);
}

LRESULT CGWGridCtrl::OnOtherKeyMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return CWnd::WindowProc(message, wParam, lParam);
}

// The mouse.

int CGWGridCtrl::DividerAt(POINT point) const {
  if (!m_settings.allowColumnSizing || point.y >= m_nFixedRows * m_nRowHeight) return -1;
  for (int c = 0; c < m_nCols; ++c) {
    if (c >= m_nFixedCols && c < m_nLeftCol) continue;
    int right = ColumnLeft(c) + m_colWidths[c];
    if (point.x >= right - kDividerSlop && point.x <= right + kDividerSlop) return c;
  }
  return -1;
}

void CGWGridCtrl::FitColumn(int col) {
  HDC dc = ::GetDC(m_hWnd);
  HGDIOBJ old = ::SelectObject(dc, m_font);
  int widest = 0;
  long last = std::min<long>(m_nRows, m_nTopRow + GetRowsInView());
  auto measure = [&](long row) {
    CString text = GetDisplayText(row, col);
    SIZE size{};
    ::GetTextExtentPointA(dc, text, text.GetLength(), &size);
    widest = std::max<int>(widest, size.cx);
  };
  for (long row = 0; row < std::min<long>(m_nFixedRows, m_nRows); ++row) measure(row);
  for (long row = m_nTopRow; row < last; ++row) measure(row);
  ::SelectObject(dc, old);
  ::ReleaseDC(m_hWnd, dc);
  int width = OnAdjustColWidth(col, widest + 2 * m_settings.cellPadding + 4);
  SetColWidth(col, width, FALSE, TRUE);
  UpdateScrollBars();
}

void CGWGridCtrl::OnMouseDown(POINT point, BOOL twice) {
  if (::GetFocus() != m_hWnd) ::SetFocus(m_hWnd);  // ends an open edit
  int divider = DividerAt(point);
  if (divider >= 0) {
    if (twice) {
      FitColumn(divider);
      return;
    }
    m_drag = Drag::divider;
    m_nDragCol = divider;
    m_nDragStartX = point.x;
    m_nDragStartWidth = m_colWidths[divider];
    SetCapture();
    return;
  }
  long row;
  int col;
  if (!HitTest(point, row, col) || row < m_nFixedRows) return;
  if (col < m_nFixedCols) {
    if (!m_settings.rowSelectFromFixedColumn) return;
    MoveCurrent(row, std::max(m_nCurCol, m_nFixedCols));
    SelectRows(row, row);
    m_drag = Drag::rows;
    SetCapture();
    return;
  }
  ClearRowSelection();
  BOOL wasCurrent = row == m_nCurRow && col == m_nCurCol;
  MoveCurrent(row, col);
  CGWCell* cell = GetCellObject(row, col);
  RECT rect;
  if (cell == nullptr || !GetCellRect(row, col, rect)) return;
  if (cell->OnClick(point, rect)) return;
  if (twice || wasCurrent) cell->BeginEdit();
}

void CGWGridCtrl::OnMouseMove(POINT point) {
  if (m_drag == Drag::divider) {
    SetColWidth(m_nDragCol, m_nDragStartWidth + (point.x - m_nDragStartX), FALSE, TRUE);
  } else if (m_drag == Drag::rows) {
    long slot = std::max<long>(0, point.y) / m_nRowHeight;
    long row = slot < m_nFixedRows ? m_nTopRow - 1 : m_nTopRow + (slot - m_nFixedRows);
    row = std::clamp<long>(row, m_nFixedRows, m_nRows - 1);
    long inView = GetRowsInView();
    if (row >= m_nTopRow + inView) ScrollToRow(row - inView + 1);
    else if (row < m_nTopRow) ScrollToRow(row);
    SelectRows(m_nSelAnchor, row);
  }
}

void CGWGridCtrl::OnMouseUp(POINT point) {
  (void)point;
  if (m_drag == Drag::none) return;
  m_drag = Drag::none;
  ::ReleaseCapture();
  UpdateScrollBars();
}

LRESULT CGWGridCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  switch (message) {
    case WM_GETDLGCODE:
      return OnGetDlgCode();
    case WM_KEYDOWN:
      OnKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_KEYUP:
      OnKeyUp(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_CHAR:
      OnChar(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_DEADCHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
      return OnOtherKeyMessage(message, wParam, lParam);
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SIZE:
      ScrollToRow(m_nTopRow);
      UpdateScrollBars();
      InvalidateGrid();
      break;
    case WM_VSCROLL:
      OnScroll(SB_VERT, LOWORD(wParam));
      return 0;
    case WM_HSCROLL:
      OnScroll(SB_HORZ, LOWORD(wParam));
      return 0;
    case WM_MOUSEWHEEL: {
      int notches = static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA;
      ScrollToRow(m_nTopRow - notches * m_settings.wheelRows);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      OnMouseDown(point, message == WM_LBUTTONDBLCLK);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(point);
      return 0;
    case WM_LBUTTONUP:
      OnMouseUp(point);
      return 0;
    case WM_CAPTURECHANGED:
      m_drag = Drag::none;
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      if (m_nCurRow >= 0) RedrawRow(m_nCurRow);
      break;
    default:
      break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
