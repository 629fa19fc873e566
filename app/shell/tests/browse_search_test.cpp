// The browser's search dialog: what it shows of the stored choices, Find enabled exactly while
// a field is ticked, the 798-byte record it stores (read back by olefile), and the records
// it refuses to trust.
#include <cstdio>
#include <cstring>
#include <memory>

#include "BrwsSearch.h"
#include "FileObject.h"
#include "ParameterObject.h"
#include "ShellScreenTest.h"
#include "shared_controls.h"

namespace {

// Builds a small three-column table, its settings storage and a field list afresh for each case,
// then runs the search dialog on them. A case queues its answer with the driver first and calls
// DoModal after, because DoModal returns only once that answer has clicked a button. Inside the
// answer the controls are copied into a plain snapshot and compared. What was stored is checked
// afterwards through the dialog's own loader and, in one case, by a Python script reading the raw
// stream.
class BrowseSearchTest : public shelltest::ScreenTest {
 protected:
  void SetUp() override {
    std::string folder = tempFolder("browse-search");
    path = folder + "/LIST.DBF";
    // The temporary folder is emptied only at its first use in a process, so when several cases
    // run in one process the previous case's files have to go here.
    std::remove(path.c_str());
    std::remove((folder + "/LIST.RQ7").c_str());
    FieldDescriptor table[] = {{"NAME", 'C', 20, 0}, {"CITY", 'C', 15, 0}, {"ZIP", 'C', 5, 0}, {}};
    {
      // The block ends the maker's life before the list opens the same path.
      FileObject maker;
      ASSERT_TRUE(maker.Create(path.c_str(), table, 3, 3));
      maker.Close();
    }
    // The field list names the fields in another order than the table holds them.
    fields.AddField(5, "TOWN", 1, 15, 20, 15);
    fields.AddField(3, "CUSTOMER", 1, 20, 0, 20);
    // Offset -1 with length 0 marks a field without a column. The other offsets follow the table:
    // NAME at 0, CITY at 20, ZIP at 20 + 15 = 35.
    fields.AddField(8, "PHONE", 1, 10, -1, 0);
    fields.AddField(6, "POSTAL", 5, 5, 35, 5);
    ASSERT_TRUE(parameters.Create(path.c_str()));
    list = std::make_unique<FileObject>(&parameters, nullptr);
    ASSERT_TRUE(list->Open(path.c_str()));
    list->SetFieldList(&fields);
  }
  // The list is null when set-up stopped before creating it.
  void TearDown() override {
    if (list) list->Close();
  }

  struct Shown {
    std::string text;
    // The first two are different choices: beginning is where the search starts (its counterpart
    // is the "current" button), begins is how the text must match, beside exact and "contains".
    bool beginning, begins, exact, caseSensitive, wholeWord;
    std::vector<std::string> fields, ticked;
    bool findEnabled;
  };
  static Shown shownBy(HWND dialog) {
    Shown s;
    s.text = shelltest::windowText(::GetDlgItem(dialog, IDC_SEARCH_TEXT));
    auto checked = [dialog](int id) { return ::IsDlgButtonChecked(dialog, id) == BST_CHECKED; };
    s.beginning = checked(IDC_SEARCH_BEGINNING);
    s.begins = checked(IDC_SEARCH_BEGINS);
    s.exact = checked(IDC_SEARCH_EXACT);
    s.caseSensitive = checked(IDC_SEARCH_CASE);
    s.wholeWord = checked(IDC_SEARCH_WHOLE_WORD);
    // Ticks are asked of the dialog's own CCheckListBox object, found by its handle. If there is
    // none the pointer is null, the loop never runs and both lists stay empty, so the comparisons
    // fail instead of crashing.
    auto* box = dynamic_cast<CCheckListBox*>(CWnd::FromHandlePermanent(::GetDlgItem(dialog, IDC_SEARCH_FIELDS)));
    for (int i = 0; box && i < box->GetCount(); ++i) {
      CString name;
      box->GetText(i, name);
      s.fields.push_back(std::string(name));
      if (box->GetCheck(i)) s.ticked.push_back(std::string(name));
    }
    s.findEnabled = ::IsWindowEnabled(::GetDlgItem(dialog, IDOK));
    return s;
  }
  // Ticks or unticks a field as a user does: chooses it and presses the space bar.
  static void toggle(uitest::Driver& d, HWND dialog, int index) {
    // The key press names no window, so the row has to be chosen first.
    d.choose(::GetDlgItem(dialog, IDC_SEARCH_FIELDS), index);
    d.pressKey(VK_SPACE);
  }
  // The stored stream as olefile reads it: its size and fields.
  std::string storedByOlefile(const std::string& settings) {
    // The offsets add up to the whole record: three 4-byte and three 2-byte numbers make 18, 260
    // two-byte ids end at 538, and 260 bytes of text end at 798.
    std::string script =
        "import olefile, struct, sys\n"
        "o = olefile.OleFileIO(sys.argv[1])\n"
        "d = o.openstream('BrowseSearch').read()\n"
        "r, c, w, s, m, n = struct.unpack_from('<iiihhh', d, 0)\n"
        "ids = struct.unpack_from('<260h', d, 18)\n"
        "text = d[538:798].split(b'\\0')[0].decode('cp1252')\n"
        "print(len(d), r, c, w, s, m, n, list(ids[:n]), all(i == -1 for i in ids[n:]), repr(text))\n";
    std::string scriptPath = tempFolder("browse-search") + "/read_stream.py";
    FILE* file = fopen(scriptPath.c_str(), "w");
    fputs(script.c_str(), file);
    fclose(file);
    // Error output joins the answer, so a Python failure shows up in the failed comparison.
    FILE* out = popen(("/usr/bin/python3 '" + scriptPath + "' '" + settings + "' 2>&1").c_str(), "r");
    std::string answer;
    char buffer[512];
    while (out && fgets(buffer, sizeof buffer, out)) answer += buffer;
    if (out) pclose(out);
    return answer;
  }

  std::string path;
  FieldList fields;
  ParameterObject parameters;
  std::unique_ptr<FileObject> list;
};

}  // namespace

TEST_F(BrowseSearchTest, AListWithoutAStoredSearchOpensOnTheDefaults) {
  BrwsSearch dialog(list.get(), nullptr);
  // The checks in here are EXPECTs: an ASSERT would return before the click that closes the
  // dialog.
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    EXPECT_EQ(info.caption, "Search Text");
    Shown s = shownBy(info.dialog);
    EXPECT_EQ(s.text, "");
    EXPECT_FALSE(s.beginning);
    EXPECT_TRUE(::IsDlgButtonChecked(info.dialog, IDC_SEARCH_CURRENT));
    EXPECT_TRUE(::IsDlgButtonChecked(info.dialog, IDC_SEARCH_CONTAINS));
    EXPECT_FALSE(s.caseSensitive || s.wholeWord);
    // Table order, mapped fields only.
    EXPECT_EQ(s.fields, (std::vector<std::string>{"CUSTOMER", "TOWN", "POSTAL"}));
    EXPECT_TRUE(s.ticked.empty());
    EXPECT_FALSE(s.findEnabled);
    // Find is there exactly while a field is ticked.
    struct Step {
      // The ticked rows go {1}, {1, 2}, {2}, then none, so the third step shows that unticking one
      // of two fields keeps Find enabled.
      int index;
      bool enabled;
    } steps[] = {{1, true}, {2, true}, {1, true}, {2, false}};
    for (const Step& step : steps) {
      toggle(d, info.dialog, step.index);
      EXPECT_EQ(shownBy(info.dialog).findEnabled, step.enabled) << "after toggling " << step.index;
    }
    d.click(d.findByText(info.dialog, "&Cancel"));
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  BrowseSearchRecord record;
  EXPECT_FALSE(dialog.LoadSettings(record)) << "Cancel stores nothing";
}

TEST_F(BrowseSearchTest, FindStoresTheChoicesAsThe798ByteRecord) {
  BrwsSearch dialog(list.get(), nullptr);
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    d.type(::GetDlgItem(info.dialog, IDC_SEARCH_TEXT), "  Main    Street  ");
    // Ticked in reverse on purpose: the ids are expected in row order, 3 (CUSTOMER) before 6
    // (POSTAL), not in the order of the clicks.
    toggle(d, info.dialog, 2);
    toggle(d, info.dialog, 0);
    d.click(::GetDlgItem(info.dialog, IDC_SEARCH_BEGINNING));
    d.click(::GetDlgItem(info.dialog, IDC_SEARCH_EXACT));
    d.click(::GetDlgItem(info.dialog, IDC_SEARCH_WHOLE_WORD));
    d.click(d.findByText(info.dialog, "&Find"));
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  BrowseSearchRecord record;
  ASSERT_TRUE(dialog.LoadSettings(record));
  // Outer blanks are dropped and the inner run of four shrinks to one.
  EXPECT_STREQ(record.text, "Main Street");
  // The path is taken while the storage is open. The list goes before the storage it points to,
  // and both are closed before the script opens the file.
  std::string settings = parameters.GetPath();
  list->Close();
  list.reset();
  parameters.Close();
  // The last number before the brackets is the field count, and True says that the other 258 ids
  // are -1.
  EXPECT_EQ(storedByOlefile(settings), "798 0 0 1 1 2 2 [3, 6] True 'Main Street'\n");

  // Opening again shows what was stored.
  ASSERT_TRUE(parameters.Open(settings.c_str()));
  list = std::make_unique<FileObject>(&parameters, nullptr);
  ASSERT_TRUE(list->Open(path.c_str()));
  list->SetFieldList(&fields);
  BrwsSearch again(list.get(), nullptr);
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    Shown s = shownBy(info.dialog);
    shelltest::Picture picture(d, info.dialog, "browse-search");
    EXPECT_TRUE(picture.valid());
    EXPECT_EQ(s.text, "Main Street");
    EXPECT_TRUE(s.beginning && s.exact && s.wholeWord && !s.caseSensitive);
    EXPECT_EQ(s.ticked, (std::vector<std::string>{"CUSTOMER", "POSTAL"}));
    EXPECT_TRUE(s.findEnabled);
    d.click(d.findByText(info.dialog, "&Cancel"));
  });
  again.DoModal();
}

TEST_F(BrowseSearchTest, AFieldNoLongerMappedIsDroppedAtTheNextFind) {
  BrowseSearchRecord stored;
  stored.Reset();
  stored.fieldCount = 2;
  stored.fieldIds[0] = 8;  // PHONE, not mapped to the file
  stored.fieldIds[1] = 5;
  // Written past the dialog, which has no row for PHONE and so could not store id 8 itself.
  ASSERT_TRUE(BrwsSearch::StoreSettingsIn(&parameters, stored));
  BrwsSearch dialog(list.get(), nullptr);
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    EXPECT_EQ(shownBy(info.dialog).ticked, (std::vector<std::string>{"TOWN"}));
    d.click(d.findByText(info.dialog, "&Find"));
  });
  dialog.DoModal();
  BrowseSearchRecord record;
  ASSERT_TRUE(dialog.LoadSettings(record));
  EXPECT_EQ(record.fieldCount, 1);
  // Id 5 moves up from the second slot to the first, and the freed slot returns to -1.
  EXPECT_EQ(record.fieldIds[0], 5);
  EXPECT_EQ(record.fieldIds[1], -1);
}

TEST_F(BrowseSearchTest, RecordsThatCannotBeTrustedAreReadSafelyOrDropped) {
  // A stream too short to hold the record is deleted and the defaults are used.
  ASSERT_TRUE(parameters.CreateStream(BrwsSearch::kStream));
  ASSERT_TRUE(parameters.Write("short", 5));
  ASSERT_TRUE(parameters.CloseStream());
  BrowseSearchRecord record;
  EXPECT_FALSE(BrwsSearch::LoadSettingsFrom(&parameters, record));
  EXPECT_FALSE(parameters.HasStream(BrwsSearch::kStream));
  // The last of the 260 ids: a failed load still leaves a record filled with defaults.
  EXPECT_EQ(record.fieldIds[259], -1);

  // A count beyond the ids and a text without its end are kept within the record.
  struct Case {
    int16_t count;
    int16_t kept;
  } cases[] = {{-4, 0}, {261, 260}, {32000, 260}, {3, 3}};
  for (const Case& c : cases) {
    BrowseSearchRecord stored;
    stored.Reset();
    stored.fieldCount = c.count;
    // Fills all 260 bytes, leaving no terminator; loading must give 259 characters and an end.
    std::memset(stored.text, 'x', sizeof stored.text);
    ASSERT_TRUE(BrwsSearch::StoreSettingsIn(&parameters, stored));
    ASSERT_TRUE(BrwsSearch::LoadSettingsFrom(&parameters, record));
    EXPECT_EQ(record.fieldCount, c.kept) << c.count;
    EXPECT_EQ(strlen(record.text), 259u);
  }
  // The record of the last case, with its 259-character text, is still stored here.
  BrwsSearch dialog(list.get(), nullptr);
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    EXPECT_EQ(shownBy(info.dialog).text, std::string(255, 'x')) << "the edit holds what collapsing keeps";
    d.click(d.findByText(info.dialog, "&Cancel"));
  });
  dialog.DoModal();
}

TEST_F(BrowseSearchTest, WithoutASettingsFileTheDialogWorksAndStoresNothing) {
  list->Close();
  // Built without a settings object, unlike the fixture's list, so there is nowhere to keep the
  // choices, yet Find still ends with IDOK.
  FileObject loose;
  ASSERT_TRUE(loose.Open(path.c_str()));
  loose.SetFieldList(&fields);
  BrwsSearch dialog(&loose, nullptr);
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    toggle(d, info.dialog, 0);
    d.type(::GetDlgItem(info.dialog, IDC_SEARCH_TEXT), "Ann");
    d.click(d.findByText(info.dialog, "&Find"));
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  BrowseSearchRecord record;
  EXPECT_FALSE(dialog.LoadSettings(record));
  loose.Close();
}
