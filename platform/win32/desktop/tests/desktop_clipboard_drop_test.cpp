// Data between the program and the desktop: the clipboard both ways, files dropped from another
// program, and the texts' conversions on the way.

#include "x11_desktop_fixture.h"

namespace {

using namespace desktop_test;

// Clipboard ---------------------------------------------------------------------------------------

TEST_F(X11Desktop, TheClipboardIsTheDesktopsBothWays) {
  HWND hwnd = frame("Clip", recordingProc);
  HWND edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10, 300, 22, hwnd, nullptr, nullptr, nullptr);
  // The process id keeps test runs that share the temporary directory from writing the same file.
  std::string out = testing::TempDir() + "clip-" + std::to_string(getpid()) + ".txt";
  ASSERT_TRUE(play({
      pause(100),
      // Another program's text, UTF-8, arrives in Windows-1252.
      [] { return std::string("printf 'caf\\303\\251 \\342\\202\\254 12' | xclip -selection clipboard -i"); },
      pause(100),
      [&] {
        // Runs as a step after the pause, when xclip has had time to take the selection.
        SendMessageA(edit, WM_PASTE, 0, 0);
        return std::string();
      },
  }));
  char text[64] = {};
  GetWindowTextA(edit, text, sizeof text);
  // The octal bytes 303 251 are é, one byte E9 here, and 342 202 254 are the euro sign, 80 in
  // Windows-1252.
  EXPECT_STREQ(text, "caf\xE9 \x80 12");

  SetWindowTextA(edit, "Cut \xE9l\xE8ve \x80");
  // From 0 to -1 selects the whole text. WM_CUT takes only the selection, so the empty control
  // below shows that all of it was cut.
  SendMessageA(edit, EM_SETSEL, 0, -1);
  SendMessageA(edit, WM_CUT, 0, 0);
  GetWindowTextA(edit, text, sizeof text);
  EXPECT_STREQ(text, "");
  // A selection's text stays with its owner until someone asks, so this program has to answer the
  // request while xclip waits.
  ASSERT_TRUE(play({[&] { return "xclip -selection clipboard -o > " + out; }}));
  std::ifstream in(out, std::ios::binary);
  std::string read((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(read, "Cut \xC3\xA9l\xC3\xA8ve \xE2\x82\xAC");
  std::remove(out.c_str());
}

// Another program dragging files over a window: the observer connection plays the XDND source.
TEST_F(X11Desktop, FilesDroppedFromAFileManagerArriveAsWmDropFiles) {
  HWND hwnd = frame("Drop", recordingProc, WS_EX_ACCEPTFILES);
  ASSERT_TRUE(play({pause(200)}));
  ::Window target = xWindowTitled("Drop");
  ASSERT_NE(target, 0u);
  ::Window source = XCreateSimpleWindow(observer_, DefaultRootWindow(observer_), 0, 0, 1, 1, 0, 0, 0);
  Atom selection = XInternAtom(observer_, "XdndSelection", False), uriList = XInternAtom(observer_, "text/uri-list", False);
  // The dropped data is fetched through this selection, so the source must own it before the drop
  // for the request to arrive at the observer connection.
  XSetSelectionOwner(observer_, selection, source, CurrentTime);
  auto send = [&](const char* type, long l1, long l2, long l3, long l4) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = target;
    e.xclient.message_type = XInternAtom(observer_, type, False);
    e.xclient.format = 32;
    // Each message from an XDND source names its window here, and the target sends its replies to
    // that window.
    e.xclient.data.l[0] = static_cast<long>(source);
    e.xclient.data.l[1] = l1;
    e.xclient.data.l[2] = l2;
    e.xclient.data.l[3] = l3;
    e.xclient.data.l[4] = l4;
    XSendEvent(observer_, target, False, NoEventMask, &e);
    XFlush(observer_);
  };
  POINT over = centreOf(hwnd);
  // -1 stays if no reply comes, which tells silence apart from a refusal, 0.
  long accepted = -1, finished = -1;
  // Forgets what the window received while being set up, so the count of WM_DROPFILES below
  // belongs to this drop.
  seen.clear();
  // The list holds a file with an escaped space, a web address and another file.
  std::string list = "file:///tmp/My%20Lists/a.dbf\r\nhttp://example.com/b.dbf\r\nfile:///tmp/c.csv\r\n";
  ASSERT_TRUE(play({
      [&] {
        // The top byte carries the protocol version, 5. The lowest bit is clear, meaning the types
        // offered are in the message itself, here a single one.
        send("XdndEnter", 5L << 24, static_cast<long>(uriList), 0, 0);
        // The root position is packed in one value, x in the high 16 bits and y in the low: (300,
        // 200) becomes 19661000.
        send("XdndPosition", 0, (over.x << 16) | over.y, CurrentTime, static_cast<long>(XInternAtom(observer_, "XdndActionCopy", False)));
        return std::string();
      },
      pause(150),
      [&] {
        XEvent e;
        // The lowest bit of the status reply says whether the target would take a drop at this
        // position.
        if (XCheckTypedWindowEvent(observer_, source, ClientMessage, &e)) accepted = e.xclient.data.l[1] & 1;
        send("XdndDrop", 0, CurrentTime, 0, 0);
        return std::string();
      },
      pause(150),
      [&] {
        XEvent e;
        if (XCheckTypedEvent(observer_, SelectionRequest, &e)) {
          XSelectionRequestEvent& r = e.xselectionrequest;
          // The list has to be in the property before the notification is sent, because the
          // requestor reads it as soon as it is told.
          XChangeProperty(observer_, r.requestor, r.property, uriList, 8, PropModeReplace,
                          reinterpret_cast<const unsigned char*>(list.data()), static_cast<int>(list.size()));
          XSelectionEvent answer{SelectionNotify, 0, True, observer_, r.requestor, r.selection, r.target, r.property, r.time};
          XSendEvent(observer_, r.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&answer));
          XFlush(observer_);
        }
        return std::string();
      },
      pause(150),
      [&] {
        XEvent e;
        XSync(observer_, False);
        if (XCheckTypedWindowEvent(observer_, source, ClientMessage, &e)) finished = e.xclient.data.l[1] & 1;
        return std::string();
      },
  }));
  EXPECT_EQ(accepted, 1);
  EXPECT_EQ(finished, 1);
  std::vector<MSG> drops = seenOf(WM_DROPFILES);
  ASSERT_EQ(drops.size(), 1u);
  HDROP drop = reinterpret_cast<HDROP>(drops[0].wParam);
  // The index 0xFFFFFFFF asks for the number of files: two of the three entries, as the web
  // address is not a file.
  ASSERT_EQ(DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0), 2u);
  char path[MAX_PATH];
  DragQueryFileA(drop, 0, path, sizeof path);
  EXPECT_STREQ(path, "/tmp/My Lists/a.dbf");
  // The second file has index 1, so the skipped address leaves no gap.
  DragQueryFileA(drop, 1, path, sizeof path);
  EXPECT_STREQ(path, "/tmp/c.csv");
  DragFinish(drop);
  // DragFinish released the list, so the same handle now answers with no files.
  EXPECT_EQ(DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0), 0u);
}

TEST_F(X11Desktop, LargeClipboardTextsGoBothWaysWhole) {
  HWND hwnd = frame("Large", recordingProc);
  // Three megabytes of lines with a character of two UTF-8 bytes in each.
  std::string text1252, utf8;
  for (int i = 0; text1252.size() < (3u << 20); ++i) {
    std::string line = "Line " + std::to_string(i) + " caf";
    // The line numbers make every line different, so a piece lost, repeated or out of order shows
    // up in the comparison. The UTF-8 text is longer by one byte per line.
    text1252 += line + "\xE9\r\n";
    utf8 += line + "\xC3\xA9\r\n";
  }
  std::string in = testing::TempDir() + "large-in-" + std::to_string(getpid()) + ".txt";
  std::string out = testing::TempDir() + "large-out-" + std::to_string(getpid()) + ".txt";
  // The temporary stream closes at the end of this statement, so the file is complete before xclip
  // reads it.
  std::ofstream(in, std::ios::binary) << utf8;
  std::string pasted;
  ASSERT_TRUE(play({
      [&] { return "xclip -selection clipboard -i < " + in; },
      pause(200),
      [&] {
        win32::readClipboardText(hwnd, pasted);
        return std::string();
      },
  }));
  // xclip takes the selection in its own time; on a loaded machine that can be after the pause.
  for (int attempt = 0; attempt < 40 && pasted.size() != text1252.size(); ++attempt)
    ASSERT_TRUE(play({pause(250), [&] {
      // Reads again until the size fits, at most 40 times with 250 ms between, about ten seconds
      // in all.
      win32::readClipboardText(hwnd, pasted);
      return std::string();
    }}));
  EXPECT_EQ(pasted.size(), text1252.size());
  // Compared as a truth value, so a failure does not print both texts of three megabytes.
  EXPECT_TRUE(pasted == text1252);
  ASSERT_TRUE(win32::writeClipboardText(hwnd, text1252));
  ASSERT_TRUE(play({[&] { return "xclip -selection clipboard -o > " + out; }}));
  std::ifstream back(out, std::ios::binary);
  std::string read((std::istreambuf_iterator<char>(back)), std::istreambuf_iterator<char>());
  EXPECT_EQ(read.size(), utf8.size());
  EXPECT_TRUE(read == utf8);
  std::remove(in.c_str());
  std::remove(out.c_str());
}

TEST(DroppedUris, OnlyLocalFilesAreTaken) {
  std::string path;
  EXPECT_TRUE(win32::desktop::pathOfFileUri("file:///home/ann/My%20Lists/a.dbf", path));
  EXPECT_EQ(path, "/home/ann/My Lists/a.dbf");
  // An empty host and "localhost" both mean this machine; another host's name, as below, is
  // refused.
  EXPECT_TRUE(win32::desktop::pathOfFileUri("file://localhost/tmp/b.csv", path));
  EXPECT_EQ(path, "/tmp/b.csv");
  EXPECT_FALSE(win32::desktop::pathOfFileUri("http://example.com/a.dbf", path));
  EXPECT_FALSE(win32::desktop::pathOfFileUri("file://elsewhere.example/a.dbf", path));
  // Decoded, %00 would be a zero byte and end the path early for calls that take C strings.
  EXPECT_FALSE(win32::desktop::pathOfFileUri("file:///tmp/a%00b", path));
  // An escape needs two hexadecimal digits, and this one has a single digit.
  EXPECT_FALSE(win32::desktop::pathOfFileUri("file:///tmp/a%2", path));
  EXPECT_FALSE(win32::desktop::pathOfFileUri("file:", path));
}

TEST(DesktopText, Utf8AndWindows1252) {
  bool lost = false;
  EXPECT_EQ(win32::desktop::windows1252OfUtf8("\xE2\x82\xAC \xC3\xA9", &lost), "\x80 \xE9");
  EXPECT_FALSE(lost);
  // Three bytes form one Chinese character, which Windows-1252 lacks, and FF can begin no UTF-8
  // sequence. Each gives one question mark, so four bytes become two.
  EXPECT_EQ(win32::desktop::windows1252OfUtf8("\xE4\xB8\xAD\xFF", &lost), "??");
  EXPECT_TRUE(lost);
  // 80 and 93 are the euro sign and the opening double quote in Windows-1252 but control codes in
  // Latin-1, so this tells the two tables apart.
  EXPECT_EQ(win32::desktop::utf8OfWindows1252("\x80\x93\xE9"), "\xE2\x82\xAC\xE2\x80\x9C\xC3\xA9");
}

}  // namespace
