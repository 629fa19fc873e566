// OLE Automation's data records and interfaces: VARIANT, SAFEARRAY, DISPPARAMS, EXCEPINFO,
// IDispatch, and the error-information trio IErrorInfo, ICreateErrorInfo, ISupportErrorInfo.
//
// VARIANT has the Windows union layout (24 bytes on a 64-bit build: the type, three reserved
// words, then a 16-byte union; DECIMAL overlays the whole record), so that a field read
// through another member gives what Windows gives - a VT_BOOL read as 16 bits is -1.
// The anonymous structs inside the unions are a GNU extension that g++ accepts; they let the
// program write v.vt and v.bstrVal as on Windows.
// There are no type libraries: ITypeInfo and ITypeLib are declared so that signatures compile,
// and dispatch works from the tables of dispatch_table.h instead.
#pragma once

#include "unknwn.h"
#include "wtypes.h"

// VARIANT and the method signatures below hold only pointers to these types, so the names are
// enough at this point.
struct IDispatch;
struct IRecordInfo;
struct ITypeInfo;
struct ITypeLib;

// Valid indexes run from lLbound to lLbound + cElements - 1: five elements from lower bound 1 take
// indexes 1 to 5.
typedef struct tagSAFEARRAYBOUND {
  ULONG cElements;
  LONG lLbound;
} SAFEARRAYBOUND, *LPSAFEARRAYBOUND;

// The descriptor has a variable length: rgsabound is declared with one entry but really has cDims
// of them, so sizeof(SAFEARRAY) is right only for one dimension, and copying the struct by value
// loses the other bounds.
typedef struct tagSAFEARRAY {
  USHORT cDims;
  USHORT fFeatures;
  ULONG cbElements;
  // A count, not a flag: SafeArrayDestroy refuses the array until each lock has been undone.
  ULONG cLocks;
  PVOID pvData;
  // The last dimension comes first, so the left-most index belongs to rgsabound[cDims - 1].
  SAFEARRAYBOUND rgsabound[1];
} SAFEARRAY, *LPSAFEARRAY;

// These are bits to be combined in fFeatures. SafeArrayCreate sets FADF_HAVEVARTYPE, plus one of
// the BSTR, UNKNOWN, DISPATCH or VARIANT bits when the elements own something.
#define FADF_AUTO 0x0001
#define FADF_STATIC 0x0002
#define FADF_EMBEDDED 0x0004
#define FADF_FIXEDSIZE 0x0010
#define FADF_RECORD 0x0020
#define FADF_HAVEIID 0x0040
#define FADF_HAVEVARTYPE 0x0080
#define FADF_BSTR 0x0100
#define FADF_UNKNOWN 0x0200
#define FADF_DISPATCH 0x0400
#define FADF_VARIANT 0x0800

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#endif
// The typedef comes before the body because the union holds a VARIANT* to its own type.
typedef struct tagVARIANT VARIANT;
struct tagVARIANT {
  union {
    struct {
      VARTYPE vt;
      WORD wReserved1;
      WORD wReserved2;
      WORD wReserved3;
      // The members share the same bytes, and vt alone says which one is valid. Writing a narrow
      // member leaves the remaining bytes as they were, so set vt together with the value and read
      // only the member it names.
      union {
        LONGLONG llVal;
        LONG lVal;
        BYTE bVal;
        SHORT iVal;
        FLOAT fltVal;
        DOUBLE dblVal;
        VARIANT_BOOL boolVal;
        SCODE scode;
        CY cyVal;
        DATE date;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        SAFEARRAY* parray;
        BYTE* pbVal;
        SHORT* piVal;
        LONG* plVal;
        LONGLONG* pllVal;
        FLOAT* pfltVal;
        DOUBLE* pdblVal;
        VARIANT_BOOL* pboolVal;
        SCODE* pscode;
        CY* pcyVal;
        DATE* pdate;
        BSTR* pbstrVal;
        IUnknown** ppunkVal;
        IDispatch** ppdispVal;
        SAFEARRAY** pparray;
        VARIANT* pvarVal;
        // The untyped view of the pointer members, for code that handles a VT_BYREF value without
        // caring what it points to.
        PVOID byref;
        CHAR cVal;
        USHORT uiVal;
        ULONG ulVal;
        ULONGLONG ullVal;
        INT intVal;
        UINT uintVal;
        DECIMAL* pdecVal;
        CHAR* pcVal;
        USHORT* puiVal;
        ULONG* pulVal;
        ULONGLONG* pullVal;
        INT* pintVal;
        UINT* puintVal;
        // The two pointers make this the widest member on a 64-bit build and so set the size of
        // the union.
        struct {
          PVOID pvRecord;
          IRecordInfo* pRecInfo;
        };
      };
    };
    // It starts at offset 0 and covers vt as well, so storing a DECIMAL overwrites the type; vt
    // has to be set after decVal, not before.
    DECIMAL decVal;
  };
};
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
// With 8-byte pointers this is 8 + 16 = 24 bytes, with 4-byte pointers 8 + 8 = 16. A new union
// member wider than two pointers would break the build here.
static_assert(sizeof(VARIANT) == 8 + 2 * sizeof(void*), "VARIANT keeps the Windows layout");
static_assert(offsetof(VARIANT, bstrVal) == 8, "the value starts after four words");

typedef VARIANT* LPVARIANT;
typedef VARIANT VARIANTARG;
typedef VARIANT* LPVARIANTARG;

// The accessors take a pointer and expand to the field itself, so they can also be assigned to.
// None of them checks vt or converts the value.
#define V_VT(v) ((v)->vt)
// This and V_ISARRAY yield the flag bit itself rather than 1, so test the result for nonzero and
// do not compare it with TRUE.
#define V_ISBYREF(v) (V_VT(v) & VT_BYREF)
#define V_ISARRAY(v) (V_VT(v) & VT_ARRAY)
#define V_UNION(v, member) ((v)->member)
#define V_I1(v) ((v)->cVal)
#define V_UI1(v) ((v)->bVal)
#define V_I2(v) ((v)->iVal)
#define V_UI2(v) ((v)->uiVal)
#define V_I4(v) ((v)->lVal)
#define V_UI4(v) ((v)->ulVal)
#define V_I8(v) ((v)->llVal)
#define V_UI8(v) ((v)->ullVal)
#define V_INT(v) ((v)->intVal)
#define V_UINT(v) ((v)->uintVal)
#define V_R4(v) ((v)->fltVal)
#define V_R8(v) ((v)->dblVal)
#define V_CY(v) ((v)->cyVal)
#define V_DATE(v) ((v)->date)
#define V_BSTR(v) ((v)->bstrVal)
#define V_BSTRREF(v) ((v)->pbstrVal)
#define V_BOOL(v) ((v)->boolVal)
#define V_ERROR(v) ((v)->scode)
#define V_UNKNOWN(v) ((v)->punkVal)
#define V_DISPATCH(v) ((v)->pdispVal)
#define V_ARRAY(v) ((v)->parray)
#define V_BYREF(v) ((v)->byref)
#define V_VARIANTREF(v) ((v)->pvarVal)
#define V_I4REF(v) ((v)->plVal)
#define V_BOOLREF(v) ((v)->pboolVal)
#define V_DECIMAL(v) ((v)->decVal)

// By Automation's convention the arguments stand in reverse order: for f(a, b, c), rgvarg[0] is c
// and rgvarg[2] is a. Named arguments come first in rgvarg, matched one to one with
// rgdispidNamedArgs.
typedef struct tagDISPPARAMS {
  VARIANTARG* rgvarg;
  DISPID* rgdispidNamedArgs;
  UINT cArgs;
  UINT cNamedArgs;
} DISPPARAMS;

typedef struct tagEXCEPINFO {
  WORD wCode;
  WORD wReserved;
  BSTR bstrSource;
  BSTR bstrDescription;
  BSTR bstrHelpFile;
  DWORD dwHelpContext;
  PVOID pvReserved;
  // When not null, the caller of Invoke runs this to have the remaining fields filled in before
  // reading them. The struct tag is needed because the typedef name does not exist yet.
  HRESULT(STDMETHODCALLTYPE* pfnDeferredFillIn)(struct tagEXCEPINFO*);
  SCODE scode;
} EXCEPINFO, *LPEXCEPINFO;

// These are bits: a caller that cannot tell a method call from a property read may pass both, 0x1
// | 0x2 = 0x3.
#define DISPATCH_METHOD 0x1
#define DISPATCH_PROPERTYGET 0x2
#define DISPATCH_PROPERTYPUT 0x4
#define DISPATCH_PROPERTYPUTREF 0x8

#define DISPID_UNKNOWN (-1)
#define DISPID_VALUE (0)
// In a property put, this is the name given to the new value in rgdispidNamedArgs.
#define DISPID_PROPERTYPUT (-3)
#define DISPID_NEWENUM (-4)
#define DISPID_EVALUATE (-5)
#define DISPID_CONSTRUCTOR (-6)
#define DISPID_DESTRUCTOR (-7)
#define DISPID_COLLECT (-8)

DEFINE_GUID(IID_IDispatch, 0x00020400, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46);
DEFINE_GUID(IID_ITypeInfo, 0x00020401, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46);
DEFINE_GUID(IID_ITypeLib, 0x00020402, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46);
DEFINE_GUID(IID_IErrorInfo, 0x1CF2B120, 0x547D, 0x101B, 0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19);
DEFINE_GUID(IID_ICreateErrorInfo, 0x22F03340, 0x547D, 0x101B, 0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19);
DEFINE_GUID(IID_ISupportErrorInfo, 0xDF0B3D60, 0x548F, 0x101B, 0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19);

// The order of the methods is the vtable layout that separately built components call through, so
// they must not be reordered or have others inserted. A late-bound caller first turns a name into
// a DISPID with GetIDsOfNames, then passes it to Invoke.
struct IDispatch : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pctinfo) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) = 0;
  // rgszNames[0] is the member's name and any further entries are names of its parameters;
  // rgDispId needs room for cNames results.
  virtual HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid,
                                                  DISPID* rgDispId) = 0;
  virtual HRESULT STDMETHODCALLTYPE Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags,
                                           DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                                           UINT* puArgErr) = 0;
};
typedef IDispatch* LPDISPATCH;

// The reading side of an error record; ICreateErrorInfo is the writing side. A component fills in
// a record from CreateErrorInfo, queries it for IErrorInfo and hands that to SetErrorInfo for the
// caller to fetch.
struct IErrorInfo : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE GetGUID(GUID* pGUID) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetSource(BSTR* pBstrSource) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetDescription(BSTR* pBstrDescription) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetHelpFile(BSTR* pBstrHelpFile) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetHelpContext(DWORD* pdwHelpContext) = 0;
};

struct ICreateErrorInfo : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE SetGUID(REFGUID rguid) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetSource(LPOLESTR szSource) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetDescription(LPOLESTR szDescription) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetHelpFile(LPOLESTR szHelpFile) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetHelpContext(DWORD dwHelpContext) = 0;
};

// A caller asks this before it relies on GetErrorInfo, since a record may otherwise stem from an
// unrelated earlier call.
struct ISupportErrorInfo : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID riid) = 0;
};

VANTREL_UUIDOF(IDispatch, IID_IDispatch)
VANTREL_UUIDOF(IErrorInfo, IID_IErrorInfo)
VANTREL_UUIDOF(ICreateErrorInfo, IID_ICreateErrorInfo)
VANTREL_UUIDOF(ISupportErrorInfo, IID_ISupportErrorInfo)
