// CAddressCheck (see CAddressCheck.h).
#include "CAddressCheck.h"

#include <cstdio>
#include <string>

#include "LocivexConversions.h"

using locivex::GiveNumber;
using locivex::GiveText;
using locivex::NarrowText;

// Puts an address-checking engine behind a COM Automation interface. Late-bound clients reach the
// methods through this table, which ties an id and a name to each member; the get and put of a
// property share one id. Incoming BSTRs are narrowed and handed to the engine, and answers go back
// through GiveText, GiveNumber or GiveCount. The methods share state only through m_pEngine: a
// client gives paths, initializes, sets the address fields, calls VerifyAddress and then reads the
// properties. Ids have gaps, such as 32, 35 and 58; clients may have stored them, so existing ones
// must not be renumbered.
BEGIN_DISPATCH_TABLE(IAddressCheck)
    com::dispatchGet<&IAddressCheck::get_Company>(1, "Company"),
    com::dispatchPut<&IAddressCheck::put_Company>(1, "Company"),
    com::dispatchGet<&IAddressCheck::get_Address>(2, "Address"),
    com::dispatchPut<&IAddressCheck::put_Address>(2, "Address"),
    com::dispatchGet<&IAddressCheck::get_Suite>(3, "Suite"),
    com::dispatchPut<&IAddressCheck::put_Suite>(3, "Suite"),
    com::dispatchGet<&IAddressCheck::get_City>(4, "City"),
    com::dispatchPut<&IAddressCheck::put_City>(4, "City"),
    com::dispatchGet<&IAddressCheck::get_CityAbbreviation>(5, "CityAbbreviation"),
    com::dispatchGet<&IAddressCheck::get_State>(6, "State"),
    com::dispatchPut<&IAddressCheck::put_State>(6, "State"),
    com::dispatchGet<&IAddressCheck::get_Zip>(7, "Zip"),
    com::dispatchPut<&IAddressCheck::put_Zip>(7, "Zip"),
    com::dispatchGet<&IAddressCheck::get_Plus4>(8, "Plus4"),
    com::dispatchPut<&IAddressCheck::put_Plus4>(8, "Plus4"),
    com::dispatchGet<&IAddressCheck::get_CarrierRoute>(9, "CarrierRoute"),
    com::dispatchGet<&IAddressCheck::get_DeliveryPointCode>(10, "DeliveryPointCode"),
    com::dispatchGet<&IAddressCheck::get_DeliveryPointCheckDigit>(11, "DeliveryPointCheckDigit"),
    com::dispatchGet<&IAddressCheck::get_CountyFips>(12, "CountyFips"),
    com::dispatchGet<&IAddressCheck::get_CountyName>(13, "CountyName"),
    com::dispatchGet<&IAddressCheck::get_TimeZone>(14, "TimeZone"),
    com::dispatchGet<&IAddressCheck::get_TimeZoneCode>(15, "TimeZoneCode"),
    com::dispatchGet<&IAddressCheck::get_ErrorCode>(16, "ErrorCode"),
    com::dispatchGet<&IAddressCheck::get_Msa>(17, "Msa"),
    com::dispatchGet<&IAddressCheck::get_Pmsa>(18, "Pmsa"),
    com::dispatchGet<&IAddressCheck::get_AddressTypeCode>(19, "AddressTypeCode"),
    com::dispatchGet<&IAddressCheck::get_Urbanization>(20, "Urbanization"),
    com::dispatchPut<&IAddressCheck::put_Urbanization>(20, "Urbanization"),
    com::dispatchGet<&IAddressCheck::get_CongressionalDistrict>(21, "CongressionalDistrict"),
    com::dispatchGet<&IAddressCheck::get_Lacs>(22, "Lacs"),
    com::dispatchGet<&IAddressCheck::get_StatusCode>(23, "StatusCode"),
    com::dispatchMethod<&IAddressCheck::Initialize>(24, "Initialize", {com::DispatchDefault::text(""), com::DispatchDefault::text(""), com::DispatchDefault::text("")}),
    com::dispatchMethod<&IAddressCheck::VerifyAddress>(25, "VerifyAddress"),
    com::dispatchMethod<&IAddressCheck::GetDatabaseDate>(26, "GetDatabaseDate"),
    com::dispatchMethod<&IAddressCheck::GetBuildNumber>(27, "GetBuildNumber"),
    com::dispatchMethod<&IAddressCheck::GetInitializeErrorString>(28, "GetInitializeErrorString"),
    com::dispatchMethod<&IAddressCheck::ClearProperties>(29, "ClearProperties"),
    com::dispatchGet<&IAddressCheck::get_ErrorString>(30, "ErrorString"),
    com::dispatchGet<&IAddressCheck::get_AddressTypeString>(31, "AddressTypeString"),
    com::dispatchGet<&IAddressCheck::get_Address2>(33, "Address2"),
    com::dispatchPut<&IAddressCheck::put_Address2>(33, "Address2"),
    com::dispatchGet<&IAddressCheck::get_PrivateMailbox>(34, "PrivateMailbox"),
    com::dispatchGet<&IAddressCheck::get_ParsedAddressRange>(36, "ParsedAddressRange"),
    com::dispatchPut<&IAddressCheck::put_ParsedAddressRange>(36, "ParsedAddressRange"),
    com::dispatchGet<&IAddressCheck::get_ParsedPreDirection>(37, "ParsedPreDirection"),
    com::dispatchPut<&IAddressCheck::put_ParsedPreDirection>(37, "ParsedPreDirection"),
    com::dispatchGet<&IAddressCheck::get_ParsedStreetName>(38, "ParsedStreetName"),
    com::dispatchPut<&IAddressCheck::put_ParsedStreetName>(38, "ParsedStreetName"),
    com::dispatchGet<&IAddressCheck::get_ParsedSuffix>(39, "ParsedSuffix"),
    com::dispatchPut<&IAddressCheck::put_ParsedSuffix>(39, "ParsedSuffix"),
    com::dispatchGet<&IAddressCheck::get_ParsedPostDirection>(40, "ParsedPostDirection"),
    com::dispatchPut<&IAddressCheck::put_ParsedPostDirection>(40, "ParsedPostDirection"),
    com::dispatchGet<&IAddressCheck::get_ParsedSuiteName>(41, "ParsedSuiteName"),
    com::dispatchPut<&IAddressCheck::put_ParsedSuiteName>(41, "ParsedSuiteName"),
    com::dispatchGet<&IAddressCheck::get_ParsedSuiteRange>(42, "ParsedSuiteRange"),
    com::dispatchPut<&IAddressCheck::put_ParsedSuiteRange>(42, "ParsedSuiteRange"),
    com::dispatchMethod<&IAddressCheck::DisableAddressSwapping>(43, "DisableAddressSwapping", {com::DispatchDefault::number(1)}),
    com::dispatchGet<&IAddressCheck::get_ParsedGarbage>(44, "ParsedGarbage"),
    com::dispatchPut<&IAddressCheck::put_LastLine>(45, "LastLine"),
    com::dispatchGet<&IAddressCheck::get_ParsedPrivateMailboxName>(46, "ParsedPrivateMailboxName"),
    com::dispatchGet<&IAddressCheck::get_ParsedPrivateMailboxNumber>(47, "ParsedPrivateMailboxNumber"),
    com::dispatchMethod<&IAddressCheck::ResetCASSForm>(48, "ResetCASSForm"),
    com::dispatchMethod<&IAddressCheck::GetCASSForm>(49, "GetCASSForm"),
    com::dispatchPut<&IAddressCheck::put_ProcessorName3553>(50, "ProcessorName3553"),
    com::dispatchPut<&IAddressCheck::put_ListName3553>(51, "ListName3553"),
    com::dispatchPut<&IAddressCheck::put_Name3553>(52, "Name3553"),
    com::dispatchPut<&IAddressCheck::put_Company3553>(53, "Company3553"),
    com::dispatchPut<&IAddressCheck::put_Address3553>(54, "Address3553"),
    com::dispatchPut<&IAddressCheck::put_City3553>(55, "City3553"),
    com::dispatchPut<&IAddressCheck::put_State3553>(56, "State3553"),
    com::dispatchPut<&IAddressCheck::put_ZIP3553>(57, "ZIP3553"),
    com::dispatchGet<&IAddressCheck::get_DefaultFlagIndicator>(59, "DefaultFlagIndicator"),
    com::dispatchGet<&IAddressCheck::get_HighRiseDefault>(60, "HighRiseDefault"),
    com::dispatchGet<&IAddressCheck::get_HighRiseExact>(61, "HighRiseExact"),
    com::dispatchGet<&IAddressCheck::get_RuralRouteDefault>(62, "RuralRouteDefault"),
    com::dispatchGet<&IAddressCheck::get_RuralRouteExact>(63, "RuralRouteExact"),
    com::dispatchGet<&IAddressCheck::get_LacsCount>(64, "LacsCount"),
    com::dispatchMethod<&IAddressCheck::EnableEarlyWarningSystem>(65, "EnableEarlyWarningSystem", {com::DispatchDefault::number(0)}),
    com::dispatchGet<&IAddressCheck::get_EWSCount>(66, "EWSCount"),
    com::dispatchGet<&IAddressCheck::get_EWSFlag>(67, "EWSFlag"),
    com::dispatchGet<&IAddressCheck::get_CountryCode>(68, "CountryCode"),
    com::dispatchPut<&IAddressCheck::put_CountryCode>(68, "CountryCode"),
    com::dispatchPut<&IAddressCheck::put_PathToUSFiles>(69, "PathToUSFiles"),
    com::dispatchPut<&IAddressCheck::put_PathToCanadaFiles>(70, "PathToCanadaFiles"),
    com::dispatchMethod<&IAddressCheck::GetCanadianDatabaseDate>(71, "GetCanadianDatabaseDate"),
    com::dispatchMethod<&IAddressCheck::GetUSDatabaseDate>(73, "GetUSDatabaseDate"),
    com::dispatchMethod<&IAddressCheck::InitializeDataFiles>(75, "InitializeDataFiles"),
    com::dispatchGet<&IAddressCheck::get_ZipType>(76, "ZipType"),
    com::dispatchGet<&IAddressCheck::get_ZIP4Coded>(77, "ZIP4Coded"),
    com::dispatchGet<&IAddressCheck::get_FiveDigitCoded>(78, "FiveDigitCoded"),
    com::dispatchGet<&IAddressCheck::get_CRRTCoded>(79, "CRRTCoded"),
    com::dispatchGet<&IAddressCheck::get_TotalRecordsProcessed>(80, "TotalRecordsProcessed"),
    com::dispatchPut<&IAddressCheck::put_CertifiedCompany3553>(81, "CertifiedCompany3553"),
    com::dispatchGet<&IAddressCheck::get_CMRA>(82, "CMRA"),
    com::dispatchGet<&IAddressCheck::get_FalseTable>(83, "FalseTable"),
    com::dispatchMethod<&IAddressCheck::SaveCASSForm>(84, "SaveCASSForm"),
    com::dispatchPut<&IAddressCheck::put_PathToKR8DATFile>(85, "PathToKR8DATFile"),
    com::dispatchGet<&IAddressCheck::get_DPVFootnotes>(86, "DPVFootnotes"),
    com::dispatchPut<&IAddressCheck::put_PathToDPVDataFiles>(87, "PathToDPVDataFiles"),
    com::dispatchGet<&IAddressCheck::get_SuiteStatus>(88, "SuiteStatus"),
    com::dispatchGet<&IAddressCheck::get_DPVCount>(89, "DPVCount"),
    com::dispatchPut<&IAddressCheck::put_EnableDPVLoadToRam>(90, "EnableDPVLoadToRam"),
    com::dispatchMethod<&IAddressCheck::SetPathToUSFiles>(91, "SetPathToUSFiles"),
    com::dispatchMethod<&IAddressCheck::SetPathToCanadaFiles>(92, "SetPathToCanadaFiles"),
    com::dispatchMethod<&IAddressCheck::SetPathToDPVFiles>(93, "SetPathToDPVFiles"),
    com::dispatchMethod<&IAddressCheck::SetPathToLACSLinkDataFiles>(94, "SetPathToLACSLinkDataFiles"),
    com::dispatchMethod<&IAddressCheck::SetPS3553_B1_ProcessorName>(95, "SetPS3553_B1_ProcessorName"),
    com::dispatchMethod<&IAddressCheck::SetPS3553_B4_ListName>(96, "SetPS3553_B4_ListName"),
    com::dispatchMethod<&IAddressCheck::SetPS3553_D3_Name>(97, "SetPS3553_D3_Name"),
    com::dispatchMethod<&IAddressCheck::SetPS3553_D3_Company>(98, "SetPS3553_D3_Company"),
    com::dispatchMethod<&IAddressCheck::SetPS3553_D3_Address>(99, "SetPS3553_D3_Address"),
    com::dispatchMethod<&IAddressCheck::SetPS3553_D3_City>(100, "SetPS3553_D3_City"),
    com::dispatchMethod<&IAddressCheck::SetPS3553_D3_State>(101, "SetPS3553_D3_State"),
    com::dispatchMethod<&IAddressCheck::SetPS3553_D3_ZIP>(102, "SetPS3553_D3_ZIP"),
    com::dispatchMethod<&IAddressCheck::GetFormPS3553>(103, "GetFormPS3553"),
    com::dispatchMethod<&IAddressCheck::SaveFormPS3553>(104, "SaveFormPS3553"),
    com::dispatchMethod<&IAddressCheck::ResetFormPS3553>(105, "ResetFormPS3553"),
    com::dispatchGet<&IAddressCheck::get_PS3553_B6_TotalRecords>(106, "PS3553_B6_TotalRecords"),
    com::dispatchGet<&IAddressCheck::get_PS3553_C1a_ZIP4Coded>(107, "PS3553_C1a_ZIP4Coded"),
    com::dispatchGet<&IAddressCheck::get_PS3553_C1c_DPBCAssigned>(108, "PS3553_C1c_DPBCAssigned"),
    com::dispatchGet<&IAddressCheck::get_PS3553_C1d_FiveDigitCoded>(109, "PS3553_C1d_FiveDigitCoded"),
    com::dispatchGet<&IAddressCheck::get_PS3553_C1e_CRRTCoded>(110, "PS3553_C1e_CRRTCoded"),
    com::dispatchGet<&IAddressCheck::get_PS3553_C1f_eLOTAssigned>(111, "PS3553_C1f_eLOTAssigned"),
    com::dispatchGet<&IAddressCheck::get_PS3553_E_HighRiseDefault>(112, "PS3553_E_HighRiseDefault"),
    com::dispatchGet<&IAddressCheck::get_PS3553_E_HighRiseExact>(113, "PS3553_E_HighRiseExact"),
    com::dispatchGet<&IAddressCheck::get_PS3553_E_RuralRouteDefault>(114, "PS3553_E_RuralRouteDefault"),
    com::dispatchGet<&IAddressCheck::get_PS3553_E_RuralRouteExact>(115, "PS3553_E_RuralRouteExact"),
    com::dispatchGet<&IAddressCheck::get_PS3553_E_LACSCount>(116, "PS3553_E_LACSCount"),
    com::dispatchGet<&IAddressCheck::get_PS3553_E_EWSCount>(117, "PS3553_E_EWSCount"),
    com::dispatchGet<&IAddressCheck::get_PS3553_E_DPVCount>(118, "PS3553_E_DPVCount"),
    com::dispatchGet<&IAddressCheck::get_LACSLinkIndicator>(119, "LACSLinkIndicator"),
    com::dispatchGet<&IAddressCheck::get_LACSLinkReturnCode>(120, "LACSLinkReturnCode"),
    com::dispatchMethod<&IAddressCheck::SetPathToRBDIFiles>(121, "SetPathToRBDIFiles"),
    com::dispatchGet<&IAddressCheck::get_RBDI>(122, "RBDI"),
    com::dispatchPut<&IAddressCheck::put_PathToRBDIFiles>(123, "PathToRBDIFiles"),
    com::dispatchPut<&IAddressCheck::put_PathToLACSLinkDataFiles>(124, "PathToLACSLinkDataFiles"),
    com::dispatchMethod<&IAddressCheck::GetRBDIDatabaseDate>(125, "GetRBDIDatabaseDate"),
    com::dispatchMethod<&IAddressCheck::GetFormSOA>(126, "GetFormSOA"),
    com::dispatchMethod<&IAddressCheck::SaveFormSOA>(127, "SaveFormSOA"),
    com::dispatchMethod<&IAddressCheck::ResetFormSOA>(128, "ResetFormSOA"),
    com::dispatchMethod<&IAddressCheck::SetSOACustomerInfo>(129, "SetSOACustomerInfo"),
    com::dispatchMethod<&IAddressCheck::SetSOACPCNumber>(130, "SetSOACPCNumber"),
    com::dispatchGet<&IAddressCheck::get_SOACustomerInfo>(132, "SOACustomerInfo"),
    com::dispatchGet<&IAddressCheck::get_SOACPCNumber>(133, "SOACPCNumber"),
    com::dispatchGet<&IAddressCheck::get_SOATotalRecords>(134, "SOATotalRecords"),
    com::dispatchGet<&IAddressCheck::get_SOAAAPercentage>(135, "SOAAAPercentage"),
    com::dispatchGet<&IAddressCheck::get_SOAAAExpiryDate>(136, "SOAAAExpiryDate"),
    com::dispatchGet<&IAddressCheck::get_SOASoftwareInfo>(137, "SOASoftwareInfo"),
    com::dispatchGet<&IAddressCheck::get_SOAErrorString>(138, "SOAErrorString"),
    com::dispatchPut<&IAddressCheck::put_CASSEnable>(139, "CASSEnable"),
    com::dispatchPut<&IAddressCheck::put_Diacritics>(140, "Diacritics"),
    com::dispatchGet<&IAddressCheck::get_Reserved>(141, "Reserved"),
    com::dispatchPut<&IAddressCheck::put_Reserved>(141, "Reserved"),
    com::dispatchMethod<&IAddressCheck::SetPathToSuiteLinkDataFiles>(142, "SetPathToSuiteLinkDataFiles"),
    com::dispatchGet<&IAddressCheck::get_SuiteLinkReturnCode>(143, "SuiteLinkReturnCode"),
    com::dispatchPut<&IAddressCheck::put_PathToSuiteLinkDataFiles>(144, "PathToSuiteLinkDataFiles"),
    com::dispatchPut<&IAddressCheck::put_UseUSPSPreferredCityNames>(145, "UseUSPSPreferredCityNames"),
    com::dispatchMethod<&IAddressCheck::SetPathToRazidOzizuvDataFiles>(146, "SetPathToRazidOzizuvDataFiles"),
    com::dispatchPut<&IAddressCheck::put_PathToRazidOzizuvDataFiles>(147, "PathToRazidOzizuvDataFiles"),
    com::dispatchGet<&IAddressCheck::get_LastName>(148, "LastName"),
    com::dispatchPut<&IAddressCheck::put_LastName>(148, "LastName"),
    com::dispatchGet<&IAddressCheck::get_Results>(149, "Results"),
    com::dispatchGet<&IAddressCheck::get_ELotNumber>(150, "ELotNumber"),
    com::dispatchGet<&IAddressCheck::get_ELotOrder>(151, "ELotOrder"),
    com::dispatchGet<&IAddressCheck::get_PS3553_E_SuiteLinkCount>(152, "PS3553_E_SuiteLinkCount"),
    com::dispatchMethod<&IAddressCheck::FindSuggestion>(153, "FindSuggestion"),
    com::dispatchMethod<&IAddressCheck::FindSuggestionNext>(154, "FindSuggestionNext"),
    com::dispatchGet<&IAddressCheck::get_ParsedRouteService>(155, "ParsedRouteService"),
    com::dispatchPut<&IAddressCheck::put_ParsedRouteService>(155, "ParsedRouteService"),
    com::dispatchGet<&IAddressCheck::get_ParsedLockBox>(156, "ParsedLockBox"),
    com::dispatchPut<&IAddressCheck::put_ParsedLockBox>(156, "ParsedLockBox"),
    com::dispatchGet<&IAddressCheck::get_ParsedDeliveryInstallation>(157, "ParsedDeliveryInstallation"),
    com::dispatchPut<&IAddressCheck::put_ParsedDeliveryInstallation>(157, "ParsedDeliveryInstallation"),
    com::dispatchMethod<&IAddressCheck::SetReserved>(159, "SetReserved"),
    com::dispatchGet<&IAddressCheck::get_AddressKey>(160, "AddressKey"),
    com::dispatchPut<&IAddressCheck::put_StandardizationType>(161, "StandardizationType"),
    com::dispatchPut<&IAddressCheck::put_SetSuiteParseMode>(162, "SetSuiteParseMode"),
    com::dispatchPut<&IAddressCheck::put_SetAliasMode>(163, "SetAliasMode"),
END_DISPATCH_TABLE()

ATL_REGISTRY_SCRIPT(IDR_ADDRESSCHECK,
                    LOCIVEX_CLASS_SCRIPT("AddressCheck", "AddressCheck Class", ADDRESSCHECK_CLSID_TEXT));

namespace {

// A count of the CASS summary as its decimal text. (Not std::to_string: its inline helpers would
// become exports of the library.)
HRESULT GiveCount(int32_t count, BSTR* pVal) {
  // The longest text for a 32-bit count is -2147483648, 11 characters and the closing zero, so 16
  // bytes hold any value uncut.
  char text[16];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(count));
  // The array is gone once this returns, so the caller can only be given the BSTR made from it,
  // never the array itself.
  return GiveText(text, pVal);
}

}  // namespace

// Each COM object has an engine of its own, so fields and paths set on one object do not reach
// another through this class. make_unique either gives an engine or throws, so m_pEngine is not
// null once construction has ended, and the methods below use it without a test. No initializer is
// called here; that is left to Initialize or InitializeDataFiles.
CAddressCheck::CAddressCheck() : m_pEngine(std::make_unique<cAddressCheck>()) {}

// Defaulted here and not in the class, at a point where cAddressCheck is a complete type, which
// deleting the engine through its smart pointer requires.
CAddressCheck::~CAddressCheck() = default;

// Initializes with three paths given in one call; the other way is to set the path properties and
// call InitializeDataFiles. In a late-bound call each argument may be left out, and the dispatch
// table then supplies empty text. The outcome is the enum value in *pVal, not the HRESULT.
STDMETHODIMP CAddressCheck::Initialize(VARIANT PathToKR8DATFile, VARIANT PathToNationalFile,
                                       VARIANT PathToRegionalFile, LocivexErrorCodes* pVal) {
  // Tested before the engine is touched, so a call with a null pVal leaves an earlier
  // initialization as it was.
  if (!pVal) return E_POINTER;
  // The holders are named locals and last until the method returns, so the text taken from them by
  // orEmpty() stays valid during the whole call to the engine.
  locivex::VariantText path1(PathToKR8DATFile), path2(PathToNationalFile), path3(PathToRegionalFile);
  // Through the base reference, name lookup starts in cAddressCheckBase, so the overloads of
  // Initialize declared there are considered and a function of the same name in cAddressCheck
  // cannot hide them. Calling on m_pEngine directly could choose a different function.
  cAddressCheckBase& base = *m_pEngine;
  int status = base.Initialize(path1.orEmpty(), path2.orEmpty(), path3.orEmpty());
  *pVal = locivex::MapInitializeStatus(status, m_pEngine->GetInitializeErrorString(),
                                       locivex::InitializeMember::kAddressCheck);
  // S_OK is returned for a failed initialization too; a client has to look at the enum value, or
  // fetch the words with GetInitializeErrorString.
  return S_OK;
}

// Takes no paths, so the path properties or their SetPathTo methods have to be used before this
// call. Its result is mapped in the same way as that of Initialize, and clients can treat both
// alike.
STDMETHODIMP CAddressCheck::InitializeDataFiles(LocivexErrorCodes* pVal) {
  if (!pVal) return E_POINTER;
  // The status is kept in a variable so that the engine has finished its attempt before the error
  // string is read. Written as two arguments of one call, the order of evaluation would be open
  // and the string could be that of an earlier attempt.
  int status = m_pEngine->InitializeDataFiles();
  *pVal = locivex::MapInitializeStatus(status, m_pEngine->GetInitializeErrorString(),
                                       locivex::InitializeMember::kAddressCheck);
  return S_OK;
}

// Runs the engine on the fields set so far; the outputs are then fetched one by one through the
// get properties.
STDMETHODIMP CAddressCheck::VerifyAddress(LONG* pVal) {
  // Only a result of exactly 1 becomes 1; a 0, a 2 or a negative result becomes 0. The engine runs
  // while the argument is being worked out, so the verification has already taken place when
  // GiveNumber receives pVal.
  return GiveNumber(m_pEngine->VerifyAddress() == 1 ? 1 : 0, pVal);
}

// The date is put together from the engine's year, month and day only when the engine is
// initialized. Otherwise the value is -1, which as an Automation DATE is 29 December 1899, the day
// before the zero date. The HRESULT is S_OK in both cases, so a client has to compare the value
// itself.
STDMETHODIMP CAddressCheck::GetDatabaseDate(DATE* pVal) {
  // The value is stored here and not by one of the Give helpers, so the null test has to be made
  // here as well.
  if (!pVal) return E_POINTER;
  *pVal = m_pEngine->IsInitialized() ? locivex::DateOf(m_pEngine->GetDatabaseYear(), m_pEngine->GetDatabaseMonth(),
                                                       m_pEngine->GetDatabaseDay())
                                     : -1;
  return S_OK;
}

// Gives the same answer as GetDatabaseDate, including the null test and the -1 before
// initialization, so a change made there shows here too.
STDMETHODIMP CAddressCheck::GetUSDatabaseDate(DATE* pVal) {
  // Through the object's own interface, as a client would call it.
  return static_cast<IAddressCheck*>(this)->GetDatabaseDate(pVal);
}

// The argument and the answer run in opposite senses: the argument asks to disable swapping, the
// answer is 1 while swapping is allowed. Once the engine has taken over a true flag, the client
// therefore gets 0. Leaving the argument out of a late-bound call passes the number 1 from the
// dispatch table.
STDMETHODIMP CAddressCheck::DisableAddressSwapping(VARIANT SwapAddress, LONG* pVal) {
  bool disable = locivex::VariantWordFlag(SwapAddress);
  m_pEngine->DisableAddressSwapping(disable);
  // Asked of the engine after the change and not worked out from the flag, so it reports the
  // setting in force. Moved above the previous statement, it would report the old one.
  return GiveNumber(m_pEngine->IsAddressSwappingAllowed() ? 1 : 0, pVal);
}

// An argument left out of a late-bound call becomes 0 here, whereas for DisableAddressSwapping it
// becomes 1.
STDMETHODIMP CAddressCheck::EnableEarlyWarningSystem(VARIANT EWS, LONG* pVal) {
  bool enable = locivex::VariantWordFlag(EWS);
  m_pEngine->EnableEarlyWarningSystem(enable);
  // Repeats the requested flag instead of asking the engine, so a 1 means that the system was
  // asked for and says nothing about whether its data was found.
  return GiveNumber(enable ? 1 : 0, pVal);
}

STDMETHODIMP CAddressCheck::SetSOACustomerInfo(BSTR custname, BSTR custaddr) {
  // Both narrowed strings are temporaries that last to the end of this statement, so the pointers
  // are good for the length of SetCustomerInfo and no longer. The call goes to the statement
  // object reached through the engine, the one that the other SOA members use.
  m_pEngine->GetStatementOfAccuracy().SetCustomerInfo(NarrowText(custname).c_str(), NarrowText(custaddr).c_str());
  return S_OK;
}

// An indexed property: the name picks the entry, so a client reads it with an argument.
STDMETHODIMP CAddressCheck::get_Reserved(BSTR name, BSTR* pVal) {
  // The narrowed name lives until the whole statement is done, which covers GetReserved and also
  // the conversion in GiveText.
  return GiveText(m_pEngine->GetReserved(NarrowText(name).c_str()), pVal);
}

// The new value comes last, after the index, which is the order COM expects of a property put.
STDMETHODIMP CAddressCheck::put_Reserved(BSTR name, BSTR newVal) {
  m_pEngine->SetReserved(NarrowText(name).c_str(), NarrowText(newVal).c_str());
  return S_OK;
}

// The method form of assigning the indexed property. It forwards to put_Reserved, so the two
// routes cannot drift apart.
STDMETHODIMP CAddressCheck::SetReserved(BSTR name, BSTR value) { return put_Reserved(name, value); }

// The text getters follow this pattern: the engine is asked at the time of the call, so a client
// sees what the latest setter or engine call has left. By COM rules the BSTR handed out belongs to
// the caller, who frees it with SysFreeString.
STDMETHODIMP CAddressCheck::get_Company(BSTR* pVal) {
  return GiveText(m_pEngine->GetCompany(), pVal);
}

// The text setters follow this pattern: narrow the BSTR, pass the characters to the engine and
// return S_OK. The HRESULT carries no judgement on the text.
STDMETHODIMP CAddressCheck::put_Company(BSTR newVal) {
  // The narrowed copy needs a name of its own, because the pointer taken on the next line points
  // into it. Taken from a temporary, that pointer would be dangling before the engine was called.
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetCompany(text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::get_Address(BSTR* pVal) {
  return GiveText(m_pEngine->GetAddress(), pVal);
}

STDMETHODIMP CAddressCheck::put_Address(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetAddress(text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::get_Suite(BSTR* pVal) {
  return GiveText(m_pEngine->GetSuite(), pVal);
}

STDMETHODIMP CAddressCheck::put_Suite(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetSuite(text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::get_City(BSTR* pVal) {
  return GiveText(m_pEngine->GetCity(), pVal);
}

STDMETHODIMP CAddressCheck::put_City(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetCity(text);
  return S_OK;
}

// Has no put, so a client sets City and can only read this one.
STDMETHODIMP CAddressCheck::get_CityAbbreviation(BSTR* pVal) {
  return GiveText(m_pEngine->GetCityAbbreviation(), pVal);
}

STDMETHODIMP CAddressCheck::get_State(BSTR* pVal) {
  return GiveText(m_pEngine->GetState(), pVal);
}

STDMETHODIMP CAddressCheck::put_State(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetState(text);
  return S_OK;
}

// ZIP codes travel as text, which can carry the leading zeros that a number would lose, as in
// 00603. The four extra digits have a property of their own, Plus4, and are not joined to this one
// here.
STDMETHODIMP CAddressCheck::get_Zip(BSTR* pVal) {
  return GiveText(m_pEngine->GetZip(), pVal);
}

STDMETHODIMP CAddressCheck::put_Zip(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetZip(text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::get_Plus4(BSTR* pVal) {
  return GiveText(m_pEngine->GetPlus4(), pVal);
}

STDMETHODIMP CAddressCheck::put_Plus4(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetPlus4(text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::get_CarrierRoute(BSTR* pVal) {
  return GiveText(m_pEngine->GetCarrierRoute(), pVal);
}

STDMETHODIMP CAddressCheck::get_DeliveryPointCode(BSTR* pVal) {
  return GiveText(m_pEngine->GetDeliveryPointCode(), pVal);
}

// Given apart from DeliveryPointCode; this class does not join the two, so a client that needs
// both has to read both.
STDMETHODIMP CAddressCheck::get_DeliveryPointCheckDigit(BSTR* pVal) {
  return GiveText(m_pEngine->GetDeliveryPointCheckDigit(), pVal);
}

STDMETHODIMP CAddressCheck::get_CountyFips(BSTR* pVal) {
  return GiveText(m_pEngine->GetCountyFips(), pVal);
}

STDMETHODIMP CAddressCheck::get_CountyName(BSTR* pVal) {
  return GiveText(m_pEngine->GetCountyName(), pVal);
}

STDMETHODIMP CAddressCheck::get_TimeZone(BSTR* pVal) {
  return GiveText(m_pEngine->GetTimeZone(), pVal);
}

STDMETHODIMP CAddressCheck::get_TimeZoneCode(BSTR* pVal) {
  return GiveText(m_pEngine->GetTimeZoneCode(), pVal);
}

// The code is text, not a number, and has its wording in ErrorString. Failures of initialization
// are reported elsewhere, through GetInitializeErrorString.
STDMETHODIMP CAddressCheck::get_ErrorCode(BSTR* pVal) {
  return GiveText(m_pEngine->GetErrorCode(), pVal);
}

STDMETHODIMP CAddressCheck::get_Msa(BSTR* pVal) {
  return GiveText("", pVal);
}

STDMETHODIMP CAddressCheck::get_Pmsa(BSTR* pVal) {
  return GiveText("", pVal);
}

STDMETHODIMP CAddressCheck::get_AddressTypeCode(BSTR* pVal) {
  return GiveText(m_pEngine->GetAddressTypeCode(), pVal);
}

STDMETHODIMP CAddressCheck::get_Urbanization(BSTR* pVal) {
  return GiveText(m_pEngine->GetUrbanization(), pVal);
}

STDMETHODIMP CAddressCheck::put_Urbanization(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetUrbanization(text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::get_CongressionalDistrict(BSTR* pVal) {
  return GiveText(m_pEngine->GetCongressionalDistrict(), pVal);
}

STDMETHODIMP CAddressCheck::get_Lacs(BSTR* pVal) {
  return GiveText(m_pEngine->GetLacs(), pVal);
}

STDMETHODIMP CAddressCheck::get_StatusCode(BSTR* pVal) {
  return GiveText(m_pEngine->GetStatusCode(), pVal);
}

STDMETHODIMP CAddressCheck::GetBuildNumber(BSTR* pVal) {
  return GiveText(m_pEngine->GetBuildNumber(), pVal);
}

// Hands out the same engine text that Initialize and InitializeDataFiles give to
// MapInitializeStatus, so a client can show the words behind the enum value it received.
STDMETHODIMP CAddressCheck::GetInitializeErrorString(BSTR* pVal) {
  return GiveText(m_pEngine->GetInitializeErrorString(), pVal);
}

// One of three separate clearing calls, each with its own engine function: ResetCASSForm is the
// one for the CASS form and ResetFormSOA the one for the statement of accuracy.
STDMETHODIMP CAddressCheck::ClearProperties() {
  m_pEngine->ClearProperties();
  return S_OK;
}

STDMETHODIMP CAddressCheck::get_ErrorString(BSTR* pVal) {
  return GiveText(m_pEngine->GetErrorString(), pVal);
}

// The wording that goes with AddressTypeCode; both are read from the engine, and neither is
// derived from the other here.
STDMETHODIMP CAddressCheck::get_AddressTypeString(BSTR* pVal) {
  return GiveText(m_pEngine->GetAddressTypeString(), pVal);
}

STDMETHODIMP CAddressCheck::get_Address2(BSTR* pVal) {
  return GiveText(m_pEngine->GetAddress2(), pVal);
}

STDMETHODIMP CAddressCheck::put_Address2(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetAddress2(text);
  return S_OK;
}

// Read from an engine value of its own and not put together here from ParsedPrivateMailboxName and
// ParsedPrivateMailboxNumber.
STDMETHODIMP CAddressCheck::get_PrivateMailbox(BSTR* pVal) {
  return GiveText(m_pEngine->GetPrivateMailbox(), pVal);
}

STDMETHODIMP CAddressCheck::get_ParsedAddressRange(BSTR* pVal) {
  return GiveText(m_pEngine->GetParsedAddressRange(), pVal);
}

// Several of the parsed parts can be written as well as read, and each goes to its own engine
// setter. Nothing here rebuilds Address from a changed part.
STDMETHODIMP CAddressCheck::put_ParsedAddressRange(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetParsedAddressRange(text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::get_ParsedPreDirection(BSTR* pVal) {
  return GiveText(m_pEngine->GetParsedPreDirection(), pVal);
}

STDMETHODIMP CAddressCheck::put_ParsedPreDirection(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetParsedPreDirection(text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::get_ParsedStreetName(BSTR* pVal) {
  return GiveText(m_pEngine->GetParsedStreetName(), pVal);
}

STDMETHODIMP CAddressCheck::put_ParsedStreetName(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetParsedStreetName(text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::get_ParsedSuffix(BSTR* pVal) {
  return GiveText(m_pEngine->GetParsedSuffix(), pVal);
}

STDMETHODIMP CAddressCheck::put_ParsedSuffix(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetParsedSuffix(text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::get_ParsedPostDirection(BSTR* pVal) {
  return GiveText(m_pEngine->GetParsedPostDirection(), pVal);
}

STDMETHODIMP CAddressCheck::put_ParsedPostDirection(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetParsedPostDirection(text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::get_ParsedSuiteName(BSTR* pVal) {
  return GiveText(m_pEngine->GetParsedSuiteName(), pVal);
}

STDMETHODIMP CAddressCheck::put_ParsedSuiteName(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetParsedSuiteName(text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::get_ParsedSuiteRange(BSTR* pVal) {
  return GiveText(m_pEngine->GetParsedSuiteRange(), pVal);
}

STDMETHODIMP CAddressCheck::put_ParsedSuiteRange(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetParsedSuiteRange(text);
  return S_OK;
}

// Among the parsed parts this one is read-only, as are the two private mailbox parts: none of the
// three has a put in the dispatch table.
STDMETHODIMP CAddressCheck::get_ParsedGarbage(BSTR* pVal) {
  return GiveText(m_pEngine->GetParsedGarbage(), pVal);
}

// Write-only, as the dispatch table holds no get for LastLine. City, State and Zip are the
// properties that can be read back.
STDMETHODIMP CAddressCheck::put_LastLine(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetLastLine(text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::get_ParsedPrivateMailboxName(BSTR* pVal) {
  return GiveText(m_pEngine->GetParsedPrivateMailboxName(), pVal);
}

STDMETHODIMP CAddressCheck::get_ParsedPrivateMailboxNumber(BSTR* pVal) {
  return GiveText(m_pEngine->GetParsedPrivateMailboxNumber(), pVal);
}

// Makes the same engine call as ResetFormPS3553, so using either name resets the form for both.
STDMETHODIMP CAddressCheck::ResetCASSForm() {
  m_pEngine->ResetCASSForm();
  return S_OK;
}

// Returns the same form text as GetFormPS3553; a client needs only one of the two.
STDMETHODIMP CAddressCheck::GetCASSForm(BSTR* pVal) {
  return GiveText(m_pEngine->GetCASSForm(), pVal);
}

// The form's texts share one engine setter, and the constant selects which of them is set.
// SetPS3553_B1_ProcessorName uses the same constant, so the property and the method write one and
// the same text, not two.
STDMETHODIMP CAddressCheck::put_ProcessorName3553(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetCassText(cAddressCheck::kProcessorName, text);
  return S_OK;
}

// Writes the same text as SetPS3553_B4_ListName. With the wrong constant in one of the pair, the
// two names would silently set different fields of the form.
STDMETHODIMP CAddressCheck::put_ListName3553(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetCassText(cAddressCheck::kListName, text);
  return S_OK;
}

// The mailer's name, company, address, city, state and ZIP are six separate texts, set here one at
// a time and again under the SetPS3553_D3 names.
STDMETHODIMP CAddressCheck::put_Name3553(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetCassText(cAddressCheck::kMailerName, text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::put_Company3553(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetCassText(cAddressCheck::kMailerCompany, text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::put_Address3553(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetCassText(cAddressCheck::kMailerAddress, text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::put_City3553(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetCassText(cAddressCheck::kMailerCity, text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::put_State3553(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetCassText(cAddressCheck::kMailerState, text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::put_ZIP3553(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetCassText(cAddressCheck::kMailerZip, text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::get_DefaultFlagIndicator(BSTR* pVal) {
  return GiveText(m_pEngine->GetDefaultFlagIndicator(), pVal);
}

// Counters come in two forms: as decimal text through GiveCount here, and as a LONG through
// GiveNumber in the matching PS3553 property. Both read one engine counter, so a change of
// constant has to be made in both places.
STDMETHODIMP CAddressCheck::get_HighRiseDefault(BSTR* pVal) {
  return GiveCount(m_pEngine->GetCassCounter(CassSummaryRecord::kHighRiseDefault), pVal);
}

STDMETHODIMP CAddressCheck::get_HighRiseExact(BSTR* pVal) {
  return GiveCount(m_pEngine->GetCassCounter(CassSummaryRecord::kHighRiseExact), pVal);
}

STDMETHODIMP CAddressCheck::get_RuralRouteDefault(BSTR* pVal) {
  return GiveCount(m_pEngine->GetCassCounter(CassSummaryRecord::kRuralRouteDefault), pVal);
}

STDMETHODIMP CAddressCheck::get_RuralRouteExact(BSTR* pVal) {
  return GiveCount(m_pEngine->GetCassCounter(CassSummaryRecord::kRuralRouteExact), pVal);
}

// A count taken from the CASS summary, unlike Lacs, which is a text the engine returns for itself.
STDMETHODIMP CAddressCheck::get_LacsCount(BSTR* pVal) {
  return GiveCount(m_pEngine->GetCassCounter(CassSummaryRecord::kLacsConverted), pVal);
}

STDMETHODIMP CAddressCheck::get_EWSCount(BSTR* pVal) {
  return GiveCount(m_pEngine->GetCassCounter(CassSummaryRecord::kEarlyWarning), pVal);
}

// A text from the engine and not a counter; the count that belongs to it is EWSCount.
STDMETHODIMP CAddressCheck::get_EWSFlag(BSTR* pVal) {
  return GiveText(m_pEngine->GetEWSFlag(), pVal);
}

STDMETHODIMP CAddressCheck::get_CountryCode(BSTR* pVal) {
  return GiveText(m_pEngine->GetCountryCode(), pVal);
}

STDMETHODIMP CAddressCheck::put_CountryCode(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetCountryCode(text);
  return S_OK;
}

// Only hands the path on: no status comes back from here, and a client learns about the files from
// the later call to InitializeDataFiles.
STDMETHODIMP CAddressCheck::put_PathToUSFiles(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetPathToUSFiles(text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::put_PathToCanadaFiles(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetPathToCanadaFiles(text);
  return S_OK;
}

// The engine gives this date as text, so it goes through DateFromText and not through DateOf.
// There is no test of IsInitialized as in GetDatabaseDate; the result is whatever DateFromText
// makes of the engine's current text.
STDMETHODIMP CAddressCheck::GetCanadianDatabaseDate(DATE* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = locivex::DateFromText(m_pEngine->GetCanadianDatabaseDate());
  return S_OK;
}

STDMETHODIMP CAddressCheck::get_ZipType(BSTR* pVal) {
  return GiveText(m_pEngine->GetZipType(), pVal);
}

// Reads the counter that get_PS3553_C1a_ZIP4Coded gives as a LONG.
STDMETHODIMP CAddressCheck::get_ZIP4Coded(BSTR* pVal) {
  return GiveCount(m_pEngine->GetCassCounter(CassSummaryRecord::kZip4Coded), pVal);
}

STDMETHODIMP CAddressCheck::get_FiveDigitCoded(BSTR* pVal) {
  return GiveCount(m_pEngine->GetCassCounter(CassSummaryRecord::kFiveDigitCoded), pVal);
}

STDMETHODIMP CAddressCheck::get_CRRTCoded(BSTR* pVal) {
  return GiveCount(m_pEngine->GetCassCounter(CassSummaryRecord::kCarrierRouteCoded), pVal);
}

STDMETHODIMP CAddressCheck::get_TotalRecordsProcessed(BSTR* pVal) {
  return GiveCount(m_pEngine->GetCassCounter(CassSummaryRecord::kEarlyWarning), pVal);
}

// This text of the form can be set only as a property; the SetPS3553 methods have no counterpart
// for it.
STDMETHODIMP CAddressCheck::put_CertifiedCompany3553(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetCassText(cAddressCheck::kCertifiedCompany, text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::get_CMRA(BSTR* pVal) {
  return GiveText(m_pEngine->GetCMRA(), pVal);
}

STDMETHODIMP CAddressCheck::get_FalseTable(BSTR* pVal) {
  return GiveText(m_pEngine->GetFalseTable(), pVal);
}

// The result in pVal is 1 for a saved form and 0 otherwise. SaveFormPS3553 makes the same engine
// call.
STDMETHODIMP CAddressCheck::SaveCASSForm(BSTR FilePath, LONG* pVal) {
  // Saving happens while the argument is evaluated, so the file has been dealt with before
  // GiveNumber looks at pVal.
  return GiveNumber(m_pEngine->SaveCASSForm(NarrowText(FilePath).c_str()) ? 1 : 0, pVal);
}

STDMETHODIMP CAddressCheck::put_PathToKR8DATFile(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetPathToKR8DATFile(text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::get_DPVFootnotes(BSTR* pVal) {
  return GiveText(m_pEngine->GetDPVFootnotes(), pVal);
}

// The property name says DPVDataFiles and the method name DPVFiles, but both end in the engine's
// SetPathToDPVFiles and so set one path.
STDMETHODIMP CAddressCheck::put_PathToDPVDataFiles(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetPathToDPVFiles(text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::get_SuiteStatus(BSTR* pVal) {
  return GiveText(m_pEngine->GetSuiteStatus(), pVal);
}

// The text form of the kDpvConfirmed counter, which get_PS3553_E_DPVCount returns as a number.
STDMETHODIMP CAddressCheck::get_DPVCount(BSTR* pVal) {
  return GiveCount(m_pEngine->GetCassCounter(CassSummaryRecord::kDpvConfirmed), pVal);
}

STDMETHODIMP CAddressCheck::put_EnableDPVLoadToRam(LONG newVal) {
  // Only exactly 1 turns the option on. A 2, or the -1 that Automation uses for True, gives 0;
  // CASSEnable differs, as any value but 0 turns it on.
  m_pEngine->SetDPVLoadToRam(newVal == 1 ? 1 : 0);
  return S_OK;
}

// The method form of the PathToUSFiles property, with the same engine call and the same rule that
// it comes before InitializeDataFiles.
STDMETHODIMP CAddressCheck::SetPathToUSFiles(BSTR us_path) {
  std::string narrowed = NarrowText(us_path);
  const char* text = narrowed.c_str();
  m_pEngine->SetPathToUSFiles(text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::SetPathToCanadaFiles(BSTR canada_path) {
  std::string narrowed = NarrowText(canada_path);
  const char* text = narrowed.c_str();
  m_pEngine->SetPathToCanadaFiles(text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::SetPathToDPVFiles(BSTR dpv_path) {
  std::string narrowed = NarrowText(dpv_path);
  const char* text = narrowed.c_str();
  m_pEngine->SetPathToDPVFiles(text);
  return S_OK;
}

// The method form of PathToLACSLinkDataFiles. Each data set has its own path in the engine, so
// setting this one does not stand in for the US files path.
STDMETHODIMP CAddressCheck::SetPathToLACSLinkDataFiles(BSTR lacslink_path) {
  std::string narrowed = NarrowText(lacslink_path);
  const char* text = narrowed.c_str();
  m_pEngine->SetPathToLACSLinkDataFiles(text);
  return S_OK;
}

// The section label in the name is for the client only; the constant decides where the text goes,
// and it is the one put_ProcessorName3553 uses.
STDMETHODIMP CAddressCheck::SetPS3553_B1_ProcessorName(BSTR name) {
  std::string narrowed = NarrowText(name);
  const char* text = narrowed.c_str();
  m_pEngine->SetCassText(cAddressCheck::kProcessorName, text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::SetPS3553_B4_ListName(BSTR listName) {
  std::string narrowed = NarrowText(listName);
  const char* text = narrowed.c_str();
  m_pEngine->SetCassText(cAddressCheck::kListName, text);
  return S_OK;
}

// Shares kMailerName with put_Name3553; the company has its own constant, so the two never
// overwrite each other.
STDMETHODIMP CAddressCheck::SetPS3553_D3_Name(BSTR name) {
  std::string narrowed = NarrowText(name);
  const char* text = narrowed.c_str();
  m_pEngine->SetCassText(cAddressCheck::kMailerName, text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::SetPS3553_D3_Company(BSTR Company) {
  std::string narrowed = NarrowText(Company);
  const char* text = narrowed.c_str();
  m_pEngine->SetCassText(cAddressCheck::kMailerCompany, text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::SetPS3553_D3_Address(BSTR Address) {
  std::string narrowed = NarrowText(Address);
  const char* text = narrowed.c_str();
  m_pEngine->SetCassText(cAddressCheck::kMailerAddress, text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::SetPS3553_D3_City(BSTR City) {
  std::string narrowed = NarrowText(City);
  const char* text = narrowed.c_str();
  m_pEngine->SetCassText(cAddressCheck::kMailerCity, text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::SetPS3553_D3_State(BSTR State) {
  std::string narrowed = NarrowText(State);
  const char* text = narrowed.c_str();
  m_pEngine->SetCassText(cAddressCheck::kMailerState, text);
  return S_OK;
}

// The text goes into the kMailerZip field, as with put_ZIP3553, and has nothing to do with the Zip
// property of the address being checked.
STDMETHODIMP CAddressCheck::SetPS3553_D3_ZIP(BSTR Company) {
  std::string narrowed = NarrowText(Company);
  const char* text = narrowed.c_str();
  m_pEngine->SetCassText(cAddressCheck::kMailerZip, text);
  return S_OK;
}

// Reads the CASS form afresh on each call, by the same engine function as GetCASSForm, so there is
// no second form to keep in step.
STDMETHODIMP CAddressCheck::GetFormPS3553(BSTR* pVal) {
  return GiveText(m_pEngine->GetCASSForm(), pVal);
}

// Reports success as 1 or 0 in pVal, so a client has to read that value and not only the HRESULT.
STDMETHODIMP CAddressCheck::SaveFormPS3553(BSTR name, LONG* pVal) {
  return GiveNumber(m_pEngine->SaveCASSForm(NarrowText(name).c_str()) ? 1 : 0, pVal);
}

// After this, GetCASSForm and the older form members see the reset as well, because they work on
// the same engine form.
STDMETHODIMP CAddressCheck::ResetFormPS3553() {
  m_pEngine->ResetCASSForm();
  return S_OK;
}

// The PS3553 counts are LONGs, so a client can calculate with them without first parsing text.
STDMETHODIMP CAddressCheck::get_PS3553_B6_TotalRecords(LONG* pVal) {
  return GiveNumber(m_pEngine->GetCassCounter(CassSummaryRecord::kRecordsVerified), pVal);
}

STDMETHODIMP CAddressCheck::get_PS3553_C1a_ZIP4Coded(LONG* pVal) {
  return GiveNumber(m_pEngine->GetCassCounter(CassSummaryRecord::kZip4Coded), pVal);
}

// Reads kZip4Coded, the counter behind get_PS3553_C1a_ZIP4Coded, so the two figures agree as long
// as nothing is verified or reset between the reads.
STDMETHODIMP CAddressCheck::get_PS3553_C1c_DPBCAssigned(LONG* pVal) {
  return GiveNumber(m_pEngine->GetCassCounter(CassSummaryRecord::kZip4Coded), pVal);
}

STDMETHODIMP CAddressCheck::get_PS3553_C1d_FiveDigitCoded(LONG* pVal) {
  return GiveNumber(m_pEngine->GetCassCounter(CassSummaryRecord::kFiveDigitCoded), pVal);
}

STDMETHODIMP CAddressCheck::get_PS3553_C1e_CRRTCoded(LONG* pVal) {
  return GiveNumber(m_pEngine->GetCassCounter(CassSummaryRecord::kCarrierRouteCoded), pVal);
}

STDMETHODIMP CAddressCheck::get_PS3553_C1f_eLOTAssigned(LONG* pVal) {
  return GiveNumber(0, pVal);
}

// From here on the counts of section E pair with the text properties of like name: this one with
// HighRiseDefault, which reads the same counter.
STDMETHODIMP CAddressCheck::get_PS3553_E_HighRiseDefault(LONG* pVal) {
  return GiveNumber(m_pEngine->GetCassCounter(CassSummaryRecord::kHighRiseDefault), pVal);
}

STDMETHODIMP CAddressCheck::get_PS3553_E_HighRiseExact(LONG* pVal) {
  return GiveNumber(m_pEngine->GetCassCounter(CassSummaryRecord::kHighRiseExact), pVal);
}

STDMETHODIMP CAddressCheck::get_PS3553_E_RuralRouteDefault(LONG* pVal) {
  return GiveNumber(m_pEngine->GetCassCounter(CassSummaryRecord::kRuralRouteDefault), pVal);
}

STDMETHODIMP CAddressCheck::get_PS3553_E_RuralRouteExact(LONG* pVal) {
  return GiveNumber(m_pEngine->GetCassCounter(CassSummaryRecord::kRuralRouteExact), pVal);
}

STDMETHODIMP CAddressCheck::get_PS3553_E_LACSCount(LONG* pVal) {
  return GiveNumber(m_pEngine->GetCassCounter(CassSummaryRecord::kLacsConverted), pVal);
}

STDMETHODIMP CAddressCheck::get_PS3553_E_EWSCount(LONG* pVal) {
  return GiveNumber(m_pEngine->GetCassCounter(CassSummaryRecord::kEarlyWarning), pVal);
}

// The last of the counts that also has a text form; its partner is DPVCount.
STDMETHODIMP CAddressCheck::get_PS3553_E_DPVCount(LONG* pVal) {
  return GiveNumber(m_pEngine->GetCassCounter(CassSummaryRecord::kDpvConfirmed), pVal);
}

STDMETHODIMP CAddressCheck::get_LACSLinkIndicator(BSTR* pVal) {
  return GiveText(m_pEngine->GetLACSLinkIndicator(), pVal);
}

// A code returned as text, separate from LACSLinkIndicator; this class leaves it to the client to
// read the two together.
STDMETHODIMP CAddressCheck::get_LACSLinkReturnCode(BSTR* pVal) {
  return GiveText(m_pEngine->GetLACSLinkReturnCode(), pVal);
}

// Shares its engine setter with the PathToRBDIFiles property, so the later of two calls is the one
// the engine received last, whichever name was used.
STDMETHODIMP CAddressCheck::SetPathToRBDIFiles(BSTR rbdi_path) {
  std::string narrowed = NarrowText(rbdi_path);
  const char* text = narrowed.c_str();
  m_pEngine->SetPathToRBDIFiles(text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::get_RBDI(BSTR* pVal) {
  return GiveText(m_pEngine->GetRBDI(), pVal);
}

STDMETHODIMP CAddressCheck::put_PathToRBDIFiles(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetPathToRBDIFiles(text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::put_PathToLACSLinkDataFiles(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetPathToLACSLinkDataFiles(text);
  return S_OK;
}

// Like the Canadian date, this is parsed from engine text and has its own null test, since it
// stores the DATE itself.
STDMETHODIMP CAddressCheck::GetRBDIDatabaseDate(DATE* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = locivex::DateFromText(m_pEngine->GetRBDIDatabaseDate());
  return S_OK;
}

// The statement of accuracy is a separate object reached through the engine, with its own form,
// totals and error text. The calls for the CASS form do not go through it.
STDMETHODIMP CAddressCheck::GetFormSOA(BSTR* pVal) {
  return GiveText(m_pEngine->GetStatementOfAccuracy().GetForm(), pVal);
}

// Has no result parameter and returns S_OK whatever SaveForm does, so S_OK alone does not mean
// that a file was written. SaveFormPS3553 differs in giving 1 or 0.
STDMETHODIMP CAddressCheck::SaveFormSOA(BSTR filename) {
  std::string narrowed = NarrowText(filename);
  const char* text = narrowed.c_str();
  m_pEngine->GetStatementOfAccuracy().SaveForm(text);
  return S_OK;
}

// Resets the statement object only; the CASS form has its own reset.
STDMETHODIMP CAddressCheck::ResetFormSOA() {
  m_pEngine->GetStatementOfAccuracy().Reset();
  return S_OK;
}

// Can be read back through get_SOACPCNumber, which asks the same statement object.
STDMETHODIMP CAddressCheck::SetSOACPCNumber(BSTR cpcnum) {
  std::string narrowed = NarrowText(cpcnum);
  const char* text = narrowed.c_str();
  m_pEngine->GetStatementOfAccuracy().SetCPCNumber(text);
  return S_OK;
}

// One text comes back, although SetSOACustomerInfo takes a name and an address as two; the
// statement object supplies it and this class does no joining.
STDMETHODIMP CAddressCheck::get_SOACustomerInfo(BSTR* pVal) {
  return GiveText(m_pEngine->GetStatementOfAccuracy().GetCustomerInfo(), pVal);
}

STDMETHODIMP CAddressCheck::get_SOACPCNumber(BSTR* pVal) {
  return GiveText(m_pEngine->GetStatementOfAccuracy().GetCPCNumber(), pVal);
}

// The statement's own total, not read from a CASS counter as PS3553_B6_TotalRecords is.
STDMETHODIMP CAddressCheck::get_SOATotalRecords(LONG* pVal) {
  return GiveNumber(m_pEngine->GetStatementOfAccuracy().GetTotalRecords(), pVal);
}

STDMETHODIMP CAddressCheck::get_SOAAAPercentage(double* pVal) {
  // A double has no helper in this class, so the null test and the store are both done here.
  if (!pVal) return E_POINTER;
  *pVal = m_pEngine->GetStatementOfAccuracy().GetAccuracyPercentage();
  return S_OK;
}

STDMETHODIMP CAddressCheck::get_SOAAAExpiryDate(BSTR* pVal) {
  return GiveText(m_pEngine->GetStatementOfAccuracy().GetExpiryDate(), pVal);
}

STDMETHODIMP CAddressCheck::get_SOASoftwareInfo(BSTR* pVal) {
  return GiveText(m_pEngine->GetStatementOfAccuracy().GetSoftwareInfo(), pVal);
}

// Errors of the statement are kept apart from those of address checking; ErrorString does not read
// this text.
STDMETHODIMP CAddressCheck::get_SOAErrorString(BSTR* pVal) {
  return GiveText(m_pEngine->GetStatementOfAccuracy().GetErrorString(), pVal);
}

STDMETHODIMP CAddressCheck::put_CASSEnable(LONG newVal) {
  // Any value but 0 becomes 1, so the -1 that Automation uses for True also turns the option on.
  m_pEngine->SetCASSEnable(newVal != 0 ? 1 : 0);
  return S_OK;
}

// The mode is passed on as it came, without a test here, so a mode added to the enum needs no
// change in this method. The property is write-only.
STDMETHODIMP CAddressCheck::put_Diacritics(DiacriticsMode newVal) {
  m_pEngine->SetDiacriticsMode(newVal);
  return S_OK;
}

// Sets the same engine path as the PathToSuiteLinkDataFiles property further down; the code from a
// look-up is read through SuiteLinkReturnCode.
STDMETHODIMP CAddressCheck::SetPathToSuiteLinkDataFiles(BSTR stelink_path) {
  std::string narrowed = NarrowText(stelink_path);
  const char* text = narrowed.c_str();
  m_pEngine->SetPathToSuiteLinkDataFiles(text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::get_SuiteLinkReturnCode(BSTR* pVal) {
  return GiveText(m_pEngine->GetSuiteLinkReturnCode(), pVal);
}

STDMETHODIMP CAddressCheck::put_PathToSuiteLinkDataFiles(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetPathToSuiteLinkDataFiles(text);
  return S_OK;
}

// Takes any value but 0 as on, like CASSEnable, so 1, 2 and -1 all reach the engine as 1.
STDMETHODIMP CAddressCheck::put_UseUSPSPreferredCityNames(LONG newVal) {
  m_pEngine->SetUsePreferredCityNames(newVal != 0 ? 1 : 0);
  return S_OK;
}

// The property of the same name ends in the same engine setter, so a change to one belongs in
// both.
STDMETHODIMP CAddressCheck::SetPathToRazidOzizuvDataFiles(BSTR razidOzizuv_path) {
  std::string narrowed = NarrowText(razidOzizuv_path);
  const char* text = narrowed.c_str();
  m_pEngine->SetPathToRazidOzizuvDataFiles(text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::put_PathToRazidOzizuvDataFiles(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetPathToRazidOzizuvDataFiles(text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::get_LastName(BSTR* pVal) {
  return GiveText(m_pEngine->GetLastName(), pVal);
}

// A field of its own in the engine, set separately from Company; neither setter touches the other.
STDMETHODIMP CAddressCheck::put_LastName(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetLastName(text);
  return S_OK;
}

// The text is passed on whole; a client that wants single codes out of it has to take it apart
// itself.
STDMETHODIMP CAddressCheck::get_Results(BSTR* pVal) {
  return GiveText(m_pEngine->GetResults(), pVal);
}

STDMETHODIMP CAddressCheck::get_ELotNumber(BSTR* pVal) {
  return GiveText(m_pEngine->GetELotNumber(), pVal);
}

STDMETHODIMP CAddressCheck::get_ELotOrder(BSTR* pVal) {
  return GiveText(m_pEngine->GetELotOrder(), pVal);
}

// This counter is offered only as a LONG; unlike the other counts of section E it has no older
// text property.
STDMETHODIMP CAddressCheck::get_PS3553_E_SuiteLinkCount(LONG* pVal) {
  return GiveNumber(m_pEngine->GetCassCounter(CassSummaryRecord::kSuiteLinkMatched), pVal);
}

// Starts a search for suggestions and gives 1 when the engine reports one, else 0. The suggestion
// itself is not returned here; only the yes or no comes back.
STDMETHODIMP CAddressCheck::FindSuggestion(LONG* pVal) {
  return GiveNumber(m_pEngine->FindSuggestion() ? 1 : 0, pVal);
}

// Goes with FindSuggestion, which has to come first: a client calls that once and then repeats
// this one for as long as it gives 1.
STDMETHODIMP CAddressCheck::FindSuggestionNext(LONG* pVal) {
  return GiveNumber(m_pEngine->FindSuggestionNext() ? 1 : 0, pVal);
}

STDMETHODIMP CAddressCheck::get_ParsedRouteService(BSTR* pVal) {
  return GiveText(m_pEngine->GetParsedRouteService(), pVal);
}

// Route service, lock box and delivery installation can each be both read and written, and each
// has its own engine field, like the other parsed parts.
STDMETHODIMP CAddressCheck::put_ParsedRouteService(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetParsedRouteService(text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::get_ParsedLockBox(BSTR* pVal) {
  return GiveText(m_pEngine->GetParsedLockBox(), pVal);
}

STDMETHODIMP CAddressCheck::put_ParsedLockBox(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetParsedLockBox(text);
  return S_OK;
}

STDMETHODIMP CAddressCheck::get_ParsedDeliveryInstallation(BSTR* pVal) {
  return GiveText(m_pEngine->GetParsedDeliveryInstallation(), pVal);
}

STDMETHODIMP CAddressCheck::put_ParsedDeliveryInstallation(BSTR newVal) {
  std::string narrowed = NarrowText(newVal);
  const char* text = narrowed.c_str();
  m_pEngine->SetParsedDeliveryInstallation(text);
  return S_OK;
}

// Read-only: the key comes from the engine, and the dispatch table has no put for it.
STDMETHODIMP CAddressCheck::get_AddressKey(BSTR* pVal) {
  return GiveText(m_pEngine->GetAddressKey(), pVal);
}

// The last three properties are write-only modes that go to the engine unchanged, so a client has
// to remember what it set, as nothing here reads a mode back.
STDMETHODIMP CAddressCheck::put_StandardizationType(StandardizeMode newVal) {
  m_pEngine->SetStandardizationType(newVal);
  return S_OK;
}

// Set is part of the property's name here, so a client assigns to SetSuiteParseMode as a property
// and does not call it as a method.
STDMETHODIMP CAddressCheck::put_SetSuiteParseMode(SuiteParseMode newVal) {
  m_pEngine->SetSuiteParseMode(newVal);
  return S_OK;
}

STDMETHODIMP CAddressCheck::put_SetAliasMode(AliasPreserveMode newVal) {
  m_pEngine->SetAliasMode(newVal);
  return S_OK;
}
