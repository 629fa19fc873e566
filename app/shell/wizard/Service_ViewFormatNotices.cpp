// The field-mapping editor's notifications: its position edits, the listing's keys and the
// record list's keys reach the view, which hands each to the job's operation on every page
// (only the editor makes these controls). A list view's key notice is answered as handled.
#include "Service_View.h"
#include "ServicesBase.h"

void Service_View::OnRecordLengthEdited() {
  if (m_pJob) m_pJob->OnRecordLengthChanged();
}

void Service_View::OnStartEdited() {
  if (m_pJob) m_pJob->OnStartChanged();
}

void Service_View::OnStopEdited() {
  if (m_pJob) m_pJob->OnStopChanged();
}

void Service_View::OnLengthEdited() {
  if (m_pJob) m_pJob->OnLengthChanged();
}

void Service_View::OnStartLeft() {
  if (m_pJob) m_pJob->OnStartLeft();
}

void Service_View::OnStopLeft() {
  if (m_pJob) m_pJob->OnStopLeft();
}

void Service_View::OnLengthLeft() {
  if (m_pJob) m_pJob->OnLengthLeft();
}

int Service_View::OnVKeyToItem(UINT key, CListBox*, UINT) { return m_pJob ? m_pJob->OnListingKey(key) : -1; }

void Service_View::OnFormatListKeyDown(NMHDR* notice, LRESULT* result) {
  if (m_pJob && m_nCurrentPage == 3) m_pJob->OnFormatListKey(notice);
  if (result) *result = 1;
}
