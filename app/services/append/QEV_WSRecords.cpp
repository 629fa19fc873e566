// The element tables of the two records (schema types ns1:BusAppDataStruct and
// ns1:ConsEnhanceDataStruct), in the order the service writes them.
#include "QEV_WSMessages.h"

#include <iterator>

namespace {

constexpr SoapOccurrence kOptional = SoapOccurrence::Optional;
constexpr SoapOccurrence kRequired = SoapOccurrence::Required;

constexpr SoapElement kBusAppElements[] = {
    {"ns1:Rec_No", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::Rec_No>(), kOptional},
    {"ns1:Company", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::Company>(), kOptional},
    {"ns1:Phone", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::Phone>(), kOptional},
    {"ns1:Address", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::Address>(), kOptional},
    {"ns1:StName", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::StName>(), kOptional},
    {"ns1:StRange", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::StRange>(), kOptional},
    {"ns1:PostDir", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::PostDir>(), kOptional},
    {"ns1:PreDir", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::PreDir>(), kOptional},
    {"ns1:StSuffix", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::StSuffix>(), kOptional},
    {"ns1:SteRange", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::SteRange>(), kOptional},
    {"ns1:SteName", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::SteName>(), kOptional},
    {"ns1:Suite", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::Suite>(), kOptional},
    {"ns1:City", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::City>(), kOptional},
    {"ns1:State", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::State>(), kOptional},
    {"ns1:Zip", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::Zip>(), kOptional},
    {"ns1:Zip4", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::Zip4>(), kOptional},
    {"ns1:Sic", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::Sic>(), kOptional},
    {"ns1:LastLine", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::LastLine>(), kOptional},
    {"ns1:Contact", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::Contact>(), kOptional},
    {"ns1:TitleCode", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::TitleCode>(), kOptional},
    {"ns1:Title", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::Title>(), kOptional},
    {"ns1:Gender", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::Gender>(), kOptional},
    {"ns1:EmployeeSizeCode", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::EmployeeSizeCode>(), kOptional},
    {"ns1:EmployeeSize", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::EmployeeSize>(), kOptional},
    {"ns1:SalesVolumeCode", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::SalesVolumeCode>(), kOptional},
    {"ns1:SalesVolume", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::SalesVolume>(), kOptional},
    {"ns1:Fax", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::Fax>(), kOptional},
    {"ns1:BusinessDunsNumber", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::BusinessDunsNumber>(), kOptional},
    {"ns1:AddrTypeCode", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::AddrTypeCode>(), kOptional},
    {"ns1:MatchCode", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::MatchCode>(), kOptional},
    {"ns1:MC_CAR", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::MC_CAR>(), kOptional},
    {"ns1:MC_CA", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::MC_CA>(), kOptional},
    {"ns1:MC_AR", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::MC_AR>(), kOptional},
    {"ns1:MC_A", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::MC_A>(), kOptional},
    {"ns1:MC_C", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::MC_C>(), kOptional},
    {"ns1:Addr_Err", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::Addr_Err>(), kOptional},
    {"ns1:MatchLevel", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::MatchLevel>(), kOptional},
    {"ns1:DPB", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::DPB>(), kOptional},
    {"ns1:CompanyPercentMatch", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::CompanyPercentMatch>(), kOptional},
    {"ns1:Sic_Cnt", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::Sic_Cnt>(), kOptional},
    {"ns1:Sic_Desc", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::Sic_Desc>(), kOptional},
    {"ns1:ServerStatus", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::ServerStatus>(), kOptional},
    {"ns1:FranchiseInd", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::FranchiseInd>(), kOptional},
    {"ns1:NAICS", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::NAICS>(), kOptional},
    {"ns1:NAICS_Desc", SoapTypeString, SoapMember::Of<&ns1__BusAppDataStruct::NAICS_Desc>(), kOptional},
    {"ns1:TimeTake", SoapTypeInt, SoapMember::Of<&ns1__BusAppDataStruct::TimeTake>(), kRequired},
    {"ns1:MatchType", SoapTypeInt, SoapMember::Of<&ns1__BusAppDataStruct::MatchType>(), kRequired},
    {"ns1:MatchScore", SoapTypeDouble, SoapMember::Of<&ns1__BusAppDataStruct::MatchScore>(), kRequired},
    {"ns1:MatchStatus", SoapTypeBoolean, SoapMember::Of<&ns1__BusAppDataStruct::MatchStatus>(), kRequired},
};

constexpr SoapElement kConsEnhanceElements[] = {
    {"ns1:Rec_No", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::Rec_No>(), kOptional},
    {"ns1:FullName", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::FullName>(), kOptional},
    {"ns1:FirstName", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::FirstName>(), kOptional},
    {"ns1:LastName", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::LastName>(), kOptional},
    {"ns1:Address", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::Address>(), kOptional},
    {"ns1:Suite", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::Suite>(), kOptional},
    {"ns1:City", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::City>(), kOptional},
    {"ns1:State", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::State>(), kOptional},
    {"ns1:Zip", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::Zip>(), kOptional},
    {"ns1:CityStZIP", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::CityStZIP>(), kOptional},
    {"ns1:PerInHse", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::PerInHse>(), kOptional},
    {"ns1:NameAge", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::NameAge>(), kOptional},
    {"ns1:OwnRent", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::OwnRent>(), kOptional},
    {"ns1:HOH_Age", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::HOH_Age>(), kOptional},
    {"ns1:MarryStatus", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::MarryStatus>(), kOptional},
    {"ns1:LenResident", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::LenResident>(), kOptional},
    {"ns1:DwellType", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::DwellType>(), kOptional},
    {"ns1:NumAdults", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::NumAdults>(), kOptional},
    {"ns1:PresChild", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::PresChild>(), kOptional},
    {"ns1:Income", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::Income>(), kOptional},
    {"ns1:incomeInd", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::incomeInd>(), kOptional},
    {"ns1:BankCard", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::BankCard>(), kOptional},
    {"ns1:SR_Card", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::SR_Card>(), kOptional},
    {"ns1:SS_Card", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::SS_Card>(), kOptional},
    {"ns1:UR_Card", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::UR_Card>(), kOptional},
    {"ns1:US_Card", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::US_Card>(), kOptional},
    {"ns1:OilGas_Card", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::OilGas_Card>(), kOptional},
    {"ns1:FC_Card", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::FC_Card>(), kOptional},
    {"ns1:TE_Card", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::TE_Card>(), kOptional},
    {"ns1:Misc_Card", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::Misc_Card>(), kOptional},
    {"ns1:PMB", SoapTypeString, SoapMember::Of<&ns1__ConsEnhanceDataStruct::PMB>(), kOptional},
};

}  // namespace

SoapElementTable ns1__BusAppDataStruct::Elements() { return {kBusAppElements, std::size(kBusAppElements)}; }

SoapElementTable ns1__ConsEnhanceDataStruct::Elements() {
  return {kConsEnhanceElements, std::size(kConsEnhanceElements)};
}
