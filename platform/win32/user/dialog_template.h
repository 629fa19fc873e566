// The layer's dialog and menu templates, as the resource compiler produces them and as code
// builds them at run time (message boxes, wizard pages).
//
// These are C++ structures, not the binary DLGTEMPLATE records of Windows: the layer never
// exchanges templates with other programs, so there is nothing to gain from the byte format.
// LockResource of an RT_DIALOG resource gives a `const DLGTEMPLATE*` that points to one of
// these, and the Indirect dialog calls take it.
#pragma once

#include <string>
#include <vector>

#include "win32_types.h"

namespace win32 {

struct DialogItemTemplate {
  std::string className;  // "Button", "Edit", ... or a registered class
  std::string text;
  int id = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  short x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  DWORD helpId = 0;
};

struct DialogTemplate {
  DWORD style = 0;
  DWORD exStyle = 0;
  short x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  std::string caption;
  std::string menuName;   // "" none, "#n" a numbered menu resource, else a named one
  std::string className;  // "" the dialog class
  std::string fontName;   // with DS_SETFONT
  WORD pointSize = 0;
  WORD weight = 0;
  BYTE italic = 0;
  BYTE charset = 0;
  bool extended = false;  // DIALOGEX
  std::vector<DialogItemTemplate> items;
};

struct MenuTemplateItem {
  std::string text;
  UINT id = 0;
  UINT flags = 0;  // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_CHECKED, MF_HELP, ...
  std::vector<MenuTemplateItem> children;
};

struct MenuTemplate {
  std::vector<MenuTemplateItem> items;
};

}  // namespace win32

typedef win32::DialogTemplate DLGTEMPLATE;
typedef const win32::DialogTemplate* LPCDLGTEMPLATEA;
typedef const win32::DialogTemplate* LPCDLGTEMPLATE;
typedef win32::MenuTemplate MENUTEMPLATEA;
typedef const win32::MenuTemplate* LPCMENUTEMPLATEA;
