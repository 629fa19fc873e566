#include "ConsumerFormatPage.h"

#include <algorithm>
#include <cstring>

#include "FieldList.h"
#include "FileObject.h"

namespace {

constexpr int kColumns = 4;
constexpr int kCheckBoxAllowance = 24;  // the box and its gap before the caption

}  // namespace

ConsumerFormatPage::ConsumerFormatPage(CWnd* view, FileObject* list, MainDBFFormat* recordEditor,
                                       Serv_MainFixedFormat* fixedEditor, std::vector<int32_t> fields,
                                       const char* measureText, bool modeCaptionAdvanced)
    : Serv_Format_Base(view, list, recordEditor, fixedEditor),
      m_Fields(std::move(fields)),
      m_Buttons(m_Fields.size()),
      m_szMeasureText(measureText),
      m_bModeCaptionAdvanced(modeCaptionAdvanced) {}

ConsumerFormatPage::~ConsumerFormatPage() { DestroyControls(); }

void ConsumerFormatPage::CreateControls() {
  int16_t widths[kColumns];
  std::fill(widths, widths + kColumns, MeasureCaption(m_szMeasureText));
  for (size_t i = 0; i < m_Fields.size(); ++i) {
    const int16_t width = int16_t(MeasureCaption(GetServiceFieldName(m_Fields[i])) + kCheckBoxAllowance);
    widths[i % kColumns] = std::max(widths[i % kColumns], width);
  }
  LayoutColumns(widths[0], widths[1], widths[2], widths[3]);
  const int rows = int((m_Fields.size() + kColumns - 1) / kColumns);
  // The rows share the "Format Fields" frame below the record list: from under its caption to
  // its bottom edge, each as high as a button where there is room, closer where there is not.
  const int top = m_Layout.DLG_LENGTH * 2 / 3 + m_Layout.CH_HI / 2;
  const int bottom = m_Layout.DLG_LENGTH - m_Layout.CH_HI * 7 / 4 - 1;
  const int pitch = std::max(1, std::min(m_Layout.FMT_B_HI + m_Layout.CH_HI / 5, (bottom - top) / std::max(rows, 1)));
  const int height = std::min<int>(m_Layout.FMT_B_HI, pitch);
  for (size_t i = 0; i < m_Fields.size(); ++i) {
    const int column = int(i % kColumns), y = top + int(i / kColumns) * pitch;
    CreateButton(i, CRect(ColumnLeft(column), y, ColumnRight(column), y + height));
  }
  ShowMappedMarks();
  CreateModeButtons(m_bModeCaptionAdvanced);
}

void ConsumerFormatPage::CreateButton(size_t index, const CRect& area) {
  const int32_t id = ControlIdOf(m_Fields[index]);
  if (id <= 0 || !m_pView) return;
  if (m_Buttons[index].Create(GetServiceFieldName(m_Fields[index]), WS_CHILD | m_dwFieldButtonStyle, area, m_pView,
                              UINT(id)) &&
      m_hFont)
    m_Buttons[index].SetFont(Font());
}

void ConsumerFormatPage::OnFieldButton(int16_t controlId) {
  bool own = false;
  for (CButton& button : m_Buttons)
    if (button.GetSafeHwnd() && button.GetDlgCtrlID() == controlId) own = true;
  if (!own) return;
  Serv_Format_Base::OnFieldButton(controlId);
  // A field taken for this box may have been another box's: every mark is read again.
  ShowMappedMarks();
}

void ConsumerFormatPage::DestroyControls() {
  for (CButton& button : m_Buttons)
    if (button.GetSafeHwnd()) button.DestroyWindow();
  DestroyModeButtons();
}

CButton* ConsumerFormatPage::FieldButton(int32_t serviceFieldId) {
  for (size_t i = 0; i < m_Fields.size(); ++i)
    if (m_Fields[i] == serviceFieldId && m_Buttons[i].GetSafeHwnd()) return &m_Buttons[i];
  return nullptr;
}

bool ConsumerFormatPage::IsMapped(int32_t serviceFieldId) const {
  FieldList* fields = m_pList ? m_pList->GetFieldList() : nullptr;
  return fields && fields->IsMapped(serviceFieldId);
}

void ConsumerFormatPage::ShowMappedMarks() {
  for (size_t i = 0; i < m_Fields.size(); ++i)
    if (m_Buttons[i].GetSafeHwnd()) m_Buttons[i].SetCheck(IsMapped(m_Fields[i]) ? BST_CHECKED : BST_UNCHECKED);
}
