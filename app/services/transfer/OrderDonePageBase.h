// OrderDonePageBase: the last pages of an order, the order form (page 16) and the
// acknowledgement form (page 17). The page tells where the package went by the submission
// method and keeps the print choices (PRN_ORD, PRN_ACK) in the list's service selection; the
// wizard reloads them before it prints and saves them after the page's commands.
//
// The base shows one line of text, the print choice (642 Yes, 644 No) and the wizard's
// buttons; the service's order-done page derives from it.
#pragma once

#include <cstdint>
#include <string>

#include "ServiceSelection.h"
#include "WizardPage.h"
#include "afxwin.h"

class OrderDonePageBase : public WizardPage {
 public:
  OrderDonePageBase(CWnd* view, FileObject* list) : WizardPage(view, list) {}

  void SetPackagePath(const char* path) { m_sPackage = path ? path : ""; }
  // Shows page 16 or 17 for a package sent, saved for e-mail or saved for postal mail.
  virtual void ShowResult(int16_t page, int16_t submitBy);
  void DestroyControls() override;
  // The print choices from the store; kept as they are when nothing is stored.
  void LoadOrderState();
  void SaveState();
  virtual void OnAcceptChanged() {}
  ServiceSelection& Selection() { return m_Selection; }
  // The page's line for a submission method.
  static std::string ResultText(int16_t page, int16_t submitBy, const std::string& package);

 protected:
  ServiceSelection m_Selection{};
  std::string m_sPackage;
  CStatic m_wndResult;
  CButton m_wndPrintYes, m_wndPrintNo;
};
