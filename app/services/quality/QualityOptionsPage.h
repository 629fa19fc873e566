// QualityOptionsPage: the options page of a change-of-address or quality service group: one
// level button a level the group offers, each with its price for the list from the price
// table, and the group's description under them. The chosen level goes into the selection's
// level field of the group; a stored selection whose level the group does not offer shows the
// first level chosen.
//
// The family pages add their own controls under the levels (ExtraControlsTop) and destroy them
// with the page's in SaveSelection.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Serv_Opt_Base.h"

class QualityOptionsPage : public Serv_Opt_Base {
 public:
  QualityOptionsPage(CWnd* parent, std::vector<int16_t> levels, int16_t ServiceSelection::*levelField,
                     UINT descriptionId);
  ~QualityOptionsPage() override;

  void CreateControls() override;
  void CreateLevelButtons(int16_t, int16_t, int16_t, int16_t) override;
  void ShowPrices(int16_t, int16_t, int16_t, int16_t) override;
  void ShowDescription() override;
  void OnLevelSelected() override;
  void SaveSelection() override;

  // The level the page shows chosen.
  int16_t ChosenLevel() const;
  // The price of a level for the page's list, as the page shows it ("$" and two decimals).
  double PriceOf(int16_t level) const;
  const std::vector<int16_t>& GetLevels() const { return m_levels; }

 protected:
  virtual void CreateExtraControls() {}
  virtual void DestroyExtraControls() {}
  // Whether the walk-sequence surcharge is priced into the level's price.
  virtual bool PricesWalkSequence(int16_t) const { return false; }
  int RowHeight() const;
  int ExtraControlsTop() const;
  void RefreshPrices();

 private:
  void DestroyControls();

  std::vector<int16_t> m_levels;
  int16_t ServiceSelection::*m_levelField;
  UINT m_descriptionId;
  std::vector<std::unique_ptr<CButton>> m_levelButtons;
  std::vector<std::unique_ptr<CStatic>> m_prices;
  CStatic m_description;
};
