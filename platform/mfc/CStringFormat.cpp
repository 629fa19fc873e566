// The printf engine behind CString::Format, with the argument widths of Windows: the program
// was written where `long` is 32 bits, so %ld reads a 32-bit LONG, %I64d a 64-bit value, and
// %S / %ls a UTF-16 text. Each conversion is handed to the C library on its own, with the
// argument fetched at the width the Windows caller passed.
#include <cstdio>
#include <string>

#include "CString.h"
#include "stringapi.h"

namespace afx {
namespace {

// How wide an integer argument is. The l and I32 prefixes both leave normal, since a Windows long
// has 32 bits; pointerSized is fetched like longLong, as 64 bits.
enum class Width { normal, shortInt, charInt, longLong, pointerSized };

// Formats one conversion: extends the flags and width with the length prefix and letter the C
// library needs, then prints a single value. args comes by reference, so each va_arg moves the
// caller's list on to the next argument. The caller has already read the star values, which stand
// before the value itself.
std::string formatOne(const std::string& flagsAndWidth, char conversion, Width width, va_list& args, int starWidth,
                      int starPrecision, int stars) {
  char buffer[512];
  std::string directive = flagsAndWidth;
  auto print = [&](auto value) -> std::string {
    auto emit = [&](char* out, size_t size) {
      if (stars == 2) return std::snprintf(out, size, directive.c_str(), starWidth, starPrecision, value);
      // A single star may be the width or the precision. INT32_MIN marks a width that was not
      // starred, so %.*f passes the precision and %*d the width.
      if (stars == 1) return std::snprintf(out, size, directive.c_str(), starWidth == INT32_MIN ? starPrecision : starWidth, value);
      return std::snprintf(out, size, directive.c_str(), value);
    };
    int n = emit(buffer, sizeof buffer);
    if (n < 0) return std::string();
    // snprintf returns the length it needs without the terminator. 511 characters still fit the
    // buffer; 512 take a second pass into a string of 513 bytes, which is then cut back to 512.
    if (static_cast<size_t>(n) < sizeof buffer) return std::string(buffer, static_cast<size_t>(n));
    std::string big(static_cast<size_t>(n) + 1, '\0');
    emit(&big[0], big.size());
    big.resize(static_cast<size_t>(n));
    return big;
  };
  switch (conversion) {
    case 'd':
    case 'i':
      if (width == Width::longLong || width == Width::pointerSized) {
        // %-8I64d arrives as %-8 and becomes %-8lld, with eight bytes read from the list.
        directive += "ll";
        directive += conversion;
        return print(static_cast<long long>(va_arg(args, long long)));
      }
      directive += conversion;
      // Short and char values travel through variable arguments as int, so they are read as int
      // and then narrowed: 65537 under %hd prints 1, and 300 under %hhu prints 44.
      if (width == Width::shortInt) return print(static_cast<int>(static_cast<short>(va_arg(args, int))));
      if (width == Width::charInt) return print(static_cast<int>(static_cast<signed char>(va_arg(args, int))));
      return print(va_arg(args, int));
    case 'o':
    case 'u':
    case 'x':
    case 'X':
      if (width == Width::longLong || width == Width::pointerSized) {
        directive += "ll";
        directive += conversion;
        return print(static_cast<unsigned long long>(va_arg(args, unsigned long long)));
      }
      directive += conversion;
      if (width == Width::shortInt) return print(static_cast<unsigned>(static_cast<unsigned short>(va_arg(args, unsigned))));
      if (width == Width::charInt) return print(static_cast<unsigned>(static_cast<unsigned char>(va_arg(args, unsigned))));
      return print(va_arg(args, unsigned));
    case 'c':
    case 'C':
      directive += 'c';
      return print(va_arg(args, int) & 0xFF);
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
      directive += conversion;
      return print(va_arg(args, double));
    case 'p':
      directive += 'p';
      return print(va_arg(args, void*));
    case 's':
    case 'S': {
      directive += 's';
      bool wide = conversion == 'S';
      if (wide) {
        const char16_t* text = va_arg(args, const char16_t*);
        if (text == nullptr) return print("(null)");
        std::string narrow = win32::narrow1252(std::u16string_view(text));
        return print(narrow.c_str());
      }
      const char* text = va_arg(args, const char*);
      return print(text ? text : "(null)");
    }
    default:
      return std::string();
  }
}

}  // namespace

std::string formatWindows(LPCSTR format, va_list callerArgs) {
  std::string out;
  if (format == nullptr) return out;
  va_list args;
  // Works on a copy, so the caller's va_list is not moved; the break further down also reaches the
  // matching va_end.
  va_copy(args, callerArgs);
  for (const char* p = format; *p;) {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    if (p[1] == '%') {
      out += '%';
      p += 2;
      continue;
    }
    std::string flagsAndWidth = "%";
    ++p;
    while (*p && std::string("-+ #0").find(*p) != std::string::npos) flagsAndWidth += *p++;
    int stars = 0, starWidth = INT32_MIN, starPrecision = 0;
    if (*p == '*') {
      starWidth = va_arg(args, int);
      flagsAndWidth += '*';
      ++stars;
      ++p;
    } else {
      while (*p >= '0' && *p <= '9') flagsAndWidth += *p++;
    }
    if (*p == '.') {
      flagsAndWidth += *p++;
      if (*p == '*') {
        starPrecision = va_arg(args, int);
        flagsAndWidth += '*';
        ++stars;
        ++p;
      } else {
        while (*p >= '0' && *p <= '9') flagsAndWidth += *p++;
      }
    }
    Width width = Width::normal;
    bool wideText = false;
    if (p[0] == 'I' && p[1] == '6' && p[2] == '4') {
      width = Width::longLong;
      p += 3;
    } else if (p[0] == 'I' && p[1] == '3' && p[2] == '2') {
      p += 3;
    } else if (p[0] == 'I') {
      width = Width::pointerSized;
      ++p;
    } else if (p[0] == 'l' && p[1] == 'l') {
      width = Width::longLong;
      p += 2;
    } else if (p[0] == 'h' && p[1] == 'h') {
      width = Width::charInt;
      p += 2;
    } else if (*p == 'l' || *p == 'w') {
      // Only wideText is set and width stays normal, so %ld fetches 32 bits while %ls turns into
      // %S below.
      wideText = true;  // a 32-bit integer, or a wide character or text
      ++p;
    } else if (*p == 'h') {
      width = Width::shortInt;
      ++p;
    } else if (*p == 'L' || *p == 'z' || *p == 't' || *p == 'j' || *p == 'q') {
      // L keeps normal: floating-point conversions fetch a double with or without it.
      if (*p != 'L') width = Width::pointerSized;
      ++p;
    }
    // A format that ends inside a directive drops that directive: abc%5 gives abc.
    if (*p == '\0') break;
    char conversion = *p++;
    if (conversion == 's' && wideText) conversion = 'S';
    if (conversion == 'S' && width == Width::shortInt) conversion = 's';  // %hs is narrow
    // %n prints nothing and stores nothing through its pointer, but the argument is still taken so
    // that later conversions read their own.
    if (conversion == 'n') {
      (void)va_arg(args, int*);
      continue;
    }
    out += formatOne(flagsAndWidth, conversion, width, args, starWidth, starPrecision, stars);
  }
  va_end(args);
  return out;
}

}  // namespace afx
