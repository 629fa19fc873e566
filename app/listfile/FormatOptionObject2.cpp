#include "FormatOptionObject2.h"

#include "FieldListReader.h"
#include "FieldListWriter.h"
#include "FileObject.h"
#include "FormatFilePicker.h"
#include "FormatListBase.h"
#include "FormatPageCodes.h"
#include "ParameterObject.h"
#include "SameFile.h"
#include "afxwin.h"

FormatOptionObject2::FormatOptionObject2(FileObject* file, FormatListBase* formatList)
    : m_pFile(file), m_pFormatList(formatList) {}

FormatOptionObject2::~FormatOptionObject2() {
  if (m_hBoldFont) DeleteObject(m_hBoldFont);
}

void FormatOptionObject2::SetCurrent(int32_t index) {
  m_nCurrent = index;
  const int32_t last = m_pFile ? m_pFile->GetRecordCount() - 1 : -1;
  if (m_nCurrent < 0) m_nCurrent = 0;
  if (m_nCurrent >= last) m_nCurrent = last;
}

bool FormatOptionObject2::AbortChanges() {
  BeforeAbort();
  if (!IsModified()) return true;
  if (!AskYesNo(nullptr, "Are You Sure You Want to Abort Changes ?")) return false;
  SetModified(false);
  if (m_pFile) FieldListReader(*m_pFile).Load();
  return true;
}

bool FormatOptionObject2::Apply() {
  WriteFieldList();
  return true;
}

bool FormatOptionObject2::WriteFieldList() {
  if (!m_pFile) return false;
  m_pFile->BuildFieldMap();
  return FieldListWriter(*m_pFile).Write();
}

bool FormatOptionObject2::AskYesNo(const char* /*caption*/, const char* text) {
  return AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool FormatOptionObject2::IsEntryChecked(const FormatObject& entry, CWnd* dialog) const {
  return dialog && IsDlgButtonChecked(dialog->GetSafeHwnd(), entry.GetControlId()) == BST_CHECKED;
}

HFONT FormatOptionObject2::BoldFontFor(HWND dialog) {
  if (m_hBoldFont) return m_hBoldFont;
  HFONT base = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
  LOGFONTA font{};
  if (!base || !GetObjectA(base, sizeof font, &font)) return nullptr;
  font.lfWeight = FW_BOLD;
  m_hBoldFont = CreateFontIndirectA(&font);
  return m_hBoldFont;
}

bool FormatOptionObject2::ShowFieldInControl(CWnd* dialog, int32_t pageCode, const FormatObject& entry, bool checked) {
  if (!dialog || !IsPageCodeAllowed(entry.GetFormatId(), pageCode)) return true;
  HWND page = dialog->GetSafeHwnd();
  HWND box = GetDlgItem(page, entry.GetControlId());
  if (!box) return true;
  CheckDlgButton(page, entry.GetControlId(), checked ? BST_CHECKED : BST_UNCHECKED);
  HFONT font = checked ? BoldFontFor(page) : reinterpret_cast<HFONT>(SendMessageA(page, WM_GETFONT, 0, 0));
  if (font) SendMessageA(box, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  return true;
}

bool FormatOptionObject2::ShowFormatEntry(CWnd* dialog, int32_t pageCode, int32_t formatId, bool checked) {
  const FormatObject* entry = m_pFormatList ? m_pFormatList->FindByFormatId(formatId) : nullptr;
  return entry ? ShowFieldInControl(dialog, pageCode, *entry, checked) : true;
}

void FormatOptionObject2::ClearFormatControl(CWnd* dialog, int32_t pageCode) {
  if (!m_pFormatList) return;
  for (FormatObject* entry = m_pFormatList->GetFirst(); entry; entry = m_pFormatList->GetNext())
    ShowFieldInControl(dialog, pageCode, *entry, false);
}

bool FormatOptionObject2::LoadFormatFile(CWnd* parent) {
  FormatFilePicker picker(parent, FormatFilePicker::kFormatFiles, "*.dbf");
  m_bFileChosen = picker.IsChosen() ? 1 : 0;
  if (!picker.IsChosen()) return false;
  if (picker.GetExtension().CompareNoCase("RQ7") != 0) {
    AfxMessageBox("Not a format file", MB_OK);
    return false;
  }
  // The list's own settings file is held open by the list: the same file under any name.
  ParameterObject* own = m_pFile ? m_pFile->GetParameters() : nullptr;
  if (own && IsSameFile(picker.GetPath(), own->GetPath())) {
    AfxMessageBox("File's in use", MB_OK);
    return false;
  }
  SetModified(true);
  if (!m_pFile || !FieldListReader(*m_pFile).ImportFromFile(picker.GetPath())) return false;
  m_pFile->BuildFieldMap();
  return true;
}
