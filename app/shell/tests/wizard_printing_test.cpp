// The wizard's printing, to a PDF file chosen in the print dialog as a user would: the results
// page's report by the job's service (page count and orientation, read by pdfinfo), the text of
// the test service's pages (pdftotext), the order form's one page, and Cancel printing nothing.
#include <sstream>

#include "WizardTestSupport.h"

namespace {

using namespace wizardtest;

class WizardPrinting : public WizardTest {
 protected:
  // Answers the next print dialog: the PDF file typed into it, then OK (or Cancel).
  void answerPrintDialog(const std::string& pdf, bool cancel = false) {
    driver.answerNextDialog([pdf, cancel](uitest::Driver& d, const uitest::DialogInfo& info) {
      HWND edit = ::GetDlgItem(info.dialog, AFX_IDC_PRINT_FILE);
      ASSERT_NE(edit, nullptr);
      ::SetWindowTextA(edit, pdf.c_str());
      d.click(::GetDlgItem(info.dialog, cancel ? IDCANCEL : IDOK));
    });
  }
  // The results of an address-correction service as the list's current update, shown by the
  // Results menu (page 13).
  void openResults(const std::string& name, int16_t serviceId, bool walkSequence) {
    openList(name, 3);
    {
      ServicesStore store(document()->GetFileObject());
      ASSERT_TRUE(store.SaveCurrentUpdate(serviceId, 9));
    }
    document()->SetResultByte(2, 1);
    document()->SetWalkSequence(walkSequence ? 1 : 0);
    view()->SyncResultsCommands();
    // The Results command as the list window's menu sends it.
    view()->SendMessage(WM_COMMAND, ID_RESULTS_CORRECTION);
    driver.runUntilIdle();
    ASSERT_NE(wizard(), nullptr);
    ASSERT_EQ(page(), 13);
  }
  // pdfinfo's page sizes, "w x h" one a page.
  static std::vector<std::string> pageSizes(const std::string& pdf) {
    std::string out = listtest::runPython(
        "import subprocess, sys\n"
        "info = subprocess.run(['pdfinfo', '-f', '1', '-l', '99', sys.argv[1]], capture_output=True, "
        "text=True).stdout\n"
        "for line in info.splitlines():\n"
        "    if line.startswith('Page') and 'size:' in line:\n"
        "        print(line.split('size:')[1].split('pts')[0].strip())\n",
        pdf);
    std::vector<std::string> sizes;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) sizes.push_back(line);
    return sizes;
  }
  static std::string pdfText(const std::string& pdf) {
    return listtest::runPython(
        "import subprocess, sys\n"
        "print(subprocess.run(['pdftotext', '-layout', sys.argv[1], '-'], capture_output=True, text=True).stdout)\n",
        pdf);
  }
};

const std::string kPortrait = "612 x 792", kLandscape = "792 x 612";

TEST_F(WizardPrinting, TheResultsReportPrintsItsPagesInTheirOrientations) {
  if (!listtest::exists("/usr/bin/pdfinfo")) GTEST_SKIP() << "pdfinfo is not installed (Debian package poppler-utils)";
  struct Case {
    int16_t service;
    bool walkSequence;
    std::vector<std::string> sizes;
  } cases[] = {
      {10, true, {kPortrait, kPortrait, kPortrait, kLandscape}},
      {9, false, {kPortrait}},
      {9, true, {kPortrait, kLandscape}},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.service) + (c.walkSequence ? " with walk sequence" : ""));
    std::string name = "PRN" + std::to_string(run++);
    openResults(name + ".DBF", c.service, c.walkSequence);
    std::string pdf = file(name + ".pdf");
    answerPrintDialog(pdf);
    // Next on the results page prints the detailed report and leaves to the list.
    next();
    EXPECT_EQ(wizard(), nullptr);
    EXPECT_EQ(pageSizes(pdf), c.sizes);
    std::string text = pdfText(pdf);
    for (size_t p = 1; p <= c.sizes.size(); ++p)
      EXPECT_NE(text.find("Test report page " + std::to_string(p) + " of service " + std::to_string(c.service)),
                std::string::npos)
          << text;
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
  }
}

TEST_F(WizardPrinting, CancellingThePrintDialogPrintsNothing) {
  openResults("CANCEL.DBF", 10, true);
  std::string pdf = file("CANCEL.pdf");
  answerPrintDialog(pdf, true);
  next();
  EXPECT_FALSE(listtest::exists(pdf));
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

TEST_F(WizardPrinting, TheOrderFormOfAPremiumChangeOfAddressJobIsOnePage) {
  if (!listtest::exists("/usr/bin/pdfinfo")) GTEST_SKIP() << "pdfinfo is not installed (Debian package poppler-utils)";
  openList("FORM.DBF", 3);
  choose("&Process/&Change of Address");
  // The premium level (3) on the options page.
  click(kPremiumLevelButton);
  walkToSubmission(652);
  next();
  ASSERT_EQ(page(), 16);
  EXPECT_EQ(wizard()->GetCurrentService(), 3);
  click(642);
  std::string pdf = file("FORM.pdf");
  answerPrintDialog(pdf);
  next();
  EXPECT_EQ(pageSizes(pdf), std::vector<std::string>{kPortrait});
}

}  // namespace
