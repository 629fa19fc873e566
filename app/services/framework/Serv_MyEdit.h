// Serv_MyEdit: the sample-record edit (133) of the fixed-length mapping page. Every change of
// its selection by the mouse (press, drag with the left button held, release) or by the arrows
// with Shift held goes into the position edits of the fixed-length editor; Page Up and Page
// Down step the sample record before the edit's own handling. Shift is followed by its scan
// codes (left 0x2a, right 0x36), the arrows by their extended scan codes.
#pragma once

#include <cstdint>

#include "afxwin.h"

class Serv_FixedFormatObject;

class Serv_MyEdit : public CEdit {
 public:
  // The editor is read through the job's pointer at each event: the page may replace it.
  void Bind(CWnd* view, Serv_FixedFormatObject** editor, int32_t formatKey);

 protected:
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
  afx_msg void OnKeyUp(UINT key, UINT repeat, UINT flags);
  DECLARE_MESSAGE_MAP()

 private:
  void ReportSelection();

  CWnd* m_pView = nullptr;
  Serv_FixedFormatObject** m_ppEditor = nullptr;
  int32_t m_nFormatKey = 0;
  uint8_t m_bShiftHeld = 0;
  char m_szNumber[28] = {};
  int m_nLastStart = 0;
  int m_nLastEnd = 0;
};
