// UpdateFieldWriter: the one place where service results enter the user's list. It reads
// returned fields from the update file (the source) by service field id and writes them into
// the list (the target) through the list's field map.
//
// Built so far: the construction, the reads by service field id and the phone splitter; the
// writes come with the update processes.
#pragma once

#include <cstdint>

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

  const UpdateOptions& GetUpdateOptions() const { return m_UpdateOptions; }
  bool IsReady() const { return m_pParse != nullptr; }
  bool HasPrivateMailbox() const { return m_bPrivateMailbox; }

 private:
  IParse* m_pParse = nullptr;
  FileObject* m_pTarget;
  FileObject* m_pSource;
  UpdateOptions m_UpdateOptions = {};
  char m_cPhoneStatus = 0;
  bool m_bPrivateMailbox = false;
  bool m_bRecordFailed = false;
};
