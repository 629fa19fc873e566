// The services wizard from the order to the applied update, as a user walks it, once through the
// test driver and once on an X server with a window manager through xdotool: a 45-record dBase
// list ordered for a change of address (a level, the contact and the card typed, the fields
// mapped, the price the price file gives, the upload to the test server); the bureau's results
// made from the job table the server holds; then the update (the download, the options, the
// mapping, two result fields added, the waits of the adding, unpacking, keys and applying), the
// results page, the summary page and the finish screen; and what the list, its backup and the
// job store hold afterwards, read by dbfread, html.parser and xmllint.
//
// The change-of-address family is the tests' stand-in, registered after the program's set-up.
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "AddFieldsPage.h"
#include "ChangeOfAddressTestService.h"
#include "DesktopProgramTest.h"
#include "JobPackager.h"
#include "PackagePasswords.h"
#include "ProgramFolder.h"
#include "Serv_Finish_Screen.h"
#include "Service_View.h"
#include "TransferEnvironment.h"
#include "TransferSettingTestSupport.h"
#include "WizardTestSupport.h"
#include "services_screens.h"
#include "services_wizard.h"
#include "test_http_server.h"

namespace {

using listtest::readAll;
using listtest::runPython;

enum class Hands { Driver, Desktop };

constexpr int kRecords = 45;
// The bureau's answers: every fifth record moved (code A; individuals at even records, families
// at odd ones), the record two after it matched with a code that leaves its address (K).
bool movedRecord(int i) { return i % 5 == 0; }
bool codedRecord(int i) { return i % 5 == 2; }
constexpr int kMoved = 9, kCoded = 9;

enum : int { kAddressButton = 221, kCityButton = 205, kStateButton = 225, kZipButton = 206 };
enum : int { kUpperCase = 571, kDownload = 7619, kInternet = 648, kTotalCost = 7508, kCardChoice = 7603 };

// Runs a hook as the first message of each kind given reaches the wizard's window.
struct StepWatch {
  static LRESULT CALLBACK proc(HWND window, UINT message, WPARAM w, LPARAM l) {
    StepWatch* self = current;
    if (self && self->onStep && std::find(self->steps.begin(), self->steps.end(), message) != self->steps.end())
      self->onStep(message);
    return ::CallWindowProcA(self->previous, window, message, w, l);
  }
  StepWatch(HWND view, std::vector<UINT> kinds, std::function<void(UINT)> hook)
      : view(view), steps(std::move(kinds)), onStep(std::move(hook)) {
    current = this;
    previous = reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(view, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
  }
  ~StepWatch() {
    if (::IsWindow(view)) ::SetWindowLongPtrA(view, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    current = nullptr;
  }
  static StepWatch* current;
  HWND view;
  std::vector<UINT> steps;
  std::function<void(UINT)> onStep;
  WNDPROC previous = nullptr;
};
StepWatch* StepWatch::current = nullptr;

class WizardEndToEnd : public desktoptest::DesktopProgram, public ::testing::WithParamInterface<Hands> {
 protected:
  bool onDesktop() const { return GetParam() == Hands::Desktop; }
  bool withWindowManager() const override { return true; }
  void SetUp() override {
    if (onDesktop())
      DesktopProgram::SetUp();
    else
      ListProgram::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    server.store("/VTStatus/vtstatus.txt", "ok");
    for (const char* name : {TransferSettings::kUploadAddress, TransferSettings::kStatusAddress,
                             TransferSettings::kDownloadAddress})
      transfertest::setTransferSetting(name, server.origin());
    // The price file beside the program: the chosen level's line differs from the others.
    ProgramFolder::Set(folder.c_str());
    std::ofstream prices(ProgramFolder::FileIn("price.ini"));
    for (int line = 0; line < 44; ++line) prices << (line == 0 ? "65 0 0 20 10 0 0\n" : "50 0 0 20 10 0 0\n");
  }
  void TearDown() override {
    service.reset();
    if (app) RegDeleteKeyA(HKEY_CURRENT_USER, TransferSettings::kKeyPath);
    ProgramFolder::Set(nullptr);
    TransferEnvironment::SetServerReachable(0);
    TransferEnvironment::SetTransferMode(0);
    if (onDesktop())
      DesktopProgram::TearDown();
    else
      ListProgram::TearDown();
  }

  // ---- The user's hands: the driver's input, or the X server's through xdotool ----
  void settle() {
    driver.runUntilIdle();
    if (!onDesktop()) return;
    for (int i = 0; i < 5; ++i) {
      ::usleep(20000);
      driver.runUntilIdle();
    }
  }
  // Pumps until the condition holds, for at most ten seconds on the server; whether it held.
  bool pumpUntil(const std::function<bool()>& condition) {
    for (int i = 0; i < (onDesktop() ? 500 : 1) && !condition(); ++i) {
      driver.runUntilIdle();
      if (onDesktop()) ::usleep(20000);
    }
    return condition();
  }
  // The input given to xdotool, then a move of the pointer to a mark on the program's status
  // bar; the server delivers in order, so once the program has read the mark it has read the
  // input too. Where the input opens a box the driver answers (its click moves the pointer), the
  // program runs until what the input leads to is there instead.
  void onServer(const std::string& input, const std::function<bool()>& arrived = nullptr) {
    RECT frame{};
    ::GetWindowRect(main()->m_hWnd, &frame);
    const POINT mark{frame.left + 8 + (marks++ % 2), frame.bottom - 8};
    ASSERT_EQ(desktoptest::shell("xdotool " + input + " && xdotool mousemove " + std::to_string(mark.x) + " " +
                                 std::to_string(mark.y)),
              0)
        << input;
    EXPECT_TRUE(pumpUntil(arrived ? arrived : [&] {
      POINT at{};
      ::GetCursorPos(&at);
      return at.x == mark.x && at.y == mark.y;
    })) << "the program did not read: " << input << " (page " << page() << ")";
    settle();
  }
  void clickAt(HWND window, POINT client, const std::function<bool()>& arrived = nullptr) {
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(::IsWindowVisible(window) && ::IsWindowEnabled(window)) << ::GetDlgCtrlID(window);
    if (onDesktop()) {
      POINT screen = client;
      ::ClientToScreen(window, &screen);
      onServer("mousemove " + std::to_string(screen.x) + " " + std::to_string(screen.y) + " click 1", arrived);
    } else {
      ASSERT_TRUE(driver.clickAt(window, client));
      settle();
    }
  }
  void press(int id, const std::function<bool()>& arrived = nullptr) {
    HWND window = control(id);
    ASSERT_NE(window, nullptr) << id;
    RECT r{};
    ::GetClientRect(window, &r);
    clickAt(window, POINT{r.right / 2, r.bottom / 2}, arrived);
  }
  void next(const std::function<bool()>& arrived = nullptr) { press(IDC_WIZARD_NEXT, arrived); }
  // A click into the (empty) edit, then the text typed.
  void typeInto(int id, const std::string& text) {
    press(id);
    if (onDesktop())
      onServer("type --delay 20 '" + text + "'");
    else
      ASSERT_TRUE(driver.type(control(id), text));
    settle();
    EXPECT_EQ(textOf(id), text) << id;
  }
  void key(UINT virtualKey, const char* name) {
    if (onDesktop())
      onServer(std::string("key ") + name);
    else
      driver.pressKey(virtualKey);
    settle();
  }
  // A command of the list window's menu: by its path, or on the server by Alt+P and the keys;
  // then the program runs until what the command shows is there.
  void chooseProcess(const std::string& path, const std::string& keys, const std::function<bool()>& shown) {
    if (onDesktop()) {
      driver.whileMenuOpen([keys](uitest::Driver&) { desktoptest::shell("xdotool key " + keys); });
      ASSERT_EQ(desktoptest::shell("xdotool key alt+p"), 0);
    } else {
      ASSERT_TRUE(driver.chooseMenu(main()->m_hWnd, path)) << path;
    }
    ASSERT_TRUE(pumpUntil(shown)) << path;
    settle();
  }
  // ---- end of the user's hands ----

  CView* activeView() {
    CMDIChildWnd* child = main() ? main()->MDIGetActive() : nullptr;
    return child ? child->GetActiveView() : nullptr;
  }
  Service_View* wizard() { return dynamic_cast<Service_View*>(activeView()); }
  int16_t page() { return wizard() ? wizard()->GetCurrentPage() : -1; }
  HWND control(int id) { return activeView() ? ::GetDlgItem(activeView()->m_hWnd, id) : nullptr; }
  std::string textOf(int id) {
    char text[1024] = {};
    ::GetWindowTextA(control(id), text, sizeof text);
    return text;
  }
  // The program's window as it shows now, kept with the test's pictures.
  void picture(const std::string& name) {
    std::string path = listtest::processFolder("pictures") + "/" + name + (onDesktop() ? "-desktop" : "") + ".png";
    EXPECT_TRUE(driver.renderToPng(main()->m_hWnd, path)) << path;
    std::printf("picture: %s\n", path.c_str());
    if (wizard()) wizardtest::expectLaidOutOnTheForm(wizard()->m_hWnd, name);
  }
  // A click on row `row` of the mapping page's record list, as a user picks a list field.
  void pickListField(int row) {
    HWND list = control(199);
    RECT bounds{};
    bounds.left = LVIR_BOUNDS;
    ASSERT_TRUE(::SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&bounds)));
    clickAt(list, POINT{bounds.left + 150, (bounds.top + bounds.bottom) / 2});
  }
  std::string python(const std::string& script, const std::string& argument) { return runPython(script, argument); }

  // ---- The order ----
  void orderChangeOfAddress() {
    chooseProcess("&Process/&Change of Address", "c", [this] { return page() == 0; });
    ASSERT_EQ(page(), 0);
    picture("road-page-0");
    press(wizardtest::kLevelButton);
    next();
    ASSERT_EQ(page(), 1);
    const std::pair<int, const char*> contact[] = {{7502, "Lee Mailing"}, {7504, "Ann Lee"},   {7506, "1 Main St"},
                                                   {7508, "Boston"},      {7510, "MA"},        {7512, "02134"},
                                                   {7514, "ann@lee.example"}, {7516, "C-1"}, {7518, "617 555 0100"}};
    for (const auto& field : contact) ASSERT_NO_FATAL_FAILURE(typeInto(field.first, field.second));
    picture("road-page-1");
    next();
    ASSERT_EQ(page(), 2);
    press(kCardChoice);
    ASSERT_NO_FATAL_FAILURE(typeInto(7506, "4111 1111 1111 1111"));
    ASSERT_NO_FATAL_FAILURE(typeInto(7508, "12/39"));
    // The card holder comes from the contact.
    EXPECT_EQ(textOf(7510), "Ann Lee");
    ASSERT_NO_FATAL_FAILURE(typeInto(7512, "02134"));
    picture("road-page-2");
    next();
    ASSERT_EQ(page(), 3);
    // ADDRESS, CITY, STATE and ZIP are rows 2 to 5 of the list's fields.
    const std::pair<int, int> ties[] = {{2, kAddressButton}, {3, kCityButton}, {4, kStateButton}, {5, kZipButton}};
    for (const auto& tie : ties) {
      ASSERT_NO_FATAL_FAILURE(pickListField(tie.first));
      ASSERT_NO_FATAL_FAILURE(press(tie.second));
      EXPECT_EQ(::IsDlgButtonChecked(wizard()->m_hWnd, tie.second), BST_CHECKED) << tie.second;
    }
    picture("road-page-3");
    next();
    ASSERT_EQ(page(), 5);
    EXPECT_EQ(textOf(7507), "Total Cost:");
    EXPECT_EQ(textOf(kTotalCost), "   65.00");
    press(kInternet);
    picture("road-page-5");
    next();
    pumpUntil([this] { return page() == 16; });
    ASSERT_EQ(page(), 16);
    EXPECT_NE(textOf(7640).find("transferred successfully"), std::string::npos) << textOf(7640);
    picture("road-page-16");
    const JobRecord& job = wizard()->GetJob()->GetJobRecord();
    jobSerial = job.JOB_SN;
    serviceId = wizard()->GetJob()->m_nServiceId;
    char number[16];
    std::snprintf(number, sizeof number, "%010.0f", jobSerial);
    jobNumber = number;
    next();
    if (page() == 17) next();
    EXPECT_EQ(wizard(), nullptr);
  }

  // The server's copy of the package opens with the job's password and holds the job table of
  // the 45 records; the table alone is unpacked for the bureau's work (the order beside it
  // carries the card number, which no file outside the package may hold).
  void checkTheServersCopies() {
    EXPECT_NE(server.stored("/VTUpload/VT" + jobNumber + ".ORD").find("ORDER INSTRUCTION"), std::string::npos);
    const std::string onServer = folder + "/server-package.zip";
    std::ofstream(onServer, std::ios::binary) << server.stored("/VTUpload/VT" + jobNumber + ".ZIP");
    const std::string password = PackagePasswords::Load().ForPackage(jobSerial, serviceId);
    ASSERT_EQ(::access("/usr/bin/unzip", X_OK), 0) << "unzip is needed (Debian package unzip)";
    ASSERT_EQ(std::system(("/usr/bin/unzip -tq -P " + password + " '" + onServer + "' >/dev/null").c_str()), 0);
    bureau = folder + "/bureau";
    ::mkdir(bureau.c_str(), 0700);
    ASSERT_EQ(std::system(("cd '" + bureau + "' && /usr/bin/unzip -q -C -P " + password + " '" + onServer + "' '*.dbf'").c_str()), 0);
    std::string count = python(
        "import dbfread, glob, sys\n"
        "tables = glob.glob(sys.argv[1] + '/*.DBF') + glob.glob(sys.argv[1] + '/*.dbf')\n"
        "print(len(tables), len(list(dbfread.DBF(tables[0]))), ' '.join(dbfread.DBF(tables[0]).field_names))\n",
        bureau);
    EXPECT_EQ(count,
              "1 45 SERIAL_NO MATCH_CD ORG_RECNO ADDRESS SUITE CITY STATE ZIP RETURN_CD MOVETYPE MOVEDATE\n");
  }

  // The bureau's results: the job table with the returned addresses, return codes and move
  // data (written by python3-dbf), and its summary page, zipped with the update's password as
  // the archive the download server holds.
  void makeTheResults() {
    const std::string table = bureau + "/UD" + jobNumber + ".DBF";
    std::string made = python(
        "import dbf, glob, os, sys\n"
        "folder, table = sys.argv[1].split('|')\n"
        "source = [t for t in glob.glob(folder + '/*') if t.upper().endswith('.DBF')][0]\n"
        "os.rename(source, table)\n"
        "t = dbf.Table(table)\n"
        "t.open(mode=dbf.READ_WRITE)\n"
        "for i, record in enumerate(t):\n"
        "    with record:\n"
        "        if i % 5 == 0:\n"
        "            record.address = '%d Elm St' % (100 + i)\n"
        "            record.city = 'Cambridge'\n"
        "            record.state = 'MA'\n"
        "            record.zip = '02139'\n"
        "            record.return_cd = 'A'\n"
        "            record.movetype = 'I' if i % 2 == 0 else 'F'\n"
        "            record.movedate = '202611'\n"
        "        elif i % 5 == 2:\n"
        "            record.return_cd = 'K'\n"
        "t.close()\n"
        "print('made')\n",
        bureau + "|" + table);
    ASSERT_EQ(made, "made\n");
    std::ofstream(bureau + "/VT" + jobNumber + ".HTML")
        << "<html><head><title>New Page 1</title></head><body><p>Bureau summary</p></body></html>";
    archive = folder + "/UD" + jobNumber + ".QEV";
    JobPackager packager(nullptr, nullptr);
    char password[64] = {};
    packager.BuildUpdatePassword(archive.c_str(), password, sizeof password);
    const std::string archived = folder + "/bureau.qev";
    ASSERT_EQ(std::system(("cd '" + bureau + "' && /usr/bin/zip -q -P " + std::string(password) + " '" + archived +
                           "' UD" + jobNumber + ".DBF VT" + jobNumber + ".HTML")
                              .c_str()),
              0);
    server.store("/VTDownload/UD" + jobNumber + ".QEV", readAll(archived));
  }

  // The list's records as dbfread reads them: the fields given, '|' between, a line each.
  std::string records(const std::string& path, const std::string& fields) {
    return python(
        "import dbfread, sys\n"
        "path, names = sys.argv[1].split('#')\n"
        "table = dbfread.DBF(path)\n"
        "print(' '.join(table.field_names))\n"
        "for r in table: print('|'.join(str(r[n]) for n in names.split()))\n",
        path + "#" + fields);
  }
  std::string expectedRecords(bool updated) {
    std::string out = updated ? "FIRST LAST ADDRESS CITY STATE ZIP RETURN_CD MOVEDATE\n"
                              : "FIRST LAST ADDRESS CITY STATE ZIP\n";
    for (int i = 0; i < kRecords; ++i) {
      std::string line = "Ann|Lee" + std::to_string(i) + "|";
      if (updated && movedRecord(i))
        line += std::to_string(100 + i) + " ELM ST|CAMBRIDGE|MA|02139|A|202611";
      else
        line += std::to_string(10 + i) + " Main St|Boston|MA|" + std::to_string(2100 + i) +
                (updated ? (codedRecord(i) ? "|K|" : "||") : "");
      out += line + "\n";
    }
    return out;
  }

  testnet::TestHttpServer server;
  std::unique_ptr<wizardtest::RegisteredChangeOfAddressService> service;
  double jobSerial = 0;
  int16_t serviceId = -1;
  std::string jobNumber, bureau, archive;
  int marks = 0;
};

TEST_P(WizardEndToEnd, AChangeOfAddressIsOrderedAndItsUpdateApplied) {
  // A name of each case's own: the process's folder may hold an earlier case's list and settings.
  const std::string stem = onDesktop() ? "DESKMOVE" : "MOVERS";
  const std::string list = file(stem + ".DBF");
  wizardtest::writeAddressList(list, kRecords);
  ASSERT_TRUE(start(list));
  ASSERT_NE(document(), nullptr);
  service = std::make_unique<wizardtest::RegisteredChangeOfAddressService>();
  // A customer new to the program: no contact and no card remembered (the registry may hold an
  // earlier case's of this process).
  for (const char* section : {"User Information Section", "User Id Section"}) app->WriteProfileString(section, nullptr, nullptr);
  EXPECT_NE(TransferEnvironment::GetTransferMode(), -1) << "the start-up check found the test server";

  ASSERT_NO_FATAL_FAILURE(orderChangeOfAddress());
  ASSERT_NO_FATAL_FAILURE(checkTheServersCopies());
  ASSERT_NO_FATAL_FAILURE(makeTheResults());
  const std::string before = readAll(list);

  // The list again, and its update.
  app->CloseAllDocuments(TRUE);
  settle();
  ASSERT_NE(app->OpenDocumentFile(list.c_str()), nullptr);
  settle();
  chooseProcess("&Process/Update &List", "l", [this] { return control(IDC_SERVICE_NEXT) != nullptr; });
  press(IDC_SERVICE_NEXT);
  ASSERT_EQ(page(), 7);
  EXPECT_EQ(textOf(569), archive);
  picture("road-page-7");
  press(kDownload);
  ASSERT_EQ(page(), 8);
  EXPECT_EQ(readAll(archive), server.stored("/VTDownload/UD" + jobNumber + ".QEV"));
  press(kUpperCase);
  picture("road-page-8");
  next();
  ASSERT_EQ(page(), 3);
  picture("road-page-3-update");
  // The warning that the address field may be short for a full address: OK goes on.
  std::string warning;
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    warning = info.caption + ":";
    for (HWND c = ::GetWindow(info.dialog, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
      char text[1024] = {};
      ::GetWindowTextA(c, text, sizeof text);
      warning += std::string(" ") + text;
    }
    d.click(d.findByText(info.dialog, "&OK"));
  });
  next([this] { return page() == 14; });
  EXPECT_NE(warning.find("may not be long enough"), std::string::npos) << warning;
  ASSERT_EQ(page(), 14);
  picture("road-page-14");
  // Only the return code and the move date stay checked: a click on the first line, then Space
  // on each line to change and Down to the next.
  const AddFieldsPage& offer = *wizard()->GetJob()->GetAddFieldsPage();
  HWND box = control(AddFieldsPage::kListControl);
  RECT first{};
  ::SendMessageA(box, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
  clickAt(box, POINT{first.left + 60, (first.top + first.bottom) / 2});
  const int lines = static_cast<int>(::SendMessageA(box, LB_GETCOUNT, 0, 0));
  std::vector<std::string> kept;
  for (int i = 0; i < lines; ++i) {
    char text[300] = {};
    ::SendMessageA(box, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    const bool keep = std::string(text) == "Return Code" || std::string(text) == "Move Date";
    if (keep != (offer.GetItems()[i].checked != 0)) key(VK_SPACE, "space");
    if (offer.GetItems()[i].checked) kept.push_back(text);
    key(VK_DOWN, "Down");
  }
  EXPECT_EQ(kept, (std::vector<std::string>{"Return Code", "Move Date"}));

  // Next, and the waits: adding the fields (page 15, pictured), unpacking (9), the keys (10)
  // and the applying (11), each as its steps arrive.
  std::vector<int16_t> waited;
  {
    StepWatch watch(wizard()->m_hWnd,
                    {Service_View::kAddFieldsStep, Service_View::kKeyStep, Service_View::kApplyStep},
                    [&](UINT) {
                      const int16_t now = page();
                      if (!waited.empty() && waited.back() == now) return;
                      waited.push_back(now);
                      picture("road-page-" + std::to_string(now));
                    });
    next();
    pumpUntil([this] { return page() == 13; });
  }
  EXPECT_EQ(waited, (std::vector<int16_t>{15, 10, 11}));
  ASSERT_NE(wizard(), nullptr) << "the road ended before its results";
  std::vector<int16_t> history;
  for (int i = 0; i < 6; ++i) history.push_back(wizard()->GetHistoryEntry(i));
  EXPECT_EQ(history, (std::vector<int16_t>{6, 7, 8, 3, 9, 0})) << "the unpacking in the history after the mapping";
  ASSERT_EQ(page(), 13);
  picture("road-page-13");
  EXPECT_EQ(textOf(7502), "Processed:");
  EXPECT_EQ(textOf(7503), std::to_string(kRecords));
  EXPECT_EQ(textOf(7504), "Updated:");
  EXPECT_EQ(textOf(7505), std::to_string(kMoved));

  // Yes, then Next: the summary page (its print dialog cancelled), then the finish screen.
  press(Serv_Update_Results_Base::kYesChoice);
  bool printAsked = false;
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    printAsked = true;
    d.click(::GetDlgItem(info.dialog, IDCANCEL));
  });
  next([this] { return dynamic_cast<Serv_Finish_Screen*>(activeView()) != nullptr; });
  EXPECT_TRUE(printAsked);
  EXPECT_NE(dynamic_cast<Serv_Finish_Screen*>(activeView()), nullptr) << "the finish screen";
  picture("road-finish");
  const std::string summary = folder + "/UD" + jobNumber + ".HTML";
  std::string counts = python(
      "import html.parser, sys\n"
      "class Cells(html.parser.HTMLParser):\n"
      "    def __init__(self):\n"
      "        super().__init__(); self.texts = []\n"
      "    def handle_data(self, data):\n"
      "        if data.strip(): self.texts.append(data.strip())\n"
      "cells = Cells(); cells.feed(open(sys.argv[1], encoding='cp1252').read())\n"
      "t = cells.texts\n"
      "for label in ['Number of records processed:', 'Number of records matched and updated:',\n"
      "              'Number of records with Return Codes and not updated:', 'Individual Moved (I):',\n"
      "              'Family Moved (F):', 'Bureau summary']:\n"
      "    at = t.index(label) if label in t else -1\n"
      "    print(label, t[at + 1] if 0 <= at < len(t) - 1 and label != 'Bureau summary' else at >= 0)\n",
      summary);
  EXPECT_EQ(counts, "Number of records processed: " + std::to_string(kRecords) +
                        "\nNumber of records matched and updated: " + std::to_string(kMoved) +
                        "\nNumber of records with Return Codes and not updated: " + std::to_string(kCoded) +
                        "\nIndividual Moved (I): 5\nFamily Moved (F): 4\nBureau summary True\n");

  // The list: the moved records carry the returned addresses (upper case, as chosen), the two
  // added fields their codes and dates, the rest as it was; the backup is the list as before.
  const std::string fields = "FIRST LAST ADDRESS CITY STATE ZIP RETURN_CD MOVEDATE";
  EXPECT_EQ(records(list, fields), expectedRecords(true));
  EXPECT_EQ(records(file(stem + ".BAK"), "FIRST LAST ADDRESS CITY STATE ZIP"), expectedRecords(false));
  EXPECT_EQ(readAll(file(stem + ".BAK")), before);
  // The job store marks the list's job updated.
  ASSERT_EQ(::access("/usr/bin/xmllint", X_OK), 0) << "xmllint is needed (Debian package libxml2-utils)";
  const std::string xpath = folder + "/xpath.txt";
  ASSERT_EQ(std::system(("/usr/bin/xmllint --xpath \"string(//FILE[NAME='" + list + "']//UPDATED)\" '" +
                         file("VT_DAT.xml") + "' > '" + xpath + "' 2>&1")
                            .c_str()),
            0)
      << readAll(xpath);
  EXPECT_EQ(readAll(xpath), "1\n");

  // The list opened again offers its results: the command shows the counts once more.
  app->CloseAllDocuments(TRUE);
  settle();
  ASSERT_NE(app->OpenDocumentFile(list.c_str()), nullptr);
  settle();
  chooseProcess("&Process/Re&sults/&Change of Address", "s c", [this] { return page() == 13; });
  ASSERT_EQ(page(), 13);
  EXPECT_EQ(textOf(7505), std::to_string(kMoved));
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Hands, WizardEndToEnd, ::testing::Values(Hands::Driver, Hands::Desktop),
                         [](const ::testing::TestParamInfo<Hands>& info) {
                           return info.param == Hands::Driver ? std::string("Headless") : std::string("OnTheDesktop");
                         });

}  // namespace
