// Windows-1252 and UTF-8 against UTF-16: the code-page table, the converters behind
// MultiByteToWideChar and WideCharToMultiByte, and the win32:: text helpers.
#include <cstring>

#include "stringapi.h"

namespace win32 {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// 0x80-0x9F of Windows-1252; the rest of the page equals Latin-1. The five holes of the code
// page (0x81, 0x8D, 0x8F, 0x90, 0x9D) are the C1 controls of the same value, as on Windows.
const char16_t kUpperControlRange[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

// One decoded character: its code point and how many source units it used.
struct Decoded {
  char32_t codePoint;
  // At least 1 even for invalid input, so loops that advance by it always end.
  size_t length;
  bool valid;
};

// Needs at < text.size(). The lead byte gives the length and the top bits, and each following byte
// adds six more: E2 82 AC starts with 0x2, becomes 0x82, then 0x20AC, the euro sign.
Decoded decode(std::string_view text, size_t at) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1, true};
  size_t length;
  char32_t codePoint, minimum;
  // C0 and C1 are left out because they could only begin overlong forms of ASCII; leads above F4
  // would pass U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, codePoint = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, codePoint = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, codePoint = lead & 0x07, minimum = 0x10000;
  } else {
    return {kReplacement, 1, false};
  }
  // A sequence cut off by the end of the text uses up only its lead byte. The bytes after it are
  // then decoded on their own, so a final E2 82 counts as two invalid characters.
  if (at + length > text.size()) return {kReplacement, 1, false};
  for (size_t i = 1; i < length; ++i) {
    const unsigned char next = static_cast<unsigned char>(text[at + i]);
    // The byte that breaks the sequence is not consumed: E2 41 gives one invalid character and
    // then a normal 'A'.
    if ((next & 0xC0) != 0x80) return {kReplacement, 1, false};
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  // Overlong forms, UTF-16 surrogates and values past U+10FFFF are not characters.
  if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    return {kReplacement, 1, false};
  return {codePoint, length, true};
}

Decoded decode(std::u16string_view text, size_t at) {
  const char16_t unit = text[at];
  if (unit < 0xD800 || unit > 0xDFFF) return {unit, 1, true};
  // A high surrogate counts only with a low one right after it. D83D DE00 gives 0x10000 + (0x3D <<
  // 10) + 0x200 = U+1F600.
  if (unit <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF)
    return {0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[at + 1] - 0xDC00), 2, true};
  // A lone surrogate uses one unit, so the unit after it is still read as a character of its own.
  return {kReplacement, 1, false};
}

// The UTF-8 or UTF-16 form of a code point, after the text so far.
void append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    // U+00E9 gives 0xC0 | 3 = C3 here and 0x80 | 0x29 = A9 on the next line.
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

void append(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out += char16_t(c);
  } else {
    // The reverse of the pair arithmetic in decode: U+1F600 less 0x10000 is 0xF600, whose top ten
    // bits give D83D and low ten bits DE00.
    out += char16_t(0xD800 + ((c - 0x10000) >> 10));
    out += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
  }
}

// 1252 byte for a code point; false when the code page has none.
bool narrowCodePoint(char32_t c, char& byte) {
  // 0x80-0x9F must not pass here, since 1252 differs from Latin-1 there. The table search settles
  // them: U+20AC is found at index 0 and becomes byte 0x80, while U+0080 is not found and fails.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
    byte = char(c);
    return true;
  }
  for (int i = 0; i < 32; ++i) {
    if (kUpperControlRange[i] == c) {
      byte = char(0x80 + i);
      return true;
    }
  }
  return false;
}

struct Narrowed {
  std::string text;
  bool usedDefault = false;  // a character 1252 lacks, or an invalid sequence, was replaced
  bool sawInvalid = false;   // the source was not valid UTF-8 or UTF-16
};

// UTF-8 or UTF-16 to 1252, writing defaultChar for what the code page cannot show.
template <typename Unit>
Narrowed narrowTo1252(std::basic_string_view<Unit> text, char defaultChar) {
  Narrowed out;
  // Each decoded character becomes one byte and uses at least one unit, so the result never
  // outgrows this.
  out.text.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const Decoded d = decode(text, at);
    at += d.length;
    char byte;
    if (d.valid && narrowCodePoint(d.codePoint, byte)) {
      out.text += byte;
    } else {
      // One default character per decoded character: a valid surrogate pair becomes a single '?',
      // not two.
      out.text += defaultChar;
      out.usedDefault = true;
      out.sawInvalid = out.sawInvalid || !d.valid;
    }
  }
  return out;
}

// UTF-8 <-> UTF-16 with U+FFFD for invalid input, which sawInvalid reports.
template <typename Out, typename Unit>
Out transcode(std::basic_string_view<Unit> text, bool& sawInvalid) {
  Out out;
  // Only a starting size; a UTF-16 unit can need three bytes in UTF-8, and the string then grows.
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const Decoded d = decode(text, at);
    // Tests the flag and not the code point, so a U+FFFD properly encoded in the source is not
    // reported as invalid.
    sawInvalid = sawInvalid || !d.valid;
    append(out, d.codePoint);
    at += d.length;
  }
  return out;
}

enum class CodePage { Windows1252, Utf8, Unsupported };

CodePage codePageOf(UINT codePage) {
  switch (codePage) {
    case CP_ACP:
    case CP_THREAD_ACP:
    case 1252: return CodePage::Windows1252;
    case CP_UTF8: return CodePage::Utf8;
    // Every other page, 437 included, makes both converters fail with ERROR_INVALID_PARAMETER.
    default: return CodePage::Unsupported;
  }
}

// Copies a converted text out under the Windows size rules: 0 room asks for the size.
template <typename Unit>
int deliver(const std::basic_string<Unit>& converted, Unit* out, int room) {
  // Must come before any copy, because callers let out be null when room is 0.
  if (room == 0) return int(converted.size());
  if (converted.size() > size_t(room)) {
    // The part that fits is still written, with no terminator added, although the call returns 0.
    std::memcpy(out, converted.data(), size_t(room) * sizeof(Unit));
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(out, converted.data(), converted.size() * sizeof(Unit));
  return int(converted.size());
}

}  // namespace

char16_t widen1252(char byte) {
  const unsigned char value = static_cast<unsigned char>(byte);
  return value >= 0x80 && value < 0xA0 ? kUpperControlRange[value - 0x80] : char16_t(value);
}

bool narrow1252(char16_t unit, char& byte) { return narrowCodePoint(unit, byte); }

std::u16string widen1252(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char byte : text) out += widen1252(byte);
  return out;
}

std::string narrow1252(std::u16string_view text) { return narrowTo1252(text, '?').text; }

// Every 1252 byte has a code point, so nothing can be invalid here, but the text may grow: byte
// 0x80 becomes three bytes.
std::string utf8From1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char byte : text) append(out, char32_t(widen1252(byte)));
  return out;
}

std::string utf8To1252(std::string_view text) { return narrowTo1252(text, '?').text; }

// Asks the flag instead of looking for '?', which may be a genuine character of the text. Invalid
// UTF-8 also counts as not representable.
bool isRepresentable1252(std::string_view utf8Text) { return !narrowTo1252(utf8Text, '?').usedDefault; }

std::string narrowFromHost(std::string_view hostText) {
  Narrowed narrowed = narrowTo1252(hostText, '?');
  // Text that is not valid UTF-8 comes back byte for byte, so a lone E9 stays E9. Valid text is
  // narrowed, with '?' for what 1252 lacks.
  return narrowed.sawInvalid ? std::string(hostText) : std::move(narrowed.text);
}

std::u16string utf16FromUtf8(std::string_view text) {
  bool sawInvalid = false;
  return transcode<std::u16string>(text, sawInvalid);
}

std::string utf8FromUtf16(std::u16string_view text) {
  bool sawInvalid = false;
  return transcode<std::string>(text, sawInvalid);
}

}  // namespace win32

extern "C" UINT GetACP(void) { return 1252; }
extern "C" UINT GetOEMCP(void) { return 437; }

extern "C" int MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                                   LPWSTR lpWideCharStr, int cchWideChar) {
  const win32::CodePage page = win32::codePageOf(CodePage);
  // An empty source is refused, so a successful call never returns 0. Equal source and target
  // pointers are refused as well.
  if (page == win32::CodePage::Unsupported || !lpMultiByteStr || cbMultiByte == 0 || cbMultiByte < -1 ||
      cchWideChar < 0 || (cchWideChar > 0 && !lpWideCharStr) ||
      static_cast<const void*>(lpMultiByteStr) == static_cast<const void*>(lpWideCharStr)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // With -1 the terminator is converted and counted like any character, so "abc" yields 4. An
  // explicit length adds no terminator.
  const size_t length = cbMultiByte == -1 ? std::strlen(lpMultiByteStr) + 1 : size_t(cbMultiByte);
  const std::string_view source(lpMultiByteStr, length);
  bool sawInvalid = false;
  const std::u16string converted =
      page == win32::CodePage::Windows1252 ? win32::widen1252(source) : win32::transcode<std::u16string>(source, sawInvalid);
  // Checked before deliver, so a refused text leaves the caller's buffer untouched. A 1252 source
  // never sets sawInvalid.
  if (sawInvalid && (dwFlags & MB_ERR_INVALID_CHARS)) {
    SetLastError(ERROR_NO_UNICODE_TRANSLATION);
    return 0;
  }
  return win32::deliver(converted, lpWideCharStr, cchWideChar);
}

extern "C" int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar,
                                   LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                                   LPBOOL lpUsedDefaultChar) {
  const win32::CodePage page = win32::codePageOf(CodePage);
  if (page == win32::CodePage::Unsupported || !lpWideCharStr || cchWideChar == 0 || cchWideChar < -1 ||
      cbMultiByte < 0 || (cbMultiByte > 0 && !lpMultiByteStr) ||
      static_cast<const void*>(lpMultiByteStr) == static_cast<const void*>(lpWideCharStr) ||
      (page == win32::CodePage::Utf8 && (lpDefaultChar || lpUsedDefaultChar))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  size_t length = 0;
  if (cchWideChar == -1) {
    while (lpWideCharStr[length]) ++length;
    ++length;
  } else {
    length = size_t(cchWideChar);
  }
  const std::u16string_view source(lpWideCharStr, length);
  std::string converted;
  bool sawInvalid = false;
  if (page == win32::CodePage::Utf8) {
    converted = win32::transcode<std::string>(source, sawInvalid);
  } else {
    win32::Narrowed narrowed = win32::narrowTo1252(source, lpDefaultChar ? *lpDefaultChar : '?');
    converted = std::move(narrowed.text);
    sawInvalid = narrowed.sawInvalid;
    // Stored before the checks below, so the caller gets the answer even from a size query or a
    // call that fails for lack of room.
    if (lpUsedDefaultChar) *lpUsedDefaultChar = narrowed.usedDefault ? TRUE : FALSE;
  }
  // Only unpaired surrogates count here; a valid character that 1252 lacks sets usedDefault and
  // does not fail the call.
  if (sawInvalid && (dwFlags & WC_ERR_INVALID_CHARS)) {
    SetLastError(ERROR_NO_UNICODE_TRANSLATION);
    return 0;
  }
  return win32::deliver(converted, lpMultiByteStr, cbMultiByte);
}
