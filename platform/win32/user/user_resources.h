// Resources by id: the run-time half of the resource compiler (platform/rc).
//
// The compiler turns a resource script into C++ that builds a win32::ResourceSet and hands it
// to win32::registerResources under a module handle; the program calls the generated
// registration function once at start-up (explicitly, so that no linker can drop it). The
// loaders then find resources by module and id. A NULL or unknown module searches every
// registered set in registration order, as the program's code passes its own instance or
// AfxGetResourceHandle() interchangeably.
// Not here: resource update calls, language fallback (one language per set), icons' pixels
// (an icon resource keeps its file bytes; LoadIconA gives a handle that draws nothing).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "win32_types.h"
#include "dialog_template.h"
#include "wingdi.h"

typedef struct tagACCEL ACCEL;

namespace win32 {

struct BitmapResource {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  std::vector<uint8_t> file;  // the whole .bmp file
};

struct VersionResource {
  DWORD fileVersionMS = 0, fileVersionLS = 0;
  DWORD productVersionMS = 0, productVersionLS = 0;
  DWORD fileFlagsMask = 0, fileFlags = 0, fileOS = 0, fileType = 0, fileSubtype = 0;
  struct StringTable {
    std::string language;  // "040904b0"
    std::vector<std::pair<std::string, std::string>> values;
  };
  std::vector<StringTable> stringTables;
  std::vector<WORD> translations;
};

struct AcceleratorEntry {
  BYTE flags = 0;  // FVIRTKEY, FSHIFT, FCONTROL, FALT, FNOINVERT
  WORD key = 0;
  WORD command = 0;
};

// A tool bar: the size of one button's picture in the bitmap of the same id, and the command of
// each button in order (0 for a separator).
struct ToolBarResource {
  int buttonWidth = 16;
  int buttonHeight = 15;
  std::vector<UINT> commands;
};

// Keys: "#123" for numbered resources, the upper-cased name for named ones.
struct ResourceSet {
  // The script the set was compiled from: a module may have several scripts, and registering one
  // script again replaces only that script's set.
  std::string script;
  std::map<std::string, DialogTemplate> dialogs;
  std::map<std::string, MenuTemplate> menus;
  std::map<std::string, std::vector<AcceleratorEntry>> accelerators;
  std::map<std::string, BitmapResource> bitmaps;
  std::map<std::string, std::vector<uint8_t>> icons;
  std::map<std::string, std::vector<uint8_t>> cursors;
  std::map<UINT, std::string> strings;
  std::map<std::string, VersionResource> versions;
  std::map<std::string, ToolBarResource> toolBars;
};

// The map key of a resource name as the loaders receive it (MAKEINTRESOURCE or a string).
std::string resourceKey(LPCSTR name);

void registerResources(HINSTANCE module, std::shared_ptr<const ResourceSet> resources);
void unregisterResources(HINSTANCE module);

const DialogTemplate* findDialogTemplate(HINSTANCE module, LPCSTR name);
const MenuTemplate* findMenuTemplate(HINSTANCE module, LPCSTR name);
const BitmapResource* findBitmapResource(HINSTANCE module, LPCSTR name);
const VersionResource* findVersionResource(HINSTANCE module);
const std::vector<AcceleratorEntry>* findAccelerators(HINSTANCE module, LPCSTR name);
const ToolBarResource* findToolBarResource(HINSTANCE module, LPCSTR name);

}  // namespace win32

int LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int size);
#define LoadString LoadStringA
HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
#define FindResource FindResourceA
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL resource);
DWORD SizeofResource(HMODULE module, HRSRC resource);
BOOL FreeResource(HGLOBAL resource);
HMENU LoadMenuIndirectA(LPCMENUTEMPLATEA menuTemplate);

// Bitmaps from the resources (or, with LR_LOADFROMFILE, from a .bmp file), and image lists cut
// from such a bitmap; other image types load as icons.
HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name);
HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags);
#define LoadBitmap LoadBitmapA
#define LoadImage LoadImageA
#define LR_DEFAULTCOLOR 0x0000
#define LR_LOADFROMFILE 0x0010
#define LR_LOADTRANSPARENT 0x0020
#define LR_CREATEDIBSECTION 0x2000
#define LR_SHARED 0x8000
HIMAGELIST ImageList_LoadImageA(HINSTANCE instance, LPCSTR name, int cx, int grow, COLORREF mask, UINT type,
                                UINT flags);
#define ImageList_LoadBitmap(i, n, cx, grow, mask) ImageList_LoadImageA(i, n, cx, grow, mask, 0, 0)
#define ImageList_LoadImage ImageList_LoadImageA
