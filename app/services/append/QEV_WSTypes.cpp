#include "QEV_WSTypes.h"

#include <cstring>
#include <new>
#include <string>

#include "QEV_WSMessages.h"
#include "SoapContext.h"

namespace {

template <typename Message>
SoapObject* make() {
  return new (std::nothrow) Message();
}

struct SoapTypeEntry {
  int type;
  const char* schemaName;
  SoapObject* (*make)();  // null for the built-in value types
};

const SoapTypeEntry kTypes[] = {
    {SoapTypeByte, "xsd:byte", nullptr},
    {SoapTypeInt, "xsd:int", nullptr},
    {SoapTypeDouble, "xsd:double", nullptr},
    {SoapTypeBoolean, "xsd:boolean", nullptr},
    {SoapTypeString, "xsd:string", nullptr},
    {SoapTypeBusAppDataStruct, "ns1:BusAppDataStruct", make<ns1__BusAppDataStruct>},
    {SoapTypeConsEnhanceDataStruct, "ns1:ConsEnhanceDataStruct", make<ns1__ConsEnhanceDataStruct>},
    {SoapTypeBusAppService, "ns1:BusAppService", make<_ns1__BusAppService>},
    {SoapTypeBusAppServiceResponse, "ns1:BusAppServiceResponse", make<_ns1__BusAppServiceResponse>},
    {SoapTypeConsEnhanceService, "ns1:ConsEnhanceService", make<_ns1__ConsEnhanceService>},
    {SoapTypeConsEnhanceServiceResponse, "ns1:ConsEnhanceServiceResponse", make<_ns1__ConsEnhanceServiceResponse>},
    {SoapTypeClearBusAppDataStruct, "ns1:ClearBusAppDataStruct", make<_ns1__ClearBusAppDataStruct>},
    {SoapTypeClearBusAppDataStructResponse, "ns1:ClearBusAppDataStructResponse",
     make<_ns1__ClearBusAppDataStructResponse>},
    {SoapTypeClearConsEnhanceDataStruct, "ns1:ClearConsEnhanceDataStruct", make<_ns1__ClearConsEnhanceDataStruct>},
    {SoapTypeClearConsEnhanceDataStructResponse, "ns1:ClearConsEnhanceDataStructResponse",
     make<_ns1__ClearConsEnhanceDataStructResponse>},
};

const SoapTypeEntry* entryOf(int type) {
  for (const SoapTypeEntry& entry : kTypes)
    if (entry.type == type) return &entry;
  return nullptr;
}

}  // namespace

const char* SoapTypeName(int type) {
  const SoapTypeEntry* entry = entryOf(type);
  return entry ? entry->schemaName : nullptr;
}

int SoapTypeOfName(const char* schemaName) {
  for (const SoapTypeEntry& entry : kTypes)
    if (schemaName && strcmp(entry.schemaName, schemaName) == 0) return entry.type;
  return 0;
}

SoapObject* SoapNewObject(int type) {
  const SoapTypeEntry* entry = entryOf(type);
  return entry && entry->make ? entry->make() : nullptr;
}

void SoapDeleteObject(SoapObject* object) { delete object; }

SoapObject* SoapGetElement(SoapContext* context, const char* schemaName, const char* tag) {
  int type = SoapTypeOfName(schemaName);
  const SoapTypeEntry* entry = entryOf(type);
  if (!entry || !entry->make) {
    context->Fail(SoapTagMismatch, std::string("no class for the type ") + (schemaName ? schemaName : "(none)"));
    return nullptr;
  }
  SoapObject* object = context->Instantiate(type);
  return object ? object->Get(context, tag) : nullptr;
}

int SoapPutElement(SoapContext* context, const SoapObject* object, const char* tag) {
  return object ? object->Put(context, tag) : context->error;
}
