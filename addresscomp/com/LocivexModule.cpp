// The module of Locivex and its four exports. Registration and unregistration run under the
// system's default locale and give the caller's thread locale back.
#include "CAddressCheck.h"
#include "CAddressParser.h"
#include "CStreetData.h"
#include "CZipCodeData.h"
#include "typelib.h"
#include "windows.h"

// Makes the four coclasses creatable from a shared library and writes or removes their registry
// entries. Static objects start the ATL module and declare the type library at load; the exported
// functions then pass class-object and unload requests to that module.
#define LOCIVEX_API extern "C" __attribute__((visibility("default"))) HRESULT

// Must stay above moduleLifetime: statics in one source file are constructed in order and
// destroyed in reverse, so the module exists for both Init and Term.
ATL::CComModule _Module;

BEGIN_OBJECT_MAP(ObjectMap)
OBJECT_ENTRY(CLSID_Parse, CAddressParser)
OBJECT_ENTRY(CLSID_AddressCheck, CAddressCheck)
OBJECT_ENTRY(CLSID_StreetData, CStreetData)
OBJECT_ENTRY(CLSID_ZipCodeData, CZipCodeData)
END_OBJECT_MAP()

namespace {

// What DllMain does on Windows.
struct ModuleLifetime {
  ModuleLifetime() { _Module.Init(ObjectMap, nullptr, &LIBID_LOCIVEXLib); }
  ~ModuleLifetime() { _Module.Term(); }
} moduleLifetime;

// Version 1.0 matches the default version of ATL's IDispatchImpl, which the coclasses leave
// unstated.
const com::TypeLibraryDeclaration typeLibrary(LIBID_LOCIVEXLib, 1, 0, 0x409, "LOCIVEXLib",
                                              "Quillon Data Locivex 1.0 Type Library",
                                              {{&IID_IParse, "IParse"}, {&IID_IAddressCheck, "IAddressCheck"}, {&IID_IStreetData, "IStreetData"}, {&IID_IZipCodeData, "IZipCodeData"}});

// Switches the thread to the system's default locale for its lifetime.
class SystemLocaleScope {
 public:
  // The old locale is saved in the initialiser, before the body replaces it.
  SystemLocaleScope() : saved_(GetThreadLocale()) { SetThreadLocale(GetSystemDefaultLCID()); }
  ~SystemLocaleScope() { SetThreadLocale(saved_); }

 private:
  LCID saved_;
};

}  // namespace

ATL_REGISTRY_SCRIPT(IDR_LOCIVEX,
                    "HKCR\n"
                    "{\n"
                    "  NoRemove AppID\n"
                    "  {\n"
                    "    '" LOCIVEX_APPID_TEXT "' = s 'Locivex'\n"
                    "    'Locivex.DLL'\n"
                    "    {\n"
                    "      val AppID = s '" LOCIVEX_APPID_TEXT "'\n"
                    "    }\n"
                    "  }\n"
                    "}\n");

LOCIVEX_API DllCanUnloadNow() { return _Module.DllCanUnloadNow(); }

LOCIVEX_API DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) {
  return _Module.GetClassObject(rclsid, riid, ppv);
}

LOCIVEX_API DllRegisterServer() {
  SystemLocaleScope locale;
  HRESULT hr = _Module.UpdateRegistryFromResource(IDR_LOCIVEX, TRUE);
  // Stops before any class is registered, since the AppID entries come first.
  if (FAILED(hr)) return hr;
  return _Module.RegisterServer(TRUE);
}

LOCIVEX_API DllUnregisterServer() {
  SystemLocaleScope locale;
  // Reverses the registration order: classes go first, and if that fails the AppID entries stay.
  HRESULT hr = _Module.UnregisterServer(TRUE);
  if (FAILED(hr)) return hr;
  return _Module.UpdateRegistryFromResource(IDR_LOCIVEX, FALSE);
}
