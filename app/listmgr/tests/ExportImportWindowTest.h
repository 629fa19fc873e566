// The list window of the export and import screens' tests: the list manager's list window
// with the file dialog answered by a path and a type, and commands run through the pump.
#pragma once

#include <string>

#include "AfxCommDlg.h"
#include "ListWindowTestSupport.h"

class ExportImportWindowTest : public ListWindowTest {
 protected:
  CMDIChildWnd* child() { return main() ? main()->MDIGetActive() : nullptr; }
  std::string text(int id) { return controlText(id); }
  // A Database command of the main screen, and what it starts.
  void runCommand(UINT id) {
    command(id);
    driver.runUntilIdle();
  }
  // The next file dialog: the type at typeIndex (0-based) chosen, the path typed, OK pressed.
  void answerFileDialog(const std::string& path, int typeIndex) {
    driver.answerNextDialog([path, typeIndex](uitest::Driver& d, const uitest::DialogInfo& info) {
      HWND types = ::GetDlgItem(info.dialog, AFX_IDC_FILE_TYPES);
      ASSERT_NE(types, nullptr);
      ::SendMessageA(types, CB_SETCURSEL, WPARAM(typeIndex), 0);
      ::SendMessageA(info.dialog, WM_COMMAND, MAKEWPARAM(AFX_IDC_FILE_TYPES, CBN_SELCHANGE), LPARAM(types));
      d.type(::GetDlgItem(info.dialog, AFX_IDC_FILE_NAME), path);
      d.click(::GetDlgItem(info.dialog, IDOK));
    });
  }
};
