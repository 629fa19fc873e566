/*
 * Scrolls a view over an area larger than its window, with the window's own scroll bars as the
 * store of the current position. SetScrollSizes converts the total size to device units, and
 * UpdateBars turns that and the client size into bar ranges, again after each resize. Scroll
 * messages pass through ScrollBy to ScrollToPosition, which moves the bars and the pixels;
 * OnPrepareDC then shifts later drawing by the same position.
 */
#include "CScrollView.h"

#include <algorithm>

#include "CDC.h"
#include "CFrameWnd.h"

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
  ON_WM_SIZE()
  ON_WM_HSCROLL()
  ON_WM_VSCROLL()
END_MESSAGE_MAP()

const SIZE CScrollView::sizeDefault = {0, 0};

void CScrollView::SetScrollSizes(int mapMode, SIZE total, const SIZE& page, const SIZE& line) {
  m_nMapMode = mapMode;
  m_totalLog = total;
  // Logical units become device units through the mapping mode on a window's DC.
  CClientDC dc(nullptr);
  dc.SetMapMode(mapMode);
  POINT extent = {total.cx, total.cy};
  dc.LPtoDP(&extent);
  // Measuring from the converted origin cancels an offset of the DC, and the absolute value covers
  // mapping modes whose y axis points up.
  POINT origin = {0, 0};
  dc.LPtoDP(&origin);
  m_totalDev = CSize(std::abs(extent.x - origin.x), std::abs(extent.y - origin.y));
  // The defaults apply when both members are 0: a total of 1000 by 800 device units gives a page
  // of 100 by 80 and a line of 10 by 8.
  m_pageDev = page.cx || page.cy ? CSize(page) : CSize(m_totalDev.cx / 10, m_totalDev.cy / 10);
  m_lineDev = line.cx || line.cy ? CSize(line) : CSize(m_pageDev.cx / 10, m_pageDev.cy / 10);
  // Without a window there are no bars to set; OnSize does it once the window gets its size.
  if (m_hWnd != nullptr) UpdateBars();
}

CPoint CScrollView::GetScrollPosition() const { return CPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT)); }

void CScrollView::ScrollToPosition(POINT position) {
  CPoint old = GetScrollPosition();
  SetScrollPos(SB_HORZ, position.x);
  SetScrollPos(SB_VERT, position.y);
  // The position is read back because the bar limits it to its range; the pixels must move by the
  // distance really scrolled. Going from 0 to 30 shifts the contents by -30, that is, upwards.
  CPoint now = GetScrollPosition();
  if (now != old) ::ScrollWindow(m_hWnd, old.x - now.x, old.y - now.y, nullptr, nullptr);
}

void CScrollView::UpdateBars() {
  CRect client;
  GetClientRect(&client);
  for (int bar : {SB_HORZ, SB_VERT}) {
    int total = bar == SB_HORZ ? m_totalDev.cx : m_totalDev.cy;
    int visible = bar == SB_HORZ ? client.Width() : client.Height();
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_PAGE | SIF_RANGE;
    info.nMin = 0;
    // The range is inclusive, hence the -1. With a total of 1000 and 300 visible, the last
    // position is 999 - 300 + 1 = 700, which shows the final 300 units. When everything fits, the
    // empty range leaves nothing to scroll.
    info.nMax = total > visible ? total - 1 : 0;
    info.nPage = total > visible ? static_cast<UINT>(visible) : 0;
    ::SetScrollInfo(m_hWnd, bar, &info, TRUE);
  }
}

void CScrollView::OnSize(UINT type, int cx, int cy) {
  CView::OnSize(type, cx, cy);
  UpdateBars();
}

// Serves both bars, since the left and right codes have the same values as the up and down ones.
void CScrollView::ScrollBy(int bar, int code, UINT thumb) {
  int pos = GetScrollPos(bar);
  int line = bar == SB_HORZ ? m_lineDev.cx : m_lineDev.cy;
  int page = bar == SB_HORZ ? m_pageDev.cx : m_pageDev.cy;
  switch (code) {
    case SB_LINEUP: pos -= line; break;
    case SB_LINEDOWN: pos += line; break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_TOP: pos = 0; break;
    // Beyond the last reachable position; the bar cuts it back when it is set.
    case SB_BOTTOM: pos = bar == SB_HORZ ? m_totalDev.cx : m_totalDev.cy; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = static_cast<int>(thumb); break;
    default: return;
  }
  // Starts from the current position so that the other axis stays where it is.
  CPoint target = GetScrollPosition();
  (bar == SB_HORZ ? target.x : target.y) = std::max(0, pos);
  ScrollToPosition(target);
}

void CScrollView::OnHScroll(UINT code, UINT pos, CScrollBar*) { ScrollBy(SB_HORZ, static_cast<int>(code), pos); }
void CScrollView::OnVScroll(UINT code, UINT pos, CScrollBar*) { ScrollBy(SB_VERT, static_cast<int>(code), pos); }

void CScrollView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
  dc->SetMapMode(m_nMapMode);
  if (!dc->IsPrinting()) {
    CPoint position = GetScrollPosition();
    // The viewport origin is in device units, as are the bar positions, so no conversion is
    // needed. A printed page gets no scroll offset.
    dc->SetViewportOrg(-position.x, -position.y);
  }
  CView::OnPrepareDC(dc, info);
}

void CScrollView::ResizeParentToFit(BOOL shrinkOnly) {
  CFrameWnd* frame = GetParentFrame();
  if (frame == nullptr) return;
  // A frame smaller than its own borders leaves the view no client area to measure from, so
  // the first step gets only near; a second one, measured from a real client area, fits.
  for (int pass = 0; pass < 2; ++pass) {
    CRect client;
    GetClientRect(&client);
    int dx = m_totalDev.cx - client.Width();
    int dy = m_totalDev.cy - client.Height();
    if (shrinkOnly) {
      // Positive differences would enlarge the frame, so they become 0: a client width of 500 for
      // a total of 400 gives -100, one of 300 gives 0.
      dx = std::min(dx, 0);
      dy = std::min(dy, 0);
    }
    if (dx == 0 && dy == 0) return;
    CRect frameRect;
    frame->GetWindowRect(&frameRect);
    frame->SetWindowPos(nullptr, 0, 0, frameRect.Width() + dx, frameRect.Height() + dy,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Lays the view out in the resized frame, so the next pass measures the new client area.
    frame->RecalcLayout();
  }
}
