// Owner-drawn controls hear WM_MEASUREITEM and WM_DRAWITEM with the rectangles they paint in.
#include <gtest/gtest.h>

#include <vector>

#include "data/driver_dialogs.h"
#include "driver_dialogs_resources.h"
#include "ui_driver.h"
#include "windows.h"

namespace {

// Records what an owner-drawn button and combo box are asked to paint, and compares the
// rectangles, items and states with the measured layout. The dialog procedure answers
// WM_MEASUREITEM with heights that differ from row to row, then appends a copy of the WM_DRAWITEM
// data to the vector that the file-level pointer names. The fixture points it at its own records
// around the life of the dialog. The tests empty those records before a step and read afterwards
// what that step caused to be drawn.
struct Drawn {
  UINT type, id, item, state;
  HWND control;
  RECT rect;
};

// Null outside a test's SetUp and TearDown, when the dialog procedure still paints but records
// nothing.
std::vector<Drawn>* drawn = nullptr;
std::vector<int> selectionChanges;

INT_PTR CALLBACK ownerDrawProc(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_MEASUREITEM: {
      auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      // The id decides who is answered: a measure request from another control gets FALSE and
      // keeps its default size.
      if (mis->CtlID != IDC_LISTING) return FALSE;
      // The selection field is 16 high; the rows grow by 2 pixels each.
      mis->itemHeight = mis->itemID == static_cast<UINT>(-1) ? 16 : 20 + 2 * mis->itemID;
      return TRUE;
    }
    case WM_DRAWITEM: {
      auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      // The fields are copied because the structure belongs to the sender and is valid for the
      // duration of the message.
      if (drawn) drawn->push_back(Drawn{dis->CtlType, dis->CtlID, dis->itemID, dis->itemState, dis->hwndItem, dis->rcItem});
      FillRect(dis->hDC, &dis->rcItem, GetSysColorBrush((dis->itemState & ODS_SELECTED) ? COLOR_HIGHLIGHT : COLOR_WINDOW));
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDC_LISTING && HIWORD(wParam) == CBN_SELCHANGE) selectionChanges.push_back(0);
      return FALSE;
    default:
      return FALSE;
  }
}

class OwnerDraw : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { register_driver_dialogs_resources(); }
  void SetUp() override {
    // Set before the dialog is created, so that draws sent during creation and showing are
    // recorded too.
    drawn = &records;
    selectionChanges.clear();
    dialog = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(IDD_OWNERDRAW), nullptr, ownerDrawProc, 0);
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
  }
  void TearDown() override {
    // Cleared before the window goes, so nothing is recorded while it is being destroyed.
    drawn = nullptr;
    DestroyWindow(dialog);
  }
  std::vector<Drawn> drawsOf(UINT id) const {
    std::vector<Drawn> out;
    for (const Drawn& d : records)
      if (d.id == id) out.push_back(d);
    return out;
  }
  uitest::Driver driver;
  HWND dialog = nullptr;
  std::vector<Drawn> records;
};

TEST_F(OwnerDraw, ButtonDrawsItsClientRectangle) {
  driver.runUntilIdle();
  auto draws = drawsOf(IDC_GAUGE);
  ASSERT_FALSE(draws.empty());
  HWND gauge = GetDlgItem(dialog, IDC_GAUGE);
  RECT client;
  GetClientRect(gauge, &client);
  // 120 x 14 dialog units at 6 x 12 base units, less the sunken edge that replaces the border.
  EXPECT_EQ(client.right, 180 - 4);
  // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
  // height: 120 * 6 / 4 = 180 and 14 * 12 / 8 = 21. An edge of 2 on each side takes off 4.
  EXPECT_EQ(client.bottom, 21 - 4);
  const Drawn& d = draws.back();
  EXPECT_EQ(d.type, UINT(ODT_BUTTON));
  EXPECT_EQ(d.control, gauge);
  EXPECT_TRUE(EqualRect(&d.rect, &client));
  records.clear();
  driver.click(gauge);
  ASSERT_FALSE(drawsOf(IDC_GAUGE).empty());
  EXPECT_TRUE(drawsOf(IDC_GAUGE).back().state & ODS_FOCUS);
}

TEST_F(OwnerDraw, ComboBoxDrawsItsFieldAndTheRowsOfItsDroppedList) {
  HWND combo = GetDlgItem(dialog, IDC_LISTING);
  // The numbers go in where a string pointer would: the combo box keeps them as item data, which
  // is why CB_GETITEMDATA returns 22 for item 1 further down.
  for (ULONG_PTR data : {11, 22, 33}) SendMessageA(combo, CB_ADDSTRING, 0, static_cast<LPARAM>(data));
  EXPECT_EQ(SendMessageA(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), 16);
  EXPECT_EQ(SendMessageA(combo, CB_GETITEMHEIGHT, 2, 0), 24);
  RECT window;
  GetWindowRect(combo, &window);
  EXPECT_EQ(window.bottom - window.top, 16 + 6) << "the control is as high as its selection field";
  records.clear();
  driver.runUntilIdle();
  auto field = drawsOf(IDC_LISTING);
  ASSERT_FALSE(field.empty());
  EXPECT_EQ(field.back().type, UINT(ODT_COMBOBOX));
  EXPECT_EQ(field.back().item, static_cast<UINT>(-1));
  EXPECT_TRUE(field.back().state & ODS_COMBOBOXEDIT);
  LONG width = window.right - window.left;
  // From 3 to 19 the field is 16 high, the height the dialog procedure gave for item -1.
  RECT expectedField{3, 3, width - 19, 22 - 3};
  EXPECT_TRUE(EqualRect(&field.back().rect, &expectedField)) << field.back().rect.left << "," << field.back().rect.top << "," << field.back().rect.right << "," << field.back().rect.bottom << " width " << width;

  records.clear();
  ASSERT_TRUE(driver.choose(combo, 1));
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(SendMessageA(combo, CB_GETITEMDATA, 1, 0), 22);
  EXPECT_EQ(selectionChanges.size(), 1u);
  // The dropped list drew each row below the one before, as high as it was measured.
  std::vector<Drawn> rows;
  for (const Drawn& d : drawsOf(IDC_LISTING))
    if (!(d.state & ODS_COMBOBOXEDIT)) rows.push_back(d);
  // Repaints may add further rows, so at least three are required and the first three are checked.
  ASSERT_GE(rows.size(), 3u);
  LONG listWidth = width - 2;
  // The measured heights are 20, 22 and 24, so the rows begin at 0, 20 and 42 and the last ends at
  // 66.
  RECT expected[3] = {{0, 0, listWidth, 20}, {0, 20, listWidth, 42}, {0, 42, listWidth, 66}};
  for (UINT i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i].item, i);
    EXPECT_TRUE(EqualRect(&rows[i].rect, &expected[i])) << "row " << i << ": " << rows[i].rect.top << "-" << rows[i].rect.bottom;
  }
  // After the choice the field shows the chosen item.
  EXPECT_EQ(drawsOf(IDC_LISTING).back().item, 1u);
  EXPECT_EQ(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0), 0);
}

}  // namespace
