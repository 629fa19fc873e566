#include "FieldFormatCheck.h"

#include "FileObject.h"
#include "ServicesStore.h"

namespace {
enum : int32_t { kPlus4 = 9, kCity = 5, kState = 6, kZip = 7, kCityStateZip = 11, kFullName = 48,
                 kFirstName = 49, kLastName = 50 };
}

FieldFormatCheck::FieldFormatCheck(FileObject* list) : m_pList(list) {
  if (IsMapped(kCityStateZip))
    m_nCityStateZipMode = 1;
  else if (IsMapped(kCity) || IsMapped(kState) || IsMapped(kZip))
    m_nCityStateZipMode = 3;
  if (IsMapped(kFullName))
    m_nNameMode = 1;
  else if (IsMapped(kFirstName) && IsMapped(kLastName))
    m_nNameMode = 2;
  else if (IsMapped(kFirstName) || IsMapped(kLastName))
    m_nNameMode = 3;
  if (IsMapped(kZip)) m_nZipMode = IsMapped(kPlus4) ? 2 : 1;
}

bool FieldFormatCheck::IsMapped(int32_t id) const { return m_pList && m_pList->IsFieldMapped(id); }

void FieldFormatCheck::LoadUpdateOptions(int16_t serviceId) {
  ServicesStore store(m_pList);
  store.LoadUpdateOptions();
  m_UpdateOptions = store.GetUpdateOptions();
  m_nServiceId = serviceId;
}
