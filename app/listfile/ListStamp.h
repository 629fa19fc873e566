// The record range of a list: which records the sequential reads visit (first to last,
// 1-based, inclusive) and whether deleted records are skipped, kept with the list's stamp.
// The facade loads it at its stamp synchronisation when one is bound; the record-range screen
// edits it and stores it again.
#pragma once

#include <cstdint>

#include "ListStampRecord.h"

class FileObject;

class ListStamp {
 public:
  ListStamp();

  void SetRecordCount(int32_t count) { m_record.recordCount = count; }
  // Stores both; true when last >= first.
  bool SetRange(int32_t first, int32_t last);
  // A negative first record is refused.
  bool SetFirstRecord(int32_t first);
  void SetLastRecord(int32_t last) { m_record.lastRecord = last; }
  void SetSkipDeleted(bool skip) { m_record.skipDeleted = skip ? 1 : 0; }
  bool IsInRange(int32_t number) const;
  // False for a deleted current record when deleted records are skipped; otherwise whether
  // the current record's 1-based number lies in the range.
  bool Accepts(FileObject& file) const;
  // Stores the record as the list's stamp in the file's settings file; false without one.
  bool Save(FileObject& file) const;

  const ListStampRecord& GetRecord() const { return m_record; }
  void SetRecord(const ListStampRecord& record) { m_record = record; }
  int32_t GetFirstRecord() const { return m_record.firstRecord; }
  int32_t GetLastRecord() const { return m_record.lastRecord; }
  int32_t GetRecordCount() const { return m_record.recordCount; }
  bool IsSkipDeleted() const { return m_record.skipDeleted != 0; }

 private:
  ListStampRecord m_record;
};
