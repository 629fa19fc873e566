// The type identifiers of the service's message classes and the runtime's type dispatch over
// them and the built-in schema types: a type's schema name, making and deleting an object of
// a type, and reading or writing an element of a type named by its schema name.
#pragma once

#include "SoapElementTable.h"

enum QEV_WSType : int {
  SoapTypeBusAppDataStruct = SoapTypeFirstRecord,
  SoapTypeConsEnhanceDataStruct,
  SoapTypeBusAppService,
  SoapTypeBusAppServiceResponse,
  SoapTypeConsEnhanceService,
  SoapTypeConsEnhanceServiceResponse,
  SoapTypeClearBusAppDataStruct,
  SoapTypeClearBusAppDataStructResponse,
  SoapTypeClearConsEnhanceDataStruct,
  SoapTypeClearConsEnhanceDataStructResponse,
};

// "xsd:int", "ns1:BusAppDataStruct", ...; null for a type the runtime does not know.
const char* SoapTypeName(int type);
// The type of a schema name; 0 when unknown.
int SoapTypeOfName(const char* schemaName);
// A new object of a message class at its defaults, owned by the caller; null for a type that
// is not a class, or when there is no memory.
SoapObject* SoapNewObject(int type);
void SoapDeleteObject(SoapObject* object);
// Reads context->element as an element of a class type; null with the context's error set.
SoapObject* SoapGetElement(SoapContext* context, const char* schemaName, const char* tag);
// Writes an object as an element; the context's error.
int SoapPutElement(SoapContext* context, const SoapObject* object, const char* tag);
