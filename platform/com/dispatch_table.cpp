// Late-bound calls over a dispatch table: name lookup, choosing the member by DISPID and call
// kind, filling omitted optional arguments with their defaults, and turning failures into the
// results Automation callers expect.
#include "dispatch_table.h"

#include <cstring>
#include <string>

#include "stringapi.h"

namespace com {

HRESULT DispatchDefault::fill(VARIANT& out) const {
  VariantInit(&out);
  switch (kind) {
    case kMissing:
      out.vt = VT_ERROR;
      out.scode = DISP_E_PARAMNOTFOUND;
      return S_OK;
    case kInteger:
      out.vt = VT_I4;
      out.lVal = integerValue;
      return S_OK;
    case kReal:
      out.vt = VT_R8;
      out.dblVal = realValue;
      return S_OK;
    case kBoolean:
      out.vt = VT_BOOL;
      out.boolVal = integerValue ? VARIANT_TRUE : VARIANT_FALSE;
      return S_OK;
    case kText: {
      std::u16string wide = win32::widen1252(textValue ? textValue : "");
      out.bstrVal = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
      if (!out.bstrVal) return E_OUTOFMEMORY;
      out.vt = VT_BSTR;
      return S_OK;
    }
  }
  return E_UNEXPECTED;
}

DispatchTable::DispatchTable(std::vector<DispatchMember> members) : members_(std::move(members)) {}

HRESULT DispatchTable::GetIDsOfNames(LPOLESTR* rgszNames, UINT cNames, DISPID* rgDispId) const {
  if (!rgDispId || (cNames && !rgszNames)) return E_INVALIDARG;
  if (cNames == 0) return S_OK;
  HRESULT hr = S_OK;
  // Parameter names are not kept, so only the member's own name can be found.
  for (UINT i = 1; i < cNames; ++i) rgDispId[i] = DISPID_UNKNOWN, hr = DISP_E_UNKNOWNNAME;
  rgDispId[0] = DISPID_UNKNOWN;
  std::string wanted = rgszNames[0] ? win32::narrow1252(std::u16string_view(rgszNames[0])) : std::string();
  for (const DispatchMember& member : members_) {
    if (wanted.size() == std::strlen(member.name) && strncasecmp(wanted.c_str(), member.name, wanted.size()) == 0) {
      rgDispId[0] = member.dispid;
      return hr;
    }
  }
  return DISP_E_UNKNOWNNAME;
}

const DispatchMember* DispatchTable::find(DISPID dispid, WORD flags) const {
  const DispatchMember* method = nullptr;
  const DispatchMember* getter = nullptr;
  const DispatchMember* putter = nullptr;
  const DispatchMember* putRef = nullptr;
  bool known = false;
  for (const DispatchMember& member : members_) {
    if (member.dispid != dispid) continue;
    known = true;
    switch (member.kind) {
      case DISPATCH_METHOD: method = &member; break;
      case DISPATCH_PROPERTYGET: getter = &member; break;
      case DISPATCH_PROPERTYPUT: putter = &member; break;
      case DISPATCH_PROPERTYPUTREF: putRef = &member; break;
      default: break;
    }
  }
  if (!known) return nullptr;
  if (flags & DISPATCH_PROPERTYPUTREF) return putRef ? putRef : nullptr;
  if (flags & DISPATCH_PROPERTYPUT) return putter ? putter : putRef;
  // Callers ask for DISPATCH_METHOD | DISPATCH_PROPERTYGET when they cannot tell the two apart.
  if ((flags & DISPATCH_METHOD) && method) return method;
  if ((flags & DISPATCH_PROPERTYGET) && getter) return getter;
  return nullptr;
}

HRESULT DispatchTable::Invoke(IDispatch* self, DISPID dispIdMember, WORD wFlags, DISPPARAMS* pDispParams,
                              VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) const {
  if (!pDispParams || (pDispParams->cArgs && !pDispParams->rgvarg)) return E_INVALIDARG;
  const DispatchMember* member = find(dispIdMember, wFlags);
  if (!member) return DISP_E_MEMBERNOTFOUND;
  bool isPut = member->kind == DISPATCH_PROPERTYPUT || member->kind == DISPATCH_PROPERTYPUTREF;
  if (pDispParams->cNamedArgs) {
    if (!isPut || pDispParams->cNamedArgs != 1 || !pDispParams->rgdispidNamedArgs ||
        pDispParams->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
      return DISP_E_NONAMEDARGS;
  }
  UINT given = pDispParams->cArgs;
  UINT count = member->parameterCount;
  UINT optional = static_cast<UINT>(member->defaults.size());
  UINT firstOptional = count - (optional < count ? optional : count);
  if (given > count || given < firstOptional) return DISP_E_BADPARAMCOUNT;

  // Positional arguments arrive last first. A VT_ERROR of DISP_E_PARAMNOTFOUND marks one the
  // caller left out in the middle of the list.
  std::vector<VARIANT> args(count);
  std::vector<bool> owned(count, false);
  HRESULT hr = S_OK;
  for (UINT i = 0; i < count && SUCCEEDED(hr); ++i) {
    const VARIANT* argument = i < given ? &pDispParams->rgvarg[given - 1 - i] : nullptr;
    bool omitted = !argument || (argument->vt == VT_ERROR && argument->scode == DISP_E_PARAMNOTFOUND);
    if (omitted && i >= firstOptional) {
      hr = member->defaults[i - firstOptional].fill(args[i]);
      owned[i] = SUCCEEDED(hr);
    } else if (omitted) {
      if (puArgErr) *puArgErr = given - 1 - i;
      hr = DISP_E_PARAMNOTOPTIONAL;
    } else {
      args[i] = *argument;  // borrowed: the call converts copies of it
    }
  }
  DispatchOutcome outcome;
  if (SUCCEEDED(hr)) {
    if (pVarResult) VariantInit(pVarResult);
    outcome = member->call(self, args.data(), pVarResult);
  }
  for (UINT i = 0; i < count; ++i)
    if (owned[i]) VariantClear(&args[i]);
  if (FAILED(hr)) return hr;
  if (FAILED(outcome.conversion)) {
    if (puArgErr) *puArgErr = outcome.badArgument < given ? given - 1 - outcome.badArgument : 0;
    return outcome.conversion;
  }
  if (FAILED(outcome.result)) {
    if (!pExcepInfo) return DISP_E_EXCEPTION;
    std::memset(pExcepInfo, 0, sizeof *pExcepInfo);
    pExcepInfo->scode = outcome.result;
    IErrorInfo* info = nullptr;
    if (GetErrorInfo(0, &info) == S_OK && info) {
      info->GetSource(&pExcepInfo->bstrSource);
      info->GetDescription(&pExcepInfo->bstrDescription);
      info->GetHelpFile(&pExcepInfo->bstrHelpFile);
      info->GetHelpContext(&pExcepInfo->dwHelpContext);
      info->Release();
    }
    return DISP_E_EXCEPTION;
  }
  return outcome.result;
}

}  // namespace com
