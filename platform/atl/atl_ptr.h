// CComPtr and CComQIPtr: interface pointers that AddRef on copy and Release on destruction.
// CComQIPtr<T> asks for __uuidof(T) (the interface's identifier declared with VANTREL_UUIDOF)
// unless an identifier is given.
#pragma once

#include <type_traits>

#include "ole2.h"

namespace ATL {

template <class T>
class CComPtr {
 public:
  T* p = nullptr;

  CComPtr() = default;
  CComPtr(T* lp) : p(lp) {
    if (p) p->AddRef();
  }
  CComPtr(const CComPtr& lp) : CComPtr(lp.p) {}
  CComPtr(CComPtr&& lp) noexcept : p(lp.p) { lp.p = nullptr; }
  ~CComPtr() { Release(); }
  CComPtr& operator=(T* lp) {
    if (lp) lp->AddRef();
    Release();
    p = lp;
    return *this;
  }
  CComPtr& operator=(const CComPtr& lp) { return *this = lp.p; }
  CComPtr& operator=(CComPtr&& lp) noexcept {
    if (this != &lp) {
      Release();
      p = lp.p;
      lp.p = nullptr;
    }
    return *this;
  }

  operator T*() const { return p; }
  T* operator->() const { return p; }
  T& operator*() const { return *p; }
  T** operator&() { return &p; }
  bool operator!() const { return p == nullptr; }

  void Release() {
    T* old = p;
    p = nullptr;
    if (old) old->Release();
  }
  void Attach(T* lp) {
    Release();
    p = lp;
  }
  T* Detach() {
    T* old = p;
    p = nullptr;
    return old;
  }
  HRESULT CopyTo(T** ppT) {
    if (!ppT) return E_POINTER;
    *ppT = p;
    if (p) p->AddRef();
    return S_OK;
  }
  HRESULT CoCreateInstance(REFCLSID rclsid, LPUNKNOWN pUnkOuter = nullptr, DWORD dwClsContext = CLSCTX_ALL) {
    Release();
    return ::CoCreateInstance(rclsid, pUnkOuter, dwClsContext, __uuidof(T), reinterpret_cast<void**>(&p));
  }
  template <class Q>
  HRESULT QueryInterface(Q** pp) const {
    return p->QueryInterface(__uuidof(Q), reinterpret_cast<void**>(pp));
  }
};

template <class T, const IID* piid = nullptr>
class CComQIPtr : public CComPtr<T> {
 public:
  CComQIPtr() = default;
  template <class Q>
  CComQIPtr(Q* lp) {
    assign(lp);
  }
  template <class Q>
  CComQIPtr& operator=(Q* lp) {
    this->Release();
    assign(lp);
    return *this;
  }

 private:
  // A pointer of the wanted type is kept as it is; any other is asked for the interface.
  template <class Q>
  void assign(Q* lp) {
    if (!lp) return;
    if constexpr (std::is_base_of_v<T, Q>) {
      this->p = lp;
      lp->AddRef();
    } else {
      lp->QueryInterface(piid ? *piid : __uuidof(T), reinterpret_cast<void**>(&this->p));
    }
  }
};

}  // namespace ATL
