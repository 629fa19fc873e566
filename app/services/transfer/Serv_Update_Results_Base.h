// Serv_Update_Results_Base: the results page the services wizard shows once an update has been
// applied (page 13), the base of every service's own results page. The page draws, as children
// of the wizard's view, a banner, the "Number of Records" group with the list's record count
// and one or two result counts, and the question whether to print the detailed report with its
// "Yes" (654) and "No" (656) choices; the view handles the two choices.
//
// The service's job object makes the page, copies its print flag in, calls LoadResults (which
// fills the counts), sets the service id, lays the page out (LayoutCounts, or BuildPage for a
// page that lays out its own) and destroys its controls when the wizard leaves. The counts and
// labels are fixed when the page is laid out.
//
// Changes against the slots as the services' pages use them: the destructor is virtual, so a
// job may own its page through this base; the layout takes the area from the view's own client
// area (the wizard's form), the font measures and the banner height from the stored layout.
#pragma once

#include <cstdint>
#include <string>

#include "DialogLayout.h"
#include "afxwin.h"

class FileObject;

class Serv_Update_Results_Base {
 public:
  static constexpr UINT kYesChoice = 654;
  static constexpr UINT kNoChoice = 656;
  static constexpr UINT kFirstControlId = 7501;

  Serv_Update_Results_Base(CWnd* parent, FileObject* list);
  virtual ~Serv_Update_Results_Base();
  Serv_Update_Results_Base(const Serv_Update_Results_Base&) = delete;
  Serv_Update_Results_Base& operator=(const Serv_Update_Results_Base&) = delete;

  // Slot 0: how the job's printed summary formats a label/value line; the base leaves it.
  virtual void FormatLine(std::string& out, const char* label, const char* value);
  // Slot 1: the pages of the detailed report.
  virtual int16_t GetPageCount() { return 1; }
  // Slots 2 and 3: a page that lays out its own controls.
  virtual void BuildPage() {}
  virtual void DestroyPage() {}
  // Slot 4: the common layout.
  virtual void LayoutCounts();
  // Slot 5: destroys the base's controls.
  virtual void DestroyControls();
  // Slot 6: the service reads its stored result into the two counts.
  virtual void LoadResults() {}

  // The two count labels of the page's service.
  void GetCountLabels(std::string& first, std::string& second) const;
  // Only services 4 and 8 show the second count.
  bool HasSingleCount() const { return m_nServiceId != 4 && m_nServiceId != 8; }
  void HideSecondCount();

  uint8_t m_bPrintDetailedReport = 0;
  int32_t m_nFirstCount = 0;
  int32_t m_nSecondCount = 0;
  int16_t m_nServiceId = 0;

 protected:
  CBitmap m_bmBanner;
  CButton m_wndCountsGroup;
  CButton m_wndYes;
  CButton m_wndNo;
  CStatic m_wndProcessedLabel;
  CStatic m_wndProcessedValue;
  CStatic m_wndFirstLabel;
  CStatic m_wndFirstValue;
  CStatic m_wndSecondLabel;
  CStatic m_wndSecondValue;
  CStatic m_wndQuestion;
  CStatic m_wndBanner;
  CWnd* m_pParent;
  FileObject* m_pList;
  DialogLayout m_Layout{};
};
