// The services wizard as a user meets it in a list window: Process opens it in the window's
// own frame, its buttons walk the pages, Escape never leaves it, and the roads end at the list
// view or the finish screen.
#include <signal.h>
#include <sys/resource.h>

#include "FilterConditionFields.h"
#include "RecordFilter.h"
#include "TransferEnvironment.h"
#include "TransferSettingTestSupport.h"
#include "Serv_Finish_Screen.h"
#include "WizardTestSupport.h"
#include "services_screens.h"
#include "test_http_server.h"
#include "OrderDonePage.h"
#include "ProgramFolder.h"
#include "ProgramServices.h"

namespace {

using namespace wizardtest;

TEST_F(WizardTest, ProcessOpensTheWizardInTheListWindowAndItsFrameFitsTheForm) {
  openList("FIT.DBF", 5);
  choose("&Process/&Change of Address");
  ASSERT_NE(wizard(), nullptr);
  EXPECT_EQ(page(), 0);
  CRect form(0, 0, 350, 190);
  ::MapDialogRect(wizard()->m_hWnd, &form);
  // The view's client area is the form; the frame's client area is the view with its border.
  CRect view, frame, outer;
  wizard()->GetClientRect(&view);
  wizard()->GetWindowRect(&outer);
  wizard()->GetParentFrame()->GetClientRect(&frame);
  EXPECT_EQ(view.Size(), form.Size());
  EXPECT_EQ(frame.Size(), outer.Size());
}

}  // namespace

namespace {

// The retry question after a failed upload, answered with its second button.
void declineRetry(WizardTest& test, uitest::Driver& driver) {
  (void)test;
  driver.answerNextDialog([](uitest::Driver& d, const uitest::DialogInfo& info) {
    EXPECT_EQ(info.caption, "Warning");
    d.click(d.findByText(info.dialog, "&No"));
  });
}

TEST_F(WizardTest, EscapeOnEveryPageOfTheOrderRoadKeepsThePage) {
  openList("ESC.DBF", 3);
  choose("&Process/&Change of Address");
  // The walk: each page's Escape, then Next to the following page.
  for (int16_t expected : {0, 1, 2, 3, 5}) {
    SCOPED_TRACE(expected);
    ASSERT_NO_FATAL_FAILURE(expectEscapeKeepsPage(expected));
    if (expected == 5) {
      // No upload address is set: the transfer says so, and the retry is declined.
      answerBox("Upload Address", IDOK);
      declineRetry(*this, driver);
    }
    next();
  }
  ASSERT_EQ(page(), 16);
  driver.pressKey(VK_ESCAPE);
  driver.runUntilIdle();
  EXPECT_EQ(page(), 16);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

TEST_F(WizardTest, TheOrderRoadsOfTheTestService) {
  struct Case {
    const char* name;
    int category;  // the services panel's category clicked before Next; 0: the Process menu
    const char* menu;
    std::vector<int16_t> pages;  // the pages Next shows until the export
  } cases[] = {
      {"change of address", 0, "&Process/&Change of Address", {0, 1, 2, 3, 5}},
      {"prepaid subscription", IDC_CATEGORY_NCOA, nullptr, {1, 3, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openList(std::string(c.name).substr(0, 6) + ".DBF", 4);
    if (c.menu) {
      choose(c.menu);
    } else {
      click(c.category);
      click(IDC_SERVICE_NEXT);
    }
    for (size_t i = 0; i < c.pages.size(); ++i) {
      ASSERT_NE(wizard(), nullptr);
      EXPECT_EQ(page(), c.pages[i]);
      if (i + 1 == c.pages.size()) {
        answerBox("Upload Address", IDOK);
        declineRetry(*this, driver);
      }
      next();
    }
    // The upload was declined: page 16 says it failed and where the package lies.
    ASSERT_EQ(page(), 16);
    std::string package = wizard()->GetJob()->GetJobRecord().ZIP_FNAME;
    EXPECT_TRUE(listtest::exists(package)) << package;
    EXPECT_EQ(controlTextOf(7640).rfind("Your file could NOT be transferred", 0), 0u) << controlTextOf(7640);
    EXPECT_NE(controlTextOf(7640).find("located at: \r\n" + package), std::string::npos);
    next();
    if (page() == 17) next();
    // The order ends at the finish screen, with its backup advice and without the update's
    // next steps.
    EXPECT_EQ(wizard(), nullptr);
    auto* finish = dynamic_cast<Serv_Finish_Screen*>(activeView());
    ASSERT_NE(finish, nullptr);
    EXPECT_TRUE(finish->m_bBackupAdvice);
    EXPECT_FALSE(::IsWindowEnabled(control(IDC_FINISH_ADVANCED)));
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
  }
}

TEST_F(WizardTest, PreviousGoesBackPageByPageAndLeavesFromTheFirst) {
  openList("BACK.DBF", 3);
  choose("&Process/&Change of Address");
  for (int i = 0; i < 3; ++i) next();
  ASSERT_EQ(page(), 3);
  for (int16_t expected : {2, 1, 0}) {
    previous();
    EXPECT_EQ(page(), expected);
  }
  previous();
  EXPECT_EQ(wizard(), nullptr);
  EXPECT_NE(view(), nullptr);
}

TEST_F(WizardTest, BusinessAppendWithNoOptionStaysOnItsOptionsPageAndLeavesBackward) {
  openList("BUS.DBF", 3);
  choose("&Process/&Business Append");
  ASSERT_EQ(page(), 0);
  answerBox("At least one option need to be selected.", IDOK);
  next();
  EXPECT_EQ(page(), 0);
  previous();
  EXPECT_EQ(wizard(), nullptr);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

TEST_F(WizardTest, TheStatusBarSpeaksOfTheWizardWhileItShows) {
  auto status = [&] {
    CString text;
    main()->GetStatusBar().GetWindowText(text);
    return std::string(text);
  };
  const std::string listText = "Choose a command from the Database menu, or a service and Next >>.";
  const std::string wizardText = "Make your choices on this page, then choose Next >>, or << Previous to go back.";
  openList("STATUS.DBF", 3);
  EXPECT_EQ(status(), listText);
  choose("&Process/&Change of Address");
  ASSERT_NE(wizard(), nullptr);
  EXPECT_EQ(status(), wizardText);
  // A menu's prompt gives way to the wizard's text again when the menu closes.
  driver.whileMenuOpen([](uitest::Driver& d) { d.pressKey(VK_ESCAPE); });
  driver.whileMenuOpen([](uitest::Driver& d) { d.pressKey(VK_ESCAPE); });
  driver.openMenu(main()->m_hWnd, "&File");
  driver.runUntilIdle();
  EXPECT_EQ(status(), wizardText);
  next();
  EXPECT_EQ(status(), wizardText);
  previous();
  previous();
  ASSERT_EQ(wizard(), nullptr);
  EXPECT_EQ(status(), listText);
}

// Every family the program offers is registered; these take one away for the test, as a
// version without it would be, and give the program its makers back afterwards.
class WithoutFamily {
 public:
  explicit WithoutFamily(const char* jobClass) { ServicesBase::UnregisterMaker(jobClass); }
  ~WithoutFamily() { RegisterProgramServices(); }
  WithoutFamily(const WithoutFamily&) = delete;
  WithoutFamily& operator=(const WithoutFamily&) = delete;
};

TEST_F(WizardTest, AServiceWithoutItsJobClassSaysSoAndTheListViewStays) {
  openList("NONE.DBF", 3);
  service.reset();
  WithoutFamily missing("Serv_Consum_En");
  CView* before = activeView();
  driver.answerNextDialog([](uitest::Driver& d, const uitest::DialogInfo& info) {
    std::string all;
    for (HWND c = ::GetWindow(info.dialog, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
      char text[512] = {};
      ::GetWindowTextA(c, text, sizeof text);
      all += text;
    }
    EXPECT_NE(all.find("Consumer Enhancements is not available in this version yet."), std::string::npos) << all;
    ::PostMessageA(info.dialog, WM_COMMAND, IDOK, 0);
    (void)d;
  });
  choose("&Process/Consumer &Enhancements");
  EXPECT_EQ(activeView(), before);
  EXPECT_EQ(wizard(), nullptr);
}

TEST_F(WizardTest, HelpOpensEachPagesTopic) {
  openList("HELP.DBF", 3);
  choose("&Process/&Change of Address");
  struct Case {
    int16_t page;
    const char* topic;
  } cases[] = {{0, "Serv_Group1"}, {1, "ContactInfo"}, {2, "PaymentMethod"}, {3, "FormatDBase"}, {5, "SubmitFile"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    ASSERT_EQ(page(), c.page);
    click(IDC_WIZARD_HELP);
    EXPECT_EQ(opened(), std::string("http://help.quillon.test/vt/vthelp.asp?page=") + c.topic + "\n");
    // The help key asks for the same page.
    HELPINFO help{};
    help.cbSize = sizeof help;
    wizard()->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
    EXPECT_EQ(opened(), std::string("http://help.quillon.test/vt/vthelp.asp?page=") + c.topic + "\n");
    if (c.page != 5) next();
  }
}

}  // namespace

namespace {

// Counts the step messages the wizard receives, and how often one found another of its kind
// already queued behind it.
struct StepCounter {
  static StepCounter*& current() {
    static StepCounter* counter = nullptr;
    return counter;
  }
  static LRESULT CALLBACK proc(HWND window, UINT message, WPARAM w, LPARAM l) {
    StepCounter* self = current();
    if (message >= WM_USER + 9 && message <= WM_USER + 16) {
      ++self->delivered[message - WM_USER];
      MSG queued;
      if (::PeekMessageA(&queued, window, message, message, PM_NOREMOVE)) ++self->queuedTwice;
    }
    return ::CallWindowProcA(self->previous, window, message, w, l);
  }
  explicit StepCounter(HWND view) : view(view) {
    current() = this;
    previous = reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(view, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
  }
  ~StepCounter() {
    if (::IsWindow(view)) ::SetWindowLongPtrA(view, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    current() = nullptr;
  }
  HWND view;
  WNDPROC previous = nullptr;
  int delivered[17] = {};
  int queuedTwice = 0;
};

TEST_F(WizardTest, TheExportRunsInStepsOfTwentyEachPostedOnce) {
  openList("STEPS.DBF", 45);
  choose("&Process/&Change of Address");
  walkToSubmission(652);
  StepCounter counter(wizard()->m_hWnd);
  next();
  // 20, 20 and 5 records, then the step that finds none left and packages the job.
  EXPECT_EQ(counter.delivered[9], 4);
  EXPECT_EQ(counter.queuedTwice, 0);
  ASSERT_EQ(page(), 16);
  EXPECT_EQ(wizard()->GetJob()->GetJobRecord().PROCESSED, 45);
  EXPECT_EQ(controlTextOf(7640), "Your file has been successfully saved!\r\n\r\nThe file awaiting submission is located at: \r\n" +
                                     std::string(wizard()->GetJob()->GetJobRecord().ZIP_FNAME));
  // Postal mail sends nothing, so the order's copy is no longer needed.
  std::string order = wizard()->GetJob()->GetJobRecord().ORD_FNAME;
  order.replace(order.rfind("/VT") + 1, 2, "TMP");
  EXPECT_FALSE(listtest::exists(order)) << order;
}

TEST_F(WizardTest, AnExportThatSendsNothingOrFailsLeavesNoJobTableAndNoPackage) {
  struct Case {
    const char* name;
    bool exportNothing;
    rlim_t sizeLimit;  // 0: none
    const char* box;
  } cases[] = {
      {"nothing exported", true, 0, "No Records processed. \nPlease Check Required fields data"},
      {"a file-size limit", false, 6000, "Append Error: Can't add any more record"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal().exportNothing = c.exportNothing;
    openList(std::string("FAIL") + (c.exportNothing ? "N" : "S") + ".DBF", 120);
    choose("&Process/&Change of Address");
    walkToSubmission(652);
    std::string table, package;
    {
      ServicesBase* job = wizard()->GetJob();
      ASSERT_NE(job, nullptr);
    }
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    auto previousSignal = ::signal(SIGXFSZ, SIG_IGN);
    if (c.sizeLimit) {
      rlimit limited = before;
      limited.rlim_cur = c.sizeLimit;
      ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    boxTexts.clear();
    driver.answerNextMessageBox([this, &table, &package](const uitest::DialogInfo& info) {
      boxTexts.push_back(info.caption + ": " + info.text);
      if (Service_View* w = wizard()) {
        table = w->GetJob()->GetJobRecord().DB_FNAME;
        package = w->GetJob()->GetJobRecord().ZIP_FNAME;
      }
      return IDOK;
    });
    next();
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::signal(SIGXFSZ, previousSignal);
    ASSERT_EQ(boxTexts.size(), 1u);
    EXPECT_NE(boxTexts[0].find(c.box), std::string::npos) << boxTexts[0];
    // The order ends at the finish screen, once.
    EXPECT_EQ(wizard(), nullptr);
    EXPECT_FALSE(table.empty());
    EXPECT_FALSE(listtest::exists(table)) << table;
    EXPECT_FALSE(listtest::exists(package)) << package;
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    journal().exportNothing = false;
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
  }
}

}  // namespace

namespace {

// Python's reading of a mail link: the mailbox, then subject and body, one a line.
const char kReadMailLink[] = R"(import sys, urllib.parse
link = urllib.parse.urlsplit(sys.argv[1])
query = urllib.parse.parse_qs(link.query, strict_parsing=True)
print(link.scheme)
print(link.path)
print(query['subject'][0])
print(query['body'][0])
print(sorted(query))
)";

TEST_F(WizardTest, AnOrderByEmailOpensOneMailLinkThatReadsBackWhole) {
  struct Case {
    const char* mailbox;
    const char* orderLine;
  } cases[] = {{"", ""}, {"orders@quillon.test", "1-800-555-0199"}};
  ::mkdir(file("Lists & more?x").c_str(), 0700);
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mailbox);
    auto set = std::make_shared<win32::ResourceSet>();
    set->script = "wizard-mail-test";
    set->strings[IDS_HELP_HOST] = "help.quillon.test";
    set->strings[IDS_ORDER_MAILBOX] = c.mailbox;
    set->strings[IDS_ORDER_PHONE] = c.orderLine;
    win32::registerResources(kDeployment, set);
    openList("Lists & more?x/MAIL" + std::to_string(run++) + ".DBF", 3);
    choose("&Process/&Change of Address");
    walkToSubmission(650);
    next();
    ASSERT_EQ(page(), 16);
    std::string package = wizard()->GetJob()->GetJobRecord().ZIP_FNAME;
    std::string link = opened();
    // One argument: the whole link on one line.
    ASSERT_EQ(std::count(link.begin(), link.end(), '\n'), 1) << link;
    link.pop_back();
    std::string body =
        "*** Attach the file " + package +
        " and click Send to submit your order.  If you choose to send your order at a later time, exit "
        "your email to continue the Vantrel wizard.  After sending this message, you will receive an "
        "email order confirmation.  " +
        (*c.orderLine ? std::string("If you do not receive a confirmation, please call ") + c.orderLine + ".  "
                      : std::string()) +
        "Thank you for your order.";
    std::string name = package.substr(package.rfind('/') + 1);
    EXPECT_EQ(listtest::runPython(kReadMailLink, link), std::string("mailto\n") + c.mailbox + "\nVantrel Order - " +
                                                            name + "\n" + body + "\n['body', 'subject']\n");
    EXPECT_EQ(controlTextOf(7640).rfind("Your file has been saved successfully!", 0), 0u);
    EXPECT_NE(controlTextOf(7640).find("is located at:  \r\n" + package + "\r\n\r\n"), std::string::npos);
    EXPECT_EQ(controlTextOf(7640).find("You can e-mail the file to " + std::string(c.mailbox)) != std::string::npos,
              *c.mailbox != 0);
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
  }
}

TEST_F(WizardTest, TheSubmissionChoiceIsSetByItsButtonBeforeNext) {
  openList("CHOICE.DBF", 3);
  choose("&Process/&Change of Address");
  struct Case {
    int button;
    int16_t method;
  } cases[] = {{650, 1}, {652, 2}, {648, 0}};
  walkToSubmission(648);
  for (const Case& c : cases) {
    click(c.button);
    EXPECT_EQ(wizard()->GetSubmitPage()->GetSubmitBy(), c.method) << c.button;
  }
}

// The store's bytes and time, to tell whether anything wrote it.
std::string storeState(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return listtest::readAll(path) + "@" + std::to_string(info.st_mtim.tv_sec) + "." +
         std::to_string(info.st_mtim.tv_nsec);
}

TEST_F(WizardTest, IdlePassesOnTheLastPagesSaveNothingAndTheirButtonsDo) {
  openList("IDLE.DBF", 3);
  // The bureau's notice is installed beside this test's program, so page 17 can be accepted.
  ProgramFolder::Set(folder.c_str());
  struct Restore {
    ~Restore() { ProgramFolder::Set(nullptr); }
  } restore;
  std::ofstream(ProgramFolder::FileIn(OrderDonePage::kNoticeFile), std::ios::binary) << "NOTICE\r\n";
  choose("&Process/&Change of Address");
  walkToSubmission(652);
  next();
  // No acknowledgement was ever printed for this computer, so the order shows page 17 too.
  struct Case {
    int16_t page;
    uint8_t ServiceSelection::*choice;
  } cases[] = {{16, &ServiceSelection::PRN_ORD}, {17, &ServiceSelection::PRN_ACK}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    ASSERT_EQ(page(), c.page);
    std::string store = file("VT_DAT.xml");
    std::string before = storeState(store);
    // The frame's command-update passes run at every idle moment and when a menu opens.
    for (int i = 0; i < 3; ++i) {
      main()->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
      driver.runUntilIdle();
    }
    driver.whileMenuOpen([](uitest::Driver& d) { d.pressKey(VK_ESCAPE); });
    driver.whileMenuOpen([](uitest::Driver& d) { d.pressKey(VK_ESCAPE); });
    driver.openMenu(main()->m_hWnd, "&File");
    driver.runUntilIdle();
    EXPECT_EQ(storeState(store), before);
    // The page's print choice is saved at once: Yes, then No, so that Next prints nothing (the
    // acknowledgement's Yes once "I accept" is checked).
    if (c.page == 17) click(OrderDonePage::kAccept);
    for (int button : {642, 644}) {
      click(button);
      ServicesStore saved(document()->GetFileObject());
      ASSERT_TRUE(saved.LoadServiceSelection());
      ServiceSelection selection{};
      EXPECT_EQ(saved.NormalizeServiceSelection(selection).*c.choice, button == 642 ? 1 : 0) << button;
    }
    next();
  }
  EXPECT_EQ(wizard(), nullptr);
}

}  // namespace

namespace {

TEST_F(WizardTest, OnTheMappingPageOnlyItsOwnControlsReachTheFormat) {
  // A field button whose id is also the Browse command's, which Ctrl+B sends.
  journal().fieldButton = ID_LIST_BROWSE;
  openList("MAP.DBF", 3);
  choose("&Process/&Change of Address");
  for (int i = 0; i < 3; ++i) next();
  ASSERT_EQ(page(), 3);
  const std::string routed = "OnFormatCommand " + std::to_string(ID_LIST_BROWSE);
  // The command as the Database menu's Browse item sends it to the main window.
  main()->SendMessage(WM_COMMAND, ID_LIST_BROWSE, 0);
  driver.runUntilIdle();
  main()->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
  driver.runUntilIdle();
  EXPECT_EQ(journal().count(routed), 0);
  click(ID_LIST_BROWSE);
  EXPECT_EQ(journal().count(routed), 1);
}

TEST_F(WizardTest, TheOptionsPageShowsItsGroupsBannerAndHearsItsControls) {
  struct Case {
    const char* menu;
    UINT bitmap;
  } cases[] = {{"&Process/&Business Append", 663}, {"&Process/&Change of Address", 665}};
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    openList("BANNER" + std::to_string(run++) + ".DBF", 3);
    choose(c.menu);
    HWND banner = layoutBanner();
    ASSERT_NE(banner, nullptr);
    // The pages are laid out on the wizard's own form, not on the list view's wider area it
    // was measured on: the banner spans the form and ends at its right edge.
    CRect form;
    wizard()->GetClientRect(&form);
    EXPECT_EQ(wizard()->GetLayout().DLG_WIDE, form.Width());
    EXPECT_EQ(wizard()->GetLayout().DLG_LENGTH, form.Height());
    ServicesStore measured(document()->GetFileObject());
    ASSERT_TRUE(measured.LoadDialogInfo());
    EXPECT_GT(measured.GetDialogInfo().DLG_WIDE, form.Width()) << "the list view is wider than the wizard's form";
    EXPECT_EQ(wizard()->GetLayout().BMP_HI, measured.GetDialogInfo().BMP_HI);
    RECT r{};
    ::GetWindowRect(banner, &r);
    ::ScreenToClient(wizard()->m_hWnd, reinterpret_cast<POINT*>(&r.right));
    EXPECT_EQ(r.right, form.right);
    HBITMAP shown = reinterpret_cast<HBITMAP>(::SendMessageA(banner, STM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_NE(shown, nullptr);
    BITMAP info{};
    ::GetObjectA(shown, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 548);
    // Every command of the page reads its levels; the walk-sequence box has its own hook.
    int levels = journal().count("OnLevelSelected");
    click(kWalkSequenceBox);
    EXPECT_EQ(journal().count("OnLevelSelected"), levels + 1);
    EXPECT_EQ(journal().count("OnOptionChanged"), 1);
    EXPECT_EQ(wizard()->GetOptionsPage()->GetSelection().WALKSEQ, 1);
    previous();
    journal() = Journal{};
  }
  // A service without a banner gets an empty one.
  EXPECT_EQ(Serv_Opt_Base::BannerOf(1), 0u);
  EXPECT_EQ(Serv_Opt_Base::BannerOf(22), 0u);
}

// The program started by another one with a list and the code of a service that is no group of
// the services panel: the panel's Next asks the wizard for that service.
class WizardStartedWithAServiceCode : public WizardTest {
 protected:
  std::string startLine() override {
    writeAddressList(file("CODE1.DBF"), 3);
    return file("CODE1.DBF") + " 1";
  }
};

TEST_F(WizardStartedWithAServiceCode, AServiceWithoutABannerShowsAnEmptyOneOnItsOptionsPage) {
  ASSERT_NE(document(), nullptr);
  storePurchaseOrder();
  click(IDC_SERVICE_NEXT);
  ASSERT_NE(wizard(), nullptr);
  ASSERT_EQ(page(), 0);
  HWND banner = layoutBanner();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(::SendMessageA(banner, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
  // The page works as any other: its controls, then the contact page.
  EXPECT_TRUE(visible(kLevelButton));
  next();
  EXPECT_EQ(page(), 1);
}

}  // namespace

namespace {

TEST_F(WizardTest, GoingBackFromTheSubmissionMakesANewJobAndTheOrderStillCompletes) {
  openList("AGAIN.DBF", 4);
  choose("&Process/&Change of Address");
  walkToSubmission(652);
  ServicesBase* first = wizard()->GetJob();
  previous();
  ASSERT_EQ(page(), 3);
  EXPECT_NE(wizard()->GetJob(), first);
  next();
  ASSERT_EQ(page(), 5);
  click(652);
  next();
  ASSERT_EQ(page(), 16);
  EXPECT_EQ(wizard()->GetJob()->GetJobRecord().PROCESSED, 4);
  next();
  if (page() == 17) next();
  EXPECT_EQ(wizard(), nullptr);
}

}  // namespace

namespace {

TEST_F(WizardTest, AnOrderOfAFilteredListWarnsAndExportsEveryRecord) {
  openList("FILTER.DBF", 10);
  auto* filter = dynamic_cast<RecordFilter*>(document()->GetFileObject()->GetFilter());
  ASSERT_NE(filter, nullptr);
  ASSERT_TRUE(filter->SetConditions({MakeCondition(RecordFilter::kRecordNumberField, "7", RecordFilter::kGreater, 0)}));
  ASSERT_TRUE(filter->SetOn(1));
  choose("&Process/&Change of Address");
  walkToSubmission(652);
  answerBox("For any list service, all records will be exported even filter is on.", IDOK);
  next();
  ASSERT_EQ(page(), 16);
  EXPECT_EQ(wizard()->GetJob()->GetJobRecord().PROCESSED, 10);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

}  // namespace

namespace {

TEST_F(WizardTest, AnUploadTheServerRefusesIsRetriedThenSavedForPostalMail) {
  // The settings go with the test, whatever it ends with.
  struct Settings {
    ~Settings() {
      RegDeleteKeyA(HKEY_CURRENT_USER, TransferSettings::kKeyPath);
      TransferEnvironment::SetServerReachable(0);
    }
  } settings;
  testnet::TestHttpServer server;
  server.setRules(R"([{"method": "PUT", "prefix": "/VTUpload/", "action": "status", "code": 403}])");
  for (const char* name : {TransferSettings::kUploadAddress, TransferSettings::kStatusAddress})
    transfertest::setTransferSetting(name, server.origin());
  TransferEnvironment::SetServerReachable(1);
  openList("UPLOAD.DBF", 3);
  choose("&Process/&Change of Address");
  walkToSubmission(648);
  // Each failed upload asks whether to retry: Yes once, then No.
  int questions = 0;
  for (int answer : {IDYES, IDNO}) {
    driver.answerNextDialog([answer, &questions](uitest::Driver& d, const uitest::DialogInfo& info) {
      EXPECT_EQ(info.caption, "Warning");
      ++questions;
      d.click(d.findByText(info.dialog, answer == IDYES ? "&Yes" : "&No"));
    });
  }
  next();
  EXPECT_EQ(questions, 2);
  // Two tries, each ending at the order's copy the server refused.
  int puts = 0;
  for (const auto& request : server.requests()) puts += request.method == "PUT";
  EXPECT_EQ(puts, 2);
  ASSERT_EQ(page(), 16);
  std::string package = wizard()->GetJob()->GetJobRecord().ZIP_FNAME;
  EXPECT_EQ(controlTextOf(7640).rfind("Your file could NOT be transferred", 0), 0u) << controlTextOf(7640);
  EXPECT_TRUE(listtest::exists(package));
}

}  // namespace

namespace {

TEST_F(WizardTest, TheServicesPanelsNextNamesItsCategoryWhenItsServiceIsMissing) {
  openList("PANEL.DBF", 3);
  service.reset();
  WithoutFamily missing("Serv_Consum_En");
  std::string said;
  driver.answerNextDialog([&said](uitest::Driver&, const uitest::DialogInfo& info) {
    for (HWND c = ::GetWindow(info.dialog, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
      char text[512] = {};
      ::GetWindowTextA(c, text, sizeof text);
      said += text;
    }
    ::PostMessageA(info.dialog, WM_COMMAND, IDOK, 0);
  });
  click(IDC_CATEGORY_CONSUMER);
  click(IDC_SERVICE_NEXT);
  EXPECT_NE(said.find("Consumer Enhancements is not available in this version yet."), std::string::npos) << said;
  EXPECT_EQ(wizard(), nullptr);
  EXPECT_NE(view(), nullptr);
}

}  // namespace

namespace {

// What stands at a path: "file:<bytes>", "folder", or "" when nothing does.
std::string standing(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return "";
  return S_ISDIR(info.st_mode) ? "folder" : "file:" + listtest::readAll(path);
}

TEST_F(WizardTest, AnExportThatCannotStartOrBePackagedSaysSoOnceAndEndsAtTheFinishScreen) {
  struct Case {
    const char* name;
    bool atPackage;  // what is in the way stands at the package's name, else at the job table's
    bool folder;     // a folder is in the way, else a file
    const char* box;
  } cases[] = {
      {"a file at the job table's name", false, false, "Can't create dbf for exporting records"},
      {"a folder at the job table's name", false, true, "Can't create dbf for exporting records"},
      {"a file at the package's name", true, false, "can't be created"},
      {"a folder at the package's name", true, true, "can't be created"},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openList("WAY" + std::to_string(run++) + ".DBF", 25);
    choose("&Process/&Change of Address");
    walkToSubmission(652);
    const JobRecord& job = wizard()->GetJob()->GetJobRecord();
    const std::string table = job.DB_FNAME, package = job.ZIP_FNAME;
    const std::string inTheWay = c.atPackage ? package : table;
    if (c.folder)
      ASSERT_EQ(::mkdir(inTheWay.c_str(), 0700), 0) << inTheWay;
    else
      std::ofstream(inTheWay, std::ios::binary) << "someone else's file";
    const std::string before = standing(inTheWay);
    boxTexts.clear();
    driver.answerNextMessageBox([this](const uitest::DialogInfo& info) {
      boxTexts.push_back(info.caption + ": " + info.text);
      return IDOK;
    });
    next();
    ASSERT_EQ(boxTexts.size(), 1u);
    EXPECT_NE(boxTexts[0].find(c.box), std::string::npos) << boxTexts[0];
    // The order ends at the finish screen; what was in the way is as it was, and no package
    // (nor a package's temporary beside it) was made.
    EXPECT_EQ(wizard(), nullptr);
    EXPECT_NE(dynamic_cast<Serv_Finish_Screen*>(activeView()), nullptr);
    EXPECT_EQ(standing(inTheWay), before);
    if (!c.atPackage) {
      EXPECT_EQ(standing(package), "");
    }
    std::string leftBeside = listtest::runPython(
        "import glob, sys\nprint(len(glob.glob(glob.escape(sys.argv[1]) + '.tmp.*')))\n", package);
    EXPECT_EQ(leftBeside, "0\n");
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
  }
}

}  // namespace
