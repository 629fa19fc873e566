#include "PhoneAppendFormatPage.h"

#include <algorithm>
#include <memory>

#include "FieldList.h"
#include "FileObject.h"

PhoneAppendFormatPage::~PhoneAppendFormatPage() { DestroyControls(); }

// The columns are as wide as "BBBBBBBB", or as the widest caption with its box's mark beside it
// (a tenth more for a caption drawn bold), but never so wide that four of them pass the mode
// buttons' column.
void PhoneAppendFormatPage::CreateControls() {
  DestroyControls();
  const std::vector<Cell> cells = Cells();
  int width = MeasureCaption("BBBBBBBB");
  const int mark = m_Layout.CH_HI + 4;
  for (const Cell& cell : cells)
    width = std::max(width, MeasureCaption(GetServiceFieldName(cell.serviceFieldId)) * 11 / 10 + mark);
  LayoutColumns(int16_t(width), int16_t(width), int16_t(width), int16_t(width));
  const int room = (ButtonColumnLeft() - m_Layout.DLG_LENGTH / 10) / 4 - 4;
  if (width > room && room > 0) {
    width = room;
    LayoutColumns(int16_t(width), int16_t(width), int16_t(width), int16_t(width));
  }
  int rows = 0;
  for (const Cell& cell : cells) rows = std::max(rows, cell.row + 1);
  for (const Cell& cell : cells) {
    auto box = std::make_unique<Box>();
    box->cell = cell;
    if (!CreateBox(box->button, cell, rows)) continue;
    if (!IsCellShown(cell)) box->button.ShowWindow(SW_HIDE);
    m_boxes.push_back(std::move(box));
    ShowMapping(m_boxes.size() - 1);
  }
  CreateModeButtons(true);
}

// The rows share the height of the "Format Fields" frame under the editor (from two thirds of the
// page, half a line up, to a line and three quarters above its bottom), below the frame's
// caption line, so that three rows stay inside it and above the wizard's buttons.
bool PhoneAppendFormatPage::CreateBox(CButton& button, const Cell& cell, int rows) {
  const int32_t known = ControlIdOf(cell.serviceFieldId), id = known > 0 ? known : cell.controlId;
  if (id <= 0 || !m_pView || cell.column < 0 || cell.column > 3 || rows <= 0) return false;
  const int h = m_Layout.CH_HI, L = m_Layout.DLG_LENGTH;
  const int first = L * 2 / 3 + h / 2, last = L - h * 7 / 4 - 2;
  const int step = std::max(1, (last - first) / rows);
  const int height = std::min<int>(m_Layout.FMT_B_HI, step - 1);
  const int top = first + cell.row * step;
  CRect rect(ColumnLeft(cell.column), top, ColumnRight(cell.column), top + height);
  if (!button.Create(GetServiceFieldName(cell.serviceFieldId), WS_CHILD | m_dwFieldButtonStyle, rect, m_pView,
                     static_cast<UINT>(id)))
    return false;
  if (m_hFont) button.SetFont(Font());
  return true;
}

bool PhoneAppendFormatPage::IsMapped(int32_t serviceFieldId) const {
  const FieldList* fields = m_pList ? m_pList->GetFieldList() : nullptr;
  return fields && fields->IsMapped(serviceFieldId);
}

void PhoneAppendFormatPage::ShowMapping(size_t box) {
  CButton& button = m_boxes[box]->button;
  if (button.GetSafeHwnd()) button.SetCheck(IsMapped(m_boxes[box]->cell.serviceFieldId) ? BST_CHECKED : BST_UNCHECKED);
}

void PhoneAppendFormatPage::OnFieldButton(int16_t controlId) {
  for (size_t i = 0; i < m_boxes.size(); ++i) {
    if (!m_boxes[i]->button.GetSafeHwnd() || m_boxes[i]->button.GetDlgCtrlID() != controlId) continue;
    Serv_Format_Base::OnFieldButton(controlId);
    // One list field may move from one service field to another: every box is shown again.
    for (size_t j = 0; j < m_boxes.size(); ++j) ShowMapping(j);
    return;
  }
}

CButton* PhoneAppendFormatPage::BoxOf(int32_t serviceFieldId) {
  for (auto& box : m_boxes)
    if (box->cell.serviceFieldId == serviceFieldId && box->button.GetSafeHwnd()) return &box->button;
  return nullptr;
}

void PhoneAppendFormatPage::DestroyControls() {
  for (auto& box : m_boxes)
    if (box->button.GetSafeHwnd()) box->button.DestroyWindow();
  m_boxes.clear();
  DestroyModeButtons();
}
