/*
 * Derives the page's counts and the printed report's page count from the list's stored data,
 * opening a fresh store on each call so that neither depends on the other having run.
 */
#include "Serv_Consum_En_Update_Results.h"

#include "ConsEnDetailReport.h"
#include "FileObject.h"
#include "ServicesStore.h"

Serv_Consum_En_Update_Results::Serv_Consum_En_Update_Results(CWnd* parent, FileObject* list)
    : Serv_Update_Results_Base(parent, list) {}

int16_t Serv_Consum_En_Update_Results::GetPageCount() {
  ServicesStore store(m_pList);
  store.LoadConsEnReport();
  return consen::PrintPageCount(consen::ReadableReportLines(store));
}

void Serv_Consum_En_Update_Results::LoadResults() {
  ServicesStore store(m_pList);
  store.LoadConsEnResult();
  m_Result = store.GetConsEnResult();
  m_nFirstCount = m_Result.CODED;
  m_nSecondCount = 0;
}
