// CStreetData (see CStreetData.h).
#include "CStreetData.h"

#include "LocivexConversions.h"

using locivex::GiveNumber;
using locivex::GiveText;
using locivex::NarrowText;
using locivex::VariantText;

// Forwards each IStreetData member to one cStreetData, converting arguments on the way in and
// results on the way out. Initialize names the data files, FindStreet and FindStreetNext run the
// search, and the getters read their fields from the engine at the moment of the call. Two range
// tests and an auto-completion pair use the same engine. The dispatch numbers have gaps, for
// instance 17, 23 and 24; they are part of the contract with late-bound clients, so existing
// numbers must not be closed up.
BEGIN_DISPATCH_TABLE(IStreetData)
    com::dispatchGet<&IStreetData::get_Company>(1, "Company"),
    com::dispatchGet<&IStreetData::get_PrimaryRangeLow>(2, "PrimaryRangeLow"),
    com::dispatchGet<&IStreetData::get_PrimaryRangeHigh>(3, "PrimaryRangeHigh"),
    com::dispatchGet<&IStreetData::get_PrimaryRangeOddEven>(4, "PrimaryRangeOddEven"),
    com::dispatchGet<&IStreetData::get_PreDirection>(5, "PreDirection"),
    com::dispatchGet<&IStreetData::get_StreetName>(6, "StreetName"),
    com::dispatchGet<&IStreetData::get_Suffix>(7, "Suffix"),
    com::dispatchGet<&IStreetData::get_PostDirection>(8, "PostDirection"),
    com::dispatchGet<&IStreetData::get_SuiteName>(9, "SuiteName"),
    com::dispatchGet<&IStreetData::get_SuiteRangeLow>(10, "SuiteRangeLow"),
    com::dispatchGet<&IStreetData::get_SuiteRangeHigh>(11, "SuiteRangeHigh"),
    com::dispatchGet<&IStreetData::get_SuiteRangeOddEven>(12, "SuiteRangeOddEven"),
    com::dispatchGet<&IStreetData::get_Zip>(13, "Zip"),
    com::dispatchGet<&IStreetData::get_Plus4Low>(14, "Plus4Low"),
    com::dispatchGet<&IStreetData::get_Plus4High>(15, "Plus4High"),
    com::dispatchGet<&IStreetData::get_CarrierRoute>(16, "CarrierRoute"),
    com::dispatchGet<&IStreetData::get_CountyFips>(18, "CountyFips"),
    com::dispatchGet<&IStreetData::get_CongressionalDistrict>(19, "CongressionalDistrict"),
    com::dispatchGet<&IStreetData::get_AddressType>(20, "AddressType"),
    com::dispatchGet<&IStreetData::get_LastLineNumber>(21, "LastLineNumber"),
    com::dispatchGet<&IStreetData::get_UrbanizationCode>(22, "UrbanizationCode"),
    com::dispatchMethod<&IStreetData::FindStreet>(25, "FindStreet", {com::DispatchDefault::number(0)}),
    com::dispatchMethod<&IStreetData::FindStreetNext>(30, "FindStreetNext"),
    com::dispatchMethod<&IStreetData::GetBuildNumber>(32, "GetBuildNumber"),
    com::dispatchMethod<&IStreetData::Initialize>(33, "Initialize", {com::DispatchDefault::text(""), com::DispatchDefault::text(""), com::DispatchDefault::text("")}),
    com::dispatchGet<&IStreetData::get_LacsIndicator>(34, "LacsIndicator"),
    com::dispatchGet<&IStreetData::get_BaseAlternateIndicator>(35, "BaseAlternateIndicator"),
    com::dispatchMethod<&IStreetData::GetDatabaseDate>(36, "GetDatabaseDate"),
    com::dispatchMethod<&IStreetData::GetInitializeErrorString>(37, "GetInitializeErrorString"),
    com::dispatchMethod<&IStreetData::IsAddressInRange>(39, "IsAddressInRange"),
    com::dispatchMethod<&IStreetData::IsAddressInRange2>(40, "IsAddressInRange2"),
    com::dispatchGet<&IStreetData::get_UrbanizationName>(41, "UrbanizationName"),
    com::dispatchGet<&IStreetData::get_DeliveryInstallation>(43, "DeliveryInstallation"),
    com::dispatchMethod<&IStreetData::ResetAutoCompletion>(44, "ResetAutoCompletion"),
    com::dispatchMethod<&IStreetData::GetAutoCompletion>(45, "GetAutoCompletion", {com::DispatchDefault::number(0)}),
END_DISPATCH_TABLE()

ATL_REGISTRY_SCRIPT(IDR_STREETDATA, LOCIVEX_CLASS_SCRIPT("StreetData", "StreetData Class", STREETDATA_CLSID_TEXT));

// Made once and kept until the object dies, so the members can use the engine without a null test.
// It has no data files yet; those come with Initialize.
CStreetData::CStreetData() : m_pEngine(std::make_unique<cStreetData>()) {}

CStreetData::~CStreetData() = default;

// Nothing is cached on this side, so two getters describe the same record only if no search runs
// between them. A caller that wants to keep a record has to read all its fields before calling
// FindStreetNext.
STDMETHODIMP CStreetData::get_Company(BSTR* pVal) { return GiveText(m_pEngine->GetCompany(), pVal); }
STDMETHODIMP CStreetData::get_PrimaryRangeLow(BSTR* pVal) { return GiveText(m_pEngine->GetPrimaryRangeLow(), pVal); }
STDMETHODIMP CStreetData::get_PrimaryRangeHigh(BSTR* pVal) { return GiveText(m_pEngine->GetPrimaryRangeHigh(), pVal); }
STDMETHODIMP CStreetData::get_PrimaryRangeOddEven(BSTR* pVal) { return GiveText(m_pEngine->GetPrimaryRangeOddEven(), pVal); }
STDMETHODIMP CStreetData::get_PreDirection(BSTR* pVal) { return GiveText(m_pEngine->GetPreDirection(), pVal); }
STDMETHODIMP CStreetData::get_StreetName(BSTR* pVal) { return GiveText(m_pEngine->GetStreetName(), pVal); }
STDMETHODIMP CStreetData::get_Suffix(BSTR* pVal) { return GiveText(m_pEngine->GetSuffix(), pVal); }
STDMETHODIMP CStreetData::get_PostDirection(BSTR* pVal) { return GiveText(m_pEngine->GetPostDirection(), pVal); }
STDMETHODIMP CStreetData::get_SuiteName(BSTR* pVal) { return GiveText(m_pEngine->GetSuiteName(), pVal); }
STDMETHODIMP CStreetData::get_SuiteRangeLow(BSTR* pVal) { return GiveText(m_pEngine->GetSuiteRangeLow(), pVal); }
STDMETHODIMP CStreetData::get_SuiteRangeHigh(BSTR* pVal) { return GiveText(m_pEngine->GetSuiteRangeHigh(), pVal); }
STDMETHODIMP CStreetData::get_SuiteRangeOddEven(BSTR* pVal) { return GiveText(m_pEngine->GetSuiteRangeOddEven(), pVal); }
STDMETHODIMP CStreetData::get_Zip(BSTR* pVal) { return GiveText(m_pEngine->GetZip(), pVal); }
STDMETHODIMP CStreetData::get_Plus4Low(BSTR* pVal) { return GiveText(m_pEngine->GetPlus4Low(), pVal); }
STDMETHODIMP CStreetData::get_Plus4High(BSTR* pVal) { return GiveText(m_pEngine->GetPlus4High(), pVal); }
STDMETHODIMP CStreetData::get_CarrierRoute(BSTR* pVal) { return GiveText(m_pEngine->GetCarrierRoute(), pVal); }
STDMETHODIMP CStreetData::get_CountyFips(BSTR* pVal) { return GiveText(m_pEngine->GetCountyFips(), pVal); }
STDMETHODIMP CStreetData::get_CongressionalDistrict(BSTR* pVal) { return GiveText(m_pEngine->GetCongressionalDistrict(), pVal); }
STDMETHODIMP CStreetData::get_AddressType(BSTR* pVal) { return GiveText(m_pEngine->GetAddressType(), pVal); }
STDMETHODIMP CStreetData::get_LastLineNumber(BSTR* pVal) { return GiveText(m_pEngine->GetLastLineNumber(), pVal); }
STDMETHODIMP CStreetData::get_UrbanizationCode(BSTR* pVal) { return GiveText(m_pEngine->GetUrbanizationCode(), pVal); }
STDMETHODIMP CStreetData::get_LacsIndicator(BSTR* pVal) { return GiveText(m_pEngine->GetLacsIndicator(), pVal); }
STDMETHODIMP CStreetData::get_BaseAlternateIndicator(BSTR* pVal) { return GiveText(m_pEngine->GetBaseAlternateIndicator(), pVal); }
STDMETHODIMP CStreetData::get_UrbanizationName(BSTR* pVal) { return GiveText(m_pEngine->GetUrbanizationName(), pVal); }
STDMETHODIMP CStreetData::get_DeliveryInstallation(BSTR* pVal) { return GiveText(m_pEngine->GetDeliveryInstallation(), pVal); }

// Zip and ZipCodeOnly are VARIANTs. The single default in the dispatch table, the number 0,
// belongs to the trailing ZipCodeOnly, so a late-bound caller may leave that one out but still has
// to supply Zip.
STDMETHODIMP CStreetData::FindStreet(BSTR Street, VARIANT Zip, VARIANT ZipCodeOnly, LONG* pVal) {
  VariantText zip(Zip);
  bool zipOnly = locivex::VariantFlag(ZipCodeOnly);
  // The search is an argument of GiveNumber, so it has already run when pVal is dealt with. The
  // local zip keeps its text alive through the call, and the narrowed street lasts until the end
  // of the statement.
  return GiveNumber(m_pEngine->FindStreet(NarrowText(Street).c_str(), zip.orEmpty(), zipOnly) ? 1 : 0, pVal);
}

// Takes no criteria: it relies on what the engine kept from FindStreet, so that has to come first.
// 1 means another record, 0 ends the loop.
STDMETHODIMP CStreetData::FindStreetNext(LONG* pVal) { return GiveNumber(m_pEngine->FindStreetNext() ? 1 : 0, pVal); }

STDMETHODIMP CStreetData::GetBuildNumber(BSTR* pVal) { return GiveText(m_pEngine->GetBuildNumber(), pVal); }

STDMETHODIMP CStreetData::Initialize(VARIANT PathToKR8DATFile, VARIANT PathToNationalFile, VARIANT PathToRegionalFile,
                                     LocivexErrorCodes* pVal) {
  // Tested before the engine is touched: without a place for the status, the data files are not
  // opened at all.
  if (!pVal) return E_POINTER;
  VariantText path1(PathToKR8DATFile), path2(PathToNationalFile), path3(PathToRegionalFile);
  // Going through the base reference makes name lookup start in cAddressCheckBase, so an
  // Initialize declared in cStreetData cannot hide the three-path one. If the function is virtual,
  // an override still runs.
  cAddressCheckBase& base = *m_pEngine;
  // Kept as a statement of its own. C++ does not fix the order in which arguments are evaluated,
  // so if this call stood inside MapInitializeStatus, the error string could be read before
  // Initialize had set it. The method then returns S_OK even when the files fail to open; the
  // failure is in *pVal.
  int status = base.Initialize(path1.orEmpty(), path2.orEmpty(), path3.orEmpty());
  *pVal = locivex::MapInitializeStatus(status, m_pEngine->GetInitializeErrorString(),
                                       locivex::InitializeMember::kStreetOrZipData);
  return S_OK;
}

// Joins three separate engine values into one DATE, a double that counts days from 30 December
// 1899; 1 January 2000, for example, is 36526. The -1 of an object without data is itself a valid
// DATE, 29 December 1899, so a caller has to test for it before showing the date.
STDMETHODIMP CStreetData::GetDatabaseDate(DATE* pVal) {
  if (!pVal) return E_POINTER;
  // Asked of the base whether or not the data are open: before Initialize the date is -1.
  *pVal = locivex::DateOf(m_pEngine->GetDatabaseYear(), m_pEngine->GetDatabaseMonth(), m_pEngine->GetDatabaseDay());
  return S_OK;
}

// Initialize passes this same engine text to MapInitializeStatus, so reading it afterwards gives
// the wording behind the code it returned.
STDMETHODIMP CStreetData::GetInitializeErrorString(BSTR* pVal) {
  return GiveText(m_pEngine->GetInitializeErrorString(), pVal);
}

STDMETHODIMP CStreetData::IsAddressInRange(VARIANT inputRange, VARIANT lowRange, VARIANT highRange, LONG* pVal) {
  // All three values travel as text, so a caller may pass numbers or strings. The order is number,
  // low, high; since the types are the same, the compiler would not notice a swap.
  VariantText number(inputRange), low(lowRange), high(highRange);
  return GiveNumber(m_pEngine->IsAddressInRange(number.orEmpty(), low.orEmpty(), high.orEmpty()) ? 1 : 0, pVal);
}

// The same test with one more input, the odd/even indicator, which goes last. An indicator from
// get_PrimaryRangeOddEven or get_SuiteRangeOddEven can be passed on here together with the
// matching low and high values.
STDMETHODIMP CStreetData::IsAddressInRange2(VARIANT inputRange, VARIANT lowRange, VARIANT highRange, VARIANT EvenOdd,
                                            LONG* pVal) {
  VariantText number(inputRange), low(lowRange), high(highRange), oddEven(EvenOdd);
  return GiveNumber(
      m_pEngine->IsAddressInRange2(number.orEmpty(), low.orEmpty(), high.orEmpty(), oddEven.orEmpty()) ? 1 : 0, pVal);
}

// Has no output and reports S_OK in each case. It acts on the shared engine, so its effect reaches
// later GetAutoCompletion calls on this object.
STDMETHODIMP CStreetData::ResetAutoCompletion() {
  m_pEngine->ResetAutoCompletion();
  return S_OK;
}

STDMETHODIMP CStreetData::GetAutoCompletion(BSTR Street, VARIANT Zip, AutoCompletionMode Options, VARIANT ZipCodeOnly,
                                            BSTR* pVal) {
  VariantText zip(Zip);
  bool zipOnly = locivex::VariantFlag(ZipCodeOnly);
  // Options crosses to the engine as a bare int, so the numbers of AutoCompletionMode have to stay
  // in step with those the engine expects; the cast hides any mismatch from the compiler. The
  // answer is text, with no separate found flag as in FindStreet.
  return GiveText(m_pEngine->GetAutoCompletion(NarrowText(Street).c_str(), zip.orEmpty(), int(Options), zipOnly), pVal);
}
