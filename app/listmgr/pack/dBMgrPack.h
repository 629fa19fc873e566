// dBMgrPack: the screen on which the user chooses what a pack removes for good (records marked
// deleted, records whose address-error field is filled, or both). It checks the choice, the
// list's format and the free disk space, then hands over to the progress screen.
#pragma once

#include <cstdint>

#include "KR8ItemView.h"

class FileObject;

class dBMgrPack : public CKR8ItemView {
  DECLARE_DYNCREATE(dBMgrPack)
 public:
  static constexpr int32_t kAddressErrorField = 14;
  // Measures the free bytes of the file system that holds a path.
  using FreeSpaceQuery = uint64_t (*)(const char* path);

  dBMgrPack();

  void SetOpenedFromMenu(uint8_t opened) { m_bOpenedFromMenu = opened; }
  void OnInitialUpdate() override;

  // The screen a pack, or its cancel, ends on: the finish screen when that opened the pack,
  // else the list's main screen.
  static void ReturnTo(CView* current, uint8_t openedFromMenu);

  // The question asked when the free space is known and smaller than the need; false when
  // there is nothing to ask. The values are whole kilobytes, in 64 bits.
  static bool LowDiskSpaceText(int64_t needBytes, uint64_t freeBytes, CString& text);
  static void SetFreeSpaceQuery(FreeSpaceQuery query);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
  afx_msg void OnPack();
  afx_msg void OnCancel();
  afx_msg void OnHelpButton();
  afx_msg BOOL OnHelpInfo(HELPINFO* info);
  DECLARE_MESSAGE_MAP()

 private:
  bool CanPackList(FileObject& list);

  uint8_t m_bOpenedFromMenu = 1;
  CButton m_btnAddressErrors;
  CButton m_btnDeleted;
};
