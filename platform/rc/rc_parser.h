// The resource compiler's parser: the subset of the Windows resource-script language the
// program uses, turned into the layer's resource set (win32::ResourceSet).
//
// Understood: DIALOG and DIALOGEX with their optional statements (STYLE, EXSTYLE, CAPTION,
// FONT, MENU, CLASS) and controls (CONTROL, LTEXT, RTEXT, CTEXT, PUSHBUTTON, DEFPUSHBUTTON,
// CHECKBOX, AUTOCHECKBOX, STATE3, AUTO3STATE, RADIOBUTTON, AUTORADIOBUTTON, GROUPBOX, PUSHBOX,
// EDITTEXT, LISTBOX, COMBOBOX, SCROLLBAR, ICON); MENU with POPUP, MENUITEM and SEPARATOR;
// STRINGTABLE; ACCELERATORS; TOOLBAR; BITMAP, ICON and CURSOR from files; VERSIONINFO; LANGUAGE, and the
// designer's TEXTINCLUDE and DESIGNINFO blocks (skipped). Anything else is refused with its
// file and line. Styles follow the resource compiler's rules: each statement has its default
// style, a given style adds to it and NOT takes bits away.
#pragma once

#include <memory>
#include <string>

#include "rc_source.h"
#include "user_resources.h"

namespace rc {

struct CompiledScript {
  std::shared_ptr<win32::ResourceSet> resources = std::make_shared<win32::ResourceSet>();
  std::vector<std::string> dependencies;  // the script, its includes and the files it embeds
};

// Compiles a script file; false with the error set when the script is refused.
bool compileScript(const std::string& path, CompiledScript& out, SourceError& error);
// Compiles script text; files it names are looked up in `directory`.
bool compileScriptText(const std::string& text, const std::string& directory, CompiledScript& out, SourceError& error);

// The resources two scripts of one module both define ("dialog #100", "string 108"); a module's
// loaders would find only one of them.
std::vector<std::string> resourceClashes(const win32::ResourceSet& first, const win32::ResourceSet& second);

}  // namespace rc
