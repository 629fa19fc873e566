// The layer's small text toolkit: trimming and case, the one home of the helpers its readers
// and parsers share.
//
// Each trim takes the set of characters to cut; the sets the layer's readers use are named
// here, so that a reader says which it means (an INI value cuts blanks, a header line white
// space too). Case comes in two kinds: ASCII only, for the keywords of formats and protocols
// (connection-string keys, resource-script words, class names), and Windows-1252, for the names
// Windows compares without regard to case (registry keys, environment variables). The texts are
// bytes: no locale is consulted, and a NUL is cut only when the set names it.
#pragma once

#include <string>
#include <string_view>

namespace win32 {

// Space and tab.
constexpr std::string_view kBlanks = " \t";
// Blanks and the line ends.
constexpr std::string_view kWhiteSpace = " \t\r\n";
// What the C library calls white space: the above, vertical tab and form feed.
constexpr std::string_view kCWhiteSpace = " \t\n\v\f\r";

// The text without the characters of `cut` at both ends, at the start, or at the end.
std::string trimmed(std::string_view text, std::string_view cut = kBlanks);
std::string trimmedLeft(std::string_view text, std::string_view cut = kBlanks);
std::string trimmedRight(std::string_view text, std::string_view cut = kBlanks);

// The text with its ASCII letters in upper or lower case; other bytes stay as they are.
std::string asciiUpper(std::string_view text);
std::string asciiLower(std::string_view text);
// Equal but for the case of ASCII letters.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);
// Equal but for case under the Windows-1252 rules (stringapi.h).
bool equalsIgnoringCase1252(std::string_view a, std::string_view b);

}  // namespace win32
