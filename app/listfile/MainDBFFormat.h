// The output-format editor of dBase-family and ADO lists over the program's main format list,
// and the automatic matching of output fields to data-file fields by the rules of
// "VTAUTO.INI". The list document makes one off-screen to match a newly opened list; the
// services show it on their mapping pages.
#pragma once

#include <cstdint>

#include "MainFormatList.h"
#include "dBaseFormatObject.h"

class FieldList;

class MainDBFFormat : public dBaseFormatObject {
 public:
  explicit MainDBFFormat(FileObject& file);
  ~MainDBFFormat() override;

  // Maps every unmapped output field whose rule names a data-file field; always true. A
  // missing rules file is reported once per call and changes nothing.
  virtual bool AutoMatch(int32_t unused);
  // The same, showing each new tie in the dialog's list control and the entry's check box.
  virtual bool AutoMatchAndShow(CWnd* dialog, int32_t pageCode);
  bool LoadFormatFile(CWnd* parent);
  MainFormatList& GetFormatList() { return m_formatList; }

 private:
  bool Match(CWnd* dialog, int32_t pageCode);

  FileObject& m_file;
  FieldList* m_pFieldList;
  MainFormatList m_formatList;
};
