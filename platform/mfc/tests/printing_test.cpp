// A view's print job on the PDF printer, with a portrait and a landscape page, judged by
// poppler's pdfinfo, pdftotext and pdftoppm.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "afxdlgs.h"
#include "afxwin.h"
#include "ui_driver.h"

namespace {

std::vector<std::string> printLog;

class ReportView : public CView {
  DECLARE_DYNCREATE(ReportView)
 public:
  void OnDraw(CDC*) override {}
  BOOL OnPreparePrinting(CPrintInfo* info) override {
    info->SetMaxPage(2);
    return DoPreparePrinting(info);
  }
  void OnPrepareDC(CDC* dc, CPrintInfo* info) override {
    if (dc->IsPrinting()) {
      DEVMODEA* mode = info->m_pPD->GetDevMode();
      mode->dmOrientation = info->m_nCurPage == 2 ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
      dc->ResetDC(mode);
      dc->SetMapMode(MM_LOENGLISH);
    }
    CView::OnPrepareDC(dc, info);
  }
  void OnPrint(CDC* dc, CPrintInfo* info) override {
    dc->SetMapMode(MM_LOENGLISH);
    CString line;
    line.Format("Page %u of the report", info->m_nCurPage);
    dc->TextOut(100, -100, line);
    dc->MoveTo(100, -200);
    dc->LineTo(info->m_rectDraw.right - 100, -200);
    printLog.push_back(std::to_string(info->m_nCurPage) + ": " + std::to_string(info->m_rectDraw.Width()) + "x" +
                       std::to_string(-info->m_rectDraw.Height()));
  }
};
IMPLEMENT_DYNCREATE(ReportView, CView)

std::string run(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  ::pclose(pipe);
  return out;
}

bool haveTool(const char* tool) { return !run(std::string("command -v ") + tool).empty(); }

// Width and height of a PNG file, from its header.
std::pair<int, int> pngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  auto word = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
  return {word(16), word(20)};
}

// The report's frame and view as the main window, and a PDF file name in the temporary folder.
class PrintToPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(haveTool("pdftoppm") && haveTool("pdfinfo") && haveTool("pdftotext"))
        << "pdftoppm, pdfinfo and pdftotext are needed: install poppler-utils";
    frame = new CFrameWnd;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(ReportView);
    ASSERT_TRUE(frame->Create(nullptr, "Report", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, nullptr, 0, &context));
    app.m_pMainWnd = frame;
    view = static_cast<CView*>(frame->GetDescendantWindow(AFX_IDW_PANE_FIRST));
    ASSERT_NE(view, nullptr);
    const char* dir = std::getenv("TMPDIR");
    pdf = std::string(dir ? dir : "/tmp") + "/report_" + std::to_string(::getpid()) + ".pdf";
    printLog.clear();
  }
  void TearDown() override {
    if (frame && ::IsWindow(frame->m_hWnd)) frame->DestroyWindow();
  }
  CWinApp app{"Print Test"};
  uitest::Driver driver;
  CFrameWnd* frame = nullptr;
  CView* view = nullptr;
  std::string pdf;
};

TEST_F(PrintToPdf, TwoPageJobWithPortraitAndLandscapePages) {
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    EXPECT_EQ(info.caption, "Print");
    // Into the file field as a user tabs into it, replacing the default name.
    d.click(d.find(info.dialog, AFX_IDC_PRINT_ALL));
    d.type(d.find(info.dialog, AFX_IDC_PRINT_FILE), pdf);
    d.click(d.find(info.dialog, IDOK));
  });
  view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
  // The drawing area of each page, in hundredths of an inch: letter upright, then across.
  EXPECT_EQ(printLog, (std::vector<std::string>{"1: 850x1100", "2: 1100x850"}));

  // pdfinfo pads its columns; one blank between words is enough to compare.
  std::string info;
  for (char c : run("pdfinfo -f 1 -l 2 '" + pdf + "' 2>&1"))
    if (c != ' ' || info.empty() || info.back() != ' ') info += c;
  EXPECT_NE(info.find("Pages: 2"), std::string::npos) << info;
  EXPECT_NE(info.find("Page 1 size: 612 x 792 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Page 2 size: 792 x 612 pts"), std::string::npos) << info;
  // What each page's OnPrint drew is on that page, and only there.
  for (int page : {1, 2}) {
    std::string text = run("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf + "' -");
    EXPECT_NE(text.find("Page " + std::to_string(page) + " of the report"), std::string::npos) << page << ": " << text;
    EXPECT_EQ(text.find("Page " + std::to_string(3 - page) + " "), std::string::npos) << page << ": " << text;
  }
  std::string prefix = pdf + "_page";
  run("pdftoppm -r 20 -png '" + pdf + "' '" + prefix + "'");
  auto first = pngSize(prefix + "-1.png"), second = pngSize(prefix + "-2.png");
  EXPECT_LT(first.first, first.second);
  EXPECT_GT(second.first, second.second);
  std::remove((prefix + "-1.png").c_str());
  std::remove((prefix + "-2.png").c_str());
  std::remove(pdf.c_str());

  // Cancelling the print dialog prints nothing.
  driver.answerNextDialog([](uitest::Driver& d, const uitest::DialogInfo& info) { d.click(d.find(info.dialog, IDCANCEL)); });
  printLog.clear();
  view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
  EXPECT_TRUE(printLog.empty());
}

// A user who types the file's name and Enter faster than the dialog reads them gets the file of
// the whole name, not of the name cut before its last characters.
TEST_F(PrintToPdf, AFileNameTypedAheadOfEnterNamesTheFileWritten) {
  std::string cut = pdf.substr(0, pdf.size() - 1);
  std::remove(pdf.c_str());
  std::remove(cut.c_str());
  driver.answerNextDialog([&](uitest::Driver& d, const uitest::DialogInfo& info) {
    EXPECT_TRUE(d.typeAhead(d.find(info.dialog, AFX_IDC_PRINT_FILE), pdf + "\r"));
  });
  view->SendMessage(WM_COMMAND, ID_FILE_PRINT);
  EXPECT_EQ(printLog.size(), 2u);
  EXPECT_NE(run("pdfinfo '" + pdf + "' 2>&1").find("Pages:"), std::string::npos) << pdf << " was not written";
  EXPECT_NE(::access(cut.c_str(), F_OK), 0) << cut << " was written";
  std::remove(pdf.c_str());
}

}  // namespace
