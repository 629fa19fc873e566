// SAFEARRAY: one block holding the descriptor (with cDims bounds) and, after it, the
// elements. The element type is kept in the four bytes before the descriptor, where
// SafeArrayGetVartype finds it, so that copying and destroying know what the elements own.
// Elements of type BSTR, VARIANT, IUnknown and IDispatch are owned by the array.
#include <cstring>
#include <cstdint>

#include "objbase.h"
#include "oleauto.h"

namespace {

// The type word sits at the start of these bytes. SafeArrayCreate, typeWordOf and SafeArrayDestroy
// all rely on the same distance.
constexpr size_t kTypeBytes = 16;  // keeps the descriptor 16-byte aligned after the type word

// Zero means the type cannot be an array element, and SafeArrayCreate then returns null.
size_t elementSize(VARTYPE vt) {
  switch (vt) {
    case VT_I1: case VT_UI1: return 1;
    case VT_I2: case VT_UI2: case VT_BOOL: return 2;
    case VT_I4: case VT_UI4: case VT_INT: case VT_UINT: case VT_R4: case VT_ERROR: return 4;
    case VT_I8: case VT_UI8: case VT_R8: case VT_CY: case VT_DATE: return 8;
    case VT_BSTR: case VT_UNKNOWN: case VT_DISPATCH: return sizeof(void*);
    case VT_VARIANT: return sizeof(VARIANT);
    case VT_DECIMAL: return sizeof(DECIMAL);
    default: return 0;
  }
}

// The flags describe the array to its users; releasing and copying here go by the type word
// instead.
USHORT featuresOf(VARTYPE vt) {
  switch (vt) {
    case VT_BSTR: return FADF_HAVEVARTYPE | FADF_BSTR;
    case VT_UNKNOWN: return FADF_HAVEVARTYPE | FADF_UNKNOWN;
    case VT_DISPATCH: return FADF_HAVEVARTYPE | FADF_DISPATCH;
    case VT_VARIANT: return FADF_HAVEVARTYPE | FADF_VARIANT;
    default: return FADF_HAVEVARTYPE;
  }
}

// Returns a reference so that SafeArrayCreate can write the type through it. It is valid only for
// a descriptor made by SafeArrayCreate, since any other has no type word in front.
VARTYPE& typeWordOf(SAFEARRAY* psa) { return *reinterpret_cast<VARTYPE*>(reinterpret_cast<char*>(psa) - kTypeBytes); }

// SAFEARRAY already contains one bound, hence dims - 1. The value is unsigned, so dims must be at
// least 1.
size_t descriptorSize(UINT dims) { return sizeof(SAFEARRAY) + (dims - 1) * sizeof(SAFEARRAYBOUND); }

size_t elementCount(const SAFEARRAY* psa) {
  size_t count = 1;
  for (USHORT i = 0; i < psa->cDims; ++i) count *= psa->rgsabound[i].cElements;
  return count;
}

// The flat index of an element; the bounds are stored last dimension first, as on Windows, so
// rgIndices[0] (the first, left-most index) pairs with rgsabound[cDims - 1].
bool flatIndex(SAFEARRAY* psa, const LONG* indices, size_t& flat) {
  flat = 0;
  for (USHORT d = 0; d < psa->cDims; ++d) {
    const SAFEARRAYBOUND& bound = psa->rgsabound[psa->cDims - 1 - d];
    // Widened first, because index 2147483647 with lower bound -1 would overflow a 32-bit
    // subtraction.
    long long offset = static_cast<long long>(indices[d]) - bound.lLbound;
    if (offset < 0 || offset >= static_cast<long long>(bound.cElements)) return false;
    // For 2 by 3 elements with lower bounds 0, indexes (1, 2) give 0 * 2 + 1 = 1, then 1 * 3 + 2 =
    // 5.
    flat = flat * bound.cElements + static_cast<size_t>(offset);
  }
  return true;
}

// Gives up what the element owns, then zeroes it, so the slot holds no stale pointer.
void releaseElement(VARTYPE vt, void* element) {
  switch (vt) {
    case VT_BSTR: SysFreeString(*static_cast<BSTR*>(element)); break;
    case VT_UNKNOWN:
    case VT_DISPATCH: {
      IUnknown* unknown = *static_cast<IUnknown**>(element);
      if (unknown) unknown->Release();
      break;
    }
    case VT_VARIANT: VariantClear(static_cast<VARIANT*>(element)); break;
    default: break;
  }
  std::memset(element, 0, elementSize(vt));
}

// The target is treated as raw memory: its old content is overwritten without being released, so a
// caller with a live element there must release it separately.
HRESULT copyElement(VARTYPE vt, void* target, const void* source) {
  switch (vt) {
    case VT_BSTR: {
      BSTR text = *static_cast<const BSTR*>(source);
      // Copying by length keeps zero characters inside the text, and a null BSTR stays null.
      BSTR copy = text ? SysAllocStringLen(text, SysStringLen(text)) : nullptr;
      if (text && !copy) return E_OUTOFMEMORY;
      *static_cast<BSTR*>(target) = copy;
      return S_OK;
    }
    case VT_UNKNOWN:
    case VT_DISPATCH: {
      IUnknown* unknown = *static_cast<IUnknown* const*>(source);
      if (unknown) unknown->AddRef();
      *static_cast<IUnknown**>(target) = unknown;
      return S_OK;
    }
    case VT_VARIANT:
      // VariantCopy clears its destination first, so the raw target must be a valid empty VARIANT
      // before the call.
      VariantInit(static_cast<VARIANT*>(target));
      return VariantCopy(static_cast<VARIANT*>(target), static_cast<const VARIANT*>(source));
    default: std::memcpy(target, source, elementSize(vt)); return S_OK;
  }
}

}  // namespace

extern "C" {

SAFEARRAY* SafeArrayCreate(VARTYPE vt, UINT cDims, SAFEARRAYBOUND* rgsabound) {
  size_t size = elementSize(vt);
  if (!size || cDims == 0 || cDims > 0xFFFF || !rgsabound) return nullptr;
  size_t count = 1;
  for (UINT i = 0; i < cDims; ++i) {
    // Dividing tests whether count * cElements * size would overflow without computing it. The
    // zero test avoids a division by zero; an empty dimension is allowed.
    if (rgsabound[i].cElements && count > SIZE_MAX / rgsabound[i].cElements / size) return nullptr;
    count *= rgsabound[i].cElements;
  }
  size_t header = kTypeBytes + descriptorSize(cDims);
  // Rounds up so that the elements start on a multiple of 16 within the block: 56 becomes 71 / 16
  // * 16 = 64.
  header = (header + 15) / 16 * 16;
  char* block = static_cast<char*>(CoTaskMemAlloc(header + count * size));
  if (!block) return nullptr;
  // Zeroed elements are null pointers or empty VARIANTs, so an array that was never or only partly
  // filled can be destroyed. It also starts cLocks at 0.
  std::memset(block, 0, header + count * size);
  auto* psa = reinterpret_cast<SAFEARRAY*>(block + kTypeBytes);
  typeWordOf(psa) = vt;
  psa->cDims = static_cast<USHORT>(cDims);
  psa->fFeatures = featuresOf(vt);
  psa->cbElements = static_cast<ULONG>(size);
  psa->pvData = block + header;
  // The caller lists bounds first dimension first; the descriptor keeps them reversed.
  for (UINT i = 0; i < cDims; ++i) psa->rgsabound[cDims - 1 - i] = rgsabound[i];
  return psa;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lLbound, ULONG cElements) {
  SAFEARRAYBOUND bound = {cElements, lLbound};
  return SafeArrayCreate(vt, 1, &bound);
}

// Null counts as success. A locked array is left whole, because someone may still hold its data
// pointer.
HRESULT SafeArrayDestroy(SAFEARRAY* psa) {
  if (!psa) return S_OK;
  if (psa->cLocks) return DISP_E_ARRAYISLOCKED;
  VARTYPE vt = typeWordOf(psa);
  size_t count = elementCount(psa);
  for (size_t i = 0; i < count; ++i) releaseElement(vt, static_cast<char*>(psa->pvData) + i * psa->cbElements);
  // The block begins before the descriptor, and the elements lie in the same block, so this one
  // call frees everything.
  CoTaskMemFree(reinterpret_cast<char*>(psa) - kTypeBytes);
  return S_OK;
}

UINT SafeArrayGetDim(SAFEARRAY* psa) { return psa ? psa->cDims : 0; }
UINT SafeArrayGetElemsize(SAFEARRAY* psa) { return psa ? psa->cbElements : 0; }

// nDim counts from 1 at the left-most dimension, against the stored order: with two dimensions,
// nDim 1 reads rgsabound[1].
HRESULT SafeArrayGetLBound(SAFEARRAY* psa, UINT nDim, LONG* plLbound) {
  if (!psa || !plLbound) return E_INVALIDARG;
  if (nDim < 1 || nDim > psa->cDims) return DISP_E_BADINDEX;
  *plLbound = psa->rgsabound[psa->cDims - nDim].lLbound;
  return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* psa, UINT nDim, LONG* plUbound) {
  if (!psa || !plUbound) return E_INVALIDARG;
  if (nDim < 1 || nDim > psa->cDims) return DISP_E_BADINDEX;
  const SAFEARRAYBOUND& bound = psa->rgsabound[psa->cDims - nDim];
  *plUbound = static_cast<LONG>(bound.lLbound + static_cast<long long>(bound.cElements) - 1);
  return S_OK;
}

HRESULT SafeArrayGetVartype(SAFEARRAY* psa, VARTYPE* pvt) {
  if (!psa || !pvt) return E_INVALIDARG;
  *pvt = typeWordOf(psa);
  return S_OK;
}

HRESULT SafeArrayLock(SAFEARRAY* psa) {
  if (!psa) return E_INVALIDARG;
  ++psa->cLocks;
  return S_OK;
}

HRESULT SafeArrayUnlock(SAFEARRAY* psa) {
  if (!psa) return E_INVALIDARG;
  // Without this test the unsigned count would wrap to its maximum and SafeArrayDestroy would
  // refuse the array.
  if (!psa->cLocks) return E_UNEXPECTED;
  --psa->cLocks;
  return S_OK;
}

// Takes a lock along with the pointer, so each successful call needs its own
// SafeArrayUnaccessData.
HRESULT SafeArrayAccessData(SAFEARRAY* psa, void** ppvData) {
  if (!psa || !ppvData) return E_INVALIDARG;
  ++psa->cLocks;
  *ppvData = psa->pvData;
  return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* psa) { return SafeArrayUnlock(psa); }

// The caller owns the copy in pv and must free, release or clear it according to the type. What pv
// held before is overwritten without being released.
HRESULT SafeArrayGetElement(SAFEARRAY* psa, LONG* rgIndices, void* pv) {
  if (!psa || !rgIndices || !pv) return E_INVALIDARG;
  size_t flat;
  if (!flatIndex(psa, rgIndices, flat)) return DISP_E_BADINDEX;
  return copyElement(typeWordOf(psa), pv, static_cast<char*>(psa->pvData) + flat * psa->cbElements);
}

HRESULT SafeArrayPutElement(SAFEARRAY* psa, LONG* rgIndices, void* pv) {
  if (!psa || !rgIndices) return E_INVALIDARG;
  size_t flat;
  if (!flatIndex(psa, rgIndices, flat)) return DISP_E_BADINDEX;
  VARTYPE vt = typeWordOf(psa);
  void* element = static_cast<char*>(psa->pvData) + flat * psa->cbElements;
  // As on Windows, a BSTR or interface element is given as the BSTR or pointer itself.
  const void* source = pv;
  if (vt == VT_BSTR || vt == VT_UNKNOWN || vt == VT_DISPATCH) source = &pv;
  alignas(VARIANT) char fresh[sizeof(VARIANT)];
  // Copying before releasing keeps the old element intact when the copy fails, and lets the source
  // be the very value being replaced.
  HRESULT hr = copyElement(vt, fresh, source);
  if (FAILED(hr)) return hr;
  releaseElement(vt, element);
  // Moves ownership of the copy from fresh into the array, so fresh must not be released
  // afterwards.
  std::memcpy(element, fresh, psa->cbElements);
  return S_OK;
}

HRESULT SafeArrayCopy(SAFEARRAY* psa, SAFEARRAY** ppsaOut) {
  if (!ppsaOut) return E_INVALIDARG;
  *ppsaOut = nullptr;
  if (!psa) return S_OK;
  SAFEARRAYBOUND bounds[64];
  if (psa->cDims > 64) return E_INVALIDARG;
  // Back to first dimension first, because SafeArrayCreate reverses the bounds again.
  for (USHORT i = 0; i < psa->cDims; ++i) bounds[i] = psa->rgsabound[psa->cDims - 1 - i];
  VARTYPE vt = typeWordOf(psa);
  SAFEARRAY* copy = SafeArrayCreate(vt, psa->cDims, bounds);
  if (!copy) return E_OUTOFMEMORY;
  size_t count = elementCount(psa);
  for (size_t i = 0; i < count; ++i) {
    HRESULT hr = copyElement(vt, static_cast<char*>(copy->pvData) + i * copy->cbElements,
                             static_cast<char*>(psa->pvData) + i * psa->cbElements);
    if (FAILED(hr)) {
      // The elements not yet reached are still zero from SafeArrayCreate, so destroying the
      // half-filled copy releases only what was copied.
      SafeArrayDestroy(copy);
      return hr;
    }
  }
  *ppsaOut = copy;
  return S_OK;
}

}  // extern "C"
