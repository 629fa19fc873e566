// The module and the four exports of the test component TallyServer.
#include "TallyObject.h"
#include "typelib.h"

ATL::CComModule _Module;

BEGIN_OBJECT_MAP(ObjectMap)
OBJECT_ENTRY(CLSID_Tally, CTally)
END_OBJECT_MAP()

namespace {

// What DllMain does on Windows.
struct ModuleLifetime {
  ModuleLifetime() { _Module.Init(ObjectMap, nullptr, &LIBID_TallyLib); }
  ~ModuleLifetime() { _Module.Term(); }
} moduleLifetime;

const com::TypeLibraryDeclaration typeLibrary(LIBID_TallyLib, 1, 0, 0x409, "TALLYLib", "Tally 1.0 Type Library",
                                              {{&IID_ITally, "ITally"}});

}  // namespace

ATL_REGISTRY_SCRIPT(IDR_TALLYSERVER,
                    "HKCR\n"
                    "{\n"
                    "  NoRemove AppID\n"
                    "  {\n"
                    "    '" TALLY_APPID_TEXT "' = s 'TallyServer'\n"
                    "    'TallyServer.DLL'\n"
                    "    {\n"
                    "      val AppID = s '" TALLY_APPID_TEXT "'\n"
                    "    }\n"
                    "  }\n"
                    "}\n");

STDAPI DllCanUnloadNow() { return _Module.DllCanUnloadNow(); }

STDAPI DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) { return _Module.GetClassObject(rclsid, riid, ppv); }

STDAPI DllRegisterServer() {
  HRESULT hr = _Module.UpdateRegistryFromResource(IDR_TALLYSERVER, TRUE);
  if (FAILED(hr)) return hr;
  return _Module.RegisterServer(TRUE);
}

STDAPI DllUnregisterServer() {
  HRESULT hr = _Module.UnregisterServer(TRUE);
  if (FAILED(hr)) return hr;
  return _Module.UpdateRegistryFromResource(IDR_TALLYSERVER, FALSE);
}
