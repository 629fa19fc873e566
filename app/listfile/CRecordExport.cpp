/*
 * Carries records by index from an open list into a newly created one. OpenTarget has to succeed
 * first: it remembers the source and creates the target, and ExportRecord then chooses by the
 * format of both between a field-by-field and a whole-image copy. The source is held as a plain
 * pointer, so it must stay alive and open while records are exported. The error code is cleared
 * only by OpenTarget, so after a failed export it stays set through later successes.
 */
#include "CRecordExport.h"

#include <cstring>
#include <string>
#include <vector>

#include "FileObject.h"
#include "xBaseObject.h"

namespace {

constexpr int32_t kDbaseClass = FileObject::kDbaseClass;

bool IsFixedLengthClass(int32_t fileClass) {
  return fileClass == FileObject::kFixedPlainClass || fileClass == FileObject::kFixedLinesClass;
}

}  // namespace

CRecordExport::CRecordExport() : m_pTarget(std::make_unique<FileObject>()) {}

CRecordExport::~CRecordExport() = default;

const char* CRecordExport::GetErrorText() const {
  // The order follows ErrorCode, so a new code needs its text at the same position.
  static const char* const kTexts[] = {"No Error",          "Unknown Error",           "Out of disk space",
                                       "Unknown file type", "Memory Allocation Error", "Error reading record from input file"};
  if (m_nErrorCode < 0 || m_nErrorCode >= int32_t(sizeof kTexts / sizeof kTexts[0])) return "Unhandled error message";
  return kTexts[m_nErrorCode];
}

bool CRecordExport::CopyStructure(const char* targetPath) {
  const int16_t count = m_pSource->GetFieldCount();
  // One zeroed descriptor more than there are fields. The zeroing also ends a name that is cut to
  // fit, since strncpy adds no zero byte then.
  std::vector<FieldDescriptor> descriptors(size_t(count) + 1);
  std::memset(descriptors.data(), 0, descriptors.size() * sizeof(FieldDescriptor));
  for (int16_t k = 0; k < count; ++k) {
    FieldDescriptor& field = descriptors[size_t(k)];
    const char* name = m_pSource->GetFieldName(k);
    std::strncpy(field.name, name ? name : "", sizeof field.name - 1);
    field.type = m_pSource->GetFieldType(k);
    field.length = m_pSource->GetFieldLength(k);
    field.decimals = m_pSource->GetFieldDecimals(k);
  }
  return m_pTarget->Create(targetPath, descriptors.data(), count, m_pSource->GetFileSubtype());
}

bool CRecordExport::OpenTarget(FileObject& source, const char* targetPath) {
  m_pSource = &source;
  m_nErrorCode = kNoError;
  const int32_t fileClass = source.GetFileClass();
  if (fileClass == kDbaseClass) {
    if (!CopyStructure(targetPath)) return Fail(kUnknownError);
    // The new table is opened as a list like any other, so it is read back as it was written.
    if (!m_pTarget->Close() || !m_pTarget->Open(targetPath)) return Fail(kUnknownError);
    return true;
  }
  if (IsFixedLengthClass(fileClass)) {
    // For fixed-length files the count argument carries the record length, and there are no field
    // descriptors to pass.
    if (!m_pTarget->Create(targetPath, nullptr, source.GetRecordLength(), source.GetFileSubtype()))
      return Fail(kUnknownError);
    return true;
  }
  return Fail(kUnknownFileType);
}

bool CRecordExport::ExportRecord(int32_t index) {
  if (!m_pSource || !m_pTarget->IsFileOpen()) return Fail(kUnknownError);
  const int32_t sourceClass = m_pSource->GetFileClass();
  const int32_t targetClass = m_pTarget->GetFileClass();
  if (sourceClass == kDbaseClass && targetClass == kDbaseClass) return ExportTableRecord(index);
  if (IsFixedLengthClass(sourceClass) && IsFixedLengthClass(targetClass)) return ExportFixedRecord(index);
  return false;
}

bool CRecordExport::ExportTableRecord(int32_t index) {
  auto* source = dynamic_cast<xBaseObject*>(m_pSource->GetFormat());
  auto* target = dynamic_cast<xBaseObject*>(m_pTarget->GetFormat());
  if (!source || !target) return Fail(kUnknownFileType);
  // Read before the append, so that an unreadable source record adds nothing to the target.
  if (!m_pSource->ReadRecord(index)) return Fail(kReadError);
  if (!m_pTarget->AppendBlankRecord()) return Fail(kOutOfDiskSpace);
  const int16_t count = m_pSource->GetFieldCount();
  std::string value;
  for (int16_t k = 0; k < count; ++k) {
    if (m_pSource->GetFieldType(k) == 'M') {
      // The record itself holds only a reference to the memo text, so the text has to be copied
      // separately. The same k serves both sides because the target was created with the source's
      // field order.
      if (!m_pTarget->CopyMemoField(*m_pSource, k, k)) return Fail(kOutOfDiskSpace);
      continue;
    }
    // Whole and untrimmed: a long character field or leading blanks arrive as they were.
    if (!source->GetFieldText(k, value)) return Fail(kReadError);
    if (!target->PutField(k, value.c_str())) return Fail(kUnknownError);
  }
  // Deleted records are exported too and keep their mark.
  if (m_pSource->IsRecordDeleted() && !m_pTarget->DeleteRecord()) return Fail(kUnknownError);
  return true;
}

bool CRecordExport::ExportFixedRecord(int32_t index) {
  const int32_t length = m_pSource->GetRecordLength();
  std::vector<char> image(size_t(length) + 1, 0);
  if (!m_pSource->ReadRecord(index)) return Fail(kReadError);
  if (!m_pSource->GetFormat()->GetFieldAtOffset(0, image.data(), length)) return Fail(kReadError);
  if (!m_pTarget->AppendBlankRecord()) return Fail(kOutOfDiskSpace);
  // Record numbers start at 0: if the append makes 5 records, the new one is number 4. It has to
  // be the current record before the image is put into it.
  if (!m_pTarget->ReadRecord(m_pTarget->GetRecordCount() - 1)) return Fail(kReadError);
  // The image is sized by the source's record length but written with the target's, so the two
  // must agree.
  if (!m_pTarget->PutFieldAtOffset(0, image.data(), m_pTarget->GetRecordLength())) return Fail(kUnknownError);
  return true;
}

bool CRecordExport::CloseTarget() { return m_pTarget->Close(); }
