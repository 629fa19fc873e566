/*
 * Builds the progress display from plain child controls of the given parent and refreshes them
 * with each report. Create lays the controls out and starts the clock, Show rewrites the texts and
 * the gauge and works out the remaining time from that clock, and Destroy removes whatever exists.
 * The group box's handle is the sign that the display is up, so a Show before Create or after
 * Destroy does nothing.
 */
#include "RecordProgressWindow.h"

#include <cstdio>

#include "services_wizard.h"

namespace {

// Shared by all the controls: they are reached through their members, not looked up by id.
constexpr UINT kStaticId = 0xFFFF;

}  // namespace

bool RecordProgressWindow::Create(CWnd* parent, const DialogLayout& layout, const char* title, int32_t total,
                                  const char* currentText) {
  // A control object can hold only one window, so an earlier display goes first. This runs before
  // the parent check, so a failed call leaves no display behind.
  Destroy();
  if (parent == nullptr || parent->GetSafeHwnd() == nullptr) return false;
  CRect area;
  parent->GetClientRect(&area);
  // Heights follow the font: h = 16 gives rows 24 apart. The five rows start 24 to 120 below the
  // group's top and the last ends at 138, inside the group's height of 6 * 24 + 16 = 160.
  const int h = layout.CH_HI > 0 ? layout.CH_HI : 16, line = h * 3 / 2;
  const int W = area.Width(), left = W / 8, right = W - W / 8, middle = W / 2;
  const int top = layout.BMP_HI + 2 * h;
  m_wndGroup.Create(title, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(left, top, right, top + 6 * line + h), parent,
                    kStaticId);
  int y = top + line;
  char count[24];
  std::snprintf(count, sizeof count, "%li", static_cast<long>(total));
  m_wndTotalLabel.Create("Total Records:", WS_CHILD | WS_VISIBLE | SS_RIGHT, CRect(left + h, y, middle, y + h + 2),
                         parent, kStaticId);
  m_wndTotal.Create(count, WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(middle + h / 2, y, right - h, y + h + 2), parent,
                    kStaticId);
  y += line;
  m_wndCurrentLabel.Create("Current Record:", WS_CHILD | WS_VISIBLE | SS_RIGHT, CRect(left + h, y, middle, y + h + 2),
                           parent, kStaticId);
  m_wndCurrent.Create(currentText ? currentText : "", WS_CHILD | WS_VISIBLE | SS_LEFT,
                      CRect(middle + h / 2, y, right - h, y + h + 2), parent, kStaticId);
  y += line;
  m_wndStatus.Create("Processing ...", WS_CHILD | WS_VISIBLE | SS_CENTER, CRect(left + h, y, right - h, y + h + 2),
                     parent, kStaticId);
  y += line;
  m_wndGauge.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(left + h, y, right - h, y + h), parent, kStaticId);
  // With no records the upper bound is 1, so the gauge never gets an empty range.
  m_wndGauge.SetRange32(0, total > 0 ? total : 1);
  y += line;
  m_wndTime.Create("", WS_CHILD | WS_VISIBLE | SS_CENTER, CRect(left + h, y, right - h, y + h + 2), parent, kStaticId);
  // The texts borrow the Next button's font to match the wizard; without that button or font they
  // keep the default one. The gauge shows no text and is left out.
  if (CWnd* next = parent->GetDlgItem(IDC_WIZARD_NEXT)) {
    if (CFont* font = next->GetFont()) {
      for (CWnd* control : {static_cast<CWnd*>(&m_wndGroup), static_cast<CWnd*>(&m_wndTotalLabel),
                            static_cast<CWnd*>(&m_wndTotal), static_cast<CWnd*>(&m_wndCurrentLabel),
                            static_cast<CWnd*>(&m_wndCurrent), static_cast<CWnd*>(&m_wndStatus),
                            static_cast<CWnd*>(&m_wndTime)})
        control->SetFont(font, TRUE);
    }
  }
  // The estimate counts from here, and Show never restarts the clock.
  m_nStarted = ::GetTickCount();
  return true;
}

std::string RecordProgressWindow::RemainingText(uint32_t elapsedMilliseconds, int32_t done, int32_t total) {
  // Without a finished record there is no rate to work from, and the division below would be by
  // zero.
  if (done <= 0 || total <= 0) return "Estimated time remaining: -";
  // Time so far, scaled by records left over records done: 30000 ms for 50 of 200 gives 30000 *
  // 150 / 50 / 1000 = 90 seconds, shown as "1:30". The product is 64 bits wide because a long run
  // over a large list would overflow 32. A `done` beyond `total` counts as nothing left.
  long long left = static_cast<long long>(elapsedMilliseconds) * (total > done ? total - done : 0) / done / 1000;
  char text[64];
  std::snprintf(text, sizeof text, "Estimated time remaining: %lli:%02lli", left / 60, left % 60);
  return text;
}

void RecordProgressWindow::Show(const RecordProgress& progress) {
  if (!IsShown()) return;
  char number[24];
  std::snprintf(number, sizeof number, "%li", static_cast<long>(progress.total));
  m_wndTotal.SetWindowText(number);
  // The record just done, counted from 1; nothing before the stage's first record.
  if (progress.gauge > 0) {
    std::snprintf(number, sizeof number, "%li", static_cast<long>(progress.current) + 1);
    m_wndCurrent.SetWindowText(number);
  } else {
    m_wndCurrent.SetWindowText("");
  }
  if (progress.status) m_wndStatus.SetWindowText(progress.status);
  // The range is set before the position, which the control would otherwise clamp to the old range
  // when the total has grown.
  m_wndGauge.SetRange32(0, progress.total > 0 ? progress.total : 1);
  m_wndGauge.SetPos(progress.gauge);
  // The unsigned subtraction stays right when the tick count wraps round to zero.
  m_wndTime.SetWindowText(RemainingText(::GetTickCount() - m_nStarted, progress.gauge, progress.total).c_str());
  // Paints at once, so that the figures change even while the process keeps the message loop
  // waiting.
  for (CWnd* control : {static_cast<CWnd*>(&m_wndCurrent), static_cast<CWnd*>(&m_wndStatus),
                        static_cast<CWnd*>(&m_wndGauge), static_cast<CWnd*>(&m_wndTime)})
    control->UpdateWindow();
}

void RecordProgressWindow::Destroy() {
  // The handle test lets this run at any time and repeatedly, as Create and the destructor do.
  for (CWnd* control : {static_cast<CWnd*>(&m_wndGroup), static_cast<CWnd*>(&m_wndTotalLabel),
                        static_cast<CWnd*>(&m_wndTotal), static_cast<CWnd*>(&m_wndCurrentLabel),
                        static_cast<CWnd*>(&m_wndCurrent), static_cast<CWnd*>(&m_wndStatus),
                        static_cast<CWnd*>(&m_wndGauge), static_cast<CWnd*>(&m_wndTime)})
    if (control->GetSafeHwnd()) control->DestroyWindow();
}
