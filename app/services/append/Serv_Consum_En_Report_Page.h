// Serv_Consum_En_Report_Page: one printed page of the "Consumer Enhancement Detail Report",
// made by the job for each print page after the summary and dropped after it. It reads the
// detail lines the update stored and prints those of its detail page, and the page number at
// the foot. Only lines that are in the store are printed, whatever size the store states.
//
// Positions are the report's logical units with y counted downwards; text is drawn at the
// negated y, as the report's mapping mode counts y upwards.
#pragma once

#include <cstdint>

#include "ConsEnResult.h"
#include "ReportPainter.h"
#include "afxwin.h"

class CPrintInfo;
class FileObject;

class Serv_Consum_En_Report_Page {
 public:
  Serv_Consum_En_Report_Page(FileObject* list, CDC* dc, CPrintInfo* info);
  virtual ~Serv_Consum_En_Report_Page() = default;
  Serv_Consum_En_Report_Page(const Serv_Consum_En_Report_Page&) = delete;
  Serv_Consum_En_Report_Page& operator=(const Serv_Consum_En_Report_Page&) = delete;

  void SetPage(int16_t linePosition) { m_Painter.m_nLinePos = linePosition; }
  int16_t GetLinePosition() const { return m_Painter.m_nLinePos; }
  void PrintTitle(CDC* dc);
  // Detail page d (from 1): its lines, then "Page d" at the foot.
  bool PrintDetailPage(CDC* dc, int32_t detailPage);
  void PrintLine(CDC* dc, const ReportLine& line);

  // The printed text of a line: a heading (count and percent 0) or a count line.
  static void FormatLine(const ReportLine& line, char* out, size_t size);

 private:
  ReportPainter m_Painter;
  FileObject* m_pList;
  CRect m_rcDraw;
};
