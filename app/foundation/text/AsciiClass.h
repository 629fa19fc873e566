// Character classes of the plain ASCII rules that the text helpers share.
//
// Bytes 128 to 255 are ordinary characters: they are no letter, digit, punctuation or white
// space, whatever the locale says, so these never call the C library's locale-dependent tests.
#pragma once

namespace ascii {

inline bool isLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
inline bool isUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
inline bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
inline bool isLetter(unsigned char c) { return isLower(c) || isUpper(c); }
// Printable ASCII that is neither letter, digit nor blank.
inline bool isPunctuation(unsigned char c) { return c > ' ' && c < 127 && !isLetter(c) && !isDigit(c); }
// Blank, tab, line feed, vertical tab, form feed, carriage return.
inline bool isWhiteSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
// A control-or-blank byte: unsigned value 0 to 32.
inline bool isControlOrBlank(unsigned char c) { return c <= ' '; }
inline char toUpper(char c) { return isLower(static_cast<unsigned char>(c)) ? char(c - 'a' + 'A') : c; }
inline char toLower(char c) { return isUpper(static_cast<unsigned char>(c)) ? char(c - 'A' + 'a') : c; }

}  // namespace ascii
