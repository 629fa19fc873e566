/*
 * Builds, refreshes and removes a grid of field check boxes driven by one table. kFields and
 * m_boxes run in parallel, so an index means the same field in both. A click passes through
 * OnFieldButton to the base class, and ShowMappedFields then sets the boxes again from the list.
 */
#include "Serv_AddrApp_Format.h"

#include <algorithm>

#include "FieldList.h"
#include "FileObject.h"
#include "ServicesStore.h"

const Serv_AddrApp_Format::FieldBox Serv_AddrApp_Format::kFields[kFieldCount] = {
    {0, 0, 221, 1},  {0, 1, 205, 5},  {0, 2, 225, 6},  {0, 3, 206, 7},  // Address, City, State, ZIP Code
    {1, 0, 219, 11}, {1, 1, 222, 3},  {1, 2, 213, 43}, {1, 3, 135, 48},  // City/St/ZIP, Suite, Phone, Full Name
    {2, 0, 223, 9},  {2, 1, 520, 4},                                   // Plus4, PMB
};

Serv_AddrApp_Format::~Serv_AddrApp_Format() { DestroyControls(); }

void Serv_AddrApp_Format::CreateControls() {
  if (!m_pView || !m_pView->GetSafeHwnd()) return;
  const int16_t width = MeasureCaption("BBBBBBBB");
  LayoutColumns(width, width, width, width);
  // Three rows fit the job's "Format Fields" frame (from two thirds of the page less half a line
  // down to a line and three quarters above its bottom), under the frame's caption line.
  const int frameTop = m_Layout.DLG_LENGTH * 2 / 3 - m_Layout.CH_HI / 2;
  const int frameBottom = m_Layout.DLG_LENGTH - m_Layout.CH_HI * 7 / 4;
  const int rowsTop = frameTop + m_Layout.CH_HI;
  // With DLG_LENGTH 600 and CH_HI 16 the frame runs from 392 to 572 and the rows start at 408, so
  // the pitch is 164 / 3 = 54 and a box is at most 52 high. The lower limit of 1 keeps the pitch
  // positive when the frame has no room.
  const int pitch = std::max(1, (frameBottom - rowsTop) / kRows);
  const int height = std::min<int>(m_Layout.FMT_B_HI, pitch - 2);
  for (int i = 0; i < kFieldCount; ++i) {
    const FieldBox& field = kFields[i];
    const int top = rowsTop + field.row * pitch;
    CRect area(ColumnLeft(field.column), top, ColumnRight(field.column), top + height);
    // WS_GROUP on the first box alone makes the boxes one group for the arrow keys.
    const DWORD style = WS_CHILD | m_dwFieldButtonStyle | (i == 0 ? WS_GROUP : 0);
    if (!m_boxes[i].Create(GetServiceFieldName(field.serviceFieldId), style, area, m_pView,
                           static_cast<UINT>(field.controlId)))
      continue;
    if (m_hFont) m_boxes[i].SetFont(Font());
  }
  ShowMappedFields();
  CreateModeButtons(true);
}

// An id without a live box is dropped before the base class sees it.
void Serv_AddrApp_Format::OnFieldButton(int16_t controlId) {
  if (!BoxOf(controlId)) return;
  Serv_Format_Base::OnFieldButton(controlId);
  ShowMappedFields();
}

// Without a list or its field list, the boxes are all cleared.
void Serv_AddrApp_Format::ShowMappedFields() {
  FieldList* fields = m_pList ? m_pList->GetFieldList() : nullptr;
  for (int i = 0; i < kFieldCount; ++i)
    if (m_boxes[i].GetSafeHwnd())
      m_boxes[i].SetCheck(fields && fields->IsMapped(kFields[i].serviceFieldId) ? BST_CHECKED : BST_UNCHECKED);
}

// A box whose window could not be created counts as missing, so callers get null for it as for an
// unknown id.
CButton* Serv_AddrApp_Format::BoxOf(int32_t controlId) {
  for (int i = 0; i < kFieldCount; ++i)
    if (kFields[i].controlId == controlId && m_boxes[i].GetSafeHwnd()) return &m_boxes[i];
  return nullptr;
}

void Serv_AddrApp_Format::DestroyControls() {
  for (CButton& box : m_boxes)
    if (box.GetSafeHwnd()) box.DestroyWindow();
  DestroyModeButtons();
}
