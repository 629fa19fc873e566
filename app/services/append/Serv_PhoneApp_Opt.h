// Serv_PhoneApp_Opt: the options page of the phone and fax append group. Five level buttons
// (business phones 5, residential phones 6, business faxes 7, business phones and faxes 8, and
// the change of address with residential phones 4), each with its price for the list, the
// "DNC Exempt" box with its explanation button (7652, which the wizard routes to the exemption
// page) and the description of the chosen level.
//
// The choice starts as the stored selection's (the store makes it 5 when none is stored) and is
// read back from the checked button on every command the wizard hands the page. The exemption
// starts unchecked each time the controls are made and counts only for the residential choices
// 6 and 4: a business choice unchecks and disables the box, so no exemption reaches a business
// job. The sales sentence names the installation's sales number (IDS_PHONE_SALES_NUMBER), or no
// number when none is set.
#pragma once

#include <cstdint>
#include <string>

#include "Serv_Opt_Base.h"

class Serv_PhoneApp_Opt : public Serv_Opt_Base {
 public:
  enum : UINT {
    kFirstLevel = 7501,
    kFirstPrice = 7506,
    kDescriptionGroup = 7511,
    kDescription = 7512,
    kExemptBox = 691,
    kExplanationButton = 7652,
  };
  static constexpr int kLevels = 5;

  explicit Serv_PhoneApp_Opt(CWnd* parent);
  ~Serv_PhoneApp_Opt() override;

  void CreateControls() override;
  void CreateLevelButtons(int16_t left, int16_t top, int16_t right, int16_t lineHeight) override;
  void ShowPrices(int16_t left, int16_t top, int16_t right, int16_t lineHeight) override;
  void ShowDescription() override;
  void OnLevelSelected() override;
  // The wizard leaves the page: its controls go.
  void SaveSelection() override { DestroyControls(); }
  void DestroyControls();

  // The phone choice of level button i (0-4) in the page's order, and the level of a choice
  // (-1 for a choice the page has no button for).
  static int16_t ChoiceOfLevel(int level);
  static int LevelOfChoice(int16_t choice);
  // The description of a choice, the sales sentence filled in with the given number.
  static std::string DescriptionOf(int16_t choice, const std::string& salesNumber);
  static bool IsResidential(int16_t choice) { return choice == 4 || choice == 6; }

 private:
  int TextWidth(const char* text) const;
  void CreateText(CStatic& control, const char* text, DWORD style, const CRect& area, UINT id);

  CButton m_wndLevels[kLevels];
  CStatic m_wndPrices[kLevels];
  CButton m_wndExempt;
  CButton m_wndExplanation;
  CButton m_wndDescriptionGroup;
  CStatic m_wndDescription;
  CRect m_rcDescription;
};
