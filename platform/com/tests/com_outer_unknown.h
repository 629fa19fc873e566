// The outer object of an aggregate as a component's tests make one: it answers IUnknown itself
// and hands every other interface to the inner object it created, whose IUnknown it holds.
#pragma once

#include "objbase.h"

struct OuterUnknown : IUnknown {
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (IsEqualGUID(riid, IID_IUnknown)) {
      *ppv = static_cast<IUnknown*>(this);
      AddRef();
      return S_OK;
    }
    return inner->QueryInterface(riid, ppv);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
  ULONG STDMETHODCALLTYPE Release() override { return --references; }
  ULONG references = 1;
  IUnknown* inner = nullptr;
};
