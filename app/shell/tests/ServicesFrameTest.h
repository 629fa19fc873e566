// What the services frame's tests share: the program started as the list tests start it, with
// an installation's web and help hosts in its string table and an opener (VANTREL_OPENER) that
// records what it was asked to open; the frame's screens and their browser controls.
#pragma once

#include "BrowserControl.h"
#include "ListProgramTest.h"
#include "Serv_ChildFrame.h"
#include "TransferEnvironment.h"
#include "services_screens.h"

namespace servicestest {

using namespace listtest;

class ServicesFrame : public ListProgram {
 protected:
  void SetUp() override {
    ListProgram::SetUp();
    opener = folder + "/opener";
    uitest::installRecordingOpener(opener);
  }
  void TearDown() override {
    ListProgram::TearDown();
    TransferEnvironment::SetServerReachable(0);
    if (hostsSet) {
      win32::unregisterResources(kDeployment);
      AfxSetResourceHandle(previous);
    }
    unsetenv("VANTREL_OPENER");
  }
  // The installation's hosts, as its string table gives them.
  void setHosts() {
    auto set = std::make_shared<win32::ResourceSet>();
    set->script = "deployment-test";
    set->strings[IDS_WEB_HOST] = "www.quillon.test";
    set->strings[IDS_HELP_HOST] = "help.quillon.test";
    previous = AfxGetResourceHandle();
    AfxSetResourceHandle(kDeployment);
    win32::registerResources(kDeployment, set);
    hostsSet = true;
  }
  std::string opened() {
    std::string text = readAll(opener + ".args");
    ::unlink((opener + ".args").c_str());
    return text;
  }
  Serv_ChildFrame* frame() { return app->m_pServicesFrame; }
  CView* screen() { return frame() ? frame()->GetActiveView() : nullptr; }
  const char* screenClass() { return screen() ? screen()->GetRuntimeClass()->m_lpszClassName : ""; }
  browser::BrowserPage* pageOf(CView* view, int control) {
    return view ? browser::PageOfControl(::GetDlgItem(view->m_hWnd, control)) : nullptr;
  }
  // Clicks the middle of the page's first piece that holds the text.
  void clickPageText(CView* view, int control, const std::string& text) {
    browser::BrowserPage* page = pageOf(view, control);
    ASSERT_NE(page, nullptr);
    for (const browser::PagePiece& piece : page->Layout().pieces)
      if (piece.text.find(text) != std::string::npos) {
        driver.clickAt(::GetDlgItem(view->m_hWnd, control), POINT{piece.x + 2, piece.y + piece.height / 2});
        return;
      }
    ADD_FAILURE() << text << " is not on the page: " << page->Layout().Text();
  }
  // A picture of the main window, kept with VANTREL_KEEP_PICTURES.
  void picture(const std::string& name) {
    std::string path = processFolder("pictures") + "/services-" + name + ".png";
    EXPECT_TRUE(driver.renderToPng(main()->m_hWnd, path));
    if (!std::getenv("VANTREL_KEEP_PICTURES")) std::remove(path.c_str());
  }
  // The edit's text replaced as a user does it: the old text selected from its start to its end
  // and deleted, the new one typed.
  void replaceText(HWND edit, const std::string& text) {
    driver.click(edit);
    driver.pressKey(VK_HOME);
    driver.pressKey(VK_END, true);
    driver.pressKey(VK_DELETE);
    if (!text.empty()) driver.type(edit, text);
  }
  // The program's folder, with its separator.
  static std::string programFolder() {
    char self[4096] = {};
    if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return "";
    std::string path = self;
    return path.substr(0, path.rfind('/') + 1);
  }
  // Whether every child of the screen lies inside its client area: the frame fits the form.
  static bool controlsInside(CView* view) {
    RECT client{};
    ::GetClientRect(view->m_hWnd, &client);
    for (HWND child = ::GetWindow(view->m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
      RECT r{};
      ::GetWindowRect(child, &r);
      POINT corner{r.right, r.bottom};
      ::ScreenToClient(view->m_hWnd, &corner);
      // A control placed to the form's edge may end a pixel past it, as dialog units round.
      if (corner.x > client.right + 1 || corner.y > client.bottom + 1) return false;
    }
    return true;
  }
  // The job store's current file, as xmllint reads it.
  std::string storedCurrentFile() {
    std::string command = "xmllint --xpath 'string((//CURR_FILE/FILENAME)[1])' '" + file("VT_DAT.xml") + "' 2>&1";
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
      char buffer[512];
      while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
      ::pclose(pipe);
    }
    while (!output.empty() && output.back() == '\n') output.pop_back();
    return output;
  }

  const HINSTANCE kDeployment = reinterpret_cast<HINSTANCE>(0x7e58);
  HINSTANCE previous = nullptr;
  bool hostsSet = false;
  std::string opener;
};

}  // namespace servicestest
