// The concrete ATL objects around a class T (which derives from CComObjectRootEx and has an
// interface map):
//   CComObject<T>           a stand-alone object; counts itself in the module while it lives;
//   CComObjectNoLock<T>     the same without the module count (class factories);
//   CComContainedObject<T>  T inside an aggregate: its IUnknown is the outer object's;
//   CComAggObject<T>        the inner unknown of an aggregate, owning a CComContainedObject<T>;
// and the creators that class factories call (CComCreator, CComCreator2, CComFailCreator),
// chosen per class with DECLARE_AGGREGATABLE / DECLARE_NOT_AGGREGATABLE /
// DECLARE_ONLY_AGGREGATABLE. The objects are allocated with new and delete themselves on their
// last Release, as COM's ownership rule says.
#pragma once

#include <new>

#include "atl_module.h"
#include "atl_object_root.h"

namespace ATL {

typedef HRESULT(WINAPI _ATL_CREATORFUNC)(void* pv, REFIID riid, LPVOID* ppv);

template <class Base>
class CComObject : public Base {
 public:
  typedef Base _BaseClass;
  explicit CComObject(void* = nullptr) { AtlModuleLock(); }
  virtual ~CComObject() {
    // A reference taken during FinalRelease must not bring the object back to life.
    this->m_dwRef = kDestroyingReferenceCount;
    this->FinalRelease();
    AtlModuleUnlock();
  }
  STDMETHOD_(ULONG, AddRef)() override { return this->InternalAddRef(); }
  STDMETHOD_(ULONG, Release)() override {
    ULONG left = this->InternalRelease();
    if (left == 0) delete this;
    return left;
  }
  STDMETHOD(QueryInterface)(REFIID iid, void** ppvObject) override { return this->_InternalQueryInterface(iid, ppvObject); }
  template <class Q>
  HRESULT QueryInterface(Q** pp) {
    return QueryInterface(__uuidof(Q), reinterpret_cast<void**>(pp));
  }

  // A new object with no reference yet and FinalConstruct run; the caller AddRefs it.
  static HRESULT WINAPI CreateInstance(CComObject<Base>** pp) {
    if (!pp) return E_POINTER;
    *pp = nullptr;
    auto* object = new (std::nothrow) CComObject<Base>();
    if (!object) return E_OUTOFMEMORY;
    object->SetVoid(nullptr);
    object->InternalFinalConstructAddRef();
    HRESULT hr = object->FinalConstruct();
    object->InternalFinalConstructRelease();
    if (FAILED(hr)) {
      delete object;
      return hr;
    }
    *pp = object;
    return S_OK;
  }
};

template <class Base>
class CComObjectNoLock : public Base {
 public:
  typedef Base _BaseClass;
  explicit CComObjectNoLock(void* = nullptr) {}
  virtual ~CComObjectNoLock() {
    this->m_dwRef = kDestroyingReferenceCount;
    this->FinalRelease();
  }
  STDMETHOD_(ULONG, AddRef)() override { return this->InternalAddRef(); }
  STDMETHOD_(ULONG, Release)() override {
    ULONG left = this->InternalRelease();
    if (left == 0) delete this;
    return left;
  }
  STDMETHOD(QueryInterface)(REFIID iid, void** ppvObject) override { return this->_InternalQueryInterface(iid, ppvObject); }
};

template <class Base>
class CComContainedObject : public Base {
 public:
  typedef Base _BaseClass;
  explicit CComContainedObject(void* pv) { this->m_pOuterUnknown = static_cast<IUnknown*>(pv); }
  STDMETHOD_(ULONG, AddRef)() override { return this->OuterAddRef(); }
  STDMETHOD_(ULONG, Release)() override { return this->OuterRelease(); }
  STDMETHOD(QueryInterface)(REFIID iid, void** ppvObject) override { return this->OuterQueryInterface(iid, ppvObject); }
  IUnknown* GetControllingUnknown() { return this->m_pOuterUnknown; }
};

// The inner unknown of an aggregate: counts its own references, answers IUnknown with itself
// and every other interface from the contained object, whose IUnknown is the outer one.
template <class Contained>
class CComAggObject : public IUnknown, public CComObjectRootEx<typename Contained::_ThreadModel::ThreadModelNoCS> {
 public:
  typedef Contained _BaseClass;
  explicit CComAggObject(void* pv) : m_contained(pv) { AtlModuleLock(); }
  virtual ~CComAggObject() {
    this->m_dwRef = kDestroyingReferenceCount;
    FinalRelease();
    AtlModuleUnlock();
  }
  HRESULT FinalConstruct() {
    CComObjectRootEx<typename Contained::_ThreadModel::ThreadModelNoCS>::FinalConstruct();
    return m_contained.FinalConstruct();
  }
  void FinalRelease() { m_contained.FinalRelease(); }
  STDMETHOD_(ULONG, AddRef)() override { return this->InternalAddRef(); }
  STDMETHOD_(ULONG, Release)() override {
    ULONG left = this->InternalRelease();
    if (left == 0) delete this;
    return left;
  }
  STDMETHOD(QueryInterface)(REFIID iid, void** ppvObject) override {
    if (!ppvObject) return E_POINTER;
    if (IsEqualGUID(iid, IID_IUnknown)) {
      *ppvObject = static_cast<IUnknown*>(this);
      AddRef();
      return S_OK;
    }
    return m_contained._InternalQueryInterface(iid, ppvObject);
  }

  CComContainedObject<Contained> m_contained;
};

template <class T>
class CComCreator {
 public:
  static HRESULT WINAPI CreateInstance(void* pv, REFIID riid, LPVOID* ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    T* object = new (std::nothrow) T(pv);
    if (!object) return E_OUTOFMEMORY;
    object->SetVoid(pv);
    object->InternalFinalConstructAddRef();
    HRESULT hr = object->FinalConstruct();
    object->InternalFinalConstructRelease();
    if (SUCCEEDED(hr)) hr = object->QueryInterface(riid, ppv);
    if (FAILED(hr)) delete object;
    return hr;
  }
};

// Without an outer unknown the first creator runs, with one the second.
template <class T1, class T2>
class CComCreator2 {
 public:
  static HRESULT WINAPI CreateInstance(void* pv, REFIID riid, LPVOID* ppv) {
    return pv == nullptr ? T1::CreateInstance(nullptr, riid, ppv) : T2::CreateInstance(pv, riid, ppv);
  }
};

template <HRESULT hr>
class CComFailCreator {
 public:
  static HRESULT WINAPI CreateInstance(void*, REFIID, LPVOID* ppv) {
    if (ppv) *ppv = nullptr;
    return hr;
  }
};

}  // namespace ATL

#define DECLARE_AGGREGATABLE(x)                                                       \
 public:                                                                               \
  typedef ATL::CComCreator2<ATL::CComCreator<ATL::CComObject<x>>,                      \
                            ATL::CComCreator<ATL::CComAggObject<x>>> _CreatorClass;
#define DECLARE_NOT_AGGREGATABLE(x)                                                   \
 public:                                                                               \
  typedef ATL::CComCreator2<ATL::CComCreator<ATL::CComObject<x>>,                      \
                            ATL::CComFailCreator<CLASS_E_NOAGGREGATION>> _CreatorClass;
#define DECLARE_ONLY_AGGREGATABLE(x)                                                  \
 public:                                                                               \
  typedef ATL::CComCreator2<ATL::CComFailCreator<E_FAIL>,                              \
                            ATL::CComCreator<ATL::CComAggObject<x>>> _CreatorClass;
// Holds a reference across FinalConstruct, for objects that hand themselves out in it.
#define DECLARE_PROTECT_FINAL_CONSTRUCT()                          \
  void InternalFinalConstructAddRef() { this->InternalAddRef(); }  \
  void InternalFinalConstructRelease() { this->InternalRelease(); }
#define DECLARE_GET_CONTROLLING_UNKNOWN()
