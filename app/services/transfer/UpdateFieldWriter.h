// UpdateFieldWriter: the one place where service results enter the user's list. It reads
// returned fields from the update file (the source) by service field id and writes them into
// the list (the target) through the list's field map.
//
// A record whose corrected address does not fit the list is refused whole: every check runs
// before the first write, so such a record keeps all its fields and only gets "L" in ADDERR.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "IParse.h"
#include "UpdateOptions.h"

class FileObject;

// The parts of a phone number.
struct PhoneParts {
  char text[25];       // at most 24 characters
  char areaCode[4];    // 3 digits or empty
  char prefix[4];      // 3 digits
  char lineNumber[5];  // 4 digits
  char extension[25];  // the remaining digits
};

// ---- The returned values that did not fit the list ----
// What failed WriteAddress calls left: `count` records refused because a value was longer
// than its list field (an update process may replace it by its own count of records not
// updated), `flag` 1 once any was, and for each field the largest length a refused record
// needed there (0: none was too long for it). The field-size message is built from it.
struct FieldSizeRecord {
  int32_t count;
  uint8_t flag;
  uint8_t unused;
  int16_t Address;
  int16_t City;
  int16_t State;
  int16_t Zip;
  int16_t CityStateZip;
  int16_t Suite;
};
static_assert(sizeof(FieldSizeRecord) == 20, "a count, a flag, six 16-bit lengths and the tail padding");
// ---- end of the returned values that did not fit ----

class UpdateFieldWriter {
 public:
  UpdateFieldWriter(FileObject* target, FileObject* source);
  ~UpdateFieldWriter();
  UpdateFieldWriter(const UpdateFieldWriter&) = delete;
  UpdateFieldWriter& operator=(const UpdateFieldWriter&) = delete;

  // Loads the target list's update options.
  void Init();
  // The source column named by the id's list field name; -1 when there is none.
  int16_t ColumnOf(int32_t id);
  // The source's value of the id, trimmed, into a 260-byte buffer; true when the column exists,
  // could be read and the value is not empty. An empty PHERR reads as one blank and counts.
  bool ReadField(int32_t id, char* buffer);
  // The same two reads from any file: the column of the id, and its trimmed value (260 bytes);
  // false when the column is missing or the value cannot be read.
  static int16_t ColumnIn(FileObject* file, int32_t id);
  static bool ReadValue(FileObject* file, int16_t column, char* buffer);
  // Splits parts.text into area code, prefix, line number and extension; false when it is no
  // phone number.
  bool SplitPhone(PhoneParts& parts);

  // The cased write: the text trimmed, upper-cased under CASING 2, stored in the list field of
  // the id; an empty text is not written (false).
  bool ApplyCase(int32_t id, const char* text);
  // Stores the text in the list field of the id when it fits (phones through WritePhone, DPBC
  // cut to the field); false when the id is not mapped or the text is too long.
  bool WriteField(int32_t id, const char* text);
  bool CopyField(int32_t id);
  // The returned value of the id into output (size bytes, the value cut to size - 1
  // characters), written cased; false when missing.
  bool WriteFieldCased(int32_t id, char* output, size_t size);
  // Writes go to target from now on (a guarded merge's working copy); the update options stay
  // those loaded for the list the writer was made over.
  void SetTarget(FileObject* target) { m_pTarget = target; }
  // The corrected address with its suite, mailbox, city, state and ZIP rules; false when the
  // returned record lacks a part or the address does not fit (then IsRecordFailed()).
  bool WriteAddress(int16_t cityStateZipMode, int16_t zipMode);
  void CopyCarrierFields();
  void CopyDeliveryFields();
  int32_t CopyMailScore();
  bool UppercaseNames();
  // The phone text formatted by PH_FM_NO into the list field of the id; false with the phone
  // status "P" (no phone number) or "L" (too long for the field).
  bool WritePhone(int32_t id, const char* text);
  // The split number in the chosen format into output (260 bytes).
  void FormatPhone(const PhoneParts& parts, char* output) const;
  // 1 (updated) for A-H, 2 (not updated) for I-Q and X, else 0.
  static void ClassifyReturnCode(const char* code, int16_t& codeClass);

  // ---- The returned values that did not fit the list ----
  // Starts empty; only WriteAddress adds to it, Reset empties it for another run.
  const FieldSizeRecord& GetFieldSizeRecord() const { return m_FieldSizes; }
  void ResetFieldSizeRecord() { m_FieldSizes = FieldSizeRecord{}; }
  // ---- end of the returned values that did not fit ----

  char GetPhoneStatus() const { return m_cPhoneStatus; }

  // ---- The phone append's update: the status is cleared before each number, so a write the
  // working copy refused is told apart from a number that was no phone. ----
  void ClearPhoneStatus() { m_cPhoneStatus = 0; }
  // ---- end of the phone append's update ----
  bool IsRecordFailed() const { return m_bRecordFailed; }

  const UpdateOptions& GetUpdateOptions() const { return m_UpdateOptions; }
  bool IsReady() const { return m_pParse != nullptr; }
  bool HasPrivateMailbox() const { return m_bPrivateMailbox; }

 private:
  bool StoreValue(int32_t id, const char* text);
  bool Holds(int32_t id, const char* text) const;
  void MarkRecordFailed();
  // Adds a refused record's needed length to the field-size record (the largest stays).
  void NoteNeededLength(int16_t FieldSizeRecord::*field, int32_t id, const std::string& value);

  IParse* m_pParse = nullptr;
  FileObject* m_pTarget;
  FileObject* m_pSource;
  UpdateOptions m_UpdateOptions = {};
  char m_cPhoneStatus = 0;
  bool m_bPrivateMailbox = false;
  bool m_bRecordFailed = false;
  FieldSizeRecord m_FieldSizes = {};
};
