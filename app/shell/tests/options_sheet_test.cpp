// The System Options sheet as the user meets it: what the edits take and what is stored, OK
// writing every value, Cancel writing nothing, and the default open folder as the current one
// afterwards.
#include <unistd.h>

#include "OptSheet.h"
#include "OptionStore.h"
#include "ShellScreenTest.h"
#include "shared_controls.h"

namespace {

// Runs the options sheet from stored profile values to its controls and back. Setup empties the
// four sections, stores one default open folder and moves the process elsewhere. Each test then
// queues an answer, which works the sheet while it is open, and calls RunSystemOptions, which
// returns after the sheet closes. Only then are the profile and the current folder read, so the
// checks see what OK or Cancel left behind.
class OptionsSheetTest : public shelltest::ScreenTest {
 protected:
  void SetUp() override {
    // With the sections deleted, any entry found after a run, other than the folder stored below,
    // was written by the sheet.
    for (const char* section : {OptionStore::kFilesSection, OptionStore::kUserSection, OptionStore::kAgentSection,
                                OptionStore::kSystemSection})
      app_.WriteProfileString(section, nullptr, nullptr);
    openFolder = tempFolder("open-folder");
    app_.WriteProfileString(OptionStore::kFilesSection, "Default Open File Path", openFolder.c_str());
    // Starting from the root makes the later comparison with openFolder meaningful: it holds only
    // if the run changed the current folder.
    chdir("/");
  }
  std::string current() {
    char folder[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, folder);
    return folder;
  }
  // A missing entry reads as "absent", which keeps it apart from an entry stored as empty text.
  std::string stored(const char* section, const char* entry) {
    return std::string(app_.GetProfileString(section, entry, "absent"));
  }
  std::string openFolder;
};

struct SavedValue {
  const char* section;
  const char* entry;
};
// The entries OK must write, edited or not. The agent section names its person "Contact Name"
// where the user section has "Name", and only the user section has a customer number, fax, e-mail
// and list owner.
const SavedValue kSaveList[] = {
    {OptionStore::kFilesSection, "KR8DAT Path"},        {OptionStore::kFilesSection, "National Data Path"},
    {OptionStore::kFilesSection, "Default Open File Path"}, {OptionStore::kFilesSection, "Temporary File Path"},
    {OptionStore::kFilesSection, "GeoCode Data Path"},  {OptionStore::kFilesSection, "Data in Use Type"},
    {OptionStore::kAgentSection, "Contact Name"},       {OptionStore::kAgentSection, "Company"},
    {OptionStore::kAgentSection, "Address"},            {OptionStore::kAgentSection, "City"},
    {OptionStore::kAgentSection, "State"},              {OptionStore::kAgentSection, "ZIP Code"},
    {OptionStore::kAgentSection, "Mailing Permit"},     {OptionStore::kAgentSection, "Phone"},
    {OptionStore::kUserSection, "Name"},                {OptionStore::kUserSection, "Company"},
    {OptionStore::kUserSection, "Address"},             {OptionStore::kUserSection, "City"},
    {OptionStore::kUserSection, "State"},               {OptionStore::kUserSection, "ZIP Code"},
    {OptionStore::kUserSection, "Mailing Permit"},      {OptionStore::kUserSection, "Phone"},
    {OptionStore::kUserSection, "Customer Number"},     {OptionStore::kUserSection, "Fax"},
    {OptionStore::kUserSection, "E-Mail"},              {OptionStore::kUserSection, "List Owner"},
    {OptionStore::kSystemSection, "AutoFormat"},
};

}  // namespace

TEST_F(OptionsSheetTest, OkWithoutEditsWritesEveryValue) {
  driver.answerNextDialog([](uitest::Driver& d, const uitest::DialogInfo& info) {
    EXPECT_EQ(info.caption, "System Options");
    EXPECT_EQ(d.findByText(info.dialog, "&Apply"), nullptr) << "no Apply button";
    EXPECT_NE(d.findByText(info.dialog, "User Information"), nullptr);
    d.click(d.findByText(info.dialog, "OK"));
  });
  OptSheet::RunSystemOptions();
  for (const SavedValue& value : kSaveList) {
    // These three are stored as numbers and are read with a default of 7, so a result of 0 proves
    // that a zero was written.
    bool number = std::string(value.entry) == "Data in Use Type" || std::string(value.entry) == "List Owner" ||
                  std::string(value.entry) == "AutoFormat";
    if (number) EXPECT_EQ(app_.GetProfileInt(value.section, value.entry, 7), 0u) << value.entry;
    else EXPECT_NE(stored(value.section, value.entry), "absent") << value.entry;
  }
  EXPECT_EQ(stored(OptionStore::kUserSection, "Name"), "");
  EXPECT_NE(stored(OptionStore::kFilesSection, "Temporary File Path"), "") << "an empty temporary folder is replaced";
  EXPECT_EQ(current(), openFolder);
}

TEST_F(OptionsSheetTest, CancelWritesNothing) {
  driver.answerNextDialog([](uitest::Driver& d, const uitest::DialogInfo& info) {
    HWND name = d.find(info.dialog, IDC_USER_NAME);
    // The typed name gives Cancel something to discard; without it, the test would not show that
    // an edit is dropped.
    d.type(name, "Ann Example");
    d.click(d.findByText(info.dialog, "Cancel"));
  });
  OptSheet::RunSystemOptions();
  EXPECT_EQ(stored(OptionStore::kUserSection, "Name"), "absent");
  // This entry was not touched in the sheet. OK would have written it all the same, so its absence
  // shows that the save as a whole was skipped.
  EXPECT_EQ(stored(OptionStore::kSystemSection, "AutoFormat"), "absent");
  // The default open folder becomes the current one after Cancel too, not only after OK.
  EXPECT_EQ(current(), openFolder);
}

TEST_F(OptionsSheetTest, EscapeInAnEditClosesLikeCancel) {
  bool closed = false;
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    // Typing comes first so that Escape is pressed with an edit in use, and the key has to close
    // the whole sheet from there.
    d.type(d.find(info.dialog, IDC_USER_NAME), "Bo Example");
    d.pressKey(VK_ESCAPE);
    // The sheet counts as closed when its window is either destroyed or merely hidden.
    closed = !::IsWindow(info.dialog) || !::IsWindowVisible(info.dialog);
    // If Escape did nothing, Cancel ends the sheet here; otherwise RunSystemOptions would not
    // return and the test would hang instead of failing.
    if (!closed) d.click(d.findByText(info.dialog, "Cancel"));
  });
  OptSheet::RunSystemOptions();
  EXPECT_TRUE(closed) << "Escape left the sheet open";
  EXPECT_EQ(stored(OptionStore::kUserSection, "Name"), "absent");
}

TEST_F(OptionsSheetTest, TheEditsTakeAndStoreWhatTheirFieldsHold) {
  driver.answerNextDialog([](uitest::Driver& d, const uitest::DialogInfo& info) {
    // Only the ZIP edit limits its own input, stopping after ten characters. The other three show
    // everything typed, and their texts are shortened later, on the way to the profile.
    struct Entry {
      int control;
      std::string typed, shown;
    } entries[] = {
        {IDC_USER_NAME, std::string(60, 'n'), std::string(60, 'n')},
        {IDC_USER_ZIP, "12345-67890123", "12345-6789"},
        {IDC_USER_PERMIT, "123456789012345", "123456789012345"},
        {IDC_USER_CUSTOMER, "98765432", "98765432"},
    };
    for (const Entry& e : entries) {
      HWND edit = d.find(info.dialog, e.control);
      d.type(edit, e.typed);
      EXPECT_EQ(shelltest::windowText(edit), e.shown) << e.control;
    }
    // The box starts unchecked because nothing is stored, so one click makes the value 1.
    d.click(d.find(info.dialog, IDC_USER_LIST_OWNER));
    // The other page, then OK: both pages' values reach the record.
    HWND tabs = d.findByClass(info.dialog, "SysTabControl32");
    ASSERT_NE(tabs, nullptr);
    // Tabs are numbered from 0, so item 1 is the second page. The rectangle is in the tab
    // control's own coordinates, as the click needs; a tab from 60 to 120 would be clicked at 90.
    RECT tab{};
    ::SendMessageA(tabs, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&tab));
    d.clickAt(tabs, POINT{(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
    HWND autoFormat = d.find(info.dialog, IDC_OPTIONS_AUTO_FORMAT);
    // Looked up only after the tab click, since the control belongs to the page that the click
    // brings up.
    ASSERT_NE(autoFormat, nullptr);
    EXPECT_EQ(shelltest::windowText(autoFormat), "&Run \"Auto-Format\" on new files");
    d.click(autoFormat);
    d.click(d.findByText(info.dialog, "OK"));
  });
  OptSheet::RunSystemOptions();
  // Sixty characters were shown but 49 are stored. In the same way the permit goes from 15 digits
  // to 9 and the customer number from 8 to 5, while the ZIP code fits whole.
  EXPECT_EQ(stored(OptionStore::kUserSection, "Name"), std::string(49, 'n'));
  EXPECT_EQ(stored(OptionStore::kUserSection, "ZIP Code"), "12345-6789");
  EXPECT_EQ(stored(OptionStore::kUserSection, "Mailing Permit"), "123456789");
  EXPECT_EQ(stored(OptionStore::kUserSection, "Customer Number"), "98765");
  EXPECT_EQ(app_.GetProfileInt(OptionStore::kUserSection, "List Owner", 7), 1u);
  EXPECT_EQ(app_.GetProfileInt(OptionStore::kSystemSection, "AutoFormat", 7), 1u);
}

TEST_F(OptionsSheetTest, ThePagesShowWhatIsStored) {
  // All three values differ from what an empty profile gives, so a page that ignored the profile
  // would not match the text and the check mark tested below.
  app_.WriteProfileString(OptionStore::kUserSection, "E-Mail", "ann@example.com");
  app_.WriteProfileInt(OptionStore::kUserSection, "List Owner", 1);
  app_.WriteProfileInt(OptionStore::kSystemSection, "AutoFormat", 1);
  driver.answerNextDialog([](uitest::Driver& d, const uitest::DialogInfo& info) {
    EXPECT_EQ(shelltest::windowText(d.find(info.dialog, IDC_USER_EMAIL)), "ann@example.com");
    // IsDlgButtonChecked finds only direct children, and the check box lies on a page inside the
    // sheet, so its own parent is asked.
    EXPECT_EQ(::IsDlgButtonChecked(::GetParent(d.find(info.dialog, IDC_USER_LIST_OWNER)), IDC_USER_LIST_OWNER), BST_CHECKED);
    shelltest::Picture picture(d, info.dialog, "options-sheet");
    EXPECT_TRUE(picture.valid());
    d.click(d.findByText(info.dialog, "Cancel"));
  });
  OptSheet::RunSystemOptions();
}
