#include "TallyObject.h"

BEGIN_DISPATCH_TABLE(ITally)
com::dispatchGet<&ITally::get_Name>(1, "Name"),
com::dispatchPut<&ITally::put_Name>(1, "Name"),
com::dispatchMethod<&ITally::Add>(3, "Add", {com::DispatchDefault::number(1)}),
com::dispatchGet<&ITally::get_Total>(4, "Total"),
END_DISPATCH_TABLE()

ATL_REGISTRY_SCRIPT(IDR_TALLY,
                    "HKCR\n"
                    "{\n"
                    "  Tally.Counter.1 = s 'Tally Class'\n"
                    "  {\n"
                    "    CLSID = s '" TALLY_CLSID_TEXT "'\n"
                    "  }\n"
                    "  Tally.Counter = s 'Tally Class'\n"
                    "  {\n"
                    "    CLSID = s '" TALLY_CLSID_TEXT "'\n"
                    "    CurVer = s 'Tally.Counter.1'\n"
                    "  }\n"
                    "  NoRemove CLSID\n"
                    "  {\n"
                    "    ForceRemove " TALLY_CLSID_TEXT " = s 'Tally Class'\n"
                    "    {\n"
                    "      ProgID = s 'Tally.Counter.1'\n"
                    "      VersionIndependentProgID = s 'Tally.Counter'\n"
                    "      ForceRemove 'Programmable'\n"
                    "      InprocServer32 = s '%MODULE%'\n"
                    "      {\n"
                    "        val ThreadingModel = s 'Apartment'\n"
                    "      }\n"
                    "      val AppID = s '" TALLY_APPID_TEXT "'\n"
                    "      'TypeLib' = s '" TALLY_LIBID_TEXT "'\n"
                    "    }\n"
                    "  }\n"
                    "}\n");

STDMETHODIMP CTally::get_Name(BSTR* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = ATL::CComBSTR(name_.c_str()).Detach();
  return S_OK;
}

STDMETHODIMP CTally::put_Name(BSTR newVal) {
  name_ = ATL::CComBSTR(static_cast<int>(SysStringLen(newVal)), newVal).narrow();
  return S_OK;
}

STDMETHODIMP CTally::Unassigned9() { return E_NOTIMPL; }

STDMETHODIMP CTally::Add(LONG amount, VARIANT times, LONG* total) {
  if (!total) return E_POINTER;
  if (amount < 0) return Error("Amounts are never negative", IID_ITally, E_INVALIDARG);
  // A times the conversion cannot read counts as not given.
  ATL::CComVariant count;
  LONG factor = SUCCEEDED(VariantChangeType(&count, &times, 0, VT_I4)) ? count.lVal : 1;
  total_ += amount * factor;
  *total = total_;
  return S_OK;
}

STDMETHODIMP CTally::get_Total(LONG* pVal) {
  if (!pVal) return E_POINTER;
  *pVal = total_;
  return S_OK;
}
