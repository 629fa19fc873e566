// The update road of the services wizard as a user walks it: from the list's update banner or
// from an opened update archive, through the pages to the unpacking, the key stages and the
// apply chain of the test service, to the results page and the finish screen, with what the
// store and the document keep afterwards; Previous back past the first page; and the failures
// that end the road.
#include "PackagePasswords.h"
#include "Serv_Finish_Screen.h"
#include "ServiceFactory.h"
#include "UpdateRoadTestSupport.h"
#include "WizardTestSupport.h"
#include "services_screens.h"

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
  prepare(0);
  ::unlink(archive.c_str());
  startFromTheList();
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
