// Case rules for the names of registry keys, registry values and INI sections and keys.
//
// Windows compares these names without regard to case, with the case rules of the ANSI code
// page (Windows-1252 here), and keeps the case a name was first written with. This is the one
// comparison the registry and the profile functions share; it does not do locale-aware ordering.
#pragma once

#include <string>

namespace win32 {

// The upper-case form of one Windows-1252 character (the rules of stringapi.h).
unsigned char upperCase1252(unsigned char c);

// The name in upper case, the form names are compared and sorted in.
std::string foldedName(const std::string& name);

bool namesEqual(const std::string& a, const std::string& b);

// Strict weak order of names without regard to case (for sorted subkeys).
struct NameLess {
  bool operator()(const std::string& a, const std::string& b) const;
};

}  // namespace win32
