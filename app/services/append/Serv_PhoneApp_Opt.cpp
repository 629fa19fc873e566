/*
 * Builds the level buttons, prices, exemption box and description on the wizard's window and keeps
 * m_Selection in step with them. kLevelTable ties each button position to its choice, and the
 * choice in turn gives the price and the description. CreateControls makes the controls and ends
 * in ShowDescription, which sets their state from m_Selection. OnLevelSelected goes the other way,
 * reading the buttons into m_Selection before it calls ShowDescription again.
 */
#include "Serv_PhoneApp_Opt.h"

#include <cstdio>
#include <cstring>

#include "DeploymentText.h"
#include "PriceTable.h"
#include "phone_append.h"
#include "vt32_shell.h"

namespace {

struct Level {
  const char* caption;
  int16_t choice;  // the service id the level makes; also its price index
  UINT description;
};

// The order is the button order, and a level's position differs from its choice: level 4 is choice
// 4, but level 0 is choice 5. The doubled ampersands draw as one in a button caption.
const Level kLevelTable[Serv_PhoneApp_Opt::kLevels] = {
    {"Business Phone Numbers", 5, IDS_PHAPP_DESC_BUSINESS},
    {"Residential Phone Numbers", 6, IDS_PHAPP_DESC_RESIDENTIAL},
    {"Business Fax Numbers", 7, IDS_PHAPP_DESC_FAX},
    {"Business Phone && Fax Numbers", 8, IDS_PHAPP_DESC_PHONE_FAX},
    {"NCOA && Residential Phone Numbers", 4, IDS_PHAPP_DESC_NCOA_PHONE},
};

constexpr const char kSalesMarker[] = "{sales}";
constexpr size_t kDescriptionLimit = 1000;

// A missing string gives an empty text. The buffer holds the limit and a terminator, so a longer
// resource is cut at 1000 characters.
std::string LoadText(UINT id) {
  char text[kDescriptionLimit + 1] = {};
  if (::LoadStringA(nullptr, id, text, sizeof text) <= 0) return std::string();
  return text;
}

}  // namespace

Serv_PhoneApp_Opt::Serv_PhoneApp_Opt(CWnd* parent) : Serv_Opt_Base(parent) {}

Serv_PhoneApp_Opt::~Serv_PhoneApp_Opt() { DestroyControls(); }

// A level outside the table falls back to 5, the choice of the first button.
int16_t Serv_PhoneApp_Opt::ChoiceOfLevel(int level) {
  return level >= 0 && level < kLevels ? kLevelTable[level].choice : int16_t(5);
}

int Serv_PhoneApp_Opt::LevelOfChoice(int16_t choice) {
  for (int i = 0; i < kLevels; ++i)
    if (kLevelTable[i].choice == choice) return i;
  return -1;
}

std::string Serv_PhoneApp_Opt::DescriptionOf(int16_t choice, const std::string& salesNumber) {
  int level = LevelOfChoice(choice);
  // A choice without a button gets the first level's description, the same fallback that
  // ShowDescription uses for the buttons.
  std::string text = LoadText(kLevelTable[level < 0 ? 0 : level].description);
  const std::string sentence = salesNumber.empty()
                                   ? "    representatives before placing your order."
                                   : "    representatives at " + salesNumber + " option 5, before placing your order.";
  size_t at = text.find(kSalesMarker);
  // sizeof counts the terminator, so one is taken off to replace just the marker's 7 characters. A
  // text without the marker stays as loaded.
  if (at != std::string::npos) text.replace(at, sizeof kSalesMarker - 1, sentence);
  // The inserted sentence can push the text past the limit again, so it is cut a second time.
  if (text.size() > kDescriptionLimit) text.resize(kDescriptionLimit);
  return text;
}

// Measured in the parent's font, the one the controls are given, so the columns fit what is drawn.
// Returns 0 without a parent window. The old font goes back before the device context is released.
int Serv_PhoneApp_Opt::TextWidth(const char* text) const {
  if (!m_pParent || !m_pParent->GetSafeHwnd()) return 0;
  CClientDC dc(m_pParent);
  CFont* font = m_pParent->GetFont();
  CFont* old = font ? dc.SelectObject(font) : nullptr;
  int width = dc.GetTextExtent(text, int(std::strlen(text))).cx;
  if (old) dc.SelectObject(old);
  return width;
}

void Serv_PhoneApp_Opt::CreateText(CStatic& control, const char* text, DWORD style, const CRect& area, UINT id) {
  control.Create(text, WS_CHILD | WS_VISIBLE | style, area, m_pParent, id);
  if (CFont* font = m_pParent->GetFont()) control.SetFont(font);
}

// Levels and prices in two columns from seven characters in, one line apart from half a line
// below the banner; the exemption row just under the last level; the description's group down
// to a line and a half above the page's bottom edge, above the wizard's buttons. The wizard's
// form is shorter than the list window the stored layout was measured on: with a line's gap
// above the levels and the group ending two lines up, the longest description (seven lines)
// was cut.
void Serv_PhoneApp_Opt::CreateControls() {
  m_Selection.DNC_EXEMPT = 0;
  if (!m_pParent || !m_pParent->GetSafeHwnd()) return;
  // Each measure the stored layout lacks gets a default, so the page can still be laid out.
  const int w = m_Layout.CH_WIDE > 0 ? m_Layout.CH_WIDE : 7, h = m_Layout.CH_HI > 0 ? m_Layout.CH_HI : 16;
  const int W = m_Layout.DLG_WIDE > 0 ? m_Layout.DLG_WIDE : 525, L = m_Layout.DLG_LENGTH > 0 ? m_Layout.DLG_LENGTH : 285;
  const int left = 7 * w, top = m_Layout.BMP_HI + h / 2;
  const int buttonRight = left + TextWidth("NCOA && Residential Phone Append") + 7 * w;
  // The price column is as wide as a six-digit price with cents.
  const int priceRight = buttonRight + TextWidth("$999999.99");
  CreateLevelButtons(int16_t(left), int16_t(top), int16_t(buttonRight), int16_t(h));
  ShowPrices(int16_t(buttonRight), int16_t(top), int16_t(priceRight), int16_t(h));

  const int exemptTop = top + kLevels * h + h / 6, half = (W - left) / 2;
  m_wndExempt.Create("DNC Exempt", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX,
                     CRect(left, exemptTop, left + half - w, exemptTop + h), m_pParent, kExemptBox);
  // Created without WS_VISIBLE; ShowDescription shows it for residential choices only.
  m_wndExplanation.Create("Click Here for DNC Exempt Explanation", WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON,
                          CRect(left + half, exemptTop, W - w, exemptTop + h + h / 4), m_pParent, kExplanationButton);
  // With h 16 and L 285 the group ends at 285 - 16 - 8 = 261.
  const int groupTop = exemptTop + h + h / 3, groupBottom = L - h - h / 2;
  m_wndDescriptionGroup.Create("Service Description ", WS_CHILD | WS_VISIBLE | BS_GROUPBOX,
                               CRect(w, groupTop, W - w, groupBottom), m_pParent, kDescriptionGroup);
  for (CWnd* control : {static_cast<CWnd*>(&m_wndExempt), static_cast<CWnd*>(&m_wndExplanation),
                        static_cast<CWnd*>(&m_wndDescriptionGroup)})
    if (CFont* font = m_pParent->GetFont()) control->SetFont(font);
  // Must be set before ShowDescription, which creates the description text in this rectangle. That
  // call comes last because it also needs the level buttons and the exemption box.
  m_rcDescription = CRect(2 * w, groupTop + h, W - 2 * w, groupBottom - h / 4);
  ShowDescription();
}

void Serv_PhoneApp_Opt::CreateLevelButtons(int16_t left, int16_t top, int16_t right, int16_t lineHeight) {
  for (int i = 0; i < kLevels; ++i) {
    // WS_GROUP on the first button starts the radio group, within which checking one button
    // unchecks the others.
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0);
    const int y = top + i * lineHeight;
    m_wndLevels[i].Create(kLevelTable[i].caption, style, CRect(left, y, right, y + lineHeight), m_pParent,
                          kFirstLevel + UINT(i));
    if (CFont* font = m_pParent->GetFont()) m_wndLevels[i].SetFont(font);
  }
}

void Serv_PhoneApp_Opt::ShowPrices(int16_t left, int16_t top, int16_t right, int16_t lineHeight) {
  PriceTable prices(m_pFileObject);
  prices.Open();
  for (int i = 0; i < kLevels; ++i) {
    char text[32];
    // The format pads short prices on the right, and the loop below strips the blanks so that the
    // right-aligned column lines up: 12.5 becomes "12.50" and three blanks, then "$12.50".
    std::snprintf(text, sizeof text, "$%-8.2f", prices.Lookup(kLevelTable[i].choice).jobPrice);
    for (size_t n = std::strlen(text); n > 0 && text[n - 1] == ' ';) text[--n] = '\0';
    const int y = top + i * lineHeight;
    CreateText(m_wndPrices[i], text, SS_RIGHT, CRect(left, y, right, y + lineHeight), kFirstPrice + UINT(i));
  }
  prices.Close();
}

// Does nothing until the controls exist. An unknown choice shows the first level as checked but
// leaves the stored choice unchanged.
void Serv_PhoneApp_Opt::ShowDescription() {
  if (!m_wndExempt.GetSafeHwnd()) return;
  const int16_t choice = m_Selection.PHAPP_OPT;
  int level = LevelOfChoice(choice);
  if (level < 0) level = 0;
  const bool residential = IsResidential(ChoiceOfLevel(level));
  // Cleared before the box is set from it, so the box and the selection agree.
  if (!residential) m_Selection.DNC_EXEMPT = 0;
  m_wndExempt.EnableWindow(residential);
  m_wndExempt.SetCheck(m_Selection.DNC_EXEMPT ? BST_CHECKED : BST_UNCHECKED);
  m_wndExplanation.ShowWindow(residential ? SW_SHOW : SW_HIDE);
  for (int i = 0; i < kLevels; ++i) m_wndLevels[i].SetCheck(i == level ? BST_CHECKED : BST_UNCHECKED);
  // The text control is replaced, not updated, so the old window must go before its id and object
  // are used again.
  if (m_wndDescription.GetSafeHwnd()) m_wndDescription.DestroyWindow();
  const std::string text = DescriptionOf(ChoiceOfLevel(level), DeploymentText(IDS_PHONE_SALES_NUMBER));
  CreateText(m_wndDescription, text.c_str(), SS_LEFT, m_rcDescription, kDescription);
}

void Serv_PhoneApp_Opt::OnLevelSelected() {
  for (int i = 0; i < kLevels; ++i)
    if (m_wndLevels[i].GetSafeHwnd() && m_wndLevels[i].GetCheck() == BST_CHECKED) m_Selection.PHAPP_OPT = ChoiceOfLevel(i);
  // Read after the choice, since it depends on the new one: going from 6 to 4 keeps a checked
  // exemption, while going from 6 to 7 clears it, and returning to 6 finds the box unchecked.
  m_Selection.DNC_EXEMPT = m_wndExempt.GetSafeHwnd() && m_wndExempt.GetCheck() == BST_CHECKED &&
                                   IsResidential(m_Selection.PHAPP_OPT)
                               ? 1
                               : 0;
  ShowDescription();
}

// Runs when the wizard leaves the page and again in the destructor, so every handle is tested
// first. m_Selection is not touched.
void Serv_PhoneApp_Opt::DestroyControls() {
  for (int i = 0; i < kLevels; ++i) {
    if (m_wndLevels[i].GetSafeHwnd()) m_wndLevels[i].DestroyWindow();
    if (m_wndPrices[i].GetSafeHwnd()) m_wndPrices[i].DestroyWindow();
  }
  for (CWnd* control : {static_cast<CWnd*>(&m_wndExempt), static_cast<CWnd*>(&m_wndExplanation),
                        static_cast<CWnd*>(&m_wndDescriptionGroup), static_cast<CWnd*>(&m_wndDescription)})
    if (control->GetSafeHwnd()) control->DestroyWindow();
}
