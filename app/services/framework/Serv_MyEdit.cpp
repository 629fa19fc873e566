#include "Serv_MyEdit.h"

#include "Serv_FixedFormatObject.h"

namespace {
constexpr UINT kLeftShiftScan = 0x2a, kRightShiftScan = 0x36;
constexpr UINT kArrowScans[] = {0x148, 0x150, 0x14b, 0x14d};  // up, down, left, right (extended)

UINT ScanOf(UINT flags) { return flags & 0x1ff; }
bool IsShiftScan(UINT flags) {
  const UINT scan = ScanOf(flags) & 0xff;
  return scan == kLeftShiftScan || scan == kRightShiftScan;
}
bool IsArrowScan(UINT flags) {
  for (UINT scan : kArrowScans)
    if (ScanOf(flags) == scan) return true;
  return false;
}
}  // namespace

BEGIN_MESSAGE_MAP(Serv_MyEdit, CEdit)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_KEYDOWN()
ON_WM_KEYUP()
END_MESSAGE_MAP()

void Serv_MyEdit::Bind(CWnd* view, Serv_FixedFormatObject** editor, int32_t formatKey) {
  m_pView = view;
  m_ppEditor = editor;
  m_nFormatKey = formatKey;
  m_bShiftHeld = 0;
}

void Serv_MyEdit::ReportSelection() {
  Serv_FixedFormatObject* editor = m_ppEditor ? *m_ppEditor : nullptr;
  if (!editor || !m_pView) return;
  GetSel(m_nLastStart, m_nLastEnd);
  editor->ShowSelection(m_pView, m_nLastStart, m_nLastEnd);
}

void Serv_MyEdit::OnMouseMove(UINT flags, CPoint) {
  Default();
  if (flags & MK_LBUTTON) ReportSelection();
}

void Serv_MyEdit::OnLButtonDown(UINT, CPoint) {
  Default();
  ReportSelection();
}

void Serv_MyEdit::OnLButtonUp(UINT, CPoint) {
  Default();
  ReportSelection();
}

void Serv_MyEdit::OnKeyDown(UINT key, UINT, UINT flags) {
  if (IsShiftScan(flags)) m_bShiftHeld = 1;
  Serv_FixedFormatObject* editor = m_ppEditor ? *m_ppEditor : nullptr;
  if (editor && (key == Serv_FixedFormatObject::kPageUp || key == Serv_FixedFormatObject::kPageDown))
    editor->StepRecord(key, m_pView, m_nFormatKey);
  Default();
  if (m_bShiftHeld && IsArrowScan(flags)) ReportSelection();
}

void Serv_MyEdit::OnKeyUp(UINT, UINT, UINT flags) {
  if (IsShiftScan(flags)) m_bShiftHeld = 0;
  Default();
}
