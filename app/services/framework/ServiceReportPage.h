// ServiceReportPage: one of the report pages a service family draws inside the printed service
// report (address correction, duplicate check, phone check, address check). The report hands
// the page its line position (0.01 inch below the top of the page), lets it print a part and
// takes the position back; a page object lives only while one printed page is drawn.
//
// Every part does nothing here; a family's page prints the parts it has.
#pragma once

#include <cstdint>

#include "afxwin.h"

class ServiceReportPage {
 public:
  enum Kind { kAddressCorrection, kDuplicateCheck, kPhoneCheck, kAddressCheck };

  virtual ~ServiceReportPage() = default;

  virtual void PrintTitle(CDC*) {}
  virtual void LoadResults() {}
  virtual void PrintSummary(CDC*) {}
  virtual void PrintScoreTables(CDC*) {}
  // The detail part of the report's printed page `page` (1 for the first).
  virtual void PrintDetailPage(CDC*, UINT) {}

  int16_t m_nLinePos = 0;
};
