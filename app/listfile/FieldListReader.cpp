/*
 * Brings a stored field mapping into the open list behind m_file. Load and ImportFromFile both
 * decode the whole stream into a StoredFieldList first, then skip the unmapped records and hand
 * the rest to the list one at a time. Fixed-length lists have their mappings tested against the
 * record length beforehand, while field-based files have each mapping resolved against their real
 * fields. Load leaves its reason for failure in m_nErrorCode, whose values ReportBadFormat
 * understands; ImportFromFile answers only true or false.
 */
#include "FieldListReader.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "FieldList.h"
#include "FieldListWriter.h"
#include "FileObject.h"
#include "ListWarning.h"
#include "ParameterObject.h"
#include "PreFieldObject.h"
#include "StorageException.h"
#include "afx.h"
#include "afxwin.h"

namespace {

constexpr const char* kInUseText =
    "File could not be opened.\nMake sure file is currently\nnot used by any application.";
constexpr const char* kInUseCaption = "Message";
constexpr uint32_t kHeaderSize = sizeof(FieldListWriter::FieldListHeader);
constexpr uint32_t kEarlierCountSize = 4;

// A text area that may lack its terminator, as a whole text.
std::string AreaText(const char* area, size_t width) { return std::string(area, strnlen(area, width)); }

// The pair -1 and 0 is what FieldObject::ClearMapping leaves behind. Both values must match; any
// other pair is treated as a mapping and checked.
bool IsUnmapped(const FieldObject& field) { return field.GetMappedOffset() == -1 && field.GetMappedLength() == 0; }

// Leaves the settings file with no stream open, whatever a failure left.
void CloseStreamQuietly(ParameterObject& parameters) {
  // Load calls this while handling a StorageException, so a second one from the close must not
  // escape.
  try {
    parameters.CloseStream();
  } catch (const StorageException&) {
  }
}

}  // namespace

// The settings file is looked up once, here, and may be null; Load tests for that.
FieldListReader::FieldListReader(FileObject& file) : m_file(file), m_pParameters(file.GetParameters()) {}

int32_t FieldListReader::ReadStoredFieldList(ParameterObject& parameters, StoredFieldList& stored) {
  const uint64_t size = parameters.GetContainer().GetStreamSize();
  FieldListWriter::FieldListHeader header{};
  if (size < kEarlierCountSize) return kDamagedFieldList;
  bool tagged = false;
  // A stream of 4 to 15 bytes cannot hold the header and can only be the earlier layout, for
  // example the 4-byte count of an empty list. From 16 bytes on, the first 16 are read as a trial
  // header and the tag decides.
  if (size >= kHeaderSize) {
    if (!parameters.Read(&header, kHeaderSize)) return kDamagedFieldList;
    // Compares four bytes, so the zero after "1V2" must be there as well.
    tagged = std::memcmp(header.tag, "1V2", 4) == 0;
  }
  int32_t count = 0;
  uint64_t recordSize;
  uint64_t firstRecord;
  if (tagged) {
    if (header.recordSize != FieldListWriter::kRecordSize) return kDamagedFieldList;
    stored.currentLayout = true;
    stored.recordLength = header.recordLength;
    count = header.count;
    recordSize = FieldListWriter::kRecordSize;
    firstRecord = kHeaderSize;
  } else {
    // The earlier layout has no header: its count comes first, its records right after.
    if (!parameters.Seek(0, 0, 0) || !parameters.Read(&count, sizeof count)) return kDamagedFieldList;
    recordSize = sizeof(PreFieldObject::Image);
    firstRecord = kEarlierCountSize;
  }
  // Checked before reserve, so a damaged count cannot ask for a huge allocation. Ten records need
  // 16 + 10 * 532 = 5336 bytes in the current layout and 4 + 10 * 76 = 764 in the earlier one. The
  // 64-bit arithmetic cannot overflow for a 32-bit count. Surplus bytes are accepted, because the
  // writer never shortens the stream.
  if (count < 0 || firstRecord + uint64_t(count) * recordSize > size) return kDamagedFieldList;
  if (!parameters.Seek(uint32_t(firstRecord), 0, 0)) return kDamagedFieldList;
  stored.fields.reserve(size_t(count));
  for (int32_t i = 0; i < count; ++i) {
    if (stored.currentLayout) {
      FieldListWriter::FieldRecordImage image;
      if (!parameters.Read(&image, sizeof image)) return kDamagedFieldList;
      stored.fields.emplace_back(AreaText(image.name, sizeof image.name).c_str(), image.minLength, image.maxLength,
                                 image.mappedOffset, image.mappedLength,
                                 AreaText(image.text, sizeof image.text).c_str());
    } else {
      PreFieldObject::Image image;
      if (!parameters.Read(&image, sizeof image)) return kDamagedFieldList;
      stored.fields.push_back(PreFieldObject(image).ToFieldObject());
    }
  }
  return 0;
}

bool FieldListReader::IsFixedLength() {
  int32_t fileClass = m_file.GetFileClass();
  return fileClass == FileObject::kFixedPlainClass || fileClass == FileObject::kFixedLinesClass;
}

bool FieldListReader::IsFieldBased() {
  int32_t fileClass = m_file.GetFileClass();
  return fileClass == FileObject::kDbaseClass || fileClass == FileObject::kAdoClass;
}

void FieldListReader::ReadRecordLength() {
  if (!m_pParameters->HasStream(FieldListWriter::kRecordLengthStream)) return;
  int32_t length = 0;
  if (!m_pParameters->OpenStream(FieldListWriter::kRecordLengthStream)) return;
  // A failed read counts as length 0 and so leads to the deletion below, like a stored length that
  // is zero or negative.
  if (!m_pParameters->Read(&length, sizeof length)) length = 0;
  m_pParameters->CloseStream();
  if (length > 0)
    ApplyRecordLength(length);
  else
    m_pParameters->DeleteStream(FieldListWriter::kRecordLengthStream);
}

bool FieldListReader::LoadStored() {
  // Must come before the field list: the range check below compares with the record length that
  // this may change.
  ReadRecordLength();
  if (!m_pParameters->OpenStream(FieldListWriter::kFieldListStream)) return false;
  StoredFieldList stored;
  m_nErrorCode = ReadStoredFieldList(*m_pParameters, stored);
  // Closed before the result is examined, so a damaged field list does not leave its stream open.
  bool closed = m_pParameters->CloseStream();
  if (m_nErrorCode != 0) return false;

  const bool fixedLength = IsFixedLength();
  if (fixedLength) {
    const int32_t recordLength = m_file.GetRecordLength();
    // A separate pass before any mapping is set, so one bad record refuses the whole list. With a
    // record length of 80, offset 70 and length 10 end at 80 and pass; length 11 ends at 81 and
    // gives kIncompatibleFormat. The 64-bit sum keeps large stored values from wrapping.
    for (const FieldObject& field : stored.fields) {
      if (IsUnmapped(field)) continue;
      if (field.GetMappedOffset() < 0 || field.GetMappedLength() < 0 ||
          int64_t(field.GetMappedOffset()) + field.GetMappedLength() > recordLength) {
        m_nErrorCode = kIncompatibleFormat;
        return false;
      }
    }
  }
  int32_t mapped = 0;
  for (const FieldObject& field : stored.fields) {
    if (IsUnmapped(field)) continue;
    int32_t offset = field.GetMappedOffset();
    int32_t length = field.GetMappedLength();
    // May replace offset and length with the place the field has in the open file now. A mapping
    // that no longer lies on a file field is dropped without failing the load.
    if (IsFieldBased() && !ResolveFileField(offset, length, field.GetText())) continue;
    int32_t id = FindListFieldId(field.GetName());
    if (id == -1) continue;
    m_file.SetFieldMapping(id, offset, length);
    ++mapped;
  }
  if (fixedLength) m_file.SetMappedFieldCount(mapped);
  return closed;
}

bool FieldListReader::Load() {
  // Without a settings file nothing is touched: the mappings stay and the field map is not
  // rebuilt.
  if (!m_pParameters) return false;
  ClearMappings();
  bool loaded = false;
  try {
    loaded = LoadStored();
  } catch (const StorageException&) {
    CloseStreamQuietly(*m_pParameters);
    loaded = false;
  }
  if (!loaded && m_nErrorCode != 0) ClearMappings();
  m_file.BuildFieldMap();
  return loaded;
}

bool FieldListReader::ImportFromFile(const char* path) {
  CFile probe;
  CFileException error;
  // A trial open that tells a file in use from other failures, since only a sharing violation is
  // worth a message. It is closed again before the container opens the same path.
  if (!probe.Open(path, CFile::modeRead | CFile::typeBinary, &error)) {
    if (error.m_cause == CFileException::sharingViolation) ShowListWarning(kInUseText, kInUseCaption);
    return false;
  }
  probe.Close();

  ParameterObject other;
  StoredFieldList stored;
  try {
    if (!other.Open(path)) return false;
    if (!other.OpenStream(FieldListWriter::kFieldListStream)) return false;
    int32_t code = ReadStoredFieldList(other, stored);
    other.CloseStream();
    other.Close();
    if (code != 0) return false;
  } catch (const StorageException& failure) {
    // A settings file held open elsewhere is the one failure the user can mend.
    if (failure.m_sc == STG_E_SHAREVIOLATION || failure.m_sc == STG_E_LOCKVIOLATION)
      ShowListWarning(kInUseText, kInUseCaption);
    return false;
  }

  const bool fixedLength = IsFixedLength();
  if (fixedLength) {
    const int32_t recordLength = m_file.GetRecordLength();
    // The current layout carries its list's record length, which must be equal. The earlier one
    // has none, so the end of each mapping is tested instead; an unmapped record gives -1 + 0 = -1
    // and passes.
    if (stored.currentLayout && stored.recordLength != recordLength) return false;
    if (!stored.currentLayout) {
      for (const FieldObject& field : stored.fields)
        if (int64_t(field.GetMappedOffset()) + field.GetMappedLength() > recordLength) return false;
    }
  }

  // No refusal follows from here on, so a rejected file leaves the existing mappings as they were.
  ClearMappings();
  int32_t mapped = 0;
  FieldList* fields = m_file.GetFieldList();
  int32_t id = fields ? fields->GetFirstId() : -1;
  for (const FieldObject& field : stored.fields) {
    if (id == -1) break;
    const int32_t pairedId = id;
    // Advanced before any continue, so records and list fields stay in step: if the second record
    // is unmapped, the third still pairs with the third list field. Surplus records are ignored,
    // and surplus list fields stay unmapped.
    id = fields->GetNextId();
    if (IsUnmapped(field)) continue;
    int32_t offset = field.GetMappedOffset();
    int32_t length = field.GetMappedLength();
    if (IsFieldBased()) {
      if (!ResolveFileField(offset, length, field.GetText())) continue;
      // Position alone is not enough for field-based files: the stored name must also equal the
      // paired list field's name, ignoring case.
      const char* pairedName = fields->GetName(pairedId);
      if (!pairedName || _stricmp(field.GetName(), pairedName) != 0) continue;
    }
    m_file.SetFieldMapping(pairedId, offset, length);
    ++mapped;
  }
  if (fixedLength) m_file.SetMappedFieldCount(mapped);
  return true;
}

bool FieldListReader::ReportBadFormat(int32_t code) {
  const char* text = code == kDamagedFieldList     ? "Not a valid Format File!"
                     : code == kIncompatibleFormat ? "Incompatible format file !"
                                                   : nullptr;
  // Any other code, 0 included, shows nothing and keeps the mappings.
  if (!text) return true;
  AfxMessageBox(text, MB_OK);
  ClearMappings();
  return true;
}

void FieldListReader::ApplyRecordLength(int32_t length) {
  if (!IsFixedLength()) return;
  m_file.SetRecordLength(length);
  // The current record was read with the previous length, so it is read again. A negative index
  // means there is none to refresh.
  int32_t current = m_file.GetCurrentIndex();
  if (current >= 0) m_file.ReadRecord(current);
}

int32_t FieldListReader::FindListFieldId(const char* name) {
  FieldList* fields = m_file.GetFieldList();
  if (!fields || !name) return -1;
  // Moves the list's only cursor, so it must not be called inside another walk such as the pairing
  // loop of ImportFromFile.
  for (int32_t id = fields->GetFirstId(); id != -1; id = fields->GetNextId()) {
    const char* listName = fields->GetName(id);
    if (listName && _stricmp(listName, name) == 0) return id;
  }
  return -1;
}

bool FieldListReader::ResolveFileField(int32_t& offset, int32_t& length, const char* name) {
  const int16_t count = m_file.GetFieldCount();
  // File fields lie end to end from offset 0. With lengths 10, 8 and 300, a match on the third
  // name yields offset 18 and length 300.
  int32_t running = 0;
  for (int16_t k = 0; k < count; ++k) {
    const char* fieldName = m_file.GetFieldName(k);
    if (name && *name && fieldName && _stricmp(fieldName, name) == 0) {
      offset = running;
      length = m_file.GetFieldLength(k);
      return true;
    }
    running += m_file.GetFieldLength(k);
  }
  // Without a name match the stored place must fit exactly. Lengths are compared after capping at
  // 254, so in the same example offset 18 with length 254 is accepted for the 300-character field,
  // and both values stay as stored.
  running = 0;
  for (int16_t k = 0; k < count; ++k) {
    int32_t fieldLength = m_file.GetFieldLength(k);
    if (running == offset && std::min(fieldLength, kMaxComparedLength) == length) return true;
    running += fieldLength;
  }
  return false;
}

void FieldListReader::ClearMappings() { m_file.ClearAllMappings(); }
