// The wizard's page machine: the pages of the order and update roads, what Next and Previous do
// on each, the checks a page passes before it is left and the history of the update road.
#include <cstring>

#include "ContactInfoPage.h"
#include "FileObject.h"
#include "KR8W32Doc.h"
#include "MsgBoxObj.h"
#include "NcoaAcknowledgement.h"
#include "OrderDonePage.h"
#include "OrderDonePageBase.h"
#include "PaymentPage.h"
#include "Serv_Opt_Base.h"
#include "ServiceFactory.h"
#include "Service_View.h"
#include "ServicesBase.h"
#include "ServicesStore.h"
#include "SubmitPage.h"
#include "SubmitPageBase.h"
#include "UpdateFilePage.h"
#include "UpdateOptionsPage.h"
#include "WizardPage.h"
#include "Serv_Format_msg.h"
#include "services_wizard.h"

namespace {

// Lists whose format cannot take added fields: fixed-length text, ODBC and ADO sources.
bool takesNoAddedFields(int32_t fileClass) {
  // Apart from these four classes, every value passes, including the 0 that callers use when there
  // is no list. The mapping page then depends on CheckUpdateFields alone.
  return fileClass == 3 || fileClass == 4 || fileClass == 6 || fileClass == 7;
}

// These four services have no page 8: the update road takes them straight to the mapping page,
// whether it starts at page 7 or past it.
bool needsUpdateOptions(int16_t service) { return service != 13 && service != 14 && service != 16 && service != 17; }

}  // namespace

void Service_View::OnNext() {
  // Set before the dispatch because SaveOptionsPage reads it: its check of service 13 holds the
  // page only when going on. Every mode other than kOrderMode, results mode included, takes the
  // update road.
  m_bGoingBack = 0;
  if (m_nMode == kOrderMode)
    NextOrderPage();
  else
    NextUpdatePage();
}

void Service_View::OnPrevious() {
  m_bGoingBack = 1;
  if (m_nMode == kOrderMode)
    PreviousOrderPage();
  else
    PreviousUpdatePage();
}

// ---- factories -------------------------------------------------------------------------------

void Service_View::CreateOrderPages() {
  // The contact, payment and done pages are made before CreateOptionsPage, because that call shows
  // the road's first page at once. For service 22 this is the contact page, which must exist by
  // then.
  m_bPumped = 0;
  m_pContactPage = std::make_unique<ContactInfoPage>(this, m_pList);
  m_pPaymentPage = std::make_unique<PaymentPage>(this, m_pList);
  m_pOrderDonePage = std::make_unique<OrderDonePage>(this, m_pList);
  m_pContactPage->SetLayout(m_Layout);
  m_pPaymentPage->SetLayout(m_Layout);
  m_pOrderDonePage->SetLayout(m_Layout);
  CreateOptionsPage();
}

void Service_View::CreateOptionsPage() {
  // Service 22 gets no options page, so its road starts at page 1. Code that touches
  // m_pOptionsPage later has to allow for this, as ShowSubmitPage does.
  if (m_nRequestedService == 22) {
    m_nCurrentService = 22;
    ShowContactPage();
    return;
  }
  m_pOptionsPage = Serv_Opt_Base::Make(ServiceFactory::OptionsPageOf(m_nRequestedService), this);
  // The base page stands in when the factory yields none, since ShowOptionsPage and
  // SaveOptionsPage use the pointer without a test.
  if (!m_pOptionsPage) m_pOptionsPage = std::make_unique<Serv_Opt_Base>(this);
  m_pOptionsPage->SetFileObject(m_pList);
  m_pOptionsPage->SetLayout(m_Layout);
  // Provisional: SaveOptionsPage replaces it with the level that the selection gives.
  m_nCurrentService = m_nRequestedService;
  ShowOptionsPage();
}

void Service_View::ShowResultsMode() {
  m_nCurrentService = m_nRequestedService;
  int16_t page = m_nCurrentPage;
  m_pJob = ServiceFactory::ShowResultsMode(m_nCurrentService, this, m_pList, page);
  m_nCurrentPage = page;
}

// ---- order road ------------------------------------------------------------------------------

void Service_View::ShowOptionsPage() {
  m_nCurrentPage = 0;
  m_pOptionsPage->RestoreSelection();
  m_pOptionsPage->ShowBanner(m_nRequestedService);
  m_pOptionsPage->CreateControls();
}

bool Service_View::SaveOptionsPage() {
  ServiceSelection& selection = m_pOptionsPage->Selection();
  // The group and the page's choices go into the selection before ChosenLevel reads it. The result
  // decides which job ShowMappingPage makes on the order road.
  selection.GROUPNO = m_nRequestedService;
  m_pOptionsPage->StoreSelection();
  m_nCurrentService = ServiceFactory::ChosenLevel(m_nRequestedService, selection);
  // Refusing here comes before the banner is destroyed and the selection saved, so the page stays
  // up as it was. Going back skips the test, which makes the function return true every time for
  // Previous.
  if (m_nRequestedService == 13 && !m_bGoingBack && !AnyBusinessSelect(selection.BUSSIC_OPT)) {
    AfxMessageBox("At least one option need to be selected.", MB_OK);
    return false;
  }
  m_pOptionsPage->DestroyBanner();
  m_pOptionsPage->SaveSelection();
  return true;
}

void Service_View::ShowContactPage() {
  m_nCurrentPage = 1;
  m_pContactPage->SetRequestedService(m_nRequestedService);
  m_pContactPage->CreateControls();
}

// Next passes true and stays on the page when Leave refuses. Previous passes false and ignores the
// result, so a refusal never stops the way back.
bool Service_View::SaveContactPage(bool validate) {
  std::string message;
  if (m_pContactPage->Leave(validate, message)) return true;
  AfxMessageBox(message.c_str(), MB_OK);
  return false;
}

void Service_View::ShowPaymentPage() {
  m_nCurrentPage = 2;
  m_pPaymentPage->CreateControls();
}

// Follows the same contract as SaveContactPage.
bool Service_View::SavePaymentPage(bool validate) {
  std::string message;
  if (m_pPaymentPage->Leave(validate, message)) return true;
  AfxMessageBox(message.c_str(), MB_OK);
  return false;
}

// False, with the reason shown, when the service's job object cannot be made: the page stays.
bool Service_View::ShowMappingPage(bool updateRoad) {
  // The update road works for the service stored with the job, the order road for the level chosen
  // in this run of the wizard.
  int16_t service = updateRoad ? m_StoredJobRecord.SERV_TYPE_NO : m_nCurrentService;
  // The job is made before m_nCurrentPage changes, so after a failure the number still names the
  // page the user came from. Callers that have already left that page must show it again.
  if (!MakeJob(service)) {
    std::string text = std::string(ServiceFactory::JobClassOf(service)) + " is not available in this version yet.";
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONINFORMATION);
    return false;
  }
  m_nCurrentPage = 3;
  m_bCanAddFields = 1;
  // Only the update road keeps a history; the order road's way back is fixed in PreviousOrderPage.
  // The order road gets its m_nServiceId in ShowSubmitPage.
  if (updateRoad) {
    RecordHistory();
    m_pJob->m_nServiceId = service;
    m_pJob->m_nWizardCounter = 0;
  }
  m_pJob->m_pList = m_pList;
  int32_t fileClass = m_pList ? m_pList->GetFileClass() : 0;
  // The flag starts at 1 and is cleared by either condition. For the four classes without added
  // fields the job is not asked at all.
  if (takesNoAddedFields(fileClass) || !m_pJob->CheckUpdateFields()) m_bCanAddFields = 0;
  m_pJob->CreateFormatEditor();
  m_pJob->ShowFormatPageBanner();
  return true;
}

// False, with the reason shown, when the page stays: the mapping could not be saved, or (going
// on) the service's inputs are not mapped.
bool Service_View::LeaveMappingPage(bool check) {
  // Only the order road's Next passes true; Previous on both roads passes false, and the update
  // road's Next goes through CheckUpdateMapping. The editor is destroyed only once nothing can
  // hold the page any more.
  if (check) {
    if (!m_pJob->SaveFormat()) {
      AfxMessageBox(m_pJob->GetMessage(), MB_OK | MB_ICONEXCLAMATION);
      return false;
    }
    // The mapping is already saved at this point, so a missing input keeps the user on the page
    // without losing what was mapped.
    if (!m_pJob->CheckInputFields(0)) {
      AfxMessageBox(m_pJob->GetMessage(), MB_OK);
      return false;
    }
  } else if (m_pJob->IsFormatModified()) {
    // No puts the stored format back, so the edits do not live on in the job. Yes with a failing
    // save keeps the page. An unmodified mapping leaves without a question.
    if (AfxMessageBox("Would you like to save current format selections?", MB_YESNO) == IDNO) {
      m_pJob->ReloadStoredFormat();
    } else if (!m_pJob->SaveFormat()) {
      AfxMessageBox(m_pJob->GetMessage(), MB_OK | MB_ICONEXCLAMATION);
      return false;
    }
  }
  m_pJob->DestroyFormatEditor();
  return true;
}

void Service_View::ShowSubmitPage() {
  m_nCurrentPage = 5;
  if (m_nRequestedService != 22 && m_pOptionsPage)
    m_pJob->m_bDoNotCallExempt = m_pOptionsPage->GetSelection().DNC_EXEMPT;
  m_pJob->MakeJobFileNames();
  m_pJob->m_nServiceId = m_nCurrentService;
  // Assigning over m_pSubmitPage would destroy the old page on the spot. Moving it to the retired
  // list keeps the object alive each time the user comes back here from the mapping page or page
  // 16. The new page gets a plain pointer to the job, which the view goes on owning.
  if (m_pSubmitPage) m_RetiredSubmitPages.push_back(std::move(m_pSubmitPage));
  m_pSubmitPage = std::make_unique<SubmitPage>(this, m_pList, m_pJob.get());
  m_pSubmitPage->SetLayout(m_Layout);
  m_pSubmitPage->CreateControls();
}

void Service_View::ChangeOrderDonePage(int16_t from, int16_t to) {
  // Equal numbers mean the order is finished: (16, 16) ends it without an acknowledgement and (17,
  // 17) after one. Different numbers move between pages, as (16, 17) does going on and (17, 16)
  // going back.
  if (from == to) {
    m_pOrderDonePage->DestroyControls();
    FinishOrder();
    LeaveToFinishScreen(0);
    return;
  }
  // Coming from a page other than 16 or 17, there are no controls of the done page to take down.
  if (from == 16 || from == 17) m_pOrderDonePage->DestroyControls();
  m_nCurrentPage = to;
  if (to == 16 || to == 17) {
    m_pOrderDonePage->SetPackagePath(m_pJob->GetJobRecord().ZIP_FNAME);
    m_pOrderDonePage->ShowResult(to, m_pSubmitPage ? m_pSubmitPage->GetSubmitBy() : int16_t{SubmitPageBase::kByPostalMail});
  }
}

void Service_View::FinishOrder() {
  // The job record and the associated file are stored before the pricing note appears. The note
  // has only an OK button and its answer is ignored, so it cannot undo the order.
  m_pJob->SaveJobRecord();
  m_pJob->RecordAssociatedFile();
  if (ServiceFactory::ShowsPricingNote(m_nCurrentService, m_pJob->GetAppendedRecords()))
    ::MessageBoxA(m_hWnd,
                  "Pricing information provided here is based off a 40-60% hit rate. "
                  "Files that have a higher append rate than 60% will be charged an additional "
                  "$9.00 (Residential) or $30.00 (Business)  per thousand records appended "
                  "over that 60%.\n"
                  "Also, files that do not meet the 40% rate will be adjusted to reflect the  "
                  "lower hit percentage by substracting $9.00 (Residential) or $30.00 (Business) "
                  "per thousand not appended under 40%.",
                  "Sending File", MB_OK | MB_ICONEXCLAMATION);
}

void Service_View::NextOrderPage() {
  // The usual order is 0, 1, 2, 3, 5, 16 and, when an acknowledgement is due, 17. Service 22 goes
  // from 1 straight to 3. Page 5 does not show its successor itself but starts the processing.
  switch (m_nCurrentPage) {
    case 0:
      if (SaveOptionsPage()) ShowContactPage();
      break;
    case 1:
      m_pContactPage->SetRequestedService(m_nRequestedService);
      if (!SaveContactPage(true)) break;
      if (m_nRequestedService == 22) {
        // The contact page has already been left here, so it must be built again when no job can
        // be made; otherwise the view would have no page.
        if (!ShowMappingPage(false)) ShowContactPage();
      } else {
        ShowPaymentPage();
      }
      break;
    case 2:
      // The mapping page is tried only after the payment page let go. If it then fails, the
      // payment page is rebuilt.
      if (SavePaymentPage(true) && !ShowMappingPage(false)) ShowPaymentPage();
      break;
    case 3:
      if (LeaveMappingPage(true)) ShowSubmitPage();
      break;
    case 5:
      m_pSubmitPage->SaveChoice();
      BeginOrderProcessing();
      break;
    case 16:
      m_pOrderDonePage->LoadOrderState();
      // Sent, not posted: printing is over before ChangeOrderDonePage destroys the controls and
      // changes m_nCurrentPage, by which OnPrint picks the form.
      if (m_pOrderDonePage->Selection().PRN_ORD == 1) SendMessage(WM_COMMAND, ID_FILE_PRINT);
      // Page 17 is shown only if both conditions hold; otherwise the equal numbers finish the
      // order from page 16.
      if (ServiceFactory::IsChangeOfAddress(m_nCurrentService) && IsNcoaAcknowledgementDue())
        ChangeOrderDonePage(16, 17);
      else
        ChangeOrderDonePage(16, 16);
      break;
    case 17:
      m_pOrderDonePage->LoadOrderState();
      if (m_pOrderDonePage->Selection().PRN_ACK == 1) SendMessage(WM_COMMAND, ID_FILE_PRINT);
      ChangeOrderDonePage(17, 17);
      break;
    default: break;
  }
}

void Service_View::PreviousOrderPage() {
  switch (m_nCurrentPage) {
    case 0:
      SaveOptionsPage();
      LeaveToListView(0);
      break;
    case 1:
      SaveContactPage(false);
      if (m_nRequestedService == 22)
        LeaveToListView(0);
      else
        ShowOptionsPage();
      break;
    case 2:
      SavePaymentPage(false);
      ShowContactPage();
      break;
    case 3:
      // Going back can be held here too, when the user asks to save the format and the save fails.
      if (!LeaveMappingPage(false)) break;
      if (m_nRequestedService == 22)
        ShowContactPage();
      else
        ShowPaymentPage();
      break;
    case 5:
      m_pSubmitPage->SaveChoice();
      if (!ShowMappingPage(false)) ShowSubmitPage();
      break;
    case 16:
      m_pOrderDonePage->DestroyControls();
      ShowSubmitPage();
      break;
    case 17: ChangeOrderDonePage(17, 16); break;
    default: break;
  }
}

// ---- update road -----------------------------------------------------------------------------

void Service_View::StartUpdateRoad() {
  // Loaded first, since the record supplies the service that the rest of the road runs on. A
  // requested service is replaced only when it is 0.
  LoadStoredJobRecord();
  if (m_nRequestedService == 0) m_nRequestedService = m_StoredJobRecord.SERV_TYPE_NO;
  m_nCurrentService = m_StoredJobRecord.SERV_TYPE_NO;
  // Slot 0 holds 6, which GoBackByHistory treats as the list view, and the road's first page takes
  // slot 1. Through pages 7, 8 and 3 the count runs 1, 2, 3. If the road starts at page 3,
  // Previous lowers the count to 0, reads the 6 and leaves the wizard.
  std::memset(m_History, 0, sizeof m_History);
  m_History[0] = 6;
  m_nHistoryCount = 1;
  CKR8W32Doc* doc = ListDocument();
  // A list that is already an update archive needs no page 7. Without a document, page 7 is shown
  // as well.
  if (!(doc && doc->IsUpdateArchive()))
    ShowUpdateFilePage();
  else if (needsUpdateOptions(m_StoredJobRecord.SERV_TYPE_NO))
    ShowUpdateOptionsPage();
  else if (!ShowMappingPage(true))
    LeaveToListView(1);
}

void Service_View::ShowUpdateFilePage() {
  m_nCurrentPage = 7;
  RecordHistory();
  m_pUpdateFilePage = std::make_unique<UpdateFilePage>(this, m_pList);
  m_pUpdateFilePage->SetLayout(m_Layout);
  m_pUpdateFilePage->CreateControls();
}

void Service_View::ShowUpdateOptionsPage() {
  m_nCurrentPage = 8;
  RecordHistory();
  m_pUpdateOptionsPage = std::make_unique<UpdateOptionsPage>(this, m_pList);
  m_pUpdateOptionsPage->SetLayout(m_Layout);
  m_pUpdateOptionsPage->CreateControls();
}

bool Service_View::CheckUpdateMapping() {
  // Cleared on every attempt and set again only if output fields are missing and the list can take
  // new ones. NextUpdatePage then reads it to choose between page 14 and unpacking.
  m_bCanAddFields = 0;
  if (!m_pJob->SaveFormat()) {
    AfxMessageBox(m_pJob->GetMessage(), MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  if (!m_pJob->CheckInputFields(1)) {
    AfxMessageBox(m_pJob->GetMessage(), MB_OK);
    return false;
  }
  // The box appears only when the job reports something, and the answer 1 keeps the user on the
  // page. The address length question below works the same way.
  if (m_pJob->CheckCityStateZipUpdate() && ShowMsgBox(m_pJob->GetMessage(), 0, "Warning") == 1) return false;
  if (!m_pJob->CheckOutputFields()) {
    int32_t fileClass = m_pList ? m_pList->GetFileClass() : 0;
    if (takesNoAddedFields(fileClass)) {
      // The notice of unformatted fields: Ignore goes on, Format returns to the page.
      Serv_Format_msg notice(m_pJob->GetMessage(), this);
      if (notice.DoModal() != IDOK) return false;
    } else {
      m_bCanAddFields = 1;
    }
  }
  int16_t service = m_StoredJobRecord.SERV_TYPE_NO;
  // For these services the address length is not checked: 5 to 8, 13, 14, 16, 17 and 21. Service
  // 9, for instance, falls through to the check, which fills the buffer with the text of the
  // question.
  bool keepsAddress = (service >= 5 && service <= 8) || service == 13 || service == 14 || service == 16 ||
                      service == 17 || service == 21;
  char message[ServicesBase::kMessageSize] = {};
  if (!keepsAddress && !m_pJob->CheckAddressFieldLength(message, sizeof message) &&
      ShowMsgBox(message, 0, "Confirmation") == 1)
    return false;
  return true;
}

void Service_View::ShowAddFieldsPage() {
  m_nCurrentPage = 14;
  RecordHistory();
  m_pJob->CreateAddFieldsPage();
}

void Service_View::NextFromAddFieldsPage() {
  // The choices are collected while the page's controls still exist. With nothing chosen, the step
  // that adds fields is skipped.
  bool chosen = m_pJob->CollectChosenFields();
  m_pJob->DestroyAddFieldsPage();
  if (chosen)
    StartAddFields();
  else
    StartUnpacking();
}

void Service_View::BackToMappingPage() {
  m_bCanAddFields = 0;
  m_pJob->DestroyAddFieldsPage();
  // A new job is made here, and the buttons are brought back only if that succeeds.
  if (!ShowMappingPage(true)) return;
  ShowButton(IDC_WIZARD_NEXT, true);
  ShowButton(IDC_WIZARD_PREVIOUS, true);
}

// Previous from the first page of a stretch of the update road: the page the history names.
void Service_View::GoBackByHistory() {
  // Callers lower the count first, so this slot belongs to the page before the one being left. A
  // count outside 0 to 19 acts like entry 6 and leads to the list view.
  int16_t entry = (m_nHistoryCount >= 0 && m_nHistoryCount < 20) ? m_History[m_nHistoryCount] : 6;
  if (entry == 7)
    ShowUpdateFilePage();
  else if (entry == 8)
    ShowUpdateOptionsPage();
  else
    LeaveToListView(1);
}

void Service_View::NextUpdatePage() {
  std::string message;
  switch (m_nCurrentPage) {
    case 3:
      if (!CheckUpdateMapping()) break;
      // Raised only after every check has passed, so a refused Next leaves the page on its own
      // slot.
      ++m_nHistoryCount;
      m_pJob->DestroyFormatEditor();
      if (m_bCanAddFields)
        ShowAddFieldsPage();
      else
        StartUnpacking();
      break;
    case 7:
      if (!m_pUpdateFilePage->Leave(true, message)) {
        if (!message.empty()) AfxMessageBox(message.c_str(), MB_OK);
        break;
      }
      // The next page must find the count already raised when it records itself. If no job can be
      // made, the count is put back, for example from 2 to 1, so that page 7 returns to its own
      // slot.
      ++m_nHistoryCount;
      if (needsUpdateOptions(m_StoredJobRecord.SERV_TYPE_NO)) {
        ShowUpdateOptionsPage();
      } else if (!ShowMappingPage(true)) {
        --m_nHistoryCount;
        ShowUpdateFilePage();
      }
      break;
    case 8:
      if (!m_pUpdateOptionsPage->Leave(true, message)) {
        if (!message.empty()) ::MessageBoxA(m_hWnd, message.c_str(), "Phone Format Option", MB_OK | MB_ICONERROR);
        break;
      }
      ++m_nHistoryCount;
      if (!ShowMappingPage(true)) {
        --m_nHistoryCount;
        ShowUpdateOptionsPage();
      }
      break;
    case 13:
      // Printing or the summary has to come before the page is left, since the print code goes by
      // page 13. A summary that fails keeps the user on the results page.
      if (m_pJob && m_pJob->m_bPrintDetailedReport) {
        if (ServiceFactory::HasHtmlSummary(m_pJob->m_nServiceId)) {
          if (!ShowHtmlSummary()) break;
        } else {
          SendMessage(WM_COMMAND, ID_FILE_PRINT);
        }
      }
      if (m_nMode == kResultsMode)
        LeaveToListView(0);
      else
        LeaveToFinishScreen(1);
      break;
    case 14: NextFromAddFieldsPage(); break;
    default: break;
  }
}

void Service_View::PreviousUpdatePage() {
  std::string message;
  switch (m_nCurrentPage) {
    case 3:
      if (!LeaveMappingPage(false)) break;
      // Lowered only after LeaveMappingPage agrees; a refusal must leave both the page and its
      // slot unchanged.
      --m_nHistoryCount;
      GoBackByHistory();
      break;
    case 7:
      m_pUpdateFilePage->Leave(false, message);
      LeaveToListView(1);
      break;
    case 8:
      // The phone mask is checked and the options saved going back too.
      if (!m_pUpdateOptionsPage->Leave(true, message)) {
        if (!message.empty()) ::MessageBoxA(m_hWnd, message.c_str(), "Phone Format Option", MB_OK | MB_ICONERROR);
        break;
      }
      --m_nHistoryCount;
      GoBackByHistory();
      break;
    case 13:
      // There is no way back from the results: Previous only rebuilds the page in place.
      if (m_pJob) {
        m_pJob->DestroyResultsPage();
        m_pJob->CreateResultsPage();
      }
      break;
    case 14:
      // Undoes the step made when page 3 was left, so the mapping page records itself in its old
      // slot.
      --m_nHistoryCount;
      BackToMappingPage();
      break;
    default: break;
  }
}
