// The notice of unformatted fields, answered as a user would (its pieces in the list, the
// heading by their number, Ignore and Format), and the listing combo box's grid of cells.
#include <gtest/gtest.h>

#include "Serv_Combo_Box.h"
#include "Serv_Format_msg.h"
#include "services_format.h"
#include "services_format_resources.h"
#include "ui_driver.h"

namespace {

// The buffer takes 511 characters and the terminator, and GetWindowTextA cuts a longer text. That
// is enough for the headings read here; list pieces go through ListLines, which has no such limit.
std::string TextOf(HWND window) {
  char text[512] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

std::vector<std::string> ListLines(HWND list) {
  std::vector<std::string> lines;
  const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    // LB_GETTEXTLEN does not count the terminator, while LB_GETTEXT writes one, hence the extra
    // byte. The 600-character piece of the test gets a buffer of 601 and arrives whole.
    std::vector<char> text(static_cast<size_t>(SendMessageA(list, LB_GETTEXTLEN, i, 0)) + 1, '\0');
    SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
    lines.push_back(text.data());
  }
  return lines;
}

class FormatNotice : public ::testing::Test {
 protected:
  void SetUp() override { register_services_format_resources(); }
  uitest::Driver driver;
};

}  // namespace

TEST_F(FormatNotice, ListsEachPieceWithTheHeadingOfTheirNumberAndAnswersByItsButtons) {
  const std::string longPiece(600, 'W');
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
    const char* heading;
    const char* button;
    int answer;
  } cases[] = {
      {"one piece", "Plus4", {"Plus4"}, "The following field has not been formatted", "Ignore", IDOK},
      {"two pieces", "Plus4\tCRRT", {"Plus4", "CRRT"}, "The following fields have not been formatted", "Format",
       IDCANCEL},
      {"a 600-character text", longPiece + "\tLACS", {longPiece, "LACS"},
       "The following fields have not been formatted", "Ignore", IDOK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> shown;
    std::string heading, caption;
    // The answer has to be registered before DoModal, which does not return until the dialog is
    // closed. The callback copies the texts into the locals captured by reference while the
    // dialog's windows still exist; they are compared after DoModal returns.
    driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
      caption = info.caption;
      shown = ListLines(GetDlgItem(info.dialog, IDC_FORMAT_MSG_LIST));
      heading = TextOf(GetDlgItem(info.dialog, IDC_FORMAT_MSG_HEADING));
      EXPECT_TRUE(d.click(d.findByText(info.dialog, c.button)));
    });
    // A tab separates the pieces: "Plus4\tCRRT" must give two list lines and the plural heading,
    // "Plus4" one line and the singular one.
    Serv_Format_msg notice(c.text.c_str());
    // Ignore ends the dialog with IDOK and Format with IDCANCEL, so a caller must not take
    // IDCANCEL for a plain dismissal.
    EXPECT_EQ(notice.DoModal(), c.answer);
    EXPECT_EQ(caption, "Vantrel - Notice");
    EXPECT_EQ(shown, c.lines);
    EXPECT_EQ(heading, c.heading);
  }
}

TEST(ListingComboBox, HoldsTwentyFiveColumnsOf255RowsAndWritesNoCellOutside) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "page", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr));
  Serv_Combo_Box listing;
  ASSERT_TRUE(listing.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS,
                             CRect(0, 0, 300, 200), &parent, 199));
  listing.SetStyle(4, FALSE, FALSE, Serv_Combo_Box::kPlainRows);
  // Row 0 with four cells adds one item, named by its first cell.
  for (int column = 0; column < 4; ++column)
    EXPECT_TRUE(listing.SetCellText(CString(("r0c" + std::to_string(column)).c_str()), column, 0));
  EXPECT_EQ(listing.GetCount(), 1);
  CString item;
  listing.GetLBText(0, item);
  EXPECT_EQ(std::string(item), "r0c0");
  // Row 0 is filled already, so rows 1 to 254 bring the count to 255. ASSERT stops at the first
  // refused row and prints its number.
  for (int row = 1; row < Serv_Combo_Box::kMaxRows; ++row)
    ASSERT_TRUE(listing.SetCellText(CString(std::to_string(row).c_str()), 0, row)) << row;
  EXPECT_EQ(listing.GetCount(), 255);
  EXPECT_EQ(std::string(listing.GetCellText(0, 254)), "254");
  // Columns and rows count from 0, so column 24 of row 254 is the last cell of the grid and must
  // still accept a text.
  EXPECT_TRUE(listing.SetCellText("last column", 24, 254));
  struct Outside {
    int column, row;
  } outside[] = {{0, 255}, {25, 0}, {-1, 3}, {3, -1}, {25, 255}};
  for (const Outside& cell : outside) {
    SCOPED_TRACE(std::to_string(cell.column) + "," + std::to_string(cell.row));
    EXPECT_FALSE(listing.SetCellText("outside", cell.column, cell.row));
    EXPECT_EQ(std::string(listing.GetCellText(cell.column, cell.row)), "");
  }
  // The refused writes may neither add an item nor move the last added row. After ResetRows that
  // row is -1, since 0 would mean that row 0 is filled.
  EXPECT_EQ(listing.GetCount(), 255);
  EXPECT_EQ(listing.GetLastAddedRow(), 254);
  listing.ResetRows();
  EXPECT_EQ(listing.GetCount(), 0);
  EXPECT_EQ(listing.GetLastAddedRow(), -1);
  // Destroying the parent window also destroys the listing's child window, at a point where both
  // C++ objects still exist.
  parent.DestroyWindow();
}
