// ConvertEncoding (see ConvertEncoding.h).
#include "ConvertEncoding.h"

#include <unicode/ucnv.h>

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

}  // namespace

cString ConvertEncoding(const char* text, const char* sourceEncoding, const char* targetEncoding, int* failureKind) {
  *failureKind = 1;
  if (!sourceEncoding || !targetEncoding || !*sourceEncoding || !*targetEncoding) return cString();
  Converter source = openStrict(sourceEncoding, true);
  if (!source) return cString();
  Converter target = openStrict(targetEncoding, false);
  if (!target) return cString();

  *failureKind = 2;
  int32_t length = int32_t(text ? std::strlen(text) : 0);
  std::vector<UChar> wide(size_t(length) * 2 + 1);
  UErrorCode status = U_ZERO_ERROR;
  int32_t wideLength = ucnv_toUChars(source.get(), wide.data(), int32_t(wide.size()), text ? text : "", length, &status);
  if (U_FAILURE(status)) return cString();
  std::vector<char> narrow(size_t(wideLength) * 4 + 1);
  status = U_ZERO_ERROR;
  int32_t narrowLength = ucnv_fromUChars(target.get(), narrow.data(), int32_t(narrow.size()), wide.data(), wideLength, &status);
  if (U_FAILURE(status)) return cString();
  if (std::memchr(narrow.data(), 0x1A, size_t(narrowLength))) return cString();
  *failureKind = 0;
  narrow[size_t(narrowLength)] = '\0';
  return cString(narrow.data());
}

}  // namespace namecomp
