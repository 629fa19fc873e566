// INI files: GetPrivateProfileStringA, GetPrivateProfileIntA, GetPrivateProfileSectionA and
// WritePrivateProfileStringA with the Windows semantics.
//
// Sections and keys compare without regard to case (Windows-1252 rules); lines starting with ';'
// are comments. A value in matching single or double quotes is returned without them; a default
// is returned with its trailing blanks removed. A write keeps every other line of the file as it
// was (comments, blank lines, order, CRLF line ends when the file has them), creates the file and
// the section when missing (a new file gets '\n' line ends), and replaces the file through a
// temporary file renamed over it, so a reader never sees half a file.
//
// File names go through the path rule (winpath.h). A bare file name ("app.ini") lives in the
// Windows folder, which here is $XDG_CONFIG_HOME/vantrel/windows ($XDG_CONFIG_HOME defaults to
// ~/.config). Not done: the win.ini functions (GetProfileString...), the registry mapping of
// profile files, WritePrivateProfileSectionA, the caching and flushing of Windows (every call
// reads or writes the file itself), locking between processes that edit one INI file at once.
#pragma once

#include <string>

#include "win32_types.h"
#include "winerror.h"

extern "C" {
// NULL section: the section names; NULL key: the section's key names; both as NUL-terminated
// names followed by one more NUL. A list that does not fit is cut and ended with two NULs, and
// nSize - 2 is returned; a single value that does not fit is cut to nSize - 1 characters.
DWORD GetPrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault, LPSTR lpReturnedString,
                               DWORD nSize, LPCSTR lpFileName);
// The value's leading decimal digits (an optional sign first; "0x" is not understood, so "0x10"
// is 0); nDefault when the key is missing or empty.
UINT GetPrivateProfileIntA(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault, LPCSTR lpFileName);
// "key=value" strings of the section, as a NUL-separated list like the above.
DWORD GetPrivateProfileSectionA(LPCSTR lpAppName, LPSTR lpReturnedString, DWORD nSize, LPCSTR lpFileName);
// NULL value deletes the key, NULL key deletes the section with all its lines.
BOOL WritePrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString, LPCSTR lpFileName);
}

namespace win32 {
// The folder that stands for the Windows folder: $XDG_CONFIG_HOME/vantrel/windows.
std::string windowsFolder();
// The host file a profile file name stands for.
std::string profileFilePath(const char* fileName);
}  // namespace win32
