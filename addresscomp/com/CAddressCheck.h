// CAddressCheck: the AddressCheck coclass. It owns one cAddressCheck for its whole life; each
// member converts its arguments, calls the engine and converts the result back
// (LocivexConversions.h). It answers QueryInterface for IUnknown, IDispatch and IAddressCheck
// only. The slots the interface assigns no member answer E_NOTIMPL.
#pragma once

#include <memory>

#include "LocivexServer.h"
#include "cAddressCheck.h"

// Declares the COM face of an address-checking engine, reachable through the vtable of
// IAddressCheck and, by name or number, through IDispatch. A caller names data files, initializes,
// puts address parts in with the put_ members, runs a method such as VerifyAddress and reads the
// outcome with the get_ members. The one field of the class is the engine pointer, so the class
// itself adds no cache or flag: whatever must last from one call to the next lives in the engine.
// Form counters and form texts are reached through the same object as the single address.
DECLARE_DISPATCH_TABLE(IAddressCheck);

// CComSingleThreadModel counts references with plain increments, not interlocked ones, and no
// member here declares a lock. One object therefore has to stay within one apartment; two threads
// calling AddRef and Release directly could lose a count. CComCoClass ties the class to
// CLSID_AddressCheck for creation, and IDispatchImpl supplies the four IDispatch methods, so just
// the IAddressCheck members are declared below.
class CAddressCheck : public ATL::CComObjectRootEx<ATL::CComSingleThreadModel>,
                      public ATL::CComCoClass<CAddressCheck, &CLSID_AddressCheck>,
                      public ATL::IDispatchImpl<IAddressCheck, &IID_IAddressCheck, &LIBID_LOCIVEXLib> {
 public:
  CAddressCheck();
  ~CAddressCheck();

  // Names the registration script by resource id. In the map that follows, IAddressCheck stands
  // first on purpose: ATL answers IUnknown from the first entry, so that entry has to be a plain
  // interface entry.
  DECLARE_REGISTRY_RESOURCEID(IDR_ADDRESSCHECK)

  BEGIN_COM_MAP(CAddressCheck)
  COM_INTERFACE_ENTRY(IAddressCheck)
  COM_INTERFACE_ENTRY(IDispatch)
  END_COM_MAP()

  STDMETHOD(get_Company(BSTR* pVal)) override;
  // The whole signature sits inside the macro's parentheses. The inner pair shields the commas of
  // a longer parameter list, so STDMETHOD still sees one argument and expands to a virtual
  // function returning HRESULT. The override on each member turns any drift from the interface's
  // signature into a compile error instead of a new, unreachable function.
  STDMETHOD(put_Company(BSTR newVal)) override;
  STDMETHOD(get_Address(BSTR* pVal)) override;
  STDMETHOD(put_Address(BSTR newVal)) override;
  STDMETHOD(get_Suite(BSTR* pVal)) override;
  STDMETHOD(put_Suite(BSTR newVal)) override;
  STDMETHOD(get_City(BSTR* pVal)) override;
  STDMETHOD(put_City(BSTR newVal)) override;
  // Read-only: there is no matching put_ member, so a caller cannot preset it. City, State and Zip
  // around it go both ways, and a put value and a later get share one property name.
  STDMETHOD(get_CityAbbreviation(BSTR* pVal)) override;
  STDMETHOD(get_State(BSTR* pVal)) override;
  STDMETHOD(put_State(BSTR newVal)) override;
  STDMETHOD(get_Zip(BSTR* pVal)) override;
  STDMETHOD(put_Zip(BSTR newVal)) override;
  STDMETHOD(get_Plus4(BSTR* pVal)) override;
  STDMETHOD(put_Plus4(BSTR newVal)) override;
  STDMETHOD(get_CarrierRoute(BSTR* pVal)) override;
  STDMETHOD(get_DeliveryPointCode(BSTR* pVal)) override;
  STDMETHOD(get_DeliveryPointCheckDigit(BSTR* pVal)) override;
  STDMETHOD(get_CountyFips(BSTR* pVal)) override;
  STDMETHOD(get_CountyName(BSTR* pVal)) override;
  STDMETHOD(get_TimeZone(BSTR* pVal)) override;
  STDMETHOD(get_TimeZoneCode(BSTR* pVal)) override;
  STDMETHOD(get_ErrorCode(BSTR* pVal)) override;
  STDMETHOD(get_Msa(BSTR* pVal)) override;
  STDMETHOD(get_Pmsa(BSTR* pVal)) override;
  STDMETHOD(get_AddressTypeCode(BSTR* pVal)) override;
  STDMETHOD(get_Urbanization(BSTR* pVal)) override;
  STDMETHOD(put_Urbanization(BSTR newVal)) override;
  STDMETHOD(get_CongressionalDistrict(BSTR* pVal)) override;
  STDMETHOD(get_Lacs(BSTR* pVal)) override;
  STDMETHOD(get_StatusCode(BSTR* pVal)) override;
  // Reports on two levels: the HRESULT speaks for the COM call, and pVal carries the
  // LocivexErrorCodes value for the data files. A caller has to look at both. The paths are
  // VARIANTs, which lets a script leave one out or pass something other than a string.
  STDMETHOD(Initialize(VARIANT PathToKR8DATFile, VARIANT PathToNationalFile, VARIANT PathToRegionalFile, LocivexErrorCodes* pVal)) override;
  STDMETHOD(VerifyAddress(LONG* pVal)) override;
  STDMETHOD(GetDatabaseDate(DATE* pVal)) override;
  STDMETHOD(GetBuildNumber(BSTR* pVal)) override;
  STDMETHOD(GetInitializeErrorString(BSTR* pVal)) override;
  STDMETHOD(ClearProperties()) override;
  STDMETHOD(get_ErrorString(BSTR* pVal)) override;
  STDMETHOD(get_AddressTypeString(BSTR* pVal)) override;
  // Holds a place in the vtable. The interface declares this slot, so without an override the
  // class would stay abstract and could not be created; taking the slot out of the interface as
  // well would move each later member up by one and break callers compiled against the old order.
  STDMETHOD(Unassigned46()) override { return E_NOTIMPL; }
  STDMETHOD(get_Address2(BSTR* pVal)) override;
  STDMETHOD(put_Address2(BSTR newVal)) override;
  STDMETHOD(get_PrivateMailbox(BSTR* pVal)) override;
  STDMETHOD(get_ParsedAddressRange(BSTR* pVal)) override;
  STDMETHOD(put_ParsedAddressRange(BSTR newVal)) override;
  STDMETHOD(get_ParsedPreDirection(BSTR* pVal)) override;
  STDMETHOD(put_ParsedPreDirection(BSTR newVal)) override;
  STDMETHOD(get_ParsedStreetName(BSTR* pVal)) override;
  STDMETHOD(put_ParsedStreetName(BSTR newVal)) override;
  STDMETHOD(get_ParsedSuffix(BSTR* pVal)) override;
  STDMETHOD(put_ParsedSuffix(BSTR newVal)) override;
  STDMETHOD(get_ParsedPostDirection(BSTR* pVal)) override;
  STDMETHOD(put_ParsedPostDirection(BSTR newVal)) override;
  STDMETHOD(get_ParsedSuiteName(BSTR* pVal)) override;
  STDMETHOD(put_ParsedSuiteName(BSTR newVal)) override;
  STDMETHOD(get_ParsedSuiteRange(BSTR* pVal)) override;
  STDMETHOD(put_ParsedSuiteRange(BSTR newVal)) override;
  STDMETHOD(DisableAddressSwapping(VARIANT SwapAddress, LONG* pVal)) override;
  STDMETHOD(get_ParsedGarbage(BSTR* pVal)) override;
  // Write-only: the interface offers no get_LastLine. The same goes for the put_ members ending in
  // 3553 further down, so a caller that needs those values again has to keep its own copy.
  STDMETHOD(put_LastLine(BSTR newVal)) override;
  STDMETHOD(get_ParsedPrivateMailboxName(BSTR* pVal)) override;
  STDMETHOD(get_ParsedPrivateMailboxNumber(BSTR* pVal)) override;
  STDMETHOD(ResetCASSForm()) override;
  STDMETHOD(GetCASSForm(BSTR* pVal)) override;
  STDMETHOD(put_ProcessorName3553(BSTR newVal)) override;
  STDMETHOD(put_ListName3553(BSTR newVal)) override;
  STDMETHOD(put_Name3553(BSTR newVal)) override;
  STDMETHOD(put_Company3553(BSTR newVal)) override;
  STDMETHOD(put_Address3553(BSTR newVal)) override;
  STDMETHOD(put_City3553(BSTR newVal)) override;
  STDMETHOD(put_State3553(BSTR newVal)) override;
  STDMETHOD(put_ZIP3553(BSTR newVal)) override;
  STDMETHOD(get_DefaultFlagIndicator(BSTR* pVal)) override;
  STDMETHOD(get_HighRiseDefault(BSTR* pVal)) override;
  STDMETHOD(get_HighRiseExact(BSTR* pVal)) override;
  STDMETHOD(get_RuralRouteDefault(BSTR* pVal)) override;
  STDMETHOD(get_RuralRouteExact(BSTR* pVal)) override;
  // Hands the count over as text, while get_PS3553_E_LACSCount returns a LONG. A caller that
  // compares or adds has to convert this one first: as strings, "10" sorts before "9".
  STDMETHOD(get_LacsCount(BSTR* pVal)) override;
  STDMETHOD(EnableEarlyWarningSystem(VARIANT EWS, LONG* pVal)) override;
  STDMETHOD(get_EWSCount(BSTR* pVal)) override;
  STDMETHOD(get_EWSFlag(BSTR* pVal)) override;
  STDMETHOD(get_CountryCode(BSTR* pVal)) override;
  STDMETHOD(put_CountryCode(BSTR newVal)) override;
  STDMETHOD(put_PathToUSFiles(BSTR newVal)) override;
  STDMETHOD(put_PathToCanadaFiles(BSTR newVal)) override;
  STDMETHOD(GetCanadianDatabaseDate(DATE* pVal)) override;
  // Another held slot, like Unassigned46; Unassigned95 and Unassigned183 follow the same pattern.
  // With no parameters there is no output to set, so the HRESULT is the whole answer.
  STDMETHOD(Unassigned93()) override { return E_NOTIMPL; }
  STDMETHOD(GetUSDatabaseDate(DATE* pVal)) override;
  STDMETHOD(Unassigned95()) override { return E_NOTIMPL; }
  // Takes no paths, unlike Initialize. Paths a caller wants used have to be given beforehand
  // through the put_PathTo or SetPathTo members.
  STDMETHOD(InitializeDataFiles(LocivexErrorCodes* pVal)) override;
  STDMETHOD(get_ZipType(BSTR* pVal)) override;
  STDMETHOD(get_ZIP4Coded(BSTR* pVal)) override;
  STDMETHOD(get_FiveDigitCoded(BSTR* pVal)) override;
  STDMETHOD(get_CRRTCoded(BSTR* pVal)) override;
  STDMETHOD(get_TotalRecordsProcessed(BSTR* pVal)) override;
  STDMETHOD(put_CertifiedCompany3553(BSTR newVal)) override;
  STDMETHOD(get_CMRA(BSTR* pVal)) override;
  STDMETHOD(get_FalseTable(BSTR* pVal)) override;
  STDMETHOD(SaveCASSForm(BSTR FilePath, LONG* pVal)) override;
  STDMETHOD(put_PathToKR8DATFile(BSTR newVal)) override;
  STDMETHOD(get_DPVFootnotes(BSTR* pVal)) override;
  STDMETHOD(put_PathToDPVDataFiles(BSTR newVal)) override;
  STDMETHOD(get_SuiteStatus(BSTR* pVal)) override;
  STDMETHOD(get_DPVCount(BSTR* pVal)) override;
  STDMETHOD(put_EnableDPVLoadToRam(LONG newVal)) override;
  // A method beside the property put_PathToUSFiles, with the same single BSTR. To a late-bound
  // caller they differ: one is called, the other assigned to, so neither can replace the other
  // without changing scripts.
  STDMETHOD(SetPathToUSFiles(BSTR us_path)) override;
  STDMETHOD(SetPathToCanadaFiles(BSTR canada_path)) override;
  STDMETHOD(SetPathToDPVFiles(BSTR dpv_path)) override;
  STDMETHOD(SetPathToLACSLinkDataFiles(BSTR lacslink_path)) override;
  STDMETHOD(SetPS3553_B1_ProcessorName(BSTR name)) override;
  STDMETHOD(SetPS3553_B4_ListName(BSTR listName)) override;
  STDMETHOD(SetPS3553_D3_Name(BSTR name)) override;
  STDMETHOD(SetPS3553_D3_Company(BSTR Company)) override;
  STDMETHOD(SetPS3553_D3_Address(BSTR Address)) override;
  STDMETHOD(SetPS3553_D3_City(BSTR City)) override;
  STDMETHOD(SetPS3553_D3_State(BSTR State)) override;
  STDMETHOD(SetPS3553_D3_ZIP(BSTR Company)) override;
  STDMETHOD(GetFormPS3553(BSTR* pVal)) override;
  // Gives a LONG result besides the HRESULT. SaveFormSOA has no such output, so there the HRESULT
  // is all that the call itself returns.
  STDMETHOD(SaveFormPS3553(BSTR name, LONG* pVal)) override;
  STDMETHOD(ResetFormPS3553()) override;
  STDMETHOD(get_PS3553_B6_TotalRecords(LONG* pVal)) override;
  STDMETHOD(get_PS3553_C1a_ZIP4Coded(LONG* pVal)) override;
  STDMETHOD(get_PS3553_C1c_DPBCAssigned(LONG* pVal)) override;
  STDMETHOD(get_PS3553_C1d_FiveDigitCoded(LONG* pVal)) override;
  STDMETHOD(get_PS3553_C1e_CRRTCoded(LONG* pVal)) override;
  STDMETHOD(get_PS3553_C1f_eLOTAssigned(LONG* pVal)) override;
  STDMETHOD(get_PS3553_E_HighRiseDefault(LONG* pVal)) override;
  STDMETHOD(get_PS3553_E_HighRiseExact(LONG* pVal)) override;
  STDMETHOD(get_PS3553_E_RuralRouteDefault(LONG* pVal)) override;
  STDMETHOD(get_PS3553_E_RuralRouteExact(LONG* pVal)) override;
  STDMETHOD(get_PS3553_E_LACSCount(LONG* pVal)) override;
  STDMETHOD(get_PS3553_E_EWSCount(LONG* pVal)) override;
  STDMETHOD(get_PS3553_E_DPVCount(LONG* pVal)) override;
  STDMETHOD(get_LACSLinkIndicator(BSTR* pVal)) override;
  STDMETHOD(get_LACSLinkReturnCode(BSTR* pVal)) override;
  STDMETHOD(SetPathToRBDIFiles(BSTR rbdi_path)) override;
  STDMETHOD(get_RBDI(BSTR* pVal)) override;
  STDMETHOD(put_PathToRBDIFiles(BSTR newVal)) override;
  STDMETHOD(put_PathToLACSLinkDataFiles(BSTR newVal)) override;
  STDMETHOD(GetRBDIDatabaseDate(DATE* pVal)) override;
  STDMETHOD(GetFormSOA(BSTR* pVal)) override;
  STDMETHOD(SaveFormSOA(BSTR filename)) override;
  STDMETHOD(ResetFormSOA()) override;
  STDMETHOD(SetSOACustomerInfo(BSTR custname, BSTR custaddr)) override;
  STDMETHOD(SetSOACPCNumber(BSTR cpcnum)) override;
  STDMETHOD(get_SOACustomerInfo(BSTR* pVal)) override;
  STDMETHOD(get_SOACPCNumber(BSTR* pVal)) override;
  STDMETHOD(get_SOATotalRecords(LONG* pVal)) override;
  STDMETHOD(get_SOAAAPercentage(double* pVal)) override;
  STDMETHOD(get_SOAAAExpiryDate(BSTR* pVal)) override;
  STDMETHOD(get_SOASoftwareInfo(BSTR* pVal)) override;
  STDMETHOD(get_SOAErrorString(BSTR* pVal)) override;
  STDMETHOD(put_CASSEnable(LONG newVal)) override;
  STDMETHOD(put_Diacritics(DiacriticsMode newVal)) override;
  // A property with an argument: name selects the entry and the value comes last, as COM requires
  // of a property put. SetReserved takes the same pair as an ordinary method, which suits
  // languages that cannot assign to an indexed property.
  STDMETHOD(get_Reserved(BSTR name, BSTR* pVal)) override;
  STDMETHOD(put_Reserved(BSTR name, BSTR newVal)) override;
  STDMETHOD(SetPathToSuiteLinkDataFiles(BSTR stelink_path)) override;
  STDMETHOD(get_SuiteLinkReturnCode(BSTR* pVal)) override;
  STDMETHOD(put_PathToSuiteLinkDataFiles(BSTR newVal)) override;
  STDMETHOD(put_UseUSPSPreferredCityNames(LONG newVal)) override;
  STDMETHOD(SetPathToRazidOzizuvDataFiles(BSTR razidOzizuv_path)) override;
  STDMETHOD(put_PathToRazidOzizuvDataFiles(BSTR newVal)) override;
  STDMETHOD(get_LastName(BSTR* pVal)) override;
  STDMETHOD(put_LastName(BSTR newVal)) override;
  STDMETHOD(get_Results(BSTR* pVal)) override;
  STDMETHOD(get_ELotNumber(BSTR* pVal)) override;
  STDMETHOD(get_ELotOrder(BSTR* pVal)) override;
  STDMETHOD(get_PS3553_E_SuiteLinkCount(LONG* pVal)) override;
  STDMETHOD(FindSuggestion(LONG* pVal)) override;
  STDMETHOD(FindSuggestionNext(LONG* pVal)) override;
  STDMETHOD(get_ParsedRouteService(BSTR* pVal)) override;
  STDMETHOD(put_ParsedRouteService(BSTR newVal)) override;
  STDMETHOD(get_ParsedLockBox(BSTR* pVal)) override;
  STDMETHOD(put_ParsedLockBox(BSTR newVal)) override;
  STDMETHOD(get_ParsedDeliveryInstallation(BSTR* pVal)) override;
  STDMETHOD(put_ParsedDeliveryInstallation(BSTR newVal)) override;
  STDMETHOD(Unassigned183()) override { return E_NOTIMPL; }
  STDMETHOD(SetReserved(BSTR name, BSTR value)) override;
  STDMETHOD(get_AddressKey(BSTR* pVal)) override;
  // The enum type is no range check, since a COM caller can pass any integer here and in the two
  // setters below. A body that switches on the value has to allow for numbers outside the enum.
  STDMETHOD(put_StandardizationType(StandardizeMode newVal)) override;
  STDMETHOD(put_SetSuiteParseMode(SuiteParseMode newVal)) override;
  STDMETHOD(put_SetAliasMode(AliasPreserveMode newVal)) override;

 private:
  // Sole owner of the engine. Each COM object has its own, so addresses, paths and counters set on
  // one object do not reach another through this field. The engine goes when the object is
  // destroyed after its last Release, which also ends the life of any pointer obtained from it.
  std::unique_ptr<cAddressCheck> m_pEngine;
};
