// AtlReportError: error information for the calling thread, as Automation clients read it.
#include "atl_error.h"

#include "stringapi.h"

namespace ATL {

HRESULT WINAPI AtlReportError(const CLSID& clsid, LPCOLESTR lpszDesc, const IID& iid, HRESULT hRes) {
  ICreateErrorInfo* created = nullptr;
  if (SUCCEEDED(CreateErrorInfo(&created))) {
    created->SetGUID(iid);
    LPOLESTR progId = nullptr;
    if (SUCCEEDED(ProgIDFromCLSID(clsid, &progId))) {
      created->SetSource(progId);
      CoTaskMemFree(progId);
    }
    created->SetDescription(const_cast<LPOLESTR>(lpszDesc));
    IErrorInfo* info = nullptr;
    if (SUCCEEDED(created->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info)))) {
      SetErrorInfo(0, info);
      info->Release();
    }
    created->Release();
  }
  return hRes == 0 ? DISP_E_EXCEPTION : hRes;
}

HRESULT WINAPI AtlReportError(const CLSID& clsid, LPCSTR lpszDesc, const IID& iid, HRESULT hRes) {
  std::u16string wide = win32::widen1252(lpszDesc ? lpszDesc : "");
  return AtlReportError(clsid, wide.c_str(), iid, hRes);
}

}  // namespace ATL
