// One list field: a field the program or a service knows by number (COMPANY, ADDRESS, a
// service's output field), with its length limits, a free note (usually the name of the file
// field a user chose for it) and, once mapped, where it lies in the file's record.
//
// The name and the note live in fixed-width areas so that the settings file can store the
// object as an image; every copy into them is cut to the area's width, never past it. Record
// offsets are logical: the first file field starts at 0, each further one where the previous
// one ends. The object knows nothing of files; FieldList keeps them and the formats read them.
#pragma once

#include <cstdint>

class FieldObject {
 public:
  static constexpr int kNameSize = 256;
  static constexpr int kTextSize = 254;
  // SetName and SetText keep at most this many characters (the constructor keeps up to 255
  // characters of a name).
  static constexpr int kMaxSetChars = 253;

  // text may be null. A name longer than the name area can hold is cut to 255 characters.
  FieldObject(const char* name, int32_t minLength, int32_t maxLength, int32_t mappedOffset,
              int32_t mappedLength, const char* text);
  FieldObject(const FieldObject& other);
  FieldObject& operator=(const FieldObject& other);
  virtual ~FieldObject();

  // Copies name, length limits, mapping and text; copying an object onto itself changes nothing.
  void CopyFrom(const FieldObject& other);

  void SetName(const char* name);
  // Null leaves the text empty.
  void SetText(const char* text);
  void SetLengthLimits(int32_t minLength, int32_t maxLength);
  void SetMapping(int32_t offset, int32_t length);
  // Unmapped again: offset -1, length 0, and the chosen source field (the text) forgotten.
  void ClearMapping();

  const char* GetName() const { return m_szName; }
  const char* GetText() const { return m_szText; }
  int32_t GetMappedOffset() const { return m_nMappedOffset; }
  int32_t GetMappedLength() const { return m_nMappedLength; }
  int32_t GetMinLength() const { return m_nMinLength; }
  int32_t GetMaxLength() const { return m_nMaxLength; }
  bool IsMapped() const { return m_nMappedOffset != -1; }

 private:
  char m_szName[kNameSize];
  int32_t m_nMappedLength;
  int32_t m_nMappedOffset;
  int32_t m_nMinLength;
  int32_t m_nMaxLength;
  char m_szText[kTextSize];
};
