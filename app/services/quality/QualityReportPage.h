// QualityReportPage: what the change-of-address and quality services' printed report pages
// share: the list, the service, a painter of their own for fonts and centred titles, the left
// margin of the report (the page margin the report gives every page) and label/value lines.
// Lines are drawn at the page's line position and advance it, as the report's own lines do.
#pragma once

#include <cstdint>
#include <string>

#include "ReportPainter.h"
#include "ServiceReportPage.h"

class CPrintInfo;
class FileObject;

class QualityReportPage : public ServiceReportPage {
 public:
  QualityReportPage(FileObject* list, int16_t serviceId, CDC* dc, CPrintInfo* info);

  static constexpr int16_t kTitleFont = 4, kTextFont = 9;
  static constexpr int kValueColumn = 420;  // x of the values, 0.01 inch from the left edge

 protected:
  // The title centred on the page in the title font; the page's line position stays.
  void DrawTitle(CDC* dc, const char* text);
  // A line of the text font at the left margin (and its value in the value column).
  void DrawLine(CDC* dc, const std::string& label, const std::string& value = std::string());
  void DrawLine(CDC* dc, const std::string& label, int32_t count);
  int LineHeight(CDC* dc) const;

  FileObject* m_pList;
  int16_t m_nServiceId;
  int16_t m_nLeftMargin = 75;
  ReportPainter m_Painter;
};
