// The job's block of the HTML summary page, by the service that made the result.
#include "HtmlServiceReports.h"
#include "ServicesBase.h"

std::string ServicesBase::HtmlReportBlock(int16_t serviceId) {
  switch (serviceId) {
    case 0:
    case 4:
    case 22:
    case 23: return WriteNcoaHtmlReport(m_pList);
    case 15: return WriteAddressHtmlReport(m_pList);
    default: return std::string();
  }
}
