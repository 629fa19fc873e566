/*
 * Holds one list field as two fixed character areas and four numbers, with no checks on the
 * numbers. All text enters through copyCut, so null becomes an empty text and an overlong one is
 * cut.
 */
#include "FieldObject.h"

#include <cstring>

namespace {

// Zero-fills the first areaSize bytes of area and copies at most maxChars characters of text.
void copyCut(char* area, int areaSize, int maxChars, const char* text) {
  // The area is wiped before text is read, so text must not point into the same area. The zeros
  // also supply the terminator, provided maxChars is below areaSize.
  memset(area, 0, static_cast<size_t>(areaSize));
  if (text) memcpy(area, text, strnlen(text, static_cast<size_t>(maxChars)));
}

}  // namespace

FieldObject::FieldObject(const char* name, int32_t minLength, int32_t maxLength, int32_t mappedOffset,
                         int32_t mappedLength, const char* text)
    : m_nMappedLength(mappedLength),
      m_nMappedOffset(mappedOffset),
      m_nMinLength(minLength),
      m_nMaxLength(maxLength) {
  copyCut(m_szName, kNameSize, kNameSize - 1, name);
  copyCut(m_szText, kTextSize, kMaxSetChars, text);
}

FieldObject::FieldObject(const FieldObject& other) { CopyFrom(other); }

FieldObject& FieldObject::operator=(const FieldObject& other) {
  CopyFrom(other);
  return *this;
}

FieldObject::~FieldObject() = default;

void FieldObject::CopyFrom(const FieldObject& other) {
  // Without this test a self-assignment would wipe the name and text before copying them.
  if (&other == this) return;
  copyCut(m_szName, kNameSize, kNameSize - 1, other.m_szName);
  m_nMinLength = other.m_nMinLength;
  m_nMaxLength = other.m_nMaxLength;
  m_nMappedLength = other.m_nMappedLength;
  m_nMappedOffset = other.m_nMappedOffset;
  copyCut(m_szText, kTextSize, kMaxSetChars, other.m_szText);
}

void FieldObject::SetName(const char* name) {
  copyCut(m_szName, kNameSize, kMaxSetChars, name);
}

void FieldObject::SetText(const char* text) { copyCut(m_szText, kTextSize, kMaxSetChars, text); }

void FieldObject::SetLengthLimits(int32_t minLength, int32_t maxLength) {
  m_nMinLength = minLength;
  m_nMaxLength = maxLength;
}

void FieldObject::SetMapping(int32_t offset, int32_t length) {
  m_nMappedOffset = offset;
  m_nMappedLength = length;
}

void FieldObject::ClearMapping() {
  m_nMappedOffset = -1;
  m_nMappedLength = 0;
  // The text goes as well, because it holds the name of the mapped file field when a list is
  // saved.
  SetText(nullptr);
}
