// The call stubs of the data-enhancement web service, one per operation. Each takes the
// context, the endpoint (null: the context's default endpoint), the SOAP action (null: the
// target namespace followed by the operation's name), the request, and the response (null:
// the request is sent and nothing is read). The result is the context's status, 0 on success.
#pragma once

#include "QEV_WSMessages.h"
#include "SoapContext.h"

int SoapCallConsEnhanceService(SoapContext* context, const char* endpoint, const char* action,
                               const _ns1__ConsEnhanceService* request, _ns1__ConsEnhanceServiceResponse* response);
int SoapCallBusAppService(SoapContext* context, const char* endpoint, const char* action,
                          const _ns1__BusAppService* request, _ns1__BusAppServiceResponse* response);
int SoapCallClearBusAppDataStruct(SoapContext* context, const char* endpoint, const char* action,
                                  const _ns1__ClearBusAppDataStruct* request,
                                  _ns1__ClearBusAppDataStructResponse* response);
int SoapCallClearConsEnhanceDataStruct(SoapContext* context, const char* endpoint, const char* action,
                                       const _ns1__ClearConsEnhanceDataStruct* request,
                                       _ns1__ClearConsEnhanceDataStructResponse* response);
