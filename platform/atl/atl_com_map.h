// Interface maps: BEGIN_COM_MAP ... END_COM_MAP lists the interfaces an object answers
// QueryInterface for, and nothing else is answered (E_NOINTERFACE). IUnknown is the first
// entry's pointer, so the first entry must be a plain interface of the object.
// Entries name interfaces by their IID_ constant (COM_INTERFACE_ENTRY(IFoo) uses IID_IFoo).
#pragma once

#include "unknwn.h"

namespace ATL {

typedef HRESULT(WINAPI _ATL_CREATORARGFUNC)(void* pv, REFIID riid, LPVOID* ppv, DWORD_PTR dw);

struct _ATL_INTMAP_ENTRY {
  const IID* piid;  // null ends the map
  DWORD_PTR dw;     // offset of the interface in the object, or the function's argument
  _ATL_CREATORARGFUNC* pFunc;
};

#define _ATL_SIMPLEMAPENTRY ((ATL::_ATL_CREATORARGFUNC*)1)

// Offset of base class `base` inside `derived` (8 stands in for an address, as 0 would not move).
#define offsetofclass(base, derived) \
  (reinterpret_cast<DWORD_PTR>(static_cast<base*>(reinterpret_cast<derived*>(8))) - 8)

HRESULT WINAPI AtlInternalQueryInterface(void* pThis, const _ATL_INTMAP_ENTRY* pEntries, REFIID iid, void** ppvObject);

}  // namespace ATL

#define BEGIN_COM_MAP(x)                                                                 \
 public:                                                                                 \
  typedef x _ComMapClass;                                                                \
  HRESULT _InternalQueryInterface(REFIID iid, void** ppvObject) {                        \
    return this->InternalQueryInterface(this, _GetEntries(), iid, ppvObject);            \
  }                                                                                      \
  IUnknown* _GetRawUnknown() {                                                           \
    return reinterpret_cast<IUnknown*>(reinterpret_cast<DWORD_PTR>(this) + _GetEntries()->dw); \
  }                                                                                      \
  static const ATL::_ATL_INTMAP_ENTRY* WINAPI _GetEntries() {                            \
    static const ATL::_ATL_INTMAP_ENTRY _entries[] = {
#define COM_INTERFACE_ENTRY(x) {&IID_##x, offsetofclass(x, _ComMapClass), _ATL_SIMPLEMAPENTRY},
#define COM_INTERFACE_ENTRY_IID(iid, x) {&iid, offsetofclass(x, _ComMapClass), _ATL_SIMPLEMAPENTRY},
// An interface reached through one of several bases that derive from it (IDispatch of IFoo).
#define COM_INTERFACE_ENTRY2(x, x2)                                                                           \
  {&IID_##x,                                                                                                  \
   reinterpret_cast<DWORD_PTR>(static_cast<x*>(static_cast<x2*>(reinterpret_cast<_ComMapClass*>(8)))) - 8, \
   _ATL_SIMPLEMAPENTRY},
#define COM_INTERFACE_ENTRY2_IID(iid, x, x2)                                                                  \
  {&iid,                                                                                                      \
   reinterpret_cast<DWORD_PTR>(static_cast<x*>(static_cast<x2*>(reinterpret_cast<_ComMapClass*>(8)))) - 8, \
   _ATL_SIMPLEMAPENTRY},
// Hands the interface on to an aggregated inner object held in member `punk` (an IUnknown*).
#define COM_INTERFACE_ENTRY_AGGREGATE(iid, punk) \
  {&iid, static_cast<DWORD_PTR>(offsetof(_ComMapClass, punk)), ATL::_Delegate},
#define END_COM_MAP()   \
  {nullptr, 0, nullptr} \
  }                     \
  ;                     \
  return _entries;      \
  }                     \
  virtual ULONG STDMETHODCALLTYPE AddRef() = 0;                    \
  virtual ULONG STDMETHODCALLTYPE Release() = 0;                   \
  virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) = 0;

namespace ATL {
HRESULT WINAPI _Delegate(void* pv, REFIID iid, void** ppvObject, DWORD_PTR dw);
}  // namespace ATL
