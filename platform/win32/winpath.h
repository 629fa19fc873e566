// The path rule: how a Windows path of the program names a file of this system.
//
// Both '\' and '/' separate components. A drive prefix ("C:") maps to the file system root and
// a UNC prefix is refused. Windows names are case-insensitive: a component that does not exist
// as written is matched, without regard to case (Windows-1252 rules), against the entries of
// its folder, so that a program that upper-cases a name still finds its file. A component that
// matches nothing is kept as written, so a path to a file about to be created comes out right.
#pragma once

#include <string>

namespace win32 {

// The host path for a Windows path; relative paths stay relative to the current directory.
std::string hostPath(const char* windowsPath);

}  // namespace win32
