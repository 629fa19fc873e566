// Type libraries as this layer has them: a module declares its library - identifier,
// version, locale, name, help string and the dual interfaces it describes - with a
// com::TypeLibraryDeclaration object, and the interfaces' members live in dispatch tables
// (dispatch_table.h). LoadTypeLib(path of the module) returns an ITypeLib over that
// declaration; RegisterTypeLib writes the HKEY_CLASSES_ROOT\TypeLib\{libid}\<major.minor> and
// Interface\{iid} keys Windows writes; UnRegisterTypeLib removes them again.
// Declarations are known to the copy of this layer linked into the module that holds them, so
// a module loads its own library (as its registration does); another module's library is
// TYPE_E_CANTLOADLIBRARY.
// ITypeLib answers the library-level questions (GetLibAttr, GetDocumentation(-1),
// GetTypeInfoCount); there is no ITypeInfo, so the per-type calls fail with
// TYPE_E_ELEMENTNOTFOUND.
#pragma once

#include <string>
#include <vector>

#include "oaidl.h"
#include "oleauto.h"

struct ITypeComp;

typedef enum tagTYPEKIND {
  TKIND_ENUM = 0,
  TKIND_RECORD,
  TKIND_MODULE,
  TKIND_INTERFACE,
  TKIND_DISPATCH,
  TKIND_COCLASS,
  TKIND_ALIAS,
  TKIND_UNION,
  TKIND_MAX
} TYPEKIND;

typedef struct tagTLIBATTR {
  GUID guid;
  LCID lcid;
  SYSKIND syskind;
  WORD wMajorVerNum;
  WORD wMinorVerNum;
  WORD wLibFlags;
} TLIBATTR, *LPTLIBATTR;

// No members: type information does not exist here (see dispatch_table.h).
struct ITypeInfo : public IUnknown {};

struct ITypeLib : public IUnknown {
  virtual UINT STDMETHODCALLTYPE GetTypeInfoCount() = 0;
  virtual HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, ITypeInfo** ppTInfo) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetTypeInfoType(UINT index, TYPEKIND* pTKind) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetTypeInfoOfGuid(REFGUID guid, ITypeInfo** ppTinfo) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetLibAttr(TLIBATTR** ppTLibAttr) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetTypeComp(ITypeComp** ppTComp) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDocumentation(INT index, BSTR* pBstrName, BSTR* pBstrDocString,
                                                     DWORD* pdwHelpContext, BSTR* pBstrHelpFile) = 0;
  virtual HRESULT STDMETHODCALLTYPE IsName(LPOLESTR szNameBuf, ULONG lHashVal, BOOL* pfName) = 0;
  virtual HRESULT STDMETHODCALLTYPE FindName(LPOLESTR szNameBuf, ULONG lHashVal, ITypeInfo** ppTInfo,
                                             MEMBERID* rgMemId, USHORT* pcFound) = 0;
  virtual void STDMETHODCALLTYPE ReleaseTLibAttr(TLIBATTR* pTLibAttr) = 0;
};
VANTREL_UUIDOF(ITypeLib, IID_ITypeLib)

namespace com {

struct TypeLibraryInterface {
  const IID* iid;
  const char* name;  // "IParse"
};

// One per module that carries a type library, as a static object of that module: it is
// known from construction to destruction, and its module is the one that holds the object.
class TypeLibraryDeclaration {
 public:
  TypeLibraryDeclaration(const GUID& libid, WORD major, WORD minor, LCID lcid, const char* name,
                         const char* helpString, std::vector<TypeLibraryInterface> interfaces);
  ~TypeLibraryDeclaration();
  TypeLibraryDeclaration(const TypeLibraryDeclaration&) = delete;
  TypeLibraryDeclaration& operator=(const TypeLibraryDeclaration&) = delete;

  const GUID& libid() const { return libid_; }
  WORD major() const { return major_; }
  WORD minor() const { return minor_; }
  LCID lcid() const { return lcid_; }
  const char* name() const { return name_; }
  const char* helpString() const { return helpString_; }
  const std::vector<TypeLibraryInterface>& interfaces() const { return interfaces_; }
  // The full path of the shared library (or program) that holds this declaration.
  std::string modulePath() const;

 private:
  GUID libid_;
  WORD major_, minor_;
  LCID lcid_;
  const char* name_;
  const char* helpString_;
  std::vector<TypeLibraryInterface> interfaces_;
};

}  // namespace com
