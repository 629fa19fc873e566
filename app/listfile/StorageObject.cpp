// The structured-storage wrapper (see StorageObject.h).
#include "StorageObject.h"

#include <cstring>

#include "StorageException.h"
#include "crt.h"
#include "objbase.h"
#include "stringapi.h"

namespace {

// The error texts, indexed by code.
const char* const kErrorTexts[] = {
    "No Error",
    "OLE Version 2.0 or Greater needs to be installed",
    "OLE Failed to Initialize",
    "OLE Failed on Create",
    "OLE Failed on Delete",
    "OLE Failed on Open",
    "OLE Failed on Close",
    "OLE Failed on Read",
    "OLE Failed on Write",
    "OLE Failed on Seek",
    "OLE Failed on Tell",
    "Invalid or NULL file name",
    "OLE Failed on Query",
};

// The platform's missing-element result, as the low 16 bits of a stream-open failure.
constexpr int32_t kMissingElementCode = 2;
// OLE 2 builds below this major number lack what the container needs.
constexpr DWORD kLowestOleBuild = 20;
// This layer's structured storage is always the current one (build 23 of OLE 2).
constexpr DWORD kLayerOleBuild = 23u << 16;

}  // namespace

StorageObject::StorageObject() = default;

StorageObject::~StorageObject() {
  // The destructor must not raise: failures while closing are recorded and dropped.
  try {
    // Each close clears its member before it can raise, so whatever a failure skips is still held
    // here and is released below exactly once.
    CloseStream();
    CloseSubStorage();
    CloseFile();
  } catch (const StorageException&) {
  }
  if (m_pCurrentStream) m_pCurrentStream->Release();
  // Without an open sub-storage both storage pointers name the root on a single reference, so
  // releasing it here as well would be one release too many.
  if (m_pCurrentStorage && m_pCurrentStorage != m_pRootStorage) m_pCurrentStorage->Release();
  if (m_pRootStorage) m_pRootStorage->Release();
  // COM goes last, after the interfaces have been released.
  ExitOle();
}

const char* StorageObject::ErrorText(int32_t code) {
  if (code < 0 || code >= int32_t(std::size(kErrorTexts))) return nullptr;
  return kErrorTexts[code];
}

const char* StorageObject::GetErrorText() const { return ErrorText(m_nTextCode); }

// Resets only the flag and the two codes; the last platform result and the transfer count stay as
// they were.
void StorageObject::ClearError() {
  m_bError = false;
  m_nErrorCode = kNoError;
  m_nTextCode = kNoError;
}

// Sets the error without raising it. InitOle and ExitOle call ClearError, so an error meant to
// outlast them must be recorded after those calls.
void StorageObject::Record(int32_t code, HRESULT result) {
  m_bError = true;
  m_nErrorCode = code;
  m_nTextCode = code;
  m_hResult = result;
}

// The members are set before the throw, so whoever catches the exception finds the same error in
// GetErrorCode and GetErrorText.
void StorageObject::Fail(int32_t code, HRESULT result) {
  Record(code, result);
  throw StorageException(result, m_nErrorCode, GetErrorText());
}

bool StorageObject::ToWide(const char* text) {
  // At most 1023 bytes pass, which leaves one of the 1024 units for the terminator; the length of
  // -1 below has the terminator converted too.
  if (!text || !*text || strlen(text) >= size_t(kNameBufferUnits)) {
    Record(kInvalidName, E_INVALIDARG);
    return false;
  }
  if (MultiByteToWideChar(CP_ACP, 0, text, -1, reinterpret_cast<LPWSTR>(m_wszName), kNameBufferUnits) == 0) {
    Record(kInvalidName, E_INVALIDARG);
    return false;
  }
  return true;
}

// The result points into the object's single name buffer and holds only until the next conversion.
const OLECHAR* StorageObject::WideOrFail(const char* text) {
  if (!ToWide(text)) Fail(kInvalidName, E_INVALIDARG);
  return m_wszName;
}

DWORD StorageObject::ElementMode() const {
  // Structured storage wants exclusive sharing for elements inside a file, whatever sharing the
  // root was opened with; only the access follows the read-only flag.
  return STGM_SHARE_EXCLUSIVE | (m_bReadOnly ? STGM_READ : STGM_READWRITE);
}

void StorageObject::InitOle() {
  ClearError();
  if (m_bOleInitialised) return;
  // The high word of 23 << 16 is 23, which passes the minimum of 20. A lower build would be
  // recorded as error 1 without raising.
  if (HIWORD(kLayerOleBuild) < kLowestOleBuild) {
    Record(kOleVersion, E_FAIL);
    return;
  }
  HRESULT hr = CoInitialize(nullptr);
  if (FAILED(hr)) Fail(kOleInitialize, hr);
  // CoInitialize also succeeds, with S_FALSE, when the thread already has COM; that call needs its
  // own CoUninitialize, so the flag is set on every success.
  m_bOleInitialised = true;
}

// COM counts initialisations per thread, so this belongs on the thread that called InitOle. The
// flag keeps a repeated call from giving back an initialisation that is not this object's.
void StorageObject::ExitOle() {
  ClearError();
  if (!m_bOleInitialised) return;
  CoUninitialize();
  m_bOleInitialised = false;
}

IStorage* StorageObject::CreateFile(const char* path) {
  ClearError();
  // The name is checked before the open file is closed, so a bad path raises error 11 and leaves
  // that file open. When the create itself fails, the old file is already closed and none is open.
  const OLECHAR* name = WideOrFail(path);
  if (m_pRootStorage) CloseFile();
  IStorage* root = nullptr;
  // STGM_CREATE replaces a file that already exists at the path.
  m_hResult = StgCreateDocfile(name, STGM_CREATE | STGM_SHARE_EXCLUSIVE | STGM_READWRITE, 0, &root);
  if (FAILED(m_hResult)) Fail(kCreateFailed, m_hResult);
  m_bReadOnly = false;
  // One reference serves both pointers. Until a sub-storage is opened the root is the current
  // storage, so streams are made directly in it.
  m_pRootStorage = m_pCurrentStorage = root;
  m_fileName = path;
  return m_pRootStorage;
}

IStorage* StorageObject::OpenFile(const char* path, bool readOnly) {
  m_bReadOnly = readOnly;
  ClearError();
  const OLECHAR* name = WideOrFail(path);
  if (m_pRootStorage) CloseFile();
  // Read-only access lets other readers in and keeps writers out; write access takes the file for
  // this object alone.
  DWORD mode = readOnly ? STGM_SHARE_DENY_WRITE | STGM_READ : STGM_SHARE_EXCLUSIVE | STGM_READWRITE;
  IStorage* root = nullptr;
  m_hResult = StgOpenStorage(name, nullptr, mode, nullptr, 0, &root);
  if (FAILED(m_hResult)) Fail(kOpenFailed, m_hResult);
  m_pRootStorage = m_pCurrentStorage = root;
  m_fileName = path;
  return m_pRootStorage;
}

// Closes from the inside out, because CloseStream commits through the current storage and needs it
// still open. With nothing open this changes nothing and still answers true.
bool StorageObject::CloseFile() {
  if (m_pCurrentStream) CloseStream();
  if (m_pCurrentStorage && m_pCurrentStorage != m_pRootStorage) CloseSubStorage();
  if (m_pRootStorage) m_pRootStorage->Release();
  m_pRootStorage = m_pCurrentStorage = nullptr;
  m_fileName.clear();
  return true;
}

bool StorageObject::DeleteIfNotStorage(const char* path) {
  ClearError();
  const OLECHAR* name = WideOrFail(path);
  // Only S_OK means a compound file. S_FALSE and a failure both go on to the delete, and a path
  // with no file there ends in true.
  if (StgIsStorageFile(name) == S_OK) return false;
  ExitOle();
  if (_access(path, 0) == 0 && _unlink(path) != 0) {
    InitOle();
    // Recorded after InitOle, which would have cleared it.
    Record(kDeleteFailed, STG_E_ACCESSDENIED);
    return false;
  }
  InitOle();
  return true;
}

bool StorageObject::DeleteOpenFile() {
  ClearError();
  // Copied first, since CloseFile clears the name. With no file open the copy is empty, nothing is
  // deleted and the answer is true.
  std::string path = m_fileName;
  CloseFile();
  ExitOle();
  if (!path.empty() && _access(path.c_str(), 0) == 0 && _unlink(path.c_str()) != 0) {
    InitOle();
    Record(kDeleteFailed, STG_E_ACCESSDENIED);
    return false;
  }
  InitOle();
  return true;
}

bool StorageObject::IsStorageFile(const char* path) {
  ClearError();
  const OLECHAR* name = WideOrFail(path);
  m_hResult = StgIsStorageFile(name);
  // S_FALSE counts as success and answers false below; a real failure, such as a missing file,
  // raises error 12 instead of passing for "no".
  if (FAILED(m_hResult)) Fail(kQueryFailed, m_hResult);
  return m_hResult == S_OK;
}

IStorage* StorageObject::CreateSubStorage(const char* name) {
  ClearError();
  const OLECHAR* wide = WideOrFail(name);
  if (!m_pRootStorage) Fail(kCreateFailed, STG_E_INVALIDHANDLE);
  IStorage* storage = nullptr;
  // The parent is the root, not the current storage, so sub-storages never nest. STGM_CREATE
  // replaces an element of the same name.
  m_hResult = m_pRootStorage->CreateStorage(wide, STGM_CREATE | STGM_SHARE_EXCLUSIVE | STGM_READWRITE, 0, 0, &storage);
  if (FAILED(m_hResult)) Fail(kCreateFailed, m_hResult);
  m_pCurrentStorage = storage;
  return m_pCurrentStorage;
}

IStorage* StorageObject::OpenSubStorage(const char* name) {
  ClearError();
  const OLECHAR* wide = WideOrFail(name);
  if (!m_pRootStorage) Fail(kOpenFailed, STG_E_INVALIDHANDLE);
  IStorage* storage = nullptr;
  m_hResult = m_pRootStorage->OpenStorage(wide, nullptr, ElementMode(), nullptr, 0, &storage);
  if (FAILED(m_hResult)) Fail(kOpenFailed, m_hResult);
  // From here on streams are created, opened and deleted inside this sub-storage, until
  // CloseSubStorage makes the root current again.
  m_pCurrentStorage = storage;
  return m_pCurrentStorage;
}

bool StorageObject::CloseSubStorage() {
  if (!m_pCurrentStorage || m_pCurrentStorage == m_pRootStorage) return true;
  IStorage* storage = m_pCurrentStorage;
  // The root becomes current before the commit, so a raised error 6 leaves no pointer to the
  // released storage.
  m_pCurrentStorage = m_pRootStorage;
  HRESULT hr = m_bReadOnly ? S_OK : storage->Commit(STGC_DEFAULT);
  storage->Release();
  if (FAILED(hr)) Fail(kCloseFailed, hr);
  return true;
}

bool StorageObject::DeleteSubStorage(const char* name) {
  ClearError();
  const OLECHAR* wide = WideOrFail(name);
  if (!m_pRootStorage) Fail(kDeleteFailed, STG_E_INVALIDHANDLE);
  m_hResult = m_pRootStorage->DestroyElement(wide);
  if (FAILED(m_hResult)) Fail(kDeleteFailed, m_hResult);
  return true;
}

IStream* StorageObject::CreateStream(const char* name) {
  ClearError();
  const OLECHAR* wide = WideOrFail(name);
  if (!m_pCurrentStorage) Fail(kCreateFailed, STG_E_INVALIDHANDLE);
  // Only one stream is held at a time, so the open one is committed and released first; if that
  // raises, the new stream is not created.
  if (m_pCurrentStream) CloseStream();
  IStream* stream = nullptr;
  // No STGM_CREATE: a stream of that name must not be replaced silently.
  m_hResult = m_pCurrentStorage->CreateStream(wide, STGM_SHARE_EXCLUSIVE | STGM_READWRITE, 0, 0, &stream);
  if (FAILED(m_hResult)) Fail(kCreateFailed, m_hResult);
  m_pCurrentStream = stream;
  return m_pCurrentStream;
}

bool StorageObject::DeleteStream(const char* name) {
  ClearError();
  const OLECHAR* wide = WideOrFail(name);
  if (!m_pCurrentStorage) Fail(kDeleteFailed, STG_E_INVALIDHANDLE);
  // Looks in the current storage only: while a sub-storage is open, an element of the same name in
  // the root is untouched.
  m_hResult = m_pCurrentStorage->DestroyElement(wide);
  if (FAILED(m_hResult)) Fail(kDeleteFailed, m_hResult);
  return true;
}

IStream* StorageObject::OpenStream(const char* name) {
  ClearError();
  const OLECHAR* wide = WideOrFail(name);
  if (!m_pCurrentStorage) Fail(kOpenFailed, STG_E_INVALIDHANDLE);
  if (m_pCurrentStream) CloseStream();
  IStream* stream = nullptr;
  m_hResult = m_pCurrentStorage->OpenStream(wide, nullptr, ElementMode(), 0, &stream);
  if (FAILED(m_hResult)) {
    // The result 0x80030002 (no such element) gives code 2 and a null return; 0x80030020 (sharing
    // violation) gives 32 and is raised.
    Record(HRESULT_CODE(m_hResult), m_hResult);
    // Record has set the text code as well, but 32 lies outside the table and 2 would read "OLE
    // Failed to Initialize", so the text is fixed to that of code 5.
    m_nTextCode = kOpenFailed;
    if (m_nErrorCode != kMissingElementCode) throw StorageException(m_hResult, m_nErrorCode, GetErrorText());
    return nullptr;
  }
  m_pCurrentStream = stream;
  return m_pCurrentStream;
}

bool StorageObject::CloseStream() {
  if (!m_pCurrentStream) return true;
  IStream* stream = m_pCurrentStream;
  m_pCurrentStream = nullptr;
  HRESULT hr = S_OK;
  // Nothing is committed for a read-only file. Otherwise a failed storage commit skips the
  // stream's commit, yet the stream is released in both cases before error 6 is raised.
  if (!m_bReadOnly) {
    if (m_pCurrentStorage) hr = m_pCurrentStorage->Commit(STGC_DEFAULT);
    if (SUCCEEDED(hr)) hr = stream->Commit(STGC_DEFAULT);
  }
  stream->Release();
  if (FAILED(hr)) Fail(kCloseFailed, hr);
  return true;
}

bool StorageObject::Read(void* buffer, uint32_t count) {
  ClearError();
  if (!m_pCurrentStream) Fail(kReadFailed, STG_E_INVALIDHANDLE);
  m_nTransferCount = 0;
  ULONG moved = 0;
  m_hResult = m_pCurrentStream->Read(buffer, count, &moved);
  // Stored before the check, so a failed read still tells how many bytes moved.
  m_nTransferCount = moved;
  if (FAILED(m_hResult)) Fail(kReadFailed, m_hResult);
  // A short read is no error: asking for 100 bytes with 40 left returns true with a count of 40.
  if (moved != count) m_bShortTransfer = true;
  return true;
}

bool StorageObject::Write(const void* buffer, uint32_t count) {
  ClearError();
  if (!m_pCurrentStream) Fail(kWriteFailed, STG_E_INVALIDHANDLE);
  m_nTransferCount = 0;
  ULONG moved = 0;
  m_hResult = m_pCurrentStream->Write(buffer, count, &moved);
  m_nTransferCount = moved;
  if (FAILED(m_hResult)) Fail(kWriteFailed, m_hResult);
  if (moved != count) m_bShortTransfer = true;
  return true;
}

bool StorageObject::Seek(uint32_t offsetLow, int32_t offsetHigh, uint32_t origin) {
  ClearError();
  if (!m_pCurrentStream) Fail(kSeekFailed, STG_E_INVALIDHANDLE);
  LARGE_INTEGER move;
  // The halves are joined as unsigned bits and then read as signed: high -1 with low 0xFFFFFFF0 is
  // -16, which with origin 2 lands 16 bytes before the end.
  move.QuadPart = int64_t((uint64_t(uint32_t(offsetHigh)) << 32) | offsetLow);
  m_hResult = m_pCurrentStream->Seek(move, origin, nullptr);
  if (FAILED(m_hResult)) Fail(kSeekFailed, m_hResult);
  return true;
}

// Gets the position by a move of zero from the current place. Unlike Read, Write and Seek it does
// not clear an earlier error first.
uint32_t StorageObject::Tell() {
  if (!m_pCurrentStream) Fail(kTellFailed, STG_E_INVALIDHANDLE);
  LARGE_INTEGER none;
  none.QuadPart = 0;
  ULARGE_INTEGER position;
  position.QuadPart = 0;
  m_hResult = m_pCurrentStream->Seek(none, STREAM_SEEK_CUR, &position);
  if (FAILED(m_hResult)) Fail(kTellFailed, m_hResult);
  return uint32_t(position.QuadPart);
}

bool StorageObject::WasShortTransfer() { return m_bShortTransfer; }

// Read and Write share one count, so this and GetBytesWritten both tell of the last transfer,
// whichever kind it was.
uint32_t StorageObject::GetBytesRead() { return m_nTransferCount; }

uint32_t StorageObject::GetBytesWritten() { return m_nTransferCount; }

uint32_t StorageObject::GetStreamSize() {
  ClearError();
  if (!m_pCurrentStream) Fail(kSeekFailed, STG_E_INVALIDHANDLE);
  STATSTG statistics;
  // Without STATFLAG_NONAME the platform would allocate the stream's name, which would then have
  // to be freed here. Failures carry the seek code 9.
  m_hResult = m_pCurrentStream->Stat(&statistics, STATFLAG_NONAME);
  if (FAILED(m_hResult)) Fail(kSeekFailed, m_hResult);
  return uint32_t(statistics.cbSize.QuadPart);
}
