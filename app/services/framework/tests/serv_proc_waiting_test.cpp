// The please-wait window: what it shows while work runs, and both ways of ending it.
#include <gtest/gtest.h>

#include "Serv_Proc_Waiting.h"
#include "services_wait.h"
#include "services_wait_resources.h"
#include "ui_driver.h"

namespace {

int g_destroyed = 0;

// Counts destructor runs, so that a test can tell one deletion from none or two after the object
// itself is gone.
class CountedWait : public Serv_Proc_Waiting {
 public:
  ~CountedWait() override { ++g_destroyed; }
};

class WaitWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    register_services_wait_resources();
    // The counter is global and would otherwise carry over from the test before.
    g_destroyed = 0;
  }
  uitest::Driver driver;
};

// Cuts longer texts to 255 characters, since the terminator takes the last place.
std::string textOf(HWND window) {
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

}  // namespace

TEST_F(WaitWindowTest, TransferShowsStatusProgressAndAnimation) {
  auto* wait = new CountedWait;
  ASSERT_TRUE(wait->CreateModeless());
  HWND dialog = wait->GetSafeHwnd();
  EXPECT_EQ(GetParent(dialog), nullptr);
  EXPECT_EQ(textOf(GetDlgItem(dialog, IDC_WAIT_STATUS)), "FTP to Quillon Data, please wait ...");
  wait->SetStatusText("Uploading file C:\\VT\\VT12345.ZIP ...");
  wait->StartAnimation();
  wait->ShowProgress();
  wait->SetProgressRange(0, 100000);
  wait->SetProgressPos(40960);
  wait->ShowWindow(SW_SHOW);
  wait->CenterWindow();
  wait->UpdateWindow();
  driver.runUntilIdle();

  EXPECT_EQ(textOf(GetDlgItem(dialog, IDC_WAIT_STATUS)), "Uploading file C:\\VT\\VT12345.ZIP ...");
  HWND progress = GetDlgItem(dialog, IDC_WAIT_PROGRESS);
  EXPECT_TRUE(IsWindowVisible(progress));
  // With FALSE as its first parameter this message returns the upper limit of the range.
  EXPECT_EQ(SendMessageA(progress, PBM_GETRANGE, FALSE, 0), 100000);
  EXPECT_EQ(SendMessageA(progress, PBM_GETPOS, 0, 0), 40960);
  EXPECT_TRUE(wait->m_animation.IsPlaying());
  EXPECT_TRUE(driver.renderToPng(dialog, std::string(getenv("TMPDIR")) + "/wait-transfer.png"));

  wait->StopAnimation();
  EXPECT_FALSE(wait->m_animation.IsPlaying());
  // Deleting the object takes its window along, and the end of that window must not delete the
  // object a second time.
  delete wait;
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_EQ(g_destroyed, 1);
}

TEST_F(WaitWindowTest, ZippingShowsTextAndAnimationWithoutProgress) {
  auto* wait = new CountedWait;
  ASSERT_TRUE(wait->CreateModeless());
  wait->SetStatusText("Zipping files, please wait ...");
  wait->HideProgress();
  wait->StartAnimation();
  wait->ShowWindow(SW_SHOW);
  driver.runUntilIdle();
  HWND dialog = wait->GetSafeHwnd();
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_WAIT_PROGRESS)));
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, IDC_WAIT_ANIMATION)));
  EXPECT_EQ(textOf(GetDlgItem(dialog, IDC_WAIT_STATUS)), "Zipping files, please wait ...");
  wait->HideAnimation();
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_WAIT_ANIMATION)));
  delete wait;
}

// Destroying the window alone deletes the object, so no delete follows here; one would free it
// twice. This is why the object has to come from new. The handle is copied beforehand because the
// pointer must not be used after DestroyWindow.
TEST_F(WaitWindowTest, DestroyingOnlyTheWindowDeletesTheObjectOnce) {
  auto* wait = new CountedWait;
  ASSERT_TRUE(wait->CreateModeless());
  HWND dialog = wait->GetSafeHwnd();
  DestroyWindow(dialog);
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_EQ(g_destroyed, 1);
}
