/*
 * Draws a button as a percentage bar and estimates how long a run still needs. SetRange sets the
 * limits and restarts the clock, SetPos stores the position and asks for a repaint when the whole
 * percent changes, and DrawItem paints from the stored position. The estimate combines the last
 * percent with the time since SetRange.
 */
#include "CButtonGauge.h"

#include <chrono>
#include <cstdint>

BEGIN_MESSAGE_MAP(CButtonGauge, CButton)
  ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {
double steadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

const char* plural(long long number) { return number == 1 ? "" : "s"; }
}  // namespace

CButtonGauge::CButtonGauge(int minimum, int maximum)
    : m_nMinimum(minimum), m_nMaximum(maximum), m_nPos(minimum), m_clock(steadySeconds) {}

BOOL CButtonGauge::PreCreateWindow(CREATESTRUCT& cs) {
  // The low 16 bits hold the button's own style and are replaced; window styles such as WS_BORDER,
  // which DrawItem tests, stay.
  cs.style = (cs.style & ~0xFFFFu) | BS_OWNERDRAW;
  return CButton::PreCreateWindow(cs);
}

// DrawItem fills the whole area, so erasing first would only make the bar flicker.
BOOL CButtonGauge::OnEraseBkgnd(CDC*) { return TRUE; }

// Widened to 64 bits: a range can span more than 2^31, and (position - minimum) * 100 would
// overflow 32 bits beyond 21,474,836 steps.
int CButtonGauge::PercentOf(int position) const {
  int64_t span = static_cast<int64_t>(m_nMaximum) - m_nMinimum;
  if (span <= 0) return 0;
  return static_cast<int>((static_cast<int64_t>(position) - m_nMinimum) * 100 / span);
}

void CButtonGauge::SetRange(int low, int high, BOOL force) {
  // Limits may come in either order: 10 and 1 give the range 1 to 10.
  m_nMinimum = low < high ? low : high;
  m_nMaximum = low < high ? high : low;
  m_nPos = m_nMinimum;
  m_nLastPercent = 0;
  m_startTime = m_clock();
  // The percent is 0 here and equals m_nLastPercent, so this repaints only when forced.
  SetPos(m_nMinimum, force);
}

void CButtonGauge::SetPos(int position, BOOL force) {
  if (position < m_nMinimum) position = m_nMinimum;
  if (position > m_nMaximum) position = m_nMaximum;
  int percent = PercentOf(position);
  // On a range of 0 to 1000 the positions 10 to 19 all give 1%, so one repaint serves ten steps.
  // The position is stored all the same.
  if (!force && percent == m_nLastPercent) {
    m_nPos = position;
    return;
  }
  if (GetSafeHwnd()) Invalidate(TRUE);
  m_nLastPercent = percent;
  m_nPos = position;
}

void CButtonGauge::DrawItem(LPDRAWITEMSTRUCT item) {
  CDC* dc = CDC::FromHandle(item->hDC);
  CRect rect(item->rcItem);
  if (GetStyle() & WS_BORDER) {
    CBrush black(RGB(0, 0, 0));
    dc->FrameRect(&rect, &black);
    rect.DeflateRect(1, 1);
  }
  m_nLastPercent = PercentOf(m_nPos);
  CString label;
  label.Format("%d%%", m_nLastPercent);
  // Taken from the whole percent, so bar and label agree: 250 pixels at 50% fill 125.
  int filled = static_cast<int>(static_cast<int64_t>(rect.Width()) * m_nLastPercent / 100);

  int saved = dc->SaveDC();
  dc->SetBkMode(OPAQUE);
  const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  // The label is drawn once per part with the colours exchanged and clipped to that part, so a
  // digit across the bar's edge changes colour there.
  struct Part {
    CRect area;
    COLORREF fill, text;
  } parts[] = {
      {CRect(rect.left, rect.top, rect.left + filled, rect.bottom), m_barColour, m_textColour},
      {CRect(rect.left + filled, rect.top, rect.right, rect.bottom), m_textColour, m_barColour},
  };
  for (Part& part : parts) {
    if (part.area.IsRectEmpty()) continue;
    // Clipping can only be narrowed by the next call; without this reset the second part would be
    // cut to nothing by the first.
    dc->SelectClipRgn(nullptr);
    dc->IntersectClipRect(&part.area);
    dc->FillSolidRect(&part.area, part.fill);
    dc->SetTextColor(part.text);
    dc->SetBkColor(part.fill);
    CRect whole = rect;
    dc->DrawText(label, &whole, format);
  }
  dc->RestoreDC(saved);
}

CString CButtonGauge::FormatTimeRemaining() const {
  // Also keeps the division below from dividing by 0.
  if (m_nLastPercent < 1) return "Calculating...";
  // Whole seconds, rounded to the nearest.
  long long elapsed = static_cast<long long>(m_clock() - m_startTime + 0.5);
  if (elapsed < 0) elapsed = 0;
  // 30 seconds at 25% give 30 * 75 / 25 = 90, shown as "1 min 30 secs".
  long long remaining = static_cast<long long>(static_cast<double>(elapsed) * (100 - m_nLastPercent) / m_nLastPercent);
  long long days = remaining / 86400, hours = remaining / 3600 % 24, minutes = remaining / 60 % 60, seconds = remaining % 60;
  CString text;
  // Only the two largest units are shown: 90,000 seconds read "1 day 1 hr".
  if (days >= 1)
    text.Format("%lld day%s %lld hr%s", days, plural(days), hours, plural(hours));
  else if (hours >= 1)
    text.Format("%lld hr%s %lld min%s", hours, plural(hours), minutes, plural(minutes));
  else
    text.Format("%lld min%s %lld sec%s", minutes, plural(minutes), seconds, plural(seconds));
  return text;
}

void CButtonGauge::ShowTimeRemaining(CWnd* dialog, int controlId) {
  if (dialog == nullptr || dialog->GetSafeHwnd() == nullptr) return;
  dialog->SetDlgItemText(controlId, "Estimated time to completion: " + FormatTimeRemaining());
}
