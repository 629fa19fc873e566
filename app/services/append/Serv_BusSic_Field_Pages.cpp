#include "Serv_BusSic_Field_Pages.h"

#include <algorithm>

#include "FieldList.h"
#include "FileObject.h"

namespace {
constexpr int kColumns = 4;
constexpr int kCheckBoxWidth = 24;  // the box and its gap before the caption
}  // namespace

const BusSicFieldPage::FieldButton Serv_BusSic_Std_Format::kFields[12] = {
    {202, 0}, {221, 1}, {205, 5}, {225, 6}, {206, 7}, {219, 11}, {222, 3}, {831, 99}, {338, 36}, {824, 37}, {213, 43}, {261, 44},
};
const BusSicFieldPage::FieldButton Serv_BusSic_Adv_Format::kFields[10] = {
    {828, 96}, {829, 97}, {579, 38}, {833, 39}, {825, 93}, {826, 94}, {827, 95}, {832, 100}, {822, 101}, {823, 102},
};

Serv_BusSic_Std_Format::Serv_BusSic_Std_Format(CWnd* view, FileObject* list, MainDBFFormat* recordEditor,
                                               Serv_MainFixedFormat* fixedEditor)
    : BusSicFieldPage(view, list, recordEditor, fixedEditor, kFields, 12, false) {}

Serv_BusSic_Adv_Format::Serv_BusSic_Adv_Format(CWnd* view, FileObject* list, MainDBFFormat* recordEditor,
                                               Serv_MainFixedFormat* fixedEditor)
    : BusSicFieldPage(view, list, recordEditor, fixedEditor, kFields, 10, true) {}

BusSicFieldPage::BusSicFieldPage(CWnd* view, FileObject* list, MainDBFFormat* recordEditor,
                                 Serv_MainFixedFormat* fixedEditor, const FieldButton* fields, int count, bool advanced)
    : Serv_Format_Base(view, list, recordEditor, fixedEditor), m_pFields(fields), m_nCount(count), m_bAdvanced(advanced),
      m_Buttons(size_t(count)) {}

BusSicFieldPage::~BusSicFieldPage() { DestroyControls(); }

void BusSicFieldPage::CreateControls() {
  int16_t widths[kColumns] = {};
  for (int i = 0; i < m_nCount; ++i) {
    const int16_t width = static_cast<int16_t>(MeasureCaption(GetServiceFieldName(m_pFields[i].serviceFieldId)) + kCheckBoxWidth);
    widths[i % kColumns] = std::max(widths[i % kColumns], width);
  }
  LayoutColumns(widths[0], widths[1], widths[2], widths[3]);
  m_ButtonFields.assign(size_t(m_nCount), -1);
  // Three rows must fit the frame the base draws for two of its own rows: each box is as high
  // as the page font's text.
  const int rowHeight = TextHeight();
  for (int i = 0; i < m_nCount; ++i) {
    const int32_t id = ControlIdOf(m_pFields[i].serviceFieldId);
    if (id <= 0 || !m_pView) continue;
    const int column = i % kColumns, top = m_Layout.FMT_FR_TOP + (i / kColumns) * rowHeight;
    const DWORD style = WS_CHILD | m_dwFieldButtonStyle | (i == 0 ? WS_GROUP : 0);
    CButton& button = m_Buttons[size_t(i)];
    if (!button.Create(GetServiceFieldName(m_pFields[i].serviceFieldId), style,
                       CRect(ColumnLeft(column), top, ColumnRight(column), top + rowHeight), m_pView, UINT(id)))
      continue;
    if (m_hFont) button.SetFont(Font());
    m_ButtonFields[size_t(i)] = m_pFields[i].serviceFieldId;
  }
  ShowMappedMarks();
  CreateModeButtons(m_bAdvanced);
}

int BusSicFieldPage::TextHeight() const {
  if (!m_pView || !m_pView->GetSafeHwnd()) return m_Layout.CH_HI;
  CClientDC dc(m_pView);
  CFont* old = m_hFont ? dc.SelectObject(Font()) : nullptr;
  const int height = dc.GetTextExtent("BBBBBBBB", 8).cy;
  if (old) dc.SelectObject(old);
  return height > 0 ? height : m_Layout.CH_HI;
}

void BusSicFieldPage::DestroyControls() {
  for (CButton& button : m_Buttons)
    if (button.GetSafeHwnd()) button.DestroyWindow();
  DestroyModeButtons();
}

void BusSicFieldPage::ShowMappedMarks() {
  FieldList* fields = m_pList ? m_pList->GetFieldList() : nullptr;
  for (size_t i = 0; i < m_Buttons.size(); ++i) {
    if (!m_Buttons[i].GetSafeHwnd() || m_ButtonFields[i] < 0) continue;
    const bool mapped = fields && fields->IsMapped(m_ButtonFields[i]);
    m_Buttons[i].SetCheck(mapped ? BST_CHECKED : BST_UNCHECKED);
  }
}

void BusSicFieldPage::AssignField(int16_t commandId) {
  bool ours = false;
  for (size_t i = 0; i < m_Buttons.size(); ++i)
    ours = ours || (m_Buttons[i].GetSafeHwnd() && m_Buttons[i].GetDlgCtrlID() == commandId);
  if (!ours) return;
  OnFieldButton(commandId);
  ShowMappedMarks();
}
