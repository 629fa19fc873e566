// The module of Ondrel2 and its four exports.
#include "CvkName.h"
#include "typelib.h"

// Makes the library loadable as a COM server: the object map links the class id to CvkName, and
// the exports pass the system's requests to _Module. A static object starts and ends the module
// with the library's load and unload.
#define ONDREL2_API extern "C" __attribute__((visibility("default"))) HRESULT

ATL::CComModule _Module;

BEGIN_OBJECT_MAP(ObjectMap)
OBJECT_ENTRY(CLSID_vkName, CvkName)
END_OBJECT_MAP()

namespace {

// What DllMain does on Windows.
struct ModuleLifetime {
  // _Module is defined earlier in this file, so it is constructed before this runs and destroyed
  // only after Term.
  ModuleLifetime() { _Module.Init(ObjectMap, nullptr, &LIBID_vkONDRELLib); }
  ~ModuleLifetime() { _Module.Term(); }
} moduleLifetime;

const com::TypeLibraryDeclaration typeLibrary(LIBID_vkONDRELLib, 1, 0, 0x409, "vkONDRELLib",
                                              "Quillon Data vkName 1.0 Type Library", {{&IID_IvkName, "IvkName"}});

}  // namespace

ATL_REGISTRY_SCRIPT(IDR_ONDREL2,
                    "HKCR\n"
                    "{\n"
                    "  NoRemove AppID\n"
                    "  {\n"
                    "    '" VKNAME_APPID_TEXT "' = s 'Ondrel2'\n"
                    "    'Ondrel2.dll'\n"
                    "    {\n"
                    "      val AppID = s '" VKNAME_APPID_TEXT "'\n"
                    "    }\n"
                    "  }\n"
                    "}\n");

ONDREL2_API DllCanUnloadNow() { return _Module.DllCanUnloadNow(); }

ONDREL2_API DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) {
  return _Module.GetClassObject(rclsid, riid, ppv);
}

ONDREL2_API DllRegisterServer() {
  HRESULT hr = _Module.UpdateRegistryFromResource(IDR_ONDREL2, TRUE);
  if (FAILED(hr)) return hr;
  return _Module.RegisterServer(TRUE);
}

// Undoes registration in reverse order; if removing the classes fails, the AppID entries stay.
ONDREL2_API DllUnregisterServer() {
  HRESULT hr = _Module.UnregisterServer(TRUE);
  if (FAILED(hr)) return hr;
  return _Module.UpdateRegistryFromResource(IDR_ONDREL2, FALSE);
}
