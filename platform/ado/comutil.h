// The compiler's COM support classes that ADO callers use: _bstr_t (a BSTR that converts to and
// from the program's Windows-1252 texts), _variant_t (a VARIANT that clears itself) and
// _com_error (what a failing ADO call throws, with the provider's description).
//
// Only what the ADO callers need: no reference-counted sharing inside _bstr_t (a copy copies
// the text), no operators beyond construction, assignment, comparison of texts and conversion.
#pragma once

#include <string>

#include "oleauto.h"
#include "windows.h"

class _bstr_t {
 public:
  _bstr_t() = default;
  _bstr_t(const char* text);  // Windows-1252
  _bstr_t(const OLECHAR* text);
  // Takes over `text` when `copy` is false, as the compiler's class does.
  _bstr_t(BSTR text, bool copy);
  _bstr_t(const _bstr_t& other);
  _bstr_t& operator=(const _bstr_t& other);
  ~_bstr_t();

  // Windows-1252; characters outside it become '?'. Valid while the object lives unchanged.
  operator const char*() const;
  operator const OLECHAR*() const { return text_; }
  BSTR GetBSTR() const { return text_; }
  unsigned int length() const { return SysStringLen(text_); }
  bool operator==(const _bstr_t& other) const;
  bool operator!=(const _bstr_t& other) const { return !(*this == other); }

 private:
  BSTR text_ = nullptr;
  mutable std::string narrow_;
  mutable bool narrowValid_ = false;
};

class _variant_t : public VARIANT {
 public:
  _variant_t() { VariantInit(this); }
  _variant_t(const VARIANT& other);
  _variant_t(const _variant_t& other);
  _variant_t(const char* text);  // Windows-1252, held as VT_BSTR
  _variant_t(long value);        // VT_I4
  _variant_t(int value) : _variant_t(static_cast<long>(value)) {}
  _variant_t(double value);      // VT_R8
  _variant_t(bool value);        // VT_BOOL
  _variant_t& operator=(const _variant_t& other);
  ~_variant_t() { VariantClear(this); }

  void Clear() { VariantClear(this); }
  // Takes over `source`, which becomes VT_EMPTY.
  void Attach(VARIANT& source);
};

class _com_error {
 public:
  explicit _com_error(HRESULT result, std::string description = std::string())
      : result_(result), description_(std::move(description)) {}

  HRESULT Error() const { return result_; }
  // The provider's text (Windows-1252); empty when it gave none.
  _bstr_t Description() const { return _bstr_t(description_.c_str()); }
  const std::string& DescriptionText() const { return description_; }
  // The description, or the error number when there is none.
  std::string ErrorMessage() const;

 private:
  HRESULT result_;
  std::string description_;
};
