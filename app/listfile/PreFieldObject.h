// One field record of the earlier "FieldList" layout: 76 bytes, read whole from the stream.
#pragma once

#include <cstdint>

#include "FieldObject.h"

class PreFieldObject {
 public:
#pragma pack(push, 1)
  struct Image {
    uint8_t unused[4];
    char name[28];  // zero-terminated
    int32_t mappedLength;
    int32_t mappedOffset;  // -1 when unmapped
    int32_t minLength;
    int32_t maxLength;
    char text[28];  // the data-file field's name, zero-terminated
  };
#pragma pack(pop)
  static_assert(sizeof(Image) == 76, "an earlier field record is 76 bytes");

  explicit PreFieldObject(const Image& image) : m_image(image) {}
  virtual ~PreFieldObject() = default;

  // The record as a field, its texts cut at their areas.
  FieldObject ToFieldObject() const;

 private:
  Image m_image;
};
