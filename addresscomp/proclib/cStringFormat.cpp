// cString::Format: printf-style formatting with the Windows run-time's conversions, taking each
// argument with the width its conversion names on this platform (see cString.h).
//
// Numbers are formatted one conversion at a time with snprintf into fixed buffers (64 bytes for
// integers, 128 for floating point); a conversion that would be longer is cut to its buffer.
// Width and flags do not apply to texts; a precision limits a text's length.
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "cString.h"
#include "windows.h"

namespace proclib {

namespace {

const char kSpecCharacters[] = "-+0 #*.123456789hlLI";
constexpr size_t kMaxSpecLength = 31;
constexpr size_t kIntegerBufferSize = 64;
constexpr size_t kFloatBufferSize = 128;

// Errors of Format, thrown as StrException codes by the caller.
enum { kBadConversion = 5, kConversionN = 6 };

enum class ArgumentSize { Default, Char, Short, Long32, Long64, Pointer };

// One conversion spec as collected after '%', taken apart.
struct ConversionSpec {
  std::string flags;
  bool widthStar = false;
  int width = -1;
  bool hasPrecision = false;
  bool precisionStar = false;
  int precision = -1;
  ArgumentSize size = ArgumentSize::Default;
  int stars = 0;
};

int readNumber(const std::string& text, size_t& at) {
  int value = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') value = value * 10 + (text[at++] - '0');
  return value;
}

ConversionSpec parseSpec(const std::string& text) {
  ConversionSpec spec;
  for (char c : text)
    if (c == '*') ++spec.stars;
  size_t at = 0;
  while (at < text.size() && std::strchr("-+0 #", text[at])) spec.flags += text[at++];
  if (at < text.size() && text[at] == '*') {
    spec.widthStar = true;
    ++at;
  } else if (at < text.size() && text[at] >= '1' && text[at] <= '9') {
    spec.width = readNumber(text, at);
  }
  if (at < text.size() && text[at] == '.') {
    ++at;
    spec.hasPrecision = true;
    if (at < text.size() && text[at] == '*') {
      spec.precisionStar = true;
      ++at;
    } else {
      spec.precision = readNumber(text, at);
    }
  }
  std::string modifier = text.substr(at);
  if (modifier == "hh") spec.size = ArgumentSize::Char;
  else if (modifier == "h") spec.size = ArgumentSize::Short;
  else if (modifier == "l" || modifier == "I32") spec.size = ArgumentSize::Long32;
  else if (modifier == "ll" || modifier == "I64" || modifier == "L") spec.size = ArgumentSize::Long64;
  else if (modifier == "I") spec.size = ArgumentSize::Pointer;
  return spec;
}

class Formatter {
 public:
  Formatter(std::string& out, va_list args) : m_out(out) { va_copy(m_args, args); }
  ~Formatter() { va_end(m_args); }

  // Returns 0, or the StrException code of a conversion it cannot take.
  int Run(const char* format) {
    const char* p = format;
    while (*p) {
      if (*p != '%') {
        const char* next = std::strchr(p, '%');
        size_t literal = next ? size_t(next - p) : std::strlen(p);
        m_out.append(p, literal);
        p += literal;
        continue;
      }
      ++p;
      const char* specStart = p;
      while (*p && std::strchr(kSpecCharacters, *p)) ++p;
      if (!*p) break;  // the format ends inside a conversion
      std::string specText(specStart, p);
      char conversion = *p++;
      if (int error = Convert(specText, conversion)) return error;
    }
    return 0;
  }

 private:
  int Convert(const std::string& specText, char conversion) {
    if (conversion == 'n') return kConversionN;
    bool known = std::strchr("!sScCdiouxXpeEfgG", conversion) != nullptr;
    if (!known) {
      m_out += conversion;
      return 0;
    }
    if (specText.size() > kMaxSpecLength) return kBadConversion;
    ConversionSpec spec = parseSpec(specText);
    if (spec.stars > 2) return kBadConversion;
    TakeStarArguments(spec);

    switch (conversion) {
      case '!': {
        const cString* string = va_arg(m_args, const cString*);
        if (string)
          m_out.append(string->GetText(), size_t(string->GetLength()));
        else
          m_out += "(null)";
        break;
      }
      case 's':
      case 'S': {
        // As in the Windows run-time: %s is the narrow text, %S the wide one; h and l force one.
        bool wide = conversion == 'S';
        if (spec.size == ArgumentSize::Short) wide = false;
        if (spec.size == ArgumentSize::Long32) wide = true;
        if (wide) {
          const WCHAR* text = va_arg(m_args, const WCHAR*);
          AppendText(text ? NarrowFromWide(text).c_str() : nullptr, spec);
        } else {
          AppendText(va_arg(m_args, const char*), spec);
        }
        break;
      }
      case 'e': case 'E': case 'f': case 'g': case 'G': {
        double value = va_arg(m_args, double);
        char buffer[kFloatBufferSize];
        std::snprintf(buffer, sizeof buffer, BuildSpec(spec, "", conversion).c_str(), value);
        m_out += buffer;
        break;
      }
      case 'p': {
        uintptr_t value = reinterpret_cast<uintptr_t>(va_arg(m_args, void*));
        // The Windows form: upper-case hex digits, zero-padded to the pointer's width.
        ConversionSpec pointerSpec = spec;
        pointerSpec.hasPrecision = true;
        pointerSpec.precision = int(2 * sizeof(void*));
        AppendInteger(BuildSpec(pointerSpec, "ll", 'X'), static_cast<unsigned long long>(value));
        break;
      }
      case 'c':
      case 'C': {
        int value = va_arg(m_args, int);
        bool wide = conversion == 'C';
        if (spec.size == ArgumentSize::Short) wide = false;
        if (spec.size == ArgumentSize::Long32) wide = true;
        char narrow = static_cast<char>(value);
        if (wide && !win32::narrow1252(static_cast<char16_t>(value), narrow)) narrow = '?';
        ConversionSpec charSpec = spec;
        charSpec.size = ArgumentSize::Default;
        AppendInteger(BuildSpec(charSpec, "", 'c'), static_cast<int>(static_cast<unsigned char>(narrow)));
        break;
      }
      default:  // d i o u x X
        FormatInteger(spec, conversion);
        break;
    }
    return 0;
  }

  void TakeStarArguments(ConversionSpec& spec) {
    // Every "*" takes an int, in the order they appear: first the width, then the precision.
    for (int i = 0; i < spec.stars; ++i) {
      int value = va_arg(m_args, int);
      if (i == 0 && spec.widthStar) {
        if (value < 0) {
          spec.flags += '-';
          value = -value;
        }
        spec.width = value;
      } else if (spec.precisionStar && (i == 1 || !spec.widthStar)) {
        spec.precision = value;
        if (value < 0) spec.hasPrecision = false;
      }
    }
  }

  void FormatInteger(const ConversionSpec& spec, char conversion) {
    switch (spec.size) {
      case ArgumentSize::Long64:
        AppendInteger(BuildSpec(spec, "ll", conversion), va_arg(m_args, long long));
        break;
      case ArgumentSize::Pointer:
        AppendInteger(BuildSpec(spec, "ll", conversion), static_cast<long long>(va_arg(m_args, intptr_t)));
        break;
      case ArgumentSize::Char:
        AppendInteger(BuildSpec(spec, "hh", conversion), va_arg(m_args, int));
        break;
      case ArgumentSize::Short:
        AppendInteger(BuildSpec(spec, "h", conversion), va_arg(m_args, int));
        break;
      default:  // int, and the 32-bit LONG of "l"
        AppendInteger(BuildSpec(spec, "", conversion), va_arg(m_args, int));
        break;
    }
  }

  template <typename T>
  void AppendInteger(const std::string& format, T value) {
    char buffer[kIntegerBufferSize];
    std::snprintf(buffer, sizeof buffer, format.c_str(), value);
    m_out += buffer;
  }

  static std::string BuildSpec(const ConversionSpec& spec, const char* modifier, char conversion) {
    std::string format = "%" + spec.flags;
    if (spec.width >= 0) format += std::to_string(spec.width);
    if (spec.hasPrecision && spec.precision >= 0) format += "." + std::to_string(spec.precision);
    format += modifier;
    format += conversion;
    return format;
  }

  void AppendText(const char* text, const ConversionSpec& spec) {
    if (!text) text = "(null)";
    size_t length = std::strlen(text);
    if (spec.hasPrecision && spec.precision >= 0 && size_t(spec.precision) < length) length = size_t(spec.precision);
    m_out.append(text, length);
  }

  static std::string NarrowFromWide(const WCHAR* text) {
    int needed = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (needed <= 1) return std::string();
    std::string narrow(size_t(needed), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, narrow.data(), needed, nullptr, nullptr);
    narrow.resize(size_t(needed) - 1);
    return narrow;
  }

  std::string& m_out;
  va_list m_args;
};

// The first size of the result: the literal characters, 64 for every text and 16 for every
// other conversion.
int estimateLength(const char* format) {
  int estimate = 0;
  for (const char* p = format; *p; ++p) {
    if (*p != '%') {
      ++estimate;
      continue;
    }
    ++p;
    while (*p && std::strchr(kSpecCharacters, *p)) ++p;
    if (!*p) break;
    estimate += (*p == 's' || *p == 'S') ? 64 : 16;
  }
  return estimate;
}

}  // namespace

cString& cString::Format(const char* format, ...) {
  if (!format) format = "";
  if (IsSharedEmpty()) {
    int estimate = estimateLength(format);
    if (estimate > 0) Reserve(estimate);
  }
  std::string out;
  va_list args;
  va_start(args, format);
  int error;
  {
    Formatter formatter(out, args);
    error = formatter.Run(format);
  }
  va_end(args);
  if (out.empty())
    Empty();
  else
    ReplaceContent(out.data(), int(out.size()));
  if (error) Throw(error);
  return *this;
}

}  // namespace proclib
