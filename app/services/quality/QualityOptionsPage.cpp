/*
 * Shows a radio button and a price for each level, with a description below, and keeps the chosen
 * level in m_Selection through a member pointer. ChosenLevel is the one place that decides the
 * level, from the buttons if one is checked and otherwise from the stored selection. Buttons and
 * prices are placed by the same row arithmetic, so a change to one must be made to the other.
 */
#include "QualityOptionsPage.h"

#include <algorithm>
#include <cstdio>

#include "PriceTable.h"
#include "ServiceNames.h"
#include "WizardPageControls.h"
#include "quality_services.h"

namespace {
constexpr int kMargin = 20;
constexpr int kPriceWidth = 90;
}  // namespace

QualityOptionsPage::QualityOptionsPage(CWnd* parent, std::vector<int16_t> levels,
                                       int16_t ServiceSelection::*levelField, UINT descriptionId)
    : Serv_Opt_Base(parent), m_levels(std::move(levels)), m_levelField(levelField), m_descriptionId(descriptionId) {}

QualityOptionsPage::~QualityOptionsPage() { DestroyControls(); }

int QualityOptionsPage::RowHeight() const { return m_Layout.CH_HI > 0 ? m_Layout.CH_HI * 3 / 2 : 24; }

int QualityOptionsPage::ExtraControlsTop() const {
  // The three extra rows are half a row of space, two rows of description and half a row below.
  // With BMP_HI 60, two levels and rows of 24, the description spans 130 to 178 and the extra
  // controls start at 190.
  return m_Layout.BMP_HI + 10 + static_cast<int>(m_levels.size()) * RowHeight() + RowHeight() * 3;
}

// A checked button wins, then a stored level the page offers, then the first level. With levels 3
// and 5, a stored 9 and no button checked, the answer is 3. An empty level list returns the stored
// value unchanged.
int16_t QualityOptionsPage::ChosenLevel() const {
  const int16_t stored = m_Selection.*m_levelField;
  for (size_t i = 0; i < m_levelButtons.size(); ++i)
    if (m_levelButtons[i]->GetSafeHwnd() && m_levelButtons[i]->GetCheck() == BST_CHECKED) return m_levels[i];
  if (std::find(m_levels.begin(), m_levels.end(), stored) != m_levels.end()) return stored;
  return m_levels.empty() ? stored : m_levels.front();
}

double QualityOptionsPage::PriceOf(int16_t level) const {
  PriceTable table(m_pFileObject);
  table.Open();
  // The walk-sequence setting must be in place before Lookup, which reads the job price.
  table.SetWalkSequence(PricesWalkSequence(level) ? 1 : 0);
  double price = table.Lookup(level).jobPrice;
  table.Close();
  return price;
}

void QualityOptionsPage::CreateControls() {
  CreateLevelButtons(0, 0, 0, 0);
  ShowPrices(0, 0, 0, 0);
  ShowDescription();
  CreateExtraControls();
  // Writes the level shown back to the selection, so a stored level that is not offered is
  // replaced even without a click.
  OnLevelSelected();
}

// The four arguments are ignored; positions come from m_Layout. Buttons are appended, so
// m_levelButtons must be empty on entry for its indexes to match m_levels.
void QualityOptionsPage::CreateLevelButtons(int16_t, int16_t, int16_t, int16_t) {
  if (!m_pParent || !m_pParent->GetSafeHwnd()) return;
  const int16_t chosen = ChosenLevel();
  // At the default width of 525 the button is 385 wide, from 20 to 405; the price then takes 415
  // to 505.
  const int width = (m_Layout.DLG_WIDE > 0 ? m_Layout.DLG_WIDE : 525) - 2 * kMargin - kPriceWidth - 10;
  int top = m_Layout.BMP_HI + 10;
  for (size_t i = 0; i < m_levels.size(); ++i) {
    ServiceNames names;
    names.Set(m_levels[i], false);
    auto button = std::make_unique<CButton>();
    // WS_GROUP on the first button only makes the levels one radio group, in which checking one
    // clears the others.
    DWORD style = BS_AUTORADIOBUTTON | WS_TABSTOP | (i == 0 ? WS_GROUP : 0);
    wizardpage::MakeButton(*button, m_pParent, names.Get().title, style, CRect(kMargin, top, kMargin + width, top + RowHeight() - 4),
                           static_cast<UINT>(IDC_QUALITY_LEVEL_FIRST + i));
    if (button->GetSafeHwnd()) button->SetCheck(m_levels[i] == chosen ? BST_CHECKED : BST_UNCHECKED);
    m_levelButtons.push_back(std::move(button));
    top += RowHeight();
  }
}

void QualityOptionsPage::ShowPrices(int16_t, int16_t, int16_t, int16_t) {
  if (!m_pParent || !m_pParent->GetSafeHwnd()) return;
  // Old labels are removed first, so RefreshPrices can call this repeatedly.
  for (auto& price : m_prices) wizardpage::Destroy(*price);
  m_prices.clear();
  const int right = (m_Layout.DLG_WIDE > 0 ? m_Layout.DLG_WIDE : 525) - kMargin;
  int top = m_Layout.BMP_HI + 10;
  for (size_t i = 0; i < m_levels.size(); ++i) {
    char text[32] = {};
    std::snprintf(text, sizeof text, "$%.2f", PriceOf(m_levels[i]));
    auto price = std::make_unique<CStatic>();
    wizardpage::MakeLabel(*price, m_pParent, text, CRect(right - kPriceWidth, top, right, top + RowHeight() - 4),
                          static_cast<UINT>(IDC_QUALITY_PRICE_FIRST + i));
    m_prices.push_back(std::move(price));
    top += RowHeight();
  }
}

void QualityOptionsPage::RefreshPrices() { ShowPrices(0, 0, 0, 0); }

void QualityOptionsPage::ShowDescription() {
  if (!m_pParent || !m_pParent->GetSafeHwnd()) return;
  CString text;
  text.LoadString(m_descriptionId);
  const int top = m_Layout.BMP_HI + 10 + static_cast<int>(m_levels.size()) * RowHeight() + RowHeight() / 2;
  const int right = (m_Layout.DLG_WIDE > 0 ? m_Layout.DLG_WIDE : 525) - kMargin;
  wizardpage::MakeLabel(m_description, m_pParent, text, CRect(kMargin, top, right, top + RowHeight() * 2),
                        IDC_QUALITY_DESCRIPTION, SS_LEFT);
}

void QualityOptionsPage::OnLevelSelected() { m_Selection.*m_levelField = ChosenLevel(); }

// Nothing is stored here: OnLevelSelected has to have written the level before the buttons go.
void QualityOptionsPage::SaveSelection() { DestroyControls(); }

void QualityOptionsPage::DestroyControls() {
  // From the destructor this reaches only this class's empty version, as the derived part is
  // already gone; family controls are removed through SaveSelection.
  DestroyExtraControls();
  for (auto& button : m_levelButtons) wizardpage::Destroy(*button);
  for (auto& price : m_prices) wizardpage::Destroy(*price);
  m_levelButtons.clear();
  m_prices.clear();
  wizardpage::Destroy(m_description);
}
