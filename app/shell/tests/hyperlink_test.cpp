// The link control: fitting its window to the text, hover colour and capture, a click that
// opens the target through the desktop's opener, the fallback to the program registered for
// ".htm", the error texts, and the targets a link refuses. The opener and the browser are
// scripts that record their arguments.
#include <fstream>
#include <sstream>

#include "CHyperLink.h"
#include "ShellScreenTest.h"
#include "shellapi.h"

namespace {

constexpr int kLinkId = 400;

class LinkScreen : public CDialog {
 public:
  LinkScreen() {
    // The template is built once and shared by each LinkScreen. It carries no controls, because
    // the link's static is made at run time by attach.
    static DLGTEMPLATE layout = [] {
      DLGTEMPLATE t;
      t.style = WS_POPUP | DS_SETFONT;
      t.cx = 250;
      t.cy = 100;
      t.fontName = "MS Sans Serif";
      t.pointSize = 8;
      return t;
    }();
    CreateIndirect(&layout, nullptr);
    ShowWindow(SW_SHOW);
  }
  ~LinkScreen() override { DestroyWindow(); }
  // A static of the given style over (20, 20, 220, 60), attached to the link.
  void attach(CHyperLink& link, DWORD style, const char* text) {
    // 200 by 40 pixels from (20, 20) puts the right edge at 220 and the bottom at 60, the numbers
    // the alignment test calculates with.
    HWND label = ::CreateWindowExA(0, "Static", text, WS_CHILD | WS_VISIBLE | style, 20, 20, 200, 40, GetSafeHwnd(),
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(kLinkId)), nullptr, nullptr);
    ::SendMessageA(label, WM_SETFONT, static_cast<WPARAM>(::SendMessageA(GetSafeHwnd(), WM_GETFONT, 0, 0)), FALSE);
    // Text, style and font are in place before the link takes the window over. The tests measure
    // right after attach returns, so the fitting has to happen during this call, with the dialog's
    // font already set.
    link.SubclassWindow(label);
  }
};

// The window's rectangle in its parent's client coordinates, so that it compares directly with the
// (20, 20, 220, 60) given to attach and can be used to count pixels in a picture of the screen.
CRect placeOf(CWnd& window) {
  CRect rect;
  window.GetWindowRect(&rect);
  window.GetParent()->ScreenToClient(&rect);
  return rect;
}

CSize textSizeOf(CHyperLink& link) {
  CString text;
  link.GetWindowText(text);
  // A fresh device context holds the system font, so the link's own font is selected for the
  // measurement. The previous one goes back before the context is released.
  CDC* dc = link.GetDC();
  CFont* previous = dc->SelectObject(link.GetFont());
  CSize size = dc->GetTextExtent(text);
  dc->SelectObject(previous);
  link.ReleaseDC(dc);
  return size;
}

class HyperlinkTest : public shelltest::ScreenTest {
 protected:
  void SetUp() override {
    folder = tempFolder("hyperlink");
    opener = script("opener", 0);
    // The link finds its opener through this variable, so a test can point it at a failing script
    // instead. Exit code 0 stands for a successful open.
    setenv("VANTREL_OPENER", opener.c_str(), 1);
  }
  // A program that writes its arguments, one a line, to <name>.args and exits with the code.
  std::string script(const std::string& name, int exitCode) {
    std::string path = folder + "/" + name;
    // "$@" in quotes keeps each argument whole: a target with a space in it is recorded as one
    // line, not two. The record lands beside the script, as "$0.args".
    std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\nexit " << exitCode << "\n";
    chmod(path.c_str(), 0755);
    // A record left by an earlier script of the same name would pass for a run of this one.
    std::remove((path + ".args").c_str());
    return path;
  }
  // A record that does not exist reads as an empty string, so "" means that the program has not
  // run, or has not written yet.
  static std::string argumentsOf(const std::string& program) {
    std::ifstream in(program + ".args");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Registers the command in two steps, as the shell looks it up: ".htm" names the class
  // "htmlfile" (8 characters), and the class's open verb holds the command line.
  void registerHtmlCommand(const char* command) {
    ::RegSetValueA(HKEY_CLASSES_ROOT, ".htm", REG_SZ, "htmlfile", 8);
    ::RegSetValueA(HKEY_CLASSES_ROOT, "htmlfile\\shell\\open\\command", REG_SZ, command, static_cast<DWORD>(strlen(command)));
  }
  std::string folder, opener;
};

}  // namespace

TEST_F(HyperlinkTest, TheWindowFitsItsTextByAlignment) {
  struct Case {
    DWORD style;
    BOOL fit;
    const char* expected;  // which edges stay
  } cases[] = {{SS_LEFT, TRUE, "left top"}, {SS_RIGHT, TRUE, "right top"}, {SS_CENTER, TRUE, "centre top"},
               {SS_LEFT | SS_CENTERIMAGE, TRUE, "left middle"}, {SS_LEFT, FALSE, "unchanged"}};
  for (const Case& c : cases) {
    LinkScreen screen;
    CHyperLink link;
    link.m_bFitToText = c.fit;
    screen.attach(link, c.style, "www.quillondata.com/support");
    CRect place = placeOf(link);
    CSize text = textSizeOf(link);
    std::string edges = c.expected;
    SCOPED_TRACE(edges);
    if (edges == "unchanged") {
      EXPECT_EQ(place, CRect(20, 20, 220, 60));
      continue;
    }
    // Centring takes the same whole number of pixels off both sides, so an odd remainder stays in
    // the window. A text 151 wide leaves 49 of 200: 24 go on each side, the left edge is 44 and
    // the width 152. The height of a vertically centred link follows the same sum with 40.
    EXPECT_EQ(place.Width(), text.cx + (edges == "centre top" ? (200 - text.cx) % 2 : 0));
    EXPECT_EQ(place.Height(), text.cy + (edges == "left middle" ? (40 - text.cy) % 2 : 0));
    // Right-aligned text keeps the right edge at 220, so a text 151 wide starts at 69.
    int keptLeft = edges == "right top" ? 220 - text.cx : edges == "centre top" ? 20 + (200 - text.cx) / 2 : 20;
    int keptTop = edges == "left middle" ? 20 + (40 - text.cy) / 2 : 20;
    EXPECT_EQ(place.left, keptLeft);
    EXPECT_EQ(place.top, keptTop);
    // A static without SS_NOTIFY lets the mouse through to its parent. attach does not set the
    // style, so the link must add it itself.
    EXPECT_TRUE(link.GetStyle() & SS_NOTIFY);
  }
}

TEST_F(HyperlinkTest, TextAndTargetStandInForEachOther) {
  LinkScreen screen;
  CHyperLink byTarget, byText;
  byTarget.SetTarget("mailto:orders@quillondata.com");
  screen.attach(byTarget, SS_LEFT, "");
  EXPECT_EQ(shelltest::windowText(byTarget.GetSafeHwnd()), "mailto:orders@quillondata.com");
  // attach puts its label at the same place under the same id, so the second link gets a screen of
  // its own.
  LinkScreen other;
  other.attach(byText, SS_LEFT, "www.quillondata.com");
  EXPECT_EQ(std::string(byText.GetTarget()), "www.quillondata.com");
}

TEST_F(HyperlinkTest, HoverColourAndCaptureFollowTheMouse) {
  LinkScreen screen;
  CHyperLink link;
  screen.attach(link, SS_LEFT, "www.quillondata.com");
  driver.runUntilIdle();
  shelltest::Picture before(driver, screen.GetSafeHwnd(), "link-plain");
  CRect place = placeOf(link);
  EXPECT_GT(before.count(place, RGB(0, 0, 238)), 0);
  EXPECT_EQ(before.count(place, link.m_crHover), 0);

  // With the capture the link goes on receiving mouse moves after the pointer has left its window,
  // which is how it can learn that the hover is over.
  driver.moveMouse(link.GetSafeHwnd(), POINT{3, 3});
  EXPECT_TRUE(link.m_bHover);
  EXPECT_EQ(::GetCapture(), link.GetSafeHwnd());
  shelltest::Picture hovered(driver, screen.GetSafeHwnd(), "link-hover");
  EXPECT_GT(hovered.count(place, link.m_crHover), 0);
  EXPECT_EQ(hovered.count(place, RGB(0, 0, 238)), 0);

  // (230, 90) is outside the label even at its unfitted size, which ends at (220, 60).
  driver.moveMouse(screen.GetSafeHwnd(), POINT{230, 90});
  EXPECT_FALSE(link.m_bHover);
  EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(HyperlinkTest, AClickOpensTheTarget) {
  LinkScreen screen;
  CHyperLink link;
  link.SetTarget("https://www.quillondata.com/help/ncoa.htm");
  screen.attach(link, SS_LEFT, "Change of address help");
  driver.click(link.GetSafeHwnd());
  EXPECT_EQ(argumentsOf(opener), "https://www.quillondata.com/help/ncoa.htm\n");
  EXPECT_FALSE(link.m_bHover);
  // An address without a scheme, as the program writes its maker's pages, opens as http.
  CHyperLink windowless;
  // OpenLink answers like ShellExecute: above 32 is success, anything up to 32 an error code. It
  // works on a link that has no window.
  EXPECT_GT(windowless.OpenLink("www.quillondata.com/kr8", SW_SHOW), 32);
  EXPECT_EQ(argumentsOf(opener), "http://www.quillondata.com/kr8\n");
  // An existing file is handed over by its path.
  std::string page = folder + "/report.htm";
  std::ofstream(page) << "<html></html>";
  EXPECT_GT(windowless.OpenLink(page.c_str(), SW_SHOW), 32);
  EXPECT_EQ(argumentsOf(opener), page + "\n");
}

TEST_F(HyperlinkTest, AFailingOpenFallsBackToTheHtmlCommand) {
  setenv("VANTREL_OPENER", script("broken-opener", 3).c_str(), 1);
  std::string browser = script("browser", 0);
  // The space shows whether the target reaches the browser as a single argument, also where %1 has
  // no quotes around it.
  const std::string target = "https://www.quillondata.com/a b";
  struct Case {
    std::string command;
    std::string arguments;
  } cases[] = {
      {"\"" + browser + "\" -new \"%1\" -last", "-new\n" + target + "\n"},
      {browser + " %1", target + "\n"},
      {"\"" + browser + "\"", target + "\n"},
  };
  CHyperLink link;
  for (const Case& c : cases) {
    registerHtmlCommand(c.command.c_str());
    // Without this the wait below would end at once on the previous case's record.
    std::remove((browser + ".args").c_str());
    EXPECT_GT(link.OpenLink(target.c_str(), SW_SHOW), 32) << c.command;
    // The browser runs on its own, so OpenLink can return before the script has written. The wait
    // gives it up to 200 times 10 ms, two seconds.
    for (int i = 0; i < 200 && argumentsOf(browser).empty(); ++i) Sleep(10);
    EXPECT_EQ(argumentsOf(browser), c.arguments) << c.command;
  }
  // What the fallback refuses leaves the shell's answer.
  EXPECT_EQ(link.OpenLink("https://x/\"quoted\"", SW_SHOW), SE_ERR_NOASSOC);
  // This target is 510 characters long.
  EXPECT_EQ(link.OpenLink(("https://x/" + std::string(500, 'p')).c_str(), SW_SHOW), SE_ERR_NOASSOC);
  // This command is 307 characters long.
  registerHtmlCommand(("\"" + std::string(300, 'l') + "\" \"%1\"").c_str());
  EXPECT_EQ(link.OpenLink("https://x/", SW_SHOW), SE_ERR_NOASSOC) << "a value longer than 260 is not cut";
  registerHtmlCommand((folder + "/no-such-browser %1").c_str());
  // A command that is registered but whose program cannot be started answers 0, unlike a missing
  // registration.
  EXPECT_EQ(link.OpenLink("https://x/", SW_SHOW), 0);
  ::RegDeleteTreeA(HKEY_CLASSES_ROOT, ".htm");
  // The command under "htmlfile" is still there, but without ".htm" nothing leads to it.
  EXPECT_EQ(link.OpenLink("https://x/", SW_SHOW), SE_ERR_NOASSOC);
}

TEST_F(HyperlinkTest, OpenErrorsAreShownWithTheirText) {
  struct Case {
    int code;
    const char* text;
  } cases[] = {{26, "A sharing violation occurred. "}, {4, "Unknown Error (4) occurred."}, {31, "There is no application associated\nwith the given filename extension."}};
  CHyperLink link;
  for (const Case& c : cases) {
    driver.answerNextMessageBox([&](const uitest::DialogInfo& box) {
      EXPECT_EQ(box.text, std::string("Unable to open hyperlink:\n\n") + c.text);
      return IDOK;
    });
    link.ShowOpenError(c.code);
  }
}

TEST_F(HyperlinkTest, OnlyWebMailAndFileTargetsAreOpened) {
  CHyperLink link;
  for (const char* target : {"javascript:alert(1)", "ftp://host/x", "smb://host/share", "x-scheme-handler:run", ""}) {
    // SE_ERR_ACCESSDENIED is the link's own refusal, given before the opener is started: the
    // opener's record stays empty.
    EXPECT_EQ(link.OpenLink(target, SW_SHOW), SE_ERR_ACCESSDENIED) << target;
    EXPECT_EQ(argumentsOf(opener), "") << target;
  }
  for (const char* target : {"HTTP://A/", "mailto:a@b.c", "file:///tmp/x"}) EXPECT_TRUE(CHyperLink::IsOpenableTarget(target)) << target;
  // A failed click beeps and tells why.
  setenv("VANTREL_OPENER", script("missing-opener", 2).c_str(), 1);
  LinkScreen screen;
  CHyperLink attached;
  attached.SetTarget("https://www.quillondata.com/");
  screen.attach(attached, SS_LEFT, "Home");
  // The box opens inside the click and blocks it, so its answer is queued first. The opener's exit
  // code 2 is shown as the shell's file-not-found error.
  driver.answerNextMessageBox([](const uitest::DialogInfo& box) {
    EXPECT_EQ(box.text, "Unable to open hyperlink:\n\nThe specified file was not found.");
    return IDOK;
  });
  driver.click(attached.GetSafeHwnd());
}
