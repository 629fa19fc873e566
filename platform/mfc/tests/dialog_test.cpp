// Dialogs as a user meets them: data exchange both ways, a property sheet's page protocol,
// and the file dialog answered with a path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "afxdlgs.h"
#include "afxwin.h"
#include "data/mfc_screens.h"
#include "mfc_screens_resources.h"
#include "ui_driver.h"

namespace {

// Runs dialogs built from registered resources while a scripted user clicks and types in them. A
// test first hands the driver a callback and then calls DoModal, which does not return until the
// dialog closes; the callback acts inside that time, and the checks on the members follow
// afterwards. The dialog and page classes hold the values that DoDataExchange moves to and from
// the controls. Page events go to a shared log whose order is compared as a whole. One test uses a
// modeless dialog and so drives it directly.
class CustomerDialog : public CDialog {
 public:
  CustomerDialog() : CDialog(IDD_CUSTOMER) {}
  // Called in both directions: as the dialog opens, members fill the controls, and on OK the
  // controls fill the members. DDV_MaxChars has to come right after the DDX_Text of its field,
  // since it applies to the control exchanged last. DDX_Control binds m_nameEdit to the window the
  // first time through.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, IDC_NAME, m_name);
    DDV_MaxChars(pDX, m_name, 10);
    DDX_Check(pDX, IDC_MAILINGS, m_mailings);
    DDX_Radio(pDX, IDC_KIND_A, m_kind);
    DDX_Control(pDX, IDC_NAME, m_nameEdit);
  }
  CString m_name = "Ann";
  int m_mailings = 1;
  int m_kind = 0;
  CEdit m_nameEdit;
};

class DialogTest : public ::testing::Test {
 protected:
  // Registers the dialog templates once before the first test, as the dialogs are created from
  // them by id.
  static void SetUpTestSuite() { register_mfc_screens_resources(); }
  CWinApp app{"Dialog Test"};
  uitest::Driver driver;
};

// Reads up to 255 characters and the terminator; longer text is cut. The zeroed buffer makes a
// failed read come back as an empty string.
std::string windowText(HWND hwnd) {
  char text[256] = {};
  ::GetWindowTextA(hwnd, text, sizeof text);
  return text;
}

TEST_F(DialogTest, DataExchangeFillsTheControlsAndReadsThemBack) {
  CustomerDialog dialog;
  // Must be in place before DoModal, which blocks this function. The callback holds references to
  // locals, which stay alive because the dialog ends before the test does.
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    EXPECT_EQ(info.caption, "Customer");
    HWND name = d.find(info.dialog, IDC_NAME);
    EXPECT_EQ(windowText(name), "Ann");
    EXPECT_EQ(::IsDlgButtonChecked(info.dialog, IDC_MAILINGS), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(::IsDlgButtonChecked(info.dialog, IDC_KIND_A), static_cast<UINT>(BST_CHECKED));
    // The control member is bound to the edit.
    EXPECT_EQ(dialog.m_nameEdit.m_hWnd, name);
    d.click(d.find(info.dialog, IDC_MAILINGS));
    // Typing replaces the text already there, so Ann does not remain in front of the new name.
    d.type(name, "Bob Smith");
    d.click(d.find(info.dialog, IDC_KIND_B));
    d.click(d.find(info.dialog, IDOK));
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_STREQ(dialog.m_name, "Bob Smith");
  EXPECT_EQ(dialog.m_mailings, 0);
  EXPECT_EQ(dialog.m_kind, 1);
}

TEST_F(DialogTest, MaxCharsLimitsWhatTheUserCanTypeAndCancelKeepsTheValues) {
  CustomerDialog dialog;
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    d.click(d.find(info.dialog, IDC_KIND_B));
    HWND name = d.find(info.dialog, IDC_NAME);
    d.type(name, "Much too long a name");
    // The limit of 10 set by DDV_MaxChars counts blanks too: "Much", a blank, "too", a blank and
    // "l" make exactly 10, and the rest of the keys are dropped.
    EXPECT_EQ(windowText(name), "Much too l");
    d.click(d.find(info.dialog, IDCANCEL));
  });
  // Cancel closes without reading the controls back, so the click on the second radio button and
  // the typed name leave the members as they were.
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_STREQ(dialog.m_name, "Ann");
  EXPECT_EQ(dialog.m_kind, 0);

  CustomerDialog second;
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    d.click(d.find(info.dialog, IDC_KIND_B));
    d.type(d.find(info.dialog, IDC_NAME), "Much too long a name");
    d.click(d.find(info.dialog, IDOK));
  });
  EXPECT_EQ(second.DoModal(), IDOK);
  EXPECT_STREQ(second.m_name, "Much too l");
}

// Shared by the pages of a sheet, so that the order of events across pages can be checked. The
// test clears it before use.
std::vector<std::string> pageLog;

class LoggingPage : public CPropertyPage {
 public:
  LoggingPage(UINT id, const char* name) : CPropertyPage(id), m_label(name) {}
  BOOL OnSetActive() override {
    pageLog.push_back(m_label + " set");
    return CPropertyPage::OnSetActive();
  }
  // Logs first and then lets the base class decide. The base call also reads the controls into the
  // members through DoDataExchange; without it m_userName would stay Kim.
  BOOL OnKillActive() override {
    pageLog.push_back(m_label + " kill");
    return CPropertyPage::OnKillActive();
  }
  void OnOK() override { pageLog.push_back(m_label + " ok"); }
  std::string m_label;
};

class UserPage : public LoggingPage {
 public:
  UserPage() : LoggingPage(IDD_PAGE_USER, "user") {}
  void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_USER_NAME, m_userName); }
  CString m_userName = "Kim";
};

class OptionsPage : public LoggingPage {
 public:
  OptionsPage() : LoggingPage(IDD_PAGE_OPTIONS, "options") {}
  void DoDataExchange(CDataExchange* pDX) override { DDX_Check(pDX, IDC_AUTO_FORMAT, m_autoFormat); }
  int m_autoFormat = 0;
};

TEST_F(DialogTest, PropertySheetAsksThePageLeftAndTellsThePageShown) {
  pageLog.clear();
  UserPage user;
  OptionsPage options;
  CPropertySheet sheet("System Options");
  sheet.AddPage(&user);
  sheet.AddPage(&options);
  // Set before DoModal, because the flags are read when the sheet is built. It leaves out the
  // Apply button, which the callback confirms.
  sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    EXPECT_EQ(info.caption, "System Options");
    EXPECT_EQ(d.find(info.dialog, ID_APPLY_NOW), nullptr);
    HWND name = d.find(info.dialog, IDC_USER_NAME);
    EXPECT_EQ(windowText(name), "Kim");
    // A click on a tab's label, as the mouse delivers it.
    HWND tabs = d.find(info.dialog, AFX_IDC_TAB_CONTROL);
    // Asks the tab control for the label's rectangle in its own client coordinates and clicks the
    // middle of it. The messages are posted, so the queue has to be run before the page change can
    // be seen.
    auto clickTab = [&](int index) {
      RECT label{};
      ::SendMessageA(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&label));
      LPARAM at = MAKELPARAM((label.left + label.right) / 2, (label.top + label.bottom) / 2);
      ::PostMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
      ::PostMessageA(tabs, WM_LBUTTONUP, 0, at);
      d.runUntilIdle();
    };
    clickTab(0);  // the page shown already: nothing changes
    d.type(name, "Lee");
    clickTab(1);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    // The edit still exists after the switch but is hidden along with its page, so its text can
    // still be read back.
    EXPECT_FALSE(::IsWindowVisible(name));
    d.click(d.find(info.dialog, IDC_AUTO_FORMAT));
    d.click(d.find(info.dialog, IDOK));
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  // Opening sets the user page, and the click on its own tab adds nothing. Moving to the second
  // tab kills user and sets options. OK first kills the page on show, then calls OnOK on the pages
  // in the order they were added.
  EXPECT_EQ(pageLog, (std::vector<std::string>{"user set", "user kill", "options set", "options kill", "user ok", "options ok"}));
  EXPECT_STREQ(user.m_userName, "Lee");
  EXPECT_EQ(options.m_autoFormat, 1);
}

std::string tempFolder() {
  const char* dir = std::getenv("TMPDIR");
  return dir ? dir : "/tmp";
}

TEST_F(DialogTest, FileDialogTakesThePathTheUserTypes) {
  // The process id in the name keeps test runs that share a folder from using the same file.
  std::string existing = tempFolder() + "/" + std::to_string(::getpid()) + "_pick.dbf";
  std::ofstream(existing) << "x";
  // The filter is a run of label and pattern pairs parted by bars and closed by two bars.
  CFileDialog open(TRUE, "dbf", nullptr, OFN_FILEMUSTEXIST, "xBase Files (*.dbf)|*.dbf|All Files (*.*)|*.*||");
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    EXPECT_EQ(info.caption, "Open");
    // Typing starts in the name field, as the dialog opens.
    EXPECT_EQ(::GetFocus(), d.find(info.dialog, AFX_IDC_FILE_NAME));
    // The file is listed under the filter of the folder typed in.
    d.type(d.find(info.dialog, AFX_IDC_FILE_NAME), tempFolder());
    // OK on a folder's name moves the dialog there instead of closing it, which is why the list
    // can be read next and a second OK is needed for the file.
    d.click(d.find(info.dialog, IDOK));
    HWND list = d.find(info.dialog, AFX_IDC_FILE_LIST);
    // Starting at -1 covers the whole list. A hit gives an index of 0 or more, a miss gives
    // LB_ERR, which is -1.
    EXPECT_GE(::SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                             reinterpret_cast<LPARAM>((std::to_string(::getpid()) + "_pick.dbf").c_str())), 0);
    d.type(d.find(info.dialog, AFX_IDC_FILE_NAME), existing);
    d.click(d.find(info.dialog, IDOK));
  });
  ASSERT_EQ(open.DoModal(), IDOK);
  EXPECT_STREQ(open.GetPathName(), existing.c_str());
  EXPECT_STREQ(open.GetFileExt(), "dbf");
  EXPECT_STREQ(open.GetFileTitle(), (std::to_string(::getpid()) + "_pick").c_str());

  // A save dialog completes a bare name with the default extension and asks before replacing.
  CFileDialog save(FALSE, "dbf", nullptr, OFN_OVERWRITEPROMPT, "xBase Files (*.dbf)|*.dbf||");
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    // Cuts the four characters of ".dbf", so the dialog has to put the default extension back to
    // arrive at the existing file.
    d.type(d.find(info.dialog, AFX_IDC_FILE_NAME), existing.substr(0, existing.size() - 4));
    // Queued before the click on OK, because the question appears during that click and holds it
    // up until answered.
    d.answerNextMessageBox([](const uitest::DialogInfo& box) {
      EXPECT_NE(box.text.find("already exists."), std::string::npos);
      return IDYES;
    });
    d.click(d.find(info.dialog, IDOK));
  });
  ASSERT_EQ(save.DoModal(), IDOK);
  EXPECT_STREQ(save.GetPathName(), existing.c_str());
  ::DeleteFileA(existing.c_str());
}

}  // namespace

namespace {

class CheckedSaveDialog : public CFileDialog {
 public:
  CheckedSaveDialog() : CFileDialog(FALSE, "txt", nullptr, 0, "Text Files (*.txt)|*.txt||") {}
  // Counts the calls of OnFileNameOK, the accepting one included. The first call compares 0 and
  // returns TRUE, which keeps the dialog open; the second compares 1 and returns FALSE, which lets
  // it close. The count therefore ends at 2.
  int refusals = 0;

 protected:
  // The program's name check: refuses the first name offered, accepts the next.
  BOOL OnFileNameOK() override { return refusals++ == 0; }
};

TEST_F(DialogTest, FileNameHookCanKeepTheDialogOpen) {
  CheckedSaveDialog dialog;
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    EXPECT_EQ(info.caption, "Save As");
    d.type(d.find(info.dialog, AFX_IDC_FILE_NAME), tempFolder() + "/first");
    d.click(d.find(info.dialog, IDOK));
    EXPECT_TRUE(::IsWindowVisible(info.dialog));
    d.type(d.find(info.dialog, AFX_IDC_FILE_NAME), tempFolder() + "/second");
    d.click(d.find(info.dialog, IDOK));
  });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.refusals, 2);
  EXPECT_STREQ(dialog.GetFileName(), "second.txt");
}

TEST_F(DialogTest, ModelessDialogRunsInTheCallersLoop) {
  CustomerDialog dialog;
  // Returns at once with the controls already filled from the members, and the test itself goes on
  // to play the user.
  ASSERT_TRUE(dialog.Create(IDD_CUSTOMER));
  dialog.ShowWindow(SW_SHOW);
  EXPECT_EQ(windowText(::GetDlgItem(dialog.m_hWnd, IDC_NAME)), "Ann");
  driver.click(driver.find(dialog.m_hWnd, IDC_KIND_B));
  // No OK ends this dialog, so the controls are read into the members by an explicit call.
  EXPECT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(dialog.m_kind, 1);
  dialog.DestroyWindow();
  // The window is gone while the C++ object lives on, and its handle is reset to show that.
  EXPECT_EQ(dialog.m_hWnd, nullptr);
}

}  // namespace

namespace {

class KeyWatchingDialog : public CustomerDialog {
 public:
  BOOL PreTranslateMessage(MSG* msg) override {
    // Matches the exact lParam the test posts, so a Tab press with other key data goes on to the
    // base class.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB && msg->lParam == 0x000F0001) {
      tabsSeen.push_back(::GetDlgCtrlID(msg->hwnd));
      return TRUE;  // taken: the dialog manager does not move the focus
    }
    return CustomerDialog::PreTranslateMessage(msg);
  }
  std::vector<int> tabsSeen;
};

TEST_F(DialogTest, TheModalLoopOffersEveryMessageToPreTranslateMessage) {
  KeyWatchingDialog dialog;
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    // Left in the queue for the dialog's own loop, as a user's key press would be.
    HWND name = d.find(info.dialog, IDC_NAME);
    ::PostMessageA(name, WM_KEYDOWN, VK_TAB, 0x000F0001);
    ::PostMessageA(info.dialog, WM_COMMAND, IDOK, 0);
  });
  // The key was posted ahead of the OK command, so the loop offers it to PreTranslateMessage
  // before the dialog ends.
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.tabsSeen, (std::vector<int>{IDC_NAME}));
}

class IdleCountingDialog : public CustomerDialog {
 public:
  afx_msg LRESULT OnKickIdle(WPARAM reason, LPARAM) {
    // Counts just the idle messages whose reason is a dialog's modal loop.
    if (reason == MSGF_DIALOGBOX) ++kicks;
    return 0;
  }
  int kicks = 0;
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(IdleCountingDialog, CustomerDialog)
  ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

TEST_F(DialogTest, TheModalLoopIsTheLayersWithTheFrameworksIdleMessage) {
  IdleCountingDialog dialog;
  // The starting value of -1 makes the last check fail if the callback did not run at all.
  int kicksWhileOpen = -1;
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    // Taken before any key is pressed, so idle messages caused by the user's actions are not
    // counted.
    kicksWhileOpen = dialog.kicks;
    // Escape, pressed as a key, reaches the dialog manager through the framework's loop.
    ::SetFocus(d.find(info.dialog, IDC_NAME));
    d.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_GE(kicksWhileOpen, 1) << "the dialog heard WM_KICKIDLE before the user acted";
}

}  // namespace
