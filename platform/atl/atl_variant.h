// CComVariant: a VARIANT that clears itself. Construction from the C++ types gives the
// VARTYPE Windows gives them (bool is VT_BOOL with VARIANT_TRUE, LONG is VT_I4, a narrow text
// is a VT_BSTR widened through Windows-1252).
#pragma once

#include "atl_bstr.h"
#include "ole2.h"

namespace ATL {

class CComVariant : public tagVARIANT {
 public:
  CComVariant() { VariantInit(this); }
  ~CComVariant() { Clear(); }
  CComVariant(const VARIANT& src) {
    VariantInit(this);
    VariantCopy(this, &src);
  }
  CComVariant(const CComVariant& src) : CComVariant(static_cast<const VARIANT&>(src)) {}
  CComVariant(LPCOLESTR text) {
    VariantInit(this);
    vt = VT_BSTR;
    bstrVal = text ? SysAllocString(text) : nullptr;
  }
  CComVariant(LPCSTR text) {
    VariantInit(this);
    vt = VT_BSTR;
    bstrVal = CComBSTR(text).Detach();
  }
  CComVariant(const CComBSTR& text) {
    VariantInit(this);
    vt = VT_BSTR;
    bstrVal = text.Copy();
  }
  CComVariant(bool value) {
    VariantInit(this);
    vt = VT_BOOL;
    boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  }
  CComVariant(int value, VARTYPE type = VT_I4) {
    VariantInit(this);
    vt = type;
    lVal = value;
  }
  CComVariant(BYTE value) {
    VariantInit(this);
    vt = VT_UI1;
    bVal = value;
  }
  CComVariant(short value) {
    VariantInit(this);
    vt = VT_I2;
    iVal = value;
  }
  CComVariant(long long value) {
    VariantInit(this);
    vt = VT_I8;
    llVal = value;
  }
  CComVariant(float value) {
    VariantInit(this);
    vt = VT_R4;
    fltVal = value;
  }
  CComVariant(double value, VARTYPE type = VT_R8) {
    VariantInit(this);
    vt = type;
    dblVal = value;
  }
  CComVariant(IDispatch* object) {
    VariantInit(this);
    vt = VT_DISPATCH;
    pdispVal = object;
    if (object) object->AddRef();
  }
  CComVariant(IUnknown* object) {
    VariantInit(this);
    vt = VT_UNKNOWN;
    punkVal = object;
    if (object) object->AddRef();
  }

  CComVariant& operator=(const CComVariant& src) {
    if (this != &src) VariantCopy(this, &src);
    return *this;
  }
  CComVariant& operator=(const VARIANT& src) {
    if (static_cast<VARIANT*>(this) != &src) VariantCopy(this, &src);
    return *this;
  }
  template <class T>
  CComVariant& operator=(T value) {
    CComVariant fresh(value);
    Clear();
    *static_cast<VARIANT*>(this) = fresh;
    VariantInit(&fresh);
    return *this;
  }

  HRESULT Clear() { return VariantClear(this); }
  HRESULT Copy(const VARIANT* src) { return VariantCopy(this, src); }
  HRESULT Attach(VARIANT* src) {
    if (!src) return E_INVALIDARG;
    HRESULT hr = Clear();
    if (FAILED(hr)) return hr;
    *static_cast<VARIANT*>(this) = *src;
    src->vt = VT_EMPTY;
    return S_OK;
  }
  HRESULT Detach(VARIANT* dest) {
    if (!dest) return E_POINTER;
    HRESULT hr = VariantClear(dest);
    if (FAILED(hr)) return hr;
    *dest = *static_cast<VARIANT*>(this);
    vt = VT_EMPTY;
    return S_OK;
  }
  HRESULT ChangeType(VARTYPE type, const VARIANT* src = nullptr) {
    return VariantChangeType(this, src ? src : this, 0, type);
  }
  bool operator==(const VARIANT& other) const;
  bool operator!=(const VARIANT& other) const { return !(*this == other); }
};

inline bool CComVariant::operator==(const VARIANT& other) const {
  if (vt != other.vt) return false;
  switch (vt) {
    case VT_EMPTY:
    case VT_NULL: return true;
    case VT_BSTR: return CComBSTR(bstrVal) == CComBSTR(other.bstrVal);
    case VT_R4: return fltVal == other.fltVal;
    case VT_R8:
    case VT_DATE: return dblVal == other.dblVal;
    case VT_I1:
    case VT_UI1: return bVal == other.bVal;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL: return iVal == other.iVal;
    case VT_I8:
    case VT_UI8:
    case VT_CY: return llVal == other.llVal;
    case VT_DISPATCH:
    case VT_UNKNOWN: return punkVal == other.punkVal;
    default: return lVal == other.lVal;
  }
}

}  // namespace ATL
