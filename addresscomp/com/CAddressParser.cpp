// CAddressParser (see CAddressParser.h).
#include "CAddressParser.h"

#include "LocivexConversions.h"

using locivex::NarrowText;
using locivex::GiveText;

// Forwards each IParse member to one cParse and turns the answer into a COM type. Parse,
// ParseCanadian and LastLineParse hand text to the engine; the getters then read the parts from
// it, so a getter reflects the engine's state at that moment. The table gives late-bound callers a
// number and a name for each member. Clients may have stored the numbers, so an entry keeps its
// number for good and a new member takes a new one.
BEGIN_DISPATCH_TABLE(IParse)
    com::dispatchGet<&IParse::get_Range>(1, "Range"),
    com::dispatchGet<&IParse::get_PreDirection>(2, "PreDirection"),
    com::dispatchGet<&IParse::get_StreetName>(3, "StreetName"),
    com::dispatchGet<&IParse::get_Suffix>(4, "Suffix"),
    com::dispatchGet<&IParse::get_PostDirection>(5, "PostDirection"),
    com::dispatchGet<&IParse::get_SuiteName>(6, "SuiteName"),
    com::dispatchGet<&IParse::get_SuiteNumber>(7, "SuiteNumber"),
    com::dispatchGet<&IParse::get_Garbage>(8, "Garbage"),
    com::dispatchMethod<&IParse::Parse>(9, "Parse"),
    com::dispatchMethod<&IParse::ParseNext>(10, "ParseNext"),
    com::dispatchMethod<&IParse::GetBuildNumber>(11, "GetBuildNumber"),
    com::dispatchGet<&IParse::get_PrivateMailboxName>(12, "PrivateMailboxName"),
    com::dispatchGet<&IParse::get_PrivateMailboxNumber>(13, "PrivateMailboxNumber"),
    com::dispatchMethod<&IParse::LastLineParse>(14, "LastLineParse"),
    com::dispatchGet<&IParse::get_City>(15, "City"),
    com::dispatchGet<&IParse::get_State>(16, "State"),
    com::dispatchGet<&IParse::get_Zip>(17, "Zip"),
    com::dispatchGet<&IParse::get_Plus4>(18, "Plus4"),
    com::dispatchMethod<&IParse::Initialize>(19, "Initialize", {com::DispatchDefault::text("")}),
    com::dispatchGet<&IParse::get_ParseRule>(20, "ParseRule"),
    com::dispatchMethod<&IParse::ParseCanadian>(21, "ParseCanadian"),
    com::dispatchGet<&IParse::get_RouteService>(22, "RouteService"),
    com::dispatchGet<&IParse::get_LockBox>(23, "LockBox"),
    com::dispatchGet<&IParse::get_DeliveryInstallation>(24, "DeliveryInstallation"),
END_DISPATCH_TABLE()

ATL_REGISTRY_SCRIPT(IDR_PARSE, LOCIVEX_CLASS_SCRIPT("Parse", "Parse Class", PARSE_CLSID_TEXT));

// The engine is created with the object and is not replaced anywhere in this file, which is why
// the members use m_pEngine without a null test.
CAddressParser::CAddressParser() : m_pEngine(std::make_unique<cParse>()) {}

CAddressParser::~CAddressParser() = default;

// The pattern for all text getters: the engine's text goes straight to GiveText, which also
// receives pVal and decides the HRESULT. By COM rules the BSTR handed out belongs to the caller,
// who frees it with SysFreeString.
STDMETHODIMP CAddressParser::get_Range(BSTR* pVal) { return GiveText(m_pEngine->GetRange(), pVal); }
STDMETHODIMP CAddressParser::get_PreDirection(BSTR* pVal) { return GiveText(m_pEngine->GetPreDirection(), pVal); }
STDMETHODIMP CAddressParser::get_StreetName(BSTR* pVal) { return GiveText(m_pEngine->GetStreetName(), pVal); }
STDMETHODIMP CAddressParser::get_Suffix(BSTR* pVal) { return GiveText(m_pEngine->GetSuffix(), pVal); }
STDMETHODIMP CAddressParser::get_PostDirection(BSTR* pVal) { return GiveText(m_pEngine->GetPostDirection(), pVal); }
STDMETHODIMP CAddressParser::get_SuiteName(BSTR* pVal) { return GiveText(m_pEngine->GetSuiteName(), pVal); }
STDMETHODIMP CAddressParser::get_SuiteNumber(BSTR* pVal) { return GiveText(m_pEngine->GetSuiteNumber(), pVal); }
STDMETHODIMP CAddressParser::get_Garbage(BSTR* pVal) { return GiveText(m_pEngine->GetGarbage(), pVal); }

STDMETHODIMP CAddressParser::Parse(BSTR AddressToParse, LONG* pVal) {
  LOCIVEX_NEED(pVal);
  // The narrowed text is a temporary that dies at the end of this statement, so its pointer is
  // good for this call alone. The 1 stored next is a constant: it says that the call was made, not
  // how well the address was parsed.
  m_pEngine->Parse(NarrowText(AddressToParse).c_str());
  *pVal = 1;
  return S_OK;
}

// Turns the engine's yes or no into 1 or 0, so callers should test for nonzero; a comparison with
// VARIANT_TRUE, which is -1, would fail. A loop can run for as long as this gives 1.
STDMETHODIMP CAddressParser::ParseNext(LONG* pVal) {
  LOCIVEX_NEED(pVal);
  *pVal = m_pEngine->ParseNext() ? 1 : 0;
  return S_OK;
}

STDMETHODIMP CAddressParser::GetBuildNumber(BSTR* pVal) { return GiveText(m_pEngine->GetBuildNumber(), pVal); }
STDMETHODIMP CAddressParser::get_PrivateMailboxName(BSTR* pVal) {
  return GiveText(m_pEngine->GetPrivateMailboxName(), pVal);
}
STDMETHODIMP CAddressParser::get_PrivateMailboxNumber(BSTR* pVal) {
  return GiveText(m_pEngine->GetPrivateMailboxNumber(), pVal);
}

// Has no result parameter, so S_OK is the answer for any line. What was found has to be read from
// the getters.
STDMETHODIMP CAddressParser::LastLineParse(BSTR CityStateZipLine) {
  m_pEngine->LastLineParse(NarrowText(CityStateZipLine).c_str());
  return S_OK;
}

STDMETHODIMP CAddressParser::get_City(BSTR* pVal) { return GiveText(m_pEngine->GetCity(), pVal); }
STDMETHODIMP CAddressParser::get_State(BSTR* pVal) { return GiveText(m_pEngine->GetState(), pVal); }
STDMETHODIMP CAddressParser::get_Zip(BSTR* pVal) { return GiveText(m_pEngine->GetZip(), pVal); }
STDMETHODIMP CAddressParser::get_Plus4(BSTR* pVal) { return GiveText(m_pEngine->GetPlus4(), pVal); }

STDMETHODIMP CAddressParser::Initialize(VARIANT PathToSFXFile, LONG* pVal) {
  LOCIVEX_NEED(pVal);
  // A named local, not a temporary, so the converted text outlives the Initialize call that uses
  // it. The result is then set to NoError without consulting the engine.
  locivex::VariantText folder(PathToSFXFile);
  // A folder that is not given is the empty one: the parser then looks for its files itself.
  m_pEngine->Initialize(folder.orEmpty());
  *pVal = NoError;
  return S_OK;
}

STDMETHODIMP CAddressParser::get_ParseRule(LONG* pVal) {
  LOCIVEX_NEED(pVal);
  *pVal = m_pEngine->GetParseRule();
  return S_OK;
}

// Works as Parse does, with the constant 1 as its result, but enters the engine by its own method;
// the caller chooses the country, nothing here detects it.
STDMETHODIMP CAddressParser::ParseCanadian(BSTR AddressToParse, LONG* pVal) {
  LOCIVEX_NEED(pVal);
  m_pEngine->ParseCanadian(NarrowText(AddressToParse).c_str());
  *pVal = 1;
  return S_OK;
}

STDMETHODIMP CAddressParser::get_RouteService(BSTR* pVal) { return GiveText(m_pEngine->GetRouteService(), pVal); }
STDMETHODIMP CAddressParser::get_LockBox(BSTR* pVal) { return GiveText(m_pEngine->GetLockBox(), pVal); }
STDMETHODIMP CAddressParser::get_DeliveryInstallation(BSTR* pVal) {
  return GiveText(m_pEngine->GetDeliveryInstallation(), pVal);
}
