// ShellExecuteA: "open" hands a file or an address to the desktop's opener (xdg-open, or the
// program VANTREL_OPENER names), as its one argument and never through a shell. A target that
// is neither an existing file nor an address with a scheme ("host/path") opens as http://.
// The call waits a moment for the opener's answer and maps it to the shell's codes: above 32
// for success (also when the opener is still running when the moment is over), 2 when the
// opener finds no such file, 31 when it has no application for it or cannot be started.
// Deliberately absent: verbs other than "open" (they answer 31), the show command (a desktop
// opener decides), parameters and a working folder for the opened program.
#pragma once

#include <string>

#include "win32_types.h"

#define SE_ERR_FNF 2
#define SE_ERR_PNF 3
#define SE_ERR_ACCESSDENIED 5
#define SE_ERR_OOM 8
#define SE_ERR_DLLNOTFOUND 32
#define SE_ERR_SHARE 26
#define SE_ERR_ASSOCINCOMPLETE 27
#define SE_ERR_DDETIMEOUT 28
#define SE_ERR_DDEFAIL 29
#define SE_ERR_DDEBUSY 30
#define SE_ERR_NOASSOC 31

HINSTANCE ShellExecuteA(HWND hwnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters, LPCSTR lpDirectory,
                        INT nShowCmd);
#define ShellExecute ShellExecuteA

namespace win32 {
// What the opener is given for a target: the host path of an existing file, an address with a
// scheme as it stands, anything else with "http://" in front.
std::string openerArgumentFor(const char* target);
}  // namespace win32
