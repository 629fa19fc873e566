#include "PhoneAppendJob.h"

#include <cstdio>
#include <cstring>

#include "CDC.h"
#include "FileObject.h"
#include "JobStore.h"
#include "PhoneAppendFormatPage.h"
#include "Serv_PhApp_Update_Process.h"
#include "Serv_PhApp_Update_Results.h"
#include "afxwin.h"

namespace {

constexpr int16_t kFileNameFont = 15, kCountFont = 9;
constexpr int kBoxPen = 2, kRulePen = 1;

}  // namespace

PhoneAppendJob::PhoneAppendJob(CWnd* owner) : ServicesBase(owner) {}

// The pages and the process go before the base, in the order they were made.
PhoneAppendJob::~PhoneAppendJob() {
  m_pPhoneFormatPage.reset();
  m_pUpdateProcess.reset();
  m_pResultsPage.reset();
}

bool PhoneAppendJob::CheckUpdateOptions() { return m_pUpdateProcess && m_pUpdateProcess->IsRunning(); }

void PhoneAppendJob::UpdateNextRecord(int32_t record) {
  if (m_pUpdateProcess) m_pUpdateProcess->Apply(record);
}

void PhoneAppendJob::CreateUpdateProcess() {
  m_pUpdateProcess = std::make_unique<Serv_PhApp_Update_Process>(GetOwner(), m_pList, GetUpdateTable());
  m_pUpdateProcess->SetServiceId(m_nServiceId);
  m_pUpdateProcess->Start();
}

void PhoneAppendJob::ShowUpdateTime() {
  if (!m_pUpdateProcess) return;
  m_pUpdateProcess->SetCurrentIndex(GetCurrentUpdateRecord());
  m_pUpdateProcess->ShowProgress();
}

void PhoneAppendJob::CloseUpdateProcess() {
  if (!m_pUpdateProcess) return;
  m_pUpdateProcess->Conclude(HasMatchError(), GetMessage());
  m_pUpdateProcess->Close();
}

bool PhoneAppendJob::IsUpdateCommitted() {
  if (m_pUpdateProcess && m_pUpdateProcess->IsCommitted()) return true;
  SetMessage(m_pUpdateProcess ? m_pUpdateProcess->GetMessage().c_str() : "The update was not applied.");
  return false;
}

void PhoneAppendJob::ShowResultsPage() {
  if (!m_pUpdateProcess || !m_pUpdateProcess->IsCommitted()) return;
  m_pUpdateProcess->SetServiceId(m_nServiceId);
  if (m_pUpdateProcess->Finish()) return;
  const std::string text = "The list holds the update, but its result could not be stored in " +
                           JobStore::GetStorePath() + ". The results page and the report show the last stored result.";
  if (GetOwner() && GetOwner()->GetSafeHwnd())
    ::MessageBoxA(GetOwner()->GetSafeHwnd(), text.c_str(), "Phone Append", MB_OK | MB_ICONEXCLAMATION);
  SetMessage(text.c_str());
}

void PhoneAppendJob::LoadResults() { Serv_PhApp_Update_Results::LoadStoredResult(m_pList, m_nServiceId, m_Result); }

// A page made again (Previous on the results page) replaces the first one, whose controls go
// first, so nothing of it is left on the view.
void PhoneAppendJob::CreateResultsPage() {
  if (m_pResultsPage) m_pResultsPage->DestroyControls();
  m_pResultsPage = std::make_unique<Serv_PhApp_Update_Results>(GetOwner(), m_pList, m_nServiceId);
  m_pResultsPage->m_bPrintDetailedReport = m_bPrintDetailedReport;
  m_pResultsPage->LoadResults();
  m_pResultsPage->m_nServiceId = m_nServiceId;
  m_pResultsPage->LayoutCounts();
}

void PhoneAppendJob::DestroyResultsPage() {
  if (m_pResultsPage) m_pResultsPage->DestroyControls();
}

void PhoneAppendJob::CreateFormatPages() {
  if (!GetOwner() || !m_pList) return;
  if (m_pPhoneFormatPage) m_pPhoneFormatPage->DestroyControls();
  m_pPhoneFormatPage = MakeFormatPage();
  m_pPhoneFormatPage->SetFormatKey(GetFormatKey());
  m_pPhoneFormatPage->CreateControls();
  CreateFormatFieldsFrame();
}

void PhoneAppendJob::DestroyFormatPages() {
  if (m_pPhoneFormatPage) m_pPhoneFormatPage->DestroyControls();
}

void PhoneAppendJob::OnFormatCommand(int32_t controlId) {
  if (m_pPhoneFormatPage) m_pPhoneFormatPage->OnFieldButton(static_cast<int16_t>(controlId));
}

// ---- the printed summary --------------------------------------------------------------------

void PhoneAppendJob::PrintCountLine(CDC* dc, int left, const char* label, long value) {
  char number[24];
  std::snprintf(number, sizeof number, "%ld", value);
  const std::string line = Serv_PhApp_Update_Results::FormatCountLine(label, number);
  dc->TextOut(left, -GetReportLinePos(), line.c_str(), int(line.size()));
}

// The count lines start where the widest of them, centred, would; the file name is centred by
// its own width; a rule under it and a box around the whole.
void PhoneAppendJob::PrintReportSummary(CDC* dc) {
  const int margin = GetReportLeftMargin(), right = m_rcPrintArea.right - margin;
  const int centre = (m_rcPrintArea.left + m_rcPrintArea.right) / 2;
  SelectReportFont(dc, kCountFont);
  const char widest[] = "Number of records with phone number appended: 000000000000";
  const int countLeft = centre - dc->GetTextExtent(widest, int(sizeof widest - 1)).cx / 2;

  SetReportLinePos(int16_t(GetReportLinePos() + 80));
  const int boxTop = GetReportLinePos() - 40;
  SelectReportFont(dc, kFileNameFont);
  char fileName[300];
  std::snprintf(fileName, sizeof fileName, "File Name: %s", GetReportFileName(GetJobRecord().ORIG_FNAME, TRUE));
  const int nameWidth = dc->GetTextExtent(fileName, int(std::strlen(fileName))).cx;
  dc->TextOut(centre - nameWidth / 2, -GetReportLinePos(), fileName, int(std::strlen(fileName)));
  const int ruleY = GetReportLinePos() + 40;
  DrawReportRule(dc, CRect(margin, -ruleY, right, -ruleY), kRulePen);

  SelectReportFont(dc, kCountFont);
  SetReportLinePos(int16_t(GetReportLinePos() + 80));
  PrintCountLine(dc, countLeft, "Number of records processed:", GetJobRecord().PROCESSED);
  for (const CountLine& line : SummaryCountLines()) {
    SetReportLinePos(int16_t(GetReportLinePos() + 20));
    PrintCountLine(dc, countLeft, line.label, m_Result.*line.count);
  }
  SetReportLinePos(int16_t(GetReportLinePos() + 50));
  DrawReportBox(dc, margin, -boxTop, right, -GetReportLinePos(), kBoxPen);
}
