// Serv_Finish_Screen: the services' last screen, in the services frame or in a list window at
// the end of a wizard run. Its browser control shows the maker's closing page (the order page,
// or the update page after an update) or, without a web host, the local "default.htm";
// "Exit Vantrel" ends the program as the menu's Exit does (after the backup advice when it was
// asked for); "Advanced >>" goes on to the list window's own end screen. "Advanced >>" is
// off when the run asked so, and always where the screen shows no list (the services frame).
#pragma once

#include "CWebBrowser2.h"
#include "afxext.h"

class Serv_Finish_Screen : public CFormView {
  DECLARE_DYNCREATE(Serv_Finish_Screen)
 public:
  Serv_Finish_Screen();

  void SetUpdateFinished(bool update) { m_bUpdateFinished = update; }
  void SetAdvancedEnabled(bool enabled) { m_bAdvancedEnabled = enabled; }
  void OnInitialUpdate() override;
  CString GetPageAddress() const { return m_strAddress; }

  // How a wizard run ends in a list window: this screen in place of `current`, with
  // "Advanced >>" only after an update of a dBase-family list and the backup advice after an
  // order. The new screen, or null.
  static Serv_Finish_Screen* ShowAfterRun(CView* current, bool update, bool dBaseList);

  // Set by the wizard after an order.
  bool m_bBackupAdvice = false;

  static constexpr const char* kOrderPage = "finish";
  static constexpr const char* kUpdatePage = "finishupdate";
  // The list window's end screen that "Advanced >>" shows, by its class name.
  static constexpr const char* kListFinishScreen = "VT_Finish_Screen";
  static constexpr const char* kBackupAdvice =
      "We recommend that you ALWAYS make a backup copy of your database before starting the update wizard.\n\n Do NOT "
      "add or delete any database records until the update process is complete. Changes made to your database "
      "before the update will corrupt the file.";

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  afx_msg void OnExitProgram();
  afx_msg void OnAdvanced();
  DECLARE_MESSAGE_MAP()

 private:
  bool m_bAdvancedEnabled = true;
  bool m_bUpdateFinished = false;
  CWebBrowser2 m_browser;
  CString m_strAddress;
};
