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

struct IAddressCheck : public IDispatch {
  STDMETHOD(get_Company(BSTR* pVal)) = 0;                                                                                                // 7, 1
  STDMETHOD(put_Company(BSTR newVal)) = 0;                                                                                               // 8, 1
  STDMETHOD(get_Address(BSTR* pVal)) = 0;                                                                                                // 9, 2
  STDMETHOD(put_Address(BSTR newVal)) = 0;                                                                                               // 10, 2
  STDMETHOD(get_Suite(BSTR* pVal)) = 0;                                                                                                  // 11, 3
  STDMETHOD(put_Suite(BSTR newVal)) = 0;                                                                                                 // 12, 3
  STDMETHOD(get_City(BSTR* pVal)) = 0;                                                                                                   // 13, 4
  STDMETHOD(put_City(BSTR newVal)) = 0;                                                                                                  // 14, 4
  STDMETHOD(get_CityAbbreviation(BSTR* pVal)) = 0;                                                                                       // 15, 5
  STDMETHOD(get_State(BSTR* pVal)) = 0;                                                                                                  // 16, 6
  STDMETHOD(put_State(BSTR newVal)) = 0;                                                                                                 // 17, 6
  STDMETHOD(get_Zip(BSTR* pVal)) = 0;                                                                                                    // 18, 7
  STDMETHOD(put_Zip(BSTR newVal)) = 0;                                                                                                   // 19, 7
  STDMETHOD(get_Plus4(BSTR* pVal)) = 0;                                                                                                  // 20, 8
  STDMETHOD(put_Plus4(BSTR newVal)) = 0;                                                                                                 // 21, 8
  STDMETHOD(get_CarrierRoute(BSTR* pVal)) = 0;                                                                                           // 22, 9
  STDMETHOD(get_DeliveryPointCode(BSTR* pVal)) = 0;                                                                                      // 23, 10
  STDMETHOD(get_DeliveryPointCheckDigit(BSTR* pVal)) = 0;                                                                                // 24, 11
  STDMETHOD(get_CountyFips(BSTR* pVal)) = 0;                                                                                             // 25, 12
  STDMETHOD(get_CountyName(BSTR* pVal)) = 0;                                                                                             // 26, 13
  STDMETHOD(get_TimeZone(BSTR* pVal)) = 0;                                                                                               // 27, 14
  STDMETHOD(get_TimeZoneCode(BSTR* pVal)) = 0;                                                                                           // 28, 15
  STDMETHOD(get_ErrorCode(BSTR* pVal)) = 0;                                                                                              // 29, 16
  STDMETHOD(get_Msa(BSTR* pVal)) = 0;                                                                                                    // 30, 17
  STDMETHOD(get_Pmsa(BSTR* pVal)) = 0;                                                                                                   // 31, 18
  STDMETHOD(get_AddressTypeCode(BSTR* pVal)) = 0;                                                                                        // 32, 19
  STDMETHOD(get_Urbanization(BSTR* pVal)) = 0;                                                                                           // 33, 20
  STDMETHOD(put_Urbanization(BSTR newVal)) = 0;                                                                                          // 34, 20
  STDMETHOD(get_CongressionalDistrict(BSTR* pVal)) = 0;                                                                                  // 35, 21
  STDMETHOD(get_Lacs(BSTR* pVal)) = 0;                                                                                                   // 36, 22
  STDMETHOD(get_StatusCode(BSTR* pVal)) = 0;                                                                                             // 37, 23
  STDMETHOD(Initialize(VARIANT PathToKR8DATFile, VARIANT PathToNationalFile, VARIANT PathToRegionalFile, LocivexErrorCodes* pVal)) = 0;  // 38, 24
  STDMETHOD(VerifyAddress(LONG* pVal)) = 0;                                                                                              // 39, 25
  STDMETHOD(GetDatabaseDate(DATE* pVal)) = 0;                                                                                            // 40, 26
  STDMETHOD(GetBuildNumber(BSTR* pVal)) = 0;                                                                                             // 41, 27
  STDMETHOD(GetInitializeErrorString(BSTR* pVal)) = 0;                                                                                   // 42, 28
  STDMETHOD(ClearProperties()) = 0;                                                                                                      // 43, 29
  STDMETHOD(get_ErrorString(BSTR* pVal)) = 0;                                                                                            // 44, 30
  STDMETHOD(get_AddressTypeString(BSTR* pVal)) = 0;                                                                                      // 45, 31
  STDMETHOD(Unassigned46()) = 0;                                                                                                         // 46: no member
  STDMETHOD(get_Address2(BSTR* pVal)) = 0;                                                                                               // 47, 33
  STDMETHOD(put_Address2(BSTR newVal)) = 0;                                                                                              // 48, 33
  STDMETHOD(get_PrivateMailbox(BSTR* pVal)) = 0;                                                                                         // 49, 34
  STDMETHOD(get_ParsedAddressRange(BSTR* pVal)) = 0;                                                                                     // 50, 36
  STDMETHOD(put_ParsedAddressRange(BSTR newVal)) = 0;                                                                                    // 51, 36
  STDMETHOD(get_ParsedPreDirection(BSTR* pVal)) = 0;                                                                                     // 52, 37
  STDMETHOD(put_ParsedPreDirection(BSTR newVal)) = 0;                                                                                    // 53, 37
  STDMETHOD(get_ParsedStreetName(BSTR* pVal)) = 0;                                                                                       // 54, 38
  STDMETHOD(put_ParsedStreetName(BSTR newVal)) = 0;                                                                                      // 55, 38
  STDMETHOD(get_ParsedSuffix(BSTR* pVal)) = 0;                                                                                           // 56, 39
  STDMETHOD(put_ParsedSuffix(BSTR newVal)) = 0;                                                                                          // 57, 39
  STDMETHOD(get_ParsedPostDirection(BSTR* pVal)) = 0;                                                                                    // 58, 40
  STDMETHOD(put_ParsedPostDirection(BSTR newVal)) = 0;                                                                                   // 59, 40
  STDMETHOD(get_ParsedSuiteName(BSTR* pVal)) = 0;                                                                                        // 60, 41
  STDMETHOD(put_ParsedSuiteName(BSTR newVal)) = 0;                                                                                       // 61, 41
  STDMETHOD(get_ParsedSuiteRange(BSTR* pVal)) = 0;                                                                                       // 62, 42
  STDMETHOD(put_ParsedSuiteRange(BSTR newVal)) = 0;                                                                                      // 63, 42
  STDMETHOD(DisableAddressSwapping(VARIANT SwapAddress, LONG* pVal)) = 0;                                                                // 64, 43
  STDMETHOD(get_ParsedGarbage(BSTR* pVal)) = 0;                                                                                          // 65, 44
  STDMETHOD(put_LastLine(BSTR newVal)) = 0;                                                                                              // 66, 45
  STDMETHOD(get_ParsedPrivateMailboxName(BSTR* pVal)) = 0;                                                                               // 67, 46
  STDMETHOD(get_ParsedPrivateMailboxNumber(BSTR* pVal)) = 0;                                                                             // 68, 47
  STDMETHOD(ResetCASSForm()) = 0;                                                                                                        // 69, 48
  STDMETHOD(GetCASSForm(BSTR* pVal)) = 0;                                                                                                // 70, 49
  STDMETHOD(put_ProcessorName3553(BSTR newVal)) = 0;                                                                                     // 71, 50
  STDMETHOD(put_ListName3553(BSTR newVal)) = 0;                                                                                          // 72, 51
  STDMETHOD(put_Name3553(BSTR newVal)) = 0;                                                                                              // 73, 52
  STDMETHOD(put_Company3553(BSTR newVal)) = 0;                                                                                           // 74, 53
  STDMETHOD(put_Address3553(BSTR newVal)) = 0;                                                                                           // 75, 54
  STDMETHOD(put_City3553(BSTR newVal)) = 0;                                                                                              // 76, 55
  STDMETHOD(put_State3553(BSTR newVal)) = 0;                                                                                             // 77, 56
  STDMETHOD(put_ZIP3553(BSTR newVal)) = 0;                                                                                               // 78, 57
  STDMETHOD(get_DefaultFlagIndicator(BSTR* pVal)) = 0;                                                                                   // 79, 59
  STDMETHOD(get_HighRiseDefault(BSTR* pVal)) = 0;                                                                                        // 80, 60
  STDMETHOD(get_HighRiseExact(BSTR* pVal)) = 0;                                                                                          // 81, 61
  STDMETHOD(get_RuralRouteDefault(BSTR* pVal)) = 0;                                                                                      // 82, 62
  STDMETHOD(get_RuralRouteExact(BSTR* pVal)) = 0;                                                                                        // 83, 63
  STDMETHOD(get_LacsCount(BSTR* pVal)) = 0;                                                                                              // 84, 64
  STDMETHOD(EnableEarlyWarningSystem(VARIANT EWS, LONG* pVal)) = 0;                                                                      // 85, 65
  STDMETHOD(get_EWSCount(BSTR* pVal)) = 0;                                                                                               // 86, 66
  STDMETHOD(get_EWSFlag(BSTR* pVal)) = 0;                                                                                                // 87, 67
  STDMETHOD(get_CountryCode(BSTR* pVal)) = 0;                                                                                            // 88, 68
  STDMETHOD(put_CountryCode(BSTR newVal)) = 0;                                                                                           // 89, 68
  STDMETHOD(put_PathToUSFiles(BSTR newVal)) = 0;                                                                                         // 90, 69
  STDMETHOD(put_PathToCanadaFiles(BSTR newVal)) = 0;                                                                                     // 91, 70
  STDMETHOD(GetCanadianDatabaseDate(DATE* pVal)) = 0;                                                                                    // 92, 71
  STDMETHOD(Unassigned93()) = 0;                                                                                                         // 93: no member
  STDMETHOD(GetUSDatabaseDate(DATE* pVal)) = 0;                                                                                          // 94, 73
  STDMETHOD(Unassigned95()) = 0;                                                                                                         // 95: no member
  STDMETHOD(InitializeDataFiles(LocivexErrorCodes* pVal)) = 0;                                                                           // 96, 75
  STDMETHOD(get_ZipType(BSTR* pVal)) = 0;                                                                                                // 97, 76
  STDMETHOD(get_ZIP4Coded(BSTR* pVal)) = 0;                                                                                              // 98, 77
  STDMETHOD(get_FiveDigitCoded(BSTR* pVal)) = 0;                                                                                         // 99, 78
  STDMETHOD(get_CRRTCoded(BSTR* pVal)) = 0;                                                                                              // 100, 79
  STDMETHOD(get_TotalRecordsProcessed(BSTR* pVal)) = 0;                                                                                  // 101, 80
  STDMETHOD(put_CertifiedCompany3553(BSTR newVal)) = 0;                                                                                  // 102, 81
  STDMETHOD(get_CMRA(BSTR* pVal)) = 0;                                                                                                   // 103, 82
  STDMETHOD(get_FalseTable(BSTR* pVal)) = 0;                                                                                             // 104, 83
  STDMETHOD(SaveCASSForm(BSTR FilePath, LONG* pVal)) = 0;                                                                                // 105, 84
  STDMETHOD(put_PathToKR8DATFile(BSTR newVal)) = 0;                                                                                      // 106, 85
  STDMETHOD(get_DPVFootnotes(BSTR* pVal)) = 0;                                                                                           // 107, 86
  STDMETHOD(put_PathToDPVDataFiles(BSTR newVal)) = 0;                                                                                    // 108, 87
  STDMETHOD(get_SuiteStatus(BSTR* pVal)) = 0;                                                                                            // 109, 88
  STDMETHOD(get_DPVCount(BSTR* pVal)) = 0;                                                                                               // 110, 89
  STDMETHOD(put_EnableDPVLoadToRam(LONG newVal)) = 0;                                                                                    // 111, 90
  STDMETHOD(SetPathToUSFiles(BSTR us_path)) = 0;                                                                                         // 112, 91
  STDMETHOD(SetPathToCanadaFiles(BSTR canada_path)) = 0;                                                                                 // 113, 92
  STDMETHOD(SetPathToDPVFiles(BSTR dpv_path)) = 0;                                                                                       // 114, 93
  STDMETHOD(SetPathToLACSLinkDataFiles(BSTR lacslink_path)) = 0;                                                                         // 115, 94
  STDMETHOD(SetPS3553_B1_ProcessorName(BSTR name)) = 0;                                                                                  // 116, 95
  STDMETHOD(SetPS3553_B4_ListName(BSTR listName)) = 0;                                                                                   // 117, 96
  STDMETHOD(SetPS3553_D3_Name(BSTR name)) = 0;                                                                                           // 118, 97
  STDMETHOD(SetPS3553_D3_Company(BSTR Company)) = 0;                                                                                     // 119, 98
  STDMETHOD(SetPS3553_D3_Address(BSTR Address)) = 0;                                                                                     // 120, 99
  STDMETHOD(SetPS3553_D3_City(BSTR City)) = 0;                                                                                           // 121, 100
  STDMETHOD(SetPS3553_D3_State(BSTR State)) = 0;                                                                                         // 122, 101
  STDMETHOD(SetPS3553_D3_ZIP(BSTR Company)) = 0;                                                                                         // 123, 102
  STDMETHOD(GetFormPS3553(BSTR* pVal)) = 0;                                                                                              // 124, 103
  STDMETHOD(SaveFormPS3553(BSTR name, LONG* pVal)) = 0;                                                                                  // 125, 104
  STDMETHOD(ResetFormPS3553()) = 0;                                                                                                      // 126, 105
  STDMETHOD(get_PS3553_B6_TotalRecords(LONG* pVal)) = 0;                                                                                 // 127, 106
  STDMETHOD(get_PS3553_C1a_ZIP4Coded(LONG* pVal)) = 0;                                                                                   // 128, 107
  STDMETHOD(get_PS3553_C1c_DPBCAssigned(LONG* pVal)) = 0;                                                                                // 129, 108
  STDMETHOD(get_PS3553_C1d_FiveDigitCoded(LONG* pVal)) = 0;                                                                              // 130, 109
  STDMETHOD(get_PS3553_C1e_CRRTCoded(LONG* pVal)) = 0;                                                                                   // 131, 110
  STDMETHOD(get_PS3553_C1f_eLOTAssigned(LONG* pVal)) = 0;                                                                                // 132, 111
  STDMETHOD(get_PS3553_E_HighRiseDefault(LONG* pVal)) = 0;                                                                               // 133, 112
  STDMETHOD(get_PS3553_E_HighRiseExact(LONG* pVal)) = 0;                                                                                 // 134, 113
  STDMETHOD(get_PS3553_E_RuralRouteDefault(LONG* pVal)) = 0;                                                                             // 135, 114
  STDMETHOD(get_PS3553_E_RuralRouteExact(LONG* pVal)) = 0;                                                                               // 136, 115
  STDMETHOD(get_PS3553_E_LACSCount(LONG* pVal)) = 0;                                                                                     // 137, 116
  STDMETHOD(get_PS3553_E_EWSCount(LONG* pVal)) = 0;                                                                                      // 138, 117
  STDMETHOD(get_PS3553_E_DPVCount(LONG* pVal)) = 0;                                                                                      // 139, 118
  STDMETHOD(get_LACSLinkIndicator(BSTR* pVal)) = 0;                                                                                      // 140, 119
  STDMETHOD(get_LACSLinkReturnCode(BSTR* pVal)) = 0;                                                                                     // 141, 120
  STDMETHOD(SetPathToRBDIFiles(BSTR rbdi_path)) = 0;                                                                                     // 142, 121
  STDMETHOD(get_RBDI(BSTR* pVal)) = 0;                                                                                                   // 143, 122
  STDMETHOD(put_PathToRBDIFiles(BSTR newVal)) = 0;                                                                                       // 144, 123
  STDMETHOD(put_PathToLACSLinkDataFiles(BSTR newVal)) = 0;                                                                               // 145, 124
  STDMETHOD(GetRBDIDatabaseDate(DATE* pVal)) = 0;                                                                                        // 146, 125
  STDMETHOD(GetFormSOA(BSTR* pVal)) = 0;                                                                                                 // 147, 126
  STDMETHOD(SaveFormSOA(BSTR filename)) = 0;                                                                                             // 148, 127
  STDMETHOD(ResetFormSOA()) = 0;                                                                                                         // 149, 128
  STDMETHOD(SetSOACustomerInfo(BSTR custname, BSTR custaddr)) = 0;                                                                       // 150, 129
  STDMETHOD(SetSOACPCNumber(BSTR cpcnum)) = 0;                                                                                           // 151, 130
  STDMETHOD(get_SOACustomerInfo(BSTR* pVal)) = 0;                                                                                        // 152, 132
  STDMETHOD(get_SOACPCNumber(BSTR* pVal)) = 0;                                                                                           // 153, 133
  STDMETHOD(get_SOATotalRecords(LONG* pVal)) = 0;                                                                                        // 154, 134
  STDMETHOD(get_SOAAAPercentage(double* pVal)) = 0;                                                                                      // 155, 135
  STDMETHOD(get_SOAAAExpiryDate(BSTR* pVal)) = 0;                                                                                        // 156, 136
  STDMETHOD(get_SOASoftwareInfo(BSTR* pVal)) = 0;                                                                                        // 157, 137
  STDMETHOD(get_SOAErrorString(BSTR* pVal)) = 0;                                                                                         // 158, 138
  STDMETHOD(put_CASSEnable(LONG newVal)) = 0;                                                                                            // 159, 139
  STDMETHOD(put_Diacritics(DiacriticsMode newVal)) = 0;                                                                                  // 160, 140
  STDMETHOD(get_Reserved(BSTR name, BSTR* pVal)) = 0;                                                                                    // 161, 141
  STDMETHOD(put_Reserved(BSTR name, BSTR newVal)) = 0;                                                                                   // 162, 141
  STDMETHOD(SetPathToSuiteLinkDataFiles(BSTR stelink_path)) = 0;                                                                         // 163, 142
  STDMETHOD(get_SuiteLinkReturnCode(BSTR* pVal)) = 0;                                                                                    // 164, 143
  STDMETHOD(put_PathToSuiteLinkDataFiles(BSTR newVal)) = 0;                                                                              // 165, 144
  STDMETHOD(put_UseUSPSPreferredCityNames(LONG newVal)) = 0;                                                                             // 166, 145
  STDMETHOD(SetPathToRazidOzizuvDataFiles(BSTR razidOzizuv_path)) = 0;                                                                   // 167, 146
  STDMETHOD(put_PathToRazidOzizuvDataFiles(BSTR newVal)) = 0;                                                                            // 168, 147
  STDMETHOD(get_LastName(BSTR* pVal)) = 0;                                                                                               // 169, 148
  STDMETHOD(put_LastName(BSTR newVal)) = 0;                                                                                              // 170, 148
  STDMETHOD(get_Results(BSTR* pVal)) = 0;                                                                                                // 171, 149
  STDMETHOD(get_ELotNumber(BSTR* pVal)) = 0;                                                                                             // 172, 150
  STDMETHOD(get_ELotOrder(BSTR* pVal)) = 0;                                                                                              // 173, 151
  STDMETHOD(get_PS3553_E_SuiteLinkCount(LONG* pVal)) = 0;                                                                                // 174, 152
  STDMETHOD(FindSuggestion(LONG* pVal)) = 0;                                                                                             // 175, 153
  STDMETHOD(FindSuggestionNext(LONG* pVal)) = 0;                                                                                         // 176, 154
  STDMETHOD(get_ParsedRouteService(BSTR* pVal)) = 0;                                                                                     // 177, 155
  STDMETHOD(put_ParsedRouteService(BSTR newVal)) = 0;                                                                                    // 178, 155
  STDMETHOD(get_ParsedLockBox(BSTR* pVal)) = 0;                                                                                          // 179, 156
  STDMETHOD(put_ParsedLockBox(BSTR newVal)) = 0;                                                                                         // 180, 156
  STDMETHOD(get_ParsedDeliveryInstallation(BSTR* pVal)) = 0;                                                                             // 181, 157
  STDMETHOD(put_ParsedDeliveryInstallation(BSTR newVal)) = 0;                                                                            // 182, 157
  STDMETHOD(Unassigned183()) = 0;                                                                                                        // 183: no member
  STDMETHOD(SetReserved(BSTR name, BSTR value)) = 0;                                                                                     // 184, 159
  STDMETHOD(get_AddressKey(BSTR* pVal)) = 0;                                                                                             // 185, 160
  STDMETHOD(put_StandardizationType(StandardizeMode newVal)) = 0;                                                                        // 186, 161
  STDMETHOD(put_SetSuiteParseMode(SuiteParseMode newVal)) = 0;                                                                           // 187, 162
  STDMETHOD(put_SetAliasMode(AliasPreserveMode newVal)) = 0;                                                                             // 188, 163
};
VANTREL_UUIDOF(IAddressCheck, IID_IAddressCheck)

struct IStreetData : public IDispatch {
  STDMETHOD(get_Company(BSTR* pVal)) = 0;                                                                                                // 7, 1
  STDMETHOD(get_PrimaryRangeLow(BSTR* pVal)) = 0;                                                                                        // 8, 2
  STDMETHOD(get_PrimaryRangeHigh(BSTR* pVal)) = 0;                                                                                       // 9, 3
  STDMETHOD(get_PrimaryRangeOddEven(BSTR* pVal)) = 0;                                                                                    // 10, 4
  STDMETHOD(get_PreDirection(BSTR* pVal)) = 0;                                                                                           // 11, 5
  STDMETHOD(get_StreetName(BSTR* pVal)) = 0;                                                                                             // 12, 6
  STDMETHOD(get_Suffix(BSTR* pVal)) = 0;                                                                                                 // 13, 7
  STDMETHOD(get_PostDirection(BSTR* pVal)) = 0;                                                                                          // 14, 8
  STDMETHOD(get_SuiteName(BSTR* pVal)) = 0;                                                                                              // 15, 9
  STDMETHOD(get_SuiteRangeLow(BSTR* pVal)) = 0;                                                                                          // 16, 10
  STDMETHOD(get_SuiteRangeHigh(BSTR* pVal)) = 0;                                                                                         // 17, 11
  STDMETHOD(get_SuiteRangeOddEven(BSTR* pVal)) = 0;                                                                                      // 18, 12
  STDMETHOD(get_Zip(BSTR* pVal)) = 0;                                                                                                    // 19, 13
  STDMETHOD(get_Plus4Low(BSTR* pVal)) = 0;                                                                                               // 20, 14
  STDMETHOD(get_Plus4High(BSTR* pVal)) = 0;                                                                                              // 21, 15
  STDMETHOD(get_CarrierRoute(BSTR* pVal)) = 0;                                                                                           // 22, 16
  STDMETHOD(get_CountyFips(BSTR* pVal)) = 0;                                                                                             // 23, 18
  STDMETHOD(get_CongressionalDistrict(BSTR* pVal)) = 0;                                                                                  // 24, 19
  STDMETHOD(get_AddressType(BSTR* pVal)) = 0;                                                                                            // 25, 20
  STDMETHOD(get_LastLineNumber(BSTR* pVal)) = 0;                                                                                         // 26, 21
  STDMETHOD(get_UrbanizationCode(BSTR* pVal)) = 0;                                                                                       // 27, 22
  STDMETHOD(FindStreet(BSTR Street, VARIANT Zip, VARIANT ZipCodeOnly, LONG* pVal)) = 0;                                                  // 28, 25
  STDMETHOD(FindStreetNext(LONG* pVal)) = 0;                                                                                             // 29, 30
  STDMETHOD(GetBuildNumber(BSTR* pVal)) = 0;                                                                                             // 30, 32
  STDMETHOD(Initialize(VARIANT PathToKR8DATFile, VARIANT PathToNationalFile, VARIANT PathToRegionalFile, LocivexErrorCodes* pVal)) = 0;  // 31, 33
  STDMETHOD(get_LacsIndicator(BSTR* pVal)) = 0;                                                                                          // 32, 34
  STDMETHOD(get_BaseAlternateIndicator(BSTR* pVal)) = 0;                                                                                 // 33, 35
  STDMETHOD(GetDatabaseDate(DATE* pVal)) = 0;                                                                                            // 34, 36
  STDMETHOD(GetInitializeErrorString(BSTR* pVal)) = 0;                                                                                   // 35, 37
  STDMETHOD(Unassigned36()) = 0;                                                                                                         // 36: no member
  STDMETHOD(IsAddressInRange(VARIANT inputRange, VARIANT lowRange, VARIANT highRange, LONG* pVal)) = 0;                                  // 37, 39
  STDMETHOD(IsAddressInRange2(VARIANT inputRange, VARIANT lowRange, VARIANT highRange, VARIANT EvenOdd, LONG* pVal)) = 0;                // 38, 40
  STDMETHOD(get_UrbanizationName(BSTR* pVal)) = 0;                                                                                       // 39, 41
  STDMETHOD(Unassigned40()) = 0;                                                                                                         // 40: no member
  STDMETHOD(get_DeliveryInstallation(BSTR* pVal)) = 0;                                                                                   // 41, 43
  STDMETHOD(ResetAutoCompletion()) = 0;                                                                                                  // 42, 44
  STDMETHOD(GetAutoCompletion(BSTR Street, VARIANT Zip, AutoCompletionMode Options, VARIANT ZipCodeOnly, BSTR* pVal)) = 0;               // 43, 45
};
VANTREL_UUIDOF(IStreetData, IID_IStreetData)
