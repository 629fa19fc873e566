// Applies a stored field mapping to an open list: Load reads the list's own "FieldList" (and
// "RecLen") back, matching stored records to list fields by name; ImportFromFile applies
// another list's settings file, pairing stored records with list fields by position.
//
// Both layouts are read: the current one (a 16-byte header tagged "1V2" and 532-byte records)
// and the earlier one (a count and 76-byte records, no header). Every record is read and
// checked before anything is applied, so a damaged stream never leaves half a mapping. A
// failure of the settings container (not a compound file, locked, damaged) answers false; it
// never reaches the user as an exception.
#pragma once

#include <cstdint>
#include <vector>

#include "FieldObject.h"

class FileObject;
class ParameterObject;

class FieldListReader {
 public:
  static constexpr int32_t kDamagedFieldList = -1;
  static constexpr int32_t kIncompatibleFormat = -2;
  static constexpr int32_t kMaxComparedLength = 254;

  explicit FieldListReader(FileObject& file);

  // Clears the mappings, then applies the stored record length and field list; the field map
  // is rebuilt in every case. A damaged "FieldList" sets -1, one that does not fit the list -2.
  bool Load();
  // Applies another list's field list; the caller rebuilds the field map. A file in use is
  // reported through the list warning.
  bool ImportFromFile(const char* path);
  // Shows the message of -1 or -2 and clears all mappings; true.
  bool ReportBadFormat(int32_t code);
  int32_t GetErrorCode() const { return m_nErrorCode; }

  void ApplyRecordLength(int32_t length);
  // The list field whose name equals it ignoring case, -1 when none.
  int32_t FindListFieldId(const char* name);
  // True when the stored mapping lies on a field of the open file: the field of that name
  // (the values become its place), else one at the same offset with the same length.
  bool ResolveFileField(int32_t& offset, int32_t& length, const char* name);
  void ClearMappings();

 private:
  struct StoredFieldList {
    bool currentLayout = false;
    int32_t recordLength = 0;  // of the current layout's header
    std::vector<FieldObject> fields;
  };
  // Reads "FieldList" of the settings file's current storage whole; 0, or -1 when damaged.
  static int32_t ReadStoredFieldList(ParameterObject& parameters, StoredFieldList& stored);
  bool LoadStored();
  void ReadRecordLength();
  bool IsFixedLength();
  bool IsFieldBased();

  FileObject& m_file;
  ParameterObject* m_pParameters;
  int32_t m_nErrorCode = 0;
};
