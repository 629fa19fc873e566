// IXMLDOMParseError: why the last load or loadXML of a document failed.
// errorCode is S_OK after a successful load; reason is the parser's message.
#pragma once

#include <memory>
#include <string>

#include "windows.h"

namespace MSXML {

class IXMLDOMParseError {
 public:
  IXMLDOMParseError() = default;
  IXMLDOMParseError(HRESULT errorCode, std::u16string reason, LONG line, LONG linePosition)
      : errorCode_(errorCode), reason_(std::move(reason)), line_(line), linePosition_(linePosition) {}

  HRESULT get_errorCode(LONG* errorCode) const {
    if (!errorCode) return E_INVALIDARG;
    *errorCode = errorCode_;
    return S_OK;
  }
  HRESULT get_reason(std::u16string* reason) const {
    if (!reason) return E_INVALIDARG;
    *reason = reason_;
    return S_OK;
  }
  HRESULT get_line(LONG* line) const {
    if (!line) return E_INVALIDARG;
    *line = line_;
    return S_OK;
  }
  HRESULT get_linepos(LONG* linePosition) const {
    if (!linePosition) return E_INVALIDARG;
    *linePosition = linePosition_;
    return S_OK;
  }

 private:
  HRESULT errorCode_ = S_OK;
  std::u16string reason_;
  LONG line_ = 0;
  LONG linePosition_ = 0;
};
using IXMLDOMParseErrorPtr = std::shared_ptr<IXMLDOMParseError>;

}  // namespace MSXML
