// The two fixed records of Canadian address processing, plain data copied whole:
// CanadianAddressRecord, the inputs, parsed parts and results of one address, and
// CanadianMatchRecord, one decoded record of a Canadian address table. Every text is
// NUL-terminated within its array (the widths count the NUL).
#pragma once

#include <cstdint>

struct CanadianAddressRecord {
  char AddressType[1];  // '1' to '5' or 'A' to 'F'; a single byte, not a text
  char Address[251];
  char Address2[251];
  char Suite[251];
  // Room for a civic number of 6 characters with its fraction (" 1/2") as FormatParts writes it.
  char Range[11];
  char RangeSuffix[2];
  char StreetName[31];
  char StreetType[7];
  char StreetDirection[3];
  char SuiteName[31];
  char SuiteNumber[7];
  char ParsedLockBox[251];
  char LockBoxNumber[6];
  char ParsedRouteService[251];
  char RouteServiceName[3];
  char RouteServiceNumber[5];
  char City[31];
  char CityAbbreviation[31];
  char Province[3];
  char PostalCode[7];
  char ParsedDeliveryInstallation[251];
  char DeliveryInstallationType[6];
  char DeliveryInstallationQualifier[16];
  char Company[31];
  char ExtraInformation[101];
  char Trace[33];
  uint32_t ParseFlags;
  uint32_t ResultFlagsLow;
  uint32_t ResultFlagsHigh;
  char StatusCode;
  char ErrorCode;
};
static_assert(sizeof(CanadianAddressRecord) == 1888, "CanadianAddressRecord keeps its layout");

struct CanadianMatchRecord {
  char RecordTypeCode[2];
  char AddressTypeCode[2];
  char ProvinceCode[3];
  char DirectoryAreaName[31];
  char StreetName[31];
  char StreetTypeCode[7];
  char StreetDirectionCode[3];
  char SASequenceCode[2];
  char SAToNumber[7];
  char SANumberSuffixToCode[2];
  char SuiteToNumber[7];
  char SAFromNumber[7];
  char SANumberSuffixFromCode[2];
  char SuiteFromNumber[7];
  char MunicipalityName[31];
  char ProvinceAccentInd[2];
  char DirectoryAreaNameAccentInd[2];
  char MunicipalityNameAccentInd[2];
  char StreetNameAccentInd[2];
  char PostalCode[7];
  char RouteServiceBoxToNumber[6];
  char RouteServiceBoxFromNumber[6];
  char RouteServiceTypeDescription[3];
  char RouteServiceNumber[5];
  char DeliveryInstallationAreaName[31];
  char DeliveryInstallationTypeDescription[6];
  char DeliveryInstallationQualifierName[16];
  char LockBoxBagToNumber[6];
  char LockBoxBagFromNumber[6];
  char DeliveryInstallationAreaNameAccentInd[2];
  char BuildingName[31];
  char BuildingTypeCode[2];
  char LVRNameAccentInd[2];
  char LargeVolumeReceiverName[61];
  char GovtDepartmentNameAccentInd[2];
  char GovtBranchNameAccentInd[2];
  char DepartmentName[31];
  char BranchName[31];
  char LanguageCode[2];
  char GeneralDeliveryNameAccentInd[2];
  char GeneralDeliveryDescription[61];
};
static_assert(sizeof(CanadianMatchRecord) == 473, "CanadianMatchRecord keeps its layout");
