// Serv_MainFixedFormat: the fixed-length format editor over the program's main format list,
// built from the list's field list; the services' mapping pages make one per page.
#pragma once

#include "MainFormatList.h"
#include "Serv_FixedFormatObject.h"

class FieldList;

class Serv_MainFixedFormat : public Serv_FixedFormatObject {
 public:
  explicit Serv_MainFixedFormat(FileObject* list);
  ~Serv_MainFixedFormat() override;
  MainFormatList& GetMainFormatList() { return m_formatList; }

 private:
  MainFormatList m_formatList;
  FieldList* m_pFieldList;
};
