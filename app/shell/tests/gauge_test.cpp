// The progress gauge as a screen shows it: the bar and its label in pixels, repaints only when
// the whole percentage changes, ranges of any width, and the remaining-time estimate.
#include "CButtonGauge.h"
#include "ShellScreenTest.h"

namespace {

constexpr int kGaugeId = 300;
constexpr int kTimeId = 301;
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A borderless window holding a 60 x 16 gauge and the estimate's text, as the progress screens
// lay them out.
class GaugeScreen : public CDialog {
 public:
  GaugeScreen() {
    static DLGTEMPLATE layout = [] {
      DLGTEMPLATE t;
      t.style = WS_POPUP | DS_SETFONT;
      t.cx = 160;
      t.cy = 40;
      t.fontName = "MS Sans Serif";
      t.pointSize = 8;
      AfxAddDialogItem(t, "Static", "", kTimeId, SS_LEFT, 0, 20, 160, 10);
      return t;
    }();
    CreateIndirect(&layout, nullptr);
    gauge.Create("%2%%", WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 16), this, kGaugeId);
    ShowWindow(SW_SHOW);
  }
  ~GaugeScreen() override { DestroyWindow(); }
  CButtonGauge gauge{0, 100};
};

class GaugeTest : public shelltest::ScreenTest {};

}  // namespace

TEST_F(GaugeTest, BarAndLabelColoursAtZeroThirtySevenAndOneHundredPercent) {
  GaugeScreen screen;
  EXPECT_EQ(GetWindowLongA(screen.gauge.GetSafeHwnd(), GWL_STYLE) & 0xFFFF, BS_OWNERDRAW);
  struct Case {
    int position;
    COLORREF leftEdge, rightEdge;
  } cases[] = {{0, kWhite, kWhite}, {37, kBlue, kWhite}, {100, kBlue, kBlue}};
  for (const Case& c : cases) {
    screen.gauge.SetRange(0, 100, FALSE);
    screen.gauge.SetPos(c.position, FALSE);
    driver.runUntilIdle();
    shelltest::Picture picture(driver, screen.GetSafeHwnd(), "gauge-" + std::to_string(c.position));
    ASSERT_TRUE(picture.valid());
    EXPECT_EQ(picture.pixel(0, 0), c.leftEdge) << c.position;
    EXPECT_EQ(picture.pixel(59, 15), c.rightEdge) << c.position;
    int edge = 60 * c.position / 100;
    // The label sits across the middle; left of the edge it is white on blue, right of it blue
    // on white, so the bar's part holds white pixels and the rest blue ones inside the label.
    RECT bar{0, 2, edge, 14}, rest{edge, 2, 60, 14};
    if (c.position == 37) {
      EXPECT_GT(picture.count(bar, kWhite), 0) << "the label's part on the bar";
      EXPECT_GT(picture.count(rest, kBlue), 0) << "the label's part on the rest";
    }
    if (c.position == 0) {
      EXPECT_GT(picture.count(rest, kBlue), 0) << "a blue label on white";
    }
    if (c.position == 100) {
      EXPECT_GT(picture.count(bar, kWhite), 0) << "a white label on blue";
    }
  }
}

TEST_F(GaugeTest, RepaintsOnlyWhenTheWholePercentChangesUnlessForced) {
  GaugeScreen screen;
  HWND gauge = screen.gauge.GetSafeHwnd();
  screen.gauge.SetRange(0, 1000, FALSE);
  screen.gauge.SetPos(100, FALSE);
  driver.runUntilIdle();
  struct Case {
    int position;
    BOOL force;
    bool repaint;
    int percent;
  } cases[] = {{105, FALSE, false, 10}, {109, FALSE, false, 10}, {109, TRUE, true, 10},
               {110, FALSE, true, 11},  {5000, FALSE, true, 100}, {-3, FALSE, true, 0}};
  for (const Case& c : cases) {
    screen.gauge.SetPos(c.position, c.force);
    EXPECT_EQ(GetUpdateRect(gauge, nullptr, FALSE) != FALSE, c.repaint) << c.position << " " << c.force;
    EXPECT_EQ(screen.gauge.GetPercent(), c.percent) << c.position;
    driver.runUntilIdle();
  }
  EXPECT_EQ(screen.gauge.GetPos(), 0) << "clamped to the minimum";
}

TEST_F(GaugeTest, RangesOfEveryShape) {
  CButtonGauge gauge(0, 0);
  struct Case {
    int low, high, position;
    int percent, clampedPosition;
  } cases[] = {
      {5, 5, 5, 0, 5},                              // maximum equal to minimum
      {100, 0, 50, 50, 50},                         // given backwards
      {100, 0, 150, 100, 100},
      {0, 40000000, 30000000, 75, 30000000},        // beyond 32-bit products
      {-2000000000, 2000000000, 0, 50, 0},          // wider than 2^31
      {-2000000000, 2000000000, 1999999999, 99, 1999999999},
  };
  for (const Case& c : cases) {
    gauge.SetRange(c.low, c.high, FALSE);
    gauge.SetPos(c.position, FALSE);
    EXPECT_EQ(gauge.GetPercent(), c.percent) << c.low << ".." << c.high << " at " << c.position;
    EXPECT_EQ(gauge.GetPos(), c.clampedPosition);
  }
  gauge.SetRange(5, 5, FALSE);
  EXPECT_EQ(gauge.FormatTimeRemaining(), "Calculating...");
}

TEST_F(GaugeTest, RemainingTimeOnASteadyClock) {
  GaugeScreen screen;
  double now = 5000;
  screen.gauge.SetClock([&now] { return now; });
  struct Case {
    double elapsed;
    int percent;
    const char* estimate;
  } cases[] = {
      {600, 50, "10 mins 0 secs"},
      {3600, 20, "4 hrs 0 mins"},
      {86400, 1, "99 days 0 hrs"},
      {777, 100, "0 mins 0 secs"},
      {30, 0, "Calculating..."},
      {1, 50, "0 mins 1 sec"},
      {3600 * 27, 50, "1 day 3 hrs"},
  };
  for (const Case& c : cases) {
    now = 5000;
    screen.gauge.SetRange(0, 100, FALSE);
    now += c.elapsed;
    screen.gauge.SetPos(c.percent, FALSE);
    screen.gauge.ShowTimeRemaining(&screen, kTimeId);
    EXPECT_EQ(shelltest::windowText(::GetDlgItem(screen.GetSafeHwnd(), kTimeId)),
              std::string("Estimated time to completion: ") + c.estimate)
        << c.elapsed << " s at " << c.percent << "%";
  }
}
