// A test service for the services wizard: a job class and an options page registered under the
// class names of the service table, as a service family registers its own. The job sends the
// key, address, city/state/ZIP and name columns, accepts every mapping, prints marked report
// parts (title, summary, detail and report pages), gives a marked HTML block and answers, as
// the test sets, whether its update stays.
// The options page creates a level button and a walk-sequence check box on the wizard and
// counts the wizard's calls. Everything the wizard did is noted in the shared journal.
#pragma once

#include <cstdio>
#include <cstring>
#include <memory>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CDC.h"
#include "CPrintInfo.h"
#include "FieldFormatCheck.h"
#include "Serv_Format_Base.h"
#include "Serv_Opt_Base.h"
#include "Serv_Update_Results_Base.h"
#include "ServicesBase.h"
#include "afxwin.h"

namespace wizardtest {

struct Journal {
  std::map<std::string, int> calls;  // operation name -> times called
  bool committed = true;             // what IsUpdateCommitted answers
  bool exportNothing = false;        // HasExportedRecords answers false
  std::string htmlBlock = "<div id=\"test-block\">Test block</div></body>";
  int fieldButton = 0;  // the id of a button the format page creates (0: none)
  // The mapping page: the input check is the address check (else every mapping passes), and
  // the output check fails with a tab-separated notice of two fields.
  bool checkInputs = false;
  bool outputsMissing = false;
  // The counts the results page's service reads as its stored result.
  int32_t firstCount = 0, secondCount = 0;
  bool printFlag = true;  // the job's print-detailed-report flag as it is made
  void note(const std::string& what) { ++calls[what]; }
  int count(const std::string& what) const {
    auto found = calls.find(what);
    return found == calls.end() ? 0 : found->second;
  }
};

inline Journal& journal() {
  static Journal shared;
  return shared;
}

// The service's field-mapping page: the address, the combined and the separate last-line
// fields and Plus4, in four columns of at most two rows, and the mode buttons.
class TestFormatPage : public Serv_Format_Base {
 public:
  using Serv_Format_Base::Serv_Format_Base;
  static constexpr int32_t kFields[] = {1, 11, 5, 6, 7, 9};  // Address, City/St/ZIP, City, State, ZIP Code, Plus4
  void CreateControls() override {
    int16_t widths[4] = {};
    for (int i = 0; i < 6; ++i) {
      int16_t width = static_cast<int16_t>(MeasureCaption(GetServiceFieldName(kFields[i])) + 24);
      if (width > widths[i % 4]) widths[i % 4] = width;
    }
    LayoutColumns(widths[0], widths[1], widths[2], widths[3]);
    for (int i = 0; i < 6; ++i) CreateFieldButton(m_buttons[i], kFields[i], i % 4, i / 4);
    CreateModeButtons(m_bAdvanced);
  }
  void DestroyControls() override {
    for (CButton& button : m_buttons)
      if (button.GetSafeHwnd()) button.DestroyWindow();
    DestroyModeButtons();
  }
  bool m_bAdvanced = false;

 private:
  CButton m_buttons[6];
};

// The results page of the test service: its counts are the journal's.
class TestResultsPage : public Serv_Update_Results_Base {
 public:
  using Serv_Update_Results_Base::Serv_Update_Results_Base;
  void LoadResults() override {
    m_nFirstCount = journal().firstCount;
    m_nSecondCount = journal().secondCount;
  }
};

class TestServiceJob : public ServicesBase {
 public:
  explicit TestServiceJob(CWnd* owner) : ServicesBase(owner) { m_bPrintDetailedReport = journal().printFlag ? 1 : 0; }
  void DefineJobFields() override {
    AddKeyFields();
    AddAddressFields();
    AddCityStateZipFields();
    AddNameFields();
  }
  bool CheckInputFields(int32_t) override {
    if (!journal().checkInputs) return true;
    FieldFormatCheck check(m_pList);
    if (check.CheckAddressInput()) return true;
    SetMessage(check.GetMessage());
    return false;
  }
  bool CheckOutputFields() override {
    if (!journal().outputsMissing) return true;
    SetMessage("Plus4\tCRRT");
    return false;
  }
  bool HasExportedRecords() override { return !journal().exportNothing && ServicesBase::HasExportedRecords(); }
  void CreateFormatPages() override {
    journal().note("CreateFormatPages");
    if (journal().fieldButton && GetOwner())
      m_field.Create("Field", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 60, 90, 80), GetOwner(),
                     static_cast<UINT>(journal().fieldButton));
    if (!GetOwner() || !m_pList) return;
    m_page = std::make_unique<TestFormatPage>(GetOwner(), m_pList, GetRecordEditor(), GetFixedEditor());
    m_page->SetFormatKey(GetFormatKey());
    m_page->m_bAdvanced = m_nAdvancedFormat != 0;
    m_page->CreateControls();
    CreateFormatFieldsFrame();
  }
  void DestroyFormatPages() override {
    journal().note("DestroyFormatPages");
    if (m_field.GetSafeHwnd()) m_field.DestroyWindow();
    if (m_page) m_page->DestroyControls();
  }
  void OnFormatCommand(int32_t id) override {
    journal().note("OnFormatCommand " + std::to_string(id));
    if (m_page) m_page->OnFieldButton(static_cast<int16_t>(id));
  }
  void RefreshFormatPage() override {
    journal().note("RefreshFormatPage");
    if (!m_page) return;
    m_page->DestroyControls();
    m_page->SetFormatKey(GetFormatKey());
    m_page->m_bAdvanced = m_nAdvancedFormat != 0;
    m_page->CreateControls();
  }
  TestFormatPage* GetTestFormatPage() const { return m_page.get(); }
  bool SaveFormat() override {
    journal().note("SaveFormat");
    return ServicesBase::SaveFormat();
  }
  // The results page as a service's job makes it.
  void CreateResultsPage() override {
    journal().note("CreateResultsPage");
    m_results = std::make_unique<TestResultsPage>(GetOwner(), m_pList);
    m_results->m_bPrintDetailedReport = m_bPrintDetailedReport;
    m_results->LoadResults();
    m_results->m_nServiceId = m_nServiceId;
    m_results->LayoutCounts();
  }
  void DestroyResultsPage() override {
    if (m_results) m_results->DestroyControls();
  }
  void LoadResults() override { journal().note("LoadResults"); }
  // The update process: the apply chain's first step is posted once the process is set up.
  void CreateUpdateProcess() override {
    journal().note("CreateUpdateProcess");
    if (GetOwner() && GetOwner()->GetSafeHwnd()) GetOwner()->PostMessage(WM_USER + 15);
  }
  void UpdateNextRecord(int32_t) override { journal().note("UpdateNextRecord"); }
  bool IsUpdateCommitted() override {
    if (!journal().committed) SetMessage("The update was undone.");
    return journal().committed;
  }
  std::string HtmlReportBlock(int16_t) override { return journal().htmlBlock; }
  // ---- The printed report's parts a service family gives: a marked line each ----
  double GetResultJobNumber() override { return 4711; }
  void PrintReportTitle(CDC* dc) override {
    SelectReportFont(dc, 4);
    DrawReportTitle(dc, ("Test report of service " + std::to_string(m_nServiceId)).c_str());
  }
  void PrintReportSummary(CDC* dc) override { markLine(dc, "Test summary"); }
  void PrintReportDetail(CDC* dc) override { markLine(dc, "Test detail"); }
  void PrintReportPage(CDC*, void*) override { journal().note("PrintReportPage"); }
  std::unique_ptr<ServiceReportPage> MakeReportPage(ServiceReportPage::Kind kind, CDC*, CPrintInfo*) override {
    return std::make_unique<TestReportPage>(kind);
  }
  // ---- end of the printed report's parts ----

 private:
  // A report page of the test service: each part it prints is a marked line.
  class TestReportPage : public ServiceReportPage {
   public:
    explicit TestReportPage(Kind kind) : m_kind(kind) {}
    void PrintTitle(CDC* dc) override { line(dc, "title"); }
    void PrintSummary(CDC* dc) override { line(dc, "summary"); }
    void PrintDetailPage(CDC* dc, UINT page) override { line(dc, "detail " + std::to_string(page)); }

   private:
    void line(CDC* dc, const std::string& part) {
      static const char* const kNames[] = {"address correction", "duplicate check", "phone check", "address check"};
      std::string text = std::string("Test ") + kNames[m_kind] + " " + part;
      dc->TextOut(100, -m_nLinePos, text.c_str(), int(text.size()));
      m_nLinePos = int16_t(m_nLinePos + 20);
    }
    Kind m_kind;
  };
  void markLine(CDC* dc, const char* text) {
    dc->TextOut(GetReportLeftMargin(), -GetReportLinePos(), text, int(std::strlen(text)));
    SetReportLinePos(int16_t(GetReportLinePos() + 20));
  }
  CButton m_field;
  std::unique_ptr<TestFormatPage> m_page;
  std::unique_ptr<TestResultsPage> m_results;
};

constexpr int kLevelButton = 7700;
constexpr int kPremiumLevelButton = 7701;  // the premium change of address (level 3)
constexpr int kWalkSequenceBox = 576;

class TestOptionsPage : public Serv_Opt_Base {
 public:
  explicit TestOptionsPage(CWnd* parent) : Serv_Opt_Base(parent) {}
  void CreateControls() override {
    journal().note("CreateControls");
    CRect level(10, m_Layout.BMP_HI + 10, 200, m_Layout.BMP_HI + 30);
    m_level.Create("Test level", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, level, m_pParent, kLevelButton);
    CRect premium(210, m_Layout.BMP_HI + 10, 400, m_Layout.BMP_HI + 30);
    m_premium.Create("Premium level", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, premium, m_pParent,
                     kPremiumLevelButton);
    CRect walk(10, m_Layout.BMP_HI + 40, 200, m_Layout.BMP_HI + 60);
    m_walk.Create("Walk sequence", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, walk, m_pParent, kWalkSequenceBox);
  }
  void OnLevelSelected() override {
    journal().note("OnLevelSelected");
    if (m_premium.GetSafeHwnd() && m_premium.GetCheck() == BST_CHECKED) m_Selection.NCOA_OPT = 3;
  }
  void OnOptionChanged() override {
    journal().note("OnOptionChanged");
    m_Selection.WALKSEQ = m_walk.GetCheck() == BST_CHECKED;
  }
  void OnSelectClicked(int32_t id) override {
    journal().note("OnSelectClicked");
    m_Selection.BUSSIC_OPT.TOTAL_COST += 1.0;
    (void)id;
  }
  void SaveSelection() override {
    journal().note("SaveSelection");
    if (m_level.GetSafeHwnd()) m_level.DestroyWindow();
    if (m_walk.GetSafeHwnd()) m_walk.DestroyWindow();
    if (m_premium.GetSafeHwnd()) m_premium.DestroyWindow();
  }
  void SaveServiceOptions() override { journal().note("SaveServiceOptions"); }
  void SaveCheckOptions() override { journal().note("SaveCheckOptions"); }
  void UpdateDiscount() override { journal().note("UpdateDiscount"); }

 private:
  CButton m_level, m_walk, m_premium;
};

// The job classes and options pages the test service stands for, registered while it lives.
class RegisteredTestService {
 public:
  explicit RegisteredTestService(std::vector<std::string> jobClasses = {"Serv_NCOA", "Serv_DSF", "Serv_BusSic"},
                                 std::vector<std::string> pages = {"Serv_NCOA_Opt", "Serv_DSF_Opt", "Serv_BusSic_Opt"})
      : jobClasses_(std::move(jobClasses)), pages_(std::move(pages)) {
    journal() = Journal{};
    Register();
  }
  // Registers the makers again, over those the program's set-up registered under the same
  // names since; those are the ones put back when the test service goes.
  void Register() {
    replacedJobs_.clear();
    replacedPages_.clear();
    for (const std::string& name : jobClasses_)
      replacedJobs_.push_back(
          ServicesBase::RegisterMaker(name, [](CWnd* owner) { return std::make_unique<TestServiceJob>(owner); }));
    for (const std::string& name : pages_)
      replacedPages_.push_back(
          Serv_Opt_Base::RegisterMaker(name, [](CWnd* parent) { return std::make_unique<TestOptionsPage>(parent); }));
  }
  // Puts back what the program had registered under those names, so a later test in the same
  // process meets the program's own services again.
  ~RegisteredTestService() {
    for (size_t i = 0; i < jobClasses_.size(); ++i) restore<ServicesBase>(jobClasses_[i], std::move(replacedJobs_[i]));
    for (size_t i = 0; i < pages_.size(); ++i) restore<Serv_Opt_Base>(pages_[i], std::move(replacedPages_[i]));
  }

 private:
  template <typename Registry>
  static void restore(const std::string& name, typename Registry::Maker maker) {
    if (maker)
      Registry::RegisterMaker(name, std::move(maker));
    else
      Registry::UnregisterMaker(name);
  }

  std::vector<std::string> jobClasses_, pages_;
  std::vector<ServicesBase::Maker> replacedJobs_;
  std::vector<Serv_Opt_Base::Maker> replacedPages_;
};

}  // namespace wizardtest
