// ATL's text conversion macros (USES_CONVERSION, A2W, W2A, OLE2A, A2OLE, T2OLE, OLE2T, A2BSTR)
// between the program's Windows-1252 texts and OLE's UTF-16. On Windows the converted texts
// live on the stack until the function returns; here they live in a holder that
// USES_CONVERSION declares, with the same lifetime: the end of the enclosing scope.
// A null text converts to null.
#pragma once

#include <deque>
#include <string>

#include "ole2.h"
#include "stringapi.h"

namespace ATL {

class CConversionBuffers {
 public:
  LPCSTR narrow(LPCOLESTR text) {
    if (!text) return nullptr;
    narrowTexts_.push_back(win32::narrow1252(std::u16string_view(text)));
    return narrowTexts_.back().c_str();
  }
  LPCOLESTR widen(LPCSTR text) {
    if (!text) return nullptr;
    wideTexts_.push_back(win32::widen1252(text));
    return wideTexts_.back().c_str();
  }

 private:
  // Deques keep earlier texts in place while later ones are added.
  std::deque<std::string> narrowTexts_;
  std::deque<std::u16string> wideTexts_;
};

inline BSTR A2BSTR(LPCSTR text) {
  if (!text) return nullptr;
  std::u16string wide = win32::widen1252(text);
  return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

}  // namespace ATL

#define USES_CONVERSION ATL::CConversionBuffers _atlConversions
#define A2W(text) const_cast<LPOLESTR>(_atlConversions.widen(text))
#define A2CW(text) _atlConversions.widen(text)
#define W2A(text) const_cast<LPSTR>(_atlConversions.narrow(text))
#define W2CA(text) _atlConversions.narrow(text)
#define A2OLE(text) A2W(text)
#define OLE2A(text) W2A(text)
#define T2OLE(text) A2W(text)
#define OLE2T(text) W2A(text)
#define T2COLE(text) A2CW(text)
#define OLE2CT(text) W2CA(text)
