// UpdateFilePage: page 7 of the update road, where the user names the update archive the
// service bureau returned for the list's last job: the expected archive (UD<job>.QEV beside
// the job's package) or the one last chosen, a file on a local drive (Browse) or the archive
// downloaded from the maker's download server (Download, offered when a probe found it there).
//
// A download never creates or empties anything at the chosen path beforehand: the transfer
// writes beside it and replaces it only when the archive arrived whole, so a failed download
// leaves an existing file as it was. A chosen path that is the list itself or one of its own
// files (its table, memo file or settings file) is refused. The expected name changes only the
// file name's case, never the folder's.
#pragma once

#include <string>

#include "InternetTransfer.h"
#include "UpdateFilePageBase.h"
#include "UpdateOptions.h"
#include "afxwin.h"

class UpdateFilePage : public UpdateFilePageBase {
 public:
  enum : UINT { kNameEdit = 569, kBrowseButton = 7618, kDownloadButton = 7619 };

  UpdateFilePage(CWnd* view, FileObject* list);
  ~UpdateFilePage() override;

  void CreateControls() override;
  void DestroyControls() override;
  // With check: the name the user gave is asked about when it is not the expected one, must
  // exist, and is stored (QEV_F_NAME, the job record); false keeps the page.
  bool Leave(bool check, std::string& message) override;
  std::string ChosenFile() const override { return m_sChosen; }

  // The local choice (button 7618): true when a file was chosen.
  bool Browse();
  // The download (button 7619): true when the archive arrived whole at the chosen path.
  bool Download();
  bool IsServerReady() const { return m_bServerReady != 0; }
  void EnableNext(bool enable);
  void DisableDownload();

  // The expected archive's name and extension, as the server names it.
  std::string RemoteName() const;

 private:
  void ProbeServerFile();
  void LoadState();
  void SaveState();
  std::string GetEditText() const;
  bool CheckExpectedName() const;
  // The path is the list's table, memo file or settings file.
  bool IsListFile(const std::string& path) const;

  InternetTransfer m_Transfer{};
  uint8_t m_bServerReady = 0;
  int32_t m_nProbeResult = 0;
  UpdateOptions m_Options{};
  std::string m_sExpected;
  CBitmap m_bmBanner;
  CStatic m_wndBanner;
  CButton m_wndGroup;
  CStatic m_wndNameLabel;
  CEdit m_wndName;
  CStatic m_wndBrowseLabel;
  CButton m_wndBrowse;
  CStatic m_wndDownloadLabel;
  CButton m_wndDownload;
};
