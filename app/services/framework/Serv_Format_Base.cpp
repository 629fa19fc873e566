/*
 * Lays out the field-mapping page on a view, creates its buttons and passes field clicks to the
 * editor for the list's file class. The constructor fits the stored dialog size to the view and
 * derives the button rows from it. LayoutColumns must then run before CreateModeButtons and
 * CreateFieldButton, which take their horizontal places from it. Field buttons carry the control
 * ids of the editor's format list, and OnFieldButton hands such an id back to the editor.
 */
#include "Serv_Format_Base.h"

#include <cstdio>

#include "CDC.h"
#include "FileObject.h"
#include "FormatListBase.h"
#include "MainDBFFormat.h"
#include "Serv_MainFixedFormat.h"
#include "ServiceFieldNames.h"
#include "ServicesStore.h"

Serv_Format_Base::Serv_Format_Base(CWnd* view, FileObject* list, MainDBFFormat* recordEditor,
                                   Serv_MainFixedFormat* fixedEditor)
    : m_pView(view), m_pList(list), m_pRecordEditor(recordEditor), m_pFixedEditor(fixedEditor) {
  ServicesStore store(list);
  store.LoadDialogInfo();
  m_Layout = store.GetDialogInfo();
  // The stored size is the list window's; the page is drawn on the view it is given, which may
  // be smaller (a small main window), and must fit it.
  CRect client;
  if (view && view->GetSafeHwnd()) {
    view->GetClientRect(&client);
    // A stored size of 0 takes the client size and a larger one is cut to it; a smaller one stays.
    if (client.Width() > 0 && (m_Layout.DLG_WIDE == 0 || m_Layout.DLG_WIDE > client.Width()))
      m_Layout.DLG_WIDE = static_cast<int16_t>(client.Width());
    if (client.Height() > 0 && (m_Layout.DLG_LENGTH == 0 || m_Layout.DLG_LENGTH > client.Height()))
      m_Layout.DLG_LENGTH = static_cast<int16_t>(client.Height());
  }
  m_dwFieldButtonStyle = kFieldButtonStyle;
  CWnd* next = view ? view->GetDlgItem(kNextButton) : nullptr;
  CFont* font = next ? next->GetFont() : nullptr;
  // Borrowed from the Next button, not owned here. Without that button the handle is null and the
  // new buttons keep their default font.
  m_hFont = font ? static_cast<HFONT>(font->GetSafeHandle()) : nullptr;
  // Computed after the size has been fitted, as it depends on the final height. With a length of
  // 300 and CH_HI 16, the field rows start at 216, the mode buttons at 204, and a button is 20
  // high.
  m_Layout.FMT_FR_TOP = static_cast<int16_t>(m_Layout.DLG_LENGTH * 2 / 3 + m_Layout.CH_HI);
  m_Layout.FMT_B_TOP = static_cast<int16_t>(m_Layout.DLG_LENGTH * 2 / 3 + m_Layout.CH_HI / 4);
  m_Layout.FMT_B_HI = static_cast<int16_t>(m_Layout.CH_HI * 5 / 4);
}

Serv_Format_Base::~Serv_Format_Base() = default;

// A list of another class, or one whose editor was not given, ignores the click.
void Serv_Format_Base::OnFieldButton(int16_t controlId) {
  const int32_t fileClass = m_pList ? m_pList->GetFileClass() : 0;
  if ((fileClass == FileObject::kDbaseClass || fileClass == FileObject::kOdbcClass ||
       fileClass == FileObject::kAdoClass) && m_pRecordEditor)
    m_pRecordEditor->OnFieldSelected(controlId, m_pView, m_nFormatKey);
  else if ((fileClass == FileObject::kFixedPlainClass || fileClass == FileObject::kFixedLinesClass) && m_pFixedEditor)
    m_pFixedEditor->DefineFieldFromSelection(controlId, m_pView, m_nFormatKey);
}

int16_t Serv_Format_Base::MeasureCaption(const char* text) const {
  if (!m_pView || !m_pView->GetSafeHwnd() || !text) return 0;
  CClientDC dc(m_pView);
  CFont* old = m_hFont ? dc.SelectObject(Font()) : nullptr;
  const int16_t width = static_cast<int16_t>(dc.GetTextExtent(text, static_cast<int>(strlen(text))).cx);
  // The old font goes back before the device context is released, so the borrowed font does not
  // stay selected in it.
  if (old) dc.SelectObject(old);
  return width;
}

void Serv_Format_Base::LayoutColumns(int16_t w1, int16_t w2, int16_t w3, int16_t w4) {
  const int margin = m_Layout.DLG_LENGTH / 10;
  const int available = m_Layout.DLG_WIDE - (margin + 2 * m_Layout.CH_WIDE);
  // In the view's own device-context font, which is wider than the buttons' font, so that
  // "Auto &Format" fits the column.
  int buttonWidth = 0;
  if (m_pView && m_pView->GetSafeHwnd()) {
    CClientDC dc(m_pView);
    buttonWidth = dc.GetTextExtent("BBBBBBb", 7).cx;
  }
  m_ButtonColumn[1] = static_cast<int16_t>(available - m_Layout.CH_HI / 2);
  m_ButtonColumn[0] = static_cast<int16_t>(m_ButtonColumn[1] - buttonWidth);
  // Five equal gaps: one before each of the four columns and one before the mode buttons. With a
  // margin of 30, widths 100, 80, 60 and 80 and buttons starting at 520, the gap is (520 - 350) /
  // 5 = 34, so column 0 runs from 64 to 164 and column 1 starts at 198.
  const int gap = (m_ButtonColumn[0] - (margin + w1 + w2 + w3 + w4)) / 5;
  const int16_t widths[4] = {w1, w2, w3, w4};
  int left = margin + gap;
  for (int c = 0; c < 4; ++c) {
    m_ColumnPos[2 * c] = static_cast<int16_t>(left);
    m_ColumnPos[2 * c + 1] = static_cast<int16_t>(left + widths[c]);
    left = m_ColumnPos[2 * c + 1] + gap;
  }
}

void Serv_Format_Base::CreateModeButtons(bool advanced) {
  if (!m_pView) return;
  struct ButtonSpec {
    CButton* button;
    const char* caption;
    int id;
  };
  const ButtonSpec buttons[] = {{&m_ModeButton, advanced ? "Advanced" : "Standard", kModeButton},
                                {&m_CopyButton, "&Copy", kCopyButton},
                                {&m_AutoFormatButton, "Auto &Format", kAutoFormatButton}};
  int top = m_Layout.FMT_B_TOP;
  for (const ButtonSpec& spec : buttons) {
    CRect rect(m_ButtonColumn[0], top, m_ButtonColumn[1], top + m_Layout.FMT_B_HI);
    spec.button->Create(spec.caption, WS_CHILD | kModeButtonStyle, rect, m_pView, static_cast<UINT>(spec.id));
    if (m_hFont) spec.button->SetFont(Font());
    top += m_Layout.FMT_B_HI + m_Layout.CH_HI / 5;
  }
}

void Serv_Format_Base::DestroyModeButtons() {
  // Buttons without a window are skipped, so a repeated call does no harm.
  for (CButton* button : {&m_CopyButton, &m_AutoFormatButton, &m_ModeButton})
    if (button->GetSafeHwnd()) button->DestroyWindow();
}

void Serv_Format_Base::HideModeButton() {
  if (m_ModeButton.GetSafeHwnd()) m_ModeButton.ShowWindow(SW_HIDE);
}

// The result points into a member buffer that the next call overwrites; copy it to keep it.
const char* Serv_Format_Base::GetServiceFieldName(int32_t serviceFieldId) {
  std::snprintf(m_szFieldName, sizeof m_szFieldName, "%s", ServiceFieldNames::GetCaption(serviceFieldId));
  return m_szFieldName;
}

// The record editor comes first when both are given. 0 means that no editor or format list is
// there to ask, and CreateFieldButton makes no button for it.
int32_t Serv_Format_Base::ControlIdOf(int32_t serviceFieldId) const {
  const FormatOptionObject2* editor = nullptr;
  if (m_pRecordEditor)
    editor = m_pRecordEditor;
  else if (m_pFixedEditor)
    editor = m_pFixedEditor;
  FormatListBase* formats = editor ? editor->GetFormatList() : nullptr;
  return formats ? formats->GetControlIdOf(serviceFieldId) : 0;
}

bool Serv_Format_Base::CreateFieldButton(CButton& button, int32_t serviceFieldId, int column, int row) {
  const int32_t id = ControlIdOf(serviceFieldId);
  if (id <= 0 || !m_pView || column < 0 || column > 3) return false;
  // With rows starting at 216, buttons 20 high and CH_HI 16, the step is 20 + 3, so row 2 starts
  // at 262.
  const int top = m_Layout.FMT_FR_TOP + row * (m_Layout.FMT_B_HI + m_Layout.CH_HI / 5);
  CRect rect(ColumnLeft(column), top, ColumnRight(column), top + m_Layout.FMT_B_HI);
  if (!button.Create(GetServiceFieldName(serviceFieldId), WS_CHILD | m_dwFieldButtonStyle, rect, m_pView,
                     static_cast<UINT>(id)))
    return false;
  if (m_hFont) button.SetFont(Font());
  return true;
}
