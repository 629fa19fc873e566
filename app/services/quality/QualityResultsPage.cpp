/*
 * Hands the two counts given at construction to the base's layout fields and keeps the page count
 * at one or more.
 */
#include "QualityResultsPage.h"

QualityResultsPage::QualityResultsPage(CWnd* parent, FileObject* list, const QualityResultCounts& counts)
    : Serv_Update_Results_Base(parent, list), m_counts(counts) {}

void QualityResultsPage::LoadResults() {
  m_nFirstCount = m_counts.first;
  m_nSecondCount = m_counts.second;
}

int16_t QualityResultsPage::GetPageCount() { return m_counts.detailPages < 1 ? int16_t(1) : m_counts.detailPages; }
