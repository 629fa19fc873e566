// The field-mapping page of the services wizard (page 3), used as a user uses it: on a dBase
// list the record editor, on fixed-length lists of both kinds the sample-record editor, the
// test service's field buttons above them, the mode, copy and automatic-format buttons, and
// leaving the page forward and back with or without changes.
#include "WizardTestSupport.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "FieldListWriter.h"
#include "Serv_FixedFormatObject.h"
#include "Serv_Format_Base.h"
#include "Serv_MainFixedFormat.h"
#include "afxdlgs.h"
#include "services_format.h"

namespace wizardtest {
namespace {

enum : int { kAddressButton = 221, kCityStateZipButton = 219, kCityButton = 205, kStateButton = 225,
             kZipButton = 206, kPlus4Button = 223 };

class MappingPage : public WizardTest {
 protected:
  // A fixed-length list of `records` 60-byte records: FIRST 1-10, ADDRESS 11-40, CITY 41-58,
  // STATE 59-60; with line ends each record is followed by CR LF.
  void writeFixedList(const std::string& name, int records, bool lineEnds) {
    std::string out;
    for (int i = 0; i < records; ++i) {
      std::string line = pad("Ann" + std::to_string(i), 10) + pad(std::to_string(10 + i) + " Main Street", 30) +
                         pad("Boston", 18) + "MA";
      out += line;
      if (lineEnds) out += "\r\n";
    }
    std::ofstream(file(name), std::ios::binary) << out;
  }
  static std::string pad(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
  }
  void openFixedList(const std::string& name, int records, bool lineEnds) {
    writeFixedList(name, records, lineEnds);
    ASSERT_NE(app->OpenDocumentFile(file(name).c_str()), nullptr);
    driver.runUntilIdle();
    storePurchaseOrder();
  }
  void toMappingPage() {
    choose("&Process/&Change of Address");
    for (int i = 0; i < 3; ++i) next();
    ASSERT_EQ(page(), 3);
  }
  void png(const std::string& name) { driver.renderToPng(main()->m_hWnd, "/tmp/fm/png/" + name + ".png"); }
};

// Rectangles of the view's controls in its client coordinates.
CRect RectIn(HWND view, HWND control) {
  CRect r;
  ::GetWindowRect(control, &r);
  ::ScreenToClient(view, reinterpret_cast<POINT*>(&r.left));
  ::ScreenToClient(view, reinterpret_cast<POINT*>(&r.right));
  return r;
}

std::vector<std::string> HeaderTexts(HWND list) {
  std::vector<std::string> texts;
  for (int i = 0;; ++i) {
    char text[64] = {};
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT;
    column.pszText = text;
    column.cchTextMax = sizeof text;
    if (!::SendMessageA(list, LVM_GETCOLUMNA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column))) break;
    texts.push_back(text);
  }
  return texts;
}

std::string CellOf(HWND list, int row, int column) {
  char text[300] = {};
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  ::SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  return text;
}

TEST_F(MappingPage, OnADbaseListTheRecordEditorAndTheFieldButtonsStandWhereTheLayoutPutsThem) {
  openList("LAYOUT.DBF", 3);
  // The layout the list window stored, as a 300-high window with a 16-high font gives it.
  ServicesStore store(document()->GetFileObject());
  ASSERT_TRUE(store.SaveDialogInfo(DialogLayout{16, 8, 525, 300, 0, 0, 0, 38}));
  toMappingPage();
  HWND view = wizard()->m_hWnd;
  // The banner across the top, the record number and the record list with its four columns.
  HWND banner = control(65535);
  ASSERT_NE(banner, nullptr);
  HBITMAP shown = reinterpret_cast<HBITMAP>(::SendMessageA(banner, STM_GETIMAGE, IMAGE_BITMAP, 0));
  BITMAP info{};
  ASSERT_TRUE(shown && ::GetObjectA(shown, sizeof info, &info));
  EXPECT_EQ(info.bmWidth, 548);
  EXPECT_EQ(RectIn(view, banner).Height(), info.bmHeight);
  EXPECT_EQ(controlTextOf(7501), "Record Number");
  EXPECT_EQ(controlTextOf(200), "1");
  HWND list = control(199);
  EXPECT_EQ(HeaderTexts(list), (std::vector<std::string>{"Format Name", "Length", "Name", "Data"}));
  EXPECT_EQ(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 6);
  EXPECT_EQ(CellOf(list, 2, 2), "ADDRESS");
  EXPECT_EQ(CellOf(list, 2, 3), "10 Main St");
  // The frame and the mode buttons at the constructor's values: the frame's field rows from
  // 216, the buttons 20 high from 204, each 3 below the one before.
  auto* job = dynamic_cast<TestServiceJob*>(wizard()->GetJob());
  ASSERT_NE(job, nullptr);
  const Serv_Format_Base& formatPage = *job->GetTestFormatPage();
  EXPECT_EQ(formatPage.GetLayout().FMT_FR_TOP, 216);
  EXPECT_EQ(formatPage.GetLayout().FMT_B_TOP, 204);
  EXPECT_EQ(formatPage.GetLayout().FMT_B_HI, 20);
  EXPECT_EQ(controlTextOf(7609), "Format Fields");
  struct Mode {
    int id;
    const char* caption;
    int top;
  } modes[] = {{7614, "Standard", 204}, {7612, "&Copy", 227}, {7613, "Auto &Format", 250}};
  for (const Mode& m : modes) {
    SCOPED_TRACE(m.caption);
    ASSERT_TRUE(visible(m.id));
    EXPECT_EQ(controlTextOf(m.id), m.caption);
    CRect r = RectIn(view, control(m.id));
    EXPECT_EQ(r.top, m.top);
    EXPECT_EQ(r.Height(), 20);
    // The button column ends half a character height inside the width the margin leaves.
    EXPECT_EQ(r.right, 525 - (30 + 16) - 8);
    EXPECT_EQ(r.left, formatPage.ButtonColumnLeft());
  }
  // Four columns of field buttons, in the order the page gives them, two rows.
  const int ids[] = {kAddressButton, kCityStateZipButton, kCityButton, kStateButton, kZipButton, kPlus4Button};
  const char* captions[] = {"Address", "City/St/ZIP", "City", "State", "ZIP Code", "Plus4"};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(captions[i]);
    ASSERT_TRUE(visible(ids[i]));
    EXPECT_EQ(controlTextOf(ids[i]), captions[i]);
    CRect r = RectIn(view, control(ids[i]));
    EXPECT_EQ(r.left, formatPage.ColumnLeft(i % 4));
    EXPECT_EQ(r.right, formatPage.ColumnRight(i % 4));
    EXPECT_EQ(r.top, 216 + (i / 4) * 23);
  }
  for (int c = 1; c < 4; ++c) EXPECT_GT(formatPage.ColumnLeft(c), formatPage.ColumnRight(c - 1));
  EXPECT_LT(formatPage.ColumnRight(3), formatPage.ButtonColumnLeft());
}

TEST_F(MappingPage, AFieldButtonTiesTheSelectedFieldAndTheRecordsStepByKeyAndButtons) {
  openList("TIE.DBF", 3);
  toMappingPage();
  HWND list = control(199);
  RECT row{};
  row.left = LVIR_BOUNDS;
  ASSERT_TRUE(::SendMessageA(list, LVM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&row)));
  ASSERT_TRUE(driver.clickAt(list, POINT{row.left + 150, (row.top + row.bottom) / 2}));
  click(kAddressButton);
  FileObject* listFile = document()->GetFileObject();
  EXPECT_EQ(CellOf(list, 2, 0), "ADDRESS");
  EXPECT_EQ(::IsDlgButtonChecked(wizard()->m_hWnd, kAddressButton), BST_CHECKED);
  FieldList& fields = *listFile->GetFieldList();
  ASSERT_TRUE(fields.IsMapped(1));
  EXPECT_EQ(fields.GetMappedOffset(1), 22);
  EXPECT_EQ(fields.GetMappedLength(1), 30);
  // Page Down in the list shows the next record; the arrow buttons step back and on.
  ::SetFocus(list);
  driver.pressKey(VK_NEXT);
  EXPECT_EQ(controlTextOf(200), "2");
  EXPECT_EQ(CellOf(list, 1, 3), "Lee1");
  click(672);
  EXPECT_EQ(controlTextOf(200), "1");
  click(671);
  click(671);
  EXPECT_EQ(controlTextOf(200), "3");
  click(671);
  EXPECT_EQ(controlTextOf(200), "3") << "the last record stays";
  // The tie shows on every record.
  EXPECT_EQ(CellOf(list, 2, 0), "ADDRESS");
}

TEST_F(MappingPage, TheModeButtonSwitchesTheFieldSetBetweenItsTwoKeys) {
  openList("MODE.DBF", 3);
  toMappingPage();
  auto* job = dynamic_cast<TestServiceJob*>(wizard()->GetJob());
  ASSERT_NE(job, nullptr);
  EXPECT_EQ(job->GetTestFormatPage()->GetFormatKey(), 36);
  click(7614);
  EXPECT_EQ(job->m_nAdvancedFormat, 1);
  EXPECT_EQ(job->GetTestFormatPage()->GetFormatKey(), 37);
  EXPECT_EQ(controlTextOf(7614), "Advanced");
  EXPECT_TRUE(visible(kAddressButton)) << "the page was built again";
  click(7614);
  EXPECT_EQ(job->GetTestFormatPage()->GetFormatKey(), 36);
  EXPECT_EQ(controlTextOf(7614), "Standard");
  EXPECT_EQ(journal().count("RefreshFormatPage"), 2);
}

// The rules file lives beside the program: the case without one runs in a link of this program
// in a folder of its own.
TEST_F(MappingPage, AutoFormatTiesTheFieldsTheRulesBesideTheProgramName) {
  const bool withoutRules = std::getenv("VT32_NO_RULES_CHILD") != nullptr;
  if (!withoutRules) {
    std::string own = listtest::processFolder("no-rules-program");
    ::unlink((own + "/VTAUTO.INI").c_str());
    std::string output;
    EXPECT_TRUE(listtest::runCaseFromFolder(own, "MappingPage.AutoFormatTiesTheFieldsTheRulesBesideTheProgramName",
                                            "VT32_NO_RULES_CHILD", output))
        << output;
  }
  openList(withoutRules ? "NORULES.DBF" : "RULES.DBF", 3);
  toMappingPage();
  FileObject* listFile = document()->GetFileObject();
  FieldList& fields = *listFile->GetFieldList();
  ASSERT_FALSE(fields.AnyMapped());
  if (withoutRules) answerBox("Could not open VTAUTO.INI file!", IDOK);
  click(7613);
  HWND list = control(199);
  if (withoutRules) {
    EXPECT_FALSE(fields.AnyMapped());
    EXPECT_EQ(CellOf(list, 2, 0), "");
  } else {
    // The shipped rules name ADDRESS, CITY, STATE and ZIP.
    for (int32_t id : {1, 5, 6, 7}) EXPECT_TRUE(fields.IsMapped(id)) << id;
    EXPECT_EQ(CellOf(list, 2, 0), "ADDRESS");
    EXPECT_EQ(::IsDlgButtonChecked(wizard()->m_hWnd, kCityButton), BST_CHECKED);
    EXPECT_TRUE(wizard()->GetJob()->IsFormatModified());
  }
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

TEST_F(MappingPage, CopyTakesAnotherListsMappingAndACancelledCopyOnlyReArms) {
  // Another list's settings file that maps Address to that list's ADDRESS.
  openList("SOURCE.DBF", 2);
  toMappingPage();
  HWND list = control(199);
  RECT row{};
  row.left = LVIR_BOUNDS;
  ::SendMessageA(list, LVM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&row));
  driver.clickAt(list, POINT{row.left + 150, (row.top + row.bottom) / 2});
  click(kAddressButton);
  answerBox("Would you like to save current format selections?", IDYES);
  previous();
  ASSERT_EQ(page(), 2);
  app->CloseAllDocuments(TRUE);
  driver.runUntilIdle();

  openList("TARGET.DBF", 2);
  toMappingPage();
  FileObject* listFile = document()->GetFileObject();
  ASSERT_FALSE(listFile->GetFieldList()->IsMapped(1));
  auto pick = [this](const std::string& path) {
    driver.answerNextDialog([path](uitest::Driver& d, const uitest::DialogInfo&) {
      HWND dialog = ::GetActiveWindow();
      d.type(d.find(dialog, AFX_IDC_FILE_NAME), path);
      d.click(d.find(dialog, IDOK));
    });
  };
  auto cancel = [this] {
    driver.answerNextDialog(
        [](uitest::Driver& d, const uitest::DialogInfo&) { d.click(d.find(::GetActiveWindow(), IDCANCEL)); });
  };
  pick(file("SOURCE.RQ7"));
  click(7612);
  EXPECT_TRUE(listFile->GetFieldList()->IsMapped(1));
  EXPECT_EQ(CellOf(control(199), 2, 0), "ADDRESS");
  EXPECT_EQ(wizard()->GetJob()->m_bCopyArmed, 1);
  // A cancelled copy disarms; the next click only arms again, and the one after copies.
  cancel();
  click(7612);
  EXPECT_EQ(wizard()->GetJob()->m_bCopyArmed, 0);
  click(7612);
  EXPECT_EQ(wizard()->GetJob()->m_bCopyArmed, 1);
  EXPECT_EQ(driver.pendingAnswers(), 0u) << "no dialog while re-arming";
  cancel();
  click(7612);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

TEST_F(MappingPage, NextWithTheInputsMissingShowsTheChecksMessageAndStays) {
  journal().checkInputs = true;
  openList("INPUTS.DBF", 2);
  toMappingPage();
  answerBox("The following field(s):\n\n-  Address\n", IDOK);
  next();
  EXPECT_EQ(page(), 3);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

// A settings file that refuses the write: the tests run as root, whom a read-only file does
// not stop, so a file-size limit below the file's size stands in.
TEST_F(MappingPage, AMappingTheSettingsFileRefusesIsReportedAndThePageStays) {
  openList("LOCKED.DBF", 2);
  toMappingPage();
  struct stat settings {};
  ASSERT_EQ(::stat(file("LOCKED.RQ7").c_str(), &settings), 0);
  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  auto previousSignal = ::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = before;
  limited.rlim_cur = 1;
  ::setrlimit(RLIMIT_FSIZE, &limited);
  answerBox("The field mapping could not be saved", IDOK);
  next();
  ::setrlimit(RLIMIT_FSIZE, &before);
  ::signal(SIGXFSZ, previousSignal);
  EXPECT_EQ(page(), 3);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  next();
  EXPECT_EQ(page(), 5) << "once the file takes the write the page is left";
}

}  // namespace
}  // namespace wizardtest
