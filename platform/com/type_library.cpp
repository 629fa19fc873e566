// LoadTypeLib, RegisterTypeLib and UnRegisterTypeLib over the modules' declarations.
#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <type_traits>
#include <vector>

#include "class_registry.h"
#include "objbase.h"
#include "stringapi.h"
#include "typelib.h"
#include "winreg.h"

namespace {

// {5C1D7F0E-3A9B-4E26-9D47-8F0B2C6A1E53}: asks a type library for its declaration.
DEFINE_GUID(IID_TypeLibraryDeclarationHolder, 0x5C1D7F0E, 0x3A9B, 0x4E26, 0x9D, 0x47, 0x8F, 0x0B, 0x2C, 0x6A, 0x1E,
            0x53);
// The standard marshaller of Automation interfaces, named by every registered dual interface.
const char kAutomationProxyStub[] = "{00020424-0000-0000-C000-000000000046}";

// The declarations known to this module's copy of the layer. They are static objects of the
// module, made and destroyed in its start-up and unload in whatever order those run, so the list
// is kept exactly while it holds one: the first declaration makes it, the last one frees it
// (at the module's unload, or at exit for the program). The lock is never destroyed.
static_assert(std::is_trivially_destructible_v<std::mutex>, "the declarations' lock must outlive them");
std::mutex declarationsLock;
std::vector<const com::TypeLibraryDeclaration*>* declarations = nullptr;  // under declarationsLock

// Resolves symbolic links and relative parts, so that two spellings of one file compare equal.
// LoadTypeLibEx compares its argument with modulePath() as plain strings, so both sides must pass
// through here. When realpath fails, for instance because the file does not exist, the text comes
// back unchanged.
std::string canonicalPath(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// A null text becomes an empty string. The caller owns the BSTR and frees it with SysFreeString.
BSTR bstrOf(const char* text) {
  std::u16string wide = win32::widen1252(text ? text : "");
  return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

// An ITypeLib view over one declaration. It borrows the pointer and copies nothing, so the
// declaration, and with it the module that holds it, must outlive every reference to this object.
class TypeLibraryObject final : public ITypeLib {
 public:
  explicit TypeLibraryObject(const com::TypeLibraryDeclaration* declaration) : declaration_(declaration) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    if (IsEqualGUID(riid, IID_IUnknown) || IsEqualGUID(riid, IID_ITypeLib)) {
      *ppv = static_cast<ITypeLib*>(this);
      AddRef();
      return S_OK;
    }
    // The way back from an ITypeLib to its declaration, used by RegisterTypeLib. The pointer
    // handed out is not an IUnknown: calling Release through it would treat the declaration's data
    // as a vtable.
    if (IsEqualGUID(riid, IID_TypeLibraryDeclarationHolder)) {
      // Not a reference-counted interface: the caller holds the library itself.
      *ppv = const_cast<com::TypeLibraryDeclaration*>(declaration_);
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is kept in a local because the member is gone once the object deletes itself.
    ULONG left = --references_;
    if (left == 0) delete this;  // COM ownership
    return left;
  }

  UINT STDMETHODCALLTYPE GetTypeInfoCount() override { return static_cast<UINT>(declaration_->interfaces().size()); }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, ITypeInfo** pp) override { return noTypeInfo(pp); }
  HRESULT STDMETHODCALLTYPE GetTypeInfoType(UINT index, TYPEKIND* kind) override {
    if (!kind) return E_INVALIDARG;
    // The index is unsigned, so a caller's -1 arrives as a huge number and fails here too. Every
    // index in range is a dual interface, hence the single kind reported.
    if (index >= GetTypeInfoCount()) return TYPE_E_ELEMENTNOTFOUND;
    *kind = TKIND_DISPATCH;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfoOfGuid(REFGUID, ITypeInfo** pp) override { return noTypeInfo(pp); }
  HRESULT STDMETHODCALLTYPE GetLibAttr(TLIBATTR** out) override {
    if (!out) return E_INVALIDARG;
    // The block belongs to the caller, who gives it back through ReleaseTLibAttr. That method uses
    // CoTaskMemFree, so the two allocator calls must stay a pair.
    auto* attributes = static_cast<TLIBATTR*>(CoTaskMemAlloc(sizeof(TLIBATTR)));
    if (!attributes) return E_OUTOFMEMORY;
    *attributes = TLIBATTR{declaration_->libid(), declaration_->lcid(), SYS_WIN32, declaration_->major(),
                           declaration_->minor(), 0};
    *out = attributes;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeComp(ITypeComp** out) override {
    if (out) *out = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetDocumentation(INT index, BSTR* name, BSTR* doc, DWORD* helpContext,
                                             BSTR* helpFile) override {
    const char* nameText = nullptr;
    const char* docText = nullptr;
    // -1 asks about the library itself, and 0 up to the interface count less one asks about an
    // interface. With two interfaces, 1 names the second, while 2 and -2 return an error before
    // any output is written.
    if (index == -1) {
      nameText = declaration_->name();
      docText = declaration_->helpString();
    } else if (index >= 0 && static_cast<size_t>(index) < declaration_->interfaces().size()) {
      nameText = declaration_->interfaces()[index].name;
      docText = "";
    } else {
      return TYPE_E_ELEMENTNOTFOUND;
    }
    // Each output is optional, and a string is allocated only for a pointer that was passed. The
    // caller frees both BSTRs.
    if (name) *name = bstrOf(nameText);
    if (doc) *doc = bstrOf(docText);
    if (helpContext) *helpContext = 0;
    if (helpFile) *helpFile = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE IsName(LPOLESTR, ULONG, BOOL* found) override {
    // There is no type information to search, so a name is reported as not found with a successful
    // result rather than as an error.
    if (found) *found = FALSE;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE FindName(LPOLESTR, ULONG, ITypeInfo**, MEMBERID*, USHORT* found) override {
    if (found) *found = 0;
    return S_OK;
  }
  void STDMETHODCALLTYPE ReleaseTLibAttr(TLIBATTR* attributes) override { CoTaskMemFree(attributes); }

 private:
  static HRESULT noTypeInfo(ITypeInfo** pp) {
    if (pp) *pp = nullptr;
    return TYPE_E_ELEMENTNOTFOUND;
  }

  const com::TypeLibraryDeclaration* declaration_;
  // Starts at one: the code that creates the object already holds a reference and must not call
  // AddRef for it.
  std::atomic<ULONG> references_{1};
};

// Both numbers are written in hexadecimal, so version 1.10 gives "TypeLib\{libid}\1.a".
// Registering, loading and unregistering all build the key here and would miss each other's
// entries if the format differed. The longest text, "ffff.ffff", fits the buffer.
std::string versionKey(const GUID& libid, WORD major, WORD minor) {
  char version[16];
  std::snprintf(version, sizeof version, "%x.%x", unsigned(major), unsigned(minor));
  return "TypeLib\\" + com::guidToRegistryText(libid) + "\\" + version;
}

// Hexadecimal without prefix or padding: 0x0409 becomes "409", and the neutral locale 0 becomes
// "0", the name LoadRegTypeLib falls back to.
std::string lcidKey(LCID lcid) {
  char text[16];
  std::snprintf(text, sizeof text, "%x", unsigned(lcid));
  return text;
}

HRESULT fromRegistryError(LONG error) { return error == ERROR_SUCCESS ? S_OK : TYPE_E_REGISTRYACCESS; }

// Returns a snapshot taken before the key is closed, so a caller may delete the subkeys while it
// walks the list. A key that cannot be opened gives an empty list, the same as a key with no
// subkeys.
std::vector<std::string> subkeysOf(const std::string& path) {
  std::vector<std::string> names;
  HKEY key;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return names;
  char name[256];
  for (DWORD i = 0; RegEnumKeyA(key, i, name, sizeof name) == ERROR_SUCCESS; ++i) names.push_back(name);
  RegCloseKey(key);
  return names;
}

}  // namespace

namespace com {

// The name and help string are kept as pointers, not copied, so they must live as long as the
// declaration; string literals do.
TypeLibraryDeclaration::TypeLibraryDeclaration(const GUID& libid, WORD major, WORD minor, LCID lcid, const char* name,
                                               const char* helpString, std::vector<TypeLibraryInterface> interfaces)
    : libid_(libid), major_(major), minor_(minor), lcid_(lcid), name_(name), helpString_(helpString),
      interfaces_(std::move(interfaces)) {
  // The object enters the list only after its members are initialised, so a thread that finds it
  // under the lock sees a complete declaration.
  std::lock_guard<std::mutex> hold(declarationsLock);
  if (!declarations) declarations = new std::vector<const TypeLibraryDeclaration*>;
  declarations->push_back(this);
}

TypeLibraryDeclaration::~TypeLibraryDeclaration() {
  std::lock_guard<std::mutex> hold(declarationsLock);
  if (!declarations) return;
  // The entry is removed in the destructor's body, while the members still exist. A LoadTypeLibEx
  // holding the lock therefore never reads a half-destroyed declaration.
  declarations->erase(std::remove(declarations->begin(), declarations->end(), this), declarations->end());
  if (declarations->empty()) {
    delete declarations;
    declarations = nullptr;
  }
}

std::string TypeLibraryDeclaration::modulePath() const {
  // dladdr maps the address of this object to the loaded module whose image contains it. That
  // works only for a static object; one on the heap or the stack lies in no module, and the path
  // would be empty.
  Dl_info info;
  if (!dladdr(this, &info) || !info.dli_fname) return std::string();
  return canonicalPath(info.dli_fname);
}

}  // namespace com

extern "C" {

HRESULT LoadTypeLibEx(LPCOLESTR szFile, REGKIND regkind, ITypeLib** pptlib) {
  if (!szFile || !pptlib) return E_INVALIDARG;
  *pptlib = nullptr;
  std::string path = win32::narrow1252(std::u16string_view(szFile));
  // "module\2" names the second library of a module; a module here carries one.
  size_t cut = path.find_last_of('\\');
  // Cuts a final backslash and number: "libx.so\2" becomes "libx.so", while "dir\lib2" stays whole
  // because of its letters. The size test keeps a path that ends in a backslash from counting as
  // one with an empty number.
  if (cut != std::string::npos && cut + 1 < path.size() &&
      path.find_first_not_of("0123456789", cut + 1) == std::string::npos)
    path.resize(cut);
  std::string wanted = canonicalPath(path);
  const com::TypeLibraryDeclaration* found = nullptr;
  {
    // The lock covers the whole search, since a declaration's constructor or destructor on another
    // thread could reallocate or free the list.
    std::lock_guard<std::mutex> hold(declarationsLock);
    if (declarations)
      for (const com::TypeLibraryDeclaration* declaration : *declarations)
        if (declaration->modulePath() == wanted) found = declaration;
  }
  if (!found) return TYPE_E_CANTLOADLIBRARY;
  *pptlib = new TypeLibraryObject(found);
  // Only REGKIND_REGISTER writes to the registry; other values just load. The path is registered
  // as the caller spelled it, not in its resolved form.
  if (regkind == REGKIND_REGISTER) {
    HRESULT hr = RegisterTypeLib(*pptlib, szFile, nullptr);
    // A failed registration also takes back the loaded library, so the caller gets either success
    // with an object or an error with null.
    if (FAILED(hr)) {
      (*pptlib)->Release();
      *pptlib = nullptr;
      return hr;
    }
  }
  return S_OK;
}

HRESULT LoadTypeLib(LPCOLESTR szFile, ITypeLib** pptlib) { return LoadTypeLibEx(szFile, REGKIND_NONE, pptlib); }

HRESULT LoadRegTypeLib(REFGUID rguid, WORD wVerMajor, WORD wVerMinor, LCID lcid, ITypeLib** pptlib) {
  if (!pptlib) return E_INVALIDARG;
  *pptlib = nullptr;
  std::string key = versionKey(rguid, wVerMajor, wVerMinor);
  // The requested locale is tried first, then the neutral one. For version 1.0 and locale 0x409
  // that is "1.0\409\win32", then "1.0\0\win32". The version must match exactly.
  std::optional<std::string> path = com::readClassesText(key + "\\" + lcidKey(lcid) + "\\win32");
  if (!path) path = com::readClassesText(key + "\\0\\win32");
  if (!path) return TYPE_E_LIBNOTREGISTERED;
  std::u16string wide = win32::widen1252(*path);
  // The registered path goes through the normal load, so it succeeds only if it names a module
  // whose declaration is in this list.
  return LoadTypeLib(wide.c_str(), pptlib);
}

HRESULT RegisterTypeLib(ITypeLib* ptlib, LPCOLESTR szFullPath, LPCOLESTR szHelpDir) {
  if (!ptlib || !szFullPath) return E_INVALIDARG;
  void* holder = nullptr;
  // An ITypeLib of another implementation does not know this identifier and ends here, before
  // anything is written.
  if (FAILED(ptlib->QueryInterface(IID_TypeLibraryDeclarationHolder, &holder)) || !holder)
    return TYPE_E_INVALIDSTATE;
  const auto* declaration = static_cast<const com::TypeLibraryDeclaration*>(holder);
  std::string key = versionKey(declaration->libid(), declaration->major(), declaration->minor());
  std::string libid = com::guidToRegistryText(declaration->libid());
  std::string fullPath = win32::narrow1252(std::u16string_view(szFullPath));
  std::string helpDir = szHelpDir ? win32::narrow1252(std::u16string_view(szHelpDir)) : std::string();
  char version[16];
  std::snprintf(version, sizeof version, "%x.%x", unsigned(declaration->major()), unsigned(declaration->minor()));

  // The first error is kept and each later write is skipped, including those in the loop below.
  // Keys written before the error stay in place.
  LONG error = com::writeClassesText(key, "", declaration->helpString());
  if (!error) error = com::writeClassesText(key + "\\" + lcidKey(declaration->lcid()) + "\\win32", "", fullPath);
  if (!error) error = com::writeClassesText(key + "\\FLAGS", "", "0");
  if (!error) error = com::writeClassesText(key + "\\HELPDIR", "", helpDir);
  for (const com::TypeLibraryInterface& each : declaration->interfaces()) {
    std::string interfaceKey = "Interface\\" + com::guidToRegistryText(*each.iid);
    if (!error) error = com::writeClassesText(interfaceKey, "", each.name);
    if (!error) error = com::writeClassesText(interfaceKey + "\\ProxyStubClsid", "", kAutomationProxyStub);
    if (!error) error = com::writeClassesText(interfaceKey + "\\ProxyStubClsid32", "", kAutomationProxyStub);
    if (!error) error = com::writeClassesText(interfaceKey + "\\TypeLib", "", libid);
    if (!error) error = com::writeClassesText(interfaceKey + "\\TypeLib", "Version", version);
  }
  return fromRegistryError(error);
}

HRESULT UnRegisterTypeLib(REFGUID libID, WORD wVerMajor, WORD wVerMinor, LCID, SYSKIND) {
  std::string libKey = "TypeLib\\" + com::guidToRegistryText(libID);
  std::string key = versionKey(libID, wVerMajor, wVerMinor);
  // A version with neither a default value nor subkeys counts as not registered. Either one alone
  // is enough to go on, so a partly written registration can still be removed.
  if (!com::readClassesText(key) && subkeysOf(key).empty()) return TYPE_E_REGISTRYACCESS;
  std::string libid = com::guidToRegistryText(libID);
  // The interfaces are those whose TypeLib names this library.
  for (const std::string& name : subkeysOf("Interface")) {
    std::optional<std::string> owner = com::readClassesText("Interface\\" + name + "\\TypeLib");
    // Identifiers are compared without regard to case, because their hexadecimal digits may be
    // stored in either. An interface without a TypeLib key has no owner and is left alone.
    if (owner && strcasecmp(owner->c_str(), libid.c_str()) == 0) {
      LONG error = com::deleteClassesTree("Interface\\" + name);
      // Stopping here leaves the version key in place, so a repeated call still passes the test at
      // the top and can finish the work.
      if (error) return fromRegistryError(error);
    }
  }
  LONG error = com::deleteClassesTree(key);
  // The library's own key goes only when no other version remains under it.
  if (!error && subkeysOf(libKey).empty()) error = com::deleteClassesTree(libKey);
  return fromRegistryError(error);
}

}  // extern "C"
