#include "QEV_WSSoap.h"

#include <new>

#include "QEV_WSStubs.h"

namespace {

// The prefixes every context of the proxy writes, and the namespaces also taken on input.
struct NamespaceRow {
  const char* prefix;
  const char* written;  // null: the context's target namespace
  const char* accepted;
};

const NamespaceRow kNamespaces[] = {
    {"SOAP-ENV", "http://schemas.xmlsoap.org/soap/envelope/", "http://www.w3.org/*/soap-envelope"},
    {"SOAP-ENC", "http://schemas.xmlsoap.org/soap/encoding/", "http://www.w3.org/*/soap-encoding"},
    {"xsi", "http://www.w3.org/2001/XMLSchema-instance", "http://www.w3.org/*/XMLSchema-instance"},
    {"xsd", "http://www.w3.org/2001/XMLSchema", "http://www.w3.org/*/XMLSchema"},
    {"ns1", nullptr, ""},
};

}  // namespace

QEV_WSSoap::QEV_WSSoap(const char* endpoint) : context(new (std::nothrow) SoapContext()), endpoint(endpoint) {
  if (context && context->namespaces.empty()) {
    for (const NamespaceRow& row : kNamespaces)
      context->namespaces.push_back({row.prefix, row.written ? row.written : context->targetNamespace, row.accepted});
  }
}

QEV_WSSoap::~QEV_WSSoap() {
  if (!context) return;
  context->DeleteObjects();
  context->FreeTemporaryData();
  context->CloseConnection();
  delete context;
}

int QEV_WSSoap::ConsEnhanceService(_ns1__ConsEnhanceService* request, _ns1__ConsEnhanceServiceResponse* response) {
  if (!context) return SoapOutOfMemory;
  return SoapCallConsEnhanceService(context, endpoint, nullptr, request, response);
}

int QEV_WSSoap::BusAppService(_ns1__BusAppService* request, _ns1__BusAppServiceResponse* response) {
  if (!context) return SoapOutOfMemory;
  return SoapCallBusAppService(context, endpoint, nullptr, request, response);
}

int QEV_WSSoap::ClearBusAppDataStruct(_ns1__ClearBusAppDataStruct* request,
                                      _ns1__ClearBusAppDataStructResponse* response) {
  if (!context) return SoapOutOfMemory;
  return SoapCallClearBusAppDataStruct(context, endpoint, nullptr, request, response);
}

int QEV_WSSoap::ClearConsEnhanceDataStruct(_ns1__ClearConsEnhanceDataStruct* request,
                                           _ns1__ClearConsEnhanceDataStructResponse* response) {
  if (!context) return SoapOutOfMemory;
  return SoapCallClearConsEnhanceDataStruct(context, endpoint, nullptr, request, response);
}
