// CTally, the coclass Tally of the test component.
#pragma once

#include <string>

#include "Tally.h"
#include "atlbase.h"
#include "atlcom.h"

#define IDR_TALLYSERVER 101
#define IDR_TALLY 102

class CTally : public ATL::CComObjectRootEx<ATL::CComSingleThreadModel>,
               public ATL::CComCoClass<CTally, &CLSID_Tally>,
               public ATL::ISupportErrorInfoImpl<&IID_ITally>,
               public ATL::IDispatchImpl<ITally, &IID_ITally, &LIBID_TallyLib> {
 public:
  DECLARE_REGISTRY_RESOURCEID(IDR_TALLY)

  BEGIN_COM_MAP(CTally)
  COM_INTERFACE_ENTRY(ITally)
  COM_INTERFACE_ENTRY(IDispatch)
  COM_INTERFACE_ENTRY(ISupportErrorInfo)
  END_COM_MAP()

  STDMETHOD(get_Name)(BSTR* pVal) override;
  STDMETHOD(put_Name)(BSTR newVal) override;
  STDMETHOD(Unassigned9)() override;
  STDMETHOD(Add)(LONG amount, VARIANT times, LONG* total) override;
  STDMETHOD(get_Total)(LONG* pVal) override;

 private:
  std::string name_;
  LONG total_ = 0;
};
