// EnhancementServiceClient: the holder of a proxy of the data-enhancement web service and of
// one object of every message class, each null when it could not be made. The business call
// sends the holder's business record with its service type and reads the answer into the
// holder's business response.
#pragma once

#include <memory>

#include "QEV_WSSoap.h"

class EnhancementServiceClient {
 public:
  explicit EnhancementServiceClient(const char* endpoint = nullptr);
  EnhancementServiceClient(const EnhancementServiceClient&) = delete;
  EnhancementServiceClient& operator=(const EnhancementServiceClient&) = delete;

  // True only when the call's status is 0.
  bool BusAppService();

  std::unique_ptr<QEV_WSSoap> m_pProxy;
  int m_nServiceType = 0;
  std::unique_ptr<ns1__BusAppDataStruct> m_pBusAppDataStruct;
  std::unique_ptr<_ns1__BusAppService> m_pBusAppService;
  std::unique_ptr<_ns1__BusAppServiceResponse> m_pBusAppServiceResponse;
  std::unique_ptr<_ns1__ClearBusAppDataStruct> m_pClearBusAppDataStruct;
  std::unique_ptr<_ns1__ClearBusAppDataStructResponse> m_pClearBusAppDataStructResponse;
  std::unique_ptr<ns1__ConsEnhanceDataStruct> m_pConsEnhanceDataStruct;
  std::unique_ptr<_ns1__ConsEnhanceService> m_pConsEnhanceService;
  std::unique_ptr<_ns1__ConsEnhanceServiceResponse> m_pConsEnhanceServiceResponse;
  std::unique_ptr<_ns1__ClearConsEnhanceDataStruct> m_pClearConsEnhanceDataStruct;
  std::unique_ptr<_ns1__ClearConsEnhanceDataStructResponse> m_pClearConsEnhanceDataStructResponse;
};
