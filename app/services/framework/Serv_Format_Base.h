// Serv_Format_Base: the base of the services' field-mapping page objects. Not a window: it
// creates its controls on the wizard view, one check box per output field of the service (the
// box's state says whether the field is mapped) above the list's format editor, and the mode,
// copy and automatic-format buttons in a column at the right. It holds the layout metrics of
// the job store's dialog layout, lays the field buttons out in four columns and names the
// service fields. A click on a field button goes to the record editor (dBase-family, ODBC and
// ADO lists) or to the fixed-length editor.
//
// The layout is the job store's, its width and height at most the view's client area.
//
// The job object makes the page, sets its format key, calls CreateControls and, on leaving
// the page or switching the field set, DestroyControls.
#pragma once

#include <cstdint>

#include "DialogLayout.h"
#include "afxwin.h"

class FileObject;
class MainDBFFormat;
class Serv_MainFixedFormat;

class Serv_Format_Base {
 public:
  enum : int { kModeButton = 7614, kCopyButton = 7612, kAutoFormatButton = 7613, kNextButton = 7616 };
  static constexpr DWORD kFieldButtonStyle = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
  static constexpr DWORD kModeButtonStyle = WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
  static constexpr int kMaxFieldNameChars = 49;

  Serv_Format_Base(CWnd* view, FileObject* list, MainDBFFormat* recordEditor, Serv_MainFixedFormat* fixedEditor);
  virtual ~Serv_Format_Base();
  Serv_Format_Base(const Serv_Format_Base&) = delete;
  Serv_Format_Base& operator=(const Serv_Format_Base&) = delete;

  virtual void CreateControls() {}                                        // 0
  virtual void OnFieldButton(int16_t controlId);                           // 1
  virtual void DestroyControls() {}                                        // 2
  virtual void LayoutColumns(int16_t w1, int16_t w2, int16_t w3, int16_t w4);  // 3
  virtual void CreateModeButtons(bool advanced);                           // 4
  virtual void DestroyModeButtons();                                       // 5
  virtual void HideModeButton();                                           // 6
  virtual const char* GetServiceFieldName(int32_t serviceFieldId);         // 7

  void SetFormatKey(int16_t key) { m_nFormatKey = key; }
  int16_t GetFormatKey() const { return m_nFormatKey; }
  const DialogLayout& GetLayout() const { return m_Layout; }
  // Column c (0-3): its left and right edge once LayoutColumns ran.
  int16_t ColumnLeft(int c) const { return m_ColumnPos[2 * c]; }
  int16_t ColumnRight(int c) const { return m_ColumnPos[2 * c + 1]; }
  int16_t ButtonColumnLeft() const { return m_ButtonColumn[0]; }
  int16_t ButtonColumnRight() const { return m_ButtonColumn[1]; }

 protected:
  // The text width of a caption in the view's font.
  int16_t MeasureCaption(const char* text) const;
  // The control id under which the field's format entry shows it; 0 when the list has none.
  int32_t ControlIdOf(int32_t serviceFieldId) const;
  // A field button in column c (0-3), row r (0-based) of the frame, captioned with the
  // field's name; false when the list has no format entry for the field.
  bool CreateFieldButton(CButton& button, int32_t serviceFieldId, int column, int row);

  // The font of the view's Next button, by handle: a font object the view hands out lives only
  // until the next idle pass.
  CFont* Font() const { return m_hFont ? CFont::FromHandle(m_hFont) : nullptr; }
  HFONT m_hFont = nullptr;
  CWnd* m_pView;
  FileObject* m_pList;
  MainDBFFormat* m_pRecordEditor;
  Serv_MainFixedFormat* m_pFixedEditor;
  CButton m_ModeButton, m_CopyButton, m_AutoFormatButton;
  DialogLayout m_Layout{};
  DWORD m_dwFieldButtonStyle = kFieldButtonStyle;
  int16_t m_nFormatKey = 0;
  int16_t m_ColumnPos[8] = {};
  int16_t m_ButtonColumn[2] = {};
  char m_szFieldName[kMaxFieldNameChars + 1] = {};
};
