// VARIANT lifetime: initialising, clearing (which frees what the variant owns) and copying
// (which duplicates what it owns: a new BSTR, an AddRef, a copied array).
#include "oleauto.h"

namespace {

// The order matters: a by-reference value borrows whatever its base type is, so VT_BYREF|VT_BSTR
// owns nothing. An array owns its storage even with plain elements, so VT_ARRAY|VT_I4 gives false.
bool ownsNothing(VARTYPE vt) {
  if (vt & VT_BYREF) return true;
  switch (vt & VT_TYPEMASK) {
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_UNKNOWN:
    case VT_RECORD:
      return false;
    default:
      return !(vt & VT_ARRAY);
  }
}

// Relies on the numeric order of the VARTYPE constants. VT_RECORD lies outside both ranges, so it
// is rejected here before the ownership test can matter.
bool isKnownType(VARTYPE vt) {
  VARTYPE base = vt & VT_TYPEMASK;
  if (vt & ~(VT_TYPEMASK | VT_BYREF | VT_ARRAY)) return false;
  if (base <= VT_UNKNOWN || base == VT_DECIMAL) return true;
  return base >= VT_I1 && base <= VT_UINT;
}

}  // namespace

extern "C" {

// Never reads the old contents, so it suits raw memory. On a variant that owns something it would
// leak; VariantClear is for that.
void VariantInit(VARIANTARG* pvarg) {
  if (!pvarg) return;
  pvarg->vt = VT_EMPTY;
  pvarg->wReserved1 = pvarg->wReserved2 = pvarg->wReserved3 = 0;
}

HRESULT VariantClear(VARIANTARG* pvarg) {
  if (!pvarg) return E_INVALIDARG;
  if (!isKnownType(pvarg->vt)) return DISP_E_BADVARTYPE;
  if (!ownsNothing(pvarg->vt)) {
    if (pvarg->vt & VT_ARRAY) {
      HRESULT hr = SafeArrayDestroy(pvarg->parray);
      // The type is left unchanged on failure, so the variant still owns its array.
      if (FAILED(hr)) return hr;
    } else {
      switch (pvarg->vt) {
        case VT_BSTR: SysFreeString(pvarg->bstrVal); break;
        case VT_DISPATCH:
        case VT_UNKNOWN:
          if (pvarg->punkVal) pvarg->punkVal->Release();
          break;
        default: break;
      }
    }
  }
  pvarg->vt = VT_EMPTY;
  return S_OK;
}

HRESULT VariantCopy(VARIANTARG* pvargDest, const VARIANTARG* pvargSrc) {
  if (!pvargDest || !pvargSrc) return E_INVALIDARG;
  // Without this test, clearing the destination would destroy the source.
  if (pvargDest == pvargSrc) return S_OK;
  // Checked before the destination is cleared, so a bad source leaves it intact. Failures after
  // the clear leave it VT_EMPTY.
  if (!isKnownType(pvargSrc->vt)) return DISP_E_BADVARTYPE;
  HRESULT hr = VariantClear(pvargDest);
  if (FAILED(hr)) return hr;
  VARIANT copy = *pvargSrc;
  if (!ownsNothing(copy.vt)) {
    if (copy.vt & VT_ARRAY) {
      hr = SafeArrayCopy(pvargSrc->parray, &copy.parray);
      if (FAILED(hr)) return hr;
    } else if (copy.vt == VT_BSTR) {
      if (pvargSrc->bstrVal) {
        // Copies by byte count, which keeps embedded zeros and odd lengths. A null BSTR stays
        // null.
        copy.bstrVal = SysAllocStringByteLen(reinterpret_cast<LPCSTR>(pvargSrc->bstrVal),
                                             SysStringByteLen(pvargSrc->bstrVal));
        if (!copy.bstrVal) return E_OUTOFMEMORY;
      }
    } else if (copy.vt == VT_DISPATCH || copy.vt == VT_UNKNOWN) {
      if (copy.punkVal) copy.punkVal->AddRef();
    }
  }
  *pvargDest = copy;
  return S_OK;
}

HRESULT VariantCopyInd(VARIANT* pvarDest, const VARIANTARG* pvargSrc) {
  if (!pvarDest || !pvargSrc) return E_INVALIDARG;
  if (!(pvargSrc->vt & VT_BYREF)) return VariantCopy(pvarDest, pvargSrc);
  VARIANT value;
  VariantInit(&value);
  VARTYPE vt = pvargSrc->vt & ~VT_BYREF;
  if (!isKnownType(vt)) return DISP_E_BADVARTYPE;
  // The variant pointed to may itself be by reference, so it is resolved again from the start.
  if (vt == VT_VARIANT) return VariantCopyInd(pvarDest, pvargSrc->pvarVal);
  value.vt = vt;
  if (vt & VT_ARRAY) {
    value.parray = *pvargSrc->pparray;
  } else {
    switch (vt) {
      // Cases are grouped by width, not meaning: the bits are copied through one member of the
      // union, so a VT_R4 travels unchanged through lVal.
      case VT_I1: case VT_UI1: value.bVal = *pvargSrc->pbVal; break;
      case VT_I2: case VT_UI2: case VT_BOOL: value.iVal = *pvargSrc->piVal; break;
      case VT_I4: case VT_UI4: case VT_INT: case VT_UINT: case VT_ERROR: case VT_R4: value.lVal = *pvargSrc->plVal; break;
      case VT_I8: case VT_UI8: case VT_R8: case VT_DATE: case VT_CY: value.llVal = *pvargSrc->pllVal; break;
      case VT_BSTR: value.bstrVal = *pvargSrc->pbstrVal; break;
      case VT_DISPATCH: case VT_UNKNOWN: value.punkVal = *pvargSrc->ppunkVal; break;
      // A DECIMAL overlays the whole VARIANT, including vt, so the type must be set again after
      // the copy.
      case VT_DECIMAL: value.decVal = *pvargSrc->pdecVal; value.vt = VT_DECIMAL; break;
      default: return DISP_E_BADVARTYPE;
    }
  }
  // `value` borrows; VariantCopy duplicates what it points at.
  HRESULT hr = S_OK;
  // When source and destination are one variant, the copy is built aside and then stored. The
  // overwritten value was by reference and owned nothing, so it needs no clearing.
  if (pvarDest == pvargSrc) {
    VARIANT owned;
    VariantInit(&owned);
    hr = VariantCopy(&owned, &value);
    if (SUCCEEDED(hr)) *pvarDest = owned;
  } else {
    hr = VariantCopy(pvarDest, &value);
  }
  return hr;
}

}  // extern "C"
