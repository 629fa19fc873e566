// The base of the output-format editors: the field-mapping state of a list while a services
// page shows it (modified flag, current sample record), the check boxes of the format entries
// on the page, and abort, apply and the loading of another list's format.
//
// The page owns the dialog and passes it, with its page code, into every call; a format
// entry's box is only changed when the page code allows it. A checked box's caption is shown
// in bold, a cleared one in the dialog's own font.
#pragma once

#include <cstdint>

#include "windows.h"

class CWnd;
class FileObject;
class FormatListBase;
class FormatObject;

class FormatOptionObject2 {
 public:
  FormatOptionObject2(FileObject* file, FormatListBase* formatList);
  virtual ~FormatOptionObject2();
  FormatOptionObject2(const FormatOptionObject2&) = delete;
  FormatOptionObject2& operator=(const FormatOptionObject2&) = delete;

  // Asks before throwing the changes away; on Yes the stored mapping is loaded again.
  virtual bool AbortChanges();
  // Rebuilds the field map and writes the record length and field list to the settings file.
  virtual bool Apply();
  // Hooks for the services' editors: the first runs at the start of AbortChanges, the second
  // is theirs to call.
  virtual bool BeforeAbort() { return true; }
  virtual bool ServiceHook() { return true; }

  bool IsModified() const { return m_nModified != 0; }
  bool SetModified(bool modified) {
    m_nModified = modified ? 1 : 0;
    return true;
  }
  int32_t GetCurrent() const { return m_nCurrent; }
  // Each keeps the current sample record within 0 .. record count - 1 (-1 for an empty list).
  void SetCurrent(int32_t index);
  void Previous() { SetCurrent(m_nCurrent - 1); }
  void Next() { SetCurrent(m_nCurrent + 1); }
  FormatListBase* GetFormatList() const { return m_pFormatList; }
  FileObject* GetFileObject() const { return m_pFile; }
  bool IsFileChosen() const { return m_bFileChosen != 0; }

  // Stores the ties in the list's field map and writes its settings file; false when it could
  // not be written.
  bool WriteFieldList();
  // A Yes/No question with the application's title; true for Yes.
  bool AskYesNo(const char* caption, const char* text);
  bool IsEntryChecked(const FormatObject& entry, CWnd* dialog) const;
  bool ShowFieldInControl(CWnd* dialog, int32_t pageCode, const FormatObject& entry, bool checked);
  bool ShowFormatEntry(CWnd* dialog, int32_t pageCode, int32_t formatId, bool checked);
  // Clears every entry box the page code allows.
  void ClearFormatControl(CWnd* dialog, int32_t pageCode);
  // Lets the user pick another list's settings file and applies its mapping.
  bool LoadFormatFile(CWnd* parent);

 protected:
  int32_t m_nModified = 0;
  int32_t m_nCurrent = 0;
  int32_t m_nReserved = 0;
  FileObject* m_pFile;
  FormatListBase* m_pFormatList;
  uint8_t m_bFileChosen = 0;

 private:
  HFONT BoldFontFor(HWND dialog);
  HFONT m_hBoldFont = nullptr;
};
