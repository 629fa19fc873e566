// The messages of the data-enhancement web service: the business and consumer records and the
// request and response elements of its four operations, all in the target namespace (ns1),
// document/literal. Each class holds its members and the context that made it; its element
// table (in QEV_WSRecords.cpp and QEV_WSOperations.cpp) says how it is written and read.
#pragma once

#include "QEV_WSTypes.h"
#include "SoapElementTable.h"

// The business record. Texts are optional; the four numbers at the end are always written.
class ns1__BusAppDataStruct : public SoapMessage<ns1__BusAppDataStruct> {
 public:
  static constexpr int kSoapType = SoapTypeBusAppDataStruct;
  static SoapElementTable Elements();

  char *Rec_No = nullptr, *Company = nullptr, *Phone = nullptr;
  char *Address = nullptr, *StName = nullptr, *StRange = nullptr;
  char *PostDir = nullptr, *PreDir = nullptr, *StSuffix = nullptr;
  char *SteRange = nullptr, *SteName = nullptr, *Suite = nullptr;
  char *City = nullptr, *State = nullptr, *Zip = nullptr;
  char *Zip4 = nullptr, *Sic = nullptr, *LastLine = nullptr;
  char *Contact = nullptr, *TitleCode = nullptr, *Title = nullptr;
  char *Gender = nullptr, *EmployeeSizeCode = nullptr, *EmployeeSize = nullptr;
  char *SalesVolumeCode = nullptr, *SalesVolume = nullptr, *Fax = nullptr;
  char *BusinessDunsNumber = nullptr, *AddrTypeCode = nullptr, *MatchCode = nullptr;
  char *MC_CAR = nullptr, *MC_CA = nullptr, *MC_AR = nullptr;
  char *MC_A = nullptr, *MC_C = nullptr, *Addr_Err = nullptr;
  char *MatchLevel = nullptr, *DPB = nullptr, *CompanyPercentMatch = nullptr;
  char *Sic_Cnt = nullptr, *Sic_Desc = nullptr, *ServerStatus = nullptr;
  char *FranchiseInd = nullptr, *NAICS = nullptr, *NAICS_Desc = nullptr;
  int TimeTake = 0;
  int MatchType = 0;
  double MatchScore = 0.0;
  bool MatchStatus = false;
};

// The consumer record: texts only, all optional.
class ns1__ConsEnhanceDataStruct : public SoapMessage<ns1__ConsEnhanceDataStruct> {
 public:
  static constexpr int kSoapType = SoapTypeConsEnhanceDataStruct;
  static SoapElementTable Elements();

  char *Rec_No = nullptr, *FullName = nullptr, *FirstName = nullptr;
  char *LastName = nullptr, *Address = nullptr, *Suite = nullptr;
  char *City = nullptr, *State = nullptr, *Zip = nullptr;
  char *CityStZIP = nullptr, *PerInHse = nullptr, *NameAge = nullptr;
  char *OwnRent = nullptr, *HOH_Age = nullptr, *MarryStatus = nullptr;
  char *LenResident = nullptr, *DwellType = nullptr, *NumAdults = nullptr;
  char *PresChild = nullptr, *Income = nullptr, *incomeInd = nullptr;
  char *BankCard = nullptr, *SR_Card = nullptr, *SS_Card = nullptr;
  char *UR_Card = nullptr, *US_Card = nullptr, *OilGas_Card = nullptr;
  char *FC_Card = nullptr, *TE_Card = nullptr, *Misc_Card = nullptr;
  char *PMB = nullptr;
};

// The operation elements: one record (null writes no child) and, for the business request,
// the service type.
class _ns1__BusAppService : public SoapMessage<_ns1__BusAppService> {
 public:
  static constexpr int kSoapType = SoapTypeBusAppService;
  static SoapElementTable Elements();

  ns1__BusAppDataStruct* dataStru = nullptr;
  int servType = 0;
};

class _ns1__BusAppServiceResponse : public SoapMessage<_ns1__BusAppServiceResponse> {
 public:
  static constexpr int kSoapType = SoapTypeBusAppServiceResponse;
  static SoapElementTable Elements();

  ns1__BusAppDataStruct* BusAppServiceResult = nullptr;
};

class _ns1__ConsEnhanceService : public SoapMessage<_ns1__ConsEnhanceService> {
 public:
  static constexpr int kSoapType = SoapTypeConsEnhanceService;
  static SoapElementTable Elements();

  ns1__ConsEnhanceDataStruct* dataStru = nullptr;
};

class _ns1__ConsEnhanceServiceResponse : public SoapMessage<_ns1__ConsEnhanceServiceResponse> {
 public:
  static constexpr int kSoapType = SoapTypeConsEnhanceServiceResponse;
  static SoapElementTable Elements();

  ns1__ConsEnhanceDataStruct* ConsEnhanceServiceResult = nullptr;
};

class _ns1__ClearBusAppDataStruct : public SoapMessage<_ns1__ClearBusAppDataStruct> {
 public:
  static constexpr int kSoapType = SoapTypeClearBusAppDataStruct;
  static SoapElementTable Elements();

  ns1__BusAppDataStruct* dataStru = nullptr;
};

class _ns1__ClearBusAppDataStructResponse : public SoapMessage<_ns1__ClearBusAppDataStructResponse> {
 public:
  static constexpr int kSoapType = SoapTypeClearBusAppDataStructResponse;
  static SoapElementTable Elements();

  ns1__BusAppDataStruct* ClearBusAppDataStructResult = nullptr;
};

class _ns1__ClearConsEnhanceDataStruct : public SoapMessage<_ns1__ClearConsEnhanceDataStruct> {
 public:
  static constexpr int kSoapType = SoapTypeClearConsEnhanceDataStruct;
  static SoapElementTable Elements();

  ns1__ConsEnhanceDataStruct* dataStru = nullptr;
};

class _ns1__ClearConsEnhanceDataStructResponse : public SoapMessage<_ns1__ClearConsEnhanceDataStructResponse> {
 public:
  static constexpr int kSoapType = SoapTypeClearConsEnhanceDataStructResponse;
  static SoapElementTable Elements();

  ns1__ConsEnhanceDataStruct* ClearConsEnhanceDataStructResult = nullptr;
};
