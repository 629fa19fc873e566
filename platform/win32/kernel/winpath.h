// The path rule: how a Windows path of the program names a file of this system.
//
// Both '\' and '/' separate components. A drive prefix ("C:") maps to the file system root and
// a UNC prefix is refused. Windows names are case-insensitive: a component that does not exist
// as written is matched, without regard to case (Windows-1252 rules), against the entries of
// its folder, so that a program that upper-cases a name still finds its file. A component that
// matches nothing is kept as written, so a path to a file about to be created comes out right.
// A path with a drive letter is absolute from the root whatever the drive: "C:\ProgramData\X"
// names "/ProgramData/X" and "C:X" names "/X". The program's names are Windows-1252 and the
// file system's are UTF-8, the desktop's encoding: each component crosses as its UTF-8 form,
// unless only its raw bytes exist (a name another program wrote in a single-byte code), which
// are then kept. Names handed back to the program (folder listings, the current folder, the
// program's own path) are narrowed to 1252 by narrowFromHost; a UTF-8 name with characters
// 1252 cannot show comes back with '?' in their place and is matched by no program name.
#pragma once

#include <string>

namespace win32 {

// The host path for a Windows path; relative paths stay relative to the current directory.
// Empty for a UNC path (or a null one): callers fail such a path as not found.
std::string hostPath(const char* windowsPath);

// The host path for a file about to be created or renamed to: the folder is matched as above,
// the last component is kept exactly as written (so a rename can change only the case).
std::string hostPathForNewName(const char* windowsPath);

// Windows-1252 case folding (to lower case, as the C runtime's case-insensitive compares do).
unsigned char foldCase1252(unsigned char c);
// Compares without regard to case by Windows-1252 rules: <0, 0 or >0, as strcmp.
int compareNoCase1252(const char* a, const char* b);
int compareNoCase1252(const char* a, const char* b, size_t count);

}  // namespace win32
