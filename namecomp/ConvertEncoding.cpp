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
  // Eight bytes at a time (a name is mostly plain letters): a high bit, or a byte that is 0x1A
  // (zero once 0x1A is taken away from every byte).
  constexpr uint64_t kHigh = 0x8080808080808080ull, kOnes = 0x0101010101010101ull, kSubs = 0x1A1A1A1A1A1A1A1Aull;
  for (uint64_t chunk; i + 8 <= length; i += 8) {
    std::memcpy(&chunk, c + i, 8);
    uint64_t subs = chunk ^ kSubs;
    if ((chunk | ((subs - kOnes) & ~subs)) & kHigh) return false;
  }
  for (; i < length; ++i)
    if ((c[i] & 0x80) || c[i] == 0x1A) return false;
  return true;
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
  m_bAsciiKept = m_bByteForms = false;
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
  // (0x1A aside: a conversion holding it counts as failed.)
  char ascii[126];
  size_t n = 0;
  for (int c = 1; c < 128; ++c)
    if (c != 0x1A) ascii[n++] = char(c);
  std::string through;
  m_bAsciiKept = ConvertThroughIcu(ascii, sizeof ascii, &through) == 0 && through == std::string(ascii, sizeof ascii);
  LearnByteForms();
  return true;
}

void cEncodingConverter::LearnByteForms() {
  // A source of one byte a character (Latin-1, the Windows code pages) converts byte by byte
  // when the target writes each character alone as it writes it in a text (no byte-order mark,
  // no shift state): each byte's form is then asked of the converters once, here.
  m_bByteForms = false;
  if (ucnv_getMaxCharSize(m_pSource) != 1) return;
  std::string all, joined, form;
  for (int c = 1; c < 256; ++c) {
    char byte = char(c);
    ByteForm& entry = m_byteForms[c];
    entry.ok = ConvertThroughIcu(&byte, 1, &form) == 0 && form.size() <= sizeof entry.bytes;
    entry.length = entry.ok ? uint8_t(form.size()) : 0;
    if (!entry.ok) continue;
    std::memcpy(entry.bytes, form.data(), form.size());
    all += byte;
    joined += form;
  }
  m_bByteForms = ConvertThroughIcu(all.data(), all.size(), &form) == 0 && form == joined;
}

bool cEncodingConverter::KeepsAsIs(const char* text, size_t length) const {
  return m_pSource && m_bAsciiKept && plainAscii(text, length);
}

int cEncodingConverter::Convert(const char* text, size_t length, std::string* out) {
  if (!m_pSource) return 1;
  if (KeepsAsIs(text, length)) {
    out->assign(text, length);
    return 0;
  }
  if (!m_bByteForms) return ConvertThroughIcu(text, length, out);
  out->clear();
  for (size_t i = 0; i < length; ++i) {
    const ByteForm& form = m_byteForms[static_cast<unsigned char>(text[i])];
    if (!form.ok) return 2;  // as the converters stop there
    out->append(form.bytes, form.length);
  }
  return 0;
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
