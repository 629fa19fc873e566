// A script's road into a Locivex object: a member called by name through IDispatch with its
// arguments given first first, and the argument variants a script passes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocivexComClient.h"

// Calls a member by name with its arguments (first first), which are cleared; the result as a
// variant the caller clears.
inline VARIANT callByName(IDispatch* object, const char16_t* name, std::vector<VARIANT> arguments = {},
                          WORD kind = DISPATCH_METHOD) {
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  DISPID id = DISPID_UNKNOWN;
  EXPECT_EQ(object->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
  std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
  DISPID putId = DISPID_PROPERTYPUT;
  DISPPARAMS parameters = {reversed.data(), kind == DISPATCH_PROPERTYPUT ? &putId : nullptr,
                           static_cast<UINT>(reversed.size()), kind == DISPATCH_PROPERTYPUT ? 1u : 0u};
  VARIANT result;
  VariantInit(&result);
  EXPECT_EQ(object->Invoke(id, IID_NULL, 0, kind, &parameters, &result, nullptr, nullptr), S_OK);
  for (VARIANT& argument : arguments) VariantClear(&argument);
  return result;
}

inline VARIANT textArgument(const char* value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_BSTR;
  v.bstrVal = bstrOf(value);
  return v;
}

inline VARIANT flagArgument(bool value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_BOOL;
  v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  return v;
}

inline VARIANT numberArgument(LONG value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = value;
  return v;
}

// The text a late-bound get or method gave; "<not text>" (and a failure) for another type.
inline std::string resultText(VARIANT value) {
  EXPECT_EQ(value.vt, VT_BSTR);
  if (value.vt != VT_BSTR) {
    VariantClear(&value);
    return "<not text>";
  }
  return taken(value.bstrVal);
}
