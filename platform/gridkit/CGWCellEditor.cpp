/*
 * Filters the edit control's messages: keys that end an edit and loss of focus close the editor
 * through the grid, and the rest goes to CEdit.
 */
#include "CGWCellEditor.h"

#include "CGWGridCtrl.h"

LRESULT CGWCellEditor::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTALLKEYS | DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_WANTTAB;
    case WM_KEYDOWN:
      switch (wParam) {
        case VK_RETURN:
          m_grid.CloseEditor(TRUE);
          return 0;
        case VK_ESCAPE:
          m_grid.CloseEditor(FALSE);
          return 0;
        case VK_TAB:
        case VK_UP:
        case VK_DOWN: {
          // The key ends the edit and then moves in the grid as if the grid had it.
          HWND grid = m_grid.GetSafeHwnd();
          // The window handle was read first, so the send after closing uses only locals and
          // parameters.
          m_grid.CloseEditor(TRUE);
          ::SendMessageA(grid, WM_KEYDOWN, wParam, lParam);
          return 0;
        }
        default:
          break;
      }
      break;
    case WM_CHAR:
      if (wParam == '\r' || wParam == 27 || wParam == '\t') return 0;  // their key did the work
      break;
    case WM_PAINT: {
      // The control paints first, so whatever the grid draws in EditorPainted lands on top.
      LRESULT result = CEdit::WindowProc(message, wParam, lParam);
      m_grid.EditorPainted();
      return result;
    }
    case WM_KILLFOCUS:
      // Focus passing to this same window does not end the edit.
      if (reinterpret_cast<HWND>(wParam) != m_hWnd) {
        LRESULT result = CEdit::WindowProc(message, wParam, lParam);
        m_grid.CloseEditor(TRUE);
        return result;
      }
      break;
    default:
      break;
  }
  return CEdit::WindowProc(message, wParam, lParam);
}
