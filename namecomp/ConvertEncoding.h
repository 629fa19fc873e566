// ConvertEncoding: a text from one character encoding to another through ICU converters.
//
// The failure kind is 0 on success, 1 when a converter cannot be opened for a name, 2 when
// the text cannot be converted or holds a character the target cannot represent; the result
// is then empty. Names are ICU converter names or aliases.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "ProcLibNames.h"
#include "cString.h"

struct UConverter;

namespace namecomp {

cString ConvertEncoding(const char* text, const char* sourceEncoding, const char* targetEncoding, int* failureKind);

// The same conversion through a pair of converters kept open: opening a converter costs many
// times the conversion of a name, and a caller converts every field of every name.
class cEncodingConverter {
 public:
  cEncodingConverter() = default;
  ~cEncodingConverter();
  cEncodingConverter(const cEncodingConverter&) = delete;
  cEncodingConverter& operator=(const cEncodingConverter&) = delete;

  // The converters of the two names, kept while the names stay the same; false when one cannot
  // be opened (failure kind 1; nothing stays open then).
  bool Open(const char* sourceEncoding, const char* targetEncoding);
  // The length bytes of text (NUL-free) converted into *out; returns the failure kind, 1 when
  // the converters are not open. A text of plain ASCII characters other than 0x1A is its own
  // conversion when both encodings write those characters as ASCII does.
  int Convert(const char* text, size_t length, std::string* out);
  // Whether the converters are open and the text is its own conversion (as Convert says).
  bool KeepsAsIs(const char* text, size_t length) const;

 private:
  void Close();
  int ConvertThroughIcu(const char* text, size_t length, std::string* out);
  void LearnByteForms();
  std::string m_source, m_target;
  UConverter* m_pSource = nullptr;
  UConverter* m_pTarget = nullptr;
  bool m_bAsciiKept = false;
  // Each source byte's form in the target, when the source converts byte by byte (ok false for
  // a byte the target cannot write, or whose form holds 0x1A); byte 0 never stands in a text.
  struct ByteForm {
    bool ok = false;
    uint8_t length = 0;
    char bytes[8];
  };
  ByteForm m_byteForms[256];
  bool m_bByteForms = false;
};

// Whether the text holds a byte above 0x7F and is well-formed UTF-8 throughout (no overlong
// form, no surrogate, nothing above U+10FFFF).
bool IsNonAsciiUtf8(const char* text, size_t length);

}  // namespace namecomp
