// CvkName (see CvkName.h): each member calls the vkName method of the same meaning.
#include "CvkName.h"

// Carries the calls of COM clients to one vkName object and turns texts between BSTR and char
// strings on the way. Late-bound clients arrive through the dispatch table, which pairs a DISPID
// and a name with a member; early-bound clients reach the same members through the vtable. A put
// and a get of one property share a number, as Prefix does with 20. Text going in passes through
// Narrow and text coming out through Wide, while numbers and enums cross unchanged. A member with
// an out pointer tests it before it touches the vkName, so a call refused with E_POINTER has no
// effect.
BEGIN_DISPATCH_TABLE(IvkName)
    com::dispatchPut<&IvkName::put_PathToNameFiles>(1, "PathToNameFiles"),
    com::dispatchMethod<&IvkName::InitializeDataFiles>(2, "InitializeDataFiles"),
    com::dispatchMethod<&IvkName::GetInitializeErrorString>(3, "GetInitializeErrorString"),
    com::dispatchMethod<&IvkName::GetBuildNumber>(5, "GetBuildNumber"),
    com::dispatchMethod<&IvkName::GetDatabaseDate>(6, "GetDatabaseDate"),
    com::dispatchPut<&IvkName::put_PrimaryNameHint>(9, "PrimaryNameHint"),
    com::dispatchPut<&IvkName::put_SecondaryNameHint>(10, "SecondaryNameHint"),
    com::dispatchPut<&IvkName::put_FirstNameSpellingCorrection>(11, "FirstNameSpellingCorrection"),
    com::dispatchPut<&IvkName::put_GenderPopulation>(12, "GenderPopulation"),
    com::dispatchPut<&IvkName::put_GenderAggression>(13, "GenderAggression"),
    com::dispatchMethod<&IvkName::AddSalutation>(14, "AddSalutation"),
    com::dispatchPut<&IvkName::put_SalutationPrefix>(15, "SalutationPrefix"),
    com::dispatchPut<&IvkName::put_SalutationSuffix>(16, "SalutationSuffix"),
    com::dispatchPut<&IvkName::put_SalutationSlug>(17, "SalutationSlug"),
    com::dispatchMethod<&IvkName::ClearProperties>(18, "ClearProperties"),
    com::dispatchPut<&IvkName::put_FullName>(19, "FullName"),
    com::dispatchPut<&IvkName::put_Prefix>(20, "Prefix"),
    com::dispatchGet<&IvkName::get_Prefix>(20, "Prefix"),
    com::dispatchPut<&IvkName::put_Prefix2>(21, "Prefix2"),
    com::dispatchGet<&IvkName::get_Prefix2>(21, "Prefix2"),
    com::dispatchPut<&IvkName::put_FirstName>(22, "FirstName"),
    com::dispatchGet<&IvkName::get_FirstName>(22, "FirstName"),
    com::dispatchPut<&IvkName::put_FirstName2>(23, "FirstName2"),
    com::dispatchGet<&IvkName::get_FirstName2>(23, "FirstName2"),
    com::dispatchPut<&IvkName::put_MiddleName>(24, "MiddleName"),
    com::dispatchGet<&IvkName::get_MiddleName>(24, "MiddleName"),
    com::dispatchPut<&IvkName::put_MiddleName2>(25, "MiddleName2"),
    com::dispatchGet<&IvkName::get_MiddleName2>(25, "MiddleName2"),
    com::dispatchPut<&IvkName::put_LastName>(26, "LastName"),
    com::dispatchGet<&IvkName::get_LastName>(26, "LastName"),
    com::dispatchGet<&IvkName::get_LastName2>(27, "LastName2"),
    com::dispatchPut<&IvkName::put_LastName2>(27, "LastName2"),
    com::dispatchPut<&IvkName::put_Suffix>(28, "Suffix"),
    com::dispatchGet<&IvkName::get_Suffix>(28, "Suffix"),
    com::dispatchPut<&IvkName::put_Suffix2>(29, "Suffix2"),
    com::dispatchGet<&IvkName::get_Suffix2>(29, "Suffix2"),
    com::dispatchMethod<&IvkName::Parse>(30, "Parse"),
    com::dispatchMethod<&IvkName::Genderize>(31, "Genderize"),
    com::dispatchMethod<&IvkName::Salutate>(32, "Salutate"),
    com::dispatchGet<&IvkName::get_StatusCode>(33, "StatusCode"),
    com::dispatchGet<&IvkName::get_ErrorCode>(34, "ErrorCode"),
    com::dispatchGet<&IvkName::get_ChangeCode>(35, "ChangeCode"),
    com::dispatchGet<&IvkName::get_Results>(36, "Results"),
    com::dispatchGet<&IvkName::get_Gender>(37, "Gender"),
    com::dispatchGet<&IvkName::get_Gender2>(38, "Gender2"),
    com::dispatchGet<&IvkName::get_Salutation>(39, "Salutation"),
    com::dispatchMethod<&IvkName::StandardizeCompany>(40, "StandardizeCompany"),
    com::dispatchPut<&IvkName::put_MiddleNameLogic>(41, "MiddleNameLogic"),END_DISPATCH_TABLE()

ATL_REGISTRY_SCRIPT(IDR_VKNAME,
                    "HKCR\n"
                    "{\n"
                    "  vkOndrel.vkName.1 = s 'vkName Class'\n"
                    "  {\n"
                    "    CLSID = s '" VKNAME_CLSID_TEXT "'\n"
                    "  }\n"
                    "  vkOndrel.vkName = s 'vkName Class'\n"
                    "  {\n"
                    "    CLSID = s '" VKNAME_CLSID_TEXT "'\n"
                    "    CurVer = s 'vkOndrel.vkName.1'\n"
                    "  }\n"
                    "  NoRemove CLSID\n"
                    "  {\n"
                    "    ForceRemove " VKNAME_CLSID_TEXT " = s 'vkName Class'\n"
                    "    {\n"
                    "      ProgID = s 'vkOndrel.vkName.1'\n"
                    "      VersionIndependentProgID = s 'vkOndrel.vkName'\n"
                    "      InprocServer32 = s '%MODULE%'\n"
                    "      {\n"
                    "        val ThreadingModel = s 'Apartment'\n"
                    "      }\n"
                    "      val AppID = s '" VKNAME_APPID_TEXT "'\n"
                    "      'TypeLib' = s '" VKNAME_LIBID_TEXT "'\n"
                    "    }\n"
                    "  }\n"
                    "}\n");

// The vkName is made together with the COM object, so m_name is set before a client can call in,
// and the members use it without a null test.
CvkName::CvkName() : m_name(std::make_unique<vkName>()) {}

// Frees the vkName along with the object. BSTRs handed out earlier are separate copies and stay
// valid after this.
CvkName::~CvkName() = default;

// SysStringLen reads the length stored with the BSTR and gives 0 for a null one, so a null
// argument counts as a text of length zero. The text is copied, which leaves the client's BSTR
// unchanged and still owned by the client.
std::string CvkName::Narrow(BSTR text) { return ATL::CComBSTR(static_cast<int>(SysStringLen(text)), text).narrow(); }

// A null text is taken as an empty one. The CComBSTR would free its string on leaving the
// function; Detach takes the string out of it, so the caller owns the result and must release it
// with SysFreeString.
BSTR CvkName::Wide(const char* text) { return ATL::CComBSTR(text ? text : "").Detach(); }

STDMETHODIMP CvkName::put_PathToNameFiles(BSTR newVal) {
  // The string from Narrow is a temporary that lives until the end of this statement, so its
  // c_str() pointer is good only during the call. Keeping that pointer in a variable for a later
  // statement would leave it dangling. The same holds for the other members that pass narrowed
  // text.
  m_name->SetPathToNameFiles(Narrow(newVal).c_str());
  return S_OK;
}

// Two results travel separately here: the HRESULT tells whether the call was delivered, and *pVal
// holds the status vkName reported. A client that tests only the HRESULT sees S_OK whatever that
// status is.
STDMETHODIMP CvkName::InitializeDataFiles(vkName::ProgramStatus* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = m_name->InitializeDataFiles();
  return S_OK;
}

// Wide copies the text vkName points to, so the client's string doesn't change when later calls
// alter the object.
STDMETHODIMP CvkName::GetInitializeErrorString(BSTR* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = Wide(m_name->GetInitializeErrorString());
  return S_OK;
}

STDMETHODIMP CvkName::GetBuildNumber(BSTR* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = Wide(m_name->GetBuildNumber());
  return S_OK;
}

STDMETHODIMP CvkName::GetDatabaseDate(BSTR* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = Wide(m_name->GetDatabaseDate());
  return S_OK;
}

// No range is tested here: automation sends an enum as a plain integer, and that number reaches
// SetPrimaryNameHint as given.
STDMETHODIMP CvkName::put_PrimaryNameHint(vkName::NameHints newVal) {
  m_name->SetPrimaryNameHint(newVal);
  return S_OK;
}

STDMETHODIMP CvkName::put_SecondaryNameHint(vkName::NameHints newVal) {
  m_name->SetSecondaryNameHint(newVal);
  return S_OK;
}

// The parameter is a plain int and not a VARIANT_BOOL. A client that passes Visual Basic's True
// sends -1, not 1, and that number goes on to vkName unchanged.
STDMETHODIMP CvkName::put_FirstNameSpellingCorrection(int newVal) {
  m_name->SetFirstNameSpellingCorrection(newVal);
  return S_OK;
}

STDMETHODIMP CvkName::put_GenderPopulation(vkName::Population newVal) {
  m_name->SetGenderPopulation(newVal);
  return S_OK;
}

STDMETHODIMP CvkName::put_GenderAggression(vkName::Aggression newVal) {
  m_name->SetGenderAggression(newVal);
  return S_OK;
}

STDMETHODIMP CvkName::AddSalutation(vkName::Salutations Salutation, int* pVal) {
  // Tested before the call because AddSalutation acts on the vkName: a client that passes null
  // gets E_POINTER and no salutation is added.
  if (!pVal) return E_POINTER;
  *pVal = m_name->AddSalutation(Salutation);
  return S_OK;
}

STDMETHODIMP CvkName::put_SalutationPrefix(BSTR newVal) {
  m_name->SetSalutationPrefix(Narrow(newVal).c_str());
  return S_OK;
}

STDMETHODIMP CvkName::put_SalutationSuffix(BSTR newVal) {
  m_name->SetSalutationSuffix(Narrow(newVal).c_str());
  return S_OK;
}

STDMETHODIMP CvkName::put_SalutationSlug(BSTR newVal) {
  m_name->SetSalutationSlug(Narrow(newVal).c_str());
  return S_OK;
}

// With no out pointer to test, this has no failure path of its own. What is cleared is decided
// wholly by vkName, since this class keeps no copies of the properties.
STDMETHODIMP CvkName::ClearProperties() {
  m_name->ClearProperties();
  return S_OK;
}

// The interface has a put but no get for FullName, so a client can't read back the text it set.
STDMETHODIMP CvkName::put_FullName(BSTR newVal) {
  m_name->SetFullName(Narrow(newVal).c_str());
  return S_OK;
}

STDMETHODIMP CvkName::put_Prefix(BSTR newVal) {
  m_name->SetPrefix(Narrow(newVal).c_str());
  return S_OK;
}

// What *pVal held before is overwritten and not freed, as COM expects of an out parameter. A
// client that reuses a BSTR variable for several reads must free the old string between them.
STDMETHODIMP CvkName::get_Prefix(BSTR* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = Wide(m_name->GetPrefix());
  return S_OK;
}

STDMETHODIMP CvkName::put_Prefix2(BSTR newVal) {
  m_name->SetPrefix2(Narrow(newVal).c_str());
  return S_OK;
}

STDMETHODIMP CvkName::get_Prefix2(BSTR* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = Wide(m_name->GetPrefix2());
  return S_OK;
}

STDMETHODIMP CvkName::put_FirstName(BSTR newVal) {
  m_name->SetFirstName(Narrow(newVal).c_str());
  return S_OK;
}

STDMETHODIMP CvkName::get_FirstName(BSTR* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = Wide(m_name->GetFirstName());
  return S_OK;
}

STDMETHODIMP CvkName::put_FirstName2(BSTR newVal) {
  m_name->SetFirstName2(Narrow(newVal).c_str());
  return S_OK;
}

STDMETHODIMP CvkName::get_FirstName2(BSTR* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = Wide(m_name->GetFirstName2());
  return S_OK;
}

STDMETHODIMP CvkName::put_MiddleName(BSTR newVal) {
  m_name->SetMiddleName(Narrow(newVal).c_str());
  return S_OK;
}

STDMETHODIMP CvkName::get_MiddleName(BSTR* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = Wide(m_name->GetMiddleName());
  return S_OK;
}

STDMETHODIMP CvkName::put_MiddleName2(BSTR newVal) {
  m_name->SetMiddleName2(Narrow(newVal).c_str());
  return S_OK;
}

STDMETHODIMP CvkName::get_MiddleName2(BSTR* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = Wide(m_name->GetMiddleName2());
  return S_OK;
}

STDMETHODIMP CvkName::put_LastName(BSTR newVal) {
  m_name->SetLastName(Narrow(newVal).c_str());
  return S_OK;
}

STDMETHODIMP CvkName::get_LastName(BSTR* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = Wide(m_name->GetLastName());
  return S_OK;
}

STDMETHODIMP CvkName::get_LastName2(BSTR* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = Wide(m_name->GetLastName2());
  return S_OK;
}

STDMETHODIMP CvkName::put_LastName2(BSTR newVal) {
  m_name->SetLastName2(Narrow(newVal).c_str());
  return S_OK;
}

STDMETHODIMP CvkName::put_Suffix(BSTR newVal) {
  m_name->SetSuffix(Narrow(newVal).c_str());
  return S_OK;
}

STDMETHODIMP CvkName::get_Suffix(BSTR* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = Wide(m_name->GetSuffix());
  return S_OK;
}

STDMETHODIMP CvkName::put_Suffix2(BSTR newVal) {
  m_name->SetSuffix2(Narrow(newVal).c_str());
  return S_OK;
}

STDMETHODIMP CvkName::get_Suffix2(BSTR* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = Wide(m_name->GetSuffix2());
  return S_OK;
}

// Parse gets no input argument, so what it works on must already have been put into the vkName by
// earlier calls. Its int result goes to *pVal, and the HRESULT is S_OK whatever that number is.
STDMETHODIMP CvkName::Parse(int* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = m_name->Parse();
  return S_OK;
}

// Runs this one step only. No member here calls another, so the order of Parse, Genderize and
// Salutate is left to the client.
STDMETHODIMP CvkName::Genderize(int* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = m_name->Genderize();
  return S_OK;
}

// The int tells how the step went; the text is fetched separately with get_Salutation.
STDMETHODIMP CvkName::Salutate(int* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = m_name->Salutate();
  return S_OK;
}

STDMETHODIMP CvkName::get_StatusCode(BSTR* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = Wide(m_name->GetStatusCode());
  return S_OK;
}

STDMETHODIMP CvkName::get_ErrorCode(BSTR* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = Wide(m_name->GetErrorCode());
  return S_OK;
}

STDMETHODIMP CvkName::get_ChangeCode(BSTR* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = Wide(m_name->GetChangeCode());
  return S_OK;
}

// The string is a snapshot of the moment of the call. After a further step the client has to read
// the property again, as a BSTR it already holds doesn't follow the object.
STDMETHODIMP CvkName::get_Results(BSTR* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = Wide(m_name->GetResults());
  return S_OK;
}

STDMETHODIMP CvkName::get_Gender(BSTR* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = Wide(m_name->GetGender());
  return S_OK;
}

STDMETHODIMP CvkName::get_Gender2(BSTR* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = Wide(m_name->GetGender2());
  return S_OK;
}

// Reading the property doesn't start Salutate; it only asks vkName for the text it has now.
STDMETHODIMP CvkName::get_Salutation(BSTR* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = Wide(m_name->GetSalutation());
  return S_OK;
}

STDMETHODIMP CvkName::StandardizeCompany(BSTR Company, BSTR* pVal) {
  // Narrowing, the call and the copy by Wide stay in one statement on purpose: the narrowed
  // argument lives until the statement ends, so the returned pointer can still be read even if it
  // points into that argument.
  if (!pVal) return E_POINTER;
  *pVal = Wide(m_name->StandardizeCompany(Narrow(Company).c_str()));
  return S_OK;
}

STDMETHODIMP CvkName::put_MiddleNameLogic(vkName::MiddleNameLogic newVal) {
  m_name->SetMiddleNameLogic(newVal);
  return S_OK;
}
