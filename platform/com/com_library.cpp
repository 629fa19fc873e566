// The COM library's own state: each thread's initialisation count and apartment model, and
// the in-process servers loaded so far (by path, kept until they may be unloaded).
#include <map>
#include <mutex>
#include <string>

#include "class_registry.h"
#include "libloader.h"
#include "objbase.h"
#include "stringapi.h"

namespace {

struct ThreadApartment {
  ULONG initialisations = 0;
  DWORD model = 0;  // COINIT_APARTMENTTHREADED or COINIT_MULTITHREADED, once initialised
};
thread_local ThreadApartment apartment;

struct LoadedServer {
  HMODULE module = nullptr;
  LPFNGETCLASSOBJECT getClassObject = nullptr;
  LPFNCANUNLOADNOW canUnloadNow = nullptr;
};

// The servers are shared by all threads of the process.
struct ServerTable {
  std::mutex lock;
  std::map<std::string, LoadedServer> byPath;
};
ServerTable& servers() {
  static ServerTable* table = new ServerTable;  // outlives every static destructor that may still call COM
  return *table;
}

HRESULT loadServer(const std::string& path, LoadedServer& out) {
  ServerTable& table = servers();
  std::lock_guard<std::mutex> hold(table.lock);
  auto found = table.byPath.find(path);
  if (found != table.byPath.end()) {
    out = found->second;
    return S_OK;
  }
  LoadedServer server;
  server.module = LoadLibraryA(path.c_str());
  if (!server.module) return CO_E_DLLNOTFOUND;
  // Through void*: a FARPROC is a placeholder type for whatever the export really is.
  server.getClassObject = reinterpret_cast<LPFNGETCLASSOBJECT>(
      reinterpret_cast<void*>(GetProcAddress(server.module, "DllGetClassObject")));
  server.canUnloadNow =
      reinterpret_cast<LPFNCANUNLOADNOW>(reinterpret_cast<void*>(GetProcAddress(server.module, "DllCanUnloadNow")));
  if (!server.getClassObject) {
    FreeLibrary(server.module);
    return CO_E_ERRORINDLL;
  }
  table.byPath[path] = server;
  out = server;
  return S_OK;
}

std::string narrowText(LPCOLESTR text) { return text ? win32::narrow1252(std::u16string_view(text)) : std::string(); }

}  // namespace

extern "C" {

HRESULT CoInitializeEx(LPVOID, DWORD dwCoInit) {
  DWORD model = (dwCoInit & COINIT_APARTMENTTHREADED) ? COINIT_APARTMENTTHREADED : COINIT_MULTITHREADED;
  if (apartment.initialisations > 0) {
    if (apartment.model != model) return RPC_E_CHANGED_MODE;
    ++apartment.initialisations;
    return S_FALSE;
  }
  apartment.model = model;
  apartment.initialisations = 1;
  return S_OK;
}

HRESULT CoInitialize(LPVOID pvReserved) { return CoInitializeEx(pvReserved, COINIT_APARTMENTTHREADED); }

void CoUninitialize(void) {
  if (apartment.initialisations == 0) return;
  if (--apartment.initialisations == 0) CoFreeUnusedLibraries();
}

HRESULT OleInitialize(LPVOID pvReserved) { return CoInitializeEx(pvReserved, COINIT_APARTMENTTHREADED); }
void OleUninitialize(void) { CoUninitialize(); }

// Release 23 of the COM library, as the Windows versions in use report: callers insist on >= 20.
DWORD CoBuildVersion(void) { return (23u << 16) | 700u; }

HRESULT CoGetClassObject(REFCLSID rclsid, DWORD dwClsContext, LPVOID, REFIID riid, LPVOID* ppv) {
  if (!ppv) return E_INVALIDARG;
  *ppv = nullptr;
  if (apartment.initialisations == 0) return CO_E_NOTINITIALIZED;
  if (!(dwClsContext & CLSCTX_INPROC_SERVER)) return REGDB_E_CLASSNOTREG;
  std::string classKey = "CLSID\\" + com::guidToRegistryText(rclsid);
  std::optional<std::string> path = com::readClassesText(classKey + "\\InprocServer32");
  if (!path || path->empty()) return REGDB_E_CLASSNOTREG;
  LoadedServer server;
  HRESULT hr = loadServer(*path, server);
  if (FAILED(hr)) return hr;
  return server.getClassObject(rclsid, riid, ppv);
}

HRESULT CoCreateInstance(REFCLSID rclsid, LPUNKNOWN pUnkOuter, DWORD dwClsContext, REFIID riid, LPVOID* ppv) {
  if (!ppv) return E_POINTER;
  *ppv = nullptr;
  // An aggregated object must be asked for its own IUnknown first.
  if (pUnkOuter && !IsEqualGUID(riid, IID_IUnknown)) return CLASS_E_NOAGGREGATION;
  IClassFactory* factory = nullptr;
  HRESULT hr = CoGetClassObject(rclsid, dwClsContext, nullptr, IID_IClassFactory, reinterpret_cast<void**>(&factory));
  if (FAILED(hr)) return hr;
  hr = factory->CreateInstance(pUnkOuter, riid, ppv);
  factory->Release();
  return hr;
}

void CoFreeUnusedLibraries(void) {
  ServerTable& table = servers();
  std::lock_guard<std::mutex> hold(table.lock);
  for (auto it = table.byPath.begin(); it != table.byPath.end();) {
    if (it->second.canUnloadNow && it->second.canUnloadNow() == S_OK) {
      FreeLibrary(it->second.module);
      it = table.byPath.erase(it);
    } else {
      ++it;
    }
  }
}

HRESULT CLSIDFromProgID(LPCOLESTR lpszProgID, LPCLSID lpclsid) {
  if (!lpszProgID || !lpclsid) return E_INVALIDARG;
  std::string progId = narrowText(lpszProgID);
  std::optional<std::string> text;
  if (!progId.empty() && progId.find('\\') == std::string::npos) {
    text = com::readClassesText(progId + "\\CLSID");
    if (!text) {
      // A version-independent ProgID without its own CLSID names its current version.
      std::optional<std::string> current = com::readClassesText(progId + "\\CurVer");
      if (current && current->find('\\') == std::string::npos) text = com::readClassesText(*current + "\\CLSID");
    }
  }
  std::optional<GUID> guid = text ? com::guidFromRegistryText(*text) : std::nullopt;
  if (!guid) {
    *lpclsid = GUID_NULL;
    return CO_E_CLASSSTRING;
  }
  *lpclsid = *guid;
  return S_OK;
}

HRESULT ProgIDFromCLSID(REFCLSID clsid, LPOLESTR* lplpszProgID) {
  if (!lplpszProgID) return E_INVALIDARG;
  *lplpszProgID = nullptr;
  std::optional<std::string> progId = com::readClassesText("CLSID\\" + com::guidToRegistryText(clsid) + "\\ProgID");
  if (!progId) return REGDB_E_CLASSNOTREG;
  std::u16string wide = win32::widen1252(*progId);
  auto* text = static_cast<LPOLESTR>(CoTaskMemAlloc((wide.size() + 1) * sizeof(OLECHAR)));
  if (!text) return E_OUTOFMEMORY;
  wide.copy(text, wide.size());
  text[wide.size()] = 0;
  *lplpszProgID = text;
  return S_OK;
}

}  // extern "C"
