// Text conversions and error handling for the X11 backend (x11_connection.h).
#include "x11_connection.h"

#include <unistd.h>

#include <cstdio>

#include "stringapi.h"

namespace win32::desktop {
namespace {

// Xlib ignores the returned value. Returning at all is what lets the program go on, because Xlib's
// default handler would exit.
int onXError(Display* display, XErrorEvent* error) {
  char text[128] = {};
  XGetErrorText(display, error->error_code, text, sizeof text - 1);
  std::fprintf(stderr, "vantrel: X error ignored: %s (request %d)\n", text, error->request_code);
  return 0;
}

int onXIoError(Display*) {
  // Xlib cannot go on after this, and the windows' state lives on the lost server.
  std::fprintf(stderr, "vantrel: the connection to the X display was lost; the program ends.\n");
  // _exit runs no exit handlers and flushes no stdio buffers, so the message has to be pushed out
  // first.
  std::fflush(stderr);
  _exit(1);
}

// The code points of a UTF-8 text; malformed sequences give U+FFFD.
std::u32string decodeUtf8(const std::string& text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the sequence length: 0xC3 >> 5 is 6, so two bytes. A stray
    // continuation byte such as 0x82 matches no case and gets 0.
    int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    char32_t cp = length == 1 ? c : length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
    bool good = length > 0 && i + length <= text.size();
    for (int k = 1; good && k < length; ++k) {
      unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next >> 6) != 2) good = false;
      else cp = (cp << 6) | (next & 0x3F);
    }
    if (!good) {
      out.push_back(0xFFFD);
      // Skipping a single byte, not the whole claimed length, lets decoding resume at the next
      // valid character: E2 82 41 gives U+FFFD, U+FFFD, 'A'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += length;
  }
  return out;
}

// Writes one to four bytes, six payload bits in each continuation byte; U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string windows1252OfUtf8(const std::string& utf8, bool* lost) {
  if (lost) *lost = false;
  std::string out;
  out.reserve(utf8.size());
  for (char32_t cp : decodeUtf8(utf8)) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
      continue;
    }
    char narrow = '?';
    BOOL missing = TRUE;
    // WCHAR holds one 16-bit unit, so code points above U+FFFF cannot be converted and count as
    // lost. U+FFFD is excluded by hand so that malformed input sets `lost` too.
    if (cp < 0x10000 && cp != 0xFFFD) {
      WCHAR wide = static_cast<WCHAR>(cp);
      missing = FALSE;
      if (WideCharToMultiByte(1252, 0, &wide, 1, &narrow, 1, nullptr, &missing) != 1) missing = TRUE;
    }
    if (missing) {
      narrow = '?';
      if (lost) *lost = true;
    }
    out += narrow;
  }
  return out;
}

std::string utf8OfWindows1252(const std::string& text1252) {
  std::string out;
  out.reserve(text1252.size());
  for (char c : text1252) {
    // The cast comes first because a plain char may be signed, and 0x80 and up would turn into
    // huge code points.
    char32_t cp = static_cast<unsigned char>(c);
    if (cp >= 0x80) {
      WCHAR wide = 0;
      cp = MultiByteToWideChar(1252, 0, &c, 1, &wide, 1) == 1 ? wide : U'?';
    }
    appendUtf8(out, cp);
  }
  return out;
}

// A Latin-1 byte is its own code point, so no table is needed; unlike in Windows-1252, 0x80 to
// 0x9F remain control characters.
std::string utf8OfLatin1(const std::string& latin1) {
  std::string out;
  for (char c : latin1) appendUtf8(out, static_cast<unsigned char>(c));
  return out;
}

std::string latin1OfUtf8(const std::string& utf8) {
  std::string out;
  for (char32_t cp : decodeUtf8(utf8)) out += cp < 0x100 ? static_cast<char>(cp) : '?';
  return out;
}

void installErrorHandlers() {
  XSetErrorHandler(onXError);
  XSetIOErrorHandler(onXIoError);
}

bool pathOfFileUri(const std::string& uri, std::string& path) {
  const std::string scheme = "file://";
  if (uri.compare(0, scheme.size(), scheme) != 0) return false;
  size_t slash = uri.find('/', scheme.size());
  if (slash == std::string::npos) return false;
  std::string host = uri.substr(scheme.size(), slash - scheme.size());
  if (!host.empty() && host != "localhost") {
    // The zero fill and the spare byte keep the name terminated even if gethostname truncates it.
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0 || host != name) return false;
  }
  // From here on `path` is overwritten, and a later failure leaves it partly filled, so it is
  // meaningful only when the result is true.
  path.clear();
  for (size_t i = slash; i < uri.size(); ++i) {
    char c = uri[i];
    if (c == '%') {
      // Both digits must lie inside the string: "%20" gives 2 * 16 + 0 = 32, a space, while a
      // trailing "%2" is refused.
      int high = i + 2 < uri.size() ? hexValue(uri[i + 1]) : -1, low = i + 2 < uri.size() ? hexValue(uri[i + 2]) : -1;
      if (high < 0 || low < 0) return false;
      c = static_cast<char>(high * 16 + low);
      i += 2;
    }
    if (c == '\0') return false;
    path += c;
  }
  return true;
}

}  // namespace win32::desktop
