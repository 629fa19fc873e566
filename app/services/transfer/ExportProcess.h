// ExportProcess: copies every record of the list into the job table of an order, a batch of
// at most 20 records per posted step message, so that the wizard's page stays responsive.
//
// The job object decides what goes into each column; this class owns the loop and its
// counts. A record that cannot be read, or whose values the job refuses, is counted as
// skipped, and the skipped records are reported once, when the export ends. A job table that
// cannot take another record, or cannot be written whole when it is closed, ends the export as
// failed: the wizard must not package such a job.
//
// While it runs the process shows its panel on the owner: the service's caption, "In List:",
// "Exported:", "Skipped:" and "Current record:" in a group box, the gauge with its time
// estimate (control 7608); the panel is refreshed, and the progress hook called, about every
// hundredth of the list, and Close (also at the end of the export) destroys it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "CButtonGauge.h"
#include "DialogLayout.h"
#include "afxwin.h"

class FileObject;
class ServicesBase;

class ExportProcess {
 public:
  static constexpr UINT kStepMessage = WM_USER + 9;
  static constexpr int32_t kBatchSize = 20;

  enum class Outcome { Running, Complete, Failed };
  using ProgressHook = std::function<void(const ExportProcess&)>;

  ExportProcess(CWnd* owner, FileObject* list, ServicesBase* job);
  ~ExportProcess();
  ExportProcess(const ExportProcess&) = delete;
  ExportProcess& operator=(const ExportProcess&) = delete;

  // Prepares the job table; false (with the message shown) when it could not be created.
  bool Run();
  // Exports the next batch; true while records remain (the next step message is posted).
  bool AppendRecord();
  void ShowProgress();
  void Close();

  // The panel's value of a row ("In List:", "Exported:", "Skipped:", "Current record:"), "" when
  // the panel is not shown.
  std::string PanelValue(const char* label) const;
  bool IsPanelShown() const { return m_wndRecordsGroup.GetSafeHwnd() != nullptr; }
  const CButtonGauge& GetGauge() const { return m_gauge; }
  static constexpr UINT kTimeRemainingControl = 7608;

  void SetProgressHook(ProgressHook hook) { m_progressHook = std::move(hook); }
  Outcome GetOutcome() const { return m_outcome; }
  const char* GetTitle() const { return m_szTitle; }
  int32_t GetRecordCount() const { return m_nRecordCount; }
  int32_t GetInListCount() const { return m_nInList; }
  int32_t GetCurrentRecord() const { return m_nCurrentRecord; }
  int32_t GetSkippedCount() const { return m_nSkipped; }
  int32_t GetExportedCount() const;
  int32_t GetProgressStep() const { return m_nProgressStep; }
  int16_t GetFieldCount() const { return m_nFieldCount; }

 private:
  bool ExportOneRecord();
  void Finish(Outcome outcome);
  void Report(const char* text, const char* caption, UINT icon);
  void CreatePanel(const DialogLayout& layout);
  void SetPanelValue(int row, long value);

  enum PanelRow { kInList, kExported, kSkipped, kCurrent, kPanelRows };

  CWnd* m_pOwner;
  FileObject* m_pList;
  ServicesBase* m_pJob;
  int16_t m_nFieldCount = 0;
  int32_t m_nProgressStep = 0;
  int32_t m_nCurrentRecord = 0;
  int32_t m_nSkipped = 0;
  int32_t m_nRecordCount = 0;
  int32_t m_nInList = 0;
  Outcome m_outcome = Outcome::Running;
  char m_szTitle[50] = {};
  ProgressHook m_progressHook;
  CStatic m_wndTitle;
  CButton m_wndRecordsGroup;
  CStatic m_wndRowLabels[kPanelRows], m_wndRowValues[kPanelRows];
  CStatic m_wndExporting, m_wndTimingLabel, m_wndTimeRemaining;
  CButtonGauge m_gauge{0, 100};
};
