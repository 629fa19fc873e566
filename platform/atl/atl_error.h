// Error information from ATL objects: AtlReportError fills the thread's error information
// (source = the class's ProgID when registered, else empty) and returns the HRESULT to
// return from the member (DISP_E_EXCEPTION when none is given), and ISupportErrorInfoImpl
// tells clients for which interface that information is meant.
#pragma once

#include "ole2.h"

namespace ATL {

HRESULT WINAPI AtlReportError(const CLSID& clsid, LPCOLESTR lpszDesc, const IID& iid = GUID_NULL, HRESULT hRes = 0);
HRESULT WINAPI AtlReportError(const CLSID& clsid, LPCSTR lpszDesc, const IID& iid = GUID_NULL, HRESULT hRes = 0);

template <const IID* piid>
class ISupportErrorInfoImpl : public ISupportErrorInfo {
 public:
  STDMETHOD(InterfaceSupportsErrorInfo)(REFIID riid) override { return IsEqualGUID(riid, *piid) ? S_OK : S_FALSE; }
};

}  // namespace ATL
