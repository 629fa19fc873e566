// VariantChangeType: conversion among text, booleans, integers, floating point, currency and
// dates. Every value goes through one of three carriers - a double (numbers, booleans, dates),
// a 64-bit integer (so that large I8/UI8 values stay exact) or the text - and from there into
// the target type with Automation's rules: rounding half to even, DISP_E_OVERFLOW out of
// range, DISP_E_TYPEMISMATCH for text that is no number or date and for VT_NULL/VT_ERROR.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "oleauto.h"
#include "stringapi.h"
#include "variant_date_text.h"
#include "text_tools.h"

namespace {

// The value between reading and writing: kind says which of real, whole and narrow is valid. from
// keeps the source type, because text output depends on it: an empty source gives "", a date gives
// date text, and VT_R4 gets fewer digits.
struct Scalar {
  enum Kind { number, integer, text } kind = number;
  double real = 0;
  long long whole = 0;
  std::string narrow;  // Windows-1252 for a text
  VARTYPE from = VT_EMPTY;
};

double roundHalfEven(double value) { return std::nearbyint(value); }  // default rounding mode is to nearest even

// A number written as text: optional sign, digits with an optional '.', an optional exponent.
bool numberFromText(const std::string& raw, double& value) {
  std::string text = win32::trimmed(raw);
  // Empty or blank text is not a number, unlike VT_EMPTY, which converts as zero.
  if (text.empty()) return false;
  // -1 is Automation's numeric value for true, so "True" converts to the integer -1.
  if (win32::equalsIgnoringAsciiCase(text, "True")) return value = -1, true;
  if (win32::equalsIgnoringAsciiCase(text, "False")) return value = 0, true;
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  value = std::strtod(begin, &end);
  // The whole text must be consumed: "12abc" stops at the "a" and is refused.
  if (end == begin || *end != '\0') return false;
  // strtod also reads "inf", "nan" and hex floats; Automation reads none of them.
  for (char c : text)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return false;
  // Text too large for a double, such as "1e400", comes back from strtod as infinity and is
  // refused as no number.
  return std::isfinite(value);
}

HRESULT readScalar(const VARIANT& source, Scalar& out, USHORT flags) {
  // For an object this is overwritten by the recursive call below, so from ends up as the type of
  // the object's value, not VT_DISPATCH.
  out.from = source.vt;
  switch (source.vt) {
    case VT_EMPTY: out.real = 0; return S_OK;
    case VT_I1: out.kind = Scalar::integer, out.whole = source.cVal; return S_OK;
    case VT_UI1: out.kind = Scalar::integer, out.whole = source.bVal; return S_OK;
    case VT_I2: out.kind = Scalar::integer, out.whole = source.iVal; return S_OK;
    case VT_UI2: out.kind = Scalar::integer, out.whole = source.uiVal; return S_OK;
    case VT_I4: out.kind = Scalar::integer, out.whole = source.lVal; return S_OK;
    case VT_INT: out.kind = Scalar::integer, out.whole = source.intVal; return S_OK;
    case VT_UI4: out.kind = Scalar::integer, out.whole = source.ulVal; return S_OK;
    case VT_UINT: out.kind = Scalar::integer, out.whole = source.uintVal; return S_OK;
    case VT_I8: out.kind = Scalar::integer, out.whole = source.llVal; return S_OK;
    case VT_UI8:
      // Values above the signed 64-bit maximum do not fit whole, so they are carried as a double,
      // which keeps about 15 to 17 significant digits.
      if (source.ullVal > static_cast<ULONGLONG>(std::numeric_limits<long long>::max())) {
        out.real = static_cast<double>(source.ullVal);
        return S_OK;
      }
      out.kind = Scalar::integer, out.whole = static_cast<long long>(source.ullVal);
      return S_OK;
    case VT_BOOL: out.kind = Scalar::integer, out.whole = source.boolVal ? -1 : 0; return S_OK;
    case VT_R4: out.real = source.fltVal; return S_OK;
    case VT_R8: out.real = source.dblVal; return S_OK;
    case VT_DATE: out.real = source.date; return S_OK;
    // Currency is an integer count of ten-thousandths: 12500 stands for 1.25.
    case VT_CY: out.real = static_cast<double>(source.cyVal.int64) / 10000.0; return S_OK;
    case VT_DECIMAL: {
      // The magnitude is a 96-bit integer, its high 32 bits weighted by 2^64, divided by ten to
      // the scale. Lo64 = 12345 with scale 2 and the sign bit set gives -123.45.
      double magnitude = static_cast<double>(source.decVal.Hi32) * 18446744073709551616.0 +
                         static_cast<double>(source.decVal.Lo64);
      out.real = magnitude / std::pow(10.0, source.decVal.scale) * (source.decVal.sign & DECIMAL_NEG ? -1 : 1);
      return S_OK;
    }
    case VT_BSTR:
      out.kind = Scalar::text;
      // The length comes from the BSTR itself, so embedded zeros are kept. A null BSTR has length
      // 0 and reads as empty text.
      out.narrow = win32::narrow1252(std::u16string_view(source.bstrVal ? source.bstrVal : u"", SysStringLen(source.bstrVal)));
      return S_OK;
    case VT_DISPATCH: {
      // An object converts through its value property unless the caller forbids it.
      if ((flags & VARIANT_NOVALUEPROP) || !source.pdispVal) return DISP_E_TYPEMISMATCH;
      VARIANT value;
      VariantInit(&value);
      DISPPARAMS none = {nullptr, nullptr, 0, 0};
      HRESULT hr = source.pdispVal->Invoke(DISPID_VALUE, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &value, nullptr,
                                           nullptr);
      // A value that is again an object is refused, so the recursion below goes one level at most.
      if (FAILED(hr) || value.vt == VT_DISPATCH) {
        VariantClear(&value);
        return DISP_E_TYPEMISMATCH;
      }
      hr = readScalar(value, out, flags);
      VariantClear(&value);
      return hr;
    }
    default: return DISP_E_TYPEMISMATCH;
  }
}

// The number a scalar stands for, for the numeric targets.
HRESULT numberOf(const Scalar& s, double& value, VARTYPE target) {
  if (s.kind == Scalar::integer) return value = static_cast<double>(s.whole), S_OK;
  if (s.kind == Scalar::number) return value = s.real, S_OK;
  // The target decides which reading of a text wins: dates are tried first for VT_DATE, numbers
  // first for everything else. The other reading is the fallback, so text is a mismatch only when
  // both fail.
  if (target == VT_DATE) {
    std::optional<DATE> date = com::dateFromText(s.narrow);
    if (date) return value = *date, S_OK;
  }
  if (numberFromText(s.narrow, value)) return S_OK;
  if (target != VT_DATE) {
    // A date written as text converts to numbers as its DATE value.
    std::optional<DATE> date = com::dateFromText(s.narrow);
    if (date) return value = *date, S_OK;
  }
  return DISP_E_TYPEMISMATCH;
}

template <class T>
HRESULT toInteger(const Scalar& s, T& out) {
  long long whole;
  // Integers skip the double, which is exact only up to 2^53, so large 64-bit values keep all
  // their digits.
  if (s.kind == Scalar::integer) {
    whole = s.whole;
  } else {
    double value;
    HRESULT hr = numberOf(s, value, VT_I8);
    if (FAILED(hr)) return hr;
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    value = roundHalfEven(value);
    // Must come before the cast, which is undefined outside this range. The upper bound is strict
    // because 2^63 is exact as a double while the largest long long is not. Written as a negation
    // so that NaN, which fails every comparison, is also refused.
    if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0)) return DISP_E_OVERFLOW;
    whole = static_cast<long long>(value);
  }
  if (whole < static_cast<long long>(std::numeric_limits<T>::min())) return DISP_E_OVERFLOW;
  // The comparison is unsigned so that it works for 64-bit unsigned targets. The test for a
  // positive value keeps -5 from turning into a huge number. For VT_UI1, 300 exceeds 255 and
  // overflows, while -1 has already failed the minimum test.
  if (whole > 0 && static_cast<unsigned long long>(whole) > static_cast<unsigned long long>(std::numeric_limits<T>::max()))
    return DISP_E_OVERFLOW;
  out = static_cast<T>(whole);
  return S_OK;
}

// G drops trailing zeros and switches to an exponent when the number needs more digits than
// allowed: with 15 digits, 0.5 gives "0.5" and 1e15 gives "1E+15".
std::string numberText(double value, int digits) {
  char text[40];
  std::snprintf(text, sizeof text, "%.*G", digits, value);
  return text;
}

HRESULT textOf(const Scalar& s, USHORT flags, std::string& out) {
  switch (s.kind) {
    case Scalar::text: out = s.narrow; return S_OK;
    case Scalar::integer:
      // Without either flag a true boolean is written as its number, "-1", and false as "0".
      if (s.from == VT_BOOL && (flags & (VARIANT_ALPHABOOL | VARIANT_LOCALBOOL))) {
        out = s.whole ? "True" : "False";
      } else {
        out = std::to_string(s.whole);
      }
      return S_OK;
    case Scalar::number:
      if (s.from == VT_EMPTY) {
        out.clear();
      } else if (s.from == VT_DATE) {
        out = com::dateToText(s.real);
        if (out.empty()) return DISP_E_OVERFLOW;
      } else {
        // Seven digits are about what a float holds. The float nearest 0.1 prints as "0.1", where
        // 15 digits would show 0.100000001490116.
        out = numberText(s.real, s.from == VT_R4 ? 7 : 15);
      }
      return S_OK;
  }
  return DISP_E_TYPEMISMATCH;
}

HRESULT writeTarget(const Scalar& s, USHORT flags, VARTYPE vt, VARIANT& out) {
  // The type stays VT_EMPTY until the conversion has succeeded. On failure the caller can clear
  // the result without a half-written payload being taken for an owned string.
  VariantInit(&out);
  HRESULT hr = S_OK;
  switch (vt) {
    case VT_EMPTY: break;
    case VT_I1: hr = toInteger(s, out.cVal); break;
    case VT_UI1: hr = toInteger(s, out.bVal); break;
    case VT_I2: hr = toInteger(s, out.iVal); break;
    case VT_UI2: hr = toInteger(s, out.uiVal); break;
    case VT_I4: hr = toInteger(s, out.lVal); break;
    case VT_INT: hr = toInteger(s, out.intVal); break;
    case VT_UI4: hr = toInteger(s, out.ulVal); break;
    case VT_UINT: hr = toInteger(s, out.uintVal); break;
    case VT_I8: hr = toInteger(s, out.llVal); break;
    case VT_UI8: hr = toInteger(s, out.ullVal); break;
    case VT_BOOL: {
      double value;
      hr = s.kind == Scalar::integer ? (value = double(s.whole), S_OK) : numberOf(s, value, VT_BOOL);
      // Any value but zero is true, so 5, -1 and 0.5 all give VARIANT_TRUE.
      if (SUCCEEDED(hr)) out.boolVal = value != 0 ? VARIANT_TRUE : VARIANT_FALSE;
      break;
    }
    case VT_R4: {
      double value;
      hr = numberOf(s, value, vt);
      // Tested before the narrowing, since a double beyond the float range has no defined
      // conversion.
      if (SUCCEEDED(hr) && std::fabs(value) > std::numeric_limits<float>::max()) hr = DISP_E_OVERFLOW;
      if (SUCCEEDED(hr)) out.fltVal = static_cast<float>(value);
      break;
    }
    case VT_R8: hr = numberOf(s, out.dblVal, vt); break;
    case VT_DATE: {
      double value;
      hr = numberOf(s, value, vt);
      SYSTEMTIME check;
      // Used only as a range test: the broken-down time is discarded, and a value that is no valid
      // date overflows.
      if (SUCCEEDED(hr) && !VariantTimeToSystemTime(value, &check)) hr = DISP_E_OVERFLOW;
      if (SUCCEEDED(hr)) out.date = value;
      break;
    }
    case VT_CY: {
      double value;
      hr = numberOf(s, value, vt);
      if (SUCCEEDED(hr)) {
        // Scaled before rounding, so the fourth decimal is the last one kept: 1.5 is stored as
        // 15000.
        value = roundHalfEven(value * 10000.0);
        if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0)) hr = DISP_E_OVERFLOW;
        else out.cyVal.int64 = static_cast<LONGLONG>(value);
      }
      break;
    }
    case VT_BSTR: {
      std::string text;
      hr = textOf(s, flags, text);
      if (SUCCEEDED(hr)) {
        std::u16string wide = win32::widen1252(text);
        out.bstrVal = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
        if (!out.bstrVal) hr = E_OUTOFMEMORY;
      }
      break;
    }
    default: return DISP_E_BADVARTYPE;
  }
  if (SUCCEEDED(hr)) out.vt = vt;
  return hr;
}

}  // namespace

extern "C" {

HRESULT VariantChangeTypeEx(VARIANTARG* pvargDest, const VARIANTARG* pvarSrc, LCID, USHORT wFlags, VARTYPE vt) {
  if (!pvargDest || !pvarSrc) return E_INVALIDARG;
  VARIANT source;
  VariantInit(&source);
  // Works on a private copy with references resolved, so the source and destination may be the
  // same variant.
  HRESULT hr = VariantCopyInd(&source, pvarSrc);
  if (FAILED(hr)) return hr;
  VARIANT result;
  VariantInit(&result);
  // Comes first, so a value already of the target type is handed over as it is, VT_NULL and arrays
  // included. Emptying the source stops the clear below from freeing what the result now owns.
  if (source.vt == vt) {
    result = source;  // takes over what the copy owns
    VariantInit(&source);
  } else if (vt == VT_VARIANT) {
    hr = DISP_E_BADVARTYPE;
  } else if (source.vt == VT_NULL) {
    hr = vt == VT_EMPTY ? S_OK : DISP_E_TYPEMISMATCH;
  } else if (vt == VT_NULL) {
    hr = source.vt == VT_EMPTY ? S_OK : DISP_E_TYPEMISMATCH;
    if (SUCCEEDED(hr)) result.vt = VT_NULL;
  } else if ((vt == VT_DISPATCH || vt == VT_UNKNOWN) && (source.vt == VT_DISPATCH || source.vt == VT_UNKNOWN)) {
    void* object = nullptr;
    // The reference obtained from QueryInterface passes to the result. A null object converts to a
    // null pointer of the target type.
    hr = source.punkVal ? source.punkVal->QueryInterface(vt == VT_DISPATCH ? IID_IDispatch : IID_IUnknown, &object)
                        : S_OK;
    if (SUCCEEDED(hr)) result.vt = vt, result.punkVal = static_cast<IUnknown*>(object);
  } else if (vt == VT_DISPATCH || vt == VT_UNKNOWN || vt == VT_ERROR || (vt & (VT_ARRAY | VT_BYREF))) {
    hr = DISP_E_TYPEMISMATCH;
  } else {
    Scalar scalar;
    hr = readScalar(source, scalar, wFlags);
    if (SUCCEEDED(hr)) hr = writeTarget(scalar, wFlags, vt, result);
  }
  VariantClear(&source);
  if (FAILED(hr)) {
    // An error path still releases whatever the result holds; an untouched result is VT_EMPTY and
    // the call does nothing more.
    VariantClear(&result);
    return hr;
  }
  // Only now is the destination given up: a failed conversion leaves it as it was.
  VariantClear(pvargDest);
  *pvargDest = result;
  return S_OK;
}

HRESULT VariantChangeType(VARIANTARG* pvargDest, const VARIANTARG* pvarSrc, USHORT wFlags, VARTYPE vt) {
  return VariantChangeTypeEx(pvargDest, pvarSrc, LOCALE_USER_DEFAULT, wFlags, vt);
}

}  // extern "C"
