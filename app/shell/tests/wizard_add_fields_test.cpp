// The add-fields page of the update road and the notice of unformatted fields, as a user meets
// them: the output check of the test service fails, so a dBase list is offered the service's
// result fields (each line checked, the clicks changing the items) and a fixed-length list
// gets the notice; Next adds the checked fields to the list (dbfread reads the copy), or, with
// none checked, goes on to the unpacking; a copy that cannot be written is reported and the
// mapping page shows again.
#include <signal.h>
#include <algorithm>
#include <sys/resource.h>

#include "AddFieldsPage.h"
#include "UpdateRoadTestSupport.h"
#include "services_format.h"

namespace wizardtest {
namespace {

class WizardAddFields : public UpdateRoad {
 protected:
  // From the list's banner past the update file and options pages and the mapping page.
  void toAddFieldsPage() {
    journal().outputsMissing = true;
    prepare(0, "ADD.DBF");
    startFromTheList();
    next();
    next();
    ASSERT_EQ(page(), 3);
    driver.answerEveryDialog([](uitest::Driver& d, const uitest::DialogInfo& info) {
      // The address-length warning before an update goes on.
      if (info.messageBox && info.text.find("Address") != std::string::npos)
        d.click(d.findByText(info.dialog, "&No"));
    });
    next();
    driver.answerEveryDialog(nullptr);
    ASSERT_EQ(page(), 14);
  }
  HWND box() { return control(AddFieldsPage::kListControl); }
  std::vector<std::string> lines() {
    std::vector<std::string> texts;
    const int count = static_cast<int>(::SendMessageA(box(), LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      char text[300] = {};
      ::SendMessageA(box(), LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      texts.push_back(text);
    }
    return texts;
  }
  // A click on the check box in front of line i.
  void toggle(int i) {
    RECT item{};
    ASSERT_NE(::SendMessageA(box(), LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item)), LB_ERR);
    ASSERT_TRUE(driver.clickAt(box(), POINT{item.left + 6, (item.top + item.bottom) / 2}));
  }
  // Leaves checked only the lines given, by the keyboard: a click on the first line's text, then
  // Space on each line to change and Down to the next, the box scrolling as the caret moves.
  void keepChecked(std::initializer_list<int> wanted) {
    RECT first{};
    ::SendMessageA(box(), LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
    ASSERT_TRUE(driver.clickAt(box(), POINT{first.left + 60, (first.top + first.bottom) / 2}));
    const int count = static_cast<int>(::SendMessageA(box(), LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      const bool keep = std::find(wanted.begin(), wanted.end(), i) != wanted.end();
      if (keep != (addFieldsPage().GetItems()[i].checked != 0)) driver.pressKey(VK_SPACE);
      driver.pressKey(VK_DOWN);
    }
    for (int i = 0; i < count; ++i)
      ASSERT_EQ(addFieldsPage().GetItems()[i].checked != 0,
                std::find(wanted.begin(), wanted.end(), i) != wanted.end())
          << i;
  }
  const AddFieldsPage& addFieldsPage() { return *wizard()->GetJob()->GetAddFieldsPage(); }
  // A picture of a window, kept in /tmp when VANTREL_KEEP_PICTURES is set.
  void picture(HWND window, const std::string& name) {
    std::string path = file(name + ".png");
    EXPECT_TRUE(driver.renderToPng(window, path));
    if (std::getenv("VANTREL_KEEP_PICTURES")) std::system(("cp '" + path + "' /tmp/" + name + ".png").c_str());
  }
  std::string columns() {
    return listtest::runPython("import dbfread,sys\nprint(' '.join(dbfread.DBF(sys.argv[1]).field_names))\n",
                               file("ADD.DBF"));
  }
};

TEST_F(WizardAddFields, EveryOfferedFieldStartsCheckedAndTheClicksChangeTheItems) {
  toAddFieldsPage();
  const std::vector<std::string> offered = {"Plus4",    "Address Error", "Delivery Point", "CRRT",
                                            "Mail Score", "LACS",        "ResultCd",       "PMB",
                                            "Urbanization", "Return Code", "MoveType",     "Move Date"};
  EXPECT_EQ(lines(), offered);
  // The banner and the box within the view.
  HWND banner = control(AddFieldsPage::kBannerControl);
  ASSERT_NE(banner, nullptr);
  EXPECT_NE(::SendMessageA(banner, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
  RECT view{}, shown{};
  ::GetWindowRect(wizard()->m_hWnd, &view);
  for (HWND part : {banner, box()}) {
    ::GetWindowRect(part, &shown);
    EXPECT_GE(shown.left, view.left);
    EXPECT_LE(shown.right, view.right);
  }
  for (int i = 0; i < 12; ++i) EXPECT_EQ(addFieldsPage().GetItems()[i].checked, 1) << i;
  picture(main()->m_hWnd, "add-fields-page");
  toggle(0);
  toggle(3);
  EXPECT_EQ(addFieldsPage().GetItems()[0].checked, 0);
  EXPECT_EQ(addFieldsPage().GetItems()[3].checked, 0);
  EXPECT_EQ(addFieldsPage().GetItems()[1].checked, 1);
  toggle(3);
  EXPECT_EQ(addFieldsPage().GetItems()[3].checked, 1);
}

TEST_F(WizardAddFields, NextAddsTheCheckedFieldsToTheList) {
  toAddFieldsPage();
  const std::string before = columns();
  EXPECT_EQ(before, "FIRST LAST ADDRESS CITY STATE ZIP\n");
  keepChecked({0, 3});
  next();
  driver.runUntilIdle();
  EXPECT_NE(page(), 14);
  EXPECT_EQ(columns(), "FIRST LAST ADDRESS CITY STATE ZIP PLUS4 CRRT\n");
  // The new fields are mapped: the offer of a next run leaves them out.
  FileObject* list = document()->GetFileObject();
  EXPECT_TRUE(list->IsFieldMapped(9));
  EXPECT_TRUE(list->IsFieldMapped(8));
}

TEST_F(WizardAddFields, NextWithNoneCheckedGoesOnToTheUnpackingAndAddsNothing) {
  toAddFieldsPage();
  keepChecked({});
  next();
  driver.runUntilIdle();
  EXPECT_NE(page(), 14);
  EXPECT_NE(page(), 15);
  EXPECT_EQ(wizard() ? wizard()->GetJob()->GetFieldsToAddCount() : -1, -1);
  EXPECT_EQ(columns(), "FIRST LAST ADDRESS CITY STATE ZIP\n");
  EXPECT_GE(journal().count("CreateUpdateProcess"), 1) << "the road went on to the update";
}

// A copy the disk refuses: the tests run as root, so a file-size limit stands in for a full or
// read-only disk.
TEST_F(WizardAddFields, ACopyThatCannotBeWrittenIsReportedAndTheMappingPageShowsAgain) {
  toAddFieldsPage();
  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  auto previousSignal = ::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = before;
  limited.rlim_cur = 600;
  ::setrlimit(RLIMIT_FSIZE, &limited);
  std::string shown;
  driver.answerNextMessageBox([&shown](const uitest::DialogInfo& info) {
    shown = info.caption + ": " + info.text;
    return IDOK;
  });
  next();
  driver.runUntilIdle();
  ::setrlimit(RLIMIT_FSIZE, &before);
  ::signal(SIGXFSZ, previousSignal);
  EXPECT_EQ(shown.substr(0, 7), "Error: ") << shown;
  EXPECT_EQ(page(), 3);
  EXPECT_TRUE(visible(IDC_WIZARD_NEXT));
  EXPECT_TRUE(visible(IDC_WIZARD_PREVIOUS));
  EXPECT_EQ(columns(), "FIRST LAST ADDRESS CITY STATE ZIP\n") << "the list is as it was";
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

TEST_F(WizardAddFields, OnAFixedLengthListTheNoticeListsTheUnformattedFields) {
  struct Case {
    const char* name;
    const char* button;
    bool staysOnThePage;
  } cases[] = {{"Format returns to the page", "Format", true}, {"Ignore goes on", "Ignore", false}};
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal().outputsMissing = true;
    prepare(0, "FIXED" + std::to_string(run++) + ".TXT", true);
    startFromTheList();
    next();
    next();
    ASSERT_EQ(page(), 3);
    std::vector<std::string> listed;
    driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
      EXPECT_EQ(info.caption, "Vantrel - Notice");
      HWND list = ::GetDlgItem(info.dialog, IDC_FORMAT_MSG_LIST);
      for (int i = 0; i < static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0)); ++i) {
        char text[64] = {};
        ::SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        listed.push_back(text);
      }
      picture(info.dialog, "format-notice");
      d.click(d.findByText(info.dialog, c.button));
    });
    driver.answerEveryDialog([](uitest::Driver& d, const uitest::DialogInfo& info) {
      if (info.messageBox) d.click(d.findByText(info.dialog, "&No"));
    });
    next();
    driver.answerEveryDialog(nullptr);
    EXPECT_EQ(listed, (std::vector<std::string>{"Plus4", "CRRT"}));
    EXPECT_EQ(page() == 3, c.staysOnThePage) << page();
    EXPECT_NE(page(), 14) << "a fixed-length list is never offered fields";
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
    journal() = Journal{};
  }
}

}  // namespace
}  // namespace wizardtest
