// Every member of the component's interfaces late bound: by name to its DISPID, by DISPID to its
// slot, with the defaults a script relies on.
#include <gtest/gtest.h>

#include "DispatchCheck.h"

namespace {

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class LateBinding : public LocivexComClient {};

TEST_F(LateBinding, EveryParseMember) {
  IDispatch* parse = create<IDispatch>(CLSID_Parse, IID_IParse);
  ASSERT_NE(parse, nullptr);
  VARIANT result;
  VariantInit(&result);
  VARIANT line;
  VariantInit(&line);
  line.vt = VT_BSTR;
  line.bstrVal = bstrOf("12 E MAIN ST STE 5 PMB 7");
  // One positional argument and no named ones: the fields are the argument array, the DISPIDs of
  // named arguments, and the two counts.
  DISPPARAMS one = {&line, nullptr, 1, 0};
  // 9 is the DISPID of Parse, as in its row of the table below. Calling by number leaves
  // GetIDsOfNames out, so a failure here points at Invoke itself.
  ASSERT_EQ(parse->Invoke(9, IID_NULL, 0, DISPATCH_METHOD, &one, &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(result.vt, VT_I4);
  EXPECT_EQ(result.lVal, 1);
  // The arguments remain the caller's after Invoke, so the BSTR inside line is freed here.
  VariantClear(&line);
  // Initialize without its argument takes the empty folder.
  DISPPARAMS none = {nullptr, nullptr, 0, 0};
  EXPECT_EQ(parse->Invoke(19, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(result.lVal, NoError);
  // Parse has no default: a script must give the line.
  EXPECT_EQ(parse->Invoke(9, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr), DISP_E_BADPARAMCOUNT);

  // Each row holds the name, the DISPID, the vtable slot and the kind of call. IDispatch fills
  // slots 0 to 6, so the interface's own members begin at 7 and every slot here is the DISPID plus
  // 6: Range is 1 and 7, ParseRule 20 and 26. A member inserted or moved in the interface breaks
  // that relation and shows up in this table.
  checkDispatch(parse, {
      {u"Range", 1, 7, DISPATCH_PROPERTYGET},
      {u"PreDirection", 2, 8, DISPATCH_PROPERTYGET},
      {u"StreetName", 3, 9, DISPATCH_PROPERTYGET},
      {u"Suffix", 4, 10, DISPATCH_PROPERTYGET},
      {u"PostDirection", 5, 11, DISPATCH_PROPERTYGET},
      {u"SuiteName", 6, 12, DISPATCH_PROPERTYGET},
      {u"SuiteNumber", 7, 13, DISPATCH_PROPERTYGET},
      {u"Garbage", 8, 14, DISPATCH_PROPERTYGET},
      {u"PrivateMailboxName", 12, 18, DISPATCH_PROPERTYGET},
      {u"PrivateMailboxNumber", 13, 19, DISPATCH_PROPERTYGET},
      {u"ParseRule", 20, 26, DISPATCH_PROPERTYGET},
      {u"GetBuildNumber", 11, 17, DISPATCH_METHOD},
      {u"ParseNext", 10, 16, DISPATCH_METHOD},
      {u"LastLineParse", 14, 20, DISPATCH_METHOD, 1},
      {u"City", 15, 21, DISPATCH_PROPERTYGET},
      {u"State", 16, 22, DISPATCH_PROPERTYGET},
      {u"Zip", 17, 23, DISPATCH_PROPERTYGET},
      {u"Plus4", 18, 24, DISPATCH_PROPERTYGET},
      {u"Initialize", 19, 25, DISPATCH_METHOD, 1},
      {u"ParseCanadian", 21, 27, DISPATCH_METHOD, 1},
      {u"RouteService", 22, 28, DISPATCH_PROPERTYGET},
      {u"LockBox", 23, 29, DISPATCH_PROPERTYGET},
      {u"DeliveryInstallation", 24, 30, DISPATCH_PROPERTYGET},
      {u"Parse", 9, 15, DISPATCH_METHOD, 1},
  });
  // The count reaches 0, so neither the direct calls nor checkDispatch left a reference behind.
  EXPECT_EQ(parse->Release(), 0u);
}

}  // namespace
