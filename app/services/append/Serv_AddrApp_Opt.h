// Serv_AddrApp_Opt: the options page of the address append (service 12). The service has one
// level, so the page shows it checked, its price for the list from "price.ini" (index 12; zero
// without the file) and the service's description; nothing on it is chosen or saved.
#pragma once

#include <cstdint>
#include <string>

#include "Serv_Opt_Base.h"

class Serv_AddrApp_Opt : public Serv_Opt_Base {
 public:
  static constexpr UINT kFirstControlId = 7501;
  static constexpr int16_t kPriceIndex = 12;

  explicit Serv_AddrApp_Opt(CWnd* parent);
  ~Serv_AddrApp_Opt() override;

  void CreateControls() override;
  // The level button at (left, top), as wide as the caption column.
  void CreateLevelButtons(int16_t left, int16_t top, int16_t captionWidth, int16_t priceWidth) override;
  // The job price of index 12 for the list, "$%-8.2f" without its trailing blanks, right-aligned
  // beside the level button.
  void ShowPrices(int16_t left, int16_t top, int16_t captionWidth, int16_t priceWidth) override;
  void ShowDescription() override;
  // Leaving the page: its controls go; there is nothing to save.
  void SaveSelection() override;

  // The price text as the page shows it, for a list of this job price.
  static std::string FormatPrice(double jobPrice);

 private:
  CFont* PageFont() const;
  int LineHeight() const;
  int CharWidth() const;
  void UsePageFont(CWnd& control);

  CButton m_wndLevel;
  CStatic m_wndPrice;
  CButton m_wndDescriptionFrame;
  CStatic m_wndDescription;
  UINT m_nNextControlId = kFirstControlId;
  UINT m_nFrameId = 0;
  int m_nLevelBottom = 0;
  CRect m_rcFrame;
};
