// CvkName: the coclass vkName of Ondrel2. It owns one vkName for its whole life and converts
// BSTR arguments and results with the ANSI code page (Windows-1252).
#pragma once

#include <memory>
#include <string>

#include "IvkName.h"
#include "atlbase.h"
#include "atlcom.h"

// Declares the COM object that clients create for the class id CLSID_vkName, and the resource
// numbers that tie registry scripts to their users. The ATL bases supply reference counting, class
// creation, error-info support and IDispatch, which leaves the IvkName members to be written here.
// Those members forward to the owned vkName, with Narrow and Wide as the shared text helpers.
#define IDR_ONDREL2 101
#define IDR_VKNAME 102

// CComSingleThreadModel counts references without interlocked operations, which fits the Apartment
// threading model in the registry script. Changing that script to a free-threaded model would also
// need another model here and locking around m_name.
class CvkName : public ATL::CComObjectRootEx<ATL::CComSingleThreadModel>,
                public ATL::CComCoClass<CvkName, &CLSID_vkName>,
                public ATL::ISupportErrorInfoImpl<&IID_IvkName>,
                public ATL::IDispatchImpl<IvkName, &IID_IvkName, &LIBID_vkONDRELLib> {
 public:
  CvkName();
  ~CvkName();

  // Names the script that registers this class; the number must be the one given to
  // ATL_REGISTRY_SCRIPT beside the member definitions.
  DECLARE_REGISTRY_RESOURCEID(IDR_VKNAME)

  BEGIN_COM_MAP(CvkName)
  COM_INTERFACE_ENTRY(IvkName)
  COM_INTERFACE_ENTRY(IDispatch)
  COM_INTERFACE_ENTRY(ISupportErrorInfo)
  END_COM_MAP()

  STDMETHOD(put_PathToNameFiles)(BSTR newVal) override;
  STDMETHOD(InitializeDataFiles)(vkName::ProgramStatus* pVal) override;
  STDMETHOD(GetInitializeErrorString)(BSTR* pVal) override;
  STDMETHOD(GetBuildNumber)(BSTR* pVal) override;
  STDMETHOD(GetDatabaseDate)(BSTR* pVal) override;
  STDMETHOD(put_PrimaryNameHint)(vkName::NameHints newVal) override;
  STDMETHOD(put_SecondaryNameHint)(vkName::NameHints newVal) override;
  STDMETHOD(put_FirstNameSpellingCorrection)(int newVal) override;
  STDMETHOD(put_GenderPopulation)(vkName::Population newVal) override;
  STDMETHOD(put_GenderAggression)(vkName::Aggression newVal) override;
  STDMETHOD(AddSalutation)(vkName::Salutations Salutation, int* pVal) override;
  STDMETHOD(put_SalutationPrefix)(BSTR newVal) override;
  STDMETHOD(put_SalutationSuffix)(BSTR newVal) override;
  STDMETHOD(put_SalutationSlug)(BSTR newVal) override;
  STDMETHOD(ClearProperties)() override;
  STDMETHOD(put_FullName)(BSTR newVal) override;
  STDMETHOD(put_Prefix)(BSTR newVal) override;
  STDMETHOD(get_Prefix)(BSTR* pVal) override;
  STDMETHOD(put_Prefix2)(BSTR newVal) override;
  STDMETHOD(get_Prefix2)(BSTR* pVal) override;
  STDMETHOD(put_FirstName)(BSTR newVal) override;
  STDMETHOD(get_FirstName)(BSTR* pVal) override;
  STDMETHOD(put_FirstName2)(BSTR newVal) override;
  STDMETHOD(get_FirstName2)(BSTR* pVal) override;
  STDMETHOD(put_MiddleName)(BSTR newVal) override;
  STDMETHOD(get_MiddleName)(BSTR* pVal) override;
  STDMETHOD(put_MiddleName2)(BSTR newVal) override;
  STDMETHOD(get_MiddleName2)(BSTR* pVal) override;
  STDMETHOD(put_LastName)(BSTR newVal) override;
  STDMETHOD(get_LastName)(BSTR* pVal) override;
  // The slots come from IvkName, so the order of these overrides doesn't affect early-bound
  // clients.
  STDMETHOD(get_LastName2)(BSTR* pVal) override;
  STDMETHOD(put_LastName2)(BSTR newVal) override;
  STDMETHOD(put_Suffix)(BSTR newVal) override;
  STDMETHOD(get_Suffix)(BSTR* pVal) override;
  STDMETHOD(put_Suffix2)(BSTR newVal) override;
  STDMETHOD(get_Suffix2)(BSTR* pVal) override;
  STDMETHOD(Parse)(int* pVal) override;
  STDMETHOD(Genderize)(int* pVal) override;
  STDMETHOD(Salutate)(int* pVal) override;
  STDMETHOD(get_StatusCode)(BSTR* pVal) override;
  STDMETHOD(get_ErrorCode)(BSTR* pVal) override;
  STDMETHOD(get_ChangeCode)(BSTR* pVal) override;
  STDMETHOD(get_Results)(BSTR* pVal) override;
  STDMETHOD(get_Gender)(BSTR* pVal) override;
  STDMETHOD(get_Gender2)(BSTR* pVal) override;
  STDMETHOD(get_Salutation)(BSTR* pVal) override;
  STDMETHOD(StandardizeCompany)(BSTR Company, BSTR* pVal) override;
  // Holds the last slot, 54; a member inserted ahead of it in IvkName would shift it.
  STDMETHOD(put_MiddleNameLogic)(vkName::MiddleNameLogic newVal) override;
 private:
  static std::string Narrow(BSTR text);
  static BSTR Wide(const char* text);

  // Sole owner of the vkName; its state lasts across calls until the object is released.
  std::unique_ptr<vkName> m_name;
};
