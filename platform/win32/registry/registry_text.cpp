// Windows-1252 case folding for registry and INI names; see registry_text.h.
#include "registry_text.h"

#include "stringapi.h"
#include "text_tools.h"

namespace win32 {

// Compares names byte by byte in Windows-1252 upper case, so that the sorted subkeys and the
// equality test both disregard case.
unsigned char upperCase1252(unsigned char c) {
  return static_cast<unsigned char>(toUpper1252(static_cast<char>(c)));
}

std::string foldedName(const std::string& name) {
  std::string folded(name);
  for (char& c : folded) c = static_cast<char>(upperCase1252(static_cast<unsigned char>(c)));
  return folded;
}

bool namesEqual(const std::string& a, const std::string& b) { return equalsIgnoringCase1252(a, b); }

// Compares the common prefix first, then the lengths: "Ab" sorts before "ABC", and "ab" and "AB"
// are equivalent, so a map holds them as one key.
bool NameLess::operator()(const std::string& a, const std::string& b) const {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = upperCase1252(static_cast<unsigned char>(a[i]));
    unsigned char y = upperCase1252(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

}  // namespace win32
