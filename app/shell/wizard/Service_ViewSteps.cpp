// The wizard's step chains: the export with the packaging and submission of the order, and on
// the update road the adding of fields, the unpacking, the three key stages and the applying of
// the update, with the bookkeeping after it. The processes post their own next step messages;
// the view posts a chain's first message and a key stage's first, and no other. A step that
// fails ends its road once, with its message, at the finish screen (or, for adding fields, at
// the field mapping), never on a page without Next and Previous.
#include <algorithm>
#include <cstring>

#include "AddFieldsProcess.h"
#include "CHyperLink.h"
#include "ExportProcess.h"
#include "FileObject.h"
#include "JobPackager.h"
#include "KR8W32Doc.h"
#include "MainFrm.h"
#include "MatchCodeBuilder.h"
#include "MsgBoxObj.h"
#include "OrderDonePage.h"
#include "OrderDonePageBase.h"
#include "RecordFilter.h"
#include "Serv_Opt_Base.h"
#include "Service_View.h"
#include "ServicesBase.h"
#include "ServicesStore.h"
#include "SubmitPageBase.h"
#include "UpdateFilePage.h"
#include "UpdateOptionsPage.h"
#include "WizardPage.h"
#include "services_wizard.h"
#include "vt32_shell.h"

// ---- order road ------------------------------------------------------------------------------

void Service_View::BeginOrderProcessing() {
  auto* filter = m_pList ? dynamic_cast<RecordFilter*>(m_pList->GetFilter()) : nullptr;
  if (filter && filter->IsOn())
    AfxMessageBox("Warning:  \n\tFor any list service, all records will be exported even filter is on.     ", MB_OK);
  std::string unused;
  m_pContactPage->Leave(false, unused);
  m_pPaymentPage->Leave(false, unused);
  m_pPaymentPage->HandToJob(*m_pJob);
  m_pJob->SaveFormat();
  StartExport();
}

void Service_View::StartExport() {
  m_nCurrentPage = 4;
  m_pExport = std::make_unique<ExportProcess>(this, m_pList, m_pJob.get());
  if (!m_pExport->Run()) {
    // The process said why; the order ends here rather than on a page without a way on.
    LeaveToFinishScreen(0);
    return;
  }
  // The process shows its own panel on the page while it runs.
  m_bPumped = 0;
  JobRecord& job = m_pJob->JobRecordRef();
  job.SERV_TYPE_NO = m_nCurrentService;
  if (m_nRequestedService != 22 && m_pOptionsPage) {
    job.WALKSEQ = m_pOptionsPage->GetSelection().WALKSEQ;
    job.DNC_EXEMPT = m_pOptionsPage->GetSelection().DNC_EXEMPT;
  }
  HideWizardButtons();
  if (m_nRequestedService != 22 && m_pOptionsPage) {
    m_pOptionsPage->SaveServiceOptions();
    m_pOptionsPage->SaveCheckOptions();
    m_pOptionsPage->UpdateDiscount();
  }
  PostMessage(kExportStep);
}

LRESULT Service_View::OnExportStep(WPARAM, LPARAM) {
  PumpMessages();
  if (!m_pExport) return 0;
  if (!m_pExport->AppendRecord()) FinishExport();
  return 0;
}

void Service_View::FinishExport() {
  m_pExport->Close();
  bool failed = m_pExport->GetOutcome() == ExportProcess::Outcome::Failed;
  if (failed || !m_pJob->HasExportedRecords()) {
    // A partial job table is never packaged or left behind.
    ::DeleteFileA(m_pJob->GetJobRecord().DB_FNAME);
    if (!failed)
      ::MessageBoxA(m_hWnd, "No Records processed. \nPlease Check Required fields data", "Processing Error",
                    MB_OK | MB_ICONERROR);
    LeaveToFinishScreen(0);
    return;
  }
  m_pPackager = std::make_unique<JobPackager>(m_pList, m_pJob.get());
  if (!m_pPackager->PackageJob()) {
    if (*m_pPackager->GetErrorText()) AfxMessageBox(m_pPackager->GetErrorText(), MB_OK | MB_ICONERROR);
    LeaveToFinishScreen(0);
    return;
  }
  ShowButton(IDC_WIZARD_HELP, true);
  // A given-up upload says so on page 16, with where the package lies.
  if (!SubmitJob()) m_pSubmitPage->SetSubmitBy(OrderDonePage::kNotTransferred);
  std::memset(m_History, 0, sizeof m_History);
  m_History[0] = 16;
  m_nHistoryCount = 0;
  ChangeOrderDonePage(4, 16);
}

bool Service_View::SubmitJob() {
  bool done = true;
  switch (m_pSubmitPage->GetSubmitBy()) {
    case SubmitPageBase::kByInternet: done = SendJobWithRetry(); break;
    case SubmitPageBase::kByEmail: done = OpenOrderEmail(); break;
    default: break;
  }
  if (done) m_pSubmitPage->DeleteOrderFile();
  return done;
}

bool Service_View::SendJobWithRetry() {
  while (!m_pSubmitPage->SendJobByHttp()) {
    if (ShowMsgBox("Your file did NOT transfer sucessfully.\n"
                   "Please make sure that you are currently connected to the internet.\n\n"
                   "Do want to retry?",
                   4, "Warning") != 1)
      return false;
  }
  return true;
}

namespace {

// Percent-encoding of a link's part: everything but the unreserved characters (and those the
// part allows), byte by byte of its UTF-8 form.
std::string percentEncoded(const std::string& narrow, const char* alsoSafe = "") {
  std::string utf8;
  for (unsigned char c : narrow) {
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else {
      // Windows-1252 letters above 0x9F are the Latin-1 code points; the few in 0x80-0x9F are
      // kept as their code points too (never seen in a path or a deployment text).
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : utf8) {
    if (std::isalnum(c) || std::strchr("-._~", c) || (c && std::strchr(alsoSafe, c))) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

}  // namespace

std::string Service_View::BuildOrderMailLink(const std::string& mailbox, const std::string& orderLine,
                                             const std::string& packagePath) {
  size_t slash = packagePath.find_last_of("\\/");
  std::string packageName = slash == std::string::npos ? packagePath : packagePath.substr(slash + 1);
  std::string body = "*** Attach the file " + packagePath +
                     " and click Send to submit your order.  If you choose to send your order at a later "
                     "time, exit your email to continue the Vantrel wizard.  After sending this message, "
                     "you will receive an email order confirmation.  ";
  if (!orderLine.empty()) body += "If you do not receive a confirmation, please call " + orderLine + ".  ";
  body += "Thank you for your order.";
  return "mailto:" + percentEncoded(mailbox, "@") + "?subject=" + percentEncoded("Vantrel Order - " + packageName) +
         "&body=" + percentEncoded(body);
}

bool Service_View::OpenOrderEmail() {
  std::string link = BuildOrderMailLink(DeploymentText(IDS_ORDER_MAILBOX), DeploymentText(IDS_ORDER_PHONE),
                                        m_pJob->GetJobRecord().ZIP_FNAME);
  CHyperLink opener;
  opener.OpenLink(link.c_str(), SW_SHOWNORMAL);
  return true;
}

// ---- update road -----------------------------------------------------------------------------

std::string Service_View::ArchivePath() const {
  CKR8W32Doc* doc = ListDocument();
  if (doc && doc->IsUpdateArchive()) return doc->GetUpdateArchivePath();
  if (m_pUpdateFilePage) return m_pUpdateFilePage->ChosenFile();
  return std::string();
}

void Service_View::StartAddFields() {
  m_nCurrentPage = 15;
  ShowButton(IDC_WIZARD_NEXT, false);
  ShowButton(IDC_WIZARD_PREVIOUS, false);
  m_pAddFields = std::make_unique<AddFieldsProcess>(this, m_pList, m_pJob.get());
  m_pAddFields->CreateProgressWindow();
  m_bPumped = 0;
  if (!m_pAddFields->Start()) {
    std::string text = "File could not be created";
    if (*m_pAddFields->GetMessage())
      text += std::string(" due to the following field(s):\n\n") + m_pAddFields->GetMessage() +
              "\nis/are existed in the list";
    ::MessageBoxA(m_hWnd, text.c_str(), "Error", MB_OK | MB_ICONERROR);
    m_pAddFields->DestroyWindow();
    BackToMappingPage();
    return;
  }
  PostMessage(kAddFieldsStep);
}

LRESULT Service_View::OnAddFieldsStep(WPARAM, LPARAM) {
  PumpMessages();
  if (!m_pAddFields) return 0;
  AddFieldsProcess::CopyResult result = m_pAddFields->CopyNextRecord();
  if (result == AddFieldsProcess::CopyResult::More) return 0;  // the process posted the next step
  bool finished = result == AddFieldsProcess::CopyResult::Done && m_pAddFields->Finish();
  m_pAddFields->DestroyWindow();
  if (!finished) {
    std::string text = *m_pAddFields->GetMessage() ? m_pAddFields->GetMessage() : "File could not be created";
    ::MessageBoxA(m_hWnd, text.c_str(), "Error", MB_OK | MB_ICONERROR);
    BackToMappingPage();
    return 0;
  }
  m_pJob->SaveFormat();
  StartUnpacking();
  return 0;
}

void Service_View::StartUnpacking() {
  m_nCurrentPage = 9;
  RecordHistory();
  HideWizardButtons();
  m_pPackager = std::make_unique<JobPackager>(m_pList, m_pJob.get());
  if (!m_pPackager->HasSpaceForUpdate()) {
    AfxMessageBox("Not enough space for updating.", MB_OK);
    LeaveToFinishScreen(1);
    return;
  }
  if (!m_pPackager->UnzipUpdateFile(ArchivePath().c_str())) {
    if (*m_pPackager->GetErrorText()) AfxMessageBox(m_pPackager->GetErrorText(), MB_OK);
    LeaveToFinishScreen(1);
    return;
  }
  StartMatchKeys();
}

void Service_View::StartMatchKeys() {
  m_nCurrentPage = 10;
  ShowButton(IDC_WIZARD_HELP, false);
  // The job's columns decide what the keys carry (MAILSCORE among them).
  m_pJob->ResetJobFields();
  m_pJob->DefineJobFields();
  m_pKeyBuilder = std::make_unique<MatchCodeBuilder>(this, m_pList, m_pJob.get());
  if (!m_pKeyBuilder->CreateProgressWindow() || !m_pKeyBuilder->OpenKeyFile()) {
    FailKeyStage("Error in create & sorting matching code");
    return;
  }
  m_bPumped = 0;
  PostMessage(kKeyStep);
}

// A key stage or the update table failed: the key files and the unpacked table go, the message
// shows once and the road ends at the finish screen.
void Service_View::FailKeyStage(const char* text) {
  if (m_pKeyBuilder) {
    if (*m_pKeyBuilder->GetWorkFilePath()) ::DeleteFileA(m_pKeyBuilder->GetWorkFilePath());
    m_pKeyBuilder->DestroyWindow();
  }
  if (m_pPackager && *m_pPackager->GetWorkingPath()) ::DeleteFileA(m_pPackager->GetWorkingPath());
  if (text && *text) AfxMessageBox(text, MB_OK);
  LeaveToFinishScreen(1);
}

// The end of a key stage: the next stage's first step, or the failure's end of the road.
void Service_View::NextKeyStage(bool begun, UINT nextStep) {
  if (m_pKeyBuilder->HasFailed() || !begun) {
    FailKeyStage(*m_pKeyBuilder->GetMessage() ? m_pKeyBuilder->GetMessage()
                                              : "Error in create & sorting matching code");
    return;
  }
  m_pList->Reset();
  PostMessage(nextStep);
}

LRESULT Service_View::OnKeyStep(WPARAM, LPARAM) {
  PumpMessages();
  if (!m_pKeyBuilder || m_pKeyBuilder->AddRecordKeys()) return 0;
  NextKeyStage(!m_pKeyBuilder->HasFailed() && m_pKeyBuilder->BeginUnsorted(), kSortStep);
  return 0;
}

LRESULT Service_View::OnSortStep(WPARAM, LPARAM) {
  PumpMessages();
  if (!m_pKeyBuilder || m_pKeyBuilder->SortKeys()) return 0;
  NextKeyStage(!m_pKeyBuilder->HasFailed() && m_pKeyBuilder->BeginSorted(), kWriteKeysStep);
  return 0;
}

LRESULT Service_View::OnWriteKeysStep(WPARAM, LPARAM) {
  PumpMessages();
  if (!m_pKeyBuilder || m_pKeyBuilder->WriteSortedKeys()) return 0;
  if (m_pKeyBuilder->HasFailed()) {
    FailKeyStage(*m_pKeyBuilder->GetMessage() ? m_pKeyBuilder->GetMessage()
                                              : "Error in create & sorting matching code");
    return 0;
  }
  m_nCurrentPage = 11;
  m_pKeyBuilder->DestroyWindow();
  lstrcpynA(m_pJob->m_szUpdateTablePath, m_pPackager->GetUpdateTablePath(), sizeof m_pJob->m_szUpdateTablePath);
  lstrcpynA(m_pJob->m_szKeyFilePath, m_pKeyBuilder->GetWorkFilePath(), sizeof m_pJob->m_szKeyFilePath);
  if (!m_pJob->OpenUpdateFile()) {
    std::string text = m_pJob->GetMessage();
    m_pJob->CloseUpdateFile();
    FailKeyStage(text.c_str());
    return 0;
  }
  m_pJob->m_nKeyIndexShortfall = m_pKeyBuilder->GetKeyIndexShortfall();
  m_pJob->m_nLetterZipCount = m_pKeyBuilder->GetLetterZipCount();
  m_nApplyState = 0;
  m_pList->SetCurrentIndex(0);
  m_pJob->CreateUpdateProcess();
  return 0;
}

LRESULT Service_View::OnApplyStep(WPARAM, LPARAM) {
  PumpMessages();
  if (m_nApplyState == 0) {
    if (m_pJob->ReadMatchedUpdateRecord()) {
      PostMessage(kApplyStep);
    } else if (m_pJob->HasMatchError()) {
      m_nApplyState = -1;
      std::string text = m_pJob->GetMessage();
      FinishUpdate();
      AfxMessageBox(text.c_str(), MB_OK);
      LeaveToFinishScreen(1);
    } else {
      m_nApplyState = 1;
      PostMessage(kApplyStep);
    }
  } else if (m_nApplyState == 1) {
    m_nApplyState = -1;
    FinishUpdate();
    if (!m_pJob->IsUpdateCommitted()) {
      // The merge was undone: nothing of the run is recorded.
      AfxMessageBox(m_pJob->GetMessage(), MB_OK);
      LeaveToFinishScreen(1);
      return 0;
    }
    int16_t service = m_pJob->m_nServiceId;
    if ((service >= 0 && service <= 4) || (service >= 9 && service <= 11) || service == 15 ||
        (service >= 18 && service <= 23))
      MarkJobUpdated();
    RecordUpdateStatus();
    m_pJob->ShowResultsPage();
    m_pJob->LoadJobRecord();
    m_pJob->CheckFieldSizes();
    ShowUpdateResults();
  }
  return 0;
}

void Service_View::FinishUpdate() {
  m_pJob->CloseUpdateProcess();
  ShowButton(IDC_WIZARD_HELP, true);
  int16_t service = m_pJob->m_nServiceId;
  if (service >= 18 && service <= 21) m_pJob->OnUpdateFinished();
  m_pJob->CloseUpdateFile();
  if (m_pKeyBuilder && *m_pKeyBuilder->GetWorkFilePath()) ::DeleteFileA(m_pKeyBuilder->GetWorkFilePath());
}

void Service_View::MarkJobUpdated() {
  ServicesStore store(m_pList);
  store.LoadJobRecord();
  JobRecord record = store.GetJobRecord();
  lstrcpynA(record.UD_FNAME, ArchivePath().c_str(), sizeof record.UD_FNAME);
  // A road started from an archive downloaded nothing.
  record.DL_QEV = m_pUpdateFilePage ? m_pUpdateFilePage->Downloaded() : 0;
  record.UPDATED = 1;
  store.SaveJobRecord(record);
}

void Service_View::RecordUpdateStatus() {
  CKR8W32Doc* doc = ListDocument();
  ServicesStore store(m_pList);
  if (doc) doc->StoreListFlags();
  struct Family {
    int16_t first, last;
    int resultByte;
    int16_t group;  // -1: no current-update record
  };
  static const Family kFamilies[] = {{0, 3, 0, 0},    {22, 23, 0, 0},  {4, 8, 1, 5},    {9, 11, 2, 9},
                                     {15, 15, 2, 9},  {12, 12, 3, -1}, {13, 13, 4, -1}, {14, 14, 5, -1},
                                     {16, 17, 6, 17}, {18, 21, 7, 18}};
  int16_t service = m_pJob->m_nServiceId;
  for (const Family& family : kFamilies) {
    if (service < family.first || service > family.last) continue;
    if (doc) doc->SetResultByte(family.resultByte, 1);
    if (family.resultByte == 2 && doc) doc->SetWalkSequence(m_StoredJobRecord.WALKSEQ);
    if (family.group >= 0) store.SaveCurrentUpdate(service, family.group);
    break;
  }
  if (doc) doc->StoreListFlags();
}

void Service_View::ShowUpdateResults() {
  if (m_pJob->m_nServiceId >= 0 && m_pJob->m_nServiceId <= 23) m_nCurrentPage = 13;
  // The buttons the chains hid come back first, so that the service's results page can hide
  // Previous as its layout says.
  ShowButton(IDC_WIZARD_NEXT, true);
  ShowButton(IDC_WIZARD_PREVIOUS, true);
  m_pJob->LoadResults();
  m_pJob->CreateResultsPage();
}
