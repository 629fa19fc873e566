// FieldFormatCheck: whether the service fields a service needs are mapped to fields of one open
// list, and the text that tells the user what is missing or what conflicts. Made on the stack
// for one check: construct on the list, optionally LoadUpdateOptions with the job's service id,
// run one check, read GetMessage when it answers false.
//
// The message holds at most 499 characters: an append that would pass them stops at the last
// whole line that fits and nothing more is added, so a message never ends inside a line nor
// skips one.
#pragma once

#include <cstddef>
#include <cstdint>

#include "UpdateOptions.h"

class FileObject;

// The sizes the update processes need for the returned values that did not fit, by field.
struct FieldSizeShortfall {
  int16_t unused;
  int16_t Address;
  int16_t City;
  int16_t State;
  int16_t Zip;
  int16_t CityStateZip;
  int16_t Suite;
};
static_assert(sizeof(FieldSizeShortfall) == 14, "seven 16-bit sizes");

// The field-size report into buffer (size bytes), ending at the last whole line it holds.
void FormatFieldSizeMessage(char* buffer, size_t size, int32_t recordCount, FieldSizeShortfall shortfall);

class FieldFormatCheck {
 public:
  static constexpr size_t kMessageSize = 500;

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

  // Input checks.
  bool CheckNcoaInput();
  bool CheckNameAndAddressInput();
  bool CheckResPhoneAppendInput() { return CheckNameAndAddressInput(); }
  bool CheckDupCheckInput() { return CheckNameAndAddressInput(); }
  bool CheckConsEnInput() { return CheckNameAndAddressInput(); }
  bool CheckBusPhoneAppendInput();
  bool CheckAddressInput();
  bool CheckDupCheckAddressInput() { return CheckAddressInput(); }
  bool CheckDsfInput() { return CheckAddressInput(); }
  bool CheckBusSicInput(bool afterOrder);
  bool CheckAddrAppInput();
  bool CheckPhoneCheckInput();
  // Output and update-field checks.
  bool CheckCassOutputFields();
  bool CheckBusSicOutputFields();
  bool CheckNcoaOutputFields();
  bool CheckNcoaDsfOutputFields();
  bool CheckNcoaPhoneOutputFields();
  bool CheckNcoaDsfWalkSeqOutputFields();
  bool CheckDsfOutputFields();
  bool CheckPhoneAppendOutputFields(bool withDoNotCall);
  bool CheckFaxOutputField();
  bool CheckPhoneFaxOutputFields();
  bool CheckAddrAppOutputFields();
  bool CheckConsEnOutputFields();
  bool CheckDupCheckOutputFields();
  bool CheckPhoneCheckOutputFields();
  // True (a warning) when City/St/ZIP and any of City, State, ZIP Code are all mapped.
  bool CheckCityStateZipConflict();

 private:
  bool IsMapped(int32_t id) const;
  void SetText(const char* text);
  void Append(const char* text);
  void AppendLine(const char* caption);
  bool FieldTest(int32_t id, bool quiet = false);
  bool FieldsTest(const int32_t* ids, size_t count);
  bool Begin();
  bool NameCheck(bool companyMapped);
  bool CityStateZipCheck(bool nameContext);
  bool AddressBlock(bool nameContext);
  bool CompanyOrName();
  bool MoveOutputs();
  bool AddressCorrectionOutputs();
  bool DeliveryOutputs();
  bool WalkSequenceOutput();

  FileObject* m_pList;
  UpdateOptions m_UpdateOptions = {};
  uint8_t m_bNameOk = 1;
  uint8_t m_bNoConflict = 1;
  uint8_t m_bMessageFull = 0;  // an append did not fit whole: nothing more is added
  char m_szMessage[kMessageSize] = {};
  int16_t m_nCityStateZipMode = 0;
  int16_t m_nNameMode = 0;
  int16_t m_nZipMode = 0;
  int16_t m_nServiceId = 0;
};
