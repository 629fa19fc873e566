// CAddressParser: the Parse coclass. It owns one cParse for its whole life; each member converts
// its arguments, calls the engine and converts the result back (LocivexConversions.h). It
// answers QueryInterface for IUnknown, IDispatch and IParse only.
#pragma once

#include <memory>

#include "LocivexServer.h"
#include "cParse.h"

// Declares the COM wrapper around one address parser: calls arrive by vtable or through the
// dispatch table, the parse methods change the engine's state, and the getters read it back.
DECLARE_DISPATCH_TABLE(IParse);

// Reference counting is not interlocked under CComSingleThreadModel, so an object stays within one
// apartment.
class CAddressParser : public ATL::CComObjectRootEx<ATL::CComSingleThreadModel>,
                       public ATL::CComCoClass<CAddressParser, &CLSID_Parse>,
                       public ATL::IDispatchImpl<IParse, &IID_IParse, &LIBID_LOCIVEXLib> {
 public:
  CAddressParser();
  ~CAddressParser();

  // The id has to be the one that ATL_REGISTRY_SCRIPT uses in the .cpp, or registration would not
  // find this class's script.
  DECLARE_REGISTRY_RESOURCEID(IDR_PARSE)

  BEGIN_COM_MAP(CAddressParser)
  COM_INTERFACE_ENTRY(IParse)
  COM_INTERFACE_ENTRY(IDispatch)
  END_COM_MAP()

  STDMETHOD(get_Range)(BSTR* pVal) override;
  STDMETHOD(get_PreDirection)(BSTR* pVal) override;
  STDMETHOD(get_StreetName)(BSTR* pVal) override;
  STDMETHOD(get_Suffix)(BSTR* pVal) override;
  STDMETHOD(get_PostDirection)(BSTR* pVal) override;
  STDMETHOD(get_SuiteName)(BSTR* pVal) override;
  STDMETHOD(get_SuiteNumber)(BSTR* pVal) override;
  STDMETHOD(get_Garbage)(BSTR* pVal) override;
  STDMETHOD(Parse)(BSTR AddressToParse, LONG* pVal) override;
  STDMETHOD(ParseNext)(LONG* pVal) override;
  STDMETHOD(GetBuildNumber)(BSTR* pVal) override;
  STDMETHOD(get_PrivateMailboxName)(BSTR* pVal) override;
  STDMETHOD(get_PrivateMailboxNumber)(BSTR* pVal) override;
  STDMETHOD(LastLineParse)(BSTR CityStateZipLine) override;
  STDMETHOD(get_City)(BSTR* pVal) override;
  STDMETHOD(get_State)(BSTR* pVal) override;
  STDMETHOD(get_Zip)(BSTR* pVal) override;
  STDMETHOD(get_Plus4)(BSTR* pVal) override;
  // The VARIANT lets the path be omitted; the dispatch table holds the default for late-bound
  // callers.
  STDMETHOD(Initialize)(VARIANT PathToSFXFile, LONG* pVal) override;
  STDMETHOD(get_ParseRule)(LONG* pVal) override;
  STDMETHOD(ParseCanadian)(BSTR AddressToParse, LONG* pVal) override;
  STDMETHOD(get_RouteService)(BSTR* pVal) override;
  STDMETHOD(get_LockBox)(BSTR* pVal) override;
  STDMETHOD(get_DeliveryInstallation)(BSTR* pVal) override;

 private:
  // Sole owner: parse results belong to one COM object and disappear with it.
  std::unique_ptr<cParse> m_pEngine;
};
