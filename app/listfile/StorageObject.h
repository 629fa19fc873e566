// A thin wrapper around one open compound file: exactly one root storage, at most one open
// sub-storage directly below it and at most one open stream, with an error flag and code.
//
// Names and paths are Windows-1252 texts converted to UTF-16 for the platform (at most 1023
// characters; a longer or missing one is error 11). Every failing platform call records its
// error and raises StorageException, except opening a stream that does not exist, which only
// records it. Each object initialises COM for itself and gives back only its own
// initialisation, so destroying one container never uninitialises COM under another.
// Operations that need an open file, storage or stream fail with an error (they never touch a
// missing one).
#pragma once

#include <cstdint>
#include <string>

#include "storage_objidl.h"

class StorageObject {
 public:
  enum ErrorCode : int32_t {
    kNoError = 0,
    kOleVersion = 1,
    kOleInitialize = 2,
    kCreateFailed = 3,
    kDeleteFailed = 4,
    kOpenFailed = 5,
    kCloseFailed = 6,
    kReadFailed = 7,
    kWriteFailed = 8,
    kSeekFailed = 9,
    kTellFailed = 10,
    kInvalidName = 11,
    kQueryFailed = 12,
  };
  static constexpr int kNameBufferUnits = 1024;

  StorageObject();
  virtual ~StorageObject();
  StorageObject(const StorageObject&) = delete;
  StorageObject& operator=(const StorageObject&) = delete;

  virtual IStorage* CreateFile(const char* path);
  virtual IStorage* OpenFile(const char* path, bool readOnly);
  virtual bool CloseFile();
  // False when the path is a compound file (kept); true when it was no such file and is gone.
  // A delete that fails records error 4 and answers false.
  virtual bool DeleteIfNotStorage(const char* path);
  // Closes and deletes the open file; a delete that fails records error 4 and answers false.
  virtual bool DeleteOpenFile();
  virtual bool IsStorageFile(const char* path);
  virtual IStorage* CreateSubStorage(const char* name);
  // OpenSubStorage, CreateStream and OpenStream are not virtual: the container offers the same
  // names as booleans, which only hiding allows.
  IStorage* OpenSubStorage(const char* name);
  virtual bool CloseSubStorage();
  virtual bool DeleteSubStorage(const char* name);
  IStream* CreateStream(const char* name);
  virtual bool DeleteStream(const char* name);
  // Null when the stream could not be opened (a missing stream raises nothing).
  IStream* OpenStream(const char* name);
  virtual bool CloseStream();
  virtual bool Read(void* buffer, uint32_t count);
  virtual bool Write(const void* buffer, uint32_t count);
  // origin: 0 start, 1 current position, 2 end.
  virtual bool Seek(uint32_t offsetLow, int32_t offsetHigh, uint32_t origin);
  virtual uint32_t Tell();
  virtual bool WasShortTransfer();
  virtual uint32_t GetBytesRead();
  virtual uint32_t GetBytesWritten();
  virtual uint32_t GetStreamSize();

  bool HasError() const { return m_bError; }
  void ClearError();
  void InitOle();
  void ExitOle();
  int32_t GetErrorCode() const { return m_nErrorCode; }
  // The text of the last error: the table's text for codes 0-12; a failed stream open, whose
  // code is the platform result's low 16 bits, reads "OLE Failed on Open".
  const char* GetErrorText() const;
  // The table's text for a code 0-12; null for any other code.
  static const char* ErrorText(int32_t code);

 protected:
  // Records the error, then raises it.
  [[noreturn]] void Fail(int32_t code, HRESULT result);
  void Record(int32_t code, HRESULT result);
  // Converts a name or path into the name buffer; false (error 11 recorded) when it is
  // missing, empty or too long.
  bool ToWide(const char* text);
  // As ToWide, raising error 11.
  const OLECHAR* WideOrFail(const char* text);
  DWORD ElementMode() const;

  std::string m_fileName;  // empty while no file is open
  HRESULT m_hResult = S_OK;
  IStorage* m_pRootStorage = nullptr;
  IStorage* m_pCurrentStorage = nullptr;
  IStream* m_pCurrentStream = nullptr;
  uint32_t m_nTransferCount = 0;
  bool m_bError = false;
  bool m_bShortTransfer = false;
  bool m_bReadOnly = false;
  int32_t m_nErrorCode = kNoError;
  int32_t m_nTextCode = kNoError;  // which table text tells the current error
  OLECHAR m_wszName[kNameBufferUnits] = {};
  bool m_bOleInitialised = false;  // this object's own COM initialisation
};
