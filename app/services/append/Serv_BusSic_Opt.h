// Serv_BusSic_Opt: the business append's options page. Ten check boxes (834-843) choose the
// selects, each with its price for the list's record count beside it; under them the estimate
// of the job's cost with the multi-select discount, and a description of every select, the
// checked ones first. Company Name & Address is exclusive: checking it greys the nine others
// and their prices but keeps their flags, and the estimate counts it alone.
//
// Each select is priced with the index of BusinessAppendSelects.h, the one the actual charge
// uses too.
#pragma once

#include <cstdint>

#include "Serv_Opt_Base.h"

class Serv_BusSic_Opt : public Serv_Opt_Base {
 public:
  explicit Serv_BusSic_Opt(CWnd* parent);
  ~Serv_BusSic_Opt() override;

  void CreateControls() override;
  // The left column's boxes (834-838) and the estimate's label.
  void CreateLevelButtons(int16_t left, int16_t top, int16_t width, int16_t height) override;
  // The left column's prices and the estimate's value.
  void ShowPrices(int16_t left, int16_t top, int16_t width, int16_t height) override;
  void ShowDescription() override;
  // The page's controls go when the wizard leaves it (DestroyControls).
  void SaveSelection() override;
  void UpdateDiscount() override {}
  void OnSelectClicked(int32_t commandId) override;

  void DestroyControls();

 private:
  void CreateRightColumn();
  void CreateBox(int position, int column, int row);
  void ShowPrice(int position, int column, int row);
  void ShowEstimate();
  void FillDescription();
  void GreyOthers();
  CRect Cell(int column, int row, bool price) const;
  void Apply(CWnd& control);

  CButton m_Boxes[10];
  CStatic m_Prices[10];
  CStatic m_EstimateLabel, m_Estimate;
  CButton m_DescriptionGroup;
  CEdit m_Description;
  HFONT m_hFont = nullptr;  // the Next button's, by handle: a font object the view hands out is temporary
  int m_nTop = 0, m_nRow = 0, m_nBoxWidth = 0, m_nPriceWidth = 0, m_nMargin = 0, m_nGap = 0;
};
