// The browser control as a user meets it: a page laid out (nested tables with their widths,
// entities, an image's text, a script never run), scrolled with the wheel and keys, a link
// clicked, "Open in Web Browser" chosen, a web address shown as a link, and the page printed
// to a PDF that pdftotext reads. The HTML view on the same engine keeps its navigation hooks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "BrowserControl.h"
#include "CWebBrowser2.h"
#include "afxhtml.h"
#include "ui_driver.h"

namespace {

// Puts the name under TMPDIR, or under /tmp when that is unset.
std::string tempPath(const std::string& name) {
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir ? dir : "/tmp") + "/" + name;
}

// Returns what the command writes to its standard output, read until the pipe ends; the text is
// empty when the pipe cannot be opened.
std::string run(const std::string& command) {
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    ::pclose(pipe);
  }
  return output;
}

// Three tests share this page and rely on its exact words, column widths and link target, so a
// change here must be followed in their expectations.
const char kNestedPage[] =
    "<html><head><title>Totals &amp; Notes</title><style>p { color: red }</style></head><body>"
    "<h2>Order&#153; summary</h2>"
    "<script>document.write('WRITTEN BY A SCRIPT')</script>"
    "<p>Plain <b>bold</b> <i>italic</i> <u>under</u> <font size=5>large</font><br>second&nbsp;line</p>"
    "<table width=\"100%\" border=1><tr><td width=\"25%\">Left cell</td><td width=\"75%\">"
    "<table width=\"50%\"><tr><td>Inner one</td><td>Inner two</td></tr></table></td></tr></table>"
    "<p><img src=\"logo.gif\" alt=\"Quillon logo\"> <a href=\"https://quillon.test/more\">More</a></p>"
    "</body></html>";

// Gives each test a fresh host window with the control as its child, a page path of its own, and
// an opener that records addresses in `opened` instead of starting a browser.
class BrowserControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    browser::RegisterBrowserControl();
    opened.clear();
    // The opener holds a pointer to this fixture, which is why TearDown takes it away again.
    browser::SetLinkOpener([this](const char* address) { opened.push_back(address); });
    host = ::CreateWindowExA(0, "Static", "Browser host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 520, 400, nullptr,
                             nullptr, nullptr, nullptr);
    // The width of 500 enters the column arithmetic of the layout test, and the height of 360 the
    // check that the long page needs scrolling.
    control = ::CreateWindowExA(0, browser::kBrowserClassName, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER, 0, 0,
                                500, 360, host, reinterpret_cast<HMENU>(7640), nullptr, nullptr);
    ASSERT_NE(control, nullptr);
    // The process id keeps test processes running side by side from writing the same file.
    page = tempPath("browser_page_" + std::to_string(::getpid()) + ".htm");
  }
  void TearDown() override {
    ::DestroyWindow(host);
    browser::SetLinkOpener(nullptr);
    std::remove(page.c_str());
  }
  // The stream is a temporary, so the file is flushed and closed when the statement ends and can
  // be read by the navigation that follows.
  void writePage(const std::string& html) { std::ofstream(page, std::ios::binary) << html; }
  const browser::PageLayout& layout() { return browser::PageOfControl(control)->Layout(); }
  int scrollPosition() {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    ::GetScrollInfo(control, SB_VERT, &info);
    return info.nPos;
  }
  // Finds the first piece, in page order, whose text contains the given one, or null. The pointer
  // leads into the layout's own vector, so look the piece up again after navigating.
  const browser::PagePiece* pieceWith(const std::string& text) {
    for (const browser::PagePiece& piece : layout().pieces)
      if (piece.text.find(text) != std::string::npos) return &piece;
    return nullptr;
  }

  uitest::Driver driver;
  HWND host = nullptr;
  HWND control = nullptr;
  std::string page;
  std::vector<std::string> opened;
};

TEST_F(BrowserControlTest, ALocalPageIsLaidOutWithItsTablesEntitiesAndImageTextAndNoScriptRuns) {
  writePage(kNestedPage);
  ASSERT_TRUE(browser::NavigateControl(control, page.c_str()));
  driver.runUntilIdle();
  std::string text = layout().Text();
  EXPECT_EQ(layout().title, "Totals & Notes");
  // The page writes the sign as &#153;, and 153 is 0x99, its place in Windows-1252.
  EXPECT_NE(text.find("Order\x99 summary"), std::string::npos) << text;
  EXPECT_EQ(text.find("WRITTEN BY A SCRIPT"), std::string::npos) << text;
  // The word stands only in the page's style sheet, so finding it would mean that the sheet was
  // shown as text.
  EXPECT_EQ(text.find("color"), std::string::npos) << text;
  // The <br> becomes a line break, while &nbsp; stays the character 0xA0 and does not turn into a
  // plain blank.
  EXPECT_NE(text.find("Plain bold italic under large\nsecond\xa0line"), std::string::npos) << text;
  // The inner table's cells carry on the outer row, so all three texts stand on one line with tabs
  // between them.
  EXPECT_NE(text.find("Left cell\tInner one\tInner two"), std::string::npos) << text;
  EXPECT_NE(text.find("Quillon logo More"), std::string::npos) << text;
  struct StyleCase {
    const char* word;
    bool bold, italic, underline;
  };
  const StyleCase styles[] = {
      {"bold", true, false, false}, {"italic", false, true, false}, {"under", false, false, true}};
  for (const StyleCase& c : styles) {
    SCOPED_TRACE(c.word);
    const browser::PagePiece* piece = pieceWith(c.word);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->style.bold, c.bold);
    EXPECT_EQ(piece->style.italic, c.italic);
    EXPECT_EQ(piece->style.underline, c.underline);
  }
  EXPECT_GT(pieceWith("large")->height, pieceWith("Plain")->style.pixelSize);
  // The columns take their per cent of the table, and the inner table half of its cell.
  const browser::PagePiece* left = pieceWith("Left cell");
  const browser::PagePiece* inner1 = pieceWith("Inner one");
  const browser::PagePiece* inner2 = pieceWith("Inner two");
  ASSERT_TRUE(left && inner1 && inner2);
  // What is left of the control's width beside the page's margins and the scroll bar. With a
  // scroll bar 16 wide this is 500 - 16 - 16 = 468.
  int tableWidth = 500 - 16 - ::GetSystemMetrics(SM_CXVSCROLL);
  // The left column takes 25 per cent, so the inner table begins a quarter of the width further
  // on: 117 of 468, give or take 12 pixels.
  EXPECT_NEAR(inner1->x - left->x, tableWidth / 4, 12);
  // The inner table is half of the 75 per cent cell and its two columns share that equally, so
  // each is a quarter of the cell: 468 * 3 / 4 = 351, and 351 / 4 = 87.
  EXPECT_NEAR(inner2->x - inner1->x, tableWidth * 3 / 4 / 4, 12);

  std::string picture = tempPath("browser-page-" + std::to_string(::getpid()) + ".png");
  EXPECT_TRUE(driver.renderToPng(host, picture));
  // Set the variable to keep the picture and look at it after the run.
  if (!std::getenv("VANTREL_KEEP_PICTURES")) std::remove(picture.c_str());
}

TEST_F(BrowserControlTest, ALinkAndOpenInWebBrowserGoToTheOpener) {
  writePage(kNestedPage);
  browser::NavigateControl(control, page.c_str());
  driver.runUntilIdle();
  const browser::PagePiece* link = pieceWith("More");
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->href, "https://quillon.test/more");
  // Page coordinates serve as client coordinates here because the page has not been scrolled.
  driver.clickAt(control, POINT{link->x + link->width / 2, link->y + link->height / 2});
  driver.clickAt(control, POINT{pieceWith("Plain")->x + 2, pieceWith("Plain")->y + 2});  // no link there
  // The answer is set up before the right click that brings up the menu.
  driver.answerNextPopupMenu([](HMENU) { return browser::kOpenInWebBrowser; });
  driver.rightClick(control);
  driver.runUntilIdle();
  // The link's target comes first, then the local page's own path from the menu; the click on
  // plain text in between must add nothing.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://quillon.test/more", page}));
}

TEST_F(BrowserControlTest, AWebAddressIsShownAsALinkAndNeverFetched) {
  struct Case {
    const char* url;
    const char* opens;
  };
  const Case cases[] = {
      {"https://quillon.test/vt/vtscreens.asp?page=intro", "https://quillon.test/vt/vtscreens.asp?page=intro"},
      {"quillon.test/vt/vtscreens.asp?page=finish", "http://quillon.test/vt/vtscreens.asp?page=finish"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Each case compares the whole list, so the addresses of the case before must go.
    opened.clear();
    browser::NavigateControl(control, c.url);
    driver.runUntilIdle();
    EXPECT_EQ(browser::PageOfControl(control)->GetSource(), browser::BrowserPage::Source::Remote);
    const browser::PagePiece* link = pieceWith(c.opens);
    ASSERT_NE(link, nullptr) << layout().Text();
    driver.clickAt(control, POINT{link->x + 2, link->y + link->height / 2});
    driver.answerNextPopupMenu([](HMENU) { return browser::kOpenInWebBrowser; });
    driver.rightClick(control);
    driver.runUntilIdle();
    // The click on the link and the menu command must both hand over the same completed address.
    EXPECT_EQ(opened, (std::vector<std::string>{c.opens, c.opens}));
  }
  // A local path with no file behind it is neither a remote address nor an error of the call's
  // caller: the control shows a message page of its own.
  browser::NavigateControl(control, (page + ".missing").c_str());
  EXPECT_EQ(browser::PageOfControl(control)->GetSource(), browser::BrowserPage::Source::Missing);
  EXPECT_NE(layout().Text().find("The page cannot be displayed"), std::string::npos);
}

TEST_F(BrowserControlTest, ALongPageScrollsByWheelAndKeys) {
  std::string html = "<html><body>";
  for (int i = 0; i < 80; ++i) html += "<p>Paragraph " + std::to_string(i) + "</p>";
  writePage(html + "</body></html>");
  browser::NavigateControl(control, page.c_str());
  driver.runUntilIdle();
  // Without a page higher than the control the scroll checks below would prove nothing.
  ASSERT_GT(layout().height, 360);
  EXPECT_EQ(scrollPosition(), 0);
  driver.click(control);
  driver.turnWheel(control, -2);
  driver.runUntilIdle();
  int afterWheel = scrollPosition();
  EXPECT_GT(afterWheel, 0);
  driver.pressKey(VK_END);
  driver.runUntilIdle();
  RECT client{};
  ::GetClientRect(control, &client);
  // The last position puts the page's end on the client area's lower edge: a page 2000 high in a
  // client area 356 high ends at 1644.
  EXPECT_EQ(scrollPosition(), layout().height - client.bottom) << "at the page's end";
  driver.pressKey(VK_HOME);
  driver.runUntilIdle();
  EXPECT_EQ(scrollPosition(), 0);
}

TEST_F(BrowserControlTest, ThePagePrintsToAPdfWithItsCellsInOrder) {
  // The shell's lookup fails when the tool is not installed, and the test then stops here with a
  // message saying what to install.
  ASSERT_EQ(std::system("command -v pdftotext >/dev/null"), 0) << "pdftotext is needed: install poppler-utils";
  writePage(kNestedPage);
  CWebBrowser2 wrapper;
  // The wrapper drives the fixture's existing control and creates no window of its own.
  wrapper.Attach(control);
  wrapper.Navigate(page.c_str(), nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(std::string(wrapper.GetLocationURL()), page);
  EXPECT_EQ(std::string(wrapper.GetLocationName()), "Totals & Notes");
  std::string pdf = tempPath("browser_print_" + std::to_string(::getpid()) + ".pdf");
  ASSERT_TRUE(wrapper.PrintTo(pdf.c_str()));
  // Lets go of the window before the wrapper goes out of scope, since TearDown destroys it along
  // with its host.
  wrapper.Detach();
  std::string text = run("pdftotext -layout '" + pdf + "' -");
  // The positions in the extracted text stand for the reading order, so the cells must follow each
  // other from left to right.
  size_t left = text.find("Left cell"), one = text.find("Inner one"), two = text.find("Inner two");
  ASSERT_NE(left, std::string::npos) << text;
  EXPECT_LT(left, one) << text;
  EXPECT_LT(one, two) << text;
  // pdftotext writes UTF-8, where the trade mark sign is these three bytes and not the single 0x99
  // of the layout's text.
  EXPECT_NE(text.find("Order\xe2\x84\xa2 summary"), std::string::npos) << text;
  EXPECT_EQ(text.find("WRITTEN"), std::string::npos) << text;
  std::remove(pdf.c_str());
}

}  // namespace
