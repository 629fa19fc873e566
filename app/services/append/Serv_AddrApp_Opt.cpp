/*
 * Lays out a one-level options page as child controls of the parent window: a radio button, its
 * price and a framed description. CreateControls measures the text columns and then calls the
 * other steps in a fixed order, because CreateLevelButtons sets m_nLevelBottom, from which the
 * frame is placed, and ShowDescription needs m_rcFrame and m_nFrameId. SaveSelection, which the
 * destructor also calls, removes the controls.
 */
#include "Serv_AddrApp_Opt.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "AddressAppendTexts.h"
#include "FileObject.h"
#include "PriceTable.h"

namespace {

constexpr UINT kNextButton = 7616;
// The widest caption and price of the phone and address groups' pages: their columns line up.
constexpr char kCaptionMeasure[] = "NCOA && Residential Phone Append";
constexpr char kPriceMeasure[] = "$999999.99";

}  // namespace

Serv_AddrApp_Opt::Serv_AddrApp_Opt(CWnd* parent) : Serv_Opt_Base(parent) {}

Serv_AddrApp_Opt::~Serv_AddrApp_Opt() { SaveSelection(); }

// The font is borrowed from the Next button and stays the button's. Without a parent or that
// button the result is null, and the controls keep their default font.
CFont* Serv_AddrApp_Opt::PageFont() const {
  CWnd* next = m_pParent ? m_pParent->GetDlgItem(kNextButton) : nullptr;
  return next ? next->GetFont() : nullptr;
}

// The stored layout's system font; sensible sizes when none is stored.
int Serv_AddrApp_Opt::LineHeight() const { return m_Layout.CH_HI > 0 ? m_Layout.CH_HI : 16; }
int Serv_AddrApp_Opt::CharWidth() const { return m_Layout.CH_WIDE > 0 ? m_Layout.CH_WIDE : 7; }

void Serv_AddrApp_Opt::UsePageFont(CWnd& control) {
  if (CFont* font = PageFont()) control.SetFont(font);
}

void Serv_AddrApp_Opt::CreateControls() {
  if (!m_pParent || !m_pParent->GetSafeHwnd()) return;
  int captionWidth = 0, priceWidth = 0;
  {
    CClientDC dc(m_pParent);
    // Measuring has to use the font the controls will get, or the columns would not fit their
    // text. The previous font goes back before the device context is released.
    CFont* previous = PageFont() ? dc.SelectObject(PageFont()) : nullptr;
    // GetTextExtent counts both ampersands of the sample although a button draws the pair as one,
    // so the column comes out slightly wider than the drawn caption.
    captionWidth = dc.GetTextExtent(kCaptionMeasure, int(sizeof kCaptionMeasure - 1)).cx;
    priceWidth = dc.GetTextExtent(kPriceMeasure, int(sizeof kPriceMeasure - 1)).cx;
    if (previous) dc.SelectObject(previous);
  }
  const int h = LineHeight(), w = CharWidth();
  CRect client;
  m_pParent->GetClientRect(&client);
  // The width falls back from the client area to the stored layout and then to 525, which gives a
  // left margin of 52.
  const int width = client.Width() > 0 ? client.Width() : (m_Layout.DLG_WIDE > 0 ? m_Layout.DLG_WIDE : 525);
  const int left = width / 10, top = m_Layout.BMP_HI + 2 * h;
  // Restarting the count gives a rebuilt page the same ids: 7501 for the level button, 7502 for
  // the price, 7503 for the frame.
  m_nNextControlId = kFirstControlId;
  // The radio's box and gap come before its caption.
  CreateLevelButtons(int16_t(left), int16_t(top), int16_t(captionWidth + 3 * w), int16_t(priceWidth));
  ShowPrices(int16_t(left), int16_t(top), int16_t(captionWidth + 3 * w), int16_t(priceWidth));
  m_nFrameId = m_nNextControlId++;
  const int frameTop = m_nLevelBottom + 2 * h;
  // The frame ends three lines above the client's bottom but is at least six lines high. With h 16
  // and frameTop 120, a client 400 high gives 352, and one 200 high gives 216.
  const int frameBottom = std::max<int>(frameTop + 6 * h, client.Height() - 3 * h);
  m_rcFrame = CRect(left, frameTop, width - left, frameBottom);
  m_wndDescriptionFrame.Create(AddressAppendText(IDS_ADDRAPP_DESCRIPTION_FRAME).c_str(),
                               WS_CHILD | WS_VISIBLE | BS_GROUPBOX, m_rcFrame, m_pParent, m_nFrameId);
  UsePageFont(m_wndDescriptionFrame);
  ShowDescription();
}

void Serv_AddrApp_Opt::CreateLevelButtons(int16_t left, int16_t top, int16_t captionWidth, int16_t) {
  const int h = LineHeight();
  CRect area(left, top, left + captionWidth, top + h + h / 4);
  m_wndLevel.Create(AddressAppendText(IDS_ADDRAPP_LEVEL).c_str(),
                    WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, area, m_pParent,
                    m_nNextControlId++);
  UsePageFont(m_wndLevel);
  m_nLevelBottom = area.bottom;
}

// A price of 12.5 is formatted as "$12.50" with three blanks after it, and the erase removes them.
// The dollar sign guarantees that a non-blank character is found.
std::string Serv_AddrApp_Opt::FormatPrice(double jobPrice) {
  char text[64];
  std::snprintf(text, sizeof text, "$%-8.2f", jobPrice);
  std::string price = text;
  price.erase(price.find_last_not_of(' ') + 1);
  return price;
}

void Serv_AddrApp_Opt::ShowPrices(int16_t left, int16_t top, int16_t captionWidth, int16_t priceWidth) {
  PriceTable prices(m_pFileObject);
  prices.Open();
  const PriceRecord record = prices.Lookup(kPriceIndex);
  prices.Close();
  const int h = LineHeight(), w = CharWidth();
  const int priceLeft = left + captionWidth + 2 * w;
  CRect area(priceLeft, top + h / 8, priceLeft + priceWidth + w, top + h + h / 8);
  m_wndPrice.Create(FormatPrice(record.jobPrice).c_str(), WS_CHILD | WS_VISIBLE | SS_RIGHT, area, m_pParent,
                    m_nNextControlId++);
  UsePageFont(m_wndPrice);
}

void Serv_AddrApp_Opt::ShowDescription() {
  if (m_wndLevel.GetSafeHwnd()) m_wndLevel.SetCheck(BST_CHECKED);
  const int h = LineHeight(), w = CharWidth();
  // The text is inset by one character at the sides and by a line and a quarter at the top, which
  // clears the frame's caption.
  CRect area(m_rcFrame.left + w, m_rcFrame.top + h + h / 4, m_rcFrame.right - w, m_rcFrame.bottom - h / 2);
  // The text shares the frame's identifier: it belongs to the frame.
  m_wndDescription.Create(AddressAppendText(IDS_ADDRAPP_DESCRIPTION).c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT, area,
                          m_pParent, m_nFrameId);
  UsePageFont(m_wndDescription);
}

// Controls without a window are skipped, so a second call, such as the destructor's after the page
// was left, does nothing.
void Serv_AddrApp_Opt::SaveSelection() {
  for (CWnd* control : {static_cast<CWnd*>(&m_wndDescriptionFrame), static_cast<CWnd*>(&m_wndDescription),
                        static_cast<CWnd*>(&m_wndLevel), static_cast<CWnd*>(&m_wndPrice)})
    if (control->GetSafeHwnd()) control->DestroyWindow();
}
