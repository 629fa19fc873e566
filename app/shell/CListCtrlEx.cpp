/*
 * Draws a report list's rows by hand so that the selection bar can have three widths.
 * SetHighlightMode picks the width and DrawItem paints one row from it: bar, images, first label,
 * then the other columns. OnPaint, the focus handlers and InvalidateFromLabel decide which areas
 * are invalidated, and so which rows DrawItem is asked for again. The bar depends on the focus at
 * the moment of painting, so a focus change needs its own repaint.
 */
#include "CListCtrlEx.h"

BEGIN_MESSAGE_MAP(CListCtrlEx, CListCtrl)
  ON_WM_PAINT()
  ON_WM_SETFOCUS()
  ON_WM_KILLFOCUS()
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {
bool isReportView(const CWnd& list) { return (list.GetStyle() & LVS_TYPEMASK) == LVS_REPORT; }

// The state image number sits in bits 12 to 15: a state of 0x2000 gives 2, and 0 means no image.
UINT stateImageOf(UINT state) { return (state & LVIS_STATEIMAGEMASK) >> 12; }
}  // namespace

int CListCtrlEx::SetHighlightMode(int mode) {
  int previous = m_nHighlightMode;
  if (mode > kHighlightRow) return previous;
  m_nHighlightMode = mode;
  // The control calls DrawItem only for an owner-drawn list. Going back to the label mode leaves
  // the style set, so DrawItem goes on drawing in that mode too.
  if (mode > kHighlightLabel) ModifyStyle(0, LVS_OWNERDRAWFIXED);
  Invalidate(TRUE);
  return previous;
}

BOOL CListCtrlEx::SelectItem(int item) {
  SetItemState(item, LVIS_SELECTED, LVIS_SELECTED);
  SetSelectionMark(item);
  return EnsureVisible(item, FALSE);
}

void CListCtrlEx::PreSubclassWindow() {
  CListCtrl::PreSubclassWindow();
  // A list made with Create has no header child yet; the member then stays unattached.
  HWND header = ::GetDlgItem(GetSafeHwnd(), 0);
  if (header != nullptr) m_header.SubclassWindow(header);
}

// Paints one row. Clipping and colours change several times on the way, so the context is saved at
// the start and restored at the end.
void CListCtrlEx::DrawItem(LPDRAWITEMSTRUCT draw) {
  CDC* dc = CDC::FromHandle(draw->hDC);
  int saved = dc->SaveDC();
  CBrush windowBrush(::GetSysColor(COLOR_WINDOW));
  CBrush highlightBrush(::GetSysColor(COLOR_HIGHLIGHT));
  int item = static_cast<int>(draw->itemID);

  LVITEMA lvi{};
  lvi.mask = LVIF_IMAGE | LVIF_STATE;
  lvi.iItem = item;
  // GetItem returns just the state bits asked for; selection, focus, overlay and state image are
  // all needed below.
  lvi.stateMask = 0xFFFF;
  GetItem(&lvi);
  bool focused = ::GetFocus() == GetSafeHwnd();
  bool highlighted = (lvi.state & LVIS_DROPHILITED) ||
                     ((lvi.state & LVIS_SELECTED) && (focused || (GetStyle() & LVS_SHOWSELALWAYS)));

  CRect bounds, label, icon;
  GetItemRect(item, bounds, LVIR_BOUNDS);
  GetItemRect(item, label, LVIR_LABEL);
  GetItemRect(item, icon, LVIR_ICON);
  CRect column = bounds;
  CString text = GetItemText(item, 0);
  // The margin is two blanks wide. With a blank of 3 it is 6: the first label starts 3 further
  // right, and the other cells lose 6 on each side.
  int offset = dc->GetTextExtent(" ", 1).cx * 2;

  CRect highlight;
  switch (m_nHighlightMode) {
    case kHighlightLabel:
      highlight = label;
      // The bar covers the text plus the margin, not the whole column: a label from 20 to 200 with
      // a text 50 wide and a margin of 6 ends at 76. A text too long for that keeps the full label
      // width.
      if (label.left + dc->GetTextExtent(text).cx + offset < label.right)
        highlight.right = label.left + dc->GetTextExtent(text).cx + offset;
      break;
    case kHighlightAllColumns:
      highlight = CRect(label.left, bounds.top, bounds.right, bounds.bottom);
      break;
    case kHighlightRow: {
      CRect client;
      GetClientRect(&client);
      highlight = CRect(label.left, bounds.top, client.right, bounds.bottom);
      break;
    }
    default:
      highlight = label;
  }

  if (highlighted) {
    dc->SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
    dc->SetBkColor(::GetSysColor(COLOR_HIGHLIGHT));
    dc->FillRect(&highlight, &highlightBrush);
  } else {
    dc->FillRect(&highlight, &windowBrush);
  }

  column.right = column.left + GetColumnWidth(0);
  // The first label is drawn with DT_NOCLIP, so this clipping is what keeps it and the images
  // inside the first column.
  dc->SelectClipRgn(nullptr);
  dc->IntersectClipRect(&column);

  if (stateImageOf(lvi.state) != 0) {
    // State images count from 1 but the image list from 0, hence the minus 1 when drawing.
    auto states = reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, LVSIL_STATE));
    if (states != nullptr)
      ::ImageList_Draw(states, static_cast<int>(stateImageOf(lvi.state)) - 1, *dc, column.left, column.top, ILD_TRANSPARENT);
  }
  auto smallImages = reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, LVSIL_SMALL));
  if (smallImages != nullptr) {
    UINT style = ILD_TRANSPARENT | (lvi.state & LVIS_OVERLAYMASK) | (highlighted ? ILD_BLEND50 : 0);
    ::ImageList_Draw(smallImages, lvi.iImage, *dc, icon.left, icon.top, style);
  }

  label.left += offset / 2;
  label.right -= offset;
  dc->DrawText(text, &label, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP | DT_END_ELLIPSIS);

  // In this mode the bar ends within the first column, so the remaining cells go back to the
  // window's colours.
  if (m_nHighlightMode == kHighlightLabel) {
    dc->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    dc->SetBkColor(::GetSysColor(COLOR_WINDOW));
  }
  // The whole-row bar can reach past the last column, and the clipping area must grow with it or
  // the focus rectangle would be cut off. The old clipping is removed first, because intersecting
  // can only narrow it.
  if (highlight.right > bounds.right) bounds.right = highlight.right;
  dc->SelectClipRgn(nullptr);
  dc->IntersectClipRect(&bounds);

  LVCOLUMNA lvc{};
  lvc.mask = LVCF_FMT | LVCF_WIDTH;
  // Each column starts where the one before it ended: widths of 100 and 60 give 0 to 100, then 100
  // to 160. The loop ends when GetColumn finds no further column.
  for (int sub = 1; GetColumn(sub, &lvc); ++sub) {
    column.left = column.right;
    column.right += lvc.cx;
    // Filled before the test for an empty cell, so that an empty cell is cleared too. In the other
    // modes the bar's fill has already covered the columns.
    if (m_nHighlightMode == kHighlightLabel) dc->FillRect(&column, &windowBrush);
    CString cell = GetItemText(item, sub);
    if (cell.IsEmpty()) continue;
    UINT align = DT_LEFT;
    if ((lvc.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT) align = DT_RIGHT;
    else if ((lvc.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_CENTER) align = DT_CENTER;
    CRect cellText = column;
    cellText.left += offset;
    cellText.right -= offset;
    dc->DrawText(cell, &cellText, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  }

  if ((lvi.state & LVIS_FOCUSED) && focused) dc->DrawFocusRect(&highlight);
  dc->RestoreDC(saved);
}

void CListCtrlEx::OnPaint() {
  // With the bar across the whole row, the part right of the columns belongs to the rows too:
  // it is repainted with the rest, also after the window was uncovered or widened.
  if (m_nHighlightMode == kHighlightRow && isReportView(*this) && GetItemCount() > 0) {
    CRect first, client;
    GetItemRect(0, first, LVIR_BOUNDS);
    GetClientRect(&client);
    if (first.right < client.right) {
      PAINTSTRUCT paint;
      HDC hdc = ::BeginPaint(GetSafeHwnd(), &paint);
      CRect clip;
      ::GetClipBox(hdc, &clip);
      // BeginPaint has marked the old area as painted, so a wider one is invalidated for Default
      // to paint. With columns ending at 300 in a window 500 wide, an area from 350 to 400 becomes
      // 299 to 500.
      clip.left = std::min<LONG>(first.right - 1, clip.left);
      clip.right = client.right;
      ::EndPaint(GetSafeHwnd(), &paint);
      InvalidateRect(&clip, FALSE);
    }
  }
  Default();
}

void CListCtrlEx::InvalidateFromLabel(int item) {
  CRect bounds, label;
  GetItemRect(item, bounds, LVIR_BOUNDS);
  GetItemRect(item, label, LVIR_LABEL);
  bounds.left = label.left;
  InvalidateRect(&bounds, FALSE);
}

void CListCtrlEx::RepaintSelection(CWnd* otherWindow) {
  // The label editor is the list's child: focus moving to or from it changes nothing.
  if (otherWindow != nullptr && ::GetParent(otherWindow->GetSafeHwnd()) == GetSafeHwnd()) return;
  if (!isReportView(*this)) return;
  int focusedItem = GetNextItem(-1, LVNI_FOCUSED);
  if (focusedItem >= 0) InvalidateFromLabel(focusedItem);
  // With LVS_SHOWSELALWAYS the bar looks the same with and without the focus, so the focused row
  // alone needs repainting; otherwise the bars of all selected rows appear or vanish.
  if (!(GetStyle() & LVS_SHOWSELALWAYS))
    for (int item = GetNextItem(-1, LVNI_SELECTED); item >= 0; item = GetNextItem(item, LVNI_SELECTED))
      InvalidateFromLabel(item);
  UpdateWindow();
}

void CListCtrlEx::OnSetFocus(CWnd* oldWnd) {
  CListCtrl::OnSetFocus(oldWnd);
  RepaintSelection(oldWnd);
}

void CListCtrlEx::OnKillFocus(CWnd* newWnd) {
  CListCtrl::OnKillFocus(newWnd);
  RepaintSelection(newWnd);
}

void CListCtrlEx::OnLButtonDown(UINT flags, CPoint point) {
  UINT where = 0;
  int item = HitTest(point, &where);
  if (item >= 0 && (where & LVHT_ONITEMSTATEICON)) {
    UINT image = stateImageOf(GetItemState(item, LVIS_STATEIMAGEMASK));
    // Image 1 becomes 2, and any other image becomes 1. The click then still goes to the base
    // class for the usual selection.
    SetItemState(item, INDEXTOSTATEIMAGEMASK(image == 1 ? 2 : 1), LVIS_STATEIMAGEMASK);
  }
  CListCtrl::OnLButtonDown(flags, point);
}
