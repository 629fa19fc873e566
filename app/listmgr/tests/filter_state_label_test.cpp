// The filter-state label of the screens that show it: its text and its red colour.
#include <gtest/gtest.h>

#include "RecordFilter.h"
#include "afxwin.h"

namespace {

// Two static controls on a plain window stand for a screen's label and a neighbour. The filter
// writes its state text to the control with the given id, first on and then off, and later colours
// a device context on behalf of either control.
TEST(FilterStateLabel, ShowsTheStateInRedOnItsOwnControl) {
  CWinApp app{"Filter State Test"};
  CWnd dialog;
  ASSERT_TRUE(dialog.CreateEx(0, AFX_WND_CLASS, "Export", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
  CStatic label, other;
  ASSERT_TRUE(label.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 120, 16), &dialog, 30));
  ASSERT_TRUE(other.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 20, 120, 36), &dialog, 31));
  RecordFilter filter;
  CString text;
  filter.SetOn(1);
  filter.ShowState(&dialog, 30);
  label.GetWindowText(text);
  EXPECT_STREQ((LPCSTR)text, "Filter is On");
  filter.SetOn(0);
  filter.ShowState(&dialog, 30);
  label.GetWindowText(text);
  EXPECT_STREQ((LPCSTR)text, "");

  CClientDC dc(&label);
  // Black is set first so that an untouched context can be told from one the filter has turned
  // red.
  dc.SetTextColor(RGB(0, 0, 0));
  filter.ColorStateLabel(&dc, &other, 30);
  EXPECT_EQ(::GetTextColor(dc.GetSafeHdc()), RGB(0, 0, 0)) << "another control keeps its colour";
  filter.ColorStateLabel(&dc, &label, 30);
  EXPECT_EQ(::GetTextColor(dc.GetSafeHdc()), RGB(255, 0, 0));
  dialog.DestroyWindow();
}

}  // namespace
