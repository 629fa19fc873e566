// IDispatchImpl: the IDispatch half of a dual interface, answered from the interface's
// dispatch table (com/dispatch_table.h) instead of a type library. T's table must be declared
// with DECLARE_DISPATCH_TABLE(T) where T is declared. No type information is offered
// (GetTypeInfoCount gives 0), so clients bind by name through GetIDsOfNames.
#pragma once

#include "dispatch_table.h"
#include "ole2.h"

namespace ATL {

template <class T, const IID* piid = nullptr, const GUID* plibid = nullptr, WORD wMajor = 1, WORD wMinor = 0>
class IDispatchImpl : public T {
 public:
  typedef T _DispatchInterface;

  STDMETHOD(GetTypeInfoCount)(UINT* pctinfo) override {
    if (!pctinfo) return E_POINTER;
    *pctinfo = 0;
    return S_OK;
  }
  STDMETHOD(GetTypeInfo)(UINT, LCID, ITypeInfo** ppTInfo) override {
    if (ppTInfo) *ppTInfo = nullptr;
    return TYPE_E_ELEMENTNOTFOUND;
  }
  STDMETHOD(GetIDsOfNames)(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID, DISPID* rgdispid) override {
    if (!IsEqualGUID(riid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
    return table().GetIDsOfNames(rgszNames, cNames, rgdispid);
  }
  STDMETHOD(Invoke)(DISPID dispidMember, REFIID riid, LCID, WORD wFlags, DISPPARAMS* pdispparams,
                    VARIANT* pvarResult, EXCEPINFO* pexcepinfo, UINT* puArgErr) override {
    if (!IsEqualGUID(riid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
    return table().Invoke(static_cast<IDispatch*>(static_cast<T*>(this)), dispidMember, wFlags, pdispparams,
                          pvarResult, pexcepinfo, puArgErr);
  }

 private:
  static const ::com::DispatchTable& table() { return vantrelDispatchTable(static_cast<T*>(nullptr)); }
};

}  // namespace ATL
