// IvkName: the dual automation interface of the name component's coclass vkName. The member
// order below is the vtable order clients bound early depend on (LastName2's get comes before
// its put); the DISPIDs are in the comments. Every member returns S_OK.
#pragma once

#include "dispatch_table.h"
#include "ole2.h"
#include "vkName.h"

// {8C1E5A20-3B7D-4F62-9D4E-6A2F1C0B7E51} and its neighbours.
DEFINE_GUID(IID_IvkName, 0x8C1E5A20, 0x3B7D, 0x4F62, 0x9D, 0x4E, 0x6A, 0x2F, 0x1C, 0x0B, 0x7E, 0x51);
DEFINE_GUID(CLSID_vkName, 0x8C1E5A21, 0x3B7D, 0x4F62, 0x9D, 0x4E, 0x6A, 0x2F, 0x1C, 0x0B, 0x7E, 0x51);
DEFINE_GUID(LIBID_vkONDRELLib, 0x8C1E5A22, 0x3B7D, 0x4F62, 0x9D, 0x4E, 0x6A, 0x2F, 0x1C, 0x0B, 0x7E, 0x51);
DEFINE_GUID(APPID_Ondrel2, 0x8C1E5A23, 0x3B7D, 0x4F62, 0x9D, 0x4E, 0x6A, 0x2F, 0x1C, 0x0B, 0x7E, 0x51);
#define VKNAME_IID_TEXT "{8C1E5A20-3B7D-4F62-9D4E-6A2F1C0B7E51}"
#define VKNAME_CLSID_TEXT "{8C1E5A21-3B7D-4F62-9D4E-6A2F1C0B7E51}"
#define VKNAME_LIBID_TEXT "{8C1E5A22-3B7D-4F62-9D4E-6A2F1C0B7E51}"
#define VKNAME_APPID_TEXT "{8C1E5A23-3B7D-4F62-9D4E-6A2F1C0B7E51}"

struct IvkName : public IDispatch {
  STDMETHOD(put_PathToNameFiles)(BSTR newVal) = 0;  // slot 7, DISPID 1
  STDMETHOD(InitializeDataFiles)(vkName::ProgramStatus* pVal) = 0;  // slot 8, DISPID 2
  STDMETHOD(GetInitializeErrorString)(BSTR* pVal) = 0;  // slot 9, DISPID 3
  STDMETHOD(GetBuildNumber)(BSTR* pVal) = 0;  // slot 10, DISPID 5
  STDMETHOD(GetDatabaseDate)(BSTR* pVal) = 0;  // slot 11, DISPID 6
  STDMETHOD(put_PrimaryNameHint)(vkName::NameHints newVal) = 0;  // slot 12, DISPID 9
  STDMETHOD(put_SecondaryNameHint)(vkName::NameHints newVal) = 0;  // slot 13, DISPID 10
  STDMETHOD(put_FirstNameSpellingCorrection)(int newVal) = 0;  // slot 14, DISPID 11
  STDMETHOD(put_GenderPopulation)(vkName::Population newVal) = 0;  // slot 15, DISPID 12
  STDMETHOD(put_GenderAggression)(vkName::Aggression newVal) = 0;  // slot 16, DISPID 13
  STDMETHOD(AddSalutation)(vkName::Salutations Salutation, int* pVal) = 0;  // slot 17, DISPID 14
  STDMETHOD(put_SalutationPrefix)(BSTR newVal) = 0;  // slot 18, DISPID 15
  STDMETHOD(put_SalutationSuffix)(BSTR newVal) = 0;  // slot 19, DISPID 16
  STDMETHOD(put_SalutationSlug)(BSTR newVal) = 0;  // slot 20, DISPID 17
  STDMETHOD(ClearProperties)() = 0;  // slot 21, DISPID 18
  STDMETHOD(put_FullName)(BSTR newVal) = 0;  // slot 22, DISPID 19
  STDMETHOD(put_Prefix)(BSTR newVal) = 0;  // slot 23, DISPID 20
  STDMETHOD(get_Prefix)(BSTR* pVal) = 0;  // slot 24, DISPID 20
  STDMETHOD(put_Prefix2)(BSTR newVal) = 0;  // slot 25, DISPID 21
  STDMETHOD(get_Prefix2)(BSTR* pVal) = 0;  // slot 26, DISPID 21
  STDMETHOD(put_FirstName)(BSTR newVal) = 0;  // slot 27, DISPID 22
  STDMETHOD(get_FirstName)(BSTR* pVal) = 0;  // slot 28, DISPID 22
  STDMETHOD(put_FirstName2)(BSTR newVal) = 0;  // slot 29, DISPID 23
  STDMETHOD(get_FirstName2)(BSTR* pVal) = 0;  // slot 30, DISPID 23
  STDMETHOD(put_MiddleName)(BSTR newVal) = 0;  // slot 31, DISPID 24
  STDMETHOD(get_MiddleName)(BSTR* pVal) = 0;  // slot 32, DISPID 24
  STDMETHOD(put_MiddleName2)(BSTR newVal) = 0;  // slot 33, DISPID 25
  STDMETHOD(get_MiddleName2)(BSTR* pVal) = 0;  // slot 34, DISPID 25
  STDMETHOD(put_LastName)(BSTR newVal) = 0;  // slot 35, DISPID 26
  STDMETHOD(get_LastName)(BSTR* pVal) = 0;  // slot 36, DISPID 26
  STDMETHOD(get_LastName2)(BSTR* pVal) = 0;  // slot 37, DISPID 27
  STDMETHOD(put_LastName2)(BSTR newVal) = 0;  // slot 38, DISPID 27
  STDMETHOD(put_Suffix)(BSTR newVal) = 0;  // slot 39, DISPID 28
  STDMETHOD(get_Suffix)(BSTR* pVal) = 0;  // slot 40, DISPID 28
  STDMETHOD(put_Suffix2)(BSTR newVal) = 0;  // slot 41, DISPID 29
  STDMETHOD(get_Suffix2)(BSTR* pVal) = 0;  // slot 42, DISPID 29
  STDMETHOD(Parse)(int* pVal) = 0;  // slot 43, DISPID 30
  STDMETHOD(Genderize)(int* pVal) = 0;  // slot 44, DISPID 31
  STDMETHOD(Salutate)(int* pVal) = 0;  // slot 45, DISPID 32
  STDMETHOD(get_StatusCode)(BSTR* pVal) = 0;  // slot 46, DISPID 33
  STDMETHOD(get_ErrorCode)(BSTR* pVal) = 0;  // slot 47, DISPID 34
  STDMETHOD(get_ChangeCode)(BSTR* pVal) = 0;  // slot 48, DISPID 35
  STDMETHOD(get_Results)(BSTR* pVal) = 0;  // slot 49, DISPID 36
  STDMETHOD(get_Gender)(BSTR* pVal) = 0;  // slot 50, DISPID 37
  STDMETHOD(get_Gender2)(BSTR* pVal) = 0;  // slot 51, DISPID 38
  STDMETHOD(get_Salutation)(BSTR* pVal) = 0;  // slot 52, DISPID 39
  STDMETHOD(StandardizeCompany)(BSTR Company, BSTR* pVal) = 0;  // slot 53, DISPID 40
  STDMETHOD(put_MiddleNameLogic)(vkName::MiddleNameLogic newVal) = 0;  // slot 54, DISPID 41
};
VANTREL_UUIDOF(IvkName, IID_IvkName)
DECLARE_DISPATCH_TABLE(IvkName);
