// RecordProgressWindow: the progress window of a record-by-record process of the update road
// (the match code builder's page 10, the adding of fields' page 15), drawn as child controls of
// the wizard's view below its banner: a group with the process's title, "Total Records:" and
// "Current Record:" with their values, a status line, the gauge and the estimated time left.
// The process shows each progress it reports (RecordProgress) and destroys the window when its
// stage ends.
#pragma once

#include <cstdint>
#include <string>

#include "DialogLayout.h"
#include "RecordProgress.h"
#include "afxcmn.h"
#include "afxwin.h"

class RecordProgressWindow {
 public:
  RecordProgressWindow() = default;
  ~RecordProgressWindow() { Destroy(); }
  RecordProgressWindow(const RecordProgressWindow&) = delete;
  RecordProgressWindow& operator=(const RecordProgressWindow&) = delete;

  // Lays the window out on the parent's client area, the font's height from the layout; false
  // without a parent window.
  bool Create(CWnd* parent, const DialogLayout& layout, const char* title, int32_t total, const char* currentText);
  void Show(const RecordProgress& progress);
  void Destroy();
  bool IsShown() const { return m_wndGroup.GetSafeHwnd() != nullptr; }
  // The time left as the window says it, from the time taken so far for `done` of `total`.
  static std::string RemainingText(uint32_t elapsedMilliseconds, int32_t done, int32_t total);

 private:
  CButton m_wndGroup;
  CStatic m_wndTotalLabel, m_wndTotal, m_wndCurrentLabel, m_wndCurrent, m_wndStatus, m_wndTime;
  CProgressCtrl m_wndGauge;
  uint32_t m_nStarted = 0;
};
