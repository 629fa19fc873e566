// CComModule and the interface-map lookup every ATL object uses.
#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>

#include "atl_module.h"
#include "atl_registrar.h"
#include "stringapi.h"

namespace ATL {

CComModule* _pAtlModule = nullptr;

HRESULT WINAPI AtlInternalQueryInterface(void* pThis, const _ATL_INTMAP_ENTRY* pEntries, REFIID iid,
                                         void** ppvObject) {
  if (!ppvObject) return E_POINTER;
  *ppvObject = nullptr;
  if (!pThis || !pEntries || !pEntries->piid) return E_INVALIDARG;
  if (IsEqualGUID(iid, IID_IUnknown)) {
    auto* unknown = reinterpret_cast<IUnknown*>(reinterpret_cast<DWORD_PTR>(pThis) + pEntries->dw);
    unknown->AddRef();
    *ppvObject = unknown;
    return S_OK;
  }
  for (const _ATL_INTMAP_ENTRY* entry = pEntries; entry->piid; ++entry) {
    if (!IsEqualGUID(*entry->piid, iid)) continue;
    if (entry->pFunc == _ATL_SIMPLEMAPENTRY) {
      auto* unknown = reinterpret_cast<IUnknown*>(reinterpret_cast<DWORD_PTR>(pThis) + entry->dw);
      unknown->AddRef();
      *ppvObject = unknown;
      return S_OK;
    }
    HRESULT hr = entry->pFunc(pThis, iid, ppvObject, entry->dw);
    if (hr == S_OK) return S_OK;
  }
  return E_NOINTERFACE;
}

HRESULT WINAPI _Delegate(void* pv, REFIID iid, void** ppvObject, DWORD_PTR dw) {
  IUnknown* inner = *reinterpret_cast<IUnknown**>(reinterpret_cast<DWORD_PTR>(pv) + dw);
  if (!inner) return E_NOINTERFACE;
  return inner->QueryInterface(iid, ppvObject);
}

CComModule::CComModule() { _pAtlModule = this; }

CComModule::~CComModule() {
  Term();
  if (_pAtlModule == this) _pAtlModule = nullptr;
}

HRESULT CComModule::Init(_ATL_OBJMAP_ENTRY* p, HINSTANCE h, const GUID* plibid) {
  _pAtlModule = this;
  m_pObjMap = p;
  m_hInst = m_hInstResource = m_hInstTypeLib = h;
  if (plibid) m_libid = *plibid;
  return S_OK;
}

void CComModule::Term() {
  std::lock_guard<std::mutex> hold(m_classFactoryLock);
  if (!m_pObjMap) return;
  for (_ATL_OBJMAP_ENTRY* entry = m_pObjMap; entry->pclsid; ++entry) {
    if (entry->pCF) entry->pCF->Release();
    entry->pCF = nullptr;
  }
  m_pObjMap = nullptr;
}

LONG CComModule::Lock() { return __atomic_add_fetch(&m_nLockCnt, 1, __ATOMIC_SEQ_CST); }
LONG CComModule::Unlock() { return __atomic_sub_fetch(&m_nLockCnt, 1, __ATOMIC_SEQ_CST); }
LONG CComModule::GetLockCount() const { return __atomic_load_n(&m_nLockCnt, __ATOMIC_SEQ_CST); }

std::string CComModule::GetModuleFilePath() const {
  Dl_info info;
  if (!dladdr(this, &info) || !info.dli_fname) return std::string();
  char resolved[PATH_MAX];
  return realpath(info.dli_fname, resolved) ? std::string(resolved) : std::string(info.dli_fname);
}

HRESULT CComModule::GetClassObject(REFCLSID rclsid, REFIID riid, LPVOID* ppv) {
  if (!ppv) return E_POINTER;
  *ppv = nullptr;
  std::lock_guard<std::mutex> hold(m_classFactoryLock);
  if (m_pObjMap) {
    for (_ATL_OBJMAP_ENTRY* entry = m_pObjMap; entry->pclsid; ++entry) {
      if (!IsEqualGUID(*entry->pclsid, rclsid)) continue;
      if (!entry->pCF) {
        // The factory is made once and kept; it does not count as a module lock.
        IUnknown* factory = nullptr;
        HRESULT hr = entry->pfnGetClassObject(reinterpret_cast<void*>(entry->pfnCreateInstance), IID_IUnknown,
                                              reinterpret_cast<void**>(&factory));
        if (FAILED(hr)) return hr;
        entry->pCF = factory;
      }
      return entry->pCF->QueryInterface(riid, ppv);
    }
  }
  return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT CComModule::RegisterServer(BOOL bRegTypeLib, const CLSID* pCLSID) {
  if (m_pObjMap) {
    for (_ATL_OBJMAP_ENTRY* entry = m_pObjMap; entry->pclsid; ++entry) {
      if (pCLSID && !IsEqualGUID(*pCLSID, *entry->pclsid)) continue;
      HRESULT hr = entry->pfnUpdateRegistry(TRUE);
      if (FAILED(hr)) return hr;
    }
  }
  return bRegTypeLib ? RegisterTypeLib() : S_OK;
}

HRESULT CComModule::UnregisterServer(BOOL bUnRegTypeLib, const CLSID* pCLSID) {
  if (m_pObjMap) {
    for (_ATL_OBJMAP_ENTRY* entry = m_pObjMap; entry->pclsid; ++entry) {
      if (pCLSID && !IsEqualGUID(*pCLSID, *entry->pclsid)) continue;
      HRESULT hr = entry->pfnUpdateRegistry(FALSE);
      if (FAILED(hr)) return hr;
    }
  }
  return bUnRegTypeLib ? UnRegisterTypeLib() : S_OK;
}

HRESULT CComModule::RegisterTypeLib() {
  std::string path = GetModuleFilePath();
  std::u16string widePath = win32::widen1252(path);
  ITypeLib* library = nullptr;
  HRESULT hr = ::LoadTypeLib(widePath.c_str(), &library);
  if (FAILED(hr)) return hr;
  // Help files live beside the library.
  std::string folder = path.substr(0, path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/'));
  std::u16string wideFolder = win32::widen1252(folder);
  hr = ::RegisterTypeLib(library, widePath.c_str(), wideFolder.c_str());
  library->Release();
  return hr;
}

HRESULT CComModule::UnRegisterTypeLib() {
  std::u16string widePath = win32::widen1252(GetModuleFilePath());
  ITypeLib* library = nullptr;
  HRESULT hr = ::LoadTypeLib(widePath.c_str(), &library);
  if (FAILED(hr)) return hr;
  TLIBATTR* attributes = nullptr;
  hr = library->GetLibAttr(&attributes);
  if (SUCCEEDED(hr)) {
    hr = ::UnRegisterTypeLib(attributes->guid, attributes->wMajorVerNum, attributes->wMinorVerNum, attributes->lcid,
                             attributes->syskind);
    library->ReleaseTLibAttr(attributes);
  }
  library->Release();
  return hr;
}

HRESULT CComModule::UpdateRegistryFromResource(UINT nResID, BOOL bRegister, _ATL_REGMAP_ENTRY* pMapEntries) {
  const char* script = AtlFindRegistryScript(nResID);
  if (!script) return HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND);
  CRegObject registrar;
  registrar.AddReplacement("MODULE", GetModuleFilePath());
  for (; pMapEntries && pMapEntries->szKey; ++pMapEntries) registrar.AddReplacement(pMapEntries->szKey, pMapEntries->szData);
  return bRegister ? registrar.StringRegister(script) : registrar.StringUnregister(script);
}

}  // namespace ATL
