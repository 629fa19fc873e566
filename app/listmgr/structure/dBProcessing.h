// The restructure copy: creates the temporary table with the edited structure and copies the
// list into it, one record per posted message, with a cancel confirmed at the next step.
// Deleted marks and memo texts travel with the records; a value the new field refuses (text
// into a numeric field) stays blank and is counted; a record that cannot be read, appended or
// written, or a copy that cannot be closed, ends the run as failed, so only a complete copy is
// ever put in the list's place.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "CButtonGauge.h"
#include "afxwin.h"

class FieldTable;
class FileObject;

class dBProcessing : public CDialog {
 public:
  enum class Outcome { Running, Complete, Cancelled, Failed };
  static constexpr UINT kCopyStep = WM_USER + 2;

  explicit dBProcessing(CWnd* parent = nullptr);
  ~dBProcessing() override;

  // Keeps the source and the table and creates the temporary table; false (after the
  // message) when it cannot be created.
  bool Init(FileObject* source, const char* temporaryPath, FieldTable* table);

  Outcome GetOutcome() const { return m_outcome; }
  int32_t GetProcessed() const { return m_nProcessed; }
  int32_t GetRefusedValues() const { return m_nRefused; }
  // Why a failed run ended.
  const std::string& GetFailure() const { return m_failure; }

 protected:
  BOOL OnInitDialog() override;
  void OnCancel() override;
  afx_msg LRESULT OnCopyStep(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  bool CopyRecord();
  bool CopyValue(int16_t sourceField, int16_t targetField);
  bool Fail(const std::string& what);
  void ShowProgress();
  void Finish();

  FieldTable* m_pTable = nullptr;
  FileObject* m_pSource = nullptr;
  std::unique_ptr<FileObject> m_pTarget;
  int16_t m_nTargetFields = 0;
  int32_t m_nTotal = 0;
  int32_t m_nProcessed = 0;
  bool m_bCancelled = false;
  int32_t m_nRefused = 0;
  Outcome m_outcome = Outcome::Running;
  std::string m_failure;
  CButtonGauge m_Gauge{0, 100};
};
