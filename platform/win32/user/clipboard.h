// The clipboard: OpenClipboard, EmptyClipboard, SetClipboardData, GetClipboardData, ...
//
// Headless, it is the process's own store, one data block a format, owned by the clipboard once
// set. A display backend that has a desktop clipboard hands the text on through
// win32::setClipboardExchange, so that the program's calls stay the same. Only CF_TEXT (and
// CF_OEMTEXT, kept as given) is understood by the controls; other formats are stored as given.
#pragma once

#include <functional>
#include <string>

#include "win32_types.h"

#define CF_TEXT 1
#define CF_BITMAP 2
#define CF_OEMTEXT 7
#define CF_UNICODETEXT 13
#define CF_HDROP 15

BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard(void);
BOOL EmptyClipboard(void);
HANDLE SetClipboardData(UINT format, HANDLE data);
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
int CountClipboardFormats(void);
HWND GetClipboardOwner(void);
HWND GetOpenClipboardWindow(void);

namespace win32 {

// How a desktop backend joins the program's clipboard to the desktop's: `publish` is told the
// text the program put there, `fetch` asked for the desktop's text when the program reads it
// (an empty optional keeps the program's own).
struct ClipboardExchange {
  std::function<void(const std::string& text1252)> publish;
  std::function<bool(std::string& text1252)> fetch;
};
void setClipboardExchange(ClipboardExchange exchange);

// The text on the clipboard (CF_TEXT up to its first zero), or empty; and setting it, as an
// edit control's copy does. Both open and close the clipboard for `owner`.
bool readClipboardText(HWND owner, std::string& text);
bool writeClipboardText(HWND owner, const std::string& text);

}  // namespace win32
