// The program's report-view list: it draws its rows itself so that the selection bar can cover
// the first label only (mode 0), all columns of the row (1) or the whole row up to the right
// edge of the window (2), repaints its selection when it gains or loses the focus, and turns a
// row's check-box state image between 1 and 2 when the user clicks it. It does not sort.
#pragma once

#include "CHeaderCtrlEx.h"
#include "afxcmn.h"

class CListCtrlEx : public CListCtrl {
 public:
  enum { kHighlightLabel = 0, kHighlightAllColumns = 1, kHighlightRow = 2 };

  // The previous mode; a mode above 2 is refused and changes nothing.
  int SetHighlightMode(int mode);
  int GetHighlightMode() const { return m_nHighlightMode; }
  // Selects the item (the focus stays where it is), makes it the selection mark and scrolls it
  // fully into view.
  BOOL SelectItem(int item);
  int GetSelectionMark() const { return CListCtrl::GetSelectionMark(); }

 protected:
  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void PreSubclassWindow() override;
  afx_msg void OnPaint();
  afx_msg void OnSetFocus(CWnd* oldWnd);
  afx_msg void OnKillFocus(CWnd* newWnd);
  afx_msg void OnLButtonDown(UINT flags, CPoint point);

  DECLARE_MESSAGE_MAP()

 private:
  void RepaintSelection(CWnd* otherWindow);
  void InvalidateFromLabel(int item);

  int m_nHighlightMode = kHighlightLabel;
  CHeaderCtrlEx m_header;
};
