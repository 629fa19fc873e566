// The browse dialog through the test driver: its layout at two sizes, Close saving the widths
// and Escape not, Go To with the filter on and off, Find in each match mode with and without
// whole word and case, Find Next and the start-over question.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "BrowseGrid_dlg.h"
#include "BrowseTestSupport.h"
#include "BrwsSearch.h"
#include "Dbmgr_Browse_Dlg.h"
#include "FieldList.h"
#include "FileObject.h"
#include "ParameterObject.h"
#include "ProgramResources.h"
#include "afxwin.h"
#include "listmgr_browse.h"
#include "shared_controls.h"
#include "ui_driver.h"

namespace {

// Drives the browse dialog as a user would, over a six-line fixed-length list written anew for
// each fixture test, and compares grid position, saved widths, messages and drawn pixels with
// expected values. Dialogs here are modal, so the pattern is the same throughout: the answer to a
// dialog is queued on the driver first, then the click or call that opens it is made, and checks
// follow once it returns. List, parameters, filter and field map belong to the fixture and outlive
// a single dialog, which lets one test browse twice and see what the first run stored. Rows count
// from 1 below a heading row 0, records from 0.
constexpr int32_t kStreet = 3;
// The order is the record index, and the values are near misses of each other: "MAINE AVE" (0)
// begins with MAIN but not as a whole word, "MAIN   ST" (2) differs from "MAIN ST" (4) by its run
// of blanks, and "main" (3) by case. Moving or adding an entry changes the expected records in the
// Find tests.
const char* const kStreets[] = {"MAINE AVE", "STATE ST", "MAIN   ST", "main", "MAIN ST", "ELM"};

class BrowseDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterProgramResources();
    path = folder.file("STREETS.TXT");
    std::ofstream out(path, std::ios::binary);
    int n = 0;
    for (const char* street : kStreets) {
      char line[64];
      // Each line is 18 bytes: a four-digit number, the street padded to 12, then CR LF. The
      // padding keeps the lines equal in length; "ELM" becomes "0006ELM" and nine blanks.
      std::snprintf(line, sizeof line, "%04d%-12s\r\n", ++n, street);
      out << line;
    }
    // Closed before the list opens the path, since the stream may still hold the lines in its
    // buffer.
    out.close();
    ASSERT_TRUE(parameters.Create(path.c_str()));
    list = std::make_unique<FileObject>(&parameters, &filter);
    ASSERT_TRUE(list->Open(path.c_str()));
    // The offsets and lengths must agree with the format above: number at 0 for 4 bytes, street at
    // 4 for 12. The street's list field id is 3 although it is the second field mapped, so ids and
    // positions cannot be mixed up unnoticed.
    fields.AddField(0, "NUMBER", 1, 4, 0, 4);
    fields.AddField(kStreet, "ADDRESS", 1, 12, 4, 12);
    list->SetFieldList(&fields);
  }
  void TearDown() override {
    list->Close();
    driver.runUntilIdle();
  }
  // Runs the dialog; `act` does what the user does in it and must end it.
  void browse(std::function<void(uitest::Driver&, Dbmgr_Browse_Dlg&, HWND)> act) {
    Dbmgr_Browse_Dlg dialog;
    dialog.m_pFile = list.get();
    // Queued before DoModal, which does not return until the dialog ends. Capturing by reference
    // is sound because dialog and act are still alive for the whole of that call.
    driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) { act(d, dialog, info.dialog); });
    dialog.DoModal();
    // An answer still queued means that an expected dialog never appeared.
    EXPECT_EQ(driver.pendingAnswers(), 0u);
  }
  // Stores the search settings, then answers the search dialog with its "&Find".
  void findWith(uitest::Driver& d, HWND browseDialog, int16_t mode, bool whole, bool caseSensitive, const char* text,
                int16_t startFrom = 1, std::function<void(uitest::Driver&, const uitest::DialogInfo&)> then = nullptr) {
    // The settings go through the parameters rather than the search dialog's controls, so the
    // dialog has to load them when it opens and the answer need only press its button.
    BrowseSearchRecord record;
    record.Reset();
    record.matchMode = mode;
    record.wholeWord = whole;
    record.caseSensitive = caseSensitive;
    // 1 searches from the beginning, 0 from the grid's current position.
    record.startFrom = startFrom;
    record.fieldCount = 2;
    record.fieldIds[0] = 77;  // no longer mapped: skipped
    record.fieldIds[1] = kStreet;
    std::strcpy(record.text, text);
    ASSERT_TRUE(BrwsSearch::StoreSettingsIn(&parameters, record));
    d.answerNextDialog([](uitest::Driver& d2, const uitest::DialogInfo& info) { d2.click(d2.findByText(info.dialog, "&Find")); });
    // Must be queued after the search dialog's own answer, as answers are used in turn. It serves
    // the box that follows a search, such as "Cannot find"; without one, nothing is queued.
    if (then) d.answerNextDialog(then);
    ASSERT_TRUE(d.click(d.find(browseDialog, IDC_BROWSE_FIND)));
  }
  void keep(uitest::Driver& d, HWND dialog, const std::string& name) {
    if (!std::getenv("VANTREL_KEEP_PICTURES")) return;
    const char* dir = std::getenv("TMPDIR");
    EXPECT_TRUE(d.renderToPng(dialog, std::string(dir ? dir : "/tmp") + "/browse-dialog-" + name + ".png"));
  }
  // The control's rectangle in the dialog's client coordinates. GetWindowRect gives screen
  // coordinates, and the two points mapped are the rectangle's opposite corners.
  static CRect rectOf(HWND dialog, int id) {
    CRect r;
    ::GetWindowRect(::GetDlgItem(dialog, id), &r);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
  }
  static void expectLayout(HWND dialog) {
    CRect client;
    ::GetClientRect(dialog, &client);
    CRect close = rectOf(dialog, IDC_BROWSE_CLOSE);
    // The ids below stand in left-to-right order, with a gap of 5 between buttons. With buttons 80
    // wide the left edges would be 5, 90 and 175, and so on.
    int x = 5;
    for (int id : {IDC_BROWSE_CLOSE, IDC_BROWSE_GOTO, IDC_BROWSE_FIND, IDC_BROWSE_FIND_NEXT, IDC_BROWSE_HELP}) {
      CRect r = rectOf(dialog, id);
      EXPECT_EQ(r.left, x) << id;
      EXPECT_EQ(r.bottom, client.bottom - 10) << id;
      EXPECT_EQ(r.Width(), close.Width());
      x = r.right + 5;
    }
    // The grid's edges are measured from the client area and the button row, so the same check
    // holds at both window sizes.
    CRect grid = rectOf(dialog, IDC_BROWSE_GRID);
    EXPECT_EQ(grid.right, client.right - 10);
    EXPECT_EQ(grid.bottom, close.top - 10);
  }

  CWinApp app{"Browse Dialog Test"};
  uitest::Driver driver;
  BrowseFolder folder;
  std::string path;
  ParameterObject parameters;
  AcceptListFilter filter;
  FieldList fields;
  // Declared last and so destroyed first: the list holds pointers to the parameters, the filter
  // and the field map above.
  std::unique_ptr<FileObject> list;
};

TEST_F(BrowseDialogTest, LaysOutAtTwoSizesAndCloseSavesTheWidthsEscapeDoesNot) {
  browse([&](uitest::Driver& d, Dbmgr_Browse_Dlg& dialog, HWND hwnd) {
    EXPECT_TRUE(::IsZoomed(hwnd)) << "shown maximised";
    EXPECT_EQ(std::string(dialog.GetGrid() ? "grid" : ""), "grid");
    char title[300];
    ::GetWindowTextA(hwnd, title, sizeof title);
    EXPECT_EQ(std::string(title), "Browse - " + path);
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(hwnd, IDC_BROWSE_CLOSE));
    // Find Next stays disabled until a search has found something; the Find test checks that it is
    // enabled afterwards.
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(hwnd, IDC_BROWSE_FIND_NEXT)));
    expectLayout(hwnd);
    keep(d, hwnd, "maximised");
    ::ShowWindow(hwnd, SW_RESTORE);
    ::MoveWindow(hwnd, 30, 30, 520, 330, TRUE);
    // Lets the messages of the move be handled before the controls are measured.
    d.runUntilIdle();
    expectLayout(hwnd);
    keep(d, hwnd, "small");
    dialog.GetGrid()->SetColWidth(3, 33.0);
    d.click(d.find(hwnd, IDC_BROWSE_CLOSE));
  });
  // Reads the stored widths back without the dialog: a 4-byte length, then one float per grid
  // column from 0 to 3. The length has to be read first, or the floats would be taken from the
  // wrong place.
  auto savedWidth = [&](int col) {
    float widths[4] = {};
    int32_t length = 0;
    EXPECT_TRUE(parameters.OpenStream("ColBrowse"));
    parameters.Read(&length, 4);
    parameters.Read(widths, sizeof widths);
    parameters.CloseStream();
    return widths[col];
  };
  EXPECT_NEAR(savedWidth(3), 33.0f, 0.2f);
  browse([&](uitest::Driver& d, Dbmgr_Browse_Dlg& dialog, HWND) {
    EXPECT_NEAR(dialog.GetGrid()->GetColWidth(3), 33.0, 0.2);
    // Differs from the stored 33 so that a save on Escape would show up as 50 in the last check.
    dialog.GetGrid()->SetColWidth(3, 50.0);
    d.pressKey(VK_ESCAPE);
  });
  EXPECT_NEAR(savedWidth(3), 33.0f, 0.2f) << "Escape keeps the widths saved before";
}

TEST_F(BrowseDialogTest, GoToTakesRecordNumbersWithTheFilterOnAndOff) {
  // Queues the number dialog's answer, then presses Go To. The typed text is read back before OK,
  // so a digit the box refuses shows up there and not as a wrong row later.
  auto goTo = [](uitest::Driver& d, HWND hwnd, const char* number) {
    d.answerNextDialog([number](uitest::Driver& d2, const uitest::DialogInfo& info) {
      HWND edit = d2.find(info.dialog, IDC_GOTO_NUMBER);
      ::SetWindowTextA(edit, "");  // the box shows the highest number
      EXPECT_TRUE(d2.type(edit, number));
      char typed[16] = {};
      ::GetDlgItemTextA(info.dialog, IDC_GOTO_NUMBER, typed, sizeof typed);
      EXPECT_STREQ(typed, number);
      EXPECT_TRUE(d2.click(d2.find(info.dialog, IDOK)));
    });
    d.click(d.find(hwnd, IDC_BROWSE_GOTO));
  };
  browse([&](uitest::Driver& d, Dbmgr_Browse_Dlg& dialog, HWND hwnd) {
    goTo(d, hwnd, "5");
    EXPECT_EQ(dialog.GetGrid()->GetCurrentRow(), 5);
    EXPECT_EQ(dialog.GetGrid()->GetCurrentRecordIndex(), 4);
    d.click(d.find(hwnd, IDC_BROWSE_CLOSE));
  });
  filter.acceptAll = false;
  // Indexes 1, 3 and 4 are record numbers 2, 4 and 5, shown in rows 1 to 3.
  filter.indexes = {1, 3, 4};
  browse([&](uitest::Driver& d, Dbmgr_Browse_Dlg& dialog, HWND hwnd) {
    goTo(d, hwnd, "5");
    EXPECT_EQ(dialog.GetGrid()->GetCurrentRow(), 3) << "record 5 is the filter's third";
    // Record number 3 is index 2, which the filter rejects. The row 3 expected next is the one
    // left by the step before, not the number typed.
    goTo(d, hwnd, "3");
    EXPECT_EQ(dialog.GetGrid()->GetCurrentRow(), 3) << "a record the filter rejects selects nothing";
    d.click(d.find(hwnd, IDC_BROWSE_CLOSE));
  });
}

TEST_F(BrowseDialogTest, FindMatchesByModeWholeWordAndCase) {
  struct Case {
    int16_t mode;
    bool whole, caseSensitive;
    const char* text;
    // The cases show the modes: 0 finds the text anywhere ("TE" in "STATE ST"), 1 at the start of
    // the value, 2 compares the whole value with runs of blanks taken as one, so "MAIN ST" already
    // matches record 2.
    int32_t record;  // 0-based record found; -1: "Cannot find"
  } cases[] = {
      {1, true, false, "MAIN", 2},   {1, false, false, "MAIN", 0},  {1, true, true, "main", 3},
      {1, true, true, "Main", -1},  {0, true, false, "ST", 1},     {0, false, false, "TE", 1},
      {0, true, false, "AIN", -1},  {2, false, false, "MAIN ST", 2}, {2, false, false, "MAIN", 3},
      {0, false, false, "ELM", 5},
  };
  browse([&](uitest::Driver& d, Dbmgr_Browse_Dlg& dialog, HWND hwnd) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text);
      std::string message;
      // Typed as std::function, not auto, so that both branches of the conditional in the findWith
      // call have the same type.
      std::function<void(uitest::Driver&, const uitest::DialogInfo&)> notFound = [&](uitest::Driver& d2, const uitest::DialogInfo& info) {
        char text[200] = {};
        ::GetDlgItemTextA(info.dialog, IDC_ABORT_TEXT, text, sizeof text);
        message = text;
        d2.click(d2.findByText(info.dialog, "&OK"));
      };
      // Starts each case in column 2. A match in record 0 stays in row 1, so only the move to
      // column 3 shows that the search selected something.
      dialog.GetGrid()->SetCurrentCell(1, 2);
      findWith(d, hwnd, c.mode, c.whole, c.caseSensitive, c.text, 1, c.record < 0 ? notFound : std::function<void(uitest::Driver&, const uitest::DialogInfo&)>());
      // Checked per case, since a leftover "Cannot find" answer would be spent on the next case's
      // dialog.
      EXPECT_EQ(d.pendingAnswers(), 0u);
      if (c.record < 0) {
        EXPECT_EQ(message, std::string("\n\nCannot find '") + c.text + "'");
        continue;
      }
      EXPECT_EQ(dialog.GetGrid()->GetCurrentRecordIndex(), c.record);
      EXPECT_EQ(dialog.GetGrid()->GetCurrentCol(), 3) << "the matched field's cell";
      EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(hwnd, IDC_BROWSE_FIND_NEXT)));
    }
    keep(d, hwnd, "found");
    d.click(d.find(hwnd, IDC_BROWSE_CLOSE));
  });
}

TEST_F(BrowseDialogTest, FindNextGoesOnAndAsksToStartOver) {
  browse([&](uitest::Driver& d, Dbmgr_Browse_Dlg& dialog, HWND hwnd) {
    BrowseGrid_dlg* grid = dialog.GetGrid();
    // As a whole word at the start, ignoring case, MAIN matches records 2, 3 and 4; "MAINE AVE" is
    // out. Two Find Next presses reach 4, and the third finds only "ELM" left and so has to ask.
    findWith(d, hwnd, 1, true, false, "MAIN");
    EXPECT_EQ(grid->GetCurrentRecordIndex(), 2);
    HWND next = d.find(hwnd, IDC_BROWSE_FIND_NEXT);
    d.click(next);
    EXPECT_EQ(grid->GetCurrentRecordIndex(), 3);
    d.click(next);
    EXPECT_EQ(grid->GetCurrentRecordIndex(), 4);
    std::string asked;
    d.answerNextDialog([&](uitest::Driver& d2, const uitest::DialogInfo& info) {
      asked = info.caption;
      d2.click(d2.findByText(info.dialog, "&No"));
    });
    d.click(next);
    EXPECT_EQ(asked, "Message");
    EXPECT_EQ(grid->GetCurrentRecordIndex(), 4) << "No leaves the selection";
    d.answerNextDialog([](uitest::Driver& d2, const uitest::DialogInfo& info) { d2.click(d2.findByText(info.dialog, "&Yes")); });
    d.click(next);
    EXPECT_EQ(grid->GetCurrentRecordIndex(), 2) << "Yes starts from the beginning";

    // From the current position: record 4 on, then the question at the end.
    grid->SetCurrentCell(5, 2);
    findWith(d, hwnd, 2, false, false, "ELM", 0);
    EXPECT_EQ(grid->GetCurrentRecordIndex(), 5);
    // From the heading row the search starts at the first record and never asks.
    grid->SetCurrentCell(0, 2);
    findWith(d, hwnd, 2, false, false, "MAINE AVE", 0);
    EXPECT_EQ(grid->GetCurrentRecordIndex(), 0);
    d.click(d.find(hwnd, IDC_BROWSE_CLOSE));
  });
}

TEST_F(BrowseDialogTest, FindStartsAtARecordTheFilterAccepts) {
  filter.acceptAll = false;
  filter.indexes = {1, 3, 5};
  browse([&](uitest::Driver& d, Dbmgr_Browse_Dlg& dialog, HWND hwnd) {
    // "MAINE AVE" (the start record, 0) and "MAIN   ST" (2) match but are not shown; "main" (3)
    // is the first match the grid shows.
    findWith(d, hwnd, 1, false, false, "MAIN");
    EXPECT_EQ(dialog.GetGrid()->GetCurrentRecordIndex(), 3);
    // Index 3 is the second of the accepted 1, 3 and 5, hence row 2.
    EXPECT_EQ(dialog.GetGrid()->GetCurrentRow(), 2);
    d.click(d.find(hwnd, IDC_BROWSE_CLOSE));
  });
}

// Called directly, without dialog or fixture. A whole word may be bounded by the value's end or by
// punctuation, as in "A-ST.", but not by a letter, as in "STATE".
TEST(BrowseSearchText, ContainsTextWithWholeWords) {
  struct Case {
    const char* value;
    const char* text;
    bool whole, found;
  } cases[] = {{"STATE ST", "ST", true, true},  {"STATE", "ST", true, false}, {"STATE", "ST", false, true},
               {"A-ST.", "ST", true, true},     {"", "", false, true},        {"MAINE", "MAIN", true, false}};
  for (const Case& c : cases) EXPECT_EQ(Dbmgr_Browse_Dlg::ContainsText(c.value, c.text, c.whole), c.found) << c.value;
}

}  // namespace

namespace {

TEST_F(BrowseDialogTest, TheChecksBeforeBrowsingTellWhyThereIsNothingToShow) {
  EXPECT_TRUE(Dbmgr_Browse_Dlg::CanBrowse(list.get()));
  filter.acceptAll = false;
  // An empty list with acceptAll off rejects every record.
  filter.indexes = {};
  std::string told;
  driver.answerNextMessageBox([&](const uitest::DialogInfo& info) {
    told = info.text;
    return IDOK;
  });
  EXPECT_FALSE(Dbmgr_Browse_Dlg::CanBrowse(list.get()));
  EXPECT_EQ(told, "You have no records to browse!\nPlease reset the filter.");
  EXPECT_EQ(list->GetCurrentIndex(), -1) << "the reader is left reset";

  FieldList none;
  list->SetFieldList(&none);
  driver.answerNextMessageBox([&](const uitest::DialogInfo& info) {
    told = info.text;
    return IDOK;
  });
  EXPECT_FALSE(Dbmgr_Browse_Dlg::CanBrowse(list.get()));
  EXPECT_EQ(told, "Fields have not yet been defined!\nFixed Length files must be formated");
  // No answer is queued here: a null list is expected to give FALSE without a message box.
  EXPECT_FALSE(Dbmgr_Browse_Dlg::CanBrowse(nullptr));
  // The list must not keep pointing at the local field map, which is gone by the time TearDown
  // closes the list.
  list->SetFieldList(&fields);
}

}  // namespace

// Each field's tick box in Find's field list shows whole: all four sides inside its line.
TEST_F(BrowseDialogTest, FindsFieldListShowsEachTickBoxWhole) {
  browse([&](uitest::Driver& d, Dbmgr_Browse_Dlg&, HWND hwnd) {
    // Examines a rendered picture of the Find dialog, because the tick boxes are drawn inside the
    // list box and are not windows that could be measured.
    d.answerNextDialog([](uitest::Driver& d2, const uitest::DialogInfo& info) {
      const char* dir = std::getenv("TMPDIR");
      const std::string path = std::string(dir ? dir : "/tmp") + "/find-fields.png";
      ASSERT_TRUE(d2.renderToPng(info.dialog, path));
      cairo_surface_t* picture = cairo_image_surface_create_from_png(path.c_str());
      ASSERT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS);
      HWND box = ::GetDlgItem(info.dialog, IDC_SEARCH_FIELDS);
      // The item's rectangle starts in list box coordinates and is taken through screen
      // coordinates to the dialog window's top left corner, where the picture begins.
      RECT window, item;
      ::GetWindowRect(info.dialog, &window);
      ::SendMessageA(box, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
      ::MapWindowPoints(box, nullptr, reinterpret_cast<POINT*>(&item), 2);
      ::OffsetRect(&item, -window.left, -window.top);
      const unsigned char* data = cairo_image_surface_get_data(picture);
      const int stride = cairo_image_surface_get_stride(picture);
      const COLORREF background = ::GetSysColor(COLOR_WINDOW);
      auto marked = [&](int x, int y) {
        const unsigned char* p = data + y * stride + x * 4;  // B, G, R
        return RGB(p[2], p[1], p[0]) != background;
      };
      // The box's rows in the check column before the text: each must be drawn across.
      const int height = item.bottom - item.top;
      int first = -1, last = -1;
      for (int y = item.top; y < item.bottom; ++y)
        for (int x = item.left; x < item.left + height; ++x)
          if (marked(x, y)) {
            if (first < 0) first = y;
            last = y;
          }
      // Has to stop here when nothing was drawn: width(-1) would read in front of the picture's
      // data.
      ASSERT_GE(first, 0) << "no box drawn";
      // Counts the drawn pixels across one row of that square. A side that is cut off leaves only
      // the two uprights, far fewer than the 11 required.
      auto width = [&](int y) {
        int n = 0;
        for (int x = item.left; x < item.left + height; ++x) n += marked(x, y);
        return n;
      };
      EXPECT_GT(first, item.top) << "the top side lies inside the line";
      // Both ends count, so rows 42 to 53 make 12.
      EXPECT_GE(last - first + 1, 12) << "the box is as tall as a check box's";
      EXPECT_GE(width(first), 11) << "top side";
      EXPECT_GE(width(last), 11) << "bottom side";
      cairo_surface_destroy(picture);
      if (!std::getenv("VANTREL_KEEP_PICTURES")) ::unlink(path.c_str());
      ::EndDialog(info.dialog, IDCANCEL);
    });
    // Returns after the answer above has ended the Find dialog; the browse dialog is then ended
    // too, so that DoModal can return.
    d.click(d.find(hwnd, IDC_BROWSE_FIND));
    ::EndDialog(hwnd, IDCANCEL);
  });
}
