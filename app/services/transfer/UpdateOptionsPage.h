// UpdateOptionsPage: page 8 of the update road, where the user sets how the returned values
// are written into the list (the list's UpdateOptions): casing, address standardisation, which
// address-check findings count as errors, the phone format and the blank phone numbers. Only
// the groups of the stored job's service show; the others are made and hidden.
//
// The page edits its own copy; Leave (the wizard calls it with check set for Next and, as the
// wizard settled, for Previous too) checks a phone service's user-defined mask (ten "#" at
// least), then saves the options and destroys the controls. The wizard hands the page the
// commands of its controls (OnCommand).
#pragma once

#include <cstdint>
#include <string>

#include "JobRecord.h"
#include "UpdateOptions.h"
#include "WizardPage.h"
#include "afxwin.h"

class UpdateOptionsPage : public WizardPage {
 public:
  // The controls' ids, which are the commands the page handles.
  enum : UINT {
    kUpperCase = 571, kMixedCase = 572,
    kStandardOn = 573, kStandardOff = 574,
    kVacantErrors = 1028, kSuiteErrors = 1029, kDeliveryPlusErrors = 1030,
    kKeepOriginal = 624, kUserFormat = 626, kUserMask = 630,
    kSkipBlankPhones = 632,
  };
  // The six phone masks' buttons, formats 1 to 6.
  static const UINT kMaskButtons[6];

  UpdateOptionsPage(CWnd* view, FileObject* list);
  ~UpdateOptionsPage() override;

  void CreateControls() override;
  void DestroyControls() override;
  bool Leave(bool check, std::string& message) override;
  // A command of one of the page's controls; false for another id.
  bool OnCommand(UINT id);

  void OnCaseChoice();
  void OnStandardize();
  void OnPhoneFormat();
  void OnSkipBlankPhones();
  void OnErrorChoice();
  // True unless the format is the user's and its mask has fewer than ten "#".
  bool CheckPhoneMask() const;
  void SaveOptions();
  const UpdateOptions& GetOptions() const { return m_Options; }

 private:
  enum Group { kCasing, kStandardization, kConsideration, kFormat, kOther, kGroupCount };
  struct Placed {
    bool shown = false;
    int left = 0, top = 0;
  };
  static bool IsPhoneService(int16_t service);
  void ChooseGroups(Placed (&groups)[kGroupCount]) const;
  void CreateGroup(Group group, const Placed& place);
  void ShowState();
  void ReadMask();
  CButton& Button(UINT id);

  UpdateOptions m_Options{};
  JobRecord m_JobRecord{};
  CBitmap m_bmBanner;
  CStatic m_wndBanner;
  CStatic m_wndReady;
  CButton m_wndGroups[kGroupCount];
  CButton m_wndButtons[18];
  UINT m_ButtonIds[18] = {};
  int m_nButtons = 0;
  CEdit m_wndMask;
};
