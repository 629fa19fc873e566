// UpdateFilePageBase: the update-file page of the update road (page 7): which archive the
// update comes from, and whether it was downloaded. The wizard unpacks the chosen file and
// records both in the list's job record once the update is applied.
//
// The base offers the archive the stored job expects beside its package (UD<job>.QEV for the
// package VT<job>.ZIP) and lets the wizard on only when that file is there; the service's
// update-file page, with its browse and download, derives from it.
#pragma once

#include <cstdint>
#include <string>

#include "JobRecord.h"
#include "WizardPage.h"

class UpdateFilePageBase : public WizardPage {
 public:
  UpdateFilePageBase(CWnd* view, FileObject* list);

  virtual std::string ChosenFile() const { return m_sChosen; }
  uint8_t Downloaded() const { return m_bDownloaded; }
  bool Leave(bool check, std::string& message) override;
  // The archive expected for a job package: its file name upper-cased with "UD" for the first
  // "VT", ".QEV" for its extension, in the package's folder as it is written; "" without a
  // package.
  static std::string ExpectedArchive(const char* packagePath);

 protected:
  JobRecord m_JobRecord{};
  std::string m_sChosen;
  uint8_t m_bDownloaded = 0;
};
