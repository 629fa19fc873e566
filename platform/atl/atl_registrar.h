// The registrar: registry scripts in ATL's script form, written into the registry on
// registration and taken out again on unregistration.
//
//   HKCR
//   {
//     NoRemove CLSID
//     {
//       ForceRemove {GUID} = s 'Parse Class'
//       {
//         InprocServer32 = s '%MODULE%'
//         {
//           val ThreadingModel = s 'Apartment'
//         }
//       }
//     }
//   }
//
// A key is a name (bare or in single quotes, '' for a quote) with an optional default value
// "= s 'text'" (s text, d number, b hex bytes) and an optional body of subkeys and
// "val Name = type data" values. %NAME% inside names and data is replaced from the
// replacement table (%MODULE% is the module's path; %% is a single %).
// Registration creates every key and value; ForceRemove deletes the key's whole tree first,
// Delete deletes the key (and registers nothing for it). Unregistration deletes a
// ForceRemove key with its tree, removes the values the script names, and deletes a plain key
// once it has no subkeys left; a NoRemove key (and the root) stays.
// A component keeps its scripts in the code as the module's REGISTRY resources:
// ATL_REGISTRY_SCRIPT(IDR_PARSE, "...") in one of its source files, and
// DECLARE_REGISTRY_RESOURCEID(IDR_PARSE) in the class.
// Not done: REG_MULTI_SZ ('m') values, HKEY_USERS.
#pragma once

#include <map>
#include <string>

#include "atl_module.h"

namespace ATL {

class CRegObject {
 public:
  HRESULT AddReplacement(LPCOLESTR key, LPCOLESTR item);
  HRESULT AddReplacement(const std::string& key, const std::string& item);
  HRESULT ClearReplacements();
  HRESULT StringRegister(const char* script) { return run(script, true); }
  HRESULT StringUnregister(const char* script) { return run(script, false); }

 private:
  HRESULT run(const char* script, bool registering);

  std::map<std::string, std::string> replacements_;  // upper-case names
};

// One registry script of a module, known by its resource id while the object lives.
class CRegistryScriptResource {
 public:
  CRegistryScriptResource(UINT id, const char* script);
  ~CRegistryScriptResource();
  CRegistryScriptResource(const CRegistryScriptResource&) = delete;
  CRegistryScriptResource& operator=(const CRegistryScriptResource&) = delete;

 private:
  UINT id_;
};

// The script of resource id `id` in this library, or null.
const char* AtlFindRegistryScript(UINT id);

}  // namespace ATL

#define ATL_REGISTRY_SCRIPT(id, script) \
  static const ATL::CRegistryScriptResource atlRegistryScript_##id(id, script)
#define DECLARE_REGISTRY_RESOURCEID(x) \
  static HRESULT WINAPI UpdateRegistry(BOOL bRegister) {                                             \
    return ATL::_pAtlModule ? ATL::_pAtlModule->UpdateRegistryFromResource(x, bRegister) : E_UNEXPECTED; \
  }
#define DECLARE_REGISTRY_RESOURCE(x) DECLARE_REGISTRY_RESOURCEID(x)
#define DECLARE_NO_REGISTRY() \
  static HRESULT WINAPI UpdateRegistry(BOOL) { return S_OK; }
