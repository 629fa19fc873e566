// CScrollView: a view larger than its window. It keeps the total size in logical units,
// scrolls by line and page with the window's scroll bars, offsets the drawing by the scroll
// position, and can resize its frame so that the window shows exactly the total size.
#pragma once

#include "CView.h"

class CScrollView : public CView {
  DECLARE_DYNAMIC(CScrollView)
 public:
  static const SIZE sizeDefault;

  void SetScrollSizes(int mapMode, SIZE total, const SIZE& page = sizeDefault, const SIZE& line = sizeDefault);
  CSize GetTotalSize() const { return m_totalLog; }
  CPoint GetScrollPosition() const;
  void ScrollToPosition(POINT position);
  // Resizes the parent frame so that the view's client area is the total size; with
  // shrinkOnly the frame only ever gets smaller.
  void ResizeParentToFit(BOOL shrinkOnly = TRUE);
  void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;

  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
  afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar);

 protected:
  CScrollView() = default;
  void UpdateBars();
  void ScrollBy(int bar, int code, UINT thumb);

  int m_nMapMode = MM_TEXT;
  CSize m_totalLog;
  CSize m_totalDev;
  CSize m_pageDev;
  CSize m_lineDev;

  DECLARE_MESSAGE_MAP()
};
