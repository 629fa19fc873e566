// Serv_Consum_En_Opt: the consumer enhancement's options page, the first page of its order.
// The service has one level, so the page shows that level always selected, its price for the
// list's record count and a description of the elements it appends; it stores nothing.
//
// The description's last line asks the user to call the bureau: its telephone number is the
// site's deployment text, and a site that set none gets a line that names no number.
#pragma once

#include <cstdint>
#include <string>

#include "Serv_Opt_Base.h"

class Serv_Consum_En_Opt : public Serv_Opt_Base {
 public:
  static constexpr UINT kFirstControlId = 7501;

  explicit Serv_Consum_En_Opt(CWnd* parent);
  ~Serv_Consum_En_Opt() override;

  void CreateControls() override;
  void CreateLevelButtons(int16_t left, int16_t top, int16_t right, int16_t bottom) override;
  void ShowPrices(int16_t left, int16_t top, int16_t right, int16_t bottom) override;
  void ShowDescription() override;
  // Leaving the page: its controls go; the service has no options to store.
  void SaveSelection() override { DestroyControls(); }
  void DestroyControls();

  // The price text of a job price ("$1234.50").
  static std::string FormatPrice(double price);
  // The description with its last line, as the page shows it.
  static std::string DescriptionText();

 private:
  UINT NextControlId() { return m_nNextControlId++; }

  CButton m_wndLevel;
  CButton m_wndDescriptionGroup;
  CStatic m_wndPrice;
  CStatic m_wndDescription;
  UINT m_nNextControlId = kFirstControlId;
  UINT m_nDescriptionId = 0;
  int16_t m_nLevelRowBottom = 0;
};
