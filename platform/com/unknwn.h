// IUnknown and IClassFactory, the interface-declaration macros, and the interface identifiers
// the layer itself answers to.
//
// An interface is a C++ class of pure virtual functions; on this compiler (Itanium C++ ABI, no
// virtual destructor) its vtable is the array of those functions in declaration order, which
// is what COM's binary layout asks for. Interfaces therefore never declare a destructor.
// Not done: the C binding (lpVtbl structs) and marshalling.
#pragma once

#include <type_traits>

#include "comerror.h"
#include "guiddef.h"
#include "win32_types.h"

#define interface struct
#ifndef EXTERN_C
#define EXTERN_C extern "C"
#endif
#define STDMETHOD(method) virtual HRESULT STDMETHODCALLTYPE method
#define STDMETHOD_(type, method) virtual type STDMETHODCALLTYPE method
#define STDMETHODV(method) virtual HRESULT STDMETHODVCALLTYPE method
#define STDMETHODIMP HRESULT STDMETHODCALLTYPE
#define STDMETHODIMP_(type) type STDMETHODCALLTYPE
#define STDMETHODVCALLTYPE
#define PURE = 0
#define THIS_
#define THIS void
#define STDAPI_(type) extern "C" type
#define STDAPIV STDAPI
#define DECLSPEC_UUID(x)
#define DECLSPEC_NOVTABLE
#define MIDL_INTERFACE(x) struct
#define DECLARE_INTERFACE(iface) struct iface
#define DECLARE_INTERFACE_(iface, base) struct iface : public base

DEFINE_GUID(IID_IUnknown, 0x00000000, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46);
DEFINE_GUID(IID_IClassFactory, 0x00000001, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46);

// __uuidof(T): an interface or class names its identifier by specialising com::uuid_of.
// VANTREL_UUIDOF(IFoo, IID_IFoo) ties the two together after both are declared.
namespace com {
template <class T>
struct uuid_of;
template <class T>
using uuid_key_t = std::remove_cv_t<std::remove_pointer_t<std::remove_reference_t<T>>>;
}  // namespace com
#define VANTREL_UUIDOF(type, guid)              \
  namespace com {                               \
  template <>                                   \
  struct uuid_of<type> {                        \
    static const GUID& get() { return guid; }   \
  };                                            \
  }
#define __uuidof(type) (::com::uuid_of<::com::uuid_key_t<type>>::get())

struct IUnknown {
  virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppvObject) = 0;
  virtual ULONG STDMETHODCALLTYPE AddRef() = 0;
  virtual ULONG STDMETHODCALLTYPE Release() = 0;

  // The typed form: the interface's identifier comes from the pointer's type.
  template <class Q>
  HRESULT QueryInterface(Q** pp) {
    return QueryInterface(__uuidof(Q), reinterpret_cast<void**>(pp));
  }
};
typedef IUnknown* LPUNKNOWN;

struct IClassFactory : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* pUnkOuter, REFIID riid, void** ppvObject) = 0;
  virtual HRESULT STDMETHODCALLTYPE LockServer(BOOL fLock) = 0;
};
typedef IClassFactory* LPCLASSFACTORY;

VANTREL_UUIDOF(IUnknown, IID_IUnknown)
VANTREL_UUIDOF(IClassFactory, IID_IClassFactory)
