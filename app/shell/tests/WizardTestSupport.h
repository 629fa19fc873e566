// What the services wizard's tests share: the program started as main starts it, the test
// service registered, a list of names and addresses opened in a list window, the wizard as the
// window's active view, its buttons clicked and its boxes answered as a user would.
#pragma once

#include <string>
#include <vector>

#include "ListProgramTest.h"
#include "Service_View.h"
#include "SubmitPageBase.h"
#include "TransferEnvironment.h"
#include "WizardTestService.h"
#include "services_wizard.h"
#include "user_resources.h"
#include "vt32_shell.h"

namespace wizardtest {

// A character column of a dBase III table the tests write.
struct TableColumn {
  const char* name;
  int width;
};

// A dBase III table of character columns, one row a record, each value blank-padded (or cut)
// to its column; a row shorter than the columns leaves the rest blank.
inline void writeCharacterTable(const std::string& path, const std::vector<TableColumn>& columns,
                                const std::vector<std::vector<std::string>>& rows) {
  uint16_t length = 1, header = static_cast<uint16_t>(32 + columns.size() * 32 + 1);
  for (const TableColumn& c : columns) length = static_cast<uint16_t>(length + c.width);
  std::string out(32, '\0');
  out[0] = 0x03;
  out[1] = 126;
  out[2] = 1;
  out[3] = 15;
  const uint32_t count = static_cast<uint32_t>(rows.size());
  std::memcpy(&out[4], &count, 4);
  std::memcpy(&out[8], &header, 2);
  std::memcpy(&out[10], &length, 2);
  for (const TableColumn& c : columns) {
    std::string d(32, '\0');
    std::memcpy(&d[0], c.name, std::strlen(c.name));
    d[11] = 'C';
    d[16] = static_cast<char>(c.width);
    out += d;
  }
  out += '\r';
  for (const auto& row : rows) {
    out += ' ';
    for (size_t i = 0; i < columns.size(); ++i) {
      std::string v = i < row.size() ? row[i] : std::string();
      v.resize(static_cast<size_t>(columns[i].width), ' ');
      out += v;
    }
  }
  out += '\x1a';
  std::ofstream(path, std::ios::binary) << out;
}

// A dBase III list of names and addresses: FIRST 10, LAST 12, ADDRESS 30, CITY 18, STATE 2,
// ZIP 10, one row a record; an update table also has ORG_RECNO 8 (the list's record number)
// and MATCH_CD 10.
inline void writeAddressList(const std::string& path, int records, bool updateTable = false) {
  std::vector<TableColumn> columns = {{"FIRST", 10}, {"LAST", 12}, {"ADDRESS", 30}, {"CITY", 18},
                                      {"STATE", 2},  {"ZIP", 10}};
  if (updateTable) columns.insert(columns.end(), {{"ORG_RECNO", 8}, {"MATCH_CD", 10}});
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < records; ++i) {
    rows.push_back({"Ann", "Lee" + std::to_string(i), std::to_string(10 + i) + " Main St", "Boston", "MA",
                    std::to_string(2100 + i)});
    if (updateTable) rows.back().insert(rows.back().end(), {std::to_string(i + 1), "code" + std::to_string(i)});
  }
  writeCharacterTable(path, columns, rows);
}

// The page as laid out on the wizard's form: every visible control lies inside the form's
// client area, and no two visible controls overlap, but for a control wholly inside a group
// box (the navigation buttons are controls of the form too, so a page row under them fails).
inline void expectLaidOutOnTheForm(HWND view, const std::string& pageName) {
  SCOPED_TRACE(pageName);
  ASSERT_NE(view, nullptr);
  RECT form{};
  ::GetClientRect(view, &form);
  struct Placed {
    HWND window;
    RECT area;
    bool groupBox;
    int id;
  };
  std::vector<Placed> placed;
  for (HWND child = ::GetWindow(view, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (!::IsWindowVisible(child)) continue;
    RECT r{};
    ::GetWindowRect(child, &r);
    ::MapWindowPoints(nullptr, view, reinterpret_cast<POINT*>(&r), 2);
    char cls[64] = {};
    ::GetClassNameA(child, cls, sizeof cls);
    const LONG style = ::GetWindowLongA(child, GWL_STYLE);
    const bool groupBox = strcasecmp(cls, "Button") == 0 && (style & BS_TYPEMASK) == BS_GROUPBOX;
    placed.push_back({child, r, groupBox, ::GetDlgCtrlID(child)});
  }
  auto describe = [](const Placed& p) {
    char text[128] = {};
    ::GetWindowTextA(p.window, text, sizeof text);
    return std::to_string(p.id) + " \"" + text + "\" (" + std::to_string(p.area.left) + "," +
           std::to_string(p.area.top) + ")-(" + std::to_string(p.area.right) + "," + std::to_string(p.area.bottom) + ")";
  };
  auto inside = [](const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
  };
  for (size_t i = 0; i < placed.size(); ++i) {
    EXPECT_TRUE(inside(placed[i].area, form)) << describe(placed[i]) << " runs past the form "
                                              << form.right << " x " << form.bottom;
    for (size_t j = i + 1; j < placed.size(); ++j) {
      RECT common{};
      if (!::IntersectRect(&common, &placed[i].area, &placed[j].area)) continue;
      if (placed[i].groupBox && !placed[j].groupBox && inside(placed[j].area, placed[i].area)) continue;
      if (placed[j].groupBox && !placed[i].groupBox && inside(placed[i].area, placed[j].area)) continue;
      ADD_FAILURE() << describe(placed[i]) << " overlaps " << describe(placed[j]);
    }
  }
}

class WizardTest : public listtest::ListProgram {
 protected:
  void SetUp() override {
    ListProgram::SetUp();
    // The installation's hosts and the desktop's opener, a script that records its arguments.
    auto set = std::make_shared<win32::ResourceSet>();
    set->script = "wizard-deployment-test";
    set->strings[IDS_WEB_HOST] = "www.quillon.test";
    set->strings[IDS_HELP_HOST] = "help.quillon.test";
    set->strings[IDS_MAKER_NAME] = "Quillon Data";
    previousResources = AfxGetResourceHandle();
    AfxSetResourceHandle(kDeployment);
    win32::registerResources(kDeployment, set);
    opener = folder + "/opener";
    uitest::installRecordingOpener(opener);
    ASSERT_TRUE(start(startLine()));
    // The program's set-up registered its own services; the test service stands in for them.
    if (service) service->Register();
    // The order pages: a customer whose contact passes the checks, and a start-up that found a
    // connection, so the upload is offered.
    storeContactProfile();
    TransferEnvironment::SetTransferMode(0);
  }
  void storeContactProfile() {
    const char* const values[][2] = {{"Company", "Lee Mailing"},  {"Name", "Ann Lee"},        {"Address", "1 Main St"},
                                     {"City", "Boston"},          {"State", "MA"},            {"ZIP Code", "02134"},
                                     {"E-Mail", "ann@lee.example"}, {"Customer Number", "C-1"}, {"Phone", "617 555 0100"},
                                     {"Fax", ""}};
    for (const auto& value : values) app->WriteProfileString("User Information Section", value[0], value[1]);
  }
  // The program's command line (a list and a service code, as another program starts it).
  virtual std::string startLine() { return ""; }
  void TearDown() override {
    ListProgram::TearDown();
    win32::unregisterResources(kDeployment);
    AfxSetResourceHandle(previousResources);
    unsetenv("VANTREL_OPENER");
    TransferEnvironment::SetTransferMode(0);
    service.reset();
  }
  // What the opener was given since the last call, one argument a line.
  std::string opened() {
    std::string text = listtest::readAll(opener + ".args");
    ::unlink((opener + ".args").c_str());
    return text;
  }
  void openList(const std::string& name, int records) {
    writeAddressList(file(name), records);
    ASSERT_NE(app->OpenDocumentFile(file(name).c_str()), nullptr);
    driver.runUntilIdle();
    storePurchaseOrder();
  }
  // The order's payment as the payment page stores it: a purchase order, so no card is needed.
  void storePurchaseOrder() {
    PaymentRecord payment = {};
    payment.METHOD = 4;
    std::strcpy(payment.PO_NO, "PO-77");
    ServicesStore store(document()->GetFileObject());
    ASSERT_TRUE(store.SavePayment(payment));
  }
  CView* activeView() {
    CMDIChildWnd* child = main() ? main()->MDIGetActive() : nullptr;
    return child ? child->GetActiveView() : nullptr;
  }
  Service_View* wizard() { return dynamic_cast<Service_View*>(activeView()); }
  int16_t page() { return wizard() ? wizard()->GetCurrentPage() : -1; }
  HWND control(int id) { return activeView() ? ::GetDlgItem(activeView()->m_hWnd, id) : nullptr; }
  std::string controlTextOf(int id) {
    char text[1024] = {};
    ::GetWindowTextA(control(id), text, sizeof text);
    return text;
  }
  bool visible(int id) { return control(id) && ::IsWindowVisible(control(id)); }
  void click(int id) {
    HWND button = control(id);
    ASSERT_NE(button, nullptr) << id;
    ASSERT_TRUE(driver.click(button)) << id;
    driver.runUntilIdle();
  }
  void next() { click(IDC_WIZARD_NEXT); }
  void previous() { click(IDC_WIZARD_PREVIOUS); }
  // The walk of an order to its submission page, with Internet (648), e-mail (650) or postal
  // mail (652) chosen there.
  void walkToSubmission(int method) {
    for (int i = 0; i < 4; ++i) next();
    ASSERT_EQ(page(), 5);
    click(method);
  }
  // The Process or Results command as the list window's menu sends it.
  void choose(const std::string& path) {
    ASSERT_TRUE(driver.chooseMenu(main()->m_hWnd, path)) << path;
    driver.runUntilIdle();
  }
  // The next message box: its text checked, the button given pressed; text kept.
  void answerBox(const std::string& textPart, int answer) {
    driver.answerNextMessageBox([this, textPart, answer](const uitest::DialogInfo& info) {
      EXPECT_NE(info.text.find(textPart), std::string::npos) << info.text;
      boxTexts.push_back(info.caption + ": " + info.text);
      return answer;
    });
  }

  // Escape, pressed with the focus on Next as a user would, leaves the wizard on its page.
  void expectEscapeKeepsPage(int16_t expected) {
    ASSERT_EQ(page(), expected);
    ::SetFocus(control(IDC_WIZARD_NEXT));
    driver.pressKey(VK_ESCAPE);
    driver.runUntilIdle();
    ASSERT_NE(wizard(), nullptr);
    EXPECT_EQ(page(), expected);
  }
  // The options page's banner control, as wide as the layout and as high as its banner.
  HWND layoutBanner() {
    HWND banner = control(65535);
    EXPECT_NE(banner, nullptr);
    RECT r{};
    ::GetWindowRect(banner, &r);
    EXPECT_EQ(r.right - r.left, wizard()->GetLayout().DLG_WIDE);
    EXPECT_EQ(r.bottom - r.top, wizard()->GetLayout().BMP_HI);
    return banner;
  }

  // The page as laid out on the wizard's form (expectLaidOutOnTheForm).
  void expectPageLaidOutOnTheForm(const std::string& pageName) {
    expectLaidOutOnTheForm(activeView() ? activeView()->m_hWnd : nullptr, pageName);
  }

  const HINSTANCE kDeployment = reinterpret_cast<HINSTANCE>(0x7e58);
  HINSTANCE previousResources = nullptr;
  std::string opener;
  std::unique_ptr<RegisteredTestService> service = std::make_unique<RegisteredTestService>();
  std::vector<std::string> boxTexts;
};

}  // namespace wizardtest
