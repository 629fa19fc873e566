#include "Serv_MainFixedFormat.h"

#include "FileObject.h"

Serv_MainFixedFormat::Serv_MainFixedFormat(FileObject* list)
    : Serv_FixedFormatObject(list, &m_formatList), m_pFieldList(list ? list->GetFieldList() : nullptr) {
  m_formatList.Build(m_pFieldList);
}

Serv_MainFixedFormat::~Serv_MainFixedFormat() = default;
