// The element tables of the operations' request and response elements.
#include "QEV_WSMessages.h"

#include <iterator>

namespace {

constexpr SoapOccurrence kOptional = SoapOccurrence::Optional;
constexpr SoapOccurrence kRequired = SoapOccurrence::Required;

constexpr SoapElement kBusAppServiceElements[] = {
    {"ns1:dataStru", SoapTypeBusAppDataStruct, SoapMember::Of<&_ns1__BusAppService::dataStru>(), kOptional},
    {"ns1:servType", SoapTypeInt, SoapMember::Of<&_ns1__BusAppService::servType>(), kRequired},
};
constexpr SoapElement kBusAppServiceResponseElements[] = {
    {"ns1:BusAppServiceResult", SoapTypeBusAppDataStruct, SoapMember::Of<&_ns1__BusAppServiceResponse::BusAppServiceResult>(), kOptional},
};
constexpr SoapElement kConsEnhanceServiceElements[] = {
    {"ns1:dataStru", SoapTypeConsEnhanceDataStruct, SoapMember::Of<&_ns1__ConsEnhanceService::dataStru>(), kOptional},
};
constexpr SoapElement kConsEnhanceServiceResponseElements[] = {
    {"ns1:ConsEnhanceServiceResult", SoapTypeConsEnhanceDataStruct, SoapMember::Of<&_ns1__ConsEnhanceServiceResponse::ConsEnhanceServiceResult>(), kOptional},
};
constexpr SoapElement kClearBusAppDataStructElements[] = {
    {"ns1:dataStru", SoapTypeBusAppDataStruct, SoapMember::Of<&_ns1__ClearBusAppDataStruct::dataStru>(), kOptional},
};
constexpr SoapElement kClearBusAppDataStructResponseElements[] = {
    {"ns1:ClearBusAppDataStructResult", SoapTypeBusAppDataStruct, SoapMember::Of<&_ns1__ClearBusAppDataStructResponse::ClearBusAppDataStructResult>(), kOptional},
};
constexpr SoapElement kClearConsEnhanceDataStructElements[] = {
    {"ns1:dataStru", SoapTypeConsEnhanceDataStruct, SoapMember::Of<&_ns1__ClearConsEnhanceDataStruct::dataStru>(), kOptional},
};
constexpr SoapElement kClearConsEnhanceDataStructResponseElements[] = {
    {"ns1:ClearConsEnhanceDataStructResult", SoapTypeConsEnhanceDataStruct, SoapMember::Of<&_ns1__ClearConsEnhanceDataStructResponse::ClearConsEnhanceDataStructResult>(), kOptional},
};

}  // namespace

SoapElementTable _ns1__BusAppService::Elements() { return {kBusAppServiceElements, std::size(kBusAppServiceElements)}; }
SoapElementTable _ns1__BusAppServiceResponse::Elements() { return {kBusAppServiceResponseElements, std::size(kBusAppServiceResponseElements)}; }
SoapElementTable _ns1__ConsEnhanceService::Elements() { return {kConsEnhanceServiceElements, std::size(kConsEnhanceServiceElements)}; }
SoapElementTable _ns1__ConsEnhanceServiceResponse::Elements() { return {kConsEnhanceServiceResponseElements, std::size(kConsEnhanceServiceResponseElements)}; }
SoapElementTable _ns1__ClearBusAppDataStruct::Elements() { return {kClearBusAppDataStructElements, std::size(kClearBusAppDataStructElements)}; }
SoapElementTable _ns1__ClearBusAppDataStructResponse::Elements() { return {kClearBusAppDataStructResponseElements, std::size(kClearBusAppDataStructResponseElements)}; }
SoapElementTable _ns1__ClearConsEnhanceDataStruct::Elements() { return {kClearConsEnhanceDataStructElements, std::size(kClearConsEnhanceDataStructElements)}; }
SoapElementTable _ns1__ClearConsEnhanceDataStructResponse::Elements() { return {kClearConsEnhanceDataStructResponseElements, std::size(kClearConsEnhanceDataStructResponseElements)}; }
