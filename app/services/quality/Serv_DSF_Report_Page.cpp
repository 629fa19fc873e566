/*
 * Loads the delivery-point counts of one service and prints them as label and count lines,
 * followed by the mail-score table. The printing methods only read m_Result, so LoadResults has to
 * run first or they show zeros.
 */
#include "Serv_DSF_Report_Page.h"

#include <cstdio>

#include "FileObject.h"
#include "ServicesStore.h"
#include "StoredNcoaResult.h"

Serv_DSF_Report_Page::Serv_DSF_Report_Page(FileObject* list, int16_t serviceId, CDC* dc, CPrintInfo* info)
    : QualityReportPage(list, serviceId, dc, info) {}

void Serv_DSF_Report_Page::PrintTitle(CDC* dc) { DrawTitle(dc, "Address Correction Report"); }

void Serv_DSF_Report_Page::LoadResults() {
  // Cleared first, so a page without a list prints zeros and not an earlier result.
  m_Result = {};
  if (!m_pList) return;
  if (m_nServiceId == 9 || m_nServiceId == 15) {
    ServicesStore store(m_pList);
    store.LoadDsfResult(m_nServiceId);
    m_Result = store.GetDsfResult();
    return;
  }
  m_Result = LoadStoredNcoaResult(m_pList, m_nServiceId).DSF;
}

void Serv_DSF_Report_Page::PrintSummary(CDC* dc) {
  // Pairs a label with a pointer to the DsfResult member it shows. The table's order is the
  // printed order, and a further count needs only another row.
  struct Row {
    const char* label;
    int32_t DsfResult::*count;
  };
  static const Row kRows[] = {
      {"Number of records processed:", &DsfResult::PROCESSED},
      {"Matched to DSF", &DsfResult::MATCHED_DSF},
      {"Matched to ZIP+4", &DsfResult::MATCHED_ZIP4},
      {"Not Matched", &DsfResult::NO_MATCHED},
      {"Business", &DsfResult::BUS},
      {"Residential", &DsfResult::RES},
      {"Drop Delivery", &DsfResult::DEL_DROP},
      {"Com. Recv. Agency", &DsfResult::COM_RECV_AGCY},
      {"Vacant", &DsfResult::VACANT},
      {"Seasonal", &DsfResult::SEASONAL},
      {"LACS Updated (L):", &DsfResult::LACS},
  };
  DrawLine(dc, " ");
  for (const Row& row : kRows) DrawLine(dc, row.label, m_Result.*(row.count));
}

void Serv_DSF_Report_Page::PrintScoreTables(CDC* dc) {
  DrawLine(dc, " ");
  DrawLine(dc, "Mail Score");
  // Starts at 1, so records with score 0 do not appear and the table can add up to less than the
  // records processed.
  for (int score = 1; score <= 7; ++score) {
    char label[16] = {};
    std::snprintf(label, sizeof label, "Score - %d", score);
    DrawLine(dc, label, m_Result.MAILSCORE[score]);
  }
}
