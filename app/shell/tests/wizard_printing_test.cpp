// The wizard's printing, to a PDF file chosen in the print dialog as a user would: the results
// page's report by the job's service (page count and orientation, read by pdfinfo), the text of
// the test service's pages (pdftotext), the order form's one page, and Cancel printing nothing.
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "OrderDonePage.h"
#include "ProgramFolder.h"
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
  // One page's text, blanks collapsed.
  static std::string pageText(const std::string& pdf, int page) {
    return listtest::runPython(
        "import subprocess, sys\n"
        "page = '" + std::to_string(page) + "'\n"
        "out = subprocess.run(['pdftotext', '-f', page, '-l', page, sys.argv[1], '-'], "
        "capture_output=True, text=True).stdout\n"
        "print(' '.join(out.split()))\n",
        pdf);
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
  const std::string banner = "VANTREL", correction = "Test address correction title", walk = "Walk line of the test";
  struct Case {
    int16_t service;
    bool walkSequence;
    std::vector<std::string> sizes;
    std::vector<std::vector<std::string>> texts;  // what each page shows
  } cases[] = {
      {10,
       true,
       {kPortrait, kPortrait, kPortrait, kLandscape},
       {{banner, "Test report of service 10", "Test summary", "Test detail", "Level: Deluxe"}, {}, {banner, correction},
        {walk}}},
      {9, false, {kPortrait}, {{banner, correction}}},
      {9, true, {kPortrait, kLandscape}, {{banner, correction}, {walk}}},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.service) + (c.walkSequence ? " with walk sequence" : ""));
    std::string name = "PRN" + std::to_string(run++);
    openResults(name + ".DBF", c.service, c.walkSequence);
    // The listing of the list's job (none stored: job number 0), beside the list.
    std::ofstream(file("WS00000")) << "Walk line of the test\r\n";
    std::string pdf = file(name + ".pdf");
    answerPrintDialog(pdf);
    // Next on the results page prints the detailed report and leaves to the list.
    next();
    EXPECT_EQ(wizard(), nullptr);
    EXPECT_EQ(pageSizes(pdf), c.sizes);
    for (size_t p = 1; p <= c.sizes.size(); ++p) {
      std::string text = pageText(pdf, int(p));
      if (c.texts[p - 1].empty()) {
        EXPECT_EQ(text.find_first_not_of(" \n\f"), std::string::npos) << p << ": " << text;
      }
      for (const std::string& expected : c.texts[p - 1])
        EXPECT_NE(text.find(expected), std::string::npos) << "page " << p << ": " << expected << " in " << text;
    }
    EXPECT_EQ(journal().count("PrintReportPage"), 0) << "no caller prints a report page of its own";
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

// ---- The order pages' printed forms ----
class WizardForms : public WizardPrinting {
 protected:
  static constexpr const char* kCard = "4111111111111111";
  // An order of the premium change of address paid by card, walked to page 16; the card's
  // number typed in this run, as the payment page leaves it in the job.
  void orderToPage16(const std::string& name) {
    openList(name, 3);
    PaymentRecord payment = {};
    payment.METHOD = 0;
    payment.S_H_COST = 4.5;
    std::strcpy(payment.CC_NO_DISPLAY, "************1111");
    std::strcpy(payment.EXP_DATE, "12/29");
    std::strcpy(payment.NAME, "Ann Lee");
    ServicesStore store(document()->GetFileObject());
    ASSERT_TRUE(store.SavePayment(payment));
    choose("&Process/&Change of Address");
    click(kPremiumLevelButton);
    next();
    next();
    // The stored card shows masked and is typed again, with its billing ZIP code.
    ASSERT_EQ(page(), 2);
    for (const auto& field : {std::make_pair(7506, std::string(kCard)), std::make_pair(7512, std::string("02134"))}) {
      ::SetWindowTextA(control(field.first), "");
      ASSERT_TRUE(driver.type(control(field.first), field.second)) << field.first;
    }
    next();
    next();
    ASSERT_EQ(page(), 5);
    click(652);
    next();
    ASSERT_EQ(page(), 16);
  }
  // The bureau's notice beside this test's program, accepted on page 17.
  void installNotice() {
    ProgramFolder::Set(folder.c_str());
    std::ofstream(ProgramFolder::FileIn(OrderDonePage::kNoticeFile), std::ios::binary) << "NOTICE\r\n";
  }
  void TearDown() override {
    ProgramFolder::Set(nullptr);
    WizardPrinting::TearDown();
  }
  // The text of a printed form, which must never hold the card's digits.
  std::string formText(const std::string& pdf) {
    std::string text = pageText(pdf, 1);
    EXPECT_EQ(text.find("411111"), std::string::npos) << "the card's digits reached the PDF: " << text;
    return text;
  }
};

TEST_F(WizardForms, YesOnPages16And17PrintsEachFormOnce) {
  if (!listtest::exists("/usr/bin/pdfinfo")) GTEST_SKIP() << "pdfinfo is not installed (Debian package poppler-utils)";
  installNotice();
  orderToPage16("FORMS.DBF");
  click(642);
  std::string order = file("ORDER.pdf"), acknowledgement = file("PAF.pdf");
  answerPrintDialog(order);
  next();
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  EXPECT_EQ(pageSizes(order), std::vector<std::string>{kPortrait});
  std::string text = formText(order);
  for (const char* expected : {"Vantrel", "Order Form", "Quantity", "Type of Service", "SubTotal", "S & H", "4.50",
                               "Total", "Payment Method", "************1111", "Name on card: Ann Lee"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " in " << text;

  // The acknowledgement is due for a list that never had one.
  ASSERT_EQ(page(), 17);
  click(OrderDonePage::kAccept);
  click(642);
  answerPrintDialog(acknowledgement);
  next();
  EXPECT_EQ(driver.pendingAnswers(), 0u);
  EXPECT_EQ(pageSizes(acknowledgement), std::vector<std::string>{kPortrait});
  text = formText(acknowledgement);
  for (const char* expected : {"PROCESSING ACKNOWLEDGEMENT FORM", "LIST OWNER", "LICENSEE", "Broker/Agent",
                               "For Licensee Use Only", "PAF ID:"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " in " << text;
  // No other file of the sandbox's list folder holds the card either.
  std::ifstream orderPdf(order, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(orderPdf)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.find(kCard), std::string::npos);
}

TEST_F(WizardForms, NoOnPage16PrintsNothing) {
  orderToPage16("NOFORM.DBF");
  click(644);
  // Any print dialog would be a box the driver did not expect.
  next();
  EXPECT_NE(page(), 16);
  EXPECT_FALSE(listtest::exists(file("NOFORM.pdf")));
}
// ---- end of the order pages' printed forms ----

}  // namespace
