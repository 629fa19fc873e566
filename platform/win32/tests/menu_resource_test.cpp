// Menus, accelerators and resources found by id.
#include <gtest/gtest.h>

#include <memory>

#include "user_display.h"
#include "user_input.h"
#include "windows.h"

namespace {

// A fixed number that serves as the key for registering the resources and finding them again; no
// module is loaded for it.
HINSTANCE module() { return reinterpret_cast<HINSTANCE>(0x7100); }

// Registers one set of resources built in memory for each test and removes it afterwards, so no
// test depends on a resource file.
class Resources : public ::testing::Test {
 protected:
  void SetUp() override {
    auto set = std::make_shared<win32::ResourceSet>();
    set->strings[10] = "Vantrel List Manager";
    win32::MenuTemplate menu;
    menu.items.push_back(win32::MenuTemplateItem{"&File", 0, MF_POPUP,
                                                 {{"&Open", 100, 0, {}}, {"", 0, MF_SEPARATOR, {}}, {"E&xit", 101, MF_GRAYED, {}}}});
    // An integer id is stored as "#" and its decimal digits, and MAKEINTRESOURCEA(200) finds it
    // under that name.
    set->menus["#200"] = menu;
    // Ctrl+O gives command 100, the id of the menu's Open item.
    set->accelerators["#300"] = {win32::AcceleratorEntry{FVIRTKEY | FCONTROL, 'O', 100}};
    win32::DialogTemplate dialog;
    dialog.style = WS_POPUP | WS_CAPTION | DS_SETFONT;
    dialog.fontName = "MS Sans Serif";
    dialog.pointSize = 8;
    dialog.cx = 100;
    dialog.cy = 40;
    dialog.items.push_back(win32::DialogItemTemplate{"Button", "OK", IDOK, WS_VISIBLE | BS_DEFPUSHBUTTON, 0, 4, 8, 50, 14, 0});
    set->dialogs["ABOUT"] = dialog;
    win32::registerResources(module(), set);
  }
  void TearDown() override { win32::unregisterResources(module()); }
};

TEST_F(Resources, StringsLoadWholeOrTruncatedToTheBuffer) {
  char buffer[64];
  // The count leaves out the terminator: the text has 20 characters.
  EXPECT_EQ(LoadStringA(module(), 10, buffer, sizeof buffer), 20);
  EXPECT_STREQ(buffer, "Vantrel List Manager");
  // A buffer of 8 holds 7 characters and the terminator, which cuts the text after its first word.
  EXPECT_EQ(LoadStringA(nullptr, 10, buffer, 8), 7) << "a NULL module searches every set";
  EXPECT_STREQ(buffer, "Vantrel");
  EXPECT_EQ(LoadStringA(module(), 11, buffer, sizeof buffer), 0);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_RESOURCE_NAME_NOT_FOUND));
}

TEST_F(Resources, MenusLoadAndChange) {
  HMENU bar = LoadMenuA(module(), MAKEINTRESOURCEA(200));
  ASSERT_NE(bar, nullptr);
  HMENU file = GetSubMenu(bar, 0);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(GetMenuItemCount(file), 3);
  EXPECT_EQ(GetMenuItemID(file, 0), 100u);
  EXPECT_EQ(GetMenuState(file, 101, MF_BYCOMMAND) & MF_GRAYED, UINT(MF_GRAYED));
  // EnableMenuItem returns the state before the change. Getting MF_GRAYED back through the bar
  // shows that the item inside the submenu was reached.
  EXPECT_EQ(EnableMenuItem(bar, 101, MF_ENABLED), MF_GRAYED) << "by command, submenus are searched";
  CheckMenuItem(bar, 100, MF_CHECKED);
  // Set through the bar by command and read through the submenu by position: both name the same
  // item.
  EXPECT_EQ(GetMenuState(file, 0, MF_BYPOSITION) & MF_CHECKED, UINT(MF_CHECKED));
  char text[32];
  GetMenuStringA(file, 101, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "E&xit");
  HWND frame = CreateWindowExA(0, "Static", "frame", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, bar, nullptr, nullptr);
  EXPECT_EQ(GetMenu(frame), bar);
  RECT client;
  GetClientRect(frame, &client);
  EXPECT_EQ(client.bottom, 200 - 8 - 18 - 19) << "the menu bar takes its line from the client area";
  // A tracked popup waits for the user: here a click on its first item, while the menu is open.
  int idle = 0;
  // Only the first call clicks. The counter makes later calls return false, as does a failure to
  // get the item's rectangle, so the handler can't feed clicks without end. It captures locals by
  // reference, so the old handler has to be put back before they go out of scope.
  auto old = win32::setMenuIdleHandler([&](HWND) {
    RECT item;
    if (idle++ > 0 || !GetMenuItemRect(nullptr, file, 0, &item)) return false;
    POINT centre{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    win32::mouseButton(win32::MouseButton::left, true, centre);
    win32::mouseButton(win32::MouseButton::left, false, centre);
    return true;
  });
  // TPM_RETURNCMD makes the call return the chosen command's id, here 100 for Open, instead of a
  // plain success value.
  EXPECT_EQ(TrackPopupMenu(file, TPM_RETURNCMD, 10, 10, 0, frame, nullptr), 100);
  win32::setMenuIdleHandler(old);
  DestroyWindow(frame);
  EXPECT_FALSE(IsMenu(bar)) << "a window's menu goes with it";
}

TEST_F(Resources, AcceleratorsTranslateKeysIntoCommands) {
  // Static because a lambda used as a window procedure can't capture locals. It keeps its value if
  // the test is repeated in one process, hence the separate reset.
  static int command;
  command = 0;
  WNDCLASSA wc{};
  wc.lpszClassName = "AcceleratorTarget";
  wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
    if (m == WM_COMMAND) command = LOWORD(w);
    return DefWindowProcA(h, m, w, l);
  };
  RegisterClassA(&wc);
  HWND target = CreateWindowExA(0, "AcceleratorTarget", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  HACCEL table = LoadAcceleratorsA(module(), MAKEINTRESOURCEA(300));
  ASSERT_NE(table, nullptr);
  MSG msg;
  PostMessageA(target, WM_KEYDOWN, 'O', 0);
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(TranslateAcceleratorA(target, table, &msg), 0) << "Ctrl is not held";
  PostMessageA(target, WM_KEYDOWN, VK_CONTROL, 0);
  PostMessageA(target, WM_KEYDOWN, 'O', 0);
  // The first read takes the Ctrl key down, after which Ctrl counts as held; the second leaves the
  // 'O' in msg for the translation. Translating before both are read would find the wrong message.
  PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
  PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
  EXPECT_EQ(TranslateAcceleratorA(target, table, &msg), 1);
  // Already set with no further pumping, because the command is sent to the window, not posted.
  EXPECT_EQ(command, 100);
  // Ctrl is released and the message read, so that the key doesn't stay held for later tests.
  PostMessageA(target, WM_KEYUP, VK_CONTROL, 0);
  PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
  DestroyAcceleratorTable(table);
  DestroyWindow(target);
  UnregisterClassA("AcceleratorTarget", nullptr);
}

TEST_F(Resources, DialogUnitsBecomePixelsThroughTheTemplateFont) {
  HWND dialog = CreateDialogParamA(module(), "about", nullptr, [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0);
  ASSERT_NE(dialog, nullptr) << "named resources are found whatever their case";
  RECT client;
  GetClientRect(dialog, &client);
  EXPECT_EQ(client.right, 150);  // 100 units * 6 / 4
  EXPECT_EQ(client.bottom, 60);  // 40 units * 12 / 8: the base units of Liberation Sans at 8 points
  RECT button;
  GetWindowRect(GetDlgItem(dialog, IDOK), &button);
  // GetWindowRect answers in screen coordinates, so the client origin is subtracted. The
  // template's 4, 8, 50, 14 then become 4 * 6 / 4 = 6, 8 * 12 / 8 = 12, 50 * 6 / 4 = 75 and 14 *
  // 12 / 8 = 21.
  POINT origin{0, 0};
  ClientToScreen(dialog, &origin);
  EXPECT_EQ(button.left - origin.x, 6);
  EXPECT_EQ(button.top - origin.y, 12);
  EXPECT_EQ(button.right - button.left, 75);
  EXPECT_EQ(button.bottom - button.top, 21);
  RECT units{0, 0, 4, 8};
  // A rectangle of 4 by 8 units yields the base units themselves, 6 and 12.
  MapDialogRect(dialog, &units);
  EXPECT_EQ(units.right, 6);
  EXPECT_EQ(units.bottom, 12);
  // The template's BS_DEFPUSHBUTTON button supplies the id in the low word; the high word says
  // that there is a default.
  EXPECT_EQ(SendMessageA(dialog, DM_GETDEFID, 0, 0), MAKELONG(IDOK, DC_HASDEFID));
  HRSRC found = FindResourceA(module(), "ABOUT", RT_DIALOG);
  ASSERT_NE(found, nullptr);
  auto* t = static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(module(), found)));
  // The template keeps dialog units, so this is 100 and not the 150 pixels of the window made from
  // it.
  EXPECT_EQ(t->cx, 100);
  DestroyWindow(dialog);
}

}  // namespace
