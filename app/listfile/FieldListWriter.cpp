// The field-list writer of the settings file (see FieldListWriter.h).
#include "FieldListWriter.h"

#include <cstring>

#include "FieldList.h"
#include "FieldObject.h"
#include "FileBase.h"
#include "ParameterObject.h"

FieldListWriter::FieldListWriter(FileBase& list, FieldList& fields, ParameterObject& parameters)
    : m_list(list), m_fields(fields), m_parameters(parameters) {}

FieldListWriter::FieldRecordImage FieldListWriter::MakeImage(const FieldObject& field) {
  FieldRecordImage image;
  std::memset(&image, 0, sizeof image);
  std::strncpy(image.name, field.GetName(), sizeof image.name - 1);
  image.mappedLength = field.GetMappedLength();
  image.mappedOffset = field.GetMappedOffset();
  image.minLength = field.GetMinLength();
  image.maxLength = field.GetMaxLength();
  std::strncpy(image.text, field.GetText(), sizeof image.text - 1);
  return image;
}

void FieldListWriter::WriteRecordLength() {
  if (!m_parameters.OpenStream(kRecordLengthStream) && !m_parameters.CreateStream(kRecordLengthStream)) return;
  int32_t length = m_list.GetRecordLength();
  if (!m_parameters.Write(&length, sizeof length)) {
    m_parameters.CloseStream();
    m_parameters.DeleteStream(kRecordLengthStream);
    return;
  }
  m_parameters.CloseStream();
}

bool FieldListWriter::Abandon() {
  m_parameters.CloseStream();
  m_parameters.DeleteStream(kFieldListStream);
  return false;
}

bool FieldListWriter::Write() {
  m_list.BuildFieldMap();
  if (m_list.GetFileClass() == kFixedLengthPlainClass) WriteRecordLength();
  if (!m_parameters.OpenStream(kFieldListStream) && !m_parameters.CreateStream(kFieldListStream)) return false;

  FieldListHeader header;
  std::memset(&header, 0, sizeof header);
  std::memcpy(header.tag, "1V2", 3);
  header.recordSize = kRecordSize;
  header.recordLength = m_list.GetRecordLength();
  header.count = m_fields.GetCount();
  if (!m_parameters.Write(&header, 12)) return Abandon();
  if (!m_parameters.Write(&header.count, sizeof header.count)) return Abandon();

  for (int32_t id = m_fields.GetFirstId(); id != -1; id = m_fields.GetNextId()) {
    const char* mappedName = m_list.IsFieldMapped(id) ? m_list.GetMappedFieldName(id) : nullptr;
    m_list.SetListFieldText(id, mappedName ? mappedName : "");
    const FieldObject* field = m_fields.GetField(id);
    FieldRecordImage image = MakeImage(*field);
    if (!m_parameters.Write(&image, sizeof image)) return Abandon();
  }
  return m_parameters.CloseStream();
}
