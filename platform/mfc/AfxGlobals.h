// The framework's global calls: the application object, its main window and instance, the
// resource module, message boxes and window-class registration.
#pragma once

#include "AfxDefs.h"
#include "afxres.h"

class CWinApp;
class CWnd;

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE instance);
// The module's framework state: one per program here (no extension modules). Callers use its
// address as an owner id and read the module's instance and resource handles from it.
struct AFX_MODULE_STATE {
  HINSTANCE m_hCurrentInstanceHandle;
  HINSTANCE m_hCurrentResourceHandle;
};
AFX_MODULE_STATE* AfxGetModuleState();
// A message box captioned with the application's name, owned by the main window.
int AfxMessageBox(LPCSTR text, UINT type = MB_OK, UINT helpId = 0);
int AfxMessageBox(UINT textId, UINT type = MB_OK, UINT helpId = (UINT)-1);
// Registers (once) a window class with the framework's window procedure and returns its name.
LPCSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr, HICON icon = nullptr);
BOOL AfxInitRichEdit();
void AfxEnableControlContainer();
// Replaces every "%1" in the format with the text.
void AfxFormatString1(class CString& result, UINT formatId, LPCSTR text);

// The names of the framework's own window classes.
#define AFX_WND_CLASS "AfxWnd42"
#define AFX_FRAME_CLASS "AfxFrameOrView42"
#define AFX_MDI_CLIENT_CLASS "AfxMDIClient42"
