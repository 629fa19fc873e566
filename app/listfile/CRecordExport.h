// Copies records of an open list, one at a time, into a new file of the same format and
// structure: dBase-family tables field by field (memo texts included, values whole), fixed-
// length files record image by record image. Lists of any other format cannot be copied.
// Failures are answered as false and kept as an error code.
#pragma once

#include <cstdint>
#include <memory>

class FileObject;

class CRecordExport {
 public:
  enum ErrorCode : int32_t {
    kNoError = 0,
    kUnknownError = 1,
    kOutOfDiskSpace = 2,
    kUnknownFileType = 3,
    kMemoryAllocation = 4,
    kReadError = 5,
  };

  CRecordExport();
  virtual ~CRecordExport();
  CRecordExport(const CRecordExport&) = delete;
  CRecordExport& operator=(const CRecordExport&) = delete;

  // Makes an empty target of the source's format and structure and opens it; false when the
  // source's format cannot be copied or the target did not open.
  bool OpenTarget(FileObject& source, const char* targetPath);
  // Appends source record index to the target.
  bool ExportRecord(int32_t index);
  bool CloseTarget();

  int32_t GetErrorCode() const { return m_nErrorCode; }
  const char* GetErrorText() const;
  FileObject& GetTarget() { return *m_pTarget; }

 private:
  bool CopyStructure(const char* targetPath);
  bool ExportTableRecord(int32_t index);
  bool ExportFixedRecord(int32_t index);
  bool Fail(int32_t code) {
    m_nErrorCode = code;
    return false;
  }

  std::unique_ptr<FileObject> m_pTarget;
  FileObject* m_pSource = nullptr;
  int32_t m_nErrorCode = kNoError;
};
