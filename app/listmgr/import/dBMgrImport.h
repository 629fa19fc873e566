// The import screen: the file to import and its type. A file that the list-file layer opens as
// the kind chosen is imported by the list-format progress screen; any other goes through the
// text reader of the chosen type, line by line.
#pragma once

#include <cstdint>

#include "KR8ItemView.h"

class FileObject;
class TextFileObj;

class dBMgrImport : public CKR8ItemView {
  DECLARE_DYNCREATE(dBMgrImport)
 public:
  enum FileType : int16_t { kDbase = 0, kComma = 1, kTab = 2, kFixed = 3 };

  dBMgrImport();
  void OnInitialUpdate() override;

  // Whether a text is one of the four type masks ("*.DBF", ...), in any case.
  static bool IsFileMask(const char* text);
  // The file dialog's filter list: the type's entry first, the others following in turn, then
  // "All Files (*.*)".
  static CString FilterFor(int16_t type);
  // Whether the list-file layer's subtype is the kind of file the type names.
  static bool SubtypeSuitsType(int32_t subtype, int16_t type);

 protected:
  void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
  afx_msg void SelectFile();
  afx_msg void OnTypeCloseUp();
  afx_msg void OnOK();
  afx_msg void OnCancelButton();
  afx_msg BOOL OnHelpInfo(HELPINFO* info);
  DECLARE_MESSAGE_MAP()

 private:
  void ReadFileType();
  bool ValidateFile();
  void StartListImport();
  void ImportText();
  void ImportDelimited();
  void ImportFixed();
  void StartTextImport(TextFileObj* textFile);

  FileObject* m_pFile = nullptr;
  int16_t m_nFileType = kDbase;
  char m_szMask[10] = "*.DBF";
  char m_szPath[256] = {};
};
