// The framework's HTML view on the browser engine: its navigation hooks, title and history.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "afxhtml.h"

namespace {

// Records the address handed to the completion hook, so that a test can see that it ran and for
// which page.
class PageView : public CHtmlView {
 public:
  void OnDocumentComplete(LPCSTR url) override { completed = url; }
  CString completed;
};

TEST(HtmlView, HoldsALocalPageAsTextAndOtherAddressesAsTheirLocation) {
  const char* dir = std::getenv("TMPDIR");
  std::string page = std::string(dir ? dir : "/tmp") + "/summary_" + std::to_string(::getpid()) + ".htm";
  std::ofstream(page)
      << "<html><head><title>Move &amp; Summary</title></head><body><h1>Totals</h1>"
         "<p>Moves:   12</p><script>x()</script><table><tr><td>A</td><td>B</td></tr></table></body></html>";
  PageView view;
  view.Navigate2(page.c_str());
  EXPECT_STREQ(view.GetLocationName(), "Move & Summary");
  // No message loop runs in this test, so the hook must have been called before Navigate2
  // returned.
  EXPECT_STREQ(view.completed, page.c_str());
  // The three blanks after "Moves:" shrink to one, and neither the title nor the script is part of
  // the text.
  EXPECT_STREQ(view.GetPageText(), "Totals\nMoves: 12\nA\tB");
  view.Navigate2("http://example.invalid/report");
  EXPECT_STREQ(view.GetLocationURL(), "http://example.invalid/report");
  view.GoBack();
  EXPECT_STREQ(view.GetLocationURL(), page.c_str());
  // The file stays until here because GoBack returns to it.
  std::remove(page.c_str());
}

}  // namespace
