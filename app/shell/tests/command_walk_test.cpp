// Every command a user can reach from the list program's menu bar and tool bar, on each kind of
// list the program opens, chosen through the driver as a user chooses it: each one shows a
// screen, a dialog or a message, and none does nothing or fails to make its screen.
#include <sys/stat.h>

#include <map>
#include <set>

#include "ListProgramTest.h"
#include "afxdlgs.h"
#include "afxres.h"

namespace {

using namespace listtest;

// What one command did, as the user saw it.
struct Outcome {
  std::vector<std::string> shown;  // captions and texts of the dialogs and boxes, in order
  bool screenChanged = false;      // the list window shows another screen, or closed
};

// The menu bar's commands as paths for the driver ("&Database/&Browse..."), submenus walked.
void collectCommands(HMENU menu, const std::string& prefix, std::vector<std::string>& paths) {
  for (int i = 0; menu && i < ::GetMenuItemCount(menu); ++i) {
    char text[256] = {};
    ::GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    std::string label = text;
    label = label.substr(0, label.find('\t'));
    if (label.empty()) continue;  // a separator
    std::string path = prefix.empty() ? label : prefix + "/" + label;
    if (HMENU sub = ::GetSubMenu(menu, i)) {
      collectCommands(sub, path, paths);
      continue;
    }
    const UINT id = ::GetMenuItemID(menu, i);
    // Exit ends the program and a recent file opens another list: both are walked elsewhere.
    if (id == ID_APP_EXIT || (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE1 + 15)) continue;
    paths.push_back(path);
  }
}

class CommandWalk : public ListProgram {
 protected:
  void SetUp() override {
    ListProgram::SetUp();
    // Each dialog or box is noted and left as a user leaves it: Cancel, No, Close or OK.
    driver.answerEveryDialog([this](uitest::Driver& d, const uitest::DialogInfo& info) {
      std::string text = info.text;
      for (HWND c = ::GetWindow(info.dialog, GW_CHILD); text.empty() && c; c = ::GetWindow(c, GW_HWNDNEXT)) {
        char className[16] = {}, line[512] = {};
        ::GetClassNameA(c, className, sizeof className);
        ::GetWindowTextA(c, line, sizeof line);
        if (strcasecmp(className, "Static") == 0) text = line;
      }
      outcome.shown.push_back(info.caption + ": " + text);
      for (int id : {IDCANCEL, IDNO, IDCLOSE, IDOK}) {
        HWND button = ::GetDlgItem(info.dialog, id);
        if (button && ::IsWindowVisible(button) && ::IsWindowEnabled(button) && d.click(button)) return;
      }
      ::EndDialog(info.dialog, IDCANCEL);
    });
  }
  void TearDown() override {
    driver.answerEveryDialog(nullptr);
    ListProgram::TearDown();
  }

  // The list window's screen, to tell whether a command swapped it.
  CWnd* screen() {
    CMDIChildWnd* child = main() ? main()->MDIGetActive() : nullptr;
    return child ? child->GetActiveView() : nullptr;
  }
  bool onBanner() { return view() && view()->GetBanner() != nullptr; }

  void reopen() {
    if (app->GetOpenDocumentCount() > 0) app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
    answerOpening();
    ASSERT_NE(app->OpenDocumentFile(listPath.c_str()), nullptr) << listPath;
    driver.runUntilIdle();
  }

  // Runs one command and answers what it did; the list is opened again after a command that
  // closed it or swapped its screen, so that the next command starts where a user would.
  Outcome run(const std::function<bool()>& choose, bool* chosen) {
    outcome = Outcome{};
    CWnd* before = screen();
    const bool bannerBefore = onBanner();
    *chosen = choose();
    driver.runUntilIdle();
    outcome.screenChanged = app->GetOpenDocumentCount() == 0 || screen() != before || onBanner() != bannerBefore;
    Outcome done = outcome;
    if (done.screenChanged) reopen();
    return done;
  }

  // Chooses every command of the menu bar and every tool-bar button; `greyExpected` names the
  // menu commands the list kind greys. Each chosen command must show something.
  void walkAll(const std::set<std::string>& greyExpected) {
    std::vector<std::string> paths;
    collectCommands(::GetMenu(main()->m_hWnd), "", paths);
    ASSERT_GT(paths.size(), 20u);
    std::set<std::string> grey;
    for (const std::string& path : paths) {
      SCOPED_TRACE(path);
      bool chosen = false;
      Outcome result = run([&] { return driver.chooseMenu(main()->m_hWnd, path); }, &chosen);
      if (!chosen) {
        grey.insert(path);
        continue;
      }
      check(path, result);
    }
    EXPECT_EQ(grey, greyExpected);

    CToolBar& bar = main()->GetToolBar();
    for (int i = 0; i < bar.GetCount(); ++i) {
      const UINT id = bar.GetItemID(i);
      if (id == 0) continue;  // a separator
      SCOPED_TRACE("tool-bar button " + std::to_string(id));
      bool chosen = false;
      Outcome result = run(
          [&] {
            RECT item;
            bar.GetItemRect(i, &item);
            return bar.IsButtonEnabled(id) &&
                   driver.clickAt(bar.m_hWnd, POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2});
          },
          &chosen);
      ASSERT_TRUE(chosen);
      check("tool-bar button " + std::to_string(id), result);
    }
  }

  void check(const std::string& what, const Outcome& result) {
    EXPECT_TRUE(!result.shown.empty() || result.screenChanged) << what << " did nothing a user could see";
    for (const std::string& shown : result.shown)
      EXPECT_EQ(shown.find("could not be shown"), std::string::npos) << what << ": " << shown;
    shownByCommand[what] = result.shown;
  }

  // What opening the list asks, answered as the user who wants it opened.
  virtual void answerOpening() {}

  void openList(const std::string& path) {
    listPath = path;
    ASSERT_TRUE(start(""));
    reopen();
    ASSERT_EQ(app->GetOpenDocumentCount(), 1);
  }

  Outcome outcome;
  std::string listPath;
  std::map<std::string, std::vector<std::string>> shownByCommand;
};

// The commands a list kind greys, by its menu path.
const std::set<std::string> kResultsGrey = {
    "&Process/Re&sults/&Change of Address",        "&Process/Re&sults/&Phone && Fax Append",
    "&Process/Re&sults/&Address Correction",       "&Process/Re&sults/&Residential Address Append",
    "&Process/Re&sults/&Business Append",          "&Process/Re&sults/Consumer &Enhancements",
    "&Process/Re&sults/&Duplicate Check",          "&Process/Re&sults/Area Code &Update",
};

std::set<std::string> greyed(std::initializer_list<const char*> more) {
  std::set<std::string> all = kResultsGrey;
  for (const char* path : more) all.insert(path);
  return all;
}

// A list that is no dBase table greys the commands that change a table's structure or records.
std::set<std::string> dbaseOnlyGrey() {
  return greyed({"&Database/&Modify...", "&Database/&Import...", "&Database/&Export...", "&Database/&Delete...",
                 "&Database/&Recall...", "&Database/&Pack..."});
}

TEST_F(CommandWalk, OnADbaseTable) {
  writeTable(file("NAMES.DBF"), {{"Ann", "Avery"}, {"Bob", "Baker"}, {"Cy", "Cole"}});
  openList(file("NAMES.DBF"));
  walkAll(kResultsGrey);
  // The structure editor and the pack are among the screens reached.
  auto saw = [&](const char* path, const char* caption) {
    const auto& shown = shownByCommand[path];
    bool found = false;
    for (const std::string& s : shown) found = found || s.rfind(caption, 0) == 0;
    EXPECT_TRUE(found) << path;
  };
  saw("&Database/&Modify...", "dBMgr - Modify");
  saw("&Database/&Browse...", "Browse - ");
}

TEST_F(CommandWalk, OnAFixedLengthList) {
  std::ofstream(file("FIXED.TXT")) << "Mo        Moss      \r\nNed       Nash      \r\n";
  openList(file("FIXED.TXT"));
  walkAll(dbaseOnlyGrey());
}

class CommandWalkDelimited : public CommandWalk {
 protected:
  void answerOpening() override {
    if (exists(file("CONVERTED.dbf"))) {
      listPath = file("CONVERTED.dbf");
      return;
    }
    expectBox("You must convert your CSV to DBF in order for Vantrel to process it.", "&Yes");
    driver.answerNextDialog([this](uitest::Driver& d, const uitest::DialogInfo& info) {
      HWND edit = ::GetDlgItem(info.dialog, AFX_IDC_FILE_NAME);
      ::SetWindowTextA(edit, "");
      d.type(edit, file("CONVERTED"));
      d.click(::GetDlgItem(info.dialog, IDOK));
    });
  }
};

TEST_F(CommandWalkDelimited, OnADelimitedListConvertedAtItsOpening) {
  std::ofstream(file("LIST.CSV"), std::ios::binary) << "FIRST,LAST,CITY\r\nIda,Irwin,Ames\r\nJo,Judd-Jacobsen,Bend\r\nKit,Kane,Cody\r\n";
  openList(file("LIST.CSV"));
  walkAll(kResultsGrey);
}

TEST_F(CommandWalk, OnAWorkbook) {
  std::string made = runPython(
      "import openpyxl,sys\n"
      "b=openpyxl.Workbook()\n"
      "s=b.active\n"
      "s.title='Customers'\n"
      "for r in [['FIRST','LAST','ZIP'],['Ann','Avery','12345'],['Bob','Baker','54321']]: s.append(r)\n"
      "b.save(sys.argv[1])\n"
      "print('ok')\n",
      file("BOOK.xlsx"));
  ASSERT_EQ(made, "ok\n") << "python3-openpyxl is needed";
  openList(file("BOOK.xlsx"));
  walkAll(dbaseOnlyGrey());
}

class CommandWalkAccess : public CommandWalk {
 protected:
  void answerOpening() override {
    // Its two tables are offered; the first, chosen already, opens.
    driver.answerNextDialog([](uitest::Driver& d, const uitest::DialogInfo& info) {
      EXPECT_EQ(info.caption, "Select a table");
      d.click(d.findByText(info.dialog, "&OK"));
    });
  }
};

TEST_F(CommandWalkAccess, OnAnAccessDatabase) {
  std::string odbc = folder + "/odbc";
  ::mkdir(odbc.c_str(), 0755);
  std::ofstream(odbc + "/odbcinst.ini")
      << "[MDBTools]\nDescription=MDBTools Driver\nDriver=/usr/lib/x86_64-linux-gnu/odbc/libmdbodbc.so\nFileUsage=1\n";
  std::ofstream(odbc + "/odbc.ini");
  setenv("ODBCSYSINI", odbc.c_str(), 1);
  setenv("ODBCINSTINI", "odbcinst.ini", 1);
  setenv("ODBCINI", (odbc + "/odbc.ini").c_str(), 1);
  std::string command = "/usr/bin/python3 '" VANTREL_SOURCE_DIR "/app/listfile/tests/data/make_mdb.py' '" + file("SHOP.mdb") + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  openList(file("SHOP.mdb"));
  walkAll(dbaseOnlyGrey());
}

}  // namespace
