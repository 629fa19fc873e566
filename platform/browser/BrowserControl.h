// BrowserControl: the web-browser control as a window class of the layer, so that a dialog
// template places it by class name (CONTROL "", id, "BrowserControl", ...) and a program binds
// it with DDX_Control to its wrapper (CWebBrowser2). The control holds one BrowserPage, lays it
// out for its client width, scrolls it (scroll bar, wheel, arrow and page keys), opens a
// clicked link, and offers "Open in Web Browser" on its context menu for the page shown.
// Links and that command go to the link opener, which the program installs; until it does, the
// shell's opener (ShellExecute) opens them.
#pragma once

#include <functional>
#include <string>

#include "BrowserPage.h"
#include "windows.h"

namespace browser {

constexpr const char* kBrowserClassName = "BrowserControl";
// The context menu's one command.
constexpr UINT kOpenInWebBrowser = 1;
constexpr const char* kOpenInWebBrowserText = "Open in Web Browser";

// Registers the window class (once a process; later calls do nothing).
void RegisterBrowserControl();

using LinkOpener = std::function<void(const char* address)>;
// The opener of links and of "Open in Web Browser"; an empty one restores the shell's.
void SetLinkOpener(LinkOpener opener);
void OpenLinkAddress(const char* address);

// The page of a browser control window, null for any other window.
BrowserPage* PageOfControl(HWND control);
// Navigates a control and shows the new page from its top.
bool NavigateControl(HWND control, const char* url);

}  // namespace browser
