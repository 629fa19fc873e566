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
#define ADDRESSCHECK_CLSID_TEXT "{3C9E5B23-7A41-4D86-B2F3-51A0C4D7E801}"
#define STREETDATA_CLSID_TEXT "{3C9E5B25-7A41-4D86-B2F3-51A0C4D7E801}"
#define ZIPCODEDATA_CLSID_TEXT "{3C9E5B27-7A41-4D86-B2F3-51A0C4D7E801}"
#define LOCIVEX_LIBID_TEXT "{3C9E5B28-7A41-4D86-B2F3-51A0C4D7E801}"
#define LOCIVEX_APPID_TEXT "{3C9E5B29-7A41-4D86-B2F3-51A0C4D7E801}"

// The type library's enumerations, with the values it stores.
enum LocivexErrorCodes {
  NoError = 0,
  ErrorKR8DATFile = 1,
  ErrorNationalFile = 2,
  ErrorRegionalFile = 3,
  ErrorOldFileFound = 4,
  ErrorMemoryAllocation = 5,
  ErrorUnknown = 6,
  ErrorCanadaFile = 7,
  DPVDataTable = 10,
  ErrorRBDI = 11,
  ErrorRBDIvsUS = 12,
  LacsDataTable = 13,
  SteLinkDataTable = 14,
  RazidOzizuvDataTable = 15
};
enum DiacriticsMode { Auto = 0, On = 1, Off = 2 };
enum StandardizeMode { ShortFormat = 0, LongFormat = 1, AutoFormat = 2 };
enum SuiteParseMode { ParseSuite = 0, CombineSuite = 1 };
enum AliasPreserveMode { ConvertAlias = 0, PreserveAlias = 1 };
enum AutoCompletionMode {
  AutoCompleteSingleSuite = 0,
  AutoCompleteRangedSuite = 1,
  AutoCompletePlaceHolderSuite = 2,
  AutoCompleteNoSuite = 3
};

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

// Vtable slots from 7 on, DISPIDs in the comments. A slot the interface assigns no member keeps
// its place with an entry that answers E_NOTIMPL.
struct IZipCodeData : public IDispatch {
  STDMETHOD(get_Zip)(BSTR* pVal) = 0;                                                      // 7, 1
  STDMETHOD(get_State)(BSTR* pVal) = 0;                                                    // 8, 2
  STDMETHOD(get_City)(BSTR* pVal) = 0;                                                     // 9, 3
  STDMETHOD(get_ZipType)(BSTR* pVal) = 0;                                                  // 10, 4
  STDMETHOD(get_CountyFips)(BSTR* pVal) = 0;                                               // 11, 5
  STDMETHOD(get_LastLineIndicator)(BSTR* pVal) = 0;                                        // 12, 7
  STDMETHOD(get_FacilityCode)(BSTR* pVal) = 0;                                             // 13, 8
  STDMETHOD(get_Msa)(BSTR* pVal) = 0;                                                      // 14, 9
  STDMETHOD(get_Pmsa)(BSTR* pVal) = 0;                                                     // 15, 10
  STDMETHOD(get_Automation)(BSTR* pVal) = 0;                                               // 16, 11
  STDMETHOD(get_LastLineNumber)(BSTR* pVal) = 0;                                           // 17, 12
  STDMETHOD(get_PreferredLastLineNumber)(BSTR* pVal) = 0;                                  // 18, 13
  STDMETHOD(get_CityAbbreviation)(BSTR* pVal) = 0;                                         // 19, 14
  STDMETHOD(get_TimeZone)(BSTR* pVal) = 0;                                                 // 20, 15
  STDMETHOD(get_Latitude)(BSTR* pVal) = 0;                                                 // 21, 16
  STDMETHOD(get_Longitude)(BSTR* pVal) = 0;                                                // 22, 17
  STDMETHOD(FindZip)(VARIANT Zip, VARIANT GetLastLineRecord, LONG* pVal) = 0;              // 23, 18
  STDMETHOD(FindZipNext)(LONG* pVal) = 0;                                                  // 24, 19
  STDMETHOD(Initialize)(VARIANT PathToKR8DATFile, VARIANT PathToNationalFile, VARIANT PathToRegionalFile,
                        LocivexErrorCodes* pVal) = 0;                                      // 25, 20
  STDMETHOD(get_TimeZoneCode)(BSTR* pVal) = 0;                                             // 26, 21
  STDMETHOD(FindZipInCity)(VARIANT City, VARIANT State, LONG* pVal) = 0;                   // 27, 22
  STDMETHOD(FindZipInCityNext)(LONG* pVal) = 0;                                            // 28, 23
  STDMETHOD(FindCityInState)(VARIANT City, VARIANT State, LONG* pVal) = 0;                 // 29, 24
  STDMETHOD(FindCityInStateNext)(LONG* pVal) = 0;                                          // 30, 25
  STDMETHOD(GetBuildNumber)(BSTR* pVal) = 0;                                               // 31, 26
  STDMETHOD(GetDatabaseDate)(DATE* pVal) = 0;                                              // 32, 27
  STDMETHOD(GetInitializeErrorString)(BSTR* pVal) = 0;                                     // 33, 28
  STDMETHOD(ComputeBearing)(VARIANT latitude1, VARIANT longitude1, VARIANT latitude2, VARIANT longitude2,
                            VARIANT* pVal) = 0;                                            // 34, 29
  STDMETHOD(ComputeDistance)(VARIANT latitude1, VARIANT longitude1, VARIANT latitude2, VARIANT longitude2,
                             VARIANT* pVal) = 0;                                           // 35, 30
  STDMETHOD(Unassigned36)() = 0;                                                           // 36
  STDMETHOD(get_CountyName)(BSTR* pVal) = 0;                                               // 37, 32
  STDMETHOD(get_AreaCode)(BSTR* pVal) = 0;                                                 // 38, 33
  STDMETHOD(GetSCFArea)(BSTR scf, VARIANT* lowlat, VARIANT* lowlong, VARIANT* hilat, VARIANT* hilong,
                        LONG* pVal) = 0;                                                   // 39, 34
  STDMETHOD(GetCountyName)(BSTR fips, BSTR* pVal) = 0;                                     // 40, 35
  STDMETHOD(get_FinanceNumber)(BSTR* pVal) = 0;                                            // 41, 36
};
VANTREL_UUIDOF(IZipCodeData, IID_IZipCodeData)
