// Ondrel2 as the program and scripting clients use it: loaded by name, registered into the
// test registry, created through COM, called through the vtable and IDispatch.
#include <gtest/gtest.h>

#include <string>

#include "../../../platform/com/tests/com_outer_unknown.h"
#include "OndrelComClient.h"

namespace {

class Ondrel2Component : public OndrelComClient {
 protected:
  void SetUp() override {
    OndrelComClient::SetUp();
    if (HasFatalFailure()) return;
    unregisterServer_ = exportOf<HRESULT (*)()>(module_, "DllUnregisterServer");
    canUnloadNow_ = exportOf<HRESULT (*)()>(module_, "DllCanUnloadNow");
    ASSERT_TRUE(unregisterServer_ && canUnloadNow_);
  }

  HRESULT (*unregisterServer_)() = nullptr;
  HRESULT (*canUnloadNow_)() = nullptr;
};

TEST_F(Ondrel2Component, RegistersItsClassProgIdsAndAppId) {
  std::string key = "CLSID\\" VKNAME_CLSID_TEXT;
  EXPECT_EQ(com::readClassesText(key), "vkName Class");
  std::optional<std::string> server = com::readClassesText(key + "\\InprocServer32");
  ASSERT_TRUE(server);
  EXPECT_NE(server->find("libOndrel2.so"), std::string::npos);
  EXPECT_EQ(com::readClassesText(key + "\\InprocServer32", "ThreadingModel"), "Apartment");
  EXPECT_EQ(com::readClassesText(key + "\\ProgID"), "vkOndrel.vkName.1");
  EXPECT_EQ(com::readClassesText(key + "\\VersionIndependentProgID"), "vkOndrel.vkName");
  EXPECT_EQ(com::readClassesText(key, "AppID"), VKNAME_APPID_TEXT);
  EXPECT_EQ(com::readClassesText(key + "\\TypeLib"), VKNAME_LIBID_TEXT);
  EXPECT_EQ(com::readClassesText("vkOndrel.vkName\\CurVer"), "vkOndrel.vkName.1");
  EXPECT_EQ(com::readClassesText("vkOndrel.vkName.1"), "vkName Class");
  EXPECT_EQ(com::readClassesText("AppID\\" VKNAME_APPID_TEXT), "Ondrel2");
  EXPECT_EQ(com::readClassesText("AppID\\Ondrel2.dll", "AppID"), VKNAME_APPID_TEXT);
  EXPECT_EQ(com::readClassesText("TypeLib\\" VKNAME_LIBID_TEXT "\\1.0"), "Quillon Data vkName 1.0 Type Library");

  CLSID byProgId;
  ASSERT_EQ(CLSIDFromProgID(u"vkOndrel.vkName", &byProgId), S_OK);
  EXPECT_TRUE(IsEqualGUID(byProgId, CLSID_vkName));
  IUnknown* object = nullptr;
  ASSERT_EQ(CoCreateInstance(byProgId, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, reinterpret_cast<void**>(&object)),
            S_OK);
  EXPECT_EQ(object->Release(), 0u);
}

TEST_F(Ondrel2Component, UnregistrationLeavesTheAppIdRoot) {
  ASSERT_EQ(unregisterServer_(), S_OK);
  for (const char* gone : {"CLSID\\" VKNAME_CLSID_TEXT, "vkOndrel.vkName", "vkOndrel.vkName.1",
                           "AppID\\" VKNAME_APPID_TEXT, "AppID\\Ondrel2.dll", "TypeLib\\" VKNAME_LIBID_TEXT}) {
    HKEY key;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, gone, 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND) << gone;
  }
  HKEY appId;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, "AppID", 0, KEY_READ, &appId), ERROR_SUCCESS);
  RegCloseKey(appId);
}

TEST_F(Ondrel2Component, AWholeParseThroughTheVtable) {
  IvkName* name = create();
  ASSERT_NE(name, nullptr);
  initialise(name);
  BSTR full = text(u"Dr Jos\u00E9 A M\u00FCller Jr");
  EXPECT_EQ(name->put_FullName(full), S_OK);
  SysFreeString(full);
  int result = -1;
  EXPECT_EQ(name->Parse(&result), S_OK);
  EXPECT_EQ(result, 0);  // neither part is in the name tables, and nothing is wrong
  BSTR value = nullptr;
  EXPECT_EQ(name->get_Prefix(&value), S_OK);
  EXPECT_EQ(taken(value), u"Dr.");
  EXPECT_EQ(name->get_FirstName(&value), S_OK);
  EXPECT_EQ(taken(value), u"Jos\u00E9");
  EXPECT_EQ(name->get_LastName(&value), S_OK);
  EXPECT_EQ(taken(value), u"M\u00FCller");
  EXPECT_EQ(name->get_Suffix(&value), S_OK);
  EXPECT_EQ(taken(value), u"Jr.");
  EXPECT_EQ(name->get_StatusCode(&value), S_OK);
  EXPECT_EQ(taken(value), u"V");
  EXPECT_EQ(name->GetBuildNumber(&value), S_OK);
  EXPECT_EQ(taken(value), u"2149");

  // LastName2's get comes before its put in the vtable: call both by slot.
  void** vtable = *reinterpret_cast<void***>(name);
  using PutSlot = HRESULT (*)(IvkName*, BSTR);
  using GetSlot = HRESULT (*)(IvkName*, BSTR*);
  const int kGetLastName2 = 37, kPutLastName2 = 38;
  BSTR second = text(u"\u00D8stergaard");
  EXPECT_EQ(reinterpret_cast<PutSlot>(vtable[kPutLastName2])(name, second), S_OK);
  SysFreeString(second);
  EXPECT_EQ(reinterpret_cast<GetSlot>(vtable[kGetLastName2])(name, &value), S_OK);
  EXPECT_EQ(taken(value), u"\u00D8stergaard");
  BSTR empty = SysAllocStringLen(nullptr, 0);
  EXPECT_EQ(name->put_FirstName(empty), S_OK);  // a BSTR of length zero is an empty text
  SysFreeString(empty);
  EXPECT_EQ(name->get_FirstName(&value), S_OK);
  EXPECT_EQ(taken(value), u"");
  EXPECT_EQ(name->Release(), 0u);
}

TEST_F(Ondrel2Component, LateBoundCallsByDispidAndByName) {
  IvkName* name = create();
  ASSERT_NE(name, nullptr);
  initialise(name);
  IDispatch* dispatch = nullptr;
  ASSERT_EQ(name->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)), S_OK);
  LPOLESTR names[] = {const_cast<LPOLESTR>(u"fullname")};
  DISPID id = DISPID_UNKNOWN;
  ASSERT_EQ(dispatch->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
  EXPECT_EQ(id, 19);

  VARIANT argument;
  VariantInit(&argument);
  argument.vt = VT_BSTR;
  argument.bstrVal = text(u"SMITH, JOHN A");
  DISPID putId = DISPID_PROPERTYPUT;
  DISPPARAMS put = {&argument, &putId, 1, 1};
  EXPECT_EQ(dispatch->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYPUT, &put, nullptr, nullptr, nullptr), S_OK);
  VariantClear(&argument);
  DISPPARAMS none = {nullptr, nullptr, 0, 0};
  VARIANT result;
  VariantInit(&result);
  EXPECT_EQ(dispatch->Invoke(30, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr), S_OK);  // Parse
  EXPECT_EQ(result.vt, VT_I4);
  struct Get {
    DISPID id;
    const char16_t* expected;
  } gets[] = {{22, u"John"}, {24, u"A"}, {26, u"Smith"}, {37, u"M"}, {39, u"Mr. Smith"}, {33, u"V"}};
  for (const Get& get : gets) {
    VariantClear(&result);
    EXPECT_EQ(dispatch->Invoke(get.id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr), S_OK);
    ASSERT_EQ(result.vt, VT_BSTR) << get.id;
    EXPECT_EQ(std::u16string(result.bstrVal), get.expected) << get.id;
  }
  VariantClear(&result);

  LPOLESTR company[] = {const_cast<LPOLESTR>(u"StandardizeCompany")};
  ASSERT_EQ(dispatch->GetIDsOfNames(IID_NULL, company, 1, 0, &id), S_OK);
  argument.vt = VT_BSTR;
  argument.bstrVal = text(u"GARC\u00CDA \u00C9LECTRIQUE AND SONS INC");
  DISPPARAMS one = {&argument, nullptr, 1, 0};
  EXPECT_EQ(dispatch->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &one, &result, nullptr, nullptr), S_OK);
  ASSERT_EQ(result.vt, VT_BSTR);
  EXPECT_EQ(std::u16string(result.bstrVal), u"Garc\u00EDa \u00C9lectrique and Sons Inc.");
  VariantClear(&result);
  VariantClear(&argument);

  LPOLESTR hidden[] = {const_cast<LPOLESTR>(u"GetDebugInfo")};
  EXPECT_EQ(dispatch->GetIDsOfNames(IID_NULL, hidden, 1, 0, &id), DISP_E_UNKNOWNNAME);
  dispatch->Release();
  EXPECT_EQ(name->Release(), 0u);
}

TEST_F(Ondrel2Component, ErrorInfoAggregationAndUnloading) {
  IvkName* name = create();
  ASSERT_NE(name, nullptr);
  ISupportErrorInfo* support = nullptr;
  ASSERT_EQ(name->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(&support)), S_OK);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_IvkName), S_OK);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);
  support->Release();
  // Every member answers S_OK, also before the data files are read.
  int result = -1;
  EXPECT_EQ(name->Parse(&result), S_OK);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(canUnloadNow_(), S_FALSE);
  EXPECT_EQ(name->Release(), 0u);
  EXPECT_EQ(canUnloadNow_(), S_OK);

  OuterUnknown outer;
  ASSERT_EQ(CoCreateInstance(CLSID_vkName, &outer, CLSCTX_INPROC_SERVER, IID_IUnknown,
                             reinterpret_cast<void**>(&outer.inner)),
            S_OK);
  IvkName* aggregated = nullptr;
  ASSERT_EQ(outer.QueryInterface(IID_IvkName, reinterpret_cast<void**>(&aggregated)), S_OK);
  IUnknown* identity = nullptr;
  ASSERT_EQ(aggregated->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity)), S_OK);
  EXPECT_EQ(identity, static_cast<IUnknown*>(&outer));
  identity->Release();
  BSTR value = nullptr;
  EXPECT_EQ(aggregated->GetInitializeErrorString(&value), S_OK);
  EXPECT_EQ(taken(value), u"No Error");
  aggregated->Release();
  EXPECT_EQ(outer.inner->Release(), 0u);
  EXPECT_EQ(canUnloadNow_(), S_OK);
}

}  // namespace
