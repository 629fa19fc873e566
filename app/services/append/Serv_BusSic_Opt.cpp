#include "Serv_BusSic_Opt.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "BusinessAppendSelects.h"
#include "PriceTable.h"
#include "business_append.h"
#include "services_wizard.h"

using namespace busapp;

namespace {

constexpr int kLeft = 0, kRight = 1;
constexpr int kRowsPerColumn = 5;
constexpr int16_t kMinimumChargeIndex = 24;
constexpr UINT kFirstBox = 834;

std::string LoadText(UINT id) {
  char text[512] = {};
  ::LoadStringA(AfxGetResourceHandle(), id, text, sizeof text);
  return text;
}

std::string Money(double amount) {
  char text[32];
  std::snprintf(text, sizeof text, "$%-8.2f", amount);
  return text;
}

}  // namespace

Serv_BusSic_Opt::Serv_BusSic_Opt(CWnd* parent) : Serv_Opt_Base(parent) {}

Serv_BusSic_Opt::~Serv_BusSic_Opt() { DestroyControls(); }

void Serv_BusSic_Opt::Apply(CWnd& control) {
  if (m_hFont) control.SetFont(CFont::FromHandle(m_hFont));
}

// The column (left, right) and row of a box or its price.
CRect Serv_BusSic_Opt::Cell(int column, int row, bool price) const {
  const int columnLeft = m_nMargin + column * (m_nBoxWidth + m_nPriceWidth + 2 * m_nGap);
  const int left = price ? columnLeft + m_nBoxWidth + m_nGap / 2 : columnLeft;
  const int width = price ? m_nPriceWidth : m_nBoxWidth;
  const int top = m_nTop + row * m_nRow;
  return CRect(left, top, left + width, top + m_nRow);
}

void Serv_BusSic_Opt::CreateControls() {
  if (!m_pParent || !m_pParent->GetSafeHwnd()) return;
  CWnd* next = m_pParent->GetDlgItem(IDC_WIZARD_NEXT);
  CFont* font = next ? next->GetFont() : nullptr;
  m_hFont = font ? static_cast<HFONT>(font->GetSafeHandle()) : nullptr;
  CClientDC dc(m_pParent);
  CFont* old = m_hFont ? dc.SelectObject(CFont::FromHandle(m_hFont)) : nullptr;
  const CSize box = dc.GetTextExtent("Status (Headquarter/Branch)", 27);
  const CSize price = dc.GetTextExtent("$99999.99", 9);
  const CSize middle = dc.GetTextExtent("Sales Vol Actual", 16);
  if (old) dc.SelectObject(old);
  CRect client;
  m_pParent->GetClientRect(&client);
  m_nRow = std::max<int>(box.cy + box.cy / 4, m_Layout.CH_HI);
  m_nBoxWidth = box.cx + 3 * m_nRow / 2;
  m_nPriceWidth = price.cx + m_nRow / 2;
  m_nGap = std::max<int>(middle.cy, 8);
  const int used = 2 * (m_nBoxWidth + m_nPriceWidth) + 3 * m_nGap;
  m_nMargin = std::max<int>((client.Width() - used) / 2, 4);
  m_nTop = m_Layout.BMP_HI + m_nRow / 2;

  CreateLevelButtons(0, 0, 0, 0);
  ShowPrices(0, 0, 0, 0);
  CreateRightColumn();
  const int top = m_nTop + (kRowsPerColumn + 1) * m_nRow + m_nRow / 4;
  const int bottom = client.bottom - 2 * m_nRow;
  m_DescriptionGroup.Create("Service Description ", WS_CHILD | WS_VISIBLE | BS_GROUPBOX,
                            CRect(m_nMargin, top, client.right - m_nMargin, std::max(bottom, top + 3 * m_nRow)), m_pParent,
                            IDC_BUSSIC_DESCRIPTION_GROUP);
  Apply(m_DescriptionGroup);
  ShowDescription();
}

void Serv_BusSic_Opt::CreateBox(int position, int column, int row) {
  const Select& select = kSelects[position];
  m_Boxes[position].Create(select.boxCaption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX,
                           Cell(column, row, false), m_pParent, select.box);
  Apply(m_Boxes[position]);
}

void Serv_BusSic_Opt::ShowPrice(int position, int column, int row) {
  const Select& select = kSelects[position];
  m_Prices[position].Create(Money(m_Selection.BUSSIC_OPT.*(select.price)).c_str(), WS_CHILD | WS_VISIBLE | SS_RIGHT,
                            Cell(column, row, true), m_pParent, UINT(IDC_BUSSIC_PRICE + position));
  Apply(m_Prices[position]);
}

void Serv_BusSic_Opt::CreateLevelButtons(int16_t, int16_t, int16_t, int16_t) {
  for (int row = 0; row < kRowsPerColumn; ++row) CreateBox(PositionOfBox(kFirstBox + UINT(row)), kLeft, row);
  m_EstimateLabel.Create("Estimate Cost", WS_CHILD | WS_VISIBLE | SS_RIGHT, Cell(kLeft, kRowsPerColumn, false), m_pParent,
                         IDC_BUSSIC_ESTIMATE_LABEL);
  Apply(m_EstimateLabel);
}

void Serv_BusSic_Opt::ShowPrices(int16_t, int16_t, int16_t, int16_t) {
  PriceTable prices(m_pFileObject);
  prices.Open();
  BusinessSelections& selection = m_Selection.BUSSIC_OPT;
  selection.MIN_CHARGE = prices.Lookup(kMinimumChargeIndex).minimumCharge;
  for (int position = 0; position < kSelectCount; ++position)
    selection.*(kSelects[position].price) = prices.Lookup(kSelects[position].priceIndex).jobPrice;
  prices.Close();
  for (int row = 0; row < kRowsPerColumn; ++row) ShowPrice(PositionOfBox(kFirstBox + UINT(row)), kLeft, row);
  m_Estimate.Create("", WS_CHILD | WS_VISIBLE | SS_RIGHT, Cell(kLeft, kRowsPerColumn, true), m_pParent, IDC_BUSSIC_ESTIMATE);
  Apply(m_Estimate);
}

void Serv_BusSic_Opt::CreateRightColumn() {
  for (int row = 0; row < kRowsPerColumn; ++row) {
    const int position = PositionOfBox(kFirstBox + UINT(kRowsPerColumn + row));
    CreateBox(position, kRight, row);
    ShowPrice(position, kRight, row);
  }
}

void Serv_BusSic_Opt::ShowDescription() {
  CRect frame;
  m_DescriptionGroup.GetWindowRect(&frame);
  m_pParent->ScreenToClient(&frame);
  const int inset = m_nRow / 2;
  m_Description.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_READONLY |
                           ES_WANTRETURN | ES_AUTOVSCROLL,
                       CRect(frame.left + inset, frame.top + m_nRow, frame.right - inset, frame.bottom - inset), m_pParent,
                       IDC_BUSSIC_DESCRIPTION);
  Apply(m_Description);
  for (int position = 0; position < kSelectCount; ++position)
    m_Boxes[position].SetCheck(IsChosen(m_Selection.BUSSIC_OPT, position) ? BST_CHECKED : BST_UNCHECKED);
  GreyOthers();
  ShowEstimate();
  FillDescription();
}

void Serv_BusSic_Opt::ShowEstimate() {
  BusinessSelections& selection = m_Selection.BUSSIC_OPT;
  selection.TOTAL_COST = EstimateCost(selection);
  if (m_Estimate.GetSafeHwnd()) m_Estimate.SetWindowText(Money(selection.TOTAL_COST).c_str());
}

void Serv_BusSic_Opt::GreyOthers() {
  const bool exclusive = HasCompanyNameAddress(m_Selection.BUSSIC_OPT);
  for (int position = 0; position < kSelectCount; ++position) {
    if (position == kCompanyNameAddress) continue;
    if (m_Boxes[position].GetSafeHwnd()) m_Boxes[position].EnableWindow(!exclusive);
    if (m_Prices[position].GetSafeHwnd()) m_Prices[position].EnableWindow(!exclusive);
  }
}

void Serv_BusSic_Opt::FillDescription() {
  if (!m_Description.GetSafeHwnd()) return;
  std::string text;
  for (bool checked : {true, false})
    for (UINT box = kFirstBox; box < kFirstBox + kSelectCount; ++box) {
      const int position = PositionOfBox(box);
      if (IsChosen(m_Selection.BUSSIC_OPT, position) != checked) continue;
      for (UINT piece = 0; piece < 3; ++piece) text += LoadText(IDS_BUSSIC_SELECT_TEXT + 3 * (box - kFirstBox) + piece);
    }
  for (UINT line = 0; line < 3; ++line) text += LoadText(IDS_BUSSIC_DISCOUNT_TEXT + line);
  m_Description.SetWindowText(text.c_str());
}

void Serv_BusSic_Opt::OnSelectClicked(int32_t commandId) {
  const int position = PositionOfBox(UINT(commandId));
  if (position >= 0 && m_Boxes[position].GetSafeHwnd()) {
    m_Selection.BUSSIC_OPT.*(kSelects[position].flag) = m_Boxes[position].GetCheck() == BST_CHECKED ? 1 : 0;
    if (position == kCompanyNameAddress) GreyOthers();
  }
  FillDescription();
  ShowEstimate();
}

void Serv_BusSic_Opt::SaveSelection() { DestroyControls(); }

void Serv_BusSic_Opt::DestroyControls() {
  for (int position = 0; position < kSelectCount; ++position)
    for (CWnd* control : {static_cast<CWnd*>(&m_Boxes[position]), static_cast<CWnd*>(&m_Prices[position])})
      if (control->GetSafeHwnd()) control->DestroyWindow();
  for (CWnd* control : {static_cast<CWnd*>(&m_EstimateLabel), static_cast<CWnd*>(&m_Estimate),
                        static_cast<CWnd*>(&m_DescriptionGroup), static_cast<CWnd*>(&m_Description)})
    if (control->GetSafeHwnd()) control->DestroyWindow();
}
