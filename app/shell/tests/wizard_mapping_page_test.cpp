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
  // A fixed-length list of `records` records of `width` bytes (at least 60): FIRST 1-10,
  // ADDRESS 11-40, CITY 41-58, STATE 59-60; with line ends each record is followed by CR LF.
  void writeFixedList(const std::string& name, int records, bool lineEnds, size_t width = 60) {
    std::string out;
    for (int i = 0; i < records; ++i) {
      std::string line = pad(pad("Ann" + std::to_string(i), 10) + pad(std::to_string(10 + i) + " Main Street", 30) +
                                 pad("Boston", 18) + "MA",
                             width);
      out += line;
      if (lineEnds) out += "\r\n";
    }
    std::ofstream(file(name), std::ios::binary) << out;
  }
  static std::string pad(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
  }
  void openFixedList(const std::string& name, int records, bool lineEnds, size_t width = 60) {
    writeFixedList(name, records, lineEnds, width);
    ASSERT_NE(app->OpenDocumentFile(file(name).c_str()), nullptr);
    driver.runUntilIdle();
    storePurchaseOrder();
  }
  void toMappingPage() {
    choose("&Process/&Change of Address");
    for (int i = 0; i < 3; ++i) next();
    ASSERT_EQ(page(), 3);
  }
  // A click on row `row` of the record list, as a user picks a field of the list.
  void selectRow(int row) {
    HWND list = control(199);
    RECT bounds{};
    bounds.left = LVIR_BOUNDS;
    ASSERT_TRUE(::SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&bounds)));
    ASSERT_TRUE(driver.clickAt(list, POINT{bounds.left + 150, (bounds.top + bounds.bottom) / 2}));
  }
  // The point of the sample edit at the left edge of character `index` of its text.
  POINT samplePoint(int index) {
    HWND edit = control(133);
    std::string text = controlTextOf(133);
    HDC dc = ::GetDC(edit);
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(edit, WM_GETFONT, 0, 0)));
    SIZE size{};
    ::GetTextExtentPoint32A(dc, text.c_str(), index, &size);
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(edit, dc);
    return POINT{2 + size.cx, 1 + metrics.tmHeight / 2};
  }
  // A drag over the sample from the left edge of `from` to the left edge of `to` (0-based).
  void dragSample(int from, int to) { ASSERT_TRUE(driver.drag(control(133), samplePoint(from), samplePoint(to))); }
  // A click into the edit, its text selected from the end to the start with Shift+Home, and
  // the new text typed over it.
  void retype(int id, const std::string& text) {
    ASSERT_TRUE(driver.click(control(id)));
    driver.pressKey(VK_END);
    driver.pressKey(VK_HOME, true);
    ASSERT_TRUE(driver.type(control(id), text));
    ASSERT_EQ(controlTextOf(id), text);
  }
  std::string positions() { return controlTextOf(196) + "/" + controlTextOf(197) + "/" + controlTextOf(198); }
  bool checked(int id) { return ::IsDlgButtonChecked(wizard()->m_hWnd, id) == BST_CHECKED; }
  FieldList& fields() { return *document()->GetFileObject()->GetFieldList(); }
  std::string mapping(int32_t id) {
    if (!fields().IsMapped(id)) return "-";
    return std::to_string(fields().GetMappedOffset(id)) + "+" + std::to_string(fields().GetMappedLength(id));
  }
  Serv_Combo_Box& listing() { return wizard()->GetJob()->GetListing(); }
  // A picture of the program's window, kept in /tmp when VANTREL_KEEP_PICTURES is set.
  void picture(const std::string& name) {
    std::string path = file(name + ".png");
    EXPECT_TRUE(driver.renderToPng(main()->m_hWnd, path));
    if (std::getenv("VANTREL_KEEP_PICTURES")) std::system(("cp '" + path + "' /tmp/" + name + ".png").c_str());
  }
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
  // The frame and the mode buttons at the page's layout values (the stored layout within the
  // view): the buttons FMT_B_HI high from FMT_B_TOP, each a fifth of a character height below
  // the one before, all of them above the wizard's own buttons.
  auto* job = dynamic_cast<TestServiceJob*>(wizard()->GetJob());
  ASSERT_NE(job, nullptr);
  const Serv_Format_Base& formatPage = *job->GetTestFormatPage();
  const DialogLayout& layout = formatPage.GetLayout();
  CRect client;
  ::GetClientRect(view, &client);
  EXPECT_EQ(layout.DLG_LENGTH, client.Height());
  EXPECT_EQ(controlTextOf(7609), "Format Fields");
  const int wizardButtonsTop = RectIn(view, control(IDC_WIZARD_NEXT)).top;
  struct Mode {
    int id;
    const char* caption;
  } modes[] = {{7614, "Standard"}, {7612, "&Copy"}, {7613, "Auto &Format"}};
  int top = layout.FMT_B_TOP;
  for (const Mode& m : modes) {
    SCOPED_TRACE(m.caption);
    ASSERT_TRUE(visible(m.id));
    EXPECT_EQ(controlTextOf(m.id), m.caption);
    CRect r = RectIn(view, control(m.id));
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.Height(), layout.FMT_B_HI);
    EXPECT_LE(r.bottom, wizardButtonsTop);
    EXPECT_EQ(r.left, formatPage.ButtonColumnLeft());
    EXPECT_EQ(r.right, formatPage.ButtonColumnRight());
    top = r.bottom + layout.CH_HI / 5;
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
    EXPECT_EQ(r.top, layout.FMT_FR_TOP + (i / 4) * (layout.FMT_B_HI + layout.CH_HI / 5));
    EXPECT_LE(r.bottom, RectIn(view, control(7609)).bottom);
  }
  for (int c = 1; c < 4; ++c) EXPECT_GT(formatPage.ColumnLeft(c), formatPage.ColumnRight(c - 1));
  EXPECT_LT(formatPage.ColumnRight(3), formatPage.ButtonColumnLeft());
  // The mode buttons lie within the frame, which stays above the wizard's buttons.
  expectPageLaidOutOnTheForm("mapping page");
}

TEST_F(MappingPage, AFieldButtonTiesTheSelectedFieldAndTheRecordsStepByKeyAndButtons) {
  openList("TIE.DBF", 3);
  toMappingPage();
  HWND list = control(199);
  selectRow(2);
  click(kAddressButton);
  EXPECT_EQ(CellOf(list, 2, 0), "ADDRESS");
  EXPECT_EQ(::IsDlgButtonChecked(wizard()->m_hWnd, kAddressButton), BST_CHECKED);
  EXPECT_EQ(mapping(1), "22+30");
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
  selectRow(2);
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

TEST_F(MappingPage, OnALineEndListASelectionOfTheSampleDefinesAFieldAsTheUserMarksIt) {
  openFixedList("LINES.TXT", 3, true);
  toMappingPage();
  // Record 1 without its line end; the record length of the list, fixed.
  const std::string first = controlTextOf(133);
  EXPECT_EQ(first.size(), 60u);
  EXPECT_EQ(first.substr(0, 4), "Ann0");
  EXPECT_EQ(controlTextOf(195), "62");
  EXPECT_FALSE(::IsWindowEnabled(control(195)));
  EXPECT_EQ(controlTextOf(200), "1");
  EXPECT_EQ(controlTextOf(201).substr(0, 11), "Format Name");
  // A drag over positions 11-20 fills the position edits; Shift+Right takes one more.
  dragSample(10, 20);
  EXPECT_EQ(positions(), "11/20/10");
  driver.pressKey(VK_RIGHT, true);
  EXPECT_EQ(positions(), "11/21/11");
  // Address needs 20 characters.
  answerBox("Text selected must be at least 20 Characters\nfor Address field.", IDOK);
  click(kAddressButton);
  EXPECT_FALSE(checked(kAddressButton));
  EXPECT_EQ(mapping(1), "-");
  // Address over 11-40 and City over 41-58: each listed with its position and length.
  dragSample(10, 40);
  click(kAddressButton);
  EXPECT_TRUE(checked(kAddressButton));
  EXPECT_EQ(mapping(1), "10+30");
  dragSample(40, 58);
  click(kCityButton);
  EXPECT_EQ(mapping(5), "40+18");
  ASSERT_EQ(listing().GetCount(), 2);
  EXPECT_EQ(std::string(listing().GetCellText(1, 0)), " 11");
  EXPECT_EQ(std::string(listing().GetCellText(2, 0)), " 30");
  EXPECT_EQ(std::string(listing().GetCellText(3, 0)).substr(0, 14), "10 Main Street");
  listing().SelectRow(0);
  picture("mapping-fixed-listing");
  // A selection over both asks; No leaves all three as they were, Yes gives it to State.
  const char* question = "Do you want to override\n    Address\n    City\nwith State field?";
  dragSample(35, 45);
  answerBox(question, IDNO);
  click(kStateButton);
  EXPECT_EQ(mapping(1) + " " + mapping(5) + " " + mapping(6), "10+30 40+18 -");
  EXPECT_FALSE(checked(kStateButton));
  EXPECT_TRUE(checked(kAddressButton) && checked(kCityButton));
  dragSample(35, 45);
  answerBox(question, IDYES);
  click(kStateButton);
  EXPECT_EQ(mapping(1) + " " + mapping(5) + " " + mapping(6), "- - 35+10");
  EXPECT_FALSE(checked(kAddressButton) || checked(kCityButton));
  EXPECT_TRUE(checked(kStateButton));
  ASSERT_EQ(listing().GetCount(), 1);
  // Typed positions alone define a field that begins at position 1.
  retype(196, "1");
  retype(198, "5");
  EXPECT_EQ(controlTextOf(197), "5");
  click(kZipButton);
  EXPECT_EQ(mapping(7), "0+5");
  // Page Down in the sample shows the next record and lists its values.
  ::SetFocus(control(133));
  driver.pressKey(VK_NEXT);
  EXPECT_EQ(controlTextOf(200), "2");
  EXPECT_EQ(controlTextOf(133).substr(0, 4), "Ann1");
  EXPECT_EQ(std::string(listing().GetCellText(3, 1)).substr(0, 5), "Ann1 ");
  click(672);
  EXPECT_EQ(controlTextOf(200), "1");
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

TEST_F(MappingPage, ATypedLengthEndsWhereTheRecordEndsAndAStopBeforeTheStartIsSwapped) {
  openFixedList("LONG.TXT", 2, true, 120);
  toMappingPage();
  // Leaving Stop Pos typed before Start Pos puts the two in order.
  retype(196, "30");
  retype(197, "11");
  EXPECT_EQ(controlTextOf(198), "0");
  ::SetFocus(control(133));
  driver.runUntilIdle();
  EXPECT_EQ(positions(), "11/30/20");
  retype(196, "100");
  retype(198, "254");
  EXPECT_EQ(controlTextOf(197), "120");
  click(kAddressButton);
  EXPECT_EQ(mapping(1), "99+21");
  EXPECT_EQ(std::string(listing().GetCellText(2, 0)), " 21");
}

TEST_F(MappingPage, APlainListAsksForItsRecordLengthAndShowsTheSampleAtAnyLength) {
  openFixedList("PLAIN.TXT", 100, false);
  toMappingPage();
  EXPECT_EQ(controlTextOf(195), "0");
  EXPECT_EQ(::GetFocus(), control(195));
  dragSample(10, 40);
  answerBox("Must Enter Record Length First!", IDOK);
  click(kAddressButton);
  EXPECT_FALSE(checked(kAddressButton));
  EXPECT_EQ(mapping(1), "-");
  retype(195, "60");
  EXPECT_EQ(controlTextOf(133).size(), 60u);
  EXPECT_EQ(controlTextOf(133).substr(0, 4), "Ann0");
  dragSample(40, 58);
  click(kCityButton);
  EXPECT_EQ(mapping(5), "40+18");
  // The longest record length shows the sample whole.
  retype(195, "4095");
  EXPECT_EQ(::GetWindowTextLengthA(control(133)), 4095);
  // A record length short of a mapped field keeps the record from stepping.
  retype(195, "50");
  ::SetFocus(control(133));
  answerBox("Record length must be greater than or equal to\nthe Maximum defined Pos+Len-1", IDOK);
  driver.pressKey(VK_NEXT);
  EXPECT_EQ(controlTextOf(200), "1");
  EXPECT_EQ(::GetFocus(), control(195));
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

// The stored streams as olefile reads them: the record length and, per mapped field, its name,
// offset and length.
std::string StoredMapping(const std::string& settings) {
  return listtest::runPython(
      "import olefile,struct,sys\n"
      "f=olefile.OleFileIO(sys.argv[1])\n"
      "print('RecLen', struct.unpack('<i', f.openstream('RecLen').read()[:4])[0] if f.exists('RecLen') else None)\n"
      "if f.exists('FieldList'):\n"
      "  d=f.openstream('FieldList').read()\n"
      "  for i in range(struct.unpack_from('<i',d,12)[0]):\n"
      "    r=d[16+532*i:16+532*(i+1)]\n"
      "    if struct.unpack_from('<i',r,264)[0]>=0:\n"
      "      print(r[4:260].split(bytes(1))[0].decode(), struct.unpack_from('<i',r,264)[0], struct.unpack_from('<i',r,260)[0])\n",
      settings);
}

TEST_F(MappingPage, LeavingBackAsksOnlyAfterChangesAndNoRestoresTheStoredMapping) {
  openFixedList("BACK.TXT", 10, false);
  toMappingPage();
  retype(195, "60");
  dragSample(10, 40);
  click(kAddressButton);
  answerBox("Would you like to save current format selections?", IDYES);
  previous();
  ASSERT_EQ(page(), 2);
  const std::string saved = StoredMapping(file("BACK.RQ7"));
  EXPECT_EQ(saved, "RecLen 60\nADDRESS 10 30\n");
  // Without a change nothing is asked.
  next();
  ASSERT_EQ(page(), 3);
  previous();
  EXPECT_EQ(page(), 2);
  // With one, No gives the stored mapping back and writes nothing.
  next();
  dragSample(40, 58);
  click(kCityButton);
  EXPECT_EQ(mapping(5), "40+18");
  answerBox("Would you like to save current format selections?", IDNO);
  previous();
  EXPECT_EQ(mapping(5), "-");
  EXPECT_EQ(mapping(1), "10+30");
  EXPECT_EQ(StoredMapping(file("BACK.RQ7")), saved);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

}  // namespace
}  // namespace wizardtest
