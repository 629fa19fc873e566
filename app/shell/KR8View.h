// CKR8View: the service-selection screen of a list window (the base of the main list view).
// It shows the service categories, or in update mode the update banner, with Update, Next,
// Previous and Help; the chosen category is kept per list in the job store.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "DialogLayout.h"
#include "ServiceCategoryPanel.h"
#include "ServiceSelection.h"
#include "afxext.h"
#include "afxwin.h"

class CKR8W32Doc;

// The update banner: the update picture centred in the screen, with Next only (which starts the
// update road of the services wizard).
class CenteredBitmap {
 public:
  explicit CenteredBitmap(CWnd* owner);
  void Create();
  void Destroy();
  DialogLayout m_layout{};

 private:
  CWnd* m_owner;
  CBitmap m_bitmap;
  CStatic m_picture;
};

class CKR8View : public CFormView {
  DECLARE_DYNAMIC(CKR8View)
 public:
  ~CKR8View() override;

  void ShowServicePanel();
  void ShowUpdateBanner();
  void LoadSelection();
  void SaveSelection();
  CKR8W32Doc* GetListDocument() const;

  bool IsUpdateRequested() const { return m_bUpdateRequested != 0; }
  int16_t GetSelectedService() const { return m_selection.GROUPNO; }
  ServiceCategoryPanel* GetPanel() const { return m_pPanel.get(); }
  CenteredBitmap* GetBanner() const { return m_pBanner.get(); }

  // Alt with a letter of the menu bar opens that menu, before the screen's own mnemonics (its
  // "&Help" button would otherwise take Alt+H from the Help menu).
  BOOL PreTranslateMessage(MSG* msg) override;
  static bool IsMenuBarMnemonic(HMENU menu, UINT key);

  // The services panel's name of a service group ("Phone & Fax Append").
  static std::string CategoryName(int16_t serviceId);
  // Text of the message for a screen that is not available yet.
  static void ReportNotAvailable(const char* command);

 protected:
  CKR8View();
  afx_msg void OnCategory(UINT id);
  afx_msg void OnNext();
  afx_msg void OnPrevious();
  afx_msg void OnUpdate();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 protected:
  void EnterUpdateMode();
  // Shows the services wizard in mode 0 (order of a service group) or 1 (update of the stored
  // job) in place of this screen; the main list view does.
  virtual void OpenWizard(int16_t mode, int16_t serviceId, const char* name) {
    (void)mode;
    (void)serviceId;
    ReportNotAvailable(name);
  }

  uint8_t m_bUpdateRequested = 0;
  ServiceSelection m_selection{};
  DialogLayout m_layout{};
  std::unique_ptr<ServiceCategoryPanel> m_pPanel;
  std::unique_ptr<CenteredBitmap> m_pBanner;
};
