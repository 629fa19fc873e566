// QEV_WSSoap: the proxy of the data-enhancement web service. It owns a runtime context with
// the service's namespace table and keeps the endpoint it was given (not owned; null: the
// context's default endpoint). Every operation answers the stub's status; a proxy whose
// context could not be made answers 15 (out of memory) and sends nothing.
#pragma once

#include "QEV_WSMessages.h"
#include "SoapContext.h"

class QEV_WSSoap {
 public:
  explicit QEV_WSSoap(const char* endpoint = nullptr);
  virtual ~QEV_WSSoap();
  QEV_WSSoap(const QEV_WSSoap&) = delete;
  QEV_WSSoap& operator=(const QEV_WSSoap&) = delete;

  virtual int ConsEnhanceService(_ns1__ConsEnhanceService* request, _ns1__ConsEnhanceServiceResponse* response);
  virtual int BusAppService(_ns1__BusAppService* request, _ns1__BusAppServiceResponse* response);
  virtual int ClearBusAppDataStruct(_ns1__ClearBusAppDataStruct* request,
                                    _ns1__ClearBusAppDataStructResponse* response);
  virtual int ClearConsEnhanceDataStruct(_ns1__ClearConsEnhanceDataStruct* request,
                                         _ns1__ClearConsEnhanceDataStructResponse* response);

  SoapContext* context;
  const char* endpoint;
};
