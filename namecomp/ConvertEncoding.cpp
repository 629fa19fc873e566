// ConvertEncoding (see ConvertEncoding.h).
#include "ConvertEncoding.h"

#include <unicode/ucnv.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace namecomp {

namespace {

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// Stops at the first character the target cannot hold instead of writing a substitute.
Converter openStrict(const char* name, bool toUnicode) {
  UErrorCode status = U_ZERO_ERROR;
  Converter converter(ucnv_open(name, &status));
  if (U_FAILURE(status) || !converter) return nullptr;
  status = U_ZERO_ERROR;
  if (toUnicode)
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  else
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  return converter;
}

// Whether every byte is below 0x80 and none is the substitution character 0x1A.
bool plainAscii(const char* text, size_t length) {
  const unsigned char* c = reinterpret_cast<const unsigned char*>(text);
  size_t i = 0;
  // Eight bytes at a time: a name is mostly plain letters.
  for (uint64_t chunk; i + 8 <= length; i += 8) {
    std::memcpy(&chunk, c + i, 8);
    if (chunk & 0x8080808080808080ull) return false;
  }
  for (; i < length; ++i)
    if (c[i] & 0x80) return false;
  return !std::memchr(text, 0x1A, length);
}

}  // namespace

cString ConvertEncoding(const char* text, const char* sourceEncoding, const char* targetEncoding, int* failureKind) {
  cEncodingConverter converter;
  std::string out;
  *failureKind = 1;
  if (!converter.Open(sourceEncoding, targetEncoding)) return cString();
  *failureKind = converter.Convert(text ? text : "", text ? std::strlen(text) : 0, &out);
  return *failureKind ? cString() : cString(out.c_str());
}

cEncodingConverter::~cEncodingConverter() { Close(); }

void cEncodingConverter::Close() {
  if (m_pSource) ucnv_close(m_pSource);
  if (m_pTarget) ucnv_close(m_pTarget);
  m_pSource = m_pTarget = nullptr;
  m_source.clear();
  m_target.clear();
  m_bAsciiKept = false;
}

bool cEncodingConverter::Open(const char* sourceEncoding, const char* targetEncoding) {
  if (!sourceEncoding || !targetEncoding || !*sourceEncoding || !*targetEncoding) {
    Close();
    return false;
  }
  if (m_pSource && m_source == sourceEncoding && m_target == targetEncoding) return true;
  Close();
  Converter source = openStrict(sourceEncoding, true);
  Converter target = source ? openStrict(targetEncoding, false) : nullptr;
  if (!target) return false;
  m_pSource = source.release();
  m_pTarget = target.release();
  m_source = sourceEncoding;
  m_target = targetEncoding;
  // The ASCII characters through both converters: where they come out as they went in, a text
  // of them needs no conversion.
  char ascii[127];
  for (int c = 1; c < 128; ++c) ascii[c - 1] = char(c);
  std::string through;
  m_bAsciiKept = ConvertThroughIcu(ascii, sizeof ascii, &through) == 0 && through == std::string(ascii, sizeof ascii);
  return true;
}

int cEncodingConverter::Convert(const char* text, size_t length, std::string* out) {
  if (!m_pSource) return 1;
  if (m_bAsciiKept && plainAscii(text, length)) {
    out->assign(text, length);
    return 0;
  }
  return ConvertThroughIcu(text, length, out);
}

int cEncodingConverter::ConvertThroughIcu(const char* text, size_t length, std::string* out) {
  // Through UTF-16, in the pivot buffer ucnv_convertEx keeps; no code unit of the source gives
  // more than four bytes of the target.
  std::vector<char> narrow(length * 4 + 1);
  UChar pivot[256];
  UChar* pivotSource = pivot;
  UChar* pivotTarget = pivot;
  char* target = narrow.data();
  const char* source = text;
  UErrorCode status = U_ZERO_ERROR;
  ucnv_convertEx(m_pTarget, m_pSource, &target, narrow.data() + narrow.size(), &source, text + length, pivot,
                 &pivotSource, &pivotTarget, pivot + 256, true, true, &status);
  if (U_FAILURE(status)) return 2;
  size_t written = size_t(target - narrow.data());
  if (std::memchr(narrow.data(), 0x1A, written)) return 2;
  out->assign(narrow.data(), written);
  return 0;
}

bool IsNonAsciiUtf8(const char* text, size_t length) {
  const unsigned char* c = reinterpret_cast<const unsigned char*>(text);
  bool high = false;
  for (size_t i = 0; i < length;) {
    unsigned char lead = c[i];
    if (lead < 0x80) {
      ++i;
      continue;
    }
    high = true;
    size_t more = lead >= 0xC2 && lead <= 0xDF ? 1 : lead >= 0xE0 && lead <= 0xEF ? 2 : lead >= 0xF0 && lead <= 0xF4 ? 3 : 0;
    if (!more || i + more >= length) return false;  // not a lead byte, or cut short
    // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
    unsigned char second = c[i + 1];
    unsigned char low = 0x80, top = 0xBF;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) top = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) top = 0x8F;
    if (second < low || second > top) return false;
    for (size_t k = 2; k <= more; ++k)
      if ((c[i + k] & 0xC0) != 0x80) return false;
    i += more + 1;
  }
  return high;
}

}  // namespace namecomp
