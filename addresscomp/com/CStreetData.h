// CStreetData: the StreetData coclass. It owns one cStreetData for its whole life; each member
// converts its arguments, calls the engine and converts the result back (LocivexConversions.h).
// It answers QueryInterface for IUnknown, IDispatch and IStreetData only. The slots the
// interface assigns no member answer E_NOTIMPL.
#pragma once

#include <memory>

#include "LocivexServer.h"
#include "cStreetData.h"

// Exposes a street-record engine to COM clients, through the vtable or by name through IDispatch.
// The property getters and FindStreetNext take no key or search argument, and the engine pointer
// is the only field declared here, so whatever they depend on between calls is held by the engine.
// Clients that share one object therefore share that state, while separate objects have separate
// engines.
DECLARE_DISPATCH_TABLE(IStreetData);

// CComSingleThreadModel keeps the reference count without interlocked operations, so calls to one
// object must stay in one apartment.
class CStreetData : public ATL::CComObjectRootEx<ATL::CComSingleThreadModel>,
                    public ATL::CComCoClass<CStreetData, &CLSID_StreetData>,
                    public ATL::IDispatchImpl<IStreetData, &IID_IStreetData, &LIBID_LOCIVEXLib> {
 public:
  CStreetData();
  ~CStreetData();

  DECLARE_REGISTRY_RESOURCEID(IDR_STREETDATA)

  BEGIN_COM_MAP(CStreetData)
  COM_INTERFACE_ENTRY(IStreetData)
  COM_INTERFACE_ENTRY(IDispatch)
  END_COM_MAP()

  STDMETHOD(get_Company(BSTR* pVal)) override;
  STDMETHOD(get_PrimaryRangeLow(BSTR* pVal)) override;
  STDMETHOD(get_PrimaryRangeHigh(BSTR* pVal)) override;
  STDMETHOD(get_PrimaryRangeOddEven(BSTR* pVal)) override;
  STDMETHOD(get_PreDirection(BSTR* pVal)) override;
  STDMETHOD(get_StreetName(BSTR* pVal)) override;
  STDMETHOD(get_Suffix(BSTR* pVal)) override;
  STDMETHOD(get_PostDirection(BSTR* pVal)) override;
  STDMETHOD(get_SuiteName(BSTR* pVal)) override;
  STDMETHOD(get_SuiteRangeLow(BSTR* pVal)) override;
  STDMETHOD(get_SuiteRangeHigh(BSTR* pVal)) override;
  STDMETHOD(get_SuiteRangeOddEven(BSTR* pVal)) override;
  STDMETHOD(get_Zip(BSTR* pVal)) override;
  STDMETHOD(get_Plus4Low(BSTR* pVal)) override;
  STDMETHOD(get_Plus4High(BSTR* pVal)) override;
  STDMETHOD(get_CarrierRoute(BSTR* pVal)) override;
  STDMETHOD(get_CountyFips(BSTR* pVal)) override;
  STDMETHOD(get_CongressionalDistrict(BSTR* pVal)) override;
  STDMETHOD(get_AddressType(BSTR* pVal)) override;
  STDMETHOD(get_LastLineNumber(BSTR* pVal)) override;
  STDMETHOD(get_UrbanizationCode(BSTR* pVal)) override;
  // Street is a plain BSTR, whereas Zip and ZipCodeOnly are VARIANTs, which lets an Automation
  // client pass a number, a text or a missing argument.
  STDMETHOD(FindStreet(BSTR Street, VARIANT Zip, VARIANT ZipCodeOnly, LONG* pVal)) override;
  STDMETHOD(FindStreetNext(LONG* pVal)) override;
  STDMETHOD(GetBuildNumber(BSTR* pVal)) override;
  STDMETHOD(Initialize(VARIANT PathToKR8DATFile, VARIANT PathToNationalFile, VARIANT PathToRegionalFile, LocivexErrorCodes* pVal)) override;
  STDMETHOD(get_LacsIndicator(BSTR* pVal)) override;
  STDMETHOD(get_BaseAlternateIndicator(BSTR* pVal)) override;
  STDMETHOD(GetDatabaseDate(DATE* pVal)) override;
  STDMETHOD(GetInitializeErrorString(BSTR* pVal)) override;
  // Keeps the vtable layout fixed. Counting from zero, IUnknown and IDispatch take slots 0 to 6,
  // get_Company is 7 and this member is 36; without it IsAddressInRange would move from 37 to 36.
  STDMETHOD(Unassigned36()) override { return E_NOTIMPL; }
  STDMETHOD(IsAddressInRange(VARIANT inputRange, VARIANT lowRange, VARIANT highRange, LONG* pVal)) override;
  STDMETHOD(IsAddressInRange2(VARIANT inputRange, VARIANT lowRange, VARIANT highRange, VARIANT EvenOdd, LONG* pVal)) override;
  STDMETHOD(get_UrbanizationName(BSTR* pVal)) override;
  // By the same count this is slot 40, between get_UrbanizationName at 39 and
  // get_DeliveryInstallation at 41.
  STDMETHOD(Unassigned40()) override { return E_NOTIMPL; }
  STDMETHOD(get_DeliveryInstallation(BSTR* pVal)) override;
  STDMETHOD(ResetAutoCompletion()) override;
  STDMETHOD(GetAutoCompletion(BSTR Street, VARIANT Zip, AutoCompletionMode Options, VARIANT ZipCodeOnly, BSTR* pVal)) override;

 private:
  std::unique_ptr<cStreetData> m_pEngine;
};
