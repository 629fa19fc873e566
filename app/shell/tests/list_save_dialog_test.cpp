// The save dialog of list files: the name completed with the list format's extension, the
// question before an existing file is replaced, and the bound on the path's length.
#include <fstream>

#include "AfxCommDlg.h"
#include "FileObject.h"
#include "Kr8FileDlg.h"
#include "ShellScreenTest.h"

namespace {

// Drives the modal save dialog from queued handlers. Each test registers its dialog and message
// box answers first and then calls PromptForListFile, which does not return until the dialog has
// closed. The two lists made in SetUp differ in format, so the same typed name can be checked
// against both extensions.
class ListSaveDialogTest : public shelltest::ScreenTest {
 protected:
  void SetUp() override {
    folder = tempFolder("save-dialog");
    FieldDescriptor fields[] = {{"NAME", 'C', 20, 0}, {}};
    ASSERT_TRUE(dbase.Create((folder + "/list.dbf").c_str(), fields, 1, 3));
    ASSERT_TRUE(fixed.Create((folder + "/list.txt").c_str(), fields, 1, FileObject::kFixedLinesSubtype));
    // The expected extensions depend on these classes. A failed ASSERT here makes the framework
    // skip the test body.
    ASSERT_EQ(dbase.GetFileClass(), FileObject::kDbaseClass);
    ASSERT_EQ(fixed.GetFileClass(), FileObject::kFixedLinesClass);
  }
  void TearDown() override {
    dbase.Close();
    fixed.Close();
  }
  // Types the name into the dialog and presses Save.
  static void save(uitest::Driver& d, HWND dialog, const std::string& name) {
    // The edit box is cleared before typing because some tests call this twice on one open dialog,
    // and the second name must not be added to the first.
    HWND edit = ::GetDlgItem(dialog, AFX_IDC_FILE_NAME);
    ::SetWindowTextA(edit, "");
    d.type(edit, name);
    d.click(::GetDlgItem(dialog, IDOK));
  }
  CString prompt(FileObject* file, LPCSTR extension, const std::string& typed) {
    // Capturing typed by reference works because the handler runs inside the call below, while the
    // argument is still alive.
    driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) { save(d, info.dialog, typed); });
    return PromptForListFile(FALSE, file, extension, nullptr, OFN_HIDEREADONLY, "All Files (*.*)|*.*||", nullptr);
  }
  std::string folder;
  FileObject dbase, fixed;
};

}  // namespace

TEST_F(ListSaveDialogTest, TheNameTakesTheListFormatsExtension) {
  // A typed extension is replaced, not kept: x.csv becomes x.dbf. An explicit extension wins over
  // the list's own, as w.lst shows for a dbase list, and a leading dot is not doubled, so .prn
  // gives z.prn.
  struct Case {
    FileObject* file;
    LPCSTR extension;
    const char* typed;
    const char* expected;
  } cases[] = {
      {&dbase, nullptr, "x.csv", "x.dbf"}, {&dbase, nullptr, "x", "x.dbf"}, {&fixed, nullptr, "y", "y.txt"},
      {&fixed, nullptr, "y.dat", "y.txt"}, {nullptr, "prn", "z", "z.prn"},   {nullptr, ".prn", "z.old", "z.prn"},
      {&dbase, "lst", "w", "w.lst"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(std::string(prompt(c.file, c.extension, folder + "/" + c.typed)), folder + "/" + c.expected) << c.typed;
}

TEST_F(ListSaveDialogTest, WithoutAnExtensionToGiveNothingIsChosen) {
  // A bare name stays in the dialog: the user can only type another or cancel.
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    save(d, info.dialog, folder + "/plain");
    EXPECT_TRUE(::IsWindowVisible(info.dialog));
    d.click(::GetDlgItem(info.dialog, IDCANCEL));
  });
  EXPECT_EQ(std::string(PromptForListFile(FALSE, nullptr, nullptr, nullptr, 0, nullptr, nullptr)), "");
  // Unlike the bare name, a name with its own extension closes the dialog without a cancel, yet
  // the result is still empty.
  EXPECT_EQ(std::string(prompt(nullptr, nullptr, folder + "/plain.abc")), "");
  // No dialog answer is queued for this call.
  EXPECT_EQ(std::string(PromptForListFile(TRUE, &dbase, nullptr, nullptr, 0, nullptr, nullptr)), "");
}

TEST_F(ListSaveDialogTest, AnExistingListIsReplacedOnlyAfterYes) {
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // dialog opens.
  std::ofstream(folder + "/old.dbf") << "x";
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    save(d, info.dialog, folder + "/old.csv");  // No: the dialog stays open
    EXPECT_TRUE(::IsWindowVisible(info.dialog));
    save(d, info.dialog, folder + "/old");      // Yes
  });
  std::string question = folder + "/old.dbf already exists.\nDo you want to replace it?";
  // Answers are used in the order queued, No and then Yes. Each handler copies its answer, since
  // it runs after the loop has ended.
  for (int answer : {IDNO, IDYES})
    driver.answerNextMessageBox([=](const uitest::DialogInfo& box) {
      EXPECT_EQ(box.text, question);
      return answer;
    });
  EXPECT_EQ(std::string(PromptForListFile(FALSE, &dbase, nullptr, nullptr, 0, nullptr, nullptr)), folder + "/old.dbf");
}

TEST_F(ListSaveDialogTest, APathLongerThan255CharactersIsRefused) {
  // With a folder of 40 characters this adds a slash and 215 letters, 256 in all, one over the
  // limit.
  std::string longName = folder + "/" + std::string(255 - folder.size() - 1 + 1, 'n');
  ASSERT_EQ(longName.size(), 256u);
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    save(d, info.dialog, longName);
    EXPECT_TRUE(::IsWindowVisible(info.dialog));
    save(d, info.dialog, longName.substr(0, 255));
  });
  driver.answerNextMessageBox([](const uitest::DialogInfo& box) {
    EXPECT_EQ(box.text, "File name's length can not be greater than 255");
    return IDOK;
  });
  // The limit applies to the name as typed: 255 characters pass, and the extension then brings the
  // path to 259.
  EXPECT_EQ(std::string(PromptForListFile(FALSE, &dbase, nullptr, nullptr, 0, nullptr, nullptr)),
            longName.substr(0, 255) + ".dbf");
}
