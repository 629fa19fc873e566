#include "EnhancementServiceClient.h"

#include <new>

namespace {

template <typename T>
std::unique_ptr<T> make() {
  return std::unique_ptr<T>(new (std::nothrow) T());
}

}  // namespace

EnhancementServiceClient::EnhancementServiceClient(const char* endpoint)
    : m_pProxy(new (std::nothrow) QEV_WSSoap(endpoint)),
      m_pBusAppDataStruct(make<ns1__BusAppDataStruct>()),
      m_pBusAppService(make<_ns1__BusAppService>()),
      m_pBusAppServiceResponse(make<_ns1__BusAppServiceResponse>()),
      m_pClearBusAppDataStruct(make<_ns1__ClearBusAppDataStruct>()),
      m_pClearBusAppDataStructResponse(make<_ns1__ClearBusAppDataStructResponse>()),
      m_pConsEnhanceDataStruct(make<ns1__ConsEnhanceDataStruct>()),
      m_pConsEnhanceService(make<_ns1__ConsEnhanceService>()),
      m_pConsEnhanceServiceResponse(make<_ns1__ConsEnhanceServiceResponse>()),
      m_pClearConsEnhanceDataStruct(make<_ns1__ClearConsEnhanceDataStruct>()),
      m_pClearConsEnhanceDataStructResponse(make<_ns1__ClearConsEnhanceDataStructResponse>()) {}

bool EnhancementServiceClient::BusAppService() {
  if (!m_pProxy || !m_pBusAppService || !m_pBusAppServiceResponse) return false;
  m_pBusAppService->dataStru = m_pBusAppDataStruct.get();
  m_pBusAppService->servType = m_nServiceType;
  m_pBusAppService->soap = m_pProxy->context;
  return m_pProxy->BusAppService(m_pBusAppService.get(), m_pBusAppServiceResponse.get()) == SoapOk;
}
