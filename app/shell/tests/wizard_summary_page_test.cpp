// The HTML summary page of a change-of-address update: the bureau's page found beside the
// update file (only the file name changes case), cleaned, the service's block in place of its
// closing body tag and a policy that forbids scripts; Python's html.parser reads the written
// page against the bureau's. Shown from the results page as a user leaves it.
#include "WizardTestSupport.h"

namespace {

using namespace wizardtest;

TEST(SummaryPagePath, OnlyTheFileNameChangesCase) {
  struct Case {
    const char* updateFile;
    const char* bureauPage;
  } cases[] = {
      {"D:\\LISTS\\UD0000012345.QEV", "D:\\LISTS\\VT0000012345.HTML"},
      {"/home/ann/Lists/ud0000012345.qev", "/home/ann/Lists/VT0000012345.HTML"},
      {"/home/ann/UDlists/UD0000012345.QEV", "/home/ann/UDlists/VT0000012345.HTML"},
  };
  for (const Case& c : cases) {
    std::string path = c.updateFile;
    Service_View::BureauPagePath(path);
    EXPECT_EQ(path, c.bureauPage) << c.updateFile;
  }
}

TEST(SummaryPageCleaning, TheFirstTableOnlyForAnXhtmlPageTheSecondForEvery) {
  const std::string xhtml =
      "  \r\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">";
  struct Case {
    std::string page, cleaned;
  } cases[] = {
      {xhtml + "<html><title>New Page 1</title><p class=\"MsoNormal\">A</p><div style=\"position: absolute; HEIGHT: "
               "22px\">\xE2\x84\xA2</div></html>",
       "<html><title>Summary Report(s)</title>A<div style=\" HEIGHT: 4px\">&#153;</div></html>"},
      {"<html><title>New Page 1</title><p class=\"MsoNormal\">A</p>\xFD\xC2\xAE<IMG src=\"Images/usps.JPG\"></html>",
       "<html><title>Summary Report(s)</title><p class=\"MsoNormal\">A</p>&#174;<IMG src=\"Images/usps.JPG\"></html>"},
  };
  for (const Case& c : cases) EXPECT_EQ(Service_View::CleanReportHtml(c.page), c.cleaned);
}

// html.parser's events of the written page that the bureau's page does not have, and whether
// the rest is the cleaned bureau page's, event by event.
const char kCompare[] = R"(import sys
from html.parser import HTMLParser
class Events(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=False)
        self.events = []
    def handle_starttag(self, tag, attrs): self.events.append(('start', tag, tuple(attrs)))
    def handle_endtag(self, tag): self.events.append(('end', tag))
    def handle_data(self, data): self.events.append(('data', data))
    def handle_startendtag(self, tag, attrs): self.events.append(('startend', tag, tuple(attrs)))
    def handle_decl(self, decl): self.events.append(('decl', decl))
def events(path):
    p = Events()
    p.feed(open(path, encoding='latin-1').read())
    p.close()
    return p.events
bureau, written = events(sys.argv[1].split('|')[0]), events(sys.argv[1].split('|')[1])
policy = [e for e in written if e[0] in ('start', 'startend') and e[1] == 'meta'
          and ('http-equiv', 'Content-Security-Policy') in e[2]]
print('policy', policy[0][2][1][1] if policy else None)
inside = 'after head' if policy and written.index(policy[0]) > 0 and written[written.index(policy[0]) - 1][:2] == ('start', 'head') else 'elsewhere'
print('policy', inside)
rest = [e for e in written if e not in policy]
block = [e for e in rest if e not in bureau]
print('block', block)
body = ('end', 'body')
print('rest', [e for e in rest if e not in block and e != body] == [e for e in bureau if e != body])
)";

const char kWithBody[] = "<html><head><title>Summary</title></head><body><p>Moves: 3</p></body></html>";
const char kTestBlock[] = "block [('start', 'div', (('id', 'test-block'),)), ('data', 'Test block'), ('end', 'div')]";

class SummaryPage : public WizardTest {
 protected:
  // The results of a change-of-address update of the list, with its update file in "Lists".
  void prepare(const std::string& bureauPage, int16_t serviceType = 0) {
    ::mkdir(file("Lists").c_str(), 0700);
    openList("Lists/COA.DBF", 3);
    updateFile = file("Lists/UD0000012345.QEV");
    bureau = file("Lists/VT0000012345.HTML");
    written = file("Lists/UD0000012345.HTML");
    std::ofstream(bureau, std::ios::binary) << bureauPage;
    ServicesStore store(document()->GetFileObject());
    NcoaResult result{};
    std::strcpy(result.UD_FNAME, updateFile.c_str());
    result.SERV_TYPE = serviceType;
    ASSERT_TRUE(store.SaveNcoaResult(result, 34));
    ASSERT_TRUE(store.SaveCurrentUpdate(0, 0));
    document()->SetResultByte(0, 1);
    view()->SyncResultsCommands();
    // The Results command as the list window's menu sends it.
    view()->SendMessage(WM_COMMAND, ID_RESULTS_COA);
    driver.runUntilIdle();
    ASSERT_EQ(page(), 13);
  }
  std::string updateFile, bureau, written;
};

TEST_F(SummaryPage, TheBlockTakesTheClosingBodyTagsPlaceAndThePolicyForbidsScripts) {
  struct Case {
    const char* name;
    std::string page;
    int16_t serviceType;  // of the stored result
    const char* block;    // the events html.parser finds that the bureau's page does not have
  } cases[] = {
      {"a page with a body", kWithBody, 0, kTestBlock},
      {"a page without a closing body tag", "<html><head><title>Summary</title></head><body><p>Moves: 3</p></html>", 0,
       "block []"},
      {"an address-correction result", kWithBody, 15, kTestBlock},
      {"a result of a service without a block", kWithBody, 9, "block []"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prepare(c.page, c.serviceType);
    // The written page shows in the print view, which prints it where the user says.
    std::string pdf = file("summary.pdf");
    ::unlink(pdf.c_str());
    bool printed = false;
    driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
      ::SetWindowTextA(::GetDlgItem(info.dialog, AFX_IDC_PRINT_FILE), pdf.c_str());
      printed = true;
      d.click(::GetDlgItem(info.dialog, IDOK));
    });
    next();
    EXPECT_TRUE(printed);
    std::string text = listtest::runPython(
        "import subprocess, sys\nprint(subprocess.run(['pdftotext', sys.argv[1], '-'], capture_output=True, "
        "text=True).stdout)\n",
        pdf);
    EXPECT_NE(text.find("Moves: 3"), std::string::npos) << text;
    EXPECT_EQ(text.find("Test block") != std::string::npos, std::string(c.block) != "block []") << text;
    // The results shown from the Results menu are left for the list view; the print view went
    // with the wizard.
    EXPECT_EQ(wizard(), nullptr);
    EXPECT_NE(view(), nullptr);
    EXPECT_EQ(driver.findByClass(main()->m_hWnd, "Serv_HTML_CASS_View_Print"), nullptr);
    ASSERT_TRUE(listtest::exists(written));
    EXPECT_EQ(listtest::runPython(kCompare, bureau + "|" + written),
              std::string("policy script-src 'none'\npolicy after head\n") + c.block + "\nrest True\n");
    app->CloseAllDocuments(TRUE);
    driver.runUntilIdle();
    ::unlink(written.c_str());
  }
}

TEST_F(SummaryPage, APageThatCannotBeWrittenIsReportedAndTheResultsPageStays) {
  prepare("<html><body>Moves</body></html>");
  ::mkdir(written.c_str(), 0700);  // a folder where the page would go
  answerBox("could not be written", IDOK);
  next();
  EXPECT_EQ(page(), 13);
  EXPECT_EQ(driver.pendingAnswers(), 0u);
}

TEST_F(SummaryPage, AMissingBureauPageSaysSoWithTheBuildNumber) {
  prepare("<html><body>Moves</body></html>");
  ::unlink(bureau.c_str());
  answerBox(bureau + " does NOT exist.  Please check.", IDOK);
  next();
  EXPECT_EQ(page(), 13);
  EXPECT_EQ(boxTexts.size(), 1u);
  EXPECT_NE(boxTexts[0].find("Build #"), std::string::npos);
}

}  // namespace
