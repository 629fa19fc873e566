// FieldFormatCheck: whether the service fields a service needs are mapped to fields of one open
// list, and the text that tells the user what is missing. Made on the stack for one check.
//
// Built so far: the construction with its three mapping modes, the update-options load and the
// getters; the checks come with the field-mapping pages.
#pragma once

#include <cstdint>

#include "UpdateOptions.h"

class FileObject;

class FieldFormatCheck {
 public:
  explicit FieldFormatCheck(FileObject* list);

  void LoadUpdateOptions(int16_t serviceId);
  const char* GetMessage() const { return m_szMessage; }
  // 1 Full Name mapped; else 2 First and Last Name, 3 only one of them; 0 none.
  int16_t GetNameMode() const { return m_nNameMode; }
  // 1 City/St/ZIP mapped; else 3 when City, State or ZIP Code is; 0 none.
  int16_t GetCityStateZipMode() const { return m_nCityStateZipMode; }
  // 0 ZIP Code not mapped, 1 mapped, 2 mapped with Plus4.
  int16_t GetZipMode() const { return m_nZipMode; }
  const UpdateOptions& GetUpdateOptions() const { return m_UpdateOptions; }

 private:
  bool IsMapped(int32_t id) const;

  FileObject* m_pList;
  UpdateOptions m_UpdateOptions = {};
  uint8_t m_bNameOk = 1;
  uint8_t m_bNoConflict = 1;
  char m_szMessage[500] = {};
  int16_t m_nCityStateZipMode = 0;
  int16_t m_nNameMode = 0;
  int16_t m_nZipMode = 0;
  int16_t m_nServiceId = 0;
};
