// The progress bar of the program's long-running screens: an owner-drawn push button that
// paints a two-colour bar with the whole percentage across it, repaints only when that
// percentage changes, and writes an estimate of the remaining time into a text of its dialog.
#pragma once

#include <functional>

#include "afxwin.h"

class CButtonGauge : public CButton {
 public:
  // Seconds on a steady clock; the estimate measures elapsed time with it, so a change of the
  // wall clock never makes it negative or an hour off.
  using Clock = std::function<double()>;

  CButtonGauge(int minimum, int maximum);

  void SetRange(int low, int high, BOOL force);
  void SetPos(int position, BOOL force);
  void ShowTimeRemaining(CWnd* dialog, int controlId);

  int GetPos() const { return m_nPos; }
  int GetPercent() const { return m_nLastPercent; }
  // The estimate text ("Calculating...", "4 hrs 0 mins", ...) that ShowTimeRemaining writes.
  CString FormatTimeRemaining() const;
  void SetClock(Clock clock) { m_clock = std::move(clock); }

  static constexpr COLORREF kBarColour = 0xFF0000;
  static constexpr COLORREF kTextColour = 0xFFFFFF;

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void DrawItem(LPDRAWITEMSTRUCT item) override;
  afx_msg BOOL OnEraseBkgnd(CDC* dc);

  DECLARE_MESSAGE_MAP()

 private:
  int PercentOf(int position) const;

  int m_nMinimum;
  int m_nMaximum;
  int m_nPos;
  int m_nLastPercent = 0;
  COLORREF m_barColour = kBarColour;
  COLORREF m_textColour = kTextColour;
  double m_startTime = 0;  // on m_clock; 0 until the first SetRange
  Clock m_clock;
};
