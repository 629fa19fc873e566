/*
 * Gives BSTR and VARIANT values an owner that copies and releases them, and turns a COM failure
 * into readable text. Contents are copied except where ownership is handed over, by Attach or by a
 * _bstr_t built with copy false. Narrow texts become UTF-16 on the way in; _bstr_t converts back
 * only when asked and keeps the result until it is assigned to.
 */
#include "comutil.h"

#include <cstdio>
#include <cstring>

#include "ado_text.h"

_bstr_t::_bstr_t(const char* text) {
  if (!text) return;
  std::u16string wide = ado::windows1252ToUtf16(text);
  text_ = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

_bstr_t::_bstr_t(const OLECHAR* text) : text_(text ? SysAllocString(text) : nullptr) {}

// With copy false the destructor frees the BSTR that was passed in, so the caller must not.
_bstr_t::_bstr_t(BSTR text, bool copy) : text_(copy && text ? SysAllocStringLen(text, SysStringLen(text)) : text) {}

_bstr_t::_bstr_t(const _bstr_t& other)
    : text_(other.text_ ? SysAllocStringLen(other.text_, SysStringLen(other.text_)) : nullptr) {}

_bstr_t& _bstr_t::operator=(const _bstr_t& other) {
  // Without this test, self-assignment would free the text before copying it.
  if (this == &other) return *this;
  SysFreeString(text_);
  text_ = other.text_ ? SysAllocStringLen(other.text_, SysStringLen(other.text_)) : nullptr;
  narrowValid_ = false;
  return *this;
}

_bstr_t::~_bstr_t() { SysFreeString(text_); }

_bstr_t::operator const char*() const {
  if (!narrowValid_) {
    // A null text has length 0 and so gives an empty string, never a null pointer.
    narrow_ = ado::utf16ToWindows1252(text_, SysStringLen(text_));
    narrowValid_ = true;
  }
  return narrow_.c_str();
}

bool _bstr_t::operator==(const _bstr_t& other) const {
  UINT length = SysStringLen(text_);
  // Null and empty texts compare equal, since both have length 0.
  return length == SysStringLen(other.text_) &&
         (length == 0 || std::memcmp(text_, other.text_, length * sizeof(OLECHAR)) == 0);
}

_variant_t::_variant_t(const VARIANT& other) {
  // VariantCopy clears its target first, so the target needs a valid type before the call.
  VariantInit(this);
  VariantCopy(this, &other);
}

_variant_t::_variant_t(const _variant_t& other) : _variant_t(static_cast<const VARIANT&>(other)) {}

_variant_t::_variant_t(const char* text) {
  VariantInit(this);
  vt = VT_BSTR;
  // Null becomes an empty BSTR here, whereas _bstr_t keeps it null.
  std::u16string wide = ado::windows1252ToUtf16(text ? text : "");
  bstrVal = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

_variant_t::_variant_t(long value) {
  VariantInit(this);
  vt = VT_I4;
  lVal = static_cast<LONG>(value);
}

_variant_t::_variant_t(double value) {
  VariantInit(this);
  vt = VT_R8;
  dblVal = value;
}

_variant_t::_variant_t(bool value) {
  VariantInit(this);
  vt = VT_BOOL;
  boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

_variant_t& _variant_t::operator=(const _variant_t& other) {
  if (this != &other) VariantCopy(this, &other);
  return *this;
}

void _variant_t::Attach(VARIANT& source) {
  VariantClear(this);
  std::memcpy(static_cast<VARIANT*>(this), &source, sizeof(VARIANT));
  // Initialised, not cleared: the contents now belong to this object and must not be freed through
  // source.
  VariantInit(&source);
}

std::string _com_error::ErrorMessage() const {
  if (!description_.empty()) return description_;
  char text[40];
  std::snprintf(text, sizeof text, "Error 0x%08X", static_cast<unsigned>(result_));
  return text;
}
