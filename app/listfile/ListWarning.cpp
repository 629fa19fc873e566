/*
 * Passes each warning to one replaceable handler kept in a file-wide pointer, which is never null
 * because setting null restores the framework's message box.
 */
#include "ListWarning.h"

#include "afxwin.h"

namespace {

void FrameworkWarning(const char* text, const char* caption) {
  CWnd* main = AfxGetMainWnd();
  MessageBoxA(main ? main->GetSafeHwnd() : NULL, text, caption, MB_OK | MB_ICONEXCLAMATION);
}

ListWarningHandler g_handler = FrameworkWarning;

}  // namespace

void SetListWarningHandler(ListWarningHandler handler) { g_handler = handler ? handler : FrameworkWarning; }

void ShowListWarning(const char* text, const char* caption) { g_handler(text, caption); }
