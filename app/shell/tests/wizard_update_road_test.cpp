// The update road of the services wizard as a user walks it: from the list's update banner or
// from an opened update archive, through the pages to the unpacking, the key stages and the
// apply chain of the test service, to the results page and the finish screen, with what the
// store and the document keep afterwards; Previous back past the first page; and the failures
// that end the road.
#include "PackagePasswords.h"
#include "afxdlgs.h"
#include "Serv_Finish_Screen.h"
#include "ServiceFactory.h"
#include "UpdateRoadTestSupport.h"
#include "WizardTestSupport.h"
#include "services_screens.h"
#include "TransferEnvironment.h"
#include "TransferSettingTestSupport.h"
#include "test_http_server.h"

namespace {

using namespace wizardtest;

TEST_F(UpdateRoad, AnUpdateFromTheListReachesTheResultsAndTheFinishScreen) {
  struct Case {
    const char* name;
    int16_t service;
    std::vector<int16_t> pages;
    bool marked;     // the stored job record is marked updated
    int resultByte;  // the document's result flag set
    int16_t group;   // -1: no current-update record
  } cases[] = {
      {"change of address", 0, {7, 8, 3}, true, 0, 0},
      {"business append", 13, {7, 3}, false, 4, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prepare(c.service, std::string("U") + std::to_string(c.service) + ".DBF");
    startFromTheList();
    EXPECT_EQ(walkToResults(), c.pages);
    ASSERT_EQ(page(), 13);
    EXPECT_EQ(journal().count("CreateResultsPage"), 1);
    EXPECT_GE(journal().count("UpdateNextRecord"), 0);
    JobRecord job = storedJob();
    EXPECT_EQ(job.UPDATED, c.marked ? 1 : 0);
    EXPECT_EQ(std::string(job.UD_FNAME), c.marked ? archive : std::string());
    EXPECT_EQ(job.DL_QEV, 0);
    EXPECT_EQ(document()->GetResultByte(c.resultByte), 1);
    if (c.group >= 0) {
      EXPECT_EQ(currentUpdate(c.group), c.service);
    }
    // Next on the results page shows the summary page of a change-of-address update, or prints
    // the report, and ends the road at the finish screen.
    std::string summary = folder + "/UD" + jobNumber + ".HTML";
    if (ServiceFactory::HasHtmlSummary(c.service)) {
      std::ofstream(folder + "/VT" + jobNumber + ".HTML") << "<html><body>Summary</body></html>";
      NcoaResult result{};
      std::strcpy(result.UD_FNAME, archive.c_str());
      ServicesStore store(document()->GetFileObject());
      ASSERT_TRUE(store.SaveNcoaResult(result, 34));
      // The summary page shows and its print dialog is cancelled.
      driver.answerNextDialog(
          [](uitest::Driver& d, const uitest::DialogInfo& info) { d.click(::GetDlgItem(info.dialog, IDCANCEL)); });
    } else {
      std::string pdf = file(std::string("U") + std::to_string(c.service) + ".pdf");
      driver.answerNextDialog([pdf](uitest::Driver& d, const uitest::DialogInfo& info) {
        ::SetWindowTextA(::GetDlgItem(info.dialog, AFX_IDC_PRINT_FILE), pdf.c_str());
        d.click(::GetDlgItem(info.dialog, IDCANCEL));
      });
    }
    next();
    EXPECT_EQ(wizard(), nullptr);
    // The update ends at the finish screen, without the backup advice.
    auto* finish = dynamic_cast<Serv_Finish_Screen*>(activeView());
    ASSERT_NE(finish, nullptr);
    EXPECT_FALSE(finish->m_bBackupAdvice);
    // A dBase list goes on to its own end screen from there.
    EXPECT_TRUE(::IsWindowEnabled(control(IDC_FINISH_ADVANCED)));
    EXPECT_EQ(listtest::exists(summary), ServiceFactory::HasHtmlSummary(c.service));
    EXPECT_FALSE(listtest::exists(file(std::string("U") + std::to_string(c.service) + ".s_k")));
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    ::unlink(summary.c_str());
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
    journal() = Journal{};
  }
}

TEST_F(UpdateRoad, AnUpdateTheServiceUndidIsNotRecorded) {
  prepare(0);
  journal().committed = false;
  startFromTheList();
  answerBox("The update was undone.", IDOK);
  walkToResults();
  EXPECT_EQ(wizard(), nullptr);
  EXPECT_EQ(storedJob().UPDATED, 0);
  EXPECT_EQ(currentUpdate(0), -1);
  EXPECT_EQ(document()->GetResultByte(0), 0);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

TEST_F(UpdateRoad, PreviousWalksTheHistoryBackAndLeavesPastTheFirstPage) {
  prepare(0);
  startFromTheList();
  next();
  next();
  ASSERT_EQ(page(), 3);
  EXPECT_EQ(wizard()->GetHistoryEntry(0), 6);
  EXPECT_EQ(wizard()->GetHistoryEntry(1), 7);
  EXPECT_EQ(wizard()->GetHistoryEntry(2), 8);
  previous();
  EXPECT_EQ(page(), 8);
  previous();
  EXPECT_EQ(page(), 7);
  previous();
  EXPECT_EQ(wizard(), nullptr);
  // Back at the list, which remembers that it came back from the update road.
  EXPECT_TRUE(document()->IsReturnedFromUpdate());
}

TEST_F(UpdateRoad, AMissingArchiveKeepsTheUpdateFilePage) {
  // Missing from the start: Next is off until a file that is there is named.
  prepare(0, "MISS0.DBF");
  ::unlink(archive.c_str());
  startFromTheList();
  ASSERT_EQ(page(), 7);
  EXPECT_FALSE(::IsWindowEnabled(control(IDC_WIZARD_NEXT)));
  app->CloseAllDocuments(TRUE);
  driver.runUntilIdle();
  // Gone after the page showed it: Next says so and the page stays.
  prepare(0, "MISS1.DBF");
  startFromTheList();
  ASSERT_EQ(page(), 7);
  ::unlink(archive.c_str());
  answerBox(archive + " does not exist!  Please check.", IDOK);
  next();
  EXPECT_EQ(page(), 7);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

}  // namespace

namespace {

TEST_F(UpdateRoad, AKeyOrUpdateTableFailureSaysSoOnceAndEndsTheRoad) {
  struct Case {
    const char* name;
    bool badTable;     // the archive's table is no table
    bool keyFolder;    // a folder stands where the sorted key file goes
    const char* text;  // part of the one message
  } cases[] = {
      {"an update table that cannot be read", true, false, "Can't read data from update file"},
      {"a sorted key file that cannot be written", false, true, "Error in create & sorting matching code"},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string name = "KF" + std::to_string(run++);
    prepare(0, name + ".DBF");
    if (c.badTable) {
      std::string work = folder + "/work";
      std::ofstream(work + "/UD" + jobNumber + ".DBF", std::ios::binary) << "not a table";
      ::unlink(archive.c_str());
      std::string password = PackagePasswords::Load().ForUpdate(archive.c_str());
      std::string command =
          "cd '" + work + "' && /usr/bin/zip -q -P " + password + " '" + archive + "' UD" + jobNumber + ".DBF";
      ASSERT_EQ(std::system(command.c_str()), 0);
    }
    if (c.keyFolder) ::mkdir(file(name + ".s_k").c_str(), 0700);
    boxTexts.clear();
    driver.answerNextMessageBox([this](const uitest::DialogInfo& info) {
      boxTexts.push_back(info.text);
      return IDOK;
    });
    startFromTheList();
    walkToResults();
    EXPECT_EQ(wizard(), nullptr);
    ASSERT_EQ(boxTexts.size(), 1u);
    EXPECT_NE(boxTexts[0].find(c.text), std::string::npos) << boxTexts[0];
    EXPECT_EQ(storedJob().UPDATED, 0);
    EXPECT_FALSE(listtest::exists(file(name + ".u_k")));
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
  }
}

}  // namespace

namespace {

TEST_F(UpdateRoad, AnUpdateFromAnOpenedArchiveSkipsTheUpdateFilePageAndDownloadedNothing) {
  char job[16];
  std::snprintf(job, sizeof job, "%010d", static_cast<int>(::getpid()));
  jobNumber = job;
  prepare(0, "ARC.DBF");
  // The other product's file beside the program names the archive's list.
  char self[4096] = {};
  ASSERT_GT(::readlink("/proc/self/exe", self, sizeof self - 1), 0);
  std::string profile = std::string(self).substr(0, std::string(self).rfind('/') + 1) + "PARCELON.INI";
  std::string key = "UD" + jobNumber;
  ::WritePrivateProfileStringA("Associated Files Section", key.c_str(), file("ARC.DBF").c_str(), profile.c_str());
  CDocument* opened = app->OpenDocumentFile(archive.c_str());
  ::WritePrivateProfileStringA("Associated Files Section", key.c_str(), nullptr, profile.c_str());
  ASSERT_NE(opened, nullptr);
  driver.runUntilIdle();
  ASSERT_TRUE(document()->IsUpdateArchive());
  click(IDC_SERVICE_NEXT);
  ASSERT_NE(wizard(), nullptr);
  EXPECT_EQ(walkToResults(), (std::vector<int16_t>{8, 3}));
  ASSERT_EQ(page(), 13);
  JobRecord stored = storedJob();
  EXPECT_EQ(stored.UPDATED, 1);
  EXPECT_EQ(std::string(stored.UD_FNAME), archive);
  EXPECT_EQ(stored.DL_QEV, 0);
  // Previous from the first page of this road would have left to the list: the history starts there.
  EXPECT_EQ(wizard()->GetHistoryEntry(0), 6);
  EXPECT_EQ(wizard()->GetHistoryEntry(1), 8);
}

}  // namespace

namespace {

TEST_F(UpdateRoad, EscapeOnEveryPageOfTheUpdateRoadKeepsThePage) {
  prepare(0, "UESC.DBF");
  startFromTheList();
  // The update file page, the options, the mapping and the results page.
  for (int16_t expected : {7, 8, 3, 13}) {
    SCOPED_TRACE(expected);
    ASSERT_NO_FATAL_FAILURE(expectEscapeKeepsPage(expected));
    if (expected != 13) next();
  }
  EXPECT_EQ(storedJob().UPDATED, 1);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

}  // namespace

namespace {

TEST_F(UpdateRoad, TheResultsPageShowsTheCountsOfItsServiceAndItsChoiceSetsThePrintFlag) {
  // Every service family the cases stand for, as the test service.
  service.reset();
  service = std::make_unique<RegisteredTestService>(std::vector<std::string>{"Serv_NCOA", "Serv_Bus_PhApp", "Serv_DupChk"});
  struct Case {
    int16_t service;
    const char* first;
    const char* second;  // "": the second row is hidden
    int groupLines;      // the group's height in character lines
  } cases[] = {
      {0, "Updated:", "", 5},
      {4, "Updated:", "With Phone Appended:", 6},
      {8, "With Phone Appended:", "With Fax Appended:", 6},
      {16, "Duplicates:", "", 5},
      {17, "Duplicates:", "", 5},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.service);
    journal().firstCount = 4;
    journal().secondCount = 3;
    journal().printFlag = false;
    prepare(c.service, "RES" + std::to_string(run++) + ".DBF");
    // A phone format of its own, so that the phone services' options page lets the user on.
    UpdateOptions options{};
    options.PH_FM_NO = 1;
    saveUpdateOptions(options);
    startFromTheList();
    walkToResults();
    ASSERT_EQ(page(), 13);
    EXPECT_FALSE(visible(IDC_WIZARD_PREVIOUS));
    EXPECT_TRUE(visible(IDC_WIZARD_NEXT));
    // "Processed:" is the list's own count, the rows the service's.
    EXPECT_EQ(controlTextOf(7502), "Processed:");
    EXPECT_EQ(controlTextOf(7503), "6");
    EXPECT_EQ(controlTextOf(7504), c.first);
    EXPECT_EQ(controlTextOf(7505), "4");
    EXPECT_EQ(visible(7506), *c.second != 0);
    EXPECT_EQ(visible(7507), *c.second != 0);
    if (*c.second) {
      EXPECT_EQ(controlTextOf(7506), c.second);
      EXPECT_EQ(controlTextOf(7507), "3");
    }
    ServicesStore store(document()->GetFileObject());
    ASSERT_TRUE(store.LoadDialogInfo());
    RECT group{};
    ::GetWindowRect(control(7501), &group);
    EXPECT_EQ(group.bottom - group.top, c.groupLines * store.GetDialogInfo().CH_HI);
    EXPECT_EQ(controlTextOf(7508), "Do you want to print detailed report?");
    // The label column is as wide as the second label, shown or not, and every label shown
    // fits in it whole.
    RECT first{}, second{};
    ::GetWindowRect(control(7504), &first);
    ::GetWindowRect(control(7506), &second);
    EXPECT_EQ(first.right - first.left, second.right - second.left);
    for (int label : {7502, 7504, 7506}) {
      if (!visible(label)) continue;
      HWND shown = control(label);
      const std::string text = controlTextOf(label);
      HDC dc = ::GetDC(shown);
      HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(shown, WM_GETFONT, 0, 0)));
      SIZE extent{};
      ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
      ::SelectObject(dc, old);
      ::ReleaseDC(shown, dc);
      RECT client{};
      ::GetClientRect(shown, &client);
      EXPECT_LE(extent.cx, client.right) << "\"" << text << "\" is cut";
    }
    if (c.service == 4) {
      std::string picture = folder + "/results-page-4.png";
      EXPECT_TRUE(driver.renderToPng(main()->m_hWnd, picture));
      expectPageLaidOutOnTheForm(picture);
      std::printf("picture: %s\n", picture.c_str());
    }
    // The choice shows the job's flag ("No" for a job whose flag is clear) and sets it.
    EXPECT_EQ(::SendMessageA(control(656), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(::SendMessageA(control(654), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    click(654);
    EXPECT_EQ(wizard()->GetJob()->m_bPrintDetailedReport, 1);
    click(656);
    EXPECT_EQ(wizard()->GetJob()->m_bPrintDetailedReport, 0);
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
  }
}

}  // namespace

namespace {

// The list's update options as the job store holds them, read by Python's XML parser: casing,
// format, standardisation, blank phones, the vacant flag and the user's mask, '|' between.
std::string storedOptions(const std::string& store) {
  std::string read = listtest::runPython(
      "import sys, xml.etree.ElementTree as tree\n"
      "options = tree.parse(sys.argv[1]).getroot().findall('.//UD_OPT')[-1]\n"
      "names = ['CASING', 'PH_FM_NO', 'ADDR_STD', 'PH_CNT_BLNK', 'DIS_VACANT_REC', 'PH_USER_FM']\n"
      "print('|'.join(options.findtext(n) or '' for n in names))\n",
      store);
  if (!read.empty() && read.back() == '\n') read.pop_back();
  return read;
}

TEST_F(UpdateRoad, TheUpdateOptionsPageShowsTheGroupsOfItsServiceAndSavesItsChoices) {
  service.reset();
  service = std::make_unique<RegisteredTestService>(
      std::vector<std::string>{"Serv_NCOA", "Serv_Res_PhApp", "Serv_AddrApp", "Serv_PhoneChk"});
  // The first control of each group: casing, standardisation, consideration, format, other.
  const std::vector<int> firsts = {571, 573, 1028, 614, 632};
  struct Case {
    int16_t service;
    std::vector<bool> shown;  // by group, as firsts
  } cases[] = {
      {0, {true, true, true, false, false}},   {1, {true, true, false, false, false}},
      {4, {true, true, true, true, false}},    {6, {false, false, false, true, false}},
      {12, {true, false, false, false, false}}, {18, {false, false, false, true, true}},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.service);
    prepare(c.service, "OPT" + std::to_string(run++) + ".DBF");
    UpdateOptions options{};
    options.CASING = 2;
    options.ADDR_STD = 1;
    options.DIS_VACANT_REC = 1;
    options.PH_CNT_BLNK = 0;
    options.PH_FM_NO = 3;
    saveUpdateOptions(options);
    startFromTheList();
    next();
    ASSERT_EQ(page(), 8);
    for (size_t g = 0; g < firsts.size(); ++g) EXPECT_EQ(visible(firsts[g]), c.shown[g]) << firsts[g];
    if (c.service == 4 || c.service == 18) {
      std::string picture = folder + "/options-page-" + std::to_string(c.service) + ".png";
      EXPECT_TRUE(driver.renderToPng(main()->m_hWnd, picture));
      expectPageLaidOutOnTheForm(picture);
      std::printf("picture: %s\n", picture.c_str());
    }
    // The stored options show.
    auto checked = [this](int id) { return ::SendMessageA(control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; };
    EXPECT_TRUE(checked(571));
    EXPECT_TRUE(checked(574));
    EXPECT_TRUE(checked(1028));
    EXPECT_TRUE(checked(632));
    EXPECT_TRUE(checked(616));
    EXPECT_FALSE(::IsWindowEnabled(control(630)));
    EXPECT_EQ(::IsWindowEnabled(control(624)) != 0, c.service < 4 || c.service > 8);
    // The user changes the casing where it shows, and the format where it shows, then Next.
    if (c.shown[0]) click(572);
    if (c.shown[3]) click(620);
    next();
    ASSERT_EQ(page(), 3);
    EXPECT_EQ(storedOptions(file("VT_DAT.xml")), std::string(c.shown[0] ? "0" : "2") + "|" + (c.shown[3] ? "5" : "3") +
                                                    "|1|0|1|");
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
  }
}

TEST_F(UpdateRoad, AUserPhoneMaskNeedsTenDigitsForAPhoneService) {
  service.reset();
  service = std::make_unique<RegisteredTestService>(std::vector<std::string>{"Serv_NCOA", "Serv_Res_PhApp"});
  struct Case {
    int16_t service;
    int16_t storedFormat;
    const char* mask;
    bool refused;
  } cases[] = {
      {6, 7, "###-####", true},
      {6, 0, "(###) ###-####", false},  // a stored 0 shows as the user's format for a phone append
      {0, 7, "###-####", false},        // no phone group: the stored mask is kept unchecked
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    prepare(c.service, "MASK" + std::to_string(run++) + ".DBF");
    UpdateOptions options{};
    options.PH_FM_NO = c.storedFormat;
    std::strcpy(options.PH_USER_FM, c.mask);
    saveUpdateOptions(options);
    startFromTheList();
    next();
    ASSERT_EQ(page(), 8);
    if (c.service == 6) {
      EXPECT_EQ(::SendMessageA(control(626), BM_GETCHECK, 0, 0), BST_CHECKED);
      EXPECT_TRUE(::IsWindowEnabled(control(630)));
      EXPECT_EQ(controlTextOf(630), c.mask);
    }
    if (c.refused) {
      answerBox("Invalid user format.  Please check", IDOK);
      next();
      EXPECT_EQ(page(), 8);
      // Previous checks too, and the page stays.
      answerBox("Invalid user format.  Please check", IDOK);
      previous();
      EXPECT_EQ(page(), 8);
      // The user types a whole mask.
      ::SetWindowTextA(control(630), "(###) ###-####");
    }
    next();
    EXPECT_EQ(page(), 3);
    EXPECT_EQ(storedOptions(file("VT_DAT.xml")),
              "0|7|0|0|0|" + std::string(c.refused ? "(###) ###-####" : c.mask));
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
  }
}

TEST_F(UpdateRoad, TheCasingPageSaysWhenTheUpdateWasDownloaded) {
  service.reset();
  service = std::make_unique<RegisteredTestService>(std::vector<std::string>{"Serv_AddrApp"});
  for (uint8_t downloaded : {0, 1}) {
    SCOPED_TRACE(int(downloaded));
    prepare(12, "READY" + std::to_string(downloaded) + ".DBF");
    {
      ServicesStore store(document()->GetFileObject());
      ASSERT_TRUE(store.LoadJobRecord());
      JobRecord job = store.GetJobRecord();
      job.DL_QEV = downloaded;
      ASSERT_TRUE(store.SaveJobRecord(job));
    }
    startFromTheList();
    next();
    ASSERT_EQ(page(), 8);
    bool said = false;
    for (HWND c = ::GetWindow(wizard()->m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
      char text[128] = {};
      ::GetWindowTextA(c, text, sizeof text);
      said |= std::string(text) == "Update ready to be applied" && ::IsWindowVisible(c);
    }
    EXPECT_EQ(said, downloaded == 1);
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
  }
}

}  // namespace

namespace {

// The update file page with the maker's download server: the test server of the transfer
// tests at the download address.
class UpdateDownload : public UpdateRoad {
 protected:
  void SetUp() override {
    UpdateRoad::SetUp();
    transfertest::setTransferSetting(TransferSettings::kDownloadAddress, server.origin());
    TransferEnvironment::SetServerReachable(1);
  }
  void TearDown() override {
    RegDeleteKeyA(HKEY_CURRENT_USER, TransferSettings::kKeyPath);
    TransferEnvironment::SetServerReachable(0);
    UpdateRoad::TearDown();
  }
  // The archive the bureau returned, served and no longer beside the list.
  std::string serveArchive() {
    std::string bytes = listtest::readAll(archive);
    server.store("/VTDownload/UD" + jobNumber + ".QEV", bytes);
    ::unlink(archive.c_str());
    return bytes;
  }
  testnet::TestHttpServer server;
};

TEST_F(UpdateDownload, TheArchiveOnTheServerIsOfferedAndDownloadsWhole) {
  prepare(0, "DL.DBF");
  const std::string bytes = serveArchive();
  startFromTheList();
  ASSERT_EQ(page(), 7);
  EXPECT_EQ(controlTextOf(569), archive);
  // Found by the probe: Download is on; the archive is not beside the list yet, so Next is off.
  EXPECT_TRUE(::IsWindowEnabled(control(7619)));
  EXPECT_FALSE(::IsWindowEnabled(control(IDC_WIZARD_NEXT)));
  click(7619);
  driver.runUntilIdle();
  // Downloaded byte for byte, and the road went on by itself.
  EXPECT_EQ(listtest::readAll(archive), bytes);
  EXPECT_EQ(page(), 8);
  EXPECT_TRUE(::IsWindowEnabled(control(IDC_WIZARD_NEXT)));
  walkToResults();
  ASSERT_EQ(page(), 13);
  EXPECT_EQ(storedJob().DL_QEV, 1);
  EXPECT_EQ(std::string(storedJob().UD_FNAME), archive);
}

TEST_F(UpdateDownload, AFailedDownloadLeavesTheFileThatWasThere) {
  struct Case {
    const char* name;
    const char* rules;  // the server's answers to the archive's GET ("" the archive itself)
    bool probeFinds;
  } cases[] = {
      {"not on the server", R"([{"method": "HEAD", "prefix": "/VTDownload/", "action": "status", "code": 404}])",
       false},
      {"a body cut short",
       R"([{"method": "GET", "prefix": "/VTDownload/", "action": "unannounced_cut", "body": "partial archive"}])",
       true},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prepare(0, "DLF" + std::to_string(run++) + ".DBF");
    serveArchive();
    server.setRules(c.rules);
    const std::string mine = "the archive the user already had";
    std::ofstream(archive, std::ios::binary) << mine;
    startFromTheList();
    ASSERT_EQ(page(), 7);
    EXPECT_EQ(::IsWindowEnabled(control(7619)) != 0, c.probeFinds);
    if (c.probeFinds) {
      answerBox("Could NOT download UD" + jobNumber + ".QEV!!!", IDOK);
      click(7619);
      EXPECT_EQ(page(), 7);
      EXPECT_FALSE(::IsWindowEnabled(control(IDC_WIZARD_NEXT)));
    }
    EXPECT_EQ(listtest::readAll(archive), mine);
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    server.setRules("[]");
    ::unlink(archive.c_str());
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
  }
}

TEST_F(UpdateDownload, TheListsOwnFilesAreNeverTheDownloadTarget) {
  prepare(0, "OWN.DBF");
  serveArchive();
  const std::vector<std::string> own = {file("OWN.DBF"), file("OWN.RQ7")};
  for (const std::string& target : own) {
    SCOPED_TRACE(target);
    const std::string before = listtest::readAll(target);
    ASSERT_FALSE(before.empty());
    startFromTheList();
    ASSERT_EQ(page(), 7);
    ::SetWindowTextA(control(569), target.c_str());
    // Another name than the expected one: the confirmation keeps the typed one.
    driver.answerNextDialog(
        [](uitest::Driver& d, const uitest::DialogInfo& info) { d.click(::GetDlgItem(info.dialog, IDC_CONFIRM_OK)); });
    answerBox("is a file of the list itself", IDOK);
    click(7619);
    EXPECT_EQ(page(), 7);
    EXPECT_EQ(listtest::readAll(target), before);
    EXPECT_EQ(driver.pendingAnswers(), 0u);
    previous();
    ASSERT_EQ(wizard(), nullptr);
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
    ASSERT_NE(app->OpenDocumentFile(file("OWN.DBF").c_str()), nullptr);
    driver.runUntilIdle();
  }
}

TEST_F(UpdateDownload, AStoredOrTypedNameOtherThanTheExpectedOneIsAskedAbout) {
  prepare(0, "ASK.DBF");
  // The archive under another name, chosen the last time.
  std::string other = folder + "/returned.qev";
  ASSERT_EQ(::rename(archive.c_str(), other.c_str()), 0);
  UpdateOptions options{};
  std::strcpy(options.QEV_F_NAME, other.c_str());
  saveUpdateOptions(options);
  startFromTheList();
  ASSERT_EQ(page(), 7);
  EXPECT_EQ(controlTextOf(569), other);
  EXPECT_TRUE(::IsWindowEnabled(control(IDC_WIZARD_NEXT)));
  for (int answer : {IDNO, IDYES}) {
    answerBox("Update file should be: UD" + jobNumber + ".QEV.  \nWould you like to proceed with returned.qev?", answer);
    next();
    EXPECT_EQ(page(), answer == IDYES ? 8 : 7);
  }
  ServicesStore store(document()->GetFileObject());
  ASSERT_TRUE(store.LoadUpdateOptions());
  EXPECT_EQ(std::string(store.GetUpdateOptions().QEV_F_NAME), other);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

}  // namespace

namespace {

// Runs a hook when the first message of a kind reaches the wizard's window.
struct FirstStep {
  static LRESULT CALLBACK proc(HWND window, UINT message, WPARAM w, LPARAM l) {
    FirstStep* self = current;
    if (message == self->message && self->onFirst) {
      auto hook = std::move(self->onFirst);
      self->onFirst = nullptr;
      hook();
    }
    return ::CallWindowProcA(self->previous, window, message, w, l);
  }
  FirstStep(HWND view, UINT message, std::function<void()> hook) : view(view), message(message), onFirst(std::move(hook)) {
    current = this;
    previous = reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(view, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
  }
  ~FirstStep() {
    if (::IsWindow(view)) ::SetWindowLongPtrA(view, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    current = nullptr;
  }
  static FirstStep* current;
  HWND view;
  UINT message;
  std::function<void()> onFirst;
  WNDPROC previous = nullptr;
};
FirstStep* FirstStep::current = nullptr;

TEST_F(UpdateRoad, TheMatchCodeWindowShowsWhileTheKeysAreMade) {
  prepare(0, "KEYS.DBF");
  startFromTheList();
  next();
  ASSERT_EQ(page(), 8);
  bool shown = false;
  std::string picture = folder + "/match-code-page-10.png";
  {
    FirstStep watch(wizard()->m_hWnd, Service_View::kKeyStep, [&] {
      for (HWND c = ::GetWindow(wizard()->m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
        char text[64] = {};
        ::GetWindowTextA(c, text, sizeof text);
        shown |= std::string(text) == "Creating Match Code" && ::IsWindowVisible(c);
      }
      EXPECT_EQ(page(), 10);
      EXPECT_TRUE(driver.renderToPng(main()->m_hWnd, picture));
      expectPageLaidOutOnTheForm(picture);
      std::printf("picture: %s\n", picture.c_str());
    });
    next();
    next();
  }
  EXPECT_TRUE(shown);
  ASSERT_EQ(page(), 13);
  // Gone with its stage: the results page does not show it.
  for (HWND c = ::GetWindow(wizard()->m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
    char text[64] = {};
    ::GetWindowTextA(c, text, sizeof text);
    EXPECT_NE(std::string(text), "Creating Match Code");
  }
}

}  // namespace

namespace {

TEST_F(UpdateRoad, BrowseNamesALocalArchiveAndCancelChangesNothing) {
  prepare(0, "BROWSE.DBF");
  std::string other = folder + "/returned.qev";
  ASSERT_EQ(::rename(archive.c_str(), other.c_str()), 0);
  startFromTheList();
  ASSERT_EQ(page(), 7);
  EXPECT_FALSE(::IsWindowEnabled(control(IDC_WIZARD_NEXT)));
  // No download server: the download is off, the local choice on.
  EXPECT_FALSE(::IsWindowEnabled(control(7619)));
  EXPECT_TRUE(::IsWindowEnabled(control(7618)));
  std::string picture = folder + "/update-file-page-7.png";
  EXPECT_TRUE(driver.renderToPng(main()->m_hWnd, picture));
      expectPageLaidOutOnTheForm(picture);
  std::printf("picture: %s\n", picture.c_str());
  for (bool cancel : {true, false}) {
    SCOPED_TRACE(cancel);
    driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
      if (cancel) {
        d.click(::GetDlgItem(info.dialog, IDCANCEL));
        return;
      }
      HWND edit = ::GetDlgItem(info.dialog, AFX_IDC_FILE_NAME);
      ::SetWindowTextA(edit, "");
      d.type(edit, other);
      d.click(::GetDlgItem(info.dialog, IDOK));
    });
    click(7618);
    EXPECT_EQ(controlTextOf(569), cancel ? archive : other);
    EXPECT_EQ(::IsWindowEnabled(control(IDC_WIZARD_NEXT)) != 0, !cancel);
  }
  answerBox("Would you like to proceed with returned.qev?", IDYES);
  next();
  EXPECT_EQ(page(), 8);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

}  // namespace
