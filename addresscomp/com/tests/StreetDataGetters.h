// Every text getter of IStreetData beside the street engine's getter it reads, for the tests
// that compare a client's answers with the engine's.
#pragma once

#include "LocivexContract.h"
#include "cStreetData.h"

// Ties a text property of the COM interface to the engine method that supplies its text, both held
// as member pointers. A test walks the table, calls each side on an object of its own and compares
// the two texts; a row holds no object and calls nothing itself.
struct StreetDataGetter {
  HRESULT (STDMETHODCALLTYPE IStreetData::*com)(BSTR*);
  const char* (cStreetData::*engine)();
};

// The compiler checks signatures, not pairing: a row joining get_Plus4Low with GetPlus4High would
// still compile, so a new row needs both names matched by eye. A getter that returns a number or
// takes an argument does not fit the row type. Being inline, the table can be included by several
// test sources without duplicate definitions.
inline const StreetDataGetter kStreetDataGetters[] = {
    {&IStreetData::get_Company, &cStreetData::GetCompany},
    {&IStreetData::get_PrimaryRangeLow, &cStreetData::GetPrimaryRangeLow},
    {&IStreetData::get_PrimaryRangeHigh, &cStreetData::GetPrimaryRangeHigh},
    {&IStreetData::get_PrimaryRangeOddEven, &cStreetData::GetPrimaryRangeOddEven},
    {&IStreetData::get_PreDirection, &cStreetData::GetPreDirection},
    {&IStreetData::get_StreetName, &cStreetData::GetStreetName},
    {&IStreetData::get_Suffix, &cStreetData::GetSuffix},
    {&IStreetData::get_PostDirection, &cStreetData::GetPostDirection},
    {&IStreetData::get_SuiteName, &cStreetData::GetSuiteName},
    {&IStreetData::get_SuiteRangeLow, &cStreetData::GetSuiteRangeLow},
    {&IStreetData::get_SuiteRangeHigh, &cStreetData::GetSuiteRangeHigh},
    {&IStreetData::get_SuiteRangeOddEven, &cStreetData::GetSuiteRangeOddEven},
    {&IStreetData::get_Zip, &cStreetData::GetZip},
    {&IStreetData::get_Plus4Low, &cStreetData::GetPlus4Low},
    {&IStreetData::get_Plus4High, &cStreetData::GetPlus4High},
    {&IStreetData::get_CarrierRoute, &cStreetData::GetCarrierRoute},
    {&IStreetData::get_CountyFips, &cStreetData::GetCountyFips},
    {&IStreetData::get_CongressionalDistrict, &cStreetData::GetCongressionalDistrict},
    {&IStreetData::get_AddressType, &cStreetData::GetAddressType},
    {&IStreetData::get_LastLineNumber, &cStreetData::GetLastLineNumber},
    {&IStreetData::get_UrbanizationCode, &cStreetData::GetUrbanizationCode},
    {&IStreetData::get_UrbanizationName, &cStreetData::GetUrbanizationName},
    {&IStreetData::get_LacsIndicator, &cStreetData::GetLacsIndicator},
    {&IStreetData::get_BaseAlternateIndicator, &cStreetData::GetBaseAlternateIndicator},
    {&IStreetData::get_DeliveryInstallation, &cStreetData::GetDeliveryInstallation},
};
