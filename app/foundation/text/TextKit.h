// The program's text toolkit: the one home of its trims. Every class that trims a value (the
// list files, the list manager's screens, the services, the shell) calls these.
//
// A blank is a byte 0 to 32 (the control characters and the space) unless a function says
// otherwise; bytes above 127 are ordinary characters. The char* forms change zero-terminated
// texts in place and never make them longer. Nothing here keeps state.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace textkit {

// The white space of XML texts, for Trimmed.
constexpr std::string_view kXmlWhiteSpace = " \t\r\n";

// Cuts trailing blanks; answers the new length.
size_t TrimRight(char* text);
// The same for a text whose length the caller already knows (text[length] is its end).
size_t TrimRight(char* text, size_t length);
// Removes leading spaces (byte 32 only: a leading tab stays).
void TrimLeft(char* text);
// The trim of a field value: leading spaces and trailing blanks.
void TrimSpaces(char* text);
// Leading and trailing blanks.
void TrimBlanks(char* text);
// Leading and trailing characters of `set`.
void TrimSet(char* text, std::string_view set);

// The text without leading and trailing blanks.
std::string Trimmed(std::string_view text);
// The text without leading and trailing characters of `set`.
std::string Trimmed(std::string_view text, std::string_view set);

}  // namespace textkit
