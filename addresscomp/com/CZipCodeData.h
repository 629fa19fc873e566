// CZipCodeData: the ZipCodeData coclass. It owns one cZipCodeData for its whole life; each
// member converts its arguments, calls the engine and converts the result back
// (LocivexConversions.h). It answers QueryInterface for IUnknown, IDispatch and IZipCodeData only.
#pragma once

#include <memory>

#include "LocivexServer.h"
#include "cZipCodeData.h"

// Wraps a ZIP-code engine in a COM object that compiled and scripting clients can both call.
// Arguments arrive as VARIANTs or BSTRs, pass through the conversion helpers and reach the engine
// as plain C++ values; results come back through the last pointer, with GetSCFArea also filling
// four more. The Next members take no search terms, so the search they continue is held in the
// object's engine and is shared by all holders of that object.
DECLARE_DISPATCH_TABLE(IZipCodeData);

// The single-thread model leaves the reference count without interlocked operations, so one object
// must not be used from several apartments at once.
class CZipCodeData : public ATL::CComObjectRootEx<ATL::CComSingleThreadModel>,
                     public ATL::CComCoClass<CZipCodeData, &CLSID_ZipCodeData>,
                     public ATL::IDispatchImpl<IZipCodeData, &IID_IZipCodeData, &LIBID_LOCIVEXLib> {
 public:
  CZipCodeData();
  ~CZipCodeData();

  DECLARE_REGISTRY_RESOURCEID(IDR_ZIPCODEDATA)

  BEGIN_COM_MAP(CZipCodeData)
  COM_INTERFACE_ENTRY(IZipCodeData)
  COM_INTERFACE_ENTRY(IDispatch)
  END_COM_MAP()

  STDMETHOD(get_Zip)(BSTR* pVal) override;
  STDMETHOD(get_State)(BSTR* pVal) override;
  STDMETHOD(get_City)(BSTR* pVal) override;
  STDMETHOD(get_ZipType)(BSTR* pVal) override;
  STDMETHOD(get_CountyFips)(BSTR* pVal) override;
  STDMETHOD(get_LastLineIndicator)(BSTR* pVal) override;
  STDMETHOD(get_FacilityCode)(BSTR* pVal) override;
  STDMETHOD(get_Msa)(BSTR* pVal) override;
  STDMETHOD(get_Pmsa)(BSTR* pVal) override;
  STDMETHOD(get_Automation)(BSTR* pVal) override;
  STDMETHOD(get_LastLineNumber)(BSTR* pVal) override;
  STDMETHOD(get_PreferredLastLineNumber)(BSTR* pVal) override;
  STDMETHOD(get_CityAbbreviation)(BSTR* pVal) override;
  STDMETHOD(get_TimeZone)(BSTR* pVal) override;
  STDMETHOD(get_Latitude)(BSTR* pVal) override;
  STDMETHOD(get_Longitude)(BSTR* pVal) override;
  STDMETHOD(FindZip)(VARIANT Zip, VARIANT GetLastLineRecord, LONG* pVal) override;
  STDMETHOD(FindZipNext)(LONG* pVal) override;
  // pVal carries the outcome of the initialisation; the HRESULT only says whether the call itself
  // could be made.
  STDMETHOD(Initialize)(VARIANT PathToKR8DATFile, VARIANT PathToNationalFile, VARIANT PathToRegionalFile,
                        LocivexErrorCodes* pVal) override;
  STDMETHOD(get_TimeZoneCode)(BSTR* pVal) override;
  STDMETHOD(FindZipInCity)(VARIANT City, VARIANT State, LONG* pVal) override;
  STDMETHOD(FindZipInCityNext)(LONG* pVal) override;
  STDMETHOD(FindCityInState)(VARIANT City, VARIANT State, LONG* pVal) override;
  STDMETHOD(FindCityInStateNext)(LONG* pVal) override;
  STDMETHOD(GetBuildNumber)(BSTR* pVal) override;
  STDMETHOD(GetDatabaseDate)(DATE* pVal) override;
  STDMETHOD(GetInitializeErrorString)(BSTR* pVal) override;
  STDMETHOD(ComputeBearing)(VARIANT latitude1, VARIANT longitude1, VARIANT latitude2, VARIANT longitude2,
                            VARIANT* pVal) override;
  STDMETHOD(ComputeDistance)(VARIANT latitude1, VARIANT longitude1, VARIANT latitude2, VARIANT longitude2,
                             VARIANT* pVal) override;
  // Holds vtable slot 36: with seven inherited slots, get_Zip is 7 and ComputeDistance is 35.
  // Removing it would shift get_CountyName and the members after it for clients already compiled.
  STDMETHOD(Unassigned36)() override { return E_NOTIMPL; }
  STDMETHOD(get_CountyName)(BSTR* pVal) override;
  STDMETHOD(get_AreaCode)(BSTR* pVal) override;
  // The four VARIANT pointers are cleared before they are written, so callers must initialise them
  // first.
  STDMETHOD(GetSCFArea)(BSTR scf, VARIANT* lowlat, VARIANT* lowlong, VARIANT* hilat, VARIANT* hilong,
                        LONG* pVal) override;
  STDMETHOD(GetCountyName)(BSTR fips, BSTR* pVal) override;
  STDMETHOD(get_FinanceNumber)(BSTR* pVal) override;

 private:
  // Sole owner of the engine, which is destroyed with this object.
  std::unique_ptr<cZipCodeData> m_pEngine;
};
