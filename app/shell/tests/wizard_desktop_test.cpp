// The services wizard on a real X server with a window manager, driven through xdotool as a
// user would: Process > Change of Address on the sample list opens the wizard in the list
// window, Next and Previous are clicked, Escape is pressed, File > Close is refused while the
// wizard shows, and pictures of the options page and the running export are kept; on page 16
// the print dialog, a window of its own, takes a typed file name and writes the order form.
#include "DesktopProgramTest.h"
#include "TransferEnvironment.h"
#include "TransferSettingTestSupport.h"
#include "WizardTestSupport.h"
#include "test_http_server.h"
#include "Service_View.h"
#include "WizardTestService.h"
#include "CPrintDialog.h"
#include "services_wizard.h"

namespace {

using namespace desktoptest;

// Runs a hook as each export step reaches the wizard's window.
struct ExportWatch {
  static LRESULT CALLBACK proc(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == Service_View::kExportStep && self->onStep) self->onStep();
    return ::CallWindowProcA(self->previous, window, message, w, l);
  }
  static ExportWatch* self;
  WNDPROC previous = nullptr;
  std::function<void()> onStep;
};
ExportWatch* ExportWatch::self = nullptr;

class WizardDesktop : public DesktopProgram {
 protected:
  bool withWindowManager() const override { return true; }
  Service_View* wizard() {
    CMDIChildWnd* child = main() ? main()->MDIGetActive() : nullptr;
    return child ? dynamic_cast<Service_View*>(child->GetActiveView()) : nullptr;
  }
  // A click of the X server's pointer at the middle of a control.
  void clickOnServer(HWND control) {
    RECT r{};
    ::GetWindowRect(control, &r);
    std::string command = "xdotool mousemove " + std::to_string((r.left + r.right) / 2) + " " +
                          std::to_string((r.top + r.bottom) / 2) + " click 1";
    ASSERT_EQ(shell(command), 0);
    settle();
  }
  void keyOnServer(const std::string& key) {
    ASSERT_EQ(shell("xdotool key " + key), 0);
    settle();
  }
  // The program's queue runs until the server's input has arrived and been handled.
  void settle() {
    for (int i = 0; i < 10; ++i) {
      driver.runUntilIdle();
      ::usleep(30000);
    }
  }
  std::string picture(const std::string& name) {
    std::string path = processFolder("pictures") + "/" + name + ".png";
    EXPECT_TRUE(driver.renderToPng(main()->m_hWnd, path)) << path;
    std::printf("picture: %s\n", path.c_str());
    return path;
  }
  // The program on the sample list, copied under a name of its own into the folder the other
  // desktop tests also use, with a purchase order as the order's payment.
  void startOnSample(const std::string& name) {
    std::string sample = file(name);
    ASSERT_EQ(shell("cp '" + std::string(VANTREL_SOURCE_DIR) + "/app/resources/sample.dbf' '" + sample + "'"), 0);
    ASSERT_TRUE(start(sample));
    service.Register();  // over the program's own services of the same names
    ASSERT_NE(document(), nullptr);
    storeContact();
    PaymentRecord payment = {};
    payment.METHOD = 4;
    std::strcpy(payment.PO_NO, "PO-77");
    ServicesStore store(document()->GetFileObject());
    ASSERT_TRUE(store.SavePayment(payment));
  }
  wizardtest::RegisteredTestService service;

  // A customer whose contact passes the order's checks.
  void storeContact() {
    const char* const values[][2] = {{"Name", "Ann Lee"},   {"Address", "1 Main St"}, {"City", "Boston"},
                                     {"State", "MA"},       {"ZIP Code", "02134"},    {"E-Mail", "ann@lee.example"},
                                     {"Phone", "617 555 0100"}};
    for (const auto& value : values) app->WriteProfileString("User Information Section", value[0], value[1]);
  }
  void typeOnServer(const std::string& text) {
    ASSERT_EQ(shell("xdotool type --delay 30 '" + text + "'"), 0);
    settle();
  }
  int16_t page() { return wizard() ? wizard()->GetCurrentPage() : -1; }
  // Next on page 5, with the export's page pictured as its first step arrives; whether it was.
  bool nextPicturingTheExport(const std::string& name) {
    bool pictured = false;
    ExportWatch watch;
    ExportWatch::self = &watch;
    watch.onStep = [&] {
      if (pictured) return;
      pictured = true;
      picture(name);
    };
    HWND view = wizard()->m_hWnd;
    watch.previous = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(view, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ExportWatch::proc)));
    clickOnServer(::GetDlgItem(view, IDC_WIZARD_NEXT));
    if (::IsWindow(view)) ::SetWindowLongPtrA(view, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(watch.previous));
    return pictured;
  }
  HWND control(int id) { return wizard() ? ::GetDlgItem(wizard()->m_hWnd, id) : nullptr; }
  std::string textOf(int id) {
    char text[1024] = {};
    ::GetWindowTextA(control(id), text, sizeof text);
    return text;
  }
};

TEST_F(WizardDesktop, ProcessOpensTheWizardOnTheSampleListAndItsButtonsWork) {
  startOnSample("wizard-sample.dbf");
  ASSERT_NE(document(), nullptr);
  // Alt+P opens the Process menu; C, typed while it shows, chooses Change of Address.
  bool typed = false;
  driver.whileMenuOpen([&](uitest::Driver&) { typed = shell("xdotool key c") == 0; });
  keyOnServer("alt+p");
  settle();
  EXPECT_TRUE(typed);
  ASSERT_NE(wizard(), nullptr) << "the wizard is the list window's view";
  EXPECT_EQ(wizard()->GetCurrentPage(), 0);
  picture("wizard-page-0");

  clickOnServer(::GetDlgItem(wizard()->m_hWnd, IDC_WIZARD_NEXT));
  ASSERT_NE(wizard(), nullptr);
  EXPECT_EQ(wizard()->GetCurrentPage(), 1);
  keyOnServer("Escape");
  ASSERT_NE(wizard(), nullptr);
  EXPECT_EQ(wizard()->GetCurrentPage(), 1);
  clickOnServer(::GetDlgItem(wizard()->m_hWnd, IDC_WIZARD_PREVIOUS));
  ASSERT_NE(wizard(), nullptr);
  EXPECT_EQ(wizard()->GetCurrentPage(), 0);

  // File > Close is refused while the wizard shows.
  std::string refusal;
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    for (HWND c = ::GetWindow(info.dialog, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
      char text[512] = {};
      ::GetWindowTextA(c, text, sizeof text);
      refusal += text;
    }
    ::PostMessageA(info.dialog, WM_COMMAND, IDOK, 0);
    (void)d;
  });
  driver.whileMenuOpen([&](uitest::Driver&) { shell("xdotool key c"); });
  keyOnServer("alt+f");
  settle();
  EXPECT_NE(refusal.find("is in process."), std::string::npos) << refusal;
  ASSERT_NE(wizard(), nullptr);

  // On to the export; its page is pictured while it runs.
  for (int i = 0; i < 4; ++i) clickOnServer(::GetDlgItem(wizard()->m_hWnd, IDC_WIZARD_NEXT));
  ASSERT_EQ(wizard()->GetCurrentPage(), 5);
  ::SendMessageA(::GetDlgItem(wizard()->m_hWnd, 652), BM_CLICK, 0, 0);
  EXPECT_TRUE(nextPicturingTheExport("wizard-page-4"));
  ASSERT_NE(wizard(), nullptr);
  EXPECT_EQ(wizard()->GetCurrentPage(), 16);
}

// ---- The order form through the print dialog on the server ----
TEST_F(WizardDesktop, ThePrintDialogOnThe16thPageWritesTheOrderFormTypedInto) {
  ASSERT_EQ(shell("which pdfinfo > /dev/null"), 0) << "pdfinfo is needed: install poppler-utils";
  startOnSample("form-sample.dbf");
  ASSERT_NE(document(), nullptr);
  driver.whileMenuOpen([&](uitest::Driver&) { shell("xdotool key c"); });
  keyOnServer("alt+p");
  settle();
  ASSERT_NE(wizard(), nullptr);
  for (int i = 0; i < 4; ++i) ::SendMessageA(::GetDlgItem(wizard()->m_hWnd, IDC_WIZARD_NEXT), BM_CLICK, 0, 0);
  settle();
  ASSERT_EQ(wizard()->GetCurrentPage(), 5);
  ::SendMessageA(::GetDlgItem(wizard()->m_hWnd, 652), BM_CLICK, 0, 0);
  ::SendMessageA(::GetDlgItem(wizard()->m_hWnd, IDC_WIZARD_NEXT), BM_CLICK, 0, 0);
  settle();
  ASSERT_EQ(wizard()->GetCurrentPage(), 16);
  clickOnServer(::GetDlgItem(wizard()->m_hWnd, 642));

  // Once the dialog is a window of its own on the server, the name is typed into its focused
  // file field and Enter pressed, as a user does.
  std::string pdf = file("typed-order.pdf"), found = file("print-window.txt");
  bool shown = false;
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    char caption[64] = {};
    ::GetWindowTextA(info.dialog, caption, sizeof caption);
    shown = std::string(caption) == "Print";
    shell("(for i in $(seq 100); do xdotool search --onlyvisible --name '^Print$' > '" + found +
          "' && break; sleep 0.1; done; xdotool key ctrl+a BackSpace; xdotool type '" + pdf + "') > /dev/null 2>&1 &");
    // The dialog reads the server's keys while this answer waits; Enter once the whole name
    // has arrived in the field, then until the dialog closes.
    HWND field = ::GetDlgItem(info.dialog, AFX_IDC_PRINT_FILE);
    auto fieldText = [field] {
      char text[512] = {};
      ::GetWindowTextA(field, text, sizeof text);
      return std::string(text);
    };
    for (int i = 0; i < 300 && fieldText() != pdf; ++i) {
      d.runUntilIdle();
      ::usleep(30000);
    }
    EXPECT_EQ(fieldText(), pdf);
    shell("xdotool key Return");
    for (int i = 0; i < 300 && ::IsWindowVisible(info.dialog); ++i) {
      d.runUntilIdle();
      ::usleep(30000);
    }
  });
  clickOnServer(::GetDlgItem(wizard()->m_hWnd, IDC_WIZARD_NEXT));
  for (int i = 0; i < 100 && !listtest::exists(pdf); ++i) settle();
  EXPECT_TRUE(shown);
  EXPECT_FALSE(listtest::readAll(found).empty()) << "the print dialog was no window of its own on the server";
  ASSERT_EQ(shell("pdfinfo '" + pdf + "' > '" + pdf + ".info'"), 0);
  std::string info = listtest::readAll(pdf + ".info");
  EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
  EXPECT_NE(info.find("612 x 792 pts (letter)"), std::string::npos) << info;
}
// ---- end of the order form through the print dialog ----

// The order typed as a user types it: the contact and card fields typed with Tab between them
// and Enter to go on, the card number clicked into, Next clicked on the other pages; the package goes to the test server, which holds both files after it.
TEST_F(WizardDesktop, AnOrderTypedThroughTheKeyboardIsUploaded) {
  testnet::TestHttpServer server;
  server.store("/VTStatus/vtstatus.txt", "ok");
  for (const char* name : {TransferSettings::kUploadAddress, TransferSettings::kStatusAddress})
    transfertest::setTransferSetting(name, server.origin());
  struct Settings {
    ~Settings() {
      RegDeleteKeyA(HKEY_CURRENT_USER, TransferSettings::kKeyPath);
      TransferEnvironment::SetTransferMode(0);
    }
  } settings;
  std::string list = file("keyboard-order.dbf");
  wizardtest::writeAddressList(list, 45);
  ASSERT_TRUE(start(list));
  service.Register();
  ASSERT_NE(document(), nullptr);
  EXPECT_NE(TransferEnvironment::GetTransferMode(), -1) << "the start-up check found the test server";
  bool typed = false;
  driver.whileMenuOpen([&](uitest::Driver&) { typed = shell("xdotool key c") == 0; });
  keyOnServer("alt+p");
  settle();
  ASSERT_TRUE(typed);
  ASSERT_EQ(page(), 0);
  clickOnServer(control(IDC_WIZARD_NEXT));
  ASSERT_EQ(page(), 1);
  const char* const contact[] = {"Lee Mailing", "Ann Lee", "1 Main St", "Boston", "ma", "02134",
                                 "ann@lee.example", "C-1", "617 555 0100"};
  for (const char* text : contact) {
    typeOnServer(text);
    keyOnServer("Tab");
  }
  EXPECT_EQ(textOf(7510), "MA");
  picture("order-page-1");
  keyOnServer("Return");
  ASSERT_EQ(page(), 2);
  clickOnServer(control(7506));
  typeOnServer("4111 1111 1111 1111");
  keyOnServer("Tab");
  typeOnServer("12/39");
  keyOnServer("Tab");
  keyOnServer("Tab");
  typeOnServer("02134");
  picture("order-page-2");
  keyOnServer("Return");
  ASSERT_EQ(page(), 3);
  clickOnServer(control(IDC_WIZARD_NEXT));
  ASSERT_EQ(page(), 5);
  EXPECT_EQ(::SendMessageA(control(648), BM_GETCHECK, 0, 0), BST_CHECKED);
  picture("order-page-5");
  EXPECT_TRUE(nextPicturingTheExport("order-page-4"));
  for (int i = 0; i < 20 && page() != 16; ++i) settle();
  ASSERT_EQ(page(), 16);
  EXPECT_NE(textOf(7640).find("transferred successfully"), std::string::npos) << textOf(7640);
  picture("order-page-16");
  std::string stem = wizard()->GetJob()->GetJobRecord().ZIP_FNAME;
  stem = stem.substr(stem.find_last_of('/') + 1);
  stem = stem.substr(0, stem.size() - 4);
  EXPECT_NE(server.stored("/VTUpload/" + stem + ".ORD").find("ORDER INSTRUCTION"), std::string::npos) << stem;
  EXPECT_EQ(server.stored("/VTUpload/" + stem + ".ZIP").compare(0, 2, "PK"), 0) << stem;
  clickOnServer(control(IDC_WIZARD_NEXT));
  if (page() == 17) {
    picture("order-page-17");
    clickOnServer(control(IDC_WIZARD_NEXT));
  }
  EXPECT_EQ(wizard(), nullptr);
}

}  // namespace

// The field-mapping page on the server: the sample list's record editor, and on a fixed-length
// list a drag of the server's pointer across the sample and a click on Address map the field,
// which Next stores in the list's settings file.
namespace {

TEST_F(WizardDesktop, TheMappingPageTakesADragOfThePointerAcrossTheSample) {
  struct Case {
    const char* name;
    bool fixedLength;
  } cases[] = {{"the sample list", false}, {"a fixed-length list", true}};
  ASSERT_TRUE(start(""));
  service.Register();
  storeContact();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string list = file(c.fixedLength ? "MAPPED.TXT" : "mapping-sample.dbf");
    if (c.fixedLength) {
      std::string records;
      for (int i = 0; i < 5; ++i) {
        std::string first = "Ann" + std::to_string(i), address = std::to_string(10 + i) + " Main Street";
        first.resize(10, ' ');
        address.resize(30, ' ');
        records += first + address + "Boston            MA\r\n";
      }
      std::ofstream(list, std::ios::binary) << records;
    } else {
      ASSERT_EQ(shell("cp '" + std::string(VANTREL_SOURCE_DIR) + "/app/resources/sample.dbf' '" + list + "'"), 0);
    }
    ASSERT_NE(app->OpenDocumentFile(list.c_str()), nullptr);
    settle();
    PaymentRecord payment = {};
    payment.METHOD = 4;
    std::strcpy(payment.PO_NO, "PO-77");
    ASSERT_TRUE(ServicesStore(document()->GetFileObject()).SavePayment(payment));
    driver.whileMenuOpen([&](uitest::Driver&) { shell("xdotool key c"); });
    keyOnServer("alt+p");
    settle();
    ASSERT_NE(wizard(), nullptr);
    for (int i = 0; i < 3; ++i) clickOnServer(::GetDlgItem(wizard()->m_hWnd, IDC_WIZARD_NEXT));
    ASSERT_EQ(wizard()->GetCurrentPage(), 3);
    picture(c.fixedLength ? "mapping-fixed" : "mapping-dbase");
    if (!c.fixedLength) {
      for (int i = 0; i < 3; ++i) clickOnServer(::GetDlgItem(wizard()->m_hWnd, IDC_WIZARD_PREVIOUS));
      app->CloseAllDocuments(TRUE);
      settle();
      continue;
    }
    // From the left edge of position 11 to the right edge of position 40, on the server.
    HWND sample = ::GetDlgItem(wizard()->m_hWnd, 133);
    char text[128] = {};
    ::GetWindowTextA(sample, text, sizeof text);
    HDC dc = ::GetDC(sample);
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(sample, WM_GETFONT, 0, 0)));
    SIZE to11{}, to40{};
    ::GetTextExtentPoint32A(dc, text, 10, &to11);
    ::GetTextExtentPoint32A(dc, text, 40, &to40);
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(sample, dc);
    POINT from{2 + to11.cx, 1 + metrics.tmHeight / 2}, to{2 + to40.cx, from.y};
    ::ClientToScreen(sample, &from);
    ::ClientToScreen(sample, &to);
    // A quick drag: the press, the moves and the release reach the program together.
    ASSERT_EQ(shell("xdotool mousemove " + std::to_string(from.x) + " " + std::to_string(from.y) +
                    " mousedown 1 mousemove " + std::to_string((from.x + to.x) / 2) + " " + std::to_string(to.y) +
                    " mousemove " + std::to_string(to.x) + " " + std::to_string(to.y) + " mouseup 1"),
              0);
    settle();
    char start[16] = {}, stop[16] = {};
    ::GetDlgItemTextA(wizard()->m_hWnd, 196, start, sizeof start);
    ::GetDlgItemTextA(wizard()->m_hWnd, 197, stop, sizeof stop);
    EXPECT_EQ(std::string(start) + "-" + stop, "11-40");
    clickOnServer(::GetDlgItem(wizard()->m_hWnd, 221));
    EXPECT_EQ(::IsDlgButtonChecked(wizard()->m_hWnd, 221), BST_CHECKED);
    picture("mapping-fixed-address");
    clickOnServer(::GetDlgItem(wizard()->m_hWnd, IDC_WIZARD_NEXT));
    ASSERT_NE(wizard(), nullptr);
    EXPECT_EQ(wizard()->GetCurrentPage(), 5);
    // python3-olefile reads the stored field list: ADDRESS at offset 10, 30 long.
    std::string stored = runPython(
        "import olefile,struct,sys\n"
        "d=olefile.OleFileIO(sys.argv[1]).openstream('FieldList').read()\n"
        "for i in range(struct.unpack_from('<i',d,12)[0]):\n"
        "  r=d[16+532*i:16+532*(i+1)]\n"
        "  if struct.unpack_from('<i',r,264)[0]>=0:\n"
        "    print(r[4:260].split(bytes(1))[0].decode(), struct.unpack_from('<i',r,264)[0], struct.unpack_from('<i',r,260)[0])\n",
        file("MAPPED.RQ7"));
    EXPECT_EQ(stored, "ADDRESS 10 30\n");
  }
}

}  // namespace
