// The field-list writer of the settings file (see FieldListWriter.h).
#include "FieldListWriter.h"

#include <cstring>

#include "FieldList.h"
#include "FieldObject.h"
#include "FileBase.h"
#include "FileObject.h"
#include "ParameterObject.h"
#include "StorageException.h"

FieldListWriter::FieldListWriter(FileBase& list, FieldList& fields, ParameterObject& parameters)
    : m_pList(&list), m_pFields(&fields), m_pParameters(&parameters) {}

FieldListWriter::FieldListWriter(FileObject& list)
    : m_pList(list.GetFormat()), m_pFields(list.GetFieldList()), m_pParameters(list.GetParameters()) {}

namespace {

// The text, cut to what the zero-terminated field holds.
template <size_t N>
void copyText(char (&field)[N], const char* text) {
  // One position is kept for the terminator: a name is cut to 255 characters and a text to 253.
  // Null gives an empty field.
  const size_t length = text ? strnlen(text, N - 1) : 0;
  if (length) std::memcpy(field, text, length);
  field[length] = '\0';
}

}  // namespace

FieldListWriter::FieldRecordImage FieldListWriter::MakeImage(const FieldObject& field) {
  FieldRecordImage image;
  // Clears the unused and padding bytes too, so no stray memory contents reach the file.
  std::memset(&image, 0, sizeof image);
  copyText(image.name, field.GetName());
  image.mappedLength = field.GetMappedLength();
  image.mappedOffset = field.GetMappedOffset();
  image.minLength = field.GetMinLength();
  image.maxLength = field.GetMaxLength();
  copyText(image.text, field.GetText());
  return image;
}

void FieldListWriter::WriteRecordLength() {
  if (!m_pParameters->OpenStream(kRecordLengthStream) && !m_pParameters->CreateStream(kRecordLengthStream)) return;
  int32_t length = m_pList->GetRecordLength();
  if (!m_pParameters->Write(&length, sizeof length)) {
    // The stream is closed before it is deleted, and it is deleted so that a partly written length
    // is not loaded later.
    m_pParameters->CloseStream();
    m_pParameters->DeleteStream(kRecordLengthStream);
    return;
  }
  m_pParameters->CloseStream();
}

bool FieldListWriter::Abandon() {
  try {
    m_pParameters->CloseStream();
    m_pParameters->DeleteStream(kFieldListStream);
  } catch (const StorageException&) {
  }
  return false;
}

bool FieldListWriter::Write() {
  try {
    // WriteStreams tests its three pointers before it uses them, so Abandon has a settings file to
    // work on whenever an exception arrives here.
    return WriteStreams();
  } catch (const StorageException&) {
    return Abandon();
  }
}

bool FieldListWriter::WriteStreams() {
  if (!m_pList || !m_pFields || !m_pParameters) return false;
  m_pList->BuildFieldMap();
  // "RecLen" is finished before "FieldList" is opened, so the two streams are not open together. A
  // plain false inside it does not stop the field list, but a StorageException does.
  if (m_pList->GetFileClass() == kFixedLengthPlainClass) WriteRecordLength();
  if (!m_pParameters->OpenStream(kFieldListStream) && !m_pParameters->CreateStream(kFieldListStream)) return false;

  FieldListHeader header;
  std::memset(&header, 0, sizeof header);
  std::memcpy(header.tag, "1V2", 3);
  header.recordSize = kRecordSize;
  header.recordLength = m_pList->GetRecordLength();
  header.count = m_pFields->GetCount();
  // Tag, record size and record length make 12 bytes, and the count adds 4, giving the 16 that the
  // reader takes as one header.
  if (!m_pParameters->Write(&header, 12)) return Abandon();
  if (!m_pParameters->Write(&header.count, sizeof header.count)) return Abandon();

  for (int32_t id = m_pFields->GetFirstId(); id != -1; id = m_pFields->GetNextId()) {
    // The mapped file field's name travels in the record's text, and FieldListReader uses it to
    // find that field again even if its offset has changed. An unmapped field gets an empty text,
    // which removes an older name.
    const char* mappedName = m_pList->IsFieldMapped(id) ? m_pList->GetMappedFieldName(id) : nullptr;
    m_pList->SetListFieldText(id, mappedName ? mappedName : "");
    const FieldObject* field = m_pFields->GetField(id);
    FieldRecordImage image = MakeImage(*field);
    if (!m_pParameters->Write(&image, sizeof image)) return Abandon();
  }
  return m_pParameters->CloseStream();
}
