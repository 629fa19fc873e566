// The X11 pieces the desktop backend owns, each released with its owner: the connection, the
// wake-up descriptor, and the text conversions between the desktop (UTF-8) and the program
// (Windows-1252). Not a general Xlib wrapper: only what the backend uses.
#pragma once

#include <X11/Xlib.h>

#include <string>

namespace win32::desktop {

// A UTF-8 text from another program, as Windows-1252; characters 1252 lacks become '?', and
// `lost` (when given) tells whether any did. Malformed bytes count as lost characters.
std::string windows1252OfUtf8(const std::string& utf8, bool* lost = nullptr);
std::string utf8OfWindows1252(const std::string& text1252);
// Latin-1 (the STRING target of a selection) to and from UTF-8.
std::string utf8OfLatin1(const std::string& latin1);
std::string latin1OfUtf8(const std::string& utf8);

// Keeps Xlib errors from ending the program: an X error is noted on standard error and the
// request is dropped; a lost connection ends the program with a message (Xlib cannot go on).
void installErrorHandlers();

// Whether an URI from a drop is a local file, and its path (percent escapes decoded); false for
// any other scheme, a remote host, an escape that is not two hex digits, or a zero byte.
bool pathOfFileUri(const std::string& uri, std::string& path);

}  // namespace win32::desktop
