// Keyboard input: key presses as the key messages a window system posts (user_input.h), a
// desktop's keysyms turned into keys, and TranslateMessage, which makes Windows-1252 characters
// of the key messages (a US layout for the keys; any other character arrives as VK_PACKET).
#include <cstring>
#include <deque>
#include <string>

#include "stringapi.h"
#include "user_input.h"
#include "user_message_queue.h"
#include "user_window.h"

namespace win32 {
namespace {

// The keys held down now, as fed (the queue's key state follows as the messages are read).
thread_local bool held[256] = {};

// The characters a desktop's input method made of the key downs fed, oldest first. A key down
// that a pre-translation took is never translated, so TranslateMessage drops the older entries
// when it finds the one of its key; the list is short, since each key down is read soon.
struct TypedText {
  UINT vk;
  std::string text;
};
thread_local std::deque<TypedText> typed;
constexpr size_t kTypedLimit = 64;

struct KeyCode {
  UINT vk, scan;
  bool extended;
};

const KeyCode kKeys[] = {
    {VK_ESCAPE, 0x01, false}, {VK_BACK, 0x0E, false},   {VK_TAB, 0x0F, false},     {VK_RETURN, 0x1C, false},
    {VK_CONTROL, 0x1D, false}, {VK_SHIFT, 0x2A, false}, {VK_MENU, 0x38, false},    {VK_SPACE, 0x39, false},
    {VK_CAPITAL, 0x3A, false}, {VK_F1, 0x3B, false},    {VK_F2, 0x3C, false},      {VK_F3, 0x3D, false},
    {VK_F4, 0x3E, false},      {VK_F5, 0x3F, false},    {VK_F6, 0x40, false},      {VK_F7, 0x41, false},
    {VK_F8, 0x42, false},      {VK_F9, 0x43, false},    {VK_F10, 0x44, false},     {VK_F11, 0x57, false},
    {VK_F12, 0x58, false},     {VK_NUMLOCK, 0x45, false}, {VK_SCROLL, 0x46, false}, {VK_MULTIPLY, 0x37, false},
    {VK_SUBTRACT, 0x4A, false}, {VK_ADD, 0x4E, false},  {VK_DECIMAL, 0x53, false}, {VK_DIVIDE, 0x35, true},
    // The grey keys beside the letters are the extended ones.
    {VK_HOME, 0x47, true},     {VK_UP, 0x48, true},     {VK_PRIOR, 0x49, true},    {VK_LEFT, 0x4B, true},
    {VK_RIGHT, 0x4D, true},    {VK_END, 0x4F, true},    {VK_DOWN, 0x50, true},     {VK_NEXT, 0x51, true},
    {VK_INSERT, 0x52, true},   {VK_DELETE, 0x53, true}, {VK_LWIN, 0x5B, true},     {VK_APPS, 0x5D, true},
    {0xBA, 0x27, false},       {0xBB, 0x0D, false},     {0xBC, 0x33, false},       {0xBD, 0x0C, false},
    {0xBE, 0x34, false},       {0xBF, 0x35, false},     {0xC0, 0x29, false},       {0xDB, 0x1A, false},
    {0xDC, 0x2B, false},       {0xDD, 0x1B, false},     {0xDE, 0x28, false},
};

// The US layout's characters of the keys that are neither letters nor digits.
struct CharacterKey {
  UINT vk;
  char plain, shifted;
};
const CharacterKey kCharacterKeys[] = {
    {VK_SPACE, ' ', ' '},  {VK_RETURN, '\r', '\r'}, {VK_BACK, 8, 8},     {VK_TAB, 9, 9},       {VK_ESCAPE, 27, 27},
    {0xBA, ';', ':'},      {0xBB, '=', '+'},        {0xBC, ',', '<'},    {0xBD, '-', '_'},     {0xBE, '.', '>'},
    {0xBF, '/', '?'},      {0xC0, '`', '~'},        {0xDB, '[', '{'},    {0xDC, '\\', '|'},    {0xDD, ']', '}'},
    {0xDE, '\'', '"'},     {VK_MULTIPLY, '*', '*'}, {VK_ADD, '+', '+'},  {VK_SUBTRACT, '-', '-'},
    {VK_DECIMAL, '.', '.'}, {VK_DIVIDE, '/', '/'}};
const char kShiftedDigits[] = ")!@#$%^&*(";

// X11 keysyms of the keys that are not characters.
struct KeysymKey {
  unsigned keysym;
  UINT vk;
};
const KeysymKey kKeysyms[] = {
    {0xFF08, VK_BACK},    {0xFF09, VK_TAB},      {0xFF0D, VK_RETURN},   {0xFF1B, VK_ESCAPE},  {0xFFFF, VK_DELETE},
    {0xFF50, VK_HOME},    {0xFF51, VK_LEFT},     {0xFF52, VK_UP},       {0xFF53, VK_RIGHT},   {0xFF54, VK_DOWN},
    {0xFF55, VK_PRIOR},   {0xFF56, VK_NEXT},     {0xFF57, VK_END},      {0xFF63, VK_INSERT},  {0xFF67, VK_APPS},
    {0xFFE1, VK_SHIFT},   {0xFFE2, VK_SHIFT},    {0xFFE3, VK_CONTROL},  {0xFFE4, VK_CONTROL}, {0xFFE9, VK_MENU},
    {0xFFEA, VK_MENU},    {0xFFE5, VK_CAPITAL},  {0xFF7F, VK_NUMLOCK},  {0xFF14, VK_SCROLL},  {0xFF8D, VK_RETURN},
    {0xFFAA, VK_MULTIPLY}, {0xFFAB, VK_ADD},     {0xFFAD, VK_SUBTRACT}, {0xFFAE, VK_DECIMAL}, {0xFFAF, VK_DIVIDE},
    {0xFFEB, VK_LWIN},    {0xFF13, VK_PAUSE},
};

// The virtual key of a printable ASCII character on a US keyboard; 0 for none.
UINT keyOfCharacter(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
  if (const char* at = c ? strchr(kShiftedDigits, c) : nullptr) return static_cast<UINT>('0' + (at - kShiftedDigits));
  for (const CharacterKey& k : kCharacterKeys)
    if (k.vk != VK_RETURN && k.vk != VK_BACK && k.vk != VK_TAB && k.vk != VK_ESCAPE && !(k.vk >= VK_MULTIPLY && k.vk <= VK_DIVIDE) &&
        (k.plain == static_cast<char>(c) || k.shifted == static_cast<char>(c)))
      return k.vk;
  return 0;
}

// The Windows-1252 byte of a Unicode character; -1 for a character 1252 lacks.
int windows1252Of(unsigned codePoint) {
  if (codePoint >= 0x10000 || codePoint == 0) return -1;
  WCHAR wide = static_cast<WCHAR>(codePoint);
  char narrow = 0;
  BOOL lost = FALSE;
  if (WideCharToMultiByte(1252, 0, &wide, 1, &narrow, 1, nullptr, &lost) != 1 || lost) return -1;
  return static_cast<unsigned char>(narrow);
}

int characterOf(UINT vk, bool shift, bool control, bool caps) {
  if (vk >= 'A' && vk <= 'Z') {
    if (control) return static_cast<int>(vk - 'A' + 1);
    return (shift != caps) ? static_cast<int>(vk) : static_cast<int>(vk - 'A' + 'a');
  }
  if (control) return -1;
  if (vk >= '0' && vk <= '9') return shift ? kShiftedDigits[vk - '0'] : static_cast<int>(vk);
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return static_cast<int>('0' + vk - VK_NUMPAD0);
  for (const CharacterKey& k : kCharacterKeys)
    if (k.vk == vk) return static_cast<unsigned char>(shift ? k.shifted : k.plain);
  return -1;
}

}  // namespace

UINT scanCodeOfKey(UINT vk, bool* extended) {
  if (extended) *extended = false;
  for (const KeyCode& k : kKeys)
    if (k.vk == vk) {
      if (extended) *extended = k.extended;
      return k.scan;
    }
  static const char kRows[] = "QWERTYUIOP\0\0\0\0ASDFGHJKL\0\0\0\0\0ZXCVBNM";
  for (size_t i = 0; i < sizeof kRows; ++i)
    if (kRows[i] && static_cast<UINT>(kRows[i]) == vk) return 0x10 + static_cast<UINT>(i);
  if (vk >= '1' && vk <= '9') return 0x02 + (vk - '1');
  if (vk == '0') return 0x0B;
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) {
    static const UINT kPad[] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
    return kPad[vk - VK_NUMPAD0];
  }
  return 0;
}

void keyEvent(UINT vk, bool down, UINT scanCode, bool extended) {
  vk &= 0xFF;
  bool wasDown = held[vk];
  held[vk] = down;
  if (vk != VK_PACKET && scanCode == 0) scanCode = scanCodeOfKey(vk, &extended);
  bool alt = held[VK_MENU], control = held[VK_CONTROL];
  // Keys pressed with Alt (but not AltGr, Ctrl+Alt) and F10 are system keys; so is every key
  // that is read while no window has the focus, which the queue decides as it reads the key.
  bool system = (alt && !control) || vk == VK_F10 || (vk == VK_MENU && !control);
  LPARAM lParam = 1 | (static_cast<LPARAM>(scanCode & 0xFF) << 16);
  if (extended) lParam |= 1 << 24;
  if (alt || (vk == VK_MENU && down)) lParam |= 1 << 29;
  if (down ? wasDown : true) lParam |= 1 << 30;
  if (!down) lParam |= static_cast<LPARAM>(1u << 31);
  UINT message = system ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
  postKeyInput(message, vk, static_cast<LPARAM>(static_cast<DWORD>(lParam)));
}

void keyPressWithText(UINT vk, UINT scanCode, bool extended, const std::string& text1252) {
  if (typed.size() >= kTypedLimit) typed.pop_front();
  typed.push_back(TypedText{vk & 0xFF, text1252});
  keyEvent(vk, true, scanCode, extended);
}

// The typed characters of a key down fed by keyPressWithText; false for one fed otherwise.
bool takeTypedText(UINT vk, std::string& text) {
  for (auto it = typed.begin(); it != typed.end(); ++it)
    if (it->vk == (vk & 0xFF)) {
      text = it->text;
      typed.erase(typed.begin(), it + 1);
      return true;
    }
  return false;
}

bool keyOfKeysym(unsigned keysym, UINT* vk, UINT* scanCode, bool* extended) {
  UINT key = 0;
  if (keysym >= 0xFFBE && keysym <= 0xFFC9) key = VK_F1 + (keysym - 0xFFBE);
  else if (keysym >= 0xFFB0 && keysym <= 0xFFB9) key = VK_NUMPAD0 + (keysym - 0xFFB0);
  for (const KeysymKey& k : kKeysyms)
    if (k.keysym == keysym) key = k.vk;
  if (!key && keysym < 0x80) key = keyOfCharacter(static_cast<unsigned char>(keysym));
  if (!key) return false;
  bool isExtended = false;
  *vk = key;
  *scanCode = scanCodeOfKey(key, &isExtended);
  if (keysym == 0xFF8D) isExtended = true;  // the keypad's Enter
  *extended = isExtended;
  return true;
}

bool keysymEvent(unsigned keysym, bool down) {
  UINT vk, scan;
  bool extended;
  if (keyOfKeysym(keysym, &vk, &scan, &extended)) {
    keyEvent(vk, down, scan, extended);
    return true;
  }
  unsigned codePoint = keysym < 0x100 ? keysym : (keysym & 0xFF000000u) == 0x01000000u ? keysym & 0xFFFFFFu
                                                 : keysym == 0x20AC                     ? 0x20AC
                                                                                        : 0;
  int byte = windows1252Of(codePoint);
  if (byte < 0) return false;
  keyEvent(VK_PACKET, down, static_cast<UINT>(byte), false);
  return true;
}

bool keyHeld(UINT vk) { return held[vk & 0xFF]; }

}  // namespace win32

using namespace win32;

// The characters are posted messages, so they are read before any key still waiting as input.
BOOL TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  bool alt = (GetKeyState(VK_MENU) & 0x8000) != 0;
  bool caps = (GetKeyState(VK_CAPITAL) & 0x0001) != 0;
  UINT vk = static_cast<UINT>(msg->wParam);
  UINT charMessage = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  if (vk == VK_PACKET) {
    PostMessageA(msg->hwnd, charMessage, static_cast<WPARAM>((msg->lParam >> 16) & 0xFF), msg->lParam);
    return TRUE;
  }
  if (vk == VK_F1 && msg->message == WM_KEYDOWN && !shift && !control && !alt) {
    PostMessageA(msg->hwnd, WM_KEYF1, 0, 0);
    return TRUE;
  }
  std::string text;
  if (takeTypedText(vk, text)) {
    for (char c : text) PostMessageA(msg->hwnd, charMessage, static_cast<unsigned char>(c), msg->lParam);
    return text.empty() ? FALSE : TRUE;
  }
  int ch = characterOf(vk, shift, control, caps);
  if (ch < 0) return FALSE;
  PostMessageA(msg->hwnd, charMessage, static_cast<WPARAM>(ch), msg->lParam);
  return TRUE;
}

// The MDI keys: Ctrl+F4 closes the active child, Ctrl+F6 (Shift: backwards) and Ctrl+Tab go to
// the next child. The active child is the one the client answers for, else its topmost.
BOOL TranslateMDISysAccel(HWND client, LPMSG msg) {
  if (!client || !msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  if (!(GetKeyState(VK_CONTROL) & 0x8000) || (GetKeyState(VK_MENU) & 0x8000)) return FALSE;
  WPARAM command;
  bool shift = GetKeyState(VK_SHIFT) & 0x8000;
  if (msg->wParam == VK_F4) command = SC_CLOSE;
  else if (msg->wParam == VK_F6 || msg->wParam == VK_TAB) command = shift ? SC_PREVWINDOW : SC_NEXTWINDOW;
  else return FALSE;
  HWND active = reinterpret_cast<HWND>(SendMessageA(client, WM_MDIGETACTIVE, 0, 0));
  if (!active)
    for (HWND child = GetWindow(client, GW_CHILD); child && !active; child = GetWindow(child, GW_HWNDNEXT))
      if (IsWindowVisible(child)) active = child;
  if (!active || !IsWindowEnabled(active)) return FALSE;
  SendMessageA(active, WM_SYSCOMMAND, command, 0);
  return TRUE;
}
