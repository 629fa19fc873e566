// The export of a list into the job table: step messages of 20 records posted to the owner,
// the table read back by dbfread, unreadable records counted and reported once, and a job table
// that cannot be written whole ending the export as failed.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include "ExportProcess.h"
#include "JobPackager.h"
#include "OrderTestSupport.h"
#include "ui_driver.h"

using ordertest::FakeService;

namespace {

class Export : public ordertest::OrderRoad {
 protected:
  void SetUp() override {
    OrderRoad::SetUp();
    // The export posts its step messages to this window and puts its panel on it, so a real window
    // handle is needed before Run.
    ASSERT_TRUE(owner.CreateEx(0, AFX_WND_CLASS, "Services", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
  }
  void TearDown() override {
    owner.DestroyWindow();
    OrderRoad::TearDown();
  }

  // Runs the export as the wizard does: Run, then one AppendRecord per step message the owner
  // receives. Answers the number of step messages.
  int ExportByMessages(ExportProcess& process) {
    // A refused start answers -1, which cannot be mistaken for a number of steps.
    if (!process.Run()) return -1;
    ::PostMessageA(owner.GetSafeHwnd(), ExportProcess::kStepMessage, 0, 0);
    int steps = 0;
    MSG message;
    // This helper posts the first message alone; later ones have to come from AppendRecord itself.
    // The loop ends when none is waiting or when AppendRecord returns false. The filter leaves
    // other messages of the window in the queue.
    while (::PeekMessageA(&message, owner.GetSafeHwnd(), ExportProcess::kStepMessage, ExportProcess::kStepMessage,
                          PM_REMOVE)) {
      ++steps;
      // Taken before the step runs, so 45 records give 0, 20, 40 and, for the closing step, 45.
      batches.push_back(process.GetCurrentRecord());
      if (!process.AppendRecord()) break;
    }
    return steps;
  }

  CWnd owner;
  std::vector<int32_t> batches;  // the current record as each step began
  uitest::Driver driver;
};

}  // namespace

// The batches are 20, 20 and 5 records. The third step does not close the table although the list
// is used up; a fourth, which finds no record left, does that.
TEST_F(Export, FortyFiveRecordsGoInThreeStepsAndAClosingOneAndDbfreadReadsThem) {
  keytest::ListTable table(folder + "/LIST.DBF", ordertest::listColumns(), ordertest::listRows(45));
  FakeService job;
  StartJob(job, table.list, 15, 471);
  ExportProcess process(&owner, &table.list, &job);
  int progressCalls = 0;
  process.SetProgressHook([&](const ExportProcess& p) {
    ++progressCalls;
    EXPECT_EQ(p.GetSkippedCount(), 0);
  });
  EXPECT_EQ(ExportByMessages(process), 4);
  EXPECT_EQ(batches, (std::vector<int32_t>{0, 20, 40, 45}));
  EXPECT_EQ(process.GetOutcome(), ExportProcess::Outcome::Complete);
  EXPECT_EQ(process.GetExportedCount(), 45);
  EXPECT_EQ(process.GetSkippedCount(), 0);
  EXPECT_EQ(process.GetProgressStep(), 0);  // fewer than 100 records: every record refreshes
  EXPECT_EQ(progressCalls, 45);
  EXPECT_EQ(driver.pendingAnswers(), 0u);

  // Another dBase reader opens the finished table, so the file format itself is tested and not
  // just the export's own counts. Its text has a header line and then one line for each record.
  std::string read = ReadWithDbfread(job.GetJobRecord().DB_FNAME);
  std::istringstream lines(read);
  std::string header, first, line;
  std::getline(lines, header);
  std::getline(lines, first);
  // Starts at one because the first record's line has already been read into first.
  int records = 1;
  while (std::getline(lines, line)) ++records;
  EXPECT_EQ(records, 45) << read;
  // The serial column is five characters wide, which is why the starting number 471 appears as
  // 00471 in the first record.
  EXPECT_NE(header.find("SERIAL_NO:C5"), std::string::npos) << header;
  EXPECT_NE(first.find("10 Main St|"), std::string::npos) << first;
  EXPECT_NE(first.find("00471"), std::string::npos) << first;
}

// With no records the first step is already the closing one, so one message is enough and the
// table is still created and complete.
TEST_F(Export, AnEmptyListEndsAtTheFirstStepWithAnEmptyJobTable) {
  keytest::ListTable table(folder + "/LIST.DBF", ordertest::listColumns(), {});
  FakeService job;
  StartJob(job, table.list, 15, 472);
  ExportProcess process(&owner, &table.list, &job);
  EXPECT_EQ(ExportByMessages(process), 1);
  EXPECT_EQ(process.GetOutcome(), ExportProcess::Outcome::Complete);
  std::string read = ReadWithDbfread(job.GetJobRecord().DB_FNAME);
  EXPECT_EQ(std::count(read.begin(), read.end(), '\n'), 1) << read;  // the header line only
}

TEST_F(Export, AnExistingFileAtTheJobTableNameStopsTheExportBeforeItStarts) {
  keytest::ListTable table(folder + "/LIST.DBF", ordertest::listColumns(), ordertest::listRows(3));
  // The link matters because its target does not exist: a check that follows links would find no
  // file, and creating the table would then write through the link to elsewhere.dbf.
  for (bool link : {false, true}) {
    SCOPED_TRACE(link ? "a link that leads nowhere" : "a file of the user's");
    FakeService job;
    StartJob(job, table.list, 15, link ? 474 : 473);
    const std::string tablePath = job.GetJobRecord().DB_FNAME;
    const std::string elsewhere = folder + "/elsewhere.dbf";
    if (link)
      ASSERT_EQ(symlink(elsewhere.c_str(), tablePath.c_str()), 0);
    else
      ordertest::writeFile(tablePath, "a file of the user's");
    ExportProcess process(&owner, &table.list, &job);
    driver.answerNextMessageBox([](const uitest::DialogInfo& box) {
      EXPECT_EQ(box.text, "Can't create dbf for exporting records");
      return IDOK;
    });
    EXPECT_FALSE(process.Run());
    EXPECT_EQ(process.GetOutcome(), ExportProcess::Outcome::Failed);
    if (link) {
      char target[300] = {};
      // readlink adds no terminator, hence the zeroed buffer and the size less one. It fails on a
      // plain file, so a positive length shows that the link itself is still there.
      EXPECT_GT(readlink(tablePath.c_str(), target, sizeof target - 1), 0) << "the link stays";
      EXPECT_FALSE(ordertest::exists(elsewhere)) << "nothing is written where it leads";
    } else {
      // The existing file must keep its content: the refusal has to come before anything opens it
      // for writing.
      EXPECT_EQ(ordertest::readFile(tablePath), "a file of the user's");
    }
    EXPECT_EQ(driver.pendingAnswers(), 0u);
  }
}

TEST_F(Export, UnreadableRecordsAreSkippedCountedAndReportedOnce) {
  std::string path = folder + "/LIST.DBF";
  keytest::ListTable table(path, ordertest::listColumns(), ordertest::listRows(30));
  // The list's last five records are cut off by another program while it is open.
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // Leaves out the end-of-file byte and five records of 109 bytes, then gives 50 bytes back: the
  // cut is 496 bytes in all. The first of the five records is left partial and the other four are
  // gone.
  ASSERT_EQ(truncate(path.c_str(), info.st_size - 1 - 5 * 109 + 50), 0);
  FakeService job;
  StartJob(job, table.list, 15, 474);
  ExportProcess process(&owner, &table.list, &job);
  std::string reported;
  // One answer is prepared for the whole run, so the skipped records must be reported together and
  // not one by one.
  driver.answerNextMessageBox([&](const uitest::DialogInfo& box) {
    reported = box.text;
    return IDOK;
  });
  ExportByMessages(process);
  EXPECT_EQ(process.GetOutcome(), ExportProcess::Outcome::Complete);
  // Every record must end up as exported or skipped. The number skipped is left open here, as long
  // as it is above zero.
  EXPECT_EQ(process.GetExportedCount() + process.GetSkippedCount(), process.GetRecordCount());
  EXPECT_GT(process.GetSkippedCount(), 0);
  EXPECT_EQ(reported, std::to_string(process.GetSkippedCount()) +
                          " records of the list could not be read or exported and were skipped.");
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

TEST_F(Export, AJobTableRefusedByAFileSizeLimitEndsTheExportAsFailed) {
  keytest::ListTable table(folder + "/LIST.DBF", ordertest::listColumns(), ordertest::listRows(45));
  FakeService job;
  StartJob(job, table.list, 15, 475);
  ExportProcess process(&owner, &table.list, &job);
  std::string reported;
  driver.answerNextMessageBox([&](const uitest::DialogInfo& box) {
    reported = box.caption + ": " + box.text;
    return IDOK;
  });
  ASSERT_TRUE(process.Run());
  // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the write
  // fail with an error that the export can handle.
  signal(SIGXFSZ, SIG_IGN);
  rlimit old{}, limit{};
  getrlimit(RLIMIT_FSIZE, &old);
  limit = old;
  // Set after Run, so the table is created normally and the appending is what fails. Lowering the
  // soft limit alone lets the old value be put back afterwards.
  limit.rlim_cur = 2048;
  setrlimit(RLIMIT_FSIZE, &limit);
  // AppendRecord returns false both when the export completes and when it fails, so the end of
  // this loop proves nothing until the outcome is checked.
  while (process.AppendRecord()) {
  }
  // Restored before the packager runs, so that its refusal comes from the state of the job table
  // and not from the limit.
  setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_EQ(process.GetOutcome(), ExportProcess::Outcome::Failed);
  EXPECT_EQ(reported, "Append Error: Can't add any more record");
  EXPECT_FALSE(job.IsJobTableWhole());
  EXPECT_EQ(driver.pendingAnswers(), 0u);

  // Such a job is not packaged.
  job.SetCardNumber("4111111111111111");
  JobPackager packager(&table.list, &job);
  EXPECT_FALSE(packager.PackageJob());
  EXPECT_EQ(std::string(packager.GetErrorText()),
            std::string(job.GetJobRecord().DB_FNAME) + " cannot be written whole: the job files are kept.");
  // The refusal must also leave no archive behind.
  EXPECT_FALSE(ordertest::exists(job.GetJobRecord().ZIP_FNAME));
}

// A hundredth of 300 records is a step of 3. The hook runs at records 1, 4, 7 and so on up to 1 +
// 99 * 3 = 298, which makes 100 calls.
TEST_F(Export, ProgressIsRefreshedAboutEveryHundredthOfTheList) {
  keytest::ListTable table(folder + "/LIST.DBF", ordertest::listColumns(), ordertest::listRows(300));
  FakeService job;
  StartJob(job, table.list, 15, 476);
  ExportProcess process(&owner, &table.list, &job);
  std::vector<int32_t> refreshedAt;
  process.SetProgressHook([&](const ExportProcess& p) { refreshedAt.push_back(p.GetCurrentRecord()); });
  EXPECT_EQ(ExportByMessages(process), 16);  // 15 batches of 20 and the closing step
  EXPECT_EQ(process.GetProgressStep(), 3);
  ASSERT_EQ(refreshedAt.size(), 100u);
  EXPECT_EQ(refreshedAt.front(), 1);
  EXPECT_EQ(refreshedAt.back(), 298);
  EXPECT_EQ(process.GetExportedCount(), 300);
}

TEST_F(Export, ThePanelCountsWhatWasExportedAndSkippedAndGoesWithTheExport) {
  std::string path = folder + "/LIST.DBF";
  keytest::ListTable table(path, ordertest::listColumns(), ordertest::listRows(45));
  // The list's last record is cut off by another program while it is open.
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // Takes the end-of-file byte and the last 50 bytes of record 45, so that record is partial and
  // the 44 before it stay readable.
  ASSERT_EQ(truncate(path.c_str(), info.st_size - 1 - 50), 0);
  FakeService job;
  StartJob(job, table.list, 15, 475);
  ExportProcess process(&owner, &table.list, &job);
  ASSERT_TRUE(process.Run());
  EXPECT_TRUE(process.IsPanelShown());
  EXPECT_EQ(process.PanelValue("In List:"), "45");
  EXPECT_EQ(process.PanelValue("Exported:"), "0");
  // Three steps cover all 45 records, and each returns true because the closing step is still to
  // come.
  for (int step = 0; step < 3; ++step) ASSERT_TRUE(process.AppendRecord()) << step;
  // After the last record, before the step that closes the job table.
  EXPECT_EQ(process.PanelValue("In List:"), "45");
  EXPECT_EQ(process.PanelValue("Exported:"), "44");
  EXPECT_EQ(process.PanelValue("Skipped:"), "1");
  EXPECT_EQ(process.PanelValue("Current record:"), "44");
  // The gauge counts skipped records as done; otherwise it would stop short of 100 here.
  EXPECT_EQ(process.GetGauge().GetPercent(), 100);
  EXPECT_NE(::GetDlgItem(owner.GetSafeHwnd(), ExportProcess::kTimeRemainingControl), nullptr);
  // Prepared just before the closing step, because that is when the skipped record is reported.
  // The three steps above must run without a box.
  driver.answerNextMessageBox([](const uitest::DialogInfo&) { return IDOK; });
  EXPECT_FALSE(process.AppendRecord());
  EXPECT_FALSE(process.IsPanelShown());
  EXPECT_EQ(::GetDlgItem(owner.GetSafeHwnd(), ExportProcess::kTimeRemainingControl), nullptr);
  EXPECT_EQ(::GetWindow(owner.GetSafeHwnd(), GW_CHILD), nullptr) << "every control of the panel is gone";
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

// No step has run, so the panel must go through Close itself and not through the closing step that
// normally removes it.
TEST_F(Export, CloseDestroysThePanelOfARunningExport) {
  keytest::ListTable table(folder + "/LIST.DBF", ordertest::listColumns(), ordertest::listRows(3));
  FakeService job;
  StartJob(job, table.list, 15, 476);
  ExportProcess process(&owner, &table.list, &job);
  ASSERT_TRUE(process.Run());
  ASSERT_NE(::GetWindow(owner.GetSafeHwnd(), GW_CHILD), nullptr);
  process.Close();
  EXPECT_FALSE(process.IsPanelShown());
  // The owner has no child windows of its own, so a null first child means that nothing of the
  // panel is left.
  EXPECT_EQ(::GetWindow(owner.GetSafeHwnd(), GW_CHILD), nullptr);
}
