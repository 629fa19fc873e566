// Writes a list's field mapping into its settings file: the stream "FieldList" (a 16-byte
// header and one 532-byte image per list field, in the list's order) and, for fixed-length
// lists without line ends, "RecLen" (the record length).
//
// The stream is overwritten from its start and never shortened: readers go by the count in
// the header. The list's format object, its field list and its settings file are borrowed.
#pragma once

#include <cstdint>

class FileBase;
class FileObject;
class FieldList;
class FieldObject;
class ParameterObject;

class FieldListWriter {
 public:
  static constexpr const char* kFieldListStream = "FieldList";
  static constexpr const char* kRecordLengthStream = "RecLen";
  static constexpr int32_t kRecordSize = 532;
  // Format class of fixed-length lists whose records have no line ends.
  static constexpr int32_t kFixedLengthPlainClass = 3;

#pragma pack(push, 1)
  struct FieldListHeader {
    char tag[4];  // "1V2" and a zero byte
    int32_t recordSize;
    int32_t recordLength;
    int32_t count;
  };
  // The image of one FieldObject.
  struct FieldRecordImage {
    uint8_t unused[4];
    char name[256];
    int32_t mappedLength;
    int32_t mappedOffset;
    int32_t minLength;
    int32_t maxLength;
    char text[254];
    uint8_t padding[2];
  };
#pragma pack(pop)
  static_assert(sizeof(FieldListHeader) == 16, "the header is 16 bytes");
  static_assert(sizeof(FieldRecordImage) == kRecordSize, "a field record is 532 bytes");

  // The list's open format object, the field list attached to it and its settings file.
  FieldListWriter(FileBase& list, FieldList& fields, ParameterObject& parameters);
  // The facade's open list with its field list and settings file; Write answers false when
  // one of them is missing.
  explicit FieldListWriter(FileObject& list);

  // True when the "FieldList" stream was written whole. A settings file that refuses the
  // write (locked, damaged, read-only, out of room) answers false, never an exception.
  bool Write();

  static FieldRecordImage MakeImage(const FieldObject& field);

 private:
  bool WriteStreams();
  void WriteRecordLength();
  // Closes the stream and deletes "FieldList": a half-written list must not be read.
  bool Abandon();

  FileBase* m_pList;
  FieldList* m_pFields;
  ParameterObject* m_pParameters;
};
