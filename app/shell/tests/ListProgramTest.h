// What the list program's tests share: an application object started on a command line in a
// folder of this test process (its job store, registry and lists), the windows it shows, boxes
// answered by their text, small dBase tables and Python checks.
#pragma once

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AboutDlg.h"
#include "ChildFrm.h"
#include "FileObject.h"
#include "JobStore.h"
#include "KR8ItemView.h"
#include "KR8W32App.h"
#include "KR8W32Doc.h"
#include "KR8W32View.h"
#include "MainFrm.h"
#include "ParameterObject.h"
#include "ProgramResources.h"
#include "Serv_ChildFrame.h"
#include "ServiceCategoryPanel.h"
#include "ServicesStore.h"
#include "ShellScreenTest.h"
#include "ui_driver.h"
#include "vt32_shell.h"
#include "wininet.h"

namespace listtest {

using shelltest::processFolder;

// A dBase III table of names (FIRST 10, LAST 12).
inline void writeTable(const std::string& path, const std::vector<std::pair<std::string, std::string>>& rows) {
  std::string out(32, '\0');
  out[0] = 0x03;
  out[1] = 126;
  out[2] = 1;
  out[3] = 15;
  uint32_t count = static_cast<uint32_t>(rows.size());
  uint16_t header = 32 + 2 * 32 + 1, length = 1 + 10 + 12;
  std::memcpy(&out[4], &count, 4);
  std::memcpy(&out[8], &header, 2);
  std::memcpy(&out[10], &length, 2);
  for (auto field : {std::make_pair("FIRST", 10), std::make_pair("LAST", 12)}) {
    std::string d(32, '\0');
    std::memcpy(&d[0], field.first, std::strlen(field.first));
    d[11] = 'C';
    d[16] = static_cast<char>(field.second);
    out += d;
  }
  out += '\r';
  for (const auto& row : rows) {
    std::string first = row.first, last = row.second;
    first.resize(10, ' ');
    last.resize(12, ' ');
    out += " " + first + last;
  }
  out += '\x1a';
  std::ofstream(path, std::ios::binary) << out;
}

inline std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// Runs one case of this test program again as a hard link in `programFolder` (the folder the
// program reads its side files from), with `marker` set in its environment. Answers whether the
// case passed; its output is in `output`.
inline bool runCaseFromFolder(const std::string& programFolder, const std::string& testName, const char* marker,
                              std::string& output) {
  std::string program = programFolder + "/app_shell_tests";
  char self[4096] = {};
  if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return false;
  ::unlink(program.c_str());
  if (::link(self, program.c_str()) != 0) {
    output = "the test sandbox must lie on the build's file system";
    return false;
  }
  std::string command = std::string(marker) + "=1 '" + program + "' --gtest_filter=" + testName + " >'" +
                        programFolder + "/output.txt' 2>&1";
  int status = std::system(command.c_str());
  output = readAll(programFolder + "/output.txt");
  ::unlink(program.c_str());
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

inline std::string runPython(const std::string& script, const std::string& argument) {
  std::string scriptPath = processFolder("python") + "/script.py";
  std::ofstream(scriptPath) << script;
  std::string command = "/usr/bin/python3 " + scriptPath + " '" + argument + "' 2>&1";
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    ::pclose(pipe);
  }
  return output;
}

// Closes a program a test started (its lists, then its main window), lets the windows go, and
// gives the job store and the connection back to the test process.
inline void closeProgram(std::unique_ptr<CKR8W32App>& app, uitest::Driver& driver) {
  if (app->m_pMainWnd && app->m_pMainWnd->m_hWnd) {
    app->CloseAllDocuments(TRUE);
    app->m_pMainWnd->DestroyWindow();
  }
  driver.runUntilIdle();
  // The program's own loop ends on the quit its main window posted; a test that starts the
  // program again takes it here, or it would stand before all the next program's input.
  MSG quit;
  while (::PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
  app.reset();
  JobStore::SetStoreFolder("");
  wininet::setConnectedState(wininet::ConnectedState::Host);
}

class ListProgram : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterProgramResources();
  }
  void SetUp() override {
    folder = processFolder("program");
    setenv("VANTREL_REGISTRY", (folder + "/registry").c_str(), 1);
    ::mkdir((folder + "/registry").c_str(), 0700);
    JobStore::SetStoreFolder(folder.c_str());
    std::ofstream(folder + "/VT_DAT.xml") << "<?xml version=\"1.0\"?>\r\n<VT_DAT>\r\n</VT_DAT>\r\n";
    wininet::setConnectedState(wininet::ConnectedState::Online);
    app = std::make_unique<CKR8W32App>();
  }
  void TearDown() override { closeProgram(app, driver); }
  bool start(const std::string& commandLine) {
    line = commandLine.c_str();
    app->m_lpCmdLine = line.GetBuffer(line.GetLength());
    BOOL ok = app->InitInstance();
    driver.runUntilIdle();
    return ok != FALSE;
  }
  std::string file(const std::string& name) { return folder + "/" + name; }
  CMainFrame* main() { return dynamic_cast<CMainFrame*>(app->m_pMainWnd); }
  CKR8W32Doc* document() {
    CMDIChildWnd* child = main() ? main()->MDIGetActive() : nullptr;
    return child ? dynamic_cast<CKR8W32Doc*>(child->GetActiveDocument()) : nullptr;
  }
  CKR8W32View* view() {
    CMDIChildWnd* child = main() ? main()->MDIGetActive() : nullptr;
    return child ? dynamic_cast<CKR8W32View*>(child->GetActiveView()) : nullptr;
  }
  // The next box is answered by the button whose text is given, after checking its text.
  void expectBox(const std::string& textPart, const std::string& button) {
    driver.answerNextDialog([textPart, button](uitest::Driver& d, const uitest::DialogInfo& info) {
      std::string all = info.caption + "|" + info.text;
      for (HWND c = ::GetWindow(info.dialog, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
        char text[1024] = {};
        ::GetWindowTextA(c, text, sizeof text);
        all += std::string("|") + text;
      }
      EXPECT_NE(all.find(textPart), std::string::npos) << all;
      HWND b = d.findByText(info.dialog, button);
      ASSERT_NE(b, nullptr) << button << " in " << all;
      d.click(b);
    });
  }
  UINT profileInt(const char* section, const char* key, int fallback) { return app->GetProfileInt(section, key, fallback); }

  std::string folder;
  CString line;
  uitest::Driver driver;
  std::unique_ptr<CKR8W32App> app;
};

}  // namespace listtest
