// The transfer log: its time stamps, mode column, labels and outcomes, its limits, and a log
// that is closed or cannot be opened.
#include "TransferTestSupport.h"

using transfertest::TransferTest;

namespace {

// The clock is handed over as a plain function with no data of its own, so the time it reports is
// kept here.
SYSTEMTIME g_now;
void testClock(SYSTEMTIME* time) { *time = g_now; }

}  // namespace

// Hour 0 prints as 12 AM, hour 12 stays 12 but turns PM, and hour 13 becomes 01. Every field is
// zero-padded, which keeps the stamp at 25 characters.
TEST_F(TransferTest, TimeStampUsesTheTwelveHourClock) {
  struct Case {
    WORD hour, minute;
    const char* stamp;
  } cases[] = {
      {0, 5, "On 03/07/2027 at 12:05 AM"}, {11, 59, "On 03/07/2027 at 11:59 AM"}, {12, 30, "On 03/07/2027 at 12:30 PM"},
      {13, 0, "On 03/07/2027 at 01:00 PM"}, {23, 9, "On 03/07/2027 at 11:09 PM"},
  };
  for (const Case& c : cases) {
    g_now = SYSTEMTIME{};
    g_now.wYear = 2027;
    g_now.wMonth = 3;
    g_now.wDay = 7;
    g_now.wHour = c.hour;
    g_now.wMinute = c.minute;
    // The later tests expect 12/28/2026 at 01:00 PM, so this clock must not stay in force after
    // the test.
    TransferEnvironment::SetClock(testClock);
    char out[64];
    EXPECT_STREQ(InternetTransfer::FormatTimeStamp(out), c.stamp);
    EXPECT_EQ(strlen(out), 25u);
  }
}

// Mode 0 or 1 puts the stamp and a mode column in front, with ACTIVE padded to the width of
// PASSIVE; mode -1 leaves both out. Outcome 0 adds the success text and 1 the failure text, the
// only one that returns false; -1 and 7 add nothing. Action 3 has no label, so the target stands
// alone. Percent signs in a target must come out as they are, never read as a format.
TEST_F(TransferTest, LinesCarryModeLabelTargetAndOutcome) {
  struct Case {
    int16_t mode, action;
    const char* target;
    int16_t outcome;
    bool result;
    const char* line;
  } cases[] = {
      {0, 0, "Internet", 0, true, "On 12/28/2026 at 01:00 PM - PASSIVE MODE - Connect to Internet successful!!!\r\n"},
      {1, 4, "upload.example.com", 1, false,
       "On 12/28/2026 at 01:00 PM - ACTIVE MODE  - Connect to Http - site: upload.example.com failed...\r\n"},
      {-1, 6, "Send", -1, true, "Http Request - Send\r\n"},
      {-1, 7, "a.qev", 0, true, "Download a.qev successful!!!\r\n"},
      {-1, 8, "VTUpload\\VT1.ZIP", 1, false, "Upload VTUpload\\VT1.ZIP failed...\r\n"},
      {-1, 9, "vtstatus.txt", -1, true, "Look for vtstatus.txt\r\n"},
      {-1, 10, "100%s%d.zip", 0, true, "Get info from 100%s%d.zip successful!!!\r\n"},
      {-1, 3, "no label", 7, true, "no label\r\n"},
  };
  std::string expected;
  for (const Case& c : cases) {
    transfer.m_nMode = c.mode;
    // The log is opened and closed for every case while the expected text grows, so opening has to
    // append and not start the file again.
    ASSERT_TRUE(transfer.OpenLog());
    EXPECT_EQ(transfer.LogStep(c.action, c.target, c.outcome), c.result) << c.line;
    EXPECT_TRUE(transfer.CloseLog());
    expected += c.line;
  }
  EXPECT_EQ(logText(), expected);
}

TEST_F(TransferTest, LongLineIsCutAndAClosedLogWritesNothing) {
  transfer.m_nMode = 0;
  ASSERT_TRUE(transfer.OpenLog());
  std::string target(400, 'x');
  EXPECT_FALSE(transfer.LogStep(9, target.c_str(), 1));
  transfer.CloseLog();
  std::string text = logText();
  // The line is cut to 257 characters and still gets its line end. Stamp, mode column and label
  // take 25, 18 and 9 of them, leaving 205 for the 400-character target.
  EXPECT_EQ(text.size(), 259u);
  EXPECT_EQ(text.substr(257), "\r\n");

  // Closed: nothing is written, the result still follows the outcome.
  EXPECT_FALSE(transfer.LogStep(0, "Internet", 1));
  EXPECT_TRUE(transfer.LogStep(0, "Internet", 0));
  EXPECT_EQ(logText(), text);
  EXPECT_EQ(transfer.m_pLogFile, nullptr);
}

// A transfer must be able to go on without its log: steps still return their outcome, and closing
// a log that never opened succeeds.
TEST_F(TransferTest, UnwritableLogFolderIsNoError) {
  TransferEnvironment::SetProgramFolder((folder_ + "/missing/folder").c_str());
  EXPECT_FALSE(transfer.OpenLog());
  EXPECT_EQ(transfer.m_pLogFile, nullptr);
  EXPECT_TRUE(transfer.LogStep(0, "Internet", 0));
  EXPECT_TRUE(transfer.CloseLog());
}

TEST_F(TransferTest, ProgramFolderOfAnyLength) {
  std::string deep = folder_;
  // Each pass adds 26 characters and creates that level at once, since mkdir makes only one level
  // at a time. The result is longer than a MAX_PATH buffer of 260 could hold.
  while (deep.size() < 300) {
    deep += "/a-rather-long-folder-name";
    mkdir(deep.c_str(), 0755);
  }
  TransferEnvironment::SetProgramFolder(deep.c_str());
  ASSERT_TRUE(transfer.OpenLog());
  transfer.LogStep(0, "Internet", -1);
  transfer.CloseLog();
  EXPECT_EQ(testnet::readWholeFile(deep + "/vt_ftp.log"), std::string(transfertest::kPassive) + "Connect to Internet\r\n");
}

TEST_F(TransferTest, WaitWindowOpensOnceAndClosesSafely) {
  transfer.ShowWaitWindow(5000, "Downloading file: 12345.qev.  Please Wait ...");
  ASSERT_NE(transfer.m_pWaitWindow, nullptr);
  // The handle is kept because the second call replaces the window, and the old one can then be
  // checked only by its handle.
  HWND first = transfer.m_pWaitWindow->GetSafeHwnd();
  EXPECT_TRUE(IsWindowVisible(first));
  EXPECT_TRUE(transfer.m_pWaitWindow->m_animation.IsPlaying());
  transfer.ShowWaitWindow(10, "again");
  EXPECT_FALSE(IsWindow(first));
  transfer.CloseWaitWindow();
  // A second close finds no window and must do nothing.
  transfer.CloseWaitWindow();
  EXPECT_EQ(transfer.m_pWaitWindow, nullptr);
}
