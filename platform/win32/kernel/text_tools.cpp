// Trimming and case; see text_tools.h.
#include "text_tools.h"

#include "stringapi.h"

namespace win32 {

std::string trimmedLeft(std::string_view text, std::string_view cut) {
  size_t first = text.find_first_not_of(cut);
  // When every character is cut, first is npos, and substr would throw for it; an empty text is
  // returned instead.
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string trimmedRight(std::string_view text, std::string_view cut) {
  size_t last = text.find_last_not_of(cut);
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string trimmed(std::string_view text, std::string_view cut) {
  size_t first = text.find_first_not_of(cut);
  if (first == std::string_view::npos) return std::string();
  // This search cannot fail, since a kept character was found above. For " ab " first is 1 and the
  // last is 2, giving length 2.
  return std::string(text.substr(first, text.find_last_not_of(cut) - first + 1));
}

namespace {

char asciiUpperOf(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char asciiLowerOf(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

template <typename Fold>
bool equalFolded(std::string_view a, std::string_view b, Fold fold) {
  // A fold turns one byte into one byte, so texts of different sizes can never be equal.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (fold(a[i]) != fold(b[i])) return false;
  return true;
}

}  // namespace

std::string asciiUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = asciiUpperOf(c);
  return upper;
}

std::string asciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = asciiLowerOf(c);
  return lower;
}

// Bytes 0xC9 and 0xE9, the two cases of e acute in 1252, stay different here.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) { return equalFolded(a, b, asciiUpperOf); }

// Here 0xE9 folds to 0xC9, so the two match.
bool equalsIgnoringCase1252(std::string_view a, std::string_view b) { return equalFolded(a, b, toUpper1252); }

}  // namespace win32
