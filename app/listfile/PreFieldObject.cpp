/*
 * Turns a record of the earlier layout into a FieldObject, bounding each text by its 28-byte area
 * in case the terminator is missing.
 */
#include "PreFieldObject.h"

#include <cstring>
#include <string>

FieldObject PreFieldObject::ToFieldObject() const {
  std::string name(m_image.name, strnlen(m_image.name, sizeof m_image.name));
  std::string text(m_image.text, strnlen(m_image.text, sizeof m_image.text));
  return FieldObject(name.c_str(), m_image.minLength, m_image.maxLength, m_image.mappedOffset, m_image.mappedLength,
                     text.c_str());
}
