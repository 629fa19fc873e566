// The test component TallyServer end to end: registration, creation through the registry,
// vtable and late-bound calls, aggregation, the interface list, the module's counts, and
// unregistration.
#include <gtest/gtest.h>

#include <string>

#include "Tally.h"
#include "class_registry.h"
#include "ole2.h"
#include "../../com/tests/com_private_registry.h"
#include "windows.h"

namespace {

template <class Function>
Function exportOf(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

class TallyComponent : public ::testing::Test {
 protected:
  void SetUp() override {
    usePrivateRegistry();
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
    module_ = LoadLibraryA("TallyServer.dll");
    ASSERT_NE(module_, nullptr) << "bin/libTallyServer.so is built with the tests";
    registerServer_ = exportOf<HRESULT (*)()>(module_, "DllRegisterServer");
    unregisterServer_ = exportOf<HRESULT (*)()>(module_, "DllUnregisterServer");
    canUnloadNow_ = exportOf<HRESULT (*)()>(module_, "DllCanUnloadNow");
    ASSERT_TRUE(registerServer_ && unregisterServer_ && canUnloadNow_);
    ASSERT_EQ(registerServer_(), S_OK);
  }
  void TearDown() override {
    CoUninitialize();
    if (module_) FreeLibrary(module_);
  }

  ITally* createTally() {
    ITally* tally = nullptr;
    EXPECT_EQ(CoCreateInstance(CLSID_Tally, nullptr, CLSCTX_INPROC_SERVER, IID_ITally, reinterpret_cast<void**>(&tally)),
              S_OK);
    return tally;
  }

  static DISPID idOf(IDispatch* object, const char16_t* name) {
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    DISPID id = DISPID_UNKNOWN;
    EXPECT_EQ(object->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
    return id;
  }

  HMODULE module_ = nullptr;
  HRESULT (*registerServer_)() = nullptr;
  HRESULT (*unregisterServer_)() = nullptr;
  HRESULT (*canUnloadNow_)() = nullptr;
};

std::string classKey(const char* sub = "") { return std::string("CLSID\\" TALLY_CLSID_TEXT) + sub; }

TEST_F(TallyComponent, RegistrationWritesTheEntriesWithTheModulesOwnPath) {
  EXPECT_EQ(com::readClassesText(classKey()), "Tally Class");
  std::optional<std::string> server = com::readClassesText(classKey("\\InprocServer32"));
  ASSERT_TRUE(server);
  EXPECT_EQ(server->front(), '/');
  EXPECT_NE(server->find("libTallyServer.so"), std::string::npos) << *server;
  EXPECT_EQ(com::readClassesText(classKey("\\InprocServer32"), "ThreadingModel"), "Apartment");
  EXPECT_EQ(com::readClassesText(classKey("\\ProgID")), "Tally.Counter.1");
  EXPECT_EQ(com::readClassesText(classKey("\\VersionIndependentProgID")), "Tally.Counter");
  HKEY programmable;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, classKey("\\Programmable").c_str(), 0, KEY_READ, &programmable),
            ERROR_SUCCESS);
  RegCloseKey(programmable);
  EXPECT_EQ(com::readClassesText(classKey(), "AppID"), TALLY_APPID_TEXT);
  EXPECT_EQ(com::readClassesText(classKey("\\TypeLib")), TALLY_LIBID_TEXT);
  EXPECT_EQ(com::readClassesText("Tally.Counter\\CurVer"), "Tally.Counter.1");
  EXPECT_EQ(com::readClassesText("AppID\\" TALLY_APPID_TEXT), "TallyServer");
  EXPECT_EQ(com::readClassesText("AppID\\TallyServer.DLL", "AppID"), TALLY_APPID_TEXT);
  EXPECT_EQ(com::readClassesText("TypeLib\\" TALLY_LIBID_TEXT "\\1.0"), "Tally 1.0 Type Library");
  EXPECT_EQ(com::readClassesText("TypeLib\\" TALLY_LIBID_TEXT "\\1.0\\409\\win32"), *server);
  EXPECT_EQ(com::readClassesText("Interface\\" TALLY_IID_TEXT), "ITally");
  EXPECT_EQ(com::readClassesText("Interface\\" TALLY_IID_TEXT "\\TypeLib"), TALLY_LIBID_TEXT);

  CLSID byProgId;
  EXPECT_EQ(CLSIDFromProgID(u"Tally.Counter", &byProgId), S_OK);
  EXPECT_TRUE(IsEqualGUID(byProgId, CLSID_Tally));
  EXPECT_EQ(CLSIDFromProgID(u"Tally.Counter.1", &byProgId), S_OK);
  EXPECT_TRUE(IsEqualGUID(byProgId, CLSID_Tally));

  // Registering twice gives the same entries (ForceRemove clears the class key first).
  ASSERT_EQ(com::writeClassesText(classKey("\\Stale"), "", "left over"), ERROR_SUCCESS);
  EXPECT_EQ(registerServer_(), S_OK);
  EXPECT_FALSE(com::readClassesText(classKey("\\Stale")));
}

TEST_F(TallyComponent, UnregistrationRemovesEverythingButTheRootKeys) {
  ASSERT_EQ(unregisterServer_(), S_OK);
  for (const char* gone : {"CLSID\\" TALLY_CLSID_TEXT, "Tally.Counter", "Tally.Counter.1", "AppID\\" TALLY_APPID_TEXT,
                           "AppID\\TallyServer.DLL", "TypeLib\\" TALLY_LIBID_TEXT, "Interface\\" TALLY_IID_TEXT}) {
    HKEY key;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, gone, 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND) << gone;
  }
  for (const char* kept : {"CLSID", "AppID"}) {
    HKEY key;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, kept, 0, KEY_READ, &key), ERROR_SUCCESS) << kept;
    RegCloseKey(key);
  }
  ITally* tally = nullptr;
  EXPECT_EQ(CoCreateInstance(CLSID_Tally, nullptr, CLSCTX_INPROC_SERVER, IID_ITally, reinterpret_cast<void**>(&tally)),
            REGDB_E_CLASSNOTREG);
}

TEST_F(TallyComponent, CallsThroughTheVtableKeepTheSlotsAroundTheHole) {
  ITally* tally = createTally();
  ASSERT_NE(tally, nullptr);
  BSTR name = SysAllocString(u"Caf\u00E9");
  EXPECT_EQ(tally->put_Name(name), S_OK);
  SysFreeString(name);
  BSTR read = nullptr;
  EXPECT_EQ(tally->get_Name(&read), S_OK);
  EXPECT_EQ(std::u16string(read), u"Caf\u00E9");
  SysFreeString(read);
  EXPECT_EQ(tally->Unassigned9(), E_NOTIMPL);

  // Slot 10 is Add whatever the C++ declaration says: call it by position.
  using AddSlot = HRESULT (*)(ITally*, LONG, VARIANT, LONG*);
  void** vtable = *reinterpret_cast<void***>(tally);
  VARIANT twice;
  VariantInit(&twice);
  twice.vt = VT_I4;
  twice.lVal = 2;
  LONG total = 0;
  EXPECT_EQ(reinterpret_cast<AddSlot>(vtable[kSlotAdd])(tally, 5, twice, &total), S_OK);
  EXPECT_EQ(total, 10);
  using TotalSlot = HRESULT (*)(ITally*, LONG*);
  total = 0;
  EXPECT_EQ(reinterpret_cast<TotalSlot>(vtable[kSlotGetTotal])(tally, &total), S_OK);
  EXPECT_EQ(total, 10);
  EXPECT_EQ(tally->Release(), 0u);
}

TEST_F(TallyComponent, LateBoundCallsByNameAndDispid) {
  ITally* tally = createTally();
  ASSERT_NE(tally, nullptr);
  IDispatch* dispatch = nullptr;
  ASSERT_EQ(tally->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)), S_OK);
  EXPECT_EQ(idOf(dispatch, u"add"), 3);
  EXPECT_EQ(idOf(dispatch, u"Name"), 1);
  EXPECT_EQ(idOf(dispatch, u"TOTAL"), 4);
  LPOLESTR unknown[] = {const_cast<LPOLESTR>(u"Unassigned9")};
  DISPID id;
  EXPECT_EQ(dispatch->GetIDsOfNames(IID_NULL, unknown, 1, 0, &id), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(id, DISPID_UNKNOWN);

  // Add 4 with the optional argument omitted: the default 1 applies.
  VARIANT args[2];
  VariantInit(&args[0]);
  args[0].vt = VT_I4;
  args[0].lVal = 4;
  DISPPARAMS one = {args, nullptr, 1, 0};
  VARIANT result;
  VariantInit(&result);
  EXPECT_EQ(dispatch->Invoke(idOf(dispatch, u"Add"), IID_NULL, 0, DISPATCH_METHOD, &one, &result, nullptr, nullptr),
            S_OK);
  EXPECT_EQ(result.vt, VT_I4);
  EXPECT_EQ(result.lVal, 4);

  // Add "3" three times: arguments arrive last first, text converts to the LONG parameter.
  VariantInit(&args[1]);
  args[1].vt = VT_BSTR;
  args[1].bstrVal = SysAllocString(u"3");
  args[0].vt = VT_I2;
  args[0].iVal = 3;
  DISPPARAMS two = {args, nullptr, 2, 0};
  EXPECT_EQ(dispatch->Invoke(3, IID_NULL, 0, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &two, &result, nullptr, nullptr),
            S_OK);
  EXPECT_EQ(result.lVal, 13);
  VariantClear(&args[1]);

  // The same omitted through the missing-argument marker.
  args[1].vt = VT_I4;
  args[1].lVal = 7;
  args[0].vt = VT_ERROR;
  args[0].scode = DISP_E_PARAMNOTFOUND;
  EXPECT_EQ(dispatch->Invoke(3, IID_NULL, 0, DISPATCH_METHOD, &two, &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(result.lVal, 20);

  // Property put and get under one DISPID.
  VARIANT text;
  VariantInit(&text);
  text.vt = VT_BSTR;
  text.bstrVal = SysAllocString(u"Tall\u00FF");
  DISPID putId = DISPID_PROPERTYPUT;
  DISPPARAMS put = {&text, &putId, 1, 1};
  EXPECT_EQ(dispatch->Invoke(1, IID_NULL, 0, DISPATCH_PROPERTYPUT, &put, nullptr, nullptr, nullptr), S_OK);
  VariantClear(&text);
  DISPPARAMS none = {nullptr, nullptr, 0, 0};
  EXPECT_EQ(dispatch->Invoke(1, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr), S_OK);
  ASSERT_EQ(result.vt, VT_BSTR);
  EXPECT_EQ(std::u16string(result.bstrVal), u"Tall\u00FF");
  VariantClear(&result);
  EXPECT_EQ(dispatch->Invoke(4, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(result.lVal, 20);
  // Total has no put.
  EXPECT_EQ(dispatch->Invoke(4, IID_NULL, 0, DISPATCH_PROPERTYPUT, &put, nullptr, nullptr, nullptr),
            DISP_E_MEMBERNOTFOUND);

  dispatch->Release();
  EXPECT_EQ(tally->Release(), 0u);
}

TEST_F(TallyComponent, LateBoundFailuresComeBackAsAutomationErrors) {
  ITally* tally = createTally();
  ASSERT_NE(tally, nullptr);
  VARIANT args[3];
  for (VARIANT& arg : args) VariantInit(&arg);
  VARIANT result;
  VariantInit(&result);
  UINT badArgument = 99;

  DISPPARAMS none = {nullptr, nullptr, 0, 0};
  EXPECT_EQ(tally->Invoke(3, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr), DISP_E_BADPARAMCOUNT);
  DISPPARAMS three = {args, nullptr, 3, 0};
  EXPECT_EQ(tally->Invoke(3, IID_NULL, 0, DISPATCH_METHOD, &three, &result, nullptr, nullptr), DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(tally->Invoke(99, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(tally->Invoke(3, IID_ITally, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr),
            DISP_E_UNKNOWNINTERFACE);

  // The required amount given as text that is no number: its position comes back.
  args[1].vt = VT_BSTR;
  args[1].bstrVal = SysAllocString(u"many");
  args[0].vt = VT_I4;
  args[0].lVal = 1;
  DISPPARAMS two = {args, nullptr, 2, 0};
  EXPECT_EQ(tally->Invoke(3, IID_NULL, 0, DISPATCH_METHOD, &two, &result, nullptr, &badArgument), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(badArgument, 1u);
  VariantClear(&args[1]);

  // The required amount left out.
  args[1].vt = VT_ERROR;
  args[1].scode = DISP_E_PARAMNOTFOUND;
  EXPECT_EQ(tally->Invoke(3, IID_NULL, 0, DISPATCH_METHOD, &two, &result, nullptr, &badArgument),
            DISP_E_PARAMNOTOPTIONAL);

  // A failing member: its HRESULT and error information arrive in EXCEPINFO.
  args[1].vt = VT_I4;
  args[1].lVal = -1;
  EXCEPINFO exception;
  EXPECT_EQ(tally->Invoke(3, IID_NULL, 0, DISPATCH_METHOD, &two, &result, &exception, nullptr), DISP_E_EXCEPTION);
  EXPECT_EQ(exception.scode, E_INVALIDARG);
  ASSERT_NE(exception.bstrDescription, nullptr);
  EXPECT_EQ(std::u16string(exception.bstrDescription), u"Amounts are never negative");
  ASSERT_NE(exception.bstrSource, nullptr);
  EXPECT_EQ(std::u16string(exception.bstrSource), u"Tally.Counter.1");
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrHelpFile);

  ISupportErrorInfo* support = nullptr;
  ASSERT_EQ(tally->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(&support)), S_OK);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_ITally), S_OK);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_IDispatch), S_FALSE);
  support->Release();
  EXPECT_EQ(tally->Release(), 0u);
}

TEST_F(TallyComponent, AnswersExactlyTheListedInterfaces) {
  ITally* tally = createTally();
  ASSERT_NE(tally, nullptr);
  IUnknown* unknown = nullptr;
  ASSERT_EQ(tally->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
  IUnknown* again = nullptr;
  ASSERT_EQ(tally->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&again)), S_OK);
  EXPECT_EQ(unknown, again);  // one identity
  for (const IID* refused : {&IID_IClassFactory, &IID_IErrorInfo, &IID_IMalloc, &LIBID_TallyLib}) {
    void* p = reinterpret_cast<void*>(1);
    EXPECT_EQ(tally->QueryInterface(*refused, &p), E_NOINTERFACE);
    EXPECT_EQ(p, nullptr);
  }
  again->Release();
  unknown->Release();
  EXPECT_EQ(tally->Release(), 0u);
}

// An outer object that aggregates a Tally and hands out its ITally as its own.
class Outer : public IUnknown {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (IsEqualGUID(riid, IID_IUnknown)) {
      *ppv = static_cast<IUnknown*>(this);
      AddRef();
      return S_OK;
    }
    if (IsEqualGUID(riid, IID_ITally)) return inner->QueryInterface(riid, ppv);
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
  ULONG STDMETHODCALLTYPE Release() override { return --references; }

  ULONG references = 1;
  IUnknown* inner = nullptr;
};

TEST_F(TallyComponent, AggregatedObjectDelegatesItsUnknownToTheOuterObject) {
  Outer outer;
  ITally* refused = nullptr;
  EXPECT_EQ(CoCreateInstance(CLSID_Tally, &outer, CLSCTX_INPROC_SERVER, IID_ITally, reinterpret_cast<void**>(&refused)),
            CLASS_E_NOAGGREGATION);
  ASSERT_EQ(CoCreateInstance(CLSID_Tally, &outer, CLSCTX_INPROC_SERVER, IID_IUnknown,
                             reinterpret_cast<void**>(&outer.inner)),
            S_OK);
  EXPECT_EQ(outer.references, 1u);  // the inner object holds no reference to its outer one

  ITally* tally = nullptr;
  ASSERT_EQ(outer.QueryInterface(IID_ITally, reinterpret_cast<void**>(&tally)), S_OK);
  EXPECT_EQ(outer.references, 2u);
  IUnknown* identity = nullptr;
  ASSERT_EQ(tally->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity)), S_OK);
  EXPECT_EQ(identity, static_cast<IUnknown*>(&outer));
  identity->Release();
  LONG total = 0;
  VARIANT once;
  VariantInit(&once);
  once.vt = VT_I4;
  once.lVal = 1;
  EXPECT_EQ(tally->Add(6, once, &total), S_OK);
  EXPECT_EQ(total, 6);
  tally->Release();
  EXPECT_EQ(outer.references, 1u);

  EXPECT_EQ(canUnloadNow_(), S_FALSE);
  EXPECT_EQ(outer.inner->Release(), 0u);
  EXPECT_EQ(canUnloadNow_(), S_OK);
}

TEST_F(TallyComponent, ObjectsAndLocksKeepTheServerLoaded) {
  EXPECT_EQ(canUnloadNow_(), S_OK);
  IClassFactory* factory = nullptr;
  ASSERT_EQ(CoGetClassObject(CLSID_Tally, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                             reinterpret_cast<void**>(&factory)),
            S_OK);
  EXPECT_EQ(canUnloadNow_(), S_OK);  // a factory alone is no lock
  EXPECT_EQ(factory->LockServer(TRUE), S_OK);
  EXPECT_EQ(canUnloadNow_(), S_FALSE);
  ITally* first = nullptr;
  ITally* second = nullptr;
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_ITally, reinterpret_cast<void**>(&first)), S_OK);
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_ITally, reinterpret_cast<void**>(&second)), S_OK);
  EXPECT_EQ(factory->LockServer(FALSE), S_OK);
  EXPECT_EQ(canUnloadNow_(), S_FALSE);
  first->Release();
  EXPECT_EQ(canUnloadNow_(), S_FALSE);
  second->Release();
  EXPECT_EQ(canUnloadNow_(), S_OK);
  factory->Release();

  void* other = nullptr;
  EXPECT_EQ(CoGetClassObject(LIBID_TallyLib, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory, &other),
            REGDB_E_CLASSNOTREG);
  auto getClassObject = exportOf<HRESULT (*)(REFCLSID, REFIID, void**)>(module_, "DllGetClassObject");
  ASSERT_NE(getClassObject, nullptr);
  EXPECT_EQ(getClassObject(LIBID_TallyLib, IID_IClassFactory, &other), CLASS_E_CLASSNOTAVAILABLE);
}

}  // namespace
