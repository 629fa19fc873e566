// The address component's COM contract as clients and the server both compile it: the
// identifiers of the type library, the four coclasses, their interfaces and the server's
// application, and the IParse interface slot for slot. One copy, so the two sides cannot drift.
#pragma once

#include "ole2.h"

// One family: {3C9E5B2n-7A41-4D86-B2F3-51A0C4D7E801}.
DEFINE_GUID(IID_IParse, 0x3C9E5B20, 0x7A41, 0x4D86, 0xB2, 0xF3, 0x51, 0xA0, 0xC4, 0xD7, 0xE8, 0x01);
DEFINE_GUID(CLSID_Parse, 0x3C9E5B21, 0x7A41, 0x4D86, 0xB2, 0xF3, 0x51, 0xA0, 0xC4, 0xD7, 0xE8, 0x01);
DEFINE_GUID(IID_IAddressCheck, 0x3C9E5B22, 0x7A41, 0x4D86, 0xB2, 0xF3, 0x51, 0xA0, 0xC4, 0xD7, 0xE8, 0x01);
DEFINE_GUID(CLSID_AddressCheck, 0x3C9E5B23, 0x7A41, 0x4D86, 0xB2, 0xF3, 0x51, 0xA0, 0xC4, 0xD7, 0xE8, 0x01);
DEFINE_GUID(IID_IStreetData, 0x3C9E5B24, 0x7A41, 0x4D86, 0xB2, 0xF3, 0x51, 0xA0, 0xC4, 0xD7, 0xE8, 0x01);
DEFINE_GUID(CLSID_StreetData, 0x3C9E5B25, 0x7A41, 0x4D86, 0xB2, 0xF3, 0x51, 0xA0, 0xC4, 0xD7, 0xE8, 0x01);
DEFINE_GUID(IID_IZipCodeData, 0x3C9E5B26, 0x7A41, 0x4D86, 0xB2, 0xF3, 0x51, 0xA0, 0xC4, 0xD7, 0xE8, 0x01);
DEFINE_GUID(CLSID_ZipCodeData, 0x3C9E5B27, 0x7A41, 0x4D86, 0xB2, 0xF3, 0x51, 0xA0, 0xC4, 0xD7, 0xE8, 0x01);
DEFINE_GUID(LIBID_LOCIVEXLib, 0x3C9E5B28, 0x7A41, 0x4D86, 0xB2, 0xF3, 0x51, 0xA0, 0xC4, 0xD7, 0xE8, 0x01);
DEFINE_GUID(APPID_Locivex, 0x3C9E5B29, 0x7A41, 0x4D86, 0xB2, 0xF3, 0x51, 0xA0, 0xC4, 0xD7, 0xE8, 0x01);
#define PARSE_CLSID_TEXT "{3C9E5B21-7A41-4D86-B2F3-51A0C4D7E801}"

// Vtable slots from 7 on, DISPIDs in the comments.
struct IParse : public IDispatch {
  STDMETHOD(get_Range)(BSTR* pVal) = 0;                                   // 7, 1
  STDMETHOD(get_PreDirection)(BSTR* pVal) = 0;                            // 8, 2
  STDMETHOD(get_StreetName)(BSTR* pVal) = 0;                              // 9, 3
  STDMETHOD(get_Suffix)(BSTR* pVal) = 0;                                  // 10, 4
  STDMETHOD(get_PostDirection)(BSTR* pVal) = 0;                           // 11, 5
  STDMETHOD(get_SuiteName)(BSTR* pVal) = 0;                               // 12, 6
  STDMETHOD(get_SuiteNumber)(BSTR* pVal) = 0;                             // 13, 7
  STDMETHOD(get_Garbage)(BSTR* pVal) = 0;                                 // 14, 8
  STDMETHOD(Parse)(BSTR AddressToParse, LONG* pVal) = 0;                  // 15, 9
  STDMETHOD(ParseNext)(LONG* pVal) = 0;                                   // 16, 10
  STDMETHOD(GetBuildNumber)(BSTR* pVal) = 0;                              // 17, 11
  STDMETHOD(get_PrivateMailboxName)(BSTR* pVal) = 0;                      // 18, 12
  STDMETHOD(get_PrivateMailboxNumber)(BSTR* pVal) = 0;                    // 19, 13
  STDMETHOD(LastLineParse)(BSTR CityStateZipLine) = 0;                    // 20, 14
  STDMETHOD(get_City)(BSTR* pVal) = 0;                                    // 21, 15
  STDMETHOD(get_State)(BSTR* pVal) = 0;                                   // 22, 16
  STDMETHOD(get_Zip)(BSTR* pVal) = 0;                                     // 23, 17
  STDMETHOD(get_Plus4)(BSTR* pVal) = 0;                                   // 24, 18
  STDMETHOD(Initialize)(VARIANT PathToSFXFile, LONG* pVal) = 0;           // 25, 19
  STDMETHOD(get_ParseRule)(LONG* pVal) = 0;                               // 26, 20
  STDMETHOD(ParseCanadian)(BSTR AddressToParse, LONG* pVal) = 0;          // 27, 21
  STDMETHOD(get_RouteService)(BSTR* pVal) = 0;                            // 28, 22
  STDMETHOD(get_LockBox)(BSTR* pVal) = 0;                                 // 29, 23
  STDMETHOD(get_DeliveryInstallation)(BSTR* pVal) = 0;                    // 30, 24
};
VANTREL_UUIDOF(IParse, IID_IParse)
