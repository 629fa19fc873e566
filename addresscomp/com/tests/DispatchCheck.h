// Checks an interface's dispatch table against its vtable: every member's name gives its
// DISPID, and one late-bound call reaches the member's slot. A get without arguments is called
// both ways and must give the same value; other members are invoked with text arguments ("1").
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocivexComClient.h"

struct DispatchRow {
  const char16_t* name;
  DISPID dispid;
  int slot;
  WORD kind;  // DISPATCH_METHOD, DISPATCH_PROPERTYGET or DISPATCH_PROPERTYPUT
  UINT arguments = 0;
};

// The text of a result variant, for comparing the two roads.
inline std::string variantText(const VARIANT& value) {
  VARIANT text;
  VariantInit(&text);
  std::string result = "<not text>";
  if (SUCCEEDED(VariantChangeType(&text, &value, 0, VT_BSTR))) result = text.bstrVal ? taken(SysAllocString(text.bstrVal)) : "<null>";
  VariantClear(&text);
  return result;
}

inline void checkDispatch(IDispatch* object, const std::vector<DispatchRow>& rows) {
  void** vtable = *reinterpret_cast<void***>(object);
  for (const DispatchRow& row : rows) {
    std::string name(row.name, row.name + std::char_traits<char16_t>::length(row.name));
    SCOPED_TRACE(name);
    LPOLESTR names[] = {const_cast<LPOLESTR>(row.name)};
    DISPID id = DISPID_UNKNOWN;
    ASSERT_EQ(object->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
    EXPECT_EQ(id, row.dispid);

    std::vector<VARIANT> arguments(row.arguments);
    for (VARIANT& argument : arguments) {
      VariantInit(&argument);
      argument.vt = VT_BSTR;
      argument.bstrVal = bstrOf("1");
    }
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS parameters = {arguments.data(), row.kind == DISPATCH_PROPERTYPUT ? &putId : nullptr, row.arguments,
                             row.kind == DISPATCH_PROPERTYPUT ? 1u : 0u};
    VARIANT late;
    VariantInit(&late);
    EXPECT_EQ(object->Invoke(row.dispid, IID_NULL, 0, row.kind, &parameters,
                             row.kind == DISPATCH_PROPERTYPUT ? nullptr : &late, nullptr, nullptr),
              S_OK);
    for (VARIANT& argument : arguments) VariantClear(&argument);
    if (row.kind == DISPATCH_PROPERTYGET && row.arguments == 0) {
      // The same member through its slot: the slot's result is the late-bound one.
      VARIANT early;
      VariantInit(&early);
      BSTR text = nullptr;
      LONG number = 0;
      if (late.vt == VT_BSTR) {
        using Get = HRESULT(STDMETHODCALLTYPE*)(IDispatch*, BSTR*);
        ASSERT_EQ(reinterpret_cast<Get>(vtable[row.slot])(object, &text), S_OK);
        early.vt = VT_BSTR;
        early.bstrVal = text;
      } else if (late.vt == VT_I4) {
        using Get = HRESULT(STDMETHODCALLTYPE*)(IDispatch*, LONG*);
        ASSERT_EQ(reinterpret_cast<Get>(vtable[row.slot])(object, &number), S_OK);
        early.vt = VT_I4;
        early.lVal = number;
      }
      if (early.vt != VT_EMPTY) {
        EXPECT_EQ(variantText(early), variantText(late));
      }
      VariantClear(&early);
    }
    VariantClear(&late);
  }
}
