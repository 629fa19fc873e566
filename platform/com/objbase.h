// The COM library: initialisation per thread, object creation through the registry, the
// task allocator, and GUID text conversion.
//
// CoInitialize/CoInitializeEx count per thread; the first call on a thread returns S_OK, later
// ones S_FALSE, and asking for a different apartment model than the thread already has
// returns RPC_E_CHANGED_MODE, as on Windows. Objects can be created on any thread that has
// initialised COM; a thread that has not gets CO_E_NOTINITIALIZED.
// CoCreateInstance resolves HKEY_CLASSES_ROOT\CLSID\{clsid}\InprocServer32 in the layer's
// registry, loads that library by its absolute path (LoadLibraryA) and asks its exported
// DllGetClassObject for the class factory. Only in-process servers exist here: CLSCTX values
// without CLSCTX_INPROC_SERVER fail with REGDB_E_CLASSNOTREG. A server stays loaded until
// CoFreeUnusedLibraries (also run by a thread's last CoUninitialize) finds that its
// DllCanUnloadNow answers S_OK.
// Each shared library that links this layer has its own copy of this state (the per-thread
// counts, the loaded servers, the thread's error information): a component that calls
// CoCreateInstance itself must initialise COM on its own side first.
// Not done: out-of-process servers, marshalling between apartments, class-object registration
// (CoRegisterClassObject), monikers.
#pragma once

#include "objidl.h"
#include "unknwn.h"
#include "wtypes.h"

typedef enum tagCLSCTX {
  CLSCTX_INPROC_SERVER = 0x1,
  CLSCTX_INPROC_HANDLER = 0x2,
  CLSCTX_LOCAL_SERVER = 0x4,
  CLSCTX_REMOTE_SERVER = 0x10,
} CLSCTX;
#define CLSCTX_INPROC (CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER)
#define CLSCTX_SERVER (CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER)
#define CLSCTX_ALL (CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER)

typedef enum tagCOINIT {
  COINIT_APARTMENTTHREADED = 0x2,
  COINIT_MULTITHREADED = 0x0,
  COINIT_DISABLE_OLE1DDE = 0x4,
  COINIT_SPEED_OVER_MEMORY = 0x8,
} COINIT;

// What an in-process server exports.
typedef HRESULT(STDAPICALLTYPE* LPFNGETCLASSOBJECT)(REFCLSID, REFIID, LPVOID*);
typedef HRESULT(STDAPICALLTYPE* LPFNCANUNLOADNOW)();

extern "C" {
HRESULT CoInitialize(LPVOID pvReserved);
HRESULT CoInitializeEx(LPVOID pvReserved, DWORD dwCoInit);
void CoUninitialize(void);
// The COM library's build number: major release in the high word.
DWORD CoBuildVersion(void);
HRESULT OleInitialize(LPVOID pvReserved);
void OleUninitialize(void);

HRESULT CoGetClassObject(REFCLSID rclsid, DWORD dwClsContext, LPVOID pvReserved, REFIID riid, LPVOID* ppv);
HRESULT CoCreateInstance(REFCLSID rclsid, LPUNKNOWN pUnkOuter, DWORD dwClsContext, REFIID riid, LPVOID* ppv);
void CoFreeUnusedLibraries(void);

LPVOID CoTaskMemAlloc(SIZE_T cb);
LPVOID CoTaskMemRealloc(LPVOID pv, SIZE_T cb);
void CoTaskMemFree(LPVOID pv);
HRESULT CoGetMalloc(DWORD dwMemContext, LPMALLOC* ppMalloc);

HRESULT CoCreateGuid(GUID* pguid);
int StringFromGUID2(REFGUID rguid, LPOLESTR lpsz, int cchMax);
HRESULT StringFromCLSID(REFCLSID rclsid, LPOLESTR* lplpsz);
HRESULT StringFromIID(REFIID rclsid, LPOLESTR* lplpsz);
HRESULT CLSIDFromString(LPCOLESTR lpsz, LPCLSID pclsid);
HRESULT IIDFromString(LPCOLESTR lpsz, LPIID lpiid);
// HKEY_CLASSES_ROOT\<ProgID>\CLSID (or the CurVer's CLSID for a version-independent ProgID).
HRESULT CLSIDFromProgID(LPCOLESTR lpszProgID, LPCLSID lpclsid);
HRESULT ProgIDFromCLSID(REFCLSID clsid, LPOLESTR* lplpszProgID);
}

#define MEMCTX_TASK 1
