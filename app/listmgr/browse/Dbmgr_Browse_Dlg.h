// The browse dialog: the browse grid over the open list, with close, go to a record number,
// find a text in chosen fields, find the next match, and help. The find settings are the
// search dialog's, kept per list in "BrowseSearch"; the widths are saved on Close only.
#pragma once

#include <cstdint>
#include <memory>

#include "BrowseSearchRecord.h"
#include "afxwin.h"

class BrowseGrid_dlg;
class FileObject;

class Dbmgr_Browse_Dlg : public CDialog {
 public:
  explicit Dbmgr_Browse_Dlg(CWnd* parent = nullptr);
  ~Dbmgr_Browse_Dlg() override;

  // The checks both callers make before the dialog opens; false (after the message, if any)
  // when there is nothing to browse.
  static bool CanBrowse(FileObject* file);

  bool SearchFrom(int32_t start, uint8_t arm);
  bool MatchRecord(int32_t& matchedId);
  static bool ContainsText(const char* value, const char* text, bool wholeWord);
  void ShowNotFound();
  void LayoutControls(int clientHeight, int clientWidth);
  BrowseGrid_dlg* GetGrid() const { return m_pGrid.get(); }

  FileObject* m_pFile = nullptr;

 protected:
  BOOL OnInitDialog() override;
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnCloseButton();
  void OnCancel() override;
  afx_msg void OnGoTo();
  afx_msg void OnFind();
  afx_msg void OnFindNext();
  afx_msg void OnHelpButton();
  afx_msg BOOL OnHelpInfo(HELPINFO* info);
  DECLARE_MESSAGE_MAP()

 private:
  bool MatchValue(const char* value) const;
  bool AskStartOver();
  void SearchFromStartAfterQuestion();
  void ShowHelpPage();
  void ArmFindNext();
  void KeepSelectionCurrent();

  uint8_t m_bInitialized = 0;
  uint8_t m_bFindArmed = 0;
  CRect m_rcButton;
  BrowseSearchRecord m_Search{};
  std::unique_ptr<BrowseGrid_dlg> m_pGrid;
};
