// The output-format editor on a mapping page, acted on through the test driver as a user
// would: ties, unties, the override question, the page-code rule, refusals, abort and apply,
// another list's format and the list's own.
#include <cstring>

#include "FieldListReader.h"
#include "FileObjectTestSupport.h"
#include "MainDBFFormat.h"
#include "MainFieldList.h"
#include "ParameterObject.h"
#include "afxdlgs.h"
#include "afxwin.h"
#include "format_editor_page_resources.h"
#include "ui_driver.h"

namespace {

// Id of the dialog template that SetUpTestSuite registers. Create finds the page by it, so the
// registration has to come first.
constexpr int kPage = 1801;
// Control ids of the check boxes, not field indexes: the tests address the same output fields in
// the field list as 0, 5, 7 and 8, in this order.
constexpr int kCompanyBox = 202, kCityBox = 205, kZipBox = 206, kRouteBox = 224;

// Hosts the editor as a mapping page does: a click on a box the editor knows goes to
// OnFieldSelected, and every other command goes on to CDialog.
class MappingPage : public CDialog {
 public:
  MappingPage() : CDialog(UINT(kPage)) {}
  // Not owned. SetUp sets it before the window is created, and while it is null OnCommand leaves
  // everything to CDialog.
  dBaseFormatObject* editor = nullptr;
  int32_t pageCode = 5;
  // One result of OnFieldSelected per forwarded click, in click order, so that a test can compare
  // a whole run of them.
  std::vector<bool> answers;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && editor && editor->GetFormatList()->FindByControlId(id)) {
      answers.push_back(editor->OnFieldSelected(id, this, pageCode));
      // The command counts as handled even when the editor refuses the field; the refusal shows
      // only in answers.
      return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
  }
};

// NAME C20, STREET C40, CITY C20, ZIP C10, AMOUNT N8, FLAG L1, SHORT C3.
void makeMailingTable(const std::string& path) {
  // The order and lengths fix the offsets the tests expect. NAME starts at 0, STREET at 20, CITY
  // at 60 and ZIP at 20 + 40 + 20 = 80, so changing a length before ZIP breaks the checks for 80.
  const struct {
    const char* name;
    char type;
    int32_t length;
  } columns[] = {{"NAME", 'C', 20}, {"STREET", 'C', 40}, {"CITY", 'C', 20}, {"ZIP", 'C', 10},
                 {"AMOUNT", 'N', 8}, {"FLAG", 'L', 1},    {"SHORT", 'C', 3}};
  FieldDescriptor fields[8] = {};
  for (int i = 0; i < 7; ++i) {
    std::strcpy(fields[i].name, columns[i].name);
    fields[i].type = columns[i].type;
    fields[i].length = columns[i].length;
  }
  FileObject table;
  // A fatal assertion leaves only the function it stands in, which therefore has to return void.
  ASSERT_TRUE(table.Create(path.c_str(), fields, 7, 1));
  for (const char* name : {"Acme Corp", "Zenith Ltd"}) {
    ASSERT_TRUE(table.AppendBlankRecord());
    ASSERT_TRUE(table.PutField(0, name));
    ASSERT_TRUE(table.PutField(2, "Springfield"));
    ASSERT_TRUE(table.PutField(3, "12345"));
  }
  ASSERT_TRUE(table.Close());
}

// Reads a cell as text. Column 0 holds the tied output field, 1 the length, 2 the file field's
// name and 3 the sample value. The buffer starts zeroed, so a message that fills nothing yields an
// empty string.
std::string cell(HWND list, int row, int column) {
  char text[300] = {};
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  SendMessageA(list, LVM_GETITEMTEXTA, WPARAM(row), reinterpret_cast<LPARAM>(&item));
  return text;
}

class FormatEditor : public FacadeFolder {
 protected:
  static void SetUpTestSuite() { register_format_editor_page_resources(); }
  void SetUp() override {
    FacadeFolder::SetUp();
    path = folder.file("LIST.DBF");
    makeMailingTable(path);
    ASSERT_TRUE(parameters.Create(path.c_str()));
    // The list keeps using this parameter object, as GetParameters shows later, so parameters must
    // outlive it.
    list = std::make_unique<FileObject>(&parameters, nullptr);
    ASSERT_TRUE(list->Open(path.c_str()));
    fields.Fill();
    list->SetFieldList(&fields);
    editor = std::make_unique<MainDBFFormat>(*list);
    page.editor = editor.get();
    ASSERT_TRUE(page.Create(UINT(kPage)));
    page.ShowWindow(SW_SHOW);
    editor->FillFormatListing(&page);
    editor->ShowRecord(&page, page.pageCode, false);
    listControl = driver.find(page.m_hWnd, 199);
  }
  // The window goes while the editor it points to still exists, since the members are destroyed
  // only after TearDown.
  void TearDown() override {
    page.DestroyWindow();
    FacadeFolder::TearDown();
  }

  void clickRow(int row) {
    RECT bounds{};
    // LVM_GETITEMRECT takes the wanted part of the row in the left member and overwrites it with
    // the result.
    bounds.left = LVIR_BOUNDS;
    SendMessageA(listControl, LVM_GETITEMRECT, WPARAM(row), reinterpret_cast<LPARAM>(&bounds));
    LPARAM point = MAKELPARAM((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
    // Both messages are posted, not sent, so the button release is already queued when the press
    // is handled.
    PostMessageA(listControl, WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMessageA(listControl, WM_LBUTTONUP, 0, point);
    driver.runUntilIdle();
  }
  void clickBox(int id) {
    driver.click(driver.find(page.m_hWnd, id));
    driver.runUntilIdle();
  }
  bool checked(int id) { return IsDlgButtonChecked(page.m_hWnd, id) == BST_CHECKED; }
  // Searching from -1 starts before the first row; the result is -1 when no row is selected.
  int selectedRow() {
    return int(SendMessageA(listControl, LVM_GETNEXTITEM, WPARAM(-1), MAKELPARAM(LVNI_SELECTED, 0)));
  }
  // Call it before the click that raises the box, because it only queues an answer. The text has
  // to match exactly, and a box that never appears leaves its answer pending, which the tests
  // check at their end.
  void expectMessage(const std::string& text, int answer = IDOK) {
    // Captured by value, since the lambda runs after this function has returned.
    driver.answerNextMessageBox([text, answer](const uitest::DialogInfo& box) {
      EXPECT_EQ(box.text, text);
      return answer;
    });
  }

  CWinApp app{"Vantrel"};
  uitest::Driver driver;
  std::string path;
  // Members are destroyed in reverse order: the page before the editor, the editor before the
  // list, and the list before the fields and parameters it refers to.
  ParameterObject parameters;
  MainFieldList fields;
  std::unique_ptr<FileObject> list;
  std::unique_ptr<MainDBFFormat> editor;
  MappingPage page;
  HWND listControl = nullptr;
};

}  // namespace

TEST_F(FormatEditor, ShowsTheFileFieldsWithTheSampleRecord) {
  ASSERT_EQ(SendMessageA(listControl, LVM_GETITEMCOUNT, 0, 0), 7);
  EXPECT_EQ(cell(listControl, 0, 2), "NAME");
  EXPECT_EQ(cell(listControl, 0, 1), "20");
  EXPECT_EQ(cell(listControl, 0, 3), "Acme Corp");
  EXPECT_EQ(cell(listControl, 0, 0), "");
  EXPECT_EQ(GetDlgItemInt(page.m_hWnd, 200, nullptr, FALSE), 1u);
  EXPECT_TRUE(editor->OnPrevNext(34, &page, page.pageCode));
  EXPECT_EQ(cell(listControl, 0, 3), "Zenith Ltd");
  EXPECT_EQ(GetDlgItemInt(page.m_hWnd, 200, nullptr, FALSE), 2u);
  // The result does not tell whether the record changed: at the last one the call still returns
  // true and the index stays 1, shown on the page as 2.
  EXPECT_TRUE(editor->OnPrevNext(34, &page, page.pageCode));
  EXPECT_EQ(editor->GetCurrent(), 1) << "the last record is as far as it goes";
  EXPECT_FALSE(editor->OnPrevNext(35, &page, page.pageCode));
}

TEST_F(FormatEditor, TieUntieAndTheOverrideQuestion) {
  clickRow(0);
  clickBox(kCompanyBox);
  EXPECT_TRUE(checked(kCompanyBox));
  EXPECT_EQ(fields.GetMappedOffset(0), 0);
  EXPECT_EQ(fields.GetMappedLength(0), 20);
  EXPECT_EQ(cell(listControl, 0, 0), "COMPANY");
  EXPECT_EQ(selectedRow(), 1) << "the selection moves on after a tie";
  EXPECT_TRUE(editor->IsModified());

  // Untie: the box clicked again with the field's row selected.
  clickRow(0);
  // Row 0 had to be selected again because the tie moved the selection to row 1; otherwise the
  // click would concern STREET.
  clickBox(kCompanyBox);
  EXPECT_FALSE(checked(kCompanyBox));
  EXPECT_FALSE(fields.IsMapped(0));
  EXPECT_EQ(cell(listControl, 0, 0), "");

  // Another output field on a tied row: No keeps the tie, Yes moves it.
  clickRow(0);
  clickBox(kCompanyBox);
  clickRow(0);
  expectMessage("Do you want to overide the 'COMPANY' field with the 'CITY' ?", IDNO);
  clickBox(kCityBox);
  EXPECT_FALSE(checked(kCityBox));
  EXPECT_TRUE(checked(kCompanyBox));
  EXPECT_EQ(fields.GetMappedOffset(0), 0);
  EXPECT_FALSE(fields.IsMapped(5));
  clickRow(0);
  expectMessage("Do you want to overide the 'COMPANY' field with the 'CITY' ?", IDYES);
  // Yes releases COMPANY and gives its place to CITY, which now starts at offset 0.
  clickBox(kCityBox);
  EXPECT_TRUE(checked(kCityBox));
  EXPECT_FALSE(checked(kCompanyBox));
  EXPECT_FALSE(fields.IsMapped(0));
  EXPECT_EQ(fields.GetMappedOffset(5), 0);
  EXPECT_EQ(cell(listControl, 0, 0), "CITY");
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

TEST_F(FormatEditor, RefusalsAndThePageCodeRule) {
  // No row selected: nothing is tied.
  LVITEMA none{};
  // With index -1 and an empty state, this mask clears the selection of every row.
  none.stateMask = LVIS_SELECTED;
  SendMessageA(listControl, LVM_SETITEMSTATE, WPARAM(-1), reinterpret_cast<LPARAM>(&none));
  clickBox(kZipBox);
  EXPECT_FALSE(fields.IsMapped(7));
  // The click alone marks the editor as modified, even though nothing was tied.
  EXPECT_TRUE(editor->IsModified());
  // Drops the answer of the click above, so that the later comparison sees just the two refusals.
  page.answers.clear();

  clickRow(5);  // FLAG, a logical field
  expectMessage("Cannot Format Non-Character field type");
  clickBox(kCompanyBox);
  EXPECT_FALSE(checked(kCompanyBox));
  EXPECT_FALSE(fields.IsMapped(0));

  clickRow(6);  // SHORT, three characters
  expectMessage("The field defined must be at least 13 characters.");
  clickBox(kCityBox);
  EXPECT_FALSE(checked(kCityBox));
  EXPECT_FALSE(fields.IsMapped(5));
  // Both clicks leave the field untied, yet the wrong type answers false and the short field true,
  // so the result must not be read as "tied".
  EXPECT_EQ(page.answers, (std::vector<bool>{false, true}));

  // The carrier route's box belongs to other pages: the tie is made, the box left as the
  // user's click left it, and showing the record again does not touch it.
  clickRow(3);
  clickBox(kRouteBox);
  EXPECT_EQ(fields.GetMappedOffset(8), 80);
  EXPECT_TRUE(checked(kRouteBox));
  // Setting the check this way sends no click, so the tie stays and a redraw that touched the box
  // would show.
  CheckDlgButton(page.m_hWnd, kRouteBox, BST_UNCHECKED);
  editor->ShowRecord(&page, page.pageCode, true);
  EXPECT_FALSE(checked(kRouteBox));
  EXPECT_EQ(cell(listControl, 3, 0), "CRRT");
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

TEST_F(FormatEditor, AbortReloadsWhatApplyStored) {
  EXPECT_TRUE(editor->AbortChanges()) << "nothing changed: no question";
  clickRow(3);
  clickBox(kZipBox);
  ASSERT_TRUE(editor->Apply());
  EXPECT_TRUE(list->IsFieldMapped(7));

  clickRow(0);
  clickBox(kCompanyBox);
  expectMessage("Are You Sure You Want to Abort Changes ?", IDNO);
  EXPECT_FALSE(editor->AbortChanges());
  EXPECT_TRUE(fields.IsMapped(0));
  expectMessage("Are You Sure You Want to Abort Changes ?", IDYES);
  EXPECT_TRUE(editor->AbortChanges());
  EXPECT_FALSE(editor->IsModified());
  EXPECT_FALSE(fields.IsMapped(0));
  // The abort dropped the COMPANY tie but brought back the applied ZIP tie.
  EXPECT_EQ(list->GetMappedOffset(7), 80);

  // Another list made from the same settings reads the applied mapping back.
  ParameterObject* own = list->GetParameters();
  FieldListReader reader(*list);
  // Cleared first, so the offset checked below can come only from the stored settings.
  list->ClearAllMappings();
  EXPECT_TRUE(reader.Load());
  EXPECT_EQ(own, &parameters);
  EXPECT_EQ(list->GetMappedOffset(7), 80);
}

TEST_F(FormatEditor, AnotherListsFormatLoadsAndTheOwnIsRefused) {
  std::string otherPath = folder.file("OTHER.DBF");
  makeMailingTable(otherPath);
  {
    // The other list gets its own parameters and is closed with them before its format file is
    // picked.
    ParameterObject otherParameters;
    ASSERT_TRUE(otherParameters.Create(otherPath.c_str()));
    FileObject other(&otherParameters, nullptr);
    ASSERT_TRUE(other.Open(otherPath.c_str()));
    MainFieldList otherFields;
    otherFields.Fill();
    other.SetFieldList(&otherFields);
    otherFields.SetMapping(7, 80, 10);
    MainDBFFormat otherEditor(other);
    ASSERT_TRUE(otherEditor.Apply());
    ASSERT_TRUE(other.Close());
    ASSERT_TRUE(otherParameters.Close());
  }
  auto pick = [this](const std::string& file) {
    driver.answerNextDialog([file](uitest::Driver& d, const uitest::DialogInfo&) {
      // The answer runs while the file dialog is open, so the active window is that dialog.
      HWND dialog = GetActiveWindow();
      d.type(d.find(dialog, AFX_IDC_FILE_NAME), file);
      d.click(d.find(dialog, IDOK));
    });
  };
  pick(folder.file("OTHER.RQ7"));
  EXPECT_TRUE(editor->LoadFormatFile(&page));
  EXPECT_TRUE(editor->IsFileChosen());
  // This list had no ties of its own, so 80 comes from the other list's format.
  EXPECT_EQ(list->GetMappedOffset(7), 80);

  // This list's own parameters still hold the file open, hence the refusal.
  pick(folder.file("LIST.RQ7"));
  expectMessage("File's in use");
  EXPECT_FALSE(editor->LoadFormatFile(&page));

  // The table itself is picked here, which exists but is no format file.
  pick(path);
  expectMessage("Not a format file");
  EXPECT_FALSE(editor->LoadFormatFile(&page));

  std::string picture = folder.file("editor.png");
  editor->ShowRecord(&page, page.pageCode, true);
  EXPECT_TRUE(driver.renderToPng(page.m_hWnd, picture));
  if (getenv("VANTREL_KEEP_PICTURES")) system(("cp '" + picture + "' /tmp/format_editor.png").c_str());
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}
