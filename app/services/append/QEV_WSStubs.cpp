#include "QEV_WSStubs.h"

#include <new>
#include <string>

#include "SoapEnvelope.h"
#include "SoapHttp.h"
#include "wininet.h"

namespace {

struct Operation {
  const char* name;          // the SOAP action's last part
  const char* requestTag;
  const char* responseTag;
};

const Operation kConsEnhanceService = {"ConsEnhanceService", "ns1:ConsEnhanceService",
                                       "ns1:ConsEnhanceServiceResponse"};
const Operation kBusAppService = {"BusAppService", "ns1:BusAppService", "ns1:BusAppServiceResponse"};
const Operation kClearBusAppDataStruct = {"ClearBusAppDataStruct", "ns1:ClearBusAppDataStruct",
                                          "ns1:ClearBusAppDataStructResponse"};
const Operation kClearConsEnhanceDataStruct = {"ClearConsEnhanceDataStruct", "ns1:ClearConsEnhanceDataStruct",
                                               "ns1:ClearConsEnhanceDataStructResponse"};

// Reads the reply of a sent request into `response`.
void receive(SoapContext* soap, const Operation& operation, SoapObject* response) {
  if (SoapHttpReceive(soap) != SoapOk) return;
  // A fault comes with HTTP 500; anything else under that status is the server's error.
  bool serverError = soap->httpStatus == HTTP_STATUS_SERVER_ERROR;
  if (SoapReceiveEnvelope(soap) == SoapOk) {
    if (serverError || !soap->Matches(soap->element, operation.responseTag))
      SoapReceiveFault(soap);
    else
      response->Get(soap, operation.responseTag);
  }
  if (serverError && soap->error != SoapFault) soap->Replace(SoapHttpError, "the server answered HTTP 500");
}

int call(SoapContext* soap, const char* endpoint, const char* action, const Operation& operation,
         const SoapObject* request, SoapObject* response) {
  if (!soap) return SoapOutOfMemory;
  try {
    soap->BeginMessage();
    if (!request) return soap->Fail(SoapOutOfMemory, "no request object");
    std::string url = endpoint ? endpoint : soap->DefaultEndpoint();
    std::string soapAction = action ? action : soap->NamespaceOf("ns1") + operation.name;
    soap->encodingStyle.clear();
    request->MarkForSerialization(soap);
    auto writeMessage = [&] {
      SoapSendEnvelopeStart(soap);
      SoapSendBodyStart(soap);
      request->Put(soap, operation.requestTag);
      SoapSendBodyEnd(soap);
      SoapSendEnvelopeEnd(soap);
    };
    soap->BeginCount();
    writeMessage();
    if (SoapHttpPost(soap, url, soapAction, soap->count, writeMessage) == SoapOk && response) {
      response->SetDefaults(soap);
      receive(soap, operation, response);
    }
  } catch (const std::bad_alloc&) {
    soap->Replace(SoapOutOfMemory, "no memory for the call");
  }
  soap->CloseConnection();
  return soap->error;
}

}  // namespace

int SoapCallConsEnhanceService(SoapContext* context, const char* endpoint, const char* action,
                               const _ns1__ConsEnhanceService* request, _ns1__ConsEnhanceServiceResponse* response) {
  return call(context, endpoint, action, kConsEnhanceService, request, response);
}

int SoapCallBusAppService(SoapContext* context, const char* endpoint, const char* action,
                          const _ns1__BusAppService* request, _ns1__BusAppServiceResponse* response) {
  return call(context, endpoint, action, kBusAppService, request, response);
}

int SoapCallClearBusAppDataStruct(SoapContext* context, const char* endpoint, const char* action,
                                  const _ns1__ClearBusAppDataStruct* request,
                                  _ns1__ClearBusAppDataStructResponse* response) {
  return call(context, endpoint, action, kClearBusAppDataStruct, request, response);
}

int SoapCallClearConsEnhanceDataStruct(SoapContext* context, const char* endpoint, const char* action,
                                       const _ns1__ClearConsEnhanceDataStruct* request,
                                       _ns1__ClearConsEnhanceDataStructResponse* response) {
  return call(context, endpoint, action, kClearConsEnhanceDataStruct, request, response);
}
