/*
 * Builds the options page as child windows of the parent: a radio button, a price beside it and a
 * framed description below. CreateControls measures the columns in the parent's font and then
 * calls the other steps in a fixed order, because ShowDescription places its text from the level
 * row's bottom and the group box made before it. Destroying the controls leaves the objects ready
 * for another CreateControls.
 */
#include "Serv_Consum_En_Opt.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "DeploymentText.h"
#include "PriceTable.h"
#include "consumer_enhancement.h"
#include "vt32_shell.h"

namespace {

constexpr int16_t kPriceIndex = 14;

}  // namespace

Serv_Consum_En_Opt::Serv_Consum_En_Opt(CWnd* parent) : Serv_Opt_Base(parent) {}

Serv_Consum_En_Opt::~Serv_Consum_En_Opt() { DestroyControls(); }

void Serv_Consum_En_Opt::CreateControls() {
  if (!m_pParent || !m_pParent->GetSafeHwnd()) return;
  CClientDC dc(m_pParent);
  CFont* font = m_pParent->GetFont();
  if (font) dc.SelectObject(font);
  // Sample texts set the column widths. This one has 32 characters against the 21 of the caption
  // placed there, and the price column holds ten characters.
  const int labelWidth = dc.GetTextExtent("NCOA && Residential Phone Append", 32).cx;
  const int priceWidth = dc.GetTextExtent("$999999.99", 10).cx;
  const int left = 7 * m_Layout.CH_WIDE;
  const int top = m_Layout.BMP_HI + m_Layout.CH_HI;
  const int bottom = top + m_Layout.CH_HI;
  // Restarting the count gives the controls the same ids on each visit, from 7501 for the level
  // button to 7504 for the description.
  m_nNextControlId = kFirstControlId;
  CreateLevelButtons(int16_t(left), int16_t(top), int16_t(left + labelWidth), int16_t(bottom));
  ShowPrices(int16_t(left + labelWidth), int16_t(top), int16_t(left + labelWidth + priceWidth), int16_t(bottom));
  CRect group(left, bottom + m_Layout.CH_HI / 2, m_Layout.DLG_WIDE - 7 * m_Layout.CH_WIDE,
              m_Layout.DLG_LENGTH - 2 * m_Layout.CH_HI);
  m_nDescriptionId = NextControlId();
  m_wndDescriptionGroup.Create("Service Description ", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, group, m_pParent,
                               m_nDescriptionId);
  if (font) m_wndDescriptionGroup.SetFont(font);
  ShowDescription();
}

void Serv_Consum_En_Opt::CreateLevelButtons(int16_t left, int16_t top, int16_t right, int16_t bottom) {
  m_wndLevel.Create("Consumer Enhancements", WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON,
                    CRect(left, top, right, bottom), m_pParent, NextControlId());
  if (CFont* font = m_pParent->GetFont()) m_wndLevel.SetFont(font);
  // Kept for ShowDescription, which starts its text no higher than this.
  m_nLevelRowBottom = bottom;
}

// The format pads to eight characters and the loop strips the padding: 95.5 becomes "$95.50" with
// three trailing spaces, then "$95.50".
std::string Serv_Consum_En_Opt::FormatPrice(double price) {
  char text[64] = {};
  std::snprintf(text, sizeof text, "$%-8.2f", price);
  for (size_t n = std::strlen(text); n > 0 && text[n - 1] == ' '; --n) text[n - 1] = '\0';
  return text;
}

void Serv_Consum_En_Opt::ShowPrices(int16_t left, int16_t top, int16_t right, int16_t bottom) {
  PriceTable prices(m_pFileObject);
  prices.Open();
  // Held by value, so the price is still there after the table is closed.
  const PriceRecord record = prices.Lookup(kPriceIndex);
  prices.Close();
  m_wndPrice.Create(FormatPrice(record.jobPrice).c_str(), WS_CHILD | WS_VISIBLE, CRect(left, top, right, bottom),
                    m_pParent, NextControlId());
  if (CFont* font = m_pParent->GetFont()) m_wndPrice.SetFont(font);
}

std::string Serv_Consum_En_Opt::DescriptionText() {
  const std::string phone = DeploymentText(IDS_CONSUMER_INFO_PHONE);
  std::string text = DeploymentText(IDS_CONSEN_DESCRIPTION);
  // Holds the closing line alone, which is cut at 255 characters; the text before it has no such
  // limit.
  char last[256] = {};
  if (phone.empty())
    std::snprintf(last, sizeof last, "%s", DeploymentText(IDS_CONSEN_MORE_ELEMENTS).c_str());
  else
    std::snprintf(last, sizeof last, "%s%s%s", DeploymentText(IDS_CONSEN_MORE_ELEMENTS_CALL).c_str(), phone.c_str(),
                  DeploymentText(IDS_CONSEN_MORE_ELEMENTS_CALL_END).c_str());
  return text + last;
}

void Serv_Consum_En_Opt::ShowDescription() {
  if (m_wndLevel.GetSafeHwnd()) m_wndLevel.SetCheck(BST_CHECKED);
  // Without the group box there is no frame to place the text in, so nothing more is created.
  if (!m_wndDescriptionGroup.GetSafeHwnd()) return;
  CRect group;
  m_wndDescriptionGroup.GetWindowRect(&group);
  // GetWindowRect answers in screen coordinates, while the description is a child of the parent
  // and needs the parent's client coordinates.
  m_pParent->ScreenToClient(&group);
  // From under the group's caption to just inside its bottom edge: the thirteen lines need it.
  CRect area(9 * m_Layout.CH_WIDE, std::max<int>(m_nLevelRowBottom, group.top + m_Layout.CH_HI * 3 / 4),
             m_Layout.DLG_WIDE - 9 * m_Layout.CH_WIDE, group.bottom - 3);
  m_wndDescription.Create(DescriptionText().c_str(), WS_CHILD | WS_VISIBLE, area, m_pParent, NextControlId());
  if (CFont* font = m_pParent->GetFont()) m_wndDescription.SetFont(font);
}

// Controls without a window are skipped, so the destructor can call this again after SaveSelection
// has.
void Serv_Consum_En_Opt::DestroyControls() {
  for (CWnd* control : {static_cast<CWnd*>(&m_wndLevel), static_cast<CWnd*>(&m_wndPrice),
                        static_cast<CWnd*>(&m_wndDescriptionGroup), static_cast<CWnd*>(&m_wndDescription)})
    if (control->GetSafeHwnd()) control->DestroyWindow();
}
