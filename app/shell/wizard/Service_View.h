// Service_View: the services wizard. A list window shows it in place of its list view while
// the user orders a data service for the list (mode 0), applies a returned update to it (mode
// 1) or looks at the last results of a service (mode 2). The view owns the run: its state
// (mode, services, page, history), the page objects and the job object; it moves between the
// pages, chains the long steps through messages it posts to itself (one step handler each,
// which pumps pending messages first), routes the commands of the controls the pages create on
// it by the current page, and prints the forms and reports. Its own form (7500) holds only the
// Previous, Next and Help buttons.
//
// Every road ends at the list view or the finish screen; a step that fails shows its message
// once and ends there too, so the wizard never stays without a way on. Objects a page still
// uses (the job of a submit page) are kept until the run ends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DialogLayout.h"
#include "JobRecord.h"
#include "NcoaResult.h"
#include "afxcmn.h"
#include "afxext.h"
#include "afxwin.h"

class AddFieldsProcess;
class CKR8W32Doc;
class ExportProcess;
class FileObject;
class JobPackager;
class MatchCodeBuilder;
class OrderDonePageBase;
class Serv_Opt_Base;
class ServicesBase;
class SubmitPageBase;
class UpdateFilePage;
class UpdateOptionsPage;
class WizardPage;

class Service_View : public CFormView {
  DECLARE_DYNCREATE(Service_View)
 public:
  enum : int16_t { kOrderMode = 0, kUpdateMode = 1, kResultsMode = 2 };
  // The posted step messages.
  static constexpr UINT kExportStep = WM_USER + 9;
  static constexpr UINT kKeyStep = WM_USER + 12;
  static constexpr UINT kWriteKeysStep = WM_USER + 13;
  static constexpr UINT kSortStep = WM_USER + 14;
  static constexpr UINT kApplyStep = WM_USER + 15;
  static constexpr UINT kAddFieldsStep = WM_USER + 16;

  Service_View();
  ~Service_View() override;

  void SetMode(int16_t mode) { m_nMode = mode; }
  void SetServiceId(int16_t serviceId) { m_nRequestedService = serviceId; }
  int16_t GetMode() const { return m_nMode; }
  int16_t GetCurrentPage() const { return m_nCurrentPage; }
  int16_t GetCurrentService() const { return m_nCurrentService; }
  int16_t GetHistoryCount() const { return m_nHistoryCount; }
  int16_t GetHistoryEntry(int i) const { return (i >= 0 && i < 20) ? m_History[i] : 0; }
  ServicesBase* GetJob() const { return m_pJob.get(); }
  Serv_Opt_Base* GetOptionsPage() const { return m_pOptionsPage.get(); }
  SubmitPageBase* GetSubmitPage() const { return m_pSubmitPage.get(); }
  const DialogLayout& GetLayout() const { return m_Layout; }

  // The mail link of an order by e-mail for a package: subject and body percent-encoded
  // (UTF-8), the mailbox and the order line left out when they are empty.
  static std::string BuildOrderMailLink(const std::string& mailbox, const std::string& orderLine,
                                        const std::string& packagePath);
  // The HTML summary page's parts, for the page beside an update file.
  static bool BureauPagePath(std::string& path);
  static std::string CleanReportHtml(std::string text);
  // The written page: the cleaned bureau page, the policy forbidding scripts, and every
  // "</body>" replaced by the block.
  static std::string BuildSummaryPage(const std::string& bureauPage, const std::string& block);

  void OnInitialUpdate() override;
  BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
  BOOL OnPreparePrinting(CPrintInfo* info) override;
  void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;
  void OnPrint(CDC* dc, CPrintInfo* info) override;

  afx_msg void OnNext();
  afx_msg void OnPrevious();
  afx_msg void OnHelp();
  afx_msg LRESULT OnHelpKey(WPARAM, LPARAM);
  afx_msg void OnDoNotCallLink();
  afx_msg LRESULT OnExportStep(WPARAM, LPARAM);
  afx_msg LRESULT OnKeyStep(WPARAM, LPARAM);
  afx_msg LRESULT OnSortStep(WPARAM, LPARAM);
  afx_msg LRESULT OnWriteKeysStep(WPARAM, LPARAM);
  afx_msg LRESULT OnApplyStep(WPARAM, LPARAM);
  afx_msg LRESULT OnAddFieldsStep(WPARAM, LPARAM);
  // The field-mapping editor's notifications, handed to the job on every page.
  afx_msg void OnRecordLengthEdited();
  afx_msg void OnStartEdited();
  afx_msg void OnStopEdited();
  afx_msg void OnLengthEdited();
  afx_msg void OnStartLeft();
  afx_msg void OnStopLeft();
  afx_msg void OnLengthLeft();
  afx_msg int OnVKeyToItem(UINT key, CListBox* listBox, UINT caretIndex);
  afx_msg void OnFormatListKeyDown(NMHDR* notice, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  CKR8W32Doc* ListDocument() const;
  void LoadDialogLayout();
  void LoadStoredJobRecord();
  void PumpMessages();
  void LeaveToListView(uint8_t returnFlag);
  void LeaveToFinishScreen(uint8_t updateFlag);
  void ShowButton(int id, bool show);
  void HideWizardButtons();
  bool MakeJob(int16_t serviceId);
  void RecordHistory();

  // Factories and the order road.
  void CreateOrderPages();
  void CreateOptionsPage();
  void ShowResultsMode();
  void NextOrderPage();
  void PreviousOrderPage();
  void ShowOptionsPage();
  bool SaveOptionsPage();
  void ShowContactPage();
  bool SaveContactPage(bool validate);
  void ShowPaymentPage();
  bool SavePaymentPage(bool validate);
  bool ShowMappingPage(bool updateRoad);
  bool LeaveMappingPage(bool check);
  void ShowSubmitPage();
  void ChangeOrderDonePage(int16_t from, int16_t to);
  void FinishOrder();

  // The update road.
  void StartUpdateRoad();
  void NextUpdatePage();
  void PreviousUpdatePage();
  void ShowUpdateFilePage();
  void ShowUpdateOptionsPage();
  bool CheckUpdateMapping();
  void ShowAddFieldsPage();
  void NextFromAddFieldsPage();
  void BackToMappingPage();
  void GoBackByHistory();

  // The step chains.
  void BeginOrderProcessing();
  void StartExport();
  void FinishExport();
  bool SubmitJob();
  bool SendJobWithRetry();
  bool OpenOrderEmail();
  void StartAddFields();
  void StartUnpacking();
  void StartMatchKeys();
  void FailKeyStage(const char* text);
  void NextKeyStage(bool begun, UINT nextStep);
  void FinishUpdate();
  void MarkJobUpdated();
  void RecordUpdateStatus();
  void ShowUpdateResults();
  std::string ArchivePath() const;

  // Routing.
  void RouteOrderCommand(UINT id, int code);
  void RouteUpdateCommand(UINT id, int code);
  void RouteFormatCommand(UINT id);
  void DownloadUpdateFile();
  bool IsOwnControl(UINT id) const;

  // The HTML summary page.
  bool ShowHtmlSummary();
  bool LoadLastNcoaResult();
  bool FindBureauPage(std::string& path);
  bool WriteSummaryPage(std::string& path, int16_t serviceId);
  bool ShowSummaryView(const std::string& path);
  void CloseSummaryView();

  JobRecord m_StoredJobRecord{};
  NcoaResult m_LastNcoaResult{};
  uint8_t m_bPumped = 0;
  uint8_t m_bCanAddFields = 1;
  uint8_t m_bGoingBack = 0;
  uint8_t m_bLevelChosen = 0;
  uint8_t m_bDownloaded = 0;
  int16_t m_nMode = kUpdateMode;
  int16_t m_nRequestedService = 0;
  int16_t m_nCurrentService = 0;
  int16_t m_nCurrentPage = 0;
  int16_t m_nHistoryCount = 0;
  int16_t m_History[20] = {};
  int16_t m_nApplyState = -1;
  std::unique_ptr<ServicesBase> m_pJob;
  // Jobs replaced while a page object still referred to them; they go with the view.
  std::vector<std::unique_ptr<ServicesBase>> m_RetiredJobs;
  std::unique_ptr<Serv_Opt_Base> m_pOptionsPage;
  std::unique_ptr<WizardPage> m_pContactPage;
  std::unique_ptr<WizardPage> m_pPaymentPage;
  std::unique_ptr<ExportProcess> m_pExport;
  std::unique_ptr<JobPackager> m_pPackager;
  std::unique_ptr<SubmitPageBase> m_pSubmitPage;
  std::vector<std::unique_ptr<SubmitPageBase>> m_RetiredSubmitPages;
  std::unique_ptr<OrderDonePageBase> m_pOrderDonePage;
  std::unique_ptr<UpdateOptionsPage> m_pUpdateOptionsPage;
  std::unique_ptr<UpdateFilePage> m_pUpdateFilePage;
  std::unique_ptr<AddFieldsProcess> m_pAddFields;
  std::unique_ptr<MatchCodeBuilder> m_pKeyBuilder;
  FileObject* m_pList = nullptr;
  DialogLayout m_Layout{};
  // The control whose command is being handled (null for menus, accelerators and update passes).
  static thread_local HWND s_hCommandControl;
  std::string m_sSummaryPage;
  // The print view of the summary page while it shows.
  HWND m_hSummaryView = nullptr;
};
