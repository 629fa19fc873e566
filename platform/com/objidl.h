// The COM object interfaces below automation: IMalloc here, and the structured-storage
// interfaces (IStorage, IStream, ...) from storage_objidl.h once that part of the layer exists.
#pragma once

#include "unknwn.h"
#include "wtypes.h"

DEFINE_GUID(IID_IMalloc, 0x00000002, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46);

struct IMalloc : public IUnknown {
  virtual void* STDMETHODCALLTYPE Alloc(SIZE_T cb) = 0;
  virtual void* STDMETHODCALLTYPE Realloc(void* pv, SIZE_T cb) = 0;
  virtual void STDMETHODCALLTYPE Free(void* pv) = 0;
  virtual SIZE_T STDMETHODCALLTYPE GetSize(void* pv) = 0;
  virtual int STDMETHODCALLTYPE DidAlloc(void* pv) = 0;
  virtual void STDMETHODCALLTYPE HeapMinimize() = 0;
};
typedef IMalloc* LPMALLOC;
VANTREL_UUIDOF(IMalloc, IID_IMalloc)

#if __has_include("storage_objidl.h")
#include "storage_objidl.h"
#endif
