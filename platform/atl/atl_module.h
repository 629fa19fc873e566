// The ATL module of an in-process server: its object map, the count of live objects and
// server locks behind DllCanUnloadNow, the class factories it hands out, and the
// registration of its classes, registry scripts and type library.
//
// There is no DllMain here: a component calls _Module.Init(ObjectMap, hInstance, &LIBID) from
// a static initialiser of its library and _Module.Term() from a static destructor (or lets
// the module's own destructor do it). The module's file is found through dladdr on the module
// object, which lives in the component's library, so %MODULE% in registry scripts is the
// library's own full path wherever it was loaded from.
// The counts use atomics: COM may ask DllCanUnloadNow from any thread.
#pragma once

#include <mutex>
#include <string>

#include "atl_com_map.h"
#include "ole2.h"

namespace ATL {

typedef HRESULT(WINAPI _ATL_CREATORFUNC)(void* pv, REFIID riid, LPVOID* ppv);
typedef const char*(WINAPI _ATL_DESCRIPTIONFUNC)();

struct _ATL_REGMAP_ENTRY {
  LPCOLESTR szKey;   // "APPID" for %APPID%
  LPCOLESTR szData;  // its replacement
};

struct _ATL_OBJMAP_ENTRY {
  const CLSID* pclsid;  // null ends the map
  HRESULT(WINAPI* pfnUpdateRegistry)(BOOL bRegister);
  _ATL_CREATORFUNC* pfnGetClassObject;
  _ATL_CREATORFUNC* pfnCreateInstance;
  IUnknown* pCF;  // the cached class factory
  DWORD dwRegister;
  _ATL_DESCRIPTIONFUNC* pfnGetObjectDescription;
};

class CComModule {
 public:
  CComModule();
  ~CComModule();
  CComModule(const CComModule&) = delete;
  CComModule& operator=(const CComModule&) = delete;

  HRESULT Init(_ATL_OBJMAP_ENTRY* p, HINSTANCE h, const GUID* plibid = nullptr);
  void Term();

  LONG Lock();
  LONG Unlock();
  LONG GetLockCount() const;

  HINSTANCE GetModuleInstance() const { return m_hInst; }
  HINSTANCE GetResourceInstance() const { return m_hInst; }
  HINSTANCE GetTypeLibInstance() const { return m_hInst; }
  // The full path of the library that holds this module.
  std::string GetModuleFilePath() const;

  HRESULT GetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv);
  // Runs every class's registry script (and registers the type library when asked).
  HRESULT RegisterServer(BOOL bRegTypeLib = FALSE, const CLSID* pCLSID = nullptr);
  HRESULT UnregisterServer(BOOL bUnRegTypeLib, const CLSID* pCLSID = nullptr);
  HRESULT UnregisterServer(const CLSID* pCLSID = nullptr) { return UnregisterServer(FALSE, pCLSID); }
  HRESULT RegisterTypeLib();
  HRESULT UnRegisterTypeLib();
  // Registers (or removes) the entries of registry script `nResID` (atl_registrar.h).
  HRESULT UpdateRegistryFromResource(UINT nResID, BOOL bRegister, _ATL_REGMAP_ENTRY* pMapEntries = nullptr);
  HRESULT UpdateRegistryFromResourceS(UINT nResID, BOOL bRegister, _ATL_REGMAP_ENTRY* pMapEntries = nullptr) {
    return UpdateRegistryFromResource(nResID, bRegister, pMapEntries);
  }
  HRESULT UpdateRegistryFromResourceD(UINT nResID, BOOL bRegister, _ATL_REGMAP_ENTRY* pMapEntries = nullptr) {
    return UpdateRegistryFromResource(nResID, bRegister, pMapEntries);
  }

  // The four exports of an in-process server, for the component's own Dll* functions.
  HRESULT DllCanUnloadNow() { return GetLockCount() == 0 ? S_OK : S_FALSE; }
  HRESULT DllGetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) { return GetClassObject(rclsid, riid, ppv); }
  HRESULT DllRegisterServer(BOOL bRegTypeLib = TRUE) { return RegisterServer(bRegTypeLib); }
  HRESULT DllUnregisterServer(BOOL bUnRegTypeLib = TRUE) { return UnregisterServer(bUnRegTypeLib); }

  HINSTANCE m_hInst = nullptr;
  HINSTANCE m_hInstResource = nullptr;
  HINSTANCE m_hInstTypeLib = nullptr;
  _ATL_OBJMAP_ENTRY* m_pObjMap = nullptr;
  GUID m_libid = GUID_NULL;
  LONG m_nLockCnt = 0;

 private:
  std::mutex m_classFactoryLock;  // COM may ask for class objects from several threads at once
};

// The module of the library this code is linked into (one per component library); null in a
// program that has none, where objects simply go uncounted.
extern CComModule* _pAtlModule __attribute__((visibility("hidden")));
inline void AtlModuleLock() {
  if (_pAtlModule) _pAtlModule->Lock();
}
inline void AtlModuleUnlock() {
  if (_pAtlModule) _pAtlModule->Unlock();
}

}  // namespace ATL

#define BEGIN_OBJECT_MAP(x) static ATL::_ATL_OBJMAP_ENTRY x[] = {
#define OBJECT_ENTRY(clsid, class)                                                                  \
  {&clsid, class ::UpdateRegistry, class ::_ClassFactoryCreatorClass::CreateInstance,              \
   class ::_CreatorClass::CreateInstance, nullptr, 0, class ::GetObjectDescription},
#define END_OBJECT_MAP() \
  { nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr } \
  }                     \
  ;
