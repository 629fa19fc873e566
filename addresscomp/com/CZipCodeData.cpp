// CZipCodeData (see CZipCodeData.h).
#include "CZipCodeData.h"

#include "LocivexConversions.h"

using locivex::GiveNumber;
using locivex::GiveText;
using locivex::VariantText;

// Serves ZIP, city and county lookups to COM clients by forwarding each call to the engine object.
// The table binds dispatch numbers and names to members, so late-bound callers reach the same
// functions as vtable callers; its numbers are part of the contract and leave gaps at 6 and 31.
// The find members report 1 or 0 in pVal, and the getters then hand out the engine's texts. A
// failed search or a failed Initialize still returns S_OK, so callers must read pVal and not just
// the HRESULT.
BEGIN_DISPATCH_TABLE(IZipCodeData)
    com::dispatchGet<&IZipCodeData::get_Zip>(1, "Zip"),
    com::dispatchGet<&IZipCodeData::get_State>(2, "State"),
    com::dispatchGet<&IZipCodeData::get_City>(3, "City"),
    com::dispatchGet<&IZipCodeData::get_ZipType>(4, "ZipType"),
    com::dispatchGet<&IZipCodeData::get_CountyFips>(5, "CountyFips"),
    com::dispatchGet<&IZipCodeData::get_LastLineIndicator>(7, "LastLineIndicator"),
    com::dispatchGet<&IZipCodeData::get_FacilityCode>(8, "FacilityCode"),
    com::dispatchGet<&IZipCodeData::get_Msa>(9, "Msa"),
    com::dispatchGet<&IZipCodeData::get_Pmsa>(10, "Pmsa"),
    com::dispatchGet<&IZipCodeData::get_Automation>(11, "Automation"),
    com::dispatchGet<&IZipCodeData::get_LastLineNumber>(12, "LastLineNumber"),
    com::dispatchGet<&IZipCodeData::get_PreferredLastLineNumber>(13, "PreferredLastLineNumber"),
    com::dispatchGet<&IZipCodeData::get_CityAbbreviation>(14, "CityAbbreviation"),
    com::dispatchGet<&IZipCodeData::get_TimeZone>(15, "TimeZone"),
    com::dispatchGet<&IZipCodeData::get_Latitude>(16, "Latitude"),
    com::dispatchGet<&IZipCodeData::get_Longitude>(17, "Longitude"),
    com::dispatchMethod<&IZipCodeData::FindZip>(18, "FindZip", {com::DispatchDefault::number(0)}),
    com::dispatchMethod<&IZipCodeData::FindZipNext>(19, "FindZipNext"),
    com::dispatchMethod<&IZipCodeData::Initialize>(
        20, "Initialize",
        {com::DispatchDefault::text(""), com::DispatchDefault::text(""), com::DispatchDefault::text("")}),
    com::dispatchGet<&IZipCodeData::get_TimeZoneCode>(21, "TimeZoneCode"),
    com::dispatchMethod<&IZipCodeData::FindZipInCity>(22, "FindZipInCity"),
    com::dispatchMethod<&IZipCodeData::FindZipInCityNext>(23, "FindZipInCityNext"),
    com::dispatchMethod<&IZipCodeData::FindCityInState>(24, "FindCityInState"),
    com::dispatchMethod<&IZipCodeData::FindCityInStateNext>(25, "FindCityInStateNext"),
    com::dispatchMethod<&IZipCodeData::GetBuildNumber>(26, "GetBuildNumber"),
    com::dispatchMethod<&IZipCodeData::GetDatabaseDate>(27, "GetDatabaseDate"),
    com::dispatchMethod<&IZipCodeData::GetInitializeErrorString>(28, "GetInitializeErrorString"),
    com::dispatchMethod<&IZipCodeData::ComputeBearing>(29, "ComputeBearing"),
    com::dispatchMethod<&IZipCodeData::ComputeDistance>(30, "ComputeDistance"),
    com::dispatchGet<&IZipCodeData::get_CountyName>(32, "CountyName"),
    com::dispatchGet<&IZipCodeData::get_AreaCode>(33, "AreaCode"),
    com::dispatchMethod<&IZipCodeData::GetSCFArea>(34, "GetSCFArea"),
    com::dispatchMethod<&IZipCodeData::GetCountyName>(35, "GetCountyName"),
    com::dispatchGet<&IZipCodeData::get_FinanceNumber>(36, "FinanceNumber"),
END_DISPATCH_TABLE()

ATL_REGISTRY_SCRIPT(IDR_ZIPCODEDATA, LOCIVEX_CLASS_SCRIPT("ZipCodeData", "ZipCodeData Class", ZIPCODEDATA_CLSID_TEXT));

namespace {

// One VT_R4 into an out variant, the caller's earlier value cleared first.
void PutSingle(VARIANT* out, float value) {
  // A null out pointer is skipped without an error, so GetSCFArea still fills the other corners
  // and reports success.
  if (!out) return;
  // Clearing frees a BSTR or releases an interface the variant already holds. The caller must
  // therefore pass an initialised variant, since clearing random bytes could free a wild pointer.
  VariantClear(out);
  out->vt = VT_R4;
  out->fltVal = value;
}

// Used for return values, whose memory may be uninitialised on entry. VariantInit only marks the
// variant empty and releases nothing, so the caller must not pass one that still owns a BSTR or an
// interface.
HRESULT PutDouble(VARIANT* out, double value) {
  if (!out) return E_POINTER;
  VariantInit(out);
  out->vt = VT_R8;
  out->dblVal = value;
  return S_OK;
}

}  // namespace

// The engine exists before any member can run, which is why no member tests m_pEngine for null.
CZipCodeData::CZipCodeData() : m_pEngine(std::make_unique<cZipCodeData>()) {}

CZipCodeData::~CZipCodeData() = default;

// The pattern of the text getters: GiveText copies the engine's text into a new BSTR that the
// caller must free. If the engine gives a null text, the result is a null BSTR with S_OK.
STDMETHODIMP CZipCodeData::get_Zip(BSTR* pVal) { return GiveText(m_pEngine->GetZip(), pVal); }
STDMETHODIMP CZipCodeData::get_State(BSTR* pVal) { return GiveText(m_pEngine->GetState(), pVal); }
STDMETHODIMP CZipCodeData::get_City(BSTR* pVal) { return GiveText(m_pEngine->GetCity(), pVal); }
STDMETHODIMP CZipCodeData::get_ZipType(BSTR* pVal) { return GiveText(m_pEngine->GetZipType(), pVal); }
STDMETHODIMP CZipCodeData::get_CountyFips(BSTR* pVal) { return GiveText(m_pEngine->GetCountyFips(), pVal); }
STDMETHODIMP CZipCodeData::get_LastLineIndicator(BSTR* pVal) {
  return GiveText(m_pEngine->GetLastLineIndicator(), pVal);
}
STDMETHODIMP CZipCodeData::get_FacilityCode(BSTR* pVal) { return GiveText(m_pEngine->GetFacilityCode(), pVal); }
STDMETHODIMP CZipCodeData::get_Msa(BSTR* pVal) { return GiveText(m_pEngine->GetMsa(), pVal); }
STDMETHODIMP CZipCodeData::get_Pmsa(BSTR* pVal) { return GiveText(m_pEngine->GetMsa(), pVal); }
STDMETHODIMP CZipCodeData::get_Automation(BSTR* pVal) { return GiveText(m_pEngine->GetAutomation(), pVal); }
STDMETHODIMP CZipCodeData::get_LastLineNumber(BSTR* pVal) { return GiveText(m_pEngine->GetLastLineNumber(), pVal); }
STDMETHODIMP CZipCodeData::get_PreferredLastLineNumber(BSTR* pVal) {
  return GiveText(m_pEngine->GetPreferredLastLineNumber(), pVal);
}
STDMETHODIMP CZipCodeData::get_CityAbbreviation(BSTR* pVal) {
  return GiveText(m_pEngine->GetCityAbbreviation(), pVal);
}
STDMETHODIMP CZipCodeData::get_TimeZone(BSTR* pVal) { return GiveText(m_pEngine->GetTimeZone(), pVal); }
// Latitude and longitude leave as text, unlike the VT_R4 values of GetSCFArea. They can still be
// passed to ComputeBearing and ComputeDistance, which convert their arguments to numbers.
STDMETHODIMP CZipCodeData::get_Latitude(BSTR* pVal) { return GiveText(m_pEngine->GetLatitude(), pVal); }
STDMETHODIMP CZipCodeData::get_Longitude(BSTR* pVal) { return GiveText(m_pEngine->GetLongitude(), pVal); }

// Zip is best passed as text: a numeric variant holding 2139 converts to "2139", without the
// leading zero of "02139". The table lists the number 0 as this member's default, which
// VariantFlag reads as false.
STDMETHODIMP CZipCodeData::FindZip(VARIANT Zip, VARIANT GetLastLineRecord, LONG* pVal) {
  VariantText zip(Zip);
  // The engine gets a pointer into zip's own buffer, so zip has to stay alive until the call
  // returns.
  return GiveNumber(m_pEngine->FindZip(zip.orEmpty(), locivex::VariantFlag(GetLastLineRecord)) ? 1 : 0, pVal);
}

// The engine call is evaluated before GiveNumber tests pVal, so a call with a null pVal still runs
// the engine's FindZipNext and then returns E_POINTER.
STDMETHODIMP CZipCodeData::FindZipNext(LONG* pVal) { return GiveNumber(m_pEngine->FindZipNext() ? 1 : 0, pVal); }

STDMETHODIMP CZipCodeData::Initialize(VARIANT PathToKR8DATFile, VARIANT PathToNationalFile,
                                      VARIANT PathToRegionalFile, LocivexErrorCodes* pVal) {
  // Tested first, so a call with nowhere to put the result never starts the engine's
  // initialisation.
  if (!pVal) return E_POINTER;
  // Named locals keep the three converted paths alive during the engine call. A path that is
  // omitted or does not convert reaches the engine as an empty text, not as a null pointer.
  VariantText path1(PathToKR8DATFile), path2(PathToNationalFile), path3(PathToRegionalFile);
  // Calling through the base reference makes overload lookup start in cAddressCheckBase, so an
  // Initialize declared in cZipCodeData could not hide the one with three paths.
  cAddressCheckBase& base = *m_pEngine;
  // Must run before GetInitializeErrorString is read below, because the mapping needs both the
  // status and the text that belong to this attempt.
  int status = base.Initialize(path1.orEmpty(), path2.orEmpty(), path3.orEmpty());
  *pVal = locivex::MapInitializeStatus(status, m_pEngine->GetInitializeErrorString(),
                                       locivex::InitializeMember::kStreetOrZipData);
  return S_OK;
}

STDMETHODIMP CZipCodeData::get_TimeZoneCode(BSTR* pVal) { return GiveText(m_pEngine->GetTimeZoneCode(), pVal); }

// The table gives City and State no defaults. An argument that does not convert to text is
// searched for as an empty text and raises no error.
STDMETHODIMP CZipCodeData::FindZipInCity(VARIANT City, VARIANT State, LONG* pVal) {
  VariantText city(City), state(State);
  return GiveNumber(m_pEngine->FindZipInCity(city.orEmpty(), state.orEmpty()) ? 1 : 0, pVal);
}

STDMETHODIMP CZipCodeData::FindZipInCityNext(LONG* pVal) {
  return GiveNumber(m_pEngine->FindZipInCityNext() ? 1 : 0, pVal);
}

STDMETHODIMP CZipCodeData::FindCityInState(VARIANT City, VARIANT State, LONG* pVal) {
  VariantText city(City), state(State);
  return GiveNumber(m_pEngine->FindCityInState(city.orEmpty(), state.orEmpty()) ? 1 : 0, pVal);
}

STDMETHODIMP CZipCodeData::FindCityInStateNext(LONG* pVal) {
  return GiveNumber(m_pEngine->FindCityInStateNext() ? 1 : 0, pVal);
}

STDMETHODIMP CZipCodeData::GetBuildNumber(BSTR* pVal) { return GiveText(m_pEngine->GetBuildNumber(), pVal); }

STDMETHODIMP CZipCodeData::GetDatabaseDate(DATE* pVal) {
  if (!pVal) return E_POINTER;
  // Asked of the base whether or not the data are open: before Initialize the date is -1.
  *pVal = locivex::DateOf(m_pEngine->GetDatabaseYear(), m_pEngine->GetDatabaseMonth(), m_pEngine->GetDatabaseDay());
  // S_OK is returned for the -1 case too. Read as a DATE, -1 is 29 December 1899, so a caller has
  // to test for it before showing the value.
  return S_OK;
}

STDMETHODIMP CZipCodeData::GetInitializeErrorString(BSTR* pVal) {
  return GiveText(m_pEngine->GetInitializeErrorString(), pVal);
}

// The computation is a static function of the engine class, so it uses no object state and works
// before Initialize. A coordinate that does not convert counts as 0 and cannot be told from a real
// 0.
STDMETHODIMP CZipCodeData::ComputeBearing(VARIANT latitude1, VARIANT longitude1, VARIANT latitude2,
                                          VARIANT longitude2, VARIANT* pVal) {
  return PutDouble(pVal, cZipCodeData::ComputeBearing(
                             locivex::VariantNumber(latitude1), locivex::VariantNumber(longitude1),
                             locivex::VariantNumber(latitude2), locivex::VariantNumber(longitude2)));
}

STDMETHODIMP CZipCodeData::ComputeDistance(VARIANT latitude1, VARIANT longitude1, VARIANT latitude2,
                                           VARIANT longitude2, VARIANT* pVal) {
  return PutDouble(pVal, cZipCodeData::ComputeDistance(
                             locivex::VariantNumber(latitude1), locivex::VariantNumber(longitude1),
                             locivex::VariantNumber(latitude2), locivex::VariantNumber(longitude2)));
}

STDMETHODIMP CZipCodeData::get_CountyName(BSTR* pVal) { return GiveText(m_pEngine->GetCountyName(), pVal); }
STDMETHODIMP CZipCodeData::get_AreaCode(BSTR* pVal) { return GiveText(m_pEngine->GetAreaCode(), pVal); }

// Looks up a latitude and longitude box for scf. pVal is required, but each of the four corner
// pointers may be null.
STDMETHODIMP CZipCodeData::GetSCFArea(BSTR scf, VARIANT* lowlat, VARIANT* lowlong, VARIANT* hilat, VARIANT* hilong,
                                      LONG* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = 0;
  float lowLatitude = 0, lowLongitude = 0, highLatitude = 0, highLongitude = 0;
  // The narrowed text is a temporary that lives until this condition has been evaluated, long
  // enough for the call. When the engine finds nothing, the method leaves with pVal at 0 and the
  // caller's four variants untouched.
  if (!m_pEngine->GetSCFArea(locivex::NarrowText(scf).c_str(), lowLatitude, lowLongitude, highLatitude, highLongitude))
    return S_OK;
  PutSingle(lowlat, lowLatitude);
  PutSingle(lowlong, lowLongitude);
  PutSingle(hilat, highLatitude);
  PutSingle(hilong, highLongitude);
  *pVal = 1;
  return S_OK;
}

// Uses the county code passed in, whereas get_CountyName takes none. The narrowed temporary lives
// to the end of the full statement, so a result pointing into it would still be valid while
// GiveText copies it.
STDMETHODIMP CZipCodeData::GetCountyName(BSTR fips, BSTR* pVal) {
  return GiveText(m_pEngine->LookupCountyName(locivex::NarrowText(fips).c_str()), pVal);
}

STDMETHODIMP CZipCodeData::get_FinanceNumber(BSTR* pVal) { return GiveText(m_pEngine->GetFinanceNumber(), pVal); }
