/*
 * Builds a grid of field check boxes, four to a row, beside the mode buttons, and sets the boxes
 * from the list's mapping. CreateControls measures captions, fits the row height and only then
 * makes the windows; sizes travel between these steps in m_Layout, so their order matters. A click
 * goes to the base class first, and the boxes are then read back from the list.
 */
#include "QualityFormatPage.h"

#include <algorithm>

#include "FieldList.h"
#include "FileObject.h"

QualityFormatPage::QualityFormatPage(CWnd* view, FileObject* list, MainDBFFormat* recordEditor,
                                     Serv_MainFixedFormat* fixedEditor, std::vector<int32_t> fieldIds, bool advanced)
    : Serv_Format_Base(view, list, recordEditor, fixedEditor), m_fieldIds(std::move(fieldIds)), m_bAdvanced(advanced) {}

QualityFormatPage::~QualityFormatPage() { DestroyControls(); }

void QualityFormatPage::CreateControls() {
  DestroyControls();
  int16_t widths[4] = {};
  for (size_t i = 0; i < m_fieldIds.size(); ++i) {
    // A column is as wide as its widest caption plus 24. With captions of 60, 90, 40, 50 and 75,
    // field 4 falls in column 0 again and widens it from 84 to 99.
    int16_t width = static_cast<int16_t>(MeasureCaption(GetServiceFieldName(m_fieldIds[i])) + 24);
    if (width > widths[i % 4]) widths[i % 4] = width;
  }
  LayoutColumns(widths[0], widths[1], widths[2], widths[3]);
  FitRows();
  m_buttons.clear();
  for (size_t i = 0; i < m_fieldIds.size(); ++i) {
    auto button = std::make_unique<CButton>();
    // A box that was not created leaves a null slot, so index i still means the same field in both
    // vectors.
    if (!CreateFieldButton(*button, m_fieldIds[i], static_cast<int>(i % 4), static_cast<int>(i / 4))) button.reset();
    m_buttons.push_back(std::move(button));
  }
  // FitRows left the grid's box height in FMT_B_HI; the mode buttons have a height of their own.
  m_Layout.FMT_B_HI = m_nButtonHeight;
  CreateModeButtons(m_bAdvanced);
  ShowMappedFields();
}

// The rows share the frame's height under its caption, above the wizard's buttons, at most
// one button height and its gap each.
void QualityFormatPage::FitRows() {
  m_nButtonHeight = m_Layout.FMT_B_HI;
  const int rows = static_cast<int>((m_fieldIds.size() + 3) / 4);
  if (rows == 0) return;
  const int gap = m_Layout.CH_HI / 5;
  const int top = m_Layout.DLG_LENGTH * 2 / 3 + m_Layout.CH_HI / 2;
  int bottom = m_Layout.DLG_LENGTH - m_Layout.CH_HI * 7 / 4;
  CWnd* next = m_pView ? m_pView->GetDlgItem(kNextButton) : nullptr;
  if (next && next->GetSafeHwnd()) {
    CRect area;
    next->GetWindowRect(&area);
    m_pView->ScreenToClient(&area);
    if (area.top < bottom) bottom = area.top;
  }
  // With DLG_LENGTH 360, CH_HI 16, FMT_B_HI 20 and no higher Next button, gap is 3, top 248 and
  // bottom 332. Ten fields make 3 rows and keep height 20; 18 fields make 5 rows, pitch 82 / 5 =
  // 16 and height 13.
  const int pitch = std::min<int>(m_Layout.FMT_B_HI + gap, (bottom - top - 2) / rows);
  m_Layout.FMT_FR_TOP = static_cast<int16_t>(top);
  // The three mode buttons too stay inside the frame.
  const int modePitch = std::min<int>(m_Layout.FMT_B_HI + gap, (bottom - m_Layout.FMT_B_TOP - 2) / 3);
  m_nButtonHeight = static_cast<int16_t>(std::max(modePitch - gap, 8));
  m_Layout.FMT_B_HI = static_cast<int16_t>(std::max(pitch - gap, 8));
}

void QualityFormatPage::DestroyControls() {
  for (auto& button : m_buttons)
    if (button && button->GetSafeHwnd()) button->DestroyWindow();
  m_buttons.clear();
  DestroyModeButtons();
}

void QualityFormatPage::OnFieldButton(int16_t controlId) {
  Serv_Format_Base::OnFieldButton(controlId);
  ShowMappedFields();
}

void QualityFormatPage::ShowMappedFields() {
  for (size_t i = 0; i < m_buttons.size() && i < m_fieldIds.size(); ++i) {
    CButton* button = m_buttons[i].get();
    if (!button || !button->GetSafeHwnd()) continue;
    // Without a list or field list every existing box is shown unchecked.
    FieldList* fields = m_pList ? m_pList->GetFieldList() : nullptr;
    bool mapped = fields && fields->IsMapped(m_fieldIds[i]);
    button->SetCheck(mapped ? BST_CHECKED : BST_UNCHECKED);
  }
}
